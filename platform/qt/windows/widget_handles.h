#pragma once
// Which window a widget stands for: each window's widgets carry its handle,
// so that events, focus and tests can get from a widget to the window.

#include <QWidget>

#include "platform/win_types.h"

void TagWidget(QWidget& widget, HWND window);
// The handle the widget carries, or null.
HWND TaggedWindow(const QObject* object);
