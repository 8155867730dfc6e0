#include <gtest/gtest.h>

#include "data/fighters/PlaceholderFighter.h"
#include "support/FirstStoryStage.h"

namespace {

// Pelka's first stage against voska, stood in for by the test fighter.
class PelkaStoryStageTest : public testsupport::FirstStoryStageTest {
 protected:
  void SetUp() override {
    FirstStoryStageTest::SetUp();
    SetUpRun(1, [](DefaultDataSet& set) { AddPlaceholderFighterEntries(set, *FindPlaceholderFighter(1)); }, 3);
  }
};

// The intro, the two blocks before the fight and the closing one.
TEST_F(PelkaStoryStageTest, TheFirstStagePlaysThroughItsScenesAndCardsAndItsReplayFightsTheSame) {
  PlayStageOneAndItsReplay({100, 0, 1, 2});
}

}  // namespace
