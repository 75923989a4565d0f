#include "equity/engine.h"

#include <algorithm>
#include <cmath>
#include <span>
#include <utility>
#include <vector>

#include "equity/exact_count.h"
#include "equity/rank_pairs.h"
#include "eval/exact_eval.h"

namespace dv {
namespace {

// n / d * 100 to two decimals, a half going to the even digit (the default rounding mode).
double Percent2(std::int64_t n, std::int64_t d) {
  return std::nearbyint(static_cast<double>(n) * 10000.0 / static_cast<double>(d)) / 100.0;
}

int Index(CardValue c) { return CardIndex(c.Rank, c.Suit); }

// The record's cards of a stage.
std::span<const CardValue> CardsOf(const BoardRecord& record, int stage) {
  return std::span<const CardValue>(record.Cards)
      .first(static_cast<std::size_t>(CardsAtStage(stage)));
}

// The straight windows a record leaves open, none when FirstWindow is -1.
WindowRange WindowsOf(const BoardRecord& record) {
  return record.FirstWindow == -1 ? WindowRange{0, -1}
                                  : WindowRange{record.FirstWindow, record.LastWindow};
}

// What an enumeration asked for its detail collects besides the totals: each player's own
// showdowns, and each record's under the cards that were dealt to complete it.
//
// A player's counts are packed in one word, so its showdown costs one add: wins in bits 0..20,
// losses in bits 21..41, showdowns in bits 42..62 (ties are the showdowns less both). A player
// meets at most 990 records per enumeration, far below 2^21, so no field carries into the next.
constexpr std::uint64_t TallyWin = 1, TallyLoss = 1ull << 21, TallyShown = 1ull << 42;
constexpr std::uint64_t TallyField = (1ull << 21) - 1;

struct DetailSink {
  std::vector<std::uint64_t> Players;      // packed counts by player, in the tables' order
  std::array<ShowdownTally, 52> ByCard{};  // by CardIndex
  int FirstDealt = 5;                      // record slots FirstDealt..4 were dealt
  // Without the counts by card no record's totals are needed: the players' counts are kept
  // alone, and the totals are their sum.
  bool WantByCard = true;

  void AddRecord(const BoardRecord& r, const ShowdownTally& before, const ShowdownTally& after) {
    for (int k = FirstDealt; k < 5; ++k) {
      ShowdownTally& c =
          ByCard[static_cast<std::size_t>(CardIndex(r.Cards[k].Rank, r.Cards[k].Suit))];
      c.Wins += after.Wins - before.Wins;
      c.Ties += after.Ties - before.Ties;
      c.Losses += after.Losses - before.Losses;
    }
  }
};

// Every classic finding of one hand on a record (all five cards).
ShowdownHand EvaluateClassic(const Holding& hand, const BoardRecord& record,
                             const FlushEval& flush) {
  constexpr int stage = 3;
  return MakeShowdownHand(hand, CheckPairs(hand, record, stage), flush,
                          CheckStraight(hand, record, stage, flush.Flush));
}
ShowdownHand EvaluateClassic(const Holding& hand, const BoardRecord& record) {
  return EvaluateClassic(hand, record, CheckFlush(hand, record));
}

// One showdown's outcome as an addend: wins count in the low 32 bits, losses in the high 32
// bits, a tie adds nothing (ties are the showdowns less both). A board has far fewer than 2^32
// showdowns, so the fields never carry into each other.
constexpr std::uint64_t PackedWin = 1, PackedLoss = 1ull << 32;
// One packed outcome as a player's tally: a showdown, and a win or a loss.
constexpr std::uint64_t TallyOf(std::uint64_t packed) {
  return TallyShown + (packed == PackedWin ? TallyWin : 0) + (packed == PackedLoss ? TallyLoss : 0);
}
constexpr std::uint64_t Packed(ShowdownWinner w) {
  return w == ShowdownWinner::First ? PackedWin : w == ShowdownWinner::Second ? PackedLoss : 0;
}

// Classic showdowns, arranged so that most of them are never played one by one.
//
// Every record of one enumeration shares its flop. A holding that cannot make a flush on a
// record is described by its two ranks alone (its pairs, its straight, its own high and low
// card), and so is the user's hand when it makes none: such a showdown's winner depends only on
// the ranks of the two cards added to the flop (the record's rank class) and the holding's two
// ranks, in either order (the pair count reads the seven ranks in any order alike, the rest
// are rank masks and a maximum). So records are taken class by class: the rank findings of
// every rank pair in play are made once per class, and their winners against the user's hand
// once per class as long as that hand makes no flush.
//
// A record's counts then start from the whole field, every player counted by the winner of its
// rank pair (a sum over the rank pairs, weighted by how many players hold each), and take off
// the players that hold one of the record's cards, found through per-card lists. The few players
// that can make a flush on the record (both cards of a three-card flush suit, one card of a
// four-card one, all on a five-card flush) are played the full way, on the same rank findings
// plus their flush, in place of their rank pair's winner.
class ClassicTable {
 public:
  ClassicTable(const Holding& myHand, const HoldingList& list) : myHand_(myHand) {
    for (int i = 0; i < list.Count(); ++i) {
      const Holding& h = list.Holdings[i];
      if (!h.Live) continue;
      const int slot = RankPairSlot(h.Rank1, h.Rank2);
      const int a = CardIndex(h.Rank1, h.Suit1), b = CardIndex(h.Rank2, h.Suit2);
      const int index = static_cast<int>(players_.size());
      players_.push_back({(1ull << a) | (1ull << b), slot});
      hands_.push_back(h);
      entries_.push_back(i);
      cards_.push_back({static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)});
      if (holders_[slot]++ == 0) rankPairs_.push_back(slot);
      byCard_[a].push_back(index);
      if (b != a) byCard_[b].push_back(index);
      for (int s = 0; s < 4; ++s) {
        const int held = (h.Suit1 == s) + (h.Suit2 == s);
        if (held >= 1) oneOfSuit_[s].push_back(index);
        if (held == 2) twoOfSuit_[s].push_back(index);
      }
      allPlayers_.push_back(index);
    }
  }

