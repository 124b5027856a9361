#pragma once
// Paints one row through the widget's style and palette: the selection in
// the highlight colour, the expander as the style's branch indicator, the
// box as the style's item check indicator (the radio indicator for
// exclusive rows, both from the indicator pixmaps) and the label in the
// widget's font, laid out once.

#include <QString>

#include "OptionTree/check_state.h"
#include "indicator_pixmaps.h"
#include "label_texts.h"
#include "row_geometry.h"

class QPainter;
class QWidget;

// What a row shows.
struct RowLook {
  QString label;
  OptionTree::CheckState state = OptionTree::CheckState::Unchecked;
  bool hasBox = true;
  bool exclusive = false;
  bool locked = false;
  bool hasChildren = false;
  bool expanded = false;
  bool current = false;
  bool focused = false;  // current, and the widget has the keyboard focus
};

// What painting keeps from one row and one paint to the next.
struct RowCaches {
  IndicatorPixmaps indicators;
  LabelTexts labels;
};

void PaintRow(QPainter& painter, const QWidget& widget, RowCaches& caches,
              const RowGeometry& geometry, const RowLook& look);
