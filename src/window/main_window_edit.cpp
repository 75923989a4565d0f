// The main window's range editing beyond the grid's clicks: undo and redo, the range text line,
// the Range menu, painting by dragging over the grid and the suit pictures, the counts line,
// the block tooltips, the Cook and Calc Equity keys, tooltips on the controls, and profiles as
// text. The decisions are the session's (its RangeCommands, the profiles as text) and the core's
// (range_counts.h); this file turns widget events into their calls and their results into
// widget properties.
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDir>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QSlider>
#include <QTimer>

#include "range/range_counts.h"
#include "range/range_text.h"
#include "window/card_box.h"
#include "window/edit_texts.h"
#include "window/main_window.h"
#include "window/qt_colours.h"
#include "window/qt_text.h"
#include "window/range_controls.h"
#include "window/range_text_line.h"
#include "window/results_view.h"
#include "window/window_texts.h"

namespace dv {

namespace {

// A control's own tooltip, kept apart so the greyed state's hint can replace it and go again.
void SetHelp(QWidget* widget, const char* help) {
  widget->setProperty("helpTip", ToQString(help));
  widget->setToolTip(ToQString(help));
}

int IndexOf(const QObject* o) { return o->property("index").toInt(); }

}  // namespace

MainWindow::~MainWindow() {
  // The controls go after this body has run, and one going may still signal (the slider with
  // the focus reports losing it): nothing may reach a window that is half gone by then.
  for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void MainWindow::createEditControls() {
  txtRangeText->setHelp(ToQString(texts::TipRangeText));
  SetHelp(lblRangeCounts, texts::TipCounts);
  QPalette red = lblRangeTextError->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  lblRangeTextError->setPalette(red);
  lblRangeTextError->hide();

  connect(txtRangeText, &RangeTextLine::submitted, this, &MainWindow::txtRangeText_Submitted);
  connect(txtRangeText, &RangeTextLine::cancelled, this, [this] {
    if (const PlayerProfile* p = session_.CurrentProfilePtr())
      txtRangeText->showRange(ToQString(RangeTextOf(*p)));
  });
  connect(txtRangeText, &RangeTextLine::errorChanged, this, [this](const QString& message) {
    lblRangeTextError->setText(message);
    lblRangeTextError->setVisible(!message.isEmpty());
  });
  // The counts, the tooltips and the figures follow the hand and the board as they are typed.
  connect(txtMyHand, &QTextEdit::textChanged, this, &MainWindow::cardBoxChanged);
  connect(txtBoard, &QTextEdit::textChanged, this, &MainWindow::cardBoxChanged);

  // Painting by dragging: presses, moves and releases on the blocks and the pictures.
  for (LabelButton* b : PFHand) b->installEventFilter(this);
  for (LabelButton* p : picSuit) p->installEventFilter(this);
  Slider1->installEventFilter(this);
  txtMyHand->installEventFilter(this);
  txtBoard->installEventFilter(this);
  // A left press on the slider opens a step that its release (which picks the position)
  // closes, so a whole drag of the thumb is one step.
  connect(Slider1, &RangeSlider::positionPicked, this, [this] {
    if (!session_.SliderStepOpen()) return;
    session_.SliderPicked();
    refreshRangeFeedback();
  });

  SetHelp(lblOptions, texts::TipOptions);
  SetHelp(lblWebsite, texts::TipWebsite);
  SetHelp(txtMyHand, texts::TipMyHand);
  SetHelp(lblMyHand, texts::TipMyHand);
  SetHelp(txtBoard, texts::TipBoard);
  SetHelp(lblBoardCards, texts::TipBoard);
  SetHelp(cmdCheckPossibleHands, texts::TipCook);
  SetHelp(cmdCalcEquity, texts::TipCalcEquity);
  SetHelp(lblMyEquity, texts::TipEquity);
  SetHelp(lbloppEquity, texts::TipEquity);
  SetHelp(lblCheckPossibleHands, texts::TipCookTotals);
  SetHelp(TV, texts::TipResults);
  SetHelp(Slider1, texts::TipSlider);
  SetHelp(txtRange, texts::TipRangeBox);
  SetHelp(cmbPlayer, texts::TipPlayer);
  SetHelp(lblSave, texts::TipSave);
  SetHelp(lblDelete, texts::TipDelete);
  SetHelp(cmdAll, texts::TipAll);
  SetHelp(cmdAnySuited, texts::TipAnySuited);
  SetHelp(cmdAnyBroadway, texts::TipAnyBroadway);
  SetHelp(cmdAnyPair, texts::TipAnyPair);
  SetHelp(cmdClearOnBlocks, texts::TipClearOn);
  SetHelp(cmdClearAllBlocks, texts::TipClearAll);
  SetHelp(cmdClearSeenBlocks, texts::TipClearSeen);
  for (LabelButton* p : picSuit) SetHelp(p, texts::TipSuitPicture);
}

void MainWindow::createEditMenu() {
  // Menu items with keys are also the window's own actions, so the keys work while the menu is
  // closed; the window's text boxes keep the standard editing keys for their own text.
  const auto add = [this](QMenu* menu, const char* name, const char* caption) {
    QAction* a = menu->addAction(ToQString(caption));
    a->setObjectName(name);
    addAction(a);
    return a;
  };
  mnuOptions->addSeparator();
  mnuUndo = add(mnuOptions, "mnuUndo", UndoCaption.data());
  mnuUndo->setShortcuts(QKeySequence::Undo);
  mnuRedo = add(mnuOptions, "mnuRedo", RedoCaption.data());
  mnuRedo->setShortcuts(
      {QKeySequence(Qt::CTRL | Qt::Key_Y), QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z)});
  mnuOptions->addSeparator();
  mnuExportProfiles = add(mnuOptions, "mnuExportProfiles", texts::ExportProfiles);
  mnuImportProfiles = add(mnuOptions, "mnuImportProfiles", texts::ImportProfiles);
  mnuRange = mnuOptions->addMenu(ToQString(texts::RangeMenu));
  mnuRange->setObjectName("mnuRange");
  mnuCopyRange = add(mnuRange, "mnuCopyRange", texts::CopyRangeAsText);
  mnuCopyRange->setShortcut(QKeySequence(ToQString(texts::CopyRangeKey)));
  mnuCopySeenRange = add(mnuRange, "mnuCopySeenRange", texts::CopySeenRangeAsText);
  mnuPasteRange = add(mnuRange, "mnuPasteRange", texts::PasteRangeAsText);
  mnuPasteRange->setShortcut(QKeySequence(ToQString(texts::PasteRangeKey)));
  mnuPasteSeenRange = add(mnuRange, "mnuPasteSeenRange", texts::PasteAsSeenRange);

  actCook = new QAction(ToQString(texts::Cook), this);
  actCook->setObjectName("actCook");
  actCook->setShortcut(QKeySequence(ToQString(texts::CookKey)));
  addAction(actCook);
  actCalcEquity = new QAction(ToQString(texts::CalcEquity), this);
  actCalcEquity->setObjectName("actCalcEquity");
  actCalcEquity->setShortcut(QKeySequence(ToQString(texts::CalcEquityKey)));
  addAction(actCalcEquity);

  connect(mnuUndo, &QAction::triggered, this, &MainWindow::undoRange);
  connect(mnuRedo, &QAction::triggered, this, &MainWindow::redoRange);
  connect(mnuCopyRange, &QAction::triggered, this, [this] { copyRangeText(false); });
  connect(mnuCopySeenRange, &QAction::triggered, this, [this] { copyRangeText(true); });
  connect(mnuPasteRange, &QAction::triggered, this, [this] { pasteRangeText(false); });
  connect(mnuPasteSeenRange, &QAction::triggered, this, [this] { pasteRangeText(true); });
  connect(mnuExportProfiles, &QAction::triggered, this, &MainWindow::exportProfiles);
  connect(mnuImportProfiles, &QAction::triggered, this, &MainWindow::importProfiles);
  connect(actCook, &QAction::triggered, this, [this] { cmdCheckPossibleHands_Click(); });
  connect(actCalcEquity, &QAction::triggered, this, [this] { cmdCalcEquity_Click(); });
  connect(mnuOptions, &QMenu::aboutToShow, this, &MainWindow::refreshUndoItems);
  refreshUndoItems();
}

void MainWindow::refreshUndoItems() {
  if (!mnuUndo) return;
  const UndoItems items = session_.CurrentUndoItems();
  mnuUndo->setText(ToQString(items.UndoText));
  mnuUndo->setEnabled(items.CanUndo);
  mnuRedo->setText(ToQString(items.RedoText));
  mnuRedo->setEnabled(items.CanRedo);
}

void MainWindow::refreshRangeFeedback() {
  if (!txtRangeText) return;
  const PlayerProfile* p = session_.CurrentProfilePtr();
  // The shortest text of a dense range takes milliseconds to find, too long for every tick of
  // a held slider: the line catches up when the slider is let go.
  if (session_.SliderStepOpen()) {
    refreshCounts();
    refreshUndoItems();
    return;
  }
  // The line shows the range as it now is; a text being typed there stays until the range
  // itself changes (or Esc), so a repaint that changes nothing never eats a typed edit.
  const QString shown = p ? ToQString(RangeTextOf(*p)) : QString();
  if (shown != txtRangeText->property("rangeShown").toString() ||
      session_.CurrentProfile() != txtRangeText->property("profileShown").toInt()) {
    txtRangeText->setProperty("rangeShown", shown);
    txtRangeText->setProperty("profileShown", session_.CurrentProfile());
    txtRangeText->showRange(shown);
  }
  refreshCounts();
  refreshUndoItems();
}

void MainWindow::refreshCounts() {
  if (!lblRangeCounts) return;
  const PlayerProfile* p = session_.CurrentProfilePtr();
  const KnownCards known =
      ReadKnownCards(FromQString(txtMyHand->text()), FromQString(txtBoard->text()));
  lblRangeCounts->setText(ToQString(
      CountsLineText(p ? CountRange(*p, known) : RangeCounts{}, session_.DecimalSeparator())));
  if (!p) return;
  for (int i = 0; i < BlockCount; ++i) {
    const QString tip = ToQString(BlockTooltipText(*p, i, known));
    PFHand[i]->setProperty("helpTip", tip);
    if (PFHand[i]->isEnabled()) PFHand[i]->setToolTip(tip);
  }
}

bool MainWindow::editEventFilter(QObject* watched, QEvent* event) {
  const QEvent::Type type = event->type();
  // Undo and redo in the card boxes are the range's: a grid click hands the focus to the
  // board box, and a box of a few cards has little to undo of its own.
  if (type == QEvent::ShortcutOverride && (watched == txtMyHand || watched == txtBoard)) {
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->matches(QKeySequence::Undo) || key->matches(QKeySequence::Redo) ||
        key->keyCombination() == QKeyCombination(Qt::CTRL, Qt::Key_Y)) {
      event->ignore();
      return true;
    }
    return false;
  }
  if (type != QEvent::MouseButtonPress && type != QEvent::MouseMove &&
      type != QEvent::MouseButtonRelease)
    return false;
  const auto* mouse = static_cast<QMouseEvent*>(event);
  const QString name = watched->objectName();
  // The control of a kind under the pointer: the pressed one holds the mouse, so a move
  // reaches it wherever the pointer is.
  const auto under = [&](const char* kind) {
    QWidget* w = central_->childAt(central_->mapFromGlobal(mouse->globalPosition().toPoint()));
    return w && w->objectName() == QLatin1String(kind) ? IndexOf(w) : -1;
  };

