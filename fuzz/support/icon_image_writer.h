#pragma once
// Square monochrome icon images as icon resources hold them, of any size: for
// icon groups built around them in fuzz entries and tests.

#include <cstdint>
#include <vector>

// A header with twice the height, a black and white palette, the colour rows
// (every byte colourBits) and the mask rows (every byte maskBits; a set bit
// makes its pixel clear).
std::vector<uint8_t> SquareIconImage(int side, uint8_t colourBits, uint8_t maskBits);
