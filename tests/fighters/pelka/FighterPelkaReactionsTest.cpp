#include <gtest/gtest.h>

#include <vector>

#include "PelkaDuel.h"
#include "support/ReactionChecks.h"

namespace {

using namespace pelkatest;

// 70 adds the blow to her own rising speed and keeps the sum within 6..25.
TEST(FighterPelkaReactions, LaunchSpeedIsClamped) { testsupport::ExpectLaunchSpeedsClamped<Duel>(); }

// From a launch to her feet: the landing spills ten small items (and a large
// one past 25 sparks), bounces, lies, and rises as she asked: forward or back
// with a button rolls, nothing gets up in place; once the round is over she
// stays down.
TEST(FighterPelkaReactions, KnockDownChain) {
  const testsupport::KnockDownChain cases[] = {
      {N, 1, 30, {70, 97, 98, 95, 0}},
      {static_cast<uint8_t>(F | A), 1, 30, {70, 97, 98, 93, 0}},
      {static_cast<uint8_t>(B | Bt), 1, 30, {70, 97, 98, 94, 0}},
      {N, 0, 30, {70, 97, 99}},
  };
  testsupport::ExpectKnockDownChains<Duel>(cases);
}

// The bounce of 97 gives back half of the landing speed; asking for a roll
// before frame 3 overwrites the stored x speed, leaving almost none.
TEST(FighterPelkaReactions, KnockDownBounce) {
  for (uint8_t input : {N, static_cast<uint8_t>(F | A)}) {
    SCOPED_TRACE(int{input});
    Duel duel;
    Pelka& f = duel.p1;
    f.SetAction(97);
    f.work1 = 800;
    f.work2 = -1000;
    for (int frame = 0; frame < 100 && !(f.frameIndex == 3 && f.tick == 0); ++frame) {
      duel.Frame(input);
      ASSERT_EQ(f.action, 97);
    }
    EXPECT_EQ(f.speedX, input == N ? 4.0f : 0.005f);
    EXPECT_EQ(f.gravity, 2.0f);
  }
}

// The ground guards slide back by level, feed the card gauge a point a
// frame, and end standing or crouching; the guard that costs no spirit
// keeps the first work value.
TEST(FighterPelkaReactions, GroundGuards) {
  const testsupport::GroundGuard cases[] = {{150, -9.0f, 0, false},  {151, -10.0f, 0, false}, {152, -13.0f, 0, false},
                                            {154, -9.0f, 2, false},  {156, -13.0f, 2, false}, {160, -10.0f, 0, false},
                                            {163, -9.0f, 2, true},   {165, -13.0f, 2, true}};
  testsupport::ExpectGroundGuards<Duel>(cases);
}

// The air guard rises a little and falls: high up its animation ends in 9;
// reaching the ground it stands on 10.
TEST(FighterPelkaReactions, AirGuard) {
  Duel duel;
  Pelka& f = duel.p1;
  f.y = 600.0f;
  f.SetAction(158);
  f.UpdateAction();
  EXPECT_FLOAT_EQ(f.speedY, 8.0f - 0.75f);
  EXPECT_EQ(f.speedX, -6.0f);
  EXPECT_EQ(f.gravity, 0.75f);
  duel.PlayWhile(158);
  EXPECT_EQ(f.action, 9);

  f.SetAction(158);
  f.UpdateAction();
  f.y = 2.0f;
  f.speedY = -3.0f;
  f.UpdateAction();
  EXPECT_EQ(f.action, 10);
  EXPECT_EQ(f.y, 0.0f);
}

// The guard push pays 250 spirit and drives the attacker off at 18, 17 ...
TEST(FighterPelkaReactions, GuardPush) {
  Duel duel;
  Pelka& f = duel.p1;
  f.spirit = 1000;
  f.SetAction(167);
  std::vector<float> pushes;
  for (int i = 0; i < 3; ++i) {
    f.UpdateAction();
    pushes.push_back(f.pushOpponent);
  }
  EXPECT_EQ(pushes, (std::vector<float>{-18.0f, -17.0f, -16.0f}));
  EXPECT_EQ(f.spirit, 750);
}

// Down after the round: the story computer rises into its next card's
// declaration, or gets up for a phase without a card; a fighter with rounds
// left gets up once the opponent is free; with none it stays down.
TEST(FighterPelkaReactions, DownAfterTheRound) {
  const testsupport::DownAfterTheRound cases[] = {
      {MODE_STORY, 1, 1, 2, 0, 796},     {MODE_STORY, 1, 1, 1, 0, 796},     {MODE_STORY, 1, 1, 0, 0, 95},
      {MODE_VS_PLAYER, 0, 1, 2, 0, 95}, {MODE_VS_PLAYER, 0, 0, 0, 0, 99}};
  testsupport::ExpectDownAfterTheRound<Duel>(cases);
}

}  // namespace

namespace {

// Recovering in the air stops the tumble and leaps forward or back; high up
// the animation's end loops on the falling frames (8 forward, 10 back) until
// she lands on 10.
TEST(FighterPelkaReactions, AirRecovery) {
  const testsupport::AirRecovery cases[] = {{180, 8.0f, 8}, {181, -8.0f, 10}};
  testsupport::ExpectAirRecoveries<Duel>(cases);
}

}  // namespace
