// The real main window, offscreen: the grid blocks are found by name and carry the captions,
// positions and base colours of the starting-hand grid.
#include "window/main_window.h"

#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>
#include <QTreeWidget>
#include <QtTest>

#include "cards/grid.h"
#include "message_recorder.h"
#include "window/label_button.h"
#include "window/qt_colours.h"
#include "window_fixture.h"

using namespace dv;

// Tests use one of two set-ups. Those that need the starting values build a MainWindow on
// dataDir_, while those that need given ranges or settings, or that close the window, take a fresh
// WindowData. Closing writes MyPrefs.ini, so a close() on dataDir_ would change the starting
// values that other tests expect there.
class MainWindowTest : public QObject {
  Q_OBJECT
 private:
  // One folder for the whole run, since Qt Test calls all the slots on a single object; it is
  // deleted with that object.
  QTemporaryDir dataDir_;
  MessageRecorder messages_;

  // The grid blocks share the object name "PFHand" and differ by index(). Sorting by it makes
  // list[i] the block with index i, whatever order findChildren returns them in.
  QList<LabelButton*> blocks(MainWindow& w) {
    auto list = w.findChildren<LabelButton*>("PFHand");
    std::sort(list.begin(), list.end(),
              [](LabelButton* a, LabelButton* b) { return a->index() < b->index(); });
    return list;
  }

 private slots:
  void titleAndSize() {
    MainWindow w({dataDir_.path(), &messages_});
    QCOMPARE(w.windowTitle(), QString("Davud Varnok"));
    QCOMPARE(w.size(), QSize(895, 500));
  }

  // The grid has 13 columns, so index = row * 13 + column, left = 312 + 24 * column and top = 80 +
  // 24 * row. For 32o, 167 = 12 * 13 + 11, which gives 312 + 264 = 576 and 80 + 288 = 368. Blocks
  // are 25 pixels wide on a step of 24, so neighbours overlap by one pixel.
  void gridBlocks_data() {
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("caption");
    QTest::addColumn<int>("left");
    QTest::addColumn<int>("top");
    QTest::newRow("AA") << 0 << "AA" << 312 << 80;
    QTest::newRow("AKs") << 1 << "AKs" << 336 << 80;
    QTest::newRow("A2s") << 12 << "A2s" << 600 << 80;
    QTest::newRow("AKo") << 13 << "AKo" << 312 << 104;
    QTest::newRow("KK") << 14 << "KK" << 336 << 104;
    QTest::newRow("32o") << 167 << "32o" << 576 << 368;
    QTest::newRow("22") << 168 << "22" << 600 << 368;
  }

  void gridBlocks() {
    QFETCH(int, index);
    QFETCH(QString, caption);
    QFETCH(int, left);
    QFETCH(int, top);
    WindowData data;  // a profile with an empty range, so every block shows its base colour
    QVERIFY(data.write("", "", {}));
    auto window = data.open();
    MainWindow& w = *window;
    const auto list = blocks(w);
    // Also guards the lookup below: a short list ends the test here instead of being indexed past
    // its end.
    QCOMPARE(list.size(), BlockCount);
    LabelButton* b = list[index];
    QCOMPARE(b->index(), index);
    QCOMPARE(b->text(), caption);
    QCOMPARE(b->geometry(), QRect(left, top, 25, 25));
    // Compares with the grid's own table, so this proves that the window uses the table and not
    // that its colours are right; baseColoursFollowClass() pins those with literal values.
    QCOMPARE(b->backColour(), ToQColor(w.grid().BlockBaseColours[index]));
  }

  // One block of each class stands for the rest: AA at 0, AKs at 1 and AKo at 13, the first block
  // of the second row.
  void baseColoursFollowClass() {
    WindowData data;
    QVERIFY(data.write("", "", {}));
    auto w = data.open();
    const auto list = blocks(*w);
    QCOMPARE(list[0]->backColour(), QColor(0xC0, 0xFF, 0xC0));   // pair
    QCOMPARE(list[1]->backColour(), QColor(0xFF, 0x80, 0x80));   // suited
    QCOMPARE(list[13]->backColour(), QColor(0xA8, 0xDB, 0xD5));  // offsuit
  }

