// The main window, Form1: the widgets that show one Session and turn the user's events into its
// commands. Every handler reads the boxes, makes one Session (or core) call and applies the
// update it returns; the window itself keeps only widgets, the message and link seams and the
// hover highlight. The controls and the option items come from the tables in window/layout.h.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>

#include "cards/grid.h"
#include "session/session.h"
#include "window/card_popup.h"
#include "window/equity_histogram.h"
#include "window/file_chooser.h"
#include "window/label_button.h"
#include "window/layout.h"
#include "window/links.h"
#include "window/message_layer.h"
#include "window/next_card_dialog.h"

class QAction;
class QLabel;
class QMenu;
class QTimer;

namespace dv {

class CardBox;
class PlayerBox;
class RangeBox;
class RangeTextLine;
class RangeSlider;
class ResultsView;

struct WindowOptions {
  // Folder of the two data files; empty means the program's own folder.
  QString dataFolder;
  // The boxes' layer; null means real dialogs parented to the window.
  MessageLayer* messages = nullptr;
  // Opens the Help and website addresses; null means the desktop's browser.
  UrlOpener* links = nullptr;
  // The file dialogs of Export and Import Profiles; null means the desktop's dialogs.
  FileChooser* files = nullptr;
};

class MainWindow : public QMainWindow {
  Q_OBJECT
 public:
  explicit MainWindow(const WindowOptions& options = {}, QWidget* parent = nullptr);
  ~MainWindow() override;

  // False when start-up stopped because the user declined to go on without the profile file;
  // the program then ends without writing anything.
  bool startedUp() const { return session_.StartedUp(); }

  const Session& session() const { return session_; }
  const HandGrid& grid() const { return session_.Grid(); }
  LabelButton* block(int index) const { return PFHand[index]; }
  const ProfileList& profiles() const { return session_.Profiles(); }
  int currentProfile() const { return session_.CurrentProfile(); }
  const DataPaths& dataPaths() const { return session_.Paths(); }
  // The model behind TV and the clipboard text of the last successful Cook.
  const ResultsTree& results() const { return session_.Results(); }

  // Writes both data files (shutdown). Each is saved whatever happened to the other; a
  // failure is told to the user with the file and the reason.
  void saveDataFiles();
  // The same for the desktop's session end, which may still be cancelled: a later close saves
  // again.
  void saveDataFilesNow();

  // "Cook": checks the cards, files the current profile's range and shows the tree.
  void cmdCheckPossibleHands_Click();
  // "Calc Equity": the user's and the opponent's equity against the current profile's range.
  void cmdCalcEquity_Click();
  void ClearEquityDisplay();
  // Repaints the grid after a range change, then either restarts tmrCalcEquity (automatic
  // preflop equity on, no board) or blanks the equity display.
  void SetBlockColours();
  // Switches between the default and the new colour scheme and repaints the grid.
  void SwitchColourScheme();
  // Highlights one label-button, dropping the highlight of the one before.
  void HighlightButton(LabelButton* button);

