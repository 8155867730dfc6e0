/*
 * Builds character 0's fighter: a compile-time style table shapes its reactions, rolls, stock move
 * and guard flash, and the constructor installs it and hands the base the addresses of its
 * counters. The knock-down hook keeps a single hit-reaction effect alive through the
 * hitEffectShown latch, which the effect itself clears. The round reset zeroes these fields, then
 * runs the base reset and the story timers. UpdateAction maps action-number ranges to handlers,
 * and UpdateAfterMove clears dash momentum at rest, runs the guard flash and counts the time spent
 * apart.
 */
#include "fighters/tovan/FighterTovan.h"

#include "battle/fighter/ActionDispatch.h"
#include "battle/fighter/FighterStyle.h"
#include "fighters/tovan/ProjectileTovan.h"

namespace {

constexpr int16_t kHitEffect = 951;

// The hit-reaction effect of a knock-down; the effect clears the flag when
// it ends, so only one exists at a time. A spawn that made nothing (the
// projectile limit) leaves the flag down, or no effect would come again.
void ShowHitEffect(Fighter& fighter) {
  auto& tovan = static_cast<FighterTovan&>(fighter);
  if (tovan.hitEffectShown != 0) return;
  if (tovan.SpawnProjectileAt(kHitEffect, 0.0f, 0.0f)) tovan.hitEffectShown = 1;
}

// Evaluated at compile time into kTovanStyle, so the constructor can point at a constant with
// static lifetime. Any field not set here keeps the FighterStyle default.
constexpr FighterStyle TovanStyle() {
  FighterStyle s;
  s.frameWord = FrameWord::Entered;
  s.movement = &kTovanMovement;
  ReactionStyle& r = s.reactions;
  r.launchMinY = 2.0f;
  r.launchMaxY = 12.0f;
  r.launch = {LaunchFrames{3, 5}, LaunchFrames{1, 5}, LaunchFrames{1, 5}, LaunchFrames{1, 5}, LaunchFrames{1, 5}};
  r.knockDownEffect = ShowHitEffect;
  // One bit per launch kind, shifted by its enum value. For example, LAUNCH_70 contributes 1u <<
  // LAUNCH_70.
  r.effectLaunches = 1u << LAUNCH_70 | 1u << LAUNCH_71 | 1u << LAUNCH_74 | 1u << LAUNCH_145;
  r.spinFirst = r.spinLast = r.bounceFrame = r.bounceLoop = 3;
  r.spinPivotX = -7.0f;
  r.spinPivotY = 75.0f;
  r.bounce96.exists = false;
  r.bounce97 = BounceStyle{.airFirst = 3, .airLast = 4, .landFrame = 5, .bounceFrame = 3, .holdFrame = 4, .holdTo = 3};
  const RollStyle hop{.landFrame = 11, .loopTo = 7, .launchFrame = 3, .launchX = 12.5f, .launchY = 4.5f,
                      .launchGravity = 0.35f};
  // The backward hop is a copy of the forward one with only its horizontal launch speed mirrored,
  // so both share their frames, lift and gravity.
  RollStyle hopBack = hop;
  hopBack.launchX = -12.5f;
  r.rolls = {hop, hopBack};
  r.storyCardBehaviour = 5;
  r.storyCardAction = 771;
  r.guardsClearCounter = false;
  r.airRecoveryLoop = {7, 5};
  s.stockMove = StockMoveStyle{.eventFrame = {5, 5, 5}, .clearsCounter = false};
  s.guardFlash = GuardFlashStyle{.action = 998, .renderScale = 0.75f};
  return s;
}

constexpr FighterStyle kTovanStyle = TovanStyle();

}  // namespace

FighterTovan::FighterTovan()
    : Fighter({.dataKey = "tovan", .fileKey = "00", .imageCount = 647, .characterId = kCharacterId}) {
  style = &kTovanStyle;
  // The base is given the addresses of these members, so the shared rows read and write the very
  // fields reset here.
  BindActionFields(&actionCounter, &actionCounter2, &guardFlashShown);
}

void FighterTovan::ResetForRound() {
  actionCounter = actionCounter2 = 0;
  sparkCount = 0;
  // A latch still up when a round ends would block the next guard flash or hit effect, so every
  // one is cleared along with the orbit and timer state.
  guardFlashShown = hitEffectShown = largeOrbActive = orbitAngle = orbitRadius = satelliteMode = apartTime = 0;
  Fighter::ResetForRound();
  storyScene.ResetTimers();
}

std::unique_ptr<Projectile> FighterTovan::CreateProjectile() { return CreateProjectileOf<ProjectileTovan>(); }

void FighterTovan::UpdateAfterMove() {
  ClearDashMomentumAtRest();
  UpdateGuardFlash();
  UpdateDistanceTimer(apartTime);
}

// Its own rows; movement, the stock move, the player's card declaration and
// the reactions are the shared rows.
void FighterTovan::UpdateAction() {
  using F = FighterTovan;
  // Each case covers its first and last action inclusively. For example, {300, 301} sends both 300
  // and 301 to UpdateCloseAttack.
  static constexpr ActionCase<F> kCases[] = {
      {300, 301, &F::UpdateCloseAttack},
      {302, 302, &F::UpdateRush},
      {303, 303, &F::UpdateCloseAttack},
      {304, 304, &F::UpdateLowHop},
      {305, 306, &F::UpdateAirAttack},
      {307, 307, &F::UpdateLeap},
      {308, 308, &F::UpdateCloseAttack},
      {309, 309, &F::UpdateSlide},
      {310, 310, &F::UpdateRush},
      {390, 390, &F::UpdateRush},
      {391, 391, &F::UpdateLeap},
      {392, 392, &F::UpdateDashFlurry},
      {393, 393, &F::UpdateSlide},
      {400, 401, &F::UpdateFan},
      {402, 402, &F::UpdateBlast},
      {404, 405, &F::UpdateFan},
      {406, 407, &F::UpdateAimedShots},
      {408, 408, &F::UpdateBlast},
      {410, 412, &F::UpdateAimedShots},
      {413, 413, &F::UpdateRisingShot},
      {414, 414, &F::UpdateBlast},
      {416, 416, &F::UpdateAimedShots},
      {417, 417, &F::UpdateRisingShot},
      {500, 504, &F::UpdateTeleport},
      {506, 507, &F::UpdateLeap},
      {600, 611, &F::UpdateShotSpecial},
      {700, 701, &F::UpdateOrbRainCard},
      {702, 703, &F::UpdateBurstCard},
      {704, 705, &F::UpdateBeamCard},
      {706, 707, &F::UpdateOrbRainCard},
      {720, 723, &F::UpdateStoryVolley},
      {731, 731, &F::UpdateStoryOrbs},
      {735, 736, &F::UpdateStoryHop},
      {741, 741, &F::UpdateStoryWave},
      {751, 751, &F::UpdateStoryBall},
      {761, 761, &F::UpdateStoryHeavyOrb},
      {771, 771, &F::UpdateFinalCardRise},
      {772, 772, &F::UpdateFinalCard},
      {796, 796, &F::UpdateStoryDeclaration},
  };
  DispatchAction<F>(*this, kCases);
}
