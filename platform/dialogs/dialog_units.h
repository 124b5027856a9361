#pragma once
// Dialog units: horizontally a quarter of the dialog font's average
// character width, vertically an eighth of its height. A template's
// coordinates are in these units; its windows are made in pixels.

#include <optional>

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

// What a template may ask for: every edge of the window and of each control
// lies within what a screen can show of the origin.
constexpr int MaxTemplatePixels = MaxScreenExtent;
// The template's font is at most this many pixels high: a few hundred, so
// that a dialog's line of text fits on any screen.
constexpr int MaxTemplateFontPixels = 512;
// The template's base units when its font, its window and all its controls
// keep within those bounds; nullopt for a template that asks for more,
// which is as damaged as one that cannot be read. No font beyond the bound
// is made.
std::optional<TSize> BoundedTemplateBaseUnits(const DialogTemplate& dialog);
