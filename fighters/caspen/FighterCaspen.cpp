/*
 * Builds character 6's fighter on the shared base. Her movement and style are computed at compile
 * time, and the constructor points the base at them and binds her counters. The round reset clears
 * her own fields before the base's. Each action update looks up the running action number in a
 * table of ranges and calls the matching update.
 */
#include "fighters/caspen/FighterCaspen.h"

#include "battle/fighter/ActionDispatch.h"
#include "fighters/caspen/CaspenStyle.h"
#include "fighters/caspen/ProjectileCaspen.h"

namespace {

constexpr MovementStyle kCaspenMovement = caspen::Movement();
// The style keeps a pointer to kCaspenMovement, so the movement must outlive it; both being
// namespace-scope constants keeps the pointer valid for the whole program.
constexpr FighterStyle kCaspenStyle = caspen::Style(&kCaspenMovement);

}  // namespace

FighterCaspen::FighterCaspen()
    : Fighter({.dataKey = "caspen",
               .fileKey = "06",
               .imageCount = 672,
               .portraitCount = kPortraitCount,
               .characterId = kCharacterId}) {
  // Only the address is stored, so the base reads the shared constant table rather than its own
  // copy.
  style = &kCaspenStyle;
  // Hands the base the first two counters and the guard flash flag, which the header names as the
  // fields the shared reactions and guards use.
  BindActionFields(&moveCounter, &moveCounter2, &guardEffectShown);
}

void FighterCaspen::ResetForRound() {
  sparkCount = 0;
  storyScene.ResetTimers();
  // All five scratch counters are zeroed before the base reset runs, so no repeat count or phase
  // carries over from the last round.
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
  // Each row's first and last numbers are inclusive, so 406 and 407 both reach UpdateFarVolley.
  // One update may serve several rows, as UpdateRingRush does for 704, 709 and the story's 734.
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
