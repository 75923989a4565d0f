// The main window's range editing beyond the grid's clicks: undo and redo, the range text line,
// the Range menu, painting by dragging over the grid and the suit pictures, the counts line,
// the block tooltips, the Cook and Calc Equity keys, tooltips on the controls, and profiles as
// text. The decisions are the core's (RangeCommands, range_counts.h, profile_text.h); this file
// turns widget events into their calls and their results into widget properties.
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

#include "range/range_counts.h"
#include "range/range_text.h"
#include "storage/file_io.h"
#include "storage/player_selector.h"
#include "storage/profile_text.h"
#include "window/card_box.h"
#include "window/edit_texts.h"
#include "window/main_window.h"
#include "window/qt_colours.h"
#include "window/range_controls.h"
#include "window/range_text_line.h"
#include "window/results_view.h"
#include "window/window_texts.h"

namespace dv {

namespace {

QString FromCore(const std::string& text) { return QString::fromStdString(text); }

// A control's own tooltip, kept apart so the greyed state's hint can replace it and go again.
void SetHelp(QWidget* widget, const char* help) {
  widget->setProperty("helpTip", QString::fromUtf8(help));
  widget->setToolTip(QString::fromUtf8(help));
}

int IndexOf(const QObject* o) { return o->property("index").toInt(); }

}  // namespace

MainWindow::~MainWindow() {
  // The controls go after this body has run, and one going may still signal (the slider with
  // the focus reports losing it): nothing may reach a window that is half gone by then.
  for (QObject* child : findChildren<QObject*>()) child->disconnect(this);
}

void MainWindow::createEditControls() {
  txtRangeText = new RangeTextLine(central_);
  txtRangeText->setObjectName("txtRangeText");
  txtRangeText->setGeometry(TwipsRect(4680, 6000, 8655, 315));
  txtRangeText->setHelp(QString::fromUtf8(texts::TipRangeText));
  lblRangeCounts = addLabel("lblRangeCounts", "", TwipsRect(4680, 6360, 8655, 255));
  SetHelp(lblRangeCounts, texts::TipCounts);
  lblRangeTextError = addLabel("lblRangeTextError", "", TwipsRect(4680, 6660, 8655, 255));
  QPalette red = lblRangeTextError->palette();
  red.setColor(QPalette::WindowText, Qt::red);
  lblRangeTextError->setPalette(red);
  lblRangeTextError->hide();

  connect(txtRangeText, &RangeTextLine::submitted, this, &MainWindow::txtRangeText_Submitted);
  connect(txtRangeText, &RangeTextLine::cancelled, this, [this] {
    if (const PlayerProfile* p = currentProfilePtr())
      txtRangeText->showRange(FromCore(RangeTextOf(*p)));
  });
  connect(txtRangeText, &RangeTextLine::errorChanged, this, [this](const QString& message) {
    lblRangeTextError->setText(message);
    lblRangeTextError->setVisible(!message.isEmpty());
  });
  // The counts and the tooltips follow the hand and the board as they are typed.
  connect(txtMyHand, &QTextEdit::textChanged, this, &MainWindow::refreshCounts);
  connect(txtBoard, &QTextEdit::textChanged, this, &MainWindow::refreshCounts);

  // Painting by dragging: presses, moves and releases on the blocks and the pictures.
  for (LabelButton* b : PFHand) b->installEventFilter(this);
  for (LabelButton* p : picSuit) p->installEventFilter(this);
  Slider1->installEventFilter(this);
  txtMyHand->installEventFilter(this);
  txtBoard->installEventFilter(this);
  // A left press on the slider opens a step that its release (which picks the position)
  // closes, so a whole drag of the thumb is one step.
  connect(Slider1, &RangeSlider::positionPicked, this, [this] {
    if (!sliderMouseStep_) return;
    sliderMouseStep_ = false;
    endRangeStep(StepSlider);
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
    QAction* a = menu->addAction(QString::fromUtf8(caption));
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
  mnuRange = mnuOptions->addMenu(QString::fromUtf8(texts::RangeMenu));
  mnuRange->setObjectName("mnuRange");
  mnuCopyRange = add(mnuRange, "mnuCopyRange", texts::CopyRangeAsText);
  mnuCopyRange->setShortcut(QKeySequence(QString::fromUtf8(texts::CopyRangeKey)));
  mnuCopySeenRange = add(mnuRange, "mnuCopySeenRange", texts::CopySeenRangeAsText);
  mnuPasteRange = add(mnuRange, "mnuPasteRange", texts::PasteRangeAsText);
  mnuPasteRange->setShortcut(QKeySequence(QString::fromUtf8(texts::PasteRangeKey)));
  mnuPasteSeenRange = add(mnuRange, "mnuPasteSeenRange", texts::PasteAsSeenRange);

  actCook = new QAction(QString::fromUtf8(texts::Cook), this);
  actCook->setObjectName("actCook");
  actCook->setShortcut(QKeySequence(QString::fromUtf8(texts::CookKey)));
  addAction(actCook);
  actCalcEquity = new QAction(QString::fromUtf8(texts::CalcEquity), this);
  actCalcEquity->setObjectName("actCalcEquity");
  actCalcEquity->setShortcut(QKeySequence(QString::fromUtf8(texts::CalcEquityKey)));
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

void MainWindow::beginRangeStep() { rangeCommands_.BeginStep(profiles_, CurrentProfile); }

void MainWindow::endRangeStep(std::string_view label) {
  rangeCommands_.EndStep(profiles_, CurrentProfile, label);
  refreshUndoItems();
}

void MainWindow::refreshUndoItems() {
  if (!mnuUndo) return;
  mnuUndo->setText(FromCore(rangeCommands_.UndoText(CurrentProfile)));
  mnuUndo->setEnabled(rangeCommands_.CanUndo(CurrentProfile));
  mnuRedo->setText(FromCore(rangeCommands_.RedoText(CurrentProfile)));
  mnuRedo->setEnabled(rangeCommands_.CanRedo(CurrentProfile));
}

void MainWindow::refreshRangeFeedback() {
  if (!txtRangeText) return;
  const PlayerProfile* p = currentProfilePtr();
  // The shortest text of a dense range takes milliseconds to find, too long for every tick of
  // a held slider: the line catches up when the slider is let go.
  if (sliderMouseStep_ || sliderKeyStep_) {
    refreshCounts();
    return;
  }
  // The line shows the range as it now is; a text being typed there stays until the range
  // itself changes (or Esc), so a repaint that changes nothing never eats a typed edit.
  const QString shown = p ? FromCore(RangeTextOf(*p)) : QString();
  if (shown != txtRangeText->property("rangeShown").toString() ||
      CurrentProfile != txtRangeText->property("profileShown").toInt()) {
    txtRangeText->setProperty("rangeShown", shown);
    txtRangeText->setProperty("profileShown", CurrentProfile);
    txtRangeText->showRange(shown);
  }
  refreshCounts();
  refreshUndoItems();
}

void MainWindow::refreshCounts() {
  if (!lblRangeCounts) return;
  const PlayerProfile* p = currentProfilePtr();
  const KnownCards known =
      ReadKnownCards(txtMyHand->text().toStdString(), txtBoard->text().toStdString());
  const char separator = rangeContext().DecimalSeparator;
  lblRangeCounts->setText(
      FromCore(CountsLineText(p ? CountRange(*p, known) : RangeCounts{}, separator)));
  if (!p) return;
  for (int i = 0; i < BlockCount; ++i) {
    const QString tip = FromCore(BlockTooltipText(*p, i, known));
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
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton &&
        !sliderMouseStep_) {
      sliderMouseStep_ = true;
      beginRangeStep();
    }
    return false;
  }

  if (name == QLatin1String("PFHand")) {
    if (type == QEvent::MouseButtonPress) {
      rangeCommands_.BlockPress(profiles_, CurrentProfile, IndexOf(watched),
                                CoreButton(mouse->button()), CoreShiftState(mouse->modifiers()));
    } else if (type == QEvent::MouseMove && mouse->buttons() != Qt::NoButton &&
               rangeCommands_.Dragging()) {
      applyRangeUpdate(rangeCommands_.BlockMove(editor_, profiles_, CurrentProfile, under("PFHand"),
                                                rangeContext()));
    } else if (type == QEvent::MouseButtonRelease && rangeCommands_.Painting()) {
      // A painting drag ends here; only a click goes on to the block's own mouse-up.
      applyRangeUpdate(rangeCommands_.BlockRelease(
          editor_, profiles_, CurrentProfile, CoreShiftState(mouse->modifiers()), rangeContext()));
      refreshUndoItems();
      return true;
    }
    return false;
  }

  if (name == QLatin1String("picSuit")) {
    if (type == QEvent::MouseButtonPress && mouse->button() == Qt::LeftButton) {
      rangeCommands_.PicturePress(profiles_, CurrentProfile, IndexOf(watched));
    } else if (type == QEvent::MouseMove && (mouse->buttons() & Qt::LeftButton) &&
               rangeCommands_.Dragging()) {
      applyRangeUpdate(rangeCommands_.PictureMove(editor_, profiles_, CurrentProfile,
                                                  under("picSuit"), rangeContext()));
    } else if (type == QEvent::MouseButtonRelease && mouse->button() == Qt::LeftButton) {
      if (rangeCommands_.Painting()) {
        applyRangeUpdate(
            rangeCommands_.PictureRelease(editor_, profiles_, CurrentProfile, rangeContext()));
        refreshUndoItems();
        return true;
      }
      // Released outside the picture: no click, as with any button.
      if (!static_cast<QWidget*>(watched)->rect().contains(mouse->position().toPoint()))
        rangeCommands_.CancelPress(profiles_, CurrentProfile);
    }
    return false;
  }
  return false;
}

void MainWindow::undoRange() {
  applyRangeUpdate(rangeCommands_.Undo(editor_, profiles_, CurrentProfile, rangeContext()));
  refreshRangeFeedback();
}

void MainWindow::redoRange() {
  applyRangeUpdate(rangeCommands_.Redo(editor_, profiles_, CurrentProfile, rangeContext()));
  refreshRangeFeedback();
}

void MainWindow::applyRangeText(const QString& text, bool seen, std::string_view label) {
  const RangeTextResult result = rangeCommands_.ApplyText(
      editor_, profiles_, CurrentProfile, text.toStdString(), seen, label, rangeContext());
  if (!result.Parsed) {
    if (seen) {
      showMessage(std::string(texts::ClipboardNoRange) + result.Error);
    } else {
      txtRangeText->setText(text);
      txtRangeText->showError(FromCore(result.Error));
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
  refreshUndoItems();
}

void MainWindow::txtRangeText_Submitted(const QString& text) {
  applyRangeText(text, false, StepRangeText);
}

void MainWindow::copyRangeText(bool seen) {
  const PlayerProfile* p = currentProfilePtr();
  if (!p) return;
  QGuiApplication::clipboard()->setText(FromCore(RangeTextOf(*p, seen)));
}

void MainWindow::pasteRangeText(bool seen) {
  if (!currentProfilePtr()) return;
  applyRangeText(QGuiApplication::clipboard()->text(), seen,
                 seen ? StepPasteSeenRange : StepPasteRange);
}

void MainWindow::exportProfiles() {
  const QString path =
      files_->SaveFileName(QString::fromUtf8(texts::ExportProfilesTitle),
                           QDir(FromCore(paths_.ProgramFolder))
                               .filePath(QString::fromUtf8(texts::ProfilesTextDefaultName)),
                           QString::fromUtf8(texts::ProfilesTextFilter));
  if (path.isEmpty()) return;
  const std::string file = QDir::toNativeSeparators(path).toStdString();
  if (const std::error_code ec = WriteFileSafely(file, WriteProfilesText(profiles_))) {
    showMessage(SaveFailedMessage(file, ec));
    return;
  }
  int count = 0;
  for (const PlayerProfile& p : profiles_.Profiles)
    if (!p.Name.empty()) ++count;
  showMessage("Exported " + std::to_string(count) + (count == 1 ? " profile" : " profiles") +
              " to " + file);
}

void MainWindow::importProfiles() {
  const QString path = files_->OpenFileName(QString::fromUtf8(texts::ImportProfilesTitle),
                                            QString::fromUtf8(texts::ProfilesTextFilter));
  if (path.isEmpty()) return;
  const std::string file = QDir::toNativeSeparators(path).toStdString();
  std::error_code ec;
  const std::optional<std::string> bytes = ReadWholeFile(file, ec);
  if (!bytes) {
    showMessage("Could not read " + file + ": " + ec.message());
    return;
  }
  if (bytes->size() > MaxProfilesTextBytes) {
    showMessage("Could not import " + file + ": it is larger than " +
                std::to_string(MaxProfilesTextBytes) + " bytes");
    return;
  }
  const ProfilesTextParse parsed = ParseProfilesText(*bytes, MaxProfileNameLength);
  if (!parsed.Entries) {
    showMessage("Nothing was imported from " + file + ": " + parsed.Error);
    return;
  }
  // The current profile's change is one undo step; the steps of the other profiles the file
  // replaces no longer describe their ranges and go.
  for (const ProfileTextEntry& e : *parsed.Entries)
    for (int i = 0; i < profiles_.ProfileCount(); ++i)
      if (profiles_.Profiles[i].Name == e.Name && i != CurrentProfile) {
        rangeCommands_.ProfileRemoved(i);
        break;
      }
  beginRangeStep();
  const ProfilesImport counts = ImportProfileEntries(profiles_, *parsed.Entries);
  if (CurrentProfile < 0) CurrentProfile = FirstProfile(profiles_);
  showCurrentProfile();
  endRangeStep(texts::ImportProfilesTitle);
  const int total = counts.Created + counts.Updated;
  showMessage("Imported " + std::to_string(total) + (total == 1 ? " profile" : " profiles") +
              " from " + file + ": " + std::to_string(counts.Created) + " created, " +
              std::to_string(counts.Updated) + " updated");
}

void MainWindow::profileDeleted(int index) {
  rangeCommands_.ProfileRemoved(index);
  refreshUndoItems();
}

}  // namespace dv