  // "Help" (also the first-run welcome's Yes) and "Visit Website".
  void lblHelp_Click();
  void lblWebsite_Click();
  // Hands the address to the desktop; when nothing there can open it, says so with the address
  // to open by hand.
  void openLink(const QUrl& url);
  // A click on a card box or its caption opens the card popup for that box.
  void txtMyHand_Click();
  void txtBoard_Click();
  // The card popup while it is open, else null.
  CardPopup* cardPopup() const { return frmSelCards; }
  // The next-card table while it is open, else null.
  NextCardDialog* nextCardDialog() const { return frmNextCard; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  // Construction, in this order.
  void setUpSeams(const WindowOptions& options);
  void setUpClientArea();
  void createControls();
  void createMenus();
  void connectControls();
  void connectRangeControls();
  bool startUp();

  // Creating the controls of the table.
  QWidget* createControl(const ControlSpec& spec);
  LabelButton* addLabelButton(const ControlSpec& spec);
  template <class T>
  T* control(std::string_view name) const;

  // What the boxes show now, for the session's commands.
  BoxTexts boxTexts() const;
  void showMessage(std::string_view text);
  void showMessages(const std::vector<std::string>& texts);
  bool ask(const Question& question);

  // Applying the session's updates to the widgets.
  void applyOptions();
  void applyCardCheck(const CardCheck& check);
  void applyCookUpdate(const CookUpdate& update);
  void applyEquityUpdate(const EquityUpdate& update);
  void applyGridCaptions();
  void applySchemeCaption();
  void applyRangeUpdate(const RangeUpdate& update);
  void applySelectorUpdate(const SelectorUpdate& update);
  // While the selector names no profile, the range controls are greyed and take no input.
  void enableRangeControls();

  void tmrCalcEquity_Timer();
  // The profile file is written shortly after a range edit (tmrSaveProfiles, restarted by each)
  // and at once after Save and Delete, so a crash loses at most the last second of work.
  void saveProfileFile();
  CardPopupHost cardPopupHost();

  // Range editing and the player selector (main_window_range.cpp).
  void PFHand_MouseUp(int index, Qt::MouseButton button, Qt::KeyboardModifiers modifiers);
  void picSuit_Click(int k);
  void ClearBlocks(RangeEditor::ClearWhich which);
  void QuickSelect(QuickSelectButton button);
  void Slider1_MouseMove(int buttons);
  void Slider1_KeyDown();
  void Slider1_KeyUp();
  void tmrSliderMoving_Timer();
  void txtRange_KeyUp(int key);
  void cmbPlayer_Click(int index);
  void cmbPlayer_KeyUp(int key);
  void cmbPlayer_Change(const QString& text);
  void lblSave_Click();
  void lblDelete_Click();
  void TV_KeyUp(int key);
  void TV_MouseUp(Qt::MouseButton button, QPoint globalPos);
  void mnuAdd2Range_Click();
  void mnuCopyToClipboard_Click();
  void ShowTreeError();
  void tmrTVError_Timer();

  // Range editing beyond the grid's clicks (main_window_edit.cpp): undo and redo, the range as
  // text, painting by dragging, the counts line and block tooltips, the shortcuts, profiles as
  // text. Every range command is one undo step of the session's.
  void createEditControls();
  void createEditMenu();
  // After every range change, and after a change of the hand or the board.
  void refreshRangeFeedback();
  void refreshCounts();
  void refreshUndoItems();
  bool editEventFilter(QObject* watched, QEvent* event);
  void undoRange();
  void redoRange();
  void applyRangeText(const QString& text, bool seen, std::string_view label);
  void txtRangeText_Submitted(const QString& text);
  void copyRangeText(bool seen);
  void pasteRangeText(bool seen);
  void exportProfiles();
  void importProfiles();

  // The hand reading (main_window_reading.cpp): the user's equity per tree row, the ticked rows
  // as range filters, the grid painted by equity, the histogram and the next-card table. The
  // figures are the session's; these show them.
  void createReadingControls();
  void showReadingFigures();
  void showReadingAfterEquity();
  // The grid's and the panel's colours and tips, by equity when that is on; then the marks of
  // the selected tree row.
  void paintGridEquity();
  // A card box changed: with other cards than before, the counts and the block tooltips follow,
  // the figures shown go or come back as they hold for the cards, and a next-card table of
  // other cards closes. A change of formatting alone (the boxes' cards are coloured many times
  // in a Cook or a Calc Equity) does nothing.
  void cardBoxChanged();
  // Closes the next-card table when it no longer describes the range and the cards.
  void closeStaleNextCard();
  void showGridEquity(const GridEquityView& view);
  void filterTicked(bool keep);
  void saveTickedAsProfile();
  void mnuNextCard_Click();
  // Frames the blocks and the shown suit pictures that hold the selected tree row's holdings,
  // and only those (none without a row).
  void showRowMarks();
  QAction* optionAction(bool Preferences::*field) const;

  std::unique_ptr<DialogMessageLayer> ownMessages_;
  MessageLayer* messages_ = nullptr;
  std::unique_ptr<DesktopUrlOpener> ownLinks_;
  UrlOpener* links_ = nullptr;
  std::unique_ptr<DialogFileChooser> ownFiles_;
  FileChooser* files_ = nullptr;

  Session session_;

  QWidget* central_ = nullptr;
  std::array<LabelButton*, BlockCount> PFHand{};
  LabelButton* lblOptions = nullptr;
  LabelButton* lblHelp = nullptr;
  LabelButton* lblWebsite = nullptr;
  QPointer<CardPopup> frmSelCards;
  LabelButton* cmdCheckPossibleHands = nullptr;
  LabelButton* cmdCalcEquity = nullptr;
  LabelButton* HighlightedButton = nullptr;
  QLabel* lblMyHand = nullptr;
  QLabel* lblBoardCards = nullptr;
  CardBox* txtMyHand = nullptr;
  CardBox* txtBoard = nullptr;
  QLabel* lblCheckPossibleHands = nullptr;
  QLabel* lblMyEquity = nullptr;
  QLabel* lbloppEquity = nullptr;
  ResultsView* TV = nullptr;
  QTimer* tmrCalcEquity = nullptr;
  QTimer* tmrTVError = nullptr;

  std::array<LabelButton*, SuitPictureCount> picSuit{};
  QLabel* lblSeen = nullptr;
  RangeSlider* Slider1 = nullptr;
  RangeBox* txtRange = nullptr;
  PlayerBox* cmbPlayer = nullptr;
  LabelButton* lblSave = nullptr;
  LabelButton* lblDelete = nullptr;
  LabelButton* cmdAll = nullptr;
  LabelButton* cmdAnySuited = nullptr;
  LabelButton* cmdAnyBroadway = nullptr;
  LabelButton* cmdAnyPair = nullptr;
  LabelButton* cmdClearOnBlocks = nullptr;
  LabelButton* cmdClearAllBlocks = nullptr;
  LabelButton* cmdClearSeenBlocks = nullptr;
  QTimer* tmrSliderMoving = nullptr;
  QTimer* tmrSaveProfiles = nullptr;

  RangeTextLine* txtRangeText = nullptr;
  QLabel* lblRangeTextError = nullptr;
  QLabel* lblRangeCounts = nullptr;
  QMenu* mnuRange = nullptr;
  QAction* mnuUndo = nullptr;
  QAction* mnuRedo = nullptr;
  QAction* mnuCopyRange = nullptr;
  QAction* mnuCopySeenRange = nullptr;
  QAction* mnuPasteRange = nullptr;
  QAction* mnuPasteSeenRange = nullptr;
  QAction* mnuExportProfiles = nullptr;
  QAction* mnuImportProfiles = nullptr;
  QAction* actCook = nullptr;
  QAction* actCalcEquity = nullptr;

  QAction* mnuKeepTicked = nullptr;
  QAction* mnuRemoveTicked = nullptr;
  QAction* mnuSaveTicked = nullptr;
  QAction* mnuNextCard = nullptr;
  EquityHistogramView* picEquityHistogram = nullptr;
  QPointer<NextCardDialog> frmNextCard;
  bool figuresShownHold_ = false;           // the last paintGridEquity found the reading current
  QString shownHandText_, shownBoardText_;  // the cards cardBoxChanged last followed

  QMenu* mnuTV = nullptr;
  QAction* mnuAdd2Range = nullptr;
  QAction* mnuCopyToClipboard = nullptr;
  QMenu* mnuOptions = nullptr;
  // The check items of OptionItems, in its order.
  std::array<QAction*, OptionItems.size()> optionActions_{};
  QAction* mnuSwitchColourScheme = nullptr;
};

}  // namespace dv
