#pragma once
// Copies of the program's resources with parts damaged: the main menu, the
// accelerators and the icon where each reader checks first; the string
// block of the menu hints; a dialog template all zeros.

#include <cstdint>
#include <span>
#include <vector>

std::vector<uint8_t> WithMainFrameResourcesDamaged(std::span<const uint8_t> original);
std::vector<uint8_t> WithHintStringsDamaged(std::span<const uint8_t> original);
std::vector<uint8_t> WithDialogTemplateZeroed(std::span<const uint8_t> original, const char* name);