  [[nodiscard]] const std::vector<int>& Entries() const { return entries_; }

  // The end of a class: every player alive on k of the class's records without the user's
  // flush gets its rank pair's outcome k times. k is those records less the ones holding
  // either of its cards, plus the one holding both (its two cards dealt together).
  void FinishClass(std::uint64_t* tally) {
    if (classRecords_ > 0) {
      const std::array<std::uint64_t, RankPairCount>& tallyOf = noFlushTally_;
      for (std::size_t i = 0; i < players_.size(); ++i) {
        const int a = cards_[i][0], b = cards_[i][1];
        const int alive = classRecords_ - dealtCount_[static_cast<std::size_t>(a)] -
                          dealtCount_[static_cast<std::size_t>(b)] +
                          dealtPair_[static_cast<std::size_t>(a * 52 + b)];
        tally[i] += tallyOf[players_[i].RankPair] * static_cast<std::uint64_t>(alive);
      }
    }
    classRecords_ = 0;
    dealtCount_.fill(0);
    for (const int pair : classPairs_) {
      dealtPair_[static_cast<std::size_t>(pair)] = 0;
      dealtPair_[static_cast<std::size_t>(pair % 52 * 52 + pair / 52)] = 0;
    }
    classPairs_.clear();
  }

  // The records must share their first three cards.
  // With a detail sink, each player's showdowns and each record's counts go there too.
  void PlayAll(const std::vector<BoardRecord>& records, ShowdownTally& n,
               DetailSink* detail = nullptr) {
    // Records sorted by rank class (a counting sort: class sizes, then each class's start).
    std::array<int, RankPairCount + 1> start{};
    for (const BoardRecord& r : records) ++start[ClassOf(r) + 1];
    for (int c = 0; c < RankPairCount; ++c) start[c + 1] += start[c];
    std::vector<int> order(records.size());
    std::array<int, RankPairCount> next{};
    std::copy(start.begin(), start.end() - 1, next.begin());
    for (std::size_t i = 0; i < records.size(); ++i)
      order[static_cast<std::size_t>(next[ClassOf(records[i])]++)] = static_cast<int>(i);

    if (!detail && !records.empty()) PrepareShared(records.front());
    for (int c = 0; c < RankPairCount; ++c) {
      if (start[c] == start[c + 1]) continue;
      PrepareClass(records[static_cast<std::size_t>(order[static_cast<std::size_t>(start[c])])]);
      for (int k = start[c]; k < start[c + 1]; ++k) {
        const BoardRecord& r =
            records[static_cast<std::size_t>(order[static_cast<std::size_t>(k)])];
        if (detail && !detail->WantByCard) {
          Play<true, false>(r, n, detail->Players.data());
        } else if (detail) {
          const ShowdownTally before = n;
          if (detail->Players.empty())
            Play(r, n);
          else
            Play<true>(r, n, detail->Players.data());
          detail->AddRecord(r, before, n);
        } else {
          Play(r, n);
        }
      }
      if (detail && !detail->Players.empty()) FinishClass(detail->Players.data());
      if (deferred_) FinishShared(n);
    }
  }

