#include "platform/qt/windows/wrapping_menu_bar.h"

#include <QActionEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QPainter>
#include <QStyleOptionMenuItem>
#include <QToolButton>
#include <algorithm>

#include "platform/qt/windows/screen_fit.h"

namespace {

// A point on none of the titles, where Qt's row has none either.
const QPoint Nowhere(-1, -1);

}  // namespace

WrappingMenuBar::WrappingMenuBar(QWidget* parent) : QMenuBar(parent) {
  setNativeMenuBar(false);
  // Qt shows its extension button whenever its single row is wider than
  // the bar; no title is ever behind it here.
  if (auto* extension = findChild<QToolButton*>(QStringLiteral("qt_menubar_ext_button")))
    extension->setMaximumSize(0, 0);
}

// Qt's row gives each title its size and the bar its margins; the titles
// keep their order and their spacing, left to right as the program's texts
// run, and a title that would reach past the right margin starts a new row,
// unless it is the first of its row.
std::vector<QRect> WrappingMenuBar::TitleRects(int width) const {
  const QList<QAction*> titles = actions();
  std::vector<QRect> places(static_cast<size_t>(titles.size()));
  const int spacing = style()->pixelMetric(QStyle::PM_MenuBarItemSpacing, nullptr, this);
  bool first = true;
  QPoint next;
  int left = 0;
  int right = 0;
  for (size_t i = 0; i < places.size(); ++i) {
    const QRect inRow = actionGeometry(titles[static_cast<qsizetype>(i)]);
    if (inRow.isEmpty()) continue;
    if (first) {
      first = false;
      left = inRow.left();
      next = inRow.topLeft();
      // The margin Qt leaves before the first title, left after the last.
      right = width - (left - spacing);
    } else if (next.x() > left && next.x() + inRow.width() > right) {
      next = QPoint(left, next.y() + inRow.height());
    }
    places[i] = QRect(next, inRow.size());
    next.rx() += inRow.width() + spacing;
  }
  return places;
}

QRect WrappingMenuBar::TitleRect(const QAction* title) const {
  const qsizetype index = actions().indexOf(title);
  return index < 0 ? QRect() : TitleRects(width())[static_cast<size_t>(index)];
}

QAction* WrappingMenuBar::TitleAt(QPoint point) const {
  const std::vector<QRect> places = TitleRects(width());
  for (size_t i = 0; i < places.size(); ++i)
    if (places[i].contains(point)) return actions()[static_cast<qsizetype>(i)];
  return nullptr;
}

int WrappingMenuBar::heightForWidth(int width) const {
  const int oneRow = QMenuBar::heightForWidth(width);
  const std::vector<QRect> places = TitleRects(width);
  const auto first =
      std::find_if(places.begin(), places.end(), [](const QRect& r) { return !r.isEmpty(); });
  if (first == places.end()) return oneRow;
  int bottom = first->bottom();
  for (const QRect& place : places)
    if (!place.isEmpty()) bottom = std::max(bottom, place.bottom());
  return oneRow + bottom - first->bottom();
}

// Whatever Qt's bar does with an event may change its highlight.
bool WrappingMenuBar::event(QEvent* event) {
  const bool handled = QMenuBar::event(event);
  if (event->type() != QEvent::Paint) UpdateIfLookChanged();
  return handled;
}

void WrappingMenuBar::UpdateIfLookChanged() {
  if (Current() != Painted) update();
}

void WrappingMenuBar::actionEvent(QActionEvent* event) {
  QMenuBar::actionEvent(event);
  QMenu* popup = event->action()->menu();
  if (popup == nullptr) return;
  if (event->type() == QEvent::ActionAdded) popup->installEventFilter(this);
  if (event->type() == QEvent::ActionRemoved) popup->removeEventFilter(this);
}

