// Writes the preflop table in lookup form as C++ source:
//   preflop_lookup_gen HELPER_FILE PATTERN_FILE OUTPUT_FILE
// The build runs it on the two resources in resources/ and compiles the output into the
// program, so no process reads, unscrambles or checks the resources at start-up. The entries
// are the loader's own (LoadPreflopTables on the files' bytes), so the compiled table is exactly
// the one the resources describe; a damaged resource fails the build.
#include <cstdint>
#include <cstdio>
#include <optional>
#include <span>
#include <string>
#include <system_error>

#include "equity/preflop.h"
#include "storage/file_io.h"

namespace {

// The file's bytes, or nullopt when it cannot be read.
std::optional<std::string> ReadFile(const char* path) {
  std::error_code error;
  return dv::ReadWholeFile(path, error);
}

std::span<const std::uint8_t> BytesOf(const std::string& text) {
  return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}

// The table as the source the build compiles.
std::string SourceOf(const dv::PreflopTables& t) {
  std::string text =
      "// Made by preflop_lookup_gen (tools/preflop_lookup_gen.cpp) at build time from\n"
      "// resources/preflop_helper.bin and resources/preflop_pattern.bin; do not edit.\n"
      "// Included by src/equity/preflop_data.cpp.\n"
      "constexpr std::int32_t CompiledPreflopCount = " +
      std::to_string(t.PreflopCount) +
      ";\n"
      "alignas(64) constinit const std::int32_t CompiledPreflopKeys[] = {";
  char entry[64];
  for (std::int32_t i = 0; i < t.PreflopCount; ++i) {
    const int n =
        std::snprintf(entry, sizeof entry, "%s%d,", i % 12 == 0 ? "\n    " : "", t.PreflopKeys[i]);
    text.append(entry, static_cast<std::size_t>(n));
  }
  // Hexadecimal floating literals carry every bit of the single-precision values.
  text += "\n};\nalignas(64) constinit const float CompiledPreflopValues[] = {";
  for (std::int32_t i = 0; i < t.PreflopCount; ++i) {
    const int n = std::snprintf(entry, sizeof entry, "%s%af,", i % 8 == 0 ? "\n    " : "",
                                static_cast<double>(t.PreflopValues[i]));
    text.append(entry, static_cast<std::size_t>(n));
  }
  text += "\n};\n";
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: preflop_lookup_gen HELPER_FILE PATTERN_FILE OUTPUT_FILE\n");
    return 2;
  }
  const std::optional<std::string> helper = ReadFile(argv[1]), pattern = ReadFile(argv[2]);
  if (!helper || !pattern) {
    std::fprintf(stderr, "preflop_lookup_gen: cannot read %s or %s\n", argv[1], argv[2]);
    return 1;
  }
  dv::PreflopTables tables;
  if (!dv::LoadPreflopTables(BytesOf(*helper), BytesOf(*pattern), tables) ||
      tables.PreflopCount == 0) {
    std::fprintf(stderr, "preflop_lookup_gen: the resources do not hold a valid table\n");
    return 1;
  }
  // Replaced safely: an interrupted run never leaves half a table for the next build to compile.
  if (dv::WriteFileSafely(argv[3], SourceOf(tables))) {
    std::fprintf(stderr, "preflop_lookup_gen: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
