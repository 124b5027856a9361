/*
 * Picks the image with the greatest bit depth and turns its palette indices into RGBA pixels in
 * the same order, top row first.
 */
#include "resources/pixel_art/desktop_picture.h"

#include <algorithm>

RgbaImage DesktopPicture(const std::vector<PixelArtImage>& images) {
  // The list must hold an image, which ParsePixelArt ensures, because the result is dereferenced
  // below. Among equal depths the first wins.
  const auto richest = std::max_element(images.begin(), images.end(),
                                        [](const PixelArtImage& a, const PixelArtImage& b) {
                                          return a.BitsPerPixel < b.BitsPerPixel;
                                        });
  RgbaImage picture{richest->Width, richest->Height, {}};
  picture.Pixels.reserve(richest->Indices.size());
  for (const int index : richest->Indices) {
    if (index < 0) {
      picture.Pixels.push_back(TransparentPixel);
      continue;
    }
    const uint32_t rgb = richest->Palette[static_cast<size_t>(index)];
    picture.Pixels.push_back(MakeRgba(static_cast<uint8_t>(rgb >> 16),
                                      static_cast<uint8_t>(rgb >> 8), static_cast<uint8_t>(rgb)));
  }
  return picture;
}
