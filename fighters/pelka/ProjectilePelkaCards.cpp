// The objects of pelka's later cards, the point items her broken attacks
// scatter, the card circle under her and her aura.
#include <algorithm>

#include "battle/Saturate.h"
#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "fighters/pelka/FighterPelka.h"
#include "fighters/pelka/ProjectilePelka.h"

namespace {

// The card shots are gone beside the stage, below the floor or high above.
constexpr KillBox kCardShotBox{-80.0f, 1360.0f, 0.0f, 960.0f};

// The ground pillars of card 761, one per difficulty: the age at which each
// collapses, how fast it widens and how wide it gets.
struct PillarRow {
  int16_t end;
  float growth;
  float width;
};
constexpr PillarRow kPillars[] = {{241, 0.15f, 1.5f}, {321, 0.15f, 1.5f}, {321, 0.15f, 1.5f}, {341, 0.2f, 2.5f}};

}  // namespace

// 910..913: a coloured shot of cards 741 and 742 (which of the four is the
// owner's choice), flying on the heading its spawner composed.
void ProjectilePelka::UpdateColourShot() {
  if (AtFrameStart(0)) {
    SetUpCardShot(0.5f);
    SetVelocityFromAngle(SpawnF(0) + SpawnF(1), SpawnF(2));
  }
  x += Forward() * speedX;
  y += speedY;
  if (KillOutside(kCardShotBox)) return;
  work[0] = ClampInt16(work[0] + 1);
  if (hitsLeft == 0 && frameIndex == 1) {
    SetFrame(2);
    return;
  }
  TurnAndFadeOut();
}

// The card shots start at a random turn, armed, their age 0.
void ProjectilePelka::SetUpCardShot(float scale) {
  SetUp(scale, scale);
  renderBlock.rotationZ = static_cast<float>(Fighter::RandomSynced(0, 359));
  ReArm();
  work[0] = 0;
}

// The card shots turn as they fly; from frame 2 they fade and shrink away.
void ProjectilePelka::TurnAndFadeOut() {
  renderBlock.rotationZ += 5.0f;
  if (frameIndex >= 2) {
    if (FadeOrKill(10)) return;
    Shrink(0.85f);
  }
  AdvanceOrEnd();
}

// 923: a shard a pillar throws up, slowing as it rises; spent, or back at the
// floor, it stops and fades.
void ProjectilePelka::UpdatePillarShard() {
  if (AtFrameStart(0)) {
    SetUpCardShot(1.0f);
    work[1] = SaturateInt16(SpawnF(0) - static_cast<float>(Fighter::RandomSynced(0, 40)) + 20.0f);
    work[2] = static_cast<int16_t>(Fighter::RandomSynced(0, 60) + 150);
  }
  SetVelocityFromAngle(work[1], static_cast<float>(work[2]) * 0.1f);
  x += Forward() * speedX;
  y += speedY;
  if (KillOutside(kCardShotBox)) return;
  work[0] = ClampInt16(work[0] + 1);
  if (work[2] > 30) work[2] = static_cast<int16_t>(work[2] - 2);
  if ((hitsLeft == 0 || y + speedY <= 0.0f) && frameIndex == 1) {
    SetFrame(2);
    speedX = 0.0f;
    speedY = 0.0f;
    return;
  }
  TurnAndFadeOut();
}

