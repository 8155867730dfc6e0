#include <cstdint>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/scene/BattleScene.h"

namespace {

// The fighter (0, 1) that holds the stage limit on the side `direction` (+1
// left, -1 right) keeps it while it stays there; a free limit goes to player
// 1 before player 2.
void ClaimLimit(int8_t& holder, int8_t direction, int8_t limit1, int8_t limit2) {
  if ((holder == 0 && limit1 != direction) || (holder == 1 && limit2 != direction)) holder = -1;
  if (holder != -1) return;
  if (limit1 == direction)
    holder = 0;
  else if (limit2 == direction)
    holder = 1;
}

// How far `from` reaches past `to`, less the one pixel the fighters may share.
float Reach(int32_t from, int32_t to) {
  return static_cast<float>(static_cast<int64_t>(from) - static_cast<int64_t>(to) - 1);
}

// Neither fighter moves this frame.
void Hold(Fighter& a, Fighter& b) {
  a.extraSpeedX = -a.speedX;
  b.extraSpeedX = -b.speedX;
}

}  // namespace

void BattleScene::SeparateFighters() {
  if (!fighters[0] || !fighters[1]) return;
  Fighter& p1 = *fighters[0];
  Fighter& p2 = *fighters[1];
  const int8_t limit1 = p1.IsAtMovementLimit();
  const int8_t limit2 = p2.IsAtMovementLimit();
  ClaimLimit(g_rightLimitFighter, -1, limit1, limit2);
  ClaimLimit(g_leftLimitFighter, 1, limit1, limit2);

  p1.extraSpeedX = 0.0f;
  p2.extraSpeedX = 0.0f;
  if (!p1.patternFrame || !p2.patternFrame) return;
  HitBox a;
  HitBox b;
  TransformBox(&a, p1.patternFrame->bodyBox, p1);
  TransformBox(&b, p2.patternFrame->bodyBox, p2);
  if (!BoxesOverlap(a, b)) return;

  // Speeds in world terms.
  const float s1 = static_cast<float>(p1.facing) * p1.speedX;
  const float s2 = static_cast<float>(p2.facing) * p2.speedX;
  // A fighter pinned at a limit it holds stays; the other gives way.
  if (limit1 == -1 && g_rightLimitFighter == 0) {
    p2.x -= Reach(b.right, a.left);
    if (s1 + s2 > 0.0f && s2 > 0.0f) Hold(p1, p2);
  } else if (limit2 == -1 && g_rightLimitFighter == 1) {
    p1.x -= Reach(a.right, b.left);
    if (s1 + s2 > 0.0f && s1 > 0.0f) Hold(p1, p2);
  } else if (limit2 == 1 && g_leftLimitFighter == 1) {
    p1.x += Reach(b.right, a.left);
    if (s1 + s2 < 0.0f && s1 < 0.0f) Hold(p1, p2);
  } else if (limit1 == 1 && g_leftLimitFighter == 0) {
    p2.x += Reach(a.right, b.left);
    if (s1 + s2 < 0.0f && s2 < 0.0f) Hold(p1, p2);
  } else {
    // In the open the overlap is shared, and both move on at their common
    // speed, but only while they close in on each other.
    const int64_t centreA = static_cast<int64_t>(a.left) + a.right;
    const int64_t centreB = static_cast<int64_t>(b.left) + b.right;
    const bool p2IsLeft = centreA > centreB ||
                          (centreA == centreB && static_cast<int64_t>(a.top) + a.bottom <
                                                     static_cast<int64_t>(b.top) + b.bottom);
    Fighter& left = p2IsLeft ? p2 : p1;
    Fighter& right = p2IsLeft ? p1 : p2;
    const HitBox& leftBox = p2IsLeft ? b : a;
    const HitBox& rightBox = p2IsLeft ? a : b;
    const float leftSpeed = p2IsLeft ? s2 : s1;
    const float rightSpeed = p2IsLeft ? s1 : s2;
    if (rightSpeed > leftSpeed) return;
    const int64_t overlap = static_cast<int64_t>(leftBox.right) - rightBox.left - 1;
    const float half = static_cast<float>(overlap / 2);
    left.x -= half;
    right.x += half;
    const float common = (s1 + s2) / 2.0f;
    p1.extraSpeedX = static_cast<float>(p1.facing) * common - p1.speedX;
    p2.extraSpeedX = static_cast<float>(p2.facing) * common - p2.speedX;
  }
}
