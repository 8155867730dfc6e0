#pragma once
#include "battle/stages/TabledStage.h"

// The full backgrounds of stages 6, 8 and 9: besides their pictures and
// animations each adds, last, a light over the scene that shows only on the
// fighters, projectiles and effects (the depth buffer decides where).
class StageBg06a final : public TabledStage {
 public:
  StageBg06a();
};
class StageBg08a final : public TabledStage {
 public:
  StageBg08a();
};
class StageBg09a final : public TabledStage {
 public:
  StageBg09a();

  // The perspective ground, rebuilt in full by every DrawBack (the strip
  // drawing turns the points in place); two points for each of 129 rows, of
  // which the first 130 are drawn.
  ScreenVertex groundStrip[258] = {};
};
