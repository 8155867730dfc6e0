/*
 * Test helpers that put a fighter into a fall and step a duel while player 1 stays in any listed
 * action.
 */
#include "DranetDuel.h"

#include <algorithm>

namespace dranettest {

void StartFalling(Fighter& f, float height) {
  f.SetAction(9);
  f.y = height;
  f.speedY = 0.0f;
  f.gravity = 0.7f;
}

int PlayThrough(Duel& duel, std::initializer_list<int16_t> through, int limit) {
  int frames = 0;
  // Stops at `limit` frames or once p1's action leaves `through`; an empty list runs no frames.
  while (frames < limit && std::find(through.begin(), through.end(), duel.p1.action) != through.end()) {
    duel.Frame();
    ++frames;
  }
  return frames;
}

}  // namespace dranettest
