// Drawing the lines: background, check box with its mark, expand button or
// leaf marker, and the label, inverted for the selected node. Each pen and
// brush is selected only for its step and the previous one put back.

#include <cstring>
#include <span>

#include "optiontree/glyphs.h"
#include "optiontree/opt_tree.h"
#include "platform/winapi.h"

namespace {

constexpr COLORREF Grey = RGB(128, 128, 128);
constexpr COLORREF Cyan = RGB(0, 255, 255);

void DrawPolyline(TDC& dc, std::span<const TPoint> points, TPoint origin) {
  dc.MoveTo(origin.x + points[0].x, origin.y + points[0].y);
  for (const TPoint& p : points.subspan(1)) dc.LineTo(origin.x + p.x, origin.y + p.y);
}

void DrawStroke(TDC& dc, const glyphs::Stroke& stroke, TPoint origin) {
  dc.MoveTo(origin.x + stroke.From.x, origin.y + stroke.From.y);
  dc.LineTo(origin.x + stroke.To.x, origin.y + stroke.To.y);
}

// The outlines' colour: black on the classic window, and whatever keeps
// them showing where the window is dark.
COLORREF OutlineColour() { return GetSysColor(COLOR_WINDOWTEXT); }

// An outlined square: a checked box adds both diagonals in the outline's
// colour, a mixed one a grey inside.
void PaintBox(TDC& dc, const TRect& box, int16_t kind, int16_t state) {
  dc.SelectObject(TPen(kind == KindGreyed ? Grey : OutlineColour()));
  dc.SelectStockObject(NULL_BRUSH);
  dc.Rectangle(box);
  dc.RestoreBrush();
  if (state == StateChecked) {
    dc.MoveTo(box.left, box.top);
    dc.LineTo(box.right - 1, box.bottom - 1);
    dc.MoveTo(box.left, box.bottom - 1);
    dc.LineTo(box.right - 1, box.top);
  } else if (state == StateMixed) {
    dc.FillRect({box.left + 1, box.top + 1, box.right - 1, box.bottom - 1}, TBrush(Grey));
  }
  dc.RestorePen();
}

// A plus for a collapsed group, a minus for an expanded one, a small square
// with a dot for a childless node.
void PaintButton(TDC& dc, const TRect& button, bool hasChildren, bool expanded) {
  const TPoint origin{button.left, button.top};
  dc.SelectObject(TPen(OutlineColour()));
  if (!hasChildren)
    DrawPolyline(dc, glyphs::LeafOutline, origin);
  else if (expanded)
    DrawPolyline(dc, glyphs::ExpandedOutline, origin);
  else
    DrawPolyline(dc, glyphs::CollapsedOutline, origin);
  dc.RestorePen();
  if (hasChildren) {
    const size_t strokes = expanded ? glyphs::MinusStrokeCount : glyphs::SignStrokes.size();
    dc.SelectObject(TPen(Cyan));
    for (const glyphs::Stroke& stroke : std::span(glyphs::SignStrokes).first(strokes))
      DrawStroke(dc, stroke, origin);
    dc.RestorePen();
  } else {
    for (const TPoint& p : glyphs::LeafDot) dc.SetPixel(origin.x + p.x, origin.y + p.y, Cyan);
  }
}

// The selected label swaps the window and window-text colours.
void PaintLabel(TDC& dc, const TRect& text, const char* label, const TFont& font, bool selected) {
  const COLORREF window = GetSysColor(COLOR_WINDOW);
  const COLORREF windowText = GetSysColor(COLOR_WINDOWTEXT);
  dc.FillRect(text, TBrush(selected ? windowText : window));
  const int oldMode = dc.SetBkMode(TRANSPARENT);
  const COLORREF oldColour = dc.SetTextColor(selected ? window : windowText);
  dc.SelectObject(font);
  dc.TextOut(text.left, text.top, label, static_cast<int>(std::strlen(label)));
  dc.RestoreFont();
  dc.SetTextColor(oldColour);
  dc.SetBkMode(oldMode);
}

}  // namespace

// Draws every line that fits into the window's height from the top line on;
// the paint context clips to what is invalid.
void TOptTree::Paint(TDC& dc, bool, TRect&) {
  const int count = LinesIn(Attr.H);
  const TOptNode* node = NodeAtLine(TopLine);
  for (int drawn = 0; drawn < count && node != nullptr; ++drawn) {
    PaintNode(dc, node);
    node = NextVisible(node);
  }
}

// The background first, so a line repaints correctly without an erase.
void TOptTree::PaintNode(TDC& dc, const TOptNode* node) const {
  const LineRects parts = LinePartsOf(node);
  dc.FillRect(parts.Line, TBrush(GetSysColor(COLOR_WINDOW)));
  if (node->Kind != KindNoBox) PaintBox(dc, parts.Box, node->Kind, node->CheckState);
  const bool hasChildren = node->Children.Count() != 0;
  if (hasChildren || LeafMarkers != 0)
    PaintButton(dc, parts.Button, hasChildren, node->Expanded != 0);
  PaintLabel(dc, parts.Text, node->Text, *Font, IsSelected(node));
}
