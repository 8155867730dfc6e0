// The objects of nolwen's cards and of the story computer's: curving bolts,
// fountains and their petals, aimed shots that call up orbiters, slowing
// shots, stones, the pillar, spray shots and needles, beams over the ground,
// curving rings, and the card-time ring.
#include <algorithm>

#include "battle/fighter/ActionRows.h"
#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "engine/Trig.h"
#include "fighters/nolwen/FighterNolwen.h"
#include "fighters/nolwen/ProjectileNolwen.h"

namespace {

constexpr KillBox kBoltBox{.left = -100.0f, .right = 1380.0f, .bottom = -120.0f, .top = 640.0f};
constexpr KillBox kScreenBox{.left = -160.0f, .right = 1400.0f, .bottom = -160.0f, .top = 1000.0f};
constexpr float kPerspectiveFocal = 1250.0f;
constexpr float kPillarPivotY = 150.0f;

// The curving bolts of 700 and 704: the card that keeps them turning at full
// rate up to its frame 9, and how fast the turn dies away after it.
struct CurvingBoltRow {
  int16_t action;
  int16_t card;
  float decay;
};
constexpr CurvingBoltRow kCurvingBolts[] = {{803, 700, 0.9f}, {832, 704, 0.9f}, {833, 704, 0.75f}};

// The petals: whether it slows to 2 and alternates frames 1 and 2 (804, of
// the travelling fountain), and how often frame 2 plays again.
struct PetalRow {
  int16_t action;
  bool slows;
  int16_t passes;
};
constexpr PetalRow kPetals[] = {{804, true, 45}, {837, false, 30}};

// The aimed shots: how far above or below level they may aim, and the
// orbiter each calls up.
struct AimedShotRow {
  int16_t action;
  int16_t maxAngle;
  int16_t orbiter;
};
constexpr AimedShotRow kAimedShots[] = {{808, 20, 810}, {843, 40, 842}};

// The orbiters: the first of their closing frames, and the passes the i-th
// makes beyond its first two (i times this).
struct OrbiterRow {
  int16_t action;
  int16_t closing;
  int16_t passesPerIndex;
};
constexpr OrbiterRow kOrbiters[] = {{810, 15, 2}, {842, 21, 5}};

// The beams of 771 and the burst where each meets the ground, and the ring
// each burst sends out.
struct BeamRow {
  int16_t action;
  int16_t burst;
};
constexpr BeamRow kBeams[] = {{910, 911}, {913, 914}};
struct BurstRow {
  int16_t action;
  int16_t ring;
};
constexpr BurstRow kBursts[] = {{911, 912}, {914, 915}};

}  // namespace

// 803, 832, 833: bolts thrown in rings that turn as they fly, hitting again
// at each pass of frame 1.
void ProjectileNolwen::UpdateCurvingBolt() {
  const CurvingBoltRow* row = FindActionRow(kCurvingBolts, action);
  if (!row || KillOnEvenClash() || KillOutside(kBoltBox)) return;
  const bool cardHolds = owner->action == row->card && owner->frameIndex <= 9;
  if (!cardHolds && frameIndex < 2) SetSpawnF(2, Word(2) * row->decay);
  if (SettingUp()) {
    SetUp();
    ReArm(3);
    SetVelocityFromAngle(Word(0), Word(1));
    work[0] = 0;
  }
  if (frameIndex < 2) SetSpawnF(0, Word(0) + Word(2) * 0.1f);
  SetVelocityFromAngle(Word(0), Word(1));
  PointAlongFlight();
  Motion();
  if (frameIndex > 1 && FadeKillBelow(5)) return;
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(2) && work[0] < 50) {
    SetFrame(1);
    hitResult = HIT_NONE;
    ++work[0];
  }
}