 private:
  struct ClassicPlayer {
    std::uint64_t Dead = 0;  // bits 0..51 of its two cards
    int RankPair = 0;        // RankPairSlot of its ranks
  };

  // The packed winner of each rank pair in play against one version of the user's hand, and
  // their sum over every player.
  struct Winners {
    std::array<std::uint64_t, RankPairCount> ByRankPair{};
    std::uint64_t Field = 0;
  };

  static int ClassOf(const BoardRecord& r) {
    return RankPairSlot(r.Cards[3].Rank, r.Cards[4].Rank);
  }

  // The rank findings of every rank pair in play on any record of the class, and the record of
  // a holding of those ranks that makes no flush.
  void PrepareClass(const BoardRecord& record) {
    // The pairs and the straights of each rank pair, with the board's rank counts and rank mask
    // made once.
    const std::uint32_t boardMask = RankMaskOf(Holding{}, record.Cards);
    RankCounts boardCounts;
    for (const CardValue& c : record.Cards) boardCounts.Add(c.Rank);
    const WindowRange windows = WindowsOf(record);
    for (const int rp : rankPairs_) {
      const int hi = RankOfSlot[rp].first, lo = RankOfSlot[rp].second;
      const Holding byRanks{true, hi, -1, lo, -1};
      RankCounts counts = boardCounts;
      counts.Add(hi);
      counts.Add(lo);
      theirs_[rp] =
          MakeShowdownHand(byRanks, ClassifyRankCounts(counts), FlushEval{},
                           StraightsInMask(WithLowAce(boardMask | RankBit(hi) | RankBit(lo)),
                                           byRanks, record.Cards, false, NoCard, windows));
    }
    noFlushReady_ = false;
  }

  // Totals alone (no detail): on a class's records where the user's hand makes no flush every
  // rank pair has one outcome, so those records are summed per class. Each record only adds
  // the per-card rows of its two dealt cards to the players it takes off (and puts back a
  // player holding both); FinishShared multiplies the outcomes out. Players holding one of the
  // three shared cards never play and are left out from the start.
  void PrepareShared(const BoardRecord& first) {
    deferred_ = true;
    std::uint64_t shared = 0;
    for (int k = 0; k < 3; ++k) shared |= 1ull << Index(first.Cards[k]);
    pairFirst_.assign(52 * 52, -1);
    pairNext_.assign(players_.size(), -1);
    for (std::size_t i = 0; i < players_.size(); ++i) {
      const ClassicPlayer& p = players_[i];
      if (p.Dead & shared) continue;
      const int a = cards_[i][0], b = cards_[i][1];
      ++aliveHolders_[p.RankPair];
      ++alive_;
      ++cardAlive_[a][p.RankPair], ++cardAliveCount_[a];
      if (b == a) continue;
      ++cardAlive_[b][p.RankPair], ++cardAliveCount_[b];
      const int pair = std::min(a, b) * 52 + std::max(a, b);
      pairNext_[i] = pairFirst_[pair];
      pairFirst_[pair] = static_cast<int>(i);
    }
  }

