#include "fighters/lotrin/ProjectileLotrin.h"

#include <algorithm>

#include "battle/fighter/CommonObjects.h"
#include "battle/fighter/Fighter.h"

const ActionCase<ProjectileLotrin> ProjectileLotrin::kBehaviours[] = {
    // Blasts, shots, puffs and waves of its attacks.
    {800, 800, &ProjectileLotrin::UpdateBlast},
    {801, 802, &ProjectileLotrin::UpdateBallRing},
    {803, 803, &ProjectileLotrin::UpdateChargeBall},
    {804, 804, &ProjectileLotrin::UpdateRollingBlast},
    {811, 817, &ProjectileLotrin::UpdateShot},
    {818, 824, &ProjectileLotrin::UpdatePuff},
    {825, 827, &ProjectileLotrin::UpdateWave},
    // Sparks, rings, flashes and the objects held on it.
    {805, 805, &ProjectileLotrin::UpdateSparkle},
    {810, 810, &ProjectileLotrin::UpdateSparkle},
    {844, 844, &ProjectileLotrin::UpdateSparkle},
    {828, 830, &ProjectileLotrin::UpdateSteadyRing},
    {838, 839, &ProjectileLotrin::UpdateSteadyRing},
    {850, 850, &ProjectileLotrin::UpdateSteadyRing},
    {831, 831, &ProjectileLotrin::UpdateGrowth},
    {835, 837, &ProjectileLotrin::UpdateGrowth},
    {847, 849, &ProjectileLotrin::UpdateGrowth},
    {832, 834, &ProjectileLotrin::UpdateShapedFlash},
    {845, 845, &ProjectileLotrin::UpdateRider},
    {846, 846, &ProjectileLotrin::UpdateAirTrail},
    {995, 996, &ProjectileLotrin::UpdateShard},
    {998, 998, &ProjectileLotrin::UpdateGuardShine},
    // The objects of its cards.
    {806, 806, &ProjectileLotrin::UpdateCardHold},
    {840, 840, &ProjectileLotrin::UpdateCardHold},
    {807, 808, &ProjectileLotrin::UpdateCardRing},
    {841, 842, &ProjectileLotrin::UpdateCardRing},
    {809, 809, &ProjectileLotrin::UpdateChargedShot},
    {843, 843, &ProjectileLotrin::UpdateHeldShot},
    {997, 997, &ProjectileLotrin::UpdateTimeRing},
    {919, 919, &ProjectileLotrin::UpdateStoryObject},
    {931, 931, &ProjectileLotrin::UpdateStoryObject},
};

ProjectileLotrin::ProjectileLotrin(Fighter* owner) : Projectile(owner) {}

void ProjectileLotrin::Update() { DispatchProjectile<ProjectileLotrin>(*this, kBehaviours); }

void ProjectileLotrin::Still() { speedX = speedY = 0.0f; }

void ProjectileLotrin::Grow(float by) {
  renderBlock.scaleX += by;
  renderBlock.scaleY += by;
}

bool ProjectileLotrin::Fade(bool when, int by, int killAt, uint8_t channels, bool killBelow) {
  if (!when) return false;
  uint8_t& alpha = renderBlock.alpha;
  if (killBelow ? alpha < killAt : alpha <= killAt) {
    Kill();
    return true;
  }
  const auto lower = [by](uint8_t& channel) { channel = static_cast<uint8_t>(channel - by); };
  lower(alpha);
  if (channels & RED) lower(renderBlock.red);
  if (channels & GREEN) lower(renderBlock.green);
  if (channels & BLUE) lower(renderBlock.blue);
  return false;
}

bool ProjectileLotrin::OffScreen() {
  return KillOutside(KillBox{.left = -100.0f, .right = 1380.0f, .bottom = -1.0e9f, .top = 1.0e9f});
}

bool ProjectileLotrin::OffWideBounds() {
  return KillOutside(KillBox{.left = -300.0f, .right = 1580.0f, .bottom = -1.0e9f, .top = 1.0e9f});
}

bool ProjectileLotrin::Shatter(int count, int16_t beforeFrame, SparkOrder order) {
  return BreakIfOwnerHit(
      OwnerHitBreak{.count = count, .order = order, .lastFrame = static_cast<int16_t>(beforeFrame - 1)});
}

void ProjectileLotrin::MoveForward(bool rising) {
  x += Forward() * speedX;
  y = rising ? y + speedY : y - speedY;
}

void ProjectileLotrin::ScaleAtRandom(float base, int spread) {
  const float scale = base - static_cast<float>(Fighter::RandomSynced(0, spread)) * 0.01f;
  renderBlock.scaleX = scale;
  renderBlock.scaleY = scale;
}

void ProjectileLotrin::SpawnPuff(int kind, float atX, float atY) {
  owner->SpawnProjectile(static_cast<int16_t>(818 + kind), atX, atY, facing, 1);
}

// 845: rides with its owner while the owner's rising attack is in the air.
void ProjectileLotrin::UpdateRider() {
  if ((owner->action == 508 || owner->action == 509) && owner->y > 0.0f) {
    x = owner->x;
    y = owner->y;
  }
  if (SettingUp()) SetUpRender(1.0f);
  AdvanceOrEnd();
}

// 846: stays on its owner through the air attack that made it, its
// animation held while the owner's hit-stop runs; gone with the attack.
void ProjectileLotrin::UpdateAirTrail() {
  UpdateHeld(HeldObject{.hold = {.actions = ActionSet::Of(305)}, .letGo = LetGo::Kill});
}

// 995 and 996: out in a random direction, then home on the opponent.
void ProjectileLotrin::UpdateShard() { UpdateSpark(action == ACTION_LARGE_SPARK); }

// 998: at its owner's guard, at the guard's height, turning; once the guard
// is over it frees the owner's latch and fades by 30 an update. Its frames
// from 1 on repeat until then.
void ProjectileLotrin::UpdateGuardShine() {
  facing = owner->facing;
  if (SettingUp()) {
    SetUpRender(2.5f);
    renderBlock.rotationY = 50.0f;
    work[0] = 0;
  }
  const int16_t guard = owner->action;
  if (work[0] == 0) {
    x = owner->x + 57.0f * Forward();
    if (guard >= 150 && guard <= 153) y = owner->y + 94.0f;
    if (guard >= 154 && guard <= 157) y = owner->y + 60.0f;
    if (guard == 158) y = owner->y + 100.0f;
    if (guard < 150 || guard > 158) {
      work[0] = 1;
      owner->GuardLatch() = 0;
    }
  }
  renderBlock.rotationZ -= 3.0f;
  if (work[0] > 0) {
    if (renderBlock.alpha <= 30) {
      renderBlock.alpha = 0;
      Kill();
      return;
    }
    renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - 30);
  }
  if (AdvanceFrame() == frameCount) SetFrame(1);
}

// 997: flat under its owner, shrinking with the card time; after its opening
// frames it loops from frame 10.
void ProjectileLotrin::UpdateTimeRing() { UpdateCardTimeRing(CardTimeRing{.loopFrame = 10}); }

// 919 and 931 of the story computer's fourth card only animate, and go with
// its card's time.
void ProjectileLotrin::UpdateStoryObject() {
  if (KillWhenCardOver()) return;
  AdvanceFrame();
}
