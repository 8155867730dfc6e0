/*
 * Tests the keys read during a battle. F3, F5, F6 and F7 change the gauges, rounds and infinite
 * life in the versus modes and record replay events. Playback ignores the keyboard and applies the
 * recorded events instead. Ctrl with a digit sets the frame period, and Ctrl or a held D skips
 * story talk. Practice keys and the pause menu step the dummy's settings. Each table case sets up
 * and ends its own battle.
 */
#include <gtest/gtest.h>

#include <deque>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/BattleScene.h"
#include "engine/FrameTimer.h"
#include "engine/GameState.h"
#include "engine/input/KeyCodes.h"
#include "support/FrontEndSceneFixture.h"

namespace {

using Keys = testsupport::MatchDriver::Keys;

// Both fighters' values after a key is held for some frames of the fight.
TEST_F(BattleSceneTest, TrainingKeysActWhileHeldOrOncePerPress) {
  struct Case {
    const char* name;
    uint8_t mode;
    Keys keys;
    int frames;
    float gaugeAfter;  // from 100
    int8_t roundsAfter;  // from 2
    uint8_t infiniteAfter;  // from 0
    size_t events;          // recorded
  };
  // F6 adds 10 to both gauges each frame (100 to 130 over 3 frames) and F7 takes 10 (to 70). F3
  // takes one round once per press, even over 4 frames. F5 sets infinite life.
  const Case cases[] = {
      {"F6 every frame", MODE_VS_PLAYER, {DIK_F6}, 3, 130.0f, 2, 0, 3},
      {"F7 every frame", MODE_VS_CPU, {DIK_F7}, 3, 70.0f, 2, 0, 3},
      {"F3 once", MODE_VS_PLAYER, {DIK_F3}, 4, 100.0f, 1, 0, 1},
      {"F5 and F3 together", MODE_VS_PLAYER, {DIK_F3, DIK_F5}, 1, 100.0f, 1, 1, 2},
      {"nothing in story", MODE_STORY, {DIK_F6, DIK_F3}, 3, 100.0f, 2, 0, 0},
      {"nothing in arcade", MODE_ARCADE, {DIK_F6, DIK_F5}, 3, 100.0f, 2, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpBattle(c.mode, REPLAY_RECORD);
    Start().phase = BATTLE_PHASE_FIGHT;
    g_replayState = REPLAY_RECORD;  // a story battle would hold it for the dialogue
    for (int side = 0; side < 2; ++side) fighter(side).skillGauge = 100.0f;
    for (int frame = 0; frame < c.frames; ++frame) driver->Frame(c.keys);
    for (int side = 0; side < 2; ++side) {
      EXPECT_EQ(fighter(side).skillGauge, c.gaugeAfter);
      EXPECT_EQ(fighter(side).roundsLeft, c.roundsAfter);
    }
    EXPECT_EQ(scene().infiniteLife, c.infiniteAfter);
    // Each event is recorded as two entries, its frame and its code, as in the playback list
    // below.
    EXPECT_EQ(g_replayRecorder.events.size(), 2 * c.events);
    EndBattle();
  }
}

// p1: 895 + 10 is capped at 900. p2 also gains 10 from F6 (5 to 15), then two F7 frames give 5 and
// then 0, not -5.
TEST_F(BattleSceneTest, TheGaugeKeysStopAtTheGaugesEnds) {
  SetUpBattle(MODE_VS_PLAYER);
  Start().phase = BATTLE_PHASE_FIGHT;
  p1->skillGauge = 895.0f;
  p2->skillGauge = 5.0f;
  driver->Frame({DIK_F6});
  EXPECT_EQ(p1->skillGauge, 900.0f);
  driver->Frame({DIK_F7});
  driver->Frame({DIK_F7});
  EXPECT_EQ(p2->skillGauge, 0.0f);
}

// In playback the keyboard's keys do nothing; the recorded events act on
// their frame of the replay clock, several on one frame if so recorded.
TEST_F(BattleSceneTest, PlaybackAppliesTheRecordedEventsOnTheirFrames) {
  SetUpBattle(MODE_VS_PLAYER, REPLAY_PLAYBACK);
  g_replayRecorder.inputs.assign(40, 0);
  // Pairs of replay frame and event code. Both gauge events on frame 3 raise the gauge from 0 to
  // 20 on the third driven frame, while the held F7 lowers nothing.
  g_replayRecorder.events = {3, REPLAY_EVENT_GAUGE_UP, 3, REPLAY_EVENT_GAUGE_UP, 5, REPLAY_EVENT_ONE_LIFE};
  Start().phase = BATTLE_PHASE_FIGHT;
  std::vector<float> gauges;
  for (int frame = 0; frame < 5; ++frame) {
    driver->Frame({DIK_F7, DIK_F5});
    gauges.push_back(p1->skillGauge);
  }
  EXPECT_EQ(gauges, (std::vector<float>{0.0f, 0.0f, 20.0f, 20.0f, 20.0f}));
  EXPECT_EQ(p2->health, 1);
  EXPECT_EQ(scene().infiniteLife, 0);
  // Applied events are removed from the list.
  EXPECT_TRUE(g_replayRecorder.events.empty());
}

TEST_F(BattleSceneTest, CtrlAndANumberKeySpeedUpThePlayback) {
  struct Case {
    uint8_t replayState;
    Keys keys;
    int period;
  };
  const Case cases[] = {
      {REPLAY_PLAYBACK, {DIK_LCONTROL, DIK_4}, 4},
      {REPLAY_PLAYBACK, {DIK_RCONTROL, DIK_7}, 1},
      {REPLAY_PLAYBACK, {DIK_LCONTROL, DIK_6, DIK_2}, 8},  // the first in 2..7 wins
      {REPLAY_PLAYBACK, {DIK_LCONTROL}, 16},
      {REPLAY_PLAYBACK, {DIK_4}, 12},  // without Ctrl nothing changes
      {REPLAY_RECORD, {DIK_LCONTROL, DIK_4}, 12},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "period " << c.period);
    SetUpBattle(MODE_VS_PLAYER, c.replayState);
    g_replayRecorder.inputs.assign(40, 0);
    Start().phase = BATTLE_PHASE_FIGHT;
    // Starting from 12 lets the unchanged cases show 12, which differs from the 16 that Ctrl alone
    // gives and EndBattle restores.
    SetFramePeriod(12);
    driver->Frame(c.keys);
    EXPECT_EQ(g_framePeriod.load(), c.period);
    EndBattle();
    EXPECT_EQ(g_framePeriod.load(), 16) << "leaving the battle";
  }
}

TEST_F(BattleSceneTest, WhileRecordingCtrlOrAHeldDSkipsTheTalk) {
  SetUpBattle(MODE_STORY, REPLAY_RECORD);
  Start();
  // A story battle in record mode starts with the state held, as the dialogue runs first.
  EXPECT_EQ(g_replayState, REPLAY_RECORD_HELD);
  std::vector<uint8_t> skip;
  const std::vector<Keys> frames = {{DIK_RCONTROL}, {}, {P1_D}, {P1_D}, {P1_D}, {P1_D}, {P1_D}, {P1_D}};
  for (const Keys& keys : frames) {
    driver->Frame(keys);
    skip.push_back(g_talkSkip);
  }
  // Ctrl skips on its own frame only. D must be held for six frames in a row, so the sixth D frame
  // is the first to skip.
  EXPECT_EQ(skip, (std::vector<uint8_t>{1, 0, 0, 0, 0, 0, 0, 1}));
}

// Practice: the F-keys step the dummy's settings on the first frame of a
// press; the card setting picks player 1's card every frame.
TEST_F(BattleSceneTest, PracticeKeysStepTheDummysSettingsOncePerPress) {
  struct Case {
    const char* name;
    std::vector<Keys> frames;
    uint8_t Fighter::*setting;
    uint8_t after;
  };
  // Holding F1 counts as one step, while pressing it twice gives two. F2 steps the gauge down from
  // 0 and wraps to 9, and wins over F3 on the same frame. F7 pressed twice toggles walking back to
  // 0.
  const Case cases[] = {
      {"F1 held", {{DIK_F1}, {DIK_F1}, {DIK_F1}}, &Fighter::practiceCard, 1},
      {"F1 pressed twice", {{DIK_F1}, {}, {DIK_F1}}, &Fighter::practiceCard, 2},
      {"F2 wraps down", {{DIK_F2}}, &Fighter::practiceGauge, 9},
      {"F2 before F3", {{DIK_F3, DIK_F2}}, &Fighter::practiceGauge, 9},
      {"F3", {{DIK_F3}}, &Fighter::practiceGauge, 1},
      {"F4", {{DIK_F4}, {}, {DIK_F4}}, &Fighter::dummyGuard, 2},
      {"F5", {{DIK_F5}}, &Fighter::dummyRecovery, 1},
      {"F6", {{DIK_F6}}, &Fighter::dummyStance, 1},
      {"F7 toggles", {{DIK_F7}, {}, {DIK_F7}}, &Fighter::dummyWalk, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    SetUpBattle(MODE_PRACTICE);
    Start().phase = BATTLE_PHASE_FIGHT;
    for (const Keys& keys : c.frames) driver->Frame(keys);
    // The member pointer reads the setting from player 2, the practice dummy.
    EXPECT_EQ(p2.get()->*c.setting, c.after);
    EndBattle();
  }

  SetUpBattle(MODE_PRACTICE);
  Start().phase = BATTLE_PHASE_FIGHT;
  // With card 4 picked for the dummy, F8 gives player 1 that card's round and choices.
  p2->practiceCard = 4;
  p1->cardTimer = 300;
  driver->Frame({DIK_F8});
  EXPECT_EQ(p1->roundsLeft, 1);
  EXPECT_EQ(p1->selectChoice1, 1);
  EXPECT_EQ(p1->selectChoice2, 1);
  EXPECT_EQ(p1->cardTimer, 0);  // ended by the gauge step of the same frame
}

TEST_F(BattleSceneTest, ThePracticeMenuStepsTheSettingUnderItsCursor) {
  SetUpBattle(MODE_PRACTICE);
  Start().phase = BATTLE_PHASE_FIGHT;
  // Pause opens the practice menu. Each press below is followed by an empty frame, so the next one
  // counts as a new press.
  driver->Frame({P1_PAUSE});
  ASSERT_EQ(scene().paused, 1);
  driver->Frame({P1_LEFT});  // card 0 steps back to 5
  driver->Frame();
  driver->Frame({P2_DOWN});  // either pad moves the cursor
  driver->Frame();
  driver->Frame({P1_RIGHT});  // gauge 0 -> 1
  driver->Frame();
  EXPECT_EQ(p2->practiceCard, 5);
  EXPECT_EQ(p2->practiceGauge, 1);
  EXPECT_EQ(p1->roundsLeft, 1);
  EXPECT_EQ(p1->selectChoice1, 2);

  driver->Frame({P1_UP});
  driver->Frame();
  driver->Frame({P1_UP});  // wraps to the last item: leave practice
  driver->Frame();
  // Item 8 leaves practice, so A there unpauses and ends the battle.
  ASSERT_EQ(scene().menuCursor, 8);
  driver->Frame({P1_A});
  EXPECT_EQ(scene().paused, 0);
  EXPECT_EQ(scene().phase, BATTLE_PHASE_END);
}

}  // namespace
