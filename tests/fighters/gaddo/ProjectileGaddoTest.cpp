#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GaddoObjects.h"

namespace {

using gaddotest::GaddoObjects;

struct ProjectileGaddoTest : GaddoObjects {};

// Left alone, with no card running, every object of his ends by itself:
// shots fly off or burst, clouds fade, sparks reach the opponent, the card
// objects go with the card.
TEST_F(ProjectileGaddoTest, EveryObjectEndsOnceHeStandsIdle) {
  const int16_t actions[] = {800, 801, 802, 803, 804, 805, 806, 807, 808, 809, 810, 811, 812, 813, 814,
                             817, 818, 819, 820, 821, 822, 823, 824, 825, 826, 827, 828, 829, 830, 831,
                             832, 833, 834, 835, 901, 902, 903, 904, 905, 906, 907, 911, 912, 913, 914,
                             915, 916, 918, 919, 920, 921, 922, 923, 924, 925, 926, 927, 928, 929, 995,
                             996, 997};
  for (int16_t action : actions) {
    p1.projectiles->Clear();
    const Projectile* object = Spawn(action, 480.0f, 100.0f, 30.0f, 8.0f);
    int frames = 0;
    for (; frames < 3000 && !p1.projectiles->layers[1].empty(); ++frames) Run();
    EXPECT_TRUE(p1.projectiles->layers[1].empty()) << action << " is still in frame " << object->frameIndex;
  }
}

// Sparks of a broken object feed the opponent 10 spirit each and count for
// him; once 26 have arrived, the next break sends the large one too, before
// the small ones, and starts the count again. The large one gives the
// opponent a stock, or 20000 points once it has two.
TEST_F(ProjectileGaddoTest, SparksAndTheLargeOne) {
  p2.spirit = 500;
  p2.stock = 1;
  p1.SetAction(50);
  for (int i = 0; i < 26; ++i) Spawn(996, 480.0f, 150.0f);
  Run(200);
  EXPECT_TRUE(Live(996).empty());
  EXPECT_EQ(p1.sparkCount, 26);
  EXPECT_EQ(p2.spirit, 760);
  // The owner is hit while a spread shot's hitting part starts.
  Spawn(809, 500.0f, 120.0f);
  Run();
  EXPECT_EQ(Live(809).size(), 0u);
  EXPECT_EQ(Live(996).size(), 10u);
  ASSERT_EQ(Live(995).size(), 1u);
  EXPECT_EQ(LayerActions(1).front(), 995);
  EXPECT_EQ(p1.sparkCount, 0);
  Run(200);
  EXPECT_EQ(p2.stock, 2);
  EXPECT_EQ(p1.sparkCount, 10);
  Spawn(995, 480.0f, 150.0f);
  const int32_t score = p2.score;
  Run(200);
  EXPECT_EQ(p2.stock, 2);
  EXPECT_EQ(p2.score, score + 20000);
}

// A spark reaching an opponent whose gauge is broken shortens the break by 5
// frames, or ends it when 5 or fewer are left; at 990 or more it fills the
// gauge and adds to the card gauge.
TEST_F(ProjectileGaddoTest, SparksOnABrokenOrFullGauge) {
  struct Case {
    int16_t spirit, breakTime;
    float gauge;
    uint8_t cardEnded;
    int16_t spiritAfter, breakAfter;
    float gaugeAfter;
  };
  const Case cases[] = {{0, 300, 0.0f, 0, 0, 295, 0.0f},      {0, 5, 0.0f, 0, 1000, 0, 0.0f},
                        {990, 0, 10.0f, 0, 1000, 0, 10.5f},    {990, 0, 10.0f, 1, 1000, 0, 10.0f},
                        {989, 0, 10.0f, 0, 999, 0, 10.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.spirit << " break " << c.breakTime);
    p1.projectiles->Clear();
    p2.spirit = c.spirit;
    p2.spiritBreakTime = c.breakTime;
    p2.skillGauge = c.gauge;
    p2.cardEnded = c.cardEnded;
    Spawn(996, 480.0f, 150.0f);
    Run(200);
    ASSERT_TRUE(Live(996).empty());
    EXPECT_EQ(p2.spirit, c.spiritAfter);
    EXPECT_EQ(p2.spiritBreakTime, c.breakAfter);
    EXPECT_EQ(p2.skillGauge, c.gaugeAfter);
  }
}

// The spark of the drain that homes on him ends as it reaches him.
TEST_F(ProjectileGaddoTest, TheDrainsSparkComesToHim) {
  const Projectile* spark = Spawn(823, 800.0f, 150.0f);
  Run();
  EXPECT_EQ(spark->facing, 1);
  EXPECT_LE(spark->renderBlock.scaleX, 1.0f);
  EXPECT_GT(spark->renderBlock.scaleX, 0.5f);
  int frames = 0;
  for (; frames < 300 && Alive(spark); ++frames) Run();
  EXPECT_FALSE(Alive(spark));
  EXPECT_LT(frames, 120);
}

// The bomb of 401 turns back once, at the first edge of the view it crosses
// going out.
TEST_F(ProjectileGaddoTest, TheLongBombTurnsOnceAtTheView) {
  p1.viewLeft = 100.0f;
  p1.viewRight = 700.0f;
  const Projectile* bomb = Spawn(807, 600.0f, 100.0f);
  int turns = 0;
  int8_t facing = bomb->facing;
  for (int i = 0; i < 200 && Alive(bomb); ++i) {
    const float x = bomb->x;
    Run();
    if (Alive(bomb) && bomb->facing != facing) {
      ++turns;
      facing = bomb->facing;
      EXPECT_GT(x, 700.0f);
    }
  }
  EXPECT_EQ(turns, 1);
}

// A whirlwind draws the opponent toward itself at 6 a frame only in the
// updates it spends in frame 1; starting the move again ends its pull.
TEST_F(ProjectileGaddoTest, TheWhirlwindPullsOnlyInFrame1) {
  for (int16_t action : {825, 828}) {
    SCOPED_TRACE(action);
    p1.projectiles->Clear();
    const Projectile* wind = Spawn(action, 500.0f, 20.0f, 20.0f);
    int pulls = 0;
    for (int i = 0; i < 400 && Alive(wind); ++i) {
      p1.pushOpponent = 0.0f;
      const int16_t frame = wind->frameIndex;
      Run();
      if (frame == 1) {
        // The opponent at 800 faces left, in front of the wind: drawn back.
        EXPECT_EQ(p1.pushOpponent, 6.0f);
        ++pulls;
      } else {
        EXPECT_EQ(p1.pushOpponent, 0.0f);
      }
    }
    EXPECT_GT(pulls, 40);
  }
  p1.projectiles->Clear();
  const Projectile* wind = Spawn(825, 500.0f, 20.0f, 20.0f);
  Run(45);
  ASSERT_EQ(wind->frameIndex, 1);
  Pose(408);
  Run();
  EXPECT_EQ(wind->frameIndex, 2);
  EXPECT_EQ(wind->speedX, 0.0f);
}

// The objects of a card go in the frame the card time drops below 1; the
// overlays, the cloud, the puffs and the hands end by their own rules.
TEST_F(ProjectileGaddoTest, CardObjectsGoWithTheCardTime) {
  p1.cardTimer = 500;
  const int16_t bound[] = {905, 906, 907, 911, 912, 913, 914, 915, 916, 918, 919,
                           920, 921, 922, 923, 924, 925, 926, 927, 928, 929, 997};
  const int16_t free[] = {901, 902, 903, 904, 817, 820};
  for (int16_t action : bound) Spawn(action, 480.0f, 300.0f, 30.0f, 8.0f);
  for (int16_t action : free) Spawn(action, 480.0f, 300.0f, 30.0f, 8.0f);
  Run(2);
  for (int16_t action : bound) EXPECT_FALSE(Live(action).empty()) << action;
  p1.cardTimer = 0;
  Run();
  for (int16_t action : bound) EXPECT_TRUE(Live(action).empty()) << action;
  for (int16_t action : free) EXPECT_FALSE(Live(action).empty()) << action;
}

// The card circle lies under him on the ground, shrinking from 2 as the card
// time runs out (in float), turning a degree a frame; it keeps acting while
// his own freeze holds. With the story computer's 9999 it keeps 2.
TEST_F(ProjectileGaddoTest, TheCardCircle) {
  p1.cardTimer = 3000;
  p1.x = 555.0f;
  const Projectile* circle = Spawn(997, 480.0f, 100.0f);
  Run();
  EXPECT_EQ(circle->x, 555.0f);
  EXPECT_EQ(circle->y, 0.0f);
  EXPECT_EQ(circle->keepRunning, 1);
  EXPECT_EQ(circle->renderBlock.projectionFocal, 1250);
  EXPECT_EQ(circle->renderBlock.rotationX, -80.0f);
  EXPECT_EQ(circle->renderBlock.scaleX, 2.0f);
  p1.cardTimer = 1001;
  p1.freezeTimePrevious = 5;
  Run();
  EXPECT_EQ(circle->renderBlock.scaleX, 2.0f * 1001.0f / 3000.0f);
  EXPECT_EQ(circle->renderBlock.rotationZ, 2.0f);
  p1.cardTimer = 0;
  Run();
  EXPECT_FALSE(Alive(circle));
}

// The rocks split where they come down: 923 into two 925, 925 into two 927;
// a 927 bounces once at three quarters of its fall, armed again, then breaks.
TEST_F(ProjectileGaddoTest, RocksSplitAndBounce) {
  p1.cardTimer = 9999;
  struct Case {
    int16_t rock;
    int16_t child;
  };
  for (const Case& c : {Case{923, 925}, Case{925, 927}}) {
    SCOPED_TRACE(c.rock);
    p1.projectiles->Clear();
    const Projectile* rock = Spawn(c.rock, 600.0f, 300.0f);
    for (int i = 0; i < 300 && Alive(rock); ++i) Run();
    EXPECT_FALSE(Alive(rock));
    EXPECT_GE(Live(c.child).size(), 2u);
    for (const Projectile* child : Live(c.child)) EXPECT_LT(child->y, 20.0f);
  }
  p1.projectiles->Clear();
  const Projectile* rock = Spawn(927, 600.0f, 300.0f);
  float fall = 0.0f;
  bool bounced = false;
  for (int i = 0; i < 300 && Alive(rock) && !bounced; ++i) {
    fall = rock->speedY;
    Run();
    if (rock->work[0] == 1) {
      bounced = true;
      EXPECT_FLOAT_EQ(rock->speedY, (fall + 0.2f) * -0.75f);
      EXPECT_EQ(rock->hitsLeft, 1);
    }
  }
  EXPECT_TRUE(bounced);
  for (int i = 0; i < 300 && Alive(rock); ++i) Run();
  EXPECT_FALSE(Alive(rock));
  EXPECT_TRUE(Live(925).empty());
}

// A grabbing hand flies at the opponent's middle and holds on where it comes
// within 60; while the whirl carries the opponent it rides the owner's frames;
// once the opponent lies in 97 it lets go and falls off, fading.
TEST_F(ProjectileGaddoTest, AHandCatchesRidesAndLetsGo) {
  Pose(700, 5);
  const Projectile* hand = Spawn(817, 200.0f, 300.0f);
  for (int i = 0; i < 60 && hand->frameIndex < 2; ++i) Run();
  ASSERT_EQ(hand->frameIndex, 2);
  EXPECT_LT(std::fabs(hand->x - p2.x), 60.0f);
  EXPECT_LT(std::fabs(hand->y - p2.y + 20.0f), 60.0f);
  EXPECT_EQ(hand->speedX, 0.0f);
  const int16_t dx = hand->work[0];
  const int16_t dy = hand->work[1];
  Pose(700, 24);
  Run();
  EXPECT_EQ(hand->x, p1.x + dx + 94.0f);
  EXPECT_EQ(hand->y, p1.y + dy + 178.0f);
  Pose(700, 35);
  p2.SetAction(73);
  Run();
  EXPECT_EQ(hand->frameIndex, 2);
  EXPECT_EQ(hand->x, p2.x + dx);
  EXPECT_EQ(hand->y, p2.y + dy + 70.0f);
  p2.SetAction(97);
  Run();
  EXPECT_EQ(hand->frameIndex, 3);
  EXPECT_LT(hand->speedY, 0.0f);
  for (int i = 0; i < 400 && Alive(hand); ++i) Run();
  EXPECT_FALSE(Alive(hand));
}

// While the card is held a familiar fires its first shot after 120 updates,
// then volleys of 2 d + 2 shots 8 apart with a pause of 180 - 30 d, only
// beyond 256 - 48 d of the opponent (here far above it, turning slowly).
TEST_F(ProjectileGaddoTest, FamiliarVolleys) {
  for (uint8_t d : {DIFFICULTY_EASY, DIFFICULTY_EXTREME}) {
    SCOPED_TRACE(int{d});
    g_difficulty = d;
    p1.projectiles->Clear();
    p1.cardTimer = 9999;
    p2.x = 640.0f;
    p2.y = 0.0f;
    const Projectile* familiar = Spawn(905, 640.0f, 3000.0f, 90.0f);
    std::vector<int> shotsAt;
    for (int frame = 1; frame <= 120 + 2 * 8 * (2 * d + 2) + 200 && Alive(familiar); ++frame) {
      const size_t before = Live(906).size();
      Run();
      if (Live(906).size() > before) shotsAt.push_back(frame);
    }
    ASSERT_GE(shotsAt.size(), static_cast<size_t>(2 * d + 3));
    EXPECT_EQ(shotsAt[0], 120);
    const size_t volley = 2 * d + 2;
    for (size_t i = 1; i < volley; ++i) EXPECT_EQ(shotsAt[i] - shotsAt[i - 1], 8) << i;
    EXPECT_EQ(shotsAt[volley] - shotsAt[volley - 1], 180 - 30 * d);
  }
}

// The thrown spread shot never hits itself: on each of its seven passes it
// leaves a hitting part and a flash carrying its angle. Children are counted
// as they appear, not yet updated.
TEST_F(ProjectileGaddoTest, SpreadShotPasses) {
  const Projectile* shot = Spawn(811, 480.0f, 100.0f, 30.0f);
  int parts = 0, flashes = 0;
  for (int i = 0; i < 300 && Alive(shot); ++i) {
    Run();
    for (const Projectile* p : Live(809)) parts += p->frameIndex == 0 && p->tick == 0 ? 1 : 0;
    for (const Projectile* p : Live(810)) {
      if (p->frameIndex != 0 || p->tick != 0) continue;
      ++flashes;
      EXPECT_EQ(p->SpawnF(0), 30.0f);
    }
  }
  EXPECT_FALSE(Alive(shot));
  EXPECT_EQ(parts, 7);
  EXPECT_EQ(flashes, 7);
}

// The vortex of the single shot draws the opponent harder as it grows (a
// tenth of its count) while it turns in frame 2, and throws out a pair of
// debris every 6 - d updates, each a point 960 away along a drawn angle.
TEST_F(ProjectileGaddoTest, TheVortexPullsHarderAndDrawsDebris) {
  g_difficulty = DIFFICULTY_NORMAL;
  p1.cardTimer = 9999;
  const Projectile* vortex = Spawn(913, 500.0f, 0.0f);
  int pulls = 0;
  std::vector<int> pairsAt;
  for (int i = 0; i < 200 && Alive(vortex); ++i) {
    p1.pushOpponent = 0.0f;
    const int16_t frame = vortex->frameIndex;
    const int16_t count = vortex->work[0];
    Run();
    int fresh = 0;
    for (const Projectile* piece : Live(916)) {
      if (piece->frameIndex != 0 || piece->tick != 0) continue;
      ++fresh;
      EXPECT_NEAR(std::hypot(piece->x - 500.0f, piece->y), 960.0f, 1.0f);
    }
    if (frame != 2) {
      EXPECT_EQ(fresh, 0);
      continue;
    }
    ++pulls;
    EXPECT_FLOAT_EQ(p1.pushOpponent, static_cast<float>(std::min(count + 1, 60)) * 0.1f);
    if (fresh > 0) {
      EXPECT_EQ(fresh, 2);
      pairsAt.push_back(i);
    }
  }
  EXPECT_GT(pulls, 0);
  ASSERT_GE(pairsAt.size(), 2u);
  for (size_t k = 1; k < pairsAt.size(); ++k) EXPECT_EQ(pairsAt[k] - pairsAt[k - 1], 6 - DIFFICULTY_NORMAL);
}

// An aura whose card has ended is killed on each update but lives on while
// its animation moves to another frame in the same update.
TEST_F(ProjectileGaddoTest, AnAuraOutlivesItsCardByItsFrame) {
  Pose(703);
  const Projectile* aura = Spawn(819, 480.0f, 100.0f);
  Run();
  ASSERT_TRUE(Alive(aura));
  Pose(0);
  int updates = 0;
  for (; updates < 100 && Alive(aura); ++updates) Run();
  EXPECT_FALSE(Alive(aura));
  EXPECT_GE(updates, 1);
}

}  // namespace
