#include <gtest/gtest.h>

#include <vector>

#include "BerritObjects.h"
#include "engine/GameState.h"

namespace {

using namespace berrittest;

// The story computer's companion: its owner declares the card of this
// round's variant, and the companion watches frame 17 of the declaration.
struct StoryCardObjects : BerritObjects {
  StoryCardObjects() {
    g_gameMode = MODE_STORY;
    p1.isCpu = 1;
    p1.roundsLeft = 1;
    p1.cardTimer = 9999;
  }
  Projectile* Declared(uint8_t variant, uint8_t difficulty) {
    g_difficulty = difficulty;
    p1.cardBehaviour[1] = variant;
    Projectile* companion = Spawn(810, 480.0f, 300.0f);
    Pose(796, 17);
    Run();
    Pose(0);
    return companion;
  }
  int CardFighters() const {
    int count = 0;
    for (int16_t action = 900; action <= 905; ++action) count += static_cast<int>(Live(action).size());
    return count + static_cast<int>(Live(916).size());
  }
};

// At frame 17 of the declaration variant 0 makes the companion a card
// fighter, with a second one on the hardest difficulty; variant 2 a
// shooter; the others leave it as it is.
TEST_F(StoryCardObjects, TheDeclarationTurnsTheCompanion) {
  struct Case {
    uint8_t variant, difficulty;
    int16_t becomes;
    int fighters;
  };
  const Case cases[] = {{0, 0, 905, 1}, {0, 2, 905, 1}, {0, 3, 905, 2}, {2, 3, 911, 0}, {1, 3, 810, 0},
                        {3, 3, 810, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "variant " << int{c.variant} << " difficulty " << int{c.difficulty});
    p1.projectiles->Clear();
    const Projectile* companion = Declared(c.variant, c.difficulty);
    EXPECT_EQ(companion->action, c.becomes);
    EXPECT_EQ(CardFighters(), c.fighters);
    Run();
    EXPECT_EQ(p1.doubleActive, c.becomes == 810 ? 0 : 1);
  }
}

// When the card ends the companion turns back (into 810) and the second
// fighter ends.
TEST_F(StoryCardObjects, CardOverBringsTheCompanionBack) {
  const Projectile* companion = Declared(0, DIFFICULTY_EXTREME);
  Run(10);
  ASSERT_EQ(CardFighters(), 2);
  p1.cardTimer = 0;
  Run();
  EXPECT_EQ(companion->action, 810);
  EXPECT_EQ(CardFighters(), 0);
  EXPECT_EQ(Live(810).size(), 1u);
  EXPECT_EQ(p1.doubleActive, 0);
}

// The card fighter lands and waits 90..119 frames before its first move on
// the easiest difficulty, 0..29 on the hardest.
TEST_F(StoryCardObjects, TheFirstMoveComesSoonerOnHarderDifficulties) {
  for (uint8_t difficulty : {uint8_t{0}, uint8_t{3}}) {
    SCOPED_TRACE(int{difficulty});
    p1.projectiles->Clear();
    const Projectile* fighter = Declared(0, difficulty);
    int landedAt = -1, movedAt = -1;
    for (int frame = 0; frame < 400 && movedAt < 0; ++frame) {
      Run();
      if (landedAt < 0 && fighter->action == 903) landedAt = frame;
      if (landedAt >= 0 && fighter->action != 903) movedAt = frame;
    }
    ASSERT_GE(landedAt, 0);
    const int wait = movedAt - landedAt;
    EXPECT_GE(wait, difficulty == 0 ? 89 : 0);
    EXPECT_LE(wait, difficulty == 0 ? 119 : 29);
  }
}

// A hit on the owner knocks the card fighter away on the easiest difficulty
// only; it drifts back and up and comes in again (905) once its owner is
// free.
TEST_F(StoryCardObjects, OnlyTheEasiestKnocksTheCardFighterAway) {
  for (uint8_t difficulty = 0; difficulty < 4; ++difficulty) {
    SCOPED_TRACE(int{difficulty});
    p1.projectiles->Clear();
    const Projectile* fighter = Declared(0, difficulty);
    Run(60);
    Pose(56);
    Run();
    EXPECT_EQ(fighter->action == 916, difficulty == 0);
    if (difficulty != 0) continue;
    const float y = fighter->y;
    Run(20);
    EXPECT_EQ(fighter->action, 916);
    EXPECT_GT(fighter->y, y);
    Pose(0);
    Run();
    EXPECT_EQ(fighter->action, 905);
  }
}

// The shooter fires during its owner's card dash (frame 5), every 14 - 2 *
// difficulty frames while the opponent has life, and settles 380 up.
TEST_F(StoryCardObjects, TheShooterFiresByDifficulty) {
  struct Case {
    uint8_t difficulty;
    int16_t health;
    int shots;
  };
  for (const Case& c : {Case{0, 10000, 4}, Case{3, 10000, 7}, Case{3, 0, 0}}) {
    SCOPED_TRACE(testing::Message() << int{c.difficulty} << " health " << c.health);
    p1.projectiles->Clear();
    const Projectile* shooter = Declared(2, c.difficulty);
    p2.health = c.health;
    Run(200);
    EXPECT_NEAR(shooter->y, 380.0f, 1.0f);
    Pose(752, 5);
    for (int i = 0; i < 50; ++i) Run();
    EXPECT_EQ(static_cast<int>(Live(912).size()), c.shots);
  }
}

// A shot of the shooter splits into three to five pieces in its frame 2
// while its owner dashes (752, frame 8), below 380; one that met something
// is in its fading frame and cannot split. Shots and pieces go with the card.
TEST_F(StoryCardObjects, ShooterShotsSplit) {
  struct Case {
    int32_t result;
    bool splits;
  };
  for (const Case& c : {Case{HIT_NONE, true}, Case{HIT_GUARDED, false}}) {
    SCOPED_TRACE(c.result);
    p1.projectiles->Clear();
    for (int round = 0; round < 8; ++round) {
      Projectile* shot = Spawn(912, 600.0f, 300.0f);
      Run();
      shot->hitResult = c.result;
      if (c.result != HIT_NONE) Run();
      shot->SetFrame(2);
      Pose(752, 8);
      const size_t before = Live(913).size();
      Run();
      const size_t pieces = Live(913).size() - before;
      EXPECT_EQ(Alive(shot), !c.splits);
      if (c.splits) {
        EXPECT_GE(pieces, 3u);
        EXPECT_LE(pieces, 5u);
      } else {
        EXPECT_EQ(pieces, 0u);
      }
      Pose(0);
    }
    p1.cardTimer = 0;
    Run();
    EXPECT_TRUE(Live(912).empty());
    EXPECT_TRUE(Live(913).empty());
    p1.cardTimer = 9999;
  }
}

}  // namespace
