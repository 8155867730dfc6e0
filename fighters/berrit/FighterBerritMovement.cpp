#include "battle/fighter/FreeMovement.h"
#include "fighters/berrit/FighterBerrit.h"

namespace {

using namespace movement;

// Take-off frame, speeds, gravity and apex frame of each jump: every jump
// takes off at frame 3, and the two straight up show frame 5 early once they
// slow down. The forward jump falls on as action 9 at its end; the jumps up
// and back go back to frames 11 and 13 at theirs, however many frames the
// data gives them; the high jumps repeat their last two frames.
constexpr JumpStyle kJumps{.up = {.takeOffFrame = 3, .speedY = 16.0f, .gravity = 0.8f, .apexFrame = 4,
                                  .loopFrame = 11},
                           .forward = {.takeOffFrame = 3, .speedX = 5.5f, .speedY = 16.0f, .gravity = 0.8f,
                                       .endAction = 9},
                           .back = {.takeOffFrame = 3, .speedX = -5.5f, .speedY = 16.0f, .gravity = 0.8f,
                                    .loopFrame = 13},
                           .highUp = {3, 0.0f, 23.0f, 0.75f, 4},
                           .highForward = {3, 11.0f, 17.5f, 0.8f},
                           .highBack = {3, -11.0f, 17.5f, 0.8f}};

// The run kicks off at 11.5 at frame 2 without the dash sound, plays its own
// steps at frames 4 and 8, goes on from frame 6 only while forward is held,
// and runs once more from frame 2 at most. It never slows by itself.
constexpr ForwardDashStyle kDash{.brakeStep = 0.0f, .kickFrame = 2, .kickSpeed = 11.5f,
                                 .puffs = {.sound = false}, .loopFrame = 2, .repeats = 1, .heldFrom = 6,
                                 .sounds = {{4, 15}, {8, 16}}};
// The back step slides off at 15 from its first update and slows by 1.
constexpr BackHopStyle kBackStep{.kickFrame = 0, .kickBeforeStep = true, .speedX = -15.0f,
                                 .puffs = {.burstDx = -80.0f}, .recoverX = 1.0f};
// The air dashes hang until frame 2 (forward) or 1 (back, which plays frames
// 1 and 2 twice) and fall out of their last frame.
constexpr AirDashStyle kAirDash{
    .forward = {.kickFrame = 2, .speedX = 10.0f, .speedY = 5.0f, .gravity = 0.6f, .puffs = {.dy = 100.0f},
                .gravityFrom = 2},
    .back = {.kickFrame = 1, .speedX = -10.0f, .speedY = 5.0f, .gravity = 0.6f,
             .puffs = {.burstDx = -80.0f, .dy = 100.0f}, .gravityFrom = 1, .clearsCounter = true, .replayAt = 3,
             .replayTo = 1, .replays = 1}};

// A silent landing that ends crouching while the stick is held up or down.
constexpr LandingStyle kLanding{.stand = ACTION_STAND, .crouch = ACTION_CROUCH_DOWN, .sound = false};

}  // namespace

// Walks at 3; the fall loops from frame 0 and the turn in the air from 5; the
// spirit charge pours out 6 a frame round the aura 998.
constexpr MovementStyle kBerritMovement{.walkForward = 3.0f,
                                        .walkBack = -3.0f,
                                        .jumps = kJumps,
                                        .fallLoop = 0,
                                        .turnLoop = 5,
                                        .landing = kLanding,
                                        .dash = kDash,
                                        .backHop = kBackStep,
                                        .airDash = kAirDash,
                                        .chargeObject = 998,
                                        .chargeDrain = 6};
