// The card selection popup without its widgets: 52 tiles, one per card, that the user selects
// with the mouse to fill the hand box (two cards) or the board box (three to five), what a click
// does, when the popup presses OK by itself and what text OK writes into the box.
#pragma once

#include <array>
#include <span>
#include <string>
#include <string_view>

#include "cards/notation.h"

namespace dv {

inline constexpr int CardTileCount = 52;

// Tile i is the card of suit i / 13 (clubs, diamonds, hearts, spades: one column each) and
// rank 14 - i % 13, so each column runs from the ace down to the deuce.
[[nodiscard]] constexpr int TileSuit(int index) { return index / 13; }
[[nodiscard]] constexpr int TileRank(int index) { return 14 - index % 13; }
// "Ac" for tile 0 ... "2s" for tile 51; "" outside 0..51.
[[nodiscard]] std::string TileCaption(int index);
// "c", "d", "h" or "s" by the tile's column; "" outside 0..51.
[[nodiscard]] std::string_view SuitLetter(int index);

// Not-selected tile colour by suit (&HBBGGRR): light green, light blue, light red, light grey;
// 0 for an index outside 0..51.
[[nodiscard]] ColourValue CardColour(int index);
// A selected tile is yellow.
inline constexpr ColourValue SelectedTileColour = 0x00FFFFu;

inline constexpr std::string_view NotEnoughCardsMessage = "You have not selected enough cards";
// A box typed with more cards than the popup takes opens with all of them selected (up to
// five); OK then asks for fewer rather than writing a box the card check refuses.
inline constexpr std::string_view TooManyCardsMessage = "You have selected too many cards";

enum class OkCheck {
  Accept,     // write SelectedText() into the box
  NotEnough,  // show NotEnoughCardsMessage, keep the popup open
  TooMany,    // show TooManyCardsMessage, keep the popup open
};

// One opening of the popup: which tiles are selected and how many cards are wanted.
class CardSelection {
 public:
  // Starts an opening for the hand (2, 2, true) or the board (3, 5, false). The box's text is
  // cut into pieces of two characters from the start (a last single character is a piece of
  // its own); the tiles whose caption equals one of the first five pieces exactly
  // (case-sensitive) start selected, the others not.
  void Init(int minCards, int maxCards, bool forMyHand, std::string_view boxText);

  int MinCards() const { return minCards_; }
  int MaxCards() const { return maxCards_; }
  bool ForMyHand() const { return forMyHand_; }
  bool IsSelected(int index) const;
  int CountSelected() const;
  // The tile's colour now: yellow when selected, its suit colour otherwise.
  ColourValue TileColour(int index) const;

  // Left button on a tile: a selected tile is deselected, even with the maximum reached; an
  // unselected one is selected while fewer than the maximum are. True when that selection
  // reached the maximum with autoOK on: the popup then presses OK itself.
  [[nodiscard]] bool LeftClick(int index, bool autoOK);
  // Right button on any tile: nothing stays selected.
  void RightClick();

  [[nodiscard]] OkCheck CheckOk() const;
  // The captions of the selected tiles in tile order ("KcAs" whatever order they were
  // clicked in: clubs before diamonds, hearts and spades, higher ranks first).
  std::string SelectedText() const;

 private:
  std::array<bool, CardTileCount> selected_{};
  int minCards_ = 0;
  int maxCards_ = 0;
  bool forMyHand_ = true;
};

// A rectangle in screen pixels.
struct PixelRect {
  int Left = 0, Top = 0, Width = 0, Height = 0;
  [[nodiscard]] int Right() const { return Left + Width; }
  [[nodiscard]] int Bottom() const { return Top + Height; }
  [[nodiscard]] bool Intersects(const PixelRect& other) const {
    return Left < other.Right() && other.Left < Right() && Top < other.Bottom() &&
           other.Top < Bottom();
  }
  friend bool operator==(const PixelRect&, const PixelRect&) = default;
};

// Where the popup (its frame, of the given size) opens: at the laid-out place beside the box
// when there it covers none of keepVisible (the box being edited, Cook and Calc Equity), else
// the first of these that covers none: below the box, right of everything in keepVisible, above
// the box. Every place is first moved inside the screen; when none is free, below the box.
[[nodiscard]] PixelRect PlaceCardPopup(const PixelRect& box, int laidOutLeft, int laidOutTop,
                                       int width, int height,
                                       std::span<const PixelRect> keepVisible,
                                       const PixelRect& screen);

}  // namespace dv
