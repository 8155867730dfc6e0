#include "fighters/pelka/FighterPelka.h"

#include "battle/Saturate.h"
#include "battle/fighter/ActionDispatch.h"
#include "battle/fighter/FighterStyle.h"
#include "battle/objects/Camera.h"
#include "engine/Trig.h"
#include "engine/graphics/DGraphics.h"
#include "engine/graphics/Quad.h"
#include "fighters/pelka/ProjectilePelka.h"

namespace {

constexpr int16_t kGuardEffect = 817;
constexpr int kRingImage = 631;
constexpr int kRingCount = 8;

constexpr FighterStyle PelkaStyle() {
  FighterStyle s;
  s.frameWord = FrameWord::Entered;
  s.movement = &kPelkaMovement;
  ReactionStyle& r = s.reactions;
  // Launches rise 6..25, show the apex in frame 4 and fall on frames 7..;
  // the bounces spin about a point 95 above the feet: the shared defaults.
  // Her knock-downs put out no effect of their own.
  r.knockDownEffect = nullptr;
  r.effectLaunches = 0;
  const RollStyle forward{.landFrame = 11, .loopTo = 9, .launchFrame = 5, .launchX = 13.5f, .launchY = 8.0f,
                          .launchGravity = 0.6f};
  const RollStyle back{.landFrame = 12, .loopTo = 10, .launchFrame = 4, .launchX = -13.5f, .launchY = 8.0f,
                       .launchGravity = 0.6f};
  r.rolls = {forward, back};
  // Every kind-2 card of the story computer is declared through 796.
  r.storyCardBehaviour = -1;
  r.guardsClearCounter = true;
  // The guard effect clears its own latch when the guard ends.
  r.guardsClearLatch = false;
  r.airRecoveryLoop = {8, 10};
  s.stockMove = StockMoveStyle{.eventFrame = {5, 5, 5}, .clearsCounter = true};
  s.declarations = {
      DeclarationStyle{.eventFrame = 4, .ring = true, .ringY = 100.0f, .loopFrame = 8, .loopTo = 6, .loops = 8},
      DeclarationStyle{.eventFrame = 16, .ring = false, .loopFrame = 20, .loopTo = 18, .loops = 8,
                       .standsUp = true}};
  // Her guard effect comes out white at full size, turned 50 about y, and
  // is spawned without the render block (it sets its own up).
  s.guardFlash = GuardFlashStyle{.action = kGuardEffect, .renderScale = 1.0f, .withRenderBlock = false};
  return s;
}

constexpr FighterStyle kPelkaStyle = PelkaStyle();

}  // namespace

FighterPelka::FighterPelka()
    : Fighter({.dataKey = "pelka", .fileKey = "01", .imageCount = 665, .characterId = kCharacterId}) {
  style = &kPelkaStyle;
  BindActionFields(&work1, &work2, &guardEffectShown);
}

void FighterPelka::ResetForRound() {
  work1 = work2 = work3 = work4 = work5 = 0;
  guardEffectShown = 0;
  storyScene.ResetTimers();
  sparkCount = 0;
  distanceTimer = 0;
  optionCentreX = optionCentreY = optionAngle = optionMode = 0;
  optionsAlive = optionLaunchIndex = optionShots = 0;
  optionX = {};
  optionY = {};
  ringOn = 0;
  for (int i = 0; i < kRingColumns; ++i) {
    const float u = static_cast<float>(i) / 36.0f;
    ringStrip[static_cast<size_t>(2 * i)] = ScreenVertex{0.0f, 0.0f, 0.0f, 1.0f, 0xFFFFFFFFu, u, 0.0f};
    ringStrip[static_cast<size_t>(2 * i + 1)] = ScreenVertex{0.0f, 0.0f, 0.0f, 1.0f, 0xFFFFFFFFu, u, 1.0f};
  }
  Fighter::ResetForRound();
}

std::unique_ptr<Projectile> FighterPelka::CreateProjectile() { return CreateProjectileOf<ProjectilePelka>(); }

void FighterPelka::UpdateAfterMove() {
  ClearDashMomentumAtRest();
  UpdateGuardFlash();
  UpdateDistanceTimer(distanceTimer);
}

