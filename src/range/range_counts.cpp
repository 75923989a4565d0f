/*
 * Counts how many combinations of a range remain once the known cards are taken out, and words the
 * result for display. ReadKnownCards turns the hand and board texts into cards; CountRange expands
 * a whole profile against them and CountsLineText formats its figures. BlockTooltipText does its
 * own count for a single block, because it also names the cards that block it.
 */
#include "range/range_counts.h"

#include <vector>

#include "cards/card_input.h"
#include "range/holdings.h"
#include "range/range_size.h"

namespace dv {

namespace {

bool RealCard(int rank, int suit) { return CardNumber(rank, suit) >= 0; }

// OnBoard only selects the wording in the tooltip; a card blocks the same way from either place.
struct KnownCard {
  CardValue Card;
  bool OnBoard = false;
};

std::vector<KnownCard> CardsOf(const KnownCards& known) {
  std::vector<KnownCard> out;
  const Holding& h = known.Hand;
  if (RealCard(h.Rank1, h.Suit1)) out.push_back({{h.Rank1, h.Suit1}, false});
  if (RealCard(h.Rank2, h.Suit2)) out.push_back({{h.Rank2, h.Suit2}, false});
  for (const CardValue& c : StageCards(known.Board))
    if (RealCard(c.Rank, c.Suit)) out.push_back({c, true});
  return out;
}

}  // namespace

// Each text is read in its own call, so one that is not Valid leaves its part at the default
// without losing the other.
KnownCards ReadKnownCards(std::string_view handText, std::string_view boardText) {
  KnownCards known;
  std::string hand(handText), none;
  const CardInput h = ReadCardTexts(hand, none);
  if (h.Status == CardInputStatus::Valid) known.Hand = h.Hand;
  std::string board(boardText), noHand;
  const CardInput b = ReadCardTexts(noHand, board);
  if (b.Status == CardInputStatus::Valid) known.Board = b.Board;
  return known;
}

RangeCounts CountRange(const PlayerProfile& profile, const KnownCards& known) {
  HoldingList list = ExpandRange(profile);
  RangeCounts counts;
  // Taken before the dead holdings are removed from the same list.
  counts.InRange = list.Count();
  counts.Live = RemoveDeadHoldings(list, known.Hand, known.Board);
  return counts;
}

std::string CountsLineText(const RangeCounts& counts, char decimalSeparator) {
  // Integer tenths avoid floating-point formatting: 26 prints as 2, the separator, then 6.
  const int tenths = RangeTenthsOfPercent(counts.InRange);
  std::string text =
      std::to_string(counts.InRange) + (counts.InRange == 1 ? " combination" : " combinations") +
      " in range (" + std::to_string(tenths / 10) + decimalSeparator + std::to_string(tenths % 10) +
      " % of " + std::to_string(TotalStartingHands) + "), " + std::to_string(counts.Live) + " live";
  return text;
}

std::string BlockTooltipText(const PlayerProfile& profile, int index, const KnownCards& known) {
  if (index < 0 || index >= BlockCount) return {};
  const RangeBlock& on = profile.OnBlocks[index];
  const RangeBlock& seen = profile.SeenBlocks[index];
  // The block's holdings as the analysis would see them: On first, then the Seen-only ones.
  struct Combo {
    int Suit1, Suit2;
  };
  std::vector<Combo> list;
  auto real = [](const SuitCombo& c) {
    return c.Suit1 >= 0 && c.Suit1 <= 3 && c.Suit2 >= 0 && c.Suit2 <= 3;
  };
  int onCount = 0, seenCount = 0;
  // The second bound keeps the loop inside the Combos array if ComboCount is too large.
  for (int j = 0; j < on.ComboCount && j < MaxBlockCombos; ++j)
    if (real(on.Combos[j])) {
      list.push_back({on.Combos[j].Suit1, on.Combos[j].Suit2});
      ++onCount;
    }
  for (int j = 0; j < seen.ComboCount && j < MaxBlockCombos; ++j) {
    const SuitCombo& c = seen.Combos[j];
    if (!real(c)) continue;
    // Counts Seen combinations that are also On, so the two figures can add up to more than the
    // total: 3 On and 2 Seen with one shared list 4 in range.
    ++seenCount;
    if (!BlockHasCombo(on, c.Suit1, c.Suit2)) list.push_back({c.Suit1, c.Suit2});
  }
  const int rank1 = BlockRank1(index), rank2 = BlockRank2(index);

  const std::vector<KnownCard> cards = CardsOf(known);
  int dead = 0;
  // Runs parallel to cards and marks those that hit at least one combination, so that the text
  // names no others.
  std::vector<bool> blocking(cards.size(), false);
  for (const Combo& h : list) {
    bool isDead = false;
    for (std::size_t k = 0; k < cards.size(); ++k) {
      const CardValue& c = cards[k].Card;
      // There is no early exit, since one combination can be hit twice: with Ah in the hand and Kh
      // on the board, AhKh counts as one dead, yet both cards are named.
      if ((c.Rank == rank1 && c.Suit == h.Suit1) || (c.Rank == rank2 && c.Suit == h.Suit2)) {
        blocking[k] = true;
        isDead = true;
      }
    }
    if (isDead) ++dead;
  }

  std::string text = BlockCaption(index) + ": " + std::to_string(list.size()) + " of " +
                     std::to_string(FullComboCount(BlockClass(index))) + " in range";
  if (seenCount > 0)
    text += " (" + std::to_string(onCount) + " On, " + std::to_string(seenCount) + " Seen)";
  if (dead > 0) {
    text += ", " + std::to_string(dead) + " dead:";
    bool first = true;
    for (std::size_t k = 0; k < cards.size(); ++k) {
      if (!blocking[k]) continue;
      text += first ? " " : ", ";
      first = false;
      text += CardText(cards[k].Card.Rank, cards[k].Card.Suit) +
              (cards[k].OnBoard ? " on the board" : " in My Hand");
    }
  }
  return text;
}

}  // namespace dv
