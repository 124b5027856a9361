/*
 * Builds a 1-bit icon image in memory: header, two palette entries, then colour and mask rows,
 * each filled with one repeated byte.
 */
#include "fuzz/support/icon_image_writer.h"

#include "fuzz/support/byte_writer.h"

std::vector<uint8_t> SquareIconImage(int side, uint8_t colourBits, uint8_t maskBits) {
  ByteWriter out;
  const auto size = static_cast<uint32_t>(side);
  for (const uint32_t field : {40u, size, 2 * size}) out.U32(field);  // size, width, height
  out.U16(1);
  out.U16(1);                              // planes, bits per pixel
  for (int i = 0; i < 6; ++i) out.U32(0);  // compression .. important colours
  out.U32(0x000000);
  out.U32(0xFFFFFF);  // palette
  // Rows are padded to whole DWORDs: 32 pixels take 4 bytes, 33 take 8.
  const size_t rowBytes = (size_t{size} + 31) / 32 * 4;
  for (size_t i = 0; i < rowBytes * size; ++i) out.U8(colourBits);
  for (size_t i = 0; i < rowBytes * size; ++i) out.U8(maskBits);
  return out.Data();
}
