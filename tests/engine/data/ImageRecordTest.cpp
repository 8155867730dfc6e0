/*
 * Exercises ImageRecord by packing raw pixels into (count, value) runs, copying raw or packed
 * pictures into texel rows, taking pixel data from a header, resetting, and loading BMP files. The
 * helpers build raw records whose stride is the width rounded up to a multiple of 4, or packed
 * records from given bytes. They also decode and encode runs whose count and value each take 1, 2
 * or 4 bytes, chosen by depth. Each test compares what the record holds or writes against values
 * traced by hand. Refused BMP files are checked for an unchanged record and for the exact line
 * written to the log.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "engine/Log.h"
#include "engine/data/ImageRecord.h"
#include "support/BmpWriter.h"
#include "support/TempFolder.h"

namespace {

using Runs = std::vector<std::pair<uint32_t, uint32_t>>;  // (count, value)

// Copies the low `size` bytes into a zeroed word, so a 1-, 2- or 4-byte field comes back as its
// stored value on a little-endian host; `size` must not exceed 4.
uint32_t ReadValue(const uint8_t* bytes, uint32_t size) {
  uint32_t value = 0;
  std::memcpy(&value, bytes, size);
  return value;
}

void WriteValue(uint8_t* bytes, uint32_t size, uint32_t value) { std::memcpy(bytes, &value, size); }

// A raw picture; the padding pixels between width and stride hold a value
// that appears nowhere in the picture, so coding them would show.
ImageRecord MakeRaw(int depth, uint32_t width, uint32_t height, const std::vector<uint32_t>& values) {
  ImageRecord record;
  record.depth = static_cast<uint8_t>(depth);
  record.width = width;
  record.height = height;
  // Rounds the width up to a multiple of 4: width 5 gives stride 8, width 3 gives stride 4.
  record.stride = (width + 3) & ~3u;
  const uint32_t size = ImageRecord::BytesPerPixel(depth);
  // Every byte starts as 0xEE, and only the first `width` pixels of each row are overwritten, so
  // the padding keeps the marker.
  record.pixels.assign(size_t(record.stride) * height * size, 0xEE);
  for (uint32_t row = 0; row < height; ++row)
    for (uint32_t column = 0; column < width; ++column)
      WriteValue(record.pixels.data() + (size_t(row) * record.stride + column) * size, size,
                 values[size_t(row) * width + column]);
  return record;
}

ImageRecord MakePacked(int depth, uint32_t width, uint32_t height, const std::vector<uint8_t>& bytes,
                       uint32_t packedSize) {
  ImageRecord record;
  record.depth = static_cast<uint8_t>(depth);
  record.width = width;
  record.height = height;
  record.stride = (width + 3) & ~3u;
  // The bytes are taken as run data as they stand; packedSize may be smaller than their count,
  // which the damaged-run cases rely on.
  record.pixels = bytes;
  record.packedSize = packedSize;
  return record;
}

// Width of one count and of one value in the run data; 24-bit runs use 4 bytes each, like 32-bit
// ones.
uint32_t CountSize(int depth) { return depth == 8 ? 1 : depth == 16 ? 2 : 4; }

Runs DecodeRuns(const ImageRecord& record) {
  const uint32_t size = CountSize(record.depth);
  Runs runs;
  // Reads only whole runs that end inside packedSize, so a cut-off run or bytes past packedSize
  // are never decoded.
  for (size_t at = 0; at + 2 * size <= record.packedSize; at += 2 * size)
    runs.emplace_back(ReadValue(&record.pixels[at], size), ReadValue(&record.pixels[at + size], size));
  return runs;
}

std::vector<uint8_t> EncodeRuns(int depth, const Runs& runs) {
  const uint32_t size = CountSize(depth);
  std::vector<uint8_t> bytes(runs.size() * 2 * size);
  for (size_t i = 0; i < runs.size(); ++i) {
    WriteValue(&bytes[i * 2 * size], size, runs[i].first);
    WriteValue(&bytes[i * 2 * size + size], size, runs[i].second);
  }
  return bytes;
}

struct PackCase {
  const char* name;
  int depth;
  uint32_t width, height;
  std::vector<uint32_t> pixels;  // empty: every pixel is `fill`
  uint32_t fill;
  Runs expected;
};

TEST(ImageRecord, PacksRunsUpToTheCountLimitAndAcrossRowEnds) {
  // 20 by 15 is 300 pixels, split as 255 plus 45; 350 by 200 is 70000, split as 65535 plus 4465.
  // In the 3 by 2 case the 0xEE padding of each row would break the runs of 2 if it were coded,
  // and each run of 2 spans the end of one row and the start of the next.
  const std::vector<PackCase> cases = {
      {"8-bit count stops at 255", 8, 20, 15, {}, 0x42, {{255, 0x42}, {45, 0x42}}},
      {"16-bit count stops at 65535", 16, 350, 200, {}, 0x8421, {{65535, 0x8421}, {4465, 0x8421}}},
      {"32-bit uniform picture is one run", 32, 7, 3, {}, 0xFF112233, {{21, 0xFF112233}}},
      {"24-bit uniform picture is one run", 24, 5, 5, {}, 0xFF000001, {{25, 0xFF000001}}},
      {"padding is not coded and runs cross rows", 16, 3, 2, {1, 1, 2, 2, 3, 3}, 0,
       {{2, 1}, {2, 2}, {2, 3}}},
      {"8-bit changes start new runs", 8, 5, 1, {7, 8, 8, 7, 7}, 0, {{1, 7}, {2, 8}, {2, 7}}},
  };
  for (const PackCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint32_t> pixels = c.pixels;
    // An empty pixel list means the whole picture is `fill`.
    if (pixels.empty()) pixels.assign(size_t(c.width) * c.height, c.fill);
    ImageRecord record = MakeRaw(c.depth, c.width, c.height, pixels);
    record.Pack();
    EXPECT_EQ(DecodeRuns(record), c.expected);
    // After packing, the pixel buffer holds exactly the run data, with no raw bytes left behind
    // it.
    EXPECT_EQ(record.packedSize, record.pixels.size());
    EXPECT_EQ(record.packedSize, c.expected.size() * 2 * CountSize(c.depth));
  }
}

TEST(ImageRecord, PackLeavesPackedAndUnknownDepthsAlone) {
  // Already packed (packedSize 4 for one 16-bit run), so Pack must keep the run as it is.
  ImageRecord packed = MakePacked(16, 2, 1, EncodeRuns(16, {{2, 5}}), 4);
  packed.Pack();
  EXPECT_EQ(DecodeRuns(packed), (Runs{{2, 5}}));

  ImageRecord odd = MakeRaw(16, 2, 1, {5, 5});
  // Depth 12 has no pixel size to pack by, so Pack leaves the bytes raw and packedSize at 0.
  odd.depth = 12;
  const std::vector<uint8_t> before = odd.pixels;
  odd.Pack();
  EXPECT_EQ(odd.packedSize, 0u);
  EXPECT_EQ(odd.pixels, before);
}

// A picture with short runs and single pixels, different in every row.
std::vector<uint32_t> Pattern(int depth, uint32_t width, uint32_t height) {
  std::vector<uint32_t> values;
  for (uint32_t i = 0; i < width * height; ++i) {
    // Values rise slowly with i and wobble over five steps, so the picture has short runs, single
    // pixels and different rows.
    uint32_t v = (i * 7 / 3) % 5 + i / 9;
    // 16-bit values keep the top bit set and 32-bit ones a full alpha byte, so no pixel equals 0.
    values.push_back(depth == 8 ? v & 0xFF : depth == 16 ? 0x8000 | (v * 0x111) : 0xFF000000 | (v * 0x10101));
  }
  return values;
}

TEST(ImageRecord, CopiesRawAndPackedPicturesIntoTexelRows) {
  uint16_t palette[256];
  // Palette entries keep the top bit set so each differs from its index and from the sentinel.
  for (int i = 0; i < 256; ++i) palette[i] = static_cast<uint16_t>(0x8000 | (i * 37));
  const uint32_t width = 5, height = 3, texelsPerRow = 8, texelRows = 4;
  for (int depth : {8, 16, 24, 32}) {
    for (bool pack : {false, true}) {
      SCOPED_TRACE(testing::Message() << "depth " << depth << (pack ? " packed" : " raw"));
      const std::vector<uint32_t> values = Pattern(depth, width, height);
      ImageRecord record = MakeRaw(depth, width, height, values);
      record.palette = palette;
      if (pack) {
        record.Pack();
        ASSERT_NE(record.packedSize, 0u);
      }
      // 8- and 16-bit pictures fill 2-byte texels (8-bit ones through the palette), and 24- and
      // 32-bit ones fill 4-byte texels.
      const uint32_t texelSize = depth <= 16 ? 2 : 4;
      const uint32_t sentinel = texelSize == 2 ? 0x1234 : 0xDEADBEEF;
      std::vector<uint8_t> texels(texelsPerRow * texelRows * texelSize);
      // Texels outside the 5 by 3 picture must keep this sentinel, which shows that the copy
      // writes neither padding nor anything beyond the picture.
      for (size_t i = 0; i < texelsPerRow * texelRows; ++i) WriteValue(&texels[i * texelSize], texelSize, sentinel);
      record.CopyToTexels(texels.data(), depth, texelsPerRow, texelRows);
      for (uint32_t row = 0; row < texelRows; ++row) {
        for (uint32_t column = 0; column < texelsPerRow; ++column) {
          uint32_t expected = sentinel;
          if (row < height && column < width) {
            expected = values[row * width + column];
            // An 8-bit pixel is an index, so the texel holds the palette entry it names.
            if (depth == 8) expected = palette[expected];
          }
          EXPECT_EQ(ReadValue(&texels[(row * texelsPerRow + column) * texelSize], texelSize), expected)
              << "texel " << column << "," << row;
        }
      }
    }
  }
}

TEST(ImageRecord, CopyClipsToTheTextureAndKeepsRunsInStep) {
  // 5 by 3 into a texture of 4 by 2: the clipped column still uses up its run.
  const std::vector<uint32_t> values = Pattern(16, 5, 3);
  for (bool pack : {false, true}) {
    SCOPED_TRACE(pack ? "packed" : "raw");
    ImageRecord record = MakeRaw(16, 5, 3, values);
    if (pack) record.Pack();
    // The extra texel at index 8 lies just past 4 by 2, and any write beyond the texture would
    // change it.
    std::vector<uint16_t> texels(4 * 2 + 1, 0x7777);  // one guard texel after the texture
    record.CopyToTexels(texels.data(), 16, 4, 2);
    for (uint32_t row = 0; row < 2; ++row)
      for (uint32_t column = 0; column < 4; ++column)
        EXPECT_EQ(texels[row * 4 + column], values[row * 5 + column]);
    EXPECT_EQ(texels[8], 0x7777);
  }
}

struct DamagedRunsCase {
  const char* name;
  Runs runs;
  // Bytes of 0x01 appended after the whole runs, too few to form another run of 4 bytes.
  int extraBytes;      // bytes of a cut-off run after the whole runs
  // Bytes subtracted from the data length to give packedSize, so runs past it must be ignored.
  int packedSizeCut;   // bytes of the data that packedSize leaves out
  std::vector<uint16_t> expected;  // the 3 by 2 picture, top row first
};

TEST(ImageRecord, DamagedRunLengthDataStaysInsideThePicture) {
  // Each 3 by 2 picture goes into a 4 by 3 texture. The picture area is filled from the runs and
  // zeroed where they run out, and the rest keeps 0x7777. With runs {1,1},{5,2}, 8 bytes and a cut
  // of 4, packedSize is 4, so only the single pixel of 1 is drawn. The run of 60000 covers just
  // the 6 pixels.
  const std::vector<DamagedRunsCase> cases = {
      {"runs of count 0 are skipped", {{0, 9}, {3, 1}, {0, 9}, {3, 2}}, 0, 0, {1, 1, 1, 2, 2, 2}},
      {"pixels after the last run are 0", {{4, 1}}, 0, 0, {1, 1, 1, 1, 0, 0}},
      {"a cut-off run is not read", {{2, 1}}, 3, 0, {1, 1, 0, 0, 0, 0}},
      {"packedSize bounds the data", {{1, 1}, {5, 2}}, 0, 4, {1, 0, 0, 0, 0, 0}},
      {"a run longer than the picture stops at its end", {{60000, 3}}, 0, 0, {3, 3, 3, 3, 3, 3}},
      {"only runs of count 0", {{0, 4}, {0, 5}}, 0, 0, {0, 0, 0, 0, 0, 0}},
  };
  for (const DamagedRunsCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> bytes = EncodeRuns(16, c.runs);
    for (int i = 0; i < c.extraBytes; ++i) bytes.push_back(0x01);
    // packedSize is taken after the extra bytes are added, so a cut-off run still lies inside it.
    const uint32_t packedSize = static_cast<uint32_t>(bytes.size() - c.packedSizeCut);
    ImageRecord record = MakePacked(16, 3, 2, bytes, packedSize);
    std::vector<uint16_t> texels(4 * 3, 0x7777);
    record.CopyToTexels(texels.data(), 16, 4, 3);
    for (uint32_t row = 0; row < 3; ++row) {
      for (uint32_t column = 0; column < 4; ++column) {
        // Texels outside the 3 by 2 picture keep 0x7777 whatever the runs say.
        const uint16_t expected = row < 2 && column < 3 ? c.expected[row * 3 + column] : 0x7777;
        EXPECT_EQ(texels[row * 4 + column], expected) << "texel " << column << "," << row;
      }
    }
  }
}

TEST(ImageRecord, CopyWritesNothingItCannotConvert) {
  ImageRecord wrongDepth = MakeRaw(32, 2, 1, {1, 2});
  ImageRecord noPalette = MakeRaw(8, 2, 1, {1, 2});
  ImageRecord shortRaw = MakeRaw(16, 2, 2, {1, 2, 3, 4});
  // Two rows at stride 4 and 2 bytes a pixel need 16 bytes, and only 6 are left.
  shortRaw.pixels.resize(6);
  ImageRecord noPixels = MakeRaw(16, 2, 1, {1, 2});
  noPixels.FreePixels();
  // The cases are a 32-bit picture asked for 16-bit texels, an 8-bit one with no palette, raw data
  // too short for its header, and freed pixels.
  const std::pair<const ImageRecord*, int> cases[] = {
      {&wrongDepth, 16}, {&noPalette, 8}, {&shortRaw, 16}, {&noPixels, 16}};
  for (const auto& [record, depth] : cases) {
    // Eight 4-byte words cover a 4 by 2 texture at any texel size, so an unchanged buffer proves
    // that nothing was written.
    std::vector<uint32_t> texels(8, 0x55555555);
    record->CopyToTexels(texels.data(), depth, 4, 2);
    EXPECT_EQ(texels, std::vector<uint32_t>(8, 0x55555555));
  }
}

TEST(ImageRecord, AssignCopiesExactlyTheDataOfTheHeader) {
  // Only the first 8 bytes are non-zero; the rest are zero-initialised.
  const uint8_t data[32] = {1, 2, 3, 4, 5, 6, 7, 8};
  ImageRecord record;
  // A 24-bit raw picture of width 5 has stride 8 and four bytes per pixel.
  EXPECT_EQ(ImageRecord::DataSize({5, 1, 8, 24, 0}), 32u);
  ASSERT_TRUE(record.Assign({5, 1, 8, 24, 0}, data, 32));
  EXPECT_EQ(record.pixels.size(), 32u);
  EXPECT_EQ(record.pixels[7], 8);

  // A non-zero last field marks packed data, so exactly that many bytes (4) are taken, not stride
  // times height.
  ASSERT_TRUE(record.Assign({3, 2, 4, 16, 4}, data, 4));
  EXPECT_EQ(record.packedSize, 4u);
  EXPECT_EQ(record.pixels, std::vector<uint8_t>({1, 2, 3, 4}));

  EXPECT_FALSE(record.Assign({3, 2, 4, 16, 0}, data, 4));  // raw needs 16 bytes
  // Depth 12 is refused even though the raw size needs no bytes.
  EXPECT_FALSE(record.Assign({1, 1, 4, 12, 0}, data, 0));
  // Refused calls leave the record as the last successful Assign left it.
  EXPECT_EQ(record.packedSize, 4u);
}

TEST(ImageRecord, ResetKeepsOnlyPictureDepths) {
  // Each pair is the depth given and the depth kept; anything but 8, 16, 24 or 32 becomes 0.
  const std::pair<int, int> cases[] = {{8, 8}, {16, 16}, {24, 24}, {32, 32}, {12, 0}, {0, 0}, {-8, 0}};
  for (const auto& [given, kept] : cases) {
    ImageRecord record = MakeRaw(16, 2, 1, {1, 2});
    record.Reset(given);
    EXPECT_EQ(record.depth, kept);
    EXPECT_TRUE(record.pixels.empty());
    EXPECT_EQ(record.palette, nullptr);
  }
}

struct BmpCase {
  const char* name;
  int bits;
  int asked;  // the record's depth before reading
  int depth;  // the depth read
  std::vector<uint32_t> source;    // 3 by 2, top row first
  std::vector<uint32_t> expected;  // pixels of the record, top row first
};

TEST(ImageRecord, ReadsBmpFilesAtTheAskedDepth) {
  testsupport::TempFolder folder;
  // Colour table: entry 0 black-ish, entry 1 (red 0xF8, green 0x08, blue 0x10), entry 2 white.
  const std::vector<uint32_t> colours = {0x102030, 0xF80810, 0xFFFFFF};
  // The 16-bit results use 1-5-5-5 with the top bit as opacity. 0x000008 keeps blue 8 >> 3 = 1,
  // giving 0x8001. 0x010000 loses its red to the shift but is not exact black, so it stays opaque
  // as 0x8000. Colour entry 1 (0xF8, 0x08, 0x10) gives 0x8000 | 31 << 10 | 1 << 5 | 2 = 0xFC22.
  // Entry 0 gives 0x0886 with the top bit clear. Wider results carry alpha 0xFF, except for exact
  // black and, in the 8-bit case, entry 0.
  const std::vector<BmpCase> cases = {
      {"24-bit at 16: black is transparent", 24, 16, 16,
       {0x000000, 0x000008, 0xFF0000, 0x0000FF, 0x00FF00, 0x010000},
       {0x0000, 0x8001, 0xFC00, 0x801F, 0x83E0, 0x8000}},
      {"24-bit at 0 keeps 24", 24, 0, 24,
       {0x000000, 0x123456, 0xFFFFFF, 0x000001, 0x100000, 0x000100},
       {0, 0xFF123456, 0xFFFFFFFF, 0xFF000001, 0xFF100000, 0xFF000100}},
      {"24-bit asked at 32 gives 24", 24, 32, 24, {0, 1, 2, 3, 4, 5},
       {0, 0xFF000001, 0xFF000002, 0xFF000003, 0xFF000004, 0xFF000005}},
      {"32-bit always gives 32", 32, 16, 32, {0x00000000, 0x80FFEEDD, 1, 2, 3, 0xFFFFFFFF},
       {0x00000000, 0x80FFEEDD, 1, 2, 3, 0xFFFFFFFF}},
      {"8-bit at 0 keeps indices", 8, 0, 8, {0, 1, 2, 2, 1, 0}, {0, 1, 2, 2, 1, 0}},
      {"8-bit at 16 through the colour table", 8, 16, 16, {0, 1, 2, 2, 1, 0},
       {0x0886, 0xFC22, 0xFFFF, 0xFFFF, 0xFC22, 0x0886}},
      {"8-bit at 32 gives 24 through the colour table", 8, 32, 24, {0, 1, 2, 2, 1, 0},
       {0x00102030, 0xFFF80810, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFF80810, 0x00102030}},
  };
  for (const BmpCase& c : cases) {
    SCOPED_TRACE(c.name);
    folder.Write("pic.bmp", testsupport::MakeBmp(3, 2, c.bits, c.source, colours));
    ImageRecord record;
    record.depth = static_cast<uint8_t>(c.asked);
    ASSERT_TRUE(record.LoadBmp("pic.bmp"));
    EXPECT_EQ(record.depth, c.depth);
    EXPECT_EQ(record.width, 3u);
    EXPECT_EQ(record.height, 2u);
    // Width 3 is padded to stride 4 whatever the file's own row size.
    EXPECT_EQ(record.stride, 4u);
    EXPECT_EQ(record.packedSize, 0u);
    const uint32_t size = ImageRecord::BytesPerPixel(c.depth);
    // The record holds four pixels a row for two rows at the depth read, padding included.
    ASSERT_EQ(record.pixels.size(), size_t(4) * 2 * size);
    for (uint32_t row = 0; row < 2; ++row) {
      for (uint32_t column = 0; column < 4; ++column) {
        // The padding column reads 0.
        const uint32_t expected = column < 3 ? c.expected[row * 3 + column] : 0;
        EXPECT_EQ(ReadValue(&record.pixels[(row * 4 + column) * size], size), expected)
            << "pixel " << column << "," << row;
      }
    }
  }
}

TEST(ImageRecord, TopDownBmpFilesKeepTheirRowOrder) {
  testsupport::TempFolder folder;
  const std::vector<uint32_t> source = {0x000008, 0xFF0000, 0x0000FF, 0x00FF00, 0xFFFFFF, 0x010000};
  std::vector<uint8_t> bottomUp = testsupport::MakeBmp(3, 2, 24, source);
  // The same rows stored top row first under a negative height.
  std::vector<uint8_t> topDown = bottomUp;
  // 3 pixels of 3 bytes is 9 bytes, padded to 12 in the file.
  const size_t rowBytes = 12;
  // Pixel rows start after the 14-byte file header and 40-byte information header; the two rows
  // are swapped so the top row comes first.
  std::copy(bottomUp.begin() + 54 + rowBytes, bottomUp.begin() + 54 + 2 * rowBytes, topDown.begin() + 54);
  std::copy(bottomUp.begin() + 54, bottomUp.begin() + 54 + rowBytes, topDown.begin() + 54 + rowBytes);
  // Writes -2 as a little-endian 32-bit height at offset 22, which marks the rows as stored top
  // row first.
  for (int i = 0; i < 4; ++i) topDown[22 + i] = static_cast<uint8_t>(uint32_t(-2) >> (8 * i));
  folder.Write("up.bmp", bottomUp);
  folder.Write("down.bmp", topDown);

  ImageRecord up, down;
  up.depth = down.depth = 16;
  ASSERT_TRUE(up.LoadBmp("up.bmp"));
  ASSERT_TRUE(down.LoadBmp("down.bmp"));
  EXPECT_EQ(down.height, 2u);
  EXPECT_EQ(down.pixels, up.pixels);
  // Both files put the top row first in the record: 0x000008 becomes 0x8001 at the start, and
  // 0x00FF00 becomes 0x83E0 at the start of row 1 (offset 4 pixels of 2 bytes).
  EXPECT_EQ(ReadValue(&down.pixels[0], 2), 0x8001u);
  EXPECT_EQ(ReadValue(&down.pixels[4 * 2], 2), 0x83E0u);
}

TEST(ImageRecord, BmpPaletteIsBuiltOnlyWhenTheRecordHasNone) {
  testsupport::TempFolder folder;
  // An 8-bit file with only two colour-table entries.
  folder.Write("pal.bmp", testsupport::MakeBmp(2, 1, 8, {0, 1}, {0x000000, 0xF80810}));

  ImageRecord own;
  ASSERT_TRUE(own.LoadBmp("pal.bmp"));
  ASSERT_NE(own.palette, nullptr);
  EXPECT_TRUE(own.paletteOwned);
  EXPECT_EQ(own.palette[0], 0x0000);  // entry 0 transparent
  EXPECT_EQ(own.palette[1], 0xFC22);
  // Entries past the file's table read as opaque black.
  EXPECT_EQ(own.palette[2], 0x8000);

  uint16_t shared[256] = {};
  ImageRecord borrowing;
  borrowing.palette = shared;
  ASSERT_TRUE(borrowing.LoadBmp("pal.bmp"));
  EXPECT_EQ(borrowing.palette, shared);
  EXPECT_FALSE(borrowing.paletteOwned);
  // A palette set before loading is used as it is and is not filled from the file.
  EXPECT_EQ(shared[1], 0);

  // A moved record keeps its own palette valid.
  ImageRecord moved = std::move(own);
  EXPECT_TRUE(moved.paletteOwned);
  EXPECT_EQ(moved.palette[1], 0xFC22);
  // The moved-from record no longer points at the palette, so only one record owns it.
  EXPECT_EQ(own.palette, nullptr);
}

TEST(ImageRecord, RefusedBmpFilesLeaveTheRecordAsItWas) {
  testsupport::TempFolder folder;
  const std::vector<uint32_t> six = {1, 2, 3, 4, 5, 6};
  std::vector<uint8_t> notBmp = testsupport::MakeBmp(3, 2, 24, six);
  // Breaks the signature at the start of the file.
  notBmp[0] = 'X';
  std::vector<uint8_t> shortRows = testsupport::MakeBmp(3, 2, 24, six);
  shortRows.pop_back();
  std::vector<uint8_t> offsetPastEnd = testsupport::MakeBmp(3, 2, 24, six);
  // Sets the low two bytes of the pixel-data offset to 0xFFFF, far past the end of the file.
  offsetPastEnd[10] = 0xFF;
  offsetPastEnd[11] = 0xFF;
  // An 8-bit file whose pixel data is where its colour table should be.
  std::vector<uint8_t> shortTable = testsupport::MakeBmp(3, 2, 8, six);
  // Cuts the file just past the headers and points the pixel data at byte 54, where the colour
  // table would begin.
  shortTable.resize(54 + 8);
  shortTable[10] = 54;
  shortTable[11] = 0;
  std::vector<uint8_t> headerOnly = testsupport::MakeBmp(3, 2, 24, six);
  // 40 bytes cannot hold the 54 bytes of the two headers.
  headerOnly.resize(40);
  auto withField = [&six](size_t offset, uint32_t value, int bits = 24) {
    std::vector<uint8_t> bytes = testsupport::MakeBmp(3, 2, bits, six);
    // Writes `value` as a little-endian 32-bit field at `offset`.
    for (int i = 0; i < 4; ++i) bytes[offset + i] = static_cast<uint8_t>(value >> (8 * i));
    return bytes;
  };
  // 64 bytes whose sides of 2^31 make every size wrap in 32 or 64 bits.
  std::vector<uint8_t> hugeSides = withField(18, 0x80000000u, 32);
  for (int i = 0; i < 4; ++i) hugeSides[22 + i] = static_cast<uint8_t>(0x80000000u >> (8 * i));
  // Keeps only the headers and 10 more bytes, so any size computed from the sides would be far
  // larger than the file.
  hugeSides.resize(64);

  // A 32-bit picture as newer writers save it: a 124-byte information
  // header with its colour masks, the rows laid out by those masks.
  std::vector<uint8_t> newerHeader = withField(30, 3, 32);
  // Pads the information header from 40 to 124 bytes with zeros, moving the rows 84 bytes later.
  newerHeader.insert(newerHeader.begin() + 54, 124 - 40, 0);
  for (int i = 0; i < 4; ++i) {
    // Offset 14 holds the information header size and offset 10 the start of the rows, here 14 +
    // 124 = 138.
    newerHeader[14 + i] = static_cast<uint8_t>(124 >> (8 * i));
    newerHeader[10 + i] = static_cast<uint8_t>((14 + 124) >> (8 * i));
  }

  struct Refused {
    const char* what;
    std::vector<uint8_t> bytes;
    const char* reason;  // as the log gives it
  };
  const char* const kRowsPastEnd = "its rows run past the end of the file";
  const char* const kBitFields =
      "its rows are compressed or laid out by bit masks (compression 3); only plain rows are read";
  // Heights are reported by their size: 0xFF000002 as a signed height is -16777214, and 0x80000000
  // is -2^31, reported as 2147483648.
  const Refused files[] = {
      {"not a BMP", notBmp, "it is not a BMP file"},
      {"rows cut short", shortRows, kRowsPastEnd},
      {"pixel offset past the end", offsetPastEnd, kRowsPastEnd},
      {"colour table past the end", shortTable, "its colour table runs past the end of the file"},
      {"header cut short", headerOnly, "its headers are cut short"},
      {"sides of 2^31", hugeSides, "it is 2147483648 by 2147483648 pixels; at most 2048 a side are read"},
      {"width past the largest side", withField(18, 2049),
       "it is 2049 by 2 pixels; at most 2048 a side are read"},
      {"height past the largest side", withField(22, 2049),
       "it is 3 by 2049 pixels; at most 2048 a side are read"},
      {"negative height past the largest side", withField(22, 0xFF000002u),
       "it is 3 by 16777214 pixels; at most 2048 a side are read"},
      {"top-down height of -2^31", withField(22, 0x80000000u),
       "it is 3 by 2147483648 pixels; at most 2048 a side are read"},
      {"run-length rows", withField(30, 1, 8),
       "its rows are compressed or laid out by bit masks (compression 1); only plain rows are read"},
      {"rows with bit masks", withField(30, 3, 32), kBitFields},
      {"a newer information header with bit masks", newerHeader, kBitFields},
      {"12-byte information header", withField(14, 12), "its information header is shorter than 40 bytes"},
      {"4 bits per pixel", testsupport::MakeBmp(3, 2, 4, six),
       "it has 4 bits per pixel; only 8, 24 and 32 are read"},
      {"16 bits per pixel", testsupport::MakeBmp(3, 2, 16, six),
       "it has 16 bits per pixel; only 8, 24 and 32 are read"},
      {"1 bit per pixel", testsupport::MakeBmp(8, 1, 1, std::vector<uint32_t>(8, 0)),
       "it has 1 bit per pixel; only 8, 24 and 32 are read"},
  };
  for (const Refused& file : files) {
    SCOPED_TRACE(file.what);
    folder.Write("bad.bmp", file.bytes);
    // The log is opened afresh for each file, and the exact-equality check expects it to hold only
    // this file's line.
    OpenLog("log.txt");
    ImageRecord record = MakeRaw(16, 2, 1, {7, 9});
    EXPECT_FALSE(record.LoadBmp("bad.bmp"));
    EXPECT_EQ(record.depth, 16);
    EXPECT_EQ(record.width, 2u);
    // 8 bytes is stride 4 by one row at 2 bytes a pixel, the record as MakeRaw built it.
    EXPECT_EQ(record.pixels.size(), 8u);
    EXPECT_EQ(record.palette, nullptr);
    const std::vector<uint8_t> log = folder.Read("log.txt");
    EXPECT_EQ(std::string(log.begin(), log.end()),
              "Picture \"bad.bmp\" refused: " + std::string(file.reason) + "\r\n");
  }

  // A missing picture is no refusal: a folder of them ends there.
  OpenLog("log.txt");
  // A missing file fails without logging anything.
  ImageRecord absent = MakeRaw(16, 2, 1, {7, 9});
  EXPECT_FALSE(absent.LoadBmp("absent.bmp"));
  EXPECT_EQ(absent.width, 2u);
  EXPECT_TRUE(folder.Read("log.txt").empty());

  // A 24-bit picture cannot be reduced to palette indices.
  folder.Write("true.bmp", testsupport::MakeBmp(3, 2, 24, six));
  // An 8-bit record asks for palette indices, which a 24-bit file cannot give.
  ImageRecord indexed = MakeRaw(8, 2, 1, {7, 9});
  EXPECT_FALSE(indexed.LoadBmp("true.bmp"));
  EXPECT_EQ(indexed.depth, 8);
  EXPECT_EQ(indexed.width, 2u);
  const std::vector<uint8_t> log = folder.Read("log.txt");
  EXPECT_EQ(std::string(log.begin(), log.end()),
            "Picture \"true.bmp\" refused: a 24-bit picture cannot be read as palette indices\r\n");
  OpenLog("");
}

}  // namespace
