// Start-up and shutdown of the real main window against a temporary data folder: which
// profile becomes current, what is asked about a file that cannot be used, and that closing
// writes both files without ever losing the old ones.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtTest>
#include <csignal>

#include "message_recorder.h"
#include "storage/prefs_file.h"
#include "storage/profile_file.h"
#include "window/main_window.h"
#include "window/termination.h"

using namespace dv;

namespace {
// A file that cannot be opened gives an empty array, the same as an empty file, so tests that need
// to know whether a file exists ask QFile::exists instead.
QByteArray ReadAll(const QString& path) {
  QFile f(path);
  if (!f.open(QIODevice::ReadOnly)) return {};
  return f.readAll();
}
// QVERIFY returns from the function it stands in: a failed open marks the test as failed but ends
// only this helper, and the calling test runs on.
void WriteAll(const QString& path, const QByteArray& bytes) {
  QFile f(path);
  QVERIFY(f.open(QIODevice::WriteOnly));
  f.write(bytes);
}
// Lowest byte first, whatever the machine's own byte order: Int32(2) gives the bytes 02 00 00 00.
QByteArray Int32(qint32 v) {
  QByteArray b(4, 0);
  for (int i = 0; i < 4; ++i) b[i] = static_cast<char>((v >> (8 * i)) & 0xFF);
  return b;
}
}  // namespace

// Each test has its own temporary folder and recorder, both declared before the window so that
// they outlive it. Where a test puts the window in an inner block, the files and messages are
// checked after its destructor has run, so anything written or shown there counts too.
class StartupTest : public QObject {
  Q_OBJECT
 private slots:
  void firstRunCreatesGenericAndCloseWritesBothFiles() {
    QTemporaryDir dir;
    MessageRecorder messages;
    {
      MainWindow w({dir.path(), &messages});
      QVERIFY(w.startedUp());
      QCOMPARE(w.currentProfile(), 0);
      QCOMPARE(w.profiles().Profiles[0].Name, std::string("Generic"));
      QVERIFY(!QFile::exists(dir.filePath("Player_Profiles.ini")));  // nothing written yet
      w.close();
    }
    QVERIFY(messages.asked.isEmpty() && messages.shown.isEmpty());
    const ProfileParse saved =
        ParseProfileFile(ReadAll(dir.filePath("Player_Profiles.ini")).toStdString());
    QCOMPARE(saved.Status, ProfileFileStatus::Loaded);
    QCOMPARE(saved.List.ProfileCount(), 1);
    QCOMPARE(saved.List.Profiles[0].Name, std::string("Generic"));
    // With no preferences file at the start and nothing changed, the saved bytes must be exactly
    // those of default preferences.
    QCOMPARE(ReadAll(dir.filePath("MyPrefs.ini")).toStdString(), WritePrefs(Preferences{}));
  }

  void firstNamedProfileBecomesCurrent() {
    QTemporaryDir dir;
    ProfileList list;
    AddProfile(list, "X");
    AddProfile(list, "Villain");
    const std::optional<std::string> bytes = SerialiseProfiles(list);
    QVERIFY(bytes);
    // The first entry's name "X" (length 1, one byte) becomes an empty name.
    QByteArray file = QByteArray::fromStdString(*bytes);
    // Eight bytes come before the first entry, then its name: four bytes of length and one of
    // text. Checking them first makes a changed layout fail here instead of letting the
    // replacement below overwrite something else.
    QCOMPARE(file.mid(8, 5), Int32(1) + "X");
    file.replace(8, 5, Int32(0));
    WriteAll(dir.filePath("Player_Profiles.ini"), file);
    MessageRecorder messages;
    MainWindow w({dir.path(), &messages});
    // The nameless entry keeps its place at index 0, so the first named one is at 1.
    QCOMPARE(w.currentProfile(), 1);
    QCOMPARE(w.profiles().Profiles[1].Name, std::string("Villain"));
  }

