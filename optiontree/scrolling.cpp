// The two window scroll bars: their ranges and positions, and the handlers
// of the scroll messages.

#include "optiontree/int16_range.h"
#include "optiontree/opt_tree.h"
#include "optiontree/scroll_target.h"

// The ranges are the full content sizes with no allowance for the page, so
// the view can be scrolled until no line is shown.
void TOptTree::UpdateScrollBars() {
  SetScrollRange(SB_HORZ, 0, MaxWidth, false);
  SetScrollRange(SB_VERT, 0, LineCount, false);
  SetScrollPos(SB_HORZ, LeftOffset, true);
  SetScrollPos(SB_VERT, TopLine, true);
}

// Every accepted horizontal scroll repaints the whole view, even when the
// position stays.
void TOptTree::EvHScroll(uint16_t code, int16_t thumb) {
  const std::optional<int64_t> target =
      ScrollTarget(code, thumb, {LeftOffset, LineHeight, Attr.W, MaxWidth});
  if (!target) return;
  LeftOffset = ClampScrollPosition(*target, MaxWidth);
  UpdateScrollBars();
  Invalidate(true);
  UpdateWindow();
}

// A move by one line shifts the pixels and repaints only the line that came
// into view; a move by more repaints everything; no move repaints nothing.
void TOptTree::EvVScroll(uint16_t code, int16_t thumb) {
  const std::optional<int64_t> target =
      ScrollTarget(code, thumb, {TopLine, 1, LinesIn(Attr.H), LineCount});
  if (!target) return;
  const int16_t position = ClampScrollPosition(*target, LineCount);
  const int delta = position - TopLine;
  // Found before TopLine moves, so a short move walks from the old top node.
  TOptNode* top = NodeAtLine(position);
  TopLine = position;
  TopNode = top;
  UpdateScrollBars();
  if (delta == 0) return;
  if (delta == -1 || delta == 1) {
    ScrollWindow(0, -delta * LineHeight);
    TRect strip = GetClientRect();
    if (delta == -1)
      strip.bottom = strip.top + LineHeight;
    else
      strip.top = strip.bottom - LineHeight;
    InvalidateRect(strip, true);
  } else {
    Invalidate(true);
  }
  UpdateWindow();
}
