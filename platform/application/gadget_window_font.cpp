#include "platform/application/gadget_window_font.h"

#include "platform/window_system.h"

namespace {

constexpr int PointsPerInch = 72;

// A negative height asks for the characters' height, without the leading.
int CharacterHeight(int pointSize) {
  return -MulDiv(pointSize, TheWindowSystem().GetDeviceCaps(LOGPIXELSY), PointsPerInch);
}

}  // namespace

TGadgetWindowFont::TGadgetWindowFont(int pointSize, bool bold, bool italic)
    : TFont("MS Sans Serif", CharacterHeight(pointSize), bold ? FW_BOLD : FW_NORMAL, italic) {}
