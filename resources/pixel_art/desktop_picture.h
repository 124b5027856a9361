#pragma once
// The picture a desktop shows for a program: the image of its icon's pixel
// art with the most colours, its transparent pixels see-through.

#include <vector>

#include "platform/rgba_image.h"
#include "resources/pixel_art/pixel_art.h"

RgbaImage DesktopPicture(const std::vector<PixelArtImage>& images);