  if (watched == Slider1) {
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton)
      session_.SliderPressed();
    return false;
  }

  if (name == QLatin1String("PFHand")) {
    if (type == QEvent::MouseButtonPress) {
      session_.BlockPress(IndexOf(watched), CoreButton(mouse->button()),
                          CoreShiftState(mouse->modifiers()));
    } else if (type == QEvent::MouseMove && mouse->buttons() != Qt::NoButton &&
               session_.Dragging()) {
      applyRangeUpdate(session_.BlockMove(under("PFHand"), boxTexts()));
    } else if (type == QEvent::MouseButtonRelease && mouse->buttons() != Qt::NoButton &&
               session_.Dragging()) {
      // A second button let go while the first is still down: the press goes on.
      return true;
    } else if (type == QEvent::MouseButtonRelease && session_.Painting()) {
      // A painting drag ends here; only a click goes on to the block's own mouse-up.
      applyRangeUpdate(session_.BlockRelease(CoreShiftState(mouse->modifiers()), boxTexts()));
      return true;
    }
    return false;
  }

  if (name == QLatin1String("picSuit")) {
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
      session_.PicturePress(IndexOf(watched));
    } else if (type == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton) &&
               session_.Dragging()) {
      applyRangeUpdate(session_.PictureMove(under("picSuit"), boxTexts()));
    } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
      if (session_.Painting()) {
        applyRangeUpdate(session_.PictureRelease(boxTexts()));
        return true;
      }
      // Released outside the picture: no click, as with any button.
      if (!static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint())) {
        session_.CancelPress();
        refreshUndoItems();
      }
    }
    return false;
  }
  return false;
}

