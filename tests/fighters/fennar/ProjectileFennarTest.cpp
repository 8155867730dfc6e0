#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <vector>

#include "FennarObjects.h"
#include "battle/objects/RenderBlock.h"

namespace {

using namespace fennartest;

using ProjectileFennar = FennarObjects;

// An object of the owner, gone or not, by action.
int CountOf(const Fighter& f, int16_t action) { return static_cast<int>(testsupport::SpawnedOf(f, action).size()); }

// A shot still starting up when its fighter is struck is lost and pays three
// sparks, and the large one first once more than 25 have reached the
// opponent; from frame 2 on it plays out.
TEST_F(ProjectileFennar, ShotsBreakIntoSparksWhileStartingUp) {
  struct Case {
    int16_t action;
    int16_t frame;
    int16_t sparks;
    bool breaks;
  };
  const Case cases[] = {{800, 0, 10, true}, {800, 1, 26, true}, {806, 1, 25, true},
                        {837, 0, 30, true}, {835, 2, 30, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " frame " << c.frame << " sparks " << c.sparks);
    p1.projectiles->Clear();
    p1.sparkCount = c.sparks;
    Pose(50);
    Projectile* shot = Spawn(c.action, 480.0f, 200.0f, 0.0f, 10.0f);
    shot->SetFrame(c.frame);
    Run();
    EXPECT_EQ(Alive(shot), !c.breaks);
    EXPECT_EQ(CountOf(p1, 996), c.breaks ? 3 : 0);
    EXPECT_EQ(CountOf(p1, 995), c.breaks && c.sparks > 25 ? 1 : 0);
    EXPECT_EQ(p1.sparkCount, c.breaks && c.sparks > 25 ? 0 : c.sparks);
  }
}

// A bullet speeds up by 0.1 an update along its angle and bursts where it
// meets something: stopped in frame 2 on a hit, a guard, a lost clash or a
// graze; gone the update after an even clash; flying on, spent, after a
// clash with a blow.
TEST_F(ProjectileFennar, BulletsSpeedUpAndBurst) {
  struct Case {
    int32_t result;
    bool burst;
    bool alive;
  };
  const Case cases[] = {{HIT_LANDED, true, true},    {HIT_GUARDED, true, true},    {HIT_CLASH_LOST, true, true},
                        {HIT_GRAZED, true, true},    {HIT_CLASH_EVEN, false, false}, {HIT_CLASH, false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.result);
    p1.projectiles->Clear();
    Projectile* shot = Spawn(800, 480.0f, 200.0f, 0.0f, 10.0f);
    Run();
    const float first = shot->speedX;
    Run();
    EXPECT_NEAR(shot->speedX - first, 0.1f, 1e-4f);
    ASSERT_EQ(shot->frameIndex, 1);
    shot->hitResult = c.result;
    Run();
    ASSERT_EQ(Alive(shot), c.alive);
    if (!c.alive) continue;
    EXPECT_EQ(shot->frameIndex, c.burst ? 2 : 1);
    EXPECT_EQ(shot->speedX == 0.0f, c.burst);
  }
}

// A falling bullet of the rain bursts only once it is a step below the
// ground line: its test adds the fall its step takes away.
TEST_F(ProjectileFennar, RainBulletsBurstBelowTheGround) {
  Projectile* shot = Spawn(835, 480.0f, 100.0f, -90.0f, 10.0f);
  float lastY = shot->y;
  for (int i = 0; i < 100 && shot->frameIndex < 2; ++i) {
    lastY = shot->y;
    Run();
  }
  ASSERT_EQ(shot->frameIndex, 2);
  EXPECT_LT(lastY, 0.0f);
  EXPECT_LE(lastY + shot->spawnRecord.F(1), 10.0f + 0.1f * 20.0f);
  EXPECT_EQ(shot->speedY, 0.0f);
}

// A beam flies its first leg at 10 along the first angle for as many ticks
// as its record says, stops, then speeds up by 1 an update along the second
// angle, leaving a segment of its speed at each update.
TEST_F(ProjectileFennar, BeamsTurnAndLeaveSegments) {
  Projectile* beam = Spawn(806, 480.0f, 200.0f, 90.0f, 4.0f);
  beam->spawnRecord.SetF(2, 0.0f);
  std::vector<float> ys;
  for (int i = 0; i < 4; ++i) {
    Run();
    ys.push_back(beam->y);
  }
  // Angle 90 on a step is straight down the screen.
  EXPECT_EQ(ys, (std::vector<float>{190.0f, 180.0f, 170.0f, 160.0f}));
  Run();
  EXPECT_EQ(beam->frameIndex, 1);
  std::vector<float> segments;
  for (int i = 0; i < 4; ++i) {
    Run();
    segments.push_back(p1.spawnRecord.F(1));
  }
  EXPECT_EQ(segments, (std::vector<float>{20.0f, 30.0f, 40.0f, 50.0f}));
  EXPECT_EQ(p1.spawnRecord.F(0), 0.0f);
  EXPECT_GE(CountOf(p1, 807), 4);
}

// A barrier widens in frames 0 to 5 and counts the shots it cancels (even
// clashes) only from frame 6 on, ten at most; a clash while it widens is
// counted once it reaches frame 6. After its passes of the held frames it
// narrows away.
TEST_F(ProjectileFennar, BarriersCountFromFrameSix) {
  Projectile* barrier = Spawn(808);
  Run();
  barrier->hitResult = HIT_CLASH_EVEN;
  Run();
  EXPECT_EQ(p1.absorbedCount, 0);
  while (barrier->frameIndex < 6) Run();
  EXPECT_EQ(p1.absorbedCount, 0);
  Run();
  EXPECT_EQ(p1.absorbedCount, 1);
  EXPECT_EQ(barrier->renderBlock.scaleX, 1.5f);
  for (int i = 0; i < 14; ++i) {
    barrier->hitResult = HIT_CLASH_EVEN;
    Run();
    EXPECT_EQ(barrier->hitResult, HIT_NONE);
  }
  EXPECT_EQ(p1.absorbedCount, 10);
  // Other outcomes count nothing.
  p1.absorbedCount = 3;
  barrier->hitResult = HIT_LANDED;
  Run();
  EXPECT_EQ(p1.absorbedCount, 3);
  EXPECT_LT(RunUntilGone(barrier), 200);
}

// A fennar whose own objects put out still ones once told to: a release's
// shots stay where they were made and can be counted.
struct CountingOwner : Fennar {
  explicit CountingOwner(int8_t newSide) : Fennar(newSide, false) {}
  std::unique_ptr<Projectile> CreateProjectile() override {
    if (stillChildren) return std::make_unique<testsupport::StillObject>(this);
    return FighterFennar::CreateProjectile();
  }
  bool stillChildren = false;
};

// The releases fire what the barriers soaked up: the beam release three
// more, the bullet rain twice as many and six more, the pillar rain three
// more. The count is cleared as the release comes out; its fighter struck,
// the shots left are lost.
TEST(ProjectileFennarReleases, ReleasesPayBackTheAbsorbedShots) {
  InitTrigTable();
  struct Case {
    int16_t release;
    int16_t shot;
    int16_t absorbed;
    int fired;
  };
  const Case cases[] = {{833, 806, 10, 13}, {834, 835, 10, 26}, {836, 837, 10, 13},
                        {833, 806, 0, 3},   {834, 835, 0, 6},   {836, 837, 4, 7}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.release << " on " << c.absorbed);
    testsupport::FighterTestScope scope;
    CountingOwner p1{0};
    CountingOwner p2{1};
    p1.SetOpponent(&p2);
    p2.SetOpponent(&p1);
    p1.absorbedCount = c.absorbed;
    p1.SpawnProjectile(c.release, 600.0f, 100.0f, 1, 1);
    p1.projectiles->Update();
    EXPECT_EQ(p1.absorbedCount, 0);
    p1.stillChildren = true;
    for (int i = 0; i < 2000; ++i) p1.projectiles->Update();
    EXPECT_EQ(CountOf(p1, c.shot), c.fired);
    EXPECT_EQ(CountOf(p1, c.release), 0);
  }
  // Struck after its first shot, the beam release fires no more.
  testsupport::FighterTestScope scope;
  CountingOwner p1{0};
  CountingOwner p2{1};
  p1.SetOpponent(&p2);
  p2.SetOpponent(&p1);
  p1.absorbedCount = 5;
  p1.SpawnProjectile(833, 600.0f, 100.0f, 1, 1);
  p1.stillChildren = true;
  for (int i = 0; i < 2000 && CountOf(p1, 806) == 0; ++i) p1.projectiles->Update();
  p1.SetAction(50);
  for (int i = 0; i < 2000; ++i) p1.projectiles->Update();
  EXPECT_EQ(CountOf(p1, 806), 1);
}

