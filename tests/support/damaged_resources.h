#pragma once
// A copy of the program's resources with the main menu, the accelerators and
// the icon damaged where each reader checks first.

#include <cstdint>
#include <span>
#include <vector>

std::vector<uint8_t> WithMainFrameResourcesDamaged(std::span<const uint8_t> original);
