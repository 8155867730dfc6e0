#include <gtest/gtest.h>

#include <cmath>
#include <utility>
#include <vector>

#include "CaspenDuel.h"
#include "engine/Trig.h"

namespace {

using namespace caspentest;

// A body attack started out of a dash's slide keeps the slide and brakes it
// by 0.6; started without it, she stops dead. 307 always stops dead.
TEST(FighterCaspenAttacks, SlidingStart) {
  struct Case {
    int16_t action;
    int8_t sliding;
    float speedAfter;
  };
  const Case cases[] = {{300, 1, 7.4f}, {300, 0, 0.0f}, {303, 1, 7.4f}, {309, 1, 7.4f}, {310, 1, 7.4f},
                        {307, 1, 0.0f}, {400, 1, 0.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " sliding " << int{c.sliding});
    Duel duel;
    Caspen& f = duel.p1;
    f.SetAction(c.action);
    f.dashMomentum = c.sliding;
    f.speedX = 8.0f;
    f.UpdateAction();
    EXPECT_FLOAT_EQ(f.speedX, c.speedAfter);
  }
}

// The lunges: 303 at 25 entering 4, braking by 0.9 from there; 307 at 15
// entering 6, braking by 1.5 every frame; 309 at 20 entering 7, braking by
// 0.5 in its frames 10 and 11.
TEST(FighterCaspenAttacks, LungesAndTheirBrakes) {
  struct Case {
    int16_t action;
    int16_t lungeFrame;
    float lunge;
    int16_t brakeFrom;
    float brake;
  };
  for (const Case& c : {Case{303, 4, 25.0f, 4, 0.9f}, Case{307, 6, 15.0f, 0, 1.5f}, Case{309, 7, 20.0f, 10, 0.5f}}) {
    SCOPED_TRACE(c.action);
    Duel duel(900.0f);
    Caspen& f = duel.p1;
    f.SetAction(c.action);
    bool lunged = false;
    bool braked = false;
    for (int i = 0; i < 200 && f.action == c.action && !braked; ++i) {
      const bool brakes = lunged && f.frameIndex >= c.brakeFrom;
      const float before = f.speedX;
      f.UpdateAction();
      if (brakes) {
        braked = true;
        EXPECT_EQ(f.speedX, before - c.brake);
      } else if (!lunged && f.frameIndex == c.lungeFrame && f.tick == 0) {
        lunged = true;
        EXPECT_EQ(f.speedX, c.lunge);
      }
    }
    EXPECT_TRUE(braked);
  }
}

// The far air B shots kick her up and back as they shoot, for 200.
TEST(FighterCaspenAttacks, FarAirShotsKickBack) {
  for (const auto& [action, direction] : {std::pair<int16_t, float>{416, 0.0f}, {417, -20.0f}}) {
    SCOPED_TRACE(action);
    Duel duel;
    Caspen& f = duel.p1;
    StartFalling(f, 300.0f);
    f.SetAction(action);
    for (int i = 0; i < 100 && f.action == action && f.Spawned(821) == 0; ++i) duel.Frame();
    EXPECT_EQ(f.ParametersA(821), std::vector<float>{direction});
    EXPECT_EQ(f.speedX, -8.0f);
    EXPECT_EQ(f.speedY, 10.0f);
    EXPECT_EQ(f.gravity, 0.65f);
    EXPECT_EQ(f.spirit, 800);
  }
}

// The air attacks land into 10 as soon as the fall reaches the ground,
// whatever their frame.
TEST(FighterCaspenAttacks, AirAttacksLandAtOnce) {
  for (int16_t action : {304, 305}) {
    SCOPED_TRACE(action);
    Duel duel;
    Caspen& f = duel.p1;
    f.SetAction(action);
    f.SetFrame(2);
    f.y = 0.5f;
    f.speedX = 3.0f;
    f.gravity = 0.6f;
    f.UpdateAction();
    EXPECT_EQ(f.action, 10);
    EXPECT_EQ(f.y, 0.0f);
    EXPECT_EQ(f.speedX, 3.0f);
  }
}

// 305 hits twice: it arms again as it enters 5.
TEST(FighterCaspenAttacks, AirKickHitsTwice) {
  Duel duel;
  Caspen& f = duel.p1;
  StartFalling(f, 3000.0f);
  f.SetAction(305);
  int armings = 0;
  for (int i = 0; i < 60 && f.action == 305; ++i) {
    f.hitsLeft = 0;
    f.hitResult = HIT_LANDED;
    duel.Frame();
    if (f.hitsLeft == 1 && f.hitResult == HIT_NONE) ++armings;
  }
  EXPECT_EQ(armings, 2);
}

// Holding A through a far volley: seven shots at most, 100 and then 10 a
// shot on the ground, 20 in the air; letting go ends the repeats, and so
// does running out of spirit.
TEST(FighterCaspenAttacks, FarVolleysRepeatWhileAIsHeld) {
  struct Case {
    const char* name;
    bool air;
    uint8_t input;
    int hold;  // frames A is held; 0 all along
    int16_t spirit;
    std::vector<float> directions;
    int16_t spent;
  };
  const Case cases[] = {
      {"406 held", false, A, 0, 1000, {0, 0, 0, 0, 0, 0, 0}, 160},
      {"407 held", false, static_cast<uint8_t>(F | A), 0, 1000, {30, 20, 20, 20, 20, 20, 20}, 160},
      {"410 held", true, A, 0, 1000, {0, 0, 0, 0, 0, 0, 0}, 220},
      {"411 held", true, static_cast<uint8_t>(D | A), 0, 1000, {-20, -20, -20, -20, -20, -20, -20}, 220},
      {"406 let go", false, A, 1, 1000, {0}, 100},
      {"406 on 120 spirit", false, A, 0, 120, {0, 0, 0}, 120},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel({.air = c.air, .apart = 600.0f, .spirit = c.spirit});
    if (c.air) duel.p1.y = 3000.0f;
    for (int i = 0; i < 150; ++i) duel.Frame(c.hold == 0 || i < c.hold ? c.input : N);
    EXPECT_EQ(duel.p1.ParametersA(816), c.directions);
    EXPECT_EQ(c.spirit - duel.lowestSpirit, c.spent);
  }
}

// The spreads put out eight bullets in one update, paying 200; the air ones
// hop back on the shot and finish standing when they land early.
TEST(FighterCaspenAttacks, Spreads) {
  struct Case {
    int16_t action;
    bool air;
    int16_t eventFrame;
    float direction;
  };
  for (const Case& c : {Case{400, false, 5, 0.0f}, Case{401, false, 4, 20.0f}, Case{402, false, 4, 45.0f},
                        Case{404, true, 4, 0.0f}, Case{405, true, 4, -30.0f}}) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Caspen& f = duel.p1;
    if (c.air) StartFalling(f, 30.0f);
    f.SetAction(c.action);
    while (!(f.frameIndex == c.eventFrame && f.tick == 0)) duel.Frame();
    EXPECT_EQ(f.Spawned(804), 0);
    duel.Frame();
    EXPECT_EQ(f.ParametersA(804), std::vector<float>(8, c.direction));
    EXPECT_EQ(f.spirit, 800);
    if (c.air) {
      EXPECT_EQ(f.speedX, -4.0f);
      EXPECT_FLOAT_EQ(f.speedY, 9.0f);
      EXPECT_EQ(f.gravity, 0.65f);
    }
    for (int i = 0; i < 200 && f.action == c.action; ++i) duel.Frame();
    EXPECT_EQ(f.action, c.air ? 9 : c.action == 402 ? 2 : 0);
  }
}

