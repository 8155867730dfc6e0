// The shared behaviours a projectile class runs on its own numbers: the break
// when its owner is hit, objects held on the owner, bursts on contact, and
// what a graze costs.
#include "battle/fighter/Fighter.h"
#include "battle/fighter/Projectile.h"

bool Projectile::OwnerIsCharacter(int8_t characterId) const {
  return owner != nullptr && characterId >= 0 && owner->characterId == characterId;
}

void Projectile::ReArm(int16_t hits) {
  hitResult = HIT_NONE;
  hitsLeft = hits;
}

bool Projectile::RefundGraze(GrazeRefund refund, int16_t hits) {
  if (hitResult != HIT_GRAZED) return false;
  ReArm(refund == GrazeRefund::OneMore ? static_cast<int16_t>(hitsLeft + 1) : hits);
  return true;
}

void Projectile::BreakIntoSparks(int count, SparkOrder order, float sparkDy) {
  Kill();
  ReleaseSparks(*owner, x, y, count, order, sparkDy);
}

bool Projectile::BreakIfOwnerHit(const OwnerHitBreak& rule) {
  if (!OwnerIn(rule.ownerActions) || frameIndex > rule.lastFrame) return false;
  if (rule.also && !rule.also(*this)) return false;
  BreakIntoSparks(rule.count, rule.order, rule.sparkDy);
  return true;
}

bool Projectile::OwnerIn(const ActionSet& actions) const { return actions.Contains(owner->action); }

bool Projectile::OwnerHolds(const OwnerHold& hold) const {
  return OwnerIn(hold.actions) && owner->frameIndex >= hold.firstOwnerFrame &&
         owner->frameIndex <= hold.lastOwnerFrame;
}

bool Projectile::FollowOwner(const OwnerHold& hold) {
  if (!OwnerHolds(hold)) return false;
  x = owner->x + Forward() * hold.dx;
  if (!hold.xOnly) y = owner->y + hold.dy;
  return true;
}

bool Projectile::HoldOnOwner(const HeldObject& held) {
  // One sent on to its closing frames plays them out where it was let go.
  const bool closing = held.letGo == LetGo::ToFrame && frameIndex >= held.letGoValue;
  if (!closing && FollowOwner(held.hold)) return true;
  switch (held.letGo) {
    case LetGo::Stay:
      return true;
    case LetGo::Kill:
      Kill();
      return false;
    case LetGo::ToFrame:
      if (closing) return true;
      SetFrame(held.letGoValue);
      return false;
    case LetGo::Fade:
      if (renderBlock.alpha <= held.letGoValue) {
        renderBlock.alpha = 0;
        Kill();
        return false;
      }
      renderBlock.alpha = static_cast<uint8_t>(renderBlock.alpha - held.letGoValue);
      return true;
  }
  return true;
}

void Projectile::AdvanceHeld(const HeldObject& held) {
  // It pauses with its owner when the owner's hit lands.
  if (owner->hitStop != 0 && OwnerIn(held.hitStopGate)) return;
  if (AdvanceFrame() != frameCount) return;
  if (held.loopFrame < 0) {
    Kill();
  } else {
    SetFrame(held.loopFrame);
  }
}

bool Projectile::BurstOnContact(const ContactBurst& burst) {
  if (frameIndex < burst.firstFrame || frameIndex > burst.lastFrame) return false;
  const bool met = burst.whenSpent ? hitsLeft <= 0
                                   : hitResult >= 0 && hitResult < 8 && ((burst.results >> hitResult) & 1u) != 0;
  if (!met) return false;
  SetFrame(burst.burstFrame);
  if (burst.stops) {
    speedX = 0.0f;
    speedY = 0.0f;
  }
  return true;
}
