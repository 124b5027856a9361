/*
 * An abstract interface through which windows ask a backend for repaints and for surfaces to draw
 * on.
 */
#pragma once
// Invalidating, scrolling and painting a window's client area.

#include <memory>

#include "platform/drawing_surface.h"
#include "platform/geometry.h"
#include "platform/win_types.h"

class WindowPainting {
 public:
  virtual ~WindowPainting() = default;

  virtual void InvalidateRect(HWND window, const TRect* rect, bool erase) = 0;
  virtual void UpdateWindow(HWND window) = 0;
  virtual void ScrollWindow(HWND window, int dx, int dy) = 0;
  // The caller owns the surface; TPaintDC releases it before passing the same window and ps to
  // EndPaint.
  virtual std::unique_ptr<DrawingSurface> BeginPaint(HWND window, PAINTSTRUCT& ps) = 0;
  virtual void EndPaint(HWND window, const PAINTSTRUCT& ps) = 0;
};
