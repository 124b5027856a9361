/*
 * Measures the sizes that rows share from a widget's style and font, then places one row's parts
 * from left to right using those sizes alone. Hit testing reads the finished rectangles, so
 * metrics must be measured again after a style or font change before rows are placed.
 */
#include "row_geometry.h"

#include <QFontMetrics>
#include <QStyle>
#include <QWidget>
#include <algorithm>

namespace {

QSize IndicatorSize(const QWidget& widget, QStyle::PixelMetric width, QStyle::PixelMetric height) {
  const QStyle* style = widget.style();
  return {style->pixelMetric(width, nullptr, &widget),
          style->pixelMetric(height, nullptr, &widget)};
}

// The rectangle of this size centred vertically in the row, from left.
QRect CentredIn(const QRect& row, int left, QSize size) {
  return {left, row.top() + (row.height() - size.height()) / 2, size.width(), size.height()};
}

}  // namespace

RowMetrics RowMetrics::of(const QWidget& widget, int indentation) {
  RowMetrics metrics;
  metrics.checkBox = IndicatorSize(widget, QStyle::PM_IndicatorWidth, QStyle::PM_IndicatorHeight);
  metrics.radio = IndicatorSize(widget, QStyle::PM_ExclusiveIndicatorWidth,
                                QStyle::PM_ExclusiveIndicatorHeight);
  metrics.spacing =
      std::max(2, widget.style()->pixelMetric(QStyle::PM_CheckBoxLabelSpacing, nullptr, &widget));
  const int indicator = std::max(metrics.checkBox.height(), metrics.radio.height());
  // The taller of text and indicator decides, with four pixels to spare: a font of 16 and an
  // indicator of 18 give rows of 22.
  metrics.rowHeight = std::max(QFontMetrics(widget.font()).height(), indicator) + 4;
  // The expander takes one indentation step; it must fit a row's height.
  metrics.indentation = std::max(indentation, indicator);
  return metrics;
}

RowGeometry RowGeometry::of(const RowMetrics& metrics, int top, int width, int depth, bool hasBox,
                            bool exclusive) {
  RowGeometry geometry;
  geometry.row = QRect(0, top, width, metrics.rowHeight);
  const int expanderLeft = depth * metrics.indentation;
  geometry.expander = QRect(expanderLeft, top, metrics.indentation, metrics.rowHeight);
  // QRect::right() is the last pixel inside, hence the + 1. At depth 2, with steps of 20, a box 16
  // wide and a spacing of 4, the expander starts at 40, the box at 60 and the label at 80.
  int labelLeft = geometry.expander.right() + 1;
  if (hasBox) {
    geometry.box = CentredIn(geometry.row, labelLeft, exclusive ? metrics.radio : metrics.checkBox);
    labelLeft = geometry.box.right() + 1 + metrics.spacing;
  }
  geometry.label = QRect(labelLeft, top, std::max(0, width - labelLeft), metrics.rowHeight);
  return geometry;
}

// On a leaf the empty expander step counts as label, as does the indentation left of it.
RowPart RowGeometry::partAt(const QPoint& point, bool hasChildren) const {
  if (!row.contains(point)) return RowPart::Outside;
  if (hasChildren && expander.contains(point)) return RowPart::Expander;
  // The box's row band counts, so that a press just above or below the
  // drawn square still toggles.
  if (!box.isEmpty() && point.x() >= box.left() && point.x() <= box.right()) return RowPart::Box;
  return RowPart::Label;
}
