#include <gtest/gtest.h>

#include <vector>

#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterStyle.h"
#include "engine/GameState.h"
#include "support/TestFighter.h"
#include "tests/battle/fighter/StyledFighter.h"

// The reactions 50..199 under the styles of two classes. Every action of the
// test pattern has 30 frames of one tick, so an update is a frame; motion is
// not integrated, so a test moves the fighter itself where a landing needs it.
namespace {

using styled::kFirstClass;
using styled::kSecondClass;
using styled::StyledFighter;
using styled::StyledPair;
using testsupport::FighterTestScope;

TEST(FighterReactions, GroundStaggersSlideBackRepeatAndEnd) {
  FighterTestScope scope;
  struct Case {
    int16_t action;
    int updates;  // until the action changes
    int16_t end;
    int16_t counterAfter;
  };
  const Case cases[] = {
      {50, 30, 0, 9},
      {64, 30, 2, 9},
      {65, 36, 0, 0},   // frames 1..7 again once (7 + 6 + 22 + 1), counter reset
      {140, 40, 0, 5},  // back from frame 3 five times (3 + 4 * 2 + 2 + 26 + 1)
      {144, 44, 0, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    StyledPair pair(kFirstClass);
    StyledFighter& f = pair.p1;
    f.actionCounter = 9;
    f.SetAction(c.action);
    EXPECT_EQ(f.RunWhile(c.action), c.updates);
    EXPECT_EQ(f.action, c.end);
    EXPECT_EQ(f.actionCounter, c.counterAfter);
  }
  // The slide starts at the row's speed and loses 0.6 a frame; pinned at the
  // wall the fighter hands it to the attacker, unless the blow was a bullet.
  for (const uint8_t guardFree : {1, 0}) {
    StyledPair pair(kSecondClass);
    StyledFighter& f = pair.p1;
    f.x = 40.0f;
    f.guardFree = guardFree;
    f.hitResult = HIT_LANDED;
    f.SetAction(52);
    f.UpdateAction();
    EXPECT_FLOAT_EQ(f.speedX, -11.4f);
    EXPECT_EQ(f.hitResult, HIT_NONE);
    EXPECT_FLOAT_EQ(f.pushOpponent, guardFree ? -11.4f * 0.75f : 0.0f);
  }
}

TEST(FighterReactions, GuardsFeedTheGaugeAndClearWhatTheirClassClears) {
  FighterTestScope scope;
  struct Case {
    const FighterStyle* style;
    int16_t action;
    float speedX;  // after the first update
    int16_t counter;
    int16_t latch;
  };
  const Case cases[] = {
      {&kFirstClass, 150, -8.4f, 33, 1},    // keeps its counter and the flash latch
      {&kSecondClass, 150, -8.4f, 0, 0},
      {&kSecondClass, 156, -12.4f, 0, 0},
      {&kSecondClass, 161, -12.4f, 0, 1},   // the second guard kind keeps the latch
      {&kSecondClass, 163, -8.4f, 33, 1},   // and its crouching rows the counter too
      {&kSecondClass, 158, -6.0f, 33, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    StyledPair pair(*c.style);
    StyledFighter& f = pair.p1;
    f.actionCounter = 33;
    f.guardFlashShown = 1;
    f.pendingGauge = 10.0f;
    f.y = c.action == 158 ? 300.0f : 0.0f;
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_FLOAT_EQ(f.speedX, c.speedX);
    EXPECT_EQ(f.actionCounter, c.counter);
    EXPECT_EQ(f.guardFlashShown, c.latch);
    EXPECT_EQ(f.pendingGauge, 11.0f);
  }
  StyledPair pair(kFirstClass);
  StyledFighter& f = pair.p1;
  f.pendingGauge = 999.5f;
  f.SetAction(155);
  EXPECT_EQ(f.RunWhile(155), 30);
  EXPECT_EQ(f.action, ACTION_CROUCH);
  EXPECT_EQ(f.pendingGauge, 1000.0f);
  // The air guard falls into a landing.
  f.SetAction(158);
  f.y = 3.0f;
  f.UpdateAction();
  f.speedY = -5.0f;
  f.UpdateAction();
  EXPECT_EQ(f.action, 10);
  EXPECT_EQ(f.y, 0.0f);
}

TEST(FighterReactions, APushGuardPaysOnceAndDrivesTheAttackerAwayAtEighteenFallingByOne) {
  FighterTestScope scope;
  StyledPair pair(kSecondClass);
  StyledFighter& f = pair.p1;
  f.speedX = -2.0f;
  f.SetAction(168);
  std::vector<float> pushes;
  for (int i = 0; i < 20; ++i) {
    f.UpdateAction();
    pushes.push_back(f.pushOpponent);
  }
  EXPECT_EQ(f.spirit, 750);
  for (int i = 0; i < 18; ++i) EXPECT_FLOAT_EQ(pushes[static_cast<size_t>(i)], -18.0f + i) << i;
  EXPECT_EQ(pushes[18], 0.0f);
  EXPECT_EQ(f.speedX, 0.0f);  // its own slide ran out
  EXPECT_EQ(f.RunWhile(168), 10);
  EXPECT_EQ(f.action, ACTION_CROUCH);
}

TEST(FighterReactions, LaunchesTakeTheBlowsSpeedAndLoopTheirClassesFrames) {
  FighterTestScope scope;
  struct Case {
    const FighterStyle* style;
    int16_t action;
    float speedY, hitSpeedY;
    float startY;  // before the first gravity step
    float gravity;
    int16_t loop;  // the frame after a full pass in the air
  };
  const Case cases[] = {
      {&kFirstClass, 70, 0.0f, 1.0f, 2.0f, 0.8f, 5},    // raised to 2
      {&kFirstClass, 70, 5.0f, 20.0f, 12.0f, 0.8f, 5},  // lowered to 12
      {&kSecondClass, 70, 0.0f, 1.0f, 6.0f, 0.8f, 7},
      {&kSecondClass, 70, 20.0f, 10.0f, 25.0f, 0.8f, 7},
      {&kSecondClass, 70, 3.0f, 4.0f, 7.0f, 0.8f, 7},
      {&kFirstClass, 72, 3.0f, 9.0f, 9.0f, 1.3f, 5},
      {&kFirstClass, 145, 3.0f, 9.0f, 14.0f, 0.5f, 5},
      {&kSecondClass, 145, 3.0f, 9.0f, 14.0f, 0.5f, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    StyledPair pair(*c.style);
    StyledFighter& f = pair.p1;
    f.y = 5000.0f;
    f.speedY = c.speedY;
    f.hitSpeedX = 4.0f;
    f.hitSpeedY = c.hitSpeedY;
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_FLOAT_EQ(f.speedY, c.startY - c.gravity);
    EXPECT_EQ(f.gravity, c.gravity);
    EXPECT_EQ(f.speedX, c.action == 145 ? -10.0f : -4.0f);
    f.speedY = 30.0f;  // rising fast, no apex pose
    f.Run(29);
    EXPECT_EQ(f.action, c.action);
    EXPECT_EQ(f.frameIndex, c.loop);
  }
}

TEST(FighterReactions, TheApexPoseComesAtTheClassesFrame) {
  FighterTestScope scope;
  // Rising slower than 2 in its apex frame, the fighter takes the next frame
  // and does nothing else that update: no fall, no step.
  struct Case {
    const FighterStyle* style;
    int16_t action;
    std::vector<int16_t> frames;  // after each update
    std::vector<bool> fell;       // whether the update ran the gravity step
  };
  const Case cases[] = {
      {&kFirstClass, 71, {1, 2, 3}, {true, false, true}},  // apex frame 1
      {&kSecondClass, 71, {1, 2, 3}, {true, true, false}},  // apex frame 2
      {&kFirstClass, 70, {1, 2, 3, 4, 5}, {true, true, true, false, true}},  // apex frame 3
  };
  for (const Case& c : cases) {
    StyledPair pair(*c.style);
    StyledFighter& f = pair.p1;
    f.y = 5000.0f;
    f.hitSpeedY = 1.5f;
    f.SetAction(c.action);
    std::vector<int16_t> frames;
    std::vector<bool> fell;
    for (size_t i = 0; i < c.frames.size(); ++i) {
      f.speedY = 1.5f;
      f.UpdateAction();
      frames.push_back(f.frameIndex);
      fell.push_back(f.speedY != 1.5f);
    }
    EXPECT_EQ(frames, c.frames) << c.action;
    EXPECT_EQ(fell, c.fell) << c.action;
  }
}

TEST(FighterReactions, KnockDownLandingsStoreTheirSpeedsSaturatedAndBounceOffTheWall) {
  FighterTestScope scope;
  StyledPair pair(kSecondClass);
  StyledFighter& f = pair.p1;
  f.y = 5.0f;
  f.hitSpeedX = 6.5f;
  f.hitSpeedY = -500.0f;
  f.SetAction(71);
  f.UpdateAction();
  EXPECT_EQ(f.action, 97);
  EXPECT_EQ(f.actionCounter, -650);
  EXPECT_EQ(f.actionCounter2, -32768);
  EXPECT_EQ(f.y, 0.0f);
  EXPECT_EQ(f.speedX, 0.0f);
  EXPECT_EQ(g_cameraShake, 2.0f);

  struct Wall {
    const FighterStyle* style;
    float x;
    float hitSpeedX;
    int16_t action;
    int effects;
  };
  const Wall walls[] = {
      {&kFirstClass, 40.0f, 15.0f, 76, 1},   // at the wall at 15: off it spinning, with the class's spark
      {&kSecondClass, 40.0f, 15.0f, 76, 0},  // no spark of its own
      {&kFirstClass, 40.0f, 14.9f, 74, 0},
      {&kFirstClass, 300.0f, 20.0f, 74, 0},  // away from the wall
  };
  for (const Wall& w : walls) {
    StyledPair bounce(*w.style);
    StyledFighter& g = bounce.p1;
    styled::knockDownEffects = 0;
    g.x = w.x;
    g.y = 500.0f;
    g.hitSpeedX = w.hitSpeedX;
    g.hitSpeedY = 20.0f;
    g.actionCounter = 7;
    g.SetAction(74);
    g.UpdateAction();
    EXPECT_EQ(g.action, w.action) << w.hitSpeedX;
    EXPECT_EQ(styled::knockDownEffects, w.effects);
    if (w.action != 76) continue;
    EXPECT_FLOAT_EQ(g.speedX, w.hitSpeedX * 0.25f);
    EXPECT_EQ(g.speedY, 15.0f);
    EXPECT_EQ(g.actionCounter, 0);
    // Spinning 30 a frame about a point 95 up, until it lands.
    g.UpdateAction();
    g.UpdateAction();
    EXPECT_EQ(g.renderBlock.rotationZ, 60.0f);
    EXPECT_EQ(g.pivotY, 95.0f);
    g.y = 1.0f;
    g.speedY = -1.0f;
    g.UpdateAction();
    EXPECT_EQ(g.action, 97);
    EXPECT_EQ(g.renderBlockOn, 0);
    EXPECT_EQ(g.renderBlock.rotationZ, 0.0f);
  }
}

TEST(FighterReactions, TheClassesKnockDownEffectFollowsItsLaunches) {
  FighterTestScope scope;
  struct Case {
    int16_t action;
    int effects;  // in the first two updates
  };
  for (const Case c : {Case{70, 1}, Case{71, 1}, Case{72, 0}, Case{145, 1}, Case{73, 1}}) {
    StyledPair pair(kFirstClass);
    StyledFighter& f = pair.p1;
    styled::knockDownEffects = 0;
    f.y = 5000.0f;
    f.hitSpeedY = 30.0f;
    f.SetAction(c.action);
    f.Run(2);
    EXPECT_EQ(styled::knockDownEffects, c.effects) << c.action;
  }
}

TEST(FighterReactions, StraightFlightsKeepTheirSpeedHoldTheirLastFrameAndSlamIntoSparks) {
  FighterTestScope scope;
  struct Pose {
    float hitSpeedX, hitSpeedY;
    int16_t frame;  // after the first update
  };
  for (const Pose c : {Pose{2.0f, 5.0f, 2}, Pose{0.0f, 5.0f, 3}, Pose{2.0f, 0.0f, 1}}) {
    StyledPair pair(kSecondClass);
    StyledFighter& f = pair.p1;
    f.y = 5000.0f;
    f.hitSpeedX = c.hitSpeedX;
    f.hitSpeedY = c.hitSpeedY;
    f.SetAction(73);
    f.UpdateAction();
    EXPECT_EQ(f.frameIndex, c.frame);
    f.Run(40);
    EXPECT_EQ(f.frameIndex, 29);  // held, not wrapped
    EXPECT_EQ(f.speedY, c.hitSpeedY);
    EXPECT_EQ(f.action, 73);
  }
  struct Slam {
    int16_t sparkCount;
    int large;
    int16_t after;
  };
  for (const Slam c : {Slam{25, 0, 25}, Slam{26, 1, 0}}) {
    StyledPair pair(kFirstClass);
    StyledFighter& f = pair.p1;
    f.y = 3.0f;
    f.hitSpeedX = 4.0f;
    f.hitSpeedY = -3.0f;
    f.sparkCount = c.sparkCount;
    f.SetAction(88);
    f.UpdateAction();
    EXPECT_EQ(f.action, 89);
    EXPECT_EQ(f.Spawned(996), 10);
    EXPECT_EQ(f.Spawned(995), c.large);
    EXPECT_EQ(f.sparkCount, c.after);
    EXPECT_EQ(g_cameraShake, 3.0f);
    for (const auto& spark : f.projectiles->layers[1]) EXPECT_EQ(spark->facing, 1);
  }
}

TEST(FighterReactions, TheSlamsBounceGivesBackItsLandingAboutTheClassesPivot) {
  FighterTestScope scope;
  struct Case {
    const FighterStyle* style;
    float pivotX, pivotY;
  };
  for (const Case c : {Case{&kFirstClass, -7.0f, 75.0f}, Case{&kSecondClass, 0.0f, 95.0f}}) {
    StyledPair pair(*c.style);
    StyledFighter& f = pair.p1;
    f.actionCounter = -800;
    f.actionCounter2 = -1200;
    f.SetAction(89);
    f.Run(3);
    EXPECT_EQ(f.frameIndex, 3);
    EXPECT_FLOAT_EQ(f.speedX, -2.0f);
    EXPECT_FLOAT_EQ(f.speedY, 12.0f);
    EXPECT_FLOAT_EQ(f.gravity, 0.7f);
    EXPECT_EQ(f.renderBlockOn, 1);
    EXPECT_EQ(f.pivotX, c.pivotX);
    EXPECT_EQ(f.pivotY, c.pivotY);
    f.y = 100.0f;
    f.UpdateAction();
    EXPECT_EQ(f.renderBlock.rotationZ, 40.0f);
    f.UpdateAction();  // frame 4: no spin, no fall
    EXPECT_EQ(f.renderBlock.rotationZ, 40.0f);
    EXPECT_FLOAT_EQ(f.speedY, 11.3f);
    f.SetFrame(3);
    f.y = 1.0f;
    f.speedY = -1.0f;
    f.UpdateAction();
    EXPECT_EQ(f.action, 97);
    EXPECT_EQ(f.renderBlockOn, 0);
  }
}

TEST(FighterReactions, TheFloorBounceSpillsSparksHopsAndEndsByWhetherTheFighterMayRise) {
  FighterTestScope scope;
  struct Case {
    const FighterStyle* style;
    int16_t action;
    uint8_t upright;
    int sparks;
    int16_t end;
  };
  const Case cases[] = {
      {&kFirstClass, 97, 1, 10, 98},
      {&kFirstClass, 97, 0, 10, 99},
      {&kFirstClass, 96, 1, 0, 0},  // no 96 in this class: played once, then standing
      {&kSecondClass, 96, 1, 10, 98},
      {&kSecondClass, 97, 0, 10, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action * 10 + c.upright);
    StyledPair pair(*c.style);
    StyledFighter& f = pair.p1;
    f.upright = c.upright;
    f.actionCounter = -800;
    f.actionCounter2 = -1200;
    f.SetAction(c.action);
    f.RunWhile(c.action);
    EXPECT_EQ(f.Spawned(996), c.sparks);
    EXPECT_EQ(f.action, c.end);
  }
  // The bounce takes half the stored landing speed, up; a roll chosen before
  // it overwrites the stored x speed.
  struct Bounce {
    const FighterStyle* style;
    int32_t stick;
    float speedX;
    std::vector<int16_t> frames;  // after updates 4.. while the bounce is in the air
  };
  const Bounce bounces[] = {
      {&kFirstClass, 0, -4.0f, {3, 3, 3, 5}},  // frame 4 sends it back to 3 until it lands on 5
      {&kFirstClass, 1, 0.005f, {3, 3, 3, 5}},
      {&kSecondClass, 0, -4.0f, {4, 5, 5, 6}},  // 3..5 in the air, 6 sent back to 5, landing on 6
  };
  for (const Bounce& b : bounces) {
    StyledPair pair(*b.style);
    StyledFighter& f = pair.p1;
    f.actionCounter = -800;
    f.actionCounter2 = -1200;
    f.stickX = b.stick;
    f.buttonB = b.stick ? 1 : 0;
    f.SetAction(97);
    f.Run(3);
    EXPECT_EQ(f.frameIndex, 3);
    EXPECT_FLOAT_EQ(f.speedX, b.speedX);
    EXPECT_FLOAT_EQ(f.speedY, 6.0f);
    EXPECT_EQ(f.gravity, 2.0f);
    std::vector<int16_t> frames;
    for (size_t i = 0; i < b.frames.size(); ++i) {
      f.UpdateAction();
      frames.push_back(f.frameIndex);
    }
    EXPECT_EQ(frames, b.frames);
    EXPECT_EQ(f.speedY, 0.0f);
  }
}

TEST(FighterReactions, LyingChoosesTheRollOrTheGetUp) {
  FighterTestScope scope;
  struct Case {
    int8_t facing;
    int32_t stickX;
    int32_t button;
    int16_t counter;
    int16_t next;
  };
  const Case cases[] = {
      {1, 1, 3, -650, 93},  {1, -1, 1, -650, 94}, {-1, -1, 1, -650, 93},
      {1, 1, 0, -650, 95},  // a direction without a button
      {1, 0, 0, 1, 93},     // a choice made during the bounce
      {1, 0, 0, 2, 94},
  };
  for (const Case& c : cases) {
    StyledPair pair(kFirstClass);
    StyledFighter& f = pair.p1;
    f.facing = c.facing;
    f.stickX = c.stickX;
    f.buttonD = c.button;
    f.actionCounter = c.counter;
    f.SetAction(98);
    f.RunWhile(98);
    EXPECT_EQ(f.action, c.next) << c.stickX << " " << c.button;
  }
  FighterStyle noChoice = kFirstClass;
  noChoice.reactions.lyingReadsRollInput = false;
  StyledPair pair(noChoice);
  pair.p1.stickX = 1;
  pair.p1.buttonA = 1;
  pair.p1.SetAction(98);
  pair.p1.RunWhile(98);
  EXPECT_EQ(pair.p1.action, 95);
}

TEST(FighterReactions, AKnockedOutFighterRisesForTheNextRoundOrIntoTheStoryComputersCard) {
  struct Case {
    const char* name;
    const FighterStyle* style;
    bool storyComputer;
    int8_t roundsLeft;
    uint8_t kind;
    uint8_t behaviour;
    int16_t frame;
    int16_t opponentAction;
    int16_t next;
  };
  const Case cases[] = {
      {"rises at frame 2", &kFirstClass, false, 1, 0, 0, 2, 0, 95},
      {"not yet at frame 1", &kFirstClass, false, 1, 0, 0, 1, 0, 99},
      {"no rounds left", &kFirstClass, false, 0, 0, 0, 2, 0, 99},
      {"the opponent still guards", &kFirstClass, false, 1, 0, 0, 2, 150, 99},
      {"card of kind 2", &kFirstClass, true, 3, 2, 1, 2, 0, 796},
      {"its final card", &kFirstClass, true, 3, 2, 5, 2, 0, 771},
      {"another class's second declaration", &kSecondClass, true, 3, 2, 5, 2, 0, 797},
      {"kind 2 waits for frame 2", &kSecondClass, true, 3, 2, 5, 1, 0, 99},
      {"kind 1 declares from frame 1", &kFirstClass, true, 3, 1, 0, 1, 0, 796},
      {"kind 0 only rises", &kSecondClass, true, 3, 0, 0, 2, 0, 95},
      {"kind 0 not at frame 1", &kSecondClass, true, 3, 0, 0, 1, 0, 99},
      {"an entry beyond the list", &kSecondClass, true, 12, 2, 0, 2, 0, 99},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FighterTestScope scope(c.storyComputer ? MODE_STORY : MODE_VS_PLAYER);
    StyledPair pair(*c.style);
    StyledFighter& f = pair.p2;
    f.isCpu = c.storyComputer ? 1 : 0;
    f.upright = 0;
    f.roundsLeft = c.roundsLeft;
    for (int i = 0; i < Fighter::kStoryCardEntries; ++i) {
      f.cardKind[i] = c.kind;
      f.cardBehaviour[i] = c.behaviour;
    }
    pair.p1.SetAction(c.opponentAction);
    f.SetAction(99);
    f.SetFrame(c.frame);
    f.UpdateAction();
    EXPECT_EQ(f.action, c.next);
    EXPECT_EQ(f.upright, c.next == 95 ? 1 : 0);
  }
  // Down for good: the lying frames loop from 2.
  FighterTestScope scope;
  StyledPair pair(kFirstClass);
  pair.p1.roundsLeft = 0;
  pair.p1.SetAction(99);
  pair.p1.Run(31);
  EXPECT_EQ(pair.p1.action, 99);
  EXPECT_EQ(pair.p1.frameIndex, 3);
}

TEST(FighterReactions, RollsHopOrSlideByClassAndFaceTheOpponentAtTheEnd) {
  FighterTestScope scope;
  // A hop: launched entering frame 3, the airborne frames 7..10 repeating
  // until it lands on 11.
  {
    StyledPair pair(kFirstClass);
    StyledFighter& f = pair.p1;
    f.SetAction(94);
    f.Run(3);
    EXPECT_FLOAT_EQ(f.speedX, -12.5f);
    EXPECT_FLOAT_EQ(f.speedY, 4.5f);
    EXPECT_FLOAT_EQ(f.gravity, 0.35f);
    f.Run(8);
    EXPECT_EQ(f.frameIndex, 7);
    f.y = 1.0f;
    f.speedY = -2.0f;
    f.UpdateAction();
    EXPECT_EQ(f.frameIndex, 11);
    EXPECT_EQ(f.speedX, 0.0f);
  }
  // A slide: its speed from the start of frame 2 until frame 14.
  {
    StyledPair pair(kSecondClass);
    StyledFighter& f = pair.p1;
    f.SetAction(93);
    f.Run(2);
    EXPECT_EQ(f.speedX, 0.0f);
    f.UpdateAction();
    EXPECT_EQ(f.speedX, 11.0f);
    f.Run(10);
    EXPECT_EQ(f.frameIndex, 13);
    EXPECT_EQ(f.speedX, 11.0f);
    f.UpdateAction();
    EXPECT_EQ(f.speedX, 0.0f);
  }
  // Standing or crouching at the end, and facing the opponent on the way.
  struct Exit {
    int16_t action;
    int16_t riseStand, riseCrouch;
    int32_t stickY;
    int16_t next;
  };
  const Exit exits[] = {
      {95, 0, 1, 0, 0}, {95, 0, 1, 1, 1}, {95, 3, 2, 0, 3}, {95, 3, 2, 1, 2},
      {93, 3, 2, 1, 1},  // the rolls keep stand and crouch
  };
  for (const Exit& e : exits) {
    FighterStyle s = kSecondClass;
    s.reactions.riseStand = e.riseStand;
    s.reactions.riseCrouch = e.riseCrouch;
    StyledPair pair(s);
    StyledFighter& f = pair.p1;
    f.x = 900.0f;  // beyond the opponent at 800
    f.stickY = e.stickY;
    f.SetAction(e.action);
    f.Run(29);
    EXPECT_EQ(f.facing, -1);
    f.UpdateAction();
    EXPECT_EQ(f.action, e.next);
  }
}

TEST(FighterReactions, AirRecoveriesLeapAndLoopTheClassesFrames) {
  FighterTestScope scope;
  struct Case {
    const FighterStyle* style;
    int16_t action;
    float speedX;
    int16_t loop;
  };
  const Case cases[] = {{&kFirstClass, 180, 8.0f, 7},
                        {&kFirstClass, 181, -8.0f, 5},
                        {&kSecondClass, 180, 8.0f, 8},
                        {&kSecondClass, 181, -8.0f, 10}};
  for (const Case& c : cases) {
    StyledPair pair(*c.style);
    StyledFighter& f = pair.p1;
    f.y = 5000.0f;
    f.EnableRenderBlock(0.0f, 95.0f, 0.0f);
    f.renderBlock.rotationZ = 120.0f;
    f.SetAction(c.action);
    f.UpdateAction();
    EXPECT_EQ(f.speedX, c.speedX);
    EXPECT_FLOAT_EQ(f.speedY, 12.5f - 0.75f);
    EXPECT_EQ(f.renderBlockOn, 0);
    EXPECT_EQ(f.renderBlock.rotationZ, 0.0f);
    f.Run(29);
    EXPECT_EQ(f.frameIndex, c.loop) << c.action;
    f.y = 2.0f;
    f.speedY = -3.0f;
    f.UpdateAction();
    EXPECT_EQ(f.action, 10);
  }
}

}  // namespace
