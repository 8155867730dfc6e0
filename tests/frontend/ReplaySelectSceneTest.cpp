/*
 * Exercises the replay list scene: which files in the replay folder it lists, how its cursor moves
 * and is kept in g_replayListCursor, and the match list a story or arcade replay opens. It also
 * checks what confirming sets up for playback. Replay files are built with the fixture helpers and
 * written under replay\. Some are spoiled one byte at a time with With, to show which header
 * fields keep a file out of the list. A confirmed replay sets g_replayState to REPLAY_PLAYBACK,
 * the recorder's fileName and g_replayMatchIndex, and sets the player's settings aside for
 * RestorePlayerSettings.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "frontend/PlayerSettingsCopy.h"
#include "frontend/ReplaySelectScene.h"
#include "support/FrontEndSceneFixture.h"
#include "support/ReplayFixture.h"
#include "support/TestFighter.h"

namespace {

using testsupport::FixtureMatch;
using testsupport::ReplayFileBytes;
using testsupport::Texel;

constexpr SceneCode kStay = 0x0005;
constexpr SceneCode kToLoading = 0x2201;
constexpr SceneCode kToTitle = 0x2202;

std::string Numbered(int number) {
  char name[32];
  std::snprintf(name, sizeof name, "replay%03d.rep", number);
  return name;
}

// A one-match versus replay. Story numbers its matches 1 to n and Arcade 2 to n + 1, so each
// record can be told apart by the value passed to FixtureMatch.
std::vector<uint8_t> Versus() { return ReplayFileBytes(testsupport::VersusHeader(0), {FixtureMatch(3)}); }
std::vector<uint8_t> Story(int matches) {
  std::vector<testsupport::ReplayFixtureMatch> records;
  for (int m = 1; m <= matches; ++m) records.push_back(FixtureMatch(static_cast<uint8_t>(m)));
  return ReplayFileBytes(testsupport::StoryHeader(DIFFICULTY_HARD), records);
}
std::vector<uint8_t> Arcade(int matches) {
  std::vector<testsupport::ReplayFixtureMatch> records;
  for (int m = 0; m < matches; ++m) records.push_back(FixtureMatch(static_cast<uint8_t>(m + 2)));
  return ReplayFileBytes(testsupport::ArcadeHeader(DIFFICULTY_EASY), records);
}
// A valid file with one byte changed.
std::vector<uint8_t> With(std::vector<uint8_t> file, size_t at, uint8_t value) {
  // The file is taken by value, so the good file stays intact for the next spoiled copy; at must
  // be below the file's size.
  file[at] = value;
  return file;
}

class ReplaySelectSceneTest : public testsupport::FrontEndSceneTest {
 protected:
  void SetUp() override {
    FrontEndSceneTest::SetUp();
    Mount("datab", {{"data\\system\\replay.dat", testsupport::CodedImageSet({{640, 480}, {512, 400}, {512, 240}})}});
    // g_replayMatchIndex starts at 7, so a confirm that must leave it alone can be seen doing so.
    g_replayListCursor = 0;
    g_replayMatchIndex = 7;
  }
  void TearDown() override {
    g_replayListCursor = 0;
    g_replayRecorder.Reset();
    FrontEndSceneTest::TearDown();
  }

  void WriteReplay(const std::string& name, const std::vector<uint8_t>& bytes) const {
    folder_.Write("replay\\" + name, bytes);
  }
  void WriteNumbered(int count) const {
    for (int number = 0; number < count; ++number) WriteReplay(Numbered(number), Versus());
  }
  // Eleven frames: the last one is drawn fully faded in.
  static void FadeIn(Scene& scene) {
    // The alpha runs 5, 30, and so on up to 255 over these frames, as
    // TheListFadesInAndShowsEachReplaysLine checks.
    for (int frame = 0; frame < 11; ++frame) Step(scene);
  }
};

TEST_F(ReplaySelectSceneTest, TheListHoldsTheReplaysWhoseListedFieldsCanBeRead) {
  // Every spoiled file below is a copy of this two-match story, so only the changed byte keeps it
  // out.
  const std::vector<uint8_t> good = Story(2);
  WriteReplay("replay004.rep", Versus());
  WriteReplay("mine.rep", good);
  WriteReplay("UPPER.REP", good);
  // 248 a's plus .rep is 252 bytes; the next name, one a longer at 253 bytes, must be left out.
  WriteReplay(std::string(248, 'a') + ".rep", good);  // 252 bytes, the longest that fits
  WriteReplay(std::string(249, 'b') + ".rep", good);
  WriteReplay("notes.txt", good);
  WriteReplay("replay.tmp", good);
  WriteReplay("rep", good);
  // These are left out: a file cut to the bare 60-byte header, kind 9 at byte 13, match count 0 or
  // 11 at byte 14, fighter 11 at byte 10, and opponent 11 at byte 60, the first byte behind the
  // header.
  WriteReplay("header.rep", std::vector<uint8_t>(good.begin(), good.begin() + 60));
  WriteReplay("kind9.rep", With(good, 13, 9));
  WriteReplay("count0.rep", With(good, 14, 0));
  WriteReplay("count11.rep", With(good, 14, 11));
  WriteReplay("fighter11.rep", With(good, 10, 11));
  WriteReplay("opponent11.rep", With(good, 60, 11));
  WriteReplay("stage99.rep", With(good, 66, 99));  // listed: its match is checked when chosen
  // A directory whose name ends in .rep is not a replay and must not be listed.
  std::filesystem::create_directories(folder_.Native("replay\\folder.rep"));
  // A name with a backslash in it: as a game path it names "sub\x.rep" in a
  // folder below, another file, which must not be read in its place.
  std::ofstream(folder_.Path() + "/replay/sub\\x.rep", std::ios::binary)
      .write(reinterpret_cast<const char*>(good.data()), static_cast<std::streamsize>(good.size()));
  WriteReplay("sub\\x.rep", good);
  // Fighters are put in both globals so the test can see that building the scene sets them to
  // null.
  g_player1 = new testsupport::TestFighter;
  g_player2 = new testsupport::TestFighter(1);
  ReplaySelectScene scene;
  // Names are listed in byte order, so upper case comes first. Only .rep names can be listed:
  // notes.txt, replay.tmp and the bare rep are left out.
  const std::vector<std::string> listed = {"replay\\UPPER.REP", "replay\\" + std::string(248, 'a') + ".rep",
                                           "replay\\mine.rep", "replay\\replay004.rep", "replay\\stage99.rep"};
  EXPECT_EQ(scene.paths, listed);
  ASSERT_EQ(scene.headers.size(), listed.size());
  ASSERT_EQ(scene.opponents.size(), listed.size());
  // Index 3 is replay004, a versus with kind 0. Index 2 is mine.rep, with two matches; its
  // opponent 1 comes from byte 60, the first record.
  EXPECT_EQ(scene.headers[3].kind, 0);
  EXPECT_EQ(scene.headers[2].matchCount, 2);
  EXPECT_EQ(scene.opponents[2], 1);
  // The old fighters are gone.
  EXPECT_EQ(g_player1, nullptr);
  EXPECT_EQ(g_player2, nullptr);

  // The last file is listed but refuses to play.
  scene.cursor = 4;
  EXPECT_EQ(Press(scene, {P1_A}), kStay);
  EXPECT_EQ(PlayedSounds(), std::vector<int>{40});
  EXPECT_EQ(g_replayState, REPLAY_OFF);
  EXPECT_EQ(scene.inMatchList, 0);
  EXPECT_EQ(g_replayRecorder.fileName[0], '\0');
}

TEST_F(ReplaySelectSceneTest, TheCursorPagesThroughTheListAndIsRemembered) {
  WriteNumbered(15);
  struct Case {
    int from;
    uint8_t key;
    int to;
  };
  // Left and right move ten and up and down move one, all clamped to 0..14 with no wrap. For
  // example, 7 RIGHT gives 17, kept at 14, and 4 LEFT gives 0. Either player's keys act, and sound
  // 39 plays on every press, even one that cannot move.
  const Case cases[] = {
      {7, P1_RIGHT, 14}, {14, P2_LEFT, 4}, {4, P1_LEFT, 0}, {0, P1_UP, 0},  {0, P2_DOWN, 1},
      {14, P1_DOWN, 14}, {14, P1_RIGHT, 14}, {10, P1_UP, 9},  {3, P1_RIGHT, 13},
  };
  {
    ReplaySelectScene scene;
    for (const Case& c : cases) {
      scene.cursor = static_cast<int16_t>(c.from);
      EXPECT_EQ(Press(scene, {c.key}), kStay);
      EXPECT_EQ(scene.cursor, c.to) << c.from << " key " << int(c.key);
      EXPECT_EQ(PlayedSounds(), std::vector<int>{39});
    }
    // Up and down first, then a page, all in one frame.
    scene.cursor = 5;
    // Down is applied before the page: 5 goes to 6, then to 16, which is clamped to 14.
    Step(scene, {P1_DOWN, P1_RIGHT});
    EXPECT_EQ(scene.cursor, 14);
    ReleaseKeys();
    scene.cursor = 12;
  }
  // The block has destroyed the scene, and the global holds the last cursor it had.
  EXPECT_EQ(g_replayListCursor, 12);

  // The page of the last replay chosen shows again: lines 10 to 14 only.
  ReplaySelectScene again;
  EXPECT_EQ(again.cursor, 12);
  FadeIn(again);
  // The x of the tens digit: label characters start at 50 and are 14 apart, the tens digit is
  // index 4 of No.0xx, and 5 more reaches into the glyph.
  constexpr int kTensX = 50 + 14 * 4 + 5;
  for (int r = 0; r < 10; ++r) {
    // Rows are 24 px apart, starting at y 80.
    const int y = 80 + 24 * r + 5;
    const Texel background{1, kTensX, static_cast<uint32_t>(y)};
    if (r < 5)
      EXPECT_NE(At(kTensX, y), background) << "line " << r;
    else
      EXPECT_EQ(At(kTensX, y), background) << "line " << r;
  }
  // The selected line's tens digit: 1 of No.012.
  EXPECT_EQ(At(kTensX, 80 + 24 * 2 + 5), (Texel{3, 19 * 1 + 5, 45}));
}

TEST_F(ReplaySelectSceneTest, ARememberedCursorStaysInsideTheList) {
  struct Case {
    int files;
    int remembered;
    int cursor;
  };
  // The remembered cursor is clamped into 0..count - 1: 40 with 15 files gives 14, -3 gives 0, and
  // with no files the cursor is 0.
  const Case cases[] = {{15, 40, 14}, {3, 2, 2}, {0, 5, 0}, {4, -3, 0}};
  for (const Case& c : cases) {
    std::filesystem::remove_all(folder_.Native("replay"));
    WriteNumbered(c.files);
    g_replayListCursor = static_cast<int16_t>(c.remembered);
    ReplaySelectScene scene;
    EXPECT_EQ(scene.cursor, c.cursor) << c.files << " files, " << c.remembered;
    // A frame with DOWN still stays in the scene, even with an empty list.
    EXPECT_EQ(Step(scene, {P1_DOWN}), kStay);
    ReleaseKeys();
  }
}

TEST_F(ReplaySelectSceneTest, ConfirmingPlaysTheReplayFromItsChosenMatch) {
  struct Case {
    const char* what;
    std::vector<uint8_t> file;
    std::vector<uint8_t> keys;  // pressed one after another; the last leaves
    int matchIndex;
  };
  // matchIndex is the chosen match, counted from 1. A versus plays at once and keeps 7, and a
  // one-match story plays at once as match 1. Longer replays open the match list, where up and
  // down wrap: UP from the first of four gives 4, and two DOWNs from the first of two give 1.
  const Case cases[] = {
      {"a versus replay keeps the match index", Versus(), {P1_A}, 7},
      {"a story replay of one match", Story(1), {P2_A}, 1},
      {"the third match of a story", Story(3), {P1_A, P1_DOWN, P2_DOWN, P1_A}, 3},
      {"up from the first match wraps to the last", Arcade(4), {P1_A, P1_UP, P1_A}, 4},
      {"down from the last match wraps to the first", Arcade(2), {P1_A, P1_DOWN, P1_DOWN, P1_A}, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts with a fresh folder: a versus at replay000 and the case's file at
    // replay001.
    std::filesystem::remove_all(folder_.Native("replay"));
    WriteReplay("replay000.rep", Versus());
    WriteReplay("replay001.rep", c.file);
    g_replayState = REPLAY_RECORD;
    g_replayMatchIndex = 7;
    // The player's own settings before confirming; RestorePlayerSettings below must bring them
    // back.
    g_difficulty = DIFFICULTY_EASY;
    g_damageScaleIndex[0] = 0;
    g_replayRecorder.Reset();
    ReleaseKeys();
    ReplaySelectScene scene;
    // This moves the cursor to replay001. The PlayedSounds call after it takes that move's sound,
    // so only the case's own sounds reach the check on 45.
    Press(scene, {P1_DOWN});
    PlayedSounds();
    SceneCode code = kStay;
    for (size_t k = 0; k < c.keys.size(); ++k) {
      code = Press(scene, {c.keys[k]});
      if (k + 1 < c.keys.size()) {
        EXPECT_EQ(code, kStay);
        EXPECT_EQ(scene.inMatchList, 1);
      }
    }
    EXPECT_EQ(code, kToLoading);
    EXPECT_EQ(g_replayState, REPLAY_PLAYBACK);
    EXPECT_STREQ(g_replayRecorder.fileName, "replay\\replay001.rep");
    EXPECT_EQ(g_replayMatchIndex, c.matchIndex);
    EXPECT_EQ(PlayedSounds().back(), 45);
    // The player's own settings are kept aside for the title.
    g_difficulty = DIFFICULTY_EXTREME;
    g_damageScaleIndex[0] = 4;
    RestorePlayerSettings();
    EXPECT_EQ(g_difficulty, DIFFICULTY_EASY);
    EXPECT_EQ(g_damageScaleIndex[0], 0);
  }
}

// A versus replay whose header points its one match past the record right
// behind it: the list names the opponent that playback meets there, or, when
// the offset leads nowhere whole, leaves the file out.
TEST_F(ReplaySelectSceneTest, TheListNamesTheOpponentThatPlaybackReads) {
  // The second record is against character 0, so it can be told apart from the first, which is
  // against 1.
  testsupport::ReplayFixtureMatch second = FixtureMatch(5);
  second.match.characterB = 0;
  std::vector<uint8_t> file = ReplayFileBytes(testsupport::VersusHeader(0), {FixtureMatch(3), second});
  ReplayHeader header;
  ASSERT_TRUE(DecodeReplayHeader(file, header));
  ASSERT_EQ(file[kReplayHeaderSize], 1) << "the record behind the header is against character 1";
  const uint32_t secondOffset = header.matchOffsets[1];
  // Makes a copy with the match count set to 1 and the four bytes at 20 to 23 set to offset, low
  // byte first.
  auto pointedAt = [&](uint32_t offset) {
    std::vector<uint8_t> bytes = file;
    bytes[14] = 1;  // one match
    for (int b = 0; b < 4; ++b) bytes[20 + b] = static_cast<uint8_t>(offset >> (8 * b));
    return bytes;
  };
  const uint32_t size = static_cast<uint32_t>(file.size());
  WriteReplay("replay000.rep", pointedAt(secondOffset));
  // Size less the header and the match fields, plus one: the fields reached through this offset
  // overrun the file by one byte.
  WriteReplay("replay001.rep", pointedAt(size - static_cast<uint32_t>(kReplayHeaderSize) -
                                         static_cast<uint32_t>(kReplayMatchFieldsSize) + 1));  // cut short
  WriteReplay("replay002.rep", pointedAt(size));  // past the end
  ReplaySelectScene scene;
  ASSERT_EQ(scene.paths, std::vector<std::string>{"replay\\replay000.rep"});
  EXPECT_EQ(scene.opponents[0], 0);

  // Confirming and then reading match 0 as playback does must give the opponent the list showed.
  // Stage 5 shows that the record built from FixtureMatch(5) was the one read.
  EXPECT_EQ(Press(scene, {P1_A}), kToLoading);
  ASSERT_TRUE(g_replayRecorder.ReadMatch(0));
  EXPECT_EQ(g_replayRecorder.match.characterB, scene.opponents[0]);
  EXPECT_EQ(g_replayRecorder.match.stage, 5);
}

TEST_F(ReplaySelectSceneTest, CancelClosesTheMatchListThenLeaves) {
  WriteReplay("replay000.rep", Story(3));
  ReplaySelectScene scene;
  Press(scene, {P1_A});
  ASSERT_EQ(scene.inMatchList, 1);
  Press(scene, {P1_DOWN});
  PlayedSounds();
  // Escape held: the list closes on the first frame, the scene goes on the next.
  EXPECT_EQ(Step(scene, {DIK_ESCAPE}), kStay);
  EXPECT_EQ(scene.inMatchList, 0);
  EXPECT_EQ(PlayedSounds(), std::vector<int>{40});
  EXPECT_EQ(Step(scene, {DIK_ESCAPE}), kToTitle);
  // Leaving by escape starts no playback.
  EXPECT_EQ(g_replayState, REPLAY_OFF);

  // Left and right do nothing in the match list; B closes it.
  ReleaseKeys();
  ReplaySelectScene second;
  Press(second, {P1_A});
  Press(second, {P1_RIGHT});
  EXPECT_EQ(second.subCursor, 0);
  EXPECT_EQ(second.cursor, 0);
  EXPECT_EQ(Press(second, {P2_B}), kStay);
  EXPECT_EQ(second.inMatchList, 0);
  EXPECT_EQ(Press(second, {P2_B}), kToTitle);
}

TEST_F(ReplaySelectSceneTest, AnEmptyListOnlyLeaves) {
  // Runs once with no replay folder and once with an empty one; both must act alike.
  for (bool folder : {false, true}) {
    if (folder) std::filesystem::create_directories(folder_.Native("replay"));
    ReleaseKeys();
    ReplaySelectScene scene;
    EXPECT_EQ(scene.Count(), 0);
    EXPECT_EQ(Press(scene, {P1_DOWN}), kStay);
    EXPECT_EQ(Press(scene, {P1_RIGHT}), kStay);
    EXPECT_EQ(scene.cursor, 0);
    // A on an empty list starts nothing and stays in the scene.
    EXPECT_EQ(Press(scene, {P1_A}), kStay);
    EXPECT_EQ(g_replayState, REPLAY_OFF);
    EXPECT_EQ(Press(scene, {P1_B}), kToTitle);
  }
}

TEST_F(ReplaySelectSceneTest, TheListFadesInAndShowsEachReplaysLine) {
  WriteReplay("mine.rep", Story(6));
  WriteReplay("replay012.rep", Versus());
  ReplaySelectScene scene;
  std::vector<int> alphas;
  for (int frame = 0; frame < 11; ++frame) {
    alphas.push_back(scene.alpha);
    Step(scene);
  }
  // The alpha starts at 5 and rises by 25 a frame to 255.
  EXPECT_EQ(alphas, (std::vector<int>{5, 30, 55, 80, 105, 130, 155, 180, 205, 230, 255}));
  const testsupport::FrontEndSceneTest::Sample samples[] = {
      {"title", 165, 15, Texel{2, 197, 101}},
      {"headings", 69, 55, Texel{2, 5, 5}},
      {"User", 55, 85, Texel{3, 19 * 20 + 5, 5}},
      {"character 0", 385, 85, Texel{2, 5, 25}},
      {"story on hard: kind 3", 505, 85, Texel{2, 105, 85}},
      {"a story has no opponent", 500, 102, Texel{1, 500, 102}},
  };
  ExpectSamples(samples);
  // Only the cursor's line draws its label from picture 3; the other line is dimmed.
  EXPECT_NE(At(55, 80 + 24 + 5).picture, 3u) << "the other line is dimmed";

  Press(scene, {P1_DOWN});
  // At cursor 1 the line is No.012. Index 5 of its label, at x 55 + 70, is digit cell 2.
  EXPECT_EQ(At(55 + 14 * 5, 80 + 24 + 5), (Texel{3, 19 * 2 + 5, 45})) << "No.012's last digit";
  EXPECT_NE(At(500, 126), (Texel{1, 500, 126})) << "a versus names its opponent";

  // The match list: five to a column, the chosen match lit.
  Press(scene, {P1_UP});
  // UP goes back to mine.rep, which has six matches, and A opens its match list.
  Press(scene, {P1_A});
  Press(scene, {P1_UP});  // wraps to the sixth match
  ASSERT_EQ(scene.subCursor, 5);
  // Match entries go five to a column, with columns at x 40 and 160 and rows 20 apart from y 320.
  // The sixth entry is the top of the second column. Entry labels sit 17 px apart in picture 2,
  // starting at y 224.
  EXPECT_EQ(At(160 + 5, 320 + 5), (Texel{2, 105, 17 * 5 + 224 + 5})) << "sixth match, second column, lit";
  EXPECT_NE(At(40 + 5, 320 + 5), (Texel{2, 105, 224 + 5})) << "first match, dimmed";
  EXPECT_EQ(At(40 + 5, 320 + 20 * 5 + 5).picture, 1u) << "the sixth match is not in the first column";
}

}  // namespace
