#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <vector>

#include "engine/GameState.h"
#include "support/FakeStoryServices.h"
#include "support/FighterStandIns.h"
#include "support/TestFighter.h"

namespace testsupport {

// The opponents a class's ChooseStoryOpponent names for story stages 0 to
// 11 while every class counts as built (-1: none named).
template <class P>
std::vector<int> StoryOpponentsByStage() {
  FighterTestScope scope(MODE_STORY);
  FighterStandInScope everyClass;
  P self(0);
  std::vector<int> opponents;
  for (uint8_t stage = 0; stage <= 11; ++stage) {
    g_storyStage = stage;
    self.storyOpponent = -1;
    self.ChooseStoryOpponent();
    opponents.push_back(self.storyOpponent);
  }
  return opponents;
}

// Player 1's story scenes as the dialogue phase runs them: the scene step,
// then both fighters' actions and motion, so that the leaps play out. The
// dialogue player is the fake one, each block two steps long.
template <class P>
class StorySceneTest : public ::testing::Test {
 protected:
  StorySceneTest() {
    p1.SetOpponent(&p2);
    p2.SetOpponent(&p1);
    services.talkLength = 1;
  }

  // The stage as the match set-up prepares it.
  void SetUpStage(int stage) {
    g_storyStage = static_cast<uint8_t>(stage);
    p1.storyStage = static_cast<int8_t>(stage);
    for (P* f : {&p1, &p2}) f->ResetForRound();
    p1.facing = 1;
    p2.facing = -1;
    p1.SetUpStoryStage();
  }

  // Frames until the scene hands over (-1 past the limit); `each` sees every
  // frame by its number.
  int RunScene(const std::function<void(int)>& each = {}, int limit = 3000) {
    for (int frame = 1; frame <= limit; ++frame) {
      p1.RunStoryScene();
      p1.UpdateAction();
      p2.UpdateAction();
      p1.IntegrateMotion();
      p2.IntegrateMotion();
      if (each) each(frame);
      if (p1.storySceneDone != 0) {
        p1.storySceneDone = 0;
        return frame;
      }
    }
    return -1;
  }

  FighterTestScope scope{MODE_STORY};
  P p1{0};
  P p2{1};
  FakeStoryServices services;
  StoryServicesScope installed{services};
};

}  // namespace testsupport
