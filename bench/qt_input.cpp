#include "bench/qt_input.h"

#include <QCoreApplication>
#include <QStyle>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <stdexcept>

#include "platform/qt/windows/scroll_bar_parts.h"

namespace {

// Every event Qt delivers to an object of this thread, paints apart.
class EventCounter final : public QObject {
 public:
  EventCounter() { QCoreApplication::instance()->installEventFilter(this); }

  bool eventFilter(QObject*, QEvent* event) override {
    ++Events;
    if (event->type() == QEvent::Paint) ++Paints;
    return false;
  }

  long Events = 0;
  long Paints = 0;
};

EventCounter& Delivered() {
  static EventCounter counter;
  return counter;
}

}  // namespace

void Settle() {
  EventCounter& delivered = Delivered();
  long before = 0;
  do {
    before = delivered.Events;
    QCoreApplication::processEvents();
  } while (delivered.Events != before);
}

int LatePaints() {
  constexpr auto Watch = std::chrono::milliseconds(20);
  EventCounter& delivered = Delivered();
  const long before = delivered.Paints;
  const auto end = std::chrono::steady_clock::now() + Watch;
  while (std::chrono::steady_clock::now() < end)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  return static_cast<int>(delivered.Paints - before);
}

void ClickAt(QWidget* widget, QPoint at) {
  QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                    widget->mapTo(widget->window(), at));
  Settle();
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

void ActivateWindowOf(QWidget* widget) {
  QWidget* window = widget->window();
  if (window->isActiveWindow()) return;
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window)) throw std::runtime_error("the window did not activate");
  Settle();
}