// 806: a fountain at her feet that travels forward and sends up petals at
// random places round it while frame 2 lasts, one every third frame.
void ProjectileNolwen::UpdateFountain() {
  if (SettingUp()) {
    SetUp(0.0f);
    work[0] = work[1] = 0;
    speedX = 8.0f;
    speedY = 0.0f;
  }
  Drift();
  work[1] = static_cast<int16_t>(work[1] - 1);
  if (frameIndex == 2 && work[1] < 0) {
    owner->SetSpawnF(0, static_cast<float>(R(40) - 90));
    owner->SetSpawnF(1, static_cast<float>(R(22) + 5));
    owner->SpawnProjectile(804, x + Forward() * static_cast<float>(100 - R(200)), y, facing, 1);
    work[1] = 2;
  }
  if (frameIndex == 3) FadeDown(13);
  if (frameIndex < 2) Grow(0.8f, 0.2f);
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(2)) owner->PlaySound(7);
}

// 836: a fountain at the opponent's place that creeps after it, a petal
// every second frame; her being hit, or the card begun again, closes it.
void ProjectileNolwen::UpdateCreepingFountain() {
  if (OwnerHit() && frameIndex < 3) SetFrame(3);
  if (owner->action == 706 && owner->frameIndex == 0 && frameIndex < 3) SetFrame(3);
  if (SettingUp()) {
    SetUp(0.0f);
    work[0] = work[1] = 0;
    speedX = speedY = 0.0f;
  }
  Drift();
  work[1] = static_cast<int16_t>(work[1] - 1);
  if (frameIndex == 2) {
    const float target = owner->opponent->x;
    speedX = 0.0f;
    if (x > target + 40.0f) speedX = -2.0f * Forward();
    if (x < target - 40.0f) speedX = 2.0f * Forward();
    if (work[1] < 0) {
      owner->SetSpawnF(0, static_cast<float>(-R(80) - 50));
      owner->SetSpawnF(1, static_cast<float>(R(18) + 15));
      owner->SpawnProjectile(837, x + Forward() * static_cast<float>(100 - R(200)), y, facing, 1);
      work[1] = 1;
    }
  }
  if (frameIndex == 3) FadeDown(13);
  if (frameIndex < 2) Grow(0.8f, 0.1f);
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(2)) owner->PlaySound(7);
}

// 804, 837: the petals, which climb steeply; 804 slows to 2 and drifts on,
// and ends once it has made its one contact.
void ProjectileNolwen::UpdatePetal() {
  const PetalRow* row = FindActionRow(kPetals, action);
  if (!row) return;
  if (SettingUp()) {
    SetUp(0.5f);
    work[0] = 0;
    ReArm(1);
  }
  SetVelocityFromAngle(Word(0), Word(1));
  if (row->slows && Word(1) > 2.0f) SetSpawnF(1, Word(1) - 1.0f);
  if (frameIndex < 2 && Word(1) == 2.0f) SetFrame(2);
  if (row->slows && hitsLeft == 0) {
    Kill();
    return;
  }
  Drift();
  Spark(805);
  Flicker(0.5f);
  if (AdvanceOrEnd()) return;
  if (row->slows && EnteredFrame(2)) SetFrame(1);
  if (EnteredFrame(3) && work[0] < row->passes) {
    SetFrame(2);
    ++work[0];
  }
}

// 808, 843: a shot at the opponent; a hit calls up eight orbiters round it.
// One that misses or is guarded flies on: nothing but the round reset ends
// it.
void ProjectileNolwen::UpdateAimedShot() {
  const AimedShotRow* row = FindActionRow(kAimedShots, action);
  if (!row) return;
  if (SettingUp()) {
    SetUp();
    work[0] = 0;
    ReArm(1);
    const auto aim = static_cast<int16_t>(TowardOpponent(128.0f));
    work[2] = std::clamp<int16_t>(aim, static_cast<int16_t>(-row->maxAngle), row->maxAngle);
  }
  if (frameIndex < 3) SetVelocityFromAngle(work[2], 20.0f);
  Motion();
  if (frameIndex < 3) Spark(809);
  // A graze costs it nothing.
  RefundGraze(GrazeRefund::OneMore);
  if (frameIndex == 2 && HitLanded(hitResult)) {
    SetFrame(3);
    speedX = speedY = 0.0f;
    Nolwen().orbiterCount = 0;
    return;
  }
  if (AtFrameStart(3) && HitLanded(hitResult)) {
    const Fighter& target = *owner->opponent;
    for (int i = 0; i < 8; ++i) {
      owner->SetSpawnF(0, static_cast<float>(i));
      owner->SpawnProjectile(row->orbiter, target.x, target.y + 100.0f, 1, 1);
      Nolwen().orbiterCount = static_cast<int16_t>(Nolwen().orbiterCount + 1);
    }
  }
  Flicker(0.5f);
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(3)) SetFrame(2);
}

