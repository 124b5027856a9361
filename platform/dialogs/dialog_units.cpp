#include "platform/dialogs/dialog_units.h"

#include <cstring>

#include "platform/control_styles.h"
#include "platform/window_system.h"

namespace {

constexpr char Alphabet[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
constexpr int AlphabetLength = sizeof(Alphabet) - 1;

}  // namespace

TSize BaseUnitsOf(const TFontImpl& font) {
  const TSize extent = font.Extent(Alphabet);
  return {(extent.cx + AlphabetLength / 2) / AlphabetLength, extent.cy};
}

TSize TemplateBaseUnits(const DialogTemplate& dialog) {
  WindowSystem& system = TheWindowSystem();
  if ((dialog.Style & DS_SETFONT) == 0 || dialog.FaceName.empty()) {
    const DWORD units = system.GetDialogBaseUnits();
    return {LOWORD(units), HIWORD(units)};
  }
  LOGFONT logFont;
  logFont.lfHeight = -MulDiv(dialog.PointSize, system.GetDeviceCaps(LOGPIXELSY), 72);
  logFont.lfWeight = FW_NORMAL;
  std::strncpy(logFont.lfFaceName, dialog.FaceName.c_str(), LF_FACESIZE - 1);
  return BaseUnitsOf(*system.CreateFontImpl(logFont));
}

TRect DialogUnitsToPixels(int x, int y, int width, int height, TSize base) {
  const int left = MulDiv(x, base.cx, 4);
  const int top = MulDiv(y, base.cy, 8);
  return {left, top, left + MulDiv(width, base.cx, 4), top + MulDiv(height, base.cy, 8)};
}
