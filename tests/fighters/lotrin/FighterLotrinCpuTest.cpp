#include <gtest/gtest.h>

#include <set>

#include "LotrinDuel.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/Random.h"
#include "support/CpuRun.h"

namespace {

using lotrintest::Lotrin;

// The story computer's card commands by the behaviour of its running card,
// once the card delay has run out: recorded into the replay with the frame's
// input like any command, and answered by no move of its.
TEST(FighterLotrinCpu, TheStoryCardCommandsAreRecordedAndStartNothing) {
  struct Case {
    uint8_t behaviour;
    float y;
    std::set<int> commands;  // what it may give
    int mostly;              // and the one it gives on most seeds
  };
  const Case cases[] = {
      {0, 0.0f, {200, 205, 206}, 200}, {1, 0.0f, {220}, 220}, {2, 0.0f, {210}, 210},
      {2, 120.0f, {205, 206, 207, 208}, 205}, {3, 0.0f, {230}, 230},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "behaviour " << int{c.behaviour} << " at " << c.y);
    std::set<int> seen;
    // Seeds far apart: the generator's first numbers of close seeds are close.
    for (uint32_t seed = 1; seed <= 20; ++seed) {
      testsupport::FighterTestScope scope(MODE_STORY, REPLAY_RECORD, DIFFICULTY_EXTREME, seed * 104729u);
      Lotrin self(1);
      Lotrin player(0);
      self.SetOpponent(&player);
      player.SetOpponent(&self);
      self.isCpu = 1;
      self.roundsLeft = 1;
      self.cardBehaviour[1] = c.behaviour;
      self.cardTimer = 9999;
      self.cpuCardDelay = 1;
      if (c.y > 0.0f) StartFalling(self, c.y);
      const int16_t before = self.action;
      self.ReadInput();
      if (self.command < 200) continue;
      seen.insert(self.command);
      ASSERT_FALSE(g_replayRecorder.commands.empty());
      EXPECT_EQ(g_replayRecorder.commands.back(), self.command);
      self.SelectMove();
      EXPECT_EQ(self.action, before);
    }
    EXPECT_TRUE(seen.contains(c.mostly));
    for (int code : seen) EXPECT_TRUE(c.commands.contains(code)) << code;
  }
}

// Both generators against a moving dummy, on its real moves: the codes each
// may write, the move commands of its rules and, for the story computer, the
// card commands of its card's behaviour instead of the player's cards.
TEST(FighterLotrinCpu, LongRunsAgainstAMovingDummy) {
  const testsupport::CpuLongRun runs[] = {
      {"versus",
       MODE_VS_CPU,
       {0, 1, 2, 3, 4, 5, 10, 11, 13, 20, 21, 30, 31, 40, 41, 100, 101, 103},
       {1, 2, 3, 4, 5, 10, 11, 20, 21, 30, 40, 41, 100, 101, 103}},
      {"story",
       MODE_STORY,
       {0, 1, 2, 3, 4, 5, 10, 11, 20, 21, 30, 31, 40, 41, 100, 101, 200, 205, 206, 207, 208, 210, 220, 230},
       {1, 2, 3, 4, 5, 10, 20, 21, 30, 40, 100, 101, 200, 205, 206, 210, 220, 230}},
  };
  testsupport::ExpectCpuLongRuns<Lotrin>(runs, 5);
}

}  // namespace
