// The main window's range controls: the grid's clicks, the suit pictures, the Clear and
// quick-select buttons, the ranking slider, the range percentage box and the player selector.
// Every decision is the session's (its range editor and player selector); this file turns
// widget events into its calls and its updates into widget properties.
#include <QLabel>
#include <QSignalBlocker>
#include <QTimer>

#include "cards/grid.h"
#include "window/card_box.h"
#include "window/main_window.h"
#include "window/qt_colours.h"
#include "window/qt_text.h"
#include "window/range_controls.h"
#include "window/range_text_line.h"
#include "window/window_texts.h"

namespace dv {

namespace {
void SetTextColour(QWidget* widget, ColourValue colour) {
  QPalette pal = widget->palette();
  pal.setColor(QPalette::Text, ToQColor(colour));
  widget->setPalette(pal);
}
}  // namespace

void MainWindow::connectRangeControls() {
  for (LabelButton* b : PFHand)
    connect(b, &LabelButton::mouseUp, this, &MainWindow::PFHand_MouseUp);
  for (LabelButton* p : picSuit)
    connect(p, &LabelButton::clicked, this, &MainWindow::picSuit_Click);
  using Which = RangeEditor::ClearWhich;
  connect(cmdClearOnBlocks, &LabelButton::clicked, this, [this] { ClearBlocks(Which::On); });
  connect(cmdClearSeenBlocks, &LabelButton::clicked, this, [this] { ClearBlocks(Which::Seen); });
  connect(cmdClearAllBlocks, &LabelButton::clicked, this, [this] { ClearBlocks(Which::All); });
  using Button = QuickSelectButton;
  connect(cmdAll, &LabelButton::clicked, this, [this] { QuickSelect(Button::All); });
  connect(cmdAnyPair, &LabelButton::clicked, this, [this] { QuickSelect(Button::AnyPair); });
  connect(cmdAnySuited, &LabelButton::clicked, this, [this] { QuickSelect(Button::AnySuited); });
  connect(cmdAnyBroadway, &LabelButton::clicked, this,
          [this] { QuickSelect(Button::AnyBroadway); });

  connect(Slider1, &RangeSlider::mouseMoved, this,
          [this](Qt::MouseButtons buttons) { Slider1_MouseMove(CoreButtons(buttons)); });
  // A click on the groove or a wheel step moves the thumb without a drag; it is applied like
  // the timer applies a key's move.
  connect(Slider1, &RangeSlider::positionPicked, this, [this] { Slider1_MouseMove(LeftButton); });
  connect(Slider1, &RangeSlider::keyDown, this, &MainWindow::Slider1_KeyDown);
  connect(Slider1, &RangeSlider::keyUp, this, &MainWindow::Slider1_KeyUp);
  // A key released after the focus moved on (or the window was left) never reaches the slider;
  // without this the repeat would go on reapplying the slider's rows over every later edit.
  connect(Slider1, &RangeSlider::focusLost, this, &MainWindow::Slider1_KeyUp);
  connect(tmrSliderMoving, &QTimer::timeout, this, &MainWindow::tmrSliderMoving_Timer);

  connect(txtRange, &QLineEdit::textChanged, this,
          [this](const QString& text) { session_.RangeTextChanged(FromQString(text)); });
  connect(txtRange, &RangeBox::keyUp, this, &MainWindow::txtRange_KeyUp);

  connect(cmbPlayer, &QComboBox::activated, this, &MainWindow::cmbPlayer_Click);
  connect(cmbPlayer, &PlayerBox::keyUp, this, &MainWindow::cmbPlayer_KeyUp);
  connect(cmbPlayer, &QComboBox::editTextChanged, this, &MainWindow::cmbPlayer_Change);
  connect(lblSave, &LabelButton::clicked, this, &MainWindow::lblSave_Click);
  connect(lblDelete, &LabelButton::clicked, this, &MainWindow::lblDelete_Click);
}

void MainWindow::applyRangeUpdate(const RangeUpdate& update) {
  if (update.BlocksRepainted)
    for (int i = 0; i < BlockCount; ++i)
      PFHand[i]->setBackColour(ToQColor(session_.Editor().BlockColours()[i]));
  if (update.PanelRepainted) {
    for (int k = 0; k < SuitPictureCount; ++k) {
      picSuit[k]->setBackColour(ToQColor(session_.Editor().PictureColours()[k]));
      picSuit[k]->setVisible(session_.Editor().PictureVisible()[k]);
    }
  }
  lblSeen->setVisible(session_.Editor().SeenLabelVisible());
  // Writing the box runs its change handler, which keeps the text with the current profile.
  if (update.RangeText) txtRange->setText(ToQString(*update.RangeText));
  if (update.RangeTextColour) SetTextColour(txtRange, *update.RangeTextColour);
  if (update.SliderPosition) {
    const QSignalBlocker quiet(Slider1);
    Slider1->setValue(*update.SliderPosition);
  }
  switch (update.Equity) {
    case EquityFollowUp::None:
      break;
    case EquityFollowUp::RestartTimer:
      tmrCalcEquity->stop();
      tmrCalcEquity->start();
      break;
    case EquityFollowUp::ClearDisplay:
      ClearEquityDisplay();
      break;
  }
  if (update.FocusBoard) txtBoard->setFocus();
  refreshRangeFeedback();
  // The grid by equity stays while the figures still describe the range and the cards.
  if (update.BlocksRepainted || update.PanelRepainted) paintGridEquity();
  if (update.BlocksRepainted || update.PanelRepainted || update.RangeText) tmrSaveProfiles->start();
  if (update.RunCalcEquity) cmdCalcEquity_Click();
}

void MainWindow::applySelectorUpdate(const SelectorUpdate& update) {
  {
    // The selection handler has already run in the selector; the list must not run it again.
    const QSignalBlocker quiet(cmbPlayer);
    if (update.List) {
      cmbPlayer->clear();
      for (const std::string& name : update.List->Names) cmbPlayer->addItem(ToQString(name));
      cmbPlayer->setCurrentIndex(update.List->Selected);
    }
    if (update.ClearListSelection) cmbPlayer->setCurrentIndex(-1);
    if (update.SelectorText) cmbPlayer->setEditText(ToQString(*update.SelectorText));
  }
  if (update.TextColour) SetTextColour(cmbPlayer->lineEdit(), *update.TextColour);
  lblSave->setVisible(update.SaveVisible);
  lblDelete->setVisible(update.DeleteVisible);
  applyRangeUpdate(update.Range);
  enableRangeControls();
  if (!update.Message.empty()) showMessage(update.Message);
}

void MainWindow::enableRangeControls() {
  const bool enabled = session_.CurrentProfilePtr() != nullptr;
  const QString hint = ToQString(texts::NoProfileForRange);
  // An enabled control shows its own tooltip again.
  const auto enable = [&](QWidget* w) {
    w->setEnabled(enabled);
    w->setToolTip(enabled ? w->property("helpTip").toString() : hint);
  };
  for (LabelButton* b : PFHand) enable(b);
  for (LabelButton* p : picSuit) enable(p);
  for (QWidget* w : std::initializer_list<QWidget*>{Slider1, txtRange, cmdAll, cmdAnySuited,
                                                    cmdAnyBroadway, cmdAnyPair, cmdClearOnBlocks,
                                                    cmdClearAllBlocks, cmdClearSeenBlocks})
    enable(w);
  if (txtRangeText) txtRangeText->setEnabled(enabled);
}

void MainWindow::PFHand_MouseUp(int index, Qt::MouseButton button,
                                Qt::KeyboardModifiers modifiers) {
  applyRangeUpdate(
      session_.BlockMouseUp(index, CoreButton(button), CoreShiftState(modifiers), boxTexts()));
}

void MainWindow::picSuit_Click(int k) { applyRangeUpdate(session_.PictureClick(k, boxTexts())); }

void MainWindow::ClearBlocks(RangeEditor::ClearWhich which) {
  applyRangeUpdate(session_.ClearBlocks(which, boxTexts()));
}

void MainWindow::QuickSelect(QuickSelectButton button) {
  applyRangeUpdate(session_.QuickSelect(button, boxTexts()));
}

void MainWindow::Slider1_MouseMove(int buttons) {
  applyRangeUpdate(session_.SliderMouseMove(buttons, Slider1->value(), boxTexts()));
}

void MainWindow::Slider1_KeyDown() {
  if (session_.SliderKeyDown() && !tmrSliderMoving->isActive()) tmrSliderMoving->start();
}

void MainWindow::Slider1_KeyUp() {
  const bool wasHeld = session_.SliderStepOpen();
  if (!session_.SliderKeyUp()) tmrSliderMoving->stop();
  if (wasHeld) refreshRangeFeedback();  // the held key's step is closed now
}

void MainWindow::tmrSliderMoving_Timer() {
  applyRangeUpdate(session_.SliderTick(Slider1->value(), boxTexts()));
}

void MainWindow::txtRange_KeyUp(int key) {
  applyRangeUpdate(session_.RangeBoxKeyUp(CoreKeyCode(key), boxTexts()));
}

void MainWindow::cmbPlayer_Click(int index) {
  applySelectorUpdate(session_.PlayerChosen(FromQString(cmbPlayer->itemText(index)), boxTexts()));
}

void MainWindow::cmbPlayer_KeyUp(int key) {
  applySelectorUpdate(session_.PlayerKeyReleased(FromQString(cmbPlayer->currentText()),
                                                 CoreKeyCode(key), boxTexts()));
  if (CoreKeyCode(key) == EnterKeyCode) saveProfileFile();  // Enter saves a new name
}

void MainWindow::cmbPlayer_Change(const QString& text) {
  applySelectorUpdate(session_.PlayerTextChanged(FromQString(text), boxTexts()));
}

void MainWindow::lblSave_Click() {
  applySelectorUpdate(session_.SavePlayer(FromQString(cmbPlayer->currentText()), boxTexts()));
  saveProfileFile();
}

void MainWindow::lblDelete_Click() {
  const PlayerProfile* profile = session_.CurrentProfilePtr();
  if (!profile ||
      !messages_->AskYesNo(ToQString(DeleteQuestion(profile->Name)), ToQString(texts::Title)))
    return;
  applySelectorUpdate(session_.DeletePlayer(boxTexts()));
  saveProfileFile();
}

}  // namespace dv
