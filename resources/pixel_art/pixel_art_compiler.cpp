// Turns a pixel-art text file into the icon or bitmap file that the resource
// script names, or into the PNG picture of the given size that desktops show:
//   pixel_art_compiler ico|bmp INPUT.txt OUTPUT
//   pixel_art_compiler png INPUT.txt OUTPUT SIZE
// SIZE is a whole multiple of the picture's width; each pixel becomes a square.
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iostream>
#include <string>

#include "resources/pixel_art/desktop_picture.h"
#include "resources/pixel_art/image_files.h"
#include "resources/pixel_art/pixel_art.h"
#include "resources/tools/png_file.h"

namespace {

bool WriteBytes(const char* path, const std::vector<uint8_t>& bytes) {
  std::ofstream output(path, std::ios::binary);
  output.write(reinterpret_cast<const char*>(bytes.data()),
               static_cast<std::streamsize>(bytes.size()));
  return static_cast<bool>(output);
}

bool WritePicture(const char* path, const std::vector<PixelArtImage>& images, int size) {
  const RgbaImage picture = DesktopPicture(images);
  if (size <= 0 || size % picture.Width != 0 || picture.Width != picture.Height)
    throw PixelArtError("a " + std::to_string(picture.Width) + " x " +
                        std::to_string(picture.Height) + " picture does not scale to " +
                        std::to_string(size) + " pixels square");
  return WritePng(path, picture, size / picture.Width);
}

}  // namespace

int main(int argc, char** argv) {
  const bool icon = argc == 4 && std::strcmp(argv[1], "ico") == 0;
  const bool bitmap = argc == 4 && std::strcmp(argv[1], "bmp") == 0;
  const bool png = argc == 5 && std::strcmp(argv[1], "png") == 0;
  if (!icon && !bitmap && !png) {
    std::cerr << "usage: pixel_art_compiler ico|bmp INPUT OUTPUT\n"
                 "       pixel_art_compiler png INPUT OUTPUT SIZE\n";
    return 2;
  }
  std::ifstream input(argv[2]);
  if (!input) {
    std::cerr << argv[2] << ": cannot be read\n";
    return 1;
  }
  try {
    const std::vector<PixelArtImage> images = ParsePixelArt(input);
    const bool written = png ? WritePicture(argv[3], images, std::atoi(argv[4]))
                             : WriteBytes(argv[3], icon ? IconFile(images) : BitmapFile(images));
    if (!written) {
      std::cerr << argv[3] << ": cannot be written\n";
      return 1;
    }
  } catch (const PixelArtError& error) {
    std::cerr << argv[2] << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}
