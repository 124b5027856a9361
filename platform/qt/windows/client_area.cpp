#include "platform/qt/windows/client_area.h"

#include <QCoreApplication>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QWindow>
#include <cmath>

WPARAM MouseKeyFlags(Qt::MouseButtons buttons, Qt::KeyboardModifiers modifiers) {
  WPARAM flags = 0;
  if (buttons & Qt::LeftButton) flags |= MK_LBUTTON;
  if (buttons & Qt::RightButton) flags |= MK_RBUTTON;
  if (modifiers & Qt::ShiftModifier) flags |= MK_SHIFT;
  if (modifiers & Qt::ControlModifier) flags |= MK_CONTROL;
  return flags;
}

ClientArea::ClientArea(WindowEvents& events, HWND window, QWidget* parent)
    : QWidget(parent), Events(events), Window(window), Pixels(QSize(0, 0)) {
  setAttribute(Qt::WA_OpaquePaintEvent);
  // The program takes the focus itself (SetFocus) where it wants it.
  setFocusPolicy(Qt::NoFocus);
}

namespace {

QEvent::Type PaintRequest() {
  static const auto type = static_cast<QEvent::Type>(QEvent::registerEventType());
  return type;
}

}  // namespace

void ClientArea::PaintLater() {
  if (PaintPosted) return;
  PaintPosted = true;
  QCoreApplication::postEvent(this, new QEvent(PaintRequest()), Qt::LowEventPriority);
  // Qt posts the update request to the top-level's window handle.
  QWindow* shown = window()->windowHandle();
  if (WatchedWindow == shown || shown == nullptr) return;
  if (WatchedWindow) WatchedWindow->removeEventFilter(this);
  WatchedWindow = shown;
  WatchedWindow->installEventFilter(this);
}

// A hidden window is painted when Qt shows it.
bool ClientArea::event(QEvent* event) {
  if (event->type() != PaintRequest()) return QWidget::event(event);
  PaintPosted = false;
  if (isVisible()) Events.PaintInvalid(Window);
  return true;
}

// Qt shows the pixels of a window all at once, when it gets to its update
// request; painting what is invalid before that lets the one showing hold
// all of it, where the posted paint would have Qt show the window twice,
// each a flush to the window system.
bool ClientArea::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::UpdateRequest && PaintPosted) {
    PaintPosted = false;
    QCoreApplication::removePostedEvents(this, PaintRequest());
    if (isVisible()) Events.PaintInvalid(Window);
  }
  return QWidget::eventFilter(watched, event);
}

void ClientArea::paintEvent(QPaintEvent* event) {
  Events.PaintInvalid(Window);
  QPainter painter(this);
  painter.drawImage(event->rect(), Pixels.Pixels(), event->rect());
}

void ClientArea::SendMouse(UINT msg, const QMouseEvent& event) {
  const QPointF at = event.position();
  const LPARAM point =
      MAKELPARAM(static_cast<int>(std::floor(at.x())), static_cast<int>(std::floor(at.y())));
  Events.Deliver(Window, msg, MouseKeyFlags(event.buttons(), event.modifiers()), point);
}

void ClientArea::mousePressEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) SendMouse(WM_LBUTTONDOWN, *event);
  if (event->button() == Qt::RightButton) SendMouse(WM_RBUTTONDOWN, *event);
}

void ClientArea::mouseReleaseEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) SendMouse(WM_LBUTTONUP, *event);
}

void ClientArea::mouseDoubleClickEvent(QMouseEvent* event) {
  if (event->button() == Qt::LeftButton) SendMouse(WM_LBUTTONDBLCLK, *event);
  if (event->button() == Qt::RightButton) SendMouse(WM_RBUTTONDOWN, *event);
}
