#pragma once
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