// 810, 842: the orbiters turn round the opponent on her orbit angle and
// drain its life (never below 2); the ring thins one by one, and all close
// when the opponent or she is down, her card ends, or she is hit.
void ProjectileNolwen::UpdateOrbiter() {
  const OrbiterRow* row = FindActionRow(kOrbiters, action);
  if (!row) return;
  FighterNolwen& her = Nolwen();
  Fighter& target = *owner->opponent;
  const int16_t closing = row->closing;
  const auto leaveRing = [&her] { her.orbiterCount = static_cast<int16_t>(std::max(her.orbiterCount - 1, 0)); };
  if (SettingUp()) {
    hitResult = HIT_NONE;
    SetUp();
    renderBlock.alpha = 0;
    work[0] = 0;
  }
  SetVelocityFromAngle(static_cast<float>(her.orbitAngle) + 45.0f * Word(0), 140.0f);
  x = target.x + speedX;
  y = target.y + 100.0f + 0.5f * speedY;
  if (frameIndex < closing) {
    if (target.health > 2) target.health = static_cast<int16_t>(target.health - 1);
    if (target.cardTimer > 0 && target.recoverableHealth > 2)
      target.recoverableHealth = static_cast<int16_t>(target.recoverableHealth - 1);
    renderBlock.alpha = renderBlock.alpha >= 235 ? uint8_t{255} : static_cast<uint8_t>(renderBlock.alpha + 20);
    if (target.health <= 0 || owner->cardTimer <= 0 || owner->health <= 0 || her.orbiterCount == 0 || OwnerHit()) {
      SetFrame(static_cast<int16_t>(frameIndex + closing - 1));
      leaveRing();
    }
  }
  if (frameIndex >= closing && FadeKill(10)) return;
  if (AdvanceFrame() == frameCount) {
    SetFrame(closing);
    return;
  }
  if (!EnteredFrame(closing)) return;
  if (Word(0) * static_cast<float>(row->passesPerIndex) > static_cast<float>(work[0] - 1)) {
    SetFrame(1);
    ++work[0];
  } else {
    leaveRing();
  }
}

// 900: a shot of the fan waves that slows to 1 and flies on, a new contact
// at each pass, with more passes the harder the game.
void ProjectileNolwen::UpdateSlowingShot() {
  if (KillOnEvenClash() || KillOutside(kBoltBox)) return;
  if (SettingUp()) {
    SetUp();
    ReArm(3);
    work[0] = work[1] = work[2] = 0;
  }
  SetVelocityFromAngle(Word(0), Word(1));
  PointAlongFlight();
  if (work[0] == 0) {
    SetSpawnF(1, Word(1) - 0.2f);
    if (Word(1) < 1.0f) {
      SetSpawnF(1, 1.0f);
      work[0] = 1;
      SetFrame(2);
    }
  }
  Motion();
  if (frameIndex > 2 && FadeKillBelow(5)) return;
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(2)) {
    hitResult = HIT_NONE;
    SetFrame(1);
  }
  if (EnteredFrame(3) && work[0] < 2 * Difficulty()) {
    SetFrame(2);
    hitResult = HIT_NONE;
    ++work[0];
  }
}

