#include "fighters/lotrin/FighterLotrin.h"

#include "battle/fighter/ActionDispatch.h"
#include "battle/fighter/FighterStyle.h"
#include "fighters/lotrin/ProjectileLotrin.h"

namespace {

constexpr FighterStyle LotrinStyle() {
  FighterStyle s;
  // An event "at frame n" is frame n at tick 0, also after a jump back to it.
  s.frameWord = FrameWord::AtStart;
  s.movement = &kLotrinMovement;
  ReactionStyle& r = s.reactions;
  // 70 adds the blow to its own rise and keeps it in 2..12. Every launch
  // holds its rising pose in frame 2 until the top of the arc; 70 falls on
  // frames 5.., the others on 6...
  r.launchMinY = 2.0f;
  r.launchMaxY = 12.0f;
  r.launch = {LaunchFrames{2, 5}, LaunchFrames{2, 6}, LaunchFrames{2, 6}, LaunchFrames{2, 6}, LaunchFrames{2, 6}};
  r.knockDownEffect = nullptr;
  r.effectLaunches = 0;
  r.spinFirst = r.spinLast = r.bounceFrame = r.bounceLoop = 3;
  r.spinPivotX = -7.0f;
  r.spinPivotY = 75.0f;
  // No small bounce of its own but the one after a knock-down landing: it
  // rises from frame 2, falls in 2..4 until strictly below the floor, and
  // frame 5 sends the airborne bounce back to 4.
  r.bounce96.exists = false;
  r.bounce97 = BounceStyle{.airFirst = 2, .airLast = 4, .landsAtZero = false, .landFrame = 5, .bounceFrame = 2,
                           .holdFrame = 5, .holdTo = 4};
  r.lyingReadsRollInput = true;
  // The rolls hop at frame 3 and repeat frame 5 in the air until the landing
  // sets 6.
  const RollStyle forward{.landFrame = 6, .loopTo = 5, .launchFrame = 3, .launchX = 20.0f, .launchY = 4.5f,
                          .launchGravity = 0.5f};
  RollStyle back = forward;
  back.launchX = -20.0f;
  r.rolls = {forward, back};
  r.riseStand = ACTION_STAND;
  r.riseCrouch = ACTION_CROUCH_DOWN;
  // The story computer's fifth card rises from a knock-out into 771, which
  // plays once and stands.
  r.storyCardBehaviour = 5;
  r.storyCardAction = 771;
  r.guardsClearCounter = true;
  // The guard flash frees its own latch once the guard is over.
  r.guardsClearLatch = false;
  // A guard started on the ground rises before its fall begins.
  r.airGuardFallsOnlyAloft = true;
  r.airRecoveryLoop = {7, 6};
  s.stockMove = StockMoveStyle{.eventFrame = {2, 2, 2}, .clearsCounter = true};
  s.declarations = {
      DeclarationStyle{.eventFrame = 3, .ring = true, .ringY = 100.0f, .loopFrame = 6, .loopTo = 4, .loops = 8},
      DeclarationStyle{.eventFrame = 20, .ring = false, .loopFrame = 24, .loopTo = 22, .loops = 8,
                       .standsUp = true}};
  // One guard flash a guard, white at three quarters of its size and turned
  // 50 about y, in front of the guard's height.
  s.guardFlash = GuardFlashStyle{.action = 998, .renderScale = 0.75f};
  return s;
}

constexpr FighterStyle kLotrinStyle = LotrinStyle();

}  // namespace

FighterLotrin::FighterLotrin()
    : Fighter({.dataKey = "lotrin", .fileKey = "10", .imageCount = 612, .characterId = kCharacterId}) {
  style = &kLotrinStyle;
  BindActionFields(&actionCounter0, &actionCounter1, &guardEffectActive);
}

void FighterLotrin::ResetForRound() {
  actionCounter0 = actionCounter1 = 0;
  sparkCount = 0;
  guardEffectActive = 0;
  cpuTimer = cpuPlan = cpuCardDelay = 0;
  Fighter::ResetForRound();
  storyScene.ResetTimers();
}

std::unique_ptr<Projectile> FighterLotrin::CreateProjectile() { return CreateProjectileOf<ProjectileLotrin>(); }

void FighterLotrin::UpdateAfterMove() {
  ClearDashMomentumAtRest();
  UpdateGuardFlash();
}

// Its own rows; movement, the stock move, the player's card declaration and
// the reactions are the shared rows.
void FighterLotrin::UpdateAction() {
  using F = FighterLotrin;
  static constexpr ActionCase<F> kCases[] = {
      // It has no turn in the air and no spirit charge: those play once.
      {208, 210, &F::RunDefaultAction},
      // Normal attacks (FighterLotrinAttacks.cpp).
      {300, 300, &F::UpdateCloseAttack},
      {301, 301, &F::UpdateLunge},
      {303, 304, &F::UpdateCloseAttack},
      {305, 306, &F::UpdateAirAttack},
      {307, 307, &F::UpdateStepKick},
      {308, 309, &F::UpdateCloseAttack},
      {310, 310, &F::UpdateRush},
      {320, 320, &F::UpdateCloseAttack},
      {321, 321, &F::UpdateLunge},
      {322, 322, &F::UpdateChainStrike},
      {323, 323, &F::UpdateStepKick},
      {324, 326, &F::UpdateChainStrike},
      {390, 390, &F::UpdateDashStrike},
      {391, 391, &F::UpdateLunge},
      {392, 393, &F::UpdateDashStrike},
      {400, 400, &F::UpdateShot},
      {402, 402, &F::UpdateShot},
      {404, 404, &F::UpdateShot},
      {406, 407, &F::UpdateFan},
      {408, 408, &F::UpdateShot},
      {410, 411, &F::UpdateFan},
      {412, 412, &F::UpdateShot},
      {414, 414, &F::UpdateHopShot},
      {416, 416, &F::UpdateShot},
      // Special moves (FighterLotrinSpecials.cpp).
      {500, 501, &F::UpdateTrailRush},
      {506, 507, &F::UpdatePillarBlast},
      {508, 509, &F::UpdateRisingRush},
      {602, 603, &F::UpdateGroundBlast},
      // Cards (FighterLotrinCards.cpp).
      {700, 701, &F::UpdateRisingCard},
      {702, 703, &F::UpdateChargeCard},
      {704, 704, &F::UpdateGrabCard},
      {706, 706, &F::UpdateGrabCard},
      {707, 707, &F::UpdateGrabFollowUp},
      {796, 796, &F::UpdateStoryDeclaration},
  };
  DispatchAction<F>(*this, kCases);
}
