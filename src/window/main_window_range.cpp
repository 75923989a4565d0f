// The main window's range controls: the grid's clicks, the suit pictures, the Clear and
// quick-select buttons, the ranking slider, the range percentage box and the player selector.
// Every decision is the range editor's or the player selector's; this file turns widget events
// into their calls and their updates into widget properties.
#include <QLabel>
#include <QLocale>
#include <QSignalBlocker>
#include <QTimer>

#include "cards/grid.h"
#include "range/add_to_range.h"
#include "storage/player_selector.h"
#include "window/card_box.h"
#include "window/main_window.h"
#include "window/qt_colours.h"
#include "window/range_controls.h"
#include "window/range_text_line.h"
#include "window/window_texts.h"

namespace dv {

namespace {
// Save and Delete are plain grey labels without the hover highlight.
const QColor SelectorButtonGrey = ToQColor(0x808080u);

// The suit pictures sit in four rows of four below the Clear buttons: picture k shows
// suit k / 4 (row) with suit k % 4 (column). Each is 15 twips larger than its pitch, so
// neighbours share their border as the grid's blocks do.
constexpr int PictureLeft = 9600, PictureTop = 4440, PictureWidth = 615, PictureHeight = 375;
constexpr int PicturePitchX = 600, PicturePitchY = 360;

char LocaleDecimalSeparator() {
  const QString point = QLocale().decimalPoint();
  return point.size() == 1 && point[0].unicode() < 0x80 ? static_cast<char>(point[0].unicode())
                                                        : '.';
}

void SetTextColour(QWidget* widget, ColourValue colour) {
  QPalette pal = widget->palette();
  pal.setColor(QPalette::Text, ToQColor(colour));
  widget->setPalette(pal);
}

QString FromCore(const std::string& text) { return QString::fromStdString(text); }
}  // namespace

void MainWindow::createRangeControls() {
  addLabel("labelx", texts::OpponentRange, TwipsRect(6240, 600, 1695, 255));
  Slider1 = new RangeSlider(central_);
  Slider1->setObjectName("Slider1");
  Slider1->setGeometry(TwipsRect(6240, 840, 1695, 255));
  Slider1->setRange(0, RankingCount - 1);
  txtRange = new RangeBox(central_);
  txtRange->setObjectName("txtRange");
  txtRange->setGeometry(TwipsRect(8040, 720, 735, 375));

  addLabel("labelx", PlayerSelectorCaption.data(), TwipsRect(9600, 1260, 1455, 255));
  const auto addGreyButton = [this](const char* name, std::string_view caption, QRect rect) {
    auto* b =
        new LabelButton(QString::fromUtf8(caption.data(), qsizetype(caption.size())), central_);
    b->setObjectName(name);
    b->setGeometry(rect);
    b->setBackColour(SelectorButtonGrey);
    b->setOpaque(true);
    b->hide();  // the first lookup decides which one shows
    return b;
  };
  lblDelete = addGreyButton("lblDelete", DeleteCaption, TwipsRect(11040, 1200, 1095, 255));
  lblSave = addGreyButton("lblSave", SaveCaption, TwipsRect(12240, 1200, 1095, 255));
  cmbPlayer = new PlayerBox(central_);
  cmbPlayer->setObjectName("cmbPlayer");
  cmbPlayer->setGeometry(TwipsRect(9600, 1560, 3615, 315));
  cmbPlayer->setEditText(QString::fromUtf8(texts::PlayerProfileStart));

  cmdAll = addLabelButton("cmdAll", QuickSelectCaptionAll, TwipsRect(9600, 2040, 1695, 375));
  cmdAnySuited =
      addLabelButton("cmdAnySuited", QuickSelectCaptionAnySuited, TwipsRect(9600, 2520, 1695, 375));
  cmdAnyBroadway = addLabelButton("cmdAnyBroadway", QuickSelectCaptionAnyBroadway,
                                  TwipsRect(9600, 3000, 1695, 375));
  cmdAnyPair =
      addLabelButton("cmdAnyPair", QuickSelectCaptionAnyPair, TwipsRect(9600, 3480, 1695, 375));
  cmdClearOnBlocks =
      addLabelButton("cmdClearOnBlocks", texts::ClearOn, TwipsRect(9600, 3960, 1095, 375));
  cmdClearAllBlocks =
      addLabelButton("cmdClearAllBlocks", texts::ClearAll, TwipsRect(10800, 3960, 1095, 375));
  cmdClearSeenBlocks =
      addLabelButton("cmdClearSeenBlocks", texts::ClearSeen, TwipsRect(12000, 3960, 1335, 375));
  QLabel* hint = addLabel("labelx", RangeHintText.data(), TwipsRect(11520, 2040, 1815, 1335));
  hint->setWordWrap(true);
  hint->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  lblSeen = addLabel("lblSeen", SeenLabelCaption.data(), TwipsRect(12120, 5040, 1215, 255));
  lblSeen->hide();

  const SuitPictureTable& pictures = BuildSuitPictureTable();
  for (int k = 0; k < SuitPictureCount; ++k) {
    auto* p = new SuitPictureButton(pictures[k].Suit1, pictures[k].Suit2, central_);
    p->setObjectName("picSuit");
    p->setProperty("index", k);
    p->setIndex(k);
    p->setGeometry(TwipsRect(PictureLeft + PicturePitchX * (k % 4),
                             PictureTop + PicturePitchY * (k / 4), PictureWidth, PictureHeight));
    p->setOpaque(true);
    p->hide();
    picSuit[k] = p;
  }

  tmrSliderMoving = new QTimer(this);
  tmrSliderMoving->setObjectName("tmrSliderMoving");
  tmrSliderMoving->setInterval(10);
  connectRangeControls();
}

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