// A crawler runs along the floor to the far edge of the view, up it, back
// along the top, down the near edge and along the floor again, a trail at
// each repeat of its frames; its sixth change of side ends it.
TEST_F(ProjectileFennar, CrawlersGoRoundTheView) {
  for (int8_t facing : {1, -1}) {
    SCOPED_TRACE(int{facing});
    p1.projectiles->Clear();
    Projectile* crawler = Spawn(823, 640.0f, 0.0f, 0.0f, 0.0f, facing, 0);
    std::vector<int16_t> sides;
    std::set<float> trails;
    int updates = 0;
    for (; Alive(crawler) && updates < 2000; ++updates) {
      Run();
      for (const Projectile* trail : Live(822)) trails.insert(trail->spawnRecord.F(0));
      if (!Alive(crawler)) break;
      if (sides.empty() || sides.back() != crawler->frameIndex) sides.push_back(crawler->frameIndex);
      const float farEdge = facing == 1 ? p1.viewRight : p1.viewLeft;
      const float nearEdge = facing == 1 ? p1.viewLeft : p1.viewRight;
      if (crawler->frameIndex == 2) {
        EXPECT_EQ(crawler->x, farEdge);
      }
      if (crawler->frameIndex == 3) {
        EXPECT_EQ(crawler->y, p1.viewTop);
      }
      if (crawler->frameIndex == 4) {
        EXPECT_EQ(crawler->x, nearEdge);
      }
    }
    EXPECT_FALSE(Alive(crawler));
    EXPECT_EQ(sides, (std::vector<int16_t>{0, 1, 2, 3, 4, 1, 2, 3}));
    EXPECT_EQ(trails, (std::set<float>{-180.0f, -90.0f, 0.0f, 90.0f}));
  }
}

