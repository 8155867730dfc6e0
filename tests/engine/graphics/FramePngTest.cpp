/*
 * Checks testsupport::EncodePng on a 3 by 2 frame by walking its output byte by byte. The output
 * must start with the PNG signature, followed by IHDR, IDAT and IEND chunks with valid CRCs. The
 * IDAT must be a zlib stream with one stored block, holding each row as filter byte 0 followed by
 * red, green, blue and alpha.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "support/Png.h"

namespace {

// Reads four bytes at the offset with the most significant byte first, the order PNG uses for
// lengths and sizes.
uint32_t BigEndian(const std::vector<uint8_t>& bytes, size_t at) {
  return uint32_t{bytes[at]} << 24 | uint32_t{bytes[at + 1]} << 16 | uint32_t{bytes[at + 2]} << 8 |
         bytes[at + 3];
}

// Reads the chunks back, checking each CRC, and undoes the stored blocks.
TEST(FramePng, HoldsTheFrameAsRgbaRowsInValidChunks) {
  const uint32_t pixels[] = {0xFF102030u, 0x80405060u, 0x00708090u, 0xFFA0B0C0u,
                             0x01020304u, 0x05060708u};
  std::vector<uint8_t> png = testsupport::EncodePng(pixels, 3, 2);
  const uint8_t signature[] = {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A};
  ASSERT_TRUE(std::equal(signature, signature + 8, png.begin()));

  // A bitwise CRC-32 with the reflected polynomial 0xEDB88320, taken over the chunk type and data.
  auto crc = [](const uint8_t* data, size_t size) {
    uint32_t c = 0xFFFFFFFFu;
    for (size_t i = 0; i < size; ++i) {
      c ^= data[i];
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
    }
    return c ^ 0xFFFFFFFFu;
  };
  std::vector<std::string> types;
  std::vector<uint8_t> idat, ihdr;
  // Each chunk is length, type, data and CRC, so the next chunk starts 12 + length bytes on.
  for (size_t at = 8; at < png.size();) {
    uint32_t length = BigEndian(png, at);
    std::string type(png.begin() + at + 4, png.begin() + at + 8);
    ASSERT_EQ(BigEndian(png, at + 8 + length), crc(png.data() + at + 4, length + 4)) << type;
    std::vector<uint8_t> data(png.begin() + at + 8, png.begin() + at + 8 + length);
    if (type == "IHDR") ihdr = data;
    if (type == "IDAT") idat = data;
    types.push_back(type);
    at += 12 + length;
  }
  EXPECT_EQ(types, (std::vector<std::string>{"IHDR", "IDAT", "IEND"}));
  ASSERT_EQ(ihdr.size(), 13u);
  EXPECT_EQ(BigEndian(ihdr, 0), 3u);
  EXPECT_EQ(BigEndian(ihdr, 4), 2u);
  EXPECT_EQ(ihdr[8], 8);  // bits a channel
  EXPECT_EQ(ihdr[9], 6);  // RGBA

  ASSERT_GE(idat.size(), 2u + 5u + 4u);
  EXPECT_EQ((idat[0] * 256 + idat[1]) % 31, 0);  // zlib header check
  ASSERT_EQ(idat[2], 1);                         // one final stored block
  // The stored-block length is little-endian: 2 rows × (1 filter byte + 3 pixels × 4) = 26,
  // followed by its one's complement.
  size_t length = idat[3] | idat[4] << 8;
  EXPECT_EQ(length, 2u * (1 + 3 * 4));
  EXPECT_EQ((idat[5] | idat[6] << 8), static_cast<int>(~length & 0xFFFF));
  std::vector<uint8_t> rows(idat.begin() + 7, idat.begin() + 7 + length);
  ASSERT_EQ(rows.size(), length);
  // Each row: filter byte 0, then red, green, blue, alpha.
  EXPECT_EQ(rows[0], 0);
  // The input 0x80405060 comes out as 40 50 60 80, because its top byte is alpha and moves to the
  // end.
  EXPECT_EQ(std::vector<uint8_t>(rows.begin() + 1, rows.begin() + 13),
            std::vector<uint8_t>({0x10, 0x20, 0x30, 0xFF, 0x40, 0x50, 0x60, 0x80, 0x70, 0x80, 0x90, 0x00}));
  EXPECT_EQ(rows[13], 0);
  EXPECT_EQ(std::vector<uint8_t>(rows.begin() + 14, rows.end()),
            std::vector<uint8_t>({0xA0, 0xB0, 0xC0, 0xFF, 0x02, 0x03, 0x04, 0x01, 0x06, 0x07, 0x08, 0x05}));
}

}  // namespace
