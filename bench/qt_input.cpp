#include "bench/qt_input.h"

#include <QCoreApplication>
#include <QStyle>
#include <QTest>
#include <QWindow>
#include <stdexcept>

#include "platform/qt/windows/scroll_bar_parts.h"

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
  const QStyle::SubControl control =
      part == ScrollPart::LineDown ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarAddPage;
  return ScrollBarPartRect(*bar, control).center();
}

void ShowTopLevel(QWidget* widget) {
  widget->show();
  if (!QTest::qWaitForWindowExposed(widget)) throw std::runtime_error("the window did not show");
}
