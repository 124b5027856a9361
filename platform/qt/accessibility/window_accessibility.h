#pragma once
// Assistive technology for the backend's windows: Qt asks this bridge for
// the accessible interface of a framework window (its role from the window
// object, its items from the object's content) and of a static text, and
// the program's announcements reach Qt's accessibility through it. Standard
// controls, menus and the dialog library keep Qt's own interfaces.

#include <QWidget>

#include "platform/accessible_content.h"

// Answers Qt's questions for the framework's widgets from now on; once is enough.
void InstallWindowAccessibility();

// The content of the window object behind a framework window's widget, or null.
AccessibleContent* ContentOfWidget(const QWidget* window);

// Passes an announcement of the window shown by the widget on to Qt.
void AnnounceAccessibleEvent(QWidget& window, AccessibleEvent event, int item);
