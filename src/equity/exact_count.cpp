#include "equity/exact_count.h"

#include <algorithm>
#include <array>
#include <vector>

#include "equity/rank_pairs.h"
#include "eval/exact_eval.h"

namespace dv {
namespace {

// A rank class is an unordered pair of ranks, numbered by RankPairSlot.

// Class counters are kept in 16 bits (at most 1,081 boards) in rows padded to a multiple of 16
// slots, so the per-board loops compile to whole vector steps.
constexpr int MaxSlots = 96;
using Row = std::array<std::int16_t, MaxSlots>;

struct Player {
  int Index;           // in the holding list
  int Card1, Card2;    // 0..51
  int Slot;            // its rank class's slot among the classes present
  std::uint64_t Dead;  // bits of its two cards
};

// The holdings that may flush in one suit, laid out for the flush-board loop: needs 0, 1 or 2
// hole cards of the suit as the board holds 5, 4 or 3 of it.
struct FlushCandidates {
  std::vector<std::uint64_t> Dead;
  std::vector<std::uint16_t> SuitRanks;  // its cards of the suit as 13 rank bits
  std::vector<std::uint8_t> Slot;
  std::vector<int> Player;
  void Add(std::uint64_t dead, std::uint16_t ranks, int slot, int player) {
    Dead.push_back(dead);
    SuitRanks.push_back(ranks);
    Slot.push_back(static_cast<std::uint8_t>(slot));
    Player.push_back(player);
  }
};

}  // namespace

ShowdownTally CountExactShowdowns(const Holding& myHand, const Board& board,
                                  const HoldingList& list, std::span<ShowdownTally> perHolding,
                                  std::span<ShowdownTally> byNextCard) {
  const ExactEvalTables& t = ExactTables();
  for (ShowdownTally& h : perHolding) h = {};
  for (ShowdownTally& n : byNextCard) n = {};
  const int knownCount = board.Stage >= 3 ? 5 : board.Stage == 2 ? 4 : 3;
  std::uint64_t knownKey = HandKeyStart, knownBits = 0, knownDead = 0;
  for (int i = 0; i < knownCount; ++i) {
    const int c = CardIndex(board.Cards[i].Rank, board.Cards[i].Suit);
    knownKey += CardKey(c);
    knownBits |= CardBit(c);
    knownDead |= 1ull << c;
  }
  const int m1 = CardIndex(myHand.Rank1, myHand.Suit1), m2 = CardIndex(myHand.Rank2, myHand.Suit2);
  const std::uint64_t myKey = CardKey(m1) + CardKey(m2), myBits = CardBit(m1) | CardBit(m2);
  const std::uint64_t myDead = (1ull << m1) | (1ull << m2);

  if (knownCount == 5) {
    // The river: one board, every holding on it once.
    const HandValue mine = t.Value(knownKey + myKey, knownBits | myBits);
    ShowdownTally total;
    for (int i = 0; i < list.Count(); ++i) {
      const Holding& h = list.Holdings[i];
      if (!h.Live) continue;
      const int c1 = CardIndex(h.Rank1, h.Suit1), c2 = CardIndex(h.Rank2, h.Suit2);
      if (((1ull << c1) | (1ull << c2)) & knownDead) continue;
      const HandValue theirs =
          t.Value(knownKey + CardKey(c1) + CardKey(c2), knownBits | CardBit(c1) | CardBit(c2));
      const ShowdownTally one{mine > theirs, mine == theirs, mine < theirs};
      if (!perHolding.empty()) perHolding[i] = one;
      total.Wins += one.Wins;
      total.Ties += one.Ties;
      total.Losses += one.Losses;
    }
    return total;
  }

  // The players and the rank classes among them.
  std::vector<Player> players;
  players.reserve(static_cast<std::size_t>(list.Count()));
  std::array<int, RankPairCount> slotOf;
  slotOf.fill(-1);
  std::array<std::uint32_t, MaxSlots> classRanks{};  // the class's two RankKeys
  int slots = 0;
  for (int i = 0; i < list.Count(); ++i) {
    const Holding& h = list.Holdings[i];
    if (!h.Live) continue;
    const int c1 = CardIndex(h.Rank1, h.Suit1), c2 = CardIndex(h.Rank2, h.Suit2);
    const std::uint64_t dead = (1ull << c1) | (1ull << c2);
    if (dead & knownDead) continue;
    int& slot = slotOf[RankPairSlot(h.Rank1, h.Rank2)];
    if (slot < 0) {
      slot = slots++;
      classRanks[slot] = RankKeys[h.Rank1 - 2] + RankKeys[h.Rank2 - 2];
    }
    players.push_back({i, c1, c2, slot, dead});
  }
  const int extras = 5 - knownCount;
  // Per suit and board count of it (3, 4, 5) the holdings that flush with it, built only for
  // the counts the completions can reach.
  std::array<std::array<FlushCandidates, 3>, 4> flushers;
  for (int s = 0; s < 4; ++s) {
    const int most = static_cast<int>((knownKey - HandKeyStart) >> (32 + 4 * s) & 15) + extras;
    if (most < 3) continue;
    for (int p = 0; p < static_cast<int>(players.size()); ++p) {
      const Player& q = players[p];
      const int held = (q.Card1 / 13 == s) + (q.Card2 / 13 == s);
      const auto ranks = static_cast<std::uint16_t>((q.Card1 / 13 == s ? 1u << q.Card1 % 13 : 0) |
                                                    (q.Card2 / 13 == s ? 1u << q.Card2 % 13 : 0));
      for (int onBoard = std::max(3, 5 - held); onBoard <= std::min(5, most); ++onBoard)
        flushers[s][onBoard - 3].Add(q.Dead, ranks, q.Slot, p);
    }
  }
  std::vector<std::int32_t> fixWins(players.size()), fixTies(players.size());

  // For the counts by next card: the players per class, per card and class, and per pair of
  // cards (a list through pairNext, for a list that holds the same two cards twice).
  const bool byNext = !byNextCard.empty();
  Row classPlayers{};
  std::array<Row, 52> cardPlayers{};
  std::array<int, 52> cardCount{};
  std::vector<int> pairFirst, pairNext;
  if (byNext) {
    pairFirst.assign(52 * 52, -1);
    pairNext.assign(players.size(), -1);
    for (int p = 0; p < static_cast<int>(players.size()); ++p) {
      const Player& q = players[p];
      ++classPlayers[q.Slot];
      ++cardPlayers[q.Card1][q.Slot], ++cardCount[q.Card1];
      if (q.Card2 == q.Card1) continue;
      ++cardPlayers[q.Card2][q.Slot], ++cardCount[q.Card2];
      const int pair = std::min(q.Card1, q.Card2) * 52 + std::max(q.Card1, q.Card2);
      pairNext[p] = pairFirst[pair];
      pairFirst[pair] = p;
    }
  }

  // The cards still to come, and the completions: two of them on the flop, one on the turn.
  std::array<int, 52> rest;
  int restCount = 0;
  for (int c = 0; c < 52; ++c)
    if (!((knownDead | myDead) >> c & 1)) rest[restCount++] = c;

  Row classWins{}, classTies{};
  std::array<Row, 52> cardWins{}, cardTies{};  // over the completions holding that card
  // Class values by the ranks of the completion's cards (a rank class of them on the flop, a
  // rank on the turn): the same for every completion of those ranks.
  std::array<Row, RankPairCount> valuesByRanks;
  std::array<bool, RankPairCount> valuesReady{};
  const int width = (slots + 15) / 16 * 16;

  auto play = [&](std::uint64_t key, std::uint64_t bits, int rankIndex, const int* cards) {
    const auto mine = static_cast<std::int16_t>(t.Value(key + myKey, bits | myBits));
    Row& values = valuesByRanks[rankIndex];
    if (!valuesReady[rankIndex]) {
      valuesReady[rankIndex] = true;
      for (int s = 0; s < slots; ++s)
        values[s] =
            static_cast<std::int16_t>(t.RankValue(static_cast<std::uint32_t>(key) + classRanks[s]));
      for (int s = slots; s < width; ++s) values[s] = 0;
    }
    std::int16_t* w1 = cardWins[cards[0]].data();
    std::int16_t* t1 = cardTies[cards[0]].data();
    if (extras == 2) {
      std::int16_t* w2 = cardWins[cards[1]].data();
      std::int16_t* t2 = cardTies[cards[1]].data();
      for (int s = 0; s < width; ++s) {
        const std::int16_t win = mine > values[s], tie = mine == values[s];
        classWins[s] += win, classTies[s] += tie;
        w1[s] += win, t1[s] += tie, w2[s] += win, t2[s] += tie;
      }
    } else {
      for (int s = 0; s < width; ++s) {
        const std::int16_t win = mine > values[s], tie = mine == values[s];
        classWins[s] += win, classTies[s] += tie;
        w1[s] += win, t1[s] += tie;
      }
    }

    // The board's own counts, for the next-card counts: every player by its class, less the
    // players holding one of the completion's cards, plus the flush fixes below.
    std::int32_t boardWins = 0, boardTies = 0, boardPlayers = 0;
    std::uint64_t extraDead = 0;
    for (int e = 0; e < extras; ++e) extraDead |= 1ull << cards[e];
    if (byNext) {
      // Every class's players less those holding a dealt card; one holding both dealt cards
      // is taken off twice there and put back once.
      const std::int16_t* held1 = cardPlayers[cards[0]].data();
      const std::int16_t* held2 = cardPlayers[cards[extras - 1]].data();
      const std::int16_t twice = extras == 2 ? 1 : 0;  // on the turn both name the river
      for (int s = 0; s < width; ++s) {
        const std::int32_t alive = classPlayers[s] - held1[s] - twice * held2[s];
        boardWins += (mine > values[s]) * alive;
        boardTies += (mine == values[s]) * alive;
      }
      boardPlayers = static_cast<std::int32_t>(players.size()) - cardCount[cards[0]] -
                     (extras == 2 ? cardCount[cards[1]] : 0);
      if (extras == 2) {
        const int pair = std::min(cards[0], cards[1]) * 52 + std::max(cards[0], cards[1]);
        for (int p = pairFirst[pair]; p >= 0; p = pairNext[p]) {
          const std::int16_t v = values[players[p].Slot];
          boardWins += mine > v;
          boardTies += mine == v;
          ++boardPlayers;
        }
      }
    }

    // A suit with three or more board cards: the holdings with enough cards of it flush (two
    // with three on the board, one with four, none with five), and a flush is the hand's value
    // (it rules out a full house or quads among seven cards).
    const std::uint64_t suitCounts = key - HandKeyStart;
    for (int fs = 0; fs < 4; ++fs) {
      const int onBoard = static_cast<int>(suitCounts >> (32 + 4 * fs) & 15);
      if (onBoard < 3) continue;
      const unsigned boardRanks = static_cast<unsigned>(bits >> (16 * fs)) & 0x1FFF;
      const FlushCandidates& f = flushers[fs][onBoard - 3];
      for (std::size_t k = 0; k < f.Dead.size(); ++k) {
        if (f.Dead[k] & extraDead) continue;
        const auto theirs = static_cast<std::int16_t>(t.FlushValues[boardRanks | f.SuitRanks[k]]);
        const std::int16_t asClass = values[f.Slot[k]];
        const int dw = (mine > theirs) - (mine > asClass),
                  dt = (mine == theirs) - (mine == asClass);
        fixWins[f.Player[k]] += dw;
        fixTies[f.Player[k]] += dt;
        boardWins += dw;
        boardTies += dt;
      }
      break;  // five cards hold at most one suit of three
    }
    if (byNext) {
      for (int e = 0; e < extras; ++e) {
        ShowdownTally& n = byNextCard[cards[e]];
        n.Wins += boardWins;
        n.Ties += boardTies;
        n.Losses += boardPlayers - boardWins - boardTies;
      }
    }
  };

  int completions = 0;
  if (extras == 2) {
    for (int i = 0; i < restCount; ++i) {
      const int a = rest[i];
      const std::uint64_t ka = knownKey + CardKey(a), ba = knownBits | CardBit(a);
      for (int j = i + 1; j < restCount; ++j) {
        const int cards[2] = {a, rest[j]};
        play(ka + CardKey(rest[j]), ba | CardBit(rest[j]),
             RankPairSlot(a % 13 + 2, rest[j] % 13 + 2), cards);
        ++completions;
      }
    }
  } else {
    for (int i = 0; i < restCount; ++i) {
      const int cards[1] = {rest[i]};
      play(knownKey + CardKey(rest[i]), knownBits | CardBit(rest[i]), rest[i] % 13, cards);
      ++completions;
    }
  }

  // Each holding: its class's counts less the completions holding one of its cards (on the
  // flop the one holding both was taken off twice and is put back once), plus its flush fixes.
  std::array<int, 52> boardsWith{};  // completions holding the card
  for (int i = 0; i < restCount; ++i) boardsWith[rest[i]] = extras == 2 ? restCount - 1 : extras;
  ShowdownTally total;
  for (std::size_t k = 0; k < players.size(); ++k) {
    const Player& p = players[k];
    std::int64_t wins = classWins[p.Slot] - cardWins[p.Card1][p.Slot] - cardWins[p.Card2][p.Slot];
    std::int64_t ties = classTies[p.Slot] - cardTies[p.Card1][p.Slot] - cardTies[p.Card2][p.Slot];
    std::int64_t boards = completions - boardsWith[p.Card1] - boardsWith[p.Card2];
    if (extras == 2 && boardsWith[p.Card1] > 0 && boardsWith[p.Card2] > 0) {
      const std::uint64_t key = knownKey + CardKey(p.Card1) + CardKey(p.Card2);
      const std::uint64_t bits = knownBits | CardBit(p.Card1) | CardBit(p.Card2);
      const HandValue mine = t.Value(key + myKey, bits | myBits);
      const HandValue asClass = t.RankValue(static_cast<std::uint32_t>(key) + classRanks[p.Slot]);
      wins += mine > asClass;
      ties += mine == asClass;
      ++boards;
    }
    wins += fixWins[k];
    ties += fixTies[k];
    const ShowdownTally h{wins, ties, boards - wins - ties};
    if (!perHolding.empty()) perHolding[p.Index] = h;
    total.Wins += h.Wins;
    total.Ties += h.Ties;
    total.Losses += h.Losses;
  }
  return total;
}

}  // namespace dv
