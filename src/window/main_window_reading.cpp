// The hand reading in the main window. Every decision is a core call (src/reading); the handlers
// here run it and show the result.
#include <QAction>
#include <QMenu>

#include "cook/categorise.h"
#include "equity/display.h"
#include "reading/next_card.h"
#include "reading/range_filter.h"
#include "reading/reading_display.h"
#include "storage/player_selector.h"
#include "window/card_box.h"
#include "window/label_button.h"
#include "window/main_window.h"
#include "window/qt_colours.h"
#include "window/results_view.h"
#include "window/window_texts.h"

namespace dv {

namespace {

QString Text(std::string_view s) {
  return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

constexpr int HighlightLine = 3;  // the frame of a block that holds the selected row's holdings

}  // namespace

void MainWindow::createReadingControls() {
  const Preferences defaults;
  auto check = [this](QMenu* menu, const char* name, std::string_view caption, bool on) {
    QAction* a = menu->addAction(Text(caption));
    a->setObjectName(name);
    a->setCheckable(true);
    a->setChecked(on);
    return a;
  };
  QMenu* display = mnuOptions->findChild<QMenu*>("mnuDisplayOptions");
  mnuShowCategoryEquity = check(display ? display : mnuOptions, "mnuShowCategoryEquity",
                                ShowCategoryEquityCaption, defaults.mnuShowCategoryEquity);
  QMenu* appearance = mnuOptions->findChild<QMenu*>("mnuAppearance");
  mnuColourGridByEquity = check(appearance ? appearance : mnuOptions, "mnuColourGridByEquity",
                                ColourGridByEquityCaption, defaults.mnuColourGridByEquity);
  mnuNextCard = mnuOptions->addAction(Text(NextCardCaption));
  mnuNextCard->setObjectName("mnuNextCard");
  mnuNextCard->setShortcut(QKeySequence(Qt::Key_F7));
  addAction(mnuNextCard);

  mnuTV->addSeparator();
  mnuKeepTicked = mnuTV->addAction(Text(KeepTickedCaption));
  mnuKeepTicked->setObjectName("mnuKeepTicked");
  mnuRemoveTicked = mnuTV->addAction(Text(RemoveTickedCaption));
  mnuRemoveTicked->setObjectName("mnuRemoveTicked");
  mnuSaveTicked = mnuTV->addAction(Text(SaveTickedCaption));
  mnuSaveTicked->setObjectName("mnuSaveTicked");
  mnuTV->addAction(mnuNextCard);
  // The filters need ticked rows, which the tree shows with the equity column.
  connect(mnuTV, &QMenu::aboutToShow, this, [this] {
    const bool any = !TV->tickedRows().empty();
    for (QAction* a : {mnuKeepTicked, mnuRemoveTicked, mnuSaveTicked}) a->setEnabled(any);
  });

  picEquityHistogram = new EquityHistogramView(central_);
  // In the free corner right of the totals label, clear of every control of the layout.
  picEquityHistogram->setGeometry(TwipsRect(9600, 120, 1800, 600));

  connect(mnuKeepTicked, &QAction::triggered, this, [this] { filterTicked(true); });
  connect(mnuRemoveTicked, &QAction::triggered, this, [this] { filterTicked(false); });
  connect(mnuSaveTicked, &QAction::triggered, this, &MainWindow::saveTickedAsProfile);
  connect(mnuNextCard, &QAction::triggered, this, &MainWindow::mnuNextCard_Click);
  connect(mnuColourGridByEquity, &QAction::toggled, this, [this] { paintGridEquity(); });
  connect(mnuShowCategoryEquity, &QAction::toggled, this, [this](bool on) {
    if (!on) picEquityHistogram->clearHistogram();
  });
  connect(TV, &QTreeWidget::currentItemChanged, this, [this] { treeRowSelected(); });
}

bool MainWindow::readingWanted() const {
  return mnuShowCategoryEquity->isChecked() || mnuColourGridByEquity->isChecked();
}

void MainWindow::cookReading(const CardInput& cards) {
  readingFigures_.clear();
  if (!mnuShowCategoryEquity->isChecked() || cards.Hand.Rank1 == NoCard) return;
  readingList_ = holdings_;
  readingResults_ =
      CalcHoldingResults(cards.Hand, cards.Board, readingList_, preflopTables_, showdownMode());
  readingValid_ = true;
  const HoldingLookup lookup(readingList_);
  readingFigures_ = NodeFigures(results_, catalogue_, lookup, readingResults_);
  results_.ClipboardText = ClipboardWithFigures(results_, readingFigures_, cards.Board.Stage);
}

void MainWindow::showReadingFigures() {
  if (!readingFigures_.empty()) TV->ShowFigures(readingFigures_);
  if (readingValid_ && mnuShowCategoryEquity->isChecked())
    picEquityHistogram->setHistogram(BuildEquityHistogram(readingList_, readingResults_));
  paintGridEquity();
}

EquityAnswer MainWindow::equityWithReading(const CardInput& cards, const CaptionHook& caption) {
  readingList_ = holdings_;
  if (caption && cards.Board.Stage > 0) caption(CaptionCalculating);
  readingResults_ =
      CalcHoldingResults(cards.Hand, cards.Board, readingList_, preflopTables_, showdownMode());
  if (caption && cards.Board.Stage > 0) caption(CaptionCalcEquity);
  readingValid_ = true;
  return readingResults_.Total;
}

void MainWindow::showReadingAfterEquity() {
  if (!readingValid_) return;
  if (mnuShowCategoryEquity->isChecked())
    picEquityHistogram->setHistogram(BuildEquityHistogram(readingList_, readingResults_));
  paintGridEquity();
}

void MainWindow::paintGridEquity() {
  // Off, or nothing to paint from: the design's colours and tooltips.
  for (int i = 0; i < BlockCount; ++i)
    PFHand[i]->setBackColour(ToQColor(editor_.BlockColours()[i]));
  refreshCounts();
  if (!mnuColourGridByEquity->isChecked() || !readingValid_) return;
  const std::array<EquityFigure, BlockCount> figures = BlockFigures(readingList_, readingResults_);
  const std::array<ColourValue, BlockCount> colours =
      EquityBlockColours(editor_.BlockColours(), figures);
  for (int i = 0; i < BlockCount; ++i) {
    PFHand[i]->setBackColour(ToQColor(colours[i]));
    const std::string tip = BlockEquityTip(grid_.Captions[i], figures[i]);
    if (tip.empty()) continue;
    const QString own = PFHand[i]->toolTip();
    PFHand[i]->setToolTip(own.isEmpty() ? QString::fromStdString(tip)
                                        : own + "\n" + QString::fromStdString(tip));
  }
}

void MainWindow::filterTicked(bool keep) {
  PlayerProfile* profile = currentProfilePtr();
  const std::vector<int> rows = TV->tickedRows();
  if (!profile || rows.empty()) return;
  beginRangeStep();
  profile->OnBlocks =
      keep ? KeepTicked(catalogue_, rows) : RemoveTicked(profile->OnBlocks, catalogue_, rows);
  editor_.DeselectAllBlocks();
  RangeUpdate update = editor_.SetBlockColours(*profile, rangeContext());
  MergeRangeUpdate(update, editor_.UpdateSuitPanel(false));
  MergeRangeUpdate(update, editor_.ShowRangePercentage(*profile, rangeContext()));
  applyRangeUpdate(update);
  endRangeStep(keep ? KeepTickedCaption : RemoveTickedCaption);
}

void MainWindow::saveTickedAsProfile() {
  const PlayerProfile* profile = currentProfilePtr();
  const std::vector<int> rows = TV->tickedRows();
  if (!profile || rows.empty()) return;
  const std::string proposed = TickedProfileName(profile->Name, txtBoard->text().toStdString());
  const std::optional<QString> answer = messages_->AskText(
      QString::fromUtf8(texts::TickedProfilePrompt), title(), QString::fromStdString(proposed));
  if (!answer || answer->trimmed().isEmpty()) return;
  const std::string name = answer->trimmed().toStdString();
  for (const PlayerProfile& p : profiles_.Profiles)
    if (p.Name == name) {
      showMessage(std::string(texts::TickedProfileExists));
      return;
    }
  const RangeBlocks kept = KeepTicked(catalogue_, rows);
  beginRangeStep();
  const SelectorUpdate saved = SavePlayer(profiles_, CurrentProfile, name, editor_, rangeContext());
  if (PlayerProfile* created = currentProfilePtr(); created && created->Name == name) {
    created->OnBlocks = kept;
    created->SeenBlocks = EmptyRangeBlocks();
  }
  applySelectorUpdate(saved);
  SetBlockColours();
  endRangeStep(SaveTickedCaption);
}

void MainWindow::mnuNextCard_Click() {
  const PlayerProfile* profile = currentProfilePtr();
  if (!profile) {
    showMessage(texts::NoProfile);
    return;
  }
  const std::optional<CardInput> cards = checkCards();
  if (!cards) return;
  if (cards->Hand.Rank1 == NoCard || (cards->Board.Stage != 1 && cards->Board.Stage != 2)) {
    showMessage(std::string(texts::NextCardNeedsFlop));
    return;
  }
  HoldingList list = ExpandRange(*profile);
  RemoveDeadHoldings(list, cards->Hand, cards->Board);
  const NextCardTable table = BuildNextCardTable(cards->Hand, cards->Board, list, showdownMode());
  const Board board = cards->Board;
  const auto cells = NextCardCells(table, [&list, &board](CardValue card) {
    return CategoryMovesText(CategoryMoves(list, board, card));
  });
  if (!frmNextCard) {
    frmNextCard = new NextCardDialog(this);
    connect(frmNextCard, &NextCardDialog::cardChosen, this, [this](CardValue card) {
      txtBoard->setText(
          QString::fromStdString(BoardTextWithCard(txtBoard->text().toStdString(), card)));
      txtBoard->ColourCodeRT();
      ClearEquityDisplay();
      refreshCounts();
    });
  }
  frmNextCard->ShowTable(cells, QString::fromUtf8(texts::NextCardNow) +
                                    QString::fromStdString(EquityText(table.Now.MyEquity)));
  frmNextCard->show();
  frmNextCard->raise();
}

void MainWindow::treeRowSelected() {
  for (LabelButton* b : PFHand) b->setLineWidth(1);
  const QTreeWidgetItem* item = TV->currentItem();
  if (!item) return;
  const std::string key = ResultsView::keyOf(item);
  for (std::size_t i = 0; i < results_.Nodes.size(); ++i) {
    if (results_.Nodes[i].Key != key) continue;
    for (const Holding& h : NodeHoldings(results_, catalogue_, mnuSimplifyOutput->isChecked(), i)) {
      const int block = BlockIndexOf(h.Rank1, h.Rank2, HoldingClass(h));
      if (block >= 0) PFHand[block]->setLineWidth(HighlightLine);
    }
    break;
  }
}

}  // namespace dv
