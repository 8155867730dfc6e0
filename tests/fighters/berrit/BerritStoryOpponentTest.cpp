#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/objects/PatternData.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/MatchSetUp.h"
#include "data/DefaultData.h"
#include "data/fighters/PlaceholderFighter.h"
#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Trig.h"
#include "fighters/berrit/FighterBerrit.h"
#include "support/ArchiveBuilder.h"
#include "support/BattleMatchDriver.h"
#include "support/FighterStandIns.h"
#include "support/GameStateReset.h"
#include "support/GraphicsFixture.h"
#include "support/MatchFixture.h"
#include "support/TestFighter.h"

namespace {

using testsupport::StandInFighter;

// The story player stood in for by the test fighter, who meets berrit as its
// story opponent on a plain round and then four card rounds, one of each
// variant (0 to 3, highest index first).
constexpr int kPlayer = 10;
constexpr int8_t kRounds = 5;
constexpr uint8_t kVariants[] = {3, 2, 1, 0};  // by round index 1..4

// What the berrit side showed in each round, by the round's index.
struct CardRound {
  int frames = 0;
  int cardFighters = 0;     // the most at once
  std::set<int> splits;     // pieces released by each split
  std::vector<int> dashes;  // each run of 760: its passes through its dash frame (7)
  bool operator==(const CardRound&) const = default;
};

struct Played {
  std::map<int, CardRound> rounds;
  std::vector<std::vector<int>> frames;  // life of both, projectiles of both, each fight frame
  SceneCode code = 0;
  testsupport::ReplayStreams streams;
};

// Berrit as the story opponent at the hardest difficulty: the player's
// stand-in sets up the rounds and skips its dialogue; in the fight it waits
// while each card shows what it brings, then walks up and strikes low until
// the card breaks.
class BerritStoryOpponent : public testsupport::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    InitTrigTable();
    testsupport::ResetGameState();
    DefaultDataSet set;
    const PlaceholderFighter* berrit = FindPlaceholderFighter(FighterBerrit::kCharacterId);
    ASSERT_NE(berrit, nullptr);
    AddPlaceholderFighterEntries(set, *berrit);
    AddFighterScriptEntries(set);
    testsupport::FixtureEntries datab = set.datab;
    // The stand-in's low strike cannot be guarded, or berrit would guard
    // it at this difficulty every time.
    std::vector<PatternFileAction> actions = testsupport::TestPatternActions();
    actions.push_back({.number = 301,
                       .frames = {testsupport::TestFrame(3), testsupport::TestAttackFrame(3, 500, ATTACK_UNGUARDABLE),
                                  testsupport::TestFrame(6)}});
    testsupport::FixtureEntry pattern = testsupport::StandInPatternEntry();
    pattern.bytes = testsupport::TestPatternFile(actions);
    datab.push_back(pattern);
    ASSERT_NE(testsupport::MountArchive("rk410.dat", "data", set.data), nullptr);
    ASSERT_NE(testsupport::MountArchive("rk410b.dat", "datab", datab), nullptr);
    g_battleScoreRecord = &record_;
    StandInFighter::onMade = [this](StandInFighter& f) { Direct(f); };
  }
  void TearDown() override {
    DeleteFighters();
    DeleteStageBackground();
    g_battleScoreRecord = nullptr;
    testsupport::ResetGameState();
    player_.reset();
    GraphicsTest::TearDown();
  }

  // The stand-in's hooks: the opponent and its rounds, no dialogue, and its
  // fight.
  void Direct(StandInFighter& f) {
    f.onChooseStoryOpponent = [](testsupport::TestFighter& self) { self.storyOpponent = FighterBerrit::kCharacterId; };
    f.onSetUpStoryStage = [](testsupport::TestFighter& self) {
      g_stageId = 0;
      self.DefineOpponentCard(kRounds, 300, 0, 0, 0, 0, 0, 0);
      for (int8_t index = kRounds - 1; index >= 1; --index)
        self.DefineOpponentCard(index, 600, static_cast<uint8_t>(index % 2 + 1), static_cast<uint8_t>(index),
                                kVariants[index - 1], 100000, 2400, 100000 / 2400);
    };
    f.onRunStoryScene = [](testsupport::TestFighter& self) { self.storySceneDone = 1; };
    f.onUpdateAction = [this](testsupport::TestFighter& self) { Fight(self); };
    // It never falls: what is looked at is berrit's side.
    f.onUpdateAfterMove = [](testsupport::TestFighter& self) {
      self.health = 10000;
      self.upright = 1;
    };
  }

  // Free, it faces berrit; once the round's card has had its time it walks
  // up and strikes low; any other action plays out.
  void Fight(testsupport::TestFighter& self) {
    const Fighter& berrit = *self.opponent;
    if (self.action != 0) {
      if (self.Step()) self.SetAction(0);
      return;
    }
    self.facing = berrit.x > self.x ? 1 : -1;
    if (!strike_) return;
    if (std::fabs(berrit.x - self.x) > 110.0f) {
      self.x += 4.0f * self.facing;
    } else {
      self.SetAction(301);
      self.ArmHits();
    }
  }

  void Load(bool playback) {
    g_gameMode = MODE_STORY;
    g_replayState = playback ? uint8_t{REPLAY_OFF} : uint8_t{REPLAY_RECORD};
    g_humanSide = 0;
    g_difficulty = DIFFICULTY_EXTREME;
    g_selectedCharacter[0] = kPlayer;
    g_storyStage = 1;
    ResetBattleStatics();
    // The playback runs on another seed: what it plays must come from the
    // streams, never from the generator.
    SeedRand(playback ? 77 : 1);
    ASSERT_TRUE(LoadCharacter());
    ASSERT_TRUE(LoadStage());
    g_replayState = playback ? uint8_t{REPLAY_PLAYBACK} : uint8_t{REPLAY_RECORD};
  }

  // The stage to its result. In each card round the player strikes once its
  // card has shown itself: the fighters (variant 0), a split (2), the dashes
  // of 760 (3), or at once (1); at most 1500 frames of waiting.
  Played Play() {
    const testsupport::HalfFrameRate halfRate;
    const testsupport::PixelsSkipped noPixels;
    testsupport::MatchDriver driver;
    BattleScene& scene = driver.Start();
    Played run;
    int16_t lastFrame760 = -1;
    for (int frame = 0; frame < 20000 && run.code == 0; ++frame) {
      run.streams = testsupport::ReplayStreams::Copy();
      run.code = driver.Frame();
      if (scene.phase != BATTLE_PHASE_FIGHT) {
        strike_ = false;
        continue;
      }
      const Fighter& berrit = *g_player2;
      const int index = berrit.roundsLeft;
      CardRound& round = run.rounds[index];
      ++round.frames;
      // A piece not updated yet came out of a split this frame.
      int fighters = 0, pieces = 0;
      for (int layer = 0; layer < 4; ++layer)
        for (const auto& object : berrit.projectiles->layers[layer]) {
          if ((object->action >= 900 && object->action <= 905) || object->action == 916) ++fighters;
          if (object->action == 913 && object->work[1] == 0) ++pieces;
        }
      round.cardFighters = std::max(round.cardFighters, fighters);
      if (pieces > 0) round.splits.insert(pieces);
      if (berrit.action == 760 && lastFrame760 < 0) round.dashes.push_back(0);
      if (berrit.action == 760 && berrit.frameIndex == 7 && lastFrame760 != 7) ++round.dashes.back();
      lastFrame760 = berrit.action == 760 ? berrit.frameIndex : -1;
      const int variant = index < kRounds ? kVariants[index - 1] : -1;
      const bool shown = variant < 0 || variant == 1 || (variant == 0 && round.cardFighters == 2) ||
                         (variant == 2 && !round.splits.empty()) ||
                         (variant == 3 && !round.dashes.empty() && berrit.action != 760);
      strike_ = shown || round.frames > 1500;
      run.frames.push_back({g_player1->health, berrit.health, static_cast<int>(g_player1->projectiles->layers.Count()),
                            static_cast<int>(berrit.projectiles->layers.Count())});
    }
    return run;
  }

  testsupport::TempFolder folder_;
  ArchiveRegistry archives_;
  testsupport::BattleStaticsScope statics_;
  std::optional<testsupport::FighterStandInScope> player_{std::in_place, std::initializer_list<int>{kPlayer}};
  testsupport::NotedScoreRecord record_;
  bool strike_ = false;
};

