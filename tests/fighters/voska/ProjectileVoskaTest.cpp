#include <gtest/gtest.h>

#include <vector>

#include "VoskaObjects.h"
#include "engine/GameState.h"

namespace {

using namespace voskatest;

// An object in `frame` (after its first update) while its owner is knocked
// into `reaction`: it breaks into `sparks` sparks, or goes on (0).
struct Break {
  int16_t action;
  int16_t frame;
  int16_t reaction;
  int sparks;
  int16_t hitsLeft = -1;  // as it stands after the first update when -1
};

using ProjectileVoskaBreaking = VoskaObjects;

TEST_F(ProjectileVoskaBreaking, EachFamilyBreaksByItsOwnTable) {
  const Break cases[] = {
      // Bullets: any hit reaction, in their flight frames, into one spark.
      {800, 1, 50, 1}, {805, 0, 149, 1}, {800, 2, 70, 0},
      // Strikers and the escort: knocked down (70 on), up to frame 4, eight.
      {807, 4, 70, 8}, {809, 1, 149, 8}, {807, 2, 60, 0}, {808, 5, 70, 0}, {844, 4, 80, 8}, {844, 5, 80, 0},
      // Shooters up to frame 10.
      {816, 10, 70, 8}, {843, 3, 100, 8}, {817, 11, 70, 0}, {842, 2, 69, 0},
      // Divers while they still have their hit.
      {821, 10, 70, 8}, {821, 10, 70, 0, 0}, {821, 11, 70, 0},
      // Thrown objects at any moment, five; sweepers, four.
      {810, 1, 50, 5}, {812, 0, 149, 5}, {845, 1, 60, 5}, {846, 2, 50, 4}, {847, 0, 149, 4},
      // Debris and the card objects never break.
      {827, 0, 70, 0}, {832, 0, 70, 0}, {837, 1, 70, 0},
  };
  for (const Break& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " in frame " << c.frame << " owner in " << c.reaction);
    p1.projectiles->Clear();
    Pose(0);
    Projectile* object = Spawn(c.action, c.action == 800 || c.action == 805 ? 1200.0f : 0.0f);
    Run();
    ASSERT_TRUE(Alive(object));
    object->SetFrame(c.frame);
    if (c.hitsLeft >= 0) object->hitsLeft = c.hitsLeft;
    Pose(c.reaction);
    Run();
    EXPECT_EQ(Alive(object), c.sparks == 0);
    EXPECT_EQ(Live(996).size(), static_cast<size_t>(c.sparks));
  }
}

// With more than 25 sparks home, a break adds the large spark after the
// small ones and the count starts again.
TEST_F(ProjectileVoskaBreaking, TheLargeSparkComesAfterTheSmallOnes) {
  p1.sparkCount = 26;
  Projectile* thrown = Spawn(810);
  Run();
  Pose(50);
  Run();
  EXPECT_FALSE(Alive(thrown));
  EXPECT_EQ(LayerActions(1), (std::vector<int16_t>{996, 996, 996, 996, 996, 995}));
  EXPECT_EQ(p1.sparkCount, 0);
}

using ProjectileVoskaShots = VoskaObjects;

// A bullet flies straight at the record's speed (times 100) and angle,
// pointing along its flight; it bursts where it meets anything but an even
// clash, which ends it at once.
TEST_F(ProjectileVoskaShots, BulletsFlyStraightAndBurst) {
  Projectile* bullet = Spawn(802, 1200.0f, 0.0f);
  Run();
  EXPECT_FLOAT_EQ(bullet->x, 492.0f);
  EXPECT_FLOAT_EQ(bullet->y, 100.0f);
  EXPECT_EQ(bullet->hitsLeft, 1);
  struct Case {
    int32_t result;
    bool bursts, lives;
  };
  for (const Case& c : {Case{HIT_LANDED, true, true}, Case{HIT_GUARDED, true, true}, Case{HIT_CLASH, false, true},
                        Case{HIT_CLASH_LOST, true, true}, Case{HIT_CLASH_EVEN, false, false},
                        Case{HIT_GRAZED, true, true}}) {
    SCOPED_TRACE(c.result);
    p1.projectiles->Clear();
    Projectile* shot = Spawn(800, 1000.0f, 30.0f);
    Run();
    shot->hitResult = c.result;
    Run();
    EXPECT_EQ(Alive(shot), c.lives);
    if (c.lives) {
      EXPECT_EQ(shot->frameIndex == 2, c.bursts);
      EXPECT_EQ(shot->speedX == 0.0f, c.bursts);
    }
  }
  // Off the stage it is gone.
  p1.projectiles->Clear();
  Projectile* far = SpawnObject(800, 1395.0f, 100.0f, 1200.0f, 0.0f);
  Run();
  EXPECT_FALSE(Alive(far));
}