void MainWindow::undoRange() {
  applyRangeUpdate(session_.Undo(boxTexts()));
  // A key held on the slider no longer repeats (see Session::Undo).
  if (!session_.Editor().SliderMoving()) tmrSliderMoving->stop();
  refreshRangeFeedback();
}

void MainWindow::redoRange() {
  applyRangeUpdate(session_.Redo(boxTexts()));
  if (!session_.Editor().SliderMoving()) tmrSliderMoving->stop();
  refreshRangeFeedback();
}

void MainWindow::applyRangeText(const QString& text, bool seen, std::string_view label) {
  const RangeTextResult result =
      session_.ApplyRangeText(FromQString(text), seen, label, boxTexts());
  if (!result.Parsed) {
    if (seen) {
      showMessage(std::string(texts::ClipboardNoRange) + result.Error);
    } else {
      txtRangeText->setText(text);
      txtRangeText->showError(ToQString(result.Error));
      txtRangeText->setFocus();
      if (result.ErrorPosition > 0) {
        // Select the bad token so it can be typed over.
        const QByteArray utf8 = text.toUtf8();
        const qsizetype at = QString::fromUtf8(utf8.left(result.ErrorPosition - 1)).size();
        qsizetype end = at;
        while (end < text.size() && !text[end].isSpace() && text[end] != QLatin1Char(',')) ++end;
        txtRangeText->setSelection(at, end - at);
      }
    }
    return;
  }
  applyRangeUpdate(result.Range);
}

