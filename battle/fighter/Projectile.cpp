#include "battle/fighter/Projectile.h"

#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "engine/sound/SoundEffectBank.h"

Projectile::Projectile(Fighter* owner) {
  // Classes fade and scale their own block without setting it up first.
  renderBlock = kNeutralRenderBlock;
  if (!owner) return;
  this->owner = owner;
  imageSet = owner->imageSet;
  ownerActions = &owner->actions;
}

void Projectile::BindFrame() {
  if (!ownerActions) {
    ReportMissingFrame("Projectile", action, frameIndex);
    return;
  }
  // One table holds a character's fighter and projectile actions.
  BindFromTable(*ownerActions, owner ? owner->dataKey : "Projectile");
}

void Projectile::PlaySystemSound(int id) {
  if (g_soundEffects) g_soundEffects->Play(id);
}
