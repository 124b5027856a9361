// Turns a pixel-art text file into the icon or bitmap file that the resource
// script names:  pixel_art_compiler ico|bmp INPUT.txt OUTPUT
#include <cstring>
#include <fstream>
#include <iostream>

#include "resources/pixel_art/image_files.h"
#include "resources/pixel_art/pixel_art.h"

int main(int argc, char** argv) {
  const bool icon = argc == 4 && std::strcmp(argv[1], "ico") == 0;
  const bool bitmap = argc == 4 && std::strcmp(argv[1], "bmp") == 0;
  if (!icon && !bitmap) {
    std::cerr << "usage: pixel_art_compiler ico|bmp INPUT OUTPUT\n";
    return 2;
  }
  std::ifstream input(argv[2]);
  if (!input) {
    std::cerr << argv[2] << ": cannot be read\n";
    return 1;
  }
  try {
    const std::vector<PixelArtImage> images = ParsePixelArt(input);
    const std::vector<uint8_t> bytes = icon ? IconFile(images) : BitmapFile(images);
    std::ofstream output(argv[3], std::ios::binary);
    output.write(reinterpret_cast<const char*>(bytes.data()),
                 static_cast<std::streamsize>(bytes.size()));
    if (!output) {
      std::cerr << argv[3] << ": cannot be written\n";
      return 1;
    }
  } catch (const PixelArtError& error) {
    std::cerr << argv[2] << ": " << error.what() << "\n";
    return 1;
  }
  return 0;
}
