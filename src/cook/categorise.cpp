/*
 * Decides which catalogue rows a holding belongs to and files copies of it there. CookRange
 * expands the range into the scratch list, drops the dead holdings and hands the list to
 * CategoriseRange, which resets the rows and files the live holdings one by one. Choosing and
 * filing are separate steps: the Choose functions only return row numbers, and FileChoice alone
 * writes to the catalogue.
 */
#include "cook/categorise.h"

#include <algorithm>

#include "eval/evaluation.h"
#include "eval/showdown.h"

namespace dv {
namespace {

namespace row = category_row;

int HighCardRow(const Holding& holding) {
  // Ace 1, king 2, queen 3, anything lower 4.
  return std::min(15 - std::max(holding.Rank1, holding.Rank2), row::EtcHigh);
}

// The order of the tests matters: the last two lines are reached only by ranks strictly between
// bottom and top. On K 9 5 2 the middle rank is 9, so a pair of tens gives TopMiddlePair and a
// pair of fives MiddleBottomPair.
int OnePairRow(int p1, const BoardRanks& b) {
  if (p1 > b.Top) return row::OverPair;
  if (p1 == b.Top) return row::TopPair;
  if (p1 == b.Middle) return row::MiddlePair;
  if (p1 == b.Bottom) return row::BottomPair;
  if (p1 < b.Bottom) return row::LowPair;
  if (p1 > b.Middle) return row::TopMiddlePair;
  return row::MiddleBottomPair;
}

int OverTopRow(int p1, int top) {
  return p1 > top ? row::OverTopAboveTop : p1 == top ? row::OverTopEqualTop : row::OverTopBelowTop;
}

int TwoPairRow(int p1, int p2, const BoardRanks& b, const PairsEval& bp) {
  // True when neither pair lies on the board. An unpaired board has 0 in both fields, which no
  // real rank equals: K9 on K 9 5 gives OwnTopMiddle.
  if (p1 != bp.Primary && p2 != bp.Secondary && p2 != bp.Primary) {
    if (p1 == b.Top) return p2 == b.Middle ? row::OwnTopMiddle : row::OwnTopOther;
    return row::OwnNoTop;
  }
  // From here one pair is the board's. On K 9 9 aces give OverTopAboveTop, a king OverTopEqualTop
  // and tens OverTopBelowTop.
  if (p1 > bp.Primary) return OverTopRow(p1, b.Top);
  if (bp.Kind == KindTwoPair) return p2 <= bp.Secondary ? row::BoardPairLow : row::BoardPairHigh;
  return p1 < b.Middle ? row::BoardPairLow : row::BoardPairHigh;
}

int TripsRow(int p1, const BoardRanks& b, const PairsEval& bp) {
  const bool boardPaired = bp.Kind >= KindOnePair && bp.Kind <= KindTrips;
  // Tested before the ranks, since a board pair may also be top, middle or bottom: a nine on K 9 9
  // makes trips, not a set.
  if (boardPaired && (p1 == bp.Primary || p1 == bp.Secondary)) return row::Trips;
  if (p1 == b.Top) return row::TopSet;
  if (p1 == b.Middle) return row::MiddleSet;
  if (p1 == b.Bottom) return row::BottomSet;
  if (p1 > b.Middle && p1 < b.Top) return row::TopMiddleSet;
  if (p1 > b.Bottom && p1 < b.Middle) return row::MiddleBottomSet;
  return row::Trips;  // three of a kind of no board rank cannot happen
}

void File(CategoryRow& target, const Holding& holding, bool live) {
  Holding copy = holding;
  copy.Live = live;
  // CategoriseRange resets only HandCount, so the vector may still hold entries of an earlier run;
  // cutting it to HandCount drops them before the new copy is appended.
  target.Hands.resize(target.HandCount);
  target.Hands.push_back(copy);
  ++target.HandCount;
}

}  // namespace

CategoryChoice ChooseCategories(const Holding& holding, const Board& board) {
  const FlushEval flush = EvalFlush(holding, board);
  const PairsEval pairs = EvalPairs(holding, board);
  const StraightEval straight = EvalStraight(flush.Flush, flush.Suit, holding, board);

  // The same kind promotion as the showdown comparison.
  int kind = PromotedKind(MakeShowdownHand(holding, pairs, flush, straight));

  CategoryChoice out;
  bool backdoorFlush = false, backdoorStraight = false;
  StraightDrawEval draw;
  if (board.Stage < 3) {
    // With a made straight, draw keeps its default of 0 missing cards, which counts neither as a
    // draw nor as a backdoor draw.
    if (!straight.Straight) draw = EvalStraightDraw(holding, board);
    if (board.Stage == 1) {
      // Two missing cards need both the turn and the river, so backdoor draws exist on the flop
      // only.
      backdoorFlush = flush.MissingCards == 2;
      backdoorStraight = draw.MissingCards == 2;
    }
    out.FlushDraw = flush.MissingCards == 1;
    out.StraightDraw = draw.MissingCards == 1;
  }

  const BoardRanks ranks = GetBoardRanks(board);
  const PairsEval boardPairs = EvalBoardPairs(board);

  // When the board alone makes the hand, the holding has nothing of its own.
  if (kind == boardPairs.Kind) {
    const bool samePrimary = pairs.Primary == boardPairs.Primary;
    // KQ on 9 9 5 has the same pair of nines as the board and is filed by its high card, while 55
    // on 9 9 9 differs in kind and stays a full house.
    if ((kind == KindOnePair || kind == KindTrips || kind == KindQuads) && samePrimary) kind = 0;
    if ((kind == KindTwoPair || kind == KindFullHouse) && samePrimary &&
        pairs.Secondary == boardPairs.Secondary)
      kind = 0;
  }

  switch (kind) {
    case KindHighCard:
      out.MadeRow = HighCardRow(holding);
      break;
    case KindOnePair:
      out.MadeRow = OnePairRow(pairs.Primary, ranks);
      break;
    case KindTwoPair:
      out.MadeRow = TwoPairRow(pairs.Primary, pairs.Secondary, ranks, boardPairs);
      break;
    case KindTrips:
      out.MadeRow = TripsRow(pairs.Primary, ranks, boardPairs);
      break;
    case KindStraight:
      out.MadeRow = row::Straight;
      break;
    case KindFlush:
      out.MadeRow = row::Flush;
      break;
    case KindFullHouse:
      out.MadeRow = row::FullHouse;
      break;
    case KindQuads:
      out.MadeRow = row::Quad;
      break;
    case KindStraightFlush:
      out.MadeRow = row::StraightFlush;
      break;
    default:
      out.MadeRow = row::RoyalFlush;
      break;
  }

  if (out.StraightDraw) {
    // kind was already lowered when the pair is the board's, so a gutshot beside such a pair goes
    // to GutshotNoPair.
    if (!draw.IsGutshot)
      out.StraightDrawRow = row::OpenEnded;
    else
      out.StraightDrawRow = kind == KindOnePair && boardPairs.Kind != KindOnePair
                                ? row::GutshotWithPair
                                : row::GutshotNoPair;
  } else if (backdoorStraight) {
    out.StraightDrawRow = row::BackdoorStraight;
  }
  if (out.FlushDraw)
    out.FlushDrawRow = row::FlushDraw;
  else if (backdoorFlush)
    out.FlushDrawRow = row::BackdoorFlush;
  return out;
}

CategoryChoice ChoosePreflopCategory(const Holding& holding) {
  CategoryChoice out;
  out.MadeRow = holding.Rank1 == holding.Rank2 ? row::OnePair : HighCardRow(holding);
  return out;
}

namespace {
void FileChoice(Catalogue& catalogue, const Holding& holding, const CategoryChoice& c) {
  ++catalogue.CategorisedCount;
  auto& rows = catalogue.Categories;
  // A copy loses Live when a one-card draw is filed in another row. A pair with a flush draw is
  // not live in its pair row but live in the flush row; with a straight draw as well, all three
  // copies are not live. Backdoor draws clear nothing.
  File(rows[c.MadeRow], holding, !(c.StraightDraw || c.FlushDraw));
  if (c.StraightDrawRow >= 0) File(rows[c.StraightDrawRow], holding, !c.FlushDraw);
  if (c.FlushDrawRow >= 0) File(rows[c.FlushDrawRow], holding, !c.StraightDraw);
}
}  // namespace

void CategoriseHolding(Catalogue& catalogue, const Holding& holding, const Board& board) {
  FileChoice(catalogue, holding, ChooseCategories(holding, board));
}

void CategorisePreflop(Catalogue& catalogue, const Holding& holding) {
  FileChoice(catalogue, holding, ChoosePreflopCategory(holding));
}

void CategoriseRange(Catalogue& catalogue, const HoldingList& list, const Board& board) {
  catalogue.CategorisedCount = 0;
  for (CategoryRow& r : catalogue.Categories) {
    r.HandCount = 0;
    r.SubCount = 0;
    r.HasHands = true;
  }
  for (int i = 0; i < list.Count(); ++i) {
    const Holding& h = list.Holdings[i];
    // In the list Live means that the holding is possible; in the filed copies it carries the draw
    // mark instead.
    if (!h.Live) continue;
    if (board.Stage != 0)
      CategoriseHolding(catalogue, h, board);
    else
      CategorisePreflop(catalogue, h);
  }
  // Headings with holdings only in their sub-rows end up false here; BuildResultsTree sets them
  // again from the sub-row sums.
  for (CategoryRow& r : catalogue.Categories) r.HasHands = r.HandCount != 0;
}

CookCounts CookRange(const PlayerProfile& profile, const Holding& myHand, const Board& board,
                     Catalogue& catalogue, HoldingList& scratch) {
  RequireValidBoard(board);
  CookCounts out;
  ExpandRange(profile, scratch);
  out.InRange = scratch.Count();
  out.Possible = RemoveDeadHoldings(scratch, myHand, board);
  CategoriseRange(catalogue, scratch, board);
  out.Categorised = catalogue.CategorisedCount;
  return out;
}

}  // namespace dv