  void otherVersion_data() {
    QTest::addColumn<bool>("answer");
    QTest::newRow("No ends the program, file untouched") << false;
    QTest::newRow("Yes goes on without the file") << true;
  }
  // Runs once for each row of otherVersion_data, which Qt Test finds by the _data suffix.
  void otherVersion() {
    QFETCH(bool, answer);
    QTemporaryDir dir;
    const QString path = dir.filePath("Player_Profiles.ini");
    // The first number is the format version, here 2, which the question must name.
    const QByteArray original = Int32(2) + Int32(0);
    WriteAll(path, original);
    MessageRecorder messages;
    messages.yesNoAnswers = {answer};
    {
      MainWindow w({dir.path(), &messages});
      QCOMPARE(w.startedUp(), answer);
      QCOMPARE(messages.asked.size(), 1);
      QVERIFY(messages.asked[0].startsWith("Player Profile file version 2 is a newer format.\n"));
      // Called after either answer: following a No it must write nothing, as the checks below
      // show.
      w.saveDataFiles();
    }
    if (!answer) {
      QCOMPARE(ReadAll(path), original);
      QVERIFY(!QFile::exists(dir.filePath("MyPrefs.ini")));
    } else {
      // The later version's file is kept where the question said.
      QVERIFY(messages.asked[0].contains(QDir::toNativeSeparators(path) + ".other-version"));
      QCOMPARE(ReadAll(path + ".other-version"), original);
      QCOMPARE(ParseProfileFile(ReadAll(path).toStdString()).Status, ProfileFileStatus::Loaded);
    }
  }

  void damagedFileIsKeptBesideOnYes() {
    QTemporaryDir dir;
    const QString path = dir.filePath("Player_Profiles.ini");
    // Version 1 is accepted, so it is the content after it that makes the file unusable, and the
    // copy's suffix is .damaged, not .other-version.
    const QByteArray damaged = Int32(1) + Int32(3) + QByteArray("junk");
    WriteAll(path, damaged);
    MessageRecorder messages;
    messages.yesNoAnswers = {true};
    {
      MainWindow w({dir.path(), &messages});
      QVERIFY(w.startedUp());
      QCOMPARE(messages.asked.size(), 1);
      w.close();
    }
    QCOMPARE(ReadAll(path + ".damaged"), damaged);
    QCOMPARE(ParseProfileFile(ReadAll(path).toStdString()).Status, ProfileFileStatus::Loaded);
  }

  void terminationSignalSavesBothFiles() {
    QTemporaryDir dir;
    MessageRecorder messages;
    MainWindow w({dir.path(), &messages});
    bool ended = false;
    // Must succeed before the raise below, since an unhandled SIGTERM would end the test process.
    QVERIFY(OnTerminationSignal(&w, [&] {
      w.saveDataFiles();
      ended = true;
    }));
    QVERIFY(std::raise(SIGTERM) == 0);  // the process goes on: the handler only queues it
    // The queued call needs a running event loop, which QTRY_VERIFY provides while it waits.
    QTRY_VERIFY(ended);
    QVERIFY(QFile::exists(dir.filePath("Player_Profiles.ini")));
    QCOMPARE(ReadAll(dir.filePath("MyPrefs.ini")).toStdString(), WritePrefs(Preferences{}));
  }

  void failedSaveIsToldAndTheOtherFileStillSaved() {
    QTemporaryDir dir;
    // A folder where the preferences file should be: it cannot be replaced by a file.
    QVERIFY(QDir(dir.path()).mkdir("MyPrefs.ini"));
    MessageRecorder messages;
    {
      MainWindow w({dir.path(), &messages});
      w.close();
    }
    // Exactly one message: the failure is told once, and the profile file gives none.
    QCOMPARE(messages.shown.size(), 1);
    QVERIFY(messages.shown[0].contains("MyPrefs.ini"));
    QVERIFY(QFileInfo(dir.filePath("MyPrefs.ini")).isDir());
    QVERIFY(QFile::exists(dir.filePath("Player_Profiles.ini")));
  }
};

// A Q_OBJECT class declared in a .cpp file needs its moc output included in that same file.
QTEST_MAIN(StartupTest)
#include "startup_test.moc"