  void PlayShared(const BoardRecord& record, const ShowdownHand& mine, const Winners& w) {
    const int t = Index(record.Cards[3]), r = Index(record.Cards[4]);
    ++sharedRecords_;
    const auto& heldT = cardAlive_[static_cast<std::size_t>(t)];
    const auto& heldR = cardAlive_[static_cast<std::size_t>(r)];
    for (int k = 0; k < RankPairCount; ++k) takenOff_[k] += heldT[k] + heldR[k];
    int both = 0;
    for (int i = pairFirst_[static_cast<std::size_t>(std::min(t, r) * 52 + std::max(t, r))]; i >= 0;
         i = pairNext_[static_cast<std::size_t>(i)]) {
      --takenOff_[players_[static_cast<std::size_t>(i)].RankPair];
      ++both;
    }
    sharedShown_ += alive_ - cardAliveCount_[t] - cardAliveCount_[r] + both;
    std::uint64_t boardDead = 0;
    for (const CardValue& c : record.Cards) boardDead |= 1ull << Index(c);
    const std::array<std::uint64_t, RankPairCount> noTally{};
    FixFlushers<false>(record, mine, w, boardDead, sharedSum_, nullptr, noTally);
  }

  void FinishShared(ShowdownTally& n) {
    if (sharedRecords_ > 0) {
      std::uint64_t sum = sharedSum_;
      for (const int rp : rankPairs_)
        sum += noFlush_.ByRankPair[rp] *
               static_cast<std::uint64_t>(sharedRecords_ * aliveHolders_[rp] - takenOff_[rp]);
      const std::int64_t wins = static_cast<std::int64_t>(sum & 0xFFFFFFFFu);
      const std::int64_t losses = static_cast<std::int64_t>(sum >> 32);
      n.Wins += wins;
      n.Losses += losses;
      n.Ties += sharedShown_ - wins - losses;
    }
    sharedRecords_ = 0;
    sharedShown_ = 0;
    sharedSum_ = 0;
    takenOff_.fill(0);
  }

  const Winners& Fill(const ShowdownHand& mine, Winners& w) const {
    w.Field = 0;
    for (const int rp : rankPairs_) {
      w.ByRankPair[rp] = Packed(DecideShowdown(mine, theirs_[rp]));
      w.Field += w.ByRankPair[rp] * static_cast<std::uint64_t>(holders_[rp]);
    }
    return w;
  }

  // The players that flush on the record (both cards of a three-card flush suit, one of a
  // four-card one, all on a five-card flush), played in full in place of their rank pair's
  // winner in sum (and, with PerPlayer, in their tallies).
  template <bool PerPlayer>
  void FixFlushers(const BoardRecord& record, const ShowdownHand& mine, const Winners& w,
                   std::uint64_t boardDead, std::uint64_t& sum, std::uint64_t* tally,
                   const std::array<std::uint64_t, RankPairCount>& tallyOf) const {
    if (const int fs = record.FlushSuit; fs != -1) {
      int onBoard = 0;
      for (const CardValue& c : record.Cards) onBoard += c.Suit == fs;
      const std::vector<int>& flushers = onBoard == 3   ? twoOfSuit_[fs]
                                         : onBoard == 4 ? oneOfSuit_[fs]
                                                        : allPlayers_;
      for (const int i : flushers) {
        const ClassicPlayer& p = players_[static_cast<std::size_t>(i)];
        if (p.Dead & boardDead) continue;
        const Holding& hand = hands_[static_cast<std::size_t>(i)];
        const FlushEval flush = CheckFlush(hand, record);
        // Without its flush the holding is its rank pair, whose winner is already counted.
        if (!flush.Flush) continue;
        sum -= w.ByRankPair[p.RankPair];
        const std::uint64_t outcome =
            Packed(DecideShowdown(mine, WithFlush(p.RankPair, hand, flush, record)));
        sum += outcome;
        // Exact in wrapping arithmetic: the word ends up holding only real outcomes.
        if constexpr (PerPlayer) tally[i] += TallyOf(outcome) - tallyOf[p.RankPair];
      }
    }
  }

  // Each rank pair's outcome in w as a player's tally.
  void TalliesOf(const Winners& w, std::array<std::uint64_t, RankPairCount>& tallies) const {
    for (const int rp : rankPairs_) tallies[rp] = TallyOf(w.ByRankPair[rp]);
  }

