/*
 * Keeps one flag per card tile and derives the rest from those flags: the count, the tile colours,
 * the OK verdict and the text for the box. Init sets the limits and preselects tiles from the box
 * text, clicks then change the flags, and CheckOk and SelectedText read them at the end. Placing
 * the popup is separate geometry that shares no state with the selection.
 */
#include "cards/card_selection.h"

#include <algorithm>

namespace dv {

namespace {
// Needed before the tile arithmetic: -1 / 13 is 0 in C++, so SuitLetter(-1) would otherwise answer
// "c".
bool IsTile(int index) { return index >= 0 && index < CardTileCount; }

// Light versions of the suit colours, so the caption stays readable on every tile.
constexpr std::array<ColourValue, 4> TileSuitColours = {
    0x80FF80u,  // clubs: red 128, green 255, blue 128
    0xFF8080u,  // diamonds: 128, 128, 255
    0x8080FFu,  // hearts: 255, 128, 128
    0xC0C0C0u,  // spades: 192, 192, 192
};

constexpr int UsedPieces = 5;
}  // namespace

std::string TileCaption(int index) {
  if (!IsTile(index)) return {};
  return CardText(TileRank(index), TileSuit(index));
}

std::string_view SuitLetter(int index) {
  if (!IsTile(index)) return {};
  return SuitChars.substr(static_cast<size_t>(TileSuit(index)), 1);
}

ColourValue CardColour(int index) {
  return IsTile(index) ? TileSuitColours[static_cast<size_t>(TileSuit(index))] : 0;
}

void CardSelection::Init(int minCards, int maxCards, bool forMyHand, std::string_view boxText) {
  minCards_ = minCards;
  maxCards_ = maxCards;
  forMyHand_ = forMyHand;
  selected_.fill(false);
  // For "AhK" the pieces are "Ah" and "K"; the second equals no caption and selects nothing. The
  // size test keeps substr from starting past the end, which would throw. A repeated card sets the
  // same flag twice and so counts once.
  for (int piece = 0; piece < UsedPieces && static_cast<size_t>(2 * piece) < boxText.size();
       ++piece) {
    const std::string_view text = boxText.substr(static_cast<size_t>(2 * piece), 2);
    for (int i = 0; i < CardTileCount; ++i)
      if (TileCaption(i) == text) selected_[static_cast<size_t>(i)] = true;
  }
}

bool CardSelection::IsSelected(int index) const {
  return IsTile(index) && selected_[static_cast<size_t>(index)];
}

int CardSelection::CountSelected() const {
  return static_cast<int>(std::count(selected_.begin(), selected_.end(), true));
}

ColourValue CardSelection::TileColour(int index) const {
  return IsSelected(index) ? SelectedTileColour : CardColour(index);
}

bool CardSelection::LeftClick(int index, bool autoOK) {
  if (!IsTile(index)) return false;
  const int n = CountSelected();
  bool& tile = selected_[static_cast<size_t>(index)];
  // Tested before the maximum, so a full selection can still be changed.
  if (tile) {
    tile = false;
    return false;
  }
  if (n >= maxCards_) return false;
  tile = true;
  // n was counted before this click: with a maximum of 2, the second card gives 1 + 1 == 2. For a
  // board only the fifth card triggers it, not the third.
  return autoOK && n + 1 == maxCards_;
}

void CardSelection::RightClick() { selected_.fill(false); }

OkCheck CardSelection::CheckOk() const {
  const int n = CountSelected();
  if (n < minCards_) return OkCheck::NotEnough;
  if (n > maxCards_) return OkCheck::TooMany;
  return OkCheck::Accept;
}

std::string CardSelection::SelectedText() const {
  std::string text;
  for (int i = 0; i < CardTileCount; ++i)
    if (selected_[static_cast<size_t>(i)]) text += TileCaption(i);
  return text;
}

PixelRect PlaceCardPopup(const PixelRect& box, int laidOutLeft, int laidOutTop, int width,
                         int height, std::span<const PixelRect> keepVisible,
                         const PixelRect& screen) {
  const auto onScreen = [&](int left, int top) {
    PixelRect r{left, top, width, height};
    // The left edge wins over the right one: a popup wider than the screen starts at screen.Left.
    // On a screen from 0 to 1000, a popup 300 wide asked for at 900 moves to 700.
    r.Left = std::max(screen.Left, std::min(r.Left, screen.Right() - width));
    r.Top = std::max(screen.Top, std::min(r.Top, screen.Bottom() - height));
    return r;
  };
  const auto free = [&](const PixelRect& r) {
    return std::none_of(keepVisible.begin(), keepVisible.end(),
                        [&](const PixelRect& k) { return r.Intersects(k); });
  };
  int rightmost = box.Right();
  for (const PixelRect& k : keepVisible) rightmost = std::max(rightmost, k.Right());
  constexpr int Gap = 5;
  const PixelRect below = onScreen(box.Left, box.Bottom() + Gap);
  const PixelRect candidates[] = {onScreen(laidOutLeft, laidOutTop), below,
                                  onScreen(rightmost + Gap, box.Top),
                                  onScreen(box.Left, box.Top - Gap - height)};
  // The order of the candidates is the order of preference. They are tested after being moved on
  // screen, since that move can push them over a box.
  for (const PixelRect& r : candidates)
    if (free(r)) return r;
  return below;
}

}  // namespace dv
