#include "range/holdings.h"

#include <algorithm>

namespace dv {

namespace {
// A profile file may hold -1 ("no card") in a used entry; such an entry names no hand, and the
// evaluators index their tables by card, so it must not reach the list.
bool RealCombo(const SuitCombo& c) {
  return c.Suit1 >= 0 && c.Suit1 <= 3 && c.Suit2 >= 0 && c.Suit2 <= 3;
}
}  // namespace

void ExpandRange(const PlayerProfile& profile, HoldingList& list) {
  list.Holdings.clear();
  list.Holdings.reserve(1326);
  for (int i = 0; i < BlockCount; ++i) {
    const RangeBlock& on = profile.OnBlocks[i];
    const RangeBlock& seen = profile.SeenBlocks[i];
    for (int j = 0; j < on.ComboCount; ++j)
      if (RealCombo(on.Combos[j]))
        list.Holdings.push_back({true, on.Rank1, on.Combos[j].Suit1, on.Rank2, on.Combos[j].Suit2});
    for (int j = 0; j < seen.ComboCount; ++j) {
      const SuitCombo& c = seen.Combos[j];
      if (RealCombo(c) && !BlockHasCombo(on, c.Suit1, c.Suit2))
        list.Holdings.push_back({true, seen.Rank1, c.Suit1, seen.Rank2, c.Suit2});
    }
  }
}

HoldingList ExpandRange(const PlayerProfile& profile) {
  HoldingList list;
  ExpandRange(profile, list);
  return list;
}

int RemoveDeadHoldings(HoldingList& list, const Holding& myHand, const Board& board) {
  // The known cards as (rank, suit). Slots without a card (-1) are left out, so a missing card
  // never matches anything.
  CardValue known[7];
  int n = 0;
  auto know = [&](CardValue card) {
    if (card.Rank != NoCard && card.Suit != NoCard) known[n++] = card;
  };
  know({myHand.Rank1, myHand.Suit1});
  know({myHand.Rank2, myHand.Suit2});
  for (int k = 0; k < 3; ++k) know(board.Cards[k]);
  if (board.Stage >= 2) know(board.Cards[3]);
  if (board.Stage >= 3) know(board.Cards[4]);
  auto dead = [&](int rank, int suit) {
    for (int k = 0; k < n; ++k)
      if (known[k].Rank == rank && known[k].Suit == suit) return true;
    return false;
  };
  int live = 0;
  for (Holding& h : list.Holdings) {
    if (dead(h.Rank1, h.Suit1) || dead(h.Rank2, h.Suit2)) h.Live = false;
    if (h.Live) ++live;
  }
  return live;
}

void AddHoldingToRange(const Holding& holding, PlayerProfile& profile) {
  const int i = BlockIndexOf(holding.Rank1, holding.Rank2, HoldingClass(holding));
  // A suit outside 0..3 is no card, and must not become a combination of the range.
  const auto realSuit = [](int suit) { return suit >= 0 && suit <= 3; };
  if (i < 0 || !realSuit(holding.Suit1) || !realSuit(holding.Suit2)) return;
  SetBlockCombo(profile.OnBlocks[i], holding.Suit1, holding.Suit2, true, false);
}

}  // namespace dv
