// Card box texts: whatever is typed, reading never crashes, and an accepted input describes
// real cards only.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cards/card_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string all(reinterpret_cast<const char*>(data), size);
  const auto split = all.find('|');
  std::string hand = all.substr(0, split);
  std::string board = split == std::string::npos ? std::string() : all.substr(split + 1);
  const dv::CardInput in = dv::ReadCardTexts(hand, board);
  if (in.Status == dv::CardInputStatus::Valid) {
    const bool hasHand = !hand.empty();
    if (hasHand && (in.Hand.Rank1 < 2 || in.Hand.Suit2 < 0)) std::abort();
    const int cards = in.Board.Stage == 0 ? 0 : in.Board.Stage + 2;
    for (int k = 0; k < cards; ++k)
      if (in.Board.Cards[k].Rank < 2 || in.Board.Cards[k].Rank > 14 || in.Board.Cards[k].Suit < 0 ||
          in.Board.Cards[k].Suit > 3)
        std::abort();
  }
  std::string text = all;
  dv::Holding h;
  (void)dv::ParseHolding(text, h);
  return 0;
}
