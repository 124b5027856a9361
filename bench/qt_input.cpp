/*
 * Drives widgets with clicks, pointer moves and shown windows, and counts what Qt delivers
 * meanwhile. One EventCounter, made on first use and filtering the application's events, is shared
 * by Settle, which handles events until a round brings none, and LatePaints, which reports paints
 * that come afterwards. Clicks and parking end in Settle, so what they queued is handled when they
 * return. The application must exist before the first Settle or LatePaints.
 */
#include "bench/qt_input.h"

#include <QApplication>
#include <QCoreApplication>
#include <QCursor>
#include <QGuiApplication>
#include <QMetaEnum>
#include <QStyle>
#include <QTest>
#include <QWindow>
#include <chrono>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/qt/windows/scroll_bar_parts.h"

namespace {

// The object an event went to, with its place in its window (a widget's
// class alone often says only QWidget) and the side that window belongs to
// (the dialog's object name, see ShowTestDialog).
std::string Describe(const QObject* receiver) {
  std::string text = receiver->metaObject()->className();
  const QWidget* window = nullptr;
  if (const auto* widget = qobject_cast<const QWidget*>(receiver)) {
    window = widget->window();
    const QPoint at = widget->mapTo(window, QPoint(0, 0));
    text += " " + std::to_string(widget->width()) + "x" + std::to_string(widget->height()) +
            " at " + std::to_string(at.x()) + "," + std::to_string(at.y());
  } else if (const auto* handle = qobject_cast<const QWindow*>(receiver)) {
    // A native window is traced back to its widget by window id; with none found the side reads
    // unnamed.
    window = QWidget::find(handle->winId());
  }
  const QString side = window != nullptr ? window->objectName() : QString();
  return text + " in the " + (side.isEmpty() ? std::string("unnamed") : side.toStdString()) +
         " window";
}

// Every event Qt delivers to an object of this thread, paints apart; while
// a log is given, what each one was and where it went.
class EventCounter final : public QObject {
 public:
  EventCounter() { QCoreApplication::instance()->installEventFilter(this); }

  bool eventFilter(QObject* receiver, QEvent* event) override {
    ++Events;
    if (event->type() == QEvent::Paint) ++Paints;
    // Past 24 entries events are still counted, just no longer described.
    if (Log != nullptr && Log->size() < MaxLogged)
      Log->push_back(std::string(QMetaEnum::fromType<QEvent::Type>().valueToKey(event->type())) +
                     " to " + Describe(receiver));
    return false;
  }

  static constexpr size_t MaxLogged = 24;
  long Events = 0;
  long Paints = 0;
  std::vector<std::string>* Log = nullptr;
};

EventCounter& Delivered() {
  static EventCounter counter;
  return counter;
}

}  // namespace

void Settle() {
  EventCounter& delivered = Delivered();
  long before = 0;
  // Handling an event may post others, so the rounds go on until one delivers nothing: rounds of
  // 5, 2 and 0 events end after the third.
  do {
    before = delivered.Events;
    QCoreApplication::processEvents();
  } while (delivered.Events != before);
}

std::string LatePaints() {
  constexpr auto Watch = std::chrono::milliseconds(20);
  EventCounter& delivered = Delivered();
  std::vector<std::string> log;
  delivered.Log = &log;
  const long before = delivered.Paints;
  const auto end = std::chrono::steady_clock::now() + Watch;
  // Each pass is limited to 5 ms, so that the 20 ms end is checked in between.
  while (std::chrono::steady_clock::now() < end)
    QCoreApplication::processEvents(QEventLoop::AllEvents, 5);
  // The log is local, so the counter must let go of it before the function returns.
  delivered.Log = nullptr;
  const long paints = delivered.Paints - before;
  if (paints == 0) return {};
  std::string events;
  for (const std::string& entry : log) events += (events.empty() ? "" : ", ") + entry;
  return std::to_string(paints) + " late paint(s); the events: " + events;
}

void ClickAt(QWidget* widget, QPoint at) {
  // Sent to the window rather than to the widget, so that Qt itself finds the receiver at that
  // point; hence the mapping to window coordinates.
  QTest::mouseClick(widget->window()->windowHandle(), Qt::LeftButton, {},
                    widget->mapTo(widget->window(), at));
  Settle();
}

QPoint ScrollBarPartCentre(const QScrollBar* bar, ScrollPart part) {
  // Any part but LineDown is taken as the area that pages down.
  const QStyle::SubControl control =
      part == ScrollPart::LineDown ? QStyle::SC_ScrollBarAddLine : QStyle::SC_ScrollBarAddPage;
  return ScrollBarPartRect(*bar, control).center();
}

void ParkPointer() {
  const QRect screen = QGuiApplication::primaryScreen()->geometry();
  QCursor::setPos(screen.bottomRight());
  Settle();
}

void ShowTopLevel(QWidget* widget) {
  widget->show();
  if (!QTest::qWaitForWindowExposed(widget)) throw std::runtime_error("the window did not show");
  // A window under the pointer would receive enter and hover events that no benchmark step sent.
  if (widget->frameGeometry().contains(QCursor::pos()))
    throw std::runtime_error("a window came up under the parked pointer");
  for (const QWidget* other : QApplication::topLevelWidgets())
    if (other != widget && other->isVisible() &&
        other->frameGeometry().intersects(widget->frameGeometry()))
      throw std::runtime_error("a window came up over another one");
}

void ActivateWindowOf(QWidget* widget) {
  QWidget* window = widget->window();
  // An already active window returns at once, without settling.
  if (window->isActiveWindow()) return;
  window->activateWindow();
  if (!QTest::qWaitForWindowActive(window)) throw std::runtime_error("the window did not activate");
  Settle();
}
