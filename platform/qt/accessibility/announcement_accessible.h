#pragma once
// The program's notification, through which a window tells a reader what
// changed where the bridge passes on no event that a reader would speak: it
// shows with its text, and a reader speaks a notification that shows. It
// belongs to the application, not to the window, so that a reader speaks
// the text alone and not the dialog and the tree around it again.

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

class AnnouncementAccessible final : public QAccessibleInterface {
 public:
  // The window that speaks, and what it says.
  void Set(QWidget& window, const QString& text);

  bool isValid() const override { return true; }
  QObject* object() const override { return nullptr; }
  QWindow* window() const override;
  QAccessibleInterface* parent() const override;
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  QString text(QAccessible::Text type) const override;
  void setText(QAccessible::Text, const QString&) override {}
  QRect rect() const override { return {}; }
  QAccessible::Role role() const override { return QAccessible::Notification; }
  QAccessible::State state() const override { return {}; }

 private:
  QPointer<QWidget> Window;
  QString Text;
};

// The one notification, registered with Qt, which owns it, when first asked for.
AnnouncementAccessible& TheAnnouncement();
