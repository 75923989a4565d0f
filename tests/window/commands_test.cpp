// Cook, Calc Equity and the tree commands on the real main window, offscreen: cards typed
// into the boxes, the buttons clicked, and what the tree, the labels, the clipboard, the
// message boxes and the saved preferences then hold.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QTimer>
#include <QTreeWidget>
#include <QtTest>

#include "cards/card_input.h"
#include "equity/display.h"
#include "equity/engine.h"
#include "equity/preflop.h"
#include "eval/evaluation.h"
#include "range/holdings.h"
#include "storage/prefs_file.h"
#include "widget_helpers.h"
#include "window/card_box.h"
#include "window/icons.h"
#include "window/label_button.h"
#include "window/qt_colours.h"
#include "window_fixture.h"

using namespace dv;

namespace {

using test::Click;
using test::Find;
using test::Type;

// Separator rows count as items and appear as empty strings, which is why expected lists may start
// with "".
QStringList TopLevelTexts(MainWindow& w) {
  auto* tv = Find<QTreeWidget>(w, "TV");
  QStringList texts;
  for (int i = 0; i < tv->topLevelItemCount(); ++i) texts << tv->topLevelItem(i)->text(0);
  return texts;
}

QStringList ChildTexts(const QTreeWidgetItem* item) {
  QStringList texts;
  for (int i = 0; i < item->childCount(); ++i) texts << item->child(i)->text(0);
  return texts;
}

// The first item (depth first) whose text is exactly the given one.
QTreeWidgetItem* ItemWithText(MainWindow& w, const QString& text) {
  // The match covers the whole text, so a category must be asked for with its count and
  // percentage, as in "O pair (6) 100%". Collapsed items are searched too. No match gives null.
  auto* tv = Find<QTreeWidget>(w, "TV");
  const auto found = tv->findItems(text, Qt::MatchExactly | Qt::MatchRecursive);
  return found.isEmpty() ? nullptr : found.first();
}

// Empty text is a valid board with Stage 0, before the flop. Text that does not parse ends the
// run, so a typing error in a case cannot pass for a result.
Board BoardOf(const char* text) {
  Board b;
  if (!ParseBoard(text, b)) qFatal("bad board %s", text);
  return b;
}

// The text is copied into a std::string because ParseHolding is handed a named string. A hand that
// does not parse ends the run.
Holding HandOf(const char* text) {
  std::string t = text;
  Holding h;
  h.Live = true;
  if (!ParseHolding(t, h)) qFatal("bad hand %s", text);
  return h;
}

// The live holdings of a range against the hand and board, as the engine sees them.
HoldingList LiveList(const char* range, const Holding& hand, const Board& board) {
  // Goes through a profile because ExpandRange works on one. Holdings that share a card with the
  // hand or board are then dropped. For "QQ+, AKs, JTs, 98s" against AcKd on Tc8h3s the 30
  // holdings shrink to 20: QQ 6, KK 3, AA 3, AKs 2, JTs 3 and 98s 3.
  PlayerProfile p;
  p.OnBlocks = *ParseRange(range).Blocks;
  HoldingList list = ExpandRange(p);
  RemoveDeadHoldings(list, hand, board);
  return list;
}

}  // namespace

