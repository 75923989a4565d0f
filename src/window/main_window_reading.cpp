// The hand reading in the main window. Every decision is the session's or a core call
// (src/reading); the handlers here run it and show the result.
#include <QAction>
#include <QMenu>

#include "equity/display.h"
#include "reading/range_filter.h"
#include "reading/reading_display.h"
#include "window/card_box.h"
#include "window/label_button.h"
#include "window/main_window.h"
#include "window/qt_colours.h"
#include "window/qt_text.h"
#include "window/results_view.h"
#include "window/window_texts.h"

namespace dv {

namespace {
// The frame of a block, or of a suit picture of a selected block, that holds the selected row's
// holdings.
constexpr int HighlightLine = 3;
}  // namespace

QAction* MainWindow::optionAction(bool Preferences::*field) const {
  for (std::size_t i = 0; i < OptionItems.size(); ++i)
    if (OptionItems[i].Field == field) return optionActions_[i];
  return nullptr;
}

void MainWindow::createReadingControls() {
  mnuNextCard = mnuOptions->addAction(ToQString(NextCardCaption));
  mnuNextCard->setObjectName("mnuNextCard");
  mnuNextCard->setShortcut(QKeySequence(Qt::Key_F7));
  addAction(mnuNextCard);

  mnuTV->addSeparator();
  mnuKeepTicked = mnuTV->addAction(ToQString(KeepTickedCaption));
  mnuKeepTicked->setObjectName("mnuKeepTicked");
  mnuRemoveTicked = mnuTV->addAction(ToQString(RemoveTickedCaption));
  mnuRemoveTicked->setObjectName("mnuRemoveTicked");
  mnuSaveTicked = mnuTV->addAction(ToQString(SaveTickedCaption));
  mnuSaveTicked->setObjectName("mnuSaveTicked");
  mnuTV->addAction(mnuNextCard);
  // The filters need ticked rows, which the tree shows with the equity column.
  connect(mnuTV, &QMenu::aboutToShow, this, [this] {
    const bool any = !TV->tickedRows().empty();
    for (QAction* a : {mnuKeepTicked, mnuRemoveTicked, mnuSaveTicked}) a->setEnabled(any);
  });

  connect(mnuKeepTicked, &QAction::triggered, this, [this] { filterTicked(true); });
  connect(mnuRemoveTicked, &QAction::triggered, this, [this] { filterTicked(false); });
  connect(mnuSaveTicked, &QAction::triggered, this, &MainWindow::saveTickedAsProfile);
  connect(mnuNextCard, &QAction::triggered, this, &MainWindow::mnuNextCard_Click);
  connect(optionAction(&Preferences::mnuColourGridByEquity), &QAction::toggled, this,
          [this] { paintGridEquity(); });
  // Figures of the other showdown mode no longer hold: neither the grid's nor the labels'.
  connect(optionAction(&Preferences::mnuExactShowdown), &QAction::toggled, this, [this] {
    ClearEquityDisplay();
    paintGridEquity();
  });
  connect(optionAction(&Preferences::mnuShowCategoryEquity), &QAction::toggled, this,
          [this] { paintGridEquity(); });
  connect(TV, &QTreeWidget::currentItemChanged, this, [this] { showRowMarks(); });
}

void MainWindow::showReadingFigures() {
  if (!session_.ReadingFigures().empty()) TV->ShowFigures(session_.ReadingFigures());
  showReadingAfterEquity();
}

void MainWindow::showReadingAfterEquity() { paintGridEquity(); }

void MainWindow::cardBoxChanged() {
  // Colouring the cards changes a box's formatting, not its cards: nothing to follow then.
  const QString hand = txtMyHand->text(), board = txtBoard->text();
  if (hand == shownHandText_ && board == shownBoardText_) return;
  shownHandText_ = hand;
  shownBoardText_ = board;
  // The counts and the blocks' own tooltips first, which the grid by equity adds to.
  refreshCounts();
  // The figures go, stay or come back as they hold for the cards (the tooltips were made anew).
  if (figuresShownHold_ || session_.ReadingCurrent(boxTexts())) return paintGridEquity();
  closeStaleNextCard();
}

void MainWindow::closeStaleNextCard() {
  // The next-card table left open goes once the range or the cards are no longer its own, so
  // no card of the old board can be clicked onto the new one.
  if (frmNextCard && frmNextCard->isVisible() && !session_.NextCardCurrent(boxTexts()))
    frmNextCard->reject();
}

void MainWindow::paintGridEquity() {
  figuresShownHold_ = session_.ReadingCurrent(boxTexts());
  // Off, or nothing to paint from: the grid's own colours and tooltips (refreshCounts keeps
  // each block's own tooltip current in its helpTip).
  const RangeEditor& editor = session_.Editor();
  for (int i = 0; i < BlockCount; ++i) {
    PFHand[i]->setBackColour(ToQColor(editor.BlockColours()[i]));
    if (PFHand[i]->isEnabled()) PFHand[i]->setToolTip(PFHand[i]->property("helpTip").toString());
  }
  for (int k = 0; k < SuitPictureCount; ++k) {
    picSuit[k]->setBackColour(ToQColor(editor.PictureColours()[k]));
    if (picSuit[k]->isEnabled()) picSuit[k]->setToolTip(picSuit[k]->property("helpTip").toString());
  }
  if (const std::optional<GridEquityView> view = session_.GridEquity(boxTexts()))
    showGridEquity(*view);
  // The histogram counts the same figures: it shows while they hold for the range and the cards.
  const Preferences& prefs = session_.Prefs();
  if (figuresShownHold_ && (prefs.mnuShowCategoryEquity || prefs.mnuColourGridByEquity))
    picEquityHistogram->setHistogram(
        BuildEquityHistogram(session_.ReadingList(), session_.ReadingResults()));
  else
    picEquityHistogram->clearHistogram();
  // Every repaint of the panel may show other pictures for other blocks.
  showRowMarks();
  closeStaleNextCard();
}

void MainWindow::showGridEquity(const GridEquityView& view) {
  for (int i = 0; i < BlockCount; ++i) {
    PFHand[i]->setBackColour(ToQColor(view.BlockColours[i]));
    if (view.BlockTips[i].empty()) continue;
    const QString own = PFHand[i]->toolTip();
    const QString tip = ToQString(view.BlockTips[i]);
    PFHand[i]->setToolTip(own.isEmpty() ? tip : own + "\n" + tip);
  }
  for (int k = 0; k < SuitPictureCount; ++k) {
    if (!view.PictureColours[k]) continue;
    picSuit[k]->setBackColour(ToQColor(*view.PictureColours[k]));
    picSuit[k]->setToolTip(ToQString(view.PictureTips[k]));
  }
}

void MainWindow::filterTicked(bool keep) {
  applyRangeUpdate(session_.FilterTicked(TV->tickedRows(), keep, boxTexts()));
}

void MainWindow::saveTickedAsProfile() {
  const std::vector<int> rows = TV->tickedRows();
  if (!session_.CurrentProfilePtr() || rows.empty()) return;
  const std::optional<QString> answer =
      messages_->AskText(ToQString(texts::TickedProfilePrompt), ToQString(texts::Title),
                         ToQString(session_.TickedProfileNameFor(boxTexts())));
  if (!answer || answer->trimmed().isEmpty()) return;
  const TickedProfileUpdate saved =
      session_.SaveTickedAsProfile(rows, FromQString(answer->trimmed()), boxTexts());
  if (!saved.Message.empty()) showMessage(saved.Message);
  if (saved.Selector) applySelectorUpdate(*saved.Selector);
  applyRangeUpdate(saved.Range);
}

void MainWindow::mnuNextCard_Click() {
  const NextCardUpdate update = session_.NextCard(boxTexts());
  applyCardCheck(update.Cards);
  showMessages(update.Messages);
  if (!update.Cells) return;
  if (!frmNextCard) {
    frmNextCard = new NextCardDialog(this);
    connect(frmNextCard, &NextCardDialog::cardChosen, this, [this](CardValue card) {
      // Writing the box runs its change handler, which refreshes the counts and tooltips.
      txtBoard->setText(ToQString(BoardTextWithCard(FromQString(txtBoard->text()), card)));
      txtBoard->ColourCodeRT();
      ClearEquityDisplay();
    });
  }
  frmNextCard->ShowTable(*update.Cells,
                         ToQString(texts::NextCardNow) + ToQString(EquityText(update.NowEquity)));
  frmNextCard->show();
  frmNextCard->raise();
}

void MainWindow::showRowMarks() {
  const RowMarks marks = session_.RowMarksOf(ResultsView::keyOf(TV->currentItem()));
  for (int i = 0; i < BlockCount; ++i) PFHand[i]->setLineWidth(marks.Blocks[i] ? HighlightLine : 1);
  for (int k = 0; k < SuitPictureCount; ++k)
    picSuit[k]->setLineWidth(marks.Pictures[k] ? HighlightLine : 1);
}

}  // namespace dv