// A spiral striker that has spent its hits in frames 0 to 4 skips four
// frames ahead into its fading frames (from frame 0 twice).
TEST_F(ProjectileVoskaShots, ASpentStrikerSkipsIntoItsFade) {
  for (int16_t frame = 0; frame <= 4; ++frame) {
    SCOPED_TRACE(frame);
    p1.projectiles->Clear();
    Projectile* striker = Spawn(807);
    Run();
    // Set back to its own first frame it would start over.
    if (frame != 0) striker->SetFrame(frame);
    striker->hitsLeft = 0;
    Run();
    EXPECT_EQ(striker->frameIndex, frame + 4);
    if (frame == 0) {
      Run();
      EXPECT_EQ(striker->frameIndex, 8);
    }
  }
}

// A striker spirals out, plays its striking frames 1 to 4 eleven times with
// one hit a frame (the result cleared as each frame begins) and a ring under
// it as each pass begins, then fades.
TEST_F(ProjectileVoskaShots, StrikersStrikeElevenPassesThenFade) {
  Projectile* striker = Spawn(808);
  int passes = 0;
  int rings = 0;
  for (int i = 0; i < 2000 && Alive(striker); ++i) {
    striker->hitResult = HIT_LANDED;
    const int16_t before = striker->frameIndex;
    Run();
    rings += static_cast<int>(Fresh(881).size());
    if (!Alive(striker)) break;
    if (striker->frameIndex == 1 && before != 1) ++passes;
    if (striker->frameIndex >= 2 && striker->frameIndex <= 4 && striker->frameIndex != before) {
      EXPECT_EQ(striker->hitResult, HIT_NONE);
    }
  }
  EXPECT_EQ(passes, 11);
  EXPECT_EQ(rings, 11);
  EXPECT_FALSE(Alive(striker));
}

// Shooters settle and fire seven shots at speed 12 (record 1200) with the
// angles of their table; 818 turns round as it settles; 842 never sinks
// below 20.
TEST_F(ProjectileVoskaShots, ShootersFireSevenShots) {
  struct Case {
    int16_t action;
    int16_t shot;
    float lowest, highest;  // the shot angles
    bool turns;
  };
  for (const Case& c : {Case{816, 800, -5, 4, false}, Case{817, 801, -45, -31, false}, Case{818, 802, -5, 4, true},
                        Case{842, 803, 0, 59, false}, Case{843, 804, -60, -46, false}}) {
    SCOPED_TRACE(c.action);
    p1.projectiles->Clear();
    Projectile* shooter = Spawn(c.action, 10.0f, -40.0f, 67.0f);
    float lowestY = 1000.0f;
    int shots = 0;
    for (int i = 0; i < 600 && Alive(shooter); ++i) {
      Run();
      if (Alive(shooter)) lowestY = std::min(lowestY, shooter->y);
      for (const Projectile* shot : Fresh(c.shot)) {
        ++shots;
        EXPECT_EQ(shot->SpawnF(0), 1200.0f);
        EXPECT_GE(shot->SpawnF(1), c.lowest);
        EXPECT_LE(shot->SpawnF(1), c.highest);
        EXPECT_EQ(shot->facing, c.turns ? -1 : 1);
      }
    }
    EXPECT_EQ(shots, 7);
    if (c.action == 842) {
      EXPECT_GE(lowestY, 20.0f);
    }
  }
}

