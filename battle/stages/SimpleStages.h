#pragma once
#include "battle/stages/TabledStage.h"

// The simple backgrounds, shown while the full-backgrounds option is off: one
// flat picture per stage in two halves (images 0 and 1), fixed to the stage,
// with flat black shadows and nothing else. They differ only in their file.
class StageBg00x final : public TabledStage {
 public:
  StageBg00x();
};
class StageBg00y final : public TabledStage {
 public:
  StageBg00y();
};
class StageBg00z final : public TabledStage {
 public:
  StageBg00z();
};
class StageBg01x final : public TabledStage {
 public:
  StageBg01x();
};
class StageBg01y final : public TabledStage {
 public:
  StageBg01y();
};
class StageBg02x final : public TabledStage {
 public:
  StageBg02x();
};
class StageBg02y final : public TabledStage {
 public:
  StageBg02y();
};
class StageBg02z final : public TabledStage {
 public:
  StageBg02z();
};
class StageBg03x final : public TabledStage {
 public:
  StageBg03x();
};
class StageBg03y final : public TabledStage {
 public:
  StageBg03y();
};
class StageBg04x final : public TabledStage {
 public:
  StageBg04x();
};
class StageBg04y final : public TabledStage {
 public:
  StageBg04y();
};
class StageBg05x final : public TabledStage {
 public:
  StageBg05x();
};
class StageBg05y final : public TabledStage {
 public:
  StageBg05y();
};
class StageBg06x final : public TabledStage {
 public:
  StageBg06x();
};
class StageBg07x final : public TabledStage {
 public:
  StageBg07x();
};
class StageBg08x final : public TabledStage {
 public:
  StageBg08x();
};
class StageBg09x final : public TabledStage {
 public:
  StageBg09x();
};
