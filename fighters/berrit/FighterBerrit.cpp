#include "fighters/berrit/FighterBerrit.h"

#include "battle/fighter/ActionDispatch.h"
#include "battle/fighter/FighterStyle.h"
#include "engine/GameState.h"
#include "fighters/berrit/ProjectileBerrit.h"

namespace {

constexpr int16_t kCompanion = 810;

constexpr FighterStyle BerritStyle() {
  FighterStyle s;
  // An event "at frame n" is frame n at tick 0 after the step, also after a
  // jump back to it.
  s.frameWord = FrameWord::AtStart;
  s.movement = &kBerritMovement;
  ReactionStyle& r = s.reactions;
  // Launches rise 6..25, show the apex in frame 4 and fall on frames 7..;
  // the bounces spin about a point 95 above the feet: the shared defaults.
  r.knockDownEffect = nullptr;
  // The knock-down bounces in frames 2 and 3, lands on 4 and holds 3 while
  // airborne.
  const BounceStyle bounce{.airFirst = 2, .airLast = 3, .landFrame = 4, .bounceFrame = 2, .holdFrame = 4, .holdTo = 3};
  r.bounce96 = bounce;
  r.bounce97 = bounce;
  // The rolls leap at frame 6; forward repeats 18 until it lands on 19, back
  // repeats 16 and 17 until it lands on 18.
  const RollStyle forward{.landFrame = 19, .loopTo = 18, .launchFrame = 6, .launchX = 13.5f, .launchY = 8.0f,
                          .launchGravity = 0.6f};
  const RollStyle back{.landFrame = 18, .loopTo = 16, .launchFrame = 6, .launchX = -13.5f, .launchY = 8.0f,
                       .launchGravity = 0.6f};
  r.rolls = {forward, back};
  r.storyCardBehaviour = -1;
  // Its guards leave the counters alone; it shows no guard flash.
  r.guardsClearCounter = false;
  r.guardsClearLatch = false;
  r.airRecoveryLoop = {8, 10};
  s.stockMove = StockMoveStyle{
      .eventFrame = {5, 5, 5}, .clearsCounter = true, .airForms = true, .airSounds = {true, true, true}};
  s.declarations = {
      DeclarationStyle{.eventFrame = 4, .ring = true, .ringY = 0.0f, .loopFrame = 8, .loopTo = 6, .loops = 8},
      DeclarationStyle{.eventFrame = 12, .ring = false, .loopFrame = 15, .loopTo = 13, .loops = 8,
                       .standsUp = true}};
  return s;
}

constexpr FighterStyle kBerritStyle = BerritStyle();

}  // namespace

FighterBerrit::FighterBerrit()
    : Fighter({.dataKey = "berrit", .fileKey = "05", .imageCount = 751, .characterId = kCharacterId}) {
  style = &kBerritStyle;
  BindActionFields(&actionCounter, &actionCounter2, nullptr);
}

void FighterBerrit::ResetForRound() {
  storyScene.ResetTimers();
  sparkCount = 0;
  farTimer = 0;
  actionCounter = actionCounter2 = actionCounter3 = 0;
  companionSpawns = 0;
  doubleTimer = doubleActive = 0;
  cpuTimer = cpuPlan = cpuCardDelay = 0;
  Fighter::ResetForRound();
  // The double never replays a frame of the round before.
  positionHistory.clear();
}

std::unique_ptr<Projectile> FighterBerrit::CreateProjectile() { return CreateProjectileOf<ProjectileBerrit>(); }

void FighterBerrit::UpdateAfterMove() {
  // The double replays only frames in which this fighter moved on its own.
  if (hitStop == 0 && freezeTime == 0) {
    positionHistory.push_back({action, frameIndex, x, y, facing, hitsLeft});
    if (positionHistory.size() > kHistoryLength) positionHistory.pop_front();
  }
  if (doubleTimer > 0) --doubleTimer;
  ClearDashMomentumAtRest();
  if (companionSpawns == 0) {
    spawnRender.projectionX = spawnRender.projectionY = spawnRender.projectionFocal = 0;
    spawnRender.scaleX = spawnRender.scaleY = 1.0f;
    spawnRender.alpha = spawnRender.red = spawnRender.green = spawnRender.blue = 255;
    // In a story battle the companion waits for each stage's dialogue, then
    // comes at once in its later rounds. Out during a dialogue it would
    // drift from its replay, which reads the dialogue at its own pace.
    bool comes = true;
    if (g_gameMode == MODE_STORY) {
      comes = storyCompanionStage == g_storyStage;
      if (!comes && StoryDialogueHandsOver()) {
        storyCompanionStage = g_storyStage;
        comes = true;
      }
    }
    if (comes) {
      SpawnProjectileWithRender(kCompanion, x, y + 100.0f, facing, 1, true);
      ++companionSpawns;
    }
  }
  UpdateDistanceTimer(farTimer);
}

// Its own rows; the rest of movement, the stock move, the card declarations
// and the reactions are the shared rows.
void FighterBerrit::UpdateAction() {
  using F = FighterBerrit;
  static constexpr ActionCase<F> kCases[] = {
      // Normal attacks (FighterBerritAttacks.cpp).
      {300, 303, &F::UpdateGroundAttack},
      {304, 305, &F::UpdateAirAttack},
      {307, 310, &F::UpdateGroundAttack},
      {390, 392, &F::UpdateGroundAttack},
      {393, 393, &F::UpdateLeapingAttack},
      {394, 395, &F::UpdateDashSweep},
      {400, 400, &F::UpdateShotAttack},
      {401, 401, &F::UpdateThrust},
      {402, 414, &F::UpdateShotAttack},
      {416, 416, &F::UpdateStallingAttack},
      // Special moves (FighterBerritSpecials.cpp).
      {500, 501, &F::UpdateAirborneSpecial},
      {502, 503, &F::UpdateChainStep},
      {504, 504, &F::UpdateAirborneSpecial},
      {505, 506, &F::UpdateCounterStance},
      {507, 508, &F::UpdateCounterStrike},
      {509, 510, &F::UpdateGrab},
      {511, 512, &F::UpdateThrow},
      {513, 513, &F::UpdateLunge},
      {600, 601, &F::UpdateSpinner},
      // Skill cards (FighterBerritCards.cpp).
      {700, 701, &F::UpdateDashCard},
      {702, 703, &F::UpdateBlastCard},
      {704, 705, &F::UpdateDoubleCard},
      {706, 706, &F::UpdateFlurry},
      {707, 707, &F::UpdateFlurryEnd},
      // The story computer's cards (FighterBerritStoryCards.cpp).
      {731, 731, &F::UpdateStoryStrike},
      {732, 732, &F::UpdateStoryLeap},
      {733, 733, &F::UpdateStoryRise},
      {743, 746, &F::UpdateStoryBlast},
      {752, 752, &F::UpdateStoryDash},
      {760, 760, &F::UpdateStoryDash},
  };
  DispatchAction<F>(*this, kCases);
}
