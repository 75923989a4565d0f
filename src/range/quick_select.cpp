/*
 * Chooses grid blocks by index arithmetic: the grid is stored row by row, 13 to a row, so 13 steps
 * along a column and 14 along the diagonal of pairs. Nothing is stored between calls, and the
 * results are indexes only.
 */
#include "range/quick_select.h"

#include "range/blocks.h"

namespace dv {

std::vector<int> QuickSelectBlocks(QuickSelectButton button) {
  std::vector<int> chosen;
  for (int i = 0; i < BlockCount; ++i) {
    const int handClass = BlockClass(i);
    bool take = false;
    switch (button) {
      case QuickSelectButton::All:
        take = true;
        break;
      case QuickSelectButton::AnyPair:
        take = handClass == ClassPair;
        break;
      case QuickSelectButton::AnySuited:
        take = handClass == ClassSuited;
        break;
      case QuickSelectButton::AnyBroadway:
        // Takes a 5 by 5 corner, so pairs, suited and offsuit blocks all come along.
        take = BlockRow(i) <= 4 && BlockColumn(i) <= 4;
        break;
    }
    if (take) chosen.push_back(i);
  }
  return chosen;
}

std::vector<int> CrossBlocks(int index) {
  std::vector<int> chosen;
  if (index < 0 || index >= BlockCount) return chosen;
  // Index 15 gives 15, 2, then 15, 28 and on down, then 13 to 25: the block itself comes three
  // times.
  for (int j = index; j >= 0; j -= 13) chosen.push_back(j);
  for (int j = index; j < BlockCount; j += 13) chosen.push_back(j);
  const int first = BlockRow(index) * 13;
  for (int j = first; j <= first + 12; ++j) chosen.push_back(j);
  return chosen;
}

std::vector<int> LadderBlocks(int index) {
  std::vector<int> chosen;
  if (index < 0 || index >= BlockCount) return chosen;
  switch (BlockClass(index)) {
    case ClassSuited:
      // The pair at the row's start ends the walk, so it never leaves the row.
      for (int j = index; j >= 0 && BlockClass(j) == ClassSuited; --j) chosen.push_back(j);
      break;
    case ClassOffsuit:
      for (int j = index; j >= 0 && BlockClass(j) == ClassOffsuit; j -= 13) chosen.push_back(j);
      break;
    default:
      // Index 28 gives 28, 14, 0.
      for (int j = index; j >= 0; j -= 14) chosen.push_back(j);
      break;
  }
  return chosen;
}

}  // namespace dv
