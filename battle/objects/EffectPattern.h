#pragma once
#include <memory>
#include <vector>

#include "battle/objects/AnimationFrame.h"

// One effect animation of "effect.pat": frames only, no levels, no hit data.
struct EffectPattern {
  std::vector<AnimationFrame> frames;
};

// Patterns by effect id; null where the file defines none.
using EffectPatternTable = std::vector<std::unique_ptr<EffectPattern>>;
