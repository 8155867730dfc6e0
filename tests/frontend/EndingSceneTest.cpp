/*
 * Drives the story ending scene with a player-1 fighter whose script needs two fresh confirm
 * presses, and checks what building the scene records and which code it leaves with. SetUp wires
 * the fixture's fighter in as g_player1, opposite Player2 and on the first controller assignment.
 * Each case resets the shared globals (score record, replay flag, stage, ranking threshold, BGM
 * queue) and the fighter's counters before building a new scene. The second test steps single
 * frames with different talk-window and fade settings, then reads the centre pixel to check what
 * is drawn over what.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "engine/GameState.h"
#include "engine/sound/Bgm.h"
#include "engine/text/MessageWindow.h"
#include "frontend/EndingScene.h"
#include "frontend/ScoreData.h"
#include "support/StoryEndFixture.h"

namespace {

using testsupport::StoryEndSceneTest;
using testsupport::TestFighter;

constexpr SceneCode kStay = 0x0008;
constexpr int kCharacter = 4;
constexpr uint32_t kOverlayColour = 0xFFFF0000;

// Player 1 with an ending script of two lines, each waiting for the confirm
// button; its overlay fills the screen and tells the stage it was given.
class EndingFighter : public TestFighter {
 public:
  EndingFighter() {
    // Captures g_storyStage at set-up time, so the test can see whether the scene copied the
    // player's stage into the global before asking the fighter to set up.
    onSetUpStoryStage = [this](TestFighter&) { setUpStage = g_storyStage; };
    onRunStoryScene = [this](TestFighter& self) {
      // Counts only frames where buttonA is 1, a fresh press. The second such frame marks the
      // scene done, which is the signal the scene leaves on.
      if (self.buttonA == 1 && ++linesRead == 2) self.storySceneDone = 1;
    };
  }
  void DrawStoryOverlay(uint8_t stage) override {
    TestFighter::DrawStoryOverlay(stage);
    overlayStages.push_back(stage);
    // Covers the whole 640×480 screen in opaque red, so the centre pixel shows only what the scene
    // draws after the overlay.
    DrawFilledRect(Rect{0, 0, 640, 480}, kOverlayColour);
  }

  int setUpStage = -1;
  int linesRead = 0;
  std::vector<int> overlayStages;
};

class EndingSceneTest : public StoryEndSceneTest {
 protected:
  void SetUp() override {
    StoryEndSceneTest::SetUp();
    player_.SetOpponent(&Player2());
    player_.BindController(&g_controllerAssignment[0]);
    g_player1 = &player_;
    g_selectedCharacter[0] = kCharacter;
  }

  EndingFighter player_;
};

TEST_F(EndingSceneTest, RecordsTheEndingReachedAndLeavesAtTheScriptsSignal) {
  struct Case {
    const char* what;
    int8_t storyStage;
    int32_t score;
    int32_t threshold;  // the tenth ranking score when the run began
    int flagBase;
    uint32_t clears;
    uint8_t replayOffered;
    SceneCode code;
  };
  // A score equal to the threshold gets the same code as one below it, so a score must exceed the
  // tenth to rank. 0x80000000 is negative as an int32_t, yet that case expects the same code as
  // 5000 against 4000, so the score is not compared as signed.
  const Case cases[] = {
      {"stage 8 with a ranking score", 8, 5000, 4000, FLAG_ENDING_STAGE8, 0, 0, 0x220A},
      {"stage 8 below the ranking", 8, 100, 4000, FLAG_ENDING_STAGE8, 0, 0, 0x1102},
      {"stage 9 equal to the tenth score", 9, 4000, 4000, FLAG_ENDING_STAGE9, 0, 0, 0x1102},
      {"stage 9 past 2^31 still ranks", 9, static_cast<int32_t>(0x80000000u), 4000, FLAG_ENDING_STAGE9, 0, 0,
       0x220A},
      {"the final ending", 10, 0, 4000, FLAG_ENDING_FINAL, 1, 255, 0x110B},
      {"the final ending goes to the staff roll first", 10, 9999, 4000, FLAG_ENDING_FINAL, 1, 255, 0x110B},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReleaseKeys();
    ClearBgm();
    g_scoreData = ScoreData();
    g_scoreData.SelectBlock(kCharacter, DIFFICULTY_HARD);
    // 7 matches no expected value, so every case shows the scene writes g_replayOffered itself:
    // 255 for the final ending and 0 otherwise.
    g_replayOffered = 7;
    g_storyStage = 0;
    g_rankingThreshold = c.threshold;
    player_.score = c.score;
    player_.storyStage = c.storyStage;
    player_.storySceneDone = 0;
    player_.talkWindowOn = 1;
    player_.linesRead = 0;
    player_.calls = {};

    EndingScene scene;
    EXPECT_EQ(g_storyStage, c.storyStage);
    EXPECT_EQ(player_.setUpStage, c.storyStage) << "set up for the stage just copied";
    EXPECT_EQ(player_.calls.setUpStoryStage, 1);
    EXPECT_EQ(player_.talkWindowOn, 0);
    EXPECT_EQ(g_messageWindow->x, 35);
    EXPECT_EQ(g_messageWindow->y, 360);
    EXPECT_TRUE(g_messageWindow->showFrame);
    for (int base : {FLAG_ENDING_STAGE8, FLAG_ENDING_STAGE9, FLAG_ENDING_FINAL}) {
      // Only the flag at the reached ending's base plus the character is set. The flag one
      // character lower staying clear shows the index is base + character.
      EXPECT_EQ(g_scoreData.TestFlag(static_cast<int16_t>(base + kCharacter)), base == c.flagBase ? 1 : 0) << base;
      EXPECT_EQ(g_scoreData.TestFlag(static_cast<int16_t>(base + kCharacter - 1)), 0) << base;
    }
    EXPECT_EQ(g_scoreData.blocks[kCharacter][DIFFICULTY_HARD].clearCount, c.clears);
    EXPECT_EQ(g_replayOffered, c.replayOffered);

    EXPECT_EQ(Step(scene), kStay);
    // The first fresh P1_A reads line one and P2_A leaves linesRead unchanged. The last P1_A frame
    // reads line two and sets storySceneDone, and on that same step the scene returns the case's
    // code.
    EXPECT_EQ(Press(scene, {P1_A}), kStay);
    // Player 2's button is not the script's.
    EXPECT_EQ(Press(scene, {P2_A}), kStay);
    EXPECT_EQ(Step(scene, {P1_A}), c.code);
    EXPECT_EQ(player_.calls.runStoryScene, 6);
    // Leaving for the ranking or the title brings the menu music back.
    EXPECT_EQ(g_bgmQueue.empty(), c.code == 0x110B);
  }
}

TEST_F(EndingSceneTest, DrawsTheOverlayThenTheTalkWindowThenTheFade) {
  player_.storyStage = 9;
  EndingScene scene;
  struct Frame {
    const char* what;
    uint8_t talkWindow;
    uint8_t fadeAlpha;
    uint32_t fadeColour;
    uint32_t rgb;  // at the middle of the screen
    bool windowOpens;
  };
  // Half fade to blue: red is 255×(255−128)/255 = 127 (0x7F) and blue is 255×128/255 = 128 (0x80),
  // giving 0x7F0080 over the red overlay. A full white fade hides the overlay entirely.
  const Frame frames[] = {
      {"the overlay alone", 0, 0, 0xFFFFFF, 0xFF0000, false},
      {"with the talk window", 1, 0, 0xFFFFFF, 0xFF0000, true},
      {"a white fade over all", 1, 255, 0xFFFFFF, 0xFFFFFF, true},
      {"a half fade to blue", 0, 128, 0x0000FF, 0x7F0080, false},
  };
  for (const Frame& f : frames) {
    SCOPED_TRACE(f.what);
    player_.talkWindowOn = f.talkWindow;
    g_screenFadeAlpha = f.fadeAlpha;
    g_screenFadeColour = f.fadeColour;
    // Reset every frame, so frameFade > 0 afterwards shows the message window was opened during
    // this frame.
    g_messageWindow->frameFade = 0;
    player_.overlayStages.clear();
    Step(scene);
    // The overlay is drawn once per frame, for the stage set before the scene was built.
    EXPECT_EQ(player_.overlayStages, std::vector<int>{9});
    EXPECT_EQ(Pixel(320, 240) & 0xFFFFFF, f.rgb);
    EXPECT_EQ(g_messageWindow->frameFade > 0, f.windowOpens);
  }
}

}  // namespace
