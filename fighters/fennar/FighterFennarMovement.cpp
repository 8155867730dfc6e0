#include "battle/fighter/FreeMovement.h"
#include "fighters/fennar/FighterFennar.h"
#include "fighters/fennar/ProjectileFennar.h"

namespace {

using namespace movement;

// Take-off frame, speeds, gravity and apex frame of each jump: every jump
// leaves as it enters frame 4. The plain jumps show no apex of their own and
// the back one keeps a dash's momentum; the high jumps up and forward skip
// to frame 5 once slower than 4.
constexpr JumpStyle kJumps{
    .up = {.takeOffFrame = 4, .speedY = 12.5f, .gravity = 0.55f},
    .forward = {.takeOffFrame = 4, .speedX = 4.0f, .speedY = 12.5f, .gravity = 0.55f},
    .back = {.takeOffFrame = 4, .speedX = -4.0f, .speedY = 12.5f, .gravity = 0.55f, .clearsMomentum = false},
    .highUp = {.takeOffFrame = 4, .speedY = 20.0f, .gravity = 0.65f, .apexFrame = 4},
    .highForward = {.takeOffFrame = 4, .speedX = 9.0f, .speedY = 15.0f, .gravity = 0.65f, .apexFrame = 4},
    .highBack = {.takeOffFrame = 4, .speedX = -9.0f, .speedY = 15.0f, .gravity = 0.65f}};

// The run kicks off at 11 entering frame 3 and never drops below 9 after;
// held forward it runs from frame 4 three more times at most.
constexpr ForwardDashStyle kDash{.brakeAbove = 8.0f, .floor = 9.0f, .brakeStep = 0.5f, .kickFrame = 3,
                                 .kickSpeed = 11.0f, .puffs = {}, .loopFrame = 4, .repeats = 3};
// The back hop leaves entering 2 with its puffs at its feet, repeats 2 and 3
// in the air and lands on 4.
constexpr BackHopStyle kBackHop{.kickFrame = 2, .speedX = -10.0f, .speedY = 5.0f, .gravity = 0.6f,
                                .puffs = {.burstDx = 0.0f}, .stopsAtStart = true, .airFirst = 2, .airLast = 3,
                                .landFrame = 4, .loopAt = 4, .loopTo = 2};
// The air dashes hang: forward until frame 2 begins, back until it enters 1.
constexpr AirDashStyle kAirDash{
    .forward = {.kickFrame = 2, .kickBeforeStep = true, .speedX = 9.0f, .speedY = 5.0f, .gravity = 0.45f,
                .puffs = {.dy = 110.0f}, .gravityFrom = 2},
    .back = {.kickFrame = 1, .speedX = -9.0f, .speedY = 5.0f, .gravity = 0.45f,
             .puffs = {.burstDx = 0.0f, .dy = 120.0f}, .gravityFrom = 1, .clearsCounter = true}};

// A landing ends crouching with the stick held up or down, else standing.
constexpr LandingStyle kLanding{.stand = ACTION_STAND, .crouch = ACTION_CROUCH, .sound = true};

}  // namespace

// It walks at 4.5; its fall loops from frame 0, its turn in the air from 4;
// the spirit charge puts out the glow 989.
constexpr MovementStyle kFennarMovement{.walkForward = 4.5f,
                                        .walkBack = -4.5f,
                                        .jumps = kJumps,
                                        .fallLoop = 0,
                                        .turnLoop = 4,
                                        .landing = kLanding,
                                        .dash = kDash,
                                        .backHop = kBackHop,
                                        .airDash = kAirDash,
                                        .chargeObject = ProjectileFennar::kRiseGlow};

// The get-ups put out a glow as they begin and a closing one as frame 10
// begins; the rolls are gaps (the style's rows).
void FighterFennar::UpdateGetUp() {
  if (AtFrameStart(0)) SpawnProjectile(ProjectileFennar::kRiseGlow, x, y, facing, 0);
  if (AtFrameStart(10)) SpawnProjectile(ProjectileFennar::kRiseClose, x, y, facing, 0);
  UpdateCommonReaction();
}

// 137..139: the down state other characters' story scenes put it in, with
// speeds of their own: falling (138), landing (139), lying until something
// else moves it (137).
void FighterFennar::UpdateScriptedDown() {
  switch (action) {
    case 137:
      StopMotion();
      if (Step()) SetFrame(0);
      return;
    case 138:
      if (gravity == 0.0f) gravity = 0.6f;
      if (GravityStep()) {
        SetAction(139);
        y = 0.0f;
        StopMotion();
        return;
      }
      if (Step()) SetFrame(0);
      return;
    default:
      if (AtFrameStart(0)) PlaySystemSound(SYSTEM_SOUND_LANDING);
      StopMotion();
      if (Step()) SetAction(137);
      return;
  }
}
