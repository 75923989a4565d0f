// A temporary data folder for one window: the profile file holds one profile with the given
// On and Seen ranges, and MyPrefs.ini the given lines (no file when there are none).
#pragma once

#include <QFile>
#include <QStringList>
#include <QTemporaryDir>
#include <QtTest>
#include <memory>

#include "message_recorder.h"
#include "range/notation.h"
#include "range/range_size.h"
#include "storage/profile_file.h"
#include "url_recorder.h"
#include "window/main_window.h"

namespace dv {

struct WindowData {
  QTemporaryDir dir;
  MessageRecorder messages;
  UrlRecorder links;

  // False when a range text does not parse or a file cannot be written.
  bool write(const char* onRange, const char* seenRange, const QStringList& prefLines) {
    ProfileList list;
    const int p = AddProfile(list, "Villain");
    const RangeParse on = ParseRange(onRange), seen = ParseRange(seenRange);
    if (!on.Blocks || !seen.Blocks) return false;
    list.Profiles[p].OnBlocks = *on.Blocks;
    list.Profiles[p].SeenBlocks = *seen.Blocks;
    // A profile whose box text was never shown would be given the first ranking row when the
    // window chooses it; the counted figure keeps the ranges exactly as written.
    list.Profiles[p].RangeText = RangePercentageText(list.Profiles[p]);
    const std::optional<std::string> bytes = SerialiseProfiles(list);
    if (!bytes || !writeFile("Player_Profiles.ini", QByteArray::fromStdString(*bytes)))
      return false;
    return prefLines.isEmpty() || writeFile("MyPrefs.ini", prefLines.join("\r\n").toUtf8());
  }

  std::unique_ptr<MainWindow> open(FileChooser* files = nullptr) {
    return std::make_unique<MainWindow>(WindowOptions{dir.path(), &messages, &links, files});
  }

  // The window shown and active, so its keys reach it as a user's do.
  std::unique_ptr<MainWindow> openShown(FileChooser* files = nullptr) {
    auto w = open(files);
    w->show();
    w->activateWindow();
    if (!QTest::qWaitForWindowActive(w.get())) qFatal("the window did not become active");
    return w;
  }

  bool writeFile(const QString& name, const QByteArray& bytes) {
    QFile f(dir.filePath(name));
    return f.open(QIODevice::WriteOnly) && f.write(bytes) == bytes.size();
  }
};

}  // namespace dv
