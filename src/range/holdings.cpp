#include "range/holdings.h"

namespace dv {

void ExpandRange(const PlayerProfile& profile, HoldingList& list) {
  list.Holdings.clear();
  list.Holdings.reserve(1326);
  for (int i = 0; i < BlockCount; ++i) {
    const RangeBlock& on = profile.OnBlocks[i];
    const RangeBlock& seen = profile.SeenBlocks[i];
    for (int j = 0; j < on.ComboCount; ++j)
      list.Holdings.push_back({true, on.Rank1, on.Combos[j].Suit1, on.Rank2, on.Combos[j].Suit2});
    for (int j = 0; j < seen.ComboCount; ++j) {
      const SuitCombo& c = seen.Combos[j];
      if (!BlockHasCombo(on, c.Suit1, c.Suit2))
        list.Holdings.push_back({true, seen.Rank1, c.Suit1, seen.Rank2, c.Suit2});
    }
  }
  list.Count = static_cast<int>(list.Holdings.size());
}

HoldingList ExpandRange(const PlayerProfile& profile) {
  HoldingList list;
  ExpandRange(profile, list);
  return list;
}

int RemoveDeadHoldings(HoldingList& list, const Holding& myHand, const Board& board) {
  // Known cards as (rank, suit); a missing card (-1) never equals a real one.
  CardValue known[7];
  int n = 0;
  known[n++] = {myHand.Rank1, myHand.Suit1};
  known[n++] = {myHand.Rank2, myHand.Suit2};
  for (int k = 0; k < 3; ++k) known[n++] = board.Cards[k];
  if (board.Stage >= 2) known[n++] = board.Cards[3];
  if (board.Stage >= 3) known[n++] = board.Cards[4];
  auto dead = [&](int rank, int suit) {
    for (int k = 0; k < n; ++k)
      if (known[k].Rank == rank && known[k].Suit == suit) return true;
    return false;
  };
  int live = 0;
  for (int e = 0; e < list.Count; ++e) {
    Holding& h = list.Holdings[e];
    if (dead(h.Rank1, h.Suit1) || dead(h.Rank2, h.Suit2)) h.Live = false;
    if (h.Live) ++live;
  }
  return live;
}

void AddHoldingToRange(const Holding& holding, PlayerProfile& profile) {
  const int i = BlockIndexOf(holding.Rank1, holding.Rank2, HoldingClass(holding));
  if (i < 0) return;
  SetBlockCombo(profile.OnBlocks[i], holding.Suit1, holding.Suit2, true, false);
}

}  // namespace dv
