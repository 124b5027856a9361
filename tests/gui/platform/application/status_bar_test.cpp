// The main frame's parts: the status bar along the bottom edge with its
// gadgets and key-state indicators, the client window filling the rest, and
// the program's icon.

#include <QIcon>
#include <algorithm>

#include "platform/embedded_resources.h"
#include "platform/resources/icon_group.h"
#include "platform/window_system.h"
#include "resources/resource_ids.h"
#include "tests/gui/support/shell_fixture.h"
#include "tests/support/case_name.h"

namespace {

class StatusBarTest : public ShellTest {};
class FrameTest : public ShellTest {};

// A child window's outer rectangle in its parent's client coordinates.
TRect PlaceOf(const QWidget* widget) {
  return {widget->x(), widget->y(), widget->x() + widget->width(), widget->y() + widget->height()};
}

QImage ImageOf(const RgbaImage& image) {
  QImage converted(image.Width, image.Height, QImage::Format_ARGB32);
  for (int y = 0; y < image.Height; ++y)
    for (int x = 0; x < image.Width; ++x) converted.setPixel(x, y, image.Pixel(x, y));
  return converted;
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

struct ToggleCase {
  const char* Name;
  Qt::Key Key;
  TModeIndicator Mode;
  size_t Position;  // among the indicators shown
};

class ToggleKeyTest : public ShellTest, public testing::WithParamInterface<ToggleCase> {};

// Off until its key is pressed, then on and drawn in the text colour, then off again.
TEST_P(ToggleKeyTest, IndicatorFollowsItsToggleKey) {
  Start();
  const TModeIndicator mode = GetParam().Mode;
  const TRect text = GadgetTextArea(StatusBar().Layout().Indicators.at(GetParam().Position));
  const COLORREF on = System.GetSysColor(COLOR_BTNTEXT);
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

INSTANTIATE_TEST_SUITE_P(Keys, ToggleKeyTest,
                         testing::Values(ToggleCase{"CapsLock", Qt::Key_CapsLock, CapsLock, 0},
                                         ToggleCase{"NumLock", Qt::Key_NumLock, NumLock, 1},
                                         ToggleCase{"ScrollLock", Qt::Key_ScrollLock, ScrollLock,
                                                    2},
                                         ToggleCase{"Insert", Qt::Key_Insert, Overtype, 3}),
                         CaseName());

TEST_F(FrameTest, FrameShowsTheProgramsNameAndIcon) {
  Start();
  EXPECT_EQ(FrameWidget()->windowTitle(), "Option Tree Test");
  const ResourceFile resources(EmbeddedResources());
  const std::optional<std::vector<RgbaImage>> images = LoadIconGroup(resources, IDI_PROGRAM);
  ASSERT_TRUE(images.has_value());
  const QIcon icon = FrameWidget()->windowIcon();
  ASSERT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
  const QImage shown = icon.pixmap(QSize(32, 32)).toImage().convertToFormat(QImage::Format_ARGB32);
  EXPECT_TRUE(std::ranges::any_of(*images,
                                  [&](const RgbaImage& image) { return ImageOf(image) == shown; }));
}

}  // namespace
