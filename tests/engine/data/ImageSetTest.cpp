/*
 * Checks ImageSet on a test graphics device. Pictures are read from image set files, either
 * archive entries or loose files. Each picture becomes its own texture or, when streamed, is
 * uploaded into a shared texture when it is asked for. Texels and ExpectPictureInTexture read a
 * texture back and compare its top-left area with the picture, mapping depth-8 indices through a
 * palette. The tests cover palette choice, damaged files, absent entries, refused textures,
 * resizing, replacement and the BMP folder tools that build and save sets. SetUp clears shown
 * messages so that each test sees only its own.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <string>
#include <vector>

#include "engine/data/Archive.h"
#include "engine/data/ImageSet.h"
#include "engine/data/ImageSetFile.h"
#include "platform/Faults.h"
#include "platform/MessageBox.h"
#include "support/ArchiveBuilder.h"
#include "support/BmpWriter.h"
#include "support/GraphicsFixture.h"
#include "support/ImageSetWriter.h"
#include "support/TempFolder.h"

namespace {

using testsupport::ImagePalette;
using testsupport::MakeImageSet;
using testsupport::PatternPalette;
using testsupport::PatternPicture;
using testsupport::Picture;

// Smallest power of two not below side: 100 gives 128, 300 gives 512, and 0 and 1 give 1.
uint32_t TextureSide(uint32_t side) {
  uint32_t rounded = 1;
  while (rounded < side) rounded <<= 1;
  return rounded;
}

// The texels of a texture's level, widened to 32 bits; rows its width apart.
std::vector<uint32_t> Texels(Texture* texture) {
  const uint32_t count = TextureWidth(texture) * TextureHeight(texture);
  std::vector<uint32_t> texels(count);
  LockedRect locked;
  // A texture that cannot be locked gives an empty vector.
  if (!LockTexture(texture, &locked)) return {};
  // A8R8G8B8 texels are read as 32-bit words; every other format is read as 16-bit words.
  for (uint32_t i = 0; i < count; ++i)
    texels[i] = TextureFormatOf(texture) == TextureFormat::A8R8G8B8 ? static_cast<uint32_t*>(locked.bits)[i]
                                                                    : static_cast<uint16_t*>(locked.bits)[i];
  UnlockTexture(texture);
  return texels;
}

// Checks that the texture holds the picture from its texel (0, 0), each pixel
// mapped through `palette` at depth 8.
void ExpectPictureInTexture(Texture* texture, const Picture& picture, const uint16_t* palette) {
  ASSERT_NE(texture, nullptr);
  const std::vector<uint32_t> texels = Texels(texture);
  const uint32_t perRow = TextureWidth(texture);
  // Texels beyond the picture's width and height, up to the texture's rounded sides, are not
  // checked.
  for (uint32_t row = 0; row < picture.height; ++row) {
    for (uint32_t column = 0; column < picture.width; ++column) {
      uint32_t expected = picture.pixels[row * picture.width + column];
      // At depth 8 the stored value is a palette index, so the texel must equal the 16-bit palette
      // entry it names.
      if (picture.depth == 8) expected = palette[expected];
      ASSERT_EQ(texels[row * perRow + column], expected) << "texel " << column << "," << row;
    }
  }
}

// The pictures of a record read from a BMP file, as a picture for comparison.
Picture PictureOfRecord(const ImageRecord& record) {
  Picture picture{record.width, record.height, record.depth, {}, false};
  const uint32_t size = ImageRecord::BytesPerPixel(record.depth);
  // Reads BytesPerPixel(depth) bytes for each pixel at row times stride plus column. This drops
  // the padding at the end of each row, so the picture's rows are exactly width apart.
  for (uint32_t row = 0; row < record.height; ++row) {
    for (uint32_t column = 0; column < record.width; ++column) {
      uint32_t value = 0;
      std::memcpy(&value, &record.pixels[(row * record.stride + column) * size], size);
      picture.pixels.push_back(value);
    }
  }
  return picture;
}

class ImageSetTest : public testsupport::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    // Messages from earlier tests would otherwise count against the checks on ShownMessages.
    platform::ClearShownMessages();
  }

  // Mounts "data" with the given entries.
  void Mount(const testsupport::FixtureEntries& entries) {
    // The archive must mount, or the test stops here.
    ASSERT_NE(testsupport::MountArchive("rk410.dat", "data", entries), nullptr);
  }

  testsupport::TempFolder folder_;
  ArchiveRegistry archives_;
};

TEST_F(ImageSetTest, PicturesOfEveryDepthLoadIntoTexturesHoldingTheirPixels) {
  const ImagePalette palette = PatternPalette(7);
  std::vector<Picture> pictures;
  uint32_t seed = 0;
  // Picture number seed is 5 + 3 × seed wide and 3 + seed high, so all eight depth and packing
  // pairs differ in size; seed 3, for example, is 14 by 6.
  for (uint8_t depth : {8, 16, 24, 32}) {
    for (bool packed : {false, true}) {
      pictures.push_back(PatternPicture(5 + seed * 3, 3 + seed, depth, packed, seed));
      ++seed;
    }
  }
  pictures.push_back(PatternPicture(100, 300, 16, true, 9));  // a 128 by 512 texture
  pictures.push_back(PatternPicture(2048, 1, 32, true, 10));  // the largest side
  Mount({{"data\\system\\pictures.dat", MakeImageSet({palette}, pictures)}});

  ImageSet set;
  // One entry for each picture; Load fills them in file order.
  set.Create(static_cast<int>(pictures.size()));
  set.Load("data\\system\\pictures.dat", "data");
  ASSERT_NE(set.palette, nullptr);
  for (int i = 0; i < set.Count(); ++i) {
    SCOPED_TRACE(i);
    const Picture& picture = pictures[i];
    Texture* texture = set.GetTexture(i);
    ExpectPictureInTexture(texture, picture, palette.data());
    // Sides round up to powers of two, so the 2048 by 1 picture gets a 2048 by 1 texture.
    EXPECT_EQ(TextureWidth(texture), TextureSide(picture.width));
    EXPECT_EQ(TextureHeight(texture), TextureSide(picture.height));
    // Depths 24 and 32 keep 32-bit texels; depths 8 and 16 both become 16-bit, depth 8 through the
    // palette.
    EXPECT_EQ(TextureFormatOf(texture), picture.depth >= 24 ? TextureFormat::A8R8G8B8 : TextureFormat::A1R5G5B5);
    // After loading, the picture lives only in its texture.
    EXPECT_TRUE(set.images[i].pixels.empty());
    // The image rect has the picture's own size, not the rounded size of its texture.
    Rect rect;
    set.GetImageRect(i, &rect);
    EXPECT_EQ(rect.right, static_cast<int32_t>(picture.width));
    EXPECT_EQ(rect.bottom, static_cast<int32_t>(picture.height));
  }
  // Indexes outside 0 to Count() - 1 give no texture.
  EXPECT_EQ(set.GetTexture(-1), nullptr);
  EXPECT_EQ(set.GetTexture(set.Count()), nullptr);
  EXPECT_TRUE(platform::ShownMessages().empty());
}

TEST(ImageSetSquare, SquareTexturesTakeTheLongerSide) {
  testsupport::TempFolder folder;
  ArchiveRegistry archives;
  DGraphics holder;
  // The graphics are started here rather than by the fixture; with this start-up, textures come
  // out square.
  ASSERT_TRUE(DirectGraphicsInit(nullptr, 640, 480, true, true, false));
  const Picture picture = PatternPicture(100, 300, 16, true);
  testsupport::MountArchive("rk410.dat", "data", {{"p.dat", MakeImageSet({}, {picture})}});
  ImageSet set;
  set.Create(1);
  set.Load("p.dat", "data");
  Texture* texture = set.GetTexture(0);
  ExpectPictureInTexture(texture, picture, nullptr);
  // Both sides take the longer picture side, 300, rounded up to 512.
  EXPECT_EQ(TextureWidth(texture), 512u);
  EXPECT_EQ(TextureHeight(texture), 512u);
}

TEST_F(ImageSetTest, PaletteNumberChoosesAmongThePalettesOfTheFile) {
  const std::vector<ImagePalette> palettes = {PatternPalette(1), PatternPalette(2), PatternPalette(3)};
  // Indices 0..47 and a second picture that must come right after the palettes.
  Picture indexed{16, 3, 8, {}, true};
  // Index i sits at pixel i, so every index from 0 to 47 is checked against the chosen palette.
  for (uint32_t i = 0; i < 48; ++i) indexed.pixels.push_back(i);
  const Picture second = PatternPicture(4, 4, 16, false);
  Mount({{"pal.dat", MakeImageSet(palettes, {indexed, second})}});

  // The out-of-range numbers 0, 4 and -1 fall back to the first palette.
  const std::pair<int, int> cases[] = {{1, 1}, {2, 2}, {3, 3}, {0, 1}, {4, 1}, {-1, 1}};
  for (const auto& [number, chosen] : cases) {
    SCOPED_TRACE(number);
    ImageSet set;
    set.Create(2);
    set.LoadWithPalette("pal.dat", number, "data");
    ExpectPictureInTexture(set.GetTexture(0), indexed, palettes[chosen - 1].data());
    // The second picture loads in every case, so all three palettes are skipped whatever number is
    // asked.
    ExpectPictureInTexture(set.GetTexture(1), second, nullptr);
  }
}

TEST_F(ImageSetTest, FileWithoutPalettesLoadsTheSameWhateverPaletteIsAsked) {
  const Picture picture = PatternPicture(9, 5, 16, true);
  std::vector<uint8_t> file = MakeImageSet({}, {picture});
  std::vector<uint8_t> negative = file;
  negative[0] = 0x80;  // read as a negative count: no palette
  Mount({{"plain.dat", file}, {"negative.dat", negative}});
  // Neither file yields a palette, and the number asked for changes nothing.
  for (const char* entry : {"plain.dat", "negative.dat"}) {
    for (int number : {0, 5}) {
      SCOPED_TRACE(std::string(entry) + " " + std::to_string(number));
      ImageSet set;
      set.Create(1);
      set.LoadWithPalette(entry, number, "data");
      EXPECT_EQ(set.palette, nullptr);
      ExpectPictureInTexture(set.GetTexture(0), picture, nullptr);
    }
  }
}

TEST_F(ImageSetTest, AbsentEntryOrFileLeavesTheSetAsItWas) {
  const Picture picture = PatternPicture(6, 6, 32, true);
  Mount({{"p.dat", MakeImageSet({}, {picture})}});
  ImageSet set;
  set.Create(1);
  set.Load("p.dat", "data");
  Texture* before = set.GetTexture(0);
  ASSERT_NE(before, nullptr);
  // This name differs only in case, and it is not found.
  set.Load("P.dat", "data");
  // Only "data" is mounted, so this mount name finds nothing.
  set.Load("p.dat", "sound");
  set.LoadFile("absent.dat");
  // None of the failed loads touched the texture from the first load, and none of them showed a
  // message.
  EXPECT_EQ(set.GetTexture(0), before);
  ExpectPictureInTexture(set.GetTexture(0), picture, nullptr);
  EXPECT_TRUE(platform::ShownMessages().empty());

  ImageSet empty;
  empty.Create(2);
  // An absent file leaves a fresh set without any textures.
  empty.Load("absent.dat", "data");
  EXPECT_EQ(empty.GetTexture(0), nullptr);
  EXPECT_EQ(empty.GetTexture(1), nullptr);
}

TEST_F(ImageSetTest, LooseFilesAreReadLikeArchiveEntries) {
  const ImagePalette palette = PatternPalette(4);
  const std::vector<Picture> pictures = {PatternPicture(7, 3, 8, true), PatternPicture(3, 7, 24, false)};
  folder_.Write("pics\\loose.dat", MakeImageSet({PatternPalette(1), palette}, pictures));
  ImageSet set;
  set.Create(2);
  // Number 2 picks the second palette of the loose file, just as it does for archive entries.
  set.LoadFileWithPalette("pics\\loose.dat", 2);
  ExpectPictureInTexture(set.GetTexture(0), pictures[0], palette.data());
  ExpectPictureInTexture(set.GetTexture(1), pictures[1], nullptr);
}

// Three sound pictures, then the damage, then one more sound picture.
struct DamageCase {
  const char* name;
  ImageRecordHeader header;
  size_t dataBytes;
  bool endsInside;  // the file ends inside the damaged record
};

TEST_F(ImageSetTest, DamagedPictureAndEveryLaterOneGetNoTexture) {
  // For example, "raw size past the end" is 64 by 64 at depth 32, which needs 16384 bytes while
  // 1000 are present. "Packed size past the end" claims 400 packed bytes with 40 present.
  const std::vector<DamageCase> cases = {
      {"depth 12", {4, 4, 4, 12, 0}, 64, false},
      {"depth 8 without a palette", {4, 4, 4, 8, 0}, 16, false},
      {"side too large for a texture", {4097, 1, 4100, 16, 4}, 4, false},
      {"stride below width", {8, 2, 4, 32, 0}, 32, false},
      {"packed size past the end", {4, 4, 4, 16, 400}, 40, true},
      {"raw size past the end", {64, 64, 64, 32, 0}, 1000, true},
      {"header cut short", {4, 4, 4, 16, 4}, 0, true},
      {"file ends before the count", {0, 0, 0, 0, 0}, 0, true},
  };
  const std::vector<Picture> sound = {PatternPicture(5, 5, 16, true, 1), PatternPicture(3, 9, 32, false, 2),
                                      PatternPicture(8, 2, 24, true, 3)};
  for (const DamageCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<uint8_t> file = MakeImageSet({}, sound);
    // A depth of 0 marks the case that adds no damaged record, so that file holds only the three
    // sound pictures.
    if (c.header.depth != 0) {
      WriteImageRecordHeader(file, c.header);
      file.insert(file.end(), c.dataBytes, 0x5A);
      // With no data, the header itself loses its last 6 bytes.
      if (c.dataBytes == 0) file.resize(file.size() - 6);
    }
    // This trailing sound picture must still get no texture, because reading stops at the damage.
    if (!c.endsInside) WriteImageRecord(file, testsupport::MakeImageRecord(PatternPicture(2, 2, 16, false)));
    folder_.Write("damaged.dat", file);

    ImageSet set;
    set.Create(5);
    set.LoadFile("damaged.dat");
    for (int i = 0; i < 3; ++i) ExpectPictureInTexture(set.GetTexture(i), sound[i], nullptr);
    for (int i = 3; i < 5; ++i) {
      EXPECT_EQ(set.GetTexture(i), nullptr);
      // Starting from 1 shows that GetImageRect writes zeros for an entry without a picture.
      Rect rect{1, 1, 1, 1};
      set.GetImageRect(i, &rect);
      EXPECT_EQ(rect.right, 0);
      EXPECT_EQ(rect.bottom, 0);
    }
    // Damage is not reported to the user.
    EXPECT_TRUE(platform::ShownMessages().empty());
  }
}

TEST_F(ImageSetTest, PalettesPastTheEndLeaveEveryPictureWithoutTexture) {
  std::vector<uint8_t> file = MakeImageSet({PatternPalette(1)}, {PatternPicture(2, 2, 16, false)});
  // The count byte claims 3 palettes while only one is stored, so the palettes run past the end.
  file[0] = 3;
  folder_.Write("short.dat", file);
  ImageSet set;
  set.Create(1);
  set.LoadFile("short.dat");
  // The set is left with neither a palette nor any texture.
  EXPECT_EQ(set.palette, nullptr);
  EXPECT_EQ(set.GetTexture(0), nullptr);
}

TEST_F(ImageSetTest, PictureWithASideOfZeroIsSkippedQuietly) {
  std::vector<uint8_t> file = MakeImageSet({}, {});
  // Two header-only records, 0 by 7 and 7 by 0, with no data after either.
  WriteImageRecordHeader(file, {0, 7, 0, 16, 0});
  WriteImageRecordHeader(file, {7, 0, 8, 32, 0});
  const Picture after = PatternPicture(4, 3, 16, true);
  WriteImageRecord(file, testsupport::MakeImageRecord(after));
  folder_.Write("zero.dat", file);
  ImageSet set;
  set.Create(3);
  set.LoadFile("zero.dat");
  EXPECT_EQ(set.GetTexture(0), nullptr);
  EXPECT_EQ(set.GetTexture(1), nullptr);
  // Reading goes on past both, and the picture after them keeps index 2.
  ExpectPictureInTexture(set.GetTexture(2), after, nullptr);
  EXPECT_TRUE(platform::ShownMessages().empty());
}

TEST_F(ImageSetTest, FailedTextureIsReportedAndLaterPicturesStillLoad) {
  const std::vector<Picture> pictures = {PatternPicture(4, 4, 16, true, 1), PatternPicture(4, 4, 16, true, 2)};
  folder_.Write("two.dat", MakeImageSet({}, pictures));
  ImageSet set;
  set.Create(2);
  // The count 1 makes one texture creation fail, here the first.
  platform::InjectFault("TextureCreate", 1);
  set.LoadFile("two.dat");
  EXPECT_EQ(set.GetTexture(0), nullptr);
  ExpectPictureInTexture(set.GetTexture(1), pictures[1], nullptr);
  ASSERT_EQ(platform::ShownMessages().size(), 1u);
  // Exactly one message, carrying the text the set shows when a texture cannot be created.
  EXPECT_EQ(platform::ShownMessages()[0].text, "テクスチャの生成に失敗");
}

// A device that refuses every texture says so once for the load, not once
// a picture.
TEST_F(ImageSetTest, EveryTextureRefusedIsReportedOnce) {
  const std::vector<Picture> pictures(12, PatternPicture(4, 4, 16, true, 1));
  folder_.Write("twelve.dat", MakeImageSet({}, pictures));
  ImageSet set;
  set.Create(12);
  // -1 makes every texture creation fail until ClearFaults.
  platform::InjectFault("TextureCreate", -1);
  set.LoadFile("twelve.dat");
  platform::ClearFaults();
  EXPECT_EQ(set.GetTexture(11), nullptr);
  // Twelve failures raise a single message box, while the log of shown messages holds
  // platform::kKeptMessages entries.
  EXPECT_EQ(platform::BoxedMessageCount(), 1u);
  EXPECT_EQ(platform::ShownMessages().size(), platform::kKeptMessages);
}

// An image set file far larger than any is refused before it is read: the
// set is left as an unreadable file leaves it.
TEST_F(ImageSetTest, AHugeFileIsRefusedUnread) {
  folder_.Write("huge.dat", MakeImageSet({}, {PatternPicture(4, 4, 16, true, 1)}));
  // off_t{3} << 30 is 3221225472 bytes; truncate grows the file to that size with zero bytes.
  ASSERT_EQ(::truncate(folder_.Native("huge.dat").c_str(), off_t{3} << 30), 0);
  ImageSet set;
  set.Create(1);
  set.LoadFile("huge.dat");
  // The set gets no texture, just as with an unreadable file.
  EXPECT_EQ(set.GetTexture(0), nullptr);
}

TEST_F(ImageSetTest, LoadingAgainReplacesThePictures) {
  const Picture first = PatternPicture(4, 4, 16, true, 1);
  const Picture second = PatternPicture(6, 2, 32, true, 2);
  folder_.Write("first.dat", MakeImageSet({PatternPalette(1)}, {first, first}));
  folder_.Write("second.dat", MakeImageSet({}, {second}));
  ImageSet set;
  set.Create(2);
  set.LoadFile("first.dat");
  set.LoadFile("second.dat");
  // The second file has no palettes, so the palette of the first file is dropped.
  EXPECT_EQ(set.palette, nullptr);
  ExpectPictureInTexture(set.GetTexture(0), second, nullptr);
  // The second file has only one picture, so entry 1 loses the texture from the first load.
  EXPECT_EQ(set.GetTexture(1), nullptr);
}

TEST_F(ImageSetTest, SizingKeepsEntriesAndSettlesTheTargetDepth) {
  // Asked depths 0, 16, 24 and 32 are kept; any other depth, such as 12 or 8, becomes 16.
  const std::pair<int, int> depths[] = {{0, 0}, {16, 16}, {24, 24}, {32, 32}, {12, 16}, {8, 16}};
  for (const auto& [asked, kept] : depths) {
    ImageSet set;
    set.CreateWithDepth(3, asked);
    EXPECT_EQ(set.targetDepth, kept) << asked;
    EXPECT_EQ(set.Count(), 3);
  }
  // When streamed, 0 also becomes 16. The second argument is the number of shared textures, each
  // 256 by 256.
  const std::pair<int, int> streamedDepths[] = {{16, 16}, {24, 24}, {32, 32}, {0, 16}, {12, 16}};
  for (const auto& [asked, kept] : streamedDepths) {
    ImageSet set;
    set.CreateStreamed(4, 2, asked);
    EXPECT_EQ(set.targetDepth, kept) << asked;
    ASSERT_EQ(set.sharedTextures.size(), 2u);
    EXPECT_EQ(TextureWidth(set.sharedTextures[0]), 256u);
    EXPECT_EQ(TextureHeight(set.sharedTextures[1]), 256u);
  }

  const Picture picture = PatternPicture(4, 4, 16, true);
  folder_.Write("one.dat", MakeImageSet({}, {picture, picture}));
  ImageSet set;
  // A new set starts at depth 16, and Create resets it to 0.
  EXPECT_EQ(set.targetDepth, 16);
  set.Create(2);
  EXPECT_EQ(set.targetDepth, 0);
  set.LoadFile("one.dat");
  Texture* kept = set.GetTexture(1);
  set.Create(4);  // growing keeps what is there
  EXPECT_EQ(set.GetTexture(1), kept);
  EXPECT_EQ(set.GetTexture(3), nullptr);
  // Shrinking to one entry drops entry 1.
  set.Create(1);
  EXPECT_EQ(set.GetTexture(1), nullptr);
  // Clear leaves no entries, so index 0 is out of range.
  set.Clear();
  EXPECT_EQ(set.Count(), 0);
  EXPECT_EQ(set.GetTexture(0), nullptr);
}

TEST_F(ImageSetTest, ReplaceImageWritesARecordIntoAnExistingTexture) {
  const Picture picture = PatternPicture(8, 8, 16, false);
  folder_.Write("r.dat", MakeImageSet({}, {picture}));
  ImageSet set;
  set.Create(1);
  set.LoadFile("r.dat");

  // A smaller picture covers its own part only.
  const Picture patch = PatternPicture(3, 2, 16, true, 5);
  set.ReplaceImage(testsupport::MakeImageRecord(patch), 0);
  Picture expected = picture;
  // Only rows 0 to 1 and columns 0 to 2 of the 8 by 8 texture change; texture rows are 8 texels
  // apart.
  for (uint32_t row = 0; row < 2; ++row)
    for (uint32_t column = 0; column < 3; ++column) expected.pixels[row * 8 + column] = patch.pixels[row * 3 + column];
  ExpectPictureInTexture(set.GetTexture(0), expected, nullptr);

  // A larger one is cut to the texture; another depth or number changes nothing.
  const Picture large = PatternPicture(20, 20, 16, true, 6);
  set.ReplaceImage(testsupport::MakeImageRecord(large), 0);
  const std::vector<uint32_t> after = Texels(set.GetTexture(0));
  // The texture stays 8 by 8 and takes the top-left 8 by 8 corner of the large picture.
  for (uint32_t row = 0; row < 8; ++row)
    for (uint32_t column = 0; column < 8; ++column) ASSERT_EQ(after[row * 8 + column], large.pixels[row * 20 + column]);
  // Depth 32 differs from the texture's 16-bit picture, and indexes 1 and -1 are outside the
  // one-entry set, so these three calls leave the texels as they were.
  set.ReplaceImage(testsupport::MakeImageRecord(PatternPicture(8, 8, 32, false)), 0);
  set.ReplaceImage(testsupport::MakeImageRecord(patch), 1);
  set.ReplaceImage(testsupport::MakeImageRecord(patch), -1);
  EXPECT_EQ(Texels(set.GetTexture(0)), after);
}

class ImageSetToolTest : public ImageSetTest {
 protected:
  // A 24-bit BMP whose pixels differ, none of them pure black.
  static std::vector<uint8_t> Bmp24(uint32_t width, uint32_t height, uint32_t seed) {
    std::vector<uint32_t> pixels;
    for (uint32_t i = 0; i < width * height; ++i) pixels.push_back(0x081008 + (i * 0x010305 + seed * 0x203040) % 0xF7F7F7);
    return testsupport::MakeBmp(width, height, 24, pixels);
  }
  static std::vector<uint8_t> Bmp8(uint32_t width, uint32_t height, uint32_t seed,
                                   const std::vector<uint32_t>& colours) {
    std::vector<uint32_t> pixels;
    // Indices cycle through 0 to 6, offset by seed, so only the first seven colours are used.
    for (uint32_t i = 0; i < width * height; ++i) pixels.push_back((i + seed) % 7);
    return testsupport::MakeBmp(width, height, 8, pixels, colours);
  }
  // What the BMP reader makes of a file at a depth.
  static Picture Reference(const char* path, int depth) {
    ImageRecord record;
    record.depth = static_cast<uint8_t>(depth);
    EXPECT_TRUE(record.LoadBmp(path));
    return PictureOfRecord(record);
  }
};

TEST_F(ImageSetToolTest, BmpFolderStreamsMediumPicturesAndStopsAtTheFirstGap) {
  // Own textures: a side of 256 or more, or both sides at most 64.
  // Streamed: everything between. 5 is missing, so 6 is never read.
  const std::pair<uint32_t, uint32_t> sizes[] = {{300, 10}, {64, 64}, {100, 100}, {65, 20}, {10, 255}};
  for (int i = 0; i < 5; ++i)
    folder_.Write("pics\\000" + std::to_string(i) + ".bmp", Bmp24(sizes[i].first, sizes[i].second, i));
  folder_.Write("pics\\0006.bmp", Bmp24(4, 4, 6));

  ImageSet set;
  // Eight entries and one shared texture at depth 16; the folder load trims Count to the five
  // pictures found.
  set.CreateStreamed(8, 1, 16);
  set.LoadBmpFolder("pics");
  ASSERT_EQ(set.Count(), 5);
  for (int i = 0; i < 5; ++i) {
    SCOPED_TRACE(i);
    // Entries 0 and 1 get their own textures, because 300 is a side of 256 or more and 64 by 64
    // has both sides at most 64. The 100 by 100, 65 by 20 and 10 by 255 pictures are streamed.
    const bool streamed = i >= 2;
    EXPECT_EQ(set.images[i].streamed, streamed ? 1 : 0);
    EXPECT_EQ(set.textures[i] == nullptr, streamed);
    // A streamed entry keeps its pixels, packed, for later upload; an entry with its own texture
    // drops them.
    EXPECT_EQ(set.images[i].packedSize != 0, streamed);
    EXPECT_EQ(set.images[i].pixels.empty(), !streamed);
  }
  // A streamed picture is uploaded into the shared texture when asked for.
  for (int i : {0, 1, 2, 3, 2, 4}) {
    SCOPED_TRACE(i);
    const std::string path = "pics\\000" + std::to_string(i) + ".bmp";
    Texture* texture = set.GetTexture(i);
    ExpectPictureInTexture(texture, Reference(path.c_str(), 16), nullptr);
    // Every streamed entry comes back as the single shared texture. Asking for 2 again after 3
    // shows that it holds whichever picture was asked for last.
    EXPECT_EQ(texture == set.sharedTextures[0], i >= 2);
  }
}

TEST_F(ImageSetToolTest, BmpFolderGivesTrueColourPicturesTheirOwnTexture) {
  folder_.Write("pics\\0000.bmp", Bmp24(100, 100, 1));
  folder_.Write("pics\\0001.bmp", Bmp24(100, 100, 2));
  // At target depth 24, the folder load gives the 100 by 100 pictures their own textures, though
  // at 16 they would be streamed. The unstreamed load does the same at depth 16.
  for (bool unstreamed : {false, true}) {
    SCOPED_TRACE(unstreamed ? "unstreamed" : "streamed");
    ImageSet set;
    set.CreateStreamed(2, 1, unstreamed ? 16 : 24);
    if (unstreamed) set.LoadBmpFolderUnstreamed("pics");
    else set.LoadBmpFolder("pics");
    for (int i = 0; i < 2; ++i) {
      EXPECT_EQ(set.images[i].streamed, 0);
      ASSERT_NE(set.textures[i], nullptr);
      const std::string path = "pics\\000" + std::to_string(i) + ".bmp";
      ExpectPictureInTexture(set.GetTexture(i), Reference(path.c_str(), unstreamed ? 16 : 24), nullptr);
    }
  }
}

TEST_F(ImageSetToolTest, SavedSetsLoadBackWithTheirPalettes) {
  const std::vector<uint32_t> first = {0x000000, 0xF80000, 0x00F800, 0x0000F8, 0x808080, 0x400810, 0xFFFFFF};
  const std::vector<uint32_t> second = {0x101010, 0x08F808, 0xF808F8, 0x181818, 0x202020, 0x282828, 0x303030};
  const std::vector<uint32_t> third = {0x000008, 0x000010, 0x000018, 0x000020, 0x000028, 0x000030, 0x000038};
  folder_.Write("pics\\0000.bmp", Bmp8(9, 4, 0, first));
  folder_.Write("pics\\0001.bmp", Bmp8(300, 2, 3, first));  // long runs
  folder_.Write("pics\\pal1.bmp", Bmp8(1, 1, 0, first));
  folder_.Write("pics\\pal2p.bmp", Bmp8(1, 1, 0, second));
  folder_.Write("pics\\pal3p.bmp", Bmp8(1, 1, 0, third));

  ImageSet saved;
  saved.Create(3);  // the third picture is missing: its record is empty
  saved.LoadPaletteBmp("pics\\pal1.bmp");
  ASSERT_NE(saved.palette, nullptr);
  EXPECT_EQ(saved.palette[0], 0x0000);  // entry 0 is transparent
  // 0xF80000 becomes 0xFC00: red 0xF8 shifted right by 3 is 31, placed in bits 10 to 14, plus the
  // top bit 0x8000.
  EXPECT_EQ(saved.palette[1], 0xFC00);
  const std::vector<uint16_t> ownPalette(saved.palette.get(), saved.palette.get() + 256);
  saved.SaveWithPalettes("pics", "out.dat", 3);
  // Saving leaves the set's own palette as it was.
  EXPECT_EQ(std::vector<uint16_t>(saved.palette.get(), saved.palette.get() + 256), ownPalette);

  // Palette numbers 1 to 3 of out.dat are expected to match pal1.bmp, pal2p.bmp and pal3p.bmp in
  // that order.
  for (int number : {1, 2, 3}) {
    SCOPED_TRACE(number);
    uint16_t expectedPalette[256];
    const char* paletteFile[] = {"pics\\pal1.bmp", "pics\\pal2p.bmp", "pics\\pal3p.bmp"};
    ASSERT_TRUE(ImageRecord::ReadBmpPalette(paletteFile[number - 1], expectedPalette));
    ImageSet loaded;
    loaded.Create(3);
    loaded.LoadFileWithPalette("out.dat", number);
    // Depth-8 references hold indices, which are mapped through the palette read from the matching
    // BMP.
    ExpectPictureInTexture(loaded.GetTexture(0), Reference("pics\\0000.bmp", 8), expectedPalette);
    ExpectPictureInTexture(loaded.GetTexture(1), Reference("pics\\0001.bmp", 8), expectedPalette);
    // The missing third picture was saved as an empty record, which gets no texture.
    EXPECT_EQ(loaded.GetTexture(2), nullptr);
  }

  // Without a palette: the count byte 0 and the pictures at the target depth.
  ImageSet plain;
  plain.CreateWithDepth(2, 16);
  plain.Save("pics", "plain.dat");
  // Byte 0 is the palette count.
  EXPECT_EQ(folder_.Read("plain.dat")[0], 0);
  ImageSet loaded;
  loaded.Create(2);
  loaded.LoadFile("plain.dat");
  ExpectPictureInTexture(loaded.GetTexture(0), Reference("pics\\0000.bmp", 16), nullptr);
  ExpectPictureInTexture(loaded.GetTexture(1), Reference("pics\\0001.bmp", 16), nullptr);
}

TEST_F(ImageSetToolTest, PicturesAfterAMissingOneKeepTheirNumbers) {
  folder_.Write("pics\\0000.bmp", Bmp24(5, 3, 0));
  folder_.Write("pics\\0002.bmp", Bmp24(4, 6, 2));
  folder_.Write("pics\\0003.bmp", std::string_view("BM"));  // unreadable counts as missing
  folder_.Write("pics\\0004.bmp", Bmp24(2, 2, 4));
  // Whatever depth the set asks for, the empty records are read back.
  for (int depth : {0, 16, 24}) {
    SCOPED_TRACE(depth);
    ImageSet saved;
    saved.CreateWithDepth(5, depth);
    saved.Save("pics", "gaps.dat");
    ImageSet loaded;
    loaded.Create(5);
    loaded.LoadFile("gaps.dat");
    // A set saved at depth 0 stores these 24-bit BMPs at 24 bits.
    const int readDepth = depth == 0 ? 24 : depth;
    for (int i : {0, 2, 4}) {
      const std::string path = "pics\\000" + std::to_string(i) + ".bmp";
      ExpectPictureInTexture(loaded.GetTexture(i), Reference(path.c_str(), readDepth), nullptr);
    }
    for (int i : {1, 3}) {
      EXPECT_EQ(loaded.GetTexture(i), nullptr) << i;
      // Missing and unreadable files become records of width 0, and the pictures after them keep
      // their indexes 2 and 4.
      EXPECT_EQ(loaded.images[i].width, 0u) << i;
    }
  }
}

TEST_F(ImageSetToolTest, PaletteBmpMustBeAPalettedBmp) {
  folder_.Write("true.bmp", Bmp24(2, 2, 0));
  folder_.Write("pal.bmp", Bmp8(1, 1, 0, {0x102030, 0xF80810}));
  ImageSet set;
  set.Create(1);
  set.LoadPaletteBmp("pal.bmp");
  ASSERT_NE(set.palette, nullptr);
  // 0xF80810 becomes 0xFC22: red 31 gives 0x7C00, green 0x08 >> 3 = 1 gives 0x20, blue 0x10 >> 3 =
  // 2 gives 0x2, and the top bit adds 0x8000.
  EXPECT_EQ(set.palette[1], 0xFC22);
  for (const char* path : {"true.bmp", "absent.bmp"}) {
    // A good palette is loaded first, so the null checked below shows that a failed load clears
    // the palette rather than keeping it.
    set.LoadPaletteBmp("pal.bmp");
    set.LoadPaletteBmp(path);
    EXPECT_EQ(set.palette, nullptr) << path;
  }
}

}  // namespace