// 902: a fountain on the ground that throws up a shot every fourth frame
// while frame 2 lasts; at Extreme a stone now and then besides.
void ProjectileNolwen::UpdateCardFountain() {
  if (KillWhenCardOver()) return;
  if (SettingUp()) {
    SetUp(0.0f);
    work[0] = work[1] = 0;
  }
  work[1] = static_cast<int16_t>(work[1] - 1);
  if (frameIndex == 2 && work[1] < 0) {
    owner->SetSpawnF(0, static_cast<float>(-R(40) - 70));
    owner->SetSpawnF(1, static_cast<float>(R(6) + 15));
    owner->SpawnProjectile(903, x + Forward() * static_cast<float>(10 - R(20)), y, facing, 1);
    if (Difficulty() == DIFFICULTY_EXTREME && R(100) < 20)
      owner->SpawnProjectile(904, x + Forward() * static_cast<float>(10 - R(20)), y, facing, 1);
    work[1] = 3;
  }
  if (frameIndex == 3) FadeDown(13);
  if (frameIndex < 2 && tick < 10) Grow(0.4f, 0.1f);
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(2)) owner->PlaySound(7);
}

// 903: the fountain's shot, climbing almost straight up, hitting once.
void ProjectileNolwen::UpdateFountainShot() {
  if (KillWhenCardOver()) return;
  if (SettingUp()) {
    SetUp();
    work[0] = work[1] = 0;
    ReArm(1);
  }
  SetVelocityFromAngle(Word(0), Word(1));
  if (frameIndex < 2 && Word(1) == 2.0f) SetFrame(2);
  Drift();
  work[1] = static_cast<int16_t>(work[1] - 1);
  if (work[1] <= 0) {
    Spark(805);
    work[1] = 4;
  }
  // The size draw shares work[1] with the sparks' count-down.
  if (tick == 0) {
    work[1] = static_cast<int16_t>(R(20));
    renderBlock.scaleX = renderBlock.scaleY = 1.0f + static_cast<float>(work[1]) * 0.01f;
  }
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(3) && work[0] < 30) {
    SetFrame(2);
    ++work[0];
  }
}

// 904: a stone thrown up and sideways in a straight line while frames 1 and
// 2 alternate, then falling in frame 2 until it lands or hits.
void ProjectileNolwen::UpdateStone() {
  if (KillWhenCardOver()) return;
  if (SettingUp()) {
    SetUp();
    work[0] = work[1] = work[2] = 0;
    ReArm(1);
    SetSpawnF(0, static_cast<float>(-R(90) - 30));
    SetSpawnF(1, static_cast<float>(R(9) + 8));
    SetVelocityFromAngle(Word(0), Word(1));
    speedX = static_cast<float>(R(10) - 3);
    speedY = static_cast<float>(R(10) + 5);
  }
  if (frameIndex == 2) {
    speedY = std::max(speedY - 0.4f, -4.0f);
    if (y + speedY <= 0.0f) {
      speedX = speedY = 0.0f;
      SetFrame(3);
    }
  }
  Drift();
  work[2] = static_cast<int16_t>(work[2] - 1);
  if (work[2] <= 0) {
    Spark(805);
    work[2] = 2;
  }
  if (hitResult != HIT_NONE && frameIndex == 2) {
    SetFrame(3);
    return;
  }
  if (tick == 0) {
    work[1] = static_cast<int16_t>(R(20));
    renderBlock.scaleX = renderBlock.scaleY = 0.9f + static_cast<float>(work[1]) * 0.02f;
  }
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(2) && work[0] < 15) {
    ++work[0];
    SetFrame(1);
  }
  if (EnteredFrame(3)) SetFrame(2);
}

// 905: unseen, it raises one fountain a pass of frame 1 from the stage's
// left edge rightward.
void ProjectileNolwen::UpdateWaveController() {
  if (KillWhenCardOver()) return;
  if (SettingUp()) {
    SetUp(0.5f, 0);
    work[0] = 0;
  }
  if (AtFrameStart(1)) {
    struct Row {
      int16_t fountains;
      int spacing;
    };
    constexpr Row kByDifficulty[] = {{5, 300}, {5, 300}, {5, 270}, {6, 240}};
    const Row& d = kByDifficulty[Difficulty()];
    if (work[0] < d.fountains) {
      const auto atX = static_cast<float>(work[0] * d.spacing + R(50));
      owner->SpawnProjectile(902, atX, 0.0f, facing, 1);
    }
  }
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(2) && work[0] < 13) {
    ++work[0];
    SetFrame(1);
  }
}

