#pragma once
// The control classes that dialog templates may name: the standard ones
// ("STATIC", "BUTTON") and those that libraries of custom controls register
// by name. Names match without regard to case; a registered class never
// replaces a standard one.

#include <QString>
#include <QWidget>
#include <functional>
#include <string>

#include "platform/win_types.h"

// The widget of a registered class's control. It paints itself and is told
// of each new window text.
class CustomControl : public QWidget {
 public:
  using QWidget::QWidget;
  virtual void TextChanged(const QString& text) = 0;
};

// Makes one control: its style and text from the template, its parent, and
// notify, which sends the control's WM_COMMAND notification (BN_CLICKED) to
// the dialog.
using CustomControlFactory = std::function<CustomControl*(
    DWORD style, const QString& text, QWidget* parent, std::function<void()> notify)>;
// The same for a control that also takes resources of its own by its id (a
// button's pictures).
using IdentifiedControlFactory = std::function<CustomControl*(
    int id, DWORD style, const QString& text, QWidget* parent, std::function<void()> notify)>;

// Registering a name again replaces the earlier factory.
void RegisterControlClass(const std::string& name, CustomControlFactory factory);
void RegisterControlClass(const std::string& name, IdentifiedControlFactory factory);
void UnregisterControlClass(const std::string& name);

bool IsControlClass(const std::string& className);
// A standard or registered control's widget; null for an unknown class.
QWidget* CreateControl(const std::string& className, int id, DWORD style, const QString& text,
                       QWidget* parent, std::function<void()> notify);
void SetControlText(QWidget& control, const QString& text);
