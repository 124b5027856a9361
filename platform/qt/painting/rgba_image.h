#pragma once
// Decoded bitmaps and icons as Qt images.

#include <QImage>

#include "platform/resources/dib_image.h"

// A copy that owns its pixels.
QImage QImageOf(const RgbaImage& image);