// The escort rides on its owner's move and fires up to nine shots at speed
// 10; let go before its volley, it fires nothing and fades.
TEST_F(ProjectileVoskaShots, TheEscortFiresWhileItsMoveLasts) {
  Pose(408, 2);
  Projectile* escort = Spawn(844);
  for (int i = 0; i < 200 && Alive(escort); ++i) {
    Pose(408, 3);
    Run();
  }
  EXPECT_EQ(Live(802).size(), 9u);
  for (const Projectile* shot : Live(802)) EXPECT_EQ(shot->SpawnF(0), 1000.0f);

  p1.projectiles->Clear();
  Pose(410, 2);
  Projectile* early = Spawn(844);
  Run();
  Pose(0);
  Run();
  EXPECT_EQ(early->frameIndex, 5);
  for (int i = 0; i < 200 && Alive(early); ++i) Run();
  EXPECT_TRUE(Live(803).empty());
}

using ProjectileVoskaThrown = VoskaObjects;

// A thrown object bursts where it lands: the burst (which shakes the
// camera) and the ground ring, and it turns into debris that flies up.
TEST_F(ProjectileVoskaThrown, ThrowsBurstWhereTheyLand) {
  for (int16_t action : {810, 812, 845}) {
    SCOPED_TRACE(action);
    p1.projectiles->Clear();
    Projectile* thrown = Spawn(action, action == 845 ? 4.0f : action == 812 ? 40.0f : 1.0f, 15.0f);
    for (int i = 0; i < 300 && thrown->action == action; ++i) Run();
    EXPECT_EQ(thrown->action, 827);
    EXPECT_EQ(thrown->y, 0.0f);
    EXPECT_EQ(Live(811).size(), 1u);
    EXPECT_EQ(Live(813).size(), 1u);
    Run();
    EXPECT_GT(thrown->speedY, 0.0f);
  }
}

// A diver hovers through frames 2 to 6 as often again as its record's
// second word asks, then dives 18 forward and 18 down until its next step
// would take it to 100 or below.
TEST_F(ProjectileVoskaThrown, DiversHoverThenDive) {
  for (int repeats : {0, 3}) {
    SCOPED_TRACE(repeats);
    p1.projectiles->Clear();
    Projectile* diver = Spawn(821, 90.0f, static_cast<float>(repeats));
    int hovers = 0;
    bool dived = false;
    for (int i = 0; i < 600 && Alive(diver) && diver->frameIndex < 11; ++i) {
      const int16_t before = diver->frameIndex;
      Run();
      if (diver->frameIndex == 2 && before != 2) ++hovers;
      if (diver->frameIndex == 10 && diver->speedY == 18.0f) dived = true;
    }
    EXPECT_EQ(hovers, repeats + 1);
    EXPECT_TRUE(dived);
    EXPECT_EQ(diver->frameIndex, 11);
    // Its next step down at 18 would have taken it to 100 or below.
    EXPECT_LE(diver->y - 18.0f, 100.0f);
    EXPECT_GT(diver->y, 100.0f);
  }
}

using ProjectileVoskaCards = VoskaObjects;

// Card 701's ring: its six orbiters spread round the running centre,
// strike while the centre shows frame 1 (a hit each pass), fly out along
// their angles once it shows frame 2, and the centre's end clears the phase.
TEST_F(ProjectileVoskaCards, TheOrbitRingGathersStrikesAndFliesOut) {
  Pose(701, 6);
  for (float offset : {180.0f, 120.0f, 60.0f, 0.0f, -60.0f, -120.0f}) Spawn(837, offset);
  Projectile* centre = Spawn(838);
  std::vector<int16_t> phases = {p1.cardObjectState};
  bool struck = false;
  for (int i = 0; i < 1000 && !Live(837).empty(); ++i) {
    Run();
    if (p1.cardObjectState != phases.back()) phases.push_back(p1.cardObjectState);
    if (p1.cardObjectState == 1)
      for (const Projectile* orbiter : Live(837)) struck = struck || orbiter->hitsLeft == 99;
    if (Alive(centre) && p1.cardObjectState == 0) {
      for (const Projectile* orbiter : Live(837)) EXPECT_LT(orbiter->frameIndex, 6);
    }
  }
  EXPECT_EQ(phases, (std::vector<int16_t>{0, 1, 2, 0}));
  EXPECT_TRUE(struck);
  EXPECT_FALSE(Alive(centre));
  EXPECT_TRUE(Live(837).empty());
}

