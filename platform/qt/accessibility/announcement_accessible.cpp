#include "platform/qt/accessibility/announcement_accessible.h"

#include <QApplication>

void AnnouncementAccessible::Set(QWidget& window, const QString& text) {
  Window = &window;
  Text = text;
}

QAccessibleInterface* AnnouncementAccessible::parent() const {
  return QAccessible::queryAccessibleInterface(qApp);
}

QString AnnouncementAccessible::text(QAccessible::Text type) const {
  return type == QAccessible::Name ? Text : QString();
}

// Qt deletes registered interfaces when the application ends; it is made anew
// should a later application ask again.
AnnouncementAccessible& TheAnnouncement() {
  static QAccessible::Id id = 0;
  auto* announcement = dynamic_cast<AnnouncementAccessible*>(QAccessible::accessibleInterface(id));
  if (announcement == nullptr) {
    announcement = new AnnouncementAccessible;
    id = QAccessible::registerAccessibleInterface(announcement);
  }
  return *announcement;
}
