#include "window/main_window.h"

#include <QAction>
#include <QClipboard>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QCursor>
#include <QDir>
#include <QFont>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include "cook/categorise.h"
#include "cook/cook.h"
#include "cook/showdown_marks.h"
#include "equity/calc_equity.h"
#include "equity/display.h"
#include "equity/engine.h"
#include "eval/evaluation.h"
#include "range/add_to_range.h"
#include "window/card_box.h"
#include "window/icons.h"
#include "window/qt_colours.h"
#include "window/results_view.h"
#include "session/tree_commands.h"
#include "window/window_texts.h"

namespace dv {

namespace {
constexpr int ClientWidthTwips = 13425;
constexpr int ClientHeightTwips = 7500;
// The laid-out outer window is this much taller than its client area (title bar and border).
constexpr int FrameHeightTwips = 8010 - ClientHeightTwips;
// Grid geometry: 375-twip blocks on a 360-twip pitch, so neighbours share their border.
constexpr int GridLeft = 4680, GridTop = 1200, GridPitch = 360, BlockSize = 375;
constexpr int TVTop = 1080;
constexpr int TVBottomMargin = 777;  // from the outer height, as the resize rule states it

const QColor ButtonHighlight = ToQColor(0xFED1A9u);
const QColor CalcEquityBusy = ToQColor(0x00A8EAFFu);

// Message texts of the core use CR LF line breaks; Qt's boxes want plain line feeds.
QString BoxText(std::string_view text) {
  QString s = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
  s.replace("\r\n", "\n");
  return s;
}

std::string LocalPath(const QString& folder) {
  return QDir::toNativeSeparators(folder).toLocal8Bit().toStdString();
}
}  // namespace

MainWindow::MainWindow(const WindowOptions& options, QWidget* parent) : QMainWindow(parent) {
  setObjectName("Form1");
  setWindowTitle(title());
  if (options.messages) {
    messages_ = options.messages;
  } else {
    ownMessages_ = std::make_unique<DialogMessageLayer>(this);
    messages_ = ownMessages_.get();
  }
  if (options.links) {
    links_ = options.links;
  } else {
    ownLinks_ = std::make_unique<DesktopUrlOpener>();
    links_ = ownLinks_.get();
  }
  if (options.files) {
    files_ = options.files;
  } else {
    ownFiles_ = std::make_unique<DialogFileChooser>(this);
    files_ = ownFiles_.get();
  }

  central_ = new QWidget(this);
  central_->setObjectName("Form1Client");
  central_->setAutoFillBackground(true);
  QPalette pal = central_->palette();
  pal.setColor(QPalette::Window, Qt::white);
  central_->setPalette(pal);
  central_->setMouseTracking(true);
  central_->installEventFilter(this);
  setCentralWidget(central_);
  QFont font("Verdana");
  font.setPointSizeF(8.25);
  setFont(font);

  createControls();
  createMenus();
  createEditMenu();
  createReadingControls();
  connectControls();

  // Start-up, in the order later steps rely on: data paths, colour scheme, grid, profiles,
  // current profile, preferences, the boxes' colours, the blank equity display, the preflop
  // tables.
  const QString folder =
      options.dataFolder.isEmpty() ? QCoreApplication::applicationDirPath() : options.dataFolder;
  paths_ = SetDataPaths(LocalPath(folder));
  lblHelp->setToolTip(QString::fromUtf8(texts::DataFolder) + QDir::toNativeSeparators(folder));
  scheme_.ColourSchemeDefault = true;
  scheme_.ApplyDefaultScheme();
  grid_ = BuildHandGrid(scheme_);
  createGrid();
  applyGridCaptions();
  createRangeControls();
  createEditControls();
  if (!loadProfileFile()) return;
  CurrentProfile = FirstProfile(profiles_);
  showCurrentProfile();
  loadPreferences();
  txtMyHand->ColourCodeRT();
  txtBoard->ColourCodeRT();
  ClearEquityDisplay();
  // A failed load leaves the tables empty; Calc Equity before the flop then reports it.
  (void)LoadPreflopTables(preflopTables_);

  setFixedWidth(TwipsToPixels(ClientWidthTwips));
  setMinimumHeight(TwipsToPixels(ClientHeightTwips));
  resize(TwipsToPixels(ClientWidthTwips), TwipsToPixels(ClientHeightTwips));
  startedUp_ = true;
}

QString MainWindow::title() const { return QString::fromUtf8(texts::Title); }

LabelButton* MainWindow::addLabelButton(const char* name, const char* caption, QRect rect) {
  auto* b = new LabelButton(QString::fromUtf8(caption), central_);
  b->setObjectName(name);
  b->setGeometry(rect);
  b->setBackColour(ButtonHighlight);
  connect(b, &LabelButton::mouseMoved, this, [this, b] { HighlightButton(b); });
  return b;
}

QLabel* MainWindow::addLabel(const char* name, const char* caption, QRect rect) {
  auto* l = new QLabel(QString::fromUtf8(caption), central_);
  l->setObjectName(name);
  l->setGeometry(rect);
  return l;
}

void MainWindow::createControls() {
  lblOptions = addLabelButton("lblOptions", texts::Options, TwipsRect(0, 0, 1095, 255));
  lblHelp = addLabelButton("lblHelp", texts::Help, TwipsRect(1200, 0, 1095, 255));
  lblHelp->setCursor(Qt::PointingHandCursor);
  lblWebsite = addLabelButton("lblWebsite", texts::VisitWebsite, TwipsRect(2400, 0, 1575, 255));
  lblWebsite->setCursor(Qt::PointingHandCursor);
  lblMyHand = addLabel("lblMyHand", texts::MyHand, TwipsRect(360, 360, 975, 255));
  txtMyHand = new CardBox(central_);
  txtMyHand->setObjectName("txtMyHand");
  txtMyHand->setGeometry(TwipsRect(360, 600, 735, 375));
  lblBoardCards = addLabel("lblBoardCards", texts::BoardCards, TwipsRect(1680, 360, 1455, 255));
  txtBoard = new CardBox(central_);
  txtBoard->setObjectName("txtBoard");
  txtBoard->setGeometry(TwipsRect(1680, 600, 1455, 375));
  txtMyHand->setText(QString::fromStdString(prefs_.txtMyHand));
  txtBoard->setText(QString::fromStdString(prefs_.txtBoard));

  cmdCheckPossibleHands =
      addLabelButton("cmdCheckPossibleHands", texts::Cook, TwipsRect(3600, 600, 855, 375));
  cmdCalcEquity =
      addLabelButton("cmdCalcEquity", texts::CalcEquity, TwipsRect(4680, 600, 1455, 375));
  lblCheckPossibleHands = addLabel("lblCheckPossibleHands", "", TwipsRect(6960, 0, 2415, 615));
  lblCheckPossibleHands->setAlignment(Qt::AlignLeft | Qt::AlignTop);
  addLabel("labelx", texts::MyEquity, TwipsRect(4680, 120, 1095, 255));
  lblMyEquity = addLabel("lblMyEquity", texts::MyEquityStart, TwipsRect(6240, 120, 615, 210));
  addLabel("labelx", texts::OppEquity, TwipsRect(4680, 360, 1215, 255));
  lbloppEquity = addLabel("lbloppEquity", texts::OppEquityStart, TwipsRect(6240, 360, 735, 255));

  TV = new ResultsView(central_);
  TV->setObjectName("TV");
  TV->setGeometry(TwipsRect(0, TVTop, 4575, 6420));

  tmrCalcEquity = new QTimer(this);
  tmrCalcEquity->setObjectName("tmrCalcEquity");
  tmrCalcEquity->setSingleShot(true);
  tmrCalcEquity->setInterval(1);
  tmrTVError = new QTimer(this);
  tmrTVError->setObjectName("tmrTVError");
  tmrTVError->setSingleShot(true);
  tmrTVError->setInterval(550);
}

QAction* MainWindow::addCheckItem(QMenu* menu, const char* name, const char* caption,
                                  bool checked) {
  QAction* a = menu->addAction(QString::fromUtf8(caption));
  a->setObjectName(name);
  a->setCheckable(true);
  a->setChecked(checked);
  return a;
}

void MainWindow::createMenus() {
  mnuTV = new QMenu(QString::fromUtf8(texts::TVMenu), this);
  mnuTV->setObjectName("mnuTV");
  mnuAdd2Range = mnuTV->addAction(QString::fromUtf8(texts::AddToRange));
  mnuAdd2Range->setObjectName("mnuAdd2Range");
  mnuCopyToClipboard = mnuTV->addAction(QString::fromUtf8(texts::CopyToClipboard));
  mnuCopyToClipboard->setObjectName("mnuCopyToClipboard");

  // The check marks start as the preferences' defaults; loadPreferences sets the saved ones.
  const Preferences defaults;
  mnuOptions = new QMenu(QString::fromUtf8(texts::Options), this);
  mnuOptions->setObjectName("mnuOptions");
  QMenu* display = mnuOptions->addMenu(QString::fromUtf8(texts::DisplayOptions));
  display->setObjectName("mnuDisplayOptions");
  QMenu* simplify = display->addMenu(QString::fromUtf8(texts::Simplify));
  simplify->setObjectName("mnuSimplify");
  mnuSimplifyOutput = addCheckItem(simplify, "mnuSimplifyOutput", texts::SimplifyOutput,
                                   defaults.mnuSimplifyOutput);
  mnuSimplifyFurther = addCheckItem(simplify, "mnuSimplifyFurther", texts::SimplifyFurther,
                                    defaults.mnuSimplifyFurther);
  mnuHideEmptyCats =
      addCheckItem(display, "mnuHideEmptyCats", texts::HideEmptyCats, defaults.mnuHideEmptyCats);
  QMenu* appearance = mnuOptions->addMenu(QString::fromUtf8(texts::Appearance));
  appearance->setObjectName("mnuAppearance");
  mnuCategoryIcons =
      addCheckItem(appearance, "mnuCategoryIcons", texts::CategoryIcons, defaults.mnuCategoryIcons);
  mnuWinLoseIcons =
      addCheckItem(appearance, "mnuWinLoseIcons", texts::WinLoseIcons, defaults.mnuWinLoseIcons);
  mnuSwitchColourScheme = appearance->addAction(QString::fromUtf8(texts::SwitchToNewScheme));
  mnuSwitchColourScheme->setObjectName("mnuSwitchColourScheme");
  QMenu* operation = mnuOptions->addMenu(QString::fromUtf8(texts::Operation));
  operation->setObjectName("mnuOperation");
  mnuCalcEquityOnCook = addCheckItem(operation, "mnuCalcEquityOnCook", texts::CalcEquityOnCook,
                                     defaults.mnuCalcEquityOnCook);
  mnuAutoPFEquityCalc = addCheckItem(operation, "mnuAutoPFEquityCalc", texts::AutoPFEquityCalc,
                                     defaults.mnuAutoPFEquityCalc);
  mnuExactShowdown =
      addCheckItem(operation, "mnuExactShowdown", texts::ExactShowdown, defaults.mnuExactShowdown);
}

void MainWindow::connectControls() {
  connect(cmdCheckPossibleHands, &LabelButton::clicked, this,
          [this] { cmdCheckPossibleHands_Click(); });
  connect(cmdCalcEquity, &LabelButton::clicked, this, [this] { cmdCalcEquity_Click(); });
  connect(lblOptions, &LabelButton::clicked, this, [this] { mnuOptions->popup(QCursor::pos()); });
  connect(lblHelp, &LabelButton::clicked, this, &MainWindow::lblHelp_Click);
  connect(lblWebsite, &LabelButton::clicked, this, &MainWindow::lblWebsite_Click);
  OnLeftClick(txtMyHand->viewport(), [this] { txtMyHand_Click(); });
  OnLeftClick(lblMyHand, [this] { txtMyHand_Click(); });
  OnLeftClick(txtBoard->viewport(), [this] { txtBoard_Click(); });
  OnLeftClick(lblBoardCards, [this] { txtBoard_Click(); });

  // Every key blanks the equity display (a modifier alone not in the board box); Enter cooks.
  connect(txtMyHand, &CardBox::keyDown, this, [this](int) { ClearEquityDisplay(); });
  connect(txtBoard, &CardBox::keyDown, this, [this](int key) {
    if (key != Qt::Key_Shift && key != Qt::Key_Control && key != Qt::Key_Alt) ClearEquityDisplay();
  });
  connect(txtMyHand, &CardBox::enterPressed, this, [this] { cmdCheckPossibleHands_Click(); });
  connect(txtBoard, &CardBox::enterPressed, this, [this] { cmdCheckPossibleHands_Click(); });

  connect(TV, &ResultsView::keyUp, this, &MainWindow::TV_KeyUp);
  connect(TV, &ResultsView::mouseUp, this, &MainWindow::TV_MouseUp);
  connect(mnuAdd2Range, &QAction::triggered, this, &MainWindow::mnuAdd2Range_Click);
  connect(mnuCopyToClipboard, &QAction::triggered, this, &MainWindow::mnuCopyToClipboard_Click);
  connect(tmrTVError, &QTimer::timeout, this, &MainWindow::tmrTVError_Timer);
  connect(tmrCalcEquity, &QTimer::timeout, this, &MainWindow::tmrCalcEquity_Timer);

  // A checkable action inverts its own check mark; only this item recomputes at once.
  connect(mnuSimplifyFurther, &QAction::triggered, this, [this] { cmdCheckPossibleHands_Click(); });
  connect(mnuSwitchColourScheme, &QAction::triggered, this, &MainWindow::SwitchColourScheme);
}

void MainWindow::createGrid() {
  for (int i = 0; i < BlockCount; ++i) {
    auto* b = new LabelButton(QString(), central_);
    b->setObjectName("PFHand");
    b->setProperty("index", i);
    b->setIndex(i);
    b->setGeometry(TwipsRect(GridLeft + GridPitch * BlockColumn(i),
                             GridTop + GridPitch * BlockRow(i), BlockSize, BlockSize));
    b->setOpaque(true);
    PFHand[i] = b;
  }
}

void MainWindow::applyGridCaptions() {
  for (int i = 0; i < BlockCount; ++i) {
    PFHand[i]->setText(QString::fromStdString(grid_.Captions[i]));
    PFHand[i]->setBackColour(ToQColor(grid_.BlockBaseColours[i]));
  }
}

bool MainWindow::loadProfileFile() {
  const ProfileLoadResult result = LoadProfiles(profiles_, paths_.ProfileFilePath);
  switch (result.Status) {
    case ProfileFileStatus::Loaded:
    case ProfileFileStatus::Missing:
      return true;
    case ProfileFileStatus::VersionMismatch:
    case ProfileFileStatus::Damaged:
      break;
  }
  // No: end the program and leave the file exactly as it is.
  if (!messages_->AskYesNo(BoxText(result.Message), title())) return false;
  // Keep what the user had, damaged or of another version, before anything can overwrite it.
  if (const std::error_code ec =
          KeepDamagedProfileFile(paths_.ProfileFilePath, result.BackupSuffix)) {
    messages_->ShowMessage(
        BoxText("The profile file could not be kept aside (" + ec.message() +
                "), so the program stops to leave it as it is: " + paths_.ProfileFilePath),
        title());
    return false;
  }
  return true;
}

void MainWindow::loadPreferences() {
  const PrefsLoadResult result = LoadPrefs(paths_.PrefsFilePath);
  prefs_ = result.Prefs;
  // Shown on every start until a shutdown has written the file; the defaults apply.
  if (result.Status == PrefsFileStatus::FirstRun &&
      messages_->AskYesNo(BoxText(WelcomeText), BoxText(WelcomeTitle),
                          MessageLayer::Icon::Information))
    lblHelp_Click();
  mnuHideEmptyCats->setChecked(prefs_.mnuHideEmptyCats);
  mnuSimplifyOutput->setChecked(prefs_.mnuSimplifyOutput);
  mnuSimplifyFurther->setChecked(prefs_.mnuSimplifyFurther);
  mnuCategoryIcons->setChecked(prefs_.mnuCategoryIcons);
  mnuWinLoseIcons->setChecked(prefs_.mnuWinLoseIcons);
  mnuCalcEquityOnCook->setChecked(prefs_.mnuCalcEquityOnCook);
  mnuAutoPFEquityCalc->setChecked(prefs_.mnuAutoPFEquityCalc);
  mnuExactShowdown->setChecked(prefs_.mnuExactShowdown);
  mnuShowCategoryEquity->setChecked(prefs_.mnuShowCategoryEquity);
  mnuColourGridByEquity->setChecked(prefs_.mnuColourGridByEquity);
  txtMyHand->setText(QString::fromStdString(prefs_.txtMyHand));
  txtBoard->setText(QString::fromStdString(prefs_.txtBoard));
  // The default scheme is active; a saved new scheme is reached through the switch command.
  if (!prefs_.ColourSchemeDefault) {
    scheme_.ColourSchemeDefault = true;
    SwitchColourScheme();
  }
}

void MainWindow::storePreferences() {
  prefs_.mnuHideEmptyCats = mnuHideEmptyCats->isChecked();
  prefs_.mnuSimplifyOutput = mnuSimplifyOutput->isChecked();
  prefs_.mnuSimplifyFurther = mnuSimplifyFurther->isChecked();
  prefs_.mnuCategoryIcons = mnuCategoryIcons->isChecked();
  prefs_.mnuWinLoseIcons = mnuWinLoseIcons->isChecked();
  prefs_.mnuCalcEquityOnCook = mnuCalcEquityOnCook->isChecked();
  prefs_.mnuAutoPFEquityCalc = mnuAutoPFEquityCalc->isChecked();
  prefs_.mnuExactShowdown = mnuExactShowdown->isChecked();
  prefs_.mnuShowCategoryEquity = mnuShowCategoryEquity->isChecked();
  prefs_.mnuColourGridByEquity = mnuColourGridByEquity->isChecked();
  prefs_.txtMyHand = txtMyHand->text().toStdString();
  prefs_.txtBoard = txtBoard->text().toStdString();
  prefs_.ColourSchemeDefault = scheme_.ColourSchemeDefault;
}

void MainWindow::saveDataFiles() {
  if (!startedUp_ || saved_) return;
  saved_ = true;
  storePreferences();
  HighlightedButton = nullptr;
  if (const std::error_code ec = SaveProfiles(profiles_, paths_.ProfileFilePath))
    messages_->ShowMessage(BoxText(SaveFailedMessage(paths_.ProfileFilePath, ec)), title());
  if (const std::error_code ec = SavePrefs(prefs_, paths_.PrefsFilePath))
    messages_->ShowMessage(BoxText(SaveFailedMessage(paths_.PrefsFilePath, ec)), title());
}

void MainWindow::closeEvent(QCloseEvent* event) {
  saveDataFiles();
  // No hidden popup may outlive the window.
  if (frmSelCards) frmSelCards->close();
  event->accept();
}

void MainWindow::showMessage(std::string_view text) {
  messages_->ShowMessage(BoxText(text), title());
}

// ---- Card boxes

std::optional<CardInput> MainWindow::ValidateCards() {
  std::string hand = txtMyHand->text().toStdString();
  std::string board = txtBoard->text().toStdString();
  const CardInput input = ReadCardTexts(hand, board);
  if (input.TextsNormalised) {
    txtBoard->setText(QString::fromStdString(board));
    txtMyHand->setText(QString::fromStdString(hand));
  }
  switch (input.Status) {
    case CardInputStatus::Valid:
      txtMyHand->ColourCodeRT();
      txtBoard->ColourCodeRT();
      return input;
    case CardInputStatus::BadBoardLength:
      showMessage(BoardInvalidMessage);
      break;
    case CardInputStatus::BadHandLength:
      showMessage(HandInvalidMessage);
      break;
    case CardInputStatus::BadCard:
      break;
  }
  return std::nullopt;
}

std::optional<CardInput> MainWindow::checkCards() {
  const std::optional<CardInput> input = ValidateCards();
  if (!input) {
    showMessage(texts::BadInput);
    return std::nullopt;
  }
  if (!CheckCardsUnique(input->Hand, input->Board)) {
    showMessage(texts::DuplicateCard);
    return std::nullopt;
  }
  return input;
}

void MainWindow::txtMyHand_Click() { OpenCardPopup(frmSelCards, cardPopupHost(), this, true); }

void MainWindow::txtBoard_Click() { OpenCardPopup(frmSelCards, cardPopupHost(), this, false); }

CardPopupHost MainWindow::cardPopupHost() {
  return {txtMyHand, txtBoard, messages_, &prefs_, [this] { cmdCheckPossibleHands_Click(); }};
}

// ---- Cook and the tree commands

ResultOptions MainWindow::resultOptions() const {
  ResultOptions o;
  o.HideEmptyCats = mnuHideEmptyCats->isChecked();
  o.SimplifyOutput = mnuSimplifyOutput->isChecked();
  o.SimplifyFurther = mnuSimplifyFurther->isChecked();
  o.CategoryIcons = mnuCategoryIcons->isChecked();
  o.WinLoseIcons = mnuWinLoseIcons->isChecked();
  return o;
}

ShowdownMode MainWindow::showdownMode() const {
  return mnuExactShowdown->isChecked() ? ShowdownMode::Exact : ShowdownMode::Classic;
}

void MainWindow::cmdCheckPossibleHands_Click() {
  const PlayerProfile* profile = currentProfilePtr();
  if (!profile) {
    showMessage(texts::NoProfile);
    return;
  }
  const std::optional<CardInput> cards = checkCards();
  if (!cards) return;
  CookAnswer cooked =
      Cook(*profile, cards->Hand, cards->Board, txtMyHand->text().toStdString(),
           txtBoard->text().toStdString(), resultOptions(), showdownMode(), catalogue_, holdings_);
  results_ = std::move(cooked.Tree);
  cookReading(*cards);
  for (const std::string& error : results_.Errors) showMessage(error);
  TV->ShowResults(results_);
  showReadingFigures();
  lblCheckPossibleHands->setText(BoxText(TotalsText(cooked.Counts)));
  if (mnuCalcEquityOnCook->isChecked()) cmdCalcEquity_Click();
}

void MainWindow::TV_KeyUp(int key) {
  if (key != Qt::Key_F3) return;
  const std::optional<QString> answer =
      messages_->AskText(BoxText(SearchPrompt), title(), QString());
  if (!answer) return;  // cancelled: nothing to look for
  showMessage(FindCardInCategories(catalogue_, answer->toStdString()));
}

void MainWindow::TV_MouseUp(Qt::MouseButton button, QPoint globalPos) {
  if (button == Qt::RightButton && TV->topLevelItemCount() > 0) mnuTV->popup(globalPos);
}

void MainWindow::mnuAdd2Range_Click() {
  const QTreeWidgetItem* selected = TV->currentItem();
  if (TV->topLevelItemCount() == 0 || !selected) return;
  std::vector<std::string> handTexts;
  for (const std::string& text : AddToRangeTexts(results_, ResultsView::keyOf(selected)))
    handTexts.push_back(NodeHandText(text));
  beginRangeStep();
  const AddToRangeResult added =
      AddHandTextsToRange(editor_, currentProfilePtr(), handTexts, rangeContext());
  applyRangeUpdate(added.Range);
  endRangeStep(StepAddToRange);
  if (added.Failed) ShowTreeError();
}

void MainWindow::mnuCopyToClipboard_Click() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  clipboard->setText(QString::fromStdString(results_.ClipboardText));
}

