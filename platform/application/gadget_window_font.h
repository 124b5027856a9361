#pragma once
// The font of gadget windows such as the status bar: "MS Sans Serif" of a
// size in points at the screen's resolution (LOGPIXELSY), weight 400 or bold.

#include "platform/gdi_objects.h"

class TGadgetWindowFont : public TFont {
 public:
  explicit TGadgetWindowFont(int pointSize, bool bold = false, bool italic = false);
};
