#pragma once
#include <cstdint>
namespace dv {
// One holding's showdowns in an enumeration.
struct HoldingCounts {
  std::int32_t Wins = 0, Ties = 0, Losses = 0;
  friend bool operator==(const HoldingCounts&, const HoldingCounts&) = default;
};
}  // namespace dv
