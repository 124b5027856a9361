// The standard controls in the classic 3-D look: the group box's etched frame
// with its caption over the top line, the push button's black frame (doubled
// on the default button), bevel and dotted focus mark, painted into small
// pictures; and the test dialog's own group box and OK button as the screen
// shows them after real keys and clicks.

#include <QFontMetrics>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <cstring>
#include <string>
#include <vector>

#include "platform/qt/controls/classic_control_faces.h"
#include "platform/qt/painting/qt_font.h"
#include "platform/qt/painting/qt_paint_surface.h"
#include "platform/qt/painting/system_colors.h"
#include "platform/window_system.h"
#include "resources/resource_ids.h"
#include "tests/gui/support/dialog_fixture.h"
#include "tests/gui/support/shell_fixture.h"

namespace {

constexpr QRgb Untouched = 0x00000000;

QRgb Colour(int index) { return ColorOf(SystemColor(index)).rgba(); }

// A picture as rows of letters: '.' untouched, 'B' black frame, 'H'
// highlight, 'S' shadow, 'F' button face, '?' anything else.
std::vector<std::string> Letters(const QImage& image) {
  const std::vector<std::pair<char, QRgb>> colours = {{'.', Untouched},
                                                      {'B', Colour(COLOR_WINDOWFRAME)},
                                                      {'H', Colour(COLOR_BTNHIGHLIGHT)},
                                                      {'S', Colour(COLOR_BTNSHADOW)},
                                                      {'F', Colour(COLOR_BTNFACE)}};
  std::vector<std::string> rows;
  for (int y = 0; y < image.height(); ++y) {
    std::string row;
    for (int x = 0; x < image.width(); ++x) {
      char letter = '?';
      for (const auto& [name, colour] : colours)
        if (image.pixel(x, y) == colour) letter = name;
      row += letter;
    }
    rows.push_back(row);
  }
  return rows;
}

QImage Blank(QSize size) {
  QImage image(size, QImage::Format_ARGB32);
  image.fill(Untouched);
  return image;
}

// The dialogs' font.
QFont Font() { return RegularPointFont("helv", 9); }

QImage PaintedButton(QSize size, const PushButtonLook& look, const QString& text = {}) {
  QImage image = Blank(size);
  QPainter painter(&image);
  PaintPushButton(painter, image.rect(), look, text, Font());
  return image;
}

QImage PaintedGroupBox(QSize size, const QString& caption) {
  QImage image = Blank(size);
  QPainter painter(&image);
  PaintGroupBox(painter, image.rect(), caption, Font());
  return image;
}

struct ButtonCase {
  const char* Name;
  PushButtonLook Look;
  std::vector<const char*> Rows;
};

TEST(ClassicControlFacesTest, FrameAndBevelAreThoseOfTheClassicButton) {
  const ButtonCase cases[] = {
      {"up",
       {},
       {".BBBBBBBB.", "BHHHHHHHFB", "BHFFFFFFSB", "BHFFFFFSSB", "BHFFFFFSSB", "BHFSSSSSSB",
        "BFSSSSSSSB", ".BBBBBBBB."}},
      {"default",
       {.Default = true},
       {".BBBBBBBB.", "BBBBBBBBBB", "BBHHHHHFBB", "BBHFFFFSBB", "BBHFSSSSBB", "BBFSSSSSBB",
        "BBBBBBBBBB", ".BBBBBBBB."}},
      {"pressed default",
       {.Pressed = true, .Default = true},
       {".BBBBBBBB.", "BBBBBBBBBB", "BBSSSSSSBB", "BBSFFFFFBB", "BBSFFFFFBB", "BBSFFFFFBB",
        "BBBBBBBBBB", ".BBBBBBBB."}},
  };
  for (const ButtonCase& c : cases) {
    SCOPED_TRACE(c.Name);
    EXPECT_EQ(Letters(PaintedButton({10, 8}, c.Look)),
              std::vector<std::string>(c.Rows.begin(), c.Rows.end()));
  }
}

// The focus adds a dotted rectangle around the text and nothing else: every
// other pixel of one outline.
TEST(ClassicControlFacesTest, FocusIsADottedRectangleAroundTheText) {
  const QSize size(60, 24);
  const QImage plain = PaintedButton(size, {.Default = true}, QStringLiteral("&OK"));
  const QImage focused = PaintedButton(size, {.Focused = true, .Default = true}, "&OK");
  QRect changed;
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x)
      if (plain.pixel(x, y) != focused.pixel(x, y)) changed |= QRect(x, y, 1, 1);
  ASSERT_FALSE(changed.isEmpty());
  const QRect text = QFontMetrics(Font()).boundingRect(
      QRect(QPoint(), size), Qt::AlignCenter | Qt::TextShowMnemonic, QStringLiteral("&OK"));
  EXPECT_TRUE(changed.contains(text)) << "around the text";
  EXPECT_TRUE(QRect(3, 3, size.width() - 7, size.height() - 7).contains(changed))
      << "inside the bevel";
  for (int y = 0; y < size.height(); ++y)
    for (int x = 0; x < size.width(); ++x) {
      const bool onOutline =
          changed.contains(x, y) && !changed.adjusted(1, 1, -1, -1).contains(x, y);
      const bool dot = (x - changed.left() + y - changed.top()) % 2 == 0;
      const QRgb expected = onOutline && dot ? Colour(COLOR_BTNTEXT) : plain.pixel(x, y);
      ASSERT_EQ(focused.pixel(x, y), expected) << x << "," << y;
    }
}

