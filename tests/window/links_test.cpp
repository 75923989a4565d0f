// "Help", "Visit Website" and the first-run welcome on the real main window, with a recorder
// in the browser's place.
#include "window/links.h"

#include <QDir>
#include <QtTest>

#include "widget_helpers.h"
#include "window/label_button.h"
#include "window_fixture.h"

using namespace dv;

namespace {

using test::Click;

// The tests compare this text whole with what the recorder received, so even a changed blank line
// makes them fail.
const QString Welcome =
    "Welcome to Davud Varnok Hand Range Analyzer and Odds Calculator!\n\n"
    "If you are not already familiar with Davud Varnok, we recommend you check out the Online "
    "Davud Varnok Guide.\n\n"
    "Would you like to visit the Davud Varnok website now?";
}  // namespace

// Each test that opens a window builds its own WindowData, whose recorders keep what that window
// asked, showed and opened. Answers and saved settings must be in place before data.open(),
// because the welcome comes up while the window opens.
class LinksTest : public QObject {
  Q_OBJECT
 private slots:
  void linkAddresses_data() {
    QTest::addColumn<QString>("configured");
    QTest::addColumn<QUrl>("url");
    // linkAddresses() builds the same path again for its call, so the two must be changed
    // together.
    const QString folder = QDir::temp().filePath("dv-program");
    QTest::newRow("none: the guide beside the program")
        << "" << QUrl::fromLocalFile(folder + "/guide/index.html");
    QTest::newRow("blank counts as none")
        << "  " << QUrl::fromLocalFile(folder + "/guide/index.html");
    QTest::newRow("a full address")
        << "https://example.org/guide?p=1" << QUrl("https://example.org/guide?p=1");
    QTest::newRow("a bare host, as typed")
        << " example.org/guide " << QUrl("http://example.org/guide");
  }
  void linkAddresses() {
    QFETCH(QString, configured);
    QFETCH(QUrl, url);
    QCOMPARE(LinkUrl(configured, QDir::temp().filePath("dv-program")), url);
  }

  void buttonsSitAtTheTopLeft() {
    WindowData data;
    auto w = data.open();
    const struct {
      const char* name;
      const char* caption;
      QRect rect;
    } buttons[] = {{"lblHelp", "Help", QRect(80, 0, 73, 17)},
                   {"lblWebsite", "Visit Website", QRect(160, 0, 105, 17)}};
    for (const auto& b : buttons) {
      auto* label = w->findChild<LabelButton*>(b.name);
      // Ends the test with the missing name before the pointer is used below.
      QVERIFY2(label, b.name);
      QCOMPARE(label->text(), QString(b.caption));
      QCOMPARE(label->geometry(), b.rect);
      QCOMPARE(label->cursor().shape(), Qt::PointingHandCursor);
    }
  }

  void welcomeYesOpensWhatHelpOpens() {
    WindowData data;
    // Has to precede open(), which asks the question and acts on the answer at once.
    data.messages.welcomeAnswer = true;
    auto w = data.open();
    QCOMPARE(data.messages.welcomes, QStringList{Welcome});
    QCOMPARE(data.messages.welcomeIcons,
             QList<MessageLayer::Icon>{MessageLayer::Icon::Information});
    // This one address comes from the welcome. Two Help clicks then make three equal entries, and
    // the website becomes the fourth, at index 3.
    QCOMPARE(data.links.opened.size(), 1);
    Click(*w, "lblHelp");
    Click(*w, "lblHelp");  // every click hands the address over again
    QCOMPARE(data.links.opened, QList<QUrl>(3, GuideUrl()));
    QVERIFY(data.links.opened[0].isValid());
    Click(*w, "lblWebsite");
    QCOMPARE(data.links.opened.size(), 4);
    QCOMPARE(data.links.opened[3], WebsiteUrl());
    // Welcomes are recorded in a list of their own, so these two stay empty although a question
    // was put.
    QVERIFY(data.messages.asked.isEmpty() && data.messages.shown.isEmpty());
  }

  void helpSaysWhereTheDataFilesAre() {
    WindowData data;
    auto w = data.open();
    auto* help = w->findChild<LabelButton*>("lblHelp");
    QVERIFY(help);
    QCOMPARE(help->toolTip(), "Data folder: " + QDir::toNativeSeparators(data.dir.path()));
  }

  // A desktop with no program for the guide: the user is told where it is instead of nothing.
  void linkThatCannotBeOpenedIsToldWithItsPlace() {
    WindowData data;
    QVERIFY(data.write("AA", "", {"mnuHideEmptyCats|True"}));
    data.links.opens = false;
    auto w = data.open();
    Click(*w, "lblHelp");
    QCOMPARE(data.messages.shown, QStringList({LinkFailedMessage(GuideUrl())}));
    const QUrl guide = GuideUrl();
    // The expected message above comes from LinkFailedMessage itself, so the place is worked out
    // separately here: a native path for a local guide, the full address otherwise.
    const QString place =
        guide.isLocalFile() ? QDir::toNativeSeparators(guide.toLocalFile()) : guide.toString();
    QVERIFY(data.messages.shown[0].endsWith(place));
    Click(*w, "lblWebsite");
    QCOMPARE(data.messages.shown.size(), 2);
  }

  void welcomeOnlyUntilTheFirstClose() {
    WindowData data;
    QVERIFY(data.write("AA", "", {}));
    {
      // The inner scope destroys the window before the next one opens, without a call to close().
      auto w = data.open();
      QCOMPARE(data.messages.welcomes, QStringList{Welcome});
      QVERIFY(data.links.opened.isEmpty());  // No opens nothing
    }
    {
      auto w = data.open();  // gone without closing: no file yet, so welcomed again
      QCOMPARE(data.messages.welcomes.size(), 2);
      w->close();
    }
    auto w = data.open();
    // The recorder belongs to data and counts across windows, so an unchanged 2 means the third
    // window did not welcome.
    QCOMPARE(data.messages.welcomes.size(), 2);
    QVERIFY(data.messages.asked.isEmpty());
  }
};

QTEST_MAIN(LinksTest)
#include "links_test.moc"
