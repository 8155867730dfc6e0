/*
 * Builds image set files in memory with the test writer and checks how ImageSetReader walks them.
 * A file is a signed count byte, that many 512-byte palettes, then picture records, each a 17-byte
 * header followed by its raw or packed data. ReadPalettes picks one palette by a 1-based number
 * and leaves the reader at the first record; every test here calls it before NextRecord.
 * NextRecord returns each header with a span over its data until the file ends or a record is
 * damaged. After that, later calls fail as well, even when a sound record follows.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/data/ImageSetFile.h"
#include "support/ImageSetWriter.h"

namespace {

using testsupport::ImagePalette;
using testsupport::MakeImageSet;
using testsupport::PatternPalette;
using testsupport::PatternPicture;
using testsupport::Picture;

// True only when all five fields listed here match; any other fields the header may have are not
// compared.
bool SameHeader(const ImageRecordHeader& a, const ImageRecordHeader& b) {
  return a.width == b.width && a.height == b.height && a.stride == b.stride && a.depth == b.depth &&
         a.packedSize == b.packedSize;
}

TEST(ImageSetFile, ChoosesThePaletteAndReadsPicturesAfterTheLast) {
  const std::vector<ImagePalette> palettes = {PatternPalette(1), PatternPalette(2), PatternPalette(3)};
  const Picture picture = PatternPicture(6, 4, 16, true);
  const std::vector<uint8_t> file = MakeImageSet(palettes, {picture});
  const ImageRecord expected = testsupport::MakeImageRecord(picture);
  // Number given -> palette chosen (1-based); the number is taken as a signed byte.
  const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 3}, {0, 1}, {4, 1},
                                       {-1, 1}, {258, 2}, {255, 1}};
  // Each case opens a new reader because reading moves it forward. Whichever palette is chosen,
  // the next record must be the picture, so all three palettes are always skipped. For example,
  // 258 keeps its low byte 2 and picks palette 2, while 255 reads as -1 and falls back to palette
  // 1, as 0 and 4 do.
  for (const auto& [number, chosen] : cases) {
    SCOPED_TRACE(number);
    ImageSetReader reader(file);
    uint16_t palette[256] = {};
    ASSERT_TRUE(reader.ReadPalettes(number, palette));
    // 512 bytes are the 256 16-bit entries of one palette.
    EXPECT_EQ(std::memcmp(palette, palettes[chosen - 1].data(), 512), 0);
    ImageRecordHeader header;
    std::span<const uint8_t> data;
    ASSERT_TRUE(reader.NextRecord(&header, &data));
    EXPECT_TRUE(SameHeader(header, expected.Header()));
    EXPECT_EQ(std::vector<uint8_t>(data.begin(), data.end()), expected.pixels);
    // The file holds a single picture, so there is no second record.
    EXPECT_FALSE(reader.NextRecord(&header, &data));
  }
}

TEST(ImageSetFile, CountsOfZeroAndAboveTheSignedRangeMeanNoPalette) {
  std::vector<uint8_t> file = MakeImageSet({}, {PatternPicture(3, 3, 16, false)});
  // 0x80 and 0xFF read as negative signed bytes, so these counts and 0 all mean no palette; the
  // picture right after the count byte must still be found.
  for (uint8_t count : {0x00, 0x80, 0xFF}) {
    SCOPED_TRACE(int(count));
    file[0] = count;
    ImageSetReader reader(file);
    uint16_t palette[256];
    EXPECT_FALSE(reader.ReadPalettes(1, palette));
    ImageRecordHeader header;
    std::span<const uint8_t> data;
    ASSERT_TRUE(reader.NextRecord(&header, &data));
    EXPECT_EQ(header.width, 3u);
    // Stride 4 times 3 rows times 2 bytes at depth 16: raw data keeps the padded rows.
    EXPECT_EQ(data.size(), 4u * 3 * 2);
  }
}

TEST(ImageSetFile, RawPicturesHoldWholeStridedRows) {
  // A 24-bit raw picture of width 5 has stride 8 and four bytes per pixel.
  const std::vector<uint8_t> file = MakeImageSet({}, {PatternPicture(5, 3, 24, false)});
  ImageSetReader reader(file);
  uint16_t palette[256];
  // The file has no palettes, so the call's result does not matter here.
  reader.ReadPalettes(0, palette);
  ImageRecordHeader header;
  std::span<const uint8_t> data;
  ASSERT_TRUE(reader.NextRecord(&header, &data));
  EXPECT_EQ(header.stride, 8u);
  EXPECT_EQ(header.packedSize, 0u);
  EXPECT_EQ(data.size(), 8u * 3 * 4);
  // One count byte, then 17 header bytes, then the 96 data bytes, with no palette and nothing
  // between them.
  EXPECT_EQ(file.size(), 1 + 17 + 8u * 3 * 4);
}

// Writes a header by hand, with `dataBytes` bytes of data after it.
void AppendRecord(std::vector<uint8_t>& out, ImageRecordHeader header, size_t dataBytes) {
  WriteImageRecordHeader(out, header);
  // The data is filler bytes of 0x11; dataBytes may fall short of what the header claims.
  out.insert(out.end(), dataBytes, 0x11);
}

struct DamagedCase {
  const char* name;
  int palettes;  // palettes written (the count byte may claim more)
  // Written into the count byte after the file is built; when it exceeds palettes, the palette
  // area overruns the records.
  int claimedPalettes;
  ImageRecordHeader header;
  size_t dataBytes;  // bytes after the damaged header (its data, possibly short)
  int endsHere;       // -1: a sound picture follows; else the file ends, less this many bytes
};

TEST(ImageSetFile, StopsAtTheFirstDamagedPicture) {
  // For example, "raw data cut short" is 4 by 4 at depth 32, which needs 64 bytes while 63 are
  // present. "Packed data cut short" claims 100 packed bytes with 99 present. "Header cut short"
  // has no data and loses the header's last 5 bytes.
  const std::vector<DamagedCase> cases = {
      {"depth 12", 0, 0, {4, 4, 4, 12, 0}, 64, -1},
      {"depth 8 without a palette", 0, 0, {4, 4, 4, 8, 0}, 16, -1},
      {"width above 2048", 0, 0, {2049, 1, 2052, 16, 4}, 4, -1},
      {"height above 2048", 0, 0, {1, 2049, 4, 16, 4}, 4, -1},
      {"stride below width", 0, 0, {8, 1, 4, 16, 0}, 16, -1},
      {"raw data cut short", 0, 0, {4, 4, 4, 32, 0}, 63, 0},
      {"packed data cut short", 0, 0, {4, 4, 4, 16, 100}, 99, 0},
      {"raw size beyond 32 bits", 0, 0, {2048, 2048, 0xFFFFFFFF, 32, 0}, 64, -1},
      {"header cut short", 0, 0, {4, 4, 4, 16, 4}, 0, 5},
      {"palettes past the end", 1, 2, {4, 4, 4, 16, 4}, 4, -1},
  };
  for (const DamagedCase& c : cases) {
    SCOPED_TRACE(c.name);
    // Each file starts with a sound 3 by 2 packed picture, which is read before the damaged record
    // is reached.
    std::vector<uint8_t> file = MakeImageSet(std::vector<ImagePalette>(c.palettes, PatternPalette(0)),
                                             {PatternPicture(3, 2, 16, true)});
    file[0] = static_cast<uint8_t>(c.claimedPalettes);
    AppendRecord(file, c.header, c.dataBytes);
    // Cutting endsHere bytes off the end puts the end of the file inside the damaged record.
    if (c.endsHere >= 0) file.resize(file.size() - c.endsHere);
    else AppendRecord(file, {2, 2, 4, 16, 0}, 16);  // a sound picture after the damaged one

    ImageSetReader reader(file);
    uint16_t palette[256];
    reader.ReadPalettes(1, palette);
    ImageRecordHeader header;
    std::span<const uint8_t> data;
    // The sound picture comes back only when the palettes fit. The damaged record then fails, and
    // the call after it fails too, even where a sound picture follows.
    const bool palettesFit = c.palettes >= c.claimedPalettes;
    EXPECT_EQ(reader.NextRecord(&header, &data), palettesFit);
    EXPECT_FALSE(reader.NextRecord(&header, &data));
    EXPECT_FALSE(reader.NextRecord(&header, &data));
  }
}

TEST(ImageSetFile, PicturesWithASideOfZeroAreRead) {
  std::vector<uint8_t> file = MakeImageSet({}, {});
  // A record 0 wide with stride 0 and no data, followed by a 2 by 2 record.
  AppendRecord(file, {0, 5, 0, 16, 0}, 0);
  AppendRecord(file, {2, 2, 4, 16, 0}, 16);
  ImageSetReader reader(file);
  uint16_t palette[256];
  reader.ReadPalettes(0, palette);
  ImageRecordHeader header;
  std::span<const uint8_t> data;
  // A zero side is not damage: it yields an empty span and reading goes on to the next record.
  ASSERT_TRUE(reader.NextRecord(&header, &data));
  EXPECT_EQ(header.width, 0u);
  EXPECT_TRUE(data.empty());
  ASSERT_TRUE(reader.NextRecord(&header, &data));
  EXPECT_EQ(header.width, 2u);
}

TEST(ImageSetFile, EmptyFileHasNothing) {
  // With no bytes there is no count byte, so both calls fail.
  ImageSetReader reader({});
  uint16_t palette[256];
  EXPECT_FALSE(reader.ReadPalettes(0, palette));
  ImageRecordHeader header;
  std::span<const uint8_t> data;
  EXPECT_FALSE(reader.NextRecord(&header, &data));
}

}  // namespace
