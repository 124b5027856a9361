#include "platform/dialogs/static_text.h"

#include <string>

TStatic::TStatic(TWindow* parent, int resourceId, int textLimit, TModule* module)
    : TControl(parent, resourceId, module), TextLimit(textLimit) {
  // Bound when the parent is set up, unlike a TControl made for the moment.
  EnableAutoCreate();
}

void TStatic::SetText(const char* text) {
  std::string shown = text ? text : "";
  if (TextLimit > 0 && shown.size() >= static_cast<size_t>(TextLimit))
    shown.resize(static_cast<size_t>(TextLimit) - 1);
  SetWindowText(shown.c_str());
}

int TStatic::GetText(char* buffer, int size) const { return GetWindowText(buffer, size); }