// An orbiter still waiting when the ring flies out has its frame index
// raised by 4 on two updates, then flies.
TEST_F(ProjectileVoskaCards, AWaitingOrbiterIsRaisedTwice) {
  Projectile* orbiter = Spawn(839, 60.0f);
  Run();
  p1.cardObjectState = 2;
  Run();
  EXPECT_EQ(orbiter->frameIndex, 4);
  Run();
  EXPECT_EQ(orbiter->frameIndex, 8);
  const float x = orbiter->x;
  Run();
  EXPECT_NE(orbiter->x, x);
}

// The story computer's card objects end on the update after its card time
// runs out, whatever they were doing; the impact plays on.
TEST_F(ProjectileVoskaCards, StoryCardObjectsEndWithTheCard) {
  p1.cardTimer = 9999;
  std::vector<Projectile*> card;
  for (int16_t action : {900, 901, 902, 903, 904, 905, 906, 907, 908, 910}) card.push_back(Spawn(action, 10.0f, 10.0f));
  Projectile* impact = Spawn(909);
  Run();
  for (Projectile* object : card) EXPECT_TRUE(Alive(object)) << object->action;
  p1.cardTimer = 0;
  Run();
  for (Projectile* object : card) EXPECT_FALSE(Alive(object)) << object->action;
  EXPECT_TRUE(Alive(impact));
}

// A card bomb lands as a large explosion on the two hardest difficulties,
// else as an explosion and a second blast; its debris lies behind, on
// layer 0.
TEST_F(ProjectileVoskaCards, CardBombsExplodeByTheDifficulty) {
  struct Case {
    uint8_t difficulty;
    int16_t blast;
  };
  for (const Case& c : {Case{DIFFICULTY_EASY, 901}, Case{DIFFICULTY_NORMAL, 901}, Case{DIFFICULTY_HARD, 910},
                        Case{DIFFICULTY_EXTREME, 910}}) {
    SCOPED_TRACE(int{c.difficulty});
    g_difficulty = c.difficulty;
    p1.projectiles->Clear();
    p1.cardTimer = 9999;
    Projectile* bomb = Spawn(900, 20.0f, 10.0f);
    for (int i = 0; i < 300 && bomb->action == 900; ++i) Run();
    EXPECT_EQ(bomb->action, c.blast);
    EXPECT_EQ(LayerActions(0), std::vector<int16_t>{904});
    Run();
    EXPECT_EQ(bomb->hitsLeft, 1);
    EXPECT_EQ(Live(903).size(), 1u);
  }
}

// The homing striker makes one pass on the easiest difficulty and five
// more on each harder one, leaving a striking card at the start of each.
TEST_F(ProjectileVoskaCards, TheHomingStrikerPassesByDifficulty) {
  for (uint8_t difficulty = 0; difficulty < 4; ++difficulty) {
    SCOPED_TRACE(int{difficulty});
    g_difficulty = difficulty;
    p1.projectiles->Clear();
    p1.cardTimer = 9999;
    Projectile* striker = Spawn(906);
    int strikingCards = 0;
    for (int i = 0; i < 5000 && Alive(striker); ++i) {
      Run();
      strikingCards += static_cast<int>(Fresh(905).size());
    }
    EXPECT_FALSE(Alive(striker));
    EXPECT_EQ(strikingCards, 1 + 5 * difficulty);
  }
}

// The card-time ring keeps turning through its owner's freeze, shrinks with
// the card's time and ends with it; the charge's aura only loops.
TEST_F(ProjectileVoskaCards, TheCardTimeRingAndTheLoopingObjects) {
  p1.cardTimer = 1000;
  Projectile* ring = Spawn(997);
  Projectile* aura = Spawn(998);
  Run();
  EXPECT_EQ(ring->keepRunning, 1);
  EXPECT_EQ(ring->y, 0.0f);
  p1.cardTimer = 500;
  Run();
  EXPECT_FLOAT_EQ(ring->renderBlock.scaleX, 1.0f);
  p1.cardTimer = 0;
  Run();
  EXPECT_FALSE(Alive(ring));
  for (int i = 0; i < 500; ++i) Run();
  EXPECT_TRUE(Alive(aura));
}

}  // namespace
