#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/MatchSetUp.h"
#include "data/DefaultData.h"
#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Trig.h"
#include "engine/data/Archive.h"
#include "support/ArchiveBuilder.h"
#include "support/BattleMatchDriver.h"
#include "support/FrontEndSceneFixture.h"
#include "support/GameStateReset.h"
#include "support/GraphicsFixture.h"
#include "support/MatchFixture.h"
#include "support/TempFolder.h"

namespace {

using testsupport::MatchDriver;
using testsupport::ReplayStreams;
using testsupport::StandInFighter;
using testsupport::TestFighter;

// Tovan's first story stage, headless, from the match set-up to the result:
// his pattern, pictures and generated script from the default data set, the
// first opponent's class stood in for by the test fighter, which lands from
// its leap, plays every other action once, stands up again after each broken
// card and declares its card whenever its round has one.
class TovanStoryStageTest : public testsupport::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    InitTrigTable();
    testsupport::ResetGameState();
    DefaultDataSet set;
    AddTovanEntries(set);
    AddFighterScriptEntries(set);
    testsupport::FixtureEntries datab = set.datab;
    datab.push_back(testsupport::StandInPatternEntry());
    ASSERT_NE(testsupport::MountArchive("rk410.dat", "data", set.data), nullptr);
    ASSERT_NE(testsupport::MountArchive("rk410b.dat", "datab", datab), nullptr);
    g_battleScoreRecord = &record_;
    StandInFighter::onMade = [](StandInFighter& f) {
      f.onUpdateAction = [](TestFighter& self) {
        if (self.action == 9) {
          if (!self.GravityStep()) return;
          self.y = 0.0f;
          self.StopMotion();
          self.SetAction(0);
        } else if (self.Step() && self.action != 0) {
          self.SetAction(0);
        }
        // Standing again after a broken card, ready for the next; a class
        // declares its card in its actions, which a playback runs too.
        if (self.action == 0) self.upright = 1;
        if (self.cardKind[self.roundsLeft] != 0 && self.cardTimer == 0) self.StartCardTimer();
      };
    };
  }
  void TearDown() override {
    DeleteFighters();
    DeleteStageBackground();
    g_battleScoreRecord = nullptr;
    testsupport::ResetGameState();
    GraphicsTest::TearDown();
  }

  // The stage set up as the loading scene does it, from the same seed. A
  // playback takes its match from the streams the recording left, not from a
  // replay file.
  void LoadStageOne(uint8_t replayState) {
    g_gameMode = MODE_STORY;
    g_replayState = replayState == REPLAY_PLAYBACK ? uint8_t{REPLAY_OFF} : replayState;
    g_humanSide = 0;
    g_difficulty = DIFFICULTY_NORMAL;
    g_selectedCharacter[0] = 0;
    g_storyStage = 1;
    ResetBattleStatics();
    SeedRand(1);
    ASSERT_TRUE(LoadCharacter());
    ASSERT_TRUE(LoadStage());
    g_replayState = replayState;
  }

  // What a frame of the fight leaves.
  struct FightFrame {
    int8_t phase;
    int16_t health[2];
    int16_t action[2];
    float x[2];
    bool operator==(const FightFrame&) const = default;
  };
  struct Played {
    std::vector<FightFrame> fight;
    std::vector<int16_t> blocks;  // the script blocks played, in order
    int32_t paid = 0;             // the card bonuses paid
    SceneCode code = 0;
    ReplayStreams streams;  // before the stage was appended
  };

  // Player 1 reads each line at a press of A; in the fight he walks up to the
  // opponent and strikes.
  Played Play(bool keys) {
    MatchDriver driver;
    BattleScene& scene = driver.Start();
    Played run;
    for (int frame = 0; frame < 20000 && run.code == 0; ++frame) {
      MatchDriver::Keys held;
      const bool talking = scene.phase == BATTLE_PHASE_STORY_DIALOGUE;
      const bool far = g_player2->x - g_player1->x > 100.0f;
      if (keys && frame % 8 == 0) held.push_back(P1_A);
      if (keys && !talking && far) held.push_back(P1_RIGHT);
      run.streams = ReplayStreams::Copy();
      const int32_t bonusShown = scene.bonusTimer;
      run.code = driver.Frame(held);
      if (scene.bonusTimer > bonusShown) run.paid += scene.bonusValue;
      if (run.blocks.empty() || run.blocks.back() != g_player1->talkScript) run.blocks.push_back(g_player1->talkScript);
      if (!talking)
        run.fight.push_back({scene.phase,
                             {g_player1->health, g_player2->health},
                             {g_player1->action, g_player2->action},
                             {g_player1->x, g_player2->x}});
    }
    return run;
  }

  testsupport::TempFolder folder_;
  ArchiveRegistry archives_;
  testsupport::BattleStaticsScope statics_;
  testsupport::FighterStandInScope pelka_{1};
  testsupport::NotedScoreRecord record_;
};

TEST_F(TovanStoryStageTest, TheFirstStagePlaysThroughItsScenesAndCardsAndItsReplayFightsTheSame) {
  LoadStageOne(REPLAY_RECORD);
  ASSERT_EQ(testsupport::StandInCharacter(g_player2), 1);
  EXPECT_EQ(g_player2->roundsLeft, 3);
  EXPECT_EQ(g_player2->cardKind[2], 1);
  EXPECT_EQ(g_player2->cardBonusStart[2], 75000);

  const Played recorded = Play(true);
  EXPECT_EQ(recorded.code, 0xFF06);  // on to the stage result
  // The intro, the two blocks before the fight and the closing one.
  EXPECT_EQ(recorded.blocks, (std::vector<int16_t>{100, 0, 1, 2}));
  EXPECT_EQ(g_player2->roundsLeft, 0);
  EXPECT_GT(recorded.paid, 0);
  EXPECT_EQ(g_player1->storyStage, 2);
  EXPECT_EQ(g_player1->talkPhase, 10);
  EXPECT_GT(g_player1->score, 0);
  const std::vector<FightFrame> fight = recorded.fight;
  const int32_t score = g_player1->score;

  DeleteFighters();
  DeleteStageBackground();
  LoadStageOne(REPLAY_PLAYBACK);
  recorded.streams.Restore();
  const Played played = Play(false);
  EXPECT_EQ(played.code, 0xFF06);
  EXPECT_EQ(played.fight, fight);
  EXPECT_EQ(played.paid, recorded.paid);
  EXPECT_EQ(g_player1->score, score);
  EXPECT_EQ(g_player1->storyStage, 2);
}

}  // namespace
