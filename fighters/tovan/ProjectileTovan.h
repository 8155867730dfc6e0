#pragma once
#include "battle/fighter/Projectile.h"

class Fighter;

// Everything a tovan fighter puts on the stage besides itself; the action
// number chooses the behaviour.
class ProjectileTovan : public Projectile {
 public:
  explicit ProjectileTovan(Fighter* owner);

  void Update() override;
};
