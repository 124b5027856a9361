#pragma once
// The standard control classes that dialog templates name: "STATIC" and
// "BUTTON" (push button, default push button, group box). Class names are
// matched without regard to case.

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/win_types.h"

bool IsStandardControlClass(const std::string& className);

// The control's widget; clicked runs when a push button is clicked.
QWidget* CreateStandardControl(const std::string& className, DWORD style, const QString& text,
                               QWidget* parent, std::function<void()> clicked);
void SetStandardControlText(QWidget& control, const QString& text);
