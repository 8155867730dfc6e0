/*
 * Checks that the movement styles a fighter class supplies (forward dash, back hop, and the air
 * dash in each direction) drive a fighter's speeds, frames, effects and sounds as their fields
 * say. Each test uses moving::With to build a MovementStyle that replaces one member, wraps it in
 * a Mover, and steps the fighter with UpdateAction or mover.Frame. After each step it checks
 * speeds, frame indices and the action the fighter leaves to. Tests that count puffs load the
 * movement effects, clear g_effectManager for each case, and read back the effects listed under
 * 125 and 126.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/battle/fighter/MovingFighter.h"

namespace {

using movement::AirDashDirection;
using movement::AirDashStyle;
using movement::BackHopStyle;
using movement::DashPuffs;
using movement::ForwardDashStyle;
using moving::Mover;
using testsupport::FighterTestScope;

// Puffs with shown false: a style using them should create no effects and play no dash sound on
// its kick.
constexpr DashPuffs kNoPuffs{.shown = false};

// The first class's run: it brakes by 0.5 from 11 to 9 and repeats from
// frame 5 three times; another's brakes by 0.75 from 14.5 to 11; a third's
// kicks at frame 1 without puffs, brakes to 6, and plays every run out.
constexpr ForwardDashStyle kRunA{.brakeAbove = 8.0f, .floor = 9.0f, .kickFrame = 3, .kickSpeed = 11.0f,
                                 .puffs = {}, .loopFrame = 5, .repeats = 3};
// Worked speeds: it kicks at 14.5, then brakes by 0.75 each update to 13.75, 13.0, 12.25 and 11.5.
// The next step would give 10.75, which is below the floor, so the speed holds at 11.
constexpr ForwardDashStyle kRunB{.brakeAbove = 11.0f, .floor = 11.0f, .brakeStep = 0.75f, .kickFrame = 3,
                                 .kickSpeed = 14.5f, .puffs = {}, .loopFrame = 4, .repeats = 2};
// Its brakeAbove of 5 and floor of 6 are never reached in the nine checked updates: it kicks to 15
// on update 1 and falls by 0.5 to 11. releaseStops is false, and the repeat test exercises it.
constexpr ForwardDashStyle kRunC{.brakeAbove = 5.0f, .floor = 6.0f, .kickFrame = 1, .kickSpeed = 15.0f,
                                 .puffs = kNoPuffs, .loopFrame = 2, .repeats = 5, .releaseStops = false};

TEST(FighterForwardDash, KicksOffAndBrakesByTheClassesStepToItsFloor) {
  FighterTestScope scope;
  moving::LoadMovementEffects();
  moving::Sounds sounds;
  struct Case {
    const char* name;
    ForwardDashStyle dash;
    // Exact float comparison holds because steps of 0.5 and 0.75 are exact in binary.
    std::vector<float> speeds;  // after each update
    int kickUpdate;
  };
  const Case cases[] = {
      {"by 0.5 to 9", kRunA, {0.0f, 0.0f, 11.0f, 10.5f, 10.0f, 9.5f, 9.0f, 9.0f, 9.0f}, 3},
      {"by 0.75 to 11", kRunB, {0.0f, 0.0f, 14.5f, 13.75f, 13.0f, 12.25f, 11.5f, 11.0f, 11.0f}, 3},
      {"from frame 1, without puffs", kRunC, {15.0f, 14.5f, 14.0f, 13.5f, 13.0f, 12.5f, 12.0f, 11.5f, 11.0f}, 1},
  };
  // Each case builds its own Mover, so no speed or frame carries over from the case before.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_effectManager.Clear();
    const MovementStyle m = moving::With(&MovementStyle::dash, c.dash);
    Mover mover(m);
    styled::StyledFighter& f = *mover;
    f.SetAction(ACTION_DASH_FORWARD);
    f.stickX = 1;
    for (size_t i = 0; i < c.speeds.size(); ++i) {
      f.UpdateAction();
      EXPECT_EQ(f.speedX, c.speeds[i]) << "update " << i + 1;
      EXPECT_EQ(f.dashMomentum, 1);
      // The dash sound is expected on the kick update alone, and only for a style whose puffs are
      // shown.
      EXPECT_EQ(sounds.Played(SYSTEM_SOUND_DASH), static_cast<int>(i) + 1 == c.kickUpdate && c.dash.puffs.shown);
    }
    const std::vector<const Effect*> bursts = moving::Effects(125);
    const std::vector<const Effect*> dust = moving::Effects(126);
    // A kick with shown puffs leaves one effect of each kind; a style without puffs leaves none.
    ASSERT_EQ(bursts.size(), c.dash.puffs.shown ? 1u : 0u);
    ASSERT_EQ(dust.size(), bursts.size());
    if (bursts.empty()) continue;
    // The burst lands 80 in front of the dust at 600, and the effect sits at height 80.
    EXPECT_EQ(bursts[0]->x, 680.0f);
    EXPECT_EQ(dust[0]->x, 600.0f);
    EXPECT_EQ(bursts[0]->y, 80.0f);
  }
}

// Worked counts: a run plays out in 12 updates. Held forward, kRunA adds three repeats of frames 5
// to 11, 7 updates each, giving 12 + 21 = 33. kRunC adds five repeats of frames 2 to 11, 10 each,
// giving 62. Released during a repeat, kRunA stops one update later at 13. kRunC, with
// releaseStops false, finishes that repeat: 12 + 10 = 22.
TEST(FighterForwardDash, RepeatsWhileForwardIsHeldAndStopsAsTheClassSays) {
  FighterTestScope scope;
  struct Case {
    const char* name;
    ForwardDashStyle dash;
    int heldFor;  // updates of forward held
    int updates;  // until the dash stop
  };
  const Case cases[] = {
      {"released in the first run: it plays out", kRunA, 1, 12},
      {"held all the way: three repeats from frame 5", kRunA, 1000, 33},
      {"released in a repeat: it stops at once", kRunA, 12, 13},
      {"another class plays it out", kRunC, 1, 12},
      {"held all the way: five repeats from frame 2", kRunC, 1000, 62},
      {"released in a repeat: the repeat plays out", kRunC, 12, 22},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const MovementStyle m = moving::With(&MovementStyle::dash, c.dash);
    Mover mover(m);
    styled::StyledFighter& f = *mover;
    f.SetAction(ACTION_DASH_FORWARD);
    int updates = 0;
    // The cap of 200 updates ends the loop if a dash never leaves its action.
    while (f.action == ACTION_DASH_FORWARD && updates < 200) {
      // Forward is held only for the first heldFor updates, then released.
      f.stickX = updates < c.heldFor ? 1 : 0;
      f.UpdateAction();
      ++updates;
    }
    // Every case, whether played out or stopped, should end in action 207.
    EXPECT_EQ(f.action, 207);
    EXPECT_EQ(updates, c.updates);
  }
  // Up turns the dash into a high jump, forward or straight up.
  for (const int32_t stickX : {1, 0}) {
    const MovementStyle m = moving::With(&MovementStyle::dash, kRunA);
    Mover mover(m);
    styled::StyledFighter& f = *mover;
    f.SetAction(ACTION_DASH_FORWARD);
    // Up on the very first update already turns the dash into a jump, before any kick.
    f.stickX = stickX;
    f.stickY = -1;
    f.UpdateAction();
    EXPECT_EQ(f.action, stickX ? ACTION_HIGH_JUMP_FORWARD : ACTION_HIGH_JUMP_UP);
  }
}

// The first class's hop kicks as frame 2 begins and falls at 0.6 in frames
// 2 to 4; another's kicks on entering frame 1, at 4 and 0.3, and hangs in
// frame 8 until it lands on 9.
constexpr BackHopStyle kHopA{.kickFrame = 2, .kickBeforeStep = true, .speedX = -10.0f, .speedY = 5.0f,
                             .gravity = 0.6f, .puffs = {.burstDx = 0.0f}, .airFirst = 2, .airLast = 4,
                             .landFrame = 5, .loopAt = 5, .loopTo = 3};
// With no kickBeforeStep, the kick falls on the first update. Its landFrame of 9 follows the hang
// that loopAt 9 and loopTo 8 make in frame 8.
constexpr BackHopStyle kHopB{.kickFrame = 1, .speedX = -10.0f, .speedY = 4.0f, .gravity = 0.3f,
                             .puffs = {.burstDx = -80.0f}, .airFirst = 1, .airLast = 8, .landFrame = 9,
                             .loopAt = 9, .loopTo = 8};

// Worked kicks: kHopA kicks as frame 2 begins, which is the third update. kHopB kicks on the first
// update.
TEST(FighterBackHop, KicksFallsAndLandsByTheClassesValues) {
  FighterTestScope scope;
  moving::LoadMovementEffects();
  struct Case {
    const char* name;
    BackHopStyle hop;
    int kickUpdate;
    int airborne;  // updates in the air after the kick
  };
  const Case cases[] = {
      {"at 0.6 from frame 2", kHopA, 3, 17},
      {"at 0.3 from frame 1", kHopB, 1, 27},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_effectManager.Clear();
    const MovementStyle m = moving::With(&MovementStyle::backHop, c.hop);
    Mover mover(m);
    styled::StyledFighter& f = *mover;
    f.SetAction(ACTION_DASH_BACK);
    int update = 0;
    // The loop waits for speedY to turn nonzero, which marks the kick; it gives up after 10
    // updates.
    while (f.speedY == 0.0f && update < 10) {
      mover.Frame();
      ++update;
    }
    EXPECT_EQ(update, c.kickUpdate);
    EXPECT_EQ(f.speedX, c.hop.speedX);
    EXPECT_EQ(f.gravity, c.hop.gravity);
    // The puffs are turned round with the hop.
    const std::vector<const Effect*> bursts = moving::Effects(125);
    ASSERT_EQ(bursts.size(), 1u);
    // The burst lies at the fighter's 600 plus burstDx, and its facing of -1 matches the backward
    // hop.
    EXPECT_EQ(bursts[0]->x, 600.0f + c.hop.puffs.burstDx);
    EXPECT_EQ(bursts[0]->facing, -1);
    int airborne = 0;
    // While airborne, the loop back from loopAt to loopTo must keep the frame within airFirst to
    // airLast.
    while (f.y > 0.0f && airborne < 100) {
      EXPECT_GE(f.frameIndex, c.hop.airFirst);
      EXPECT_LE(f.frameIndex, c.hop.airLast);
      mover.Frame();
      ++airborne;
    }
    EXPECT_EQ(airborne, c.airborne);
    EXPECT_EQ(f.frameIndex, c.hop.landFrame);
    EXPECT_EQ(f.speedX, 0.0f);
    EXPECT_EQ(f.speedY, 0.0f);
    // After landing, 12 minus landFrame updates remain before standing: 7 for kHopA and 3 for
    // kHopB.
    EXPECT_EQ(f.RunWhile(ACTION_DASH_BACK), 12 - c.hop.landFrame);
    EXPECT_EQ(f.action, ACTION_STAND);
    // Only one puff is expected, so the air loop must not kick again.
    EXPECT_EQ(moving::Effects(125).size(), 1u);  // one kick
  }
}

// With stopsAtStart false, only the horizontal run speed of 4 is cleared. With it true, the
// vertical speed and gravity are cleared as well.
TEST(FighterBackHop, TheFirstUpdateStopsTheRunOrAllMotion) {
  FighterTestScope scope;
  for (const bool stopsAll : {false, true}) {
    BackHopStyle hop = kHopA;
    hop.stopsAtStart = stopsAll;
    const MovementStyle m = moving::With(&MovementStyle::backHop, hop);
    Mover mover(m);
    styled::StyledFighter& f = *mover;
    f.SetAction(ACTION_DASH_BACK);
    f.speedX = 4.0f;
    f.speedY = 3.0f;
    f.gravity = 1.0f;
    f.UpdateAction();
    EXPECT_EQ(f.speedX, 0.0f);
    EXPECT_EQ(f.speedY, stopsAll ? 0.0f : 3.0f);
    EXPECT_EQ(f.gravity, stopsAll ? 0.0f : 1.0f);
  }
}

// A landing frame and a loop past the action's end: the hop never loops and
// binds no frame it lacks, and its animation ends it all the same.
TEST(FighterBackHop, FramesPastTheActionsEndDoNoHarm) {
  FighterTestScope scope;
  BackHopStyle hop = kHopB;
  hop.airLast = 30;
  hop.landFrame = 20;
  hop.loopAt = 20;
  const MovementStyle m = moving::With(&MovementStyle::backHop, hop);
  Mover mover(m);
  styled::StyledFighter& f = *mover;
  f.SetAction(ACTION_DASH_BACK);
  int updates = 0;
  // updates++ caps the loop at 100 frames, and each frame must still have a bound pattern frame
  // although landFrame 20 and airLast 30 lie past the action.
  while (f.action == ACTION_DASH_BACK && updates++ < 100) {
    mover.Frame();
    ASSERT_NE(f.patternFrame, nullptr);
  }
  EXPECT_EQ(f.action, ACTION_STAND);
}

// The first class's forward air dash kicks as frame 3 begins and loops from
// frame 9; the second's back dash kicks on entering frame 1 and replays
// frames 1 and 2; a third's kicks on entering frame 1 and replays 2 and 3;
// a fourth's kick on entering frame 2 without puffs, at their own speeds in
// each direction, and replay frames 3 to 6 from frame 7.
constexpr AirDashDirection kForwardA{.kickFrame = 3, .kickBeforeStep = true, .speedX = 9.0f, .speedY = 5.0f,
                                     .gravity = 0.45f, .puffs = {.dy = 110.0f}, .gravityFrom = 2, .endLoop = 9};
// kBackB's frames in the case table go 1, 2, 1, 2: at replayAt 3 it goes back once to replayTo 1.
constexpr AirDashDirection kBackB{.kickFrame = 1, .speedX = -10.5f, .speedY = 5.0f, .gravity = 0.6f,
                                  .puffs = {.burstDx = -80.0f, .dy = 100.0f}, .gravityFrom = 1,
                                  .clearsCounter = true, .replayAt = 3, .replayTo = 1, .replays = 1};
constexpr AirDashDirection kBackC{.kickFrame = 1, .speedX = -8.5f, .speedY = 5.0f, .gravity = 0.6f,
                                  .puffs = {.burstDx = -80.0f, .dy = 100.0f}, .gravityFrom = 1,
                                  .clearsCounter = true, .replayAt = 4, .replayTo = 2, .replays = 1};
constexpr AirDashDirection kForwardD{.kickFrame = 2, .speedX = 8.5f, .speedY = 4.5f, .gravity = 0.45f,
                                     .puffs = kNoPuffs, .gravityFrom = 2, .clearsCounter = true, .replayAt = 7,
                                     .replayTo = 3, .replays = 1};
constexpr AirDashDirection kBackD{.kickFrame = 2, .speedX = -7.5f, .speedY = 4.0f, .gravity = 0.45f,
                                  .puffs = kNoPuffs, .gravityFrom = 1, .clearsCounter = true, .replayAt = 7,
                                  .replayTo = 3, .replays = 1};

// kForwardA's endLoop of 9 sends frame 11 back to 9, so the dash never ends and endsIn is the dash
// action itself. The replaying styles end in action 9 after frame 11.
TEST(FighterAirDash, KicksOnceByDirectionAndReplaysItsRange) {
  FighterTestScope scope;
  moving::LoadMovementEffects();
  struct Case {
    const char* name;
    int16_t action;
    AirDashDirection dash;
    std::vector<int16_t> frames;  // after each update while the dash lasts
    int16_t endsIn;               // after the frames; the dash itself when it loops
    int kickUpdate;
  };
  const Case cases[] = {
      {"forward, looping from frame 9", 202, kForwardA, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 9, 10, 11}, 202, 4},
      {"back, frames 1 and 2 twice", 203, kBackB, {1, 2, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 9, 1},
      {"back, frames 2 and 3 twice", 203, kBackC, {1, 2, 3, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 9, 1},
      {"forward, frames 3 to 6 twice", 202, kForwardD, {1, 2, 3, 4, 5, 6, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 9, 2},
      {"back, frames 3 to 6 twice", 203, kBackD, {1, 2, 3, 4, 5, 6, 3, 4, 5, 6, 7, 8, 9, 10, 11}, 9, 2},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    g_effectManager.Clear();
    const MovementStyle m = moving::With(&MovementStyle::airDash, AirDashStyle{.forward = c.dash, .back = c.dash});
    Mover mover(m);
    styled::StyledFighter& f = *mover;
    f.SetAction(c.action);
    f.y = 500.0f;
    // This carried speed of 3 must be cleared before the kick. Otherwise the first update would
    // read as the kick, and kForwardA expects update 4.
    f.speedX = 3.0f;
    f.speedY = 2.0f;
    f.Counter() = -4;  // what an earlier action left
    std::vector<int16_t> frames;
    int kickUpdate = 0;
    for (size_t i = 0; i < c.frames.size() && f.action == c.action; ++i) {
      mover.Frame();
      frames.push_back(f.frameIndex);
      // The first nonzero horizontal speed marks the kick, so the kick's speed and gravity are
      // checked only once.
      if (kickUpdate == 0 && f.speedX != 0.0f) {
        kickUpdate = static_cast<int>(i) + 1;
        EXPECT_EQ(f.speedX, c.dash.speedX);
        EXPECT_EQ(f.gravity, c.dash.gravity);
      }
    }
    EXPECT_EQ(frames, c.frames);
    EXPECT_EQ(kickUpdate, c.kickUpdate);
    // One more frame after the listed ones shows where the dash goes next.
    mover.Frame();
    EXPECT_EQ(f.action, c.endsIn);
    EXPECT_EQ(moving::Effects(125).size(), c.dash.puffs.shown ? 1u : 0u);
  }
}

TEST(FighterAirDash, TheAirStepStartsAtTheDirectionsFrame) {
  FighterTestScope scope;
  struct Case {
    int16_t gravityFrom;
    float speedYAfterTwo;
  };
  // With gravityFrom 1, the second frame already applies gravity, so 5 - 0.6 = 4.4. With
  // gravityFrom 2, the speed is still 5.
  for (const Case c : {Case{1, 5.0f - 0.6f}, Case{2, 5.0f}}) {
    SCOPED_TRACE(c.gravityFrom);
    AirDashDirection back = kBackB;
    back.gravityFrom = c.gravityFrom;
    const MovementStyle m = moving::With(&MovementStyle::airDash, AirDashStyle{.forward = kForwardA, .back = back});
    Mover mover(m);
    styled::StyledFighter& f = *mover;
    f.SetAction(203);
    f.y = 300.0f;
    mover.Frame();
    EXPECT_EQ(f.speedY, 5.0f);  // the kick, after the air step's place
    mover.Frame();
    EXPECT_EQ(f.speedY, c.speedYAfterTwo);
  }
}

// Starting only 40 up, the back dash lands before any of its far-off frames. The landing gives
// action 10 with position, speeds and gravity all zeroed.
TEST(FighterAirDash, ALandingStopsItDeadAndFramesPastTheEndDoNoHarm) {
  FighterTestScope scope;
  AirDashDirection wild = kBackB;
  wild.replayAt = 20;
  wild.endLoop = 30;
  const MovementStyle m = moving::With(&MovementStyle::airDash, AirDashStyle{.forward = kForwardA, .back = wild});
  Mover mover(m);
  styled::StyledFighter& f = *mover;
  f.SetAction(203);
  f.y = 40.0f;
  int updates = 0;
  while (f.action == 203 && updates++ < 200) {
    mover.Frame();
    ASSERT_NE(f.patternFrame, nullptr);
  }
  EXPECT_EQ(f.action, 10);
  EXPECT_EQ(f.y, 0.0f);
  EXPECT_EQ(f.speedX, 0.0f);
  EXPECT_EQ(f.speedY, 0.0f);
  EXPECT_EQ(f.gravity, 0.0f);
}

}  // namespace
