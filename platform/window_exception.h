#pragma once
// The framework's failure to create or find a window.

#include <stdexcept>
#include <string>

class TXWindow : public std::runtime_error {
 public:
  explicit TXWindow(const std::string& windowName)
      : std::runtime_error("Create fail for window " + windowName) {}
};

// A control looked for in its parent window, which has none of that id.
class TXMissingControl : public TXWindow {
 public:
  explicit TXMissingControl(int id) : TXWindow("control " + std::to_string(id)), Id(id) {}
  int Id;
};
