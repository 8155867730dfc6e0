#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "DranetDuel.h"
#include "support/MissingPatternCheck.h"

namespace {

using namespace dranettest;

TEST(FighterDranetClass, Identity) {
  testsupport::FighterTestScope scope;
  FighterDranet f;
  EXPECT_STREQ(f.dataKey, "dranet");
  EXPECT_STREQ(f.fileKey, "02");
  EXPECT_EQ(f.imageCount, 637);
  EXPECT_EQ(f.portraitCount, 10);
  EXPECT_EQ(f.storyStage, 1);
  EXPECT_EQ(f.shadowOffsetY, -10.0f);
  const uint8_t stages[10] = {4, 4, 4, 4, 4, 4, 4, 1, 1, 3};
  EXPECT_EQ(std::memcmp(f.stageImageCounts, stages, sizeof stages), 0);
}

// The round reset clears every field of hers but the story overlay's.
TEST(FighterDranetClass, RoundReset) {
  Duel duel;
  Dranet& f = duel.p1;
  f.work1 = f.work2 = f.work3 = f.work4 = f.work5 = 7;
  f.guardEffectShown = 1;
  f.storyScene.timer = 5;
  f.storyScene.titleHold = 6;
  f.storyScene.overlayAlpha[1] = 200;
  f.sparkCount = 30;
  f.slowDownLevel = f.slowDownPhase = f.haltLevel = f.haltActive = 3;
  f.cardObjectActive = 1;
  f.distanceTimer = 40;
  f.cpuTimer = f.cpuPlan = f.cpuCardDelay = 2;
  f.ResetForRound();
  EXPECT_EQ(f.work1 | f.work2 | f.work3 | f.work4 | f.work5 | f.guardEffectShown, 0);
  EXPECT_EQ(f.storyScene.timer | f.storyScene.titleHold, 0);
  EXPECT_EQ(f.storyScene.overlayAlpha[1], 200);
  EXPECT_EQ(f.sparkCount | f.distanceTimer | f.cardObjectActive, 0);
  EXPECT_EQ(f.slowDownLevel | f.slowDownPhase | f.haltLevel | f.haltActive, 0);
  EXPECT_EQ(f.cpuTimer | f.cpuPlan | f.cpuCardDelay, 0);
}

// The slow-down freezes the opponent every second frame (the latch shows it
// the frame after), weakens her blows to three quarters and takes her spirit
// each frame by the rounds left, until the spirit is no longer above the
// cost; the cards that start it hold it for free.
TEST(FighterDranetClass, SlowDownFreezesEverySecondFrameAndDrainsSpirit) {
  struct Case {
    const char* name;
    int8_t roundsLeft;
    int16_t action;
    int16_t spirit;
    std::vector<int16_t> spirits;  // after each of five frames
    int16_t levelAfter;            // the spirit before the last frame's cost
  };
  const std::vector<Case> cases = {
      {"two rounds left: 8 a frame", 2, 0, 500, {492, 484, 476, 468, 460}, 468},
      {"one round left: 4 a frame", 1, 0, 500, {496, 492, 488, 484, 480}, 484},
      {"any other count: nothing", 3, 0, 500, {500, 500, 500, 500, 500}, 500},
      {"during its card: nothing", 2, 705, 500, {500, 500, 500, 500, 500}, 500},
      {"down to the cost: it stops", 2, 0, 24, {16, 8, 8, 8, 8}, 0},
      {"one round left at 4: it stops", 1, 0, 4, {4, 4, 4, 4, 4}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel;
    Dranet& f = duel.p1;
    f.roundsLeft = c.roundsLeft;
    f.spirit = c.spirit;
    f.spiritDelay = 1000;  // no refill in between
    if (c.action != 0) f.SetAction(c.action);
    f.slowDownLevel = 300;
    std::vector<int16_t> spirits;
    std::vector<int16_t> latched;
    for (int frame = 0; frame < 5; ++frame) {
      duel.Frame();
      spirits.push_back(f.spirit);
      latched.push_back(f.freezeTimePrevious);
    }
    EXPECT_EQ(spirits, c.spirits);
    EXPECT_EQ(f.slowDownLevel, c.levelAfter);
    if (c.levelAfter > 0) {
      EXPECT_EQ(latched, (std::vector<int16_t>{0, 1, 0, 1, 0}));
      EXPECT_EQ(f.damageScale, 0.75f);
    } else {
      EXPECT_EQ(f.damageScale, 1.0f);
    }
  }
}

// The frame the spirit runs short still freezes on its phase and weakens
// her blows; the next one does neither.
TEST(FighterDranetClass, SlowDownEndsTheFrameAfterItsSpiritRanShort) {
  Duel duel;
  Dranet& f = duel.p1;
  f.roundsLeft = 2;
  f.spirit = 8;
  f.slowDownLevel = 100;
  f.UpdateAfterMove();
  EXPECT_EQ(f.slowDownLevel, 0);
  EXPECT_EQ(f.spirit, 8);
  EXPECT_EQ(f.freezeTime, 1);
  EXPECT_EQ(f.damageScale, 0.75f);
  f.freezeTime = 0;
  f.UpdateAfterMove();
  EXPECT_EQ(f.freezeTime, 0);
  EXPECT_EQ(f.damageScale, 1.0f);
}

// While the halt runs she cannot be hit and grazes the rest, the opponent
// stays frozen and grey, and her spirit drains by the rounds left; during
// its cards the level holds for nothing. It ends the frame after the spirit
// ran short: the opponent's colour and guard come back, its own render
// block stays on.
TEST(FighterDranetClass, HaltHoldsTheOpponentGreyWhileHerSpiritLasts) {
  struct Case {
    const char* name;
    int8_t roundsLeft;
    int16_t action;
    int16_t spirit;
    int16_t spiritAfter;
    int16_t levelAfter;
    bool holds;  // freeze and grey this frame
  };
  const Case cases[] = {
      {"two rounds left", 2, 0, 500, 492, 500, true},    {"one round left", 1, 0, 500, 495, 500, true},
      {"at the cost", 1, 0, 5, 5, 0, true},              {"during 704", 2, 704, 500, 500, 300, false},
      {"during 706", 1, 706, 500, 500, 300, false},      {"any other count", 3, 0, 500, 500, 500, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel;
    Dranet& f = duel.p1;
    Dranet& o = duel.p2;
    f.roundsLeft = c.roundsLeft;
    f.spirit = c.spirit;
    if (c.action != 0) f.SetAction(c.action);
    f.haltLevel = 300;
    f.haltActive = 1;
    f.UpdateAfterMove();
    EXPECT_EQ(f.invulnerableTime, 2);
    EXPECT_EQ(f.actionTimer, 2);
    EXPECT_EQ(f.spirit, c.spiritAfter);
    EXPECT_EQ(f.haltLevel, c.levelAfter);
    EXPECT_EQ(f.freezeTime, c.holds ? 2 : 0);
    EXPECT_EQ(o.renderBlockOn, c.holds ? 1 : 0);
    EXPECT_EQ(o.renderBlock.blend, c.holds ? 130 : 0);
  }
  Duel duel;
  Dranet& f = duel.p1;
  f.roundsLeft = 2;
  f.spirit = 8;
  f.haltLevel = 8;
  f.haltActive = 1;
  duel.p2.guardLock = 40;
  f.UpdateAfterMove();
  EXPECT_EQ(f.haltLevel, 0);
  EXPECT_EQ(f.haltActive, 1);
  f.UpdateAfterMove();
  EXPECT_EQ(f.haltActive, 0);
  EXPECT_EQ(duel.p2.guardLock, 0);
  EXPECT_EQ(duel.p2.renderBlock.blend, 0);
  EXPECT_EQ(duel.p2.renderBlockOn, 1);
  EXPECT_EQ(f.invulnerableTime, 2);
  f.invulnerableTime = 0;
  f.UpdateAfterMove();
  EXPECT_EQ(f.invulnerableTime, 0);
}

// The guard effect comes as a guard action starts, in front of her by the
// guard's height, white and turned 50 about y, carrying that render block;
// not on later frames of the guard, nor again before the effect frees it.
TEST(FighterDranetClass, GuardEffectOnlyAsTheGuardStarts) {
  struct Case {
    int16_t action;
    bool spawns;
    float front, height;
  };
  const Case cases[] = {{150, true, 30.0f, 94.0f},  {153, true, 30.0f, 94.0f},  {154, true, 70.0f, 60.0f},
                        {157, true, 70.0f, 60.0f},  {158, true, 57.0f, 100.0f}, {149, false, 0.0f, 0.0f},
                        {159, false, 0.0f, 0.0f},   {0, false, 0.0f, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Dranet& f = duel.p1;
    f.x = 400.0f;
    f.y = 20.0f;
    f.facing = -1;
    f.spawnRender.scaleX = 3.0f;
    f.SetAction(c.action);
    f.UpdateAfterMove();
    const std::vector<const Projectile*> effects = f.SpawnedOf(817);
    ASSERT_EQ(effects.size(), c.spawns ? 1u : 0u);
    if (!c.spawns) continue;
    EXPECT_EQ(effects[0]->x, 400.0f - c.front);
    EXPECT_EQ(effects[0]->y, 20.0f + c.height);
    EXPECT_EQ(effects[0]->facing, -1);
    EXPECT_EQ(effects[0]->renderBlockOn, 1);
    EXPECT_EQ(effects[0]->renderBlock.scaleX, 1.0f);
    EXPECT_EQ(effects[0]->renderBlock.rotationY, 50.0f);
    // A later frame of the guard: nothing, even once freed.
    f.guardEffectShown = 0;
    f.tick = 1;
    f.UpdateAfterMove();
    EXPECT_EQ(f.Spawned(817), 1);
    // The guard entered anew, but not yet freed: nothing either.
    f.guardEffectShown = 1;
    f.SetAction(c.action);
    f.UpdateAfterMove();
    EXPECT_EQ(f.Spawned(817), 1);
  }
}

// 320 apart counts as near; beyond it the timer climbs by one a frame to
// 60; beyond 540 it is 60 at once.
TEST(FighterDranetClass, DistanceTimer) {
  struct Case {
    float apart;
    int16_t start, afterOne;
  };
  const Case cases[] = {{320.0f, 30, 0}, {-320.5f, 0, 1}, {541.0f, 0, 60}, {-400.0f, 60, 60}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.apart);
    Duel duel;
    Dranet& f = duel.p1;
    f.x = duel.p2.x + c.apart;
    f.distanceTimer = c.start;
    f.UpdateAfterMove();
    EXPECT_EQ(f.distanceTimer, c.afterOne);
  }
}

// Pattern data without her own actions and objects (those from 200 on but
// the declarations), or with a single frame of each, never breaks a move of
// hers: each ends or keeps a frame bound, and her objects with it.
TEST(FighterDranetClass, MissingActionsOrFramesNeverBreakHerMoves) {
  testsupport::ExpectMovesSurviveMissingPattern<Duel>(DranetPatternActions());
}

}  // namespace
