#pragma once
#include "battle/stages/TabledStage.h"

// The full backgrounds that are still pictures in parallax layers (0 near,
// 1 middle, 2 far), some with pulsing glows or a pair of spinning sprites:
// stages 0 to 3, their variants 10 to 13, 20 and 22, and stage 14.
class StageBg00a final : public TabledStage {
 public:
  StageBg00a();
};
class StageBg00b final : public TabledStage {
 public:
  StageBg00b();
};
class StageBg00c final : public TabledStage {
 public:
  StageBg00c();
};
class StageBg01a final : public TabledStage {
 public:
  StageBg01a();
};
class StageBg01b final : public TabledStage {
 public:
  StageBg01b();
};
class StageBg02a final : public TabledStage {
 public:
  StageBg02a();
};
class StageBg02b final : public TabledStage {
 public:
  StageBg02b();
};
class StageBg02c final : public TabledStage {
 public:
  StageBg02c();
};
class StageBg03a final : public TabledStage {
 public:
  StageBg03a();
};
class StageBg03b final : public TabledStage {
 public:
  StageBg03b();
};
class StageBg04b final : public TabledStage {
 public:
  StageBg04b();
};
