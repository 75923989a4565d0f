/*
 * Builds the main window from the control and option tables and turns clicks, keys and timers into
 * calls on session_. A handler typically reads the boxes into plain strings with boxTexts, passes
 * them to the session, and hands the update it gets back to an apply method, which writes texts,
 * colours and messages to the controls. Construction has a fixed order: message, link and file
 * helpers first, then the controls, the menus, the connections that need both, and startUp last.
 * The equity calculation runs inside its click handler, so that handler repaints its button
 * itself. HighlightedButton is shared by the buttons' signals, the event filter, the equity
 * display and shutdown.
 */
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
#include <QLocale>
#include <QMenu>
#include <QMouseEvent>
#include <QTimer>

#include "window/card_box.h"
#include "window/icons.h"
#include "window/qt_colours.h"
#include "window/qt_text.h"
#include "window/range_controls.h"
#include "window/range_text_line.h"
#include "window/results_view.h"
#include "window/window_texts.h"

namespace dv {

namespace {
// Sizes are laid out in twips. At the 15 twips per pixel that resizeEvent uses, the client area is
// 895 by 500 pixels and the frame allowance below, 8010 - 7500 = 510 twips, is 34 pixels.
constexpr int ClientWidthTwips = 13425;
constexpr int ClientHeightTwips = 7500;
// The laid-out outer window is this much taller than its client area (title bar and border).
constexpr int FrameHeightTwips = 8010 - ClientHeightTwips;
constexpr int TVBottomMargin = 777;  // from the outer height, as the resize rule states it
// The grid's captions are a little smaller than the window's font, so that the widest ("AQs")
// keeps a pixel from the block's border; so is the range hint, so its seven lines fit.
constexpr double BlockCaptionPoints = 7.5;
constexpr double HintPoints = 7.5;

const QColor ButtonHighlight = ToQColor(0xFED1A9u);
// Shown from the Started callback in cmdCalcEquity_Click until applyEquityUpdate puts the ordinary
// button colour back.
const QColor CalcEquityBusy = ToQColor(0x00A8EAFFu);
// Save and Delete are plain grey labels without the hover highlight.
const QColor SelectorButtonGrey = ToQColor(0x808080u);

// An empty option means the folder the program runs from, which Qt can only tell once the
// application object exists. The constructor uses the result twice, for the session and for the
// Help tooltip, so both name the same folder.
QString DataFolder(const WindowOptions& options) {
  const QString folder =
      options.dataFolder.isEmpty() ? QCoreApplication::applicationDirPath() : options.dataFolder;
  return QDir::toNativeSeparators(folder);
}

// Reduces the locale's decimal point to the single char the session takes. A comma locale gives
// ','; a separator that is longer than one character or lies outside ASCII, such as U+066B, falls
// back to '.', since a cast to char would garble it.
char LocaleDecimalSeparator() {
  const QString point = QLocale().decimalPoint();
  return point.size() == 1 && point[0].unicode() < 0x80 ? static_cast<char>(point[0].unicode())
                                                        : '.';
}

QRect SpecRect(const ControlSpec& spec) {
  return TwipsRect(spec.Left, spec.Top, spec.Width, spec.Height);
}

QString Title() { return ToQString(texts::Title); }
}  // namespace

MainWindow::MainWindow(const WindowOptions& options, QWidget* parent)
    : QMainWindow(parent),
      session_(DataFolder(options).toLocal8Bit().toStdString(), LocaleDecimalSeparator()) {
  // Must come first: startUp can already ask a question, show a message or open the guide, and
  // each of these goes through a pointer set here.
  setUpSeams(options);
  setUpClientArea();
  createControls();
  lblHelp->setToolTip(ToQString(texts::DataFolder) + DataFolder(options));
  createMenus();
  createEditMenu();
  createReadingControls();
  // Needs the controls and the menu actions, so it follows both createControls and createMenus.
  connectControls();
  connectRangeControls();
  createEditControls();
  // When the user's answer about the profile file ends start-up, the constructor stops here and
  // the window never gets its laid-out size.
  if (!startUp()) return;
  setFixedWidth(TwipsToPixels(ClientWidthTwips));
  setMinimumHeight(TwipsToPixels(ClientHeightTwips));
  resize(TwipsToPixels(ClientWidthTwips), TwipsToPixels(ClientHeightTwips));
}

// Each helper is either borrowed from the options or made here. A borrowed one is kept as a plain
// pointer, so the caller must keep it alive as long as the window may use it; one made here
// belongs to the matching own member, and the working pointer merely refers to it.
void MainWindow::setUpSeams(const WindowOptions& options) {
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
}

void MainWindow::setUpClientArea() {
  setObjectName("Form1");
  setWindowTitle(Title());
  central_ = new QWidget(this);
  central_->setObjectName("Form1Client");
  // The white set in the palette below is painted only because the widget fills its own
  // background.
  central_->setAutoFillBackground(true);
  QPalette pal = central_->palette();
  pal.setColor(QPalette::Window, Qt::white);
  central_->setPalette(pal);
  // Without tracking, Qt sends move events only while a mouse button is held, and eventFilter
  // would not notice the pointer passing over the bare background.
  central_->setMouseTracking(true);
  central_->installEventFilter(this);
  setCentralWidget(central_);
  // Set before any control exists, because children inherit the window's font and createControl
  // copies the inherited font for the grid captions and the hint, changing only the point size.
  QFont font("Verdana");
  font.setPointSizeF(8.25);
  setFont(font);
}

// Start-up, in the order later steps rely on: the profile file and its question, the current
// profile, the preferences (with the welcome and the saved scheme), the boxes' colours, the
// blank equity display, the preflop tables. The data paths, the default scheme and its grid
// came with the session.
bool MainWindow::startUp() {
  // A question comes back only when the profile file needs a decision. The message that follows
  // the answer is shown whether or not start-up goes on; GoOn false leaves before the preferences
  // are loaded and before FinishStartUp.
  if (const std::optional<Question> question = session_.LoadProfileFile()) {
    const ProfileAnswer answer = session_.AnswerProfileFile(ask(*question));
    if (!answer.Message.empty()) showMessage(answer.Message);
    if (!answer.GoOn) return false;
  }
  applySelectorUpdate(session_.ShowFirstProfile(boxTexts()));
  const PrefsUpdate prefs = session_.LoadPreferences(boxTexts());
  if (prefs.Welcome && ask(*prefs.Welcome)) lblHelp_Click();
  // Puts the loaded preferences into the menu and the card boxes. The colouring further down has
  // to wait for this, since it works on the text that is in the boxes.
  applyOptions();
  if (prefs.Scheme) {
    applySchemeCaption();
    applyRangeUpdate(*prefs.Scheme);
  }
  txtMyHand->ColourCodeRT();
  txtBoard->ColourCodeRT();
  ClearEquityDisplay();
  session_.FinishStartUp();
  return true;
}

// ---- Controls, from the control table

LabelButton* MainWindow::addLabelButton(const ControlSpec& spec) {
  // The button is a child of central_, which deletes it and is where control() looks for it. The
  // highlight colour is set once here; showing or dropping the highlight is then only a matter of
  // switching opacity.
  auto* b = new LabelButton(ToQString(spec.Caption), central_);
  b->setBackColour(ButtonHighlight);
  connect(b, &LabelButton::mouseMoved, this, [this, b] { HighlightButton(b); });
  // Leaving a button for any other control drops its highlight, not only the bare background.
  connect(b, &LabelButton::mouseLeft, this, [this, b] {
    // When another button has taken the highlight already, HighlightButton has switched this one
    // off, and a leave signal arriving after that must not clear the pointer to the new button.
    if (HighlightedButton == b) {
      b->setOpaque(false);
      HighlightedButton = nullptr;
    }
  });
  return b;
}

// Makes the widget for one table row and leaves its name and place to createControls. The grid and
// the suit pictures are many widgets from one row, so they name and place themselves and return
// null, which tells createControls to skip them.
QWidget* MainWindow::createControl(const ControlSpec& spec) {
  switch (spec.Kind) {
    case ControlKind::LabelButton:
      return addLabelButton(spec);
    case ControlKind::GreyButton: {
      auto* b = new LabelButton(ToQString(spec.Caption), central_);
      b->setBackColour(SelectorButtonGrey);
      b->setOpaque(true);
      b->hide();  // the first lookup decides which one shows
      return b;
    }
    case ControlKind::Label:
      return new QLabel(ToQString(spec.Caption), central_);
    case ControlKind::TopLabel:
    case ControlKind::Hint: {
      auto* l = new QLabel(ToQString(spec.Caption), central_);
      l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
      l->setWordWrap(spec.Kind == ControlKind::Hint);
      if (spec.Kind == ControlKind::Hint) {
        // A little smaller than the window's font, so its seven lines fit the laid-out box.
        QFont f = l->font();
        f.setPointSizeF(HintPoints);
        l->setFont(f);
      }
      return l;
    }
    case ControlKind::CardBox:
      return new CardBox(central_);
    case ControlKind::ResultsView:
      return new ResultsView(central_);
    case ControlKind::Slider: {
      auto* s = new RangeSlider(central_);
      // The slider's value counts from zero, so its last position is one below the number of
      // rankings.
      s->setRange(0, RankingCount - 1);
      return s;
    }
    case ControlKind::RangeBox:
      return new RangeBox(central_);
    case ControlKind::RangeTextLine:
      return new RangeTextLine(central_);
    case ControlKind::Histogram:
      return new EquityHistogramView(central_);
    case ControlKind::PlayerBox: {
      auto* p = new PlayerBox(central_);
      p->setEditText(ToQString(spec.Caption));
      return p;
    }
    case ControlKind::Grid:
      for (int i = 0; i < BlockCount; ++i) {
        auto* b = new LabelButton(QString(), central_);
        // The blocks share one object name, so the index property is what tells them apart when
        // they are looked up through Qt.
        b->setObjectName(ToQString(spec.Name));
        b->setProperty("index", i);
        b->setIndex(i);
        b->setGeometry(TwipsRect(spec.Left + GridPitch * BlockColumn(i),
                                 spec.Top + GridPitch * BlockRow(i), spec.Width, spec.Height));
        b->setOpaque(true);
        QFont f = b->font();
        f.setPointSizeF(BlockCaptionPoints);
        b->setFont(f);
        PFHand[i] = b;
      }
      // Runs after the loop because it writes to every entry of PFHand, which must be filled by
      // then.
      applyGridCaptions();
      return nullptr;
    case ControlKind::SuitPictures: {
      // Picture k shows suit k / 4 (row) with suit k % 4 (column).
      const SuitPictureTable& pictures = BuildSuitPictureTable();
      for (int k = 0; k < SuitPictureCount; ++k) {
        auto* p = new SuitPictureButton(pictures[k].Suit1, pictures[k].Suit2, central_);
        p->setObjectName(ToQString(spec.Name));
        p->setProperty("index", k);
        p->setIndex(k);
        // Four pictures to a row: k = 6 gives column 6 % 4 = 2 and row 6 / 4 = 1, so it sits two
        // pitches right of and one pitch below the first.
        p->setGeometry(TwipsRect(spec.Left + PicturePitchX * (k % 4),
                                 spec.Top + PicturePitchY * (k / 4), spec.Width, spec.Height));
        p->setOpaque(true);
        p->hide();
        picSuit[k] = p;
      }
      return nullptr;
    }
  }
  return nullptr;
}

// Finds a control by type and name among the direct children of central_. A wrong name or a type
// that does not match compiles but gives null, and createControls uses several of the results at
// once, so a renamed table row needs the same change in the lookups.
template <class T>
T* MainWindow::control(std::string_view name) const {
  return central_->findChild<T*>(ToQString(name), Qt::FindDirectChildrenOnly);
}

void MainWindow::createControls() {
  // All rows are created, named and placed before the first lookup below, because control() finds
  // widgets by the name set in this loop.
  for (const ControlSpec& spec : ControlTable) {
    if (QWidget* w = createControl(spec)) {
      w->setObjectName(ToQString(spec.Name));
      w->setGeometry(SpecRect(spec));
    }
  }
  lblOptions = control<LabelButton>("lblOptions");
  lblHelp = control<LabelButton>("lblHelp");
  lblWebsite = control<LabelButton>("lblWebsite");
  lblMyHand = control<QLabel>("lblMyHand");
  txtMyHand = control<CardBox>("txtMyHand");
  lblBoardCards = control<QLabel>("lblBoardCards");
  txtBoard = control<CardBox>("txtBoard");
  cmdCheckPossibleHands = control<LabelButton>("cmdCheckPossibleHands");
  cmdCalcEquity = control<LabelButton>("cmdCalcEquity");
  lblCheckPossibleHands = control<QLabel>("lblCheckPossibleHands");
  lblMyEquity = control<QLabel>("lblMyEquity");
  lbloppEquity = control<QLabel>("lbloppEquity");
  TV = control<ResultsView>("TV");
  Slider1 = control<RangeSlider>("Slider1");
  txtRange = control<RangeBox>("txtRange");
  lblDelete = control<LabelButton>("lblDelete");
  lblSave = control<LabelButton>("lblSave");
  cmbPlayer = control<PlayerBox>("cmbPlayer");
  cmdAll = control<LabelButton>("cmdAll");
  cmdAnySuited = control<LabelButton>("cmdAnySuited");
  cmdAnyBroadway = control<LabelButton>("cmdAnyBroadway");
  cmdAnyPair = control<LabelButton>("cmdAnyPair");
  cmdClearOnBlocks = control<LabelButton>("cmdClearOnBlocks");
  cmdClearAllBlocks = control<LabelButton>("cmdClearAllBlocks");
  cmdClearSeenBlocks = control<LabelButton>("cmdClearSeenBlocks");
  lblSeen = control<QLabel>("lblSeen");
  txtRangeText = control<RangeTextLine>("txtRangeText");
  lblRangeCounts = control<QLabel>("lblRangeCounts");
  lblRangeTextError = control<QLabel>("lblRangeTextError");
  picEquityHistogram = control<EquityHistogramView>("picEquityHistogram");

  // What the table does not say: the links' pointer, the start-up texts.
  lblHelp->setCursor(Qt::PointingHandCursor);
  lblWebsite->setCursor(Qt::PointingHandCursor);
  // The totals' text starts a pixel below the window's top edge (two would let its third line
  // reach "Opponent Range:" below it).
  lblCheckPossibleHands->setContentsMargins(0, 1, 0, 0);
  lblSeen->hide();
  // These are the session's values before the saved preferences are loaded; applyOptions fills
  // both boxes again once startUp has them.
  txtMyHand->setText(ToQString(session_.Prefs().txtMyHand));
  txtBoard->setText(ToQString(session_.Prefs().txtBoard));

  // With an interval of one millisecond the calculation starts from the event loop instead of
  // inside the code that starts the timer, so that code can return first.
  tmrCalcEquity = new QTimer(this);
  tmrCalcEquity->setObjectName("tmrCalcEquity");
  tmrCalcEquity->setSingleShot(true);
  tmrCalcEquity->setInterval(1);
  tmrTVError = new QTimer(this);
  tmrTVError->setObjectName("tmrTVError");
  tmrTVError->setSingleShot(true);
  // How long the error pointer from ShowTreeError stays over the results, in milliseconds.
  tmrTVError->setInterval(550);
  tmrSliderMoving = new QTimer(this);
  tmrSliderMoving->setObjectName("tmrSliderMoving");
  // The one timer here that is not single-shot: once started it fires every 10 milliseconds until
  // it is stopped.
  tmrSliderMoving->setInterval(10);
  tmrSaveProfiles = new QTimer(this);
  tmrSaveProfiles->setObjectName("tmrSaveProfiles");
  tmrSaveProfiles->setSingleShot(true);
  // Starting a running QTimer begins its interval again, so starts less than a second apart end in
  // a single save.
  tmrSaveProfiles->setInterval(1000);
}

// ---- Menus, the option items from their table

void MainWindow::createMenus() {
  mnuTV = new QMenu(ToQString(texts::TVMenu), this);
  mnuTV->setObjectName("mnuTV");
  mnuAdd2Range = mnuTV->addAction(ToQString(texts::AddToRange));
  mnuAdd2Range->setObjectName("mnuAdd2Range");
  mnuCopyToClipboard = mnuTV->addAction(ToQString(texts::CopyToClipboard));
  mnuCopyToClipboard->setObjectName("mnuCopyToClipboard");

  mnuOptions = new QMenu(ToQString(texts::Options), this);
  mnuOptions->setObjectName("mnuOptions");
  const auto submenu = [](QMenu* parent, const char* name, const char* caption) {
    QMenu* m = parent->addMenu(ToQString(caption));
    m->setObjectName(name);
    return m;
  };
  QMenu* display = submenu(mnuOptions, "mnuDisplayOptions", texts::DisplayOptions);
  QMenu* simplify = submenu(display, "mnuSimplify", texts::Simplify);
  QMenu* appearance = submenu(mnuOptions, "mnuAppearance", texts::Appearance);
  QMenu* operation = submenu(mnuOptions, "mnuOperation", texts::Operation);
  // Maps the table's menu value to the menu built above. Operation leaves the switch and is
  // returned at the end, so the lambda gives a menu for every value.
  const auto menuOf = [&](OptionMenu menu) {
    switch (menu) {
      case OptionMenu::DisplayOptions:
        return display;
      case OptionMenu::Simplify:
        return simplify;
      case OptionMenu::Appearance:
        return appearance;
      case OptionMenu::Operation:
        break;
    }
    return operation;
  };
  for (std::size_t i = 0; i < OptionItems.size(); ++i) {
    const OptionItem& item = OptionItems[i];
    QAction* a = menuOf(item.Menu)->addAction(ToQString(item.Caption));
    a->setObjectName(ToQString(item.Name));
    a->setCheckable(true);
    // The check mark is set before the connection below is made, so filling the menu does not
    // write the preference back. Field is a pointer to a member of Preferences: the same table
    // entry reads the option here, stores it in the handler and refreshes it in applyOptions.
    a->setChecked(session_.Prefs().*item.Field);
    // A checkable action inverts its own check mark; the session keeps it as the preference
    // before anything else hears of the change.
    connect(a, &QAction::toggled, this,
            [this, field = item.Field](bool on) { session_.SetOption(field, on); });
    optionActions_[i] = a;
    // The scheme command has no check mark and so no row of its own; it is added straight after
    // the flagged item to get its place in the menu. One row must carry this flag, because
    // applySchemeCaption uses the action without a null check.
    if (item.SchemeSwitchNext) {
      mnuSwitchColourScheme = menuOf(item.Menu)->addAction(QString());
      mnuSwitchColourScheme->setObjectName("mnuSwitchColourScheme");
    }
  }
  // The scheme command was added with an empty caption, which is filled in here.
  applySchemeCaption();
}

void MainWindow::connectControls() {
  connect(cmdCheckPossibleHands, &LabelButton::clicked, this,
          [this] { cmdCheckPossibleHands_Click(); });
  connect(cmdCalcEquity, &LabelButton::clicked, this, [this] { cmdCalcEquity_Click(); });
  connect(lblOptions, &LabelButton::clicked, this, [this] { mnuOptions->popup(QCursor::pos()); });
  connect(lblHelp, &LabelButton::clicked, this, &MainWindow::lblHelp_Click);
  connect(lblWebsite, &LabelButton::clicked, this, &MainWindow::lblWebsite_Click);
  // A text edit receives its mouse events on the viewport, so the click is watched there and not
  // on the box itself.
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
  // While the card popup is open for a box, Escape there cancels it and the tiles follow what
  // is typed.
  for (CardBox* box : {txtMyHand, txtBoard}) {
    // Both boxes share one popup, frmSelCards. Each handler remembers which box it serves and
    // compares that with the popup's current box, so typing in the board box does not change tiles
    // picked for the hand.
    const bool forMyHand = box == txtMyHand;
    connect(box, &CardBox::keyDown, this, [this, forMyHand](int key) {
      if (key == Qt::Key_Escape && frmSelCards && frmSelCards->selection().ForMyHand() == forMyHand)
        frmSelCards->cmdCancel_Click();
    });
    connect(box, &QTextEdit::textChanged, this, [this, box, forMyHand] {
      if (frmSelCards && frmSelCards->selection().ForMyHand() == forMyHand)
        frmSelCards->followText(box->text());
    });
  }

  connect(TV, &ResultsView::keyUp, this, &MainWindow::TV_KeyUp);
  connect(TV, &ResultsView::mouseUp, this, &MainWindow::TV_MouseUp);
  connect(mnuAdd2Range, &QAction::triggered, this, &MainWindow::mnuAdd2Range_Click);
  connect(mnuCopyToClipboard, &QAction::triggered, this, &MainWindow::mnuCopyToClipboard_Click);
  connect(tmrTVError, &QTimer::timeout, this, &MainWindow::tmrTVError_Timer);
  connect(tmrCalcEquity, &QTimer::timeout, this, &MainWindow::tmrCalcEquity_Timer);
  connect(tmrSaveProfiles, &QTimer::timeout, this, &MainWindow::saveProfileFile);

  // Uses triggered and not toggled: setChecked in applyOptions emits only toggled, so loading
  // preferences starts no cook. On a user's click Qt emits toggled first, so the session already
  // holds the new option when the cook runs.
  for (std::size_t i = 0; i < OptionItems.size(); ++i)
    if (OptionItems[i].RerunsCook)
      connect(optionActions_[i], &QAction::triggered, this,
              [this] { cmdCheckPossibleHands_Click(); });
  connect(mnuSwitchColourScheme, &QAction::triggered, this, &MainWindow::SwitchColourScheme);
}

// ---- Applying updates

BoxTexts MainWindow::boxTexts() const {
  // The order is hand, board, range. All three are strings, so a swap would still compile.
  return {FromQString(txtMyHand->text()), FromQString(txtBoard->text()),
          FromQString(txtRange->text())};
}

void MainWindow::showMessage(std::string_view text) {
  messages_->ShowMessage(BoxText(text), Title());
}

void MainWindow::showMessages(const std::vector<std::string>& texts) {
  for (const std::string& text : texts) showMessage(text);
}

bool MainWindow::ask(const Question& question) {
  // A question without a title of its own gets the window's title.
  const QString title = question.Title.empty() ? Title() : BoxText(question.Title);
  return question.Information
             ? messages_->AskYesNo(BoxText(question.Text), title, MessageLayer::Icon::Information)
             : messages_->AskYesNo(BoxText(question.Text), title);
}

// Copies the preferences into the menu and the card boxes. An option whose check mark changes
// emits toggled, which stores the value just read back into the session, so nothing is altered by
// it.
void MainWindow::applyOptions() {
  const Preferences& prefs = session_.Prefs();
  for (std::size_t i = 0; i < OptionItems.size(); ++i)
    optionActions_[i]->setChecked(prefs.*OptionItems[i].Field);
  txtMyHand->setText(ToQString(prefs.txtMyHand));
  txtBoard->setText(ToQString(prefs.txtBoard));
}

void MainWindow::applyGridCaptions() {
  for (int i = 0; i < BlockCount; ++i) {
    PFHand[i]->setText(ToQString(session_.Grid().Captions[i]));
    PFHand[i]->setBackColour(ToQColor(session_.Grid().BlockBaseColours[i]));
  }
}

void MainWindow::applySchemeCaption() {
  // The caption always names the scheme that is not active.
  mnuSwitchColourScheme->setText(ToQString(session_.Scheme().ColourSchemeDefault
                                               ? texts::SwitchToNewScheme
                                               : texts::SwitchToDefaultScheme));
}

// Carries out a check of the typed cards. Replacement texts go in before the colouring, which
// works on the text then present, and the messages come last, so the boxes are already up to date
// behind them. A text that is not set leaves its box alone.
void MainWindow::applyCardCheck(const CardCheck& check) {
  if (check.BoardText) txtBoard->setText(ToQString(*check.BoardText));
  if (check.MyHandText) txtMyHand->setText(ToQString(*check.MyHandText));
  if (check.ColourBoxes) {
    txtMyHand->ColourCodeRT();
    txtBoard->ColourCodeRT();
  }
  showMessages(check.Messages);
}

void MainWindow::applyCookUpdate(const CookUpdate& update) {
  applyCardCheck(update.Cards);
  showMessages(update.Messages);
  if (update.ShowTree) {
    TV->ShowResults(session_.Results());
    showReadingFigures();
    lblCheckPossibleHands->setText(BoxText(update.TotalsText));
  }
  // Comes last, so the tree and the totals are in place before the calculation keeps the window
  // busy.
  if (update.RunCalcEquity) cmdCalcEquity_Click();
}

void MainWindow::applyEquityUpdate(const EquityUpdate& update) {
  applyCardCheck(update.Cards);
  showMessages(update.Messages);
  // Ends the busy look. The colour is copied from lblOptions, which keeps the normal highlight
  // colour, and the button stays opaque only if it is the highlighted one at this moment.
  if (update.Ran) {
    cmdCalcEquity->setBackColour(lblOptions->backColour());
    cmdCalcEquity->setOpaque(HighlightedButton == cmdCalcEquity);
  }
  // Without labels the display stays as cmdCalcEquity_Click blanked it.
  if (!update.Labels) return;
  const EquityLabels& labels = *update.Labels;
  lblMyEquity->setText(ToQString(labels.Mine));
  lbloppEquity->setText(ToQString(labels.Theirs));
  const QString reason = ToQString(labels.Reason);
  // Why no figure shows, when none does; otherwise each control's own tooltip.
  for (QWidget* w : {static_cast<QWidget*>(lblMyEquity), static_cast<QWidget*>(lbloppEquity),
                     static_cast<QWidget*>(cmdCalcEquity)})
    w->setToolTip(reason.isEmpty() ? w->property("helpTip").toString() : reason);
  if (labels.MyColour) {
    QPalette pal = lblMyEquity->palette();
    pal.setColor(QPalette::Window, ToQColor(*labels.MyColour));
    lblMyEquity->setPalette(pal);
  }
  // Without a colour the fill is switched off, so a colour left in the palette by an earlier
  // result is not painted.
  lblMyEquity->setAutoFillBackground(labels.MyColour.has_value());
  showReadingAfterEquity();
}

// ---- Shutdown

void MainWindow::saveDataFiles() {
  // A session that has not finished starting up saves nothing at close, so half-loaded state does
  // not reach the files.
  if (!session_.StartedUp()) return;
  HighlightedButton = nullptr;
  // A delayed profile save still waiting is dropped, so it cannot run after the save at close.
  tmrSaveProfiles->stop();
  showMessages(session_.SaveAtClose(boxTexts()));
}

void MainWindow::saveDataFilesNow() { showMessages(session_.SaveNow(boxTexts())); }

// Stops the timer first, so a call that does not come from the timer also cancels a pending save.
// The selector is refreshed before any message appears.
void MainWindow::saveProfileFile() {
  tmrSaveProfiles->stop();
  const ProfileSave saved = session_.SaveProfileFile(FromQString(cmbPlayer->currentText()));
  if (saved.Selector) applySelectorUpdate(*saved.Selector);
  showMessages(saved.Messages);
}

void MainWindow::closeEvent(QCloseEvent* event) {
  saveDataFiles();
  // No hidden popup may outlive the window.
  if (frmSelCards) frmSelCards->close();
  // Accepted whatever the save reported: its messages are shown, but they do not keep the window
  // open.
  event->accept();
}

// ---- Card boxes

void MainWindow::txtMyHand_Click() { OpenCardPopup(frmSelCards, cardPopupHost(), this, true); }

void MainWindow::txtBoard_Click() { OpenCardPopup(frmSelCards, cardPopupHost(), this, false); }

// Gives the popup what it needs from this window. The values are matched by position, the
// preferences are passed as a pointer and not as a copy, and the callbacks capture this, so the
// popup must not be used after the window is gone.
CardPopupHost MainWindow::cardPopupHost() {
  return {txtMyHand,
          txtBoard,
          messages_,
          &session_.Prefs(),
          [this] { cmdCheckPossibleHands_Click(); },
          [this] { ClearEquityDisplay(); },
          {cmdCheckPossibleHands, cmdCalcEquity}};
}

// ---- Cook, Calc Equity and the tree commands

void MainWindow::cmdCheckPossibleHands_Click() { applyCookUpdate(session_.Cook(boxTexts())); }

// F3 asks for a card text and looks it up in the session. If the tree has no row for the key
// found, the selection stays as it was and the message is still shown.
void MainWindow::TV_KeyUp(int key) {
  if (key != Qt::Key_F3) return;
  const std::optional<QString> answer = messages_->AskText(BoxText(SearchPrompt), Title(), {});
  if (!answer) return;  // cancelled: nothing to look for
  const CardSearch found = session_.FindCard(FromQString(*answer));
  // The holding is shown selected behind the message that names its category.
  if (QTreeWidgetItem* item = TV->itemByKey(found.HoldingKey)) {
    TV->setCurrentItem(item);
    TV->scrollToItem(item);
  }
  showMessage(found.Message);
}

// The menu opens only when there are results, since its commands work on them.
void MainWindow::TV_MouseUp(Qt::MouseButton button, QPoint globalPos) {
  if (button == Qt::RightButton && TV->topLevelItemCount() > 0) mnuTV->popup(globalPos);
}

void MainWindow::mnuAdd2Range_Click() {
  const QTreeWidgetItem* selected = TV->currentItem();
  if (TV->topLevelItemCount() == 0 || !selected) return;
  const AddToRangeResult added = session_.AddToRange(ResultsView::keyOf(selected), boxTexts());
  // The range is applied even if the addition failed; the failure itself is signalled only by the
  // pointer over the tree.
  applyRangeUpdate(added.Range);
  if (added.Failed) ShowTreeError();
}

void MainWindow::mnuCopyToClipboard_Click() {
  QClipboard* clipboard = QGuiApplication::clipboard();
  clipboard->clear();
  // Copies the text the session keeps with its results, whatever is selected in the tree.
  clipboard->setText(ToQString(session_.Results().ClipboardText));
}

// The pointer is set on the viewport, the part of the tree that lies under the mouse. A second
// error while it shows starts the timer afresh and so keeps it up longer.
void MainWindow::ShowTreeError() {
  TV->viewport()->setCursor(TreeErrorCursor());
  tmrTVError->start();
}

void MainWindow::tmrTVError_Timer() {
  tmrTVError->stop();
  TV->viewport()->unsetCursor();
}

// Removes figures that may no longer fit the cards. The tooltips are reset as well, because
// applyEquityUpdate may have replaced them with the reason why no figure was shown.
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
  // The enumeration runs inside this handler, so the busy colour is painted before it starts
  // and the button's caption repainted as it goes.
  EquityProgress progress;
  // Calls repaint and not update, because update only queues a paint for the event loop, which
  // does not run again until the calculation has returned.
  progress.Started = [this] {
    cmdCalcEquity->setBackColour(CalcEquityBusy);
    cmdCalcEquity->setOpaque(true);
    cmdCalcEquity->repaint();
  };
  progress.Caption = [this](std::string_view text) {
    cmdCalcEquity->setText(ToQString(text));
    cmdCalcEquity->repaint();
  };
  applyEquityUpdate(session_.CalcEquity(boxTexts(), progress));
}

