#include "bench/qt_input.h"

#include <QCoreApplication>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTest>
#include <QWindow>
#include <stdexcept>

void Settle() { QCoreApplication::processEvents(); }

void ClickAt(QWidget* widget, QPoint at) {
  QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                    widget->mapTo(widget->window(), at));
}

bool ClickOn(const ClickTarget& target) {
  if (!target.Widget) return false;
  const int before = target.State ? target.State() : 0;
  ClickAt(target.Widget, target.At);
  return !target.State || target.State() != before;
}

QPoint ScrollBarPartCentre(const QScrollBar* bar, ScrollPart part) {
  QStyleOptionSlider option;
  option.initFrom(bar);
  option.subControls = QStyle::SC_All;
  option.orientation = bar->orientation();
  option.minimum = bar->minimum();
  option.maximum = bar->maximum();
  option.sliderPosition = bar->sliderPosition();
  option.sliderValue = bar->value();
  option.singleStep = bar->singleStep();
  option.pageStep = bar->pageStep();
  const QStyle::SubControl control =
      part == ScrollPart::LineDown ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarAddPage;
  return bar->style()->subControlRect(QStyle::CC_ScrollBar, &option, control, bar).center();
}

void ShowTopLevel(QWidget* widget) {
  widget->show();
  if (!QTest::qWaitForWindowExposed(widget)) throw std::runtime_error("the window did not show");
}
