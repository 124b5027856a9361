#pragma once
// A font of fixed, stated metrics for tests without a window system: every
// character is a cell of CellWidth x CellHeight pixels, and a drawn character
// covers its cell but for the cell's last column (spaces draw nothing).

#include "platform/gdi_objects.h"

class TestFontImpl : public TFontImpl {
 public:
  static constexpr int DefaultCellWidth = 8;
  static constexpr int DefaultCellHeight = 16;

  explicit TestFontImpl(int cellWidth = DefaultCellWidth, int cellHeight = DefaultCellHeight)
      : CellWidth(cellWidth), CellHeight(cellHeight) {
    AdvanceTable advances;
    advances.fill(cellWidth);
    SetMetrics(advances, cellHeight);
  }

  const int CellWidth;
  const int CellHeight;
};
