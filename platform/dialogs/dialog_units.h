#pragma once
// Dialog units: horizontally a quarter of the dialog font's average
// character width, vertically an eighth of its height. A template's
// coordinates are in these units; its windows are made in pixels.

#include "platform/gdi_objects.h"
#include "platform/geometry.h"
#include "platform/resources/dialog_template.h"

// The font's base units, as the window system measures them: the average
// width of "A".."Z" and "a".."z", rounded, and the height of the font's cell.
TSize BaseUnitsOf(const TFontImpl& font);
// The template's own font with DS_SETFONT (regular weight, as its controls
// show it); the system's dialog base units otherwise.
TSize TemplateBaseUnits(const DialogTemplate& dialog);
// Each of x, y, width and height converted on its own, rounded.
TRect DialogUnitsToPixels(int x, int y, int width, int height, TSize base);
