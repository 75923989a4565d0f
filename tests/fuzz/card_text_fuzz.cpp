// Card box texts: whatever is typed, reading never crashes, and an accepted input describes a
// real stage and real cards only, which read back the same from the texts written back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cards/card_input.h"

namespace {

bool RealCard(int rank, int suit) { return rank >= 2 && rank <= 14 && suit >= 0 && suit <= 3; }

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string all(reinterpret_cast<const char*>(data), size);
  const auto split = all.find('|');
  std::string hand = all.substr(0, split);
  std::string board = split == std::string::npos ? std::string() : all.substr(split + 1);
  const dv::CardInput in = dv::ReadCardTexts(hand, board);
  if (in.Status == dv::CardInputStatus::Valid) {
    if (in.Board.Stage < 0 || in.Board.Stage > 3 || !dv::IsValidBoard(in.Board)) std::abort();
    // The board text written back is exactly its cards, two characters each.
    const std::size_t cards = in.Board.Stage == 0 ? 0 : in.Board.Stage + 2;
    if (board.size() != 2 * cards) std::abort();
    if (hand.empty()) {
      if (!(in.Hand == dv::Holding{true, -1, -1, -1, -1})) std::abort();
    } else if (hand.size() != 4 || !RealCard(in.Hand.Rank1, in.Hand.Suit1) ||
               !RealCard(in.Hand.Rank2, in.Hand.Suit2)) {
      std::abort();
    }
    // Reading the written-back texts again gives the same cards.
    std::string hand2 = hand, board2 = board;
    const dv::CardInput again = dv::ReadCardTexts(hand2, board2);
    if (again.Status != dv::CardInputStatus::Valid || !(again.Board == in.Board) ||
        !(again.Hand == in.Hand) || hand2 != hand || board2 != board)
      std::abort();
  }
  std::string text = all;
  dv::Holding h;
  if (dv::ParseHolding(text, h) &&
      (text.size() != 4 || !RealCard(h.Rank1, h.Suit1) || !RealCard(h.Rank2, h.Suit2)))
    std::abort();
  return 0;
}
