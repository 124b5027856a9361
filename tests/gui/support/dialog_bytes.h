#pragma once
// Dialog templates and .res files made in a test: a template in the standard
// form with the given controls, and a .res that holds it as a DIALOG.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "platform/win_types.h"

struct ControlBytes {
  std::string ClassName;
  int16_t Id;
  std::string Text;
  DWORD Style;
  int16_t X, Y, Width, Height;
};

// WS_POPUP | WS_CAPTION | DS_SETFONT with "helv" 9 points, 100 x 60 units.
std::vector<uint8_t> DialogTemplateBytes(const std::string& caption,
                                         const std::vector<ControlBytes>& controls);
std::vector<uint8_t> ResWithDialog(uint16_t id, std::span<const uint8_t> dialog);
