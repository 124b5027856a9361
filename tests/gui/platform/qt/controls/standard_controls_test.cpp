// The standard controls of dialog templates: static texts with their
// alignment, frame and mnemonic rule, push buttons that send WM_COMMAND to
// their parent, group boxes; and window texts in code page 1252.

#include <QGroupBox>
#include <QPushButton>

#include "platform/control_styles.h"
#include "tests/gui/support/gui_fixture.h"

namespace {

// Builds child controls on a recording popup window and checks them from two sides: the Qt widget
// behind each handle, by its pixels or properties, and the messages the popup receives. The popup
// is created before each test body, because its handle becomes the parent of the controls. Tests
// that click also put the popup on screen first.
constexpr COLORREF Black = RGB(0, 0, 0);

class StandardControlsTest : public GuiFixture {
 protected:
  void SetUp() override { dialog.Create(); }

  // Callers pass only the style bits that differ; child and visible are added here. The rectangle
  // holds edges, not a size: {10, 10, 210, 30} gives a control 200 wide and 20 high at (10, 10).
  HWND Control(const char* className, DWORD style, const char* text, int id, TRect outer) {
    CREATESTRUCT cs;
    cs.ClassName = className;
    cs.Title = text;
    cs.Style = WS_CHILD | WS_VISIBLE | style;
    cs.X = outer.left;
    cs.Y = outer.top;
    cs.W = outer.Width();
    cs.H = outer.Height();
    cs.Parent = dialog.HWindow;
    cs.Id = id;
    return System.CreateWindowEx(cs, nullptr);
  }

  QImage Shown(HWND control) { return Widget(control)->grab().toImage(); }

  // The columns that hold text pixels, as [first, last].
  static std::pair<int, int> InkColumns(const QImage& image) {
    // These start values make a picture without black pixels return {width, -1}, so first > last
    // means no ink.
    int first = image.width();
    int last = -1;
    for (int y = 0; y < image.height(); ++y)
      for (int x = 0; x < image.width(); ++x)
        if (PixelAt(image, x, y) == Black) {
          first = std::min(first, x);
          last = std::max(last, x);
        }
    return {first, last};
  }

