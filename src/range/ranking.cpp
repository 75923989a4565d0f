#include "range/ranking.h"

#include "range/misc_text.h"

namespace dv {

// The starting-hand ranking as the program has always shipped it: each Percent is the stored
// value, not recomputed. Most rows equal the cumulative share of the 1326 hands (6 per pair, 4
// per suited and 12 per offsuit class) rounded to one decimal; row 75 is the one exception.
constexpr RankingRows RankingTable = {{
    RankingRow{0.5, "AA"},       RankingRow{1.4, "KK,QQ"},    RankingRow{1.8, "JJ"},
    RankingRow{2.6, "TT,AKs"},   RankingRow{3.0, "99"},       RankingRow{3.3, "AQs"},
    RankingRow{4.2, "AK"},       RankingRow{4.8, "KQs,AJs"},  RankingRow{5.6, "ATs,88"},
    RankingRow{6.5, "AQ"},       RankingRow{6.8, "KJs"},      RankingRow{7.4, "QJs,KTs"},
    RankingRow{8.3, "AJ"},       RankingRow{9.2, "KQ"},       RankingRow{9.8, "QTs,A9s"},
    RankingRow{10.3, "77"},      RankingRow{11.2, "AT"},      RankingRow{11.5, "JTs"},
    RankingRow{12.4, "KJ"},      RankingRow{12.7, "A8s"},     RankingRow{13.0, "K9s"},
    RankingRow{13.9, "QJ"},      RankingRow{14.2, "A7s"},     RankingRow{15.1, "KT"},
    RankingRow{15.4, "Q9s"},     RankingRow{16.1, "A5s,66"},  RankingRow{16.4, "A6s"},
    RankingRow{17.3, "QT"},      RankingRow{17.6, "J9s"},     RankingRow{18.6, "A9"},
    RankingRow{18.9, "T9s"},     RankingRow{19.5, "K8s,A4s"}, RankingRow{20.4, "JT"},
    RankingRow{20.7, "K7s"},     RankingRow{21.6, "A8"},      RankingRow{21.9, "A3s"},
    RankingRow{22.2, "Q8s"},     RankingRow{23.1, "K9"},      RankingRow{23.7, "K6s,A2s"},
    RankingRow{24.3, "J8s,T8s"}, RankingRow{25.2, "A7"},      RankingRow{25.6, "55"},
    RankingRow{26.5, "Q9"},      RankingRow{26.8, "98s"},     RankingRow{27.5, "Q7s,K5s"},
    RankingRow{28.4, "J9"},      RankingRow{29.3, "A5"},      RankingRow{30.2, "T9"},
    RankingRow{31.1, "A6"},      RankingRow{31.4, "K4s"},     RankingRow{32.3, "K8"},
    RankingRow{32.9, "J7s,Q6s"}, RankingRow{34.1, "T7s,A4"},  RankingRow{34.4, "97s"},
    RankingRow{35.0, "87s,K3s"}, RankingRow{35.3, "Q5s"},     RankingRow{36.2, "K7"},
    RankingRow{36.7, "44"},      RankingRow{37.6, "Q8"},      RankingRow{38.5, "A3"},
    RankingRow{38.8, "K2s"},     RankingRow{39.7, "J8"},      RankingRow{40.0, "Q4s"},
    RankingRow{40.9, "T8"},      RankingRow{41.2, "J6s"},     RankingRow{42.1, "K6"},
    RankingRow{43.0, "A2"},      RankingRow{43.3, "T6s"},     RankingRow{44.2, "98"},
    RankingRow{44.8, "86s,76s"}, RankingRow{45.4, "96s,Q3s"}, RankingRow{45.7, "J5s"},
    RankingRow{46.6, "K5"},      RankingRow{47.5, "Q7"},      RankingRow{47.8, "Q2s"},
    RankingRow{48.1, "33,J4s"},  RankingRow{48.9, "65s"},     RankingRow{49.8, "J7"},
    RankingRow{50.7, "T7"},      RankingRow{51.6, "K4"},      RankingRow{52.2, "T5s,75s"},
    RankingRow{53.1, "Q6"},      RankingRow{53.4, "J3s"},     RankingRow{53.7, "95s"},
    RankingRow{54.6, "87"},      RankingRow{54.9, "85s"},     RankingRow{55.8, "97"},
    RankingRow{56.1, "T4s"},     RankingRow{57.0, "K3"},      RankingRow{57.6, "J2s,54s"},
    RankingRow{58.5, "Q5"},      RankingRow{58.8, "64s"},     RankingRow{59.6, "T3s,22"},
    RankingRow{60.5, "K2"},      RankingRow{60.8, "74s"},     RankingRow{61.7, "76"},
    RankingRow{62.0, "T2s"},     RankingRow{62.9, "Q4"},      RankingRow{63.8, "J6"},
    RankingRow{64.1, "84s"},     RankingRow{64.4, "94s"},     RankingRow{65.3, "86"},
    RankingRow{66.2, "T6"},      RankingRow{67.4, "96,53s"},  RankingRow{67.7, "93s"},
    RankingRow{68.6, "Q3"},      RankingRow{69.5, "J5"},      RankingRow{69.8, "63s"},
    RankingRow{70.4, "92s,43s"}, RankingRow{70.7, "73s"},     RankingRow{71.6, "65"},
    RankingRow{72.5, "Q2"},      RankingRow{73.5, "J4"},      RankingRow{73.8, "83s"},
    RankingRow{74.7, "75"},      RankingRow{75.0, "52s"},     RankingRow{75.9, "85"},
    RankingRow{76.2, "82s"},     RankingRow{77.1, "T5"},      RankingRow{78.0, "95"},
    RankingRow{78.9, "J3"},      RankingRow{79.2, "62s"},     RankingRow{80.1, "54"},
    RankingRow{80.4, "42s"},     RankingRow{81.3, "T4"},      RankingRow{82.2, "J2"},
    RankingRow{82.5, "72s"},     RankingRow{83.4, "64"},      RankingRow{84.3, "T3"},
    RankingRow{84.6, "32s"},     RankingRow{85.5, "74"},      RankingRow{86.4, "84"},
    RankingRow{87.3, "T2"},      RankingRow{88.2, "94"},      RankingRow{89.1, "53"},
    RankingRow{90.0, "93"},      RankingRow{91.0, "63"},      RankingRow{91.9, "43"},
    RankingRow{92.8, "92"},      RankingRow{93.7, "73"},      RankingRow{94.6, "83"},
    RankingRow{95.5, "52"},      RankingRow{96.4, "82"},      RankingRow{97.3, "42"},
    RankingRow{98.2, "62"},      RankingRow{99.1, "72"},      RankingRow{100.0, "32"},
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
