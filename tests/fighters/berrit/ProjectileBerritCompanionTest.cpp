#include <gtest/gtest.h>

#include <vector>

#include "BerritObjects.h"

namespace {

using namespace berrittest;

struct CompanionTest : BerritObjects {
  // The companion out, the owner standing at 480 facing right.
  Projectile* Companion(float atX = 480.0f, float atY = 100.0f) { return Spawn(810, atX, atY); }
  // The double in the companion's place: the card set its time, and the
  // owner has ten frames to show.
  const Projectile* Double() {
    Companion();
    p1.doubleTimer = 420;
    p1.cardTimer = 3000;
    for (int i = 0; i < 10; ++i) p1.positionHistory.push_back({301, static_cast<int16_t>(i % 6), 300.0f + i, 0.0f, 1, 1});
    Run();
    return Live(0).empty() ? nullptr : Live(0)[0];
  }
};

// It closes 5 percent of the way to its place each frame: 100 behind and 200
// above its owner, at the owner's own x and 100 above during the double's
// cards and the flurry; it faces as its owner does.
TEST_F(CompanionTest, ItFollowsItsOwner) {
  struct Case {
    int16_t ownerAction;
    int8_t facing;
    float x, y;
    float toX, toY;  // its place
  };
  const Case cases[] = {{0, 1, 400.0f, 50.0f, 380.0f, 200.0f},   {0, -1, 400.0f, 50.0f, 580.0f, 200.0f},
                        {704, 1, 400.0f, 50.0f, 480.0f, 100.0f}, {705, -1, 400.0f, 50.0f, 480.0f, 100.0f},
                        {706, 1, 400.0f, 50.0f, 480.0f, 100.0f}, {706, -1, 400.0f, 50.0f, 480.0f, 100.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.ownerAction << " facing " << int{c.facing});
    p1.projectiles->Clear();
    Pose(c.ownerAction);
    p1.facing = c.facing;
    Projectile* companion = Companion(c.x, c.y);
    Run();
    EXPECT_FLOAT_EQ(companion->x, c.x + (c.toX - c.x) * 0.05f);
    EXPECT_FLOAT_EQ(companion->y, c.y + (c.toY - c.y) * 0.05f);
    EXPECT_EQ(companion->facing, c.facing);
    EXPECT_EQ(companion->keepRunning, c.ownerAction == 704 || c.ownerAction == 705 ? 1 : 0);
    EXPECT_EQ(Live(811).size(), 1u) << "a spark of its trail";
    EXPECT_EQ(p1.doubleActive, 0);
  }
}

// Far B standing, crouching and in the air (412, 414, 416) at their frame 3
// set off a volley of six shots from where the companion floats, one a loop
// at its frame 2, three degrees apart from the first angle; each costs the
// owner 20 spirit. Then it follows again.
TEST_F(CompanionTest, VolleysFireSixShotsAtTheirAngles) {
  struct Case {
    int16_t ownerAction, volley;
    float first;
  };
  for (const Case& c : {Case{412, 836, -30.0f}, Case{414, 846, 10.0f}, Case{416, 847, -50.0f}}) {
    SCOPED_TRACE(c.ownerAction);
    p1.projectiles->Clear();
    p1.spirit = 1000;
    Projectile* companion = Companion();
    Pose(c.ownerAction, 3);
    Run();
    ASSERT_EQ(companion->action, c.volley);
    std::vector<float> angles;
    for (int i = 0; i < 200 && companion->action == c.volley; ++i) {
      const int16_t spirit = p1.spirit;
      Run();
      EXPECT_EQ(p1.doubleActive, 1);
      if (p1.spirit == spirit - 20) angles.push_back(p1.SpawnF(1));
    }
    const std::vector<float> expected = {c.first, c.first + 3, c.first + 6, c.first + 9, c.first + 12, c.first + 15};
    EXPECT_EQ(angles, expected);
    EXPECT_EQ(companion->action, 810);
    EXPECT_EQ(p1.SpawnF(0), 1000.0f);
    Run();
    EXPECT_EQ(p1.doubleActive, 0);
  }
}

// A hit on the owner ends the volley at once; the companion scatters
// nothing (only its shots still in flight break).
TEST_F(CompanionTest, AHitOnTheOwnerEndsTheVolley) {
  Projectile* companion = Companion();
  Pose(412, 3);
  Run(12);
  ASSERT_EQ(companion->action, 836);
  const size_t shots = Live(835).size();
  ASSERT_GT(shots, 0u);
  Pose(52);
  Run();
  EXPECT_EQ(companion->action, 810);
  EXPECT_EQ(Live(996).size(), 2 * shots);
  EXPECT_TRUE(Live(835).empty());
}

// A volley shot flies at 10 along its angle; what it meets sends it to its
// fading frame 2, an even clash ends it at once.
TEST_F(CompanionTest, VolleyShots) {
  struct Case {
    int32_t result;
    bool fades, ends;
  };
  const Case cases[] = {{HIT_NONE, false, false}, {HIT_LANDED, true, false}, {HIT_GUARDED, true, false},
                        {HIT_CLASH_LOST, true, false}, {HIT_GRAZED, true, false}, {HIT_CLASH_EVEN, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    p1.projectiles->Clear();
    Projectile* shot = Spawn(835, 500.0f, 200.0f, 1000.0f, -30.0f);
    Run();
    EXPECT_NEAR(shot->speedX, 10.0f * 0.866f, 0.01f);
    EXPECT_NEAR(shot->speedY, 5.0f, 0.01f);
    EXPECT_LT(shot->y, 200.0f);  // a negative angle runs down
    EXPECT_EQ(shot->hitsLeft, 1);
    shot->hitResult = c.result;
    Run();
    EXPECT_EQ(Alive(shot), !c.ends);
    if (Alive(shot)) {
      EXPECT_EQ(shot->frameIndex == 2, c.fades);
    }
  }
}

// Once the card has set the double's time the companion gives its place to
// the double: a new object on layer 0 at the owner's feet, which replays the
// owner's action, frame and place of ten recorded frames earlier, grey and
// half transparent.
TEST_F(CompanionTest, TheDoubleReplaysTheOwnerTenFramesLate) {
  p1.roundsLeft = 0;  // no round at stake: it costs nothing
  const Projectile* twin = Double();
  ASSERT_NE(twin, nullptr);
  EXPECT_TRUE(Live(810).empty());
  EXPECT_EQ(LayerActions(0), std::vector<int16_t>{0});
  for (int i = 0; i < 30; ++i) {
    p1.SetAnimationState(301, static_cast<int16_t>(i % 6), 0);
    p1.x = 500.0f + static_cast<float>(i);
    p1.facing = i % 2 == 0 ? 1 : -1;
    Frame();
    // The oldest of the ten it holds: frame i - 10 (the card's own ten first).
    const float x = i < 10 ? 300.0f + static_cast<float>(i) : 500.0f + static_cast<float>(i - 10);
    EXPECT_EQ(twin->x, x) << i;
    EXPECT_EQ(twin->action, 301);
    EXPECT_EQ(twin->frameIndex, (i < 10 ? i : i - 10) % 6) << i;
    if (i >= 10) {
      EXPECT_EQ(twin->facing, (i - 10) % 2 == 0 ? 1 : -1);
    }
  }
  EXPECT_EQ(twin->renderBlockOn, 1);
  EXPECT_EQ(twin->renderBlock.alpha, 128);
  EXPECT_EQ(twin->renderBlock.blend, 130);
  EXPECT_EQ(twin->keepRunning, 0);
  EXPECT_EQ(p1.doubleActive, 1);
}

// The double holds still through its owner's hit-stop and its owner's
// freeze of the opponent, while nothing is recorded, and reads on
// afterwards; a history without records leaves it as it stands.
TEST_F(CompanionTest, TheDoubleHoldsThroughHitStopAndFreeze) {
  p1.roundsLeft = 0;
  const Projectile* twin = Double();
  ASSERT_NE(twin, nullptr);
  for (int i = 0; i < 12; ++i) {
    p1.x = 700.0f + static_cast<float>(i);
    Frame();
  }
  ASSERT_EQ(twin->x, 701.0f);
  struct Hold {
    const char* what;
    int16_t hitStop, freeze;
  };
  for (const Hold& h : {Hold{"hit-stop", 3, 0}, Hold{"freeze", 0, 3}}) {
    SCOPED_TRACE(h.what);
    const float x = twin->x;
    const size_t records = p1.positionHistory.size();
    for (int i = 0; i < 3; ++i) {
      p1.hitStop = h.hitStop;
      p1.freezeTime = p1.freezeTimePrevious = h.freeze;
      p1.x += 50.0f;
      Frame();
      EXPECT_EQ(twin->x, x);
      EXPECT_EQ(p1.positionHistory.size(), records);
    }
    p1.hitStop = p1.freezeTime = p1.freezeTimePrevious = 0;
    const float next = p1.positionHistory.front().x;
    Frame();
    EXPECT_EQ(twin->x, next);
  }
  p1.positionHistory.clear();
  const float x = twin->x;
  Frame();
  EXPECT_EQ(twin->x, x);
  Frame();
  EXPECT_EQ(twin->x, p1.x);
}

// While a round is at stake the double is paid in spirit every frame and
// lasts as long as the spirit does, the owner's blows weighing less
// meanwhile; with none at stake it lasts its time. It ends at once when the
// card does. Either way the owner's blows weigh fully again and the object
// is the companion once more.
TEST_F(CompanionTest, TheDoublesCost) {
  struct Case {
    int8_t roundsLeft;
    int16_t cardTimer;
    int perFrame;
    float scale;
    int frames;  // updates it acts
  };
  const Case cases[] = {{2, 3000, 7, 0.4f, 143}, {1, 3000, 5, 0.5f, 200}, {0, 3000, 0, 1.0f, 421},
                        {2, 0, 7, 0.4f, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "rounds left " << int{c.roundsLeft} << " card " << c.cardTimer);
    p1.projectiles->Clear();
    p1.positionHistory.clear();
    p1.roundsLeft = c.roundsLeft;
    p1.spirit = 1000;
    p1.spiritBreakTime = 0;
    p1.damageScale = 1.0f;
    const Projectile* twin = Double();
    ASSERT_NE(twin, nullptr);
    p1.cardTimer = c.cardTimer;
    int frames = 0;  // updates it acted, the one that ended it too
    while (twin->action != 810 && frames < 1000) {
      const int16_t spirit = p1.spirit;
      Frame();
      ++frames;
      if (twin->action == 810) break;
      EXPECT_EQ(spirit - p1.spirit, c.perFrame);
      EXPECT_EQ(p1.damageScale, c.scale);
      // The time is the spirit left, less the frame the owner's move took.
      if (c.roundsLeft != 0) {
        EXPECT_EQ(p1.doubleTimer, p1.spirit - (p1.spirit > 0 ? 1 : 0));
      }
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(p1.damageScale, 1.0f);
    EXPECT_EQ(p1.doubleTimer, 0);
    if (c.roundsLeft == 2 && c.cardTimer > 0) {
      EXPECT_EQ(p1.spirit, 0);
    }
  }
}

// The double deals the recorded frames' hits: a new action brings the
// record's hits, a new frame clears the last result.
TEST_F(CompanionTest, TheDoubleTakesTheRecordsHits) {
  p1.roundsLeft = 0;
  Projectile* twin = const_cast<Projectile*>(Double());
  ASSERT_NE(twin, nullptr);
  p1.positionHistory.clear();
  p1.positionHistory.push_back({300, 1, 500.0f, 0.0f, 1, 1});
  twin->hitsLeft = 0;
  twin->hitResult = HIT_LANDED;
  Run();
  EXPECT_EQ(twin->hitsLeft, 1);
  EXPECT_EQ(twin->hitResult, HIT_NONE);
  twin->hitsLeft = 0;
  twin->hitResult = HIT_LANDED;
  Run();  // the same action and frame again
  EXPECT_EQ(twin->hitsLeft, 0);
  EXPECT_EQ(twin->hitResult, HIT_LANDED);
}

}  // namespace