// Each window case writes a profile and preference lines, opens the window, types hand and board,
// triggers a command and reads the widgets. The first argument of write() fills the profile's On
// range; several cases leave it empty so that a holding can be added to it. Message boxes are
// recorded in data.messages instead of waiting for a user, so an empty list means that nothing was
// reported.
class CommandsTest : public QObject {
  Q_OBJECT
 private slots:
  void cookShowsCategoriesGroupsAndTotals() {
    WindowData data;
    // No ace and no two is on the board or in the hand, so both pairs keep their six holdings.
    // That gives 12 in total, 6 of 12 or 50% for either group, and the same 12 in the label's
    // three counts.
    QVERIFY(data.write("AA, 22", "", {}));
    auto w = data.open();
    Type(*w, "KcKd", "tc8h3s");
    Click(*w, "cmdCheckPossibleHands");
    QVERIFY(data.messages.shown.isEmpty());
    QCOMPARE(Find<CardBox>(*w, "txtBoard")->text(), QString("Tc8h3s"));  // normalised
    // Empty categories hidden: the separator before "One pair", then the row itself.
    QCOMPARE(TopLevelTexts(*w), QStringList({"", "One pair (12) 100%"}));
    const QTreeWidgetItem* onePair = Find<QTreeWidget>(*w, "TV")->topLevelItem(1);
    QCOMPARE(ChildTexts(onePair), QStringList({"O pair (6) 50%", "L pair (6) 50%"}));
    QCOMPARE(ChildTexts(onePair->child(0)), QStringList({"\u2022AA  (6)"}));
    // Simplified output puts a group node between category and holdings: the bullet line stands
    // for the six holdings beneath it.
    QCOMPARE(onePair->child(0)->child(0)->childCount(), 6);
    QVERIFY(!onePair->isExpanded());
    QCOMPARE(Find<QLabel>(*w, "lblCheckPossibleHands")->text(),
             QString("12 Hands in Opponent's Range\n12 Possible Hands\n12 Hands in categories"));
  }

  void holdingNodesAreColouredBySuit() {
    WindowData data;
    // With simplified output off the holdings are listed singly. A suited one takes the colour of
    // its suit; an offsuit one has no single suit and gets a colour of its own.
    QVERIFY(data.write("AhKh, AcKd", "", {"mnuSimplifyOutput|False"}));
    auto w = data.open();
    Type(*w, "2c2d", "Tc8h3s");
    Click(*w, "cmdCheckPossibleHands");
    QTreeWidgetItem* suited = ItemWithText(*w, "Ah Kh");
    QTreeWidgetItem* offsuit = ItemWithText(*w, "Ac Kd");
    QVERIFY(suited && offsuit);
    QCOMPARE(suited->foreground(0).color(), QColor(255, 0, 0));
    QCOMPARE(offsuit->foreground(0).color(), QColor(128, 64, 0));
  }

  // The mark of a holding follows the showdown mode: on a board whose two pair plays for
  // both, the exact showdown splits, while the classic one looks at the own high card.
  void holdingMarkFollowsShowdownMode_data() {
    // "mark" is the result from the side of the hand typed in the box, not of the holding it
    // stands beside: aces against my kings are marked "lose".
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("hand");
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("exact");
    QTest::addColumn<QString>("holding");
    QTest::addColumn<QString>("mark");
    QTest::newRow("overpair beats my pair") << "AcAd"
                                            << "KcKd"
                                            << "Tc8h3s" << true << "Ac Ad"
                                            << "lose";
    QTest::newRow("low pair loses to mine") << "2c2d"
                                            << "KcKd"
                                            << "Tc8h3s" << true << "2c 2d"
                                            << "win";
    QTest::newRow("equal pairs split") << "KhKs"
                                       << "KcKd"
                                       << "Tc8h3s" << false << "Kh Ks"
                                       << "tie";
    // Both sides play the board's aces and kings with the queen, so exact showdown ties. In the
    // classic row below, the five in the holding beats the three in my hand and the same cards
    // lose.
    QTest::newRow("board plays, exact") << "5c4d"
                                        << "3d2c"
                                        << "AhAsKhKsQc" << true << "5c 4d"
                                        << "tie";
    QTest::newRow("board plays, classic") << "5c4d"
                                          << "3d2c"
                                          << "AhAsKhKsQc" << false << "5c 4d"
                                          << "lose";
  }
  void holdingMarkFollowsShowdownMode() {
    QFETCH(QString, range);
    QFETCH(QString, hand);
    QFETCH(QString, board);
    QFETCH(bool, exact);
    QFETCH(QString, holding);
    QFETCH(QString, mark);
    WindowData data;
    QVERIFY(data.write(range.toUtf8().constData(), "",
                       {"mnuWinLoseIcons|True", "mnuSimplifyOutput|False",
                        exact ? "mnuExactShowdown|True" : "mnuExactShowdown|False"}));
    auto w = data.open();
    Type(*w, hand.toUtf8().constData(), board.toUtf8().constData());
    Click(*w, "cmdCheckPossibleHands");
    QVERIFY(data.messages.shown.isEmpty());
    const QTreeWidgetItem* item = ItemWithText(*w, holding);
    QVERIFY(item);
    QVERIFY(!item->icon(0).isNull());
    // Equal cache keys mean copies of one icon, so this tells the pictures apart without comparing
    // pixels. It relies on ResultIcon handing out the same icon for a key on repeated calls; one
    // built anew per call would fail here.
    QCOMPARE(item->icon(0).cacheKey(), ResultIcon(mark.toStdString()).cacheKey());
  }

