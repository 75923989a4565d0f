/*
 * Holds the state behind one window and turns window events into calls that return what to show.
 * Box texts come in with the calls; profiles, preferences, the last cooked tree, the equity
 * reading and the undo steps stay here. Cook and CalcEquity check the profile and the cards before
 * calculating, and stamp a reading with the spot it belongs to, so later queries can tell whether
 * it still applies. Slider, percentage, filter and import changes run between beginStep and
 * endStep. Saving merges with the profile file and writes nothing before FinishStartUp or after
 * SaveAtClose.
 */
#include "session/session.h"

#include <utility>

#include "cook/cook.h"
#include "equity/calc_equity.h"
#include "eval/evaluation.h"
#include "reading/next_card.h"
#include "reading/range_filter.h"
#include "session/session_texts.h"
#include "session/tree_commands.h"
#include "storage/file_io.h"
#include "storage/profile_text.h"

namespace dv {

namespace {
// The undo step of an import: the title of its menu item.
constexpr std::string_view ImportStepLabel = "Import Profiles";

std::string KeptAsideFailedMessage(const std::error_code& error, std::string_view path) {
  return "The profile file could not be kept aside (" + error.message() +
         "), so the program stops to leave it as it is: " + std::string(path);
}
}  // namespace

Session::Session(std::string_view folder, char decimalSeparator)
    : decimalSeparator_(decimalSeparator), paths_(SetDataPaths(folder)) {
  // The flag and the colours are set separately here, as in SwitchColourScheme, and must agree.
  // The grid is built after them because it is made from the scheme.
  scheme_.ColourSchemeDefault = true;
  scheme_.ApplyDefaultScheme();
  grid_ = BuildHandGrid(scheme_);
}

bool Session::hasCurrent() const {
  return currentProfile_ >= 0 && currentProfile_ < profiles_.ProfileCount();
}

// Null when no profile is current. The pointer leads into profiles_, so fetch it again after a
// call that may add profiles or replace the list.
PlayerProfile* Session::current() {
  return hasCurrent() ? &profiles_.Profiles[currentProfile_] : nullptr;
}

const PlayerProfile* Session::CurrentProfilePtr() const {
  return hasCurrent() ? &profiles_.Profiles[currentProfile_] : nullptr;
}

// Refills the one context member and returns a reference to it, so the next call overwrites what
// an earlier one returned. The range text is kept in contextText_ first, which frees the context
// from the lifetime of boxes.
const RangeContext& Session::context(const BoxTexts& boxes) {
  contextText_ = boxes.RangeText;
  context_.RangeText = contextText_;
  context_.BoardEmpty = boxes.Board.empty();
  context_.AutoPreflopEquity = prefs_.mnuAutoPFEquityCalc;
  context_.DecimalSeparator = decimalSeparator_;
  return context_;
}

// ---- Start-up and close

std::optional<Question> Session::LoadProfileFile() {
  const ProfileLoadResult result = LoadProfiles(profiles_, paths_.ProfileFilePath, &savedStamp_);
  // Together with the stamp this copy is the base for later merges and for the test whether
  // anything changed. It is taken before ShowFirstProfile can add a profile, so such a profile
  // counts as a change to be saved.
  savedProfiles_ = profiles_;
  backupSuffix_ = result.BackupSuffix;
  switch (result.Status) {
    case ProfileFileStatus::Loaded:
    case ProfileFileStatus::Missing:
      return std::nullopt;
    case ProfileFileStatus::VersionMismatch:
    case ProfileFileStatus::Damaged:
      break;
  }
  return Question{result.Message, {}, false};
}

// Answers the question of LoadProfileFile. The first member of the result tells whether to
// continue; it is false as well when the old file cannot be kept aside, and the file is then not
// overwritten.
ProfileAnswer Session::AnswerProfileFile(bool yes) {
  // No: end the program and leave the file exactly as it is.
  if (!yes) return {false, {}};
  // Keep what the user had, damaged or of another version, before anything can overwrite it.
  if (const std::error_code ec = KeepDamagedProfileFile(paths_.ProfileFilePath, backupSuffix_))
    return {false, KeptAsideFailedMessage(ec, paths_.ProfileFilePath)};
  savedStamp_ = FileStamp{};  // no file there now
  return {true, {}};
}

SelectorUpdate Session::ShowFirstProfile(const BoxTexts& boxes) {
  currentProfile_ = FirstProfile(profiles_);
  const std::string name = profiles_.Profiles[currentProfile_].Name;
  return RefillPlayerSelector(profiles_, currentProfile_, name, editor_, context(boxes));
}

PrefsUpdate Session::LoadPreferences(const BoxTexts& boxes) {
  const PrefsLoadResult result = LoadPrefs(paths_.PrefsFilePath);
  prefs_ = result.Prefs;
  PrefsUpdate update;
  // Shown on every start until a shutdown has written the file; the defaults apply.
  if (result.Status == PrefsFileStatus::FirstRun)
    update.Welcome = Question{std::string(WelcomeText), std::string(WelcomeTitle), true};
  // The default scheme is active; a saved new scheme is reached through the switch command.
  if (!prefs_.ColourSchemeDefault) {
    // The boxes may not show the saved hand and board yet, so the switch is given the saved texts;
    // otherwise the context would judge the board by what the boxes hold now.
    BoxTexts shown = boxes;
    shown.MyHand = prefs_.txtMyHand;
    shown.Board = prefs_.txtBoard;
    update.Scheme = SwitchColourScheme(shown);
  }
  return update;
}

// Opens the way for saving: until startedUp_ is set, SaveNow and SaveProfileFile return without
// writing, so a program ended during start-up saves neither file.
void Session::FinishStartUp() {
  // A failed load leaves the tables empty; Calc Equity before the flop then reports it.
  (void)LoadPreflopTables(preflopTables_);
  startedUp_ = true;
}

ProfileSave Session::SaveProfileFile(std::string_view selectorText) {
  ProfileSave save;
  if (!startedUp_ || saved_ || profiles_.Profiles == savedProfiles_.Profiles) return save;
  bool listChanged = false;
  save.Messages = writeProfileFile(&listChanged);
  // The list shows what came in; the current profile keeps its entry, a name being typed stays.
  if (listChanged)
    save.Selector = ListChangedUnderSelector(profiles_, CurrentProfile(), selectorText);
  return save;
}

// listChanged may be null. It is not written on an error, so the caller must set it to false
// beforehand.
std::vector<std::string> Session::writeProfileFile(bool* listChanged) {
  ProfileSaveOutcome saved =
      SaveProfilesMerged(paths_.ProfileFilePath, savedProfiles_, savedStamp_, profiles_);
  // Leaves before the members change, so the next save starts from the same base and stamp and
  // tries the merge again.
  if (saved.Error) return {SaveFailedMessage(paths_.ProfileFilePath, saved.Error)};
  // Compared before the move below, while profiles_ still holds the session's own list. Afterwards
  // the merged list is both the working list and the base for the next save.
  if (listChanged) *listChanged = !(saved.Merge.List.Profiles == profiles_.Profiles);
  profiles_ = std::move(saved.Merge.List);
  savedProfiles_ = profiles_;
  savedStamp_ = saved.Stamp;
  if (saved.Merge.Message.empty()) return {};
  return {std::move(saved.Merge.Message)};
}

std::vector<std::string> Session::SaveAtClose(const BoxTexts& boxes) {
  std::vector<std::string> messages = SaveNow(boxes);
  // Once set, further saves do nothing. Closing before start-up has finished leaves it false, as
  // nothing was written then.
  saved_ = startedUp_;
  return messages;
}

// Writes both files whether or not anything changed. The box texts and the scheme are copied into
// the preferences first, since these are tracked elsewhere while the program runs. A failure with
// one file does not keep the other from being written; the messages of both are collected.
std::vector<std::string> Session::SaveNow(const BoxTexts& boxes) {
  if (!startedUp_ || saved_) return {};
  prefs_.txtMyHand = boxes.MyHand;
  prefs_.txtBoard = boxes.Board;
  prefs_.ColourSchemeDefault = scheme_.ColourSchemeDefault;
  std::vector<std::string> messages = writeProfileFile();
  if (const std::error_code ec = SavePrefs(prefs_, paths_.PrefsFilePath))
    messages.push_back(SaveFailedMessage(paths_.PrefsFilePath, ec));
  return messages;
}

// ---- Options

void Session::SetOption(bool Preferences::*field, bool on) { prefs_.*field = on; }

RangeUpdate Session::SwitchColourScheme(const BoxTexts& boxes) {
  // The flag still names the scheme in use, so the other one is applied and the flag turned
  // afterwards. Turning it first would apply the present scheme again.
  if (scheme_.ColourSchemeDefault)
    scheme_.ApplyNewScheme();
  else
    scheme_.ApplyDefaultScheme();
  scheme_.ColourSchemeDefault = !scheme_.ColourSchemeDefault;
  grid_ = BuildHandGrid(scheme_);
  editor_.DeselectAllBlocks();
  return SetBlockColours(boxes);
}

ResultOptions Session::CurrentResultOptions() const {
  ResultOptions o;
  o.HideEmptyCats = prefs_.mnuHideEmptyCats;
  o.SimplifyOutput = prefs_.mnuSimplifyOutput;
  o.SimplifyFurther = prefs_.mnuSimplifyFurther;
  o.CategoryIcons = prefs_.mnuCategoryIcons;
  o.WinLoseIcons = prefs_.mnuWinLoseIcons;
  return o;
}

ShowdownMode Session::CurrentShowdownMode() const {
  return prefs_.mnuExactShowdown ? ShowdownMode::Exact : ShowdownMode::Classic;
}

// ---- Cook, Calc Equity, the tree

CardCheck Session::CheckCards(const BoxTexts& boxes) {
  CardCheck check;
  // Copies, because ReadCardTexts may rewrite them. The rewritten texts go back in the update for
  // the boxes, even when the cards are then refused.
  std::string hand = boxes.MyHand;
  std::string board = boxes.Board;
  const CardInput input = ReadCardTexts(hand, board);
  if (input.TextsNormalised) {
    check.MyHandText = hand;
    check.BoardText = board;
  }
  if (input.Status != CardInputStatus::Valid) {
    const std::string_view message = CardInputMessage(input.Status);
    if (!message.empty()) check.Messages.emplace_back(message);
    check.Messages.emplace_back(texts::BadInput);
    return check;
  }
  // Set before the duplicate test: readable cards get their colours even if one occurs twice.
  // Cards alone tells callers that the check passed.
  check.ColourBoxes = true;
  if (!CheckCardsUnique(input.Hand, input.Board)) {
    check.Messages.emplace_back(texts::DuplicateCard);
    return check;
  }
  check.Cards = input;
  return check;
}

const PlayerProfile* Session::checkProfile(std::vector<std::string>& messages) const {
  const PlayerProfile* profile = CurrentProfilePtr();
  if (!profile) messages.emplace_back(texts::NoProfile);
  return profile;
}

CookUpdate Session::Cook(const BoxTexts& boxes) {
  CookUpdate update;
  const PlayerProfile* profile = checkProfile(update.Messages);
  if (!profile) return update;
  update.Cards = CheckCards(boxes);
  if (!update.Cards.Cards) return update;
  const CardInput& cards = *update.Cards.Cards;
  // The clipboard's header shows the texts as the boxes show them after the check.
  const std::string hand = update.Cards.MyHandText.value_or(boxes.MyHand);
  const std::string board = update.Cards.BoardText.value_or(boxes.Board);
  // The :: picks the free function; inside the class, the plain name would mean the member. The
  // call also fills catalogue_ and holdings_, which later steps and queries about the tree use.
  CookAnswer cooked =
      ::dv::Cook(*profile, cards.Hand, cards.Board, hand, board, CurrentResultOptions(),
                 CurrentShowdownMode(), catalogue_, holdings_);
  results_ = std::move(cooked.Tree);
  // Old figures belong to the nodes of the previous tree and would not fit the new one.
  readingFigures_.clear();
  // Only the category option asks for figures in the tree; for the grid colours alone CalcEquity
  // does the work. Without a hand there is no equity to count.
  if (prefs_.mnuShowCategoryEquity && cards.Hand.Rank1 != NoCard) {
    // A copy, because holdings_ is overwritten by later calculations while readingList_ has to
    // stay in step with readingResults_.
    readingList_ = holdings_;
    readingResults_ = CalcHoldingResults(cards.Hand, cards.Board, readingList_, preflopTables_,
                                         CurrentShowdownMode());
    keepReadingContext(boxes, update.Cards);
    const HoldingLookup lookup(readingList_);
    readingFigures_ = NodeFigures(results_, catalogue_, lookup, readingResults_);
    results_.ClipboardText = ClipboardWithFigures(results_, readingFigures_, cards.Board.Stage);
  }
  update.Messages = results_.Errors;
  update.ShowTree = true;
  update.TotalsText = TotalsText(cooked.Counts);
  update.RunCalcEquity = prefs_.mnuCalcEquityOnCook;
  return update;
}

// Takes the rewritten texts where the check produced them, because the boxes show those from then
// on. Stamped with the typed text, a result would look outdated at once.
Session::SpotStamp Session::stampOf(const BoxTexts& boxes, const CardCheck& check) const {
  SpotStamp stamp;
  stamp.Profile = currentProfile_;
  if (const PlayerProfile* p = CurrentProfilePtr()) {
    stamp.On = p->OnBlocks;
    stamp.Seen = p->SeenBlocks;
  }
  stamp.Hand = check.MyHandText.value_or(boxes.MyHand);
  stamp.Board = check.BoardText.value_or(boxes.Board);
  stamp.Mode = CurrentShowdownMode();
  return stamp;
}

void Session::keepReadingContext(const BoxTexts& boxes, const CardCheck& check) {
  readingValid_ = true;
  readingStamp_ = stampOf(boxes, check);
}

// Compares values, not a change counter: a block that is altered and then put back makes the stamp
// hold again. Without a current profile it does not hold.
bool Session::stampHolds(const SpotStamp& stamp, const BoxTexts& boxes) const {
  const PlayerProfile* p = CurrentProfilePtr();
  return p && stamp.Profile == currentProfile_ && stamp.Mode == CurrentShowdownMode() &&
         stamp.Hand == boxes.MyHand && stamp.Board == boxes.Board && stamp.On == p->OnBlocks &&
         stamp.Seen == p->SeenBlocks;
}

bool Session::ReadingCurrent(const BoxTexts& boxes) const {
  return readingValid_ && stampHolds(readingStamp_, boxes);
}

EquityUpdate Session::CalcEquity(const BoxTexts& boxes, const EquityProgress& progress) {
  EquityUpdate update;
  const PlayerProfile* profile = checkProfile(update.Messages);
  if (!profile) return update;
  update.Cards = CheckCards(boxes);
  // An empty hand passes the card check but has no equity, so this ends without Ran and without a
  // message of its own.
  if (!update.Cards.Cards || update.Cards.Cards->Hand.Rank1 == NoCard) return update;
  const CardInput& cards = *update.Cards.Cards;
  if (progress.Started) progress.Started();
  update.Ran = true;
  EquityAnswer answer;
  if (ReadingWanted()) {
    // Every holding's own result from the same calculation, for the figures and the grid.
    ExpandRange(*profile, holdings_);
    RemoveDeadHoldings(holdings_, cards.Hand, cards.Board);
    readingList_ = holdings_;
    // Before the flop the caption is left alone. Caption may be empty, so it is tested before each
    // call here.
    if (progress.Caption && cards.Board.Stage > 0) progress.Caption(CaptionCalculating);
    readingResults_ = CalcHoldingResults(cards.Hand, cards.Board, readingList_, preflopTables_,
                                         CurrentShowdownMode());
    if (progress.Caption && cards.Board.Stage > 0) progress.Caption(CaptionCalcEquity);
    keepReadingContext(boxes, update.Cards);
    answer = readingResults_.Total;
  } else {
    // Leaves the stored reading and its stamp as they were; ReadingCurrent goes on judging them by
    // their own spot.
    answer = ::dv::CalcEquity(*profile, cards.Hand, cards.Board, preflopTables_,
                              CurrentShowdownMode(), holdings_, progress.Caption);
  }
  update.Messages = std::move(answer.Messages);
  update.Labels = EquityLabelsOf(answer.MyEquity, answer.OppEquity);
  return update;
}

CardSearch Session::FindCard(std::string_view answer) const {
  return {FindCardInCategories(catalogue_, answer), FirstHoldingWithCard(results_, answer)};
}

AddToRangeResult Session::AddToRange(std::string_view selectedKey, const BoxTexts& boxes) {
  std::vector<std::string> handTexts;
  for (const std::string& text : AddToRangeTexts(results_, selectedKey))
    handTexts.push_back(NodeHandText(text));
  beginStep();
  AddToRangeResult added = AddHandTextsToRange(editor_, current(), handTexts, context(boxes));
  endStep(StepAddToRange);
  return added;
}

// ---- Range controls

RangeUpdate Session::SetBlockColours(const BoxTexts& boxes) {
  PlayerProfile* profile = current();
  if (!profile) {
    // No range to paint from: the grid keeps what it shows, but no equity stays on show.
    RangeUpdate update;
    update.Equity = EquityFollowUp::ClearDisplay;
    return update;
  }
  return editor_.SetBlockColours(*profile, context(boxes));
}

// Each call needs a matching endStep. Pairs may nest: a slider press keeps one open while
// SliderMouseMove opens and closes its own inside it. The current index is read at both ends, and
// it may differ between them when a step creates a profile.
void Session::beginStep() { rangeCommands_.BeginStep(profiles_, currentProfile_); }

void Session::endStep(std::string_view label) {
  rangeCommands_.EndStep(profiles_, currentProfile_, label);
}

RangeUpdate Session::BlockMouseUp(int index, int button, int shift, const BoxTexts& boxes) {
  // A click without a separate press is completed here, so one call does press and release; during
  // a drag the press has already happened.
  if (!rangeCommands_.Dragging()) BlockPress(index, button, shift);
  return BlockRelease(shift, boxes);
}

RangeUpdate Session::PictureClick(int k, const BoxTexts& boxes) {
  if (!rangeCommands_.Dragging()) PicturePress(k);
  return PictureRelease(boxes);
}

RangeUpdate Session::ClearBlocks(RangeEditor::ClearWhich which, const BoxTexts& boxes) {
  beginStep();
  RangeUpdate update = editor_.ClearBlocks(current(), which, context(boxes));
  endStep(which == RangeEditor::ClearWhich::On     ? StepClearOn
          : which == RangeEditor::ClearWhich::Seen ? StepClearSeen
                                                   : StepClearAll);
  return update;
}

RangeUpdate Session::QuickSelect(QuickSelectButton button, const BoxTexts& boxes) {
  beginStep();
  RangeUpdate update = editor_.QuickSelect(current(), button, context(boxes));
  // The last caption is the fallback, so a new button needs its own case here or its step gets the
  // wrong name.
  endStep(button == QuickSelectButton::All         ? QuickSelectCaptionAll
          : button == QuickSelectButton::AnyPair   ? QuickSelectCaptionAnyPair
          : button == QuickSelectButton::AnySuited ? QuickSelectCaptionAnySuited
                                                   : QuickSelectCaptionAnyBroadway);
  return update;
}

RangeUpdate Session::SliderMouseMove(int buttons, int position, const BoxTexts& boxes) {
  beginStep();
  RangeUpdate update = editor_.SliderMouseMove(current(), buttons, position, context(boxes));
  endStep(StepSlider);
  return update;
}

void Session::SliderPressed() {
  // A repeated press must not open a second step, since SliderPicked closes just one.
  if (sliderMouseStep_) return;
  sliderMouseStep_ = true;
  beginStep();
}

void Session::SliderPicked() {
  if (!sliderMouseStep_) return;
  sliderMouseStep_ = false;
  endStep(StepSlider);
}

bool Session::SliderKeyDown() {
  // A held key sends this event again and again; only the first opens the step, which then covers
  // the whole hold until SliderKeyUp.
  if (!sliderKeyStep_) {
    sliderKeyStep_ = true;
    beginStep();
  }
  return editor_.SliderKeyDown();
}

bool Session::SliderKeyUp() {
  const bool moving = editor_.SliderKeyUp();
  if (sliderKeyStep_) {
    sliderKeyStep_ = false;
    endStep(StepSlider);
  }
  return moving;
}

RangeUpdate Session::SliderTick(int position, const BoxTexts& boxes) {
  beginStep();
  RangeUpdate update = editor_.SliderTick(current(), position, context(boxes));
  endStep(StepSlider);
  return update;
}

RangeUpdate Session::RangeBoxKeyUp(int keyCode, const BoxTexts& boxes) {
  const RangeContext& shown = context(boxes);
  beginStep();
  RangeUpdate update = editor_.RangeBoxKeyUp(current(), keyCode, shown.RangeText, shown);
  endStep(StepPercentage);
  return update;
}

void Session::BlockPress(int index, int button, int shift) {
  rangeCommands_.BlockPress(profiles_, currentProfile_, index, button, shift);
}

RangeUpdate Session::BlockMove(int index, const BoxTexts& boxes) {
  return rangeCommands_.BlockMove(editor_, profiles_, currentProfile_, index, context(boxes));
}

RangeUpdate Session::BlockRelease(int shift, const BoxTexts& boxes) {
  return rangeCommands_.BlockRelease(editor_, profiles_, currentProfile_, shift, context(boxes));
}

void Session::PicturePress(int k) { rangeCommands_.PicturePress(profiles_, currentProfile_, k); }

RangeUpdate Session::PictureMove(int k, const BoxTexts& boxes) {
  return rangeCommands_.PictureMove(editor_, profiles_, currentProfile_, k, context(boxes));
}

RangeUpdate Session::PictureRelease(const BoxTexts& boxes) {
  return rangeCommands_.PictureRelease(editor_, profiles_, currentProfile_, context(boxes));
}

void Session::CancelPress() { rangeCommands_.CancelPress(profiles_, currentProfile_); }

void Session::stopSliderRepeat() {
  // A key held on the slider (Ctrl of Ctrl+Z, once the slider has the focus) repeats the
  // slider's rows: its next tick would put them back over the range just restored.
  if (!sliderKeyStep_) return;
  sliderKeyStep_ = false;
  editor_.SliderKeyUp();
  endStep(StepSlider);
}

RangeUpdate Session::Undo(const BoxTexts& boxes) {
  // An open key step is closed first, so that Undo can treat it as a finished one.
  stopSliderRepeat();
  return rangeCommands_.Undo(editor_, profiles_, currentProfile_, context(boxes));
}

RangeUpdate Session::Redo(const BoxTexts& boxes) {
  stopSliderRepeat();
  return rangeCommands_.Redo(editor_, profiles_, currentProfile_, context(boxes));
}

UndoItems Session::CurrentUndoItems() const {
  return {rangeCommands_.UndoText(currentProfile_), rangeCommands_.RedoText(currentProfile_),
          rangeCommands_.CanUndo(currentProfile_), rangeCommands_.CanRedo(currentProfile_)};
}

RangeTextResult Session::ApplyRangeText(std::string_view text, bool seen, std::string_view label,
                                        const BoxTexts& boxes) {
  return rangeCommands_.ApplyText(editor_, profiles_, currentProfile_, text, seen, label,
                                  context(boxes));
}

void Session::RangeTextChanged(std::string_view text) {
  // The program writes the box with the profile's own text; any other text was typed.
  if (const PlayerProfile* p = current(); p && p->RangeText != text)
    rangeCommands_.BoxTyped(currentProfile_, p->RangeText);
  // Comes last because BoxTyped has to see the profile's text as it was before this change.
  RangeEditor::RangeTextChanged(current(), text);
}

// ---- Player selector

SelectorUpdate Session::PlayerChosen(std::string_view entryText, const BoxTexts& boxes) {
  return ::dv::PlayerChosen(profiles_, currentProfile_, entryText, editor_, context(boxes));
}

SelectorUpdate Session::PlayerKeyReleased(std::string_view text, int keyCode,
                                          const BoxTexts& boxes) {
  return ::dv::PlayerKeyReleased(profiles_, currentProfile_, text, keyCode, editor_,
                                 context(boxes));
}

SelectorUpdate Session::PlayerTextChanged(std::string_view text, const BoxTexts& boxes) {
  return ::dv::PlayerTextChanged(profiles_, currentProfile_, text, editor_, context(boxes));
}

SelectorUpdate Session::SavePlayer(std::string_view text, const BoxTexts& boxes) {
  return ::dv::SavePlayer(profiles_, currentProfile_, text, editor_, context(boxes));
}

SelectorUpdate Session::DeletePlayer(const BoxTexts& boxes) {
  // Remembered because DeletePlayer moves currentProfile_ on to another profile.
  const int deleting = currentProfile_;
  SelectorUpdate update = ::dv::DeletePlayer(profiles_, currentProfile_, editor_, context(boxes));
  // The deleted profile's steps go with it, so none is ever applied to whatever takes its entry.
  if (deleting >= 0 && deleting < profiles_.ProfileCount() &&
      profiles_.Profiles[deleting].Name.empty())
    rangeCommands_.ProfileRemoved(deleting);
  return update;
}

// ---- Hand reading

bool Session::ReadingWanted() const {
  return prefs_.mnuShowCategoryEquity || prefs_.mnuColourGridByEquity;
}

std::optional<GridEquityView> Session::GridEquity(const BoxTexts& boxes) const {
  // An outdated reading gives nothing, so equities of an earlier range or board are not painted
  // over the present one.
  if (!prefs_.mnuColourGridByEquity || !ReadingCurrent(boxes)) return std::nullopt;
  return GridByEquity(editor_.BlockColours(), grid_.Captions, editor_.OnSelected(),
                      editor_.PictureVisible(), readingList_, readingResults_);
}

RowMarks Session::RowMarksOf(std::string_view key) const {
  // The panel shows the pictures of the selected blocks of either range.
  BlockSelection selected{};
  for (int i = 0; i < BlockCount; ++i)
    selected[i] = editor_.OnSelected()[i] || editor_.SeenSelected()[i];
  // An empty key means no row and marks nothing. The temporary vector lives until the call
  // returns, long enough for the span made from it.
  return ::dv::RowMarksOf(key.empty() ? std::vector<Holding>{} : NodeHoldingsOf(key), selected,
                          editor_.PictureVisible());
}

std::vector<Holding> Session::NodeHoldingsOf(std::string_view key) const {
  for (std::size_t i = 0; i < results_.Nodes.size(); ++i)
    if (results_.Nodes[i].Key == key) return NodeHoldings(results_, catalogue_, i);
  return {};
}

RangeUpdate Session::FilterTicked(const std::vector<int>& rows, bool keep, const BoxTexts& boxes) {
  PlayerProfile* profile = current();
  if (!profile || rows.empty()) return {};
  beginStep();
  // Keeping builds the range from the catalogue of the last Cook alone, while removing starts from
  // the profile's present blocks. SeenBlocks is not touched in either case.
  profile->OnBlocks =
      keep ? KeepTicked(catalogue_, rows) : RemoveTicked(profile->OnBlocks, catalogue_, rows);
  editor_.DeselectAllBlocks();
  RangeUpdate update = editor_.SetBlockColours(*profile, context(boxes));
  MergeRangeUpdate(update, editor_.UpdateSuitPanel(false));
  MergeRangeUpdate(update, editor_.ShowRangePercentage(*profile, context(boxes)));
  endStep(keep ? KeepTickedCaption : RemoveTickedCaption);
  return update;
}

std::string Session::TickedProfileNameFor(const BoxTexts& boxes) const {
  const PlayerProfile* profile = CurrentProfilePtr();
  return profile ? TickedProfileName(profile->Name, boxes.Board) : std::string();
}

TickedProfileUpdate Session::SaveTickedAsProfile(const std::vector<int>& rows,
                                                 const std::string& name, const BoxTexts& boxes) {
  TickedProfileUpdate update;
  if (!current() || rows.empty()) return update;
  // SavePlayer would choose an existing profile of this name, and the code below would then
  // replace its range.
  for (const PlayerProfile& p : profiles_.Profiles)
    if (p.Name == name) {
      update.Message = texts::TickedProfileExists;
      return update;
    }
  const RangeBlocks kept = KeepTicked(catalogue_, rows);
  beginStep();
  update.Selector = ::dv::SavePlayer(profiles_, currentProfile_, name, editor_, context(boxes));
  PlayerProfile* created = current();
  // A refused name leaves the earlier profile current. The comparison catches that, so its range
  // is not overwritten.
  if (created && created->Name != name) created = nullptr;
  if (created) {
    created->OnBlocks = kept;
    created->SeenBlocks = EmptyRangeBlocks();
  }
  update.Range = SetBlockColours(boxes);
  // The selector showed the new profile with the first ranking row's percentage; the box and
  // the profile's text tell its own range.
  if (created)
    MergeRangeUpdate(update.Range, editor_.ShowRangePercentage(*created, context(boxes)));
  endStep(SaveTickedCaption);
  return update;
}

NextCardUpdate Session::NextCard(const BoxTexts& boxes) {
  NextCardUpdate update;
  const PlayerProfile* profile = checkProfile(update.Messages);
  if (!profile) return update;
  update.Cards = CheckCards(boxes);
  if (!update.Cards.Cards) return update;
  const CardInput& cards = *update.Cards.Cards;
  // Besides a hand this needs a board at stage 1 or 2; an empty board and a complete one are
  // refused with the same message.
  if (cards.Hand.Rank1 == NoCard || (cards.Board.Stage != 1 && cards.Board.Stage != 2)) {
    update.Messages.emplace_back(texts::NextCardNeedsFlop);
    return update;
  }
  HoldingList list = ExpandRange(*profile);
  RemoveDeadHoldings(list, cards.Hand, cards.Board);
  const NextCardTable table =
      BuildNextCardTable(cards.Hand, cards.Board, list, CurrentShowdownMode());
  // Nothing possible now leaves nothing after any card either: no table, the reason instead.
  if (!HasFigure(table.Now)) {
    update.Messages.emplace_back(NothingToCompareText);
    return update;
  }
  const Board board = cards.Board;
  // Captures locals by reference, which holds because NextCardCells calls the function while it
  // builds the cells and does not keep it.
  update.Cells = NextCardCells(table, [&list, &board](CardValue card) {
    return CategoryMovesText(CategoryMoves(list, board, card));
  });
  update.NowEquity = table.Now.MyEquity;
  // Set only once there is a table; the early returns leave the stamp of the previous one in
  // place.
  nextCardStamp_ = stampOf(boxes, update.Cards);
  return update;
}

bool Session::NextCardCurrent(const BoxTexts& boxes) const {
  return nextCardStamp_ && stampHolds(*nextCardStamp_, boxes);
}

// ---- Profiles as text

std::string Session::ExportProfiles(const std::string& file) const {
  if (const std::error_code ec = WriteFileSafely(file, WriteProfilesText(profiles_)))
    return SaveFailedMessage(file, ec);
  // Deleted entries have an empty name and are not counted.
  int count = 0;
  for (const PlayerProfile& p : profiles_.Profiles)
    if (!p.Name.empty()) ++count;
  return "Exported " + std::to_string(count) + (count == 1 ? " profile" : " profiles") + " to " +
         file;
}

ImportUpdate Session::ImportProfiles(const std::string& file, const BoxTexts& boxes) {
  ImportUpdate update;
  std::error_code ec;
  const std::optional<std::string> bytes = ReadWholeFile(file, ec);
  if (!bytes) {
    update.Message = "Could not read " + file + ": " + ec.message();
    return update;
  }
  if (bytes->size() > MaxProfilesTextBytes) {
    update.Message = "Could not import " + file + ": it is larger than " +
                     std::to_string(MaxProfilesTextBytes) + " bytes";
    return update;
  }
  const ProfilesTextParse parsed = ParseProfilesText(*bytes, MaxProfileNameLength);
  // Nothing has been changed up to here: a text with an error is refused whole.
  if (!parsed.Entries) {
    update.Message = "Nothing was imported from " + file + ": " + parsed.Error;
    return update;
  }
  // Profiles the import will overwrite lose their undo steps, because those would restore ranges
  // from before it. The current profile is left out, as its change is recorded by the step below.
  // This must run before the import: afterwards the newly created names would match too.
  for (const ProfileTextEntry& e : *parsed.Entries)
    for (int i = 0; i < profiles_.ProfileCount(); ++i)
      if (profiles_.Profiles[i].Name == e.Name && i != currentProfile_) {
        rangeCommands_.ProfileRemoved(i);
        break;
      }
  beginStep();
  const ProfilesImport counts = ImportProfileEntries(profiles_, *parsed.Entries);
  if (currentProfile_ < 0) currentProfile_ = FirstProfile(profiles_);
  const std::string name = profiles_.Profiles[currentProfile_].Name;
  update.Selector = RefillPlayerSelector(profiles_, currentProfile_, name, editor_, context(boxes));
  endStep(ImportStepLabel);
  const int total = counts.Created + counts.Updated;
  // With two created and one updated this reads: Imported 3 profiles from the file: 2 created, 1
  // updated.
  update.Message = "Imported " + std::to_string(total) + (total == 1 ? " profile" : " profiles") +
                   " from " + file + ": " + std::to_string(counts.Created) + " created, " +
                   std::to_string(counts.Updated) + " updated";
  return update;
}

}  // namespace dv
