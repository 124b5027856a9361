#pragma once
// The program's notification, through which a window tells a reader what
// changed where the bridge passes on no event that a reader would speak: it
// shows with its text, and a reader speaks a notification that shows. It
// belongs to the application, not to the window, so that a reader speaks
// the text alone and not the dialog and the tree around it again.

#include <QWidget>

#include "platform/qt/accessibility/leaf_accessible.h"

class AnnouncementAccessible final : public LeafAccessible {
 public:
  // The window that speaks, and what it says.
  void Set(QWidget& window, const QString& text);

  bool isValid() const override { return true; }
  QAccessibleInterface* parent() const override;
  QString text(QAccessible::Text type) const override;
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  QString Text;
};

// The one notification, registered with Qt, which owns it, when first asked for.
AnnouncementAccessible& TheAnnouncement();
