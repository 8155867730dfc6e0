#include "fighters/dranet/FighterDranet.h"

#include "battle/fighter/ActionDispatch.h"
#include "battle/fighter/FighterStyle.h"
#include "battle/fighter/FreeMovement.h"
#include "fighters/dranet/ProjectileDranet.h"

namespace {

constexpr int16_t kGuardEffect = 817;
// Bit 7 of the blend byte draws through the grey-scale stage.
constexpr uint8_t kGreyBlend = 130;

constexpr FighterStyle DranetStyle() {
  FighterStyle s;
  s.frameWord = FrameWord::Entered;
  s.movement = &kDranetMovement;
  ReactionStyle& r = s.reactions;
  // Launches rise 6..25; 70 shows its apex in frame 4, the others already in
  // frame 2; all fall on frames 5.. until they land.
  r.launch = {LaunchFrames{3, 5}, LaunchFrames{1, 5}, LaunchFrames{1, 5}, LaunchFrames{1, 5}, LaunchFrames{1, 5}};
  r.knockDownEffect = nullptr;
  r.effectLaunches = 0;
  // The bounce after a hard landing may come down on any of frames 3..5;
  // 96 lands on touching the floor, 97 only below it.
  r.bounce96 = BounceStyle{.airFirst = 3, .airLast = 5, .landsAtZero = true, .landFrame = 6, .bounceFrame = 3};
  r.bounce97 = BounceStyle{.airFirst = 3, .airLast = 5, .landsAtZero = false, .landFrame = 6, .bounceFrame = 3};
  // Lying down she no longer picks a roll: the choice made in the bounce
  // stands.
  r.lyingReadsRollInput = false;
  const RollStyle forward{.landFrame = 12, .loopTo = 10, .launchFrame = 4, .launchX = 12.5f, .launchY = 8.0f,
                          .launchGravity = 0.7f};
  const RollStyle back{.landFrame = 9, .loopTo = 8, .launchFrame = 6, .launchX = -12.5f, .launchY = 8.0f,
                       .launchGravity = 0.7f};
  r.rolls = {forward, back};
  // Every card of the story computer is declared through 796.
  r.storyCardBehaviour = -1;
  r.guardsClearCounter = true;
  // The guard effect clears its own latch when the guard ends.
  r.guardsClearLatch = false;
  r.airRecoveryLoop = {8, 10};
  s.stockMove = StockMoveStyle{.eventFrame = {6, 6, 6}, .clearsCounter = true};
  s.declarations = {
      DeclarationStyle{.eventFrame = 5, .ring = true, .ringY = 100.0f, .loopFrame = 11, .loopTo = 9, .loops = 8},
      DeclarationStyle{.eventFrame = 16, .ring = false, .loopFrame = 21, .loopTo = 19, .loops = 8,
                       .standsUp = true}};
  // Her guard effect comes out as a guard begins, white at full size and
  // turned 50 about y, carrying that render block; it sits nearer to her
  // standing than crouching.
  s.guardFlash = GuardFlashStyle{.action = kGuardEffect,
                                 .renderScale = 1.0f,
                                 .withRenderBlock = true,
                                 .firstTickOnly = true,
                                 .front = {30.0f, 70.0f, 57.0f}};
  return s;
}

constexpr FighterStyle kDranetStyle = DranetStyle();

}  // namespace

FighterDranet::FighterDranet()
    : Fighter({.dataKey = "dranet", .fileKey = "02", .imageCount = 637, .characterId = kCharacterId}) {
  style = &kDranetStyle;
  BindActionFields(&work1, &work2, &guardEffectShown);
}

void FighterDranet::ResetForRound() {
  storyScene.ResetTimers();
  work1 = work2 = work3 = work4 = work5 = 0;
  guardEffectShown = 0;
  sparkCount = 0;
  slowDownLevel = slowDownPhase = 0;
  haltLevel = haltActive = 0;
  cardObjectActive = 0;
  cpuTimer = cpuPlan = cpuCardDelay = 0;
  distanceTimer = 0;
  Fighter::ResetForRound();
}

