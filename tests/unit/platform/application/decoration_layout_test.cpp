// Where a decorated frame's decorations and client window go, and the
// gadgets of a status bar and the indicators of its mode mask.

#include <gtest/gtest.h>

#include "platform/application/decoration_layout.h"
#include "platform/application/mode_indicators.h"
#include "platform/application/status_bar_layout.h"
#include "tests/support/case_name.h"

namespace {

struct DecorationCase {
  const char* Name;
  TRect Area;
  std::vector<DecorationSlot> Slots;
  std::vector<TRect> Decorations;
  TRect Client;
};

class DecorationLayoutTest : public testing::TestWithParam<DecorationCase> {};

TEST_P(DecorationLayoutTest, DecorationsRunAlongTheirEdgesAndTheClientFillsTheRest) {
  const DecorationCase& c = GetParam();
  const DecorationLayout layout = LayOutDecorations(c.Area, c.Slots);
  EXPECT_EQ(layout.Decorations, c.Decorations);
  EXPECT_EQ(layout.Client, c.Client);
}

constexpr TDecorationEdge Top = TDecorationEdge::Top;
constexpr TDecorationEdge Bottom = TDecorationEdge::Bottom;

INSTANTIATE_TEST_SUITE_P(
    Cases, DecorationLayoutTest,
    testing::Values(
        DecorationCase{"None", {0, 0, 100, 80}, {}, {}, {0, 0, 100, 80}},
        DecorationCase{
            "StatusBar", {0, 0, 100, 80}, {{Bottom, 20}}, {{0, 60, 100, 80}}, {0, 0, 100, 60}},
        DecorationCase{"TopAndBottom",
                       {0, 0, 100, 80},
                       {{Top, 10}, {Bottom, 20}},
                       {{0, 0, 100, 10}, {0, 60, 100, 80}},
                       {0, 10, 100, 60}},
        DecorationCase{"FirstIsOutermost",
                       {0, 0, 100, 80},
                       {{Bottom, 20}, {Bottom, 10}},
                       {{0, 60, 100, 80}, {0, 50, 100, 60}},
                       {0, 0, 100, 50}},
        DecorationCase{"TooSmall",
                       {0, 0, 100, 15},
                       {{Bottom, 20}, {Top, 5}},
                       {{0, 0, 100, 15}, {0, 0, 100, 0}},
                       {0, 0, 100, 0}}),
    CaseName());

TEST(ModeIndicatorTest, OneIndicatorPerSetBitInBitOrder) {
  auto texts = [](UINT modes) {
    std::vector<std::string> shown;
    for (const ModeIndicatorKind& kind : ModeIndicatorsOf(modes)) shown.push_back(kind.Text);
    return shown;
  };
  EXPECT_EQ(texts(0x1E), (std::vector<std::string>{"CAPS", "NUM", "SCRL", "OVR"}));
  EXPECT_EQ(texts(0x3F), (std::vector<std::string>{"EXT", "CAPS", "NUM", "SCRL", "OVR", "REC"}));
  EXPECT_EQ(texts(ExtendSelection | RecordingMacro | 0x40),
            (std::vector<std::string>{"EXT", "REC"}));
  EXPECT_TRUE(texts(0).empty());
}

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
