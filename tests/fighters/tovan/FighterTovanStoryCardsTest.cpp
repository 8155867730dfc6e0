#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "TovanDuel.h"
#include "battle/objects/PatternFile.h"
#include "engine/GameState.h"
#include "engine/Trig.h"
#include "support/FightFrame.h"

namespace {

using tovantest::Duel;

// Player 1 in `action` until it stands again (or `limit` frames).
void RunCard(Duel& duel, int16_t action, int limit = 600) {
  duel.p1.SetAction(action);
  for (int i = 0; i < limit && duel.p1.action == action; ++i) duel.Frame();
}

std::vector<float> Evenly(int count, float first, float step) {
  std::vector<float> values;
  for (int i = 0; i < count; ++i) values.push_back(first + step * static_cast<float>(i));
  return values;
}

// The volleys fire two shots, and two more on each repeat the difficulty
// allows, each turned further than the one before.
TEST(FighterTovanStoryCards, VolleysFireTwoToTenShotsByDifficulty) {
  struct Case {
    int16_t action;
    uint8_t difficulty;
    int shots;
    float first;
    float turn;
  };
  const Case cases[] = {
      {720, 0, 2, 0.0f, 5.0f},    {720, 1, 4, 0.0f, 5.0f},   {720, 2, 8, 0.0f, 5.0f},
      {720, 3, 10, 0.0f, 5.0f},   {721, 1, 4, 30.0f, 5.0f},  {722, 0, 2, 0.0f, -6.0f},
      {723, 3, 10, -30.0f, -9.0f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " at difficulty " << int(c.difficulty));
    Duel duel;
    g_difficulty = c.difficulty;
    const bool air = c.action >= 722;
    if (air) duel.p1.y = 300.0f;  // hanging without gravity
    duel.p1.SetAction(c.action);
    for (int i = 0; i < 120; ++i) duel.Frame();
    EXPECT_EQ(duel.p1.ParametersA(913), Evenly(c.shots, c.first, c.turn));
    EXPECT_EQ(duel.p1.action, air ? c.action : int16_t{ACTION_STAND});
  }
}

// 751 throws at most 2 * difficulty + 3 balls and repeats its throwing
// frames up to six throws; either way it comes down and stands.
TEST(FighterTovanStoryCards, TheBallCardThrowsThreeFiveSixAndSixBalls) {
  const int balls[] = {3, 5, 6, 6};
  for (uint8_t difficulty = 0; difficulty < 4; ++difficulty) {
    SCOPED_TRACE(int(difficulty));
    Duel duel;
    g_difficulty = difficulty;
    RunCard(duel, 751);
    EXPECT_EQ(duel.p1.action, ACTION_STAND);
    EXPECT_FLOAT_EQ(duel.p1.y, 0.0f);
    EXPECT_EQ(duel.p1.ParametersA(916), Evenly(balls[difficulty], 1.0f, 1.0f));
    EXPECT_LE(duel.p1.cpuCardDelay, 179 - 40 * difficulty);
    EXPECT_GE(duel.p1.cpuCardDelay, 120 - 40 * difficulty);
  }
}

// 731 throws 3 * difficulty + 4 seeking orbs in turn.
TEST(FighterTovanStoryCards, TheOrbCardThrowsThreeMoreOrbsPerDifficulty) {
  for (uint8_t difficulty : {uint8_t{0}, uint8_t{3}}) {
    Duel duel;
    g_difficulty = difficulty;
    RunCard(duel, 731);
    const int orbs = 3 * difficulty + 4;
    EXPECT_EQ(duel.p1.Spawned(900), (orbs + 2) / 3) << int(difficulty);
    EXPECT_EQ(duel.p1.Spawned(901), (orbs + 1) / 3) << int(difficulty);
    EXPECT_EQ(duel.p1.Spawned(902), orbs / 3) << int(difficulty);
    EXPECT_EQ(duel.p1.action, 10) << int(difficulty);  // on the ground it ends landing
  }
}

// The card moves leave the story computer a pause before its next card.
TEST(FighterTovanStoryCards, CardMovesSetThePauseBeforeTheNextCard) {
  struct Case {
    int16_t action;
    int base;
    int perDifficulty;
  };
  const Case cases[] = {{741, 240, -30}, {761, 240, -20}};
  for (const Case& c : cases) {
    for (uint8_t difficulty : {uint8_t{0}, uint8_t{3}}) {
      Duel duel;
      g_difficulty = difficulty;
      RunCard(duel, c.action);
      EXPECT_EQ(duel.p1.cpuCardDelay, c.base + c.perDifficulty * difficulty) << c.action;
    }
  }
  Duel duel;
  g_difficulty = 1;
  RunCard(duel, 761);
  EXPECT_EQ(duel.p1.Spawned(917), 1);
  g_difficulty = 2;
  RunCard(duel, 761);
  EXPECT_EQ(duel.p1.Spawned(918), 1);
}

// The final card fires its ring of thirty when its counter passes
// 300 - (10000 - 2 * health) / 100 - 30 * difficulty; from the third
// difficulty a second, faster ring comes with it.
TEST(FighterTovanStoryCards, TheFinalCardsRingComesSoonerTheLowerItsLife) {
  struct Case {
    int16_t health;
    uint8_t difficulty;
    int update;
  };
  const Case cases[] = {{10000, 0, 401}, {10000, 1, 371}, {5000, 0, 301}, {5000, 2, 241}, {0, 0, 201}, {0, 3, 111}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.health << " at difficulty " << int(c.difficulty));
    Duel duel;
    g_difficulty = c.difficulty;
    duel.p1.health = c.health;
    duel.p1.SetAction(772);
    int update = 0;
    while (duel.p1.Spawned(929) == 0 && update < 500) {
      duel.Frame();
      ++update;
    }
    EXPECT_EQ(update, c.update);
    EXPECT_EQ(duel.p1.ParametersA(929), Evenly(30, 0.0f, 12.0f));
    EXPECT_EQ(duel.p1.Spawned(930), c.difficulty >= 2 ? 30 : 0);
    EXPECT_EQ(duel.p1.action, 772);
  }
}

