/*
 * Drives the result scene shown after a won story stage frame by frame, and checks its tally,
 * where it leaves to, what it saves and what it draws. The fixture mounts a coded result image
 * set. Win loads a Stage into player and global figures, and each case then builds a fresh
 * ResultScene, whose lifeValue and reset health are already set on construction. RunTo and
 * RunUntilDone idle the scene until its frame counter or its phase reaches a target. Every picture
 * is coded so that a sampled screen texel names its source image and source coordinates, which
 * lets the drawing tests check placement digit by digit.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "battle/replay/ReplayFile.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "engine/graphics/ScreenSnapshot.h"
#include "engine/sound/Bgm.h"
#include "frontend/ResultScene.h"
#include "frontend/ScoreData.h"
#include "support/StoryEndFixture.h"

namespace {

using testsupport::StoryEndSceneTest;
using testsupport::Texel;

constexpr uint8_t kResultCodes = 50;  // picture n of the result is coded 50 + n
// Red channel of every battle-frame pixel that CaptureCodedBattleFrame writes, kept apart from the
// result pictures' codes 50 to 52.
constexpr uint8_t kSnapshotCode = 60;
// What Step returns while the scene stays after the transfer, waiting for a button.
constexpr SceneCode kStay = 0x0006;

// What a won stage leaves for the result.
struct Stage {
  int32_t clearBonus;  // on the defeated opponent
  int16_t maxCombo;
  // Card time left and its limit; the cases fit a card-time factor of 1 + left / limit, with a
  // limit of 0 giving 1.
  int32_t cardTimeLeft;
  int32_t cardTimeLimit;
  int16_t health;
  // With health and roundsLeft this feeds the scene's lifeValue: 5000 health, 2 lives and 1 round
  // give 25000 in the mid-run case.
  int8_t storyLives;
  int8_t roundsLeft;
  uint8_t difficulty;
};

class ResultSceneTest : public StoryEndSceneTest {
 protected:
  void SetUp() override {
    StoryEndSceneTest::SetUp();
    // Three coded images: the 640×480 background (code 50), the caption (51), and the digits
    // together with the difficulty names (52).
    Mount("data", {{"data\\system\\result.dat",
                    testsupport::CodedImageSet({{640, 480}, {256, 256}, {256, 256}}, kResultCodes)}});
    // Stage 3 is mid-run, so by default the scene leaves for the next stage and shrinks the battle
    // picture; tests that need the last stage set 10.
    Player1().storyStage = 3;
  }

  // Also lets go of the keys that left the last scene.
  void Win(const Stage& stage) {
    ReleaseKeys();
    Player2().stageClearBonus = stage.clearBonus;
    g_maxCombo = stage.maxCombo;
    g_cardTimeLeftTotal = stage.cardTimeLeft;
    g_cardTimeLimitTotal = stage.cardTimeLimit;
    Player1().health = stage.health;
    // Both health figures are set here; the scene's constructor raises both to 10000.
    Player1().recoverableHealth = stage.health;
    g_storyLives = stage.storyLives;
    Player1().roundsLeft = stage.roundsLeft;
    g_difficulty = stage.difficulty;
  }

  // Idle frames until the count-up's frame counter shows `frame`.
  static void RunTo(ResultScene& scene, int32_t frame) {
    // Capped at 2000 steps, so a counter that stalls fails the assertion instead of hanging, and
    // the equality check also catches overshooting the target.
    for (int i = 0; i < 2000 && scene.frameCount < frame; ++i) Step(scene);
    ASSERT_EQ(scene.frameCount, frame);
  }
  static void RunUntilDone(ResultScene& scene) {
    for (int i = 0; i < 2000 && scene.phase != ResultScene::PHASE_DONE; ++i) Step(scene);
    ASSERT_EQ(scene.phase, ResultScene::PHASE_DONE);
  }

  // The last battle frame as the battle leaves it: a coded picture.
  static void CaptureCodedBattleFrame() {
    ScreenSnapshot& snapshot = *g_screenSnapshot;
    LockedRect locked;
    ASSERT_TRUE(LockTexture(snapshot.texture, &locked));
    auto* pixels = static_cast<uint32_t*>(locked.bits);
    // Rows are addressed by the texture's own width, which may be larger than 640.
    const uint32_t width = TextureWidth(snapshot.texture);
    // Each pixel is opaque and carries code 60 in red, with its own x and y, wrapped at 256, in
    // green and blue, so a sampled texel tells which battle pixel landed there.
    for (uint32_t y = 0; y < 480; ++y)
      for (uint32_t x = 0; x < 640; ++x)
        pixels[y * width + x] = 0xFF000000u | uint32_t{kSnapshotCode} << 16 | (x & 255) << 8 | (y & 255);
    UnlockTexture(snapshot.texture);
    snapshot.valid = true;
  }
};

// 51234 × 1.25 with every other factor 1.
constexpr Stage kPlainStage{51234, 25, 0, 0, 10000, 0, 1, DIFFICULTY_NORMAL};
// 51234 × 1.25 is 64042.5, and the tally is 64042, so the fraction is dropped rather than rounded.
constexpr int32_t kPlainTally = 64042;
// 50000 × 1.25 × 1.5 × 2.5 × 1.
constexpr Stage kMidRunStage{50000, 25, 1200, 2400, 5000, 2, 1, DIFFICULTY_NORMAL};
// 50000 becomes 62500, then 93750, then 234375, and normal difficulty leaves it there.
constexpr int32_t kMidRunTally = 234375;

// The tally is checked after each factor line, and the score once the tally has drained. Across
// the cases the factors fit these numbers: combo 25 gives 1.25 and combo 150 gives 2.5; card time
// 1200 of 2400 gives 1.5; the life factor is lifeValue / 10000, so 25000 gives 2.5 and 1000 gives
// 0.1; easy halves, hard gives 1.5 and extreme doubles.
TEST_F(ResultSceneTest, CountsTheTallyLineByLineAndMovesItIntoTheScore) {
  struct Case {
    const char* what;
    Stage stage;
    int32_t lifeLine;
    int32_t tallies[5];  // after the stage bonus, combo, card time, life and difficulty
    int32_t doneAt;      // the frame the last of it reaches the score
  };
  const Case cases[] = {
      {"a stage in the middle of a run", kMidRunStage, 25000, {50000, 62500, 93750, 234375, 234375}, 489},
      {"no skill cards: the card time counts once; easy halves",
       {100000, 0, 0, 0, 10000, 0, 2, DIFFICULTY_EASY}, 20000, {100000, 100000, 100000, 200000, 100000}, 381},
      {"the last stage at its best on extreme",
       {1000000, 150, 4800, 4800, 10000, 3, 2, DIFFICULTY_EXTREME}, 50000,
       {1000000, 2500000, 5000000, 25000000, 50000000}, 900},
      {"a tally below 1234 goes into the score in one frame",
       {1000, 0, 0, 0, 1000, 0, 1, DIFFICULTY_HARD}, 1000, {1000, 1000, 1000, 100, 150}, 300},
      {"a tally too large for 32 bits stops at the largest",
       {2000000000, 200, 0, 0, 10000, 0, 1, DIFFICULTY_NORMAL}, 10000,
       {2000000000, 2147483647, 2147483647, 2147483647, 2147483647}, 900},
  };
  // Frames by which the phase has reached 1 through 5 and the tally shows the result of each line.
  constexpr int32_t kEventFrames[] = {30, 60, 90, 120, 180};
  // A nonzero start score shows the tally is added to the score, not written over it.
  constexpr int32_t kStartScore = 777;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Win(c.stage);
    Player1().score = kStartScore;
    ResultScene scene;
    EXPECT_EQ(scene.lifeValue, c.lifeLine);
    // The fighter goes on into the next stage with full life.
    EXPECT_EQ(Player1().health, 10000);
    EXPECT_EQ(Player1().recoverableHealth, 10000);
    // Drains sounds from construction, so each line's check sees only the sound that line plays.
    PlayedSounds();
    for (int line = 0; line < 5; ++line) {
      RunTo(scene, kEventFrames[line]);
      EXPECT_EQ(scene.phase, line + 1);
      EXPECT_EQ(scene.tally, c.tallies[line]) << "line " << line;
      // The four factor lines play one sound and the difficulty line plays another.
      EXPECT_EQ(PlayedSounds(), std::vector<int>{line < 4 ? 45 : 40}) << "line " << line;
    }
    // Every line has slid into place.
    EXPECT_EQ(scene.lineOffset[3], 0);
    EXPECT_EQ(scene.difficultyOffset, 0);
    RunUntilDone(scene);
    // Both tallies clamped at 2147483647 end at frame 900, while the 150 tally goes in at once and
    // ends at 300.
    EXPECT_EQ(scene.frameCount, c.doneAt);
    EXPECT_EQ(scene.tally, 0);
    // Compared unsigned: in the overflow case 777 + 2147483647 is past the int32 range, so the
    // stored score is read as its unsigned bit pattern.
    EXPECT_EQ(static_cast<uint32_t>(Player1().score), uint32_t{kStartScore} + uint32_t(c.tallies[4]));
    EXPECT_EQ(Step(scene), kStay) << "waits for a button";
  }
}

// A button from either player, A to D, ends the count-up at once at any point, and a second press
// leaves.
TEST_F(ResultSceneTest, AButtonDuringTheCountUpPutsTheWholeTallyInAtOnceAndTheNextLeaves) {
  struct Case {
    const char* what;
    int32_t atFrame;  // -1: before the tally is fully shown
    uint8_t key;
  };
  const Case cases[] = {
      {"before the tally shows", -1, P1_A},
      {"while the first line counts", 45, P1_D},
      {"once the difficulty applied", 200, P2_B},
      {"during the transfer", 350, P2_C},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Win(kMidRunStage);
    Player1().score = 1000;
    ResultScene scene;
    Step(scene);
    if (c.atFrame >= 0) RunTo(scene, c.atFrame);
    // A stick is no button.
    Step(scene, {P1_LEFT, P2_DOWN});
    Step(scene);
    EXPECT_NE(scene.phase, ResultScene::PHASE_DONE);
    Press(scene, {c.key});
    EXPECT_EQ(scene.phase, ResultScene::PHASE_DONE);
    EXPECT_EQ(scene.tally, 0);
    EXPECT_EQ(Player1().score, 1000 + kMidRunTally);
    EXPECT_EQ(scene.lineOffset[0], 0);
    EXPECT_EQ(scene.difficultyOffset, 0);
    // Skipping moves the frame counter to at least 400, past the point where every line appears.
    EXPECT_GE(scene.frameCount, 400);
    // The second press leaves with the same code the next-stage case expects.
    EXPECT_EQ(Press(scene, {c.key}), 0x2301);
  }
}

// Each case sets the replay state and player 1's story stage. One press skips the count-up; the
// second press's return code, the replay offer and any queued music are then checked.
TEST_F(ResultSceneTest, LeavesForTheNextStageTheEndingTheReplaySaveOrTheReplayList) {
  enum Replay { Recording, PlaybackLastMatch, PlaybackMoreMatches };
  struct Case {
    const char* what;
    Replay replay;
    uint8_t startedMidway;
    int8_t storyStage;  // player 1's, as the closing scene left it
    SceneCode code;
    uint8_t replayOffered;
    bool menuMusic;
  };
  const Case cases[] = {
      {"the next stage", Recording, 0, 3, 0x2301, 0, false},
      {"after stage 7 the final ending", Recording, 0, 10, 0x1108, 0, false},
      {"a route that ends the run at 8", Recording, 0, 8, 0x1108, 0, false},
      {"a run started at a chosen stage ends after it", Recording, 1, 4, 0x2207, 255, true},
      {"even after the last stage", Recording, 1, 10, 0x2207, 255, true},
      {"the last match of a playback", PlaybackLastMatch, 0, 3, 0x2205, 0, true},
      {"a playback with matches to come", PlaybackMoreMatches, 0, 3, 0x2301, 0, false},
      {"a playback never reaches the ending", PlaybackMoreMatches, 0, 10, 0x2205, 0, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Win(kMidRunStage);
    ClearBgm();
    // Reset, so the check sees only this scene's offer.
    g_replayOffered = 0;
    g_storyStartedMidway = c.startedMidway;
    g_replayState = c.replay == Recording ? REPLAY_RECORD : REPLAY_PLAYBACK;
    g_replayRecorder.header.kind = kReplayKindStory;
    g_replayRecorder.header.matchCount = 3;
    // Index 4 is above the count of 3 in the last-match case; index 2 leaves matches to come.
    g_replayMatchIndex = c.replay == PlaybackLastMatch ? 4 : 2;  // the next match to load
    Player1().storyStage = c.storyStage;
    ResultScene scene;
    Press(scene, {P1_A});
    EXPECT_EQ(Press(scene, {P1_A}), c.code);
    EXPECT_EQ(g_replayOffered, c.replayOffered);
    EXPECT_EQ(!g_bgmQueue.empty(), c.menuMusic);
  }
}

// The high score is raised only when the score is larger as an unsigned count. 0x7FFF0000 + 234375
// = 2147652487 is above 0x7FFFFFFF, though negative as int32, so it replaces 2147483647.
TEST_F(ResultSceneTest, TheScoreRaisesTheHighScoreAsAnUnsignedCount) {
  struct Case {
    int32_t startScore;
    int32_t highScore;
    int32_t highScoreAfter;
  };
  const Case cases[] = {
      {0, 1000000, 1000000},
      {1000000, 1000000, 1000000 + kMidRunTally},
      // Past 2^31 the score is still the larger.
      {0x7FFF0000, 0x7FFFFFFF, static_cast<int32_t>(0x7FFF0000u + kMidRunTally)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.startScore);
    Win(kMidRunStage);
    Player1().score = c.startScore;
    g_highScore = c.highScore;
    ResultScene scene;
    Press(scene, {P1_A});
    Press(scene, {P1_A});
    EXPECT_EQ(g_highScore, c.highScoreAfter);
  }
}

// At any of these stages, a playback changes no file in the folder, and neither the clear counts
// nor the flags in the record.
TEST_F(ResultSceneTest, APlaybackLeavesTheRecordAndTheFolderAsTheyWere) {
  auto listing = [&] {
    std::map<std::string, uintmax_t> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder_.Path()))
      files[entry.path().string()] = entry.is_regular_file() ? entry.file_size() : 0;
    return files;
  };
  for (int8_t storyStage : {int8_t{3}, int8_t{8}, int8_t{10}}) {
    SCOPED_TRACE(int(storyStage));
    // A fresh record, so any clear count or flag the playback set would show.
    g_scoreData = ScoreData();
    const auto before = listing();
    Win(kMidRunStage);
    g_replayState = REPLAY_PLAYBACK;
    g_replayRecorder.header.kind = kReplayKindStory;
    g_replayRecorder.header.matchCount = 3;
    g_replayMatchIndex = 4;
    Player1().storyStage = storyStage;
    ResultScene scene;
    Press(scene, {P1_A});
    EXPECT_EQ(Press(scene, {P1_A}), 0x2205);
    EXPECT_EQ(listing(), before);
    const ScoreBlock fresh;
    for (const auto& row : g_scoreData.blocks)
      for (const ScoreBlock& block : row) EXPECT_EQ(block.clearCount, fresh.clearCount);
    for (uint8_t byte : g_scoreData.flags) EXPECT_EQ(byte, 0);
  }
}

// By frame 201 the zoom has settled at 0.4 and every line is shown. Each sample names a screen
// point and the image texel expected there.
TEST_F(ResultSceneTest, TheBattlePictureSpinsIntoTheCornerBehindTheTally) {
  Win(kPlainStage);
  Player1().score = 0;
  CaptureCodedBattleFrame();
  ResultScene scene;
  RunTo(scene, 200);
  Step(scene);
  ASSERT_FLOAT_EQ(scene.zoom, 0.4f);
  ASSERT_EQ(scene.tally, kPlainTally);
  // The caption is drawn with its corner at (30, 30), so screen point (x, y) shows its texel (x −
  // 30, y − 30).
  auto caption = [](int x, int y) { return Texel{kResultCodes + 1, uint32_t(x - 30), uint32_t(y - 30)}; };
  // Digit d is taken from image 52 at x = 16d + 8; row 0 serves the line figures and row 1, 20
  // texels lower, serves the tally and the score.
  auto digit = [](int d, int row) { return Texel{kResultCodes + 2, uint32_t(16 * d + 8), uint32_t(138 + 20 * row)}; };
  const Sample samples[] = {
      {"background", 10, 10, {kResultCodes, 10, 10}},
      {"background beside the picture", 600, 300, {kResultCodes, 600, 300}},
      {"caption", 100, 60, caption(100, 60)},
      // 51234, right-aligned at 300, a digit every 15 pixels.
      {"stage bonus, 4", 292, 80, digit(4, 0)},
      {"stage bonus, 3", 277, 80, digit(3, 0)},
      {"stage bonus, 5", 232, 80, digit(5, 0)},
      {"nothing left of it", 217, 80, caption(217, 80)},
      {"combo 25, 5", 292, 104, digit(5, 0)},
      {"combo 25, 2", 277, 104, digit(2, 0)},
      {"no card time: 0", 292, 128, digit(0, 0)},
      {"life 10000", 232, 152, digit(1, 0)},
      {"normal", 236, 184, {kResultCodes + 2, 80, 48}},
      {"tally 64042", 292, 231, digit(2, 1)},
      {"tally 64042, last digit", 232, 231, digit(6, 1)},
      {"score 0", 292, 255, digit(0, 1)},
      {"score 0, one digit", 277, 255, caption(277, 255)},
  };
  ExpectSamples(samples);
  // The picture rests at 0.4 of its size about (520, 360), at 0.4 opacity.
  EXPECT_NEAR(At(500, 300).picture, (kSnapshotCode * 2 + kResultCodes * 3) / 5, 1);
}

// Stage 10 ends the run, so the battle picture keeps full size and full opacity, and the caption
// is drawn over it from (30, 30).
TEST_F(ResultSceneTest, OnTheLastStageThePictureKeepsTheWholeScreen) {
  Win(kPlainStage);
  Player1().storyStage = 10;
  CaptureCodedBattleFrame();
  ResultScene scene;
  RunTo(scene, 10);
  EXPECT_FLOAT_EQ(scene.zoom, 1.0f);
  const Sample samples[] = {
      {"battle picture", 20, 20, {kSnapshotCode, 20, 20}},
      {"battle picture, lower right", 600, 420, {kSnapshotCode, 600, 420}},
      {"caption over it", 100, 100, {kResultCodes + 1, 70, 70}},
  };
  ExpectSamples(samples);
}

}  // namespace
