#pragma once
// A module: the program whose resources (menus, strings, dialogs, icons,
// bitmaps, version block) windows and readers take. The program has one, the
// application object.

#include "platform/win_types.h"

class TModule {
 public:
  TModule() = default;
  virtual ~TModule() = default;
  HINSTANCE GetInstance() const { return Instance; }

 protected:
  HINSTANCE Instance = nullptr;
};
