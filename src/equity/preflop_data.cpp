// The shipped preflop table, compiled in: the build unscrambles resources/preflop_helper.bin
// and resources/preflop_pattern.bin with tools/preflop_lookup_gen and includes the sorted
// arrays here (DV_PREFLOP_TABLES_FILE comes from CMake). See preflop.cpp for how the resources
// are made.
#include <cstdint>
#include <span>

#include "equity/preflop.h"

namespace dv {
namespace {

#include DV_PREFLOP_TABLES_FILE

}  // namespace

bool LoadPreflopTables(PreflopTables& tables) {
  tables = {};
  tables.PreflopCount = CompiledPreflopCount;
  tables.PreflopKeys = std::span(CompiledPreflopKeys);
  tables.PreflopValues = std::span(CompiledPreflopValues);
  return CompiledPreflopCount > 0;
}

}  // namespace dv
