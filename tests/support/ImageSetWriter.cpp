#include "support/ImageSetWriter.h"

namespace testsupport {

std::vector<uint8_t> MakeImageSet(const std::vector<ImagePalette>& palettes,
                                  const std::vector<Picture>& pictures) {
  return MakeImageSetFile(palettes, pictures);
}

Picture PatternPicture(uint32_t width, uint32_t height, uint8_t depth, bool packed, uint32_t seed) {
  Picture picture{width, height, depth, {}, packed};
  for (uint32_t i = 0; i < width * height; ++i) {
    const uint32_t v = (i * 7 / 3) % 5 + i / 9 + seed * 31;
    switch (depth) {
      case 8: picture.pixels.push_back(v & 0xFF); break;
      case 16: picture.pixels.push_back(0x8000 | ((v * 0x123) & 0x7FFF)); break;
      default: picture.pixels.push_back(0xFF000000 | ((v * 0x10305) & 0xFFFFFF)); break;
    }
  }
  return picture;
}

ImagePalette PatternPalette(uint16_t seed) {
  ImagePalette palette;
  for (int i = 0; i < 256; ++i) palette[i] = static_cast<uint16_t>(0x8000 | ((i * 97 + seed * 1013) & 0x7FFF));
  palette[0] &= 0x7FFF;
  return palette;
}

}  // namespace testsupport
