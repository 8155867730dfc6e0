#include <gtest/gtest.h>

#include "data/fighters/PlaceholderFighter.h"
#include "support/FirstStoryStage.h"

namespace {

// Tovan's first stage against pelka, stood in for by the test fighter.
class TovanStoryStageTest : public testsupport::FirstStoryStageTest {
 protected:
  void SetUp() override {
    FirstStoryStageTest::SetUp();
    SetUpRun(0, [](DefaultDataSet& set) { AddPlaceholderFighterEntries(set, *FindPlaceholderFighter(0)); }, 1);
  }
};

// The intro, the two blocks before the fight and the closing one.
TEST_F(TovanStoryStageTest, TheFirstStagePlaysThroughItsScenesAndCardsAndItsReplayFightsTheSame) {
  PlayStageOneAndItsReplay({100, 0, 1, 2});
}

}  // namespace