  // One record: with PerPlayer each player's outcome goes to its tally; with Totals the
  // record's counts go to n.
  template <bool PerPlayer = false, bool Totals = true>
  void Play(const BoardRecord& record, ShowdownTally& n, std::uint64_t* tally = nullptr) {
    // Without a flush the user's hand is the same record on every record of the class: its
    // pairs and straights read the ranks alone, and FlushRank is 0 without a flush. So it is
    // evaluated in full only on the class's first such record and where it flushes.
    const FlushEval myFlush = CheckFlush(myHand_, record);
    if (!myFlush.Flush && !noFlushReady_) {
      classMine_ = EvaluateClassic(myHand_, record, myFlush);
      Fill(classMine_, noFlush_);
      if constexpr (PerPlayer) TalliesOf(noFlush_, noFlushTally_);
      noFlushReady_ = true;
    }
    const ShowdownHand mine =
        myFlush.Flush ? EvaluateClassic(myHand_, record, myFlush) : classMine_;
    const Winners* winners = &noFlush_;
    if (mine.Flush) winners = &Fill(mine, scratch_);
    const Winners& w = *winners;
    if constexpr (!PerPlayer) {
      if (deferred_ && !mine.Flush) return PlayShared(record, mine, w);
    }
    std::uint64_t sum = w.Field;
    std::int64_t shown = static_cast<std::int64_t>(players_.size());

    // Off go the players holding a board card, each once (a player may hold two of them).
    std::uint64_t boardDead = 0;
    for (const CardValue& c : record.Cards) {
      const int card = Index(c);
      if constexpr (Totals) {
        for (const int i : byCard_[card]) {
          const ClassicPlayer& p = players_[static_cast<std::size_t>(i)];
          if (p.Dead & boardDead) continue;
          sum -= w.ByRankPair[p.RankPair];
          --shown;
        }
      }
      boardDead |= 1ull << card;
    }

    // Each player not holding a board card gets its rank pair's outcome; a flushing player's
    // is replaced below. The tallies are filled for the rank pairs in play (the class's own
    // once per class), and read only with PerPlayer.
    const std::array<std::uint64_t, RankPairCount>* tallies = &noFlushTally_;
    if constexpr (PerPlayer) {
      if (mine.Flush) {
        TalliesOf(w, flushTally_);
        tallies = &flushTally_;
      }
    }
    const std::array<std::uint64_t, RankPairCount>& tallyOf = *tallies;
    if constexpr (PerPlayer) {
      if (mine.Flush) {
        // The user's flush makes this record's outcomes its own: every player, here and now
        // (branch-free: a dead player adds zero).
        for (std::size_t i = 0; i < players_.size(); ++i) {
          const ClassicPlayer& p = players_[i];
          tally[i] +=
              tallyOf[p.RankPair] & (0 - static_cast<std::uint64_t>((p.Dead & boardDead) == 0));
        }
      } else {
        // The class's records without the user's flush share their outcomes: FinishClass
        // gives each player its outcome times the number of those records it is alive on.
        ++classRecords_;
        for (const CardValue& c : record.Cards) ++dealtCount_[static_cast<std::size_t>(Index(c))];
        const int c3 = Index(record.Cards[3]), c4 = Index(record.Cards[4]);
        dealtPair_[static_cast<std::size_t>(c3 * 52 + c4)] = 1;
        dealtPair_[static_cast<std::size_t>(c4 * 52 + c3)] = 1;
        classPairs_.push_back(c3 * 52 + c4);
      }
    }

    FixFlushers<PerPlayer>(record, mine, w, boardDead, sum, tally, tallyOf);
    if constexpr (Totals) {
      const std::int64_t wins = static_cast<std::int64_t>(sum & 0xFFFFFFFFu);
      const std::int64_t losses = static_cast<std::int64_t>(sum >> 32);
      n.Wins += wins;
      n.Losses += losses;
      n.Ties += shown - wins - losses;
    }
  }

  // A flushing holding's rank findings completed by its flush and, with a straight, by the
  // straight-flush test (without a straight there is no straight flush to find).
  ShowdownHand WithFlush(int rankPair, const Holding& hand, const FlushEval& flush,
                         const BoardRecord& record) const {
    ShowdownHand h = theirs_[static_cast<std::size_t>(rankPair)];
    SetFlush(h, flush);
    if (h.Straight) SetStraights(h, CheckStraight(hand, record, 3, true));
    return h;
  }

