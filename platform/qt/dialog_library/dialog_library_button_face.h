#pragma once
// The faces of the library's buttons, as pure drawing on a painter so that a
// button and a test draw the same: a black frame (two pixels for the default
// button), a bevel two pixels wide that is raised, or sunk while pressed, and
// inside it either a green check mark beside "OK" or the button's text. A
// picture button shows its picture and nothing else.

#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPolygonF>
#include <QRect>
#include <QString>

struct ButtonLook {
  bool Pressed = false;
  bool Focused = false;
  bool Default = false;
};

// Where a bevelled face's content goes: inside the frame and the bevel, one
// pixel lower and further right while pressed.
QRect ButtonContentArea(const QRect& button, const ButtonLook& look);
// The check mark of the OK face, filling a square: a short stroke down to
// the lower left of the middle and a long one up to the upper right.
QPolygonF CheckMarkPolygon(const QRectF& square);

void PaintOkFace(QPainter& painter, const QRect& button, const ButtonLook& look, const QFont& font);
void PaintTextFace(QPainter& painter, const QRect& button, const ButtonLook& look,
                   const QString& text, const QFont& font);
// The picture as a button of that size shows it: as it is where it fits,
// else scaled down to fit, keeping its proportions, each pixel the average
// of those it covers.
QImage FittedPicture(const QImage& picture, const QSize& button);
// The fitted picture in the middle of the button; with the focus, a dotted
// frame around it, so that the focus shows wherever it is.
void PaintPictureFace(QPainter& painter, const QRect& button, const QImage& picture, bool focused);
