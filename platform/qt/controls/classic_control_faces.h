#pragma once
// The standard controls in the classic 3-D look, as pure drawing on a
// painter so that a control and a test draw the same.
//
// A push button: a black frame (two pixels for the default button), a
// one-pixel highlight above and to the left and a two-pixel shadow below and
// to the right (while pressed, one pixel of shadow above and to the left and
// the text a pixel lower and further right), the text in the middle and, on
// the button with the focus, a dotted mark around the text.
//
// A group box: an etched frame whose top line runs through the middle of
// the caption's line; the caption, a little in from the left, stands on the
// dialog colour over the line.

#include <QFont>
#include <QPainter>
#include <QRect>
#include <QString>

struct PushButtonLook {
  bool Pressed = false;
  bool Focused = false;
  bool Default = false;
};

void PaintPushButton(QPainter& painter, const QRect& button, const PushButtonLook& look,
                     const QString& text, const QFont& font);
void PaintGroupBox(QPainter& painter, const QRect& box, const QString& caption, const QFont& font);