// An opponent lying in frame 2 of 99 with life and rounds left is stood up
// at once.
TEST(FighterTovanStoryCards, TheFinalCardStandsUpALyingOpponentWithRoundsLeft) {
  struct Case {
    int16_t health;
    int8_t roundsLeft;
    int16_t frame;
    int16_t after;
  };
  const Case cases[] = {{10000, 1, 2, 95}, {10000, 0, 2, 99}, {0, 1, 2, 99}, {10000, 1, 1, 99}};
  for (const Case& c : cases) {
    Duel duel;
    duel.p1.SetAction(772);
    duel.p2.SetAction(99);
    duel.p2.SetFrame(c.frame);
    duel.p2.health = c.health;
    duel.p2.roundsLeft = c.roundsLeft;
    duel.p2.upright = 0;
    duel.Frame();
    EXPECT_EQ(duel.p2.action, c.after) << c.health << " " << int(c.roundsLeft) << " " << c.frame;
    EXPECT_EQ(duel.p2.upright, c.after == 95 ? 1 : 0);
  }
}

// The satellite cards bring their orbit and a ring of six satellites (eight
// from the third difficulty), 60 or 45 degrees apart; 771 declares in the
// air and goes on into its endless attack.
TEST(FighterTovanStoryCards, SatelliteCardsBringTheirOrbitAndARingBySizeOfDifficulty) {
  struct Case {
    int16_t action;
    uint8_t behaviour;
    uint8_t difficulty;
    int16_t orbit;  // 0: none
    int satellites;
    int16_t endsIn;
  };
  const Case cases[] = {
      {796, 4, 0, 931, 6, ACTION_STAND},
      {796, 4, 2, 931, 8, ACTION_STAND},
      {796, 1, 0, 0, 0, ACTION_STAND},
      {771, 0, 1, 932, 6, 772},
      {771, 0, 3, 932, 8, 772},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " at difficulty " << int(c.difficulty));
    Duel duel;
    g_difficulty = c.difficulty;
    duel.p1.roundsLeft = 2;
    duel.p1.cardBehaviour[2] = c.behaviour;
    RunCard(duel, c.action);
    EXPECT_EQ(duel.p1.action, c.endsIn);
    EXPECT_EQ(duel.p1.Spawned(931) + duel.p1.Spawned(932), c.orbit ? 1 : 0);
    if (c.orbit) {
      EXPECT_EQ(duel.p1.Spawned(c.orbit), 1);
    }
    EXPECT_EQ(duel.p1.ParametersA(919), Evenly(c.satellites, 0.0f, 360.0f / static_cast<float>(c.satellites)));
    EXPECT_EQ(duel.p1.upright, 1);
  }
}

// A fighter whose pattern data lack the cards' actions and objects, or hold
// only one frame of each, runs every card without harm.
class SparseTovan : public FighterTovan {
 public:
  SparseTovan(int8_t newSide, const std::vector<uint8_t>& file) {
    side = newSide;
    ReadPatternFile(std::span<const uint8_t>(file), &actions);
    ResetForRound();
  }
};

TEST(FighterTovanStoryCards, MissingActionsOrFramesInThePatternDataNeverCrash) {
  auto isCardOrObject = [](uint32_t number) { return (number >= 720 && number < 800) || number >= 900; };
  std::vector<PatternFileAction> missing, short1;
  for (PatternFileAction& action : TovanPatternActions()) {
    if (!isCardOrObject(action.number)) {
      missing.push_back(action);
      short1.push_back(action);
      continue;
    }
    action.frames.resize(1);
    short1.push_back(action);
  }
  const int16_t cards[] = {720, 721, 722, 723, 731, 735, 736, 741, 751, 761, 771, 772, 796};
  for (const auto* table : {&missing, &short1}) {
    const std::vector<uint8_t> file = testsupport::TestPatternFile(*table);
    for (int16_t card : cards) {
      testsupport::FighterTestScope scope(MODE_VS_PLAYER, REPLAY_OFF, DIFFICULTY_EXTREME);
      InitTrigTable();
      SparseTovan p1(0, file);
      SparseTovan p2(1, file);
      p1.SetOpponent(&p2);
      p2.SetOpponent(&p1);
      p1.cardTimer = 9999;
      p1.roundsLeft = 1;
      p1.cardBehaviour[1] = 4;
      p1.y = 200.0f;
      p1.SetAction(card);
      for (int i = 0; i < 600; ++i) testsupport::RunFightFrame(p1, p2, false);
      EXPECT_NE(p1.frame, nullptr) << card;
    }
  }
}

}  // namespace
