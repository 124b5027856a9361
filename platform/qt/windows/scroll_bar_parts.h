#pragma once
// Where a part of a scroll bar lies, as the bar's own style draws it: for
// code that clicks arrows, troughs and thumbs like a user, or paints a bar
// from outside it.

#include <QRect>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>

// The style option of the bar as it stands, every part included.
QStyleOptionSlider ScrollBarOption(const QScrollBar& bar);
QRect ScrollBarPartRect(const QScrollBar& bar, QStyle::SubControl part);
