#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "BerritDuel.h"
#include "battle/objects/PatternFile.h"
#include "engine/GameState.h"
#include "engine/Trig.h"
#include "fighters/berrit/ProjectileBerrit.h"
#include "support/FightFrame.h"

namespace {

using namespace berrittest;

// Player 1 in `action` until it stands again (or `limit` frames).
void RunCard(Duel& duel, int16_t action, int limit = 600) {
  duel.p1.SetAction(action);
  for (int i = 0; i < limit && duel.p1.action == action; ++i) duel.Frame();
}

// The dashing strikes approach (731 twice unless already close), throw
// their strikes and leave a random pause before the next card move.
TEST(FighterBerritStoryCards, DashingStrikesAndTheirPauses) {
  struct Case {
    int16_t action;
    float apart;
    std::vector<std::pair<int16_t, int>> objects;
    int pauseFrom, pauseTo;
  };
  const Case cases[] = {
      {731, 900.0f, {{822, 1}}, 30, 60},
      {731, 200.0f, {{822, 1}}, 30, 60},
      {732, 900.0f, {{827, 2}, {824, 1}}, 0, 30},
      {733, 900.0f, {{821, 1}}, 0, 60},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " from " << c.apart);
    Duel duel(c.apart);
    duel.p1.cpuCardDelay = -500;
    duel.p1.SetAction(c.action);
    int approach = 0;  // updates spent approaching
    for (int i = 0; i < 600 && duel.p1.action == c.action; ++i) {
      if (duel.p1.frameIndex >= 2 && duel.p1.frameIndex <= 9) ++approach;
      duel.Frame();
    }
    EXPECT_EQ(duel.p1.action, ACTION_STAND);
    for (const auto& [object, count] : c.objects) EXPECT_EQ(duel.p1.Spawned(object), count) << object;
    EXPECT_GE(duel.p1.cpuCardDelay, c.pauseFrom);
    EXPECT_LT(duel.p1.cpuCardDelay, c.pauseTo);
    EXPECT_EQ(duel.p1.y, 0.0f);
    // 731 approaches a second time from afar (until it comes within 320);
    // close by it goes straight to its strike.
    if (c.action == 731 && c.apart < 320.0f) {
      EXPECT_EQ(approach, 1);
    } else if (c.action == 731) {
      EXPECT_GT(approach, 8 * 3);
    }
  }
}

// The blasts by difficulty: their afterimage (907 for the two hardest, 908
// for the others), and a longer pause on easier difficulties.
TEST(FighterBerritStoryCards, BlastsByDifficulty) {
  for (uint8_t difficulty = 0; difficulty < 4; ++difficulty) {
    SCOPED_TRACE(int{difficulty});
    Duel duel;
    g_difficulty = difficulty;
    const int16_t blast = static_cast<int16_t>(746 - difficulty);
    duel.p1.SetAction(blast);
    duel.Frame();
    EXPECT_EQ(duel.p1.hitsLeft, 99);
    RunCard(duel, blast);
    EXPECT_EQ(duel.p1.Spawned(difficulty >= 2 ? 907 : 908), 1);
    EXPECT_GE(duel.p1.cpuCardDelay, 60 - difficulty);
    EXPECT_LT(duel.p1.cpuCardDelay, 120 - difficulty);
  }
}

// The card dash sets the pause as it dashes (frame 8), before it ends.
TEST(FighterBerritStoryCards, TheCardDashSetsItsPauseAsItDashes) {
  for (uint8_t difficulty : {uint8_t{0}, uint8_t{3}}) {
    Duel duel(900.0f);
    g_difficulty = difficulty;
    duel.p1.SetAction(752);
    while (!(duel.p1.frameIndex == 8 && duel.p1.tick == 0)) duel.Frame();
    EXPECT_EQ(duel.p1.cpuCardDelay, 30 * difficulty + 240);
    EXPECT_EQ(duel.p1.speedX, 20.0f);
    // Its burst comes on the update after the dash began.
    EXPECT_EQ(duel.p1.Spawned(909), 0);
    duel.Frame();
    EXPECT_EQ(duel.p1.Spawned(909), 1);
  }
}