// The card that put a crawler out, played again, ends it as it reaches its
// frame 3.
TEST_F(ProjectileFennar, ACrawlerEndsWithTheSameCardPlayedAgain) {
  Projectile* crawler = Spawn(819, 640.0f, 0.0f, 0.0f, 0.0f, 1, 0);
  Run(5);
  Pose(702, 2);
  Run();
  EXPECT_TRUE(Alive(crawler));
  Pose(702, 3);
  Run();
  EXPECT_FALSE(Alive(crawler));
}

// The chasers and the bouncer keep their owner's flags up while they live
// and lower them as they go; the first chaser acts through every freeze of
// its owner, the second and the bouncer only through the card's own.
TEST_F(ProjectileFennar, ChasersAndTheBouncerKeepTheirFlags) {
  struct Case {
    int16_t action;
    bool chaser;
    bool keepsRunningAfter;
  };
  for (const Case& c : {Case{813, true, true}, Case{814, true, false}, Case{815, false, false}}) {
    SCOPED_TRACE(c.action);
    p1.projectiles->Clear();
    p1.freezeTime = 10;
    Projectile* p = p1.SpawnProjectileUnfrozen(c.action, 580.0f, 120.0f, 1, 0, false, true);
    Run();
    EXPECT_EQ(c.chaser ? p1.chaserActive : p1.bouncerActive, 1);
    EXPECT_EQ(p->keepRunning, 1);
    p1.freezeTime = 0;
    Run();
    EXPECT_EQ(p->keepRunning != 0, c.keepsRunningAfter);
    RunUntilGone(p);
    EXPECT_EQ(c.chaser ? p1.chaserActive : p1.bouncerActive, 0);
  }
}

