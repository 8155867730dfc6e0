#include "engine/data/ImageRecord.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>

#include "platform/LittleEndian.h"
#include "platform/Files.h"

namespace {

// Run-length packing with counts and values of one width. A run ends when
// the pixel changes or the count field is full.
template <typename Count, typename Value>
std::vector<uint8_t> PackRuns(const ImageRecord& record) {
  constexpr uint64_t kLargestCount = std::numeric_limits<Count>::max();
  const uint8_t* raw = record.pixels.data();
  std::vector<uint8_t> out;
  Value current = ReadLe<Value>(raw);
  uint64_t count = 0;
  for (uint32_t row = 0; row < record.height; ++row) {
    const uint8_t* line = raw + uint64_t(row) * record.stride * sizeof(Value);
    for (uint32_t column = 0; column < record.width; ++column) {
      Value pixel = ReadLe<Value>(line + uint64_t(column) * sizeof(Value));
      if (pixel == current && count < kLargestCount) {
        ++count;
      } else {
        AppendLe<Count>(out, static_cast<Count>(count));
        AppendLe<Value>(out, current);
        current = pixel;
        count = 1;
      }
    }
  }
  AppendLe<Count>(out, static_cast<Count>(count));
  AppendLe<Value>(out, current);
  return out;
}

// Copies a picture into texels through `map` (the palette for 8-bit
// pictures). Raw data is read at `stride` per row; run-length data is walked
// run by run, reading a run only when a pixel needs it, skipping runs of count
// 0 and never passing the packed bytes; pixels no run reaches become 0.
template <typename Texel, typename Count, typename Value, typename Map>
void CopyPixels(const ImageRecord& record, Texel* texels, uint32_t texelsPerRow, uint32_t texelRows,
                Map map) {
  const uint32_t rows = std::min(record.height, texelRows);
  const uint32_t columns = std::min(record.width, texelsPerRow);
  const uint8_t* data = record.pixels.data();

  if (record.packedSize == 0) {
    if (record.pixels.size() < ImageRecord::RawSize(record.Header())) return;
    for (uint32_t row = 0; row < rows; ++row) {
      const uint8_t* line = data + uint64_t(row) * record.stride * sizeof(Value);
      Texel* out = texels + uint64_t(row) * texelsPerRow;
      for (uint32_t column = 0; column < columns; ++column)
        out[column] = map(ReadLe<Value>(line + uint64_t(column) * sizeof(Value)));
    }
    return;
  }

  constexpr size_t kRunSize = sizeof(Count) + sizeof(Value);
  const size_t limit = std::min<size_t>(record.packedSize, record.pixels.size());
  size_t cursor = 0;
  uint64_t left = 0;  // pixels left in the current run
  Texel value = 0;
  for (uint32_t row = 0; row < rows; ++row) {
    Texel* out = texels + uint64_t(row) * texelsPerRow;
    for (uint32_t column = 0; column < record.width; ++column) {
      while (left == 0 && cursor + kRunSize <= limit) {
        left = ReadLe<Count>(data + cursor);
        value = map(ReadLe<Value>(data + cursor + sizeof(Count)));
        cursor += kRunSize;
      }
      if (left == 0) value = 0;
      else --left;
      if (column < columns) out[column] = value;
    }
  }
}

}  // namespace

ImageRecord::ImageRecord(ImageRecord&& other) noexcept { *this = std::move(other); }

ImageRecord& ImageRecord::operator=(ImageRecord&& other) noexcept {
  if (this == &other) return *this;
  depth = other.depth;
  width = other.width;
  height = other.height;
  stride = other.stride;
  packedSize = other.packedSize;
  palette = other.palette;
  paletteOwned = other.paletteOwned;
  pixels = std::move(other.pixels);
  streamed = other.streamed;
  ownedPalette_ = std::move(other.ownedPalette_);
  other.pixels.clear();
  other.palette = nullptr;
  other.paletteOwned = false;
  other.packedSize = 0;
  return *this;
}

void ImageRecord::Clear() {
  Free();
  depth = 0;
  width = 0;
  height = 0;
  stride = 0;
  packedSize = 0;
}

void ImageRecord::Reset(int newDepth) {
  Clear();
  depth = IsValidDepth(newDepth) ? static_cast<uint8_t>(newDepth) : 0;
}

void ImageRecord::Free() {
  pixels.clear();
  pixels.shrink_to_fit();
  packedSize = 0;
  ownedPalette_.reset();
  palette = nullptr;
  paletteOwned = false;
}

