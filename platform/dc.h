#pragma once
// Device contexts: the drawing state (selected pen, brush and font, text
// colour, background mode, current point) and the drawing operations, built
// on a DrawingSurface. A context without a surface measures but draws nothing.

#include <cstdint>
#include <memory>
#include <optional>

#include "platform/drawing_surface.h"
#include "platform/gdi_objects.h"
#include "platform/geometry.h"
#include "platform/win_types.h"

class TDC {
 public:
  explicit TDC(DrawingSurface* surface) : Surface(surface) {}
  virtual ~TDC() = default;
  TDC(const TDC&) = delete;
  TDC& operator=(const TDC&) = delete;

  // Each selection remembers what it replaced; the matching Restore puts it back.
  void SelectObject(const TPen& pen);
  void SelectObject(const TBrush& brush);
  void SelectObject(const TFont& font) {
    PreviousFont = Font;
    Font = &font;
  }
  void SelectStockObject(int index);
  void RestorePen();
  void RestoreBrush();
  void RestoreFont() {
    if (PreviousFont) Font = *PreviousFont;
    PreviousFont.reset();
  }

  bool FillRect(const TRect& rect, const TBrush& brush);
  // Outline with the selected pen on the first and last rows and columns,
  // inside filled with the selected brush unless it is hollow.
  bool Rectangle(const TRect& rect);
  bool MoveTo(int x, int y);
  // Draws toward (x, y) with the selected pen, leaving out the end point.
  bool LineTo(int x, int y);
  COLORREF SetPixel(int x, int y, COLORREF color);
  bool TextOut(int x, int y, const char* text, int length = -1);

  int SetBkMode(int mode);
  COLORREF SetBkColor(COLORREF color);
  COLORREF SetTextColor(COLORREF color);
  // A negative length, or one past the text's end, measures the whole text.
  TSize GetTextExtent(const char* text, int length) const {
    if (Font == nullptr) return {};
    if (text != nullptr && length < 0) return Font->Impl().ExtentOf(text);
    const size_t limit = text == nullptr ? 0 : static_cast<size_t>(length);
    return Font->Impl().ExtentUpTo(text, limit);
  }
  int GetDeviceCaps(int index) const;

 protected:
  void SetSurface(DrawingSurface* surface) { Surface = surface; }

 private:
  void PlotLine(int x0, int y0, int x1, int y1);

  DrawingSurface* Surface;
  TPen Pen;
  TBrush Brush;
  const TFont* Font = nullptr;
  std::optional<TPen> PreviousPen;
  std::optional<TBrush> PreviousBrush;
  std::optional<const TFont*> PreviousFont;
  TPoint Current;
  int BkMode = OPAQUE;
  COLORREF BkColor = RGB(255, 255, 255);
  COLORREF TextColor = RGB(0, 0, 0);
};

// A context on the screen, for measuring text with a font.
class TDesktopDC : public TDC {
 public:
  TDesktopDC() : TDC(nullptr) {}
};

// The context of one WM_PAINT: clipped to the window's invalid region.
class TPaintDC : public TDC {
 public:
  explicit TPaintDC(HWND window);
  ~TPaintDC() override;

  PAINTSTRUCT Ps;

 private:
  HWND Window;
  std::unique_ptr<DrawingSurface> Owned;
};
