#include "range/ranking.h"

#include "range/misc_text.h"

namespace dv {

// The starting-hand ranking as the program has always shipped it: each Percent is the stored
// value, not recomputed. Most rows equal the cumulative share of the 1326 hands (6 per pair, 4
// per suited and 12 per offsuit class) rounded to one decimal; row 75 is the one exception.
// Rows are numbered as the slider positions.
constexpr RankingRows RankingTable = {{
    {0.5, "AA"},        // 0
    {1.4, "KK,QQ"},     // 1
    {1.8, "JJ"},        // 2
    {2.6, "TT,AKs"},    // 3
    {3.0, "99"},        // 4
    {3.3, "AQs"},       // 5
    {4.2, "AK"},        // 6
    {4.8, "KQs,AJs"},   // 7
    {5.6, "ATs,88"},    // 8
    {6.5, "AQ"},        // 9
    {6.8, "KJs"},       // 10
    {7.4, "QJs,KTs"},   // 11
    {8.3, "AJ"},        // 12
    {9.2, "KQ"},        // 13
    {9.8, "QTs,A9s"},   // 14
    {10.3, "77"},       // 15
    {11.2, "AT"},       // 16
    {11.5, "JTs"},      // 17
    {12.4, "KJ"},       // 18
    {12.7, "A8s"},      // 19
    {13.0, "K9s"},      // 20
    {13.9, "QJ"},       // 21
    {14.2, "A7s"},      // 22
    {15.1, "KT"},       // 23
    {15.4, "Q9s"},      // 24
    {16.1, "A5s,66"},   // 25
    {16.4, "A6s"},      // 26
    {17.3, "QT"},       // 27
    {17.6, "J9s"},      // 28
    {18.6, "A9"},       // 29
    {18.9, "T9s"},      // 30
    {19.5, "K8s,A4s"},  // 31
    {20.4, "JT"},       // 32
    {20.7, "K7s"},      // 33
    {21.6, "A8"},       // 34
    {21.9, "A3s"},      // 35
    {22.2, "Q8s"},      // 36
    {23.1, "K9"},       // 37
    {23.7, "K6s,A2s"},  // 38
    {24.3, "J8s,T8s"},  // 39
    {25.2, "A7"},       // 40
    {25.6, "55"},       // 41
    {26.5, "Q9"},       // 42
    {26.8, "98s"},      // 43
    {27.5, "Q7s,K5s"},  // 44
    {28.4, "J9"},       // 45
    {29.3, "A5"},       // 46
    {30.2, "T9"},       // 47
    {31.1, "A6"},       // 48
    {31.4, "K4s"},      // 49
    {32.3, "K8"},       // 50
    {32.9, "J7s,Q6s"},  // 51
    {34.1, "T7s,A4"},   // 52
    {34.4, "97s"},      // 53
    {35.0, "87s,K3s"},  // 54
    {35.3, "Q5s"},      // 55
    {36.2, "K7"},       // 56
    {36.7, "44"},       // 57
    {37.6, "Q8"},       // 58
    {38.5, "A3"},       // 59
    {38.8, "K2s"},      // 60
    {39.7, "J8"},       // 61
    {40.0, "Q4s"},      // 62
    {40.9, "T8"},       // 63
    {41.2, "J6s"},      // 64
    {42.1, "K6"},       // 65
    {43.0, "A2"},       // 66
    {43.3, "T6s"},      // 67
    {44.2, "98"},       // 68
    {44.8, "86s,76s"},  // 69
    {45.4, "96s,Q3s"},  // 70
    {45.7, "J5s"},      // 71
    {46.6, "K5"},       // 72
    {47.5, "Q7"},       // 73
    {47.8, "Q2s"},      // 74
    {48.1, "33,J4s"},   // 75
    {48.9, "65s"},      // 76
    {49.8, "J7"},       // 77
    {50.7, "T7"},       // 78
    {51.6, "K4"},       // 79
    {52.2, "T5s,75s"},  // 80
    {53.1, "Q6"},       // 81
    {53.4, "J3s"},      // 82
    {53.7, "95s"},      // 83
    {54.6, "87"},       // 84
    {54.9, "85s"},      // 85
    {55.8, "97"},       // 86
    {56.1, "T4s"},      // 87
    {57.0, "K3"},       // 88
    {57.6, "J2s,54s"},  // 89
    {58.5, "Q5"},       // 90
    {58.8, "64s"},      // 91
    {59.6, "T3s,22"},   // 92
    {60.5, "K2"},       // 93
    {60.8, "74s"},      // 94
    {61.7, "76"},       // 95
    {62.0, "T2s"},      // 96
    {62.9, "Q4"},       // 97
    {63.8, "J6"},       // 98
    {64.1, "84s"},      // 99
    {64.4, "94s"},      // 100
    {65.3, "86"},       // 101
    {66.2, "T6"},       // 102
    {67.4, "96,53s"},   // 103
    {67.7, "93s"},      // 104
    {68.6, "Q3"},       // 105
    {69.5, "J5"},       // 106
    {69.8, "63s"},      // 107
    {70.4, "92s,43s"},  // 108
    {70.7, "73s"},      // 109
    {71.6, "65"},       // 110
    {72.5, "Q2"},       // 111
    {73.5, "J4"},       // 112
    {73.8, "83s"},      // 113
    {74.7, "75"},       // 114
    {75.0, "52s"},      // 115
    {75.9, "85"},       // 116
    {76.2, "82s"},      // 117
    {77.1, "T5"},       // 118
    {78.0, "95"},       // 119
    {78.9, "J3"},       // 120
    {79.2, "62s"},      // 121
    {80.1, "54"},       // 122
    {80.4, "42s"},      // 123
    {81.3, "T4"},       // 124
    {82.2, "J2"},       // 125
    {82.5, "72s"},      // 126
    {83.4, "64"},       // 127
    {84.3, "T3"},       // 128
    {84.6, "32s"},      // 129
    {85.5, "74"},       // 130
    {86.4, "84"},       // 131
    {87.3, "T2"},       // 132
    {88.2, "94"},       // 133
    {89.1, "53"},       // 134
    {90.0, "93"},       // 135
    {91.0, "63"},       // 136
    {91.9, "43"},       // 137
    {92.8, "92"},       // 138
    {93.7, "73"},       // 139
    {94.6, "83"},       // 140
    {95.5, "52"},       // 141
    {96.4, "82"},       // 142
    {97.3, "42"},       // 143
    {98.2, "62"},       // 144
    {99.1, "72"},       // 145
    {100.0, "32"},      // 146
}};

const RankingRows& BuildRankingTable() { return RankingTable; }

int BlockIndexOfClassName(std::string_view name) {
  if (name.size() != 2 && name.size() != 3) return -1;
  const int rank1 = RankOf(name[0]);
  const int rank2 = RankOf(name[1]);
  if (rank1 < 0 || rank2 < 0) return -1;
  if (name.size() == 3) return name[2] == 's' ? BlockIndexOf(rank1, rank2, ClassSuited) : -1;
  return BlockIndexOf(rank1, rank2, rank1 == rank2 ? ClassPair : ClassOffsuit);
}

void ApplySliderRange(PlayerProfile& profile, int position, BlockSelection& onSelected,
                      BlockSelection& seenSelected) {
  if (position < 0) position = 0;
  if (position >= RankingCount) position = RankingCount - 1;
  for (int i = 0; i < BlockCount; ++i) {
    seenSelected[i] = false;
    onSelected[i] = false;
    ClearBlock(profile.OnBlocks[i]);
  }
  for (int r = 0; r <= position; ++r) {
    std::string_view hands = RankingTable[r].Hands;
    while (!hands.empty()) {
      const auto comma = hands.find(',');
      const std::string_view name = hands.substr(0, comma);
      hands = comma == std::string_view::npos ? std::string_view{} : hands.substr(comma + 1);
      const int i = BlockIndexOfClassName(name);
      if (i < 0) continue;  // every stored name is a class; the table test guards this
      FillBlock(profile.OnBlocks[i], name.size() == 3);
      onSelected[i] = true;
    }
  }
}

int NearestRankingRow(double value) {
  // Outside the table the answer is an end row. Saying so up front also keeps huge typed values
  // (up to 99 digits) from swamping the distances, which would make every row look equally far
  // and pick row 0.
  if (value >= RankingTable[RankingCount - 1].Percent) return RankingCount - 1;
  if (value <= RankingTable[0].Percent) return 0;
  // Distances shrink while the rows approach value; the row before the first one that is no
  // nearer than its predecessor is the nearest (the earlier of two equally near rows).
  for (int r = 1; r < RankingCount; ++r) {
    if (AbsDifference(RankingTable[r].Percent, value) >=
        AbsDifference(RankingTable[r - 1].Percent, value))
      return r - 1;
  }
  return RankingCount - 1;
}

std::optional<int> RankingRowForTypedText(std::string_view text) {
  if (!IsValidNumber(text, false, false, 1, 99)) return std::nullopt;
  const std::optional<double> value = TypedNumber(text);
  if (!value) return std::nullopt;
  return NearestRankingRow(*value);
}

}  // namespace dv
