#pragma once
// The geometry of a status bar, shared by its painting and its tests: a
// margin around a row of gadgets, the hint text's gadget at the left taking
// whatever the indicator gadgets at the right leave, each indicator as wide
// as its text needs. Every gadget has a 1-pixel frame and padding inside.

#include <span>
#include <vector>

#include "platform/geometry.h"

constexpr int StatusBarMargin = 2;  // around the row of gadgets
constexpr int GadgetSpacing = 2;    // between two gadgets
constexpr int GadgetFrame = 1;      // the border's width
constexpr int GadgetPaddingX = 4;   // text to frame, left and right
constexpr int GadgetPaddingY = 1;   // text to frame, top and bottom

struct StatusBarLayout {
  TRect Hint;
  std::vector<TRect> Indicators;  // left to right
};

// The outer height of a status bar whose font's cells are textHeight high.
int StatusBarHeight(int textHeight);
// The gadgets in a client area of that size. When the area is too narrow,
// the hint gadget shrinks to nothing first; gadgets never get a negative width.
StatusBarLayout LayOutStatusBar(TSize client, std::span<const int> indicatorTextWidths);
// The part of a gadget that holds its text: inside the frame and the padding.
TRect GadgetTextArea(const TRect& gadget);
