#include "row_painter.h"

#include <QPainter>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStyleOptionFocusRect>
#include <QStyleOptionViewItem>
#include <QWidget>

using OptionTree::CheckState;

namespace {

QStyle::State CheckStateFlags(CheckState state) {
  switch (state) {
    case CheckState::Checked: return QStyle::State_On;
    case CheckState::Mixed: return QStyle::State_NoChange;
    case CheckState::Unchecked: break;
  }
  return QStyle::State_Off;
}

QStyle::State EnabledFlags(const QWidget& widget, bool locked) {
  return widget.isEnabled() && !locked ? QStyle::State_Enabled : QStyle::State_None;
}

void PaintExpander(QPainter& painter, const QWidget& widget, const RowGeometry& geometry,
                   const RowLook& look) {
  QStyleOption option;
  option.initFrom(&widget);
  option.rect = geometry.expander;
  option.state = QStyle::State_Item | QStyle::State_Children | EnabledFlags(widget, false);
  if (look.expanded) option.state |= QStyle::State_Open;
  widget.style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, &painter, &widget);
}

// A radio indicator has no partial state of its own: a mixed exclusive group
// shows the empty circle with a bar in the text colour across its centre.
void PaintMixedBar(QPainter& painter, const QWidget& widget, const QRect& box, bool locked) {
  const QPalette::ColorGroup group = locked ? QPalette::Disabled : QPalette::Active;
  const int barHeight = std::max(2, box.height() / 6);
  const QRect bar(box.left() + box.width() / 4, box.center().y() - barHeight / 2 + 1,
                  box.width() - box.width() / 2, barHeight);
  painter.fillRect(bar, widget.palette().color(group, QPalette::Text));
}

void PaintRadio(QPainter& painter, const QWidget& widget, const RowGeometry& geometry,
                const RowLook& look) {
  QStyleOptionButton option;
  option.initFrom(&widget);
  option.rect = geometry.box;
  option.state = EnabledFlags(widget, look.locked) |
                 (look.state == CheckState::Checked ? QStyle::State_On : QStyle::State_Off);
  widget.style()->drawPrimitive(QStyle::PE_IndicatorRadioButton, &option, &painter, &widget);
  if (look.state == CheckState::Mixed) PaintMixedBar(painter, widget, geometry.box, look.locked);
}

void PaintCheck(QPainter& painter, const QWidget& widget, const RowGeometry& geometry,
                const RowLook& look) {
  QStyleOptionViewItem option;
  option.initFrom(&widget);
  option.rect = geometry.box;
  option.state = EnabledFlags(widget, look.locked) | CheckStateFlags(look.state);
  option.features = QStyleOptionViewItem::HasCheckIndicator;
  widget.style()->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &option, &painter, &widget);
}

void PaintLabel(QPainter& painter, const QWidget& widget, const RowGeometry& geometry,
                const RowLook& look) {
  const QPalette& palette = widget.palette();
  const QPalette::ColorGroup group =
      !widget.isEnabled() || look.locked ? QPalette::Disabled : QPalette::Active;
  const QPalette::ColorRole role = look.current ? QPalette::HighlightedText : QPalette::Text;
  painter.setPen(palette.color(group, role));
  const QRect text = geometry.label.adjusted(0, 0, -2, 0);
  const QString shown = painter.fontMetrics().elidedText(look.label, Qt::ElideRight, text.width());
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

void PaintFocus(QPainter& painter, const QWidget& widget, const RowGeometry& geometry) {
  QStyleOptionFocusRect option;
  option.initFrom(&widget);
  option.rect = geometry.row;
  option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
  option.backgroundColor = widget.palette().color(QPalette::Highlight);
  widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
}

}  // namespace

void PaintRow(QPainter& painter, const QWidget& widget, const RowGeometry& geometry,
              const RowLook& look) {
  if (look.current)
    painter.fillRect(geometry.row, widget.palette().brush(
                                       widget.hasFocus() ? QPalette::Active : QPalette::Inactive,
                                       QPalette::Highlight));
  if (look.hasChildren) PaintExpander(painter, widget, geometry, look);
  if (look.hasBox) {
    if (look.exclusive)
      PaintRadio(painter, widget, geometry, look);
    else
      PaintCheck(painter, widget, geometry, look);
  }
  PaintLabel(painter, widget, geometry, look);
  if (look.focused) PaintFocus(painter, widget, geometry);
}
