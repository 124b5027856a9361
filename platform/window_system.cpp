/*
 * Keeps the installed backend in one global pointer; scopes must end in reverse order, since each
 * restores what it found.
 */
#include "platform/window_system.h"

#include <stdexcept>

namespace {
WindowSystem* Current = nullptr;
}

WindowSystem& TheWindowSystem() {
  if (Current == nullptr) throw std::logic_error("no window system is installed");
  return *Current;
}

WindowSystemScope::WindowSystemScope(WindowSystem& system) : Previous(Current) {
  Current = &system;
}

WindowSystemScope::~WindowSystemScope() { Current = Previous; }