  // The ranks of each slot, higher first.
  static constexpr std::array<std::pair<int, int>, RankPairCount> RankOfSlot = [] {
    std::array<std::pair<int, int>, RankPairCount> t{};
    for (int hi = 2; hi <= 14; ++hi)
      for (int lo = 2; lo <= hi; ++lo) t[static_cast<std::size_t>(RankPairSlot(hi, lo))] = {hi, lo};
    return t;
  }();

  Holding myHand_;
  std::vector<ClassicPlayer> players_;
  std::vector<Holding> hands_;                      // the players' holdings, in the same order
  std::vector<int> entries_;                        // each player's index in the holding list
  std::vector<std::array<std::uint8_t, 2>> cards_;  // each player's two CardIndex values
  // The current class's records without the user's flush: how many, how many hold each card,
  // and which two dealt cards each has (dealtPair_ marks them, classPairs_ lists them).
  int classRecords_ = 0;
  std::array<int, 52> dealtCount_{};
  std::vector<std::uint8_t> dealtPair_ = std::vector<std::uint8_t>(52 * 52);
  std::vector<int> classPairs_;
  std::vector<int> rankPairs_;                             // the distinct slots in play
  std::array<int, RankPairCount> holders_{};               // players per slot
  std::array<std::vector<int>, 52> byCard_;                // players holding each card
  std::array<std::vector<int>, 4> oneOfSuit_, twoOfSuit_;  // players holding 1+ (2) of a suit
  std::vector<int> allPlayers_;
  std::array<ShowdownHand, RankPairCount> theirs_{};  // the current class's rank findings
  Winners noFlush_, scratch_;
  // Their outcomes as tallies: noFlush_'s for the class, scratch_'s for a record the user's
  // hand flushes on (kept only while per-player counts are made).
  std::array<std::uint64_t, RankPairCount> noFlushTally_{}, flushTally_{};
  ShowdownHand classMine_;  // the user's hand on the class's records where it makes no flush
  // The shared-outcome totals (PrepareShared): the players that can play, per rank pair, per
  // card and rank pair, per card, and by their two cards (a list through pairNext_); per class,
  // the records so summed, the players they take off per rank pair, the showdowns they hold
  // and their flush corrections.
  bool deferred_ = false;
  int alive_ = 0;
  std::array<std::int32_t, RankPairCount> aliveHolders_{};
  std::array<std::array<std::int16_t, RankPairCount>, 52> cardAlive_{};
  std::array<int, 52> cardAliveCount_{};
  std::vector<int> pairFirst_, pairNext_;
  int sharedRecords_ = 0;
  std::array<std::int32_t, RankPairCount> takenOff_{};
  std::int64_t sharedShown_ = 0;
  std::uint64_t sharedSum_ = 0;
  bool noFlushReady_ = false;
};

// The records of the board completed by each (turn, river) it is handed. The straight windows
// read the five ranks alone, so they are found once per rank pair of the dealt cards and copied
// to the other records of that pair.
class RecordMaker {
 public:
  explicit RecordMaker(const Board& board) : board_(board) {}
  BoardRecord Make(CardValue turn, CardValue river) {
    BoardRecord r;
    r.Cards = {board_.Cards[0], board_.Cards[1], board_.Cards[2], turn, river};
    SetBoardFlushSuit(r);
    auto& w = windows_[static_cast<std::size_t>((turn.Rank - 2) * 13 + river.Rank - 2)];
    if (!w.Ready) {
      SetBoardStraightWindows(r);
      w = {true, r.FirstWindow, r.LastWindow};
    }
    r.FirstWindow = w.First;
    r.LastWindow = w.Last;
    return r;
  }

