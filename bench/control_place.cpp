/*
 * Measures the dialog font on the screen and converts the control's place from dialog units to
 * pixels.
 */
#include "bench/control_place.h"

#include "platform/dc.h"
#include "platform/gdi_objects.h"
#include "platform/win_types.h"

namespace {

constexpr int PlaceX = 10;
constexpr int PlaceY = 10;
constexpr int PlaceW = 135;
constexpr int PlaceH = 107;
constexpr int FontPoints = 9;

struct BaseUnits {
  int X;
  int Y;
};

// The average width of the 52 letters, rounded, and the cell height.
BaseUnits DialogFontUnits() {
  const TDesktopDC screen;
  // A negative height asks for character height without internal leading: at 96 dots per inch, 9
  // points give -12.
  const TFont font("helv", -MulDiv(FontPoints, screen.GetDeviceCaps(LOGPIXELSY), 72));
  static const char letters[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
  const TSize extent = font.Impl().Extent(letters);
  // A width of 338 gives 13, then 14 / 2 = 7.
  return {(extent.cx / 26 + 1) / 2, extent.cy};
}

}  // namespace

QRect ControlPlace() {
  const BaseUnits units = DialogFontUnits();
  return {MulDiv(PlaceX, units.X, 4), MulDiv(PlaceY, units.Y, 8), MulDiv(PlaceW, units.X, 4),
          MulDiv(PlaceH, units.Y, 8)};
}
