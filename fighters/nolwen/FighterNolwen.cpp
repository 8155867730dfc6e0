#include "fighters/nolwen/FighterNolwen.h"

#include "battle/fighter/ActionDispatch.h"
#include "battle/fighter/FighterStyle.h"
#include "fighters/nolwen/ProjectileNolwen.h"

namespace {

constexpr int16_t kGuardEffect = 899;

constexpr FighterStyle NolwenStyle() {
  FighterStyle s;
  s.frameWord = FrameWord::Entered;
  s.movement = &kNolwenMovement;
  ReactionStyle& r = s.reactions;
  // Launches rise 6..25, show frame 2 once they slow below 2, and fall on
  // frames 6..; no effect of her own.
  r.launchMinY = 6.0f;
  r.launchMaxY = 25.0f;
  for (LaunchFrames& launch : r.launch) launch = LaunchFrames{.apex = 1, .loop = 6};
  r.knockDownEffect = nullptr;
  r.effectLaunches = 0;
  // The slam's bounce spins and falls in frame 3 only and loops there.
  r.spinFirst = 3;
  r.spinLast = 3;
  r.bounceFrame = 3;
  r.bounceLoop = 3;
  // Both floor bounces fall in frames 2..4, land on 5 and take their speeds
  // entering 2.
  const BounceStyle bounce{.airFirst = 2, .airLast = 4, .landFrame = 5, .bounceFrame = 2};
  r.bounce96 = bounce;
  r.bounce97 = bounce;
  // The rolls leave entering 3 and repeat 5 and 6 until the landing sets 7.
  const RollStyle forward{.landFrame = 7, .loopTo = 5, .launchFrame = 3, .launchX = 13.5f, .launchY = 8.0f,
                          .launchGravity = 0.6f};
  const RollStyle back{.landFrame = 7, .loopTo = 5, .launchFrame = 3, .launchX = -11.5f, .launchY = 8.0f,
                       .launchGravity = 0.5f};
  r.rolls = {forward, back};
  // She gets up through the stand-up frames, or crouching with down held.
  r.riseStand = ACTION_STAND_UP;
  r.riseCrouch = ACTION_CROUCH;
  // The story computer's last card fades out (770) instead of declaring.
  r.storyCardBehaviour = 4;
  r.storyCardAction = 770;
  // Her guard effect clears its own latch when it sees the guard end.
  r.guardsClearCounter = true;
  r.guardsClearLatch = false;
  r.airRecoveryLoop = {7, 7};
  s.stockMove = StockMoveStyle{.eventFrame = {4, 4, 5}, .clearsCounter = true};
  s.declarations = {
      DeclarationStyle{.eventFrame = 5, .ring = true, .ringY = 0.0f, .loopFrame = 9, .loopTo = 7, .loops = 8},
      DeclarationStyle{.eventFrame = 11, .ring = false, .loopFrame = 14, .loopTo = 12, .loops = 8,
                       .standsUp = true}};
  // Her guard effect comes out white at full size, turned 50 about y, in the
  // spawn render.
  s.guardFlash = GuardFlashStyle{.action = kGuardEffect, .renderScale = 1.0f, .withRenderBlock = true};
  return s;
}

constexpr FighterStyle kNolwenStyle = NolwenStyle();

}  // namespace

FighterNolwen::FighterNolwen()
    : Fighter({.dataKey = "nolwen", .fileKey = "07", .imageCount = 540, .characterId = kCharacterId}) {
  style = &kNolwenStyle;
  BindActionFields(&moveCounter, &moveCounter2, &guardEffectShown);
}

// The orb count is the only field the reset keeps: only her knock-down
// spill starts it again.
void FighterNolwen::ResetForRound() {
  moveCounter = moveCounter2 = moveCounter3 = moveCounter4 = moveCounter5 = 0;
  guardEffectShown = 0;
  orbiterCount = 0;
  orbitAngle = 0;
  storyScene.ResetTimers();
  Fighter::ResetForRound();
}

std::unique_ptr<Projectile> FighterNolwen::CreateProjectile() { return CreateProjectileOf<ProjectileNolwen>(); }

void FighterNolwen::UpdateAfterMove() {
  ClearDashMomentumAtRest();
  // The orbit stands still while her own freeze holds the opponent.
  if (freezeTime == 0) orbitAngle = static_cast<int16_t>(orbitAngle + 2);
  if (orbitAngle < 0 || orbitAngle >= 360) orbitAngle = 0;
  // A story stage's dialogue runs at its reader's pace, which a replay does
  // not keep: the orbit starts afresh as the dialogue hands over.
  if (StoryDialogueHandsOver()) orbitAngle = 0;
  UpdateGuardFlash();
}

// Her own rows; movement, the stock move, the declaration 795 and the
// reactions are the shared rows.
void FighterNolwen::UpdateAction() {
  using F = FighterNolwen;
  static constexpr ActionCase<F> kCases[] = {
      // She has no spirit charge: those numbers only play out.
      {209, 210, &Fighter::RunDefaultAction},

      // Normal attacks (FighterNolwenAttacks.cpp).
      {300, 303, &F::UpdatePlainNormal},
      {304, 305, &F::UpdateAirNormal},
      {307, 307, &F::UpdateLunge},
      {308, 308, &F::UpdateBackStep},
      {309, 310, &F::UpdatePlainNormal},
      {390, 392, &F::UpdateDashAttack},
      {393, 393, &F::UpdateSlidingLow},
      {400, 400, &F::UpdateFanVolley},
      {401, 401, &F::UpdateBurstVolley},
      {402, 402, &F::UpdateHopStream},
      {404, 404, &F::UpdateFanVolley},
      {406, 407, &F::UpdateAngledVolley},
      {410, 410, &F::UpdateAirArc},
      {412, 412, &F::UpdateSingleShots},
      {414, 414, &F::UpdateBackStep},
      {416, 416, &F::UpdateSingleShots},

      // Special moves (FighterNolwenSpecials.cpp).
      {500, 501, &F::UpdateRush},
      {600, 602, &F::UpdateFan},
      {607, 610, &F::UpdateChargeShot},
      {611, 613, &F::UpdateRing},

      // Cards (FighterNolwenCards.cpp).
      {700, 700, &F::UpdateCard},
      {702, 704, &F::UpdateCard},
      {706, 707, &F::UpdateCard},
      {730, 730, &F::UpdateFanWaves},
      {731, 731, &F::UpdateLeap},
      {740, 740, &F::UpdateStoneCard},
      {750, 750, &F::UpdateFallingFountains},
      {751, 751, &F::UpdateFountainWave},
      {760, 760, &F::UpdateRise},
      {761, 761, &F::UpdateFloat},
      {770, 770, &F::UpdateFade},
      {771, 771, &F::UpdateCentreStage},
      {796, 796, &F::UpdateRedeclaration},
  };
  DispatchAction<F>(*this, kCases);
}