  void everyPictureKeyHasAPicture() {
    const Catalogue catalogue;
    QStringList keys = {"win", "lose", "tie", "tverror"};
    // Rows without a key show no picture and are skipped. Taking the keys from the catalogue means
    // that a new category with a new key is checked here without a change to this test.
    for (const CategoryRow& row : catalogue.Categories)
      if (!row.IconKey.empty()) keys << QString::fromUtf8(row.IconKey.data(), row.IconKey.size());
    for (const QString& key : keys) {
      QVERIFY2(!ResultIcon(key.toStdString()).isNull(), qPrintable(key));
      // An icon can be non-null and still have nothing to draw, for instance when its image cannot
      // be loaded, so a pixmap is requested as well.
      QVERIFY2(!ResultIcon(key.toStdString()).pixmap(16, 16).isNull(), qPrintable(key));
    }
  }

  void categoryIconsOnlyWhenAskedFor() {
    WindowData data;
    QVERIFY(data.write("AA", "", {"mnuCategoryIcons|True"}));
    auto w = data.open();
    Type(*w, "KcKd", "Tc8h3s");
    Click(*w, "cmdCheckPossibleHands");
    QCOMPARE(ItemWithText(*w, "O pair (6) 100%")->icon(0).cacheKey(),
             ResultIcon("pairo").cacheKey());
    Find<QAction>(*w, "mnuCategoryIcons")->trigger();  // off: takes effect at the next Cook
    // Switching the option leaves the tree as it is; the icon disappears with the Cook below. The
    // item is looked up again after that Cook, because a pointer from before may no longer be
    // valid.
    QVERIFY(!ItemWithText(*w, "O pair (6) 100%")->icon(0).isNull());
    Click(*w, "cmdCheckPossibleHands");
    QVERIFY(ItemWithText(*w, "O pair (6) 100%")->icon(0).isNull());
  }

  void badInputIsToldAndStops_data() {
    QTest::addColumn<QString>("button");
    QTest::addColumn<QString>("hand");
    QTest::addColumn<QString>("board");
    QTest::addColumn<QStringList>("messages");
    QTest::addColumn<QString>("boardAfter");
    // Both buttons check their input in the same way, so the same five faults are run through
    // either.
    for (const char* button : {"cmdCheckPossibleHands", "cmdCalcEquity"}) {
      const QString b(button);
      // A wrong length gives two messages, the particular one and then "Bad Input", and the board
      // stays as typed.
      QTest::addRow("%s: board length", button)
          << b << "AcKd"
          << "tc8h3s9" << QStringList({QString(BoardInvalidMessage.data()), "Bad Input"})
          << "tc8h3s9";
      QTest::addRow("%s: hand length", button)
          << b << "AcKdQ"
          << "Tc8h3s" << QStringList({QString(HandInvalidMessage.data()), "Bad Input"}) << "Tc8h3s";
      // The board is valid and comes back as Tc8h3s even though the hand is what fails: it is
      // normalised before the bad hand stops the command.
      QTest::addRow("%s: bad card", button) << b << "axkd"
                                            << "tc8h3s" << QStringList({"Bad Input"}) << "Tc8h3s";
      // Four characters, one a typed suit symbol: the right length, a bad card.
      QTest::addRow("%s: suit symbol", button)
          << b << "A\u2665Kd"
          << "Tc8h3s" << QStringList({"Bad Input"}) << "Tc8h3s";
      QTest::addRow("%s: duplicate", button)
          << b << "AcKd"
          << "Ac8h3s" << QStringList({"Duplicate card exists"}) << "Ac8h3s";
    }
  }
  void badInputIsToldAndStops() {
    QFETCH(QString, button);
    QFETCH(QString, hand);
    QFETCH(QString, board);
    QFETCH(QStringList, messages);
    QFETCH(QString, boardAfter);
    WindowData data;
    QVERIFY(data.write("AA, KQs", "", {}));
    auto w = data.open();
    Type(*w, "AcKd", "Tc8h3s");
    // A good Cook comes first so that there is a tree to lose. Without it the comparison at the
    // end would hold between two empty trees.
    Click(*w, "cmdCheckPossibleHands");
    const QStringList treeBefore = TopLevelTexts(*w);
    QVERIFY(!treeBefore.isEmpty());
    // The texts travel as UTF-8, where the typed heart takes three bytes. The box still counts it
    // as one character, so that hand passes the length check and fails as a card.
    Type(*w, hand.toUtf8().constData(), board.toUtf8().constData());
    Click(*w, button.toUtf8().constData());
    QCOMPARE(data.messages.shown, messages);
    // Plain boxes: only the card popup's message carries an icon.
    QCOMPARE(data.messages.shownIcons,
             QList<MessageLayer::Icon>(messages.size(), MessageLayer::Icon::None));
    QCOMPARE(Find<CardBox>(*w, "txtBoard")->text(), boardAfter);
    QCOMPARE(TopLevelTexts(*w), treeBefore);  // a failed Cook leaves the last tree
    QCOMPARE(Find<QLabel>(*w, "lblMyEquity")->text(), QString());
  }

