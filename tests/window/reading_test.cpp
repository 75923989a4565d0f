// The hand reading on the real main window, offscreen, driven by clicks and keys: the equity
// column of the Cook tree and its clipboard export, ticking rows and the range filters, the grid
// painted by equity with its histogram, the next-card table. Each figure is checked against the
// core's own calculation; screenshots of the three views go to the build folder.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QProcess>
#include <QToolTip>
#include <QTreeWidget>
#include <QtTest>

#include "cards/card_input.h"
#include "cook/categorise.h"
#include "cook/results_tree.h"
#include "equity/display.h"
#include "range/notation.h"
#include "range/range_size.h"
#include "reading/category_equity.h"
#include "reading/next_card.h"
#include "reading/range_filter.h"
#include "reading/reading_display.h"
#include "widget_helpers.h"
#include "window/card_box.h"
#include "window/equity_histogram.h"
#include "window/label_button.h"
#include "window/next_card_dialog.h"
#include "window/qt_colours.h"
#include "window/results_view.h"
#include "window_fixture.h"

using namespace dv;

namespace {

using test::Click;
using test::ClickBlock;
using test::Find;
using test::Type;

// The Cook the window runs with its default options, made by the core.
struct Model {
  Model(const char* range, const char* hand, const char* board, bool simplified = true) {
    profile.OnBlocks = *ParseRange(range).Blocks;
    std::string h = hand, b = board;
    const CardInput in = ReadCardTexts(h, b);
    cards = in;
    (void)CookRange(profile, in.Hand, in.Board, catalogue, list);
    ResultOptions options;
    options.SimplifyOutput = simplified;
    options.HideEmptyCats = true;
    tree = BuildResultsTree(catalogue, options, h, b, {});
    PreflopTables tables;
    (void)LoadPreflopTables(tables);
    results = CalcHoldingResults(in.Hand, in.Board, list, tables, ShowdownMode::Exact);
    const HoldingLookup lookup(list);
    figures = NodeFigures(tree, catalogue, lookup, results);
  }
  PlayerProfile profile;
  CardInput cards;
  Catalogue catalogue;
  HoldingList list;
  ResultsTree tree;
  HoldingResults results;
  std::vector<EquityFigure> figures;
};

QList<QTreeWidgetItem*> ItemsInOrder(QTreeWidget* tv) {
  QList<QTreeWidgetItem*> items;
  for (QTreeWidgetItemIterator it(tv); *it; ++it) items << *it;
  return items;
}

QTreeWidgetItem* ItemStarting(QTreeWidget* tv, const QString& text) {
  for (QTreeWidgetItem* item : ItemsInOrder(tv))
    if (item->text(0).startsWith(text)) return item;
  return nullptr;
}

// Clicks the row of an item, then ticks it with the space bar, as a user does.
void Tick(QTreeWidget* tv, QTreeWidgetItem* item) {
  tv->scrollToItem(item);
  QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, tv->visualItemRect(item).center());
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
}

// Right-clicks the tree and clicks the item of its context menu.
void ChooseFromTreeMenu(MainWindow& w, const char* action) {
  auto* tv = Find<QTreeWidget>(w, "TV");
  QTest::mouseClick(tv->viewport(), Qt::RightButton, {}, QPoint(20, 10));
  auto* menu = Find<QMenu>(w, "mnuTV");
  QTRY_VERIFY(menu->isVisible());
  QAction* a = Find<QAction>(w, action);
  QVERIFY(a->isEnabled());
  QTest::mouseClick(menu, Qt::LeftButton, {}, menu->actionGeometry(a).center());
  QTRY_VERIFY(!menu->isVisible());
}

// Clicks the row of an item, as a user does.
void ClickRow(QTreeWidget* tv, QTreeWidgetItem* item) {
  tv->scrollToItem(item);
  QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, tv->visualItemRect(item).center());
}

// Clicks a heading row and opens it with the Right key.
void OpenHeading(QTreeWidget* tv, QTreeWidgetItem* item) {
  ClickRow(tv, item);
  QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
  QVERIFY(item->isExpanded());
}

// The suit pictures and the blocks drawn with a frame wider than their own.
std::vector<int> MarkedPictures(MainWindow& w) {
  std::vector<int> marked;
  const QList<LabelButton*> pictures = test::Pictures(w);
  for (int k = 0; k < pictures.size(); ++k)
    if (pictures[k]->lineWidth() > 1) marked.push_back(k);
  return marked;
}
std::vector<int> FramedBlocks(MainWindow& w) {
  std::vector<int> framed;
  for (int i = 0; i < BlockCount; ++i)
    if (w.block(i)->lineWidth() > 1) framed.push_back(i);
  return framed;
}

