/*
 * Checks the card list code in three parts: how ParseCardList splits plain bytes into names, how
 * CardLine formats one numbered result line, and how ReadCardList, ConvertCardList and
 * ScrambleCardList move a list between a scrambled archive entry and a plain text file. The last
 * test scrambles the expected bytes itself with kCardListScramble, so reading and converting must
 * both use that same scramble.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Archive.h"
#include "engine/data/Scramble.h"
#include "frontend/CardList.h"
#include "frontend/ResultListScene.h"
#include "support/ArchiveBuilder.h"
#include "support/TempFolder.h"

namespace {

// Lets each case be written as a string literal rather than a byte vector.
std::vector<std::string> Parse(const std::string& plain) {
  return ParseCardList(testsupport::Bytes(plain));
}

// A line ends at each LF, and the one byte before the LF is dropped whatever it is. With "A\n\n",
// the first line loses its A and the second is empty.
TEST(CardList, OneNamePerLineCutBeforeTheLineEnd) {
  struct Case {
    const char* what;
    std::string plain;
    std::vector<std::string> names;
  };
  const Case cases[] = {
      {"CR LF lines", "Alpha\r\nBeta\r\n", {"Alpha", "Beta"}},
      {"whatever byte precedes the LF goes", "Alpha!\nBeta\r\n", {"Alpha", "Beta"}},
      {"a bare LF is an empty name", "\nBeta\r\n", {"", "Beta"}},
      {"one byte before the LF", "A\n\n", {"", ""}},
      {"text after the last LF is not a line", "Alpha\r\nBeta", {"Alpha"}},
      {"no LF at all", "Alpha", {}},
      {"nothing", "", {}},
      {"double-byte names", "\x95\x5C\x8E\xA6\r\n", {"\x95\x5C\x8E\xA6"}},
  };
  for (const Case& c : cases) EXPECT_EQ(Parse(c.plain), c.names) << c.what;

  std::string many;
  // 160 lines go in but only 150 names come back, so the parser stops after 150; the last name
  // kept is Card 149 because numbering starts at 0.
  for (int i = 0; i < 160; ++i) many += "Card " + std::to_string(i) + "\r\n";
  const std::vector<std::string> names = Parse(many);
  ASSERT_EQ(names.size(), 150u);
  EXPECT_EQ(names.back(), "Card 149");
}

// Cards are counted from zero and shown from one, so 0 prints No.001. The name column is 59 bytes:
// Fire plus 55 spaces makes 59. Counts get three digits but wider ones, such as 1000 and 65535,
// print in full. Each line ends in a backslash and an n, not a newline.
TEST(CardList, ACardLineKeepsItsColumns) {
  const std::string pad59(59, ' ');
  struct Case {
    const char* what;
    int card;
    std::string name;
    uint16_t successes;
    uint16_t attempts;
    std::string line;
  };
  const Case cases[] = {
      {"short name", 0, "Fire", 3, 5, " No.001  Fire" + std::string(55, ' ') + " 003/005\\n"},
      {"59 bytes", 149, std::string(59, 'a'), 0, 1, " No.150  " + std::string(59, 'a') + " 000/001\\n"},
      {"longer names are cut", 9, std::string(70, 'b'), 12, 345,
       " No.010  " + std::string(59, 'b') + " 012/345\\n"},
      {"never inside a double-byte character", 1, std::string(58, 'c') + "\x95\x5C" + "d", 1, 1,
       " No.002  " + std::string(58, 'c') + " " + " 001/001\\n"},
      {"a lead byte at the end is dropped", 2, "e\x95", 1000, 65535,
       " No.003  e" + std::string(58, ' ') + " 1000/65535\\n"},
  };
  for (const Case& c : cases) {
    const std::string line = CardLine(c.card, c.name, c.successes, c.attempts);
    EXPECT_EQ(line, c.line) << c.what;
    // No line passes 200 bytes, even with five-digit counts.
    EXPECT_LE(line.size(), 200u) << c.what;
  }
}

TEST(CardList, IsReadFromItsMountAndWrittenByItsConverter) {
  testsupport::TempFolder folder;
  ArchiveRegistry holder;
  const std::string plain = "One\r\nTwo\r\n";
  std::vector<uint8_t> scrambled = testsupport::Bytes(plain);
  Scramble(scrambled.data(), scrambled.size(), kCardListScramble);

  EXPECT_TRUE(ReadCardList("voska", "datab").empty()) << "nothing mounted";
  testsupport::MountArchive("b.arc", "datab", {{"data\\character\\voska\\cardlist.dat", scrambled}});
  EXPECT_EQ(ReadCardList("voska", "datab"), (std::vector<std::string>{"One", "Two"}));
  EXPECT_TRUE(ReadCardList("tovan", "datab").empty());
  // Of the values tried, only 3 gives the datab mount; 0 and 9 both give data.
  EXPECT_STREQ(CardListMount(3), "datab");
  EXPECT_STREQ(CardListMount(0), "data");
  EXPECT_STREQ(CardListMount(9), "data");

  EXPECT_FALSE(ConvertCardList("tovan")) << "no source";
  folder.Write("data\\character\\tovan\\cardlist.txt", plain);
  EXPECT_EQ(LoadCardListText("tovan"), (std::vector<std::string>{"One", "Two"}));
  ASSERT_TRUE(ConvertCardList("tovan"));
  EXPECT_EQ(folder.Read("data\\character\\tovan\\cardlist.dat"), scrambled);
  // Scrambling the scrambled bytes again gives the plain text back, so the same call both reads
  // and writes the file.
  EXPECT_EQ(ScrambleCardList(scrambled), testsupport::Bytes(plain));
}

}  // namespace
