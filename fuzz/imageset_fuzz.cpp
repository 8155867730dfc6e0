// Image-set files are outside input: whatever the bytes, loading them into a
// set (reading, unpacking, uploading into textures) must stay inside the file
// and the textures, and leave each picture with a texture that holds it or none.
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "FuzzSupport.h"
#include "engine/graphics/DGraphics.h"
#include "engine/data/ImageSet.h"
#include "support/ImageSetWriter.h"

namespace {

using fuzzsupport::Check;
using testsupport::PatternPalette;
using testsupport::PatternPicture;

// Inputs are an image count byte, a palette number byte, then the file.
std::vector<std::vector<uint8_t>> Seeds() {
  const std::vector<uint8_t> files[] = {
      testsupport::MakeImageSet({}, {PatternPicture(5, 3, 16, true), PatternPicture(4, 4, 32, false)}),
      testsupport::MakeImageSet({PatternPalette(1), PatternPalette(2)},
                                {PatternPicture(7, 2, 8, true), PatternPicture(3, 3, 8, false),
                                 PatternPicture(9, 1, 24, true)}),
      testsupport::MakeImageSet({PatternPalette(3)}, {PatternPicture(0, 4, 16, true),
                                                      PatternPicture(70, 3, 16, true)}),
  };
  std::vector<std::vector<uint8_t>> seeds;
  for (const std::vector<uint8_t>& file : files) {
    seeds.push_back({4, 2});
    seeds.back().insert(seeds.back().end(), file.begin(), file.end());
  }
  return seeds;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::StartHeadless();
  static DGraphics holder;
  Check(DirectGraphicsInit(nullptr, 640, 480, true, false, false));
  fuzzsupport::WriteSeeds(Seeds(), ".dat");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // The first byte is the number of images the set was created with, the
  // second the palette asked for; the rest is the file.
  const int imageCount = data[0] % 64;
  const int paletteNumber = static_cast<int8_t>(data[1]);
  ImageSet set;
  set.Create(imageCount);
  set.LoadFromBytes(std::span<const uint8_t>(data + 2, size - 2), paletteNumber);
  for (int i = 0; i < imageCount; ++i) {
    Texture* texture = set.GetTexture(i);
    if (texture == nullptr) continue;
    const ImageRecord& record = set.images[i];
    Check(TextureWidth(texture) >= record.width && TextureHeight(texture) >= record.height);
    Check(record.pixels.empty());
  }
  Check(set.GetTexture(-1) == nullptr && set.GetTexture(imageCount) == nullptr);
  return 0;
}