void ImageRecord::FreePixels() {
  pixels.clear();
  pixels.shrink_to_fit();
}

uint32_t ImageRecord::BytesPerPixel(int depth) {
  switch (depth) {
    case 8: return 1;
    case 16: return 2;
    case 24:
    case 32: return 4;
    default: return 0;
  }
}

uint64_t ImageRecord::RawSize(const ImageRecordHeader& header) {
  return uint64_t(header.stride) * header.height * BytesPerPixel(header.depth);
}

uint64_t ImageRecord::DataSize(const ImageRecordHeader& header) {
  return header.packedSize != 0 ? header.packedSize : RawSize(header);
}

ImageRecordHeader ImageRecord::Header() const {
  return ImageRecordHeader{width, height, stride, depth, packedSize};
}

bool ImageRecord::Assign(const ImageRecordHeader& header, const uint8_t* data, size_t size) {
  if (!IsValidDepth(header.depth) || DataSize(header) != size) return false;
  width = header.width;
  height = header.height;
  stride = header.stride;
  depth = header.depth;
  packedSize = header.packedSize;
  pixels.assign(data, data + size);
  return true;
}

void ImageRecord::Pack() {
  if (packedSize != 0 || pixels.empty() || width == 0 || height == 0) return;
  if (stride < width || pixels.size() < RawSize(Header())) return;
  std::vector<uint8_t> packed;
  switch (depth) {
    case 8: packed = PackRuns<uint8_t, uint8_t>(*this); break;
    case 16: packed = PackRuns<uint16_t, uint16_t>(*this); break;
    case 24:
    case 32: packed = PackRuns<uint32_t, uint32_t>(*this); break;
    default: return;
  }
  pixels = std::move(packed);
  packedSize = static_cast<uint32_t>(pixels.size());
}

void ImageRecord::CopyToTexels(void* texels, int textureDepth, int texelsPerRow, int texelRows) const {
  if (texels == nullptr || textureDepth != depth || texelsPerRow <= 0 || texelRows <= 0) return;
  if (pixels.empty()) return;
  const auto perRow = static_cast<uint32_t>(texelsPerRow);
  const auto rows = static_cast<uint32_t>(texelRows);
  switch (depth) {
    case 8: {
      if (palette == nullptr) return;
      const uint16_t* entries = palette;
      CopyPixels<uint16_t, uint8_t, uint8_t>(*this, static_cast<uint16_t*>(texels), perRow, rows,
                                             [entries](uint8_t index) { return entries[index]; });
      break;
    }
    case 16:
      CopyPixels<uint16_t, uint16_t, uint16_t>(*this, static_cast<uint16_t*>(texels), perRow, rows,
                                               [](uint16_t pixel) { return pixel; });
      break;
    case 24:
    case 32:
      CopyPixels<uint32_t, uint32_t, uint32_t>(*this, static_cast<uint32_t*>(texels), perRow, rows,
                                               [](uint32_t pixel) { return pixel; });
      break;
    default: break;
  }
}

namespace {

constexpr size_t kBmpHeaderSize = 54;  // file header and a 40-byte information header
constexpr size_t kBmpColourTable = 54;

uint16_t ToA1R5G5B5(uint8_t blue, uint8_t green, uint8_t red) {
  return static_cast<uint16_t>((blue >> 3) | (green >> 3) << 5 | (red >> 3) << 10 | 0x8000);
}

uint32_t ToA8R8G8B8(uint8_t blue, uint8_t green, uint8_t red) {
  return uint32_t(blue) | uint32_t(green) << 8 | uint32_t(red) << 16 | 0xFF000000u;
}

}  // namespace

bool ImageRecord::ReadBmpPalette(const char* path, uint16_t palette[256]) {
  std::vector<uint8_t> file;
  if (!platform::ReadWholeFile(path, file)) return false;
  if (file.size() < kBmpHeaderSize || file[0] != 'B' || file[1] != 'M') return false;
  const uint8_t bits = file[28];
  if (bits > 8) return false;
  const size_t entries = size_t(1) << bits;
  if (kBmpColourTable + entries * 4 > file.size()) return false;
  std::fill(palette, palette + 256, uint16_t(0));
  for (size_t i = 0; i < entries; ++i) {
    const uint8_t* entry = file.data() + kBmpColourTable + i * 4;
    palette[i] = ToA1R5G5B5(entry[0], entry[1], entry[2]);
  }
  palette[0] &= 0x7FFF;
  return true;
}

