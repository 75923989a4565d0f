#include "cli/showdown_mode.h"

#include "equity/exact_eval.h"

namespace dv::cli {

std::optional<ShowdownMode> ReadShowdownMode(const ParsedArgs& args, std::string& error) {
  const std::string* v = args.Value("showdown");
  if (!v || *v == "exact") return ShowdownMode::Exact;
  if (*v == "classic") return ShowdownMode::Classic;
  error = "bad --showdown '" + *v + "': exact or classic";
  return std::nullopt;
}

std::string_view ShowdownModeName(ShowdownMode mode) {
  return mode == ShowdownMode::Exact ? "exact" : "classic";
}

WinLoseMark CompareOnBoard(ShowdownMode mode, bool winLoseIcons, const Holding& myHand,
                           const Holding& holding, const Board& board) {
  if (mode == ShowdownMode::Classic) return CompareWithMyHand(winLoseIcons, myHand, holding, board);
  if (!winLoseIcons || board.Stage == 0 || myHand.Rank1 == NoCard) return {};
  const ExactShowdown s = CompareExact(myHand, holding, board);
  if (s.UserWins) return {MarkWin, true};
  if (s.HoldingWins) return {MarkLose, true};
  return {MarkTie, false};
}

}  // namespace dv::cli
