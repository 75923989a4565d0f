// Writes the preflop table in lookup form as C++ source:
//   preflop_lookup_gen HELPER_FILE PATTERN_FILE OUTPUT_FILE
// The build runs it on the two resources in resources/ and compiles the output into the
// program, so no process reads, unscrambles or checks the resources at start-up. The entries
// are the loader's own (LoadPreflopTables on the files' bytes), so the compiled table is exactly
// the one the resources describe; a damaged resource fails the build.
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <system_error>
#include <vector>

#include "equity/preflop.h"

namespace {

bool ReadFile(const char* path, std::vector<std::uint8_t>& bytes) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  bytes.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
  return !in.bad();
}

bool Write(const std::filesystem::path& path, const dv::PreflopTables& t) {
  // A sibling file renamed over the old one: an interrupted run never leaves half a table for
  // the next build to compile.
  std::filesystem::path temp = path;
  temp += ".tmp";
  {
    std::FILE* out = std::fopen(temp.c_str(), "wb");
    if (out == nullptr) return false;
    std::fprintf(out,
                 "// Made by preflop_lookup_gen (tools/preflop_lookup_gen.cpp) at build time from\n"
                 "// resources/preflop_helper.bin and resources/preflop_pattern.bin; do not edit.\n"
                 "// Included by src/equity/preflop_data.cpp.\n"
                 "constexpr std::int32_t CompiledPreflopCount = %d;\n"
                 "alignas(64) constinit const std::int32_t CompiledPreflopKeys[] = {",
                 t.PreflopCount);
    for (std::int32_t i = 0; i < t.PreflopCount; ++i)
      std::fprintf(out, "%s%d,", i % 12 == 0 ? "\n    " : "", t.PreflopKeys[i]);
    // Hexadecimal floating literals carry every bit of the single-precision values.
    std::fprintf(out, "\n};\nalignas(64) constinit const float CompiledPreflopValues[] = {");
    for (std::int32_t i = 0; i < t.PreflopCount; ++i)
      std::fprintf(out, "%s%af,", i % 8 == 0 ? "\n    " : "",
                   static_cast<double>(t.PreflopValues[i]));
    std::fprintf(out, "\n};\n");
    const bool ok = std::fflush(out) == 0 && !std::ferror(out);
    if (std::fclose(out) != 0 || !ok) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 4) {
    std::fprintf(stderr, "usage: preflop_lookup_gen HELPER_FILE PATTERN_FILE OUTPUT_FILE\n");
    return 2;
  }
  std::vector<std::uint8_t> helper, pattern;
  if (!ReadFile(argv[1], helper) || !ReadFile(argv[2], pattern)) {
    std::fprintf(stderr, "preflop_lookup_gen: cannot read %s or %s\n", argv[1], argv[2]);
    return 1;
  }
  dv::PreflopTables tables;
  if (!dv::LoadPreflopTables(helper, pattern, tables) || tables.PreflopCount == 0) {
    std::fprintf(stderr, "preflop_lookup_gen: the resources do not hold a valid table\n");
    return 1;
  }
  if (!Write(argv[3], tables)) {
    std::fprintf(stderr, "preflop_lookup_gen: cannot write %s\n", argv[3]);
    return 1;
  }
  return 0;
}
