#include <gtest/gtest.h>

#include <vector>

#include "BerritDuel.h"
#include "support/MovementChecks.h"

namespace {

using namespace berrittest;

// Nothing changes in an update held by its own hit-stop or the opponent's
// freeze, not even the tick or the action counter.
TEST(FighterBerritMovement, HeldUpdatesChangeNothing) {
  testsupport::ExpectHeldUpdatesChangeNothing<Duel>(&FighterBerrit::actionCounter);
}

// A jump becomes its high form on the high-jump command of the frame, or
// when it starts out of a dash.
TEST(FighterBerritMovement, JumpsBecomeHighJumps) {
  const testsupport::JumpForm cases[] = {
      {6, CMD_HIGH_JUMP_UP, 0, 204}, {7, CMD_HIGH_JUMP_FORWARD, 0, 205}, {8, CMD_HIGH_JUMP_BACK, 0, 206},
      {6, 0, 1, 204},                {7, 0, 1, 205},                     {8, 0, 1, 206},
      {8, CMD_HIGH_JUMP_UP, 0, 8},   {7, 0, 0, 7},
  };
  testsupport::ExpectJumpForms<Duel>(cases);
}

// Every jump takes off at frame 3; the high ones trail and graze while they
// rise. The forward jump lands through the fall (9), the others repeat their
// last two frames.
TEST(FighterBerritMovement, JumpFlights) {
  const testsupport::JumpFlight cases[] = {
      {6, 3, 0.0f, 16.0f, 0.8f, false, false},    {8, 3, -5.5f, 16.0f, 0.8f, false, false},
      {204, 3, 0.0f, 23.0f, 0.75f, true, true},   {205, 3, 11.0f, 17.5f, 0.8f, true, true},
      {206, 3, -11.0f, 17.5f, 0.8f, true, true}};
  testsupport::ExpectJumpFlights<Duel>(cases);
  Duel duel(600.0f);
  Berrit& f = duel.p1;
  f.SetAction(7);
  int frames = 0;
  while (f.action == 7 && frames++ < 100) duel.Frame();
  EXPECT_EQ(f.action, 9);
  EXPECT_GT(f.y, 0.0f);
  EXPECT_EQ(f.speedX, 5.5f);
  duel.PlayWhile(9);
  EXPECT_EQ(f.action, 10);
}

// At the end of its animation the jump up goes back to frame 11 and the jump
// back to 13 until it lands, whatever the data's length: here one tick a
// frame and a few frames longer than the default data's.
TEST(FighterBerritMovement, JumpsLoopToTheirOwnFrames) {
  struct Case {
    int16_t jump;
    size_t frames;
    int16_t loop;
  };
  for (const Case& c : {Case{6, 16, 11}, Case{8, 18, 13}}) {
    SCOPED_TRACE(c.jump);
    Duel duel(600.0f);
    Berrit& f = duel.p1;
    std::vector<PatternFileAction> actions = BerritPatternActions();
    for (PatternFileAction& a : actions) {
      if (a.number != static_cast<uint32_t>(c.jump)) continue;
      a.frames.resize(c.frames, a.frames.back());
      for (PatternFileFrame& frame : a.frames) frame.head.duration = 1;
    }
    ReplacePattern(f, actions);
    f.SetAction(c.jump);
    std::vector<int16_t> afterLast;
    for (int i = 0; i < 100 && f.action == c.jump; ++i) {
      const int16_t before = f.frameIndex;
      duel.Frame();
      if (before == static_cast<int16_t>(c.frames - 1) && f.action == c.jump) afterLast.push_back(f.frameIndex);
    }
    EXPECT_EQ(f.action, 10);
    ASSERT_GE(afterLast.size(), 2u);
    for (int16_t frame : afterLast) EXPECT_EQ(frame, c.loop);
  }
}

// In frame 4, rising slower than 4 shows frame 5 at once in the two jumps
// straight up; the others wait for the animation.
TEST(FighterBerritMovement, JumpApex) {
  const testsupport::JumpApex cases[] = {{6, 5}, {7, 4}, {8, 4}, {204, 5}, {205, 4}, {206, 4}};
  testsupport::ExpectJumpApexes<Duel>(cases, 0.8f);
}

// A landing ends crouching down while the stick is held up or down, and
// plays no sound of its own.
TEST(FighterBerritMovement, LandingEndsByTheStick) {
  const testsupport::LandingEnd cases[] = {{0, 0}, {1, 1}, {-1, 1}};
  testsupport::ExpectLandingEnds<Duel>(cases);
}

// The dash runs at 11.5 from frame 2 and never slows; forward released
// before frame 6 lets the first run play to frame 6, and from there it
// stops; held, it runs once more from frame 2. Up turns it into a high jump.
TEST(FighterBerritMovement, ForwardDash) {
  struct Case {
    int forwardFrames;
    int lastFrame;  // the frame it stopped from
    bool secondRun;
  };
  for (const Case& c : {Case{1, 6, false}, Case{14, 7, false}, Case{400, 9, true}}) {
    SCOPED_TRACE(c.forwardFrames);
    Duel duel(900.0f);
    Berrit& f = duel.p1;
    f.SetAction(200);
    bool second = false;
    int16_t last = 0;
    for (int frame = 0; f.action == 200 && frame < 200; ++frame) {
      const int16_t before = f.frameIndex;
      duel.Frame(frame < c.forwardFrames ? F : N);
      if (f.action == 200) {
        if (f.frameIndex == 2 && before > 2) second = true;
        if (f.frameIndex >= 2) {
          EXPECT_EQ(f.speedX, 11.5f);
        }
        last = f.frameIndex;
      }
    }
    EXPECT_EQ(f.action, 207);
    EXPECT_EQ(last, c.lastFrame);
    EXPECT_EQ(second, c.secondRun);
  }
  for (uint8_t input : {U, static_cast<uint8_t>(U | F)}) {
    Duel duel;
    Berrit& f = duel.p1;
    f.SetAction(200);
    duel.Frame(F);
    duel.Frame(input);
    EXPECT_EQ(f.action, input == U ? 204 : 205);
  }
}

// The back step slides off at 15 from its first update and slows by one a
// frame to a standstill, on the ground.
TEST(FighterBerritMovement, BackStep) {
  Duel duel;
  Berrit& f = duel.p1;
  const float startX = f.x;
  f.SetAction(201);
  duel.Frame();
  EXPECT_EQ(f.speedX, -14.0f);
  for (int frame = 0; frame < 20 && f.action == 201; ++frame) {
    duel.Frame();
    EXPECT_EQ(f.y, 0.0f);
    EXPECT_LE(f.speedX, 0.0f);
  }
  EXPECT_EQ(f.action, 0);
  EXPECT_EQ(f.speedX, 0.0f);
  EXPECT_LT(f.x, startX - 90.0f);
}

// The air dashes hang, kick off (forward at frame 2, back at frame 1,
// playing frames 1 and 2 twice) and fall into 9, or land in 10 low down.
TEST(FighterBerritMovement, AirDashes) {
  const testsupport::AirDashRun cases[] = {
      {202, 300.0f, 10.0f, 9}, {203, 300.0f, -10.0f, 9}, {203, 10.0f, -10.0f, 10}};
  testsupport::ExpectAirDashes<Duel>(cases);
}

// The spirit charge pours out 6 a frame.
TEST(FighterBerritMovement, SpiritCharge) { testsupport::ExpectSpiritCharges<Duel>(6); }

}  // namespace