void MainWindow::ShowTreeError() {
  TV->viewport()->setCursor(TreeErrorCursor());
  tmrTVError->start();
}

void MainWindow::tmrTVError_Timer() {
  tmrTVError->stop();
  TV->viewport()->unsetCursor();
}

// ---- Calc Equity

void MainWindow::ClearEquityDisplay() {
  lblMyEquity->setAutoFillBackground(false);
  lblMyEquity->setText(QString());
  lbloppEquity->setText(QString());
  for (QWidget* w : {static_cast<QWidget*>(lblMyEquity), static_cast<QWidget*>(lbloppEquity),
                     static_cast<QWidget*>(cmdCalcEquity)})
    w->setToolTip(w->property("helpTip").toString());  // the control's own tooltip
}

void MainWindow::cmdCalcEquity_Click() {
  ClearEquityDisplay();
  const PlayerProfile* profile = currentProfilePtr();
  if (!profile) {
    showMessage(texts::NoProfile);
    return;
  }
  const std::optional<CardInput> cards = checkCards();
  if (!cards || cards->Hand.Rank1 == NoCard) return;

  // The enumeration runs inside this handler, so the busy colour is painted first.
  cmdCalcEquity->setBackColour(CalcEquityBusy);
  cmdCalcEquity->setOpaque(true);
  cmdCalcEquity->repaint();
  ExpandRange(*profile, holdings_);
  RemoveDeadHoldings(holdings_, cards->Hand, cards->Board);
  const CaptionHook caption = [this](std::string_view text) {
    cmdCalcEquity->setText(QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size())));
    cmdCalcEquity->repaint();
  };
  const EquityAnswer answer = readingWanted() ? equityWithReading(*cards, caption)
                                              : CalcEquity(cards->Hand, cards->Board, holdings_,
                                                           preflopTables_, showdownMode(), caption);
  for (const std::string& message : answer.Messages) showMessage(message);
  const double mine = answer.MyEquity, theirs = answer.OppEquity;
  cmdCalcEquity->setBackColour(lblOptions->backColour());
  cmdCalcEquity->setOpaque(HighlightedButton == cmdCalcEquity);

  const EquityLabels labels = EquityLabelsOf(mine, theirs);
  lblMyEquity->setText(QString::fromStdString(labels.Mine));
  lbloppEquity->setText(QString::fromStdString(labels.Theirs));
  const QString reason = QString::fromStdString(labels.Reason);
  // Why no figure shows, when none does; otherwise each control's own tooltip.
  for (QWidget* w : {static_cast<QWidget*>(lblMyEquity), static_cast<QWidget*>(lbloppEquity),
                     static_cast<QWidget*>(cmdCalcEquity)})
    w->setToolTip(reason.isEmpty() ? w->property("helpTip").toString() : reason);
  if (labels.MyColour) {
    QPalette pal = lblMyEquity->palette();
    pal.setColor(QPalette::Window, ToQColor(*labels.MyColour));
    lblMyEquity->setPalette(pal);
  }
  lblMyEquity->setAutoFillBackground(labels.MyColour.has_value());
  showReadingAfterEquity();
}

