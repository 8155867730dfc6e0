/*
 * Builds image records from plain pictures and serialises palettes and records into one byte
 * buffer, palettes first, through the game's own writers. It also makes deterministic test
 * pictures and palettes from a seed.
 */
#include "support/ImageSetWriter.h"

#include "engine/data/ImageSetFile.h"
#include "platform/LittleEndian.h"

namespace testsupport {

ImageRecord MakeImageRecord(const Picture& picture) {
  ImageRecord record;
  record.depth = picture.depth;
  record.width = picture.width;
  record.height = picture.height;
  // Rows are padded to a multiple of 4 pixels, so a width of 5 gets a stride of 8.
  record.stride = (picture.width + 3) & ~3u;
  const uint32_t size = ImageRecord::BytesPerPixel(picture.depth);
  // The padding pixels stay zero.
  record.pixels.assign(size_t(record.stride) * picture.height * size, 0);
  for (uint32_t row = 0; row < picture.height; ++row) {
    for (uint32_t column = 0; column < picture.width; ++column) {
      // Byte offset of the pixel: (row times stride plus column) times bytes per pixel.
      uint8_t* at = record.pixels.data() + (size_t(row) * record.stride + column) * size;
      const uint32_t value = picture.pixels[size_t(row) * picture.width + column];
      // One-byte pixels keep only the low byte of the value; wider ones are written little-endian.
      if (size == 1) at[0] = static_cast<uint8_t>(value);
      else if (size == 2) WriteLe<uint16_t>(at, static_cast<uint16_t>(value));
      else WriteLe<uint32_t>(at, value);
    }
  }
  // Packing runs only after every pixel is in place.
  if (picture.packed) record.Pack();
  return record;
}

std::vector<uint8_t> MakeImageSet(const std::vector<ImagePalette>& palettes,
                                  const std::vector<Picture>& pictures) {
  // The pointers point into the caller's palettes, which outlive this call.
  std::vector<const uint16_t*> entries;
  for (const ImagePalette& palette : palettes) entries.push_back(palette.data());
  std::vector<uint8_t> out;
  WriteImageSetPalettes(out, entries);
  for (const Picture& picture : pictures) WriteImageRecord(out, MakeImageRecord(picture));
  return out;
}

Picture PatternPicture(uint32_t width, uint32_t height, uint8_t depth, bool packed, uint32_t seed) {
  Picture picture{width, height, depth, {}, packed};
  for (uint32_t i = 0; i < width * height; ++i) {
    // For i = 0 to 5, (i*7/3)%5 gives 0,2,4,2,4,1; i/9 adds 1 every nine pixels, and seed*31
    // shifts the whole picture.
    const uint32_t v = (i * 7 / 3) % 5 + i / 9 + seed * 31;
    switch (depth) {
      case 8: picture.pixels.push_back(v & 0xFF); break;
      // The top bit is always set on 16-bit pixels.
      case 16: picture.pixels.push_back(0x8000 | ((v * 0x123) & 0x7FFF)); break;
      // 32-bit pixels are always fully opaque (alpha 0xFF).
      default: picture.pixels.push_back(0xFF000000 | ((v * 0x10305) & 0xFFFFFF)); break;
    }
  }
  return picture;
}

ImagePalette PatternPalette(uint16_t seed) {
  ImagePalette palette;
  // 97*255 is below 0x8000, so the 256 entries stay distinct after the mask, whatever the seed
  // offset.
  for (int i = 0; i < 256; ++i) palette[i] = static_cast<uint16_t>(0x8000 | ((i * 97 + seed * 1013) & 0x7FFF));
  // Only entry 0 loses the top bit.
  palette[0] &= 0x7FFF;
  return palette;
}

}  // namespace testsupport
