/*
 * Builds a PNG in memory from ARGB pixels without a compression library and writes it to disk.
 * EncodePng turns each row into a filter byte 0 followed by R, G, B, A bytes. It wraps those bytes
 * in a zlib stream of stored (uncompressed) deflate blocks with an Adler-32 trailer, then frames
 * the stream in IHDR, IDAT and IEND chunks checked by a table-driven CRC-32. SavePng writes the
 * encoded bytes to a file, and SaveFramePng feeds it an opaque copy of the back buffer.
 */
#include "support/Png.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdio>

#include "engine/graphics/DGraphics.h"

namespace testsupport {
namespace {

std::array<uint32_t, 256> MakeCrcTable() {
  std::array<uint32_t, 256> table{};
  for (uint32_t n = 0; n < 256; ++n) {
    uint32_t c = n;
    // Reflected CRC-32 polynomial used by PNG; each entry is the CRC of one byte after eight shift
    // steps.
    for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    table[n] = c;
  }
  return table;
}

uint32_t Crc32(const uint8_t* data, size_t size) {
  // Static local, so the table is built once, on the first call.
  static const std::array<uint32_t, 256> table = MakeCrcTable();
  uint32_t c = 0xFFFFFFFFu;
  for (size_t i = 0; i < size; ++i) c = table[(c ^ data[i]) & 0xFF] ^ (c >> 8);
  return c ^ 0xFFFFFFFFu;
}

void PutBigEndian(std::vector<uint8_t>& out, uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<uint8_t>(value >> shift));
}

void PutChunk(std::vector<uint8_t>& out, const char* type, const std::vector<uint8_t>& data) {
  PutBigEndian(out, static_cast<uint32_t>(data.size()));
  size_t start = out.size();
  out.insert(out.end(), type, type + 4);
  out.insert(out.end(), data.begin(), data.end());
  // The CRC covers the chunk type and data but not the length word, as PNG requires.
  PutBigEndian(out, Crc32(out.data() + start, out.size() - start));
}

}  // namespace

std::vector<uint8_t> EncodePng(const uint32_t* argb, int width, int height) {
  std::vector<uint8_t> raw;
  // Each row is one filter byte plus four bytes a pixel; a width of 2 gives 9 bytes a row.
  raw.reserve(static_cast<size_t>(height) * (1 + static_cast<size_t>(width) * 4));
  for (int y = 0; y < height; ++y) {
    raw.push_back(0);  // no filter
    for (int x = 0; x < width; ++x) {
      uint32_t p = argb[static_cast<size_t>(y) * width + x];
      raw.push_back(static_cast<uint8_t>(p >> 16));
      raw.push_back(static_cast<uint8_t>(p >> 8));
      raw.push_back(static_cast<uint8_t>(p));
      raw.push_back(static_cast<uint8_t>(p >> 24));
    }
  }
  // zlib stream of stored blocks, then the Adler-32 of the raw bytes.
  std::vector<uint8_t> z = {0x78, 0x01};
  size_t offset = 0;
  // A do-while, so a zero-sized image still gets one final, empty block.
  do {
    // Stored blocks hold at most 65535 bytes: 70000 raw bytes become blocks of 65535 and 4465, and
    // only the second is flagged last.
    size_t length = std::min<size_t>(65535, raw.size() - offset);
    bool last = offset + length == raw.size();
    z.push_back(last ? 1 : 0);
    z.push_back(static_cast<uint8_t>(length));
    z.push_back(static_cast<uint8_t>(length >> 8));
    // LEN is written little-endian, followed by its one's complement NLEN.
    z.push_back(static_cast<uint8_t>(~length));
    z.push_back(static_cast<uint8_t>(~length >> 8));
    z.insert(z.end(), raw.begin() + static_cast<std::ptrdiff_t>(offset),
             raw.begin() + static_cast<std::ptrdiff_t>(offset + length));
    offset += length;
  } while (offset < raw.size());
  uint32_t a = 1, b = 0;
  for (uint8_t byte : raw) {
    a = (a + byte) % 65521;
    b = (b + a) % 65521;
  }
  // The Adler-32 goes out big-endian, unlike the block lengths.
  PutBigEndian(z, (b << 16) | a);

  std::vector<uint8_t> png = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  std::vector<uint8_t> header;
  PutBigEndian(header, static_cast<uint32_t>(width));
  PutBigEndian(header, static_cast<uint32_t>(height));
  // Colour type 6 is RGBA; the three zeros are the only compression and filter methods, and no
  // interlace.
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA
  PutChunk(png, "IHDR", header);
  PutChunk(png, "IDAT", z);
  PutChunk(png, "IEND", {});
  return png;
}

bool SavePng(const std::string& nativePath, const uint32_t* argb, int width, int height) {
  std::vector<uint8_t> png = EncodePng(argb, width, height);
  FILE* file = std::fopen(nativePath.c_str(), "wb");
  if (!file) return false;
  bool ok = std::fwrite(png.data(), 1, png.size(), file) == png.size();
  // The file is closed even after a short write; success needs both a complete write and a clean
  // close.
  return std::fclose(file) == 0 && ok;
}

bool SaveFramePng(const std::string& nativePath) {
  const uint32_t* pixels = BackBufferPixels();
  if (!pixels) return false;
  // The clear leaves the back buffer's alpha at 0; the screen shows no alpha.
  std::vector<uint32_t> frame(pixels, pixels + size_t(BackBufferWidth()) * size_t(BackBufferHeight()));
  for (uint32_t& pixel : frame) pixel |= 0xFF000000u;
  return SavePng(nativePath, frame.data(), BackBufferWidth(), BackBufferHeight());
}

}  // namespace testsupport