void MainWindow::tmrCalcEquity_Timer() {
  tmrCalcEquity->stop();
  cmdCalcEquity_Click();
}

void MainWindow::SetBlockColours() {
  PlayerProfile* profile = currentProfilePtr();
  if (!profile) {
    // No range to paint from: the grid keeps what it shows, but no equity stays on show.
    ClearEquityDisplay();
    return;
  }
  applyRangeUpdate(editor_.SetBlockColours(*profile, rangeContext()));
}

// ---- Shell: links, colour schemes, highlight, resizing

void MainWindow::lblHelp_Click() { links_->OpenUrl(GuideUrl()); }

void MainWindow::lblWebsite_Click() { links_->OpenUrl(WebsiteUrl()); }

void MainWindow::SwitchColourScheme() {
  if (scheme_.ColourSchemeDefault) {
    scheme_.ApplyNewScheme();
    mnuSwitchColourScheme->setText(QString::fromUtf8(texts::SwitchToDefaultScheme));
  } else {
    scheme_.ApplyDefaultScheme();
    mnuSwitchColourScheme->setText(QString::fromUtf8(texts::SwitchToNewScheme));
  }
  scheme_.ColourSchemeDefault = !scheme_.ColourSchemeDefault;
  grid_ = BuildHandGrid(scheme_);
  editor_.DeselectAllBlocks();
  SetBlockColours();
}

