#pragma once
// The face of a window scroll bar: two arrow buttons, the track and the
// thumb, drawn with a few solid fills. Where each part lies is the style's
// answer, the same one that mouse input and ScrollBarPartRect get, so the
// picture and the clicks agree; only the drawing is ours, because a style's
// own drawing of the bar costs more than the scroll that it follows.

#include <QPainter>
#include <QStyleOptionSlider>

void PaintScrollBarFace(QPainter& painter, const QStyleOptionSlider& option, const QWidget& bar);
