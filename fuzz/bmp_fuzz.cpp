// BMP files are read by the tool side into image records and palettes.
// Whatever the bytes, a read either fills the record with a picture whose
// pixels cover exactly its sides (never more than the largest side), or fails
// and leaves the record as it was; a palette read never leaves its table.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/data/ImageRecord.h"
#include "support/BmpWriter.h"

namespace {

using fuzzsupport::Check;

// The depths a record may ask for before reading; the first byte picks one
// and whether the record brings its own palette.
constexpr uint8_t kAskedDepths[] = {0, 8, 16, 24, 32, 12};

// Inputs are the choice byte, then the file.
std::vector<std::vector<uint8_t>> Seeds() {
  const std::vector<uint32_t> colours = {0x000000, 0xF80810, 0xFFFFFF};
  const std::vector<uint8_t> files[] = {
      testsupport::MakeBmp(3, 2, 8, {0, 1, 2, 2, 1, 0}, colours),
      testsupport::MakeBmp(5, 3, 24, std::vector<uint32_t>(15, 0x123456)),
      testsupport::MakeBmp(2, 2, 32, {0x80123456, 0, 1, 0xFFFFFFFF}),
      testsupport::MakeBmp(9, 1, 4, std::vector<uint32_t>(9, 1), colours),
  };
  std::vector<std::vector<uint8_t>> seeds;
  for (const std::vector<uint8_t>& file : files) {
    for (uint8_t choice : {uint8_t{0}, uint8_t{2}, uint8_t{9}}) {
      seeds.push_back({choice});
      seeds.back().insert(seeds.back().end(), file.begin(), file.end());
    }
  }
  return seeds;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::WriteSeeds(Seeds(), ".bmp");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  const std::span<const uint8_t> file(data + 1, size - 1);
  const uint8_t asked = kAskedDepths[data[0] % std::size(kAskedDepths)];
  uint16_t shared[256] = {};
  const bool borrowing = data[0] & 0x80;

  ImageRecord record;
  record.depth = asked;
  record.width = 7;
  record.pixels.assign(3, 0xAB);
  if (borrowing) record.palette = shared;
  if (record.LoadBmp(file)) {
    Check(record.width <= kLargestImageSide && record.height <= kLargestImageSide);
    Check(record.stride >= record.width && record.stride - record.width < 4);
    Check(record.packedSize == 0);
    if (!record.pixels.empty()) Check(record.pixels.size() == ImageRecord::RawSize(record.Header()));
    if (borrowing) Check(record.palette == shared && !record.paletteOwned);
    // Packing and copying back must hold to the same sides.
    record.Pack();
    std::vector<uint32_t> texels(64 * 64);
    record.CopyToTexels(texels.data(), record.depth, 64, 64);
  } else {
    Check(record.depth == asked && record.width == 7 && record.pixels.size() == 3);
    Check(record.palette == (borrowing ? shared : nullptr));
  }

  uint16_t palette[256];
  for (uint16_t& entry : palette) entry = 0x1234;
  if (ImageRecord::ReadBmpPalette(file, palette)) Check((palette[0] & 0x8000) == 0);
  return 0;
}
