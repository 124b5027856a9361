#pragma once
// Pieces of the classic 3-D look that several controls share: the black
// frame of push buttons, the dotted focus mark and the etched line of group
// boxes.

#include <QColor>
#include <QPainter>
#include <QRect>

// One pixel, or two for the default button.
int ButtonFrameWidth(bool defaultButton);
// The frame along the button's edges. The outermost ring leaves out its
// corner pixels, so that the button's corners look rounded on any
// background; the default button's second ring runs inside it.
void PaintButtonFrame(QPainter& painter, const QRect& button, bool defaultButton,
                      const QColor& color);
// Every other pixel of the rectangle's outline, starting at its top-left corner.
void PaintDottedFrame(QPainter& painter, const QRect& rect, const QColor& color);
// A line that looks cut into the surface: shadow, and one pixel further
// right and down the highlight, so that the shadow shows on the top and left
// and inside on the bottom and right.
void PaintEtchedFrame(QPainter& painter, const QRect& rect, const QColor& shadow,
                      const QColor& highlight);