void MainWindow::HighlightButton(LabelButton* button) {
  if (HighlightedButton == button) return;
  if (HighlightedButton) HighlightedButton->setOpaque(false);
  HighlightedButton = button;
  button->setOpaque(true);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  if (editEventFilter(watched, event)) return true;
  // The bare window background (no control under the mouse) drops the highlight.
  if (watched == central_ && event->type() == QEvent::MouseMove && HighlightedButton) {
    const auto* move = static_cast<QMouseEvent*>(event);
    if (!central_->childAt(move->position().toPoint())) {
      HighlightedButton->setOpaque(false);
      HighlightedButton = nullptr;
    }
  }
  return QMainWindow::eventFilter(watched, event);
}

void MainWindow::resizeEvent(QResizeEvent* event) {
  QMainWindow::resizeEvent(event);
  // The width is fixed and the minimum height set in the constructor; only the tree follows
  // the height, and not while maximised or minimised.
  if (windowState() & (Qt::WindowMaximized | Qt::WindowMinimized)) return;
  const int outerHeightTwips = height() * 15 + FrameHeightTwips;
  TV->setGeometry(TV->x(), TV->y(), TV->width(),
                  TwipsToPixels(outerHeightTwips - TVTop - TVBottomMargin));
}

}  // namespace dv
