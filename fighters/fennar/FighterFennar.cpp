#include "fighters/fennar/FighterFennar.h"

#include "battle/fighter/ActionDispatch.h"
#include "battle/fighter/FighterStyle.h"
#include "fighters/caspen/CaspenStyle.h"
#include "fighters/fennar/ProjectileFennar.h"

namespace {

// The object that follows it through a knock-down: one at a time, layer 1
// for a crushed air guard, else layer 0.
void DownEffect(Fighter& fighter) {
  auto& f = static_cast<FighterFennar&>(fighter);
  if (f.downEffectActive != 0) return;
  f.downEffectActive = 1;
  f.SpawnProjectile(ProjectileFennar::kDownEffect, f.x, f.y, f.facing, f.action == 145 ? 1 : 0);
}

// It reacts as character 6 does but for the values below.
constexpr FighterStyle FennarStyle() {
  FighterStyle s = caspen::Style(&kFennarMovement);
  ReactionStyle& r = s.reactions;
  // Launches rise 2..12, show the apex as frame 2 slows below 2 and loop
  // from 5 until the landing (the crushed air guard from 7); each puts out
  // the down effect as frame 1 begins.
  r.launchMinY = 2.0f;
  r.launchMaxY = 12.0f;
  r.launch = {LaunchFrames{2, 5}, LaunchFrames{2, 5}, LaunchFrames{2, 5}, LaunchFrames{2, 5}, LaunchFrames{2, 7}};
  r.knockDownEffect = DownEffect;
  r.effectLaunches = 1u << LAUNCH_70 | 1u << LAUNCH_71 | 1u << LAUNCH_72 | 1u << LAUNCH_74 | 1u << LAUNCH_145;
  // 89 spins and falls in frame 3 alone, bouncing as it enters 3, about a
  // point a little behind and below the middle.
  r.spinFirst = 3;
  r.spinLast = 3;
  r.bounceFrame = 3;
  r.bounceLoop = 3;
  r.spinPivotX = -7.0f;
  r.spinPivotY = 75.0f;
  // No 96 of its own; 97 falls in frames 3 and 4, lands on 5 and holds 4
  // while airborne.
  r.bounce96 = BounceStyle{.exists = false};
  r.bounce97 = BounceStyle{.airFirst = 3, .airLast = 4, .landFrame = 5, .bounceFrame = 2, .holdFrame = 5, .holdTo = 4};
  // The rolls are gaps: 90 in the one frame 9 lasts, stopped as 10 begins.
  const RollStyle forward{.launchFrame = 9, .launchX = 90.0f, .stopFrame = 10};
  const RollStyle back{.launchFrame = 9, .launchX = -90.0f, .stopFrame = 10};
  r.rolls = {forward, back};
  r.airRecoveryLoop = {7, 5};
  s.stockMove = StockMoveStyle{.eventFrame = {5, 5, 5}, .clearsCounter = true};
  // 795's event as it enters 3 with the ring at its feet, 7 back to 5 eight
  // times; 796 is its own.
  s.declarations = {
      DeclarationStyle{.eventFrame = 3, .ring = true, .ringY = 0.0f, .loopFrame = 7, .loopTo = 5, .loops = 8},
      DeclarationStyle{.eventFrame = 24, .ring = false, .loopFrame = 28, .loopTo = 26, .loops = 8,
                       .standsUp = true}};
  // The flash 830 comes out 57 in front of it on a guard's first update,
  // with the spawn render as the last move left it.
  s.guardFlash = GuardFlashStyle{.action = ProjectileFennar::kGuardFlash, .renderScale = 0.0f,
                                 .withRenderBlock = true, .firstTickOnly = true};
  return s;
}

constexpr FighterStyle kFennarStyle = FennarStyle();

}  // namespace

FighterFennar::FighterFennar()
    : Fighter({.dataKey = "fennar", .fileKey = "08", .imageCount = 606, .portraitCount = 12,
               .characterId = kCharacterId}) {
  style = &kFennarStyle;
  BindActionFields(&moveCounter, &moveCounter2, &guardEffectShown);
}

