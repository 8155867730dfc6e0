/*
 * Reads and writes the image-set format. ReadPalettes must run first: it resets the cursor and the
 * flags, keeps one palette and moves past all of them. NextRecord then walks the records from
 * there and stays stopped after the first bad one. The writers append the count byte and palettes,
 * then each record's header and data. MakeImageRecord builds a raw record from per-pixel values,
 * and MakeImageSetFile joins palettes and records into one buffer.
 */
#include "engine/data/ImageSetFile.h"

#include <algorithm>

#include "platform/LittleEndian.h"

bool ImageSetReader::ReadPalettes(int paletteNumber, uint16_t palette[256]) {
  position_ = 0;
  palettesFit_ = false;
  hasPalette_ = false;
  stopped_ = false;
  if (bytes_.empty()) return false;
  const int count = static_cast<int8_t>(bytes_[0]);
  position_ = 1;
  // A count of 0 or below still lets records be read, but hasPalette_ stays false, so every 8-bit
  // record is refused.
  if (count <= 0) {
    palettesFit_ = true;
    return false;
  }
  // Palettes cut short leave palettesFit_ false, so every later NextRecord call fails as well.
  if (uint64_t(count) * kImagePaletteBytes > bytes_.size() - position_) return false;
  palettesFit_ = true;
  hasPalette_ = true;
  const int number = static_cast<int8_t>(paletteNumber);
  // Example: paletteNumber 300 becomes 44 as a signed byte; with 3 palettes that is out of range,
  // so palette 1 is kept.
  const int chosen = number >= 1 && number <= count ? number : 1;
  const uint8_t* entries = bytes_.data() + position_ + size_t(chosen - 1) * kImagePaletteBytes;
  for (size_t i = 0; i < kImagePaletteBytes / 2; ++i) palette[i] = ReadLe16(entries + 2 * i);
  // Skips every palette, not just the chosen one, so the cursor lands on the first record.
  position_ += size_t(count) * kImagePaletteBytes;
  return true;
}

bool ImageSetReader::NextRecord(ImageRecordHeader* header, std::span<const uint8_t>* data) {
  // position_ never passes the end of bytes_, so this subtraction cannot wrap.
  if (stopped_ || !palettesFit_ || bytes_.size() - position_ < kImageRecordHeaderBytes) {
    stopped_ = true;
    return false;
  }
  const uint8_t* at = bytes_.data() + position_;
  ImageRecordHeader read;
  read.width = ReadLe32(at);
  read.height = ReadLe32(at + 4);
  read.stride = ReadLe32(at + 8);
  read.depth = at[12];
  read.packedSize = ReadLe32(at + 13);
  const size_t left = bytes_.size() - position_ - kImageRecordHeaderBytes;
  const bool valid = TakesDepth(read.depth, hasPalette_) &&
                     read.width <= kLargestImageSide && read.height <= kLargestImageSide &&
                     read.stride >= read.width && ImageRecord::DataSize(read) <= left;
  if (!valid) {
    stopped_ = true;
    return false;
  }
  const size_t size = static_cast<size_t>(ImageRecord::DataSize(read));
  *header = read;
  *data = bytes_.subspan(position_ + kImageRecordHeaderBytes, size);
  // The cursor only moves after a record has passed every check.
  position_ += kImageRecordHeaderBytes + size;
  return true;
}

void WriteImageSetPalettes(std::vector<uint8_t>& out, std::span<const uint16_t* const> palettes) {
  // The cap keeps the count byte positive: 128 would read back as -128, meaning no palette.
  const size_t count = std::min<size_t>(palettes.size(), 127);
  out.push_back(static_cast<uint8_t>(count));
  for (size_t i = 0; i < count; ++i)
    for (size_t entry = 0; entry < kImagePaletteBytes / 2; ++entry) AppendLe<uint16_t>(out, palettes[i][entry]);
}

void WriteImageRecordHeader(std::vector<uint8_t>& out, const ImageRecordHeader& header) {
  AppendLe<uint32_t>(out, header.width);
  AppendLe<uint32_t>(out, header.height);
  AppendLe<uint32_t>(out, header.stride);
  out.push_back(header.depth);
  AppendLe<uint32_t>(out, header.packedSize);
}

void WriteImageRecord(std::vector<uint8_t>& out, const ImageRecord& record) {
  const ImageRecordHeader header = record.Header();
  WriteImageRecordHeader(out, header);
  const size_t size = static_cast<size_t>(ImageRecord::DataSize(header));
  // Pixels longer than the header's data size are cut at that size.
  const size_t have = std::min(size, record.pixels.size());
  out.insert(out.end(), record.pixels.begin(), record.pixels.begin() + have);
  out.insert(out.end(), size - have, 0);
}

ImageRecord MakeImageRecord(const ImagePicture& picture) {
  ImageRecord record;
  record.depth = picture.depth;
  record.width = picture.width;
  record.height = picture.height;
  // The row length is rounded up to a multiple of 4 pixels, for example width 5 gives stride 8 and
  // width 8 stays 8.
  record.stride = (picture.width + 3) & ~3u;
  const uint32_t size = ImageRecord::BytesPerPixel(picture.depth);
  // Zero-filled first, so the padding columns past the width stay 0.
  record.pixels.assign(size_t(record.stride) * picture.height * size, 0);
  // Pixels are stored little-endian, as the reader takes them.
  for (uint32_t row = 0; row < picture.height; ++row) {
    for (uint32_t column = 0; column < picture.width; ++column) {
      uint8_t* at = record.pixels.data() + (size_t(row) * record.stride + column) * size;
      const uint32_t value = picture.pixels[size_t(row) * picture.width + column];
      if (size == 1) at[0] = static_cast<uint8_t>(value);
      else if (size == 2) WriteLe<uint16_t>(at, static_cast<uint16_t>(value));
      else WriteLe<uint32_t>(at, value);
    }
  }
  if (picture.packed) record.Pack();
  return record;
}

std::vector<uint8_t> MakeImageSetFile(std::span<const ImagePalette> palettes,
                                      std::span<const ImagePicture> pictures) {
  std::vector<const uint16_t*> entries;
  for (const ImagePalette& palette : palettes) entries.push_back(palette.data());
  std::vector<uint8_t> out;
  WriteImageSetPalettes(out, entries);
  for (const ImagePicture& picture : pictures) WriteImageRecord(out, MakeImageRecord(picture));
  return out;
}
