/*
 * Splits the text into numbered spots, solves each through the equity command and joins the JSON
 * lines in file order. The threads share one counter: each takes the next free spot and writes
 * only to that spot's own answer, so no lock is needed and the finishing order does not show. A
 * bad spot becomes an error line of its own, while bad options or an unreadable file fail the
 * whole batch.
 */
#include "cli/equity_batch.h"

#include <algorithm>
#include <atomic>
#include <charconv>
#include <iostream>
#include <iterator>
#include <thread>
#include <vector>

#include "cli/json.h"
#include "cli/showdown_mode.h"
#include "storage/file_io.h"

namespace dv::cli {

namespace {

constexpr int MaxThreads = 1024;

// Text is a view into the batch text, which therefore has to stay alive until the last spot is
// solved.
struct Spot {
  int Line = 0;  // 1-based line number in the file
  std::string_view Text;
};

// The carriage return counts as blank, so a file with CR LF line ends leaves no stray character
// after the range.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\r'; }

std::string_view Trim(std::string_view s) {
  while (!s.empty() && IsBlank(s.front())) s.remove_prefix(1);
  while (!s.empty() && IsBlank(s.back())) s.remove_suffix(1);
  return s;
}

// The next blank-separated word of s, taken off its front.
std::string_view NextWord(std::string_view& s) {
  // Trimming first means a string of nothing but blanks gives an empty word, which is how
  // SolveSpot notices a missing part.
  s = Trim(s);
  std::size_t end = 0;
  while (end < s.size() && !IsBlank(s[end])) ++end;
  const std::string_view word = s.substr(0, end);
  s.remove_prefix(end);
  return word;
}

std::vector<Spot> SplitSpots(std::string_view text) {
  std::vector<Spot> spots;
  int line = 0;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    const std::string_view raw = text.substr(0, end);
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    ++line;
    const std::string_view spot = Trim(raw);
    if (spot.empty() || spot.front() == '#') continue;
    spots.push_back({line, spot});
  }
  return spots;
}

struct Answer {
  std::string Json;                   // one line
  std::vector<std::string> Warnings;  // the command's warnings, each naming the spot's line
};

// One spot through the equity command itself, so a spot gives exactly what "equity --json"
// gives for the same hand, board and range.
Answer SolveSpot(const Spot& spot, std::string_view showdown) {
  // The object is left open here; each return below adds its members and the closing brace.
  const std::string line = "{\"line\": " + std::to_string(spot.Line);
  std::string_view rest = spot.Text;
  const std::string_view hand = NextWord(rest);
  const std::string_view board = NextWord(rest);
  const std::string_view range = Trim(rest);
  if (hand.empty() || board.empty() || range.empty())
    return {line + ", \"error\": " +
                JsonString("a spot is HAND BOARD RANGE, with BOARD - before the flop") + "}\n",
            {}};
  // "AcKd - QQ+, AKs" becomes --hand AcKd, --range "QQ+, AKs" and --json, with no --board because
  // of the "-". Blanks inside the range survive, as it is passed as one word.
  std::vector<std::string> words = {"--hand", std::string(hand), "--range", std::string(range),
                                    "--json"};
  if (board != "-") words.insert(words.end(), {"--board", std::string(board)});
  if (!showdown.empty()) words.insert(words.end(), {"--showdown", std::string(showdown)});
  CommandResult r = RunEquity(words);
  for (std::string& w : r.Warnings) w = "line " + std::to_string(spot.Line) + ": " + w;
  if (r.Status != ExitOk)
    return {line + ", \"error\": " + JsonString(r.Error) + "}\n", std::move(r.Warnings)};
  // r.Out is one JSON object: the line number goes in front of its first member.
  return {line + ", " + r.Out.substr(1), std::move(r.Warnings)};
}

}  // namespace

CommandResult EquityBatch(std::string_view text, std::string_view showdown, int threads) {
  const std::vector<Spot> spots = SplitSpots(text);
  std::vector<Answer> answers(spots.size());
  std::atomic<std::size_t> next{0};
  auto work = [&] {
    // Relaxed order is enough, since the counter only gives out indexes; the joins below make the
    // answers visible to the calling thread.
    for (std::size_t i; (i = next.fetch_add(1, std::memory_order_relaxed)) < spots.size();)
      answers[i] = SolveSpot(spots[i], showdown);
  };
  // The calling thread works too, so 4 threads mean 3 helpers. The loop below also stops at the
  // number of spots: 2 spots start one helper, however many were asked for.
  const int helpers = std::clamp(threads, 1, MaxThreads) - 1;
  std::vector<std::thread> pool;
  for (int i = 0; i < helpers && static_cast<std::size_t>(i + 1) < spots.size(); ++i)
    pool.emplace_back(work);
  work();
  for (auto& t : pool) t.join();

  CommandResult r;
  std::size_t size = 0;
  for (const auto& a : answers) size += a.Json.size();
  r.Out.reserve(size);
  for (auto& a : answers) {
    r.Out += a.Json;
    for (auto& w : a.Warnings) r.Warnings.push_back(std::move(w));
  }
  return r;
}

CommandResult RunEquityBatch(const ParsedArgs& args) {
  for (const char* option : {"hand", "board", "range", "range-file"})
    if (args.Has(option))
      return Fail("--batch takes the spots from its file; leave out --" + std::string(option));
  if (!args.Positional.empty()) return Fail("unexpected word " + Shown(args.Positional[0]));

  // hardware_concurrency may return 0 when the number is unknown, hence the floor of 1.
  int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
  if (const std::string* t = args.Value("threads")) {
    int n = 0;
    // The whole word must be used up, so "4x" is refused, and so is a number too large for int.
    const auto [end, ec] = std::from_chars(t->data(), t->data() + t->size(), n);
    if (ec != std::errc{} || end != t->data() + t->size() || n < 1 || n > MaxThreads)
      return Fail("bad --threads " + Shown(*t) + ": a whole number from 1 to " +
                  std::to_string(MaxThreads));
    threads = n;
  }
  std::string error;
  // Checked once before reading the file, so a bad mode gives one error instead of one per spot.
  if (!ReadShowdownMode(args, error)) return Fail(error);
  const std::string* showdown = args.Value("showdown");

  // The caller must have seen --batch already, because the pointer is used untested.
  const std::string& file = *args.Value("batch");
  std::string text;
  if (file == "-") {
    text.assign(std::istreambuf_iterator<char>(std::cin), std::istreambuf_iterator<char>());
  } else {
    std::error_code ec;
    auto bytes = ReadWholeFile(file, ec);
    if (!bytes) return Fail("cannot read batch file " + Shown(file) + ": " + ec.message());
    text = std::move(*bytes);
  }
  return EquityBatch(text, showdown ? *showdown : std::string_view{}, threads);
}

}  // namespace dv::cli
