#include "range/notation.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <utility>
#include <vector>

#include "range/range_size.h"

namespace dv {

namespace {

// A block's combinations as a 16-bit set: bit Suit1 * 4 + Suit2. Pair combinations are kept
// with the smaller suit first, so both suit orders of one pair map to the same bit. Walking
// the bits upwards gives exactly the order FillBlock writes.
using ComboMask = std::uint16_t;
using RangeMasks = std::array<ComboMask, BlockCount>;

constexpr ComboMask SuitedMask = (1u << 0) | (1u << 5) | (1u << 10) | (1u << 15);
constexpr ComboMask OffsuitMask = static_cast<ComboMask>(~SuitedMask);
constexpr ComboMask PairMask =
    (1u << 1) | (1u << 2) | (1u << 3) | (1u << 6) | (1u << 7) | (1u << 11);  // cd ch cs dh ds hs

constexpr std::string_view UnknownTokenText = "unknown token";
constexpr std::string_view SameCardText = "same card twice in";

ComboMask FullMask(int handClass) {
  return handClass == ClassPair ? PairMask : handClass == ClassSuited ? SuitedMask : OffsuitMask;
}

int ComboBit(int suit1, int suit2, bool pair) {
  if (pair && suit1 > suit2) return suit2 * 4 + suit1;
  return suit1 * 4 + suit2;
}

// Files one two-card combination under its block, whatever order the cards come in.
void AddCards(RangeMasks& masks, int rankA, int suitA, int rankB, int suitB) {
  if (rankA < rankB) {
    std::swap(rankA, rankB);
    std::swap(suitA, suitB);
  }
  const bool pair = rankA == rankB;
  const int cls = pair ? ClassPair : suitA == suitB ? ClassSuited : ClassOffsuit;
  const int index = BlockIndexOf(rankA, rankB, cls);
  if (index < 0) return;
  masks[index] |= static_cast<ComboMask>(1u << ComboBit(suitA, suitB, pair));
}

// The combinations a range really holds. A combination filed under the wrong block (an offsuit
// one in a suited block, say, from a damaged file) is moved to the block of its two cards, and
// a suit outside 0..3 is dropped: the masks describe holdings, not list entries.
RangeMasks MasksOf(const RangeBlocks& blocks) {
  RangeMasks masks{};
  for (int i = 0; i < BlockCount; ++i) {
    const RangeBlock& b = blocks[i];
    const int n = b.ComboCount < 0                ? 0
                  : b.ComboCount > MaxBlockCombos ? MaxBlockCombos
                                                  : b.ComboCount;
    for (int j = 0; j < n; ++j) {
      const SuitCombo& c = b.Combos[j];
      if (c.Suit1 < 0 || c.Suit1 > 3 || c.Suit2 < 0 || c.Suit2 > 3) continue;
      if (b.Rank1 == b.Rank2 && c.Suit1 == c.Suit2) continue;  // not two cards
      AddCards(masks, b.Rank1, c.Suit1, b.Rank2, c.Suit2);
    }
  }
  return masks;
}

RangeBlocks BlocksOf(const RangeMasks& masks) {
  RangeBlocks blocks = EmptyRangeBlocks();
  for (int i = 0; i < BlockCount; ++i) {
    RangeBlock& b = blocks[i];
    for (int bit = 0; bit < 16; ++bit) {
      if (!(masks[i] & (1u << bit))) continue;
      b.Combos[b.ComboCount].Suit1 = bit / 4;
      b.Combos[b.ComboCount].Suit2 = bit % 4;
      ++b.ComboCount;
    }
    // An empty block keeps the all-false flags of a cleared one.
    if (b.ComboCount > 0) UpdateBlockFlags(b);
  }
  return blocks;
}

// ---- Reading -------------------------------------------------------------------------------

int RankLetter(char ch) {
  return RankOf(ch >= 'a' && ch <= 'z' ? static_cast<char>(ch - 'a' + 'A') : ch);
}

int SuitLetter(char ch) {
  return SuitOf(ch >= 'A' && ch <= 'Z' ? static_cast<char>(ch - 'A' + 'a') : ch);
}

enum class ClassKind { Both, Suited, Offsuit };

// A class as written: "AA", "AKs", "AKo" or "AK". Rank1 is the higher rank.
struct ClassToken {
  int Rank1 = 0;
  int Rank2 = 0;
  ClassKind Type = ClassKind::Both;
};

std::optional<ClassToken> ReadClass(std::string_view t) {
  if (t.size() != 2 && t.size() != 3) return std::nullopt;
  ClassToken c{RankLetter(t[0]), RankLetter(t[1]), ClassKind::Both};
  if (c.Rank1 < 0 || c.Rank2 < 0) return std::nullopt;
  if (t.size() == 3) {
    const char suffix = t[2];
    if (suffix == 's' || suffix == 'S') {
      c.Type = ClassKind::Suited;
    } else if (suffix == 'o' || suffix == 'O') {
      c.Type = ClassKind::Offsuit;
    } else {
      return std::nullopt;
    }
    if (c.Rank1 == c.Rank2) return std::nullopt;  // "AAs" is no class
  }
  return c;
}

void AddClass(RangeMasks& masks, int rank1, int rank2, ClassKind kind) {
  if (rank1 == rank2) {
    masks[BlockIndexOf(rank1, rank1, ClassPair)] = PairMask;
    return;
  }
  if (kind != ClassKind::Offsuit) masks[BlockIndexOf(rank1, rank2, ClassSuited)] = SuitedMask;
  if (kind != ClassKind::Suited) masks[BlockIndexOf(rank1, rank2, ClassOffsuit)] = OffsuitMask;
}

enum class TokenResult { Ok, Unknown, SameCard };

TokenResult ReadToken(std::string_view t, RangeMasks& masks) {
  // One combination: rank, suit, rank, suit.
  if (t.size() == 4 && RankLetter(t[0]) > 0 && SuitLetter(t[1]) >= 0 && RankLetter(t[2]) > 0 &&
      SuitLetter(t[3]) >= 0) {
    const int r1 = RankLetter(t[0]), s1 = SuitLetter(t[1]);
    const int r2 = RankLetter(t[2]), s2 = SuitLetter(t[3]);
    if (r1 == r2 && s1 == s2) return TokenResult::SameCard;
    AddCards(masks, r1, s1, r2, s2);
    return TokenResult::Ok;
  }

  // A rising class: "QQ+", "A2s+", "KT+".
  if (t.size() >= 3 && t.back() == '+') {
    const auto c = ReadClass(t.substr(0, t.size() - 1));
    if (!c) return TokenResult::Unknown;
    if (c->Rank1 == c->Rank2) {
      for (int r = c->Rank1; r <= 14; ++r) AddClass(masks, r, r, ClassKind::Both);
      return TokenResult::Ok;
    }
    if (c->Rank1 < c->Rank2) return TokenResult::Unknown;  // "KA+": no kicker can rise
    for (int k = c->Rank2; k < c->Rank1; ++k) AddClass(masks, c->Rank1, k, c->Type);
    return TokenResult::Ok;
  }

  // A run: "KQs-K9s", "22-55".
  if (const auto dash = t.find('-'); dash != std::string_view::npos) {
    const auto a = ReadClass(t.substr(0, dash));
    const auto b = ReadClass(t.substr(dash + 1));
    if (!a || !b) return TokenResult::Unknown;
    const bool pairs = a->Rank1 == a->Rank2 && b->Rank1 == b->Rank2;
    if (pairs) {
      const int lo = std::min(a->Rank1, b->Rank1), hi = std::max(a->Rank1, b->Rank1);
      for (int r = lo; r <= hi; ++r) AddClass(masks, r, r, ClassKind::Both);
      return TokenResult::Ok;
    }
    if (a->Rank1 != b->Rank1 || a->Type != b->Type || a->Rank2 >= a->Rank1 ||
        b->Rank2 >= b->Rank1) {
      return TokenResult::Unknown;
    }
    const int lo = std::min(a->Rank2, b->Rank2), hi = std::max(a->Rank2, b->Rank2);
    for (int k = lo; k <= hi; ++k) AddClass(masks, a->Rank1, k, a->Type);
    return TokenResult::Ok;
  }

  // One class; the ranks may come in either order ("KA" is "AK").
  if (const auto c = ReadClass(t)) {
    AddClass(masks, std::max(c->Rank1, c->Rank2), std::min(c->Rank1, c->Rank2), c->Type);
    return TokenResult::Ok;
  }
  return TokenResult::Unknown;
}

bool IsSeparator(char ch) {
  return ch == ',' || ch == ' ' || ch == '\t' || ch == '\r' || ch == '\n' || ch == '\v' ||
         ch == '\f';
}

// The token as an error message quotes it: printable ASCII only, and not too long to read.
std::string Quoted(std::string_view t) {
  constexpr std::size_t MaxShown = 24;
  std::string s = "'";
  for (std::size_t i = 0; i < t.size() && i < MaxShown; ++i) {
    const unsigned char ch = static_cast<unsigned char>(t[i]);
    s += (ch >= 0x20 && ch < 0x7f) ? static_cast<char>(ch) : '?';
  }
  if (t.size() > MaxShown) s += "...";
  return s + "'";
}

// ---- Writing -------------------------------------------------------------------------------

// One token of the written text: a run of classes [Low, High] of one first rank (or of the
// pairs) and one kind.
struct RunToken {
  int Low = 0;
  int High = 0;
};

// The cheapest set of runs that covers every member of need, each run lying inside allowed
// (need is a subset of allowed). Bit t stands for rank Base + t; Top is the highest bit a run
// may reach, where "+" applies. Costs count the token's characters plus its comma: a class is
// 2 + suffix, a run to the top one more ("K9s+"), any other run two classes and a dash. A run
// of two below the top costs as much as its two classes and is written as them.
std::vector<RunToken> CheapestRuns(unsigned need, unsigned allowed, int top, int suffixLength,
                                   int& cost) {
  constexpr int Never = 1 << 20;
  const int n = top + 1;
  const int single = 2 + suffixLength + 1;
  std::array<int, 14> best{};
  std::array<int, 14> from{};  // start of the last run, or -1 when bit i - 1 is left uncovered
  best[0] = 0;
  for (int i = 1; i <= n; ++i) {
    best[i] = Never;
    if (!(need & (1u << (i - 1)))) {
      best[i] = best[i - 1];
      from[i] = -1;
    }
    // Runs [l, i - 1] inside allowed, from the shortest.
    for (int l = i - 1; l >= 0 && (allowed & (1u << l)); --l) {
      const int length = i - l;
      int c;
      if (length == 1) {
        c = single;
      } else if (i - 1 == top) {
        c = single + 1;
      } else if (length == 2) {
        continue;
      } else {
        c = 2 * (2 + suffixLength) + 1 + 1;
      }
      if (best[l] + c < best[i]) {
        best[i] = best[l] + c;
        from[i] = l;
      }
    }
  }
  cost = best[n];
  std::vector<RunToken> runs;
  for (int i = n; i > 0;) {
    if (from[i] < 0) {
      --i;
      continue;
    }
    runs.push_back({from[i], i - 1});
    i = from[i];
  }
  return runs;  // highest first
}

std::string RunText(int rank1, const RunToken& run, int top, std::string_view suffix, bool pairs,
                    int base) {
  auto cls = [&](int t) {
    const int r2 = base + t;
    std::string s;
    s += RankChars[(pairs ? r2 : rank1) - 1];  // "_" stands at index 0 for rank 1
    s += RankChars[r2 - 1];
    s += suffix;
    return s;
  };
  if (run.Low == run.High) return cls(run.Low);
  if (run.High == top) return cls(run.Low) + "+";
  return cls(run.High) + "-" + cls(run.Low);
}

}  // namespace

RangeParse ParseRange(std::string_view text) {
  RangeMasks masks{};
  std::size_t i = 0;
  while (i < text.size()) {
    if (IsSeparator(text[i])) {
      ++i;
      continue;
    }
    std::size_t end = i;
    while (end < text.size() && !IsSeparator(text[end])) ++end;
    const std::string_view token = text.substr(i, end - i);
    const TokenResult r = ReadToken(token, masks);
    if (r != TokenResult::Ok) {
      RangeParse bad;
      bad.ErrorPosition = static_cast<int>(i) + 1;
      bad.ErrorReason = r == TokenResult::SameCard ? SameCardText : UnknownTokenText;
      bad.ErrorToken = std::string(token);
      bad.Error = std::string(bad.ErrorReason) + " " + Quoted(token) + " at " +
                  std::to_string(bad.ErrorPosition);
      return bad;
    }
    i = end;
  }
  RangeParse good;
  good.Blocks = BlocksOf(masks);
  return good;
}

std::string WriteRange(const RangeBlocks& blocks) {
  const RangeMasks masks = MasksOf(blocks);
  std::vector<std::string> tokens;
  auto complete = [&](int index) { return masks[index] == FullMask(BlockClass(index)); };

  // Pairs: bit t is the pair of rank 2 + t, the top is AA.
  unsigned pairs = 0;
  for (int r = 2; r <= 14; ++r)
    if (complete(BlockIndexOf(r, r, ClassPair))) pairs |= 1u << (r - 2);
  int cost = 0;
  for (const RunToken& run : CheapestRuns(pairs, pairs, 12, 0, cost))
    tokens.push_back(RunText(0, run, 12, "", true, 2));

  // Other classes by first rank: bit t is the kicker 2 + t, the top one below the first rank.
  // Kickers complete in both kinds may be written once without a suffix; which of them to
  // write that way is tried out, as the cheapest choice is not always all of them
  // ("K2s+,KTo+" is shorter than "KT+,K9s-K2s").
  for (int r1 = 14; r1 >= 3; --r1) {
    const int top = r1 - 3;
    unsigned suited = 0, offsuit = 0;
    for (int k = 2; k < r1; ++k) {
      if (complete(BlockIndexOf(r1, k, ClassSuited))) suited |= 1u << (k - 2);
      if (complete(BlockIndexOf(r1, k, ClassOffsuit))) offsuit |= 1u << (k - 2);
    }
    const unsigned both = suited & offsuit;
    int bestCost = 1 << 30;
    std::vector<RunToken> bestBoth, bestSuited, bestOffsuit;
    // Every subset of both, from the whole set down (ties go to the larger merge).
    for (unsigned merged = both;; merged = (merged - 1) & both) {
      int c1 = 0, c2 = 0, c3 = 0;
      auto b = CheapestRuns(merged, both, top, 0, c1);
      auto s = CheapestRuns(suited & ~merged, suited, top, 1, c2);
      auto o = CheapestRuns(offsuit & ~merged, offsuit, top, 1, c3);
      if (c1 + c2 + c3 < bestCost) {
        bestCost = c1 + c2 + c3;
        bestBoth = std::move(b);
        bestSuited = std::move(s);
        bestOffsuit = std::move(o);
      }
      if (merged == 0) break;
    }
    // Highest kicker first; at equal height the merged token, then suited, then offsuit.
    struct Placed {
      int High;
      int Order;
      std::string Text;
    };
    std::vector<Placed> placed;
    for (const auto& run : bestBoth)
      placed.push_back({run.High, 0, RunText(r1, run, top, "", false, 2)});
    for (const auto& run : bestSuited)
      placed.push_back({run.High, 1, RunText(r1, run, top, "s", false, 2)});
    for (const auto& run : bestOffsuit)
      placed.push_back({run.High, 2, RunText(r1, run, top, "o", false, 2)});
    std::stable_sort(placed.begin(), placed.end(), [](const Placed& a, const Placed& b) {
      return a.High != b.High ? a.High > b.High : a.Order < b.Order;
    });
    for (auto& p : placed) tokens.push_back(std::move(p.Text));
  }

  // Partly filled blocks, combination by combination, in grid order.
  for (int i = 0; i < BlockCount; ++i) {
    if (masks[i] == 0 || complete(i)) continue;
    for (int bit = 0; bit < 16; ++bit) {
      if (!(masks[i] & (1u << bit))) continue;
      tokens.push_back(CardText(BlockRank1(i), bit / 4) + CardText(BlockRank2(i), bit % 4));
    }
  }

  std::string text;
  for (const std::string& t : tokens) {
    if (!text.empty()) text += ',';
    text += t;
  }
  return text;
}

bool SameCombinations(const RangeBlocks& a, const RangeBlocks& b) {
  return MasksOf(a) == MasksOf(b);
}

std::optional<std::string> RangeTextPercentage(std::string_view text, std::string* error) {
  RangeParse parsed = ParseRange(text);
  if (!parsed.Blocks) {
    if (error) *error = parsed.Error;
    return std::nullopt;
  }
  return RangePercentageText(CountRangeHands(*parsed.Blocks, EmptyRangeBlocks()));
}

}  // namespace dv