// Qt's own painting, with each title where it shows.
void WrappingMenuBar::paintEvent(QPaintEvent* event) {
  Painted = Current();
  QPainter painter(this);
  QRegion emptyArea(rect());
  const std::vector<QRect> places = TitleRects(width());
  for (size_t i = 0; i < places.size(); ++i) {
    const QRect& place = places[i];
    if (place.isEmpty() || !event->rect().intersects(place)) continue;
    emptyArea -= place;
    QStyleOptionMenuItem item;
    initStyleOption(&item, actions()[static_cast<qsizetype>(i)]);
    item.rect = place;
    painter.setClipRect(place);
    style()->drawControl(QStyle::CE_MenuBarItem, &item, &painter, this);
  }
  QStyleOptionMenuItem empty;
  empty.palette = palette();
  empty.state = QStyle::State_None;
  empty.menuItemType = QStyleOptionMenuItem::EmptyArea;
  empty.checkType = QStyleOptionMenuItem::NotCheckable;
  empty.rect = rect();
  empty.menuRect = rect();
  painter.setClipRegion(emptyArea);
  style()->drawControl(QStyle::CE_MenuBarEmptyArea, &empty, &painter, this);
}

QMouseEvent WrappingMenuBar::InRow(const QMouseEvent& event) const {
  const QPoint at = event.position().toPoint();
  QAction* title = TitleAt(at);
  const QPoint inRow =
      title ? at - TitleRect(title).topLeft() + actionGeometry(title).topLeft() : Nowhere;
  return {event.type(),   inRow,           event.scenePosition(), event.globalPosition(),
          event.button(), event.buttons(), event.modifiers(),     event.pointingDevice()};
}

bool WrappingMenuBar::PopupOpen() const {
  const QList<QAction*> titles = actions();
  return std::any_of(titles.begin(), titles.end(), [](const QAction* title) {
    return title->menu() != nullptr && title->menu()->isVisible();
  });
}

// Qt takes no click, and no move while a popup is open, on a title that
// its single row has no room for; such a title opens as Qt opens any.
void WrappingMenuBar::mousePressEvent(QMouseEvent* event) {
  QAction* title = TitleAt(event->position().toPoint());
  const bool open = title != nullptr && title->menu() != nullptr && title->menu()->isVisible();
  QMouseEvent inRow = InRow(*event);
  QMenuBar::mousePressEvent(&inRow);
  const bool taken = title != nullptr && title->isEnabled() && !open;
  if (event->button() == Qt::LeftButton && taken && activeAction() != title) setActiveAction(title);
}

void WrappingMenuBar::mouseMoveEvent(QMouseEvent* event) {
  QAction* title = TitleAt(event->position().toPoint());
  const bool popupOpen = PopupOpen();
  QMouseEvent inRow = InRow(*event);
  QMenuBar::mouseMoveEvent(&inRow);
  if (popupOpen && title != nullptr && activeAction() != title) setActiveAction(title);
}

void WrappingMenuBar::mouseReleaseEvent(QMouseEvent* event) {
  QMouseEvent inRow = InRow(*event);
  QMenuBar::mouseReleaseEvent(&inRow);
}

// The popups' events are not Qt's bar's to filter: it sees them on its own
// while it waits for Alt's release.
bool WrappingMenuBar::eventFilter(QObject* watched, QEvent* event) {
  auto* popup = qobject_cast<QMenu*>(watched);
  if (popup == nullptr) {
    const bool taken = QMenuBar::eventFilter(watched, event);
    UpdateIfLookChanged();
    return taken;
  }
  // Qt has placed the popup under the title in its row, not yet shown it.
  if (event->type() == QEvent::Show) PlaceUnderTitle(*popup);
  // The popup tells the bar of its closing as it handles the event.
  if (event->type() == QEvent::Show || event->type() == QEvent::Hide)
    QMetaObject::invokeMethod(this, &WrappingMenuBar::UpdateIfLookChanged, Qt::QueuedConnection);
  return false;
}

// Under the title where it shows, or above it where the screen has no room
// below; moved in from the screen's right edge as Qt's bar does.
void WrappingMenuBar::PlaceUnderTitle(QMenu& popup) const {
  QAction* title = popup.menuAction();
  const QRect place = TitleRect(title);
  const QRect inRow = actionGeometry(title);
  if (place.isEmpty() || place.topLeft() == inRow.topLeft()) return;
  const QRect area = AvailableAreaAt(mapToGlobal(place.center()));
  const QSize size = popup.size();
  QPoint at = mapToGlobal(place.bottomLeft() + QPoint(0, 1));
  if (at.y() + size.height() > area.bottom() + 1)
    at.setY(mapToGlobal(place.topLeft()).y() - size.height());
  at.setX(FittedStart(at.x(), size.width(), area.left(), area.right() + 1));
  popup.move(at);
}
