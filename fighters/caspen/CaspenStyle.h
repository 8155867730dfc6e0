#pragma once
#include <limits>

#include "battle/fighter/FighterStyle.h"
#include "battle/fighter/FreeMovement.h"

// Character 6's movement, reactions, guard, stock move and declarations, all
// style and rows on the base's services. Characters 7 and 8 move and react
// as she does but for a few values: their classes start from these and
// change only what is their own.
namespace caspen {

// Take-off frame, speeds, gravity and apex frame of each jump: the jumps
// leave as they enter frame 3 and keep a dash's momentum but the back one;
// the high jumps leave entering 2. The rising jumps skip their apex frame
// once slower than 4 (the back jump looks before its air step).
inline constexpr movement::JumpStyle kJumps{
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
inline constexpr movement::HopStyle kForwardHop{
    .kickFrame = 4, .speedX = 15.0f, .speedY = 25.0f, .gravity = 2.5f, .puffs = {.groundEffect = 129},
    .airFirst = 0, .airLast = 6, .landFrame = 7, .clearsCounter = true, .highJumpFrame = 7};
inline constexpr movement::HopStyle kBackHop{
    .kickFrame = 3, .speedX = -25.0f, .speedY = 40.0f, .gravity = 6.0f,
    .puffs = {.burstDx = -80.0f, .groundEffect = 129}, .airFirst = 0, .airLast = 5, .landFrame = 6,
    .clearsCounter = true};
// The air dashes hang, kick off at 30 (forward entering 4, back entering 3)
// and cruise on at 10 (entering 6 and 5), falling from there.
inline constexpr movement::AirDashStyle kAirDash{
    .forward = {.kickFrame = 4, .speedX = 30.0f, .speedY = -4.0f, .gravity = 0.6f, .puffs = {.dy = 100.0f},
                .gravityFrom = 6, .cruiseFrame = 6, .cruiseSpeedX = 10.0f, .cruiseSpeedY = -4.0f},
    .back = {.kickFrame = 3, .speedX = -30.0f, .speedY = 2.0f, .gravity = 0.6f,
             .puffs = {.burstDx = -80.0f, .dy = 100.0f}, .gravityFrom = 5, .cruiseFrame = 5,
             .cruiseSpeedX = -10.0f, .cruiseSpeedY = 2.0f}};

// A landing ends crouching with the stick held up or down, else in the
// standing-up frames.
inline constexpr movement::LandingStyle kLanding{.stand = ACTION_STAND_UP, .crouch = ACTION_CROUCH, .sound = true};

// She walks at 6.5, her fall loops from frame 1 and her turn in the air from
// 5; the spirit charge puts out the aura 998.
constexpr MovementStyle Movement() {
  return {.walkForward = 6.5f,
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
}

// Her reactions, guard flash, stock move and declarations, over the movement
// given (hers, or one changed from it).
constexpr FighterStyle Style(const MovementStyle* movement) {
  FighterStyle s;
  s.frameWord = FrameWord::Entered;
  s.movement = movement;
  ReactionStyle& r = s.reactions;
  // Launches rise 6..25, show the apex as frame 1 slows below 2 and loop
  // from 7 until the landing; no effect of their own.
  r.launchMinY = 6.0f;
  r.launchMaxY = 25.0f;
  r.launch.fill(LaunchFrames{.apex = 1, .loop = 7});
  r.knockDownEffect = nullptr;
  r.effectLaunches = 0;
  // 89 spins from frame 2 on and bounces as it enters 2, looping there.
  r.spinFirst = 2;
  r.spinLast = std::numeric_limits<int8_t>::max();
  r.bounceFrame = 2;
  r.bounceLoop = 2;
  r.spinPivotX = 0.0f;
  r.spinPivotY = 95.0f;
  r.bounce96 = BounceStyle{.airFirst = 3, .airLast = 3, .landFrame = 4, .bounceFrame = 3};
  r.bounce97 = BounceStyle{.airFirst = 4, .airLast = 4, .landFrame = 5, .bounceFrame = 2};
  const RollStyle forward{.landFrame = 8, .loopTo = 6, .launchFrame = 3, .launchX = 15.5f, .launchY = 8.0f,
                          .launchGravity = 0.75f};
  const RollStyle back{.landFrame = 8, .loopTo = 6, .launchFrame = 3, .launchX = -15.5f, .launchY = 8.0f,
                       .launchGravity = 0.75f};
  r.rolls = {forward, back};
  r.riseStand = ACTION_STAND;
  r.riseCrouch = ACTION_CROUCH_DOWN;
  // Every kind-2 card of the story computer is declared through 796.
  r.storyCardBehaviour = -1;
  // The ground guards clear the first counter (but 163..165); 150..156 and
  // 158 also free the guard flash for this guard.
  r.guardsClearCounter = true;
  r.guardsClearLatch = true;
  r.airRecoveryLoop = {6, 6};
  s.stockMove = StockMoveStyle{.eventFrame = {4, 4, 4}, .clearsCounter = true};
  // 795's event as it enters 4 with the ring at her feet, 11 back to 9 eight
  // times; 796's as it enters 15, 22 back to 20, upright each time.
  s.declarations = {
      DeclarationStyle{.eventFrame = 4, .ring = true, .ringY = 0.0f, .loopFrame = 11, .loopTo = 9, .loops = 8},
      DeclarationStyle{.eventFrame = 15, .ring = false, .loopFrame = 22, .loopTo = 20, .loops = 8,
                       .standsUp = true}};
  // The flash 850 comes out white at full size, turned 50 about y, 57 in
  // front of her, with the spawn render.
  s.guardFlash = GuardFlashStyle{.action = 850, .renderScale = 1.0f, .withRenderBlock = true};
  return s;
}

}  // namespace caspen