// The far low B leaps back as it enters 2 and shoots as it enters 5; its
// last frames repeat until it lands.
TEST(FighterCaspenAttacks, LeapingShotRepeatsItsLastFramesUntilItLands) {
  Duel duel(600.0f);
  Caspen& f = duel.p1;
  f.SetAction(414);
  bool leapt = false;
  int maxFrame = 0;
  for (int i = 0; i < 300 && f.action == 414; ++i) {
    duel.Frame();
    if (f.action != 414) break;
    if (f.frameIndex == 2 && !leapt) {
      leapt = true;
      EXPECT_EQ(f.speedX, -6.0f);
      EXPECT_EQ(f.speedY, 17.5f);
    }
    maxFrame = std::max<int>(maxFrame, f.frameIndex);
  }
  EXPECT_TRUE(leapt);
  EXPECT_EQ(f.action, 10);
  EXPECT_EQ(f.y, 0.0f);
  EXPECT_EQ(f.ParametersA(821), std::vector<float>{-20.0f});
  EXPECT_GE(maxFrame, 10);
}

// The dives: a leap back, the flight to the screen's edge, the hang there,
// the dive, the landing's skid. 504 never dives flatter than 15 below the
// level, at 28, its picture tilted to match and set level again at the
// landing.
TEST(FighterCaspenAttacks, DivesReachTheEdgeThenDive) {
  struct Case {
    int16_t action;
    float opponentY;
    float diveAngle;  // 504's, below the level
  };
  for (const Case& c : {Case{502, 0.0f, 0.0f}, Case{503, 0.0f, 0.0f}, Case{504, 400.0f, 15.0f}}) {
    SCOPED_TRACE(c.action);
    InitTrigTable();
    Duel duel(400.0f);
    Caspen& f = duel.p1;
    duel.p2.y = c.opponentY;
    f.SetAction(c.action);
    bool hung = false;
    bool dived = false;
    for (int i = 0; i < 400 && f.action == c.action; ++i) {
      const bool hanging = f.frameIndex == 11;
      duel.Frame();
      if (hanging && f.frameIndex >= 11 && !hung) {
        hung = true;
        EXPECT_GT(f.y, 0.0f);
        EXPECT_FLOAT_EQ(f.x, f.viewLeft + 5.0f);
      }
      if (f.frameIndex == 14 && !dived) {
        dived = true;
        if (c.action == 504) {
          EXPECT_EQ(f.moveCounter3, -15);
          EXPECT_FLOAT_EQ(f.speedX, CosDegrees(c.diveAngle) * 28.0f);
          EXPECT_FLOAT_EQ(f.speedY, -SinDegrees(c.diveAngle) * 28.0f);
          EXPECT_EQ(f.renderBlockOn, 1);
        } else {
          EXPECT_EQ(f.speedY, c.action == 502 ? -20.0f : -30.0f);
        }
      }
    }
    EXPECT_TRUE(hung);
    EXPECT_TRUE(dived);
    EXPECT_EQ(f.action, 0);
    EXPECT_EQ(f.y, 0.0f);
    if (c.action == 504) {
      EXPECT_EQ(f.renderBlock.rotationZ, 0.0f);
    }
  }
}

