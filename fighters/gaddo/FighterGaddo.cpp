#include "fighters/gaddo/FighterGaddo.h"

#include "battle/fighter/ActionDispatch.h"
#include "battle/fighter/FighterStyle.h"
#include "battle/scene/BattleScene.h"
#include "fighters/gaddo/ProjectileGaddo.h"

namespace {

constexpr FighterStyle GaddoStyle() {
  FighterStyle s;
  // His events fire at a frame's start, also when the code has just set it.
  s.frameWord = FrameWord::AtStart;
  s.movement = &kGaddoMovement;
  ReactionStyle& r = s.reactions;
  r.launch = {LaunchFrames{.apex = 3, .loop = 7}, LaunchFrames{.apex = 2, .loop = 5},
              LaunchFrames{.apex = 2, .loop = 5}, LaunchFrames{.apex = 2, .loop = 5},
              LaunchFrames{.apex = 2, .loop = 8}};
  r.knockDownEffect = nullptr;
  r.effectLaunches = 0;
  // The bounce after a slam spins in frame 3 about a point 95 above the feet.
  r.spinFirst = r.spinLast = 3;
  r.bounceFrame = r.bounceLoop = 3;
  // The floor bounce falls in frames 3 to 5, lands on 6 and holds 5 while it
  // is still up.
  const BounceStyle bounce{.airFirst = 3, .airLast = 5, .landFrame = 6, .bounceFrame = 3, .holdFrame = 6,
                           .holdTo = 5};
  r.bounce96 = r.bounce97 = bounce;
  // The rolls push off as frame 2 begins and stop at 14.
  r.rolls = {RollStyle{.launchFrame = 2, .launchBeforeStep = true, .launchX = 11.0f, .stopFrame = 14},
             RollStyle{.launchFrame = 2, .launchBeforeStep = true, .launchX = -11.0f, .stopFrame = 14}};
  r.riseStand = ACTION_STAND;
  r.riseCrouch = ACTION_CROUCH_DOWN;
  // The story computer's card 5 is the last one, declared through 797.
  r.storyCardBehaviour = 5;
  r.storyCardAction = 797;
  r.guardsClearCounter = true;
  r.guardsClearLatch = false;
  r.airRecoveryLoop = {8, 10};
  s.stockMove = StockMoveStyle{.eventFrame = {6, 6, 6}, .clearsCounter = true};
  s.declarations = {
      DeclarationStyle{.eventFrame = 4, .ring = true, .ringY = 0.0f, .loopFrame = 7, .loopTo = 5, .loops = 8},
      DeclarationStyle{.eventFrame = 20, .ring = false, .loopFrame = 23, .loopTo = 21, .loops = 8,
                       .standsUp = true}};
  return s;
}

constexpr FighterStyle kGaddoStyle = GaddoStyle();

constexpr int16_t kRisingSpark = 822;
constexpr int16_t kHomingSpark = 823;

}  // namespace

FighterGaddo::FighterGaddo()
    : Fighter({.dataKey = "gaddo", .fileKey = "09", .imageCount = 678, .characterId = kCharacterId}) {
  style = &kGaddoStyle;
  BindActionFields(&actionCounter0, &actionCounter1, nullptr);
}

void FighterGaddo::ResetForRound() {
  sparkCount = 0;
  actionCounter0 = actionCounter1 = actionCounter2 = actionCounter3 = actionCounter4 = 0;
  drainTimer = 0;
  spiritBurn = 0;
  targetX = targetY = 0;
  // Some of the story computer's cards hide the HUD.
  g_upperHudAlpha = 255;
  g_lowerHudAlpha = 255;
  Fighter::ResetForRound();
  storyScene.ResetTimers();
}

std::unique_ptr<Projectile> FighterGaddo::CreateProjectile() { return CreateProjectileOf<ProjectileGaddo>(); }

