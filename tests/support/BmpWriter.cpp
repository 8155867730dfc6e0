/*
 * Builds an uncompressed BMP in memory: a zero-filled buffer sized for the headers, the colour
 * table and the padded rows, then the header fields, the colour table and each row written
 * bottom-up. `pixels` must hold width × height values, top row first.
 */
#include "support/BmpWriter.h"

#include "platform/LittleEndian.h"

namespace testsupport {
std::vector<uint8_t> MakeBmp(uint32_t width, uint32_t height, int bits,
                             const std::vector<uint32_t>& pixels,
                             const std::vector<uint32_t>& colours) {
  // Only depths of 8 bits or fewer get a table: 4 bits gives 16 entries, so the data starts at 54
  // + 64 = 118.
  const size_t tableEntries = bits <= 8 ? size_t(1) << bits : 0;
  const size_t dataOffset = 54 + tableEntries * 4;
  // Rows are rounded up to whole 32-bit words: width 3 at 24 bits is 72 bits, giving (72 + 31) /
  // 32 = 3 words, which is 12 bytes.
  const size_t rowBytes = ((size_t(bits) * width + 31) / 32) * 4;
  // Zero fill covers row padding, header fields left unset and table entries past `colours`.
  std::vector<uint8_t> out(dataOffset + rowBytes * height, 0);
  out[0] = 'B';
  out[1] = 'M';
  WriteLe<uint32_t>(out.data() + 2, static_cast<uint32_t>(out.size()));
  WriteLe<uint32_t>(out.data() + 10, static_cast<uint32_t>(dataOffset));
  WriteLe<uint32_t>(out.data() + 14, 40);
  WriteLe<uint32_t>(out.data() + 18, width);
  WriteLe<uint32_t>(out.data() + 22, height);
  WriteLe<uint16_t>(out.data() + 26, 1);
  WriteLe<uint16_t>(out.data() + 28, static_cast<uint16_t>(bits));
  WriteLe<uint32_t>(out.data() + 34, static_cast<uint32_t>(rowBytes * height));
  for (size_t i = 0; i < tableEntries && i < colours.size(); ++i) {
    // Each table entry is stored blue, green, red, with its fourth byte left at zero.
    out[54 + i * 4 + 0] = static_cast<uint8_t>(colours[i]);
    out[54 + i * 4 + 1] = static_cast<uint8_t>(colours[i] >> 8);
    out[54 + i * 4 + 2] = static_cast<uint8_t>(colours[i] >> 16);
  }
  for (uint32_t row = 0; row < height; ++row) {
    // Row 0 of `pixels` lands last in the file, because BMP rows run bottom-up.
    uint8_t* line = out.data() + dataOffset + size_t(height - 1 - row) * rowBytes;
    for (uint32_t column = 0; column < width; ++column) {
      const uint32_t value = pixels[size_t(row) * width + column];
      if (bits == 8) {
        line[column] = static_cast<uint8_t>(value);
      } else if (bits == 24) {
        line[column * 3 + 0] = static_cast<uint8_t>(value);
        line[column * 3 + 1] = static_cast<uint8_t>(value >> 8);
        line[column * 3 + 2] = static_cast<uint8_t>(value >> 16);
      } else if (bits == 32) {
        WriteLe<uint32_t>(line + column * 4, value);
      } else if (bits == 4) {
        // Even columns take the high nibble; the OR depends on the zero-filled buffer. Depths
        // other than 4, 8, 16, 24 and 32 write no pixel data.
        line[column / 2] |= static_cast<uint8_t>((value & 0xF) << (column % 2 ? 0 : 4));
      } else if (bits == 16) {
        WriteLe<uint16_t>(line + column * 2, static_cast<uint16_t>(value));
      }
    }
  }
  return out;
}

}  // namespace testsupport
