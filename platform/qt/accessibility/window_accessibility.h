#pragma once
// Assistive technology for the backend's windows: Qt asks this bridge for
// the accessible interface of a framework window (its role from the window
// object, its items from the object's content) and of a static text, and
// the program's announcements reach Qt's accessibility through it. Standard
// controls, menus and the dialog library keep Qt's own interfaces.

#include <QAccessible>
#include <QWidget>

#include "platform/accessible_content.h"

// Answers Qt's questions for the framework's widgets from now on; once is enough.
void InstallWindowAccessibility();

// The content of the window object behind a framework window's widget, or null.
AccessibleContent* ContentOfWidget(const QWidget* window);
// The client area of a framework window's widget, in whose coordinates its
// content's items lie, or null.
const QWidget* ClientOfWidget(const QWidget* window);

// Passes an announcement of the window shown by the widget on to Qt, while
// Qt's accessibility is active, or to the listener of the process's own.
void AnnounceAccessibleEvent(QWidget& window, AccessibleEvent event, int item);

// A listener of the process's own that takes every announcement in Qt's
// place, whether Qt's accessibility is active or not (a test on a platform
// without it); null gives them back to Qt.
using AccessibleEventListener = void (*)(QAccessibleEvent* event);
void ListenToAccessibleEvents(AccessibleEventListener listener);
