// Modal runs of dialogs: a nested event loop per dialog, application-modal,
// with the dialog's keyboard interface (Enter and Escape). A message handler's
// exception ends the run and is thrown from RunModal.

#include <QApplication>
#include <QEventLoop>
#include <QKeyEvent>
#include <QPointer>
#include <QPushButton>
#include <vector>

#include "platform/qt/windows/qt_window_internals.h"
#include "platform/qt/windows/qt_window_system.h"

namespace {

struct ModalRun {
  const QtWindowSystem* System;
  HWND Window;
  QEventLoop* Loop;
};

// Modal runs nest: a dialog may open another.
std::vector<ModalRun>& ActiveRuns() {
  static std::vector<ModalRun> runs;
  return runs;
}

// Sees every key press of the application first, so that Enter and Escape
// mean the same wherever the dialog's focus is.
class DialogKeys final : public QObject {
 public:
  DialogKeys(QtWindowSystem::Internals& table, HWND dialog, QWidget& widget)
      : Table(table), Dialog(dialog), Widget(&widget) {}

  bool eventFilter(QObject* watched, QEvent* event) override {
    if (event->type() != QEvent::KeyPress) return false;
    const auto* target = qobject_cast<QWidget*>(watched);
    if (target == nullptr || Widget.isNull() || target->window() != Widget) return false;
    switch (static_cast<QKeyEvent*>(event)->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: PressDefaultButton(); return true;
      case Qt::Key_Escape: SendCommand(IDCANCEL); return true;
      default: return false;
    }
  }

 private:
  // The default push button's own click, as if the mouse had pressed it.
  void PressDefaultButton() {
    const WindowRecord* record = Table.Find(Dialog);
    if (record == nullptr) return;
    for (const HWND child : record->Children) {
      auto* button = qobject_cast<QPushButton*>(Table.Find(child)->Widget.data());
      if (button != nullptr && button->isDefault() && button->isEnabled()) {
        button->click();
        return;
      }
    }
    SendCommand(IDOK);
  }

  void SendCommand(int id) {
    Table.Deliver(Dialog, WM_COMMAND, static_cast<WPARAM>(id), HandleNumber(Dialog));
  }

  QtWindowSystem::Internals& Table;
  HWND Dialog;
  QPointer<QWidget> Widget;
};

}  // namespace

void QtWindowSystem::RunModal(HWND window) {
  const WindowRecord* record = D->Find(window);
  if (record == nullptr || !record->Widget || record->IsChild()) return;
  const QPointer<QWidget> widget = record->Widget;
  QEventLoop loop;
  // A dialog destroyed from elsewhere ends its run too.
  QObject::connect(widget.data(), &QObject::destroyed, &loop, &QEventLoop::quit);
  DialogKeys keys(*D, window, *widget);
  qApp->installEventFilter(&keys);
  ActiveRuns().push_back({this, window, &loop});
  const auto leave = [&loop, &keys] {
    std::erase_if(ActiveRuns(), [&loop](const ModalRun& run) { return run.Loop == &loop; });
    qApp->removeEventFilter(&keys);
  };
  // Modality takes effect when a window is shown.
  widget->hide();
  widget->setWindowModality(Qt::ApplicationModal);
  widget->show();
  widget->activateWindow();
  try {
    D->Services.Loop.RunNested(loop);
  } catch (...) {
    leave();
    throw;
  }
  leave();
}

void QtWindowSystem::EndModal(HWND window) {
  for (const ModalRun& run : ActiveRuns())
    if (run.System == this && run.Window == window) run.Loop->exit(0);
}
