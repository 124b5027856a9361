/*
 * Keeps one process-wide list of class names with their background colours. Registering, removing
 * and looking up all search it through Find, so a name holds at most one entry and a repeated
 * registration only changes its colour.
 */
#include "platform/dialogs/dialog_classes.h"

#include <algorithm>
#include <vector>

#include "platform/resources/resource_id.h"

namespace {

struct DialogClass {
  ResourceId Name;
  COLORREF Background;
};

// Built on the first call, so a registration made while other files' statics are still being
// constructed finds it ready.
std::vector<DialogClass>& Registry() {
  static std::vector<DialogClass> classes;
  return classes;
}

std::vector<DialogClass>::iterator Find(const std::string& name) {
  const ResourceId wanted(name);
  return std::ranges::find_if(
      Registry(), [&wanted](const DialogClass& known) { return known.Name.Matches(wanted); });
}

}  // namespace

void RegisterDialogClass(const std::string& name, COLORREF background) {
  const auto known = Find(name);
  if (known != Registry().end())
    known->Background = background;
  else
    Registry().push_back({ResourceId(name), background});
}

void UnregisterDialogClass(const std::string& name) {
  const auto known = Find(name);
  if (known != Registry().end()) Registry().erase(known);
}

std::optional<COLORREF> DialogClassBackground(const std::string& name) {
  const auto known = Find(name);
  if (known == Registry().end()) return std::nullopt;
  return known->Background;
}
