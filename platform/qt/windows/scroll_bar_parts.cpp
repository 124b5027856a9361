/*
 * Fills a style option from the bar's present state and asks the bar's own style where a part
 * lies.
 */
#include "platform/qt/windows/scroll_bar_parts.h"

QStyleOptionSlider ScrollBarOption(const QScrollBar& bar) {
  QStyleOptionSlider option;
  option.initFrom(&bar);
  option.subControls = QStyle::SC_All;
  option.orientation = bar.orientation();
  if (bar.orientation() == Qt::Horizontal) option.state |= QStyle::State_Horizontal;
  option.minimum = bar.minimum();
  option.maximum = bar.maximum();
  // During a drag with tracking off the slider position runs ahead of the value, so both are set.
  option.sliderPosition = bar.sliderPosition();
  option.sliderValue = bar.value();
  option.singleStep = bar.singleStep();
  option.pageStep = bar.pageStep();
  return option;
}

QRect ScrollBarPartRect(const QScrollBar& bar, QStyle::SubControl part) {
  const QStyleOptionSlider option = ScrollBarOption(bar);
  return bar.style()->subControlRect(QStyle::CC_ScrollBar, &option, part, &bar);
}
