// A Cook of a range typed as text, with every holding's result from Calc Equity, for the hand
// reading tests.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "cook/categorise.h"
#include "cook/results_tree.h"
#include "equity/calc_equity.h"
#include "range/notation.h"
#include "reading/category_equity.h"
#include "test_cards.h"

namespace dv::test {

inline PlayerProfile ProfileOf(std::string_view rangeText) {
  PlayerProfile p;
  const RangeParse parsed = ParseRange(rangeText);
  EXPECT_TRUE(parsed.Blocks.has_value()) << rangeText << ": " << parsed.Error;
  if (parsed.Blocks) p.OnBlocks = *parsed.Blocks;
  return p;
}

inline const PreflopTables& Tables() {
  static const PreflopTables tables = [] {
    PreflopTables t;
    EXPECT_TRUE(LoadPreflopTables(t));
    return t;
  }();
  return tables;
}

struct Spot {
  const char* Hand;
  const char* Board;  // "" before the flop
  const char* Range;
};

// One Cook and its per-holding results.
struct CookedSpot {
  CookedSpot(const Spot& s, ShowdownMode m, bool simplified = true)
      : hand(H(s.Hand)), board(s.Board[0] ? B(s.Board) : Board{}), mode(m) {
    profile = ProfileOf(s.Range);
    counts = CookRange(profile, hand, board, catalogue, list);
    ResultOptions options;
    options.SimplifyOutput = simplified;
    tree = BuildResultsTree(catalogue, options, s.Hand, s.Board, {});
    results = CalcHoldingResults(hand, board, list, Tables(), mode);
  }

  PlayerProfile profile;
  Holding hand;
  Board board;
  ShowdownMode mode;
  Catalogue catalogue;
  HoldingList list;
  CookCounts counts;
  ResultsTree tree;
  HoldingResults results;
};

}  // namespace dv::test