// Suit picture of two suit characters ("sh": spades with hearts).
int Pic(const char* suits) {
  return static_cast<int>(SuitChars.find(suits[0]) * 4 + SuitChars.find(suits[1]));
}

void SaveShot(QWidget* widget, const char* name) {
  QDir().mkpath(DV_SCREENSHOT_DIR);
  QVERIFY(widget->grab().save(QString(DV_SCREENSHOT_DIR) + "/" + name));
}

QString CliKeep(const char* hand, const char* board, const char* range, const char* rows) {
  QProcess cli;
  cli.start(DV_CLI_PATH,
            {"cook", "--hand", hand, "--board", board, "--range", range, "--keep", rows});
  cli.waitForFinished(20000);
  return QString::fromUtf8(cli.readAllStandardOutput()).trimmed();
}

}  // namespace

class ReadingTest : public QObject {
  Q_OBJECT

 private slots:
  void optionItemsAreSavedAfterTheDesignsKeys() {
    WindowData data;
    QVERIFY(data.write("AA", "", {"mnuHideEmptyCats|True"}));
    {
      auto w = data.open();
      auto* show = Find<QAction>(*w, "mnuShowCategoryEquity");
      auto* grid = Find<QAction>(*w, "mnuColourGridByEquity");
      QCOMPARE(show->text(), QString("Show My Equity per Category"));
      QCOMPARE(grid->text(), QString("Colour Grid by My Equity"));
      QVERIFY(show->isCheckable() && show->isChecked());  // on by default
      QVERIFY(grid->isCheckable() && !grid->isChecked());
      show->trigger();
      grid->trigger();
      w->close();
    }
    QFile f(data.dir.filePath("MyPrefs.ini"));
    QVERIFY(f.open(QIODevice::ReadOnly));
    const QString saved = QString::fromLatin1(f.readAll());
    QVERIFY2(saved.endsWith("mnuExactShowdown|True\r\n\r\nmnuShowCategoryEquity|False\r\n\r\n"
                            "mnuColourGridByEquity|True\r\n\r\n"),
             qPrintable(saved));
    auto again = data.open();
    QVERIFY(!Find<QAction>(*again, "mnuShowCategoryEquity")->isChecked());
    QVERIFY(Find<QAction>(*again, "mnuColourGridByEquity")->isChecked());
  }

  void cookShowsTheEquityOfEveryRowAndExportsIt() {
    const char* range = "AA,KK,QQ,AK,JTs,T9s,A5s";
    WindowData data;
    QVERIFY(data.write(range, "", {"mnuHideEmptyCats|True"}));
    auto w = data.open();
    Type(*w, "AcKd", "Tc8h3s");
    Click(*w, "cmdCheckPossibleHands");
    auto* tv = Find<QTreeWidget>(*w, "TV");
    QCOMPARE(tv->columnCount(), 2);
    const Model m(range, "AcKd", "Tc8h3s");
    const QList<QTreeWidgetItem*> items = ItemsInOrder(tv);
    QCOMPARE(static_cast<std::size_t>(items.size()), m.figures.size());
    for (int i = 0; i < items.size(); ++i) {
      const EquityFigure& f = m.figures[static_cast<std::size_t>(i)];
      QCOMPARE(items[i]->text(0), QString::fromStdString(m.tree.Nodes[i].Text));
      if (f.Holdings == 0) {
        QCOMPARE(items[i]->text(1), QString());
        continue;
      }
      QCOMPARE(items[i]->text(1), QString::fromStdString(EquityText(f.MyEquity)));
      QCOMPARE(items[i]->background(1).color(), ToQColor(EquityColourOf(f.MyEquity)));
    }
    // Category rows can be ticked, holdings cannot.
    QVERIFY(ItemStarting(tv, "O pair")->data(0, Qt::CheckStateRole).isValid());
    for (int i = 0; i < items.size(); ++i)
      if (m.tree.Nodes[i].Key.find('-') != std::string::npos)
        QVERIFY(!items[i]->data(0, Qt::CheckStateRole).isValid());
    Find<QAction>(*w, "mnuCopyToClipboard")->trigger();
    const HoldingLookup lookup(m.list);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString::fromStdString(ClipboardWithFigures(m.tree, m.figures, 1)));
    for (QTreeWidgetItem* item : items) item->setExpanded(true);
    tv->resize(tv->width(), 700);
    SaveShot(tv, "tree_equity.png");

