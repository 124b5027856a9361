#include "optiontree/line_geometry.h"

#include <cstdint>

namespace line_geometry {

namespace {

// Halves truncate toward zero, also for lines above the view.
int Midpoint(int low, int high) {
  return static_cast<int>((static_cast<int64_t>(low) + high) / 2);
}

}  // namespace

int LineLeft(const LinePlacement& line) {
  return line.Depth * IndentPerLevel - line.LeftOffset;
}

int LineTop(const LinePlacement& line) {
  return (line.LineIndex - line.TopLine) * line.LineHeight;
}

// A part that a line does not show is an empty rectangle at the place where
// it would start, so the parts after it move left by its width.
TRect BoxRect(const LinePlacement& line) {
  const int left = LineLeft(line) + Gap;
  const int middle = LineTop(line) + line.LineHeight / 2;
  if (!line.HasBox) return {left, middle, left, middle};
  const int top = middle - 6;
  return {left, top, left + BoxSize, top + BoxSize};
}

TRect ButtonRect(const LinePlacement& line, const TRect& box) {
  const int left = box.right + Gap;
  const int centre = Midpoint(box.top, box.bottom);
  if (!line.ShowsButton) return {left, centre, left, centre};
  const int top = centre - 5;
  return {left, top, left + ButtonSize, top + ButtonSize};
}

TRect TextRect(const TRect& button, const TSize& extent) {
  const int left = button.right + Gap;
  const int top = Midpoint(button.top, button.bottom) - extent.cy / 2;
  return {left, top, left + extent.cx, top + extent.cy};
}

TRect LineRect(const LinePlacement& line, const TRect& text) {
  const int top = LineTop(line);
  return {LineLeft(line), top, text.right, top + line.LineHeight};
}

LineRects Layout(const LinePlacement& line, const TSize& extent) {
  LineRects rects;
  rects.Box = BoxRect(line);
  rects.Button = ButtonRect(line, rects.Box);
  rects.Text = TextRect(rects.Button, extent);
  rects.Line = LineRect(line, rects.Text);
  return rects;
}

}  // namespace line_geometry