// 906: a pillar of light under her that rises with a white flash of 17
// frames; once it stands, her rise may go on (moveCounter3), and an echo
// leaves it at each pass of frame 2.
void ProjectileNolwen::UpdatePillar() {
  if (frameIndex < 3) {
    x = owner->x;
    y = owner->y;
  }
  if (owner->action != 760 && owner->action != 761 && frameIndex < 3) {
    SetFrame(3);
    return;
  }
  if (SettingUp()) {
    EnableRenderBlock(0.0f, kPillarPivotY, 0.0f);
    renderBlock.scaleX = 0.0f;
    renderBlock.scaleY = 0.05f;
    work[0] = 0;
  }
  if (frameIndex == 0) {
    renderBlock.scaleX = std::min(renderBlock.scaleX + 0.1f, 1.0f);
    g_screenFadeColour = 0xFFFFFF;
    if (work[0] == 0) {
      g_screenFadeAlpha = 255;
      work[0] = 1;
    }
    if (work[0] == 1) {
      if (g_screenFadeAlpha > 15) {
        g_screenFadeAlpha = static_cast<uint8_t>(g_screenFadeAlpha - 15);
      } else {
        g_screenFadeAlpha = 0;
        work[0] = 2;
      }
    }
  }
  if (frameIndex == 1) renderBlock.scaleY = std::min(renderBlock.scaleY + 0.1f, 1.0f);
  if (frameIndex == 3 && FadeKill(25)) return;
  if (AtFrameStart(2)) owner->SpawnProjectile(907, x, y, 1, 0);
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(2)) Nolwen().moveCounter3 = 1;
  if (EnteredFrame(3)) SetFrame(2);
}

// 907: the pillar's echo, swelling as it fades.
void ProjectileNolwen::UpdateEcho() {
  if (frameIndex < 3) {
    x = owner->x;
    y = owner->y;
  }
  if (SettingUp()) EnableRenderBlock(0.0f, kPillarPivotY, 0.0f);
  if (frameIndex == 0) {
    Grow(0.01f, 0.01f);
    if (FadeKill(25)) return;
  }
  AdvanceOrEnd();
}

// 908: a spray shot that speeds up and never stops hitting: 256 hits, a new
// contact each pass, and a graze costs none.
void ProjectileNolwen::UpdateSprayShot() {
  if (KillWhenCardOver()) return;
  if (SettingUp()) {
    SetUp();
    work[0] = 0;
    work[1] = static_cast<int16_t>(Word(0));
    ReArm(256);
  }
  RefundGraze(GrazeRefund::OneMore);
  work[0] = static_cast<int16_t>(work[0] + 1);
  SetVelocityFromAngle(work[1], 5.0f + static_cast<float>(work[0]) * 0.1f);
  Motion();
  if (KillOutside(kScreenBox)) return;
  if (renderBlock.alpha > 20 && frameIndex == 2) renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 20);
  if (AdvanceFrame() == frameCount) {
    SetFrame(1);
    hitResult = HIT_NONE;
  }
}

// 909: a needle that turns as it speeds up, creeps, then flies straight at
// the opponent.
void ProjectileNolwen::UpdateNeedle() {
  if (KillWhenCardOver()) return;
  if (SettingUp()) {
    SetUp();
    work[0] = 0;
    ReArm(1);
  }
  if (frameIndex < 2) SetSpawnF(0, Word(0) + 1.0f);
  work[0] = static_cast<int16_t>(work[0] + 1);
  SetVelocityFromAngle(Word(0), frameIndex == 1 ? 1.0f : static_cast<float>(work[0]) * 0.05f);
  Motion();
  PointAlongFlight();
  if (KillOutside(kScreenBox)) return;
  if (hitResult != HIT_NONE && frameIndex < 3) {
    SetFrame(3);
    return;
  }
  if (renderBlock.alpha > 20 && frameIndex == 3) renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 20);
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(2)) {
    hitResult = HIT_NONE;
    work[0] = 0;
    SetSpawnF(0, TowardOpponent(100.0f));
  }
}

