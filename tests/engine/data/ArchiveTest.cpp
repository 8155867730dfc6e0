/*
 * Tests the archive format: a plain 2-byte little-endian entry count, then one 108-byte record per
 * entry scrambled with kArchiveIndexScramble, then the contents. Archives are made either by the
 * test-support builder or by hand with RawArchive, then opened directly or mounted by name through
 * ArchiveRegistry and read back through EntryReader. The fixture clears shown message boxes in
 * SetUp and fails in TearDown if any appeared, so damaged or absent files must mount without a
 * message. Each fixture test also holds an ArchiveRegistry for its whole run, which scopes the
 * global mount lists to that test.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstring>
#include <functional>

#include "engine/data/Archive.h"
#include "engine/data/Scramble.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "support/ArchiveBuilder.h"
#include "support/TempFolder.h"

namespace {

using testsupport::Bytes;
using testsupport::FixtureEntries;

// Each record is a 100-byte name field, then the size at byte 100 and the offset at byte 104, each
// 4 bytes little-endian; HeaderSize(2) is 2 + 216 = 218, where the first entry's contents begin.
constexpr uint32_t kRecord = 108;
uint32_t HeaderSize(uint32_t records) { return 2 + kRecord * records; }

// Sizes the buffer by Remaining and then shrinks it to what Read returned, so a short read shows
// up as a shorter vector; reading starts at the reader's current position.
std::vector<uint8_t> ReadAll(EntryReader& reader) {
  std::vector<uint8_t> bytes(reader.Remaining());
  bytes.resize(reader.Read(bytes.data(), static_cast<uint32_t>(bytes.size())));
  return bytes;
}

// The i >> 8 term keeps 256-byte blocks from repeating: i * 7 alone gives byte 256 the same value
// as byte 0, but with it byte 256 is seed + 1, so an offset that is off by a multiple of 256 is
// caught.
std::vector<uint8_t> Pattern(size_t size, uint8_t seed) {
  std::vector<uint8_t> bytes(size);
  for (size_t i = 0; i < size; ++i) bytes[i] = static_cast<uint8_t>(seed + i * 7 + (i >> 8));
  return bytes;
}

// An index record written by hand, for archives the builder never makes. The
// name is the raw 100-byte field: shorter names are padded with NULs, a name
// of 100 bytes has none.
struct RawRecord {
  std::string name;
  uint32_t size;
  uint32_t offset;
};

// The count is written separately from the records, so a test can claim more or fewer entries than
// there are; offsets are absolute, so contents start at HeaderSize(records.size()).
std::vector<uint8_t> RawArchive(uint16_t count, const std::vector<RawRecord>& records,
                                std::string_view contents) {
  std::vector<uint8_t> file(HeaderSize(static_cast<uint32_t>(records.size())), 0);
  file[0] = static_cast<uint8_t>(count);
  file[1] = static_cast<uint8_t>(count >> 8);
  for (size_t i = 0; i < records.size(); ++i) {
    uint8_t* at = file.data() + 2 + i * kRecord;
    std::memcpy(at, records[i].name.data(), std::min<size_t>(records[i].name.size(), 100));
    for (int b = 0; b < 4; ++b) {
      at[100 + b] = static_cast<uint8_t>(records[i].size >> (8 * b));
      at[104 + b] = static_cast<uint8_t>(records[i].offset >> (8 * b));
    }
  }
  // Only the records are scrambled, from byte 2 on; the count stays plain, as the layout test
  // checks.
  Scramble(file.data() + 2, file.size() - 2, kArchiveIndexScramble);
  file.insert(file.end(), contents.begin(), contents.end());
  return file;
}

// TearDown's check means any test that shows a message box fails, even if its own expectations
// pass.
class ArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override { platform::ClearShownMessages(); }
  void TearDown() override { EXPECT_TRUE(platform::ShownMessages().empty()); }

  testsupport::TempFolder folder_;
  ArchiveRegistry holder_;
};

TEST_F(ArchiveTest, BuiltArchiveGivesBackEveryEntryByteForByte) {
  const FixtureEntries entries = {
      {"wave\\se.dat", Pattern(3000, 1)},
      {"data\\system\\window.dat", Pattern(200000, 2)},  // longer than one copy chunk
      {"empty.bin", {}},
      {"data\\表\\名前.txt", Bytes("shift-jis names with 0x5C trail bytes")},
      {std::string(99, 'n'), Bytes("longest name")},
  };
  Archive* archive = testsupport::MountArchive("x.dat", "data", entries);
  ASSERT_EQ(archive, ArchiveRegistry::Find("data"));
  ASSERT_EQ(archive->Entries().size(), entries.size());
  for (size_t i = 0; i < entries.size(); ++i) {
    SCOPED_TRACE(entries[i].name);
    EXPECT_EQ(archive->Entries()[i].name, entries[i].name);
    // A value that no entry has, so the check sees a write even for the empty entry, whose size is
    // 0.
    uint32_t size = 0xDEAD;
    EntryReader reader = archive->OpenEntryWithSize(entries[i].name.c_str(), &size);
    ASSERT_TRUE(reader);
    EXPECT_EQ(size, entries[i].bytes.size());
    EXPECT_EQ(ReadAll(reader), entries[i].bytes);
  }
}

// Data files made by other tools must read the same: count, scrambled records,
// contents back to back in index order.
TEST_F(ArchiveTest, BuilderWritesTheFileLayout) {
  ASSERT_TRUE(testsupport::BuildArchive("x.dat", {{"b\\one", Bytes("111")}, {"a", Bytes("22")}}));
  std::vector<uint8_t> file = folder_.Read("x.dat");
  // 218 bytes of header plus "111" and "22" back to back.
  ASSERT_EQ(file.size(), HeaderSize(2) + 5);
  EXPECT_EQ(file[0], 2);
  EXPECT_EQ(file[1], 0);
  // The first name's bytes must not appear as plain text in the file.
  EXPECT_NE(std::memcmp(file.data() + 2, "b\\one", 5), 0) << "index left plain";

  // Scrambling a copy of the index a second time restores it, as the Scramble test checks.
  std::vector<uint8_t> index(file.begin() + 2, file.begin() + HeaderSize(2));
  Scramble(index.data(), index.size(), kArchiveIndexScramble);
  const std::vector<uint8_t> first = {'b', '\\', 'o', 'n', 'e', 0};
  EXPECT_TRUE(std::equal(first.begin(), first.end(), index.begin()));
  // The name is NUL-padded all the way up to the size field at byte 100.
  EXPECT_TRUE(std::all_of(index.begin() + 6, index.begin() + 100, [](uint8_t b) { return b == 0; }));
  auto u32 = [&](size_t at) {
    return index[at] | index[at + 1] << 8 | index[at + 2] << 16 | index[at + 3] << 24;
  };
  EXPECT_EQ(u32(100), 3);
  // The first entry starts right after the header (218), and the second follows it at 221.
  EXPECT_EQ(u32(104), static_cast<int>(HeaderSize(2)));
  EXPECT_EQ(u32(kRecord + 100), 2);
  EXPECT_EQ(u32(kRecord + 104), static_cast<int>(HeaderSize(2) + 3));
  EXPECT_EQ(std::string(file.end() - 5, file.end()), "11122");
}

TEST_F(ArchiveTest, BuildFromEntriesWritesNothingForANameItCannotStore) {
  // A 100-byte name leaves no room for a NUL, and an embedded NUL would read back as "a", so both
  // are refused and no output file is left behind.
  for (const std::string& name : {std::string(100, 'n'), std::string("a\0b", 3)}) {
    const FixtureEntries entries = {{"ok", Bytes("1")}, {name, Bytes("2")}};
    EXPECT_FALSE(Archive::BuildFromEntries("bad.dat", entries));
    EXPECT_FALSE(folder_.Exists("bad.dat"));
  }
}

TEST(Scramble, RunsKeyStepAndIncrementForEveryFormat) {
  struct Case {
    ScrambleKey values;
    // Scrambling zeros exposes the byte stream itself; applying it twice must give back the input.
    uint8_t stream[4];  // the first key bytes: key, key+step, then step grows
  };
  const Case cases[] = {
      {kArchiveIndexScramble, {0x5A, 0x6B, 0x83, 0xA2}},
      {kMusicRoomScramble, {0x3C, 0x61, 0x91, 0xCC}},
      {kCardListScramble, {0xA7, 0xF0, 0x4C, 0xBB}},
      {kScenarioScramble, {0xC5, 0x00, 0x4C, 0xA9}},
  };
  for (const Case& c : cases) {
    uint8_t bytes[4] = {};
    Scramble(bytes, 4, c.values);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 4), std::vector<uint8_t>(c.stream, c.stream + 4));
    std::vector<uint8_t> text = Pattern(1000, 9);
    std::vector<uint8_t> copy = text;
    Scramble(copy.data(), copy.size(), c.values);
    EXPECT_NE(copy, text);
    Scramble(copy.data(), copy.size(), c.values);
    EXPECT_EQ(copy, text);
  }
}

// Lookup folds no case, treats '/' and '\\' as different, and trims nothing; a failed lookup
// leaves the size at 77, and a null name finds nothing.
TEST_F(ArchiveTest, LookupComparesNamesByteForByte) {
  Archive* archive = testsupport::MountArchive("x.dat", "data", {{"data\\a.bin", Bytes("A")}});
  ASSERT_TRUE(archive->OpenEntry("data\\a.bin"));
  for (const char* path : {"DATA\\a.bin", "data\\A.BIN", "data/a.bin", "\\data\\a.bin",
                           "data\\a.bin ", "data\\a", "a.bin", ""}) {
    SCOPED_TRACE(path);
    uint32_t size = 77;
    EXPECT_FALSE(archive->OpenEntryWithSize(path, &size));
    EXPECT_EQ(size, 77u) << "size written for an absent entry";
  }
  EXPECT_FALSE(archive->OpenEntry(nullptr));
}

TEST_F(ArchiveTest, FirstOfTwoSameNamedEntriesWins) {
  const uint32_t start = HeaderSize(3);
  // Contents "-firstsecond": "x" is the '-' at start, the first "dup" is the 5 bytes at start + 1,
  // and the second is the 6 bytes at start + 6.
  folder_.Write("dup.dat", RawArchive(3, {{"x", 1, start}, {"dup", 5, start + 1}, {"dup", 6, start + 6}},
                                      "-firstsecond"));
  Archive archive;
  archive.Open("dup.dat");
  ASSERT_EQ(archive.Entries().size(), 3u);
  EntryReader reader = archive.OpenEntry("dup");
  EXPECT_EQ(ReadAll(reader), Bytes("first"));
}

// Damaged files mount with the records that are whole and valid, in order.
TEST_F(ArchiveTest, DamagedIndexKeepsOnlyWholeValidRecords) {
  struct Case {
    const char* what;
    std::function<std::vector<uint8_t>()> file;
    std::vector<std::pair<std::string, std::string>> kept;  // name, contents
  };
  const Case cases[] = {
      {"empty file", [] { return std::vector<uint8_t>{}; }, {}},
      {"one byte", [] { return std::vector<uint8_t>{1}; }, {}},
      {"no entries, trailing bytes", [] { return RawArchive(0, {}, "junk"); }, {}},
      {"count larger than the file",
       [] { return RawArchive(5, {{"a", 3, HeaderSize(2)}, {"b", 2, HeaderSize(2) + 3}}, "xyzpq"); },
       {{"a", "xyz"}, {"b", "pq"}}},
      {"count at its maximum",
       [] { return RawArchive(0xFFFF, {{"a", 1, HeaderSize(1)}}, "q"); },
       {{"a", "q"}}},
      {"index cut inside a record",
       [] {
         // Record "a" has offset 0 and size 2, so it reads the file's own plain count bytes 0x02
         // 0x00; cutting the file 60 bytes into the second record drops that record.
         std::vector<uint8_t> file = RawArchive(2, {{"a", 2, 0}, {"b", 0, 0}}, "");
         file.resize(HeaderSize(1) + 60);
         return file;
       },
       {{"a", std::string("\x02\x00", 2)}}},
      {"name without NUL in its field, bytes after a NUL",
       [] {
         // The 100-byte name has no NUL and is dropped; "ok\0zzz" keeps only "ok"; the 99-byte
         // name is the longest that fits and reads "2" at HeaderSize(3) + 1.
         return RawArchive(3, {{std::string(100, 'n'), 1, HeaderSize(3)},
                               {std::string("ok\0zzz", 6), 1, HeaderSize(3)},
                               {std::string(99, 'm'), 1, HeaderSize(3) + 1}},
                           "12");
       },
       {{"ok", "1"}, {std::string(99, 'm'), "2"}}},
      {"contents past the end",
       [] {
         const uint32_t start = HeaderSize(5);
         // "past" runs 100 bytes over a 4-byte body; 0xFFFFFFF0 + 0x20 wraps to 0x10 in 32 bits;
         // "huge" cannot fit; "whole" ends exactly at the end of the file, and a zero-size entry
         // there is still kept.
         return RawArchive(5, {{"past", 100, start},
                               {"wraps", 0x20, 0xFFFFFFF0u},
                               {"huge", 0xFFFFFFFFu, start},
                               {"whole", 4, start},
                               {"at end", 0, start + 4}},
                           "abcd");
       },
       {{"whole", "abcd"}, {"at end", ""}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const std::string file = std::string(c.what) + ".dat";
    folder_.Write(file, c.file());
    // The case text doubles as the file and mount name, so every case keeps its own mount under
    // the fixture's holder.
    ArchiveRegistry::Mount(file.c_str(), c.what);
    Archive* archive = ArchiveRegistry::Find(c.what);
    ASSERT_NE(archive, nullptr);
    ASSERT_EQ(archive->Entries().size(), c.kept.size());
    for (size_t i = 0; i < c.kept.size(); ++i) {
      EXPECT_EQ(archive->Entries()[i].name, c.kept[i].first);
      EntryReader reader = archive->OpenEntry(c.kept[i].first.c_str());
      ASSERT_TRUE(reader);
      EXPECT_EQ(ReadAll(reader), Bytes(c.kept[i].second));
    }
  }
}

TEST_F(ArchiveTest, MountRegistry) {
  testsupport::MountArchive("one.dat", "data", {{"f", Bytes("one")}});
  testsupport::MountArchive("two.dat", "data", {{"f", Bytes("two")}});
  testsupport::MountArchive("zero.dat", "datab", {});
  ArchiveRegistry::Mount("absent.dat", "sound");
  // g_archives and g_mountNames are parallel lists, one slot per mount, and the absent file still
  // takes one.
  ASSERT_EQ(g_archives.size(), 4u);
  ASSERT_EQ(g_mountNames.size(), 4u);

  // Two mounts under one name: the first is found.
  EXPECT_EQ(ArchiveRegistry::Find("data"), g_archives[0]);
  EntryReader reader = ArchiveRegistry::Find("data")->OpenEntry("f");
  EXPECT_EQ(ReadAll(reader), Bytes("one"));
  // No entries, and an absent file: mounted, empty, every lookup fails quietly.
  EXPECT_TRUE(ArchiveRegistry::Find("datab")->Entries().empty());
  EXPECT_TRUE(ArchiveRegistry::Find("datab")->IsOpen());
  EXPECT_TRUE(ArchiveRegistry::Find("sound")->Entries().empty());
  EXPECT_FALSE(ArchiveRegistry::Find("sound")->OpenEntry("f"));
  // Mount names are exact.
  EXPECT_EQ(ArchiveRegistry::Find("Data"), nullptr);
  EXPECT_EQ(ArchiveRegistry::Find("dat"), nullptr);
  EXPECT_EQ(ArchiveRegistry::Find(nullptr), nullptr);

  // Unmount takes every archive of the name and keeps the rest paired.
  ArchiveRegistry::Unmount("data");
  EXPECT_EQ(ArchiveRegistry::Find("data"), nullptr);
  // After "data" goes, "datab" and "sound" keep their order, so "sound" moves to slot 1.
  ASSERT_EQ(g_mountNames.size(), 2u);
  EXPECT_EQ(g_mountNames[0], "datab");
  EXPECT_EQ(ArchiveRegistry::Find("sound"), g_archives[1]);
  // A reader outlives its archive: the file is shared, not borrowed.
  reader.SeekTo(0);
  EXPECT_EQ(ReadAll(reader), Bytes("one"));
}

TEST_F(ArchiveTest, GameArchivesMountInStartUpOrder) {
  ASSERT_TRUE(testsupport::BuildArchive("rk410.dat", {{"data\\a", Bytes("A")}}));
  ASSERT_TRUE(testsupport::BuildArchive("rk410b.dat", {{"data\\b", Bytes("B")}}));
  // The mount order is data, sound, datab; the missing music file still gives an empty "sound"
  // mount.
  MountGameArchives();  // "rk410bgm.dat" is absent
  ASSERT_EQ(g_mountNames, (std::deque<std::string>{"data", "sound", "datab"}));
  EXPECT_TRUE(ArchiveRegistry::Find("data")->OpenEntry("data\\a"));
  EXPECT_TRUE(ArchiveRegistry::Find("sound")->Entries().empty());
  EXPECT_TRUE(ArchiveRegistry::Find("datab")->OpenEntry("data\\b"));
}

TEST(ArchiveRegistryHolders, LastHolderClosesEveryArchive) {
  testsupport::TempFolder folder;
  ASSERT_TRUE(testsupport::BuildArchive("x.dat", {{"f", Bytes("kept")}}));
  EntryReader survivor;
  {
    ArchiveRegistry outer;
    ArchiveRegistry::Mount("x.dat", "data");
    {
      // Only the first holder clears the lists, and only the last one closes them; this nested
      // holder changes nothing.
      ArchiveRegistry inner;  // not the first holder: the mounts stay
      EXPECT_EQ(g_archives.size(), 1u);
    }
    ASSERT_NE(ArchiveRegistry::Find("data"), nullptr);
    survivor = ArchiveRegistry::Find("data")->OpenEntry("f");
  }
  EXPECT_TRUE(g_archives.empty());
  EXPECT_TRUE(g_mountNames.empty());
  // The reader was opened under the outer holder and still reads after every archive is gone.
  EXPECT_EQ(ReadAll(survivor), Bytes("kept"));

  // Mounts left without a holder are cleared by the next first holder.
  ArchiveRegistry::Mount("x.dat", "stray");
  ArchiveRegistry first;
  EXPECT_EQ(ArchiveRegistry::Find("stray"), nullptr);
  EXPECT_TRUE(g_archives.empty());
}

// Every reader has its own position: after opening A and then B, each reads
// its own bytes, however their reads interleave.
TEST_F(ArchiveTest, ReadersKeepTheirOwnPositions) {
  Archive* archive = testsupport::MountArchive(
      "x.dat", "data", {{"A", Bytes("aaaaAAAA")}, {"B", Bytes("bbbbBBBB")}});
  EntryReader a = archive->OpenEntry("A");
  EntryReader b = archive->OpenEntry("B");
  char buffer[4];
  ASSERT_EQ(b.Read(buffer, 4), 4u);
  EXPECT_EQ(std::string(buffer, 4), "bbbb");
  ASSERT_EQ(a.Read(buffer, 4), 4u);
  EXPECT_EQ(std::string(buffer, 4), "aaaa");
  EXPECT_EQ(ReadAll(b), Bytes("BBBB"));
  EXPECT_EQ(ReadAll(a), Bytes("AAAA"));
}

TEST_F(ArchiveTest, ReaderStaysInsideItsEntry) {
  // "mid" is followed by "last"; "last" ends the file.
  Archive* archive = testsupport::MountArchive(
      "x.dat", "data", {{"mid", Bytes("0123456789")}, {"last", Bytes("abcdef")}});
  EntryReader reader = archive->OpenEntry("mid");
  char buffer[32] = {};

  EXPECT_EQ(reader.Read(buffer, 4), 4u);
  // The 10-byte entry has 6 bytes left, so a request for 32 stops at its end rather than reading
  // on into "last".
  EXPECT_EQ(reader.Read(buffer, 32), 6u) << "read into the next entry";
  EXPECT_EQ(std::string(buffer, 6), "456789");
  EXPECT_EQ(reader.Read(buffer, 1), 0u);

  // A backward skip past the start returns false, and the reader ends at 0.
  EXPECT_FALSE(reader.Skip(-100));
  EXPECT_EQ(reader.Position(), 0u);
  EXPECT_TRUE(reader.Skip(8));
  // Only 2 bytes are left at position 8, so the exact read fails and consumes nothing.
  EXPECT_FALSE(reader.ReadExact(buffer, 3));
  EXPECT_EQ(reader.Position(), 8u) << "a failed exact read moved";
  EXPECT_TRUE(reader.ReadExact(buffer, 2));
  EXPECT_EQ(std::string(buffer, 2), "89");
  EXPECT_FALSE(reader.Skip(1));
  EXPECT_EQ(reader.Position(), 10u);

  EXPECT_FALSE(reader.SeekTo(11));
  EXPECT_EQ(reader.Position(), 10u);
  EXPECT_TRUE(reader.SeekTo(3));
  // ReadAt clamps to the entry (offset 8 gives 2 bytes), copes with an offset plus length that
  // would overflow, and leaves Position untouched.
  EXPECT_EQ(reader.ReadAt(8, buffer, 32), 2u);
  EXPECT_EQ(reader.ReadAt(10, buffer, 32), 0u);
  EXPECT_EQ(reader.ReadAt(0xFFFFFFFFu, buffer, 0xFFFFFFFFu), 0u);
  EXPECT_EQ(reader.Position(), 3u) << "a positional read moved";
  // "mid" is the first entry, so it starts right after the two-record header, at 218.
  EXPECT_EQ(reader.EntryOffset(), HeaderSize(2));

  EntryReader last = archive->OpenEntry("last");
  EXPECT_EQ(last.Read(buffer, 32), 6u);
  EXPECT_EQ(last.Remaining(), 0u);

  // An absent entry gives a reader that tests false and reads nothing.
  EntryReader none = archive->OpenEntry("none");
  EXPECT_FALSE(none);
  EXPECT_EQ(none.Read(buffer, 32), 0u);
  EXPECT_FALSE(none.ReadExact(buffer, 1));
}

// A whole-entry read is refused, with nothing allocated, past its limit.
TEST_F(ArchiveTest, WholeEntryReadsStopAtTheirLimit) {
  Archive* archive = testsupport::MountArchive("x.dat", "data", {{"ten", Bytes("0123456789")}});
  EntryReader reader = archive->OpenEntry("ten");
  EXPECT_EQ(reader.ReadAll(10), Bytes("0123456789"));
  // With a limit of 9, the 10-byte entry comes back empty rather than cut short.
  EXPECT_TRUE(reader.ReadAll(9).empty());
  folder_.Write("sparse.bin", Bytes("x"));
  // Extends the file to 3 GiB with truncate and no written data, so the 256 MiB limit must refuse
  // it before allocating anything.
  ASSERT_EQ(::truncate(folder_.Native("sparse.bin").c_str(), off_t{3} << 30), 0);
  EntryReader loose = OpenLooseFile("sparse.bin");
  ASSERT_TRUE(loose);
  EXPECT_TRUE(loose.ReadAll(uint32_t{256} << 20).empty());
}

TEST_F(ArchiveTest, AddLooseFileTakesOnlyFilesItCanStore) {
  folder_.Write("data\\ok.bin", Bytes("12345"));
  folder_.Write(std::string(99, 'q'), Bytes("9"));
  folder_.Write(std::string(100, 'q'), Bytes("10"));
  Archive archive;
  archive.AddLooseFile("data\\ok.bin");
  archive.AddLooseFile("data\\absent.bin");
  archive.AddLooseFile(std::string(99, 'q').c_str());
  // A loose file added this way starts at offset 0 of its own file; an absent file, a null name
  // and the 100-byte name add no entry.
  archive.AddLooseFile(std::string(100, 'q').c_str());  // no room for the name's NUL
  archive.AddLooseFile(nullptr);
  ASSERT_EQ(archive.Entries().size(), 2u);
  EXPECT_EQ(archive.Entries()[0].name, "data\\ok.bin");
  EXPECT_EQ(archive.Entries()[0].size, 5u);
  EXPECT_EQ(archive.Entries()[0].offset, 0u);
  EXPECT_EQ(archive.Entries()[1].name, std::string(99, 'q'));
}

// Loose files that change between adding and building must not shift the
// entries after them.
TEST_F(ArchiveTest, BuildTakesLooseFilesAsTheyAreNow) {
  folder_.Write("gone", Bytes("gone"));
  folder_.Write("grows", Bytes("ab"));
  folder_.Write("shrinks", Bytes("123456"));
  folder_.Write("same", Bytes("same"));
  Archive builder;
  for (const char* name : {"gone", "grows", "shrinks", "same"}) builder.AddLooseFile(name);
  ASSERT_TRUE(platform::DeleteFile("gone"));
  folder_.Write("grows", Bytes("abcdefgh"));
  folder_.Write("shrinks", Bytes("1"));
  // "gone" is dropped, and "grows" and "shrinks" are written at their current sizes, so "same"
  // still reads its own bytes.
  builder.Build("out.dat");

  Archive archive;
  archive.Open("out.dat");
  ASSERT_EQ(archive.Entries().size(), 3u);
  for (auto [name, bytes] : {std::pair{"grows", "abcdefgh"}, {"shrinks", "1"}, {"same", "same"}}) {
    EntryReader reader = archive.OpenEntry(name);
    EXPECT_EQ(ReadAll(reader), Bytes(bytes)) << name;
  }
  EXPECT_FALSE(archive.OpenEntry("gone"));
}

TEST_F(ArchiveTest, BuildWithNothingToWrite) {
  // No entries: a bare count of 0, which mounts empty.
  Archive empty;
  empty.Build("empty.dat");
  // An empty archive is just the count 0 in two bytes.
  EXPECT_EQ(folder_.Read("empty.dat"), (std::vector<uint8_t>{0, 0}));
  // An output that cannot be created: nothing happens.
  folder_.Write("f", Bytes("f"));
  Archive builder;
  builder.AddLooseFile("f");
  // The folder does not exist, so nothing can be created; the build writes nothing and creates no
  // folder, and a null output is ignored in the same way.
  builder.Build("no-such-folder\\out.dat");
  builder.Build(nullptr);
  EXPECT_FALSE(folder_.Exists("no-such-folder"));
}

}  // namespace
