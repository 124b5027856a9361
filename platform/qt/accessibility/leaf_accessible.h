#pragma once
// An accessible interface without children that shows in a window of the
// program's and stands for no QObject of its own: an item of a window that
// draws its own items, or the program's notification. What it is, says and
// shows is each kind's own.

#include <QAccessibleInterface>
#include <QPointer>
#include <QWidget>

class LeafAccessible : public QAccessibleInterface {
 public:
  QObject* object() const override { return nullptr; }
  QWindow* window() const override { return Window ? Window->window()->windowHandle() : nullptr; }
  QAccessibleInterface* child(int) const override { return nullptr; }
  int childCount() const override { return 0; }
  int indexOfChild(const QAccessibleInterface*) const override { return -1; }
  QAccessibleInterface* childAt(int, int) const override { return nullptr; }
  void setText(QAccessible::Text, const QString&) override {}

 protected:
  explicit LeafAccessible(QWidget* window = nullptr) : Window(window) {}

  // The window it shows in; null once that window is gone.
  QPointer<QWidget> Window;
};
