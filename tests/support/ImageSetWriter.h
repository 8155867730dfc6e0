#pragma once
#include <cstdint>
#include <vector>

#include "engine/data/ImageSetFile.h"

// Fixture image sets, written by the game's own image-set writer.
namespace testsupport {

using ::ImagePalette;
using ::MakeImageRecord;
using Picture = ::ImagePicture;

std::vector<uint8_t> MakeImageSet(const std::vector<ImagePalette>& palettes,
                                  const std::vector<Picture>& pictures);

// A picture whose pixels differ from their neighbours often but also form
// runs, and differ between pictures of different `seed`.
Picture PatternPicture(uint32_t width, uint32_t height, uint8_t depth, bool packed, uint32_t seed = 0);

// A palette whose entries all differ and are opaque except entry 0.
ImagePalette PatternPalette(uint16_t seed);

}  // namespace testsupport