  RecordingWindow dialog{nullptr, WS_POPUP | WS_VISIBLE, {20, 20, 420, 320}};
};

TEST_F(StandardControlsTest, StaticTextsAlignAndTakeAmpersandsAsTheirStyleSays) {
  // The box is 200 pixels wide, columns 0 to 199, which is where the limits 3, 196 and 100 below
  // come from.
  const TRect box{10, 10, 210, 30};
  const QImage left = Shown(Control("STATIC", SS_LEFT, "Some text", 1, box));
  const QImage centre = Shown(Control("static", SS_CENTER, "Some text", 2, box));
  const QImage right = Shown(Control("Static", SS_RIGHT, "Some text", 3, box));
  const auto [leftFirst, leftLast] = InkColumns(left);
  const auto [centreFirst, centreLast] = InkColumns(centre);
  const auto [rightFirst, rightLast] = InkColumns(right);
  EXPECT_LT(leftFirst, 3);
  EXPECT_GT(rightLast, 196);
  // NOLINTNEXTLINE(bugprone-integer-division): the middle column, rounded down, is meant
  EXPECT_NEAR((centreFirst + centreLast) / 2, 100, 2);
  EXPECT_EQ(leftLast - leftFirst, rightLast - rightFirst);

  const QImage literal = Shown(Control("STATIC", SS_NOPREFIX, "Fish & Chips", 4, box));
  const QImage doubled = Shown(Control("STATIC", SS_LEFT, "Fish && Chips", 5, box));
  const QImage mnemonic = Shown(Control("STATIC", SS_LEFT, "Fish & Chips", 6, box));
  EXPECT_EQ(literal, doubled) << "\"&&\" shows one '&'";
  EXPECT_NE(literal, mnemonic) << "a single '&' marks a mnemonic";

  // With an empty text only the border can be black. (199, 19) is the last pixel of the 200 by 20
  // control, and (1, 1) shows that the frame is one pixel thick.
  const QImage framed = Shown(Control("STATIC", SS_CENTER | WS_BORDER, "", 7, box));
  EXPECT_EQ(PixelAt(framed, 0, 0), Black);
  EXPECT_EQ(PixelAt(framed, 199, 19), Black);
  EXPECT_NE(PixelAt(framed, 1, 1), Black);
}

TEST_F(StandardControlsTest, APushButtonClickSendsItsIdToTheParent) {
  const HWND ok = Control("BUTTON", BS_DEFPUSHBUTTON, "&OK", IDOK, {300, 10, 370, 35});
  ASSERT_NE(ok, nullptr);
  EXPECT_TRUE(qobject_cast<QPushButton*>(Widget(ok))->isDefault());
  ShowOnScreen(dialog.HWindow);
  MouseClick(Widget(ok), {20, 10});
  const std::vector<RecordedMessage> commands = dialog.Received(WM_COMMAND);
  ASSERT_EQ(commands.size(), 1u);
  // WM_COMMAND packs the control's id into the low word of W and the notification code into the
  // high word.
  EXPECT_EQ(LOWORD(commands[0].W), IDOK);
  EXPECT_EQ(HIWORD(commands[0].W), BN_CLICKED);
}

TEST_F(StandardControlsTest, AButtonMayDestroyItsDialogWhileItIsBeingClicked) {
  const HWND ok = Control("BUTTON", BS_PUSHBUTTON, "OK", IDOK, {300, 10, 370, 35});
  ShowOnScreen(dialog.HWindow);
  // The dialog, and the button with it, goes away inside the handler, while the click is still
  // being delivered, so the click code must not touch the button afterwards.
  dialog.Reaction = [this](const RecordedMessage& m) {
    if (m.Msg == WM_COMMAND) dialog.Destroy();
  };
  MouseClick(Widget(ok), {20, 10});
  EXPECT_FALSE(System.IsWindow(ok));
  EXPECT_EQ(dialog.HWindow, nullptr);
}

TEST_F(StandardControlsTest, GroupBoxesShowTheirTitle) {
  // A group box is a "BUTTON" by class; the style alone makes it a QGroupBox.
  const HWND group = Control("BUTTON", BS_GROUPBOX, "Description", -1, {10, 100, 210, 200});
  auto* box = qobject_cast<QGroupBox*>(Widget(group));
  ASSERT_NE(box, nullptr);
  EXPECT_EQ(box->title(), "Description");
  System.SetWindowText(group, "Other");
  EXPECT_EQ(box->title(), "Other");
}

TEST_F(StandardControlsTest, WindowTextsAreCodePage1252AndReadBackWithinTheBuffer) {
  // The literal is split because a hex escape takes in every hex digit after it: the "e" would
  // otherwise join \xDF.
  const char* text =
      "Gr\xFC\xDF"
      "e \x80 5";  // umlaut, sharp s, euro sign
  dialog.SetWindowText(text);
  EXPECT_EQ(Widget(dialog.HWindow)->windowTitle(), QString::fromUtf8("Grüße € 5"));
  char buffer[32];
  EXPECT_EQ(dialog.GetWindowText(buffer, sizeof buffer), 9);
  EXPECT_STREQ(buffer, text);
  char small[4];
  // Four bytes hold three characters and the terminating zero, and the result counts only the
  // characters.
  EXPECT_EQ(dialog.GetWindowText(small, sizeof small), 3);
  EXPECT_STREQ(small, "Gr\xFC");
  EXPECT_EQ(dialog.GetWindowText(small, 0), 0);
  EXPECT_EQ(System.GetWindowText(dialog.HWindow, nullptr, 10), 0);
}

}  // namespace
