#include "fighters/quilla/FighterQuilla.h"

#include "battle/fighter/ActionDispatch.h"
#include "battle/fighter/FighterStyle.h"
#include "fighters/quilla/ProjectileQuilla.h"

namespace {

constexpr int16_t kGuardFlash = 817;
constexpr int16_t kRollSparkle = 851;
constexpr int16_t kStreak = 908;

constexpr FighterStyle QuillaStyle() {
  FighterStyle s;
  // Her events "at frame n" hold at the frame's first tick, also after the
  // action was sent back to it in the same update.
  s.frameWord = FrameWord::AtStart;
  s.movement = &kQuillaMovement;
  ReactionStyle& r = s.reactions;
  // The launches show their apex frame 4 early (145: frame 3) and fall on
  // frames 7 onward.
  r.launch = {LaunchFrames{3, 7}, LaunchFrames{3, 7}, LaunchFrames{3, 7}, LaunchFrames{3, 7}, LaunchFrames{2, 7}};
  r.knockDownEffect = nullptr;
  r.effectLaunches = 0;
  // The bounce after a slam spins from its frame 3 until it lands, its
  // animation going round from frame 4.
  r.spinFirst = 3;
  r.spinLast = INT8_MAX;
  r.bounceFrame = 3;
  r.bounceLoop = 4;
  r.spinPivotX = 0.0f;
  r.spinPivotY = 95.0f;
  // The knock-down bounces fall in frames 3 to 6 and land on 7; only 96
  // reads the roll.
  r.bounce96 = BounceStyle{.readsRollInput = true, .airFirst = 3, .airLast = 6, .landsAtZero = false,
                           .landFrame = 7, .bounceFrame = 3};
  r.bounce97 = BounceStyle{.readsRollInput = false, .airFirst = 3, .airLast = 6, .landsAtZero = false,
                           .landFrame = 7, .bounceFrame = 3};
  r.lyingReadsRollInput = true;
  // The rolls slide at 11 from their start and stop at frame 6.
  r.rolls = {RollStyle{.entrySpeedX = 11.0f, .stopFrame = 6}, RollStyle{.entrySpeedX = -11.0f, .stopFrame = 6}};
  r.riseStand = ACTION_STAND;
  r.riseCrouch = ACTION_CROUCH_DOWN;
  r.storyCardBehaviour = -1;
  r.guardsClearCounter = true;
  // Her guard flash frees its own latch once the guard ends.
  r.guardsClearLatch = false;
  r.airRecoveryLoop = {8, 10};
  s.stockMove = StockMoveStyle{.eventFrame = {3, 3, 3}, .clearsCounter = true, .airForms = true};
  s.declarations = {
      DeclarationStyle{.eventFrame = 5, .ring = true, .ringY = 0.0f, .loopFrame = 9, .loopTo = 7, .loops = 8},
      DeclarationStyle{.eventFrame = 12, .ring = false, .loopFrame = 15, .loopTo = 13, .loops = 8,
                       .standsUp = true}};
  // The flash comes out white at full size, turned 50 about y, with the
  // render block.
  s.guardFlash = GuardFlashStyle{.action = kGuardFlash, .renderScale = 1.0f, .withRenderBlock = true};
  return s;
}

constexpr FighterStyle kQuillaStyle = QuillaStyle();

// An orbit angle kept in 0..359 the way her objects expect it: below 0 it
// starts again at 359, from 360 at 0.
int16_t WrapOrbit(int16_t angle) {
  if (angle < 0) return 359;
  if (angle >= 360) return 0;
  return angle;
}

}  // namespace

FighterQuilla::FighterQuilla()
    : Fighter({.dataKey = "quilla", .fileKey = "04", .imageCount = 812, .characterId = kCharacterId}) {
  style = &kQuillaStyle;
  BindActionFields(&actionCounter, &actionCounter2, &guardFlashShown);
}

void FighterQuilla::ResetForRound() {
  actionCounter = actionCounter2 = actionCounter3 = actionCounter4 = 0;
  guardFlashShown = 0;
  storyScene.ResetTimers();
  sparkCount = 0;
  orbitAngleB = orbitAngleA = 0;
  pushWaveTimer = 0;
  cpuTimer = cpuPlan = cpuCardDelay = 0;
  Fighter::ResetForRound();
}

