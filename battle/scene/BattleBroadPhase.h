#pragma once
#include <array>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "battle/objects/PatternData.h"

class SpriteObject;

// Boxes of one side of a hit test, placed in the stage.
struct PlacedBoxes {
  std::array<HitBox, 6> boxes;
  size_t count = 0;

  void Add(const std::vector<HitBox>& frameBoxes, size_t limit, const SpriteObject& object);
  void Add(const HitBox& frameBox, const SpriteObject& object);
  // The smallest box holding every placed box: two sets of boxes can only
  // have a pair that overlaps where their bounds overlap.
  HitBox Bounds() const;
};

// The broad phase of the projectile clash test: the bounds of one side's
// boxes sorted along x, so that the objects of that side whose boxes may meet
// a box are found without looking at all of them.
class ClashBroadPhase {
 public:
  // Bounds of the side's objects by their index; `skip` marks the objects
  // that can take no part.
  void Index(const std::vector<HitBox>& bounds, const std::vector<uint8_t>& skip);
  // The indices, ascending, of the objects whose bounds overlap `bounds`.
  void Query(const HitBox& bounds, std::vector<uint32_t>* out) const;

 private:
  struct Entry {
    int32_t left;
    uint32_t index;
  };
  std::vector<Entry> byLeft_;
  std::vector<HitBox> bounds_;
  int64_t widest_ = 0;
};

// Hit resolution finds candidate pairs with the broad phase unless a test
// switches it off, to compare with the loop over all pairs.
void SetHitBroadPhaseEnabled(bool enabled);
bool HitBroadPhaseEnabled();