// The final card dashes, turns round and dashes again difficulty + 1 times,
// a sphere on the ground for each dash and rays scattered about it on the
// stage whichever way it faces.
TEST(FighterBerritStoryCards, TheFinalCardDashesAgainByDifficulty) {
  for (uint8_t difficulty = 0; difficulty < 4; ++difficulty) {
    SCOPED_TRACE(int{difficulty});
    Duel duel(600.0f);
    g_difficulty = difficulty;
    Berrit& f = duel.p1;
    f.x = 640.0f;
    f.SetAction(760);
    int turns = 0;
    bool scattered = true;
    while (f.action == 760) {
      const int8_t facing = f.facing;
      const size_t rays = f.SpawnedOf(914).size();
      const float x = f.x;
      duel.Frame();
      if (f.facing != facing) ++turns;
      const std::vector<const Projectile*> all = f.SpawnedOf(914);
      for (size_t i = rays; i < all.size(); ++i)
        scattered = scattered && all[i]->x > x - 100.0f - 0.01f && all[i]->x <= x + 100.0f;
    }
    EXPECT_EQ(turns, difficulty + 1);
    EXPECT_EQ(f.Spawned(915), difficulty + 2);
    EXPECT_GT(f.Spawned(914), 0);
    EXPECT_TRUE(scattered);
    for (const Projectile* sphere : f.SpawnedOf(915)) EXPECT_EQ(sphere->y, 0.0f);
  }
}

// A fighter whose pattern data lack its actions and objects, or hold only
// one frame of each, runs every move, card and object without harm.
class SparseBerrit : public FighterBerrit {
 public:
  SparseBerrit(int8_t newSide, const std::vector<uint8_t>& file) {
    side = newSide;
    ReadPatternFile(std::span<const uint8_t>(file), &actions);
    ResetForRound();
  }
};

TEST(FighterBerritStoryCards, MissingActionsOrFramesInThePatternDataNeverCrash) {
  std::vector<PatternFileAction> missing, short1;
  for (PatternFileAction& action : BerritPatternActions()) {
    if (action.number < 200) {
      missing.push_back(action);
      short1.push_back(action);
      continue;
    }
    action.frames.resize(1);
    short1.push_back(action);
  }
  const int16_t moves[] = {200, 201, 202, 203, 204, 300, 307, 390, 393, 395, 400, 401, 404, 410, 412, 416, 500,
                           501, 502, 504, 505, 509, 511, 512, 513, 597, 600, 601, 700, 701, 702, 704, 705, 706,
                           731, 732, 733, 743, 746, 752, 760, 795, 796};
  const int16_t objects[] = {800, 801, 804, 809, 810, 811, 820, 828, 832, 835, 836, 837, 839, 842, 843, 849,
                             900, 901, 902, 903, 904, 905, 907, 911, 912, 913, 914, 915, 916, 995, 996, 997, 998, 0};
  for (const auto* table : {&missing, &short1}) {
    const std::vector<uint8_t> file = testsupport::TestPatternFile(*table);
    for (int16_t move : moves) {
      SCOPED_TRACE(move);
      testsupport::FighterTestScope scope(MODE_STORY, REPLAY_OFF, DIFFICULTY_EXTREME);
      InitTrigTable();
      SparseBerrit p1(0, file);
      SparseBerrit p2(1, file);
      p1.SetOpponent(&p2);
      p2.SetOpponent(&p1);
      p1.isCpu = 1;
      p1.cardTimer = 9999;
      p1.roundsLeft = 1;
      p1.cardBehaviour[1] = static_cast<uint8_t>(move % 4);
      p1.doubleTimer = 420;
      p1.positionHistory.push_back({300, 5, 400.0f, 0.0f, 1, 1});
      p1.y = 200.0f;
      for (int16_t object : objects) p1.SpawnProjectile(object, 480.0f, 100.0f, 1, 1);
      p1.SetAction(move);
      for (int i = 0; i < 400; ++i) testsupport::RunFightFrame(p1, p2, false);
      EXPECT_NE(p1.frame, nullptr);
    }
  }
}

}  // namespace
