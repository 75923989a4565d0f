/*
 * Checks the card popup's tiles, its selection and its place on the screen. The selection tests
 * share a pattern: Init sets the fewest and most cards wanted, the hand flag and the starting
 * text, clicks change the selection, and SelectedText, CountSelected and CheckOk read it back.
 * LeftClick returns true when the click should also press OK, so its result is checked along with
 * the selection. The placement tests need no CardSelection and pass plain rectangles to
 * PlaceCardPopup.
 */
#include "cards/card_selection.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace dv {
namespace {

std::vector<int> SelectedTiles(const CardSelection& s) {
  std::vector<int> tiles;
  for (int i = 0; i < CardTileCount; ++i)
    if (s.IsSelected(i)) tiles.push_back(i);
  return tiles;
}

int TileOf(std::string_view caption) {
  for (int i = 0; i < CardTileCount; ++i)
    if (TileCaption(i) == caption) return i;
  return -1;
}

TEST(CardTiles, ColumnsRunFromAceToDeuceBySuit) {
  struct Tile {
    int index;
    const char* caption;
    ColourValue colour;
  };
  // An index is 13 * suit column + (14 - rank): 22 is 13 + 9, the five of diamonds. -1 and 52 lie
  // just outside the 52 tiles and must give an empty caption and colour 0.
  const Tile tiles[] = {
      {0, "Ac", 0x80FF80u},  {12, "2c", 0x80FF80u}, {13, "Ad", 0xFF8080u}, {25, "2d", 0xFF8080u},
      {26, "Ah", 0x8080FFu}, {38, "2h", 0x8080FFu}, {39, "As", 0xC0C0C0u}, {51, "2s", 0xC0C0C0u},
      {22, "5d", 0xFF8080u}, {-1, "", 0},           {52, "", 0},
  };
  for (const Tile& t : tiles) {
    SCOPED_TRACE(t.index);
    EXPECT_EQ(TileCaption(t.index), t.caption);
    EXPECT_EQ(CardColour(t.index), t.colour);
    const std::string caption = t.caption;
    // The empty case is split off because substr(1) on an empty string throws std::out_of_range.
    EXPECT_EQ(SuitLetter(t.index), caption.empty() ? "" : caption.substr(1));
  }
  // Every card exactly once.
  std::vector<std::string> all;
  for (int i = 0; i < CardTileCount; ++i) all.push_back(TileCaption(i));
  // std::unique compares neighbours only, so equal captions must first be brought together.
  std::sort(all.begin(), all.end());
  EXPECT_EQ(std::unique(all.begin(), all.end()), all.end());
}

struct PreselectCase {
  const char* name;
  const char* boxText;
  std::vector<const char*> selected;
};

void PrintTo(const PreselectCase& c, std::ostream* os) { *os << '"' << c.boxText << '"'; }

class PreselectTest : public ::testing::TestWithParam<PreselectCase> {};

TEST_P(PreselectTest, PiecesMatchingACaptionStartSelected) {
  const PreselectCase& c = GetParam();
  CardSelection s;
  s.Init(3, 5, false, c.boxText);
  std::vector<int> expected;
  for (const char* caption : c.selected) expected.push_back(TileOf(caption));
  // Cases list cards in text order, where 2c to 6c are tiles 12 down to 8, while SelectedTiles
  // counts up.
  std::sort(expected.begin(), expected.end());
  EXPECT_EQ(SelectedTiles(s), expected);
}

INSTANTIATE_TEST_SUITE_P(
    BoxTexts, PreselectTest,
    ::testing::Values(PreselectCase{"Hand", "AcKd", {"Ac", "Kd"}}, PreselectCase{"Empty", "", {}},
                      PreselectCase{"LowerCaseMatchesNothing", "acKD", {}},
                      // Pieces are cut from the start, so a space shifts every later card.
                      PreselectCase{"SpaceShiftsThePieces", "Ac Kd", {"Ac"}},
                      PreselectCase{"OddTrailingCharacter", "Tc8h3", {"Tc", "8h"}},
                      PreselectCase{
                          "OnlyFivePiecesUsed", "2c3c4c5c6c7c", {"2c", "3c", "4c", "5c", "6c"}},
                      PreselectCase{"RepeatedCard", "AcAc", {"Ac"}}),
    [](const auto& info) { return std::string(info.param.name); });

// Kc is tile 1 and As tile 39, so the king comes first though it is clicked last. The second click
// completes the hand but still returns false, because auto OK is off.
TEST(CardSelection, HandTextFollowsTileOrderNotClickOrder) {
  CardSelection s;
  s.Init(2, 2, true, "");
  EXPECT_TRUE(s.ForMyHand());
  EXPECT_FALSE(s.LeftClick(TileOf("As"), false));
  EXPECT_FALSE(s.LeftClick(TileOf("Kc"), false));
  EXPECT_EQ(s.SelectedText(), "KcAs");
  EXPECT_EQ(s.CheckOk(), OkCheck::Accept);
  EXPECT_EQ(s.TileColour(TileOf("As")), SelectedTileColour);
  EXPECT_EQ(s.TileColour(TileOf("Ah")), CardColour(TileOf("Ah")));
}

TEST(CardSelection, MaximumStopsNewTilesButNotDeselecting) {
  CardSelection s;
  s.Init(2, 2, true, "AcKd");
  EXPECT_FALSE(s.LeftClick(TileOf("Qh"), true));  // a third card: ignored, no OK either
  EXPECT_EQ(s.SelectedText(), "AcKd");
  EXPECT_FALSE(s.LeftClick(TileOf("Kd"), true));  // deselects at the maximum
  EXPECT_EQ(s.SelectedText(), "Ac");
  EXPECT_EQ(s.CheckOk(), OkCheck::NotEnough);
  EXPECT_TRUE(s.LeftClick(TileOf("Qh"), true));  // now it fits and completes the hand
  EXPECT_EQ(s.SelectedText(), "AcQh");
}

// The clicks pick tiles 4, 32, 50 and 18, which read back in tile order as Tc9d8h3s. CheckOk
// accepts from three cards on, but auto OK waits for the fifth, so stopping at a flop or turn
// takes a press of OK.
TEST(CardSelection, AutoOkOnlyWhenTheLastWantedCardIsPicked) {
  CardSelection s;
  s.Init(3, 5, false, "");
  for (const char* card : {"Tc", "8h", "3s", "9d"}) {
    EXPECT_FALSE(s.LeftClick(TileOf(card), true)) << card;
    EXPECT_EQ(s.CheckOk(), s.CountSelected() >= 3 ? OkCheck::Accept : OkCheck::NotEnough);
  }
  EXPECT_EQ(s.SelectedText(), "Tc9d8h3s");  // a turn board as it stands
  EXPECT_TRUE(s.LeftClick(TileOf("2d"), true));
  EXPECT_EQ(s.SelectedText(), "Tc9d2d8h3s");

  // Init must drop the five cards selected before: were 2d still among them, the next click would
  // deselect it and leave four.
  s.Init(3, 5, false, "Tc8h3s9d");
  EXPECT_FALSE(s.LeftClick(TileOf("2d"), false));  // auto OK off: the fifth card just selects
  EXPECT_EQ(s.CountSelected(), 5);
  s.Init(2, 2, true, "");
  EXPECT_FALSE(s.LeftClick(TileOf("Ac"), true));
  EXPECT_FALSE(s.LeftClick(TileOf("Ac"), true));  // deselecting never presses OK
  EXPECT_FALSE(s.LeftClick(-1, true));
}

TEST(CardSelection, RightClickClearsEvenPreselectedTiles) {
  CardSelection s;
  s.Init(3, 5, false, "Tc8h3s");
  s.RightClick();
  EXPECT_TRUE(SelectedTiles(s).empty());
  EXPECT_EQ(s.CheckOk(), OkCheck::NotEnough);
}

TEST(CardSelection, MoreCardsThanWantedAreRefusedAtOk) {
  CardSelection s;
  s.Init(2, 2, true, "AcKdQh");  // typed freely into the hand box
  // Init does not cut the text to the maximum of two: all three cards start selected, and CheckOk
  // reports the excess.
  EXPECT_EQ(s.CountSelected(), 3);
  EXPECT_EQ(s.CheckOk(), OkCheck::TooMany);
  EXPECT_FALSE(s.LeftClick(TileOf("Js"), true));
  EXPECT_FALSE(s.LeftClick(TileOf("Qh"), true));  // deselecting one is the way out
  EXPECT_EQ(s.CheckOk(), OkCheck::Accept);
  EXPECT_EQ(s.SelectedText(), "AcKd");
}

// The window as laid out at 100 %, placed at (200, 100) on a 1280 x 800 screen: the hand box,
// Cook and Calc Equity in screen pixels, the popup's frame 171 x 456.
struct PlaceCase {
  const char* name;
  PixelRect box;
  int laidOutLeft, laidOutTop;
  PixelRect expected;
};

// At its laid-out place the hand's popup would span x 278 to 449 and y 188 to 644, cutting into
// Cook, which starts at x 440 and ends at y 189. The expected top of 194 is the box's bottom, 164
// + 25, plus a gap of 5.
TEST(PlaceCardPopup, NeverCoversTheBoxCookOrCalcEquity) {
  const PixelRect cook{440, 164, 57, 25}, calc{512, 164, 97, 25};
  const PixelRect screen{0, 0, 1280, 800};
  const PlaceCase cases[] = {
      // Beside the hand box it would cover Cook: below the box instead.
      {"hand", {224, 164, 49, 25}, 278, 188, {224, 194, 171, 456}},
      {"board", {312, 164, 97, 25}, 414, 188, {312, 194, 171, 456}},
  };
  for (const PlaceCase& c : cases) {
    const PixelRect keep[] = {c.box, cook, calc};
    const PixelRect r = PlaceCardPopup(c.box, c.laidOutLeft, c.laidOutTop, 171, 456, keep, screen);
    EXPECT_EQ(r, c.expected) << c.name;
    for (const PixelRect& k : keep) EXPECT_FALSE(r.Intersects(k)) << c.name;
  }
}

TEST(PlaceCardPopup, LaidOutPlaceWhenFreeAndAlwaysOnTheScreen) {
  const PixelRect box{100, 100, 50, 25}, screen{0, 0, 1280, 800};
  const PixelRect keep[] = {box};
  // The popup starts at x 155, right of the box's edge at 150, so the laid-out place is kept.
  EXPECT_EQ(PlaceCardPopup(box, 155, 124, 171, 456, keep, screen), (PixelRect{155, 124, 171, 456}));
  // A box near the bottom right: below does not fit, so the popup goes above it.
  const PixelRect low{1200, 700, 50, 25};
  const PixelRect keepLow[] = {low};
  // From x 1255, or even 1200, a popup 171 wide would pass 1280, and below the box 725 + 456
  // passes 800, so it has to move left as well as up.
  const PixelRect r = PlaceCardPopup(low, 1255, 724, 171, 456, keepLow, screen);
  EXPECT_FALSE(r.Intersects(low));
  EXPECT_TRUE(r.Left >= 0 && r.Right() <= 1280 && r.Top >= 0 && r.Bottom() <= 800);
}

}  // namespace
}  // namespace dv
