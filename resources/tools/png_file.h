#pragma once
// Writes an RGBA image as a PNG file, uncompressed (stored deflate blocks):
// enough for previews, with nothing to depend on.

#include <string>

#include "platform/rgba_image.h"

// Every pixel becomes a scale x scale square. False when the file cannot be
// written.
bool WritePng(const std::string& path, const RgbaImage& image, int scale);
