#include "engine/data/ImageRecord.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string>
#include <utility>

#include "engine/Log.h"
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

// The BMP layout the reader takes: a 14-byte file header, an information
// header of at least 40 bytes (the later, longer ones keep its fields where
// they are), the colour table right after it, then uncompressed rows.
constexpr size_t kBmpFileHeaderBytes = 14;
constexpr uint32_t kBmpInfoHeaderBytes = 40;
constexpr size_t kBmpHeaderSize = kBmpFileHeaderBytes + kBmpInfoHeaderBytes;
constexpr uint32_t kBmpUncompressed = 0;

struct BmpHeader {
  uint32_t dataOffset = 0;
  uint32_t tableOffset = 0;  // the colour table follows the information header
  uint32_t width = 0;
  uint32_t height = 0;
  bool topDown = false;      // a negative height: rows stored top row first
  uint8_t bits = 0;
  uint32_t compression = 0;
};

// The headers of a file that begins with "BM"; the reason it is refused for
// anything shorter or with an information header too short to hold the
// fields read here, else null.
const char* ReadBmpHeader(std::span<const uint8_t> file, BmpHeader* header) {
  if (file.size() < 2 || file[0] != 'B' || file[1] != 'M') return "it is not a BMP file";
  if (file.size() < kBmpHeaderSize) return "its headers are cut short";
  const uint8_t* bytes = file.data();
  const uint32_t infoBytes = ReadLe32(bytes + 14);
  if (infoBytes < kBmpInfoHeaderBytes) return "its information header is shorter than 40 bytes";
  header->dataOffset = ReadLe32(bytes + 10);
  header->tableOffset = static_cast<uint32_t>(
      std::min<uint64_t>(kBmpFileHeaderBytes + uint64_t(infoBytes), std::numeric_limits<uint32_t>::max()));
  header->width = ReadLe32(bytes + 18);
  const auto height = ReadLe<int32_t>(bytes + 22);
  header->topDown = height < 0;
  header->height = height < 0 ? static_cast<uint32_t>(-int64_t(height)) : static_cast<uint32_t>(height);
  header->bits = bytes[28];
  header->compression = ReadLe32(bytes + 30);
  return nullptr;
}

uint16_t ToA1R5G5B5(uint8_t blue, uint8_t green, uint8_t red) {
  return static_cast<uint16_t>((blue >> 3) | (green >> 3) << 5 | (red >> 3) << 10 | 0x8000);
}

uint32_t ToA8R8G8B8(uint8_t blue, uint8_t green, uint8_t red) {
  return uint32_t(blue) | uint32_t(green) << 8 | uint32_t(red) << 16 | 0xFF000000u;
}

// The colour table of a paletted file (2^bits entries of blue, green, red and
// a spare byte) as opaque 16- and 32-bit colours; entries it lacks stay 0.
// False when the table runs past the end of the file.
bool ReadColourTable(std::span<const uint8_t> file, const BmpHeader& header, uint16_t table16[256],
                     uint32_t table32[256]) {
  const size_t entries = size_t(1) << header.bits;
  if (header.tableOffset > file.size() || entries * 4 > file.size() - header.tableOffset) return false;
  for (size_t i = 0; i < entries; ++i) {
    const uint8_t* entry = file.data() + header.tableOffset + i * 4;
    table16[i] = ToA1R5G5B5(entry[0], entry[1], entry[2]);
    table32[i] = ToA8R8G8B8(entry[0], entry[1], entry[2]);
  }
  return true;
}

}  // namespace

bool ImageRecord::ReadBmpPalette(const char* path, uint16_t palette[256]) {
  std::vector<uint8_t> file;
  return platform::ReadWholeFile(path, file) && ReadBmpPalette(file, palette);
}

bool ImageRecord::ReadBmpPalette(std::span<const uint8_t> file, uint16_t palette[256]) {
  BmpHeader header;
  if (ReadBmpHeader(file, &header) || header.bits > 8) return false;
  uint16_t table16[256] = {};
  uint32_t table32[256] = {};
  if (!ReadColourTable(file, header, table16, table32)) return false;
  std::copy(table16, table16 + 256, palette);
  palette[0] &= 0x7FFF;  // entry 0 is transparent
  return true;
}

bool ImageRecord::LoadBmp(const char* path) {
  std::vector<uint8_t> file;
  std::string refusal;
  if (!platform::ReadWholeFile(path, file)) {
    // A picture that is not there is no picture: a folder of numbered
    // pictures ends at the first one missing.
    if (!platform::FileExists(path)) return false;
    refusal = "it cannot be read whole (unreadable, or larger than 64 MB)";
  } else {
    refusal = TakeBmp(file);
  }
  if (refusal.empty()) return true;
  LogError(("Picture \"" + std::string(path) + "\" refused: " + refusal).c_str());
  return false;
}

