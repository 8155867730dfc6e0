// Image-set files are outside input: whatever the bytes, reading them and
// unpacking every picture into texels of its texture's size must stay inside
// the file and the texels.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <span>
#include <string>
#include <vector>

#include "engine/ImageRecord.h"
#include "engine/ImageSetFile.h"
#include "support/ImageSetWriter.h"

namespace {

using testsupport::PatternPalette;
using testsupport::PatternPicture;

// Inputs are an image count byte, a palette number byte, then the file.
void WriteSeeds(const std::string& folder) {
  const std::vector<uint8_t> files[] = {
      testsupport::MakeImageSet({}, {PatternPicture(5, 3, 16, true), PatternPicture(4, 4, 32, false)}),
      testsupport::MakeImageSet({PatternPalette(1), PatternPalette(2)},
                                {PatternPicture(7, 2, 8, true), PatternPicture(3, 3, 8, false),
                                 PatternPicture(9, 1, 24, true)}),
      testsupport::MakeImageSet({PatternPalette(3)}, {PatternPicture(0, 4, 16, true),
                                                      PatternPicture(70, 3, 16, true)}),
  };
  int number = 0;
  for (const std::vector<uint8_t>& file : files) {
    std::ofstream out(folder + "/seed" + std::to_string(number++) + ".dat", std::ios::binary);
    const char prefix[2] = {4, 2};
    out.write(prefix, 2);
    out.write(reinterpret_cast<const char*>(file.data()), static_cast<std::streamsize>(file.size()));
  }
}

uint32_t TextureSide(uint32_t side) {
  uint32_t rounded = 1;
  while (rounded < side) rounded <<= 1;
  return side <= 1 ? side : rounded;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* seeds = std::getenv("VELMORA_FUZZ_SEEDS")) WriteSeeds(seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  // The first byte is the number of images the set was created with, the
  // second the palette asked for; the rest is the file.
  const int imageCount = data[0] % 64;
  const int paletteNumber = static_cast<int8_t>(data[1]);
  ImageSetReader reader(std::span<const uint8_t>(data + 2, size - 2));
  uint16_t palette[256];
  const bool hasPalette = reader.ReadPalettes(paletteNumber, palette);

  std::vector<uint32_t> texels;
  for (int i = 0; i < imageCount; ++i) {
    ImageRecordHeader header;
    std::span<const uint8_t> bytes;
    if (!reader.NextRecord(&header, &bytes)) break;
    ImageRecord record;
    record.palette = hasPalette ? palette : nullptr;
    if (!record.Assign(header, bytes.data(), bytes.size())) break;
    const uint32_t width = TextureSide(record.width);
    const uint32_t height = TextureSide(record.height);
    if (width == 0 || height == 0) continue;
    texels.assign(size_t(width) * height, 0);
    record.CopyToTexels(texels.data(), record.depth, static_cast<int>(width), static_cast<int>(height));
  }
  return 0;
}
