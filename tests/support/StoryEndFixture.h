#pragma once
#include <cstdint>
#include <memory>

#include "support/FrontEndSceneFixture.h"
#include "support/TestFighter.h"

namespace testsupport {

// The scenes that close a story run, headless: a story being recorded, two
// test fighters as the players (player 1's kept from stage to stage, as the
// match set-up does), and the menu and staff-roll music in the "sound" mount.
// The run's bookkeeping starts at zero; it and the battle statics come back
// to their start afterwards.
class StoryEndSceneTest : public FrontEndSceneTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Both fighters' story hooks are theirs to script.
  TestFighter& Player1() { return *player1_; }
  TestFighter& Player2() { return *player2_; }

 private:
  FighterTestScope scope_{MODE_STORY, REPLAY_RECORD};
  std::unique_ptr<TestFighter> player1_;
  std::unique_ptr<TestFighter> player2_;
};

}  // namespace testsupport
