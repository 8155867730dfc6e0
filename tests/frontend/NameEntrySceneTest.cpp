/*
 * Tests the name entry scene shown after a game. The tests check where the final score ranks in
 * the selected character's and difficulty's score block, how the glyph grid cursor moves and
 * spells the name into the new entry, and what END saves. SetUp creates a test fighter as player
 * 1, selects character 3 on Hard in record mode and seeds the last name. Each test sets the score
 * before building the scene, since placement is expected at construction. TearDown frees the
 * fighter and resets the replay offer.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "engine/GameState.h"
#include "frontend/NameEntryScene.h"
#include "frontend/ScoreData.h"
#include "support/FrontEndSceneFixture.h"
#include "support/TestFighter.h"

namespace {

using testsupport::Texel;
using Name = std::array<uint8_t, 8>;

constexpr SceneCode kStay = 0x000a;
constexpr SceneCode kToReplaySave = 0x2207;
constexpr SceneCode kToTitle = 0x2202;
constexpr uint8_t B = 100;  // a blank place
// The last name a newly ranked entry starts with; B marks its blank places.
constexpr Name kLastName = {7, 8, B, 26, 52, B, B, 90};

// Copies an entry's raw 8-byte name into an array that EXPECT_EQ can compare and print.
Name NameOf(const uint8_t (&name)[8]) {
  Name copy;
  std::copy(std::begin(name), std::end(name), copy.begin());
  return copy;
}

class NameEntrySceneTest : public testsupport::FrontEndSceneTest {
 protected:
  void SetUp() override {
    FrontEndSceneTest::SetUp();
    // Background, titles and labels, glyph cells with the grid.
    Mount("data", {{"data\\system\\replay.dat", testsupport::CodedImageSet({{640, 480}, {512, 400}, {512, 240}})}});
    g_player1 = new testsupport::TestFighter;
    g_selectedCharacter[0] = 3;
    g_difficulty = DIFFICULTY_HARD;
    g_replayState = REPLAY_RECORD;
    g_replayOffered = 0;
    std::copy(kLastName.begin(), kLastName.end(), g_scoreData.lastName);
  }
  void TearDown() override {
    delete g_player1;
    g_player1 = nullptr;
    g_replayOffered = 0;
    FrontEndSceneTest::TearDown();
  }

  // Character 3 on Hard, as SetUp selects; the checks below read the same block as blocks[3][2].
  static ScoreBlock& Block() { return g_scoreData.blocks[3][DIFFICULTY_HARD]; }
  // The record as "score.dat" holds it now.
  static ScoreData SavedRecord() {
    ScoreData saved;
    saved.Load();
    return saved;
  }
  // Puts the cursor on END with the pause button, then confirms.
  static SceneCode ConfirmEnd(Scene& scene) {
    Press(scene, {P1_PAUSE});
    return Press(scene, {P1_A});
  }
};

TEST_F(NameEntrySceneTest, TheScoreTakesItsPlaceUnderTheLastName) {
  struct Case {
    const char* what;
    int32_t score;
    uint8_t state;
    uint8_t offered;
    uint8_t place;        // kNotRanked: none
    SceneCode firstCode;  // of an Update with no key
  };
  // The cases bear out a default ranking from 10000 at the top to 1000 at the tenth place. An
  // equal score goes below, so equal to the tenth ranks nowhere, and -1 read unsigned beats every
  // score. Without a place, the first Update leaves at once: to the replay offer when
  // g_replayOffered is nonzero, else to the title. A playback never ranks.
  const Case cases[] = {
      {"between two places", 5500, REPLAY_RECORD, 0, 5, kStay},
      {"above the first", 10001, REPLAY_RECORD, 0, 0, kStay},
      {"just above the tenth", 1001, REPLAY_RECORD, 255, 9, kStay},
      {"equal to the first goes below it", 10000, REPLAY_RECORD, 0, 1, kStay},
      {"read unsigned", -1, REPLAY_RECORD, 0, 0, kStay},
      {"equal to the tenth, to the title", 1000, REPLAY_RECORD, 0, kNotRanked, kToTitle},
      {"equal to the tenth, to the replay offer", 1000, REPLAY_RECORD, 1, kNotRanked, kToReplaySave},
      {"in playback, to the title", 99999, REPLAY_PLAYBACK, 0, kNotRanked, kToTitle},
      {"in held playback, to the replay offer", 99999, REPLAY_PLAYBACK_HELD, 255, kNotRanked, kToReplaySave},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case starts from a fresh record with the last name seeded, and keeps a copy to prove an
    // unranked score leaves the ranking untouched.
    g_scoreData = ScoreData();
    std::copy(kLastName.begin(), kLastName.end(), g_scoreData.lastName);
    const ScoreData fresh = g_scoreData;
    g_player1->score = c.score;
    g_replayState = c.state;
    g_replayOffered = c.offered;
    NameEntryScene scene;
    EXPECT_EQ(scene.block, &Block());
    EXPECT_EQ(scene.rankPosition, c.place);
    if (c.place != kNotRanked) {
      const RankingEntry& entry = Block().ranking[c.place];
      EXPECT_EQ(entry.score, static_cast<uint32_t>(c.score));
      EXPECT_EQ(NameOf(entry.name), kLastName);
      // The month comes from the clock, so only its range is checked.
      EXPECT_GE(entry.month, 1);
      EXPECT_LE(entry.month, 12);
    } else {
      for (int k = 0; k < kRankingEntries; ++k) {
        EXPECT_EQ(Block().ranking[k].score, fresh.blocks[3][2].ranking[k].score);
        EXPECT_EQ(NameOf(Block().ranking[k].name), NameOf(fresh.blocks[3][2].ranking[k].name));
      }
    }
    EXPECT_EQ(Step(scene), c.firstCode);
    // Nothing is written before END, and never without a place.
    EXPECT_FALSE(folder_.Exists("score.dat"));
  }
}

TEST_F(NameEntrySceneTest, ConfirmAndDeleteSpellTheNameInTheRecord) {
  g_player1->score = 7777;
  NameEntryScene scene;
  ASSERT_EQ(scene.rankPosition, 3);
  // Drains the sounds played so far, so each step sees only its own.
  PlayedSounds();
  struct Step {
    const char* what;
    std::vector<uint8_t> keys;  // pressed one after another
    Name name;
    int position;
    int column;
    int row;
    std::vector<int> sounds;
  };
  // Glyphs are numbered row * 26 + column: row 1, column 13 gives 39, and row 3, column 12 gives
  // 90. The space cell at column 13 of row 3 enters the blank B. B at place 0 blanks it in place,
  // and from a later place it steps back and blanks the place it lands on.
  const Step steps[] = {
      {"B at the first place blanks it", {P1_B}, {B, 8, B, 26, 52, B, B, 90}, 0, 0, 0, {40}},
      {"A enters the cursor's glyph", {P1_A}, {0, 8, B, 26, 52, B, B, 90}, 1, 0, 0, {45}},
      {"player 2 moves and enters", {P2_RIGHT, P2_A}, {0, 1, B, 26, 52, B, B, 90}, 2, 1, 0, {39, 45}},
      {"the space cell enters a blank", {P2_PAUSE, P1_LEFT, P1_A}, {0, 1, B, 26, 52, B, B, 90}, 3, 13, 3, {39, 45}},
      {"B steps back and blanks", {P1_B, P1_B}, {0, B, B, 26, 52, B, B, 90}, 1, 13, 3, {40}},
      {"a small letter", {P1_UP, P1_UP}, {0, B, B, 26, 52, B, B, 90}, 1, 13, 1, {39}},
      {"the eighth place sends the cursor to END",
       {P1_A, P1_A, P1_A, P1_A, P1_A, P1_A, P1_A},
       {0, 39, 39, 39, 39, 39, 39, 39},
       8,
       14,
       3,
       {45}},
      {"a ninth glyph replaces the eighth", {P1_LEFT, P1_LEFT, P1_A}, {0, 39, 39, 39, 39, 39, 39, 90}, 8, 14, 3, {39, 45}},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    for (uint8_t key : s.keys) EXPECT_EQ(Press(scene, {key}), kStay);
    EXPECT_EQ(NameOf(Block().ranking[3].name), s.name);
    EXPECT_EQ(scene.grid.position, s.position);
    EXPECT_EQ(scene.grid.column, s.column);
    EXPECT_EQ(scene.grid.row, s.row);
    EXPECT_EQ(PlayedSounds(), s.sounds);
  }
}

TEST_F(NameEntrySceneTest, TheCursorWrapsAndClampsAtTheEdges) {
  struct Case {
    const char* what;
    int column, row;
    std::vector<uint8_t> keys;  // held together for one frame
    int toColumn, toRow;
  };
  // Rows 0 to 2 have 26 columns and wrap; row 3 ends at END in column 14 and clamps there. Moves
  // of both players held in one frame add up or cancel, and a pause jumps to END before the other
  // player's move applies.
  const Case cases[] = {
      {"left off row 3 lands on END", 0, 3, {P1_LEFT}, 14, 3},
      {"right stops at END", 14, 3, {P1_RIGHT}, 14, 3},
      {"down onto row 3 beyond its end", 20, 2, {P1_DOWN}, 14, 3},
      {"up from row 0", 5, 0, {P1_UP}, 5, 3},
      {"down from row 3", 5, 3, {P2_DOWN}, 5, 0},
      {"left from column 0", 0, 1, {P2_LEFT}, 25, 1},
      {"right from column 25", 25, 2, {P1_RIGHT}, 0, 2},
      {"both players move twice", 3, 0, {P1_RIGHT, P2_RIGHT}, 5, 0},
      {"opposite directions cancel", 3, 0, {P1_RIGHT, P2_LEFT}, 3, 0},
      {"pause of player 2 jumps to END", 3, 1, {P2_PAUSE}, 14, 3},
      {"player 2 moves after player 1's pause", 3, 1, {P1_PAUSE, P2_UP}, 14, 2},
  };
  g_player1->score = 50000;
  NameEntryScene scene;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Keys are released first, so the keys held next count as new presses this frame.
    ReleaseKeys();
    scene.grid.column = static_cast<int16_t>(c.column);
    scene.grid.row = static_cast<int16_t>(c.row);
    Hold(c.keys);
    EXPECT_EQ(scene.Update(), kStay);
    EXPECT_EQ(scene.grid.column, c.toColumn);
    EXPECT_EQ(scene.grid.row, c.toRow);
  }
}

TEST_F(NameEntrySceneTest, AHeldDirectionRepeatsFromItsThirtyFirstFrame) {
  g_player1->score = 50000;
  NameEntryScene scene;
  std::vector<int> moved;
  for (int frame = 1; frame <= 50; ++frame) {
    const int before = scene.grid.column;
    Step(scene, {P1_RIGHT});
    if (scene.grid.column != before) moved.push_back(frame);
  }
  // A held direction moves on its first frame, again on frame 31, then every sixth frame.
  EXPECT_EQ(moved, (std::vector<int>{1, 31, 37, 43, 49}));
  // Held right on row 3 it runs to END and stays there.
  ReleaseKeys();
  // On row 3 from column 12, frame 1 moves to 13 and the repeat on frame 31 reaches END at 14,
  // where later repeats stop.
  scene.grid.row = 3;
  scene.grid.column = 12;
  std::vector<int> columns;
  for (int frame = 1; frame <= 43; ++frame) {
    Step(scene, {P1_RIGHT});
    columns.push_back(scene.grid.column);
  }
  EXPECT_EQ(columns[0], 13);
  EXPECT_EQ(columns[29], 13);
  EXPECT_EQ(columns[30], 14);
  EXPECT_EQ(columns[42], 14);
}

TEST_F(NameEntrySceneTest, EndSavesTheRecordAndRemembersTheName) {
  struct Case {
    const char* what;
    std::vector<uint8_t> typed;  // pressed before END
    uint8_t offered;
    SceneCode code;
    Name name;
  };
  const Case cases[] = {
      {"END at once keeps the last name", {}, 0, kToTitle, kLastName},
      {"to the replay offer", {}, 255, kToReplaySave, kLastName},
      {"a typed glyph", {P1_A}, 1, kToReplaySave, {0, 8, B, 26, 52, B, B, 90}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_scoreData = ScoreData();
    std::copy(kLastName.begin(), kLastName.end(), g_scoreData.lastName);
    g_player1->score = 123456;
    g_replayOffered = c.offered;
    ReleaseKeys();
    NameEntryScene scene;
    for (uint8_t key : c.typed) Press(scene, {key});
    EXPECT_EQ(ConfirmEnd(scene), c.code);
    EXPECT_EQ(PlayedSounds(), (std::vector<int>{45}));
    // Reads "score.dat" back from the folder, as END left it.
    const ScoreData saved = SavedRecord();
    EXPECT_EQ(saved.blocks[3][2].ranking[0].score, 123456u);
    EXPECT_EQ(NameOf(saved.blocks[3][2].ranking[0].name), c.name);
    // The record in memory remembers the name; the file gets it with the
    // next save.
    EXPECT_EQ(NameOf(g_scoreData.lastName), c.name);
    EXPECT_EQ(NameOf(saved.lastName), kLastName);
  }
}

TEST_F(NameEntrySceneTest, TheFrameShowsTheRankingTheGridAndThePreview) {
  g_player1->score = 8500;  // place 2
  SetClock(0);              // the pulse at 1.25
  NameEntryScene scene;
  Press(scene, {P1_DOWN});  // the cursor on row 1, column 0: glyph 26
  const Texel previewAtPlace0{3, 10, 20 * 1 + 160 + 10};
  const testsupport::FrontEndSceneTest::Sample samples[] = {
      {"background", 5, 470, Texel{1, 5, 470}},
      {"title", 165, 15, Texel{2, 197, 133}},
      {"label of the new line, white", 85, 125, Texel{3, 19 * 13 + 5, 5}},
      {"the grid", 75 + 19 * 3, 305, Texel{3, 19 * 3 + 5, 85}},
      {"the cursor's highlighted cell", 70 + 10, 300 + 20 + 10, previewAtPlace0},
      {"the preview in the new line", 160 + 10, 120 + 10, previewAtPlace0},
  };
  ExpectSamples(samples);
  EXPECT_NE(At(85, 85).picture, 3u) << "other lines are grey";

  // On END, and after eight places, no preview.
  Press(scene, {P1_PAUSE});
  // With the cursor on END, the new line shows the name's own first glyph, 7, taken from column 7
  // of row 0 of the glyph cells.
  EXPECT_EQ(At(160 + 10, 120 + 10), (Texel{3, 19 * (7 % 26) + 10, 20 * (7 / 26) + 10})) << "the name's glyph";
  // Position 8 is past the last place, so no preview shows; place 7, drawn 14 * 7 pixels right of
  // x 160, keeps glyph 90 from row 3, column 12.
  scene.grid.position = 8;
  scene.grid.column = 0;
  scene.grid.row = 0;
  Step(scene);
  EXPECT_EQ(At(160 + 14 * 7 + 10, 120 + 10), (Texel{3, 19 * 12 + 10, 60 + 10})) << "the name's last glyph";
}

}  // namespace
