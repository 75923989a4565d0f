#include "equity/engine.h"

#include <cmath>
#include <vector>

#include "cook/evaluation.h"
#include "equity/exact_eval.h"

namespace dv {
namespace {

constexpr const StraightTables& Straights = StraightTable;

// n / d * 100 to two decimals, a half going to the even digit (the default rounding mode).
double Percent2(std::int64_t n, std::int64_t d) {
  return std::nearbyint(static_cast<double>(n) * 10000.0 / static_cast<double>(d)) / 100.0;
}

int Index(CardValue c) { return CardIndex(c.Rank, c.Suit); }

// The number of board slots a stage reads.
int StageCards(int stage) { return stage >= 3 ? 5 : stage == 2 ? 4 : 3; }

// A live holding, ready for the board loop.
struct Player {
  Holding Hand;
  std::uint64_t Dead = 0;  // bits 0..51 of its two cards
  std::uint64_t Key = 0;   // its two CardKeys
  std::uint64_t Bits = 0;  // its two CardBits
  int RankPair = 0;        // (Rank1 - 2) * 13 + Rank2 - 2: slot of its per-board rank results
};

std::vector<Player> LivePlayers(const HoldingList& list) {
  std::vector<Player> out;
  for (int i = 0; i < list.Count; ++i) {
    const Holding& h = list.Holdings[i];
    if (!h.Live) continue;
    const int a = CardIndex(h.Rank1, h.Suit1), b = CardIndex(h.Rank2, h.Suit2);
    out.push_back({h, (1ull << a) | (1ull << b), CardKey(a) + CardKey(b), CardBit(a) | CardBit(b),
                   (h.Rank1 - 2) * 13 + h.Rank2 - 2});
  }
  return out;
}

// The distinct rank pairs among the players: per board only these need rank results.
std::vector<int> RankPairsOf(const std::vector<Player>& players) {
  std::array<bool, 169> seen{};
  std::vector<int> out;
  for (const Player& p : players)
    if (!seen[p.RankPair]) seen[p.RankPair] = true, out.push_back(p.RankPair);
  return out;
}

struct Counters {
  std::int64_t Wins = 0, Ties = 0, Losses = 0;
};

// Plays every player against the user's hand on each record (holding loop inside the board
// loop, so the per-board work is done once per board).
class Table {
 public:
  Table(const Holding& myHand, const HoldingList& list, ShowdownMode mode)
      : myHand_(myHand),
        mode_(mode),
        players_(LivePlayers(list)),
        rankPairs_(RankPairsOf(players_)) {
    const int a = CardIndex(myHand.Rank1, myHand.Suit1), b = CardIndex(myHand.Rank2, myHand.Suit2);
    myKey_ = CardKey(a) + CardKey(b);
    myBits_ = CardBit(a) | CardBit(b);
  }

  void Play(const BoardRecord& record, Counters& n) {
    if (mode_ == ShowdownMode::Exact) {
      PlayExact(record, n);
    } else {
      PlayClassic(record, n);
    }
  }

 private:
  void PlayExact(const BoardRecord& record, Counters& n) {
    const ExactEvalTables& t = ExactTables();
    std::uint64_t boardKey = HandKeyStart, boardBits = 0, boardDead = 0;
    for (const CardValue& c : record.Cards) {
      const int i = Index(c);
      boardKey += CardKey(i);
      boardBits |= CardBit(i);
      boardDead |= 1ull << i;
    }
    const HandValue mine = t.Value(boardKey + myKey_, boardBits | myBits_);
    // A holding's rank-only value depends on its two ranks alone.
    std::array<HandValue, 169> rankValue;
    for (const int rp : rankPairs_)
      rankValue[rp] =
          t.RankValue(static_cast<std::uint32_t>(boardKey) + RankKeys[rp / 13] + RankKeys[rp % 13]);
    const int fs = record.FlushSuit;
    const std::uint64_t suitShift = fs >= 0 ? 16u * static_cast<unsigned>(fs) : 0;
    for (const Player& p : players_) {
      if (p.Dead & boardDead) continue;
      HandValue theirs = rankValue[p.RankPair];
      // A flush rules out a full house or quads among seven cards, so it is the hand's value.
      if (fs >= 0 && ((boardKey + p.Key) & FlushBits))
        theirs = t.FlushValues[((boardBits | p.Bits) >> suitShift) & 0x1FFF];
      n.Wins += mine > theirs;
      n.Ties += mine == theirs;
      n.Losses += mine < theirs;
    }
  }

