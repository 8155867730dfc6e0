/*
 * Checks that one ResetBattleStatics call puts each battle global this test first disturbs back to
 * its starting value. These cover effects and their patterns, camera state, fighter limits, the
 * talk line, missing-frame reports and the replay recorder. It also checks that the global names
 * still refer to fields of g_battleStatics.
 */
#include <gtest/gtest.h>

#include "battle/BattleStatics.h"
#include "support/BattleFixture.h"

namespace {

TEST(BattleStatics, OneResetPutsTheBattleBackToTheProgramsStart) {
  {
    // The archive is mounted only inside this block, so patterns are read while it exists;
    // afterwards the reset has to empty them from the manager itself.
    testsupport::DataMount mount({testsupport::EffectPatternEntry(
        {testsupport::EffectFrames(0, 1, 1), testsupport::EffectFrames(4, 1, 1)})});
    g_effectManager.LoadPatterns();
  }
  g_effectManager.Spawn(4, 0, 0, 1, 0, 0, 0);
  Camera::Shake(5);
  Camera::SetFixed(true, 1, 2, 3);
  g_cameraVerticalBias = -40;
  g_leftLimitFighter = 1;
  g_frontFighter = 1;
  g_presentFrame = 0;
  g_talkShownLine = 3;
  ReportMissingFrame("Somebody", 1, 0);
  g_replayRecorder.PushInput(1);
  g_replayRecorder.PushRandom(2);
  g_replayRecorder.PushCommand(3);
  g_replayRecorder.RecordEvent(4, 5);
  g_replayRecorder.header.matchCount = 2;
  g_replayRecorder.fileName[0] = 'x';

  ResetBattleStatics();

  EXPECT_TRUE(g_effectManager.layers[0].empty());
  EXPECT_TRUE(g_effectManager.patterns.empty());
  EXPECT_EQ(g_cameraShake, 0.0f);
  EXPECT_EQ(g_cameraFixed, 0);
  // The starting values are not all zero: the bias returns to 20, the limits to -1, the present
  // frame to 1 and the talk line to 255.
  EXPECT_EQ(g_cameraVerticalBias, 20.0f);
  EXPECT_EQ(g_leftLimitFighter, -1);
  EXPECT_EQ(g_rightLimitFighter, -1);
  EXPECT_EQ(g_frontFighter, 0);
  EXPECT_EQ(g_presentFrame, 1);
  EXPECT_EQ(g_talkShownLine, 255);
  EXPECT_TRUE(g_battleStatics.values.reportedMissingFrames.empty());
  EXPECT_TRUE(g_replayRecorder.InputsExhausted());
  EXPECT_TRUE(g_replayRecorder.randoms.empty() && g_replayRecorder.commands.empty() &&
              g_replayRecorder.events.empty());
  EXPECT_EQ(g_replayRecorder.header.matchCount, 0);
  EXPECT_EQ(g_replayRecorder.fileName[0], 0);
  // The globals stay names of the one object.
  EXPECT_EQ(&g_cameraX, &g_battleStatics.values.camera.x);
  EXPECT_EQ(&g_effectManager, &g_battleStatics.effectManager);
  EXPECT_EQ(&g_replayRecorder, &g_battleStatics.replayRecorder);
}

}  // namespace
