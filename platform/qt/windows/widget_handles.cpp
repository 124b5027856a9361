/*
 * Keeps a window's handle on a widget as an integer in a dynamic property.
 */
#include "platform/qt/windows/widget_handles.h"

#include <QVariant>

namespace {
constexpr const char* HandleProperty = "windowHandle";
}

void TagWidget(QWidget& widget, HWND window) {
  widget.setProperty(HandleProperty, QVariant::fromValue(reinterpret_cast<quintptr>(window)));
}

HWND TaggedWindow(const QObject* object) {
  if (object == nullptr) return nullptr;
  const QVariant value = object->property(HandleProperty);
  // An object that was never tagged yields an invalid variant, hence null.
  return value.isValid() ? reinterpret_cast<HWND>(value.value<quintptr>()) : nullptr;
}
