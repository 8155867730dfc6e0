/*
 * Checks how LoadCharacter and LoadStage turn the shared selection globals into fighters and a
 * stage background. Each case writes the game mode, the per-side choices, the replay state and the
 * score record, then calls LoadCharacter or LoadStage. It then reads back g_player1, g_player2,
 * g_stageBackground, the globals the call resets, the record_ counters and the log text. The
 * globals must be set before each call. In arcade and story modes each further call moves the run
 * to its next stage.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <typeinfo>
#include <vector>

#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterFactory.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/MatchSetUp.h"
#include "battle/stages/StageCatalogue.h"
#include "engine/GameState.h"
#include "engine/Log.h"
#include "engine/sound/Bgm.h"
#include "support/MatchFixture.h"
#include "support/ReplayFixture.h"

namespace {

using testsupport::FixtureMatch;
using testsupport::MatchTest;
using testsupport::StandInCharacter;
using testsupport::StandInFighter;

// One side's character-select answers; Choose narrows each field to uint8_t, so values above 255
// would wrap.
struct Side {
  int character;
  int palette;
  int choice1;
  int choice2;
  int damageIndex;
  int autoGuard;
};

// Copies a Side into slot `side` (0 or 1) of every per-side selection global, which LoadCharacter
// then reads.
void Choose(int side, const Side& s) {
  g_selectedCharacter[side] = static_cast<uint8_t>(s.character);
  g_palette[side] = static_cast<uint8_t>(s.palette);
  g_selectChoice1[side] = static_cast<uint8_t>(s.choice1);
  g_selectChoice2[side] = static_cast<uint8_t>(s.choice2);
  g_damageScaleIndex[side] = static_cast<uint8_t>(s.damageIndex);
  g_autoGuard[side] = static_cast<uint8_t>(s.autoGuard);
}

// Side 0 maps to g_player1 and any other value to g_player2.
Fighter* Player(int side) { return side == 0 ? g_player1 : g_player2; }

// One table drives five modes with the same two sides, so only isCpu should change between cases.
// Versus the computer from side 2 makes side 0 the computer. Damage index 0 gives 0.5 and index 4
// gives 2.0 in every mode listed, and each side keeps its own autoGuard choice.
TEST_F(MatchTest, EachModeMakesItsFightersWithTheirSidesChoicesAndHandicaps) {
  struct Case {
    const char* what;
    int mode;
    int humanSide;
    int difficulty;
    int isCpu[2];
    float damageScale[2];
    int autoGuard[2];
  };
  // Side 0 is character 4 with palette 1, damage index 0 and guarding on; side 1 is character 7
  // with damage index 4 and guarding off.
  const Side sides[2] = {{4, 1, 2, 1, 0, 1}, {7, 0, 1, 0, 4, 0}};
  const Case cases[] = {
      {"versus the computer", MODE_VS_CPU, 0, DIFFICULTY_NORMAL, {0, 1}, {0.5f, 2.0f}, {1, 0}},
      {"versus the computer from side 2", MODE_VS_CPU, 1, DIFFICULTY_NORMAL, {1, 0}, {0.5f, 2.0f}, {1, 0}},
      {"practice", MODE_PRACTICE, 0, DIFFICULTY_NORMAL, {0, 1}, {0.5f, 2.0f}, {1, 0}},
      {"two players", MODE_VS_PLAYER, 1, DIFFICULTY_NORMAL, {0, 0}, {0.5f, 2.0f}, {1, 0}},
      {"attract demo", MODE_DEMO, 0, DIFFICULTY_NORMAL, {1, 1}, {0.5f, 2.0f}, {1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_gameMode = static_cast<uint8_t>(c.mode);
    g_humanSide = static_cast<uint8_t>(c.humanSide);
    g_difficulty = static_cast<uint8_t>(c.difficulty);
    // 5 is a marker: reading 0 after the call shows LoadCharacter cleared both values.
    g_highScore = g_rankingThreshold = 5;
    Choose(0, sides[0]);
    Choose(1, sides[1]);
    ASSERT_TRUE(LoadCharacter());
    for (int side = 0; side < 2; ++side) {
      SCOPED_TRACE(side);
      const Fighter& f = *Player(side);
      EXPECT_EQ(StandInCharacter(&f), sides[side].character);
      EXPECT_EQ(f.side, side);
      EXPECT_EQ(f.palette, sides[side].palette);
      EXPECT_EQ(f.selectChoice1, sides[side].choice1);
      EXPECT_EQ(f.selectChoice2, sides[side].choice2);
      EXPECT_EQ(f.isCpu, c.isCpu[side]);
      EXPECT_EQ(f.playerDamageScale, c.damageScale[side]);
      EXPECT_EQ(f.autoGuard, c.autoGuard[side]);
      EXPECT_EQ(f.health, Fighter::kFullHealth);
      EXPECT_EQ(f.recoverableHealth, Fighter::kFullHealth);
      EXPECT_EQ(f.score, 0);
      // Each fighter's opponent must point at the other side's fighter.
      EXPECT_EQ(f.opponent, Player(1 - side));
    }
    EXPECT_EQ(g_highScore, 0);
    EXPECT_EQ(g_rankingThreshold, 0);
  }
}

TEST_F(MatchTest, TheDamageFactorFollowsTheHandicapIndex) {
  // Index 7 lies past the five listed steps and still yields 1.0.
  const std::pair<int, float> cases[] = {{0, 0.5f}, {1, 0.75f}, {2, 1.0f}, {3, 1.5f}, {4, 2.0f}, {7, 1.0f}};
  g_gameMode = MODE_VS_PLAYER;
  for (const auto& [index, factor] : cases) {
    g_damageScaleIndex[0] = static_cast<uint8_t>(index);
    ASSERT_TRUE(LoadCharacter());
    EXPECT_EQ(g_player1->playerDamageScale, factor) << index;
  }
}

// Locking 7 and 9 and giving character 4 no class leaves 0, 1, 2, 3, 5, 6 and 8, which is seven
// stages. The test does not fix the order of the five characters below 6, so it sorts them before
// comparing. Player 1's own character 6 and then 8 close the ladder.
TEST_F(MatchTest, TheArcadeLadderHoldsTheOpenCharactersTheProgramHasAndKeepsPlayer1) {
  record_.locked = {7, 9};
  SetFighterStandIn(4, NoFighter);
  g_gameMode = MODE_ARCADE;
  g_difficulty = DIFFICULTY_EASY;
  Choose(0, {6, 0, 1, 1, 3, 1});
  ASSERT_TRUE(LoadCharacter());
  ASSERT_EQ(g_arcadeStageCount, 7);
  std::vector<int> order(g_arcadeOrder, g_arcadeOrder + 7);
  EXPECT_EQ((std::vector<int>{order.begin() + 5, order.end()}), (std::vector<int>{6, 8}));
  std::sort(order.begin(), order.begin() + 5);
  EXPECT_EQ((std::vector<int>{order.begin(), order.begin() + 5}), (std::vector<int>{0, 1, 2, 3, 5}));

  Fighter* const player = g_player1;
  // Each call after the first moves g_storyStage on by one and makes the next opponent, and
  // g_player1 stays the same object.
  for (int stage = 1; stage <= 7; ++stage) {
    SCOPED_TRACE(stage);
    if (stage > 1) {
      ASSERT_TRUE(LoadCharacter());
    }
    const int opponent = g_arcadeOrder[stage - 1];
    EXPECT_EQ(g_storyStage, stage);
    EXPECT_EQ(g_player1, player);
    EXPECT_EQ(StandInCharacter(g_player2), opponent);
    // Player 1 is character 6: the first six fight on the second set.
    EXPECT_EQ(g_stageId, opponent < 6 ? opponent + 10 : opponent);
    // Only against their own character 6 does the opponent take palette 1.
    EXPECT_EQ(g_palette[1], opponent == 6 ? 1 : 0);
    // Player 1's damage index 3 gives 1.5, while the computer always plays at 1.0.
    EXPECT_EQ(g_player1->playerDamageScale, 1.5f);
    EXPECT_EQ(g_player2->playerDamageScale, 1.0f);
    EXPECT_EQ(g_player2->autoGuard, 1);  // easy
    EXPECT_EQ(g_player2->isCpu, 1);
  }
  // The ladder is cleared: there is no eighth opponent.
  EXPECT_FALSE(LoadCharacter());
}

// With player 1 on character 2, an opponent below 6 may fight on its own stage id or on id + 10.
// Dividing by 10 marks the set, 0 or 1, and both sets must turn up at least once over the ten
// stages.
TEST_F(MatchTest, OnAnotherCharacterTheFirstSixPlayEitherSetOfStages) {
  g_gameMode = MODE_ARCADE;
  Choose(0, {2, 0, 0, 0, 2, 0});
  std::vector<int> stages;
  for (int stage = 1; stage <= 10; ++stage) {
    ASSERT_TRUE(LoadCharacter());
    const int opponent = g_arcadeOrder[stage - 1];
    if (opponent < 6) {
      EXPECT_TRUE(g_stageId == opponent || g_stageId == opponent + 10);
      stages.push_back(g_stageId / 10);
    }
    EXPECT_LE(g_selectChoice1[1], 2);
    EXPECT_LE(g_selectChoice2[1], 2);
  }
  EXPECT_NE(std::count(stages.begin(), stages.end(), 0), 0);
  EXPECT_NE(std::count(stages.begin(), stages.end(), 1), 0);
}

// Story runs with an opponent per stage (stage + 2) and two cards of 6000
// and 7000 life and 1000 and 2000 frames.
class StoryMatchTest : public MatchTest {
 protected:
  // The onMade hook makes every fighter pick storyStage + 2 as its opponent and define the two
  // cards. The run is story mode on hard, with player 1 on character 5, damage index 1 and
  // guarding on, and a record of best 90000 and tenth 1000.
  void SetUp() override {
    MatchTest::SetUp();
    StandInFighter::onMade = [](StandInFighter& f) {
      f.onChooseStoryOpponent = [](testsupport::TestFighter& self) {
        self.storyOpponent = static_cast<int8_t>(self.storyStage + 2);
      };
      f.onSetUpStoryStage = [](testsupport::TestFighter& self) {
        self.DefineOpponentCard(1, 6000, 0, 10, 0, 100, 1000, 1);
        self.DefineOpponentCard(2, 7000, 0, 11, 0, 100, 2000, 1);
      };
    };
    g_gameMode = MODE_STORY;
    g_difficulty = DIFFICULTY_HARD;
    Choose(0, {5, 0, 2, 0, 1, 1});
    record_.best = 90000;
    record_.tenth = 1000;
  }
};

TEST_F(StoryMatchTest, AStageSetsUpTheRunTheOpponentAndTheRecords) {
  struct Expect {
    int stage;
    int continues;
    int lives;
    int midway;
    int playerHealth;  // the round reset fills it, a playback sets its match's
    int score;
    int highScore;
    int threshold;
    int plays;  // runs counted
    bool recorded;  // stage reached and saved
  };
  struct Case {
    const char* what;
    std::function<void(StoryMatchTest&)> arrange;
    Expect expect;
  };
  // Leaves a run in progress: a character 5 fighter at `stage` with score 5000, health 3000, 1
  // life and 2 continues, which LoadCharacter must keep.
  const auto keptPlayer = [](int stage) {
    g_player1 = CreateFighter(5).release();
    g_player1->storyStage = static_cast<int8_t>(stage);
    g_player1->score = 5000;
    g_player1->health = g_player1->recoverableHealth = 3000;
    g_storyLives = 1;
    g_storyContinues = 2;
  };
  // A fresh run starts with 3 continues and 2 lives, copies best and tenth into the high score and
  // threshold, and counts one play. A chosen start stage gives 0 continues and sets midway. A next
  // stage keeps the marker 77/7 and score 5000. Playbacks take stage, health 7500 and score 123456
  // from the fixture match, zero both records, and count and save nothing.
  const Case cases[] = {
      {"a run from the first stage", nullptr, {1, 3, 2, 0, 10000, 0, 90000, 1000, 1, true}},
      {"a run from a chosen stage has no continues", [](auto&) { g_storyStartStage = 3; },
       {3, 0, 2, 1, 10000, 0, 90000, 1000, 1, true}},
      {"the next stage of a run keeps its player and the run's record", [&](auto&) { keptPlayer(4); },
       {4, 2, 1, 0, 10000, 5000, 77, 7, 0, true}},
      {"a playback keeps the stage of its match", [&](StoryMatchTest& t) {
         keptPlayer(1);
         g_storyStartedMidway = 1;  // left from an earlier run
         ReplayHeader header = testsupport::StoryHeader(DIFFICULTY_HARD);
         // The replay holds a story header on hard and one match at stage 4, which overrides the
         // kept player's stage 1.
         t.UseReplay(testsupport::ReplayFileBytes(header, {FixtureMatch(4)}));
         g_replayState = REPLAY_PLAYBACK;
       },
       {4, 2, 1, 0, 7500, 123456, 0, 0, 0, false}},
      {"a playback of a first stage counts no run", [](StoryMatchTest& t) {
         t.UseReplay(testsupport::ReplayFileBytes(testsupport::StoryHeader(DIFFICULTY_HARD), {FixtureMatch(1)}));
         g_replayState = REPLAY_PLAYBACK;
       },
       {1, 3, 2, 0, 7500, 123456, 0, 0, 0, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Every case starts with no fighters, a fresh record and recording on, plus nonzero markers on
    // fade, combo, card time left, high score and threshold, so the checks show what LoadCharacter
    // resets.
    DeleteFighters();
    record_ = testsupport::NotedScoreRecord{};
    record_.best = 90000;
    record_.tenth = 1000;
    g_replayState = REPLAY_RECORD;
    g_storyStartStage = 0;
    g_storyStartedMidway = 0;
    g_screenFadeAlpha = 200;
    g_maxCombo = 12;
    g_cardTimeLeftTotal = 50;
    g_highScore = 77;
    g_rankingThreshold = 7;
    if (c.arrange) c.arrange(*this);
    ASSERT_TRUE(LoadCharacter());
    const Expect& e = c.expect;
    Fighter& p1 = *g_player1;
    Fighter& p2 = *g_player2;
    EXPECT_EQ(g_storyStage, e.stage);
    EXPECT_EQ(p1.storyStage, e.stage);
    // The chosen start stage is used up: it reads 0 after every case.
    EXPECT_EQ(g_storyStartStage, 0);
    EXPECT_EQ(g_storyStartedMidway, e.midway);
    EXPECT_EQ(g_storyContinues, e.continues);
    EXPECT_EQ(g_storyLives, e.lives);
    EXPECT_EQ(p1.health, e.playerHealth);
    EXPECT_EQ(p1.recoverableHealth, e.playerHealth);
    EXPECT_EQ(p1.score, e.score);
    EXPECT_EQ(g_highScore, e.highScore);
    EXPECT_EQ(g_rankingThreshold, e.threshold);
    EXPECT_EQ(record_.plays, e.plays);
    EXPECT_EQ(record_.stagesReached, e.recorded ? std::vector<int>{e.stage} : std::vector<int>{});
    EXPECT_EQ(record_.saves, e.recorded ? 1 : 0);
    // Character and difficulty are stored only when a run is counted.
    if (e.plays != 0) {
      EXPECT_EQ(record_.selected, (std::vector<int>{5, DIFFICULTY_HARD}));
    }
    // The opponent of the stage, with the life of its first card.
    EXPECT_EQ(StandInCharacter(&p2), e.stage + 2);
    EXPECT_EQ(g_selectedCharacter[1], e.stage + 2);
    EXPECT_EQ(p2.health, 7000);
    // 3000 is the sum of the two cards' 1000 and 2000 frames.
    EXPECT_EQ(g_cardTimeLimitTotal, 3000);
    EXPECT_EQ(g_cardTimeLeftTotal, 0);
    EXPECT_EQ(g_maxCombo, 0);
    EXPECT_EQ(g_screenFadeAlpha, 0);
    // The story's opponents play without handicap, guarding alone only on easy.
    for (const Fighter* f : {&p1, &p2}) {
      EXPECT_EQ(f->playerDamageScale, 1.0f);
      // Hard difficulty turns guarding off, although player 1 chose it.
      EXPECT_EQ(f->autoGuard, 0);
    }
    EXPECT_EQ(p1.isCpu, 0);
    EXPECT_EQ(p2.isCpu, 1);
  }
}

// Each refusal also closes the step's lines in "log.txt" with its reason.
TEST_F(MatchTest, ACharacterWithoutItsClassIsRefusedAndMakesNoFighter) {
  // arrange breaks one input, and logged is the reason expected after "...refused: ".
  struct Case {
    const char* what;
    std::function<void(MatchTest&)> arrange;
    const char* logged;
  };
  const Case cases[] = {
      {"the opponent's class", [](auto&) { SetFighterStandIn(1, NoFighter); }, "no fighter class for character 1"},
      {"player 1's class", [](auto&) { SetFighterStandIn(0, NoFighter); }, "no fighter class for character 0"},
      {"a character id out of range", [](auto&) { g_selectedCharacter[1] = 11; },
       "no fighter class for character 11"},
      {"an arcade ladder with nobody in it",
       [](MatchTest& t) {
         g_gameMode = MODE_ARCADE;
         // Locking 6 to 9 and removing the classes of 0 to 5 leaves no candidate for the ladder.
         t.record_.locked = {6, 7, 8, 9};
         for (int c = 0; c < 6; ++c) SetFighterStandIn(c, NoFighter);
       },
       "no opponent left on the arcade ladder at stage 1"},
      {"a story opponent the program lacks",
       [](auto&) {
         g_gameMode = MODE_STORY;
         StandInFighter::onMade = [](StandInFighter& f) {
           // The -1 shows up as character 255 in the log.
           f.onChooseStoryOpponent = [](testsupport::TestFighter& self) { self.storyOpponent = -1; };
         };
       },
       "no fighter class for character 255"},
      {"a replay file that is not one",
       [](MatchTest& t) {
         g_replayState = REPLAY_PLAYBACK;
         t.UseReplay({1, 2, 3});
       },
       "not a valid replay file"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::FighterStandInScope standIns;
    // The baseline is versus the computer, no replay, and characters 0 and 1, so each arrange
    // changes one thing.
    DeleteFighters();
    g_gameMode = MODE_VS_CPU;
    g_replayState = REPLAY_OFF;
    g_storyStage = 0;
    g_selectedCharacter[0] = 0;
    g_selectedCharacter[1] = 1;
    record_.locked.clear();
    c.arrange(*this);
    // Opening the log just before the call means it holds only this call's lines, ended by CRLF.
    OpenLog("log.txt");
    EXPECT_FALSE(LoadCharacter());
    EXPECT_EQ(g_player2, nullptr);
    // Player 1's own loading lines may come between.
    const std::vector<uint8_t> bytes = folder_.Read("log.txt");
    const std::string log(bytes.begin(), bytes.end());
    EXPECT_TRUE(log.starts_with("LoadCharacter...\r\n")) << log;
    EXPECT_TRUE(log.ends_with(std::string("\r\n...refused: ") + c.logged + "\r\n")) << log;
  }
  // Closes the log and turns replay off again once every case has run.
  OpenLog(nullptr);
  g_replayState = REPLAY_OFF;
}

TEST_F(MatchTest, LoadStageMakesTheStagesClassAndLeavesTheStoryMusicAlone) {
  // Static, because the captureless lambda handed to the hook cannot refer to a local variable.
  static std::vector<int> tracks;
  SetBgmLoadedHook([](int track) { tracks.push_back(track); });
  struct Case {
    int stage;
    bool full;
    int mode;
    uint8_t replayState;
  };
  // The track hook should hear the stage id only outside story mode and playback, and stagesSeen
  // should note it whenever playback is off.
  const Case cases[] = {
      {0, true, MODE_VS_CPU, REPLAY_RECORD},   {0, false, MODE_VS_CPU, REPLAY_RECORD},
      {13, true, MODE_ARCADE, REPLAY_RECORD},  {20, false, MODE_VS_PLAYER, REPLAY_OFF},
      {22, true, MODE_STORY, REPLAY_RECORD},   {6, true, MODE_STORY, REPLAY_PLAYBACK_HELD},
      {9, false, MODE_VS_CPU, REPLAY_PLAYBACK},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " full " << c.full << " mode " << c.mode);
    tracks.clear();
    record_.stagesSeen.clear();
    g_stageId = static_cast<uint8_t>(c.stage);
    g_fullBackgrounds = c.full ? 1 : 0;
    g_gameMode = static_cast<uint8_t>(c.mode);
    g_replayState = c.replayState;
    ASSERT_TRUE(LoadStage());
    ASSERT_NE(g_stageBackground, nullptr);
    // The type is compared with a background made directly for the same stage and option.
    const std::unique_ptr<StageBackground> expected = CreateStageBackground(c.stage, c.full);
    EXPECT_EQ(typeid(*g_stageBackground), typeid(*expected));
    const bool playback = c.replayState == REPLAY_PLAYBACK || c.replayState == REPLAY_PLAYBACK_HELD;
    // The loaded-track hook hears no track in playback.
    EXPECT_EQ(tracks, c.mode == MODE_STORY || playback ? std::vector<int>{} : std::vector<int>{c.stage});
    EXPECT_EQ(record_.stagesSeen, playback ? std::vector<int>{} : std::vector<int>{c.stage});
  }
  // 16, 21 and 99 have no background, so the call fails and the log holds exactly two lines.
  for (int stage : {16, 21, 99}) {
    g_stageId = static_cast<uint8_t>(stage);
    OpenLog("log.txt");
    EXPECT_FALSE(LoadStage()) << stage;
    EXPECT_EQ(g_stageBackground, nullptr);
    const std::vector<uint8_t> bytes = folder_.Read("log.txt");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()),
              "LoadStage...\r\n...refused: no background for stage " + std::to_string(stage) + "\r\n");
  }
  OpenLog(nullptr);
  // Detaches the hook so later tests do not push into tracks.
  SetBgmLoadedHook(nullptr);
}

}  // namespace