  // The text column is compared for labels and text edits. For other kinds of control, such as the
  // tree, the empty string is a filler that is not checked.
  void controlsAtTheirPlaces_data() {
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("text");
    QTest::addColumn<QRect>("rect");
    QTest::newRow("lblOptions") << "lblOptions"
                                << "Options" << QRect(0, 0, 73, 17);
    QTest::newRow("lblMyHand") << "lblMyHand"
                               << "My Hand" << QRect(24, 24, 65, 17);
    QTest::newRow("txtMyHand") << "txtMyHand"
                               << "AcKd" << QRect(24, 40, 49, 25);
    QTest::newRow("lblBoardCards") << "lblBoardCards"
                                   << "Board Cards" << QRect(112, 24, 97, 17);
    QTest::newRow("txtBoard") << "txtBoard"
                              << "Tc8h3s" << QRect(112, 40, 97, 25);
    QTest::newRow("Cook") << "cmdCheckPossibleHands"
                          << "Cook" << QRect(240, 40, 57, 25);
    QTest::newRow("Calc Equity") << "cmdCalcEquity"
                                 << "Calc Equity" << QRect(312, 40, 97, 25);
    // Starts at x = 464, exactly where lbloppEquity ends (416 + 48), so neither can grow towards
    // the other without overlapping.
    QTest::newRow("totals") << "lblCheckPossibleHands"
                            << "" << QRect(464, 0, 240, 41);  // widened to fit its figures
    QTest::newRow("lblMyEquity") << "lblMyEquity"
                                 << "" << QRect(416, 8, 46, 14);  // widened for "100.0%"
    QTest::newRow("lbloppEquity") << "lbloppEquity"
                                  << "" << QRect(416, 24, 48, 17);
    // Reaches the bottom of the 500 pixel window (72 + 428) and ends at x = 305, just left of the
    // grid at 312.
    QTest::newRow("TV") << "TV"
                        << "" << QRect(0, 72, 305, 428);
    QTest::newRow("Slider1") << "Slider1"
                             << "" << QRect(416, 56, 113, 17);
    QTest::newRow("txtRange") << "txtRange"
                              << "" << QRect(536, 48, 49, 25);
    QTest::newRow("cmbPlayer") << "cmbPlayer"
                               << "" << QRect(640, 104, 241, 21);
    QTest::newRow("lblDelete") << "lblDelete"
                               << "Delete" << QRect(736, 80, 73, 17);
    QTest::newRow("lblSave") << "lblSave"
                             << "Save" << QRect(816, 80, 73, 17);
    QTest::newRow("cmdAll") << "cmdAll"
                            << "All" << QRect(640, 136, 113, 25);
    QTest::newRow("cmdAnySuited") << "cmdAnySuited"
                                  << "Any Suited" << QRect(640, 168, 113, 25);
    QTest::newRow("cmdAnyBroadway") << "cmdAnyBroadway"
                                    << "Any Broadway" << QRect(640, 200, 113, 25);
    QTest::newRow("cmdAnyPair") << "cmdAnyPair"
                                << "Any Pair" << QRect(640, 232, 113, 25);
    QTest::newRow("cmdClearOnBlocks") << "cmdClearOnBlocks"
                                      << "Clear On" << QRect(640, 264, 73, 25);
    QTest::newRow("cmdClearAllBlocks") << "cmdClearAllBlocks"
                                       << "Clear All" << QRect(720, 264, 73, 25);
    QTest::newRow("cmdClearSeenBlocks") << "cmdClearSeenBlocks"
                                        << "Clear Seen" << QRect(800, 264, 89, 25);
    QTest::newRow("lblSeen") << "lblSeen"
                             << "Seen" << QRect(808, 336, 81, 17);
  }
  void controlsAtTheirPlaces() {
    QFETCH(QString, name);
    QFETCH(QString, text);
    QFETCH(QRect, rect);
    MainWindow w({dataDir_.path(), &messages_});
    QWidget* control = w.findChild<QWidget*>(name);
    QVERIFY(control);
    // geometry() is relative to the parent widget, so moving a control into another container
    // changes the expected rectangle even if it looks the same on screen.
    QCOMPARE(control->geometry(), rect);
    if (auto* label = qobject_cast<QLabel*>(control)) QCOMPARE(label->text(), text);
    if (auto* box = qobject_cast<QTextEdit*>(control)) QCOMPARE(box->toPlainText(), text);
  }

  void staticLabels() {
    MainWindow w({dataDir_.path(), &messages_});
    QStringList texts;
    // These captions share one object name, so they are compared as a list. Their order counts as
    // well as their wording: findChildren follows the order of the children, and creating the
    // labels in another order fails the test.
    for (QLabel* l : w.findChildren<QLabel*>("labelx")) texts << l->text();
    QCOMPARE(texts, QStringList({"My Equity:", "Opp Equity:", "Opponent Range:", "Player Profile:",
                                 "Shift,Ctrl,Alt to modify selection (Shift+Ctrl for Alt). "
                                 "Right click for semi-permanent range definitions. Ctrl+Alt "
                                 "just to see"}));
  }

