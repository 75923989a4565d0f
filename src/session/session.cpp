#include "session/session.h"

#include <utility>

#include "cook/cook.h"
#include "equity/calc_equity.h"
#include "eval/evaluation.h"
#include "session/session_texts.h"

namespace dv {

namespace {
std::string KeptAsideFailedMessage(const std::error_code& error, std::string_view path) {
  return "The profile file could not be kept aside (" + error.message() +
         "), so the program stops to leave it as it is: " + std::string(path);
}
}  // namespace

Session::Session(std::string_view folder, char decimalSeparator)
    : decimalSeparator_(decimalSeparator), paths_(SetDataPaths(folder)) {
  scheme_.ColourSchemeDefault = true;
  scheme_.ApplyDefaultScheme();
  grid_ = BuildHandGrid(scheme_);
}

bool Session::hasCurrent() const {
  return currentProfile_ >= 0 && currentProfile_ < profiles_.ProfileCount();
}

PlayerProfile* Session::current() {
  return hasCurrent() ? &profiles_.Profiles[currentProfile_] : nullptr;
}

const PlayerProfile* Session::CurrentProfilePtr() const {
  return hasCurrent() ? &profiles_.Profiles[currentProfile_] : nullptr;
}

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
  const ProfileLoadResult result = LoadProfiles(profiles_, paths_.ProfileFilePath);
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

ProfileAnswer Session::AnswerProfileFile(bool yes) {
  // No: end the program and leave the file exactly as it is.
  if (!yes) return {false, {}};
  // Keep what the user had, damaged or of another version, before anything can overwrite it.
  if (const std::error_code ec = KeepDamagedProfileFile(paths_.ProfileFilePath, backupSuffix_))
    return {false, KeptAsideFailedMessage(ec, paths_.ProfileFilePath)};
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
    BoxTexts shown = boxes;
    shown.MyHand = prefs_.txtMyHand;
    shown.Board = prefs_.txtBoard;
    update.Scheme = SwitchColourScheme(shown);
  }
  return update;
}

void Session::FinishStartUp() {
  // A failed load leaves the tables empty; Calc Equity before the flop then reports it.
  (void)LoadPreflopTables(preflopTables_);
  startedUp_ = true;
}

std::vector<std::string> Session::SaveAtClose(const BoxTexts& boxes) {
  std::vector<std::string> messages;
  if (!startedUp_ || saved_) return messages;
  saved_ = true;
  prefs_.txtMyHand = boxes.MyHand;
  prefs_.txtBoard = boxes.Board;
  prefs_.ColourSchemeDefault = scheme_.ColourSchemeDefault;
  if (const std::error_code ec = SaveProfiles(profiles_, paths_.ProfileFilePath))
    messages.push_back(SaveFailedMessage(paths_.ProfileFilePath, ec));
  if (const std::error_code ec = SavePrefs(prefs_, paths_.PrefsFilePath))
    messages.push_back(SaveFailedMessage(paths_.PrefsFilePath, ec));
  return messages;
}

// ---- Options

void Session::SetOption(bool Preferences::*field, bool on) { prefs_.*field = on; }

RangeUpdate Session::SwitchColourScheme(const BoxTexts& boxes) {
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
  CookAnswer cooked =
      ::dv::Cook(*profile, cards.Hand, cards.Board, hand, board, CurrentResultOptions(),
                 CurrentShowdownMode(), catalogue_, holdings_);
  results_ = std::move(cooked.Tree);
  update.Messages = results_.Errors;
  update.ShowTree = true;
  update.TotalsText = TotalsText(cooked.Counts);
  update.RunCalcEquity = prefs_.mnuCalcEquityOnCook;
  return update;
}

EquityUpdate Session::CalcEquity(const BoxTexts& boxes, const EquityProgress& progress) {
  EquityUpdate update;
  const PlayerProfile* profile = checkProfile(update.Messages);
  if (!profile) return update;
  update.Cards = CheckCards(boxes);
  if (!update.Cards.Cards || update.Cards.Cards->Hand.Rank1 == NoCard) return update;
  const CardInput& cards = *update.Cards.Cards;
  if (progress.Started) progress.Started();
  update.Ran = true;
  EquityAnswer answer = ::dv::CalcEquity(*profile, cards.Hand, cards.Board, preflopTables_,
                                         CurrentShowdownMode(), holdings_, progress.Caption);
  update.Messages = std::move(answer.Messages);
  update.Labels = EquityLabelsOf(answer.MyEquity, answer.OppEquity);
  return update;
}

std::string Session::FindCard(std::string_view answer) const {
  return FindCardInCategories(catalogue_, answer);
}

TreeAddUpdate Session::AddToRange(const std::vector<std::string>& handTexts,
                                  const BoxTexts& boxes) {
  return AddHandTextsToRange(editor_, current(), handTexts, context(boxes));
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

RangeUpdate Session::BlockMouseUp(int index, int button, int shift, const BoxTexts& boxes) {
  return editor_.BlockMouseUp(current(), index, button, shift, context(boxes));
}

RangeUpdate Session::PictureClick(int k, const BoxTexts& boxes) {
  return editor_.PictureClick(current(), k, context(boxes));
}

RangeUpdate Session::ClearBlocks(RangeEditor::ClearWhich which, const BoxTexts& boxes) {
  return editor_.ClearBlocks(current(), which, context(boxes));
}

RangeUpdate Session::QuickSelect(QuickSelectButton button, const BoxTexts& boxes) {
  return editor_.QuickSelect(current(), button, context(boxes));
}

RangeUpdate Session::SliderMouseMove(int buttons, int position, const BoxTexts& boxes) {
  return editor_.SliderMouseMove(current(), buttons, position, context(boxes));
}

RangeUpdate Session::SliderTick(int position, const BoxTexts& boxes) {
  return editor_.SliderTick(current(), position, context(boxes));
}

RangeUpdate Session::RangeBoxKeyUp(int keyCode, const BoxTexts& boxes) {
  const RangeContext& shown = context(boxes);
  return editor_.RangeBoxKeyUp(current(), keyCode, shown.RangeText, shown);
}

void Session::RangeTextChanged(std::string_view text) {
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
  return ::dv::DeletePlayer(profiles_, currentProfile_, editor_, context(boxes));
}

}  // namespace dv
