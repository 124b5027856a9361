#include "bench/test_dialog.h"

#include <QScreen>
#include <algorithm>

#include "bench/qt_input.h"
#include "platform/qt/windows/qt_window_widgets.h"

namespace {

// Each dialog stands apart from the ones before it, in rows across the
// screen: raising one over another would expose the other's covered part,
// and the expose arrives whenever the window manager gets to it, also
// within a measured operation. ShowTopLevel checks that none overlap.
void PlaceApart(QWidget& window) {
  static int placed = 0;
  constexpr int Margin = 40;  // room for the window manager's frame
  const QRect screen = window.screen()->availableGeometry();
  const QSize cell = window.size() + QSize(Margin, Margin);
  const int columns = std::max(1, screen.width() / cell.width());
  window.move(screen.left() + Margin / 2 + placed % columns * cell.width(),
              screen.top() + Margin / 2 + placed / columns * cell.height());
  ++placed;
}

}  // namespace

std::unique_ptr<TDialog> ShowTestDialog(const QtWindowSystem& system, const char* side) {
  auto dialog = std::make_unique<TDialog>(nullptr, "dlgtest");
  dialog->Create();
  QWidget* window = WindowWidget(system, dialog->HWindow);
  window->setObjectName(QString::fromLatin1(side));
  PlaceApart(*window);
  ShowTopLevel(window);
  return dialog;
}

QRect PlaceholderPlace(const QtWindowSystem& system, const TDialog& dialog) {
  const QWidget* placeholder = WindowWidget(system, dialog.GetDlgItem(PlaceholderId));
  return placeholder ? placeholder->geometry() : QRect();
}
