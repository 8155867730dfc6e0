/*
 * Tests the music track table: how ParseTrackTable splits plain CSV bytes into tracks, the
 * 60-track cap, and loading and converting the scrambled "musicroom.dat". Rows strips parsed
 * tracks down to comparable values, Parse feeds plain text to the parser, and Scrambled produces
 * the bytes the archive and the converter hold.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Archive.h"
#include "engine/data/Scramble.h"
#include "frontend/MusicTrackTable.h"
#include "support/ArchiveBuilder.h"
#include "support/TempFolder.h"

namespace {

// Comparable copy of a track's four fields; the defaulted == lets EXPECT_EQ compare whole vectors
// of rows.
struct Row {
  int number;
  std::string title;
  std::string subtitle;
  std::string comment;
  bool operator==(const Row&) const = default;
};

std::vector<Row> Rows(const std::vector<MusicTrack>& tracks) {
  std::vector<Row> rows;
  for (const MusicTrack& t : tracks) rows.push_back({t.number, t.title, t.subtitle, t.comment});
  return rows;
}

std::vector<MusicTrack> Parse(const std::string& plain) {
  return ParseTrackTable(testsupport::Bytes(plain));
}

std::vector<uint8_t> Scrambled(const std::string& plain) {
  std::vector<uint8_t> bytes = testsupport::Bytes(plain);
  Scramble(bytes.data(), bytes.size(), kMusicRoomScramble);
  return bytes;
}

TEST(MusicTrackTable, ReadsRecordsByTheirFieldRules) {
  constexpr int kLocked = kUnplayableTrack;
  struct Case {
    const char* what;
    std::string plain;
    std::vector<Row> rows;
  };
  // In the numbers case, one to three digits parse even with leading zeros or quotes, while 100
  // and up, four digits, a sign, a space, a letter or an empty field give kUnplayableTrack.
  const Case cases[] = {
      {"four fields", "3,Title,Sub,A comment\\nline\n", {{3, "Title", "Sub", "A comment\\nline"}}},
      {"CR stays in an unquoted last field", "3,T,S,C\r\n", {{3, "T", "S", "C\r"}}},
      {"a quoted last field drops it", "3,T,S,\"C\"\r\n", {{3, "T", "S", "C"}}},
      {"bytes after the closing quote are dropped", "3,\"T\"x,S,C\n", {{3, "T", "S", "C"}}},
      {"a comma ends a quoted field", "3,\"A,B\",S,C\n", {{3, "A", "B\"", "S"}}},
      {"a fifth field is dropped", "3,T,S,C,more\n", {{3, "T", "S", "C"}}},
      {"a short record makes no track", "3,T,S\n4,U,V,W\n", {{4, "U", "V", "W"}}},
      {"empty lines make none", "\n\r\n4,U,V,W\n\n", {{4, "U", "V", "W"}}},
      {"the end of the data ends a field", "4,U,V,W", {{4, "U", "V", "W"}}},
      {"empty fields", "4,,,\n", {{4, "", "", ""}}},
      {"numbers",
       "07,a,,\n99,b,,\n\"12\",c,,\n100,d,,\n1234,e,,\n1x,f,,\n,g,,\n-1,h,,\n 5,i,,\n099,j,,\n0099,k,,\n",
       {{7, "a", "", ""},
        {99, "b", "", ""},
        {12, "c", "", ""},
        {kLocked, "d", "", ""},
        {kLocked, "e", "", ""},
        {kLocked, "f", "", ""},
        {kLocked, "g", "", ""},
        {kLocked, "h", "", ""},
        {kLocked, "i", "", ""},
        {99, "j", "", ""},
        {kLocked, "k", "", ""}}},  // four digits, whatever their value
      {"nothing", "", {}},
  };
  for (const Case& c : cases) EXPECT_EQ(Rows(Parse(c.plain)), c.rows) << c.what;
}

TEST(MusicTrackTable, KeepsSixtyTracks) {
  std::string plain;
  // 70 records go in; only the first 60 are kept, in order.
  for (int i = 0; i < 70; ++i) plain += std::to_string(i) + ",t" + std::to_string(i) + ",s,c\n";
  const std::vector<MusicTrack> tracks = Parse(plain);
  ASSERT_EQ(tracks.size(), 60u);
  EXPECT_EQ(tracks[59].number, 59);
  EXPECT_EQ(tracks[59].title, "t59");
}

TEST(MusicTrackTable, IsReadFromTheSecondArchiveAndWrittenByItsConverter) {
  testsupport::TempFolder folder;
  ArchiveRegistry holder;
  const std::string plain = "1,One,First,Hello\n2,Two,Second,World\n";
  // With no archive mounted, loading gives an empty table.
  EXPECT_TRUE(LoadTrackTable().empty()) << "nothing mounted";
  testsupport::MountArchive("b.arc", "datab", {{"musicroom.dat", Scrambled(plain)}});
  EXPECT_EQ(Rows(LoadTrackTable()), Rows(Parse(plain)));

  // The converter fails without "musicroom.csv" in the folder; given it, it writes the scrambled
  // bytes to "musicroom.dat".
  EXPECT_FALSE(ConvertTrackTable()) << "no source";
  folder.Write("musicroom.csv", plain);
  ASSERT_TRUE(ConvertTrackTable());
  EXPECT_EQ(folder.Read("musicroom.dat"), Scrambled(plain));
  // Scrambling scrambled bytes gives back the plain text, so ScrambleTrackTable also undoes the
  // scramble.
  EXPECT_EQ(ScrambleTrackTable(Scrambled(plain)), testsupport::Bytes(plain));
}

}  // namespace