// 927..930: a pillar of card 761 that creeps toward the opponent, grows for
// two seconds, then rages (hitting every fifth update, shaking the stage and
// throwing up shards) until it collapses.
void ProjectilePelka::UpdatePillar() {
  const PillarRow& row = kPillars[std::clamp(action - 927, 0, 3)];
  if (AtFrameStart(0)) {
    SetUp(0.005f, 4.0f);
    hitResult = HIT_NONE;
    hitsLeft = 0;
    work[0] = 0;
    work[1] = 0;
    speedX = 0.0f;
    speedY = 0.0f;
    owner->PlaySound(0);
  }
  x += Forward() * speedX;
  y += speedY;
  work[0] = ClampInt16(work[0] + 1);
  work[1] = ClampInt16(work[1] - 1);
  const int16_t age = work[0];
  const float creep = 1.0f + static_cast<float>(Difficulty()) * 0.5f;
  const float target = owner->opponent->x;
  speedX = 0.0f;
  if (target - 50.0f > x) speedX = creep;
  if (target + 50.0f < x) speedX = -creep;
  if (age < 120 && renderBlock.scaleX < 0.025f) renderBlock.scaleX += 0.005f;
  if (age == 120) hitsLeft = 256;
  if (age > 120 && age < row.end) {
    if (renderBlock.scaleX < row.width) renderBlock.scaleX += row.growth;
    owner->ShakeCamera(4.0f);
    owner->SetSpawnF(0, -90.0f);
    owner->SpawnProjectile(923, x + 120.0f - static_cast<float>(Fighter::RandomSynced(0, 240)), 0.0f, facing, 1);
    if (work[1] < 1) {
      work[1] = 5;
      hitResult = HIT_NONE;
    }
  }
  // The card moves on once its pillar has raged.
  if (age == row.end - 1) Pelka().work2 = static_cast<int16_t>(Pelka().work2 + 1);
  if (age >= row.end) {
    speedX = 0.0f;
    hitsLeft = 0;
    renderBlock.scaleX *= 0.85f;
    if (FadeOrKill(10)) return;
  }
  if (AdvanceFrame() == frameCount) SetFrame(1);
}

// 994: the items of a broken beam, rising in a spray before they home on the
// opponent.
void ProjectilePelka::UpdatePointItem() {
  if (AtFrameStart(0)) {
    SetUp(1.0f, 1.0f);
    speedX = 0.0f;
    speedY = -1.0f;
    work[0] = static_cast<int16_t>(110 - Fighter::RandomSynced(0, 40));
    work[1] = static_cast<int16_t>(15 - Fighter::RandomSynced(0, 7));
  }
  Fighter& collector = *owner->opponent;
  if (!HomeOnto(collector, false)) return;
  Kill();
  PlaySystemSound(46);
  CollectPointItem(collector);
}

// A small item shortens the collector's spirit break, or refills its spirit,
// and once the spirit is full feeds its card gauge.
void ProjectilePelka::CollectPointItem(Fighter& collector) {
  owner->sparkCount = static_cast<int16_t>(owner->sparkCount + 1);
  if (collector.spiritBreakTime > 0) {
    collector.spiritBreakTime = collector.spiritBreakTime <= 5 ? 0 : static_cast<int16_t>(collector.spiritBreakTime - 5);
  } else if (collector.spirit < 990) {
    collector.spirit = static_cast<int16_t>(collector.spirit + 10);
  } else {
    collector.spirit = 1000;
    if (collector.cardEnded == 0) collector.skillGauge = std::min(collector.skillGauge + 0.5f, 900.0f);
  }
}

void ProjectilePelka::UpdateLargePointItem() { UpdateSpark(true); }

void ProjectilePelka::UpdateSmallPointItem() { UpdateSpark(false); }

// 997: flat on the ground under her, shrinking as the card time runs out.
void ProjectilePelka::UpdateCardCircle() { UpdateCardTimeRing(CardTimeRing{.loopFrame = 10, .y = 0.0f}); }

// 998: the aura of her 209 and 210, held in frame 1 while she stays in them,
// then fading from frame 2.
void ProjectilePelka::UpdateAura() {
  const bool posing = owner->action == 209 || owner->action == 210;
  if (!posing && frameIndex <= 1) {
    SetFrame(2);
    return;
  }
  x = owner->x;
  y = owner->y + 100.0f;
  if (AtFrameStart(0)) SetUp(1.0f, 1.0f);
  Grow(-0.0025f);
  renderBlock.rotationZ += 1.0f;
  if (frameIndex == 2) Drop(12);
  if (AdvanceOrEnd()) return;
  if (EnteredFrame(2)) SetFrame(1);
}
