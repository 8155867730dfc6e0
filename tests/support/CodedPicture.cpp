#include "support/CodedPicture.h"

namespace testsupport {

// 4 bits of id, 10 of column, 10 of row: pictures up to 1024 pixels a side.
Picture CodedPicture(uint32_t id, uint32_t width, uint32_t height) {
  Picture picture{width, height, 32, {}, false};
  picture.pixels.reserve(size_t(width) * height);
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x)
      picture.pixels.push_back(0xFF000000u | (id & 15) << 20 | (x & 1023) << 10 | (y & 1023));
  return picture;
}

Texel DecodeTexel(uint32_t argb) {
  return Texel{(argb >> 20) & 15, (argb >> 10) & 1023, argb & 1023};
}

std::vector<uint8_t> CodedImageSet(const std::vector<std::pair<uint32_t, uint32_t>>& sizes,
                                   uint32_t firstId) {
  std::vector<Picture> pictures;
  uint32_t id = firstId;
  for (const auto& [width, height] : sizes) pictures.push_back(CodedPicture(id++, width, height));
  return MakeImageSet({}, pictures);
}

}  // namespace testsupport
