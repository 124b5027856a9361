/*
 * Turns dialog units into pixels and turns down templates that ask for too much. The base units
 * come from the template's own font or from the system. BoundedTemplateBaseUnits checks the font's
 * height before that font is made, then measures the window and each control with the same base it
 * returns.
 */
#include "platform/dialogs/dialog_units.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "platform/control_styles.h"
#include "platform/window_system.h"

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int AlphabetLength = sizeof(Alphabet) - 1;

bool UsesOwnFont(const DialogTemplate& dialog) {
  return (dialog.Style & DS_SETFONT) != 0 && !dialog.FaceName.empty();
}

// The font's height in pixels, from its point size.
int FontPixels(const DialogTemplate& dialog) {
  return MulDiv(dialog.PointSize, TheWindowSystem().GetDeviceCaps(LOGPIXELSY), 72);
}

// Edges may be negative, so the bound holds on both sides of the origin: -8192 passes, -8193 does
// not.
bool WithinTemplateBounds(const TRect& place) {
  const auto within = [](int edge) { return std::abs(edge) <= MaxTemplatePixels; };
  return std::ranges::all_of(
      std::initializer_list<int>{place.left, place.top, place.right, place.bottom}, within);
}

}  // namespace

TSize BaseUnitsOf(const TFontImpl& font) {
  // Adding half of the 52 letters rounds to nearest: an extent of 350 gives 376 / 52 = 7, where
  // 350 / 52 would be cut to 6.
  const TSize extent = font.Extent(Alphabet);
  return {(extent.cx + AlphabetLength / 2) / AlphabetLength, extent.cy};
}

TSize TemplateBaseUnits(const DialogTemplate& dialog) {
  WindowSystem& system = TheWindowSystem();
  if (!UsesOwnFont(dialog)) {
    const DWORD units = system.GetDialogBaseUnits();
    return {LOWORD(units), HIWORD(units)};
  }
  LOGFONT logFont;
  logFont.lfHeight = -FontPixels(dialog);
  logFont.lfWeight = FW_NORMAL;
  // logFont starts zeroed, so copying at most 31 characters leaves a terminating zero.
  std::strncpy(logFont.lfFaceName, dialog.FaceName.c_str(), LF_FACESIZE - 1);
  return BaseUnitsOf(*system.CreateFontImpl(logFont));
}

TRect DialogUnitsToPixels(int x, int y, int width, int height, TSize base) {
  const int left = MulDiv(x, base.cx, 4);
  const int top = MulDiv(y, base.cy, 8);
  // The size is rounded apart from the position: with base.cx 6, x = 1 and width = 1 each become
  // 2, so right is 4, though 2 units at once would give 3.
  return {left, top, left + MulDiv(width, base.cx, 4), top + MulDiv(height, base.cy, 8)};
}

std::optional<TSize> BoundedTemplateBaseUnits(const DialogTemplate& dialog) {
  if (UsesOwnFont(dialog) && std::abs(FontPixels(dialog)) > MaxTemplateFontPixels)
    return std::nullopt;
  const TSize base = TemplateBaseUnits(dialog);
  if (!WithinTemplateBounds(
          DialogUnitsToPixels(dialog.X, dialog.Y, dialog.Width, dialog.Height, base)))
    return std::nullopt;
  for (const DialogItemTemplate& item : dialog.Items)
    if (!WithinTemplateBounds(DialogUnitsToPixels(item.X, item.Y, item.Width, item.Height, base)))
      return std::nullopt;
  return base;
}