  void PlayClassic(const BoardRecord& record, Counters& n) {
    constexpr int stage = 3;
    std::uint64_t boardDead = 0;
    for (const CardValue& c : record.Cards) boardDead |= 1ull << Index(c);
    const ShowdownHand mine = Evaluate(myHand_, record);
    // Pairs and, without a flush, straights depend on the two ranks alone (in holding order).
    for (const int rp : rankPairs_) {
      const Holding byRanks{true, rp / 13 + 2, -1, rp % 13 + 2, -1};
      pairs_[rp] = CheckPairs(byRanks, record, stage);
      if (record.FirstWindow != -1) straights_[rp] = CheckStraight(byRanks, record, stage, false);
    }
    for (const Player& p : players_) {
      if (p.Dead & boardDead) continue;
      ShowdownHand theirs;
      if (record.FlushSuit != -1) {
        const FlushCheck f = CheckFlush(p.Hand, record);
        theirs.Flush = f.Flush;
        theirs.FlushRank = f.FlushRank;
      }
      const PairCheck& pc = pairs_[p.RankPair];
      theirs.Kind = pc.Kind;
      theirs.Primary = pc.Primary;
      theirs.Secondary = pc.Secondary;
      SetHoleCards(theirs, p.Hand.Rank1, p.Hand.Rank2);
      ShowdownWinner w = EarlyFlushDecision(mine, theirs);
      if (w == ShowdownWinner::None) {
        if (record.FirstWindow != -1) {
          const StraightCheck s =
              theirs.Flush ? CheckStraight(p.Hand, record, stage, true) : straights_[p.RankPair];
          theirs.Straight = s.Straight;
          theirs.StraightHigh = s.HighRank;
          theirs.StraightFlush = s.StraightFlush;
        }
        w = DecideByKind(mine, theirs);
      }
      n.Wins += w == ShowdownWinner::First;
      n.Losses += w == ShowdownWinner::Second;
      n.Ties += w == ShowdownWinner::None;
    }
  }

 public:
  // Every classic finding of one hand on a record.
  static ShowdownHand Evaluate(const Holding& hand, const BoardRecord& record) {
    constexpr int stage = 3;
    ShowdownHand h;
    if (record.FlushSuit != -1) {
      const FlushCheck f = CheckFlush(hand, record);
      h.Flush = f.Flush;
      h.FlushRank = f.FlushRank;
    }
    const PairCheck pc = CheckPairs(hand, record, stage);
    h.Kind = pc.Kind;
    h.Primary = pc.Primary;
    h.Secondary = pc.Secondary;
    if (record.FirstWindow != -1) {
      const StraightCheck s = CheckStraight(hand, record, stage, h.Flush);
      h.Straight = s.Straight;
      h.StraightHigh = s.HighRank;
      h.StraightFlush = s.StraightFlush;
    }
    SetHoleCards(h, hand.Rank1, hand.Rank2);
    return h;
  }

