// A context measures the characters of a text up to its length or its end,
// whichever comes first, each by its advance in the selected font.

#include <gtest/gtest.h>

#include "platform/dc.h"
#include "tests/support/recording_window_system.h"
#include "tests/support/test_font.h"

namespace {

TEST(DcTest, TheLengthOrTheTextsEndBoundsWhatIsMeasured) {
  RecordingWindowSystem system;
  WindowSystemScope scope{system};
  const TFont font("helv", -12);
  TDesktopDC screen;
  EXPECT_EQ(screen.GetTextExtent("abc", 3).cx, 0) << "no font selected measures nothing";
  screen.SelectObject(font);
  struct Case {
    const char* Text;
    int Length;
    int Cells;
  };
  for (const Case& c :
       {Case{"abcd", 4, 4}, Case{"abcd", 2, 2}, Case{"abcd", 0, 0}, Case{"abcd", -1, 4},
        Case{"ab", 40, 2}, Case{nullptr, 5, 0}, Case{nullptr, -1, 0}}) {
    const TSize extent = screen.GetTextExtent(c.Text, c.Length);
    EXPECT_EQ(extent.cx, c.Cells * TestFontImpl::DefaultCellWidth) << c.Length;
    EXPECT_EQ(extent.cy, TestFontImpl::DefaultCellHeight);
  }
  screen.RestoreFont();
}

}  // namespace
