/*
 * Makes 32-bit test pictures whose pixels encode where they came from. Red holds the picture id,
 * green holds x and blue holds y, each modulo 256, and alpha is opaque. DecodeTexel reverses this,
 * so x 300 reads back as 44.
 */
#include "support/CodedPicture.h"

namespace testsupport {

Picture CodedPicture(uint8_t id, uint32_t width, uint32_t height) {
  Picture picture{width, height, 32, {}, false};
  picture.pixels.reserve(size_t(width) * height);
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x)
      picture.pixels.push_back(0xFF000000u | uint32_t{id} << 16 | (x & 255) << 8 | (y & 255));
  return picture;
}

std::ostream& operator<<(std::ostream& out, const Texel& texel) {
  return out << "{picture " << texel.picture << ", x " << texel.x << ", y " << texel.y << "}";
}

Texel DecodeTexel(uint32_t argb) { return Texel{argb >> 16 & 255, argb >> 8 & 255, argb & 255}; }

std::vector<uint8_t> CodedImageSet(const std::vector<PictureSize>& sizes, uint8_t firstId) {
  std::vector<Picture> pictures;
  uint8_t id = firstId;
  // Ids count up from firstId and wrap past 255 to 0.
  for (const PictureSize& size : sizes) pictures.push_back(CodedPicture(id++, size.width, size.height));
  return MakeImageSet({}, pictures);
}

}  // namespace testsupport