  // One row per stage of the board, because each stage has its own calculation, and both showdown
  // modes on the flop, so that a window that ignored the preference would fail one of those two
  // rows.
  void calcEquityShowsTheEnginesFigures_data() {
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("exact");
    QTest::newRow("preflop") << "" << true;
    QTest::newRow("flop, exact") << "Tc8h3s" << true;
    QTest::newRow("flop, classic") << "Tc8h3s" << false;
    QTest::newRow("turn, exact") << "Tc8h3s9d" << true;
    QTest::newRow("river, classic") << "Tc8h3s9dAh" << false;
  }
  void calcEquityShowsTheEnginesFigures() {
    QFETCH(QString, board);
    QFETCH(bool, exact);
    const char* range = "QQ+, AKs, JTs, 98s";
    WindowData data;
    QVERIFY(data.write(range, "", {exact ? "mnuExactShowdown|True" : "mnuExactShowdown|False"}));
    auto w = data.open();
    Type(*w, "AcKd", board.toUtf8().constData());
    Click(*w, "cmdCalcEquity");
    QVERIFY(data.messages.shown.isEmpty());

    // Works the expected figures out without the window: same hand, board, range and mode,
    // straight from the engine. What is tested is that the window passes these on correctly and
    // formats the result, not that the engine's numbers are right.
    const Holding hand = HandOf("AcKd");
    const Board b = BoardOf(board.toUtf8().constData());
    const HoldingList list = LiveList(range, hand, b);
    const ShowdownMode mode = exact ? ShowdownMode::Exact : ShowdownMode::Classic;
    double mine = 0, theirs = 0;
    // Before the flop the figures come from tables that have to be loaded first, and the showdown
    // mode is not part of that call. Later stages take board and mode.
    if (b.Stage == 0) {
      PreflopTables tables;
      QVERIFY(LoadPreflopTables(tables));
      const PreflopResult r = CalcPreflopEquity(hand, list, tables);
      mine = r.MyEquity, theirs = r.OppEquity;
    } else {
      // Stage 1 is the flop, 2 the turn and anything else here the river. The three functions
      // share a signature, so one pointer serves for the call.
      const auto calc = b.Stage == 1   ? CalcFlopEquity
                        : b.Stage == 2 ? CalcTurnEquity
                                       : CalcRiverEquity;
      const EquityResult r = calc(hand, b, list, mode, {});
      mine = r.MyEquity, theirs = r.OppEquity;
    }
    // A figure of 0 or 100 could also come from a calculation that compared nothing, so the case
    // insists on something in between.
    QVERIFY(mine > 0 && mine < 100);
    auto* my = Find<QLabel>(*w, "lblMyEquity");
    QCOMPARE(my->text(), QString::fromStdString(EquityText(mine)));
    QCOMPARE(Find<QLabel>(*w, "lbloppEquity")->text(), QString::fromStdString(EquityText(theirs)));
    QVERIFY(my->autoFillBackground());
    // The colour is taken from the calculated equity, not from the rounded text in the label.
    QCOMPARE(my->palette().color(QPalette::Window), ToQColor(EquityColourOf(mine)));
    auto* button = Find<LabelButton>(*w, "cmdCalcEquity");
    QCOMPARE(button->text(), QString("Calc Equity"));
    QCOMPARE(button->backColour(), Find<LabelButton>(*w, "lblOptions")->backColour());
  }