void MainWindow::txtRangeText_Submitted(const QString& text) {
  applyRangeText(text, false, StepRangeText);
}

void MainWindow::copyRangeText(bool seen) {
  const PlayerProfile* p = session_.CurrentProfilePtr();
  if (!p) return;
  QGuiApplication::clipboard()->setText(ToQString(RangeTextOf(*p, seen)));
}

void MainWindow::pasteRangeText(bool seen) {
  if (!session_.CurrentProfilePtr()) return;
  applyRangeText(QGuiApplication::clipboard()->text(), seen,
                 seen ? StepPasteSeenRange : StepPasteRange);
}

void MainWindow::exportProfiles() {
  const QString path =
      files_->SaveFileName(ToQString(texts::ExportProfilesTitle),
                           QDir(ToQString(session_.Paths().ProgramFolder))
                               .filePath(ToQString(texts::ProfilesTextDefaultName)),
                           ToQString(texts::ProfilesTextFilter));
  if (path.isEmpty()) return;
  showMessage(session_.ExportProfiles(FromQString(QDir::toNativeSeparators(path))));
}

void MainWindow::importProfiles() {
  const QString path = files_->OpenFileName(ToQString(texts::ImportProfilesTitle),
                                            ToQString(texts::ProfilesTextFilter));
  if (path.isEmpty()) return;
  const ImportUpdate imported =
      session_.ImportProfiles(FromQString(QDir::toNativeSeparators(path)), boxTexts());
  if (imported.Selector) applySelectorUpdate(*imported.Selector);
  showMessage(imported.Message);
}

}  // namespace dv
