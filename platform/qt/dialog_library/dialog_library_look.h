#pragma once
// The look of the dialog control library: light grey faces with chiselled
// edges (light above and to the left, shadow below and to the right), black
// text, and the library's dialog font.

#include <QColor>
#include <QFont>
#include <QPainter>
#include <QRect>

#include "platform/win_types.h"

// The grey of faces, and the background of the grey dialog class.
constexpr COLORREF LibraryFaceColor = RGB(192, 192, 192);
// The background of the library's plain dialog class: a lighter steel.
constexpr COLORREF LibrarySteelColor = RGB(224, 224, 224);

inline const QColor LibraryFace{192, 192, 192};
inline const QColor LibraryHighlight{255, 255, 255};
inline const QColor LibraryShadow{128, 128, 128};
inline const QColor LibraryText{0, 0, 0};

// "MS Sans Serif", 8 points at the screen's resolution, as the library's
// dialogs are laid out in.
QFont LibraryFont();

// Lines of the given width along the rectangle's inner edges: topLeft on the
// top and left, bottomRight on the bottom and right; where they meet, each
// corner is cut on the diagonal, as a chisel leaves it.
void DrawChiselledEdge(QPainter& painter, const QRect& rect, int width, const QColor& topLeft,
                       const QColor& bottomRight);