  // The figure shown was counted in one showdown mode; switching the mode takes it away, as it
  // takes the grid's colours, until Calc Equity counts it in the other.
  void switchingTheShowdownModeBlanksTheEquity() {
    WindowData data;
    // The mode is set explicitly, so the trigger below switches from exact to classic whatever the
    // default is.
    QVERIFY(data.write("QQ+, AKs, JTs, 98s", "", {"mnuExactShowdown|True"}));
    auto w = data.open();
    Type(*w, "AcKd", "Tc8h3s");
    Click(*w, "cmdCalcEquity");
    auto* my = Find<QLabel>(*w, "lblMyEquity");
    const QString exact = my->text();
    QVERIFY(!exact.isEmpty());
    Find<QAction>(*w, "mnuExactShowdown")->trigger();
    QCOMPARE(my->text(), QString());
    QCOMPARE(Find<QLabel>(*w, "lbloppEquity")->text(), QString());
    QVERIFY(!my->autoFillBackground());
    Click(*w, "cmdCalcEquity");
    // The list is built again for this spot and counted in classic mode, which is what the second
    // Calc Equity must now show.
    const HoldingList list = LiveList("QQ+, AKs, JTs, 98s", HandOf("AcKd"), BoardOf("Tc8h3s"));
    const EquityResult classic =
        CalcFlopEquity(HandOf("AcKd"), BoardOf("Tc8h3s"), list, ShowdownMode::Classic, {});
    QCOMPARE(my->text(), QString::fromStdString(EquityText(classic.MyEquity)));
    // Guards the case itself: if both modes gave the same text for these cards, a label left over
    // from the first run could not be told from a new one.
    QVERIFY(my->text() != exact);
  }

  void calcEquityWithoutHandOrLiveHoldings_data() {
    QTest::addColumn<QString>("hand");
    QTest::addColumn<QString>("range");
    QTest::addColumn<QString>("reason");
    const QString nothing = QString::fromUtf8(NothingToCompareText.data());
    QTest::newRow("no hand: nothing shown") << ""
                                            << "AA"
                                            << "";
    // Nothing to compare: no negative percentage, the labels stay empty and say why.
    QTest::newRow("range all dead") << "AcAd"
                                    << "AcAh" << nothing;
    QTest::newRow("empty range") << "AcAd"
                                 << "" << nothing;
  }
  void calcEquityWithoutHandOrLiveHoldings() {
    QFETCH(QString, hand);
    QFETCH(QString, range);
    QFETCH(QString, reason);
    WindowData data;
    QVERIFY(data.write(range.toUtf8().constData(), "", {}));
    auto w = data.open();
    Type(*w, hand.toUtf8().constData(), "Tc8h3s");
    Click(*w, "cmdCalcEquity");
    QVERIFY(data.messages.shown.isEmpty());
    auto* my = Find<QLabel>(*w, "lblMyEquity");
    QCOMPARE(my->text(), QString());
    QCOMPARE(Find<QLabel>(*w, "lbloppEquity")->text(), QString());
    QVERIFY(!my->autoFillBackground());
    // Without a reason the labels keep their own tooltip.
    const QString tip = reason.isEmpty() ? my->property("helpTip").toString() : reason;
    // The label keeps its normal tooltip in the "helpTip" property, from which it is restored when
    // there is no reason to show.
    QCOMPARE(my->toolTip(), tip);
    QCOMPARE(Find<QLabel>(*w, "lbloppEquity")->toolTip(), tip);
  }

