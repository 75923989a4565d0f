// The results tree's card search: any typed answer gets one of its messages, never a crash.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "cards/card_input.h"
#include "cook/categorise.h"
#include "cook/results_tree.h"
#include "range/holdings.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  // Built once, on the first input, and then only read, so later inputs cost just the search. It
  // comes from a profile with its OnBlocks filled and one fixed flop.
  static const dv::Catalogue catalogue = [] {
    dv::PlayerProfile profile;
    dv::InitProfileBlocks(profile);
    for (int i = 0; i < dv::BlockCount; ++i)
      dv::FillBlock(profile.OnBlocks[i], dv::BlockClass(i) == dv::ClassSuited);
    dv::Board board;
    if (!dv::ParseBoard("Tc8h3s", board)) std::abort();
    dv::Catalogue c;
    dv::HoldingList scratch;
    (void)dv::CookRange(profile, dv::Holding{true, 14, 0, 13, 1}, board, c, scratch);
    return c;
  }();
  const std::string answer(reinterpret_cast<const char*>(data), size);
  // An empty reply counts as a failure: abort makes the fuzzer report the input like a crash.
  if (dv::FindCardInCategories(catalogue, answer).empty()) std::abort();
  return 0;
}
