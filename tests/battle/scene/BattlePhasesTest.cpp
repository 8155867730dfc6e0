/*
 * Tests for the battle scene's phase machine: each case sets up a battle through the fixture,
 * adjusts fighters and globals, calls Start, then drives frames with scripted keys and checks the
 * phases passed, the scene code returned and the fighters' state. Play records each run of equal
 * phases once, so the sequence shows the scene's path. StoryPhases adds a story opponent whose
 * rounds are cards and a dialogue that finishes on a frame count. Some tests call CheckKo or
 * UpdateCardDim directly after forcing a phase. Cases in a loop call EndBattle so the next
 * SetUpBattle starts fresh.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/BattleScoreRecord.h"
#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/BattleScene.h"
#include "battle/story/StoryScene.h"
#include "battle/story/TalkPlayer.h"
#include "engine/GameState.h"
#include "support/FrontEndSceneFixture.h"

namespace {

using Keys = testsupport::MatchDriver::Keys;
using Script = testsupport::MatchDriver::Script;
using testsupport::ReplayStreams;
using testsupport::TestFighter;

// Player 1 presses A every 16 frames: it strikes, confirms the quotes and the
// end menu's "end" item (the menu opens on that item).
Keys Player1Strikes(int frame) { return frame % 16 == 0 ? Keys{P1_A} : Keys{}; }

// Result of Play: the phase path, the code that ended the scene, and the driver's frame count when
// it stopped.
struct Played {
  std::vector<int8_t> phases;  // each phase once per stretch, in order
  // Zero while the scene is still running; Play stops at the first nonzero code.
  SceneCode code = 0;
  int frames = 0;
};

class BattlePhases : public BattleSceneTest {
 protected:
  // Frames with the script's keys until the scene leaves.
  Played Play(const Script& script, int maxFrames = 6000) {
    Played played;
    // Seeded with the starting phase so the first change is compared against it.
    played.phases.push_back(scene().phase);
    // A null script, as in the demo case, sends empty keys on every frame.
    for (int i = 0; i < maxFrames && played.code == 0; ++i) {
      // The script gets the driver's count before this frame, so the script's frame 0 is the first
      // frame played.
      played.code = driver->Frame(script ? script(driver->frames) : Keys{});
      // Only changes are pushed, so FIGHT after NEXT_ROUND shows again, but a phase lasting many
      // frames shows once.
      if (scene().phase != played.phases.back()) played.phases.push_back(scene().phase);
    }
    played.frames = driver->frames;
    return played;
  }
};

TEST_F(BattlePhases, EachModeRunsFromTheIntroThroughItsRoundsToItsEnd) {
  // The path of a two-round match: a round ends, the next one starts, and the second knock-out
  // leads to the quotes.
  const std::vector<int8_t> match = {BATTLE_PHASE_INTRO,      BATTLE_PHASE_FIGHT, BATTLE_PHASE_ROUND_END,
                                     BATTLE_PHASE_NEXT_ROUND, BATTLE_PHASE_FIGHT, BATTLE_PHASE_KO,
                                     BATTLE_PHASE_QUOTES};
  // Versus modes also pass through the end menu; arcade leaves straight from the quotes.
  std::vector<int8_t> matchToEnd = match;
  matchToEnd.push_back(BATTLE_PHASE_END);
  struct Case {
    const char* name;
    uint8_t mode;
    uint8_t arcadeStages;  // the ladder's length; player 1 stands on stage 1
    Script script;
    std::vector<int8_t> phases;
    SceneCode code;
  };
  const Case cases[] = {
      {"versus, the end menu", MODE_VS_PLAYER, 0, Player1Strikes, matchToEnd, 0x2203},
      {"versus the computer", MODE_VS_CPU, 0, Player1Strikes, matchToEnd, 0x2203},
      {"arcade, the next stage", MODE_ARCADE, 3, Player1Strikes, match, 0x2201},
      {"arcade, the ladder cleared", MODE_ARCADE, 1, Player1Strikes, match, 0x2207},
      {"demo, left alone", MODE_DEMO, 0, nullptr, {BATTLE_PHASE_INTRO, BATTLE_PHASE_FIGHT}, 0x2202},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Only the two-human versus runs without a replay recording.
    SetUpBattle(c.mode, c.mode == MODE_VS_PLAYER ? REPLAY_OFF : REPLAY_RECORD);
    // Player 2 is the computer unless a second human plays; player 1 is the computer only in the
    // demo.
    p2->isCpu = c.mode != MODE_VS_PLAYER;
    p1->isCpu = c.mode == MODE_DEMO;
    g_storyStage = 1;
    // Player 1 is on stage 1: with 3 stages the scene returns 0x2201 for the next stage, with 1 it
    // returns 0x2207 for the cleared ladder.
    g_arcadeStageCount = c.arcadeStages;
    g_replayOffered = 0;
    Start();
    const Played played = Play(c.script);
    EXPECT_EQ(played.phases, c.phases);
    EXPECT_EQ(played.code, c.code);
    // Clearing the ladder sets the replay offer to 255.
    if (c.code == 0x2207) {
      EXPECT_EQ(g_replayOffered, 255);
    }
    if (c.mode == MODE_DEMO) {
      // Left alone, the demo ends on its own after 3601 frames.
      EXPECT_EQ(played.frames, 3601);
    }
    EndBattle();
  }
}

// The winner's quote is picked from its script when the match is won, and
// its lines follow one another at the confirm.
TEST_F(BattlePhases, TheWinnerSpeaksAQuoteOfItsOwnScript) {
  SetUpBattle(MODE_VS_PLAYER);
  // Two different characters are selected, so the quote comes from player 1's parsed script.
  g_selectedCharacter[0] = 0;
  g_selectedCharacter[1] = 2;
  const std::string script = R"s(B202 V256 P(嬉)"first" P(余)"second")s";
  p1->script.Parse(script.data(), script.size());
  Start();
  // Runs until the quotes start, with player 1 striking until the match is won.
  driver->Run(6000, Player1Strikes, [](const BattleScene& battle) { return battle.phase == BATTLE_PHASE_QUOTES; });
  ASSERT_EQ(scene().phase, BATTLE_PHASE_QUOTES);
  EXPECT_EQ(p1->quoteCount, 2);
  EXPECT_STREQ(p1->quoteText[0], "first");
  EXPECT_STREQ(p1->quoteText[1], "second");
  // The face comes from the first line's marker, the second line's marker giving FACE_COMPOSED
  // below.
  EXPECT_EQ(p1->talkFace, FACE_HAPPY);
  // A frame without keys before each press of A, so each press advances exactly one line.
  driver->Frame();
  driver->Frame({P1_A});
  EXPECT_EQ(p1->talkFace, FACE_COMPOSED);
  // After the first line the end menu is not yet open.
  EXPECT_EQ(scene().paused, 0);
  driver->Frame();
  driver->Frame({P1_A});
  EXPECT_EQ(scene().paused, 1) << "after the last line, the end menu";
}

TEST_F(BattlePhases, ADemoEndsAtTheFirstButtonOfEitherPlayer) {
  SetUpBattle(MODE_DEMO, REPLAY_RECORD);
  p1->isCpu = p2->isCpu = 1;
  Start();
  // Player 2's C on the script's frame 500, the 501st frame, ends the demo on that same frame.
  const Played played = Play([](int frame) { return frame == 500 ? Keys{P2_C} : Keys{}; });
  EXPECT_EQ(played.code, 0x2202);
  EXPECT_EQ(played.frames, 501);
}

TEST_F(BattlePhases, AKnockOutEndsTheRoundOrTheMatch) {
  struct Case {
    int16_t health[2];
    int8_t roundsLeft[2];
    int8_t phase;
    uint32_t timer;
    int8_t roundsAfter[2];
    uint8_t noDamage[2];
  };
  const Case cases[] = {
      // Player 2 loses its first round: it gets up with full life.
      {{5000, 0}, {2, 2}, BATTLE_PHASE_ROUND_END, 300, {2, 1}, {0, 1}},
      // Player 1 loses its last round: player 2 wins the match.
      {{0, 5000}, {1, 2}, BATTLE_PHASE_KO, 180, {0, 2}, {1, 0}},
      // Both at once: one round each is left and the match goes on.
      {{0, 0}, {2, 1}, BATTLE_PHASE_ROUND_END, 300, {1, 1}, {1, 1}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rounds " << int(c.roundsLeft[0]) << "/" << int(c.roundsLeft[1]));
    SetUpBattle(MODE_VS_PLAYER);
    // Start returns the scene; the phase is forced past the intro.
    Start().phase = BATTLE_PHASE_FIGHT;
    for (int side = 0; side < 2; ++side) {
      fighter(side).health = c.health[side];
      fighter(side).roundsLeft = c.roundsLeft[side];
      // Set so the test can see CheckKo clear both fighters' card timers.
      fighter(side).cardTimer = 500;
    }
    // Trace of the first case: player 2 at zero health with two rounds drops to one, the phase
    // turns to ROUND_END with a timer of 300, and player 2 is marked noDamage and not upright.
    scene().CheckKo();
    EXPECT_EQ(scene().phase, c.phase);
    EXPECT_EQ(scene().phaseTimer, c.timer);
    EXPECT_EQ(scene().holdTime, 60);
    for (int side = 0; side < 2; ++side) {
      EXPECT_EQ(fighter(side).roundsLeft, c.roundsAfter[side]);
      EXPECT_EQ(fighter(side).noDamage, c.noDamage[side]);
      // The fighter that lost the round is left down; the other stays upright.
      EXPECT_EQ(fighter(side).upright, c.noDamage[side] ? 0 : 1);
      EXPECT_EQ(fighter(side).cardTimer, 0);
    }
    if (c.phase == BATTLE_PHASE_KO) {
      EXPECT_EQ(scene().winnerSide, 1);
    }
    // A lone knock-out of player 2 gives it full life back at once.
    if (c.health[1] == 0 && c.health[0] > 0) {
      EXPECT_EQ(p2->health, 10000);
    }
    EndBattle();
  }
}

TEST_F(BattlePhases, TheNextRoundWaitsUntilBothFightersStandUp) {
  SetUpBattle(MODE_VS_PLAYER);
  Start().phase = BATTLE_PHASE_NEXT_ROUND;
  // The timer must not run while a fighter is down.
  scene().phaseTimer = 100;
  p2->upright = 0;
  p2->health = 0;
  p2->recoverableHealth = 0;
  p2->stock = 0;
  driver->Run(30);
  // After 30 frames with player 2 down, the timer is still 100.
  EXPECT_EQ(scene().phaseTimer, 100u);
  // The refill goes on meanwhile; the stock is not refilled between rounds.
  EXPECT_EQ(p2->recoverableHealth, 10000);
  EXPECT_GT(p2->health, 0);
  p2->upright = 1;
  // Once player 2 stands, the fight resumes on the 81st frame.
  driver->Run(80);
  EXPECT_EQ(scene().phase, BATTLE_PHASE_NEXT_ROUND);
  driver->Run(1);
  EXPECT_EQ(scene().phase, BATTLE_PHASE_FIGHT);
  EXPECT_EQ(p2->health, 10000);
  EXPECT_EQ(p2->stock, 0);
}

// Player 2 of a story battle is the story opponent: its rounds are its cards.
class StoryPhases : public BattlePhases {
 protected:
  // Player 2 gets two cards, entries 1 and 2, each with 3000 life and ids 21 and 22; it starts on
  // the first card's life.
  void SetUpStory(uint8_t replayState = REPLAY_RECORD) {
    SetUpBattle(MODE_STORY, replayState);
    p2->isCpu = 1;
    p2->roundsTotal = 2;
    p2->roundsLeft = 2;
    for (int entry : {1, 2}) {
      p2->cardLife[entry] = 3000;
      p2->cardId[entry] = static_cast<uint8_t>(20 + entry);
    }
    p2->health = p2->recoverableHealth = 3000;
    // Each dialogue ends after 30 frames of its scene.
    p1->onRunStoryScene = [](TestFighter& self) {
      // The counter reaches 30 and 60 on the last frames of the first and second dialogue.
      if (self.calls.runStoryScene % 30 == 0) self.storySceneDone = 1;
    };
    // Player 1 starts the stage with two lives.
    g_storyLives = 2;
  }
};

TEST_F(StoryPhases, AStageRunsFromItsOpeningDialogueToTheResult) {
  SetUpStory();
  Start();
  // Start holds the recording while the opening dialogue runs.
  EXPECT_EQ(g_replayState, REPLAY_RECORD_HELD);
  std::vector<size_t> recordedInDialogue;
  const Played played = Play([&](int frame) {
    // The input count is noted on each dialogue frame, before that frame's keys go in.
    if (scene().phase == BATTLE_PHASE_STORY_DIALOGUE) recordedInDialogue.push_back(g_replayRecorder.inputs.size());
    return Player1Strikes(frame);
  });
  EXPECT_EQ(played.phases, (std::vector<int8_t>{BATTLE_PHASE_STORY_DIALOGUE, BATTLE_PHASE_INTRO,
                                                BATTLE_PHASE_FIGHT, BATTLE_PHASE_STORY_REFILL,
                                                BATTLE_PHASE_FIGHT, BATTLE_PHASE_STORY_ROUND_END,
                                                BATTLE_PHASE_STORY_DIALOGUE}));
  // 0xFF06 is the code a finished story stage returns, with recording no longer held.
  EXPECT_EQ(played.code, 0xFF06);
  EXPECT_EQ(g_replayState, REPLAY_RECORD);
  EXPECT_EQ(p2->roundsLeft, 0);
  // Two dialogues of 30 scene calls each.
  EXPECT_EQ(p1->calls.runStoryScene, 60);
  // Neither dialogue put anything into the replay.
  ASSERT_FALSE(recordedInDialogue.empty());
  EXPECT_EQ(recordedInDialogue.front(), 0u);
  // The entry 30 dialogue frames back is the closing dialogue's first frame, so that whole
  // dialogue added no inputs.
  EXPECT_EQ(recordedInDialogue.back(), recordedInDialogue[recordedInDialogue.size() - 30]);
}

// Player 1's story scene on the game's dialogue player: two lines before the
// fight, one after it.
constexpr StoryStep kTwoDialogues[] = {
    {.step = 0, .kind = StoryStepKind::TalkStart, .next = 1, .block = 1},
    {.step = 1, .kind = StoryStepKind::TalkRun, .next = 2},
    {.step = 2, .kind = StoryStepKind::Own, .next = 3},
    {.step = 3, .kind = StoryStepKind::TalkStart, .next = 4, .block = 2},
    {.step = 4, .kind = StoryStepKind::TalkRun, .next = 5},
    {.step = 5, .kind = StoryStepKind::Own, .next = 6},
};

// Parses blocks 1 and 2 into player 1's script and runs kTwoDialogues each scene frame; the Own
// rows close the window, finish the scene and move the talk phase to 3 and then 6.
void PlayTwoDialogues(TestFighter& p1, StoryScene& story) {
  const std::string script = R"s(B1 P(普)"before" E(怒)"the fight" B2 P(嬉)"after")s";
  p1.script.Parse(script.data(), script.size());
  // Captures the story by reference, so it must stay alive while frames run.
  p1.onRunStoryScene = [&story](TestFighter& self) {
    RunStorySteps(self, story, kTwoDialogues, StoryServices(),
                  [](Fighter& fighter, StoryScene&, StorySceneServices& services, const StoryStep& row) {
                    services.ShowTalkWindow(fighter, false);
                    fighter.storySceneDone = 1;
                    fighter.SetTalkPhase(row.next);
                  });
  };
}

// What a frame outside the dialogues leaves, its clock aside.
struct FightFrame {
  int8_t phase;
  int16_t health[2];
  int16_t action[2];
  // Compared as a whole so recorded and played fights can be checked frame by frame.
  bool operator==(const FightFrame&) const = default;
};

struct StoryRun {
  std::vector<FightFrame> fight;
  int dialogueFrames = 0;
  SceneCode code = 0;
  // Copied before every frame, so it ends as it stood before the frame that ended the stage.
  ReplayStreams streams;  // as they stood before the stage was appended
};

// The dialogues wait for player 1's confirm while the stage is recorded and
// put nothing into the replay; its playback plays them through by itself and
// the fight between them comes out the same.
TEST_F(StoryPhases, TheDialoguesOfARecordedStageAreLeftOutOfItsReplay) {
  // With keys, player 1 confirms the lines; without them only the playback's skip moves the
  // dialogue on.
  const auto play = [this](bool keys) {
    StoryScene story;
    PlayTwoDialogues(*p1, story);
    Start();
    StoryRun run;
    for (int frame = 0; frame < 6000 && run.code == 0; ++frame) {
      // Read before the frame, which may leave the dialogue.
      const bool talking = scene().phase == BATTLE_PHASE_STORY_DIALOGUE;
      run.streams = ReplayStreams::Copy();
      run.code = driver->Frame(keys ? Player1Strikes(frame) : Keys{});
      if (talking) {
        ++run.dialogueFrames;
        if (run.code == 0) {
          // The ending frame is skipped, since the stage may be appended to the streams on it.
          EXPECT_EQ(g_replayRecorder.inputs.size(), run.streams.inputs.size()) << frame;
        }
      } else {
        run.fight.push_back({scene().phase, {p1->health, p2->health}, {p1->action, p2->action}});
      }
    }
    return run;
  };
  SetUpStory();
  const StoryRun recorded = play(true);
  EXPECT_EQ(recorded.code, 0xFF06);
  EXPECT_EQ(p1->talkPhase, 6);
  // Two inputs for each fight frame and none for dialogue frames.
  EXPECT_EQ(recorded.streams.inputs.size(), 2 * recorded.fight.size());
  EndBattle();

  SetUpStory(REPLAY_PLAYBACK);
  // Playback restores the recorded streams onto the fresh battle.
  recorded.streams.Restore();
  const StoryRun played = play(false);
  EXPECT_EQ(played.code, 0xFF06);
  EXPECT_EQ(p1->talkPhase, 6);
  EXPECT_EQ(played.fight, recorded.fight);
  // The skip takes each line in the frame it shows, sooner than the presses.
  EXPECT_LT(played.dialogueFrames, recorded.dialogueFrames);
}

// Records the score calls CheckKo makes; the best bonus starts at 5000, and only the last value
// set is kept.
class CardRecords final : public BattleScoreRecord {
 public:
  void SetCardSeen(uint8_t card) override { seen.push_back(card); }
  void CountCardSuccess(uint8_t card) override { successes.push_back(card); }
  uint32_t CardBestBonus(uint8_t) override { return best; }
  void SetCardBestBonus(uint8_t, uint32_t value) override { best = value; }
  std::vector<uint8_t> seen, successes;
  uint32_t best = 5000;
};

TEST_F(StoryPhases, ABrokenCardPaysItsBonusAndRefillsTheNextCard) {
  struct Case {
    uint8_t replayState;
    uint8_t playerDeclared;  // player 1 declared a card during this one
    uint8_t nextKind;        // kind of the card just broken
    size_t recorded;
    uint32_t best;
  };
  const Case cases[] = {
      {REPLAY_RECORD, 0, 0, 1, 8000},
      {REPLAY_RECORD, 1, 1, 1, 8000},
      {REPLAY_PLAYBACK, 0, 0, 0, 5000},  // a playback counts nothing
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "state " << int(c.replayState) << ", declared " << int(c.playerDeclared));
    SetUpStory();
    CardRecords records;
    g_battleScoreRecord = &records;
    Start().phase = BATTLE_PHASE_FIGHT;
    g_replayState = c.replayState;
    p2->health = 0;
    p2->cardBonus = 8000;
    p2->cardTime = 250;
    p2->cardKind[2] = c.nextKind;
    // A flag of 0 means player 1 declared a card during this one.
    p1->cardFlag = c.playerDeclared ? 0 : 1;
    p1->cardTimer = 40;
    p1->skillGauge = 300.0f;
    p1->score = 100;
    // Starts at zero, so the total afterwards equals the card's 250 frames left.
    g_cardTimeLeftTotal = 0;
    scene().CheckKo();
    g_battleScoreRecord = nullptr;

    EXPECT_EQ(scene().phase, BATTLE_PHASE_STORY_REFILL);
    EXPECT_EQ(scene().phaseTimer, 147u);  // below 150: no round banner
    // The 8000 bonus is added to the score of 100.
    EXPECT_EQ(p1->score, 8100);
    EXPECT_EQ(scene().bonusValue, 8000);
    EXPECT_EQ(scene().bonusTimer, 120);
    EXPECT_EQ(g_cardTimeLeftTotal, 250);
    EXPECT_EQ(p1->skillGauge, 0.0f);
    EXPECT_EQ(p1->cardFlag, 1);
    EXPECT_EQ(p2->roundsLeft, 1);
    EXPECT_EQ(records.successes.size(), c.recorded);
    EXPECT_EQ(records.seen.size(), c.playerDeclared ? 0u : c.recorded);
    // Recording raises the best from 5000 to 8000; playback leaves it.
    EXPECT_EQ(records.best, c.best);
    // A card of kind 0 hands over its full life at once; other kinds fill up
    // in the refill.
    EXPECT_EQ(p2->health, c.nextKind == 0 ? 3000 : 0);
    EndBattle();
  }
}

TEST_F(StoryPhases, PlayerOnesLostRoundsSpendLivesThenLoseTheStage) {
  struct Case {
    int8_t roundsLeft;
    int8_t lives;
    int8_t phase;
    int8_t roundsAfter;
    int8_t livesAfter;
  };
  const Case cases[] = {
      {2, 2, BATTLE_PHASE_STORY_ROUND_LOST, 1, 2},
      {1, 2, BATTLE_PHASE_STORY_ROUND_LOST, 2, 1},
      {1, 0, BATTLE_PHASE_STORY_ROUND_END, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rounds " << int(c.roundsLeft) << ", lives " << int(c.lives));
    SetUpStory();
    g_storyLives = c.lives;
    Start().phase = BATTLE_PHASE_FIGHT;
    p1->health = 0;
    p1->roundsLeft = c.roundsLeft;
    // Checked below to be reset to the card's life of 3000.
    p2->recoverableHealth = 1000;
    scene().CheckKo();
    EXPECT_EQ(scene().phase, c.phase);
    EXPECT_EQ(p1->roundsLeft, c.roundsAfter);
    // Traces: two rounds cost a round; the last round with two lives costs a life and gives two
    // rounds back; with no lives the stage is lost.
    EXPECT_EQ(g_storyLives, c.livesAfter);
    EXPECT_EQ(p2->recoverableHealth, 3000);
    EXPECT_EQ(p1->noDamage, 1);
    EndBattle();
  }
}

TEST_F(StoryPhases, TheRetryMenuContinuesTheStageBehindAFade) {
  SetUpStory();
  g_storyContinues = 2;
  g_continueUsed = 0;
  Start().phase = BATTLE_PHASE_STORY_ROUND_END;
  // A timer of 10 runs out on the next frame, and the lost round opens the retry menu.
  scene().phaseTimer = 10;
  p1->noDamage = 1;  // player 1 lost
  driver->Frame();
  EXPECT_EQ(scene().phase, BATTLE_PHASE_RETRY_MENU);
  driver->Run(100, {}, [](const BattleScene& battle) { return battle.paused != 0; });
  ASSERT_EQ(scene().paused, 1);
  EXPECT_EQ(scene().menuCursor, 0);
  driver->Frame({P1_B});  // the retry menu cannot be put away
  EXPECT_EQ(scene().paused, 1);

  // Emptied so the reset can be seen giving player 2 its two rounds back.
  p2->roundsLeft = 0;
  driver->Frame({P1_A});
  EXPECT_EQ(scene().phase, BATTLE_PHASE_RESET);
  // Confirming spends one continue and counts it as used.
  EXPECT_EQ(g_storyContinues, 1);
  EXPECT_EQ(g_continueUsed, 1);
  RunUntilPhase(BATTLE_PHASE_STORY_REFILL, 400);
  EXPECT_EQ(scene().phase, BATTLE_PHASE_STORY_REFILL);
  EXPECT_EQ(g_screenFadeAlpha, 0);
  EXPECT_EQ(p2->roundsLeft, 2);
  EXPECT_EQ(p1->roundsLeft, 2);
  // The reset puts both fighters back at their start positions.
  EXPECT_EQ(p1->x, 480.0f);
  EXPECT_EQ(p2->x, 800.0f);
}

TEST_F(BattlePhases, PracticeKnowsNoKnockOutAndRefillsTheFightersThatStandFree) {
  SetUpBattle(MODE_PRACTICE);
  Start().phase = BATTLE_PHASE_FIGHT;
  // A practice gauge of 4 gives back a skill gauge of 400.
  p2->practiceGauge = 4;
  p2->health = 0;
  p1->SetAction(60);  // reeling: no refill
  p1->health = 300;
  driver->Frame();
  // Zero health does not knock out in practice.
  EXPECT_EQ(scene().phase, BATTLE_PHASE_FIGHT);
  EXPECT_EQ(p2->health, 10000);
  EXPECT_EQ(p2->skillGauge, 400.0f);
  EXPECT_EQ(p2->stock, 2);
  EXPECT_EQ(p1->health, 300);
}

TEST_F(BattlePhases, InfiniteLifeRefillsOnlyFightersBelowTheHitReactions) {
  SetUpBattle(MODE_VS_PLAYER);
  Start().phase = BATTLE_PHASE_FIGHT;
  scene().infiniteLife = 1;
  p1->health = 2000;
  p1->stock = 0;
  p2->health = 2000;
  // A fighter in a hit reaction is not refilled.
  p2->SetAction(ACTION_HIT_FIRST);
  driver->Frame();
  EXPECT_EQ(p1->health, 10000);
  EXPECT_EQ(p1->stock, 2);
  // The refilled fighter also gets two stocks and 1000 pending gauge.
  EXPECT_EQ(p1->pendingGauge, 1000.0f);
  EXPECT_EQ(p2->health, 2000);
}

TEST_F(BattlePhases, ARunningCardDimsTheStageAndSlidesItsPanelIn) {
  SetUpBattle(MODE_VS_PLAYER);
  Start().phase = BATTLE_PHASE_FIGHT;
  p1->StartCardTimer();
  // Snapshot of the timer the scene should show in the panel.
  const int16_t timer = p1->cardTimer;
  // The first update starts the panel at 351 and the name at seven times its size.
  scene().UpdateCardDim();
  EXPECT_EQ(scene().cardTimeShown[0], timer);
  EXPECT_EQ(scene().panelY[0], 351.0f);
  EXPECT_EQ(scene().cardNameScale[0], 7.0f);
  // 99 more updates are enough for the dim and the slide to settle.
  for (int frame = 1; frame < 100; ++frame) scene().UpdateCardDim();
  EXPECT_NEAR(scene().dimFactor, 0.33f, 0.02f);
  EXPECT_EQ(scene().panelAlpha[0], 255);
  EXPECT_EQ(scene().cardNameAlpha[0], 255);
  EXPECT_EQ(scene().panelTextAlpha[0], 255);
  EXPECT_EQ(scene().cardNameScale[0], 1.0f);
  EXPECT_LE(scene().panelTextOffset[0], 0.0f);
  EXPECT_LE(scene().panelSpeed[0], 0.0f);
  EXPECT_EQ(scene().panelAlpha[1], 0);  // player 2 declared nothing
}

}  // namespace