std::unique_ptr<Projectile> FighterQuilla::CreateProjectile() { return CreateProjectileOf<ProjectileQuilla>(); }

void FighterQuilla::PushOpponentAway(float strength) {
  if (opponent == nullptr) return;
  const float side = (opponent->x - x) * static_cast<float>(facing) > 0.0f ? 1.0f : -1.0f;
  pushOpponent = strength * static_cast<float>(facing * opponent->facing) * side;
}

void FighterQuilla::SpawnStreak() {
  if (RandomSynced(0, 100) < 50) {
    SpawnProjectile(kStreak, x + static_cast<float>(RandomSynced(0, 640) * facing), 0.0f, facing, 1);
  } else {
    SpawnProjectile(kStreak, x - static_cast<float>(RandomSynced(0, 640) * facing), 0.0f,
                    static_cast<int8_t>(-facing), 1);
  }
}

void FighterQuilla::UpdateAfterMove() {
  ClearDashMomentumAtRest();
  // Her circling objects hold their places while she holds the scene.
  if (freezeTime == 0) orbitAngleB = static_cast<int16_t>(orbitAngleB + facing * 5);
  orbitAngleB = WrapOrbit(orbitAngleB);
  if (freezeTime == 0) orbitAngleA = static_cast<int16_t>(orbitAngleA + 2);
  orbitAngleA = WrapOrbit(orbitAngleA);
  // A story stage's dialogue runs at its reader's pace, which a replay does
  // not keep: both orbits start afresh as the dialogue hands over.
  if (StoryDialogueHandsOver()) orbitAngleA = orbitAngleB = 0;
  if (pushWaveTimer > 0) {
    PushOpponentAway(static_cast<float>(pushWaveTimer + 20) * 0.1f);
    pushWaveTimer = static_cast<int16_t>(pushWaveTimer - 2);
    SpawnStreak();
    if (pushWaveTimer < 0) pushWaveTimer = 0;
  }
  UpdateGuardFlash();
}

// The vertical draw first: a sparkle somewhere along her roll every frame.
void FighterQuilla::UpdateRoll() {
  const auto down = static_cast<float>(RandomSynced(0, 20));
  const auto back = static_cast<float>(RandomSynced(0, 140));
  SpawnProjectileAt(kRollSparkle, 70.0f - back, -down);
  UpdateCommonReaction();
}

// Her own rows; movement, the stock move, the player's card declaration and
// the other reactions are the shared rows.
void FighterQuilla::UpdateAction() {
  using F = FighterQuilla;
  static constexpr ActionCase<F> kCases[] = {
      {93, 94, &F::UpdateRoll},
      // Normal attacks (FighterQuillaAttacks.cpp).
      {300, 303, &F::UpdateBlow},
      {304, 305, &F::UpdateAirBlow},
      {307, 308, &F::UpdateNormalShot},
      {309, 310, &F::UpdateLunge},
      {311, 312, &F::UpdateNormalShot},
      {390, 395, &F::UpdateDashAttack},
      {412, 412, &F::UpdateStream},
      {417, 417, &F::UpdateStream},
      {400, 416, &F::UpdateNormalShot},
      // Special moves (FighterQuillaSpecials.cpp).
      {500, 501, &F::UpdatePushWaveHop},
      {602, 602, &F::UpdateAirShot},
      {614, 614, &F::UpdateRushingShot},
      {600, 612, &F::UpdateHeavyShot},
      // Skill cards (FighterQuillaCards.cpp).
      {700, 700, &F::UpdateStrikerCard},
      {701, 701, &F::UpdateStreamCard},
      {702, 702, &F::UpdateBarrageCard},
      {703, 703, &F::UpdateTremorCard},
      {704, 704, &F::UpdateRingCard},
      {705, 705, &F::UpdateFamiliarCard},
      {720, 721, &F::UpdateStoryHop},
      {731, 731, &F::UpdateStoryStriker},
      {741, 741, &F::UpdateStoryVolley},
      {742, 742, &F::UpdateStoryStream},
      {751, 751, &F::UpdateStoryWave},
      {796, 796, &F::UpdateStoryDeclaration},
  };
  DispatchAction<F>(*this, kCases);
}
