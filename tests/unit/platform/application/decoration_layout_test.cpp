// Where a decorated frame's decorations and client window go.

#include <gtest/gtest.h>

#include "platform/application/decoration_layout.h"
#include "tests/support/case_name.h"

namespace {

struct DecorationCase {
  const char* Name;
  TRect Area;
  // Edge and thickness of each decoration, in the order they are placed.
  std::vector<DecorationSlot> Slots;
  // One rectangle per slot, in slot order.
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

// Each slot is cut from what the earlier ones left. In FirstIsOutermost the first bottom slot
// takes 60 to 80, the second 50 to 60, and the client ends at 50. In TooSmall the 20 asked for at
// the bottom shrinks to the 15 there are, so the top slot gets a rectangle of no height and the
// client is empty, but no rectangle turns inside out.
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

}  // namespace
