#pragma once
#include <cstdint>
#include <vector>

#include "support/ImageSetWriter.h"

namespace testsupport {

// A 32-bit picture whose every pixel names itself: the picture's id and the
// pixel's column and row. A frame drawn from such pictures tells, at any
// screen pixel drawn at full opacity, which picture and which source pixel
// landed there.
Picture CodedPicture(uint32_t id, uint32_t width, uint32_t height);

// What a screen pixel shows: id 0 where no coded picture was drawn.
struct Texel {
  uint32_t picture;
  uint32_t x;
  uint32_t y;
  bool operator==(const Texel&) const = default;
};
Texel DecodeTexel(uint32_t argb);

// An image-set file of coded pictures with ids 1, 2, ... of these sizes.
std::vector<uint8_t> CodedImageSet(const std::vector<std::pair<uint32_t, uint32_t>>& sizes,
                                   uint32_t firstId = 1);

}  // namespace testsupport