 private:
  struct Windows {
    bool Ready = false;
    int First = -1, Last = 0;
  };
  Board board_;
  std::array<Windows, 169> windows_{};
};

// The classic enumeration's records for the board's stage: every (turn, river) on a flop, every
// river on a turn, and on any other stage the board's own five cards.
std::vector<BoardRecord> ClassicRecords(const Holding& myHand, const Board& board) {
  RecordMaker maker(board);
  std::vector<BoardRecord> records;
  if (board.Stage != 1 && board.Stage != 2) {
    records.push_back(maker.Make(board.Cards[3], board.Cards[4]));
    return records;
  }
  const RemainingCards rest = GetRemainingCards(myHand, board);
  if (board.Stage == 1) {
    records.reserve(static_cast<std::size_t>(rest.Count * (rest.Count - 1) / 2));
    for (int i = 0; i < rest.Count; ++i)
      for (int j = i + 1; j < rest.Count; ++j)
        records.push_back(maker.Make(rest.Cards[i], rest.Cards[j]));
  } else {
    records.reserve(static_cast<std::size_t>(rest.Count));
    for (int i = 0; i < rest.Count; ++i)
      records.push_back(maker.Make(board.Cards[3], rest.Cards[i]));
  }
  return records;
}

EquityResult Finish(const ShowdownTally& n, ShowdownMode mode, const CaptionHook& caption) {
  if (caption) caption(CaptionCalcEquity);
  return EquityFromCounts(n.Wins, n.Ties, n.Losses, mode);
}

ShowdownTally CountClassic(const Holding& myHand, const std::vector<BoardRecord>& records,
                           const HoldingList& list) {
  ShowdownTally n;
  ClassicTable table(myHand, list);
  table.PlayAll(records, n);
  return n;
}

// The board with only the given stage's cards read.
Board AtStage(const Board& board, int stage) {
  Board b = board;
  b.Stage = stage;
  return b;
}

// Exact showdowns need no board records: the rank-class enumeration deals its own boards.
EquityResult EnumerateExact(const Holding& myHand, const Board& board, const HoldingList& list,
                            const CaptionHook& caption) {
  if (caption) caption(CaptionCalculating);
  return Finish(CountExactShowdowns(myHand, board, list, {}), ShowdownMode::Exact, caption);
}

EquityResult Enumerate(const Holding& myHand, const std::vector<BoardRecord>& records,
                       const HoldingList& list, const CaptionHook& caption) {
  if (caption) caption(CaptionCalculating);
  return Finish(CountClassic(myHand, records, list), ShowdownMode::Classic, caption);
}

HoldingCounts CountsOf(const ShowdownTally& t) {
  return {static_cast<std::int32_t>(t.Wins), static_cast<std::int32_t>(t.Ties),
          static_cast<std::int32_t>(t.Losses)};
}

// A player's packed counts as a tally.
ShowdownTally Unpacked(std::uint64_t v) {
  const auto wins = static_cast<std::int64_t>(v & TallyField);
  const auto losses = static_cast<std::int64_t>((v >> 21) & TallyField);
  const auto shown = static_cast<std::int64_t>(v >> 42);
  return {wins, shown - wins - losses, losses};
}

EquityDetail DetailOf(const HoldingList& list, const std::vector<int>& entries,
                      const DetailSink& sink, const ShowdownTally& n, ShowdownMode mode,
                      bool byHolding) {
  EquityDetail d;
  d.Total = EquityFromCounts(n.Wins, n.Ties, n.Losses, mode);
  if (byHolding) d.ByHolding.assign(static_cast<std::size_t>(std::max(list.Count(), 0)), {});
  for (std::size_t k = 0; k < entries.size() && k < sink.Players.size(); ++k)
    d.ByHolding[static_cast<std::size_t>(entries[k])] = CountsOf(Unpacked(sink.Players[k]));
  for (std::size_t c = 0; c < 52; ++c) d.ByNextCard[c] = CountsOf(sink.ByCard[c]);
  return d;
}

}  // namespace

