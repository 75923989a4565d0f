// Equity regressions: the counts the engine gave for these spots when they were recorded, in
// both showdowns. Any change to the enumeration must leave every figure as it is; a deliberate
// change of the results is re-recorded here (equity --batch FILE --showdown exact|classic
// prints the counts of "HAND BOARD RANGE" lines).
#include <gtest/gtest.h>

#include <array>
#include <cstdint>

#include "equity/calc_equity.h"
#include "range/holdings.h"
#include "range/notation.h"
#include "test_cards.h"

namespace dv {
namespace {

// Runs a fixed table of spots through the whole path from text to counts and compares the results
// exactly. Each row's strings become a hand, a board and a range; the range is parsed, expanded
// into holdings and cleared of those the known cards rule out, and CalcEquity then counts the same
// list once per showdown mode. The three counts of a row add up to live holdings times board
// completions: 7d7s on 7h7cAd against 22-99 leaves 42 holdings with 990 runouts each, and 41568 +
// 0 + 12 = 41580.
struct RecordedSpot {
  const char* Hand;
  // Three, four or five cards without separators; their number decides the street, and with it the
  // completions per holding: 990 for a flop, 44 for a turn, 1 for a river.
  const char* Board;
  // Comma-separated notation for ParseRange. It may name holdings that cannot occur, such as AhKh
  // on a board with the Ah; these are ruled out only after expansion.
  const char* Range;
  // Counts over all live holdings together, not per holding. For AcKd on Tc8h3s2d5h the full range
  // leaves 45 * 44 / 2 = 990 holdings, and 356 + 9 + 625 = 990.
  std::array<std::int64_t, 3> Exact;    // wins, ties, losses
  // The mode only moves showdowns between the outcomes, so both triples of a row have the same
  // sum: AhKh on QhJh2c gives 21402 + 6039 + 11169 = 21222 + 6219 + 11169 = 38610. A newly
  // recorded row can be checked this way.
  std::array<std::int64_t, 3> Classic;  // wins, ties, losses
};

// Flops, turns and rivers of every texture (rainbow, two-tone, one-suit, paired, trips, quads
// and straight flushes on the board) against the full range and narrower ones; the first 16
// chosen, the rest dealt at random.
constexpr RecordedSpot Recorded[] = {
    {"AcKd",
     "Tc8h3s",
     "22+, A2+, K2+, Q2+, J2+, T2+, 92+, 82+, 72+, 62+, 52+, 42+, 32",
     {564284, 11477, 494429},
     {562394, 13367, 494429}},
    {"AhKh", "QhJh2c", "QQ+, AKs, ATo+", {21402, 6039, 11169}, {21222, 6219, 11169}},
    {"7d7s", "7h7cAd", "22-99", {41568, 0, 12}, {41568, 0, 12}},
    {"QsJs",
     "Ts9s8s",
     "A2s+, K9s+, QTs+, JTs, T9s, 98s, 87s, 76s, 65s",
     {80190, 0, 0},
     {80190, 0, 0}},
    {"5c4c", "Ac2c3d", "AhKh, QsQd, 7c6c, JJ, 54s", {9411, 1917, 552}, {9411, 1917, 552}},
    {"AsAd", "KsKdKh", "KTo+, QJo, T9o, 87o, 22+", {100719, 1194, 8967}, {100923, 990, 8967}},
    {"Th9h",
     "8h7h2h",
     "22+, A2+, K2+, Q2+, J2+, T2+, 92+, 82+, 72+, 62+, 52+, 42+, 32",
     {998964, 0, 71226},
     {998964, 0, 71226}},
    {"2c2d", "AhKhQh", "QQ+, AKs, ATo+", {2157, 2166, 37257}, {2157, 2166, 37257}},
    {"AcKd", "Tc8h3s2d", "22-99", {180, 0, 1536}, {180, 0, 1536}},
    {"6s5s",
     "4s3s2dKs",
     "A2s+, K9s+, QTs+, JTs, T9s, 98s, 87s, 76s, 65s",
     {3147, 0, 549},
     {3147, 0, 549}},
    {"KcKd", "AsAhAd2c", "AhKh, QsQd, 7c6c, JJ, 54s", {528, 0, 0}, {528, 0, 0}},
    {"9c8c", "7c6c5cTd", "KTo+, QJo, T9o, 87o, 22+", {5192, 0, 0}, {5192, 0, 0}},
    {"AcKd",
     "Tc8h3s2d5h",
     "22+, A2+, K2+, Q2+, J2+, T2+, 92+, 82+, 72+, 62+, 52+, 42+, 32",
     {356, 9, 625},
     {356, 9, 625}},
    {"AhAd", "KhQhJhTh2c", "QQ+, AKs, ATo+", {25, 0, 0}, {25, 0, 0}},
    {"3c3d", "3h3s2c2d4h", "22-99", {34, 0, 0}, {34, 0, 0}},
    {"JcTc",
     "9c8c7c6c5c",
     "A2s+, K9s+, QTs+, JTs, T9s, 98s, 87s, 76s, 65s",
     {78, 0, 0},
     {78, 0, 0}},
    {"3c9d", "8s9s5h", "AhKh, QsQd, 7c6c, JJ, 54s", {4052, 173, 7655}, {4052, 173, 7655}},
    {"5dTd", "6d2h7d8c", "KTo+, QJo, T9o, 87o, 22+", {1928, 66, 3330}, {1928, 66, 3330}},
    {"9sQh",
     "Ah3dQc6c7c",
     "22+, A2+, K2+, Q2+, J2+, T2+, 92+, 82+, 72+, 62+, 52+, 42+, 32",
     {719, 6, 265},
     {719, 6, 265}},
    {"TdAh", "4sQsJd", "QQ+, AKs, ATo+", {6134, 7406, 31010}, {6134, 7618, 30798}},
    {"8dAd", "8sJs7hJc", "22-99", {1302, 2, 456}, {1302, 2, 456}},
    {"6s5s",
     "2sTc8cAs9s",
     "A2s+, K9s+, QTs+, JTs, T9s, 98s, 87s, 76s, 65s",
     {64, 0, 7},
     {64, 0, 7}},
    {"Jh3s", "9s8h5s", "AhKh, QsQd, 7c6c, JJ, 54s", {1010, 216, 7684}, {1010, 216, 7684}},
    {"5dJh", "3d5s4hQd", "KTo+, QJo, T9o, 87o, 22+", {2168, 0, 3200}, {2168, 0, 3200}},
    {"8h6c",
     "3c9dJc7hJd",
     "22+, A2+, K2+, Q2+, J2+, T2+, 92+, 82+, 72+, 62+, 52+, 42+, 32",
     {84, 45, 861},
     {120, 9, 861}},
    {"As6s", "AhAcKh", "QQ+, AKs, ATo+", {6954, 2946, 10890}, {6954, 1959, 11877}},
    {"Jc9h", "6dKhJh7h", "22-99", {1452, 0, 264}, {1452, 0, 264}},
    {"3h5c",
     "Kd6c8c5dQh",
     "A2s+, K9s+, QTs+, JTs, T9s, 98s, 87s, 76s, 65s",
     {35, 0, 42},
     {35, 0, 42}},
    {"5s6c", "4s7dQc", "AhKh, QsQd, 7c6c, JJ, 54s", {3966, 106, 6818}, {4002, 70, 6818}},
    {"9cTd", "AdKd2c2s", "KTo+, QJo, T9o, 87o, 22+", {525, 596, 3983}, {717, 308, 4079}},
    {"5sAs",
     "9sJdQc6cKs",
     "22+, A2+, K2+, Q2+, J2+, T2+, 92+, 82+, 72+, 62+, 52+, 42+, 32",
     {220, 69, 701},
     {256, 9, 725}},
    {"Js5c", "9s9h2h", "QQ+, AKs, ATo+", {9346, 486, 56498}, {9346, 486, 56498}},
    {"3hQs", "5c9dKs5d", "22-99", {162, 45, 1421}, {207, 0, 1421}},
    {"9sQc",
     "4d9d6s4c7d",
     "A2s+, K9s+, QTs+, JTs, T9s, 98s, 87s, 76s, 65s",
     {54, 0, 22},
     {54, 0, 22}},
    {"6cTc", "6hQhJc", "AhKh, QsQd, 7c6c, JJ, 54s", {4144, 0, 4766}, {4144, 0, 4766}},
    {"Jd8c", "4dAs7hAd", "KTo+, QJo, T9o, 87o, 22+", {986, 0, 4382}, {986, 0, 4382}},
    {"7c6h",
     "Kh6s7d3d4s",
     "22+, A2+, K2+, Q2+, J2+, T2+, 92+, 82+, 72+, 62+, 52+, 42+, 32",
     {775, 4, 211},
     {775, 4, 211}},
    {"9d6d", "8sTd4s", "QQ+, AKs, ATo+", {20971, 0, 45359}, {20971, 0, 45359}},
    {"AsQh", "Jh3hKd4h", "22-99", {660, 0, 1188}, {660, 0, 1188}},
    {"8h2s",
     "8sQc7dTsTh",
     "A2s+, K9s+, QTs+, JTs, T9s, 98s, 87s, 76s, 65s",
     {49, 3, 20},
     {49, 1, 22}},
    {"5d8h", "Ad7d3c", "AhKh, QsQd, 7c6c, JJ, 54s", {2603, 96, 9181}, {2666, 33, 9181}},
    {"Th9s", "Kd4d4h9c", "KTo+, QJo, T9o, 87o, 22+", {2552, 220, 2332}, {2552, 220, 2332}},
    {"6d8h",
     "AcKh9h2d3c",
     "22+, A2+, K2+, Q2+, J2+, T2+, 92+, 82+, 72+, 62+, 52+, 42+, 32",
     {92, 9, 889},
     {92, 9, 889}},
    {"2c4d", "9hQhJc", "QQ+, AKs, ATo+", {5198, 658, 54534}, {5198, 658, 54534}},
    {"ThKc", "JdQd2d9d", "22-99", {780, 216, 852}, {780, 216, 852}},
    {"JcQh",
     "7h8h7cAhJd",
     "A2s+, K9s+, QTs+, JTs, T9s, 98s, 87s, 76s, 65s",
     {18, 3, 46},
     {19, 1, 47}},
    {"Jc3s", "QdTs5h", "AhKh, QsQd, 7c6c, JJ, 54s", {1360, 153, 6407}, {1369, 144, 6407}},
    {"2dJd", "Qc8d5hAh", "KTo+, QJo, T9o, 87o, 22+", {627, 0, 4565}, {627, 0, 4565}},
};

TEST(EquityRegression, RecordedCountsInBothShowdowns) {
  for (const RecordedSpot& spot : Recorded) {
    // Names the spot in the failures of this pass, since the assertions below are shared by all
    // rows.
    SCOPED_TRACE(std::string(spot.Hand) + " " + spot.Board + " " + spot.Range);
    const Holding me = test::H(spot.Hand);
    const Board board = test::B(spot.Board);
    const auto blocks = ParseRange(spot.Range).Blocks;
    // Blocks is dereferenced below, so a range without blocks ends the test here and the rows
    // after it are not run.
    ASSERT_TRUE(blocks);
    PlayerProfile profile;
    profile.OnBlocks = *blocks;
    HoldingList list = ExpandRange(profile);
    // Has to follow the expansion and precede the counting, as a holding that shares a card with
    // the hand or board is no possible opponent. Both modes then use this one list.
    RemoveDeadHoldings(list, me, board);
    for (const ShowdownMode mode : {ShowdownMode::Exact, ShowdownMode::Classic}) {
      // Every row has at least a flop, so the counts are expected without any preflop entries and
      // an empty table is enough.
      const EquityAnswer a = CalcEquity(me, board, list, PreflopTables{}, mode);
      ASSERT_TRUE(a.Counts);
      // The extra parentheses keep the commas inside the braces from splitting the macro's
      // arguments. EXPECT lets the classic mode and later rows run after a mismatch, so one run
      // can show every figure that moved.
      EXPECT_EQ((std::array{a.Counts->Wins, a.Counts->Ties, a.Counts->Losses}),
                mode == ShowdownMode::Exact ? spot.Exact : spot.Classic)
          << (mode == ShowdownMode::Exact ? "exact" : "classic");
    }
  }
}

}  // namespace
}  // namespace dv
