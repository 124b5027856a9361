/*
 * Builds the widgets for the two standard class names and updates their text. The style matters at
 * creation: it chooses between group box and push button and marks the default button, while later
 * text changes go by the widget's actual type. Callers check the name with
 * IsStandardControlClass() first, because a name other than "STATIC" is built as a button.
 */
#include "platform/qt/controls/standard_controls.h"

#include <QGroupBox>
#include <QPushButton>
#include <cstring>

#include "platform/control_styles.h"
#include "platform/qt/controls/static_control.h"
#include "platform/qt/painting/qt_font.h"

namespace {

bool SameName(const std::string& name, const char* standard) {
  return QString::fromStdString(name).compare(standard, Qt::CaseInsensitive) == 0;
}

QWidget* CreateButton(DWORD style, const QString& text, QWidget* parent,
                      std::function<void()> clicked) {
  if ((style & BS_TYPEMASK) == BS_GROUPBOX) return new QGroupBox(text, parent);
  // Every other kind is shown as a push button.
  auto* button = new QPushButton(text, parent);
  // In a dialog Qt makes push buttons auto-default, so the default look would follow the focus.
  // Off, it stays with the button whose style asks for it.
  button->setAutoDefault(false);
  button->setDefault((style & BS_TYPEMASK) == BS_DEFPUSHBUTTON);
  // The connection belongs to the button and ends with it. The callback must not be empty, since
  // calling an empty std::function throws.
  QObject::connect(button, &QPushButton::clicked, button,
                   [clicked = std::move(clicked)] { clicked(); });
  return button;
}

// The dialogs' font: 9 points of the system sans-serif, regular.
QFont ControlFont() { return RegularPointFont("helv", 9); }

}  // namespace

bool IsStandardControlClass(const std::string& className) {
  return SameName(className, "STATIC") || SameName(className, "BUTTON");
}

QWidget* CreateStandardControl(const std::string& className, DWORD style, const QString& text,
                               QWidget* parent, std::function<void()> clicked) {
  QWidget* control = SameName(className, "STATIC")
                         ? new StaticControl(style, text, parent)
                         : CreateButton(style, text, parent, std::move(clicked));
  control->setFont(ControlFont());
  return control;
}

void SetStandardControlText(QWidget& control, const QString& text) {
  // The three types exclude one another, so at most one line acts, and a widget of another type
  // keeps its text.
  if (auto* label = dynamic_cast<StaticControl*>(&control)) label->SetText(text);
  if (auto* group = qobject_cast<QGroupBox*>(&control)) group->setTitle(text);
  if (auto* button = qobject_cast<QPushButton*>(&control)) button->setText(text);
}
