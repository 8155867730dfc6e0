#include "fighters/caspen/FighterCaspen.h"

#include <limits>

#include "battle/fighter/ActionDispatch.h"
#include "battle/fighter/FighterStyle.h"
#include "fighters/caspen/ProjectileCaspen.h"

namespace {

constexpr int16_t kGuardFlash = 850;

constexpr FighterStyle CaspenStyle() {
  FighterStyle s;
  s.frameWord = FrameWord::Entered;
  s.movement = &kCaspenMovement;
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
  s.guardFlash = GuardFlashStyle{.action = kGuardFlash, .renderScale = 1.0f, .withRenderBlock = true};
  return s;
}

constexpr FighterStyle kCaspenStyle = CaspenStyle();

}  // namespace

FighterCaspen::FighterCaspen()
    : Fighter({.dataKey = "caspen",
               .fileKey = "06",
               .imageCount = 672,
               .portraitCount = kPortraitCount,
               .characterId = kCharacterId}) {
  style = &kCaspenStyle;
  BindActionFields(&moveCounter, &moveCounter2, &guardEffectShown);
}

void FighterCaspen::ResetForRound() {
  sparkCount = 0;
  storyScene.ResetTimers();
  moveCounter = moveCounter2 = moveCounter3 = moveCounter4 = moveCounter5 = 0;
  guardEffectShown = 0;
  Fighter::ResetForRound();
}

std::unique_ptr<Projectile> FighterCaspen::CreateProjectile() { return CreateProjectileOf<ProjectileCaspen>(); }

void FighterCaspen::UpdateAfterMove() {
  ClearDashMomentumAtRest();
  UpdateGuardFlash();
}

// Her own rows; movement, the stock move, the card declarations and the
// reactions are the shared rows.
void FighterCaspen::UpdateAction() {
  using F = FighterCaspen;
  static constexpr ActionCase<F> kCases[] = {
      // Normal attacks (FighterCaspenAttacks.cpp).
      {300, 302, &F::UpdateCloseAttack},
      {303, 303, &F::UpdateLowRush},
      {304, 305, &F::UpdateAirAttack},
      {307, 307, &F::UpdateTwinStrike},
      {308, 308, &F::UpdateCloseAttack},
      {309, 309, &F::UpdateRisingKick},
      {310, 310, &F::UpdateCloseAttack},
      {400, 405, &F::UpdateShot},
      {406, 407, &F::UpdateFarVolley},
      {408, 408, &F::UpdateShot},
      {410, 411, &F::UpdateFarVolley},
      {412, 417, &F::UpdateShot},
      // Special moves (FighterCaspenSpecials.cpp).
      {502, 504, &F::UpdateDive},
      {506, 506, &F::UpdateDiveRecoil},
      {510, 511, &F::UpdateRisingStrike},
      {512, 513, &F::UpdateDashStrike},
      {600, 600, &F::UpdateFan},
      // The player's cards (FighterCaspenCards.cpp).
      {700, 700, &F::UpdateGroundBurst},
      {703, 703, &F::UpdateCardShot},
      {704, 704, &F::UpdateRingRush},
      {705, 705, &F::UpdateGroundBurst},
      {708, 708, &F::UpdateCardShot},
      {709, 709, &F::UpdateRingRush},
      // The story computer's cards (FighterCaspenStoryCards.cpp).
      {720, 721, &F::UpdateStoryHop},
      {731, 731, &F::UpdateStoryFlight},
      {732, 732, &F::UpdateStoryDive},
      {734, 734, &F::UpdateRingRush},
      {735, 735, &F::UpdateStoryDive},
      {741, 741, &F::UpdateAimedShot},
      {751, 753, &F::UpdateHover},
      {760, 760, &F::UpdateStandingFan},
      {761, 761, &F::UpdateRisingFans},
      {762, 762, &F::UpdateStoryFlight},
      {763, 763, &F::UpdateFlightFans},
      {770, 770, &F::UpdateRingBurst},
  };
  DispatchAction<F>(*this, kCases);
}
