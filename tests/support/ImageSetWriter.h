#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "engine/data/ImageRecord.h"

namespace testsupport {

using ImagePalette = std::array<uint16_t, 256>;

// One picture of a fixture: `width` x `height` pixels, top row first, each a
// palette index (depth 8), an A1R5G5B5 pixel (16) or an A8R8G8B8 pixel (24, 32).
struct Picture {
  uint32_t width = 0;
  uint32_t height = 0;
  uint8_t depth = 16;
  std::vector<uint32_t> pixels;
  bool packed = true;  // stored run-length packed, else raw
};

// The record of a picture as the tool side makes it: raw rows of the width
// rounded up to 4 pixels (padding 0), then packed when the picture asks.
ImageRecord MakeImageRecord(const Picture& picture);

// An image-set file with these palettes and pictures, written by the game's
// own palette and record writers.
std::vector<uint8_t> MakeImageSet(const std::vector<ImagePalette>& palettes,
                                  const std::vector<Picture>& pictures);

// A picture whose pixels differ from their neighbours often but also form
// runs, and differ between pictures of different `seed`.
Picture PatternPicture(uint32_t width, uint32_t height, uint8_t depth, bool packed, uint32_t seed = 0);

// A palette whose entries all differ and are opaque except entry 0.
ImagePalette PatternPalette(uint16_t seed);

}  // namespace testsupport
