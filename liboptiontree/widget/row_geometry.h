#pragma once
// Where the parts of a row lie: the expander in the indentation step of the
// row's depth, then the box (none for box-less rows), then the label to the
// right edge. Painting and hit testing both read it, so a click lands on
// what is drawn there.

#include <QRect>
#include <QSize>

class QStyle;
class QWidget;

// The sizes that every row shares, from the style and the font.
struct RowMetrics {
  int indentation = 20;
  int rowHeight = 20;
  QSize checkBox;
  QSize radio;
  int spacing = 4;

  static RowMetrics of(const QWidget& widget, int indentation);
};

// The part of a row a point lands on.
enum class RowPart { Outside, Expander, Box, Label };

struct RowGeometry {
  QRect row;
  QRect expander;
  QRect box;  // empty for box-less rows
  QRect label;

  // depth 0 for top-level rows; top is the row's top edge in the viewport.
  static RowGeometry of(const RowMetrics& metrics, int top, int width, int depth, bool hasBox,
                        bool exclusive);
  RowPart partAt(const QPoint& point, bool hasChildren) const;
};