// The bouncer turns at the edges of the view (strictly past them), and
// after its fifth bounce on the ground it plays out.
TEST_F(ProjectileFennar, TheBouncerTurnsAtTheEdgesAndBouncesFiveTimes) {
  Projectile* bouncer = Spawn(815, 1000.0f, 120.0f, 0.0f, 0.0f, 1, 0);
  bouncer->keepRunning = 0;
  while (bouncer->frameIndex < 2) Run();
  bool turned = false;
  float last = bouncer->x;
  int16_t bounces = bouncer->work[0];  // kept here: the object ends in the loop
  for (int i = 0; i < 2000 && Alive(bouncer); ++i) {
    Run();
    if (!Alive(bouncer)) break;
    if (bouncer->x < last) turned = true;
    last = bouncer->x;
    bounces = bouncer->work[0];
    EXPECT_LE(bouncer->x, p1.viewRight + 12.0f);
  }
  EXPECT_TRUE(turned);
  EXPECT_EQ(bounces, 5);
  // Exactly on the edge it keeps its way.
  Projectile* edge = Spawn(815, p1.viewRight, 200.0f, 0.0f, 0.0f, 1, 0);
  edge->SetFrame(3);
  edge->speedX = 6.0f;
  Run();
  EXPECT_EQ(edge->speedX, 6.0f);
}

// The puller draws the opponent toward it, 0.1 harder each update up to 8,
// and stops when its card ends.
TEST_F(ProjectileFennar, ThePullerDrawsTheOpponentIn) {
  p2.x = 900.0f;
  p2.facing = -1;
  Pose(703);
  Projectile* puller = Spawn(816, 606.0f, 140.0f);
  while (puller->frameIndex < 2) Run();
  std::vector<float> pulls;
  for (int i = 0; i < 3; ++i) {
    Run();
    pulls.push_back(p1.pushOpponent);
  }
  EXPECT_EQ(pulls, (std::vector<float>{0.1f * 1.0f, 0.1f * 2.0f, 0.1f * 3.0f}));
  for (int i = 0; i < 100; ++i) Run();
  EXPECT_FLOAT_EQ(p1.pushOpponent, 8.0f);
  Pose(0);
  Run();
  Run();
  EXPECT_EQ(p1.pushOpponent, 0.0f);
  EXPECT_LT(RunUntilGone(puller), 100);
}

// The load a gap drops falls as its frame 6 comes and lands a step early,
// exactly on the ground, shaking the stage.
TEST_F(ProjectileFennar, TheDroppedLoadLandsOnTheGround) {
  Projectile* gap = Spawn(810, 640.0f, 380.0f);
  while (CountOf(p1, 811) == 0 && Alive(gap)) Run();
  ASSERT_EQ(CountOf(p1, 811), 1);
  const Projectile* load = p1.projectiles->layers[1].back().get();
  EXPECT_EQ(load->y, 160.0f);
  for (int i = 0; i < 200 && load->frameIndex < 6; ++i) Run();
  EXPECT_EQ(load->speedY, -18.0f);
  for (int i = 0; i < 200 && load->frameIndex < 7; ++i) Run();
  EXPECT_EQ(load->frameIndex, 7);
  EXPECT_EQ(load->y, 0.0f);
  EXPECT_EQ(load->speedY, 0.0f);
}

// The card-time ring of a card already over goes at once; the glows of
// getting up follow their fighter early (989) or late (988) in the rise.
TEST_F(ProjectileFennar, CommonObjects) {
  p1.cardTimer = 0;
  Projectile* ring = Spawn(997);
  Run();
  EXPECT_FALSE(Alive(ring));

  Pose(93, 5);
  Projectile* early = Spawn(989, 480.0f, 0.0f);
  Projectile* late = Spawn(988, 480.0f, 0.0f);
  p1.x = 500.0f;
  Run();
  EXPECT_EQ(early->x, 500.0f);
  EXPECT_EQ(late->x, 480.0f);
  Pose(93, 11);
  p1.x = 520.0f;
  Run();
  EXPECT_EQ(early->x, 500.0f);
  EXPECT_EQ(late->x, 520.0f);
}

// The guard flash of a fighter that never set its spawn render comes out
// on a neutral block.
TEST_F(ProjectileFennar, TheFirstGuardFlashStartsNeutral) {
  Pose(150);
  p1.UpdateAfterMove();
  const std::vector<const Projectile*> flashes = SpawnedOf(p1, 830);
  ASSERT_EQ(flashes.size(), 1u);
  EXPECT_EQ(flashes[0]->renderBlockOn, 1);
  const RenderBlock& block = flashes[0]->renderBlock;
  EXPECT_EQ(block.alpha, 255);
  EXPECT_EQ(block.red, 255);
  EXPECT_EQ(block.scaleX, 1.0f);
  EXPECT_EQ(block.scaleY, 1.0f);
  EXPECT_EQ(block.rotationY, 0.0f);
}

}  // namespace
