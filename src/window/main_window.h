// The main window, Form1: the card boxes, Cook with its results tree, Calc Equity with its
// display, the Options menu and the starting-hand grid.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <array>
#include <memory>
#include <optional>

#include "cards/card_input.h"
#include "cards/colour_scheme.h"
#include "cards/grid.h"
#include "cook/catalogue.h"
#include "cook/results_tree.h"
#include "equity/preflop.h"
#include "range/blocks.h"
#include "range/holdings.h"
#include "range/range_commands.h"
#include "range/range_editor.h"
#include "reading/category_equity.h"
#include "storage/player_selector.h"
#include "storage/prefs_file.h"
#include "storage/profile_file.h"
#include "window/card_popup.h"
#include "window/equity_histogram.h"
#include "window/file_chooser.h"
#include "window/label_button.h"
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
  bool startedUp() const { return startedUp_; }

  const HandGrid& grid() const { return grid_; }
  LabelButton* block(int index) const { return PFHand[index]; }
  const ProfileList& profiles() const { return profiles_; }
  int currentProfile() const { return CurrentProfile; }
  const DataPaths& dataPaths() const { return paths_; }
  // The model behind TV and the clipboard text of the last successful Cook.
  const ResultsTree& results() const { return results_; }

  // Writes both data files (shutdown). Each is saved whatever happened to the other; a
  // failure is told to the user with the file and the reason.
  void saveDataFiles();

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
  // A click on a card box or its caption opens the card popup for that box.
  void txtMyHand_Click();
  void txtBoard_Click();
  // The card popup while it is open, else null.
  CardPopup* cardPopup() const { return frmSelCards; }

 protected:
  void closeEvent(QCloseEvent* event) override;
  void resizeEvent(QResizeEvent* event) override;
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void createGrid();
  void applyGridCaptions();
  void createControls();
  void createMenus();
  void connectControls();
  bool loadProfileFile();
  void loadPreferences();
  void storePreferences();
  QString title() const;

  LabelButton* addLabelButton(const char* name, const char* caption, QRect rect);
  QLabel* addLabel(const char* name, const char* caption, QRect rect);
  QAction* addCheckItem(QMenu* menu, const char* name, const char* caption, bool checked);

  // The card check shared by Cook and Calc Equity: the boxes read, normalised and coloured,
  // their messages, "Bad Input" and "Duplicate card exists". Nothing when the command stops.
  std::optional<CardInput> checkCards();
  std::optional<CardInput> ValidateCards();
  CardPopupHost cardPopupHost();
  ResultOptions resultOptions() const;
  ShowdownMode showdownMode() const;
  void showMessage(std::string_view text);

  void tmrCalcEquity_Timer();

  // Range editing and the player selector (main_window_range.cpp): each handler is one call of
  // the range editor or the selector, and the update it returns applied to the widgets.
  void createRangeControls();
  void connectRangeControls();
  void showCurrentProfile();
  PlayerProfile* currentProfilePtr();
  RangeContext rangeContext();
  void applyRangeUpdate(const RangeUpdate& update);
  void applySelectorUpdate(const SelectorUpdate& update);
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
  // While the selector names no profile, the range controls are greyed and take no input.
  void enableRangeControls();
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
  // text. Every range command runs inside beginRangeStep / endRangeStep, one undo step each.
  void createEditControls();
  void createEditMenu();
  void beginRangeStep();
  void endRangeStep(std::string_view label);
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
  void profileDeleted(int index);

  // The hand reading (main_window_reading.cpp): the user's equity per tree row, the ticked rows
  // as range filters, the grid painted by equity, the histogram and the next-card table.
  void createReadingControls();
  // After Cook: the figures of every node, and the clipboard text with them, while "Show My
  // Equity per Category" is on. Then, once the tree shows, showReadingFigures.
  void cookReading(const CardInput& cards);
  void showReadingFigures();
  // Calc Equity with every holding's own result, while an option needs them.
  bool readingWanted() const;
  EquityAnswer equityWithReading(const CardInput& cards, const CaptionHook& caption);
  void showReadingAfterEquity();
  void paintGridEquity();
  void filterTicked(bool keep);
  void saveTickedAsProfile();
  void mnuNextCard_Click();
  void treeRowSelected();

 public:
  // The next-card table while it is open, else null.
  NextCardDialog* nextCardDialog() const { return frmNextCard; }

 private:
  std::unique_ptr<DialogMessageLayer> ownMessages_;
  MessageLayer* messages_ = nullptr;
  std::unique_ptr<DesktopUrlOpener> ownLinks_;
  UrlOpener* links_ = nullptr;
  std::unique_ptr<DialogFileChooser> ownFiles_;
  FileChooser* files_ = nullptr;
  bool startedUp_ = false;
  bool saved_ = false;

  DataPaths paths_;
  ColourScheme scheme_;
  HandGrid grid_;
  ProfileList profiles_;
  int CurrentProfile = -1;
  Preferences prefs_;
  Catalogue catalogue_;
  HoldingList holdings_;
  ResultsTree results_;
  PreflopTables preflopTables_;
  // Holds references to grid_ and scheme_, so it is declared after them.
  RangeEditor editor_{grid_, scheme_};
  std::string contextText_;  // the box text the last RangeContext views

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

  RangeCommands rangeCommands_;
  bool sliderMouseStep_ = false;
  bool sliderKeyStep_ = false;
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

  QMenu* mnuTV = nullptr;
  QAction* mnuAdd2Range = nullptr;
  QAction* mnuCopyToClipboard = nullptr;
  QMenu* mnuOptions = nullptr;
  QAction* mnuSimplifyOutput = nullptr;
  QAction* mnuSimplifyFurther = nullptr;
  QAction* mnuHideEmptyCats = nullptr;
  QAction* mnuCategoryIcons = nullptr;
  QAction* mnuWinLoseIcons = nullptr;
  QAction* mnuSwitchColourScheme = nullptr;
  QAction* mnuCalcEquityOnCook = nullptr;
  QAction* mnuAutoPFEquityCalc = nullptr;
  QAction* mnuExactShowdown = nullptr;

  QAction* mnuShowCategoryEquity = nullptr;
  QAction* mnuColourGridByEquity = nullptr;
  QAction* mnuKeepTicked = nullptr;
  QAction* mnuRemoveTicked = nullptr;
  QAction* mnuSaveTicked = nullptr;
  QAction* mnuNextCard = nullptr;
  EquityHistogramView* picEquityHistogram = nullptr;
  QPointer<NextCardDialog> frmNextCard;
  // The last calculation with per-holding results and the list it belongs to; valid until the
  // range changes.
  HoldingList readingList_;
  HoldingResults readingResults_;
  bool readingValid_ = false;
  std::vector<EquityFigure> readingFigures_;  // of the tree shown, node by node
};

}  // namespace dv