  connect(txtRange, &QLineEdit::textChanged, this, [this](const QString& text) {
    RangeEditor::RangeTextChanged(currentProfilePtr(), text.toStdString());
  });
  connect(txtRange, &RangeBox::keyUp, this, &MainWindow::txtRange_KeyUp);

  connect(cmbPlayer, &QComboBox::activated, this, &MainWindow::cmbPlayer_Click);
  connect(cmbPlayer, &PlayerBox::keyUp, this, &MainWindow::cmbPlayer_KeyUp);
  connect(cmbPlayer, &QComboBox::editTextChanged, this, &MainWindow::cmbPlayer_Change);
  connect(lblSave, &LabelButton::clicked, this, &MainWindow::lblSave_Click);
  connect(lblDelete, &LabelButton::clicked, this, &MainWindow::lblDelete_Click);
}

PlayerProfile* MainWindow::currentProfilePtr() {
  if (CurrentProfile < 0 || CurrentProfile >= profiles_.ProfileCount()) return nullptr;
  return &profiles_.Profiles[CurrentProfile];
}

RangeContext MainWindow::rangeContext() {
  contextText_ = txtRange->text().toStdString();
  RangeContext context;
  context.RangeText = contextText_;
  context.BoardEmpty = txtBoard->text().isEmpty();
  context.AutoPreflopEquity = mnuAutoPFEquityCalc->isChecked();
  context.DecimalSeparator = LocaleDecimalSeparator();
  return context;
}

void MainWindow::applyRangeUpdate(const RangeUpdate& update) {
  // A repainted grid shows a changed range: the equity figures of the old one no longer hold.
  if (update.BlocksRepainted) readingValid_ = false;
  if (update.BlocksRepainted)
    for (int i = 0; i < BlockCount; ++i)
      PFHand[i]->setBackColour(ToQColor(editor_.BlockColours()[i]));
  if (update.PanelRepainted) {
    for (int k = 0; k < SuitPictureCount; ++k) {
      picSuit[k]->setBackColour(ToQColor(editor_.PictureColours()[k]));
      picSuit[k]->setVisible(editor_.PictureVisible()[k]);
    }
  }
  lblSeen->setVisible(editor_.SeenLabelVisible());
  // Writing the box runs its change handler, which keeps the text with the current profile.
  if (update.RangeText) txtRange->setText(FromCore(*update.RangeText));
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
  if (update.RunCalcEquity) cmdCalcEquity_Click();
}

void MainWindow::applySelectorUpdate(const SelectorUpdate& update) {
  {
    // The selection handler has already run in the selector; the list must not run it again.
    const QSignalBlocker quiet(cmbPlayer);
    if (update.List) {
      cmbPlayer->clear();
      for (const std::string& name : update.List->Names) cmbPlayer->addItem(FromCore(name));
      cmbPlayer->setCurrentIndex(update.List->Selected);
    }
    if (update.ClearListSelection) cmbPlayer->setCurrentIndex(-1);
    if (update.SelectorText) cmbPlayer->setEditText(FromCore(*update.SelectorText));
  }
  if (update.TextColour) SetTextColour(cmbPlayer->lineEdit(), *update.TextColour);
  lblSave->setVisible(update.SaveVisible);
  lblDelete->setVisible(update.DeleteVisible);
  applyRangeUpdate(update.Range);
  enableRangeControls();
  if (!update.Message.empty()) showMessage(update.Message);
}