bool ImageRecord::LoadBmp(const char* path) {
  std::vector<uint8_t> file;
  if (!platform::ReadWholeFile(path, file)) return false;
  if (file.size() < kBmpHeaderSize || file[0] != 'B' || file[1] != 'M') return false;
  const uint8_t* bytes = file.data();
  const uint32_t dataOffset = ReadLe<uint32_t>(bytes + 10);
  const uint32_t sourceWidth = ReadLe<uint32_t>(bytes + 18);
  const uint32_t sourceHeight = ReadLe<uint32_t>(bytes + 22);
  const uint8_t bits = bytes[28];
  // Only the conversions below are made; any other source is refused.
  if (bits != 8 && bits != 24 && bits != 32) return false;

  int target = depth;
  if (target == 0) target = std::max<int>(bits, 8);
  if (target == 32 && bits <= 24) target = 24;
  if (bits == 32) target = 32;
  if (bits == 24 && target == 8) return false;

  const uint64_t newStride = (uint64_t(sourceWidth) + 3) & ~uint64_t(3);
  if (newStride > std::numeric_limits<uint32_t>::max()) return false;
  const uint64_t rowBytes = ((uint64_t(bits) * sourceWidth / 8) + 3) & ~uint64_t(3);
  if (dataOffset > file.size() || rowBytes * sourceHeight > file.size() - dataOffset) return false;

  // The colour table of a paletted source: the record's own palette when it
  // has none, and the tables that turn indices into 16- or 32-bit texels.
  std::unique_ptr<uint16_t[]> builtPalette;
  uint16_t table16[256] = {};
  uint32_t table32[256] = {};
  if (bits <= 8) {
    const size_t entries = size_t(1) << bits;
    if (kBmpColourTable + entries * 4 > file.size()) return false;
    for (size_t i = 0; i < entries; ++i) {
      const uint8_t* entry = bytes + kBmpColourTable + i * 4;
      table16[i] = ToA1R5G5B5(entry[0], entry[1], entry[2]);
      table32[i] = ToA8R8G8B8(entry[0], entry[1], entry[2]);
    }
    table16[0] &= 0x7FFF;  // entry 0 is transparent
    table32[0] &= 0x00FFFFFF;
    if (palette == nullptr) {
      builtPalette = std::make_unique<uint16_t[]>(256);
      std::copy(table16, table16 + 256, builtPalette.get());
    }
  }

  std::vector<uint8_t> raw;
  if (IsValidDepth(target) && sourceWidth != 0) {
    const uint32_t size = BytesPerPixel(target);
    raw.assign(newStride * sourceHeight * size, 0);
    for (uint32_t r = 0; r < sourceHeight; ++r) {
      const uint8_t* source = bytes + dataOffset + r * rowBytes;
      uint8_t* line = raw.data() + (uint64_t(sourceHeight) - 1 - r) * newStride * size;
      for (uint32_t column = 0; column < sourceWidth; ++column) {
        uint8_t* out = line + uint64_t(column) * size;
        if (target == 8) {
          out[0] = source[column];
        } else if (target == 32) {
          std::memcpy(out, source + uint64_t(column) * 4, 4);
        } else if (bits <= 8) {
          const uint8_t index = source[column];
          if (target == 16) std::memcpy(out, &table16[index], 2);
          else std::memcpy(out, &table32[index], 4);
        } else {
          const uint8_t* bgr = source + uint64_t(column) * 3;
          const bool black = bgr[0] == 0 && bgr[1] == 0 && bgr[2] == 0;  // pure black is transparent
          if (target == 16) {
            uint16_t pixel = black ? 0 : ToA1R5G5B5(bgr[0], bgr[1], bgr[2]);
            std::memcpy(out, &pixel, 2);
          } else {
            uint32_t pixel = black ? 0 : ToA8R8G8B8(bgr[0], bgr[1], bgr[2]);
            std::memcpy(out, &pixel, 4);
          }
        }
      }
    }
  }

  if (builtPalette) {
    ownedPalette_ = std::move(builtPalette);
    palette = ownedPalette_.get();
    paletteOwned = true;
  }
  depth = static_cast<uint8_t>(target);
  width = sourceWidth;
  height = sourceHeight;
  stride = static_cast<uint32_t>(newStride);
  packedSize = 0;
  pixels = std::move(raw);
  return true;
}
