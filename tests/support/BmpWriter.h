#pragma once
#include <cstdint>
#include <vector>

namespace testsupport {

// An uncompressed BMP file as the tool side reads it: 14-byte file header,
// 40-byte information header, a colour table of 2^bits entries for paletted
// pictures, then bottom-up rows padded to 4 bytes.
// `pixels` are top row first, one value per pixel: a palette index (8 bits and
// fewer), 0xRRGGBB (24 bits) or the 4 bytes as stored (32 bits).
// `colours` are 0xRRGGBB; missing table entries are black.
std::vector<uint8_t> MakeBmp(uint32_t width, uint32_t height, int bits,
                             const std::vector<uint32_t>& pixels,
                             const std::vector<uint32_t>& colours = {});

}  // namespace testsupport