std::unique_ptr<Projectile> FighterDranet::CreateProjectile() { return CreateProjectileOf<ProjectileDranet>(); }

void FighterDranet::GreyOutOpponent() {
  if (!opponent) return;
  opponent->EnableRenderBlock(0.0f, 0.0f, 0.0f);
  opponent->renderBlock.blend = kGreyBlend;
}

void FighterDranet::ColourOpponent() {
  if (opponent) opponent->renderBlock.blend = 0;
}

// The opponent stands still every second frame while her spirit drains; the
// card that starts it holds it without paying.
void FighterDranet::UpdateSlowDown() {
  if (slowDownLevel <= 0) {
    damageScale = 1.0f;
    return;
  }
  if (slowDownPhase > 0) {
    --slowDownPhase;
  } else {
    FreezeOpponent(1);
    slowDownPhase = 1;
  }
  damageScale = 0.75f;
  slowDownLevel = spirit;
  if (action == 705 || action == 707) return;
  const int16_t cost = roundsLeft == 2 ? 8 : roundsLeft == 1 ? 4 : 0;
  if (cost == 0) return;
  if (spirit > cost) SpendSpirit(cost);
  else slowDownLevel = 0;
}

// While the halt runs nothing touches her and the opponent stands frozen in
// grey; it ends the frame after her spirit could no longer hold it.
void FighterDranet::UpdateHalt() {
  if (haltActive <= 0) return;
  invulnerableTime = 2;
  actionTimer = 2;
  if (haltLevel <= 0) {
    haltLevel = 0;
    haltActive = 0;
    if (opponent) opponent->guardLock = 0;
    ColourOpponent();
    return;
  }
  if (action == 704 || action == 706) return;
  haltLevel = spirit;
  freezeTime = 2;
  const int16_t cost = roundsLeft == 2 ? 8 : roundsLeft == 1 ? 5 : 0;
  if (cost != 0) {
    if (spirit > cost) SpendSpirit(cost);
    else haltLevel = 0;
  }
  GreyOutOpponent();
}

void FighterDranet::UpdateAfterMove() {
  ClearDashMomentumAtRest();
  UpdateSlowDown();
  UpdateHalt();
  UpdateGuardFlash();
  UpdateDistanceTimer(distanceTimer);
}

void FighterDranet::UpdateAction() {
  using F = FighterDranet;
  static constexpr ActionCase<F> kCases[] = {
      // Her back dash (FighterDranetMovement.cpp); the rest of her movement
      // is the shared rows on her style.
      {201, 201, &F::UpdateBackDash},
      // Normal attacks (FighterDranetAttacks.cpp).
      {300, 303, &F::UpdateCloseAttack},
      {304, 305, &F::UpdateAirStrike},
      {307, 307, &F::UpdateCloseAttack},
      {308, 308, &F::UpdateLeapingKick},
      {309, 310, &F::UpdateStrike},
      {390, 393, &F::UpdateStrike},
      {400, 405, &F::UpdateVolley},
      {406, 410, &F::UpdateFan},
      {411, 415, &F::UpdateVolley},
      {416, 420, &F::UpdateHaltBurst},
      // Special moves (FighterDranetSpecials.cpp).
      {500, 503, &F::UpdateSpinner},
      {504, 506, &F::UpdateVanishingDash},
      {600, 601, &F::UpdateReboundVolley},
      {604, 604, &F::UpdateSpread},
      {606, 610, &F::UpdateSpread},
      // Skill cards (FighterDranetCards.cpp, FighterDranetStoryCards.cpp).
      {700, 701, &F::UpdateCirclingCard},
      {702, 703, &F::UpdateStormCard},
      {704, 707, &F::UpdateTimeCard},
      {741, 741, &F::UpdateStorySpiral},
      {742, 742, &F::UpdateStoryVanish},
      {761, 761, &F::UpdateStoryHalt},
      {763, 763, &F::UpdateStoryDash},
      {770, 770, &F::UpdateStoryRing},
      {771, 771, &F::UpdateStorySweep},
  };
  DispatchAction<F>(*this, kCases);
}