// Each variant brings what its card is made of: two card fighters at this
// difficulty, shots that split into three to five pieces, and a final dash
// that turns and dashes again four times; the recording played back from its
// streams on another seed fights the same, frame by frame, to the same
// lives and objects.
TEST_F(BerritStoryOpponent, EachCardVariantPlaysAsTabledAndItsReplayFightsTheSame) {
  Load(false);
  ASSERT_EQ(g_player2->roundsLeft, kRounds);
  const Played recorded = Play();
  EXPECT_EQ(recorded.code, 0xFF06);  // on to the stage result
  EXPECT_EQ(g_player2->roundsLeft, 0);
  // Variant 0 in round 4, 1 in 3, 2 in 2, 3 in 1.
  ASSERT_EQ(recorded.rounds.size(), 5u);
  EXPECT_EQ(recorded.rounds.at(4).cardFighters, 2);
  EXPECT_EQ(recorded.rounds.at(3).cardFighters, 0);
  ASSERT_FALSE(recorded.rounds.at(2).splits.empty());
  for (int pieces : recorded.rounds.at(2).splits) {
    EXPECT_GE(pieces, 3);
    EXPECT_LE(pieces, 5);
  }
  // The final dash, then again once more than the difficulty (the first
  // 760 runs to its end: the player strikes only after it).
  ASSERT_FALSE(recorded.rounds.at(1).dashes.empty());
  EXPECT_EQ(recorded.rounds.at(1).dashes.front(), 1 + DIFFICULTY_EXTREME + 1);

  DeleteFighters();
  DeleteStageBackground();
  Load(true);
  recorded.streams.Restore();
  const Played played = Play();
  EXPECT_EQ(played.code, 0xFF06);
  EXPECT_EQ(played.rounds, recorded.rounds);
  EXPECT_EQ(played.frames, recorded.frames);
}

}  // namespace
