#pragma once
#include <cstdint>
#include <limits>
#include <span>

#include "battle/stages/StageBackground.h"
#include "battle/stages/StageSteps.h"

// How a counter moves in Update: by `step` each frame; a result outside
// [low, high] becomes `restart`. A step of 0 leaves it at 0.
struct CounterRule {
  int32_t step = 0;
  int32_t low = std::numeric_limits<int32_t>::min();
  int32_t high = std::numeric_limits<int32_t>::max();
  int32_t restart = 0;
};
inline constexpr CounterRule kStill{};
// + 1 a frame without limit.
inline constexpr CounterRule kEndless{1};
// + 1 a frame, back to 0 once past `last`.
constexpr CounterRule UpTo(int32_t last) { return {1, std::numeric_limits<int32_t>::min(), last, 0}; }
// - 1 a frame, back to `first` once below 0.
constexpr CounterRule DownFrom(int32_t first) { return {-1, 0, std::numeric_limits<int32_t>::max(), first}; }

// The shape, colour and projection of the shadows a stage lays.
struct ShadowStyle {
  float zFactor;
  Colour shade;
  float centreX, centreY, focal;  // all 0: drawn flat
};
inline constexpr ShadowStyle kFlatBlackShadows{1.0f, 0x80000000, 0.0f, 0.0f, 0.0f};
// The projected shadows lean toward a point above the middle of the stage
// (stage x 640, 320 above the ground line); some lie flat on the ground (z 0),
// and on the lit stages they are a faint white.
inline constexpr ShadowStyle kProjectedBlackShadows{1.0f, 0x80000000, 640.0f, 100.0f, 100.0f};
inline constexpr ShadowStyle kProjectedFlatShadows{0.0f, 0x80000000, 640.0f, 100.0f, 100.0f};
inline constexpr ShadowStyle kProjectedWhiteShadows{0.0f, 0x40FFFFFF, 640.0f, 100.0f, 100.0f};

// Everything a background class is made of: its picture file (mount "data")
// and the number of pictures, how its counters move, its shadows and the
// steps of its three passes.
struct StageValues {
  const char* file;
  int imageCount;
  CounterRule frame, animation, bob;
  ShadowStyle shadow;
  std::span<const StageStep> back, middle, front;
};

// A stage background drawn from its table of values; every class of the
// catalogue is one of these with its own table.
class TabledStage : public StageBackground {
 public:
  // `groundStrip` is the room of a class that draws a ground strip.
  explicit TabledStage(const StageValues& values, ScreenVertex* groundStrip = nullptr);

  void Update() override;
  void DrawFront() override;
  void DrawMiddle() override;
  void DrawBack() override;
  void GetShadowTransform(Quad* out, Colour* colour, Quad* shape) override;

  int32_t frameCounter = 0;
  int32_t animationCounter = 0;
  int32_t bobCounter = 0;

 private:
  void Run(std::span<const StageStep> steps);

  const StageValues& values_;
  ScreenVertex* groundStrip_;
};
