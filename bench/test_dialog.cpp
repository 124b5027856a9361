#include "bench/test_dialog.h"

#include "bench/qt_input.h"
#include "platform/qt/windows/qt_window_widgets.h"

std::unique_ptr<TDialog> ShowTestDialog(const QtWindowSystem& system, const char* side) {
  auto dialog = std::make_unique<TDialog>(nullptr, "dlgtest");
  dialog->Create();
  QWidget* window = WindowWidget(system, dialog->HWindow);
  window->setObjectName(QString::fromLatin1(side));
  ShowTopLevel(window);
  return dialog;
}

QRect PlaceholderPlace(const QtWindowSystem& system, const TDialog& dialog) {
  const QWidget* placeholder = WindowWidget(system, dialog.GetDlgItem(PlaceholderId));
  return placeholder ? placeholder->geometry() : QRect();
}
