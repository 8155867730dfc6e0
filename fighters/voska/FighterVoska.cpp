#include "fighters/voska/FighterVoska.h"

#include "battle/fighter/ActionDispatch.h"
#include "battle/fighter/FighterStyle.h"
#include "fighters/voska/ProjectileVoska.h"

namespace {

constexpr FighterStyle VoskaStyle() {
  FighterStyle s;
  s.frameWord = FrameWord::AtStart;
  s.movement = &kVoskaMovement;
  ReactionStyle& r = s.reactions;
  // The launches show the apex in frame 3 and fall on frames 8 and on.
  const LaunchFrames launch{.apex = 2, .loop = 8};
  r.launch = {launch, launch, launch, launch, launch};
  // Her knock-downs put out no effect of their own.
  r.knockDownEffect = nullptr;
  r.effectLaunches = 0;
  // The floor bounce falls in frames 3 to 6 and lands on 7.
  const BounceStyle bounce{.airFirst = 3, .airLast = 6, .landFrame = 7, .bounceFrame = 3};
  r.bounce96 = bounce;
  r.bounce97 = bounce;
  // The rolls slide from their first frame, stop entering 8, and come down
  // on 11 (forward) or 12 (back) should they leave the ground.
  r.rolls = {RollStyle{.entrySpeedX = 15.0f, .landFrame = 11, .stopFrame = 8},
             RollStyle{.entrySpeedX = -15.0f, .landFrame = 12, .stopFrame = 8}};
  r.riseStand = ACTION_STAND;
  r.riseCrouch = ACTION_CROUCH_DOWN;
  // Every kind-2 card of the story computer is declared through 796.
  r.storyCardBehaviour = -1;
  r.guardsClearCounter = true;
  r.guardsClearLatch = false;
  r.airRecoveryLoop = {7, 7};
  // Her stock move sounds before its effect shows, and has air forms,
  // silent ones.
  s.stockMove =
      StockMoveStyle{.eventFrame = {5, 5, 5}, .soundBeforeEffect = true, .clearsCounter = true, .airForms = true};
  s.declarations = {
      DeclarationStyle{.eventFrame = 4, .ring = true, .ringY = 0.0f, .loopFrame = 9, .loopTo = 7, .loops = 8},
      DeclarationStyle{.eventFrame = 11, .ring = false, .loopFrame = 15, .loopTo = 13, .loops = 4,
                       .standsUp = true}};
  return s;
}

constexpr FighterStyle kVoskaStyle = VoskaStyle();

}  // namespace

FighterVoska::FighterVoska()
    : Fighter({.dataKey = "voska", .fileKey = "03", .imageCount = 685, .characterId = kCharacterId}) {
  style = &kVoskaStyle;
  BindActionFields(&actionCounter, &actionCounter2, nullptr);
}

void FighterVoska::ResetForRound() {
  sparkCount = 0;
  storyScene.ResetTimers();
  actionCounter = actionCounter2 = 0;
  cardObjectX = cardObjectY = cardObjectAngle = cardObjectState = 0;
  cpuTimer = cpuPlan = cpuCardDelay = 0;
  Fighter::ResetForRound();
}

std::unique_ptr<Projectile> FighterVoska::CreateProjectile() { return CreateProjectileOf<ProjectileVoska>(); }

// She has no guard flash: a dash's slide is all there is to settle.
void FighterVoska::UpdateAfterMove() { ClearDashMomentumAtRest(); }

void FighterVoska::Throw(int16_t projectile, float dx, float dy, float a, float b, int8_t layer) {
  SetSpawnF(0, a);
  SetSpawnF(1, b);
  SpawnProjectileAt(projectile, dx, dy, layer);
}

// Her own rows; movement, the stock move, the card declarations and the
// reactions are the rows every class shares.
void FighterVoska::UpdateAction() {
  using F = FighterVoska;
  static constexpr ActionCase<F> kCases[] = {
      // Normal attacks (FighterVoskaAttacks.cpp).
      {300, 303, &F::UpdateCloseAttack},
      {304, 305, &F::UpdateAirAttack},
      {307, 309, &F::UpdateCloseAttack},
      {310, 310, &F::UpdateRunningAttack},
      {390, 393, &F::UpdateRunningAttack},
      {394, 395, &F::UpdateLungingThrow},
      {400, 418, &F::UpdateShotAttack},
      // Special moves (FighterVoskaSpecials.cpp).
      {500, 501, &F::UpdateLeapingTrail},
      {600, 605, &F::UpdateGroundThrow},
      {606, 608, &F::UpdateVolley},
      {612, 613, &F::UpdateBackLeap},
      // Skill cards (FighterVoskaCards.cpp).
      {700, 705, &F::UpdatePlayerCard},
      {720, 720, &F::UpdateRandomJump},
      {731, 731, &F::UpdateAirFan},
      {732, 732, &F::UpdateGroundFan},
      {733, 733, &F::UpdateLeapingThrows},
      {741, 741, &F::UpdateHomingCard},
      {751, 751, &F::UpdateLeapingThrows},
  };
  DispatchAction<F>(*this, kCases);
}