void MainWindow::enableRangeControls() {
  const bool enabled = currentProfilePtr() != nullptr;
  const QString hint = QString::fromUtf8(texts::NoProfileForRange);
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

void MainWindow::showCurrentProfile() {
  const std::string name = profiles_.Profiles[CurrentProfile].Name;
  applySelectorUpdate(
      RefillPlayerSelector(profiles_, CurrentProfile, name, editor_, rangeContext()));
}

// A click ends the press the drag watch saw (range_drag.h); a press it did not see (a
// release alone) is taken as the press, so the click is the same either way.
void MainWindow::PFHand_MouseUp(int index, Qt::MouseButton button,
                                Qt::KeyboardModifiers modifiers) {
  if (!rangeCommands_.Dragging())
    rangeCommands_.BlockPress(profiles_, CurrentProfile, index, CoreButton(button),
                              CoreShiftState(modifiers));
  applyRangeUpdate(rangeCommands_.BlockRelease(editor_, profiles_, CurrentProfile,
                                               CoreShiftState(modifiers), rangeContext()));
  refreshUndoItems();
}

void MainWindow::picSuit_Click(int k) {
  if (!rangeCommands_.Dragging()) rangeCommands_.PicturePress(profiles_, CurrentProfile, k);
  applyRangeUpdate(
      rangeCommands_.PictureRelease(editor_, profiles_, CurrentProfile, rangeContext()));
  refreshUndoItems();
}

void MainWindow::ClearBlocks(RangeEditor::ClearWhich which) {
  beginRangeStep();
  applyRangeUpdate(editor_.ClearBlocks(currentProfilePtr(), which, rangeContext()));
  endRangeStep(which == RangeEditor::ClearWhich::On     ? StepClearOn
               : which == RangeEditor::ClearWhich::Seen ? StepClearSeen
                                                        : StepClearAll);
}

void MainWindow::QuickSelect(QuickSelectButton button) {
  beginRangeStep();
  applyRangeUpdate(editor_.QuickSelect(currentProfilePtr(), button, rangeContext()));
  endRangeStep(button == QuickSelectButton::All         ? QuickSelectCaptionAll
               : button == QuickSelectButton::AnyPair   ? QuickSelectCaptionAnyPair
               : button == QuickSelectButton::AnySuited ? QuickSelectCaptionAnySuited
                                                        : QuickSelectCaptionAnyBroadway);
}

// The slider's steps: a held left button or a held key is one step (opened at the press,
// closed at the release), a click or a wheel step one of its own.
void MainWindow::Slider1_MouseMove(int buttons) {
  beginRangeStep();
  applyRangeUpdate(
      editor_.SliderMouseMove(currentProfilePtr(), buttons, Slider1->value(), rangeContext()));
  endRangeStep(StepSlider);
}

void MainWindow::Slider1_KeyDown() {
  if (!sliderKeyStep_) {
    sliderKeyStep_ = true;
    beginRangeStep();
  }
  if (editor_.SliderKeyDown() && !tmrSliderMoving->isActive()) tmrSliderMoving->start();
}

void MainWindow::Slider1_KeyUp() {
  if (!editor_.SliderKeyUp()) tmrSliderMoving->stop();
  if (sliderKeyStep_) {
    sliderKeyStep_ = false;
    endRangeStep(StepSlider);
    refreshRangeFeedback();
  }
}

void MainWindow::tmrSliderMoving_Timer() {
  beginRangeStep();
  applyRangeUpdate(editor_.SliderTick(currentProfilePtr(), Slider1->value(), rangeContext()));
  endRangeStep(StepSlider);
}

void MainWindow::txtRange_KeyUp(int key) {
  beginRangeStep();
  applyRangeUpdate(editor_.RangeBoxKeyUp(currentProfilePtr(), CoreKeyCode(key),
                                         txtRange->text().toStdString(), rangeContext()));
  endRangeStep(StepPercentage);
}

void MainWindow::cmbPlayer_Click(int index) {
  applySelectorUpdate(PlayerChosen(profiles_, CurrentProfile,
                                   cmbPlayer->itemText(index).toStdString(), editor_,
                                   rangeContext()));
}

void MainWindow::cmbPlayer_KeyUp(int key) {
  applySelectorUpdate(PlayerKeyReleased(profiles_, CurrentProfile,
                                        cmbPlayer->currentText().toStdString(), CoreKeyCode(key),
                                        editor_, rangeContext()));
}

void MainWindow::cmbPlayer_Change(const QString& text) {
  applySelectorUpdate(
      PlayerTextChanged(profiles_, CurrentProfile, text.toStdString(), editor_, rangeContext()));
}

void MainWindow::lblSave_Click() {
  applySelectorUpdate(SavePlayer(profiles_, CurrentProfile, cmbPlayer->currentText().toStdString(),
                                 editor_, rangeContext()));
}

void MainWindow::lblDelete_Click() {
  const int deleting = CurrentProfile;
  applySelectorUpdate(DeletePlayer(profiles_, CurrentProfile, editor_, rangeContext()));
  if (deleting >= 0 && deleting < profiles_.ProfileCount() &&
      profiles_.Profiles[deleting].Name.empty())
    profileDeleted(deleting);
}

}  // namespace dv