void FighterGaddo::UpdateAfterMove() {
  ClearDashMomentumAtRest();
  // The launch cards drain the opponent's spirit; with one round left the
  // drain feeds his own.
  if (drainTimer > 0 && opponent != nullptr) {
    drainTimer = static_cast<int16_t>(drainTimer - 1);
    opponent->SpendSpirit(3);
    const auto spark = [this](int16_t object) {
      if (RandomSynced(0, 100) >= 25) return;
      const float atY = opponent->y + 40.0f + static_cast<float>(RandomSynced(0, 100));
      const float atX = opponent->x + 20.0f - static_cast<float>(RandomSynced(0, 40));
      SpawnProjectile(object, atX, atY, facing, 1);
    };
    if (roundsLeft == 2) spark(kRisingSpark);
    if (roundsLeft == 1) {
      spark(kHomingSpark);
      if (spiritBreakTime > 0) {
        if (spiritBreakTime <= 3) {
          spiritBreakTime = 0;
          spirit = 1000;
        } else {
          spiritBreakTime = static_cast<int16_t>(spiritBreakTime - 3);
        }
        return;
      }
      spirit = spirit >= 997 ? int16_t{1000} : static_cast<int16_t>(spirit + 3);
    }
  }
  // The giant form burns spirit down to 1, and ends with the opponent down
  // or the card time out.
  if (spiritBurn > 0) {
    if (spirit > 4) {
      SpendSpirit(4);
    } else {
      SpendSpirit(static_cast<int16_t>(spirit - 1));
      spiritBurn = 0;
    }
    if ((opponent != nullptr && opponent->health <= 0) || cardTimer <= 0) spiritBurn = 0;
  }
}

// His own rows; movement, the stock move, the card declarations and the
// reactions are the shared rows.
void FighterGaddo::UpdateAction() {
  using F = FighterGaddo;
  static constexpr ActionCase<F> kCases[] = {
      // The runs (FighterGaddoMovement.cpp); he has no spirit charge.
      {200, 201, &F::UpdateRun},
      {209, 210, &Fighter::RunDefaultAction},

      // Normal attacks (FighterGaddoAttacks.cpp).
      {300, 303, &F::UpdateGroundAttack},
      {304, 306, &F::UpdateJumpAttack},
      {307, 307, &F::UpdateStamp},
      {308, 308, &F::UpdateGroundAttack},
      {309, 310, &F::UpdateHopAttack},
      {390, 390, &F::UpdateGroundAttack},
      {391, 391, &F::UpdateBodyFlight},
      {392, 393, &F::UpdateGroundAttack},
      {394, 395, &F::UpdateLowLunge},
      {400, 402, &F::UpdateSpiritShot},
      {404, 408, &F::UpdateSpiritShot},
      {410, 412, &F::UpdateSpiritShot},
      {414, 414, &F::UpdateSpiritShot},
      {416, 416, &F::UpdateSpiritShot},

      // Special moves (FighterGaddoSpecials.cpp).
      {500, 501, &F::UpdateThrow},
      {502, 503, &F::UpdateDive},
      {600, 601, &F::UpdateScatterShot},
      {602, 603, &F::UpdateGroundBurst},

      // The player's cards (FighterGaddoCards.cpp).
      {700, 700, &F::UpdateWhirlCard},
      {701, 701, &F::UpdateMissLanding},
      {702, 702, &F::UpdateLaunchCard},
      {703, 703, &F::UpdateLaunchFollowUp},
      {704, 704, &F::UpdateGiantRise},
      {705, 705, &F::UpdateGiantStand},
      {706, 706, &F::UpdateGiantWalk},
      {707, 707, &F::UpdateGiantJump},
      {708, 710, &F::UpdateGiantAttack},
      {711, 711, &F::UpdateGiantAirAttack},
      {712, 712, &F::UpdateGiantDive},
      {713, 713, &F::UpdateGiantEnd},
      {720, 720, &F::UpdateWhirlCard},
      {721, 721, &F::UpdateMissLanding},
      {722, 722, &F::UpdateLaunchCard},
      {723, 723, &F::UpdateLaunchFollowUp},
      {724, 724, &F::UpdateGiantRise},
      {725, 725, &F::UpdateGiantStand},
      {726, 726, &F::UpdateGiantWalk},
      {727, 727, &F::UpdateGiantJump},
      {728, 730, &F::UpdateGiantAttack},
      {731, 731, &F::UpdateGiantAirAttack},
      {732, 732, &F::UpdateGiantDive},
      {733, 733, &F::UpdateGiantEnd},

      // The story computer's cards (FighterGaddoStoryCards.cpp).
      {740, 740, &F::UpdateGiantLeap},
      {741, 741, &F::UpdateStomp},
      {751, 751, &F::UpdateVanishVolley},
      {752, 752, &F::UpdateZigZag},
      {761, 761, &F::UpdateSingleShot},
      {771, 771, &F::UpdateWhirlCard},
      {772, 772, &F::UpdateMissLanding},
      {774, 774, &F::UpdateDebrisWhirl},
      {780, 780, &F::UpdatePillars},
      {790, 793, &F::UpdateBarrage},
      {797, 797, &F::UpdateLastDeclaration},
  };
  DispatchAction<F>(*this, kCases);
}
