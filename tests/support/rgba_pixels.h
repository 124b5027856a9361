/*
 * Checks decoded pictures against lists of expected pixels and supplies the colour constants to
 * write such lists with.
 */
#pragma once
// Named colours and pixel expectations for decoded pictures.

#include <gtest/gtest.h>

#include <vector>

#include "platform/resources/dib_image.h"

constexpr Rgba Black = MakeRgba(0, 0, 0);
constexpr Rgba White = MakeRgba(255, 255, 255);
constexpr Rgba Grey = MakeRgba(128, 128, 128);
constexpr Rgba Silver = MakeRgba(192, 192, 192);
constexpr Rgba Navy = MakeRgba(0, 0, 128);

struct PixelCase {
  int X, Y;
  Rgba Expected;
};

// A mismatch is reported and the loop goes on, so one call shows all the wrong pixels.
inline void ExpectPixels(const RgbaImage& image, const std::vector<PixelCase>& pixels) {
  for (const PixelCase& p : pixels)
    EXPECT_EQ(image.Pixel(p.X, p.Y), p.Expected) << "(" << p.X << ", " << p.Y << ")";
}