void FighterPelka::BuildRing(int r) {
  const int tiltX = (r * 336) % 40 - 20;
  const int tiltY = (r * 260) % 60 - 30;
  const float spread = static_cast<float>(r * 100);
  const auto radius = static_cast<float>(SaturateInt16(static_cast<float>(r * 10 + 50) * ringScale));
  const float depth = ringScale * 64.0f / 2.0f;
  // The tumble follows the round's frame count, read unsigned.
  const float frames = static_cast<float>(static_cast<uint16_t>(roundFrames));
  const float ax = SinRadians(static_cast<float>(r * 6) + frames / 50.0f) * 30.0f + static_cast<float>(tiltX);
  const float ay = CosRadians(static_cast<float>(r * 7) + frames / 41.0f) * 30.0f + static_cast<float>(tiltY) +
                   static_cast<float>(facing * 90);
  const float az = frames * 5.0f + static_cast<float>(r * 5);
  const float offsetX = g_cameraX - 160.0f;
  const float offsetY = g_cameraY + 420.0f;
  for (int j = 0; j < kRingColumns - 1; ++j) {
    const float a = static_cast<float>(j * 10) * 0.017453289f;
    const float px = CosRadians(a) * radius;
    const float py = SinRadians(a) * radius;
    // The inner and the outer edge differ only in depth: the tilt gives the
    // band its width.
    Quad points;
    points.corners[0].Set(px, py, 0.0f, 0.0f);
    points.corners[1].Set(px, py, depth, 0.0f);
    points.RotateAbout(0.0f, 0.0f, 0.0f, ax, ay, az);
    points.Translate(static_cast<float>(ringFacing) * spread + ringX, -ringY, 0.0f);
    points.Translate(offsetX, offsetY, 0.0f);
    for (int k = 0; k < 2; ++k) {
      ScreenVertex& v = ringStrip[static_cast<size_t>(2 * j + k)];
      v.x = points.corners[k].x;
      v.y = points.corners[k].y;
      v.z = points.corners[k].z;
    }
  }
  for (int k = 0; k < 2; ++k) {
    ScreenVertex& closing = ringStrip[static_cast<size_t>(2 * (kRingColumns - 1) + k)];
    const ScreenVertex& first = ringStrip[static_cast<size_t>(k)];
    closing.x = first.x;
    closing.y = first.y;
    closing.z = first.z;
  }
}

void FighterPelka::DrawOverlay() {
  if (ringOn == 0 || imageSet == nullptr) return;
  ImageSet::SetBlendMode(BLEND_ADD_ALPHA);
  for (int r = 1; r <= kRingCount; ++r) {
    BuildRing(r);
    // The draw works on its vertices in place; the strip keeps the colours
    // and texture coordinates the round reset gave it.
    std::array<ScreenVertex, kRingVertices> drawn = ringStrip;
    imageSet->DrawStrip(kRingImage, drawn.data(), kRingVertices);
  }
}

// Her own rows; movement, the stock move, the card declarations and the
// reactions are the shared rows.
void FighterPelka::UpdateAction() {
  using F = FighterPelka;
  static constexpr ActionCase<F> kCases[] = {
      // Normal attacks and special moves (FighterPelkaAttacks.cpp,
      // FighterPelkaSpecials.cpp).
      {300, 303, &F::UpdateCloseAttack},  {304, 305, &F::UpdateAirAttack},
      {307, 307, &F::UpdateHop},          {308, 309, &F::UpdateCloseAttack},
      {310, 310, &F::UpdateGroundRush},   {390, 392, &F::UpdateGroundRush},
      {393, 393, &F::UpdateHop},          {400, 417, &F::UpdateSpiritShot},
      {500, 501, &F::UpdateRisingAttack}, {522, 525, &F::UpdateForwardRush},
      {526, 526, &F::UpdateRushFinisher}, {624, 625, &F::UpdateLobbedShot},

      // Skill cards (FighterPelkaCards.cpp).
      {700, 700, &F::UpdateBeamCard},
      {701, 701, &F::UpdateHeldBeam},
      {703, 703, &F::UpdateRushCard},
      {704, 704, &F::UpdateChargeFromBehind},
      {705, 708, &F::UpdateOptionCard},
      {712, 712, &F::UpdateBeamCard},
      {713, 713, &F::UpdateHeldBeam},
      {714, 715, &F::UpdateOptionCard},
      {731, 731, &F::UpdateStoryRush},
      {741, 743, &F::UpdateStoryBursts},
      {751, 752, &F::UpdateStoryCannon},
      {754, 754, &F::UpdateStoryLeap},
      {760, 760, &F::UpdateStoryAscent},
      {761, 761, &F::UpdateStoryRain},
      {762, 762, &F::UpdateStoryDescent},
  };
  DispatchAction<F>(*this, kCases);
}
