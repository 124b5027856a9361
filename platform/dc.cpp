/*
 * Keeps the drawing state and turns drawing calls into the few operations of a surface: filled
 * rectangles, single pixels and text. Selections and colours only change the state; the drawing
 * methods read it when they are called. Without a surface the calls still update the state and
 * return their usual results, but nothing is drawn. TPaintDC gets its surface from the window
 * system for its own lifetime and gives the painting back when it is destroyed.
 */
#include "platform/dc.h"

#include <cstdlib>
#include <cstring>

#include "platform/window_system.h"

namespace {

std::string_view TextOf(const char* text, int length) {
  // A null text counts as empty, so TextOut draws nothing for it.
  if (text == nullptr) return {};
  if (length < 0) return {text, std::strlen(text)};
  // A length past the end means the whole text; the scan stops at its end.
  return {text, strnlen(text, static_cast<size_t>(length))};
}

}  // namespace

void TDC::SelectObject(const TPen& pen) {
  // Only one earlier pen is kept: after two selections in a row, RestorePen brings back the first
  // of them, not the pen before it.
  PreviousPen = Pen;
  Pen = pen;
}

void TDC::SelectObject(const TBrush& brush) {
  PreviousBrush = Brush;
  Brush = brush;
}

void TDC::SelectStockObject(int index) {
  switch (index) {
    case WHITE_BRUSH: SelectObject(TBrush(RGB(255, 255, 255))); break;
    case BLACK_BRUSH: SelectObject(TBrush(RGB(0, 0, 0))); break;
    case NULL_BRUSH: SelectObject(TBrush::HollowBrush()); break;
    case BLACK_PEN: SelectObject(TPen(RGB(0, 0, 0))); break;
    case NULL_PEN: SelectObject(TPen(0, 1, PS_NULL)); break;
    default: break;
  }
}

void TDC::RestorePen() {
  if (PreviousPen) Pen = *PreviousPen;
  // Cleared so that a second restore without a new selection changes nothing.
  PreviousPen.reset();
}

void TDC::RestoreBrush() {
  if (PreviousBrush) Brush = *PreviousBrush;
  PreviousBrush.reset();
}

bool TDC::FillRect(const TRect& rect, const TBrush& brush) {
  if (Surface && !brush.Hollow && !rect.IsEmpty()) Surface->FillRect(rect, brush.Color);
  return true;
}

bool TDC::Rectangle(const TRect& r) {
  if (r.IsEmpty()) return true;
  // The outermost pixel on each side is left to the pen's outline below.
  if (!Brush.Hollow) FillRect({r.left + 1, r.top + 1, r.right - 1, r.bottom - 1}, Brush);
  if (Surface && Pen.Style != PS_NULL) {
    Surface->FillRect({r.left, r.top, r.right, r.top + 1}, Pen.Color);
    Surface->FillRect({r.left, r.bottom - 1, r.right, r.bottom}, Pen.Color);
    Surface->FillRect({r.left, r.top, r.left + 1, r.bottom}, Pen.Color);
    Surface->FillRect({r.right - 1, r.top, r.right, r.bottom}, Pen.Color);
  }
  return true;
}

bool TDC::MoveTo(int x, int y) {
  Current = {x, y};
  return true;
}

bool TDC::LineTo(int x, int y) {
  if (Surface && Pen.Style != PS_NULL) PlotLine(Current.x, Current.y, x, y);
  // The current point moves even when nothing was drawn, so a chain of lines continues from the
  // right place.
  Current = {x, y};
  return true;
}

// Axis-aligned lines become one span; any other line is stepped pixel by pixel
// (Bresenham), the end point always left out.
void TDC::PlotLine(int x0, int y0, int x1, int y1) {
  if (y0 == y1) {
    if (x1 > x0) Surface->FillRect({x0, y0, x1, y0 + 1}, Pen.Color);
    // Shifted by one pixel because the start is drawn and the end is not: from x = 5 to x = 2 the
    // span is 3 to 6, which covers pixels 5, 4 and 3.
    if (x1 < x0) Surface->FillRect({x1 + 1, y0, x0 + 1, y0 + 1}, Pen.Color);
    return;
  }
  if (x0 == x1) {
    if (y1 > y0) Surface->FillRect({x0, y0, x0 + 1, y1}, Pen.Color);
    if (y1 < y0) Surface->FillRect({x0, y1 + 1, x0 + 1, y0 + 1}, Pen.Color);
    return;
  }
  const int dx = std::abs(x1 - x0);
  const int dy = -std::abs(y1 - y0);
  const int sx = x0 < x1 ? 1 : -1;
  const int sy = y0 < y1 ? 1 : -1;
  // The error term decides which axis steps next. From (0,0) to (3,1) it starts at 3 - 1 = 2, and
  // the pixels drawn are (0,0), (1,0) and (2,1).
  int err = dx + dy;
  while (x0 != x1 || y0 != y1) {
    Surface->SetPixel(x0, y0, Pen.Color);
    // Taken once per pixel, so both tests below judge the same error and a diagonal step can move
    // x and y together.
    const int e2 = 2 * err;
    if (e2 >= dy) {
      err += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      err += dx;
      y0 += sy;
    }
  }
}

COLORREF TDC::SetPixel(int x, int y, COLORREF color) {
  if (Surface) Surface->SetPixel(x, y, color);
  return color;
}

bool TDC::TextOut(int x, int y, const char* text, int length) {
  if (Font == nullptr) return false;
  const std::string_view s = TextOf(text, length);
  if (Surface == nullptr || s.empty()) return true;
  // In opaque mode the text's box is filled first, since filling it later would cover the text.
  if (BkMode == OPAQUE) {
    const TSize size = Font->Impl().Extent(s);
    Surface->FillRect({x, y, x + size.cx, y + size.cy}, BkColor);
  }
  Surface->DrawText(x, y, s, Font->Impl(), TextColor);
  return true;
}

int TDC::SetBkMode(int mode) {
  const int old = BkMode;
  BkMode = mode;
  return old;
}

COLORREF TDC::SetBkColor(COLORREF color) {
  const COLORREF old = BkColor;
  BkColor = color;
  return old;
}

COLORREF TDC::SetTextColor(COLORREF color) {
  const COLORREF old = TextColor;
  TextColor = color;
  return old;
}

int TDC::GetDeviceCaps(int index) const { return TheWindowSystem().GetDeviceCaps(index); }

TPaintDC::TPaintDC(HWND window) : TDC(nullptr), Window(window) {
  // The base starts without a surface because BeginPaint provides it only here; Owned keeps it
  // alive while the base holds a plain pointer to it.
  Owned = TheWindowSystem().BeginPaint(window, Ps);
  SetSurface(Owned.get());
}

TPaintDC::~TPaintDC() {
  // The order matters: the base lets go of the surface before it is destroyed, and the surface is
  // gone before EndPaint closes the painting.
  SetSurface(nullptr);
  Owned.reset();
  TheWindowSystem().EndPaint(Window, Ps);
}
