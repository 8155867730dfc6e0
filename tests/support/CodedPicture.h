#pragma once
#include <cstdint>
#include <ostream>
#include <vector>

#include "support/ImageSetWriter.h"

namespace testsupport {

// A 32-bit opaque picture whose every pixel names itself: red is the
// picture's id (1 to 255), green and blue the pixel's column and row, each
// modulo 256. A frame drawn from such pictures tells, at any screen pixel
// drawn untinted at full opacity, which picture and which source pixel landed
// there; a grey tint scales the id in red.
Picture CodedPicture(uint8_t id, uint32_t width, uint32_t height);

// What a screen pixel shows: picture 0 where no coded picture was drawn.
// Columns and rows are known modulo 256 only, and compare so.
struct Texel {
  uint32_t picture;
  uint32_t x;
  uint32_t y;
  bool operator==(const Texel& other) const {
    return picture == other.picture && (x & 255) == (other.x & 255) && (y & 255) == (other.y & 255);
  }
};
std::ostream& operator<<(std::ostream& out, const Texel& texel);
Texel DecodeTexel(uint32_t argb);

// An image-set file of coded pictures of these sizes, with ids `firstId`,
// `firstId` + 1, ... in order.
struct PictureSize {
  uint32_t width;
  uint32_t height;
};
std::vector<uint8_t> CodedImageSet(const std::vector<PictureSize>& sizes, uint8_t firstId = 1);

}  // namespace testsupport
