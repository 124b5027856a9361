// The main frame's status bar: along the bottom edge with its gadgets and
// key-state indicators, the client window filling the rest.

#include "platform/window_system.h"
#include "resources/resource_ids.h"
#include "tests/gui/support/shell_fixture.h"

namespace {

class StatusBarTest : public ShellFixture {};

// A child window's outer rectangle in its parent's client coordinates.
TRect PlaceOf(const QWidget* widget) {
  return {widget->x(), widget->y(), widget->x() + widget->width(), widget->y() + widget->height()};
}

TEST_F(StatusBarTest, StatusBarRunsAlongTheBottomAndTheClientFillsTheRest) {
  Start();
  for (const QSize size : {QSize(640, 420), QSize(300, 200)}) {
    FrameWidget()->resize(size);
    const TRect client = Frame().GetClientRect();
    const TRect bar = PlaceOf(Widget(StatusBar().HWindow));
    EXPECT_EQ(bar, TRect(0, client.bottom - StatusBar().Attr.H, client.right, client.bottom));
    EXPECT_EQ(PlaceOf(Widget(Frame().GetClientWindow()->HWindow)),
              TRect(0, 0, client.right, bar.top));
  }
}

TEST_F(StatusBarTest, StatusBarShowsCapsNumScrlAndOvrButNoExtOrRec) {
  Start();
  EXPECT_EQ(StatusBar().ModeIndicatorTexts(),
            (std::vector<std::string>{"CAPS", "NUM", "SCRL", "OVR"}));
  const LOGFONT& font = StatusBar().GetFont().GetLogFont();
  EXPECT_STREQ(font.lfFaceName, "MS Sans Serif");
  EXPECT_EQ(font.lfHeight, -MulDiv(10, System.GetDeviceCaps(LOGPIXELSY), 72));
  EXPECT_EQ(font.lfWeight, FW_NORMAL);
}

// Every gadget is recessed: shadow at its top left, light at its bottom
// right; each indicator's text is drawn inside it.
TEST_F(StatusBarTest, StatusBarGadgetsAreRecessedAndShowTheirTexts) {
  Start();
  StatusBar().SetHintText("Quits the test application");
  const QImage pixels = Pixels(StatusBar().HWindow);
  const StatusBarLayout layout = StatusBar().Layout();
  std::vector<TRect> gadgets = layout.Indicators;
  gadgets.insert(gadgets.begin(), layout.Hint);
  for (const TRect& gadget : gadgets) {
    EXPECT_EQ(PixelAt(pixels, gadget.left, gadget.top), System.GetSysColor(COLOR_BTNSHADOW));
    EXPECT_EQ(PixelAt(pixels, gadget.right - 1, gadget.bottom - 1),
              System.GetSysColor(COLOR_BTNHIGHLIGHT));
    EXPECT_FALSE(AllPixels(pixels, GadgetTextArea(gadget), System.GetSysColor(COLOR_BTNFACE)));
  }
}

}  // namespace
