// The two preflop resources, assembled into the program as they are on disk. The paths come
// from CMake (DV_HELPER_FILE, DV_PATTERN_FILE); see preflop.cpp for how the files are made.
#include <cstdint>
#include <span>

#include "equity/preflop.h"

#define DV_EMBED(name, file)          \
  asm(".section .rodata\n"            \
      ".balign 16\n"                  \
      ".global " #name                \
      "_begin\n"                      \
      ".hidden " #name                \
      "_begin\n"                      \
      ".global " #name                \
      "_end\n"                        \
      ".hidden " #name "_end\n" #name \
      "_begin:\n"                     \
      ".incbin \"" file "\"\n" #name  \
      "_end:\n"                       \
      ".previous\n")

DV_EMBED(dv_preflop_helper, DV_HELPER_FILE);
DV_EMBED(dv_preflop_pattern, DV_PATTERN_FILE);

extern "C" const std::uint8_t dv_preflop_helper_begin[], dv_preflop_helper_end[];
extern "C" const std::uint8_t dv_preflop_pattern_begin[], dv_preflop_pattern_end[];

namespace dv {

std::span<const std::uint8_t> HelperResource() {
  return {dv_preflop_helper_begin, dv_preflop_helper_end};
}

std::span<const std::uint8_t> PatternResource() {
  return {dv_preflop_pattern_begin, dv_preflop_pattern_end};
}

bool LoadPreflopTables(PreflopTables& tables) {
  return LoadPreflopTables(HelperResource(), PatternResource(), tables);
}

}  // namespace dv