void MainWindow::tmrCalcEquity_Timer() {
  tmrCalcEquity->stop();
  cmdCalcEquity_Click();
}

void MainWindow::SetBlockColours() { applyRangeUpdate(session_.SetBlockColours(boxTexts())); }

// ---- Shell: links, colour schemes, highlight, resizing

void MainWindow::openLink(const QUrl& url) {
  // On failure the user is given the address to open by hand, as a local path when it is the
  // bundled guide.
  if (!links_->OpenUrl(url)) showMessage(FromQString(LinkFailedMessage(url)));
}

void MainWindow::lblHelp_Click() { openLink(GuideUrl()); }

void MainWindow::lblWebsite_Click() { openLink(WebsiteUrl()); }

void MainWindow::SwitchColourScheme() {
  // The session switches first, because applySchemeCaption reads the active scheme from it and
  // names the other one.
  const RangeUpdate update = session_.SwitchColourScheme(boxTexts());
  applySchemeCaption();
  applyRangeUpdate(update);
}

// Keeps at most one button highlighted by switching the previous one off. The early return matters
// because this is called for each mouse move over a button.
void MainWindow::HighlightButton(LabelButton* button) {
  if (HighlightedButton == button) return;
  if (HighlightedButton) HighlightedButton->setOpaque(false);
  HighlightedButton = button;
  button->setOpaque(true);
}

bool MainWindow::eventFilter(QObject* watched, QEvent* event) {
  // The editing code sees each event first, and an event it consumes goes no further. The
  // highlight check below consumes nothing.
  if (editEventFilter(watched, event)) return true;
  // The bare window background (no control under the mouse) drops the highlight.
  if (watched == central_ && event->type() == QEvent::MouseMove && HighlightedButton) {
    const auto* move = static_cast<QMouseEvent*>(event);
    // The event was sent to central_, so its position is already in the coordinates childAt
    // expects.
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
  if (!TV) return;
  // height() leaves out the frame, while the bottom margin is measured from the outer height. For
  // 500 pixels: 500 * 15 + 510 = 8010, less 777 leaves 7233 twips, from which the tree's top is
  // taken. At 600 pixels it is 8733, so the tree gains the full 1500 twips, or 100 pixels.
  const int outerHeightTwips = height() * 15 + FrameHeightTwips;
  // The top comes from the table in twips, not from the widget, whose position is already in whole
  // pixels.
  const ControlSpec& tree = Control("TV");
  TV->setGeometry(TV->x(), TV->y(), TV->width(),
                  TwipsToPixels(outerHeightTwips - tree.Top - TVBottomMargin));
}

}  // namespace dv
