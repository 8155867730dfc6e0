#pragma once
#include "battle/stages/TabledStage.h"

// The full backgrounds whose main decoration moves on its own: an additive
// strip whose texture flows through it (stage 4), an endless band of
// repeating texture sliding sideways (stages 5, 15 and 7) and, on stage 15,
// nine half-transparent animated sprites bobbing up and down.
class StageBg04a final : public TabledStage {
 public:
  StageBg04a();
};
class StageBg05a final : public TabledStage {
 public:
  StageBg05a();
};
class StageBg05b final : public TabledStage {
 public:
  StageBg05b();
};
class StageBg07a final : public TabledStage {
 public:
  StageBg07a();
};