EquityDetail CalcEquityDetail(const Holding& myHand, const Board& board, const HoldingList& list,
                              ShowdownMode mode, DetailParts parts) {
  const bool byHolding = parts != DetailParts::NextCards;
  const bool byNextCard = parts != DetailParts::Holdings;
  if (mode == ShowdownMode::Exact) {
    std::vector<ShowdownTally> perHolding(
        byHolding ? static_cast<std::size_t>(std::max(list.Count(), 0)) : 0);
    std::array<ShowdownTally, 52> byCard;
    const ShowdownTally n =
        CountExactShowdowns(myHand, board, list, perHolding,
                            byNextCard ? std::span(byCard) : std::span(byCard).first(0));
    EquityDetail d;
    d.Total = EquityFromCounts(n.Wins, n.Ties, n.Losses, mode);
    d.ByHolding.reserve(perHolding.size());
    for (const ShowdownTally& t : perHolding) d.ByHolding.push_back(CountsOf(t));
    for (std::size_t c = 0; c < 52; ++c) d.ByNextCard[c] = CountsOf(byCard[c]);
    return d;
  }
  const std::vector<BoardRecord> records = ClassicRecords(myHand, board);
  DetailSink sink;
  sink.FirstDealt = board.Stage == 1 ? 3 : board.Stage == 2 ? 4 : 5;
  sink.WantByCard = byNextCard;
  ShowdownTally n;
  ClassicTable table(myHand, list);
  if (byHolding) sink.Players.assign(table.Entries().size(), 0);
  table.PlayAll(records, n, &sink);
  if (!byNextCard) {
    // The records' totals were not kept: they are the players' sum.
    for (const std::uint64_t v : sink.Players) {
      const ShowdownTally t = Unpacked(v);
      n.Wins += t.Wins;
      n.Ties += t.Ties;
      n.Losses += t.Losses;
    }
  }
  return DetailOf(list, table.Entries(), sink, n, mode, byHolding);
}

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
  const std::span<const CardValue> known = StageCards(board);
  for (const CardValue& c : BuildDeck().Cards) {
    bool drop =
        c == CardValue{myHand.Rank1, myHand.Suit1} || c == CardValue{myHand.Rank2, myHand.Suit2};
    for (std::size_t i = 0; i < known.size() && !drop; ++i) drop = c == known[i];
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
  const StraightTables& t = StraightTable;
  for (const CardValue& c : record.Cards) mask |= t.RankBits[c.Rank];
  if (mask & t.RankBits[14]) mask |= t.RankBits[1];
  for (int w = 0; w < t.StraightCount; ++w) {
    const std::uint32_t inWindow = t.StraightMasks[w] & mask;
    int missing = 0;
    for (int r = t.StraightWindows[w].Low; r <= t.StraightWindows[w].High; ++r) {
      if (!(inWindow & t.RankBits[r]) && ++missing == 3) break;
    }
    if (missing <= 2) {
      if (record.FirstWindow == -1) record.FirstWindow = w;
      record.LastWindow = w;
    }
  }
}

FlushEval CheckFlush(const Holding& hand, const BoardRecord& record) {
  return FlushInSuit(hand, record.Cards, record.FlushSuit);
}

PairsEval CheckPairs(const Holding& hand, const BoardRecord& record, int stage) {
  return ClassifyPairs(hand, CardsOf(record, stage));
}

StraightEval CheckStraight(const Holding& hand, const BoardRecord& record, int stage, bool flush) {
  return FindStraight(hand, CardsOf(record, stage), flush, record.FlushSuit, WindowsOf(record));
}

ShowdownWinner CompareHands(const Holding& myHand, const Holding& holding,
                            const BoardRecord& record) {
  return DecideShowdown(EvaluateClassic(myHand, record), EvaluateClassic(holding, record));
}

EquityResult CalcFlopEquity(const Holding& myHand, const Board& board, const HoldingList& list,
                            ShowdownMode mode, const CaptionHook& caption) {
  const Board flop = AtStage(board, 1);
  RequireValidBoard(flop);
  if (mode == ShowdownMode::Exact) return EnumerateExact(myHand, flop, list, caption);
  return Enumerate(myHand, ClassicRecords(myHand, flop), list, caption);
}

EquityResult CalcTurnEquity(const Holding& myHand, const Board& board, const HoldingList& list,
                            ShowdownMode mode, const CaptionHook& caption) {
  const Board turn = AtStage(board, 2);
  RequireValidBoard(turn);
  if (mode == ShowdownMode::Exact) return EnumerateExact(myHand, turn, list, caption);
  return Enumerate(myHand, ClassicRecords(myHand, turn), list, caption);
}

EquityResult CalcRiverEquity(const Holding& myHand, const Board& board, const HoldingList& list,
                             ShowdownMode mode, const CaptionHook& caption) {
  const Board river = AtStage(board, 3);
  RequireValidBoard(river);
  if (mode == ShowdownMode::Exact) return EnumerateExact(myHand, river, list, caption);
  return Enumerate(myHand, ClassicRecords(myHand, river), list, caption);
}

}  // namespace dv
