/*
 * Puts a pelka into action 9 at a given height with no vertical speed.
 */
#include "PelkaDuel.h"

namespace pelkatest {

void StartFalling(Pelka& f, float height) {
  f.SetAction(9);
  f.y = height;
  f.speedY = 0.0f;
}

}  // namespace pelkatest