 private:
  Holding myHand_;
  ShowdownMode mode_;
  std::vector<Player> players_;
  std::vector<int> rankPairs_;
  std::uint64_t myKey_ = 0, myBits_ = 0;
  std::array<PairCheck, 169> pairs_{};
  std::array<StraightCheck, 169> straights_{};
};

BoardRecord MakeRecord(const Board& board, CardValue turn, CardValue river) {
  BoardRecord r;
  r.Cards = {board.Cards[0], board.Cards[1], board.Cards[2], turn, river};
  SetBoardFlushSuit(r);
  SetBoardStraightWindows(r);
  return r;
}

EquityResult Finish(const Counters& n, ShowdownMode mode, const CaptionHook& caption) {
  if (caption) caption(CaptionCalcEquity);
  return EquityFromCounts(n.Wins, n.Ties, n.Losses, mode);
}

EquityResult Enumerate(const Holding& myHand, const std::vector<BoardRecord>& records,
                       const HoldingList& list, ShowdownMode mode, const CaptionHook& caption) {
  if (caption) caption(CaptionCalculating);
  Table table(myHand, list, mode);
  Counters n;
  for (const BoardRecord& r : records) table.Play(r, n);
  return Finish(n, mode, caption);
}

}  // namespace

EquityResult EquityFromCounts(std::int64_t wins, std::int64_t ties, std::int64_t losses,
                              ShowdownMode mode) {
  EquityResult r;
  r.Wins = wins;
  r.Ties = ties;
  r.Losses = losses;
  r.Showdowns = wins + ties + losses;
  if (mode == ShowdownMode::Exact) {
    if (r.Showdowns > 0) {
      r.MyEquity = Percent2(2 * wins + ties, 2 * r.Showdowns);
      r.OppEquity = Percent2(2 * losses + ties, 2 * r.Showdowns);
    }
  } else if (const std::int64_t decided = wins + losses; decided > 0) {
    r.MyEquity = Percent2(wins, decided);
    r.OppEquity = Percent2(losses, decided);
  } else if (ties > 0) {
    r.MyEquity = r.OppEquity = 50;
  }
  return r;
}

const Deck& BuildDeck() {
  static const Deck deck = [] {
    Deck d;
    for (int i = 0; i < 52; ++i) d.Cards[i] = {2 + i % 13, i / 13};
    return d;
  }();
  return deck;
}

RemainingCards GetRemainingCards(const Holding& myHand, const Board& board) {
  RemainingCards out;
  const int known = board.Stage >= 1 ? StageCards(board.Stage) : 0;
  for (const CardValue& c : BuildDeck().Cards) {
    bool drop =
        c == CardValue{myHand.Rank1, myHand.Suit1} || c == CardValue{myHand.Rank2, myHand.Suit2};
    for (int i = 0; i < known && !drop; ++i) drop = c == board.Cards[i];
    if (!drop) out.Cards[out.Count++] = c;
  }
  return out;
}

void SetBoardFlushSuit(BoardRecord& record) {
  record.FlushSuit = -1;
  std::array<int, 4> count{};
  for (int i = 0; i < 5; ++i) {
    const int s = record.Cards[i].Suit;
    ++count[s];
    if (i >= 2 && count[s] > 2) record.FlushSuit = s;
  }
}

void SetBoardStraightWindows(BoardRecord& record) {
  record.FirstWindow = -1;
  std::uint32_t mask = 0;
  for (const CardValue& c : record.Cards) mask |= Straights.RankBits[c.Rank];
  if (mask & Straights.RankBits[14]) mask |= Straights.RankBits[1];
  for (int w = 0; w < Straights.StraightCount; ++w) {
    const std::uint32_t inWindow = Straights.StraightMasks[w] & mask;
    int missing = 0;
    for (int r = Straights.StraightWindows[w].Low; r <= Straights.StraightWindows[w].High; ++r) {
      if (!(inWindow & Straights.RankBits[r]) && ++missing == 3) break;
    }
    if (missing <= 2) {
      if (record.FirstWindow == -1) record.FirstWindow = w;
      record.LastWindow = w;
    }
  }
}

FlushCheck CheckFlush(const Holding& hand, const BoardRecord& record) {
  FlushCheck f;
  const int suit = record.FlushSuit;
  int count = 0;
  for (const CardValue& c : record.Cards) count += c.Suit == suit;
  if (hand.Suit1 == suit) ++count, f.FlushRank = hand.Rank1;
  if (hand.Suit2 == suit) {
    ++count;
    if (hand.Rank2 > f.FlushRank) f.FlushRank = hand.Rank2;
  }
  f.Flush = count >= 5;
  return f;
}

PairCheck CheckPairs(const Holding& hand, const BoardRecord& record, int stage) {
  std::array<int, 7> ranks{hand.Rank1, hand.Rank2};
  const int n = 2 + StageCards(stage);
  for (int i = 2; i < n; ++i) ranks[i] = record.Cards[i - 2].Rank;
  std::array<int, 15> count{};
  for (int i = 0; i < n; ++i) ++count[ranks[i]];
  int topPair = 0, secondPair = 0, three = 0, four = 0;
  bool fullHouse = false;
  for (int i = 0; i < n; ++i) {
    const int r = ranks[i];
    if (count[r] == 2) {
      if (r > topPair) {
        secondPair = topPair;
        topPair = r;
      } else if (r > secondPair && r < topPair) {
        secondPair = r;
      }
      if (three != 0) fullHouse = true;
    } else if (count[r] == 3) {
      if (r > three) {
        if (three > topPair) topPair = three;
        three = r;
      } else if (r < three && r > topPair) {
        topPair = r;
      }
      if (topPair != 0) fullHouse = true;
    } else if (count[r] == 4) {
      if (r > four) four = r;
    }
  }
  PairCheck p;
  if (four) {
    p = {7, four, 0};
  } else if (fullHouse) {
    p = {6, three, topPair};
  } else if (three) {
    p = {3, three, 0};
  } else if (secondPair) {
    p = {2, topPair, secondPair};
  } else if (topPair) {
    p = {1, topPair, 0};
  }
  return p;
}

bool CheckStraightFlush(int high, int suit, const Holding& hand, const BoardRecord& record,
                        int stage) {
  const int n = StageCards(stage);
  for (int r = high - 4; r <= high; ++r) {
    const int rank = r == 1 ? 14 : r;
    bool present =
        (hand.Rank1 == rank && hand.Suit1 == suit) || (hand.Rank2 == rank && hand.Suit2 == suit);
    for (int i = 0; i < n && !present; ++i)
      present = record.Cards[i].Rank == rank && record.Cards[i].Suit == suit;
    if (!present) return false;
  }
  return true;
}

StraightCheck CheckStraight(const Holding& hand, const BoardRecord& record, int stage, bool flush) {
  StraightCheck s;
  if (record.FirstWindow == -1) return s;
  std::uint32_t mask = Straights.RankBits[hand.Rank1] | Straights.RankBits[hand.Rank2];
  for (const CardValue& c : record.Cards) mask |= Straights.RankBits[c.Rank];
  if (mask & Straights.RankBits[14]) mask |= Straights.RankBits[1];
  for (int w = record.FirstWindow; w <= record.LastWindow; ++w) {
    if ((mask & Straights.StraightMasks[w]) != Straights.StraightMasks[w]) continue;
    s.Straight = true;
    const int high = Straights.StraightWindows[w].High;
    if (flush) {
      if (CheckStraightFlush(high, record.FlushSuit, hand, record, stage)) {
        s.StraightFlush = true;
        s.HighRank = high;
      } else if (!s.StraightFlush) {
        s.HighRank = high;
      }
    } else {
      s.HighRank = high;
    }
  }
  return s;
}

ShowdownWinner CompareHands(const Holding& myHand, const Holding& holding,
                            const BoardRecord& record, int stage) {
  (void)stage;  // both enumerations compare on complete boards
  return DecideShowdown(Table::Evaluate(myHand, record), Table::Evaluate(holding, record));
}

EquityResult CalcFlopEquity(const Holding& myHand, const Board& board, const HoldingList& list,
                            ShowdownMode mode, const CaptionHook& caption) {
  Board flop = board;
  flop.Stage = 1;
  const RemainingCards rest = GetRemainingCards(myHand, flop);
  std::vector<BoardRecord> records;
  records.reserve(static_cast<std::size_t>(rest.Count * (rest.Count - 1) / 2));
  for (int i = 0; i < rest.Count; ++i)
    for (int j = i + 1; j < rest.Count; ++j)
      records.push_back(MakeRecord(board, rest.Cards[i], rest.Cards[j]));
  return Enumerate(myHand, records, list, mode, caption);
}

EquityResult CalcTurnEquity(const Holding& myHand, const Board& board, const HoldingList& list,
                            ShowdownMode mode, const CaptionHook& caption) {
  Board turn = board;
  turn.Stage = 2;
  const RemainingCards rest = GetRemainingCards(myHand, turn);
  std::vector<BoardRecord> records;
  records.reserve(static_cast<std::size_t>(rest.Count));
  for (int i = 0; i < rest.Count; ++i)
    records.push_back(MakeRecord(board, board.Cards[3], rest.Cards[i]));
  return Enumerate(myHand, records, list, mode, caption);
}

EquityResult CalcRiverEquity(const Holding& myHand, const Board& board, const HoldingList& list,
                             ShowdownMode mode, const CaptionHook& caption) {
  return Enumerate(myHand, {MakeRecord(board, board.Cards[3], board.Cards[4])}, list, mode,
                   caption);
}

}  // namespace dv
