// Writes the exact evaluator's tables as C++ source:
//   exact_tables_gen OUTPUT_FILE
// The build runs it and compiles the output into dv_eval, so no program spends the tens of
// milliseconds of BuildExactTables() (mostly the displacement search) at start-up. The values
// are BuildExactTables()'s own, written in the member order of ExactEvalTables.
#include <array>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

#include "eval/exact_eval.h"

namespace {

template <typename T, std::size_t N>
void WriteArray(std::ofstream& out, const char* name, const std::array<T, N>& values) {
  out << "    // " << name << "\n    {";
  for (std::size_t i = 0; i < N; ++i) {
    if (i % 16 == 0) out << "\n        ";
    out << values[i] << (i + 1 < N ? "," : "");
  }
  out << "},\n";
}

bool Write(const std::filesystem::path& path, const dv::ExactEvalTables& t) {
  // A sibling file renamed over the old one: an interrupted run never leaves half a table for
  // the next build to compile.
  std::filesystem::path temp = path;
  temp += ".tmp";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    if (!out) return false;
    out << "// Made by exact_tables_gen (src/eval/exact_tables_gen.cpp) at build time from\n"
           "// dv::BuildExactTables(); do not edit. Included by src/eval/exact_eval.cpp.\n"
           "constinit const ExactEvalTables GeneratedExactTables = {\n";
    WriteArray(out, "Displacements", t.Displacements);
    WriteArray(out, "RankValues", t.RankValues);
    WriteArray(out, "FlushValues", t.FlushValues);
    WriteArray(out, "CategoryStart", t.CategoryStart);
    WriteArray(out, "SumRows", t.SumRows);
    WriteArray(out, "SixthCardRows", t.SixthCardRows);
    WriteArray(out, "SeventhCardValues", t.SeventhCardValues);
    out << "};\n";
    out.flush();
    if (!out) return false;
  }
  std::error_code ec;
  std::filesystem::rename(temp, path, ec);
  return !ec;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: exact_tables_gen OUTPUT_FILE\n");
    return 2;
  }
  const auto tables = dv::BuildExactTables();
  if (!tables) {
    std::fprintf(stderr, "exact_tables_gen: the tables could not be built\n");
    return 1;
  }
  if (!Write(argv[1], *tables)) {
    std::fprintf(stderr, "exact_tables_gen: cannot write %s\n", argv[1]);
    return 1;
  }
  return 0;
}
