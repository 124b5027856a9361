/*
 * Turns a class name from a dialog template into a widget and later routes text changes to it.
 * Standard names are tried first, then a process-wide registry of factories keyed by the
 * lower-case name. A custom class must therefore be registered before a dialog that names it is
 * built.
 */
#include "platform/qt/controls/control_classes.h"

#include <algorithm>
#include <cctype>
#include <map>
#include <utility>

#include "platform/qt/controls/standard_controls.h"

namespace {

std::string Key(const std::string& name) {
  std::string key = name;
  // The parameter is an unsigned char because tolower() is undefined for negative values, which a
  // plain char above 127 can be.
  std::transform(key.begin(), key.end(), key.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return key;
}

// A static local is built on first use, so registering works even during the start-up of other
// static objects.
std::map<std::string, IdentifiedControlFactory>& Registry() {
  static std::map<std::string, IdentifiedControlFactory> classes;
  return classes;
}

const IdentifiedControlFactory* FindFactory(const std::string& className) {
  const auto found = Registry().find(Key(className));
  return found == Registry().end() ? nullptr : &found->second;
}

}  // namespace

void RegisterControlClass(const std::string& name, CustomControlFactory factory) {
  // The wrapper drops the id, so the registry needs to hold only one kind of factory. Taking five
  // arguments, the lambda selects the other overload and does not call this one again.
  RegisterControlClass(
      name, [factory = std::move(factory)](int, DWORD style, const QString& text, QWidget* parent,
                                           std::function<void()> notify) {
        return factory(style, text, parent, std::move(notify));
      });
}

void RegisterControlClass(const std::string& name, IdentifiedControlFactory factory) {
  Registry()[Key(name)] = std::move(factory);
}

void UnregisterControlClass(const std::string& name) { Registry().erase(Key(name)); }

bool IsControlClass(const std::string& className) {
  return IsStandardControlClass(className) || FindFactory(className) != nullptr;
}

QWidget* CreateControl(const std::string& className, int id, DWORD style, const QString& text,
                       QWidget* parent, std::function<void()> notify) {
  if (IsStandardControlClass(className))
    return CreateStandardControl(className, style, text, parent, std::move(notify));
  const IdentifiedControlFactory* factory = FindFactory(className);
  return factory ? (*factory)(id, style, text, parent, std::move(notify)) : nullptr;
}

void SetControlText(QWidget& control, const QString& text) {
  // Custom controls are told through their own interface; other widgets are left to the standard
  // controls' type checks.
  if (auto* custom = dynamic_cast<CustomControl*>(&control))
    custom->TextChanged(text);
  else
    SetStandardControlText(control, text);
}