    // Off: the plain tree and export, byte for byte.
    Find<QAction>(*w, "mnuShowCategoryEquity")->trigger();
    Click(*w, "cmdCheckPossibleHands");
    QCOMPARE(tv->columnCount(), 1);
    QVERIFY(!ItemStarting(tv, "O pair")->data(0, Qt::CheckStateRole).isValid());
    Find<QAction>(*w, "mnuCopyToClipboard")->trigger();
    QCOMPARE(QGuiApplication::clipboard()->text(), QString::fromStdString(m.tree.ClipboardText));
  }

  void tickedRowsKeepAndRemoveOneUndoableStepEach() {
    const char* range = "AhKh,KhQh,9h9s,T9s,65s,KK";
    WindowData data;
    QVERIFY(data.write(range, "", {"mnuHideEmptyCats|True"}));
    auto w = data.openShown();
    Type(*w, "AsAd", "8h7h2c");
    Click(*w, "cmdCheckPossibleHands");
    auto* tv = Find<QTreeWidget>(*w, "TV");
    QTreeWidgetItem* flushDraws = ItemStarting(tv, "8 out or better draw");
    QVERIFY(flushDraws);
    flushDraws->setExpanded(true);
    Tick(tv, ItemStarting(tv, "Flush draws"));
    QCOMPARE(ItemStarting(tv, "Flush draws")->checkState(0), Qt::Checked);
    ChooseFromTreeMenu(*w, "mnuKeepTicked");
    const PlayerProfile& p = w->profiles().Profiles[w->currentProfile()];
    QVERIFY(SameCombinations(p.OnBlocks, *ParseRange("AhKh,KhQh,Th9h,6h5h").Blocks));
    // The same text the command line prints for the same filter.
    QCOMPARE(QString::fromStdString(WriteRange(p.OnBlocks)),
             CliKeep("AsAd", "8h7h2c", range, "Flush draws"));
    // One step back gives the whole range again.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);
    QVERIFY(SameCombinations(w->profiles().Profiles[w->currentProfile()].OnBlocks,
                             *ParseRange(range).Blocks));

    Click(*w, "cmdCheckPossibleHands");
    ItemStarting(tv, "8 out or better draw")->setExpanded(true);
    Tick(tv, ItemStarting(tv, "8 out or better draw"));
    ChooseFromTreeMenu(*w, "mnuRemoveTicked");
    QVERIFY(SameCombinations(w->profiles().Profiles[w->currentProfile()].OnBlocks,
                             *ParseRange("9h9s,KK").Blocks));
  }

  void tickedRowsSavedAsANewProfile() {
    WindowData data;
    QVERIFY(data.write("AhKh,KhQh,9h9s,T9s,65s", "", {"mnuHideEmptyCats|True"}));
    auto w = data.openShown();
    Type(*w, "AsAd", "8h7h2c");
    Click(*w, "cmdCheckPossibleHands");
    auto* tv = Find<QTreeWidget>(*w, "TV");
    ItemStarting(tv, "8 out or better draw")->setExpanded(true);
    Tick(tv, ItemStarting(tv, "Open ended straight draws"));
    data.messages.textAnswers.push_back("Villain on 8h7h2c");
    ChooseFromTreeMenu(*w, "mnuSaveTicked");
    QCOMPARE(data.messages.proposed.back(), QString("Villain on 8h7h2c"));
    const PlayerProfile& p = w->profiles().Profiles[w->currentProfile()];
    QCOMPARE(QString::fromStdString(p.Name), QString("Villain on 8h7h2c"));
    QVERIFY(SameCombinations(p.OnBlocks, *ParseRange("T9s,65s").Blocks));
    QCOMPARE(w->profiles().Profiles[0].Name, std::string("Villain"));  // the old one stays
    // The range box tells the new profile's range, and the profile keeps that text.
    const QString shown = Find<QLineEdit>(*w, "txtRange")->text();
    QCOMPARE(shown, QString::fromStdString(RangePercentageText(p)));
    QCOMPARE(QString::fromStdString(p.RangeText), shown);
  }

  void gridPaintedByEquityWithItsHistogram() {
    const char* range = "AA,KK,QQ,JJ,AK,AQ,KQs,JTs,T9s,98s";
    WindowData data;
    QVERIFY(data.write(range, "", {"mnuHideEmptyCats|True", "mnuColourGridByEquity|True"}));
    auto w = data.openShown();
    Type(*w, "AcKd", "Tc8h3s");
    std::array<QColor, BlockCount> design;
    for (int i = 0; i < BlockCount; ++i) design[i] = w->block(i)->backColour();
    Click(*w, "cmdCalcEquity");
    const Model m(range, "AcKd", "Tc8h3s");
    const auto figures = BlockFigures(m.list, m.results);
    for (const char* name : {"AA", "KK", "JTs", "AK"}) {
      const int block = [&] {
        for (int i = 0; i < BlockCount; ++i)
          if (w->grid().Captions[i] == name || w->grid().HandNames[i] == name) return i;
        return -1;
      }();
      QVERIFY2(block >= 0, name);
      QCOMPARE(w->block(block)->backColour(), ToQColor(EquityColourOf(figures[block].MyEquity)));
      QVERIFY(w->block(block)->toolTip().contains(
          QString::fromStdString(BlockEquityTip(w->grid().Captions[block], figures[block]))));
    }
    auto* histogram = Find<EquityHistogramView>(*w, "picEquityHistogram");
    QVERIFY(histogram->isVisible());
    QCOMPARE(histogram->histogram(), BuildEquityHistogram(m.list, m.results));
    QCOMPARE(histogram->toolTip(),
             QString::fromStdString(HistogramText(BuildEquityHistogram(m.list, m.results))));

    // Off restores the grid's own colours at once; on again paints them again.
    Find<QAction>(*w, "mnuColourGridByEquity")->trigger();
    for (int i = 0; i < BlockCount; ++i) QCOMPARE(w->block(i)->backColour(), design[i]);
    // ... and their own tooltips, without the figures.
    for (int i = 0; i < BlockCount; ++i) {
      const std::string tip = BlockEquityTip(w->grid().Captions[i], figures[i]);
      if (!tip.empty()) QVERIFY(!w->block(i)->toolTip().contains(QString::fromStdString(tip)));
    }
    Find<QAction>(*w, "mnuColourGridByEquity")->trigger();
    // Ctrl+Alt shows a block without changing the range: the grid keeps its equity colours and
    // the suit pictures show each live combination's own figure.
    const int ako = BlockIndexOf(14, 13, ClassOffsuit);
    QTest::mouseClick(w->block(ako), Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier,
                      w->block(ako)->rect().center());
    QCOMPARE(w->block(ako)->backColour(), ToQColor(EquityColourOf(figures[ako].MyEquity)));
    const HoldingLookup lookup(m.list);
    const EquityFigure askh = HoldingFigure(lookup.IndexOf({true, 14, 3, 13, 2}), m.results);
    auto* picture = w->findChildren<LabelButton*>("picSuit").at(3 * 4 + 2);  // As with Kh
    QCOMPARE(picture->backColour(), ToQColor(EquityColourOf(askh.MyEquity)));
    QCOMPARE(picture->toolTip(), QString::fromStdString(FigureText(askh)));
    SaveShot(w.get(), "grid_equity.png");

    // A click that changes the range (22 joins it) leaves the figures behind: the grid's own
    // colours return.
    QTest::mouseClick(w->block(168), Qt::LeftButton, {}, w->block(168)->rect().center());
    std::array<QColor, BlockCount> after;
    for (int i = 0; i < BlockCount; ++i) after[i] = w->block(i)->backColour();
    Find<QAction>(*w, "mnuColourGridByEquity")->trigger();
    for (int i = 0; i < BlockCount; ++i) QCOMPARE(w->block(i)->backColour(), after[i]);
  }

  // The histogram counts the per-holding figures either option makes: it shows with the grid
  // colouring alone, and goes when neither option is on.
  void histogramShowsWithEitherOption() {
    const char* range = "AA,KK,QQ,AK,JTs";
    WindowData data;
    QVERIFY(data.write(range, "", {"mnuShowCategoryEquity|False", "mnuColourGridByEquity|True"}));
    auto w = data.openShown();
    Type(*w, "AcKd", "Tc8h3s");
    Click(*w, "cmdCalcEquity");
    auto* histogram = Find<EquityHistogramView>(*w, "picEquityHistogram");
    const Model m(range, "AcKd", "Tc8h3s");
    QVERIFY(histogram->isVisible());
    QCOMPARE(histogram->histogram(), BuildEquityHistogram(m.list, m.results));
    Find<QAction>(*w, "mnuColourGridByEquity")->trigger();
    QVERIFY(!histogram->isVisible());
    Find<QAction>(*w, "mnuShowCategoryEquity")->trigger();
    QVERIFY(histogram->isVisible());
    QCOMPARE(histogram->histogram(), BuildEquityHistogram(m.list, m.results));
  }

  // Typing another card leaves the figures behind: the heat map, its tooltips and the histogram
  // go at once, and come back when the card is taken back.
  void figuresLeaveWhenTheCardsAreTyped() {
    const char* range = "AA,KK,QQ,JJ,AK,AQ,KQs,JTs,T9s,98s";
    WindowData data;
    QVERIFY(data.write(range, "", {"mnuHideEmptyCats|True", "mnuColourGridByEquity|True"}));
    auto w = data.openShown();
    Type(*w, "AcKd", "Tc8h3s");
    Click(*w, "cmdCalcEquity");
    const int kk = BlockIndexOf(13, 13, ClassPair);
    const QColor design = ToQColor(w->session().Editor().BlockColours()[kk]);
    QVERIFY(w->block(kk)->backColour() != design);
    auto* histogram = Find<EquityHistogramView>(*w, "picEquityHistogram");
    QVERIFY(histogram->isVisible());
    auto* board = Find<CardBox>(*w, "txtBoard");
    board->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), "2d");
    QCOMPARE(board->text(), QString("Tc8h3s2d"));
    QCOMPARE(w->block(kk)->backColour(), design);
    QVERIFY(!w->block(kk)->toolTip().contains("you "));
    QVERIFY(!histogram->isVisible());
    // The card taken back: the figures hold again and come back with their tooltips.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Backspace);
    QCOMPARE(board->text(), QString("Tc8h3s"));
    QVERIFY(w->block(kk)->backColour() != design);
    QVERIFY(w->block(kk)->toolTip().contains("you "));
    QVERIFY(histogram->isVisible());
    // A range change leaves them behind too, the histogram with the grid.
    ClickBlock(*w, "22");
    QVERIFY(!histogram->isVisible());
  }

  // The figures are counted in one showdown mode: switching to the other leaves them behind
  // (the grid's own colours, no histogram) until Calc Equity counts them again.
  void figuresLeaveWhenTheShowdownModeChanges() {
    const char* range = "AA,KK,QQ,AK,JTs,T9s";
    WindowData data;
    QVERIFY(data.write(range, "", {"mnuHideEmptyCats|True", "mnuColourGridByEquity|True"}));
    auto w = data.openShown();
    Type(*w, "AcKd", "Tc8h3s");
    Click(*w, "cmdCalcEquity");
    const int kk = BlockIndexOf(13, 13, ClassPair);
    const QColor design = ToQColor(w->session().Editor().BlockColours()[kk]);
    auto* histogram = Find<EquityHistogramView>(*w, "picEquityHistogram");
    QVERIFY(w->block(kk)->backColour() != design && histogram->isVisible());
    Find<QAction>(*w, "mnuExactShowdown")->trigger();
    QCOMPARE(w->block(kk)->backColour(), design);
    QVERIFY(!w->block(kk)->toolTip().contains("you "));
    QVERIFY(!histogram->isVisible());
    // Counted again in the classic mode: the classic figures.
    Click(*w, "cmdCalcEquity");
    const Model m(range, "AcKd", "Tc8h3s");
    PreflopTables tables;
    const HoldingResults classic =
        CalcHoldingResults(m.cards.Hand, m.cards.Board, m.list, tables, ShowdownMode::Classic);
    QCOMPARE(w->block(kk)->backColour(),
             ToQColor(EquityColourOf(BlockFigures(m.list, classic)[kk].MyEquity)));
    // The next-card table of one mode goes when the other is chosen.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    QTRY_VERIFY(w->nextCardDialog() && w->nextCardDialog()->isVisible());
    Find<QAction>(*w, "mnuExactShowdown")->trigger();
    QVERIFY(!w->nextCardDialog()->isVisible());
  }

  void nextCardTableAndClickingACard() {
    const char* range = "AhKh,KhQh,9h9s,T9s,65s,KK,QQ";
    WindowData data;
    QVERIFY(data.write(range, "", {"mnuHideEmptyCats|True"}));
    auto w = data.openShown();
    Type(*w, "AsAd", "8h7h2c");
    Find<CardBox>(*w, "txtBoard")->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    NextCardDialog* dialog = w->nextCardDialog();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    const Model m(range, "AsAd", "8h7h2c");
    const NextCardTable table =
        BuildNextCardTable(m.cards.Hand, m.cards.Board, m.list, ShowdownMode::Exact);
    for (const NextCard& n : table.Cards) {
      LabelButton* cell = dialog->cell(n.Card);
      QVERIFY(cell);
      QCOMPARE(cell->text(), QString::fromStdString(CardText(n.Card.Rank, n.Card.Suit) + "\n" +
                                                    EquityText(n.Equity.MyEquity)));
      QCOMPARE(cell->backColour(), ToQColor(EquityColourOf(n.Equity.MyEquity)));
    }
    LabelButton* threeH = dialog->cell({3, 2});
    QVERIFY(threeH->toolTip().contains(
        QString::fromStdString(CategoryMovesText(CategoryMoves(m.list, m.cards.Board, {3, 2})))));
    QVERIFY(!dialog->cell({14, 3})->isEnabled());  // As is in the hand
    SaveShot(dialog, "next_card.png");
    Click(threeH);
    QCOMPARE(Find<CardBox>(*w, "txtBoard")->text(), QString("8h7h2c3h"));
    QTRY_VERIFY(!dialog->isVisible());

    // On the river there is no next card.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    Type(*w, "AsAd", "8h7h2c3h4d");
    data.messages.shown.clear();
    Find<QAction>(*w, "mnuNextCard")->trigger();
    QCOMPARE(data.messages.shown.size(), 1);
  }

  // The table describes the cards and the range it was made for: left open while either
  // changes, it goes rather than offer the old board's cards (a click would have written a
  // card after the new board, a sixth card on the river).
  void nextCardTableLeftOpenGoesWhenTheSpotChanges() {
    WindowData data;
    QVERIFY(data.write("AhKh,KhQh,9h9s,T9s,65s,KK,QQ", "", {"mnuHideEmptyCats|True"}));
    auto w = data.openShown();
    Type(*w, "AsAd", "8h7h2c");
    auto* board = Find<CardBox>(*w, "txtBoard");
    board->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    NextCardDialog* dialog = w->nextCardDialog();
    QVERIFY(dialog);
    QTRY_VERIFY(dialog->isVisible());
    // The turn typed in the board box while the table stays open.
    w->activateWindow();
    board->setFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_End);
    QTest::keyClicks(QApplication::focusWidget(), "3d");
    QCOMPARE(board->text(), QString("8h7h2c3d"));
    QVERIFY(!dialog->isVisible());

    // Opened again on the turn, then the range changes: the table goes too.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    QTRY_VERIFY(dialog->isVisible());
    ClickBlock(*w, "22");
    QVERIFY(!dialog->isVisible());

    // A selection that leaves the range as it is keeps the table.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F7);
    QTRY_VERIFY(dialog->isVisible());
    ClickBlock(*w, "KK", Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
    QVERIFY(dialog->isVisible());
    Click(dialog->cell({4, 0}));  // 4c
    QCOMPARE(board->text(), QString("8h7h2c3d4c"));
  }

  void selectingARowFramesItsBlocks() {
    WindowData data;
    QVERIFY(data.write("AA,KK,T9s,65s", "", {"mnuHideEmptyCats|True"}));
    auto w = data.openShown();
    Type(*w, "AsAd", "8h7h2c");
    Click(*w, "cmdCheckPossibleHands");
    auto* tv = Find<QTreeWidget>(*w, "TV");
    QTreeWidgetItem* oesd = ItemStarting(tv, "8 out or better draw");
    QVERIFY(oesd);
    QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, tv->visualItemRect(oesd).center());
    int framed = 0;
    for (int i = 0; i < BlockCount; ++i) framed += w->block(i)->lineWidth() > 1;
    QCOMPARE(framed, 2);  // T9s and 65s
    QVERIFY(w->block(BlockIndexOf(10, 9, ClassSuited))->lineWidth() > 1);
  }

  // Beside the equity column a long caption loses its middle, not its count and share, and
  // hovering the row shows it whole with the figure; without the column the tree is the
  // design's (cut at the end, no tooltip).
  void aLongCaptionKeepsItsCountAndShowsWholeOnHover() {
    WindowData data;
    QVERIFY(data.write("AhKh,KhQh,9h9s,T9s,65s,JTs,54s,A5s", "", {"mnuHideEmptyCats|True"}));
    auto w = data.openShown();
    Type(*w, "AsAd", "8h7h2c");
    Click(*w, "cmdCheckPossibleHands");
    auto* tv = Find<QTreeWidget>(*w, "TV");
    QCOMPARE(tv->textElideMode(), Qt::ElideMiddle);
    // Opened with the keyboard: the heading clicked, then Right.
    QTreeWidgetItem* heading = ItemStarting(tv, "8 out or better draw");
    QVERIFY(heading);
    QTest::mouseClick(tv->viewport(), Qt::LeftButton, {}, tv->visualItemRect(heading).center());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    QTreeWidgetItem* longRow = ItemStarting(tv, "Open ended straight draws");
    QVERIFY(longRow && longRow->isExpanded() == false && heading->isExpanded());

    QHelpEvent hover(QEvent::ToolTip, tv->visualItemRect(longRow).center(),
                     tv->viewport()->mapToGlobal(tv->visualItemRect(longRow).center()));
    QApplication::sendEvent(tv->viewport(), &hover);
    QTRY_VERIFY(QToolTip::isVisible());
    QVERIFY2(QToolTip::text().startsWith(longRow->text(0) + "\nyou "),
             qPrintable(QToolTip::text()));
    QVERIFY(QToolTip::text().contains(" won, "));
    QToolTip::hideText();

    Find<QAction>(*w, "mnuShowCategoryEquity")->trigger();
    Click(*w, "cmdCheckPossibleHands");
    QCOMPARE(tv->textElideMode(), Qt::ElideRight);
    QVERIFY(ItemStarting(tv, "8 out or better draw")->toolTip(0).isEmpty());
  }

  // The suit pictures of the selected block stand for its combinations: a row marks those of
  // its holdings, the marks follow the row and the selection, and a new Cook takes them away.
  void selectingARowMarksTheSuitPicturesOfItsHoldings() {
    const char* range = "AhKh,KhQh,9h9s,T9s,65s,KK";
    WindowData data;
    QVERIFY(data.write(range, "", {"mnuHideEmptyCats|True"}));
    auto w = data.openShown();
    Type(*w, "AsAd", "8h7h2c");
    Click(*w, "cmdCheckPossibleHands");
    auto* tv = Find<QTreeWidget>(*w, "TV");
    const Model m(range, "AsAd", "8h7h2c");
    // Each check also asks the core what the window shows: the row's holdings, the selection
    // and the shown pictures.
    auto expectCore = [&] {
      const QTreeWidgetItem* item = tv->currentItem();
      std::vector<Holding> holdings;
      for (std::size_t i = 0; item && i < m.tree.Nodes.size(); ++i)
        if (m.tree.Nodes[i].Key == ResultsView::keyOf(item))
          holdings = NodeHoldings(m.tree, m.catalogue, i);
      const QList<LabelButton*> pictures = test::Pictures(*w);
      std::array<bool, SuitPictureCount> shown{};
      for (int k = 0; k < SuitPictureCount; ++k) shown[k] = pictures[k]->isVisible();
      BlockSelection selected{};
      for (int i = 0; i < BlockCount; ++i) selected[i] = w->session().Editor().OnSelected()[i];
      const RowMarks marks = RowMarksOf(holdings, selected, shown);
      for (int k = 0; k < SuitPictureCount; ++k)
        QCOMPARE(pictures[k]->lineWidth() > 1, marks.Pictures[k]);
      for (int i = 0; i < BlockCount; ++i) QCOMPARE(w->block(i)->lineWidth() > 1, marks.Blocks[i]);
    };
    const int t9s = BlockIndexOf(10, 9, ClassSuited), kk = BlockIndexOf(13, 13, ClassPair),
              nines = BlockIndexOf(9, 9, ClassPair);

    // Nothing selected in the tree: the design's own frames.
    ClickBlock(*w, "T9s", Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(MarkedPictures(*w), std::vector<int>{});
    QCOMPARE(FramedBlocks(*w), std::vector<int>{});

    OpenHeading(tv, ItemStarting(tv, "Gutshot and backdoor draws"));
    ClickRow(tv, ItemStarting(tv, "Backdoor Flush draw"));
    QCOMPARE(MarkedPictures(*w), std::vector<int>{Pic("cc")});  // Tc9c
    expectCore();
    OpenHeading(tv, ItemStarting(tv, "8 out or better draw"));
    ClickRow(tv, ItemStarting(tv, "Flush draws"));
    QCOMPARE(MarkedPictures(*w), std::vector<int>{Pic("hh")});  // Th9h
    expectCore();
    SaveShot(w.get(), "row_marks.png");

    // Switching the marked picture off repaints the panel for the same block and row: the mark
    // stays on it.
    Click(test::Pictures(*w)[Pic("hh")]);
    QCOMPARE(test::Pictures(*w)[Pic("hh")]->backColour(), ToQColor(SuitOffColour));
    QCOMPARE(MarkedPictures(*w), std::vector<int>{Pic("hh")});
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Z, Qt::ControlModifier);

    // Another block, another row: the pair pictures write the larger suit first, and the marks
    // of the last block leave with it.
    ClickBlock(*w, "KK", Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(MarkedPictures(*w), std::vector<int>{});  // no king makes a flush draw
    ClickRow(tv, ItemStarting(tv, "Backdoor Flush draw"));
    QCOMPARE(MarkedPictures(*w), (std::vector<int>{Pic("hc"), Pic("hd"), Pic("sh")}));
    expectCore();
    ClickBlock(*w, "99", Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
    QCOMPARE(MarkedPictures(*w), std::vector<int>{Pic("sh")});  // 9h9s
    expectCore();
    QVERIFY(w->block(kk)->lineWidth() > 1 && w->block(nines)->lineWidth() > 1);
    QVERIFY(w->block(t9s)->lineWidth() > 1);  // Tc9c

    // A new Cook clears the tree and every mark with it.
    Click(*w, "cmdCheckPossibleHands");
    QCOMPARE(MarkedPictures(*w), std::vector<int>{});
    QCOMPARE(FramedBlocks(*w), std::vector<int>{});
  }

  // With two blocks selected each shown picture takes the figure of its combinations in both.
  void gridByEquityPaintsEachPictureOverTheSelectedBlocks() {
    const char* range = "AA,KK,QQ,AK,JTs";
    WindowData data;
    QVERIFY(data.write(range, "", {"mnuHideEmptyCats|True", "mnuColourGridByEquity|True"}));
    auto w = data.openShown();
    Type(*w, "AcKd", "Tc8h3s");
    Click(*w, "cmdCalcEquity");
    // AKo shown without changing the range, then KK added to the selection (it is whole in the
    // range already, so the figures still hold).
    ClickBlock(*w, "AK", Qt::LeftButton, Qt::ControlModifier | Qt::AltModifier);
    ClickBlock(*w, "KK", Qt::LeftButton, Qt::ShiftModifier);
    QVERIFY(w->session().Editor().OnSelected()[BlockIndexOf(13, 13, ClassPair)]);
    QVERIFY(w->session().Editor().OnSelected()[BlockIndexOf(14, 13, ClassOffsuit)]);
    const Model m(range, "AcKd", "Tc8h3s");
    const HoldingLookup lookup(m.list);
    struct Expected {
      const char* Suits;
      std::vector<const char*> Live;  // the picture's live combinations in KK and AKo
    };
    // Ac and Kd are in the hand: KdKs and AcKh are dead.
    for (const Expected& e :
         {Expected{"sh", {"KsKh", "AsKh"}}, Expected{"ds", {"AdKs"}}, Expected{"ch", {"KcKh"}}}) {
      FigureSum sum(m.results);
      for (const char* h : e.Live) {
        std::string text = h, none;
        sum.Add(lookup.IndexOf(ReadCardTexts(text, none).Hand));
      }
      const EquityFigure f = sum.Figure();
      QCOMPARE(f.Holdings, static_cast<int>(e.Live.size()));
      LabelButton* picture = test::Pictures(*w)[Pic(e.Suits)];
      QVERIFY(picture->isVisible());
      QCOMPARE(picture->backColour(), ToQColor(EquityColourOf(f.MyEquity)));
      QCOMPARE(picture->toolTip(),
               QString::fromStdString(
                   SuitPictureName(Pic(e.Suits)) + ": you " + EquityText(f.MyEquity) + " against " +
                   std::to_string(e.Live.size()) +
                   (e.Live.size() == 1 ? " live combination" : " live combinations")));
    }
    // Both cards of every clubs-with-diamonds holding are out of play: the picture's own look.
    LabelButton* dead = test::Pictures(*w)[Pic("cd")];
    QCOMPARE(dead->backColour(), ToQColor(w->session().Editor().PictureColours()[Pic("cd")]));
    SaveShot(w.get(), "grid_equity_two_blocks.png");
  }
};

QTEST_MAIN(ReadingTest)
#include "reading_test.moc"