// Without a caption: the etched frame alone, its top line half a line of the
// font down.
TEST(ClassicControlFacesTest, FrameIsEtched) {
  const int line = QFontMetrics(Font()).height() / 2;
  const QImage box = PaintedGroupBox({8, line + 6}, QString());
  const std::vector<std::string> frame = {"SSSSSSS.", "SHHHHHHH", "SH....SH",
                                          "SH....SH", "SHSSSSSH", ".HHHHHHH"};
  EXPECT_EQ(Letters(box.copy(0, line, 8, 6)), frame);
  EXPECT_EQ(box.copy(0, 0, 8, line), Blank({8, line})) << "nothing above the line";
}

// The caption stands on the dialog colour over the top line, which runs
// through its middle; left of it and right of it the line shows.
TEST(ClassicControlFacesTest, CaptionStandsOverTheMiddleOfTheTopLine) {
  const QFontMetrics metrics(Font());
  const int line = metrics.height() / 2;
  const QImage box = PaintedGroupBox({120, 40}, QStringLiteral("Description"));
  int inkTop = box.height();
  int inkBottom = -1;
  int inkLeft = box.width();
  int inkRight = -1;
  for (int y = 0; y < box.height(); ++y)
    for (int x = 0; x < box.width(); ++x)
      if (box.pixel(x, y) == Colour(COLOR_WINDOWTEXT)) {
        inkTop = std::min(inkTop, y), inkBottom = std::max(inkBottom, y);
        inkLeft = std::min(inkLeft, x), inkRight = std::max(inkRight, x);
      }
  ASSERT_LT(inkTop, line);
  EXPECT_GT(inkBottom, line);
  EXPECT_GE(inkLeft, 6);
  for (const int x : {0, 3, inkRight + 4, 100})
    EXPECT_EQ(box.pixel(x, line), Colour(COLOR_BTNSHADOW)) << x;
  for (int x = inkLeft; x <= inkRight; ++x) {
    const QRgb pixel = box.pixel(x, line);
    EXPECT_TRUE(pixel == Colour(COLOR_BTNFACE) || pixel == Colour(COLOR_WINDOWTEXT)) << x;
  }
}

class ClassicControlFacesInDialogTest : public ShellFixture {};

// The test dialog as it shows: the OK button is the default one and, after
// Tab, has the focus mark; pressed by the mouse it sinks; the group box is
// the classic one.
TEST_F(ClassicControlFacesInDialogTest, TheTestDialogShowsTheClassicGroupBoxAndOkButton) {
  Start();
  RunCommandWithSteps(
      [&] { Choose(1, 0); },
      [&](TDialog& dialog) {
        Exposed(dialog.HWindow);
        QWidget* ok = WidgetOf(TheWindowSystem().GetDlgItem(dialog.HWindow, IDOK));
        ASSERT_NE(ok, nullptr);
        QTest::keyClick(ok->window()->windowHandle(), Qt::Key_Tab);
        ASSERT_TRUE(ok->hasFocus());
        const auto face = [&](const PushButtonLook& look) {
          QImage image = Blank(ok->size());
          QPainter painter(&image);
          PaintPushButton(painter, image.rect(), look, QStringLiteral("&OK"), ok->font());
          return image.convertToFormat(QImage::Format_RGB32);
        };
        const auto shown = [&] {
          return ok->grab().toImage().convertToFormat(QImage::Format_RGB32);
        };
        // The corners are the dialog's, not the button's: compare inside them.
        const QRect inner = ok->rect().adjusted(1, 1, -1, -1);
        EXPECT_EQ(shown().copy(inner), face({.Focused = true, .Default = true}).copy(inner));
        QTest::mousePress(ok, Qt::LeftButton, {}, ok->rect().center());
        EXPECT_EQ(shown().copy(inner),
                  face({.Pressed = true, .Focused = true, .Default = true}).copy(inner));
        QTest::mouseRelease(ok, Qt::LeftButton, {}, ok->rect().center());
      });
}

TEST_F(ClassicControlFacesInDialogTest, TheTestDialogsGroupBoxIsTheClassicOne) {
  Start();
  RunCommandWithSteps(
      [&] { Choose(1, 0); },
      [&](TDialog& dialog) {
        Exposed(dialog.HWindow);
        QWidget* group = WidgetOf(TheWindowSystem().GetDlgItem(dialog.HWindow, -1));
        ASSERT_NE(group, nullptr);
        QImage expected(group->size(), QImage::Format_RGB32);
        expected.fill(ColorOf(SystemColor(COLOR_BTNFACE)));
        QPainter painter(&expected);
        PaintGroupBox(painter, expected.rect(), QStringLiteral("Description"), group->font());
        painter.end();
        EXPECT_EQ(group->grab().toImage().convertToFormat(QImage::Format_RGB32), expected);
        ::PressKey(dialog.HWindow, Qt::Key_Escape);
      });
}

}  // namespace