  void enterInABoxCooksAndAutoEquityFollows() {
    WindowData data;
    QVERIFY(data.write("AA", "", {"mnuCalcEquityOnCook|True"}));
    auto w = data.open();
    Type(*w, "KcKd", "Tc8h3s");
    auto* board = Find<CardBox>(*w, "txtBoard");
    // One key press leads through both commands: Enter cooks, and the preference makes the equity
    // follow, so the label fills without a click on Calc Equity.
    QTest::keyClick(board, Qt::Key_Return);
    QCOMPARE(board->text(), QString("Tc8h3s"));  // still one line
    QCOMPARE(TopLevelTexts(*w), QStringList({"", "One pair (6) 100%"}));
    QVERIFY(!Find<QLabel>(*w, "lblMyEquity")->text().isEmpty());
    // Typing into a box blanks the display; a modifier alone in the board box does not.
    QTest::keyClick(board, Qt::Key_Shift);
    QVERIFY(!Find<QLabel>(*w, "lblMyEquity")->text().isEmpty());
    // Changes the board to "Tc8h3", so the figure no longer belongs to the cards in the box and
    // has to go.
    QTest::keyClick(board, Qt::Key_Backspace);
    QCOMPARE(Find<QLabel>(*w, "lblMyEquity")->text(), QString());
  }