// Aimed at an opponent well below, the dive is steeper than 15.
TEST(FighterCaspenAttacks, TheAimedDivePointsAtTheOpponentBelow) {
  InitTrigTable();
  Duel duel(100.0f);
  Caspen& f = duel.p1;
  f.SetAction(504);
  f.SetFrame(13);
  f.y = 300.0f;
  while (f.frameIndex == 13) duel.Frame();
  ASSERT_EQ(f.frameIndex, 14);
  EXPECT_LT(f.moveCounter3, -15);
  const float angle = RadiansToDegrees(Atan2Radians(f.speedY, f.speedX));
  EXPECT_LT(angle, -15.0f);
}

// A dive that lands during its flight back skips to its landing frames; a
// guarded dive recoils into 506; one that hit or whiffed lands.
TEST(FighterCaspenAttacks, DiveOutcomes) {
  struct Case {
    const char* name;
    int32_t result;
    int16_t after;
  };
  for (const Case& c : {Case{"guarded", HIT_GUARDED, 506}, Case{"hit", HIT_LANDED, 502},
                        Case{"clash", HIT_CLASH, 502}, Case{"grazed", HIT_GRAZED, 506}}) {
    SCOPED_TRACE(c.name);
    Duel duel;
    Caspen& f = duel.p1;
    f.SetAction(502);
    f.SetFrame(14);
    f.y = 200.0f;
    f.speedY = -20.0f;
    f.hitResult = c.result;
    f.UpdateAction();
    EXPECT_EQ(f.action, c.after);
  }
  Duel duel;
  Caspen& f = duel.p1;
  f.SetAction(502);
  f.SetFrame(5);
  f.y = 0.3f;
  f.speedY = 0.0f;
  f.UpdateAction();
  EXPECT_EQ(f.frameIndex, 15);
  EXPECT_EQ(f.y, 0.0f);
}

