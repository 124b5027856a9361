// The window manager's frame of each window follows its style bits: the
// dialogs (WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME) have a caption
// and a close button only and keep their size; the main frame
// (WS_OVERLAPPEDWINDOW) has its minimize and maximize buttons and resizes.

#include <QWidget>

#include "platform/control_styles.h"
#include "platform/qt/windows/window_style_frame.h"
#include "platform/window_system.h"
#include "tests/gui/support/dialog_fixture.h"
#include "tests/gui/support/shell_fixture.h"

namespace {

// This is the set of window flags the tests look at. Flags outside it are masked off before
// comparing, and since the comparison is for equality, a flag inside it that a case does not list
// must be absent.
constexpr Qt::WindowFlags Buttons = Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                    Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint |
                                    Qt::WindowMaximizeButtonHint | Qt::FramelessWindowHint;
// Written without the minimize and maximize hints, so comparing against it also proves that
// neither button is there.
constexpr Qt::WindowFlags CaptionAndClose =
    Qt::WindowTitleHint | Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;

// Qt keeps a widget's size between its minimum and maximum, so the size is fixed only when both
// equal the current one. A minimum alone would still let the window grow.
bool FixedSize(const QWidget& window) {
  return window.minimumSize() == window.size() && window.maximumSize() == window.size();
}

struct StyleCase {
  const char* Name;
  DWORD Style;
  bool Owned;
  Qt::WindowFlags Shown;
};

// WS_CAPTION is made of two bits, WS_BORDER and WS_DLGFRAME. The last row sets WS_BORDER alone, so
// a test for any caption bit rather than both would fail there. WS_OVERLAPPED is zero, so its row
// checks a style with no bits set.
const StyleCase Styles[] = {
    {"modal dialog", WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME, true, CaptionAndClose},
    {"overlapped window", WS_OVERLAPPEDWINDOW, false,
     CaptionAndClose | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint},
    {"caption without system menu", WS_POPUP | WS_CAPTION, true, Qt::WindowTitleHint},
    // A maximize button is for windows that can change their size.
    {"maximize box on a fixed frame", WS_CAPTION | WS_SYSMENU | WS_MAXIMIZEBOX, false,
     CaptionAndClose},
    {"overlapped window without caption bits", WS_OVERLAPPED, false, Qt::WindowTitleHint},
    {"popup without caption", WS_POPUP | WS_BORDER, true, Qt::FramelessWindowHint},
};

TEST(WindowStyleFrameTest, StyleBitsGiveTheirButtons) {
  for (const StyleCase& c : Styles) {
    SCOPED_TRACE(c.Name);
    const Qt::WindowFlags flags = TopLevelFlags(c.Style, c.Owned);
    EXPECT_EQ(flags & Buttons, c.Shown);
    // Qt::Dialog contains the Qt::Window bit, so the whole type field is compared; testing for the
    // Window bit would accept both.
    EXPECT_EQ(flags & Qt::WindowType_Mask, c.Owned ? Qt::Dialog : Qt::Window);
  }
}

class WindowStyleFrameMainFrameTest : public ShellFixture {};

TEST_F(WindowStyleFrameMainFrameTest, TheMainFrameHasItsMinimizeAndMaximizeButtonsAndResizes) {
  Start();
  const QWidget& frame = *FrameWidget();
  EXPECT_EQ(frame.windowFlags() & Buttons,
            CaptionAndClose | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint);
  EXPECT_FALSE(FixedSize(frame));
  // QWIDGETSIZE_MAX is Qt's value for no upper limit, so this holds only if no maximum was set in
  // either direction.
  EXPECT_EQ(frame.maximumSize(), QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
}

struct DialogItem {
  const char* Name;
  int Popup;
  int Item;
};

class WindowStyleFrameDialogTest : public ShellFixture,
                                   public testing::WithParamInterface<DialogItem> {};

// Moved by the program to another size, a dialog keeps the new one.
TEST_P(WindowStyleFrameDialogTest, HasACaptionAndCloseOnlyAndKeepsItsSize) {
  Start();
  // The steps are queued first and run once the chosen item's dialog is in its modal loop, so
  // Choose comes back only after Escape has ended it.
  RunCommandWithSteps([&] { Choose(GetParam().Popup, GetParam().Item); },
                      [&](TDialog& dialog) {
                        const QWidget& window = *WidgetOf(dialog.HWindow);
                        EXPECT_EQ(window.windowFlags() & Buttons, CaptionAndClose);
                        EXPECT_TRUE(window.isModal());
                        EXPECT_TRUE(FixedSize(window));
                        // The corners give a width of 340 - 40 = 300 and a height of 250 - 30 =
                        // 220, the size expected below.
                        const TRect moved{40, 30, 340, 250};
                        TheWindowSystem().MoveWindow(dialog.HWindow, moved, true);
                        EXPECT_EQ(window.size(), QSize(300, 220));
                        // The limits must have moved along with the size: had the old minimum and
                        // maximum stayed, Qt would have held the dialog at its first size.
                        EXPECT_TRUE(FixedSize(window));
                        ::PressKey(dialog.HWindow, Qt::Key_Escape);
                      });
}

INSTANTIATE_TEST_SUITE_P(
    EveryDialog, WindowStyleFrameDialogTest,
    testing::Values(DialogItem{"AsOptionTree", 1, 0}, DialogItem{"AsOptionList", 1, 1},
                    DialogItem{"AsTreeView", 1, 2}, DialogItem{"AsListBox", 1, 3},
                    DialogItem{"CapacityOptionTree", 2, 0}, DialogItem{"CapacityOptionList", 2, 1},
                    DialogItem{"CapacityTreeView", 2, 2}, DialogItem{"CapacityListBox", 2, 3},
                    DialogItem{"About", 3, 0}),
    [](const testing::TestParamInfo<DialogItem>& entry) { return entry.param.Name; });

}  // namespace
