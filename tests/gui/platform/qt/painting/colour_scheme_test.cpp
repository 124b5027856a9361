// One colour scheme at a time: every text of the program keeps a contrast
// of at least 4.5:1 on its background (and a button's frame 3:1 on the
// face) in every scheme the program offers, in the scheme's colours and in
// the pixels of a test dialog drawn in it; a desktop whose colours would
// leave a text hard to read is not followed.

#include <QApplication>
#include <QFontMetrics>
#include <QImage>
#include <QStyle>
#include <map>

#include "app/dialogs/dlg_test_tour.h"
#include "platform/qt/painting/qt_paint_surface.h"
#include "platform/qt/painting/system_colors.h"
#include "platform/window_system.h"
#include "resources/resource_ids.h"
#include "tests/gui/support/dialog_fixture.h"
#include "tests/gui/support/shell_fixture.h"

namespace {

struct SchemeCase {
  const char* Name;
  ColourScheme Colours;
};

std::vector<SchemeCase> OfferedSchemes() {
  return {{"classic", ClassicColours()}, {"a dark desktop", ColoursOf(DarkDesktopPalette())}};
}

class ColourSchemeTest : public ShellFixture {
 protected:
  ~ColourSchemeTest() override { UseColours(ClassicColours()); }
};

COLORREF RefOf(QRgb pixel) { return RGB(qRed(pixel), qGreen(pixel), qBlue(pixel)); }

// The colours of a picture and how many pixels each has.
std::map<QRgb, int> ColourCounts(const QImage& picture) {
  std::map<QRgb, int> counts;
  for (int y = 0; y < picture.height(); ++y)
    for (int x = 0; x < picture.width(); ++x) ++counts[picture.pixel(x, y) | 0xFF000000];
  return counts;
}

// The lowest contrast of any other colour of a text's picture against its
// most common colour, the background; 0 for a picture of one colour.
double LeastTextContrast(const QImage& picture) {
  const std::map<QRgb, int> counts = ColourCounts(picture);
  QRgb background = 0;
  int most = 0;
  for (const auto& [colour, count] : counts)
    if (count > most) std::tie(background, most) = std::pair(colour, count);
  double least = counts.size() > 1 ? 21.0 : 0.0;
  for (const auto& [colour, count] : counts)
    if (colour != background)
      least = std::min(least, ContrastRatio(RefOf(colour), RefOf(background)));
  return least;
}

TEST(ColourSchemeContrastTest, RunsFromOneForTheSameColourToTwentyOneForBlackOnWhite) {
  EXPECT_DOUBLE_EQ(ContrastRatio(RGB(0, 0, 0), RGB(255, 255, 255)), 21.0);
  EXPECT_DOUBLE_EQ(ContrastRatio(RGB(192, 192, 192), RGB(192, 192, 192)), 1.0);
  EXPECT_NEAR(ContrastRatio(RGB(118, 118, 118), RGB(255, 255, 255)), 4.54, 0.01);
}

TEST_F(ColourSchemeTest, EveryTextOfEverySchemeOfferedKeepsItsContrast) {
  for (const SchemeCase& scheme : OfferedSchemes()) {
    for (const ContrastPair& pair : ContrastPairs(scheme.Colours))
      EXPECT_GE(ContrastRatio(pair.Front, pair.Back), pair.Least)
          << scheme.Name << ": " << pair.What;
  }
}

TEST_F(ColourSchemeTest, OnlyALegibleDesktopIsFollowed) {
  const QPalette dark = DarkDesktopPalette();
  EXPECT_EQ(ChosenColours(false, dark), ClassicColours()) << "not asked to follow";
  EXPECT_EQ(ChosenColours(true, dark), ColoursOf(dark));
  // Black text on a near-black face.
  QPalette unreadable = dark;
  unreadable.setColor(QPalette::WindowText, Qt::black);
  unreadable.setColor(QPalette::Window, QColor(0x22, 0x20, 0x20));
  EXPECT_EQ(ChosenColours(true, unreadable), ClassicColours());
  // White on Qt's own light blue highlight: 3.7 to 1.
  EXPECT_EQ(ChosenColours(true, QApplication::style()->standardPalette()), ClassicColours());
}

// Every system colour and Qt's own palette come from the scheme in force.
TEST_F(ColourSchemeTest, TheSchemeInForceGivesEverySystemColourAndQtsPalette) {
  const ColourScheme dark = ColoursOf(DarkDesktopPalette());
  UseColours(dark);
  EXPECT_EQ(System.GetSysColor(COLOR_BTNFACE), dark.Face);
  EXPECT_EQ(System.GetSysColor(COLOR_WINDOW), dark.Window);
  EXPECT_EQ(System.GetSysColor(COLOR_WINDOWTEXT), dark.WindowText);
  EXPECT_EQ(System.GetSysColor(COLOR_WINDOWFRAME), dark.WindowFrame);
  const QPalette palette = QApplication::palette();
  EXPECT_EQ(RefOf(palette.color(QPalette::Window).rgb()), dark.Face);
  EXPECT_EQ(RefOf(palette.color(QPalette::Button).rgb()), dark.Face);
  EXPECT_EQ(RefOf(palette.color(QPalette::Base).rgb()), dark.Window);
  EXPECT_EQ(RefOf(palette.color(QPalette::Highlight).rgb()), dark.Highlight);
}

// The description, the group box's caption and the OK button's frame as a
// test dialog shows them in each scheme.
TEST_F(ColourSchemeTest, ATestDialogsTextsAndFramesShowInEveryScheme) {
  Start();
  for (const SchemeCase& scheme : OfferedSchemes()) {
    UseColours(scheme.Colours);
    RunCommandWithSteps(
        [&] { Choose(1, 0); },
        [&](TDialog& dialog) {
          Exposed(dialog.HWindow);
          ClickThroughTestDialog(dialog.HWindow);
          WindowSystem& system = TheWindowSystem();
          QWidget* description = WidgetOf(system.GetDlgItem(dialog.HWindow, IDC_DESCRIPTION));
          QWidget* group = WidgetOf(system.GetDlgItem(dialog.HWindow, -1));
          QWidget* ok = WidgetOf(system.GetDlgItem(dialog.HWindow, IDOK));
          ASSERT_TRUE(description && group && ok);
          EXPECT_GE(LeastTextContrast(description->grab().toImage()), 4.5)
              << scheme.Name << ": the description";
          const QRect caption(8, 0, QFontMetrics(group->font()).horizontalAdvance("Description"),
                              QFontMetrics(group->font()).height());
          EXPECT_GE(LeastTextContrast(group->grab().toImage().copy(caption)), 4.5)
              << scheme.Name << ": the group box's caption";
          const QImage button = ok->grab().toImage();
          EXPECT_GE(ContrastRatio(RefOf(button.pixel(0, button.height() / 2)), scheme.Colours.Face),
                    3.0)
              << scheme.Name << ": the OK button's frame";
          ClickOk(dialog.HWindow);
        });
  }
}

}  // namespace
