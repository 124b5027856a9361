/*
 * Computes the status bar's height and gadget rectangles from plain numbers, without a window or a
 * font. StatusBarHeight and GadgetTextArea use the same insets, so a bar of that height leaves
 * exactly the text height inside its gadgets.
 */
#include "platform/application/status_bar_layout.h"

#include <algorithm>

namespace {

constexpr int GadgetInsetX = GadgetFrame + GadgetPaddingX;
constexpr int GadgetInsetY = GadgetFrame + GadgetPaddingY;

}  // namespace

// A text height of 16 gives 16 + 2 * (2 + 2) = 24.
int StatusBarHeight(int textHeight) { return textHeight + 2 * (GadgetInsetY + StatusBarMargin); }

StatusBarLayout LayOutStatusBar(TSize client, std::span<const int> indicatorTextWidths) {
  const int top = StatusBarMargin;
  const int bottom = std::max(top, client.cy - StatusBarMargin);
  const int left = StatusBarMargin;
  StatusBarLayout layout;
  // Indicators from the right edge leftwards, never past the left margin.
  int right = std::max(left, client.cx - StatusBarMargin);
  std::vector<TRect> fromRight;
  for (auto width = indicatorTextWidths.rbegin(); width != indicatorTextWidths.rend(); ++width) {
    // With a client width of 200 and text widths {20, 30}, the last gadget spans 158 to 198, the
    // first 126 to 156, and the hint gets 2 to 124.
    const int gadgetLeft = std::max(left, right - (*width + 2 * GadgetInsetX));
    fromRight.push_back({gadgetLeft, top, right, bottom});
    right = std::max(left, gadgetLeft - GadgetSpacing);
  }
  layout.Indicators.assign(fromRight.rbegin(), fromRight.rend());
  layout.Hint = {left, top, right, bottom};
  return layout;
}

TRect GadgetTextArea(const TRect& gadget) {
  const int left = gadget.left + GadgetInsetX;
  const int top = gadget.top + GadgetInsetY;
  return {left, top, std::max(left, gadget.right - GadgetInsetX),
          std::max(top, gadget.bottom - GadgetInsetY)};
}
