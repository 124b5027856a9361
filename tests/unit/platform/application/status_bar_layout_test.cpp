// The gadgets of a status bar: where its hint and its indicators stand.

#include <gtest/gtest.h>

#include "platform/application/status_bar_layout.h"

namespace {

// Indicators stand at the right, as wide as their texts need; the hint takes
// the rest, and a bar too narrow for all shrinks the hint first and never
// gives a gadget negative width.
TEST(StatusBarLayoutTest, IndicatorsAtTheRightAndTheHintTakesTheRest) {
  const int widths[] = {30, 20};
  const int inset = 2 * (GadgetFrame + GadgetPaddingX);
  const int height = StatusBarHeight(16);
  const StatusBarLayout wide = LayOutStatusBar({400, height}, widths);
  const int bottom = height - StatusBarMargin;
  const int numRight = 400 - StatusBarMargin;
  const int numLeft = numRight - (20 + inset);
  const int capsRight = numLeft - GadgetSpacing;
  const int capsLeft = capsRight - (30 + inset);
  EXPECT_EQ(wide.Indicators, (std::vector<TRect>{{capsLeft, StatusBarMargin, capsRight, bottom},
                                                 {numLeft, StatusBarMargin, numRight, bottom}}));
  EXPECT_EQ(wide.Hint, TRect(StatusBarMargin, StatusBarMargin, capsLeft - GadgetSpacing, bottom));
  EXPECT_EQ(GadgetTextArea(wide.Indicators[0]).Width(), 30);

  const StatusBarLayout narrow = LayOutStatusBar({50, height}, widths);
  EXPECT_EQ(narrow.Hint.Width(), 0);
  for (const TRect& gadget : narrow.Indicators) EXPECT_GE(gadget.Width(), 0);
}

}  // namespace