  void boxesColouredBySuit() {
    WindowData data;
    // Covers the four suits in lower case plus one in upper case. Rank and suit take the same
    // colour, so each card gives two equal entries in the lists below.
    QVERIFY(data.write("", "", {"txtMyHand|Ah2c", "txtBoard|Td9sKH"}));
    auto w = data.open();
    // Gives the text colour of each character in the box, in order.
    const auto colours = [](QTextEdit* box) {
      QList<QColor> list;
      QTextCursor c(box->document());
      // charFormat() describes the character before the cursor, so positions run from 1 to the
      // text's length: position 1 reads the first character.
      for (int i = 1; i <= box->toPlainText().size(); ++i) {
        c.setPosition(i);
        list << c.charFormat().foreground().color();
      }
      return list;
    };
    const QColor red(255, 0, 0), green(0, 192, 0), blue(0, 0, 255), black(0, 0, 0);
    // Spades take the system's text colour rather than a fixed black, which is kept apart here for
    // text that is no valid card.
    const QColor text = ToQColor(SystemWindowTextColour);
    QCOMPARE(colours(w->findChild<QTextEdit*>("txtMyHand")),
             QList<QColor>({red, red, green, green}));
    // "KH": an upper-case suit is no suit, so black.
    QCOMPARE(colours(w->findChild<QTextEdit*>("txtBoard")),
             QList<QColor>({blue, blue, text, text, black, black}));
  }

  void menusHoldTheOptions() {
    MainWindow w({dataDir_.path(), &messages_});
    struct Item {
      const char* name;
      const char* caption;
      bool checked;
    };
    // The checked column holds the state of a window without saved settings. The rows of
    // optionToggledIsSavedAtClose_data() rely on it, as each expects the opposite value after one
    // trigger.
    const Item items[] = {
        {"mnuSimplifyOutput", "Simplify Output", true},
        {"mnuSimplifyFurther", "Simplify Further for Clipboard Export", false},
        {"mnuHideEmptyCats", "Hide Empty Categories", true},
        {"mnuCategoryIcons", "Category Icons", false},
        {"mnuWinLoseIcons", "Win Lose Icons", false},
        {"mnuCalcEquityOnCook", "Auto Calc Equity on Cook", false},
        {"mnuAutoPFEquityCalc", "Auto Calc Equity Preflop on Range Change", false},
        {"mnuExactShowdown", "Exact Showdown (best five cards, split pots)", true},
    };
    for (const Item& item : items) {
      auto* a = w.findChild<QAction*>(item.name);
      QVERIFY2(a, item.name);
      QCOMPARE(a->text(), QString(item.caption));
      QVERIFY(a->isCheckable());
      QCOMPARE(a->isChecked(), item.checked);
    }
    QCOMPARE(w.findChild<QAction*>("mnuAdd2Range")->text(), QString("Add to Range"));
    QCOMPARE(w.findChild<QAction*>("mnuCopyToClipboard")->text(),
             QString("Copy Results to Clipboard"));
  }