void FighterFennar::ResetForRound() {
  moveCounter = moveCounter2 = moveCounter3 = moveCounter4 = moveCounter5 = 0;
  guardEffectShown = downEffectActive = chaserActive = bouncerActive = 0;
  orbitAngle = orbitRadius = orbitPhase = orbitCentreX = orbitCentreY = 0;
  sparkCount = 0;
  absorbedCount = 0;
  Fighter::ResetForRound();
  storyScene.ResetTimers();
}

std::unique_ptr<Projectile> FighterFennar::CreateProjectile() { return CreateProjectileOf<ProjectileFennar>(); }

void FighterFennar::UpdateAfterMove() {
  // The orbit turns while it holds the opponent in no freeze of its own.
  if (freezeTime == 0) {
    orbitAngle = static_cast<int16_t>(orbitAngle + 2);
    if (orbitAngle >= 180) orbitAngle = -180;
  }
  ClearDashMomentumAtRest();
  UpdateGuardFlash();
}

// Its own rows; movement, the stock move, the declaration 795 and the other
// reactions are the shared rows.
void FighterFennar::UpdateAction() {
  using F = FighterFennar;
  static constexpr ActionCase<F> kCases[] = {
      // Reactions of its own (FighterFennarMovement.cpp).
      {93, 95, &F::UpdateGetUp},
      {137, 139, &F::UpdateScriptedDown},

      // Normal attacks (FighterFennarAttacks.cpp).
      {300, 310, &F::UpdateMelee},
      {320, 320, &F::UpdateDivingSpin},
      {321, 321, &F::UpdateMelee},
      {390, 393, &F::UpdateMelee},
      {400, 405, &F::UpdateBarrage},
      {406, 406, &F::UpdateGapVolley},
      {408, 408, &F::UpdateGapVolley},
      {410, 410, &F::UpdateGapVolley},
      {411, 411, &F::UpdateGapStrike},
      {413, 413, &F::UpdateGapStrike},
      {415, 415, &F::UpdateGapStrike},

      // Special moves (FighterFennarSpecials.cpp).
      {500, 500, &F::UpdateSpinningStrike},
      {501, 501, &F::UpdateSpinningRise},
      {503, 505, &F::UpdateGapTeleport},
      {602, 604, &F::UpdateGapDrop},
      {605, 611, &F::UpdateGapObject},

      // Skill cards (FighterFennarCards.cpp).
      {700, 706, &F::UpdatePlayerCard},
      {731, 731, &F::UpdateSpinAndLeap},
      {732, 732, &F::UpdateLeapFollowUp},
      {733, 733, &F::UpdateSpinningStrike},
      {734, 734, &F::UpdateSpinningRing},
      {741, 741, &F::UpdateHoverBarrage},
      {751, 751, &F::UpdateGapShot},
      {752, 752, &F::UpdateRingBarrage},
      {753, 753, &F::UpdateHop},
      {760, 760, &F::UpdateEdgeShots},
      {772, 772, &F::UpdateGapTeleport},
      {796, 796, &F::UpdateStoryDeclaration},
  };
  DispatchAction<F>(*this, kCases);
}

void FighterFennar::SpawnRun(int16_t first, int count, float dx, float dy, int8_t layer) {
  for (int i = 0; i < count; ++i) SpawnProjectileAt(static_cast<int16_t>(first + i), dx, dy, layer);
}

void FighterFennar::SpawnOnArc(int16_t action, float angle, float speed, float radius, float dx, float dy) {
  SetSpawnF(0, angle);
  SetSpawnF(1, speed);
  SetVelocityFromAngle(angle, radius);
  SpawnProjectile(action, x + (speedX + dx) * static_cast<float>(facing), y + dy - speedY, facing, 1);
}

void FighterFennar::FireRing(float base) {
  for (int i = 0; i < 4; ++i) SpawnOnArc(902, static_cast<float>(90 * i) + base, 6.0f, 160.0f, 8.0f, 135.0f);
}
