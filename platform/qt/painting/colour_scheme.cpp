/*
 * Maps between desktop palettes and the scheme's system colours, and checks whether a scheme's
 * text and frames stand out. ColoursOf reads a palette into a scheme, PaletteOf writes a scheme
 * out for Qt's parts, and SchemeColor answers lookups by index. The check takes its list from
 * ContrastPairs, and FirstIllegiblePair compares each pair's ContrastRatio with the least one that
 * pair asks for.
 */
#include "platform/qt/painting/colour_scheme.h"

#include <QColor>
#include <algorithm>
#include <cmath>

#include "platform/qt/painting/qt_paint_surface.h"

namespace {

// Text against its background, and a control's outline against what is
// around it.
constexpr double TextContrast = 4.5;
constexpr double OutlineContrast = 3.0;

// A COLORREF built by RGB carries no transparency, so the colour's alpha is dropped.
COLORREF RgbOf(const QColor& colour) { return RGB(colour.red(), colour.green(), colour.blue()); }

// The relative luminance of a colour on an sRGB screen, 0 to 1.
double Luminance(COLORREF colour) {
  const auto linear = [](int channel) {
    const double c = channel / 255.0;
    // Undoes the sRGB encoding, a straight line near black and a power curve above it; channel 192
    // becomes about 0.527, not 0.75.
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(GetRValue(colour)) + 0.7152 * linear(GetGValue(colour)) +
         0.0722 * linear(GetBValue(colour));
}

}  // namespace

const ColourScheme& ClassicColours() {
  static const ColourScheme classic{.Window = RGB(255, 255, 255),
                                    .WindowText = RGB(0, 0, 0),
                                    .WindowFrame = RGB(0, 0, 0),
                                    .Face = RGB(192, 192, 192),
                                    .FaceText = RGB(0, 0, 0),
                                    .Light = RGB(255, 255, 255),
                                    .Shadow = RGB(128, 128, 128),
                                    .GrayText = RGB(128, 128, 128),
                                    .Highlight = RGB(0, 0, 128),
                                    .HighlightText = RGB(255, 255, 255)};
  return classic;
}

// Dialogs and faces are the palette's window; lists and the tree its base.
ColourScheme ColoursOf(const QPalette& desktop) {
  const auto colour = [&desktop](QPalette::ColorRole role) {
    return RgbOf(desktop.color(QPalette::Active, role));
  };
  // The frame takes the window's text colour, so DarkDesktopPalette's light text gives light
  // button frames on its dark face. GrayText is the one colour read from the disabled group.
  return {.Window = colour(QPalette::Base),
          .WindowText = colour(QPalette::Text),
          .WindowFrame = colour(QPalette::WindowText),
          .Face = colour(QPalette::Window),
          .FaceText = colour(QPalette::WindowText),
          .Light = colour(QPalette::Light),
          .Shadow = colour(QPalette::Dark),
          .GrayText = RgbOf(desktop.color(QPalette::Disabled, QPalette::WindowText)),
          .Highlight = colour(QPalette::Highlight),
          .HighlightText = colour(QPalette::HighlightedText)};
}

QPalette PaletteOf(const ColourScheme& scheme) {
  const QColor face = ColorOf(scheme.Face);
  const QColor light = ColorOf(scheme.Light);
  // The arguments are window text, button, light, dark, mid, text, bright text, base and window,
  // so the scheme's Shadow serves as both dark and mid.
  QPalette palette(ColorOf(scheme.FaceText), face, light, ColorOf(scheme.Shadow),
                   ColorOf(scheme.Shadow), ColorOf(scheme.WindowText), ColorOf(scheme.Light),
                   ColorOf(scheme.Window), face);
  // Halfway between face and light, rounded down: 192 and 255 give 223.
  palette.setColor(QPalette::Midlight,
                   QColor((face.red() + light.red()) / 2, (face.green() + light.green()) / 2,
                          (face.blue() + light.blue()) / 2));
  // The names cross here: the palette's Shadow role takes the frame colour, while the scheme's
  // Shadow went into Dark and Mid above.
  palette.setColor(QPalette::Shadow, ColorOf(scheme.WindowFrame));
  palette.setColor(QPalette::Highlight, ColorOf(scheme.Highlight));
  palette.setColor(QPalette::HighlightedText, ColorOf(scheme.HighlightText));
  // Only the disabled group changes; active and inactive text keep the colours set above.
  for (const QPalette::ColorRole role :
       {QPalette::WindowText, QPalette::ButtonText, QPalette::Text})
    palette.setColor(QPalette::Disabled, role, ColorOf(scheme.GrayText));
  return palette;
}

COLORREF SchemeColor(const ColourScheme& scheme, int index) {
  switch (index) {
    case COLOR_WINDOW: return scheme.Window;
    case COLOR_WINDOWTEXT: return scheme.WindowText;
    case COLOR_WINDOWFRAME: return scheme.WindowFrame;
    case COLOR_HIGHLIGHT: return scheme.Highlight;
    case COLOR_HIGHLIGHTTEXT: return scheme.HighlightText;
    case COLOR_BTNFACE: return scheme.Face;
    case COLOR_BTNSHADOW: return scheme.Shadow;
    case COLOR_GRAYTEXT: return scheme.GrayText;
    case COLOR_BTNTEXT: return scheme.FaceText;
    case COLOR_BTNHIGHLIGHT: return scheme.Light;
    default: return RGB(0, 0, 0);
  }
}

std::vector<ContrastPair> ContrastPairs(const ColourScheme& scheme) {
  // The order matters to FirstIllegiblePair, which reports the earliest failure.
  return {
      {"window text on the window", scheme.WindowText, scheme.Window, TextContrast},
      {"window text on the face", scheme.WindowText, scheme.Face, TextContrast},
      {"face text on the face", scheme.FaceText, scheme.Face, TextContrast},
      {"highlighted text on the highlight", scheme.HighlightText, scheme.Highlight, TextContrast},
      {"a button's frame on the face", scheme.WindowFrame, scheme.Face, OutlineContrast},
  };
}

double ContrastRatio(COLORREF a, COLORREF b) {
  const double la = Luminance(a);
  const double lb = Luminance(b);
  // Putting the larger on top makes the argument order irrelevant, and the 0.05 keeps the divisor
  // above zero. Black on the classic face gives (0.527 + 0.05) / 0.05, about 11.5.
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::optional<ContrastPair> FirstIllegiblePair(const ColourScheme& scheme) {
  // A ratio equal to the least passes. The pair is returned as a copy, because the list ends with
  // the loop.
  for (const ContrastPair& pair : ContrastPairs(scheme))
    if (ContrastRatio(pair.Front, pair.Back) < pair.Least) return pair;
  return std::nullopt;
}

// A dark desktop's palette: light text on dark greys, a blue highlight.
QPalette DarkDesktopPalette() {
  const QColor text(0xE8, 0xE6, 0xE3);
  const QColor window(0x2E, 0x2C, 0x2C);
  QPalette palette(text, window, QColor(0x5C, 0x5A, 0x5A), QColor(0x16, 0x14, 0x14),
                   QColor(0x3E, 0x3C, 0x3C), text, Qt::white, QColor(0x1F, 0x1D, 0x1D), window);
  palette.setColor(QPalette::Highlight, QColor(0x2F, 0x5F, 0x9F));
  palette.setColor(QPalette::HighlightedText, Qt::white);
  // ColoursOf takes GrayText from this role of the disabled group, so greyed text depends on it.
  palette.setColor(QPalette::Disabled, QPalette::WindowText, QColor(0x8A, 0x88, 0x88));
  return palette;
}
