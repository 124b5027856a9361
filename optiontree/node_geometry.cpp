// The rectangles of a node's line, computed from the tree's fields and one
// measurement of the label with the tree's font.

#include "optiontree/int16_range.h"
#include "optiontree/opt_tree.h"

LinePlacement TOptTree::PlacementOf(const TOptNode* node) const {
  LinePlacement line;
  line.Depth = node->Depth();
  line.LineIndex = node->LineIndex;
  line.TopLine = TopLine;
  line.LineHeight = LineHeight;
  line.LeftOffset = LeftOffset;
  line.HasBox = node->Kind != KindNoBox;
  line.ShowsButton = node->Children.Count() != 0 || LeafMarkers != 0;
  return line;
}

// Measured on the screen with the font the labels are drawn in, every time:
// nothing is cached.
TSize TOptTree::LabelExtent(const TOptNode* node) const {
  TDesktopDC screen;
  screen.SelectObject(*Font);
  // A negative length measures up to the NUL in the same pass.
  const TSize extent = screen.GetTextExtent(node->Text, -1);
  screen.RestoreFont();
  return extent;
}

LineRects TOptTree::LinePartsOf(const TOptNode* node) const {
  return line_geometry::Layout(PlacementOf(node), LabelExtent(node));
}

void TOptTree::BoxRect(const TOptNode* node, TRect& rect) const {
  rect = line_geometry::BoxRect(PlacementOf(node));
}

void TOptTree::ButtonRect(const TOptNode* node, TRect& rect) const {
  const LinePlacement line = PlacementOf(node);
  rect = line_geometry::ButtonRect(line, line_geometry::BoxRect(line));
}

void TOptTree::TextRect(const TOptNode* node, TRect& rect) const { rect = LinePartsOf(node).Text; }

void TOptTree::LineRect(const TOptNode* node, TRect& rect) const { rect = LinePartsOf(node).Line; }

// Document coordinates: the same at any horizontal scroll position. Very
// deep nodes saturate at the 16-bit limit. The layout is inlined, so that only
// the label's place is worked out for each line the maximum width walks over.
int16_t TOptTree::RightEdge(const TOptNode* node) const {
  const TRect text = line_geometry::Layout(PlacementOf(node), LabelExtent(node)).Text;
  return ClampToInt16(static_cast<int64_t>(text.right) + LeftOffset);
}

// Without erasing: painting fills the whole line itself.
void TOptTree::InvalidateNode(const TOptNode* node) {
  TRect line;
  LineRect(node, line);
  InvalidateRect(line, false);
}

int TOptTree::LinesIn(int pixels) const { return LineHeight > 0 ? pixels / LineHeight : 0; }
