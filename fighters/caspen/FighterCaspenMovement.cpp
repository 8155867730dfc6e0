#include "battle/fighter/FreeMovement.h"
#include "fighters/caspen/FighterCaspen.h"

namespace {

using namespace movement;

// Take-off frame, speeds, gravity and apex frame of each jump: the jumps
// leave as they enter frame 3 and keep a dash's momentum but the back one;
// the high jumps leave entering 2. The rising jumps skip their apex frame
// once slower than 4 (the back jump looks before its air step).
constexpr JumpStyle kJumps{
    .up = {.takeOffFrame = 3, .speedY = 19.0f, .gravity = 0.95f, .apexFrame = 3, .clearsMomentum = false},
    .forward = {.takeOffFrame = 3, .speedX = 7.0f, .speedY = 18.0f, .gravity = 0.95f, .apexFrame = 4,
                .clearsMomentum = false},
    .back = {.takeOffFrame = 3, .speedX = -7.0f, .speedY = 18.0f, .gravity = 0.95f, .apexFrame = 3,
             .apexBeforeAirStep = true},
    .highUp = {.takeOffFrame = 2, .speedY = 21.0f, .gravity = 0.85f, .apexFrame = 4},
    .highForward = {.takeOffFrame = 2, .speedX = 11.0f, .speedY = 16.0f, .gravity = 0.85f, .apexFrame = 4},
    .highBack = {.takeOffFrame = 2, .speedX = -11.0f, .speedY = 16.0f, .gravity = 0.85f}};

// Both dashes are hops that leave a mark on the floor: forward at 15 as
// frame 4 is entered, falling by 2.5 until it lands on 7 (where up held
// turns it into a high jump); back at -25 as 3 is entered, falling by 6
// until it lands on 6.
constexpr HopStyle kForwardHop{.kickFrame = 4, .speedX = 15.0f, .speedY = 25.0f, .gravity = 2.5f,
                               .puffs = {.groundEffect = 129}, .airFirst = 0, .airLast = 6, .landFrame = 7,
                               .clearsCounter = true, .highJumpFrame = 7};
constexpr HopStyle kBackHop{.kickFrame = 3, .speedX = -25.0f, .speedY = 40.0f, .gravity = 6.0f,
                            .puffs = {.burstDx = -80.0f, .groundEffect = 129}, .airFirst = 0, .airLast = 5,
                            .landFrame = 6, .clearsCounter = true};
// The air dashes hang, kick off at 30 (forward entering 4, back entering 3)
// and cruise on at 10 (entering 6 and 5), falling from there.
constexpr AirDashStyle kAirDash{
    .forward = {.kickFrame = 4, .speedX = 30.0f, .speedY = -4.0f, .gravity = 0.6f, .puffs = {.dy = 100.0f},
                .gravityFrom = 6, .cruiseFrame = 6, .cruiseSpeedX = 10.0f, .cruiseSpeedY = -4.0f},
    .back = {.kickFrame = 3, .speedX = -30.0f, .speedY = 2.0f, .gravity = 0.6f,
             .puffs = {.burstDx = -80.0f, .dy = 100.0f}, .gravityFrom = 5, .cruiseFrame = 5,
             .cruiseSpeedX = -10.0f, .cruiseSpeedY = 2.0f}};

// A landing ends crouching with the stick held up or down, else in the
// standing-up frames.
constexpr LandingStyle kLanding{.stand = ACTION_STAND_UP, .crouch = ACTION_CROUCH, .sound = true};

}  // namespace

// She walks at 6.5, her fall loops from frame 1 and her turn in the air from
// 5; the spirit charge puts out the aura 998.
constinit const MovementStyle kCaspenMovement{.walkForward = 6.5f,
                                              .walkBack = -6.5f,
                                              .jumps = kJumps,
                                              .fallLoop = 1,
                                              .turnLoop = 5,
                                              .landing = kLanding,
                                              .dash = {},
                                              .backHop = kBackHop,
                                              .airDash = kAirDash,
                                              .chargeObject = 998,
                                              .forwardHop = &kForwardHop};