  void optionToggledIsSavedAtClose_data() {
    QTest::addColumn<QString>("item");
    QTest::addColumn<QString>("line");
    QTest::newRow("Hide Empty Categories") << "mnuHideEmptyCats"
                                           << "mnuHideEmptyCats|False";
    QTest::newRow("Win Lose Icons") << "mnuWinLoseIcons"
                                    << "mnuWinLoseIcons|True";
    QTest::newRow("Auto Calc Equity Preflop") << "mnuAutoPFEquityCalc"
                                              << "mnuAutoPFEquityCalc|True";
    QTest::newRow("Exact Showdown") << "mnuExactShowdown"
                                    << "mnuExactShowdown|False";
  }
  void optionToggledIsSavedAtClose() {
    QFETCH(QString, item);
    QFETCH(QString, line);
    WindowData data;
    QVERIFY(data.write("", "", {}));
    {
      auto w = data.open();
      // trigger() flips a checkable action just as choosing it in the menu does, so the saved
      // value is the opposite of the starting one.
      w->findChild<QAction*>(item)->trigger();
      w->close();
    }
    // Opened without QIODevice::Text, so line ends arrive untranslated and the check for "\r\n"
    // below sees what is really in the file.
    QFile f(data.dir.filePath("MyPrefs.ini"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString saved = QString::fromLatin1(f.readAll());
    QVERIFY2(saved.contains(line + "\r\n"), qPrintable(saved));
    auto again = data.open();  // and it comes back
    // The expected state is read from the line itself: "mnuHideEmptyCats|False" does not end with
    // "True", so the action must come back unchecked.
    QCOMPARE(again->findChild<QAction*>(item)->isChecked(), line.endsWith("True"));
  }

  void colourSchemeSwitchRepaintsAndIsRemembered() {
    WindowData data;
    QVERIFY(data.write("", "", {}));
    {
      auto w = data.open();
      auto* item = w->findChild<QAction*>("mnuSwitchColourScheme");
      // The caption names the scheme that a click would bring, not the current one, so it changes
      // with each switch.
      QCOMPARE(item->text(), QString("Switch to New Colour Scheme"));
      item->trigger();
      QCOMPARE(item->text(), QString("Switch to Default Colour Scheme"));
      // Read from the same open window, so the switch must recolour the blocks at once and not at
      // the next start.
      QCOMPARE(w->block(0)->backColour(), QColor(0xC0, 0xC0, 0xC0));
      QCOMPARE(w->block(13)->backColour(), QColor(0x80, 0x80, 0x80));
      w->close();
    }
    // A second window on the same folder has to start in the scheme that the first one saved at
    // its close.
    auto w = data.open();
    QCOMPARE(w->findChild<QAction*>("mnuSwitchColourScheme")->text(),
             QString("Switch to Default Colour Scheme"));
    QCOMPARE(w->block(1)->backColour(), QColor(0xA2, 0xA2, 0xA2));
    // Switching back restores the red of a suited block, as in baseColoursFollowClass().
    w->findChild<QAction*>("mnuSwitchColourScheme")->trigger();
    QCOMPARE(w->block(1)->backColour(), QColor(0xFF, 0x80, 0x80));
  }

  // The width stays at 895 whatever is asked for, and the height does not go below 500.
  void treeFollowsTheHeightOnly() {
    MainWindow w({dataDir_.path(), &messages_});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* tv = w.findChild<QTreeWidget*>("TV");
    w.resize(1000, 650);
    // A shown window may be resized with a delay, so the height is polled first; the checks after
    // it rely on the resize being done.
    QTRY_COMPARE(w.height(), 650);
    QCOMPARE(w.width(), 895);
    // (650 px * 15 + 510 frame - 1080 top - 777) twips.
    QCOMPARE(tv->height(), 560);
    w.resize(895, 300);
    QTRY_COMPARE(w.height(), 500);
    // The same sum for 500 pixels gives 6153 twips, so 410. controlsAtTheirPlaces() expects 428 at
    // that window height, but on a window that was never shown.
    QCOMPARE(tv->height(), 410);
  }

  void hoverHighlightsOneButtonAtATime() {
    MainWindow w({dataDir_.path(), &messages_});
    w.show();
    QVERIFY(QTest::qWaitForWindowExposed(&w));
    auto* cook = w.findChild<LabelButton*>("cmdCheckPossibleHands");
    auto* calc = w.findChild<LabelButton*>("cmdCalcEquity");
    QCOMPARE(cook->backColour(), QColor(0xA9, 0xD1, 0xFE));
    // backColour() already holds the highlight colour while the mouse is elsewhere. Whether it is
    // painted depends on autoFillBackground(), so the checks below watch that flag.
    QVERIFY(!cook->autoFillBackground());
    QTest::mouseMove(cook, cook->rect().center());
    // Mouse events can arrive after mouseMove() returns, so the flag is polled while the event
    // loop runs.
    QTRY_VERIFY(cook->autoFillBackground());
    QTest::mouseMove(calc, calc->rect().center());
    QTRY_VERIFY(calc->autoFillBackground());
    // Not polled on purpose: once calc is lit, cook must already be dark, or two buttons would be
    // highlighted together.
    QVERIFY(!cook->autoFillBackground());
    // Inside the 895 x 500 window but right of and below the grid, whose last block ends at 625 x
    // 393.
    QTest::mouseMove(w.centralWidget(), QPoint(880, 490));  // bare background
    QTRY_VERIFY(!calc->autoFillBackground());
    // From a button straight onto another control (the tree) drops the highlight too.
    QTest::mouseMove(cook, cook->rect().center());
    QTRY_VERIFY(cook->autoFillBackground());
    QWidget* tree = w.findChild<QWidget*>("TV");
    QTest::mouseMove(tree, tree->rect().center());
    QTRY_VERIFY(!cook->autoFillBackground());
  }
};

// Makes the application object that widgets need and runs the slots. The moc output is included
// after it because the Q_OBJECT class is declared in a .cpp and not in a header.
QTEST_MAIN(MainWindowTest)
#include "main_window_test.moc"
