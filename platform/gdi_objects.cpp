/*
 * Makes fonts: each constructor fills LogFont, then has the window system make the engine from it.
 */
#include "platform/gdi_objects.h"

#include <cstring>

#include "platform/window_system.h"

// Engine is made from the LogFont member, which must stay declared before it.
TFont::TFont(const LOGFONT* logFont)
    : LogFont(*logFont), Engine(TheWindowSystem().CreateFontImpl(LogFont)) {}

TFont::TFont(const char* face, int height, int weight, bool italic) : LogFont() {
  LogFont.lfHeight = height;
  LogFont.lfWeight = weight;
  LogFont.lfItalic = italic ? 1 : 0;
  std::strncpy(LogFont.lfFaceName, face, LF_FACESIZE - 1);
  Engine = TheWindowSystem().CreateFontImpl(LogFont);
}