// 506 springs up and falls, 6 and 7 repeating until it lands on 8.
TEST(FighterCaspenAttacks, DiveRecoil) {
  Duel duel;
  Caspen& f = duel.p1;
  f.y = 100.0f;
  f.SetAction(506);
  duel.Frame();
  EXPECT_EQ(f.speedX, -5.0f);
  EXPECT_FLOAT_EQ(f.speedY, 15.0f - 0.8f);
  bool landed = false;
  for (int i = 0; i < 300 && f.action == 506; ++i) {
    const float wasY = f.y;
    duel.Frame();
    if (f.action == 506 && f.y > 0.0f) {
      EXPECT_LE(f.frameIndex, 7);
    }
    if (wasY > 0.0f && f.y == 0.0f && !landed) {
      landed = true;
      EXPECT_EQ(f.frameIndex, 8);
    }
  }
  EXPECT_TRUE(landed);
  EXPECT_EQ(f.action, 0);
}

// The dash strikes rush at 50 from frame 7; guarded there they stop short
// at 10; 513 rushes a second time.
TEST(FighterCaspenAttacks, DashStrikes) {
  struct Case {
    int16_t action;
    bool guarded;
    int rushes;
  };
  for (const Case& c : {Case{512, false, 1}, Case{513, false, 2}, Case{512, true, 1}}) {
    SCOPED_TRACE(testing::Message() << c.action << (c.guarded ? " guarded" : ""));
    Duel duel(900.0f);
    Caspen& f = duel.p1;
    f.SetAction(c.action);
    int rushes = 0;
    for (int i = 0; i < 300 && f.action == c.action; ++i) {
      const float before = f.speedX;
      duel.Frame();
      if (f.speedX == 50.0f && before != 50.0f) {
        ++rushes;
        if (c.guarded) {
          f.hitResult = HIT_GUARDED;
          duel.Frame();
          EXPECT_EQ(f.frameIndex, 8);
          EXPECT_LE(f.speedX, 10.0f);
        }
      }
    }
    EXPECT_EQ(rushes, c.rushes);
    EXPECT_EQ(f.action, 0);
  }
}

// The rising strikes climb at their launch speeds, slow in the air to no
// less than 3 forward, send a long fall back to their loop frame and land on
// their landing frame.
TEST(FighterCaspenAttacks, RisingStrikes) {
  struct Case {
    int16_t action;
    float launchX, launchY;
    int16_t landFrame;
    int16_t loopTo;
  };
  for (const Case& c : {Case{510, 4.5f, 6.0f, 18, 16}, Case{511, 12.0f, 8.0f, 22, 20}}) {
    SCOPED_TRACE(c.action);
    Duel duel(900.0f);
    Caspen& f = duel.p1;
    // Started high, so that the fall outlasts its frames.
    f.y = 400.0f;
    f.SetAction(c.action);
    bool launched = false;
    bool landed = false;
    std::vector<int16_t> loopsTo;
    for (int i = 0; i < 600 && f.action == c.action; ++i) {
      const float wasY = f.y;
      const int16_t wasFrame = f.frameIndex;
      duel.Frame();
      if (f.frameIndex == 3 && !launched) {
        launched = true;
        EXPECT_EQ(f.speedX, c.launchX);
        EXPECT_EQ(f.speedY, c.launchY);
      }
      if (launched && f.action == c.action && f.y > 0.0f && f.speedX < 3.0f) ADD_FAILURE() << "slower than 3";
      if (f.action == c.action && f.frameIndex < wasFrame && f.y > 0.0f) loopsTo.push_back(f.frameIndex);
      if (wasY > 0.0f && f.y == 0.0f && !landed) {
        landed = true;
        EXPECT_EQ(f.frameIndex, c.landFrame);
      }
    }
    EXPECT_TRUE(launched && landed);
    ASSERT_FALSE(loopsTo.empty());
    EXPECT_EQ(loopsTo, std::vector<int16_t>(loopsTo.size(), c.loopTo));
    EXPECT_EQ(f.Spawned(826), 1);
  }
}

}  // namespace