bool ImageRecord::LoadBmp(std::span<const uint8_t> file) { return TakeBmp(file).empty(); }

std::string ImageRecord::TakeBmp(std::span<const uint8_t> file) {
  BmpHeader header;
  if (const char* refusal = ReadBmpHeader(file, &header)) return refusal;
  const uint8_t bits = header.bits;
  // Only uncompressed rows of the conversions below are read, and only
  // pictures a texture can hold; anything else is refused.
  if (bits != 8 && bits != 24 && bits != 32)
    return "it has " + std::to_string(bits) + (bits == 1 ? " bit" : " bits") +
           " per pixel; only 8, 24 and 32 are read";
  if (header.compression != kBmpUncompressed)
    return "its rows are compressed or laid out by bit masks (compression " +
           std::to_string(header.compression) + "); only plain rows are read";
  if (header.width > kLargestImageSide || header.height > kLargestImageSide)
    return "it is " + std::to_string(header.width) + " by " + std::to_string(header.height) +
           " pixels; at most 2048 a side are read";

  int target = depth;
  if (target == 0) target = std::max<int>(bits, 8);
  if (target == 32 && bits <= 24) target = 24;
  if (bits == 32) target = 32;
  if (bits == 24 && target == 8) return "a 24-bit picture cannot be read as palette indices";

  // With the sides bounded, every size below fits easily in 64 bits.
  const uint32_t sourceWidth = header.width;
  const uint32_t sourceHeight = header.height;
  const uint64_t newStride = (uint64_t(sourceWidth) + 3) & ~uint64_t(3);
  const uint64_t rowBytes = ((uint64_t(bits) * sourceWidth / 8) + 3) & ~uint64_t(3);
  if (header.dataOffset > file.size() || rowBytes * sourceHeight > file.size() - header.dataOffset)
    return "its rows run past the end of the file";

  // The colour table of a paletted source: the record's own palette when it
  // has none, and the tables that turn indices into 16- or 32-bit texels.
  std::unique_ptr<uint16_t[]> builtPalette;
  uint16_t table16[256] = {};
  uint32_t table32[256] = {};
  if (bits <= 8) {
    if (!ReadColourTable(file, header, table16, table32))
      return "its colour table runs past the end of the file";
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
      const uint8_t* source = file.data() + header.dataOffset + r * rowBytes;
      // Rows are stored bottom row first unless the height says otherwise.
      const uint64_t row = header.topDown ? r : uint64_t(sourceHeight) - 1 - r;
      uint8_t* line = raw.data() + row * newStride * size;
      for (uint32_t column = 0; column < sourceWidth; ++column) {
        uint8_t* out = line + uint64_t(column) * size;
        if (target == 8) {
          out[0] = source[column];
        } else if (target == 32) {
          std::copy_n(source + uint64_t(column) * 4, 4, out);  // stored as the record keeps it
        } else if (bits <= 8) {
          const uint8_t index = source[column];
          if (target == 16) WriteLe<uint16_t>(out, table16[index]);
          else WriteLe<uint32_t>(out, table32[index]);
        } else {
          const uint8_t* bgr = source + uint64_t(column) * 3;
          const bool black = bgr[0] == 0 && bgr[1] == 0 && bgr[2] == 0;  // pure black is transparent
          if (target == 16) WriteLe<uint16_t>(out, black ? 0 : ToA1R5G5B5(bgr[0], bgr[1], bgr[2]));
          else WriteLe<uint32_t>(out, black ? 0 : ToA8R8G8B8(bgr[0], bgr[1], bgr[2]));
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
  return {};
}

bool ImageRecord::MakeOpaque16() {
  if (packedSize != 0 || pixels.empty() || pixels.size() < RawSize(Header())) return false;
  if (depth != 8 && depth != 24 && depth != 32) return false;
  if (depth == 8 && palette == nullptr) return false;
  const uint32_t size = BytesPerPixel(depth);
  const uint64_t count = uint64_t(stride) * height;
  std::vector<uint8_t> opaque(count * 2);
  for (uint64_t i = 0; i < count; ++i) {
    const uint8_t* pixel = pixels.data() + i * size;
    // The palette and the 32-bit pixels carry a key in their alpha; drop it.
    const uint16_t colour = depth == 8 ? static_cast<uint16_t>(palette[pixel[0]] | 0x8000)
                                       : ToA1R5G5B5(pixel[0], pixel[1], pixel[2]);
    WriteLe<uint16_t>(opaque.data() + i * 2, colour);
  }
  pixels = std::move(opaque);
  depth = 16;
  return true;
}