  // The boxes hold one line: cards pasted with their line end (copied from a line of text)
  // are the cards alone, and Enter then cooks them.
  void pastedCardsKeepTheBoxOneLine() {
    WindowData data;
    QVERIFY(data.write("AA", "", {}));
    auto w = data.openShown();
    Type(*w, "KcKd", "");
    auto* board = Find<CardBox>(*w, "txtBoard");
    board->setFocus();
    // Pasting goes to whatever has the focus, so the window is really shown and the focus is
    // checked before the keys are sent.
    QCOMPARE(QApplication::focusWidget(), board);
    QGuiApplication::clipboard()->setText("tc8h\r\n3s\n");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_V, Qt::ControlModifier);
    QCOMPARE(board->text(), QString("tc8h3s"));
    // Comparing text alone might not show a leftover line break; a single block proves that the
    // document holds one line.
    QCOMPARE(board->document()->blockCount(), 1);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(data.messages.shown.isEmpty());
    QCOMPARE(board->text(), QString("Tc8h3s"));
    QCOMPARE(TopLevelTexts(*w), QStringList({"", "One pair (6) 100%"}));
  }

  void copyResultsPutsTheExportOnTheClipboard() {
    WindowData data;
    // The design's export, byte for byte, while the equity per category is off.
    QVERIFY(data.write("AA, 22", "", {"mnuShowCategoryEquity|False"}));
    auto w = data.open();
    Type(*w, "KcKd", "Tc8h3s");
    Click(*w, "cmdCheckPossibleHands");
    // A known old content makes sure that the text read afterwards was put there by the command.
    QGuiApplication::clipboard()->setText("old");
    Find<QAction>(*w, "mnuCopyToClipboard")->trigger();
    const QString text = QGuiApplication::clipboard()->text();
    QCOMPARE(text, QString::fromStdString(w->results().ClipboardText));
    QVERIFY(text.contains("\r\nMy Hand: KcKd   Board: Tc8h3s\r\n\r\n"));
    QVERIFY(text.contains("\r\n  O pair (6) 50%\r\n"));
  }

  void simplifyFurtherRecooksAtOnce() {
    WindowData data;
    QVERIFY(data.write("AA", "", {}));
    auto w = data.open();
    Type(*w, "KcKd", "Tc8h3s");
    Click(*w, "cmdCheckPossibleHands");
    QVERIFY(QString::fromStdString(w->results().ClipboardText).contains("Ac Ad"));
    // No button is clicked after this: the menu command itself has to bring the results up to
    // date. The single holdings then leave the export text.
    Find<QAction>(*w, "mnuSimplifyFurther")->trigger();
    QVERIFY(!QString::fromStdString(w->results().ClipboardText).contains("Ac Ad"));
    QVERIFY(ItemWithText(*w, "Ac Ad") || ItemWithText(*w, "Ad Ac"));  // the tree keeps them
  }

  void cardSearch_data() {
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("message");
    // Blanks around the answer are cut off before its length is checked, so " Ah " counts as two
    // characters while "Ahh" is too long. The rank must be upper case here, although the card
    // boxes accept "tc".
    QTest::newRow("found, blanks trimmed") << " Ah "
                                           << "Found Ah in category >*O pair";
    QTest::newRow("lower-case rank") << "ah"
                                     << "Invalid Card";
    QTest::newRow("too long") << "Ahh"
                              << "Bad length.";
    // Kh is a proper card and not dead, but neither AA nor 22 contains it, so the search runs
    // through and finds nothing.
    QTest::newRow("not there") << "Kh"
                               << "Kh not found in categories.";
  }
  void cardSearch() {
    QFETCH(QString, answer);
    QFETCH(QString, message);
    WindowData data;
    QVERIFY(data.write("AA, 22", "", {}));
    auto w = data.open();
    Type(*w, "KcKd", "Tc8h3s");
    Click(*w, "cmdCheckPossibleHands");
    auto* tv = Find<QTreeWidget>(*w, "TV");
    QTest::keyClick(tv, Qt::Key_F2);  // any other key does nothing
    QVERIFY(data.messages.asked.isEmpty());
    // The answer must be waiting before F3 is pressed, because the question is asked and answered
    // while that key is handled.
    data.messages.textAnswers = {answer};
    QTest::keyClick(tv, Qt::Key_F3);
    QCOMPARE(data.messages.asked, QStringList({"Enter Card you are looking for. E.G. Tc"}));
    QCOMPARE(data.messages.shown, QStringList({message}));
    // A card found is also shown: its first holding selected, its category opened.
    QTreeWidgetItem* current = tv->currentItem();
    if (message.startsWith("Found")) {
      QVERIFY(current);
      QVERIFY(current->text(0).contains("Ah"));
      // The found holding lies inside collapsed nodes, so selecting it is not enough: its parent
      // has to be opened for it to be seen.
      QVERIFY(current->parent() && current->parent()->isExpanded());
    } else {
      QVERIFY(!current || !current->text(0).contains(answer.trimmed()));
    }
  }

  void treeMenuOnlyOverANonEmptyTree() {
    WindowData data;
    QVERIFY(data.write("AA", "", {}));
    auto w = data.open();
    w->show();
    QVERIFY(QTest::qWaitForWindowExposed(w.get()));
    auto* tv = Find<QTreeWidget>(*w, "TV");
    auto* menu = Find<QMenu>(*w, "mnuTV");
    // The same click is made twice, on an empty tree and after a Cook, so the content of the tree
    // is the one thing that decides whether the menu opens.
    QTest::mouseClick(tv->viewport(), Qt::RightButton, {}, QPoint(20, 10));
    QVERIFY(!menu->isVisible());
    Type(*w, "KcKd", "Tc8h3s");
    Click(*w, "cmdCheckPossibleHands");
    QTest::mouseClick(tv->viewport(), Qt::RightButton, {}, QPoint(20, 10));
    QVERIFY(menu->isVisible());
    menu->hide();
  }

  void addToRangeTakesTheSelectedHoldings() {
    WindowData data;
    // The first range is empty, so whatever appears in OnBlocks below was added by the command.
    // The 4 AKs and 12 QJo holdings make 16, hence the 25% for "A high (4)".
    QVERIFY(data.write("", "AKs, QJo", {"mnuSimplifyOutput|False"}));
    auto w = data.open();
    Type(*w, "2c2d", "Tc8h3s");
    Click(*w, "cmdCheckPossibleHands");
    auto* tv = Find<QTreeWidget>(*w, "TV");
    Find<QAction>(*w, "mnuAdd2Range")->trigger();  // nothing selected: nothing happens
    const RangeBlocks empty = EmptyRangeBlocks();
    QCOMPARE(w->profiles().Profiles[0].OnBlocks, empty);

    // A single holding node.
    tv->setCurrentItem(ItemWithText(*w, "Qs Jh"));
    Find<QAction>(*w, "mnuAdd2Range")->trigger();
    const RangeBlocks& on = w->profiles().Profiles[0].OnBlocks;
    const int qj = BlockIndexOf(12, 11, 12);
    // One node adds one combination, not the whole QJo block. The check below it names that
    // combination by suit, 3 for the queen of spades and 2 for the jack of hearts.
    QCOMPARE(on[qj].ComboCount, 1);
    QVERIFY(BlockHasCombo(on[qj], 3, 2));
    // A category of the plain listing: all of its holdings.
    tv->setCurrentItem(ItemWithText(*w, "A high (4) 25%"));
    Find<QAction>(*w, "mnuAdd2Range")->trigger();
    // The category node stands for its four holdings, so the suited ace-king block is now
    // complete.
    QCOMPARE(w->profiles().Profiles[0].OnBlocks[BlockIndexOf(14, 13, 11)].ComboCount, 4);
    // The timer runs while an error is being pointed at; idle, it shows that neither addition was
    // refused.
    QVERIFY(!Find<QTimer>(*w, "tmrTVError")->isActive());
  }

  void addToRangeOnAGroupPointsAtTheError() {
    WindowData data;
    // Simplified output is left on here, unlike in the case before, so the category holds a group
    // node instead of the holdings themselves and the command has nothing it can add.
    QVERIFY(data.write("", "AKs", {}));
    auto w = data.open();
    Type(*w, "2c2d", "Tc8h3s");
    Click(*w, "cmdCheckPossibleHands");
    auto* tv = Find<QTreeWidget>(*w, "TV");
    tv->setCurrentItem(ItemWithText(*w, "A high (4) 100%"));  // its child is "\u2022AKs (4)"
    Find<QAction>(*w, "mnuAdd2Range")->trigger();
    QCOMPARE(w->profiles().Profiles[0].OnBlocks, EmptyRangeBlocks());
    QVERIFY(data.messages.shown.isEmpty());
    auto* timer = Find<QTimer>(*w, "tmrTVError");
    QVERIFY(timer->isActive());
    // The error shows as a picture cursor over the tree rather than a message box. When the timer
    // runs out the arrow comes back, so the wait below also checks that the cursor does not stick.
    QCOMPARE(tv->viewport()->cursor().shape(), Qt::BitmapCursor);
    QTRY_VERIFY(!timer->isActive());
    QCOMPARE(tv->viewport()->cursor().shape(), Qt::ArrowCursor);
  }

  void rangeChangeRunsPreflopEquityOrBlanks_data() {
    QTest::addColumn<QString>("board");
    QTest::addColumn<bool>("calculates");
    QTest::newRow("no board: calculates") << "" << true;
    QTest::newRow("board: blanks") << "Tc8h3s" << false;
  }
  void rangeChangeRunsPreflopEquityOrBlanks() {
    QFETCH(QString, board);
    QFETCH(bool, calculates);
    WindowData data;
    // Auto calculation is on in both rows, so the board alone decides whether a change of range
    // starts the timer.
    QVERIFY(data.write("", "AKs", {"mnuAutoPFEquityCalc|True", "mnuSimplifyOutput|False"}));
    auto w = data.open();
    Type(*w, "QcQd", board.toUtf8().constData());
    Click(*w, "cmdCheckPossibleHands");
    Click(*w, "cmdCalcEquity");
    auto* my = Find<QLabel>(*w, "lblMyEquity");
    const QString shown = my->text();
    QVERIFY(!shown.isEmpty());
    // Without a board the display is blanked by a key first, so the timer's run shows.
    if (calculates) QTest::keyClick(Find<CardBox>(*w, "txtMyHand"), Qt::Key_End);
    // AsKs is already among the AKs the profile starts with. Adding it counts as a change of range
    // but leaves the holdings to compare as they were, so the timer's run must bring back the very
    // figure noted in "shown".
    Find<QTreeWidget>(*w, "TV")->setCurrentItem(ItemWithText(*w, "As Ks"));
    Find<QAction>(*w, "mnuAdd2Range")->trigger();
    auto* timer = Find<QTimer>(*w, "tmrCalcEquity");
    // Checked straight after the trigger, before the event loop can let the timer fire. At this
    // moment the label is blank in both rows; with a board it stays so, without one the last line
    // waits for the figure.
    QCOMPARE(timer->isActive(), calculates);
    QCOMPARE(my->text(), QString());
    if (calculates) QTRY_COMPARE(my->text(), shown);
  }
};

QTEST_MAIN(CommandsTest)
#include "commands_test.moc"
