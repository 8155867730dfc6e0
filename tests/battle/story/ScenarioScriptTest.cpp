/*
 * Tests the scenario script language: how the parser turns text into numbered blocks of entries,
 * how lookups behave, and how scripts load and combine from an archive, a loose stored file and
 * plain text. Parse adds blocks to a script and points a 1000-slot index at them, so later text
 * can replace earlier blocks. The tests read results through LinesOf, which gives parsed lines and
 * source entries the same shape. GeneratedScript feeds ComposeScenarioText and StoreScenarioText,
 * and every load path must give that script back entry for entry.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "battle/story/ScenarioScript.h"
#include "engine/data/Archive.h"
#include "platform/Files.h"
#include "support/ArchiveBuilder.h"
#include "support/TempFolder.h"

namespace {

// One entry as the tests compare it; `text` "<null>" stands for no text.
struct Line {
  // Entry kind, such as SCE_LINE_SELF or SCE_PLAY_BGM, as the getters return it.
  int kind;
  // The face for spoken lines or the number for commands; -1 where the entry has none.
  int value;
  std::string text = "<null>";
  bool operator==(const Line&) const = default;
};

std::vector<Line> LinesOf(const ScenarioScript& script, int16_t block) {
  std::vector<Line> lines;
  for (int16_t i = 0; i < script.CountLines(block); ++i) {
    const char* text = script.GetText(block, i);
    lines.push_back({script.GetKind(block, i), script.GetValue(block, i), text ? text : "<null>"});
  }
  return lines;
}

// Puts a source block in the same shape as a parsed one, so a composed, stored and reloaded script
// can be compared with the blocks it came from.
std::vector<Line> LinesOf(const ScenarioSourceBlock& block) {
  std::vector<Line> lines;
  for (const ScenarioSourceEntry& entry : block.entries)
    lines.push_back({entry.kind, entry.value, entry.text.value_or("<null>")});
  return lines;
}

// The view's length goes along with its data, so the parser gets exactly the case's bytes,
// including cases cut off in the middle of a token.
void Parse(ScenarioScript& script, std::string_view text) { script.Parse(text.data(), text.size()); }

TEST(ScenarioScriptParse, ReadsTheLanguageAndPassesOverWhatHasNoPlace) {
  struct Case {
    const char* name;
    std::string text;
    int16_t block;
    std::vector<Line> lines;
  };
  // A number is taken only when a byte follows it: "B1M12\n" gives 12, but "B1M12" at the very end
  // gives 0. Values stop at 32767, and R keeps its low 7 bits, so 255 gives 127 and 128 gives 0.
  // Blocks of 1000 or more are dropped together with what follows them, so B65535 does not wrap
  // round to slot 535.
  const Case cases[] = {
      {"digits right after B", "B5P", 5, {{SCE_LINE_SELF, -1}}},
      {"a space ends the empty number", "B 5P", 0, {{SCE_LINE_SELF, -1}}},
      {"the last face wins", "B1P(普怒)", 1, {{SCE_LINE_SELF, FACE_ANGRY}}},
      {"every face keyword", "B1E(普)E(決)E(嬉)E(余)E(怒)E(汗)E(惑)E(驚)E(負)E(一)E(二)", 1,
       {{1, 0}, {1, 1}, {1, 2}, {1, 3}, {1, 4}, {1, 5}, {1, 6}, {1, 7}, {1, 8}, {1, 9}, {1, 10}}},
      {"an empty face list", "B1P()", 1, {{SCE_LINE_SELF, -1}}},
      {"other bytes in a face list", "B1P(x 驚 y)", 1, {{SCE_LINE_SELF, FACE_SURPRISED}}},
      {"a number right after M", "B1M12\n", 1, {{SCE_PLAY_BGM, 12}}},
      {"a space ends the number", "B1M 12\n", 1, {{SCE_PLAY_BGM, 0}}},
      {"every command", "B2F1W2V3R127M4\n", 2,
       {{SCE_SET_F, 1}, {SCE_SET_W, 2}, {SCE_SET_V, 3}, {SCE_SET_R, 127}, {SCE_PLAY_BGM, 4}}},
      {"numbers stop at 32767", "B1M99999V40000\n", 1, {{SCE_PLAY_BGM, 32767}, {SCE_SET_V, 32767}}},
      {"a mask keeps bits 0 to 6", "B1R255R128R5\n", 1, {{SCE_SET_R, 127}, {SCE_SET_R, 0}, {SCE_SET_R, 5}}},
      {"a quote keeps line breaks", "B1N\"a\r\nb\"", 1, {{SCE_NARRATION, -1, "a\r\nb"}}},
      {"an empty quote", "B1N\"\"", 1, {{SCE_NARRATION, -1, ""}}},
      {"Shift-JIS text with escapes", "B1P(嬉)\"ソ表\\n次\"", 1, {{SCE_LINE_SELF, FACE_HAPPY, "ソ表\\n次"}}},
      {"a command with a text", "B1M3\"t\"", 1, {{SCE_PLAY_BGM, 3, "t"}}},
      {"a comment to the line's end", "#B1P\nB1E", 1, {{SCE_LINE_OTHER, -1}}},
      {"an entry without a face", "B1E\"hi\"", 1, {{SCE_LINE_OTHER, -1, "hi"}}},
      {"entries, faces and quotes before any block", "P\"x\"(普)M5\nB1E", 1, {{SCE_LINE_OTHER, -1}}},
      {"faces and quotes before any entry", "B1(普)\"x\"P", 1, {{SCE_LINE_SELF, -1}}},
      {"a block past the index is dropped", "B1P B1000E(怒)\"x\"B1N", 1, {{SCE_NARRATION, -1}}},
      {"so is B65535", "B65535P\"x\"", 65535 % 1000, {}},
      {"cut inside a quote", "B1P(汗)\"no end", 1, {{SCE_LINE_SELF, FACE_SWEAT}}},
      {"cut inside a number", "B1M12", 1, {{SCE_PLAY_BGM, 0}}},
      {"cut inside a block number", "B7", 7, {}},
      {"a face list at the end", "B1P(", 1, {{SCE_LINE_SELF, -1}}},
      {"half a keyword at the end", "B1P(\x95", 1, {{SCE_LINE_SELF, -1}}},
  };
  // Each case parses into a fresh script, so no block is carried over from an earlier case.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ScenarioScript script;
    Parse(script, c.text);
    EXPECT_EQ(LinesOf(script, c.block), c.lines);
  }
}

// Only B999 is kept, as blocks[0], so index[999] is 0. The other 999 slots stay -1 even though
// B1000 and B65535 came first.
TEST(ScenarioScriptParse, DroppedBlocksLeaveTheIndexAlone) {
  ScenarioScript script;
  Parse(script, "B1000P\"a\"B65535E\"b\"B999N");
  ASSERT_EQ(script.blocks.size(), 1u);
  EXPECT_EQ(script.index[999], 0);
  EXPECT_EQ(std::count(std::begin(script.index), std::end(script.index), -1), 999);
}

// A second Parse adds to the same script. Its leading "E" falls outside any block and is skipped.
// The new B3 is the one reached, while B4 from the first text stays.
TEST(ScenarioScriptParse, ALaterDefinitionOfABlockIsTheOneReached) {
  ScenarioScript script;
  Parse(script, "B3P B4M1\n");
  Parse(script, "E B3NN");  // a second text starts outside any block
  EXPECT_EQ(LinesOf(script, 3), (std::vector<Line>{{SCE_NARRATION, -1}, {SCE_NARRATION, -1}}));
  EXPECT_EQ(LinesOf(script, 4), (std::vector<Line>{{SCE_PLAY_BGM, 1}}));
}

// Negative or too large block or line numbers, and blocks never defined, give kind 0, value 0, a
// null text and a count of 0.
TEST(ScenarioScriptParse, LookupsOutsideTheTableGiveNothing) {
  ScenarioScript script;
  Parse(script, "B2P(決)\"x\"");
  const std::pair<int16_t, int16_t> missing[] = {{2, 1}, {2, -1}, {3, 0}, {-1, 0}, {1000, 0}, {32767, 0}};
  for (auto [block, line] : missing) {
    SCOPED_TRACE(testing::Message() << block << "," << line);
    EXPECT_EQ(script.GetKind(block, line), 0);
    EXPECT_EQ(script.GetValue(block, line), 0);
    EXPECT_EQ(script.GetText(block, line), nullptr);
  }
  for (int16_t block : {int16_t{3}, int16_t{-1}, int16_t{1000}}) EXPECT_EQ(script.CountLines(block), 0);
}

// A script of every kind and face, with Shift-JIS texts that hold line
// breaks, the text renderer's escapes and trail bytes equal to letters.
std::vector<ScenarioSourceBlock> GeneratedScript() {
  std::vector<ScenarioSourceBlock> blocks;
  ScenarioSourceBlock faces{0, {}};
  for (int16_t face = FACE_NORMAL; face <= FACE_EXTRA_2; ++face)
    faces.entries.push_back({face % 2 ? SCE_LINE_OTHER : SCE_LINE_SELF, face, "顔" + std::to_string(face)});
  blocks.push_back(faces);
  blocks.push_back({999,
                    {{SCE_NARRATION, -1, "ソ\\c255\r\n続き"},
                     {SCE_LINE_SELF, -1, ""},
                     {SCE_LINE_OTHER, -1, std::nullopt},
                     {SCE_SET_F, 0, std::nullopt},
                     {SCE_PLAY_BGM, 41, std::nullopt},
                     {SCE_SET_W, 32767, std::nullopt},
                     {SCE_SET_V, 7, "with text"},
                     {SCE_SET_R, 0x7F, std::nullopt}}});
  blocks.push_back({42, {}});
  return blocks;
}

class ScenarioScriptFiles : public ::testing::Test {
 protected:
  // Each generated block, the empty block 42 included, must have an index slot and read back entry
  // for entry.
  void ExpectGenerated(const ScenarioScript& script) {
    for (const ScenarioSourceBlock& block : GeneratedScript()) {
      SCOPED_TRACE(block.number);
      EXPECT_NE(script.index[block.number], -1);
      EXPECT_EQ(LinesOf(script, block.number), LinesOf(block));
    }
  }

  testsupport::TempFolder folder_;
  ArchiveRegistry holder_;
};

TEST_F(ScenarioScriptFiles, AGeneratedScriptComesBackFromAnArchiveAndALooseFile) {
  // ComposeScenarioText gives nullopt for anything the language cannot express, so the script must
  // pass that check before it is stored.
  const std::optional<std::string> text = ComposeScenarioText(GeneratedScript());
  ASSERT_TRUE(text);
  const std::vector<uint8_t> stored = StoreScenarioText(*text);
  const char* path = "data\\character\\tovan\\tovan.sce";
  testsupport::MountArchive("rk410b.dat", "datab", {{path, stored}});
  folder_.Write(path, stored);
  folder_.Write("plain.txt", *text);

  ScenarioScript fromArchive;
  fromArchive.LoadFromArchive(path, "datab");
  ExpectGenerated(fromArchive);

  ScenarioScript fromFile;
  // Stored mode reads the file as StoreScenarioText wrote it; no output file is named.
  fromFile.LoadFromFile(path, SCENARIO_FILE_STORED, nullptr);
  ExpectGenerated(fromFile);

  // The converter reads the plain text and writes what the game reads.
  ScenarioScript converted;
  // Convert mode parses the plain text and writes the stored form, which must match
  // StoreScenarioText's bytes exactly.
  converted.LoadFromFile("plain.txt", SCENARIO_FILE_CONVERT, "out.sce");
  ExpectGenerated(converted);
  EXPECT_EQ(folder_.Read("out.sce"), stored);

  ScenarioScript plain;
  // Plain mode parses the text as it is and writes nothing, even when an output name is given.
  plain.LoadFromFile("plain.txt", SCENARIO_FILE_PLAIN, "unused.sce");
  ExpectGenerated(plain);
  EXPECT_FALSE(folder_.Exists("unused.sce"));
}

// A fighter loads its loose file first, then the archive: both count, and the
// archive's block wins where both define one.
TEST_F(ScenarioScriptFiles, LooseFileThenArchiveAddUp) {
  // The loose file is loaded first and the archive second. Block 1 is replaced by the archive's
  // version, and block 2, found only in the loose file, stays.
  const char* path = "data\\character\\pelka\\pelka.sce";
  folder_.Write(path, StoreScenarioText("B1N\"loose\"B2N\"only loose\""));
  testsupport::MountArchive("rk410b.dat", "datab", {{path, StoreScenarioText("B1E\"archive\"")}});
  ScenarioScript script;
  script.LoadFromFile(path, SCENARIO_FILE_STORED, nullptr);
  script.LoadFromArchive(path, "datab");
  EXPECT_EQ(LinesOf(script, 1), (std::vector<Line>{{SCE_LINE_OTHER, -1, "archive"}}));
  EXPECT_EQ(LinesOf(script, 2), (std::vector<Line>{{SCE_NARRATION, -1, "only loose"}}));
}

TEST_F(ScenarioScriptFiles, AbsentSourcesChangeNothing) {
  testsupport::MountArchive("rk410b.dat", "datab", {{"other.sce", StoreScenarioText("B1P")}});
  ScenarioScript script;
  // A missing entry, an unknown mount and a missing loose file each leave the script empty. A
  // convert run with no input writes no output.
  script.LoadFromArchive("absent.sce", "datab");
  script.LoadFromArchive("other.sce", "no such mount");
  script.LoadFromFile("absent.sce", SCENARIO_FILE_STORED, nullptr);
  script.LoadFromFile("absent.sce", SCENARIO_FILE_CONVERT, "out.sce");
  EXPECT_TRUE(script.blocks.empty());
  EXPECT_FALSE(folder_.Exists("out.sce"));
  // An output that cannot be written still leaves the text read.
  folder_.Write("plain.txt", "B1P");
  // The output folder does not exist, so the write fails, but the parsed text stays in the script.
  script.LoadFromFile("plain.txt", SCENARIO_FILE_CONVERT, "no-such-folder\\out.sce");
  EXPECT_EQ(script.CountLines(1), 1);
  EXPECT_FALSE(folder_.Exists("no-such-folder"));
}

TEST(ScenarioScriptCompose, RefusesWhatTheLanguageCannotSay) {
  // Refused in turn: block numbers outside 0..999, a face above 10 or below -1, a command value of
  // -1, an R value past 7 bits, an unknown kind, and a text holding the double quote that would
  // end it.
  const std::vector<ScenarioSourceBlock> cases[] = {
      {{1000, {}}},
      {{-1, {}}},
      {{0, {{SCE_LINE_SELF, 11, std::nullopt}}}},
      {{0, {{SCE_LINE_SELF, -2, std::nullopt}}}},
      {{0, {{SCE_PLAY_BGM, -1, std::nullopt}}}},
      {{0, {{SCE_SET_R, 128, std::nullopt}}}},
      {{0, {{3, 0, std::nullopt}}}},
      {{0, {{SCE_NARRATION, -1, "a \" quote"}}}},
  };
  for (const auto& blocks : cases) EXPECT_FALSE(ComposeScenarioText(blocks));
}

}  // namespace
