/*
 * Works from back to front: highlight fill, branch indicator, box, label and last the focus frame,
 * so the fill hides none of the others. Rectangles come ready in RowGeometry; the helpers settle
 * only colours, style flags and the label's fit. Box and label draw through the caller's
 * RowCaches.
 */
#include "row_painter.h"

#include <QPainter>
#include <QStaticText>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QWidget>

namespace {

void PaintExpander(QPainter& painter, const QWidget& widget, const RowGeometry& geometry,
                   const RowLook& look) {
  QStyleOption option;
  option.initFrom(&widget);
  option.rect = geometry.expander;
  // Assigned rather than added, which drops the flags initFrom took from the widget, so the
  // enabled flag has to be set again below.
  option.state = QStyle::State_Item | QStyle::State_Children;
  if (widget.isEnabled()) option.state |= QStyle::State_Enabled;
  if (look.expanded) option.state |= QStyle::State_Open;
  widget.style()->drawPrimitive(QStyle::PE_IndicatorBranch, &option, &painter, &widget);
}

void PaintLabel(QPainter& painter, const QWidget& widget, LabelTexts& labels,
                const RowGeometry& geometry, const RowLook& look) {
  const QPalette& palette = widget.palette();
  const QPalette::ColorGroup group =
      !widget.isEnabled() || look.locked ? QPalette::Disabled : QPalette::Active;
  const QPalette::ColorRole role = look.current ? QPalette::HighlightedText : QPalette::Text;
  painter.setPen(palette.color(group, role));
  // Two pixels stay free at the right: in a label 100 wide, text of 98 is drawn whole and text of
  // 99 is elided.
  const QRect text = geometry.label.adjusted(0, 0, -2, 0);
  const QStaticText& laidOut = labels.of(look.label, painter.font());
  if (laidOut.size().width() <= text.width()) {
    // Static text is placed by its top-left corner, not its baseline: a height of 20 and a font
    // height of 16 give an offset of 2.
    const int top = text.top() + (text.height() - painter.fontMetrics().height()) / 2;
    painter.drawStaticText(QPoint(text.left(), top), laidOut);
    return;
  }
  const QString shown = painter.fontMetrics().elidedText(look.label, Qt::ElideRight, text.width());
  painter.drawText(text, Qt::AlignLeft | Qt::AlignVCenter | Qt::TextSingleLine, shown);
}

void PaintFocus(QPainter& painter, const QWidget& widget, const RowGeometry& geometry) {
  QStyleOptionFocusRect option;
  option.initFrom(&widget);
  option.rect = geometry.row;
  // Some styles draw the frame only when State_KeyboardFocusChange is set.
  option.state |= QStyle::State_KeyboardFocusChange | QStyle::State_Item;
  option.backgroundColor = widget.palette().color(QPalette::Highlight);
  widget.style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, &widget);
}

}  // namespace

void PaintRow(QPainter& painter, const QWidget& widget, RowCaches& caches,
              const RowGeometry& geometry, const RowLook& look) {
  if (look.current)
    painter.fillRect(geometry.row, widget.palette().brush(
                                       widget.hasFocus() ? QPalette::Active : QPalette::Inactive,
                                       QPalette::Highlight));
  if (look.hasChildren) PaintExpander(painter, widget, geometry, look);
  if (look.hasBox)
    caches.indicators.draw(
        painter, widget, geometry.box,
        {look.exclusive ? IndicatorKind::Radio : IndicatorKind::Check, look.state, look.locked});
  PaintLabel(painter, widget, caches.labels, geometry, look);
  if (look.focused) PaintFocus(painter, widget, geometry);
}
