#pragma once
// Where a part of a scroll bar lies, as the bar's own style draws it: for
// code that clicks arrows, troughs and thumbs like a user.

#include <QRect>
#include <QScrollBar>
#include <QStyle>

QRect ScrollBarPartRect(const QScrollBar& bar, QStyle::SubControl part);
