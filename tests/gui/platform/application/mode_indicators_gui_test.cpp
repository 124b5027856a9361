// Each indicator of the status bar follows its toggle key.

#include "tests/gui/support/shell_fixture.h"
#include "tests/support/case_name.h"

namespace {

// Checks for each toggle key that pressing it flips both the status bar's mode flag and what is
// painted in the matching gadget. A case ties a key to its mode and to the gadget's place in the
// layout; the test presses the key twice and compares flag and pixels before, between and after.
struct ToggleCase {
  const char* Name;
  Qt::Key Key;
  TModeIndicator Mode;
  size_t Position;  // among the indicators shown
};

class ModeIndicatorsGuiTest : public ShellFixture,
                              public testing::WithParamInterface<ToggleCase> {};

// Off until its key is pressed, then on and drawn in the text colour, then off again.
TEST_P(ModeIndicatorsGuiTest, IndicatorFollowsItsToggleKey) {
  Start();
  const TModeIndicator mode = GetParam().Mode;
  const TRect text = GadgetTextArea(StatusBar().Layout().Indicators.at(GetParam().Position));
  const COLORREF on = System.GetSysColor(COLOR_BTNTEXT);
  // Grabs a new image on each call, so the drawing after the latest key press is what counts. One
  // pixel in the text colour inside the gadget is enough.
  auto shownOn = [&] {
    const QImage pixels = Pixels(StatusBar().HWindow);
    for (int y = text.top; y < text.bottom; ++y)
      for (int x = text.left; x < text.right; ++x)
        if (PixelAt(pixels, x, y) == on) return true;
    return false;
  };
  EXPECT_FALSE(StatusBar().ModeIndicatorOn(mode));
  EXPECT_FALSE(shownOn());
  PressKey(GetParam().Key);
  EXPECT_TRUE(StatusBar().ModeIndicatorOn(mode));
  EXPECT_TRUE(shownOn());
  PressKey(GetParam().Key);
  EXPECT_FALSE(StatusBar().ModeIndicatorOn(mode));
  EXPECT_FALSE(shownOn());
}

// The positions follow the order in which the bar shows its indicators: CAPS, NUM, SCRL, OVR.
INSTANTIATE_TEST_SUITE_P(Keys, ModeIndicatorsGuiTest,
                         testing::Values(ToggleCase{"CapsLock", Qt::Key_CapsLock, CapsLock, 0},
                                         ToggleCase{"NumLock", Qt::Key_NumLock, NumLock, 1},
                                         ToggleCase{"ScrollLock", Qt::Key_ScrollLock, ScrollLock,
                                                    2},
                                         ToggleCase{"Insert", Qt::Key_Insert, Overtype, 3}),
                         CaseName());

}  // namespace