// 910, 913: a beam from the middle of the stage down to the ground, where it
// puts a burst; a level beam reaches nothing.
void ProjectileNolwen::UpdateBeam() {
  const BeamRow* row = FindActionRow(kBeams, action);
  if (!row || KillWhenCardOver()) return;
  const float angle = Word(1);
  const bool reachesGround = angle > 0.0f && angle < 180.0f;
  if (SettingUp()) {
    SetUp();
    renderBlock.rotationZ = angle;
    // The picture is 256 long, and the beam a tenth longer than the way down.
    renderBlock.scaleX = reachesGround ? y / SinDegrees(angle) / 256.0f * 1.1f : 6.0f;
    renderBlock.scaleY = 2.0f;
  }
  if (frameIndex == 1 && tick == 5 && reachesGround)
    owner->SpawnProjectile(row->burst, 640.0f + y * TanDegrees(90.0f - angle), 0.0f, 1, 1);
  renderBlock.scaleY *= 0.85f;
  AdvanceOrEnd();
}

// 911, 914: the burst where a beam meets the ground; it hits, and sends out
// a ring.
void ProjectileNolwen::UpdateGroundBurst() {
  const BurstRow* row = FindActionRow(kBursts, action);
  if (!row || KillWhenCardOver()) return;
  if (SettingUp()) {
    SetUp();
    work[0] = 0;
    ReArm(1);
    speedX = speedY = 0.0f;
    renderBlock.scaleX = 0.25f;
    renderBlock.scaleY = 1.0f;
  }
  RefundGraze(GrazeRefund::OneMore);
  if (AtFrameStart(1)) owner->SpawnProjectile(row->ring, x, y, facing, 1);
  if (frameIndex < 3) Grow(0.07f, 0.07f);
  if (frameIndex == 4) {
    renderBlock.scaleX *= 0.85f;
    if (renderBlock.alpha < 15) {
      renderBlock.alpha = 0;
      Kill();
      return;
    }
    renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 15);
  }
  AdvanceOrEnd();
}

// 912, 915: a ring on the ground in perspective, widening as it fades.
void ProjectileNolwen::UpdateGroundRing() {
  if (KillWhenCardOver()) return;
  if (SettingUp()) {
    SetUp(0.25f);
    renderBlock.projectionFocal = static_cast<int16_t>(kPerspectiveFocal);
    renderBlock.rotationX = -75.0f;
  }
  Grow(0.15f, 0.15f);
  if (frameIndex > 1 && FadeKill(20)) return;
  AdvanceOrEnd();
}

// 916..918: shots thrown in rings from the middle of the stage, turning by
// word 2 a frame as they speed up.
void ProjectileNolwen::UpdateCurvingRing() {
  if (KillWhenCardOver()) return;
  if (SettingUp()) {
    SetUp();
    ReArm(1);
    work[0] = 0;
  }
  work[0] = static_cast<int16_t>(work[0] + 1);
  SetSpawnF(0, Word(0) + Word(2));
  SetVelocityFromAngle(Word(0), Word(1) + static_cast<float>(work[0]) * 0.2f);
  PointAlongFlight();
  Motion();
  if (KillOutside(kBoltBox)) return;
  AdvanceOrEnd();
}

// 919: high above the stage, it drops a stone every third pass of its loop
// at Easy, every second at Normal, every pass above.
void ProjectileNolwen::UpdateStoneDropper() {
  if (KillWhenCardOver()) return;
  if (SettingUp()) {
    SetUp();
    work[0] = work[1] = 0;
    ReArm(1);
  }
  if (AdvanceFrame() != frameCount) return;
  if (work[0] < 2 - Difficulty()) {
    ++work[0];
  } else {
    const int8_t dropFacing = R(100) < 50 ? -1 : 1;
    const auto atY = static_cast<float>(R(120) + 700);
    const auto atX = static_cast<float>(R(1200) + 60);
    owner->SpawnProjectile(904, atX, atY, dropFacing, 1);
    work[0] = 0;
  }
  SetFrame(2);
}

// 997: the ring under her that shrinks as the card time runs out.
void ProjectileNolwen::UpdateCardRing() { UpdateCardTimeRing(CardTimeRing{.loopFrame = 9}); }
