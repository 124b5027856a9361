/*
 * Draws into a row-by-row array of colours, so that a test can read back each pixel. Filling cuts
 * its rectangle to the bitmap and the clip before touching the array, and text is drawn through
 * the same filling, one block per character.
 */
#include "tests/support/memory_surface.h"

#include <algorithm>
#include <cstddef>

#include "tests/support/test_font.h"

MemorySurface::MemorySurface(int width, int height, COLORREF background)
    : W(width), H(height), Pixels(static_cast<size_t>(width) * height, background) {}

bool MemorySurface::Visible(int x, int y) const {
  if (x < 0 || y < 0 || x >= W || y >= H) return false;
  return !Clip || Clip->Contains({x, y});
}

// Only the part that can show is visited: a rectangle far larger than the
// bitmap, as extreme line heights and offsets give, costs no more than it.
void MemorySurface::FillRect(const TRect& rect, COLORREF color) {
  TRect area = rect.Intersection({0, 0, W, H});
  if (Clip) area = area.Intersection(*Clip);
  for (int y = area.top; y < area.bottom; ++y) {
    const auto row = Pixels.begin() + static_cast<std::ptrdiff_t>(y) * W;
    std::fill(row + area.left, row + area.right, color);
  }
}

void MemorySurface::SetPixel(int x, int y, COLORREF color) {
  if (Visible(x, y)) Pixels[static_cast<size_t>(y) * W + x] = color;
}

void MemorySurface::DrawText(int x, int y, std::string_view text, const TFontImpl& font,
                             COLORREF color) {
  // The cast to a reference throws std::bad_cast for a font of another type.
  const auto& cells = dynamic_cast<const TestFontImpl&>(font);
  for (size_t i = 0; i < text.size(); ++i) {
    if (text[i] == ' ') continue;
    const int left = x + static_cast<int>(i) * cells.CellWidth;
    // The last column stays free as a gap: with cells 8 wide and x = 10, the second character
    // fills 18 to 24.
    FillRect({left, y, left + cells.CellWidth - 1, y + cells.CellHeight}, color);
  }
}

COLORREF MemorySurface::Pixel(int x, int y) const {
  // Reading ignores the clip, which limits drawing only.
  if (x < 0 || y < 0 || x >= W || y >= H) return 0xFFFFFFFF;
  return Pixels[static_cast<size_t>(y) * W + x];
}

std::vector<std::string> MemorySurface::Picture(
    const TRect& area, const std::vector<std::pair<COLORREF, char>>& legend) const {
  std::vector<std::string> rows;
  for (int y = area.top; y < area.bottom; ++y) {
    std::string row;
    for (int x = area.left; x < area.right; ++x) {
      char c = '?';
      // Without a break, the last legend entry with the colour wins.
      for (const auto& [color, symbol] : legend)
        if (Pixel(x, y) == color) c = symbol;
      row += c;
    }
    rows.push_back(row);
  }
  return rows;
}
