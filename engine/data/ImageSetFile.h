#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/data/ImageRecord.h"

// The image-set file (little-endian, no magic, no image count):
//   signed byte paletteCount (0 or negative: no palette),
//   paletteCount palettes of 256 A1R5G5B5 entries,
//   then one record per image: width, height, stride (u32 each), depth (u8),
//   packedSize (u32), then packedSize bytes of runs or the raw pixels.
// This is the one reader of the format; the writers sit beside it.

constexpr size_t kImagePaletteBytes = 512;
constexpr size_t kImageRecordHeaderBytes = 17;

class ImageSetReader {
 public:
  explicit ImageSetReader(std::span<const uint8_t> bytes) : bytes_(bytes) {}

  // Reads the palette count and the palettes, keeping palette `paletteNumber`
  // (1-based, taken as a signed byte; a number outside 1..count chooses the
  // first). True, with `palette` filled, when the file has palettes and they
  // all lie inside the file. Must come first.
  bool ReadPalettes(int paletteNumber, uint16_t palette[256]);

  // The next picture: its header and its data. False at the first record
  // that is cut short or invalid (depth not 8, 16, 24 or 32; depth 8 without a
  // palette; a side above kLargestImageSide; stride below width; data past the
  // end of the file); every later call is false too.
  bool NextRecord(ImageRecordHeader* header, std::span<const uint8_t>* data);

  // Whether a record of this depth is read: a picture depth, and 8 bits only
  // in a file with palettes.
  static bool TakesDepth(int depth, bool hasPalette) {
    return ImageRecord::IsValidDepth(depth) && (depth != 8 || hasPalette);
  }

 private:
  std::span<const uint8_t> bytes_;
  size_t position_ = 0;
  bool palettesFit_ = false;
  bool hasPalette_ = false;
  bool stopped_ = false;
};

// Appends the palette count byte and the palettes (at most 127).
void WriteImageSetPalettes(std::vector<uint8_t>& out, std::span<const uint16_t* const> palettes);
// Appends one picture as the reader takes it: its header and its data, packed
// or raw as the record holds it (missing raw bytes are written as 0).
void WriteImageRecord(std::vector<uint8_t>& out, const ImageRecord& record);
void WriteImageRecordHeader(std::vector<uint8_t>& out, const ImageRecordHeader& header);

// The writer's side for data made by the program itself.
using ImagePalette = std::array<uint16_t, 256>;

// One picture given pixel by pixel: `width` x `height` values, top row first,
// each a palette index (depth 8), an A1R5G5B5 pixel (16) or an A8R8G8B8 pixel
// (24, 32).
struct ImagePicture {
  uint32_t width = 0;
  uint32_t height = 0;
  uint8_t depth = 16;
  std::vector<uint32_t> pixels;
  bool packed = true;  // stored run-length packed, else raw
};

// The record of a picture as the tool side makes it: raw rows of the width
// rounded up to 4 pixels (padding 0), then packed when the picture asks.
ImageRecord MakeImageRecord(const ImagePicture& picture);

// A whole image-set file: the palettes, then the pictures in number order.
std::vector<uint8_t> MakeImageSetFile(std::span<const ImagePalette> palettes,
                                      std::span<const ImagePicture> pictures);
