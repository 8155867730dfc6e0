#include "support/FirstStoryStage.h"

#include <gtest/gtest.h>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/MatchSetUp.h"
#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Trig.h"
#include "data/fighters/PlaceholderFighter.h"
#include "support/ArchiveBuilder.h"
#include "support/FrontEndSceneFixture.h"
#include "support/GameStateReset.h"

namespace testsupport {

void FirstStoryStageTest::SetUpRun(int character, int opponent) {
  character_ = character;
  opponent_id_ = opponent;
  // Only the opponent's id is stood in for, so the player's own character is built from the
  // default data entries added below.
  opponent_.emplace(std::initializer_list<int>{opponent});
  InitTrigTable();
  ResetGameState();
  DefaultDataSet set;
  const PlaceholderFighter* fighter = FindPlaceholderFighter(character);
  ASSERT_NE(fighter, nullptr) << "no default data for character " << character;
  AddPlaceholderFighterEntries(set, *fighter);
  AddFighterScriptEntries(set);
  FixtureEntries datab = set.datab;
  datab.push_back(StandInPatternEntry());
  ASSERT_NE(MountArchive("rk410.dat", "data", set.data), nullptr);
  ASSERT_NE(MountArchive("rk410b.dat", "datab", datab), nullptr);
  g_battleScoreRecord = &record_;
  // Action 9 falls under gravity until GravityStep reports the landing, then is put at y 0,
  // stopped and stood up. Any other non-standing action returns to 0 once Step reports it done.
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
      // The card kind is looked up by rounds left, so a round with a card restarts its timer
      // whenever that timer is zero.
      if (self.cardKind[self.roundsLeft] != 0 && self.cardTimer == 0) self.StartCardTimer();
    };
  };
}

void FirstStoryStageTest::TearDown() {
  Unload();
  g_battleScoreRecord = nullptr;
  ResetGameState();
  opponent_.reset();
  GraphicsTest::TearDown();
}

void FirstStoryStageTest::LoadStageOne(uint8_t replayState) {
  g_gameMode = MODE_STORY;
  // A playback loads with replay off; the playback state is only set once LoadCharacter and
  // LoadStage have both succeeded.
  g_replayState = replayState == REPLAY_PLAYBACK ? uint8_t{REPLAY_OFF} : replayState;
  g_humanSide = 0;
  g_difficulty = DIFFICULTY_NORMAL;
  g_selectedCharacter[0] = static_cast<uint8_t>(character_);
  g_storyStage = 1;
  ResetBattleStatics();
  // The playback runs on another seed, as the replay list starts it: what it
  // plays must come from the streams, never from the generator.
  SeedRand(replayState == REPLAY_PLAYBACK ? 77 : 1);
  ASSERT_TRUE(LoadCharacter());
  ASSERT_TRUE(LoadStage());
  g_replayState = replayState;
}

void FirstStoryStageTest::Unload() {
  DeleteFighters();
  DeleteStageBackground();
}

FirstStoryStageTest::Played FirstStoryStageTest::Play(bool keys) {
  // The scenes and the fight are compared by their logic, which runs on
  // every frame; drawing every other one, and no pixel, is enough.
  const HalfFrameRate halfRate;
  const PixelsSkipped noPixels;
  MatchDriver driver;
  BattleScene& scene = driver.Start();
  Played run;
  // The loop stops at the first nonzero scene code, or after 20000 frames.
  for (int frame = 0; frame < 20000 && run.code == 0; ++frame) {
    MatchDriver::Keys held;
    const bool talking = scene.phase == BATTLE_PHASE_STORY_DIALOGUE;
    // Player 1 walks right only while more than 100 units short of the opponent and no dialogue is
    // running.
    const bool far = g_player2->x - g_player1->x > 100.0f;
    // With keys, A goes down on frames 0, 8, 16 and so on. This both turns the dialogue lines and
    // strikes in the fight.
    if (keys && frame % 8 == 0) held.push_back(P1_A);
    if (keys && !talking && far) held.push_back(P1_RIGHT);
    // The copy is taken before the frame runs, so after the loop it holds the streams as they
    // stood before the frame that left the scene.
    run.streams = ReplayStreams::Copy();
    const int32_t bonusShown = scene.bonusTimer;
    run.code = driver.Frame(held);
    // A bonus counts once each time the bonus timer rises over its value from before the frame.
    if (scene.bonusTimer > bonusShown) run.paid += scene.bonusValue;
    // A block is added only when talkScript changes, so a run of one block counts once: 3, 3, 5
    // gives 3, 5.
    if (run.blocks.empty() || run.blocks.back() != g_player1->talkScript) run.blocks.push_back(g_player1->talkScript);
    // Dialogue frames stay out of the fight record, so only the fight itself is compared with the
    // playback.
    if (!talking)
      run.fight.push_back({scene.phase,
                           {g_player1->health, g_player2->health},
                           {g_player1->action, g_player2->action},
                           {g_player1->x, g_player2->x}});
  }
  return run;
}

void FirstStoryStageTest::PlayStageOneAndItsReplay(const std::vector<int16_t>& blocks) {
  LoadStageOne(REPLAY_RECORD);
  ASSERT_EQ(StandInCharacter(g_player2), opponent_id_);
  EXPECT_EQ(g_player2->roundsLeft, 3);
  EXPECT_EQ(g_player2->cardKind[2], 1);
  EXPECT_EQ(g_player2->cardBonusStart[2], 75000);

  const Played recorded = Play(true);
  EXPECT_EQ(recorded.code, 0xFF06);  // on to the stage result
  EXPECT_EQ(recorded.blocks, blocks);
  EXPECT_EQ(g_player2->roundsLeft, 0);
  EXPECT_GT(recorded.paid, 0);
  EXPECT_EQ(g_player1->storyStage, 2);
  EXPECT_EQ(g_player1->talkPhase, 10);
  EXPECT_GT(g_player1->score, 0);
  const int32_t score = g_player1->score;

  Unload();
  LoadStageOne(REPLAY_PLAYBACK);
  // Restored after the load, so the playback reads the recording's input and random draws rather
  // than its own seed.
  recorded.streams.Restore();
  const Played played = Play(false);
  EXPECT_EQ(played.code, 0xFF06);
  EXPECT_EQ(played.fight, recorded.fight);
  EXPECT_EQ(played.paid, recorded.paid);
  EXPECT_EQ(g_player1->score, score);
  EXPECT_EQ(g_player1->storyStage, 2);
}

}  // namespace testsupport
