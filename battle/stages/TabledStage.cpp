/*
 * Runs a background from one table of values. The constructor loads the images and the shadow
 * projection, and Update advances three counters by their rules. Each draw pass copies the camera
 * and the counters into a fresh draw state and runs that pass's steps. Shadows use the shared
 * laying with the table's depth factor and shade.
 */
#include "battle/stages/TabledStage.h"

#include "battle/Saturate.h"
#include "battle/objects/Camera.h"

namespace {

void Advance(int32_t& counter, const CounterRule& rule) {
  // Counters without limit wrap as 32-bit values do, after years of frames.
  const auto next = static_cast<int32_t>(static_cast<uint32_t>(counter) + static_cast<uint32_t>(rule.step));
  // Leaving the range restarts the counter. With step 1, range 0 to 41 and restart 0, the value 41
  // becomes 0.
  counter = next < rule.low || next > rule.high ? rule.restart : next;
}

}  // namespace

TabledStage::TabledStage(const StageValues& values, ScreenVertex* groundStrip)
    : values_(values), groundStrip_(groundStrip) {
  images.Create(values.imageCount);
  images.Load(values.file, "data");
  shadowCentreX = values.shadow.centreX;
  shadowCentreY = values.shadow.centreY;
  shadowFocal = values.shadow.focal;
}

void TabledStage::Update() {
  Advance(frameCounter, values_.frame);
  Advance(animationCounter, values_.animation);
  Advance(bobCounter, values_.bob);
}

void TabledStage::DrawFront() { Run(values_.front); }

void TabledStage::DrawMiddle() { Run(values_.middle); }

void TabledStage::DrawBack() { Run(values_.back); }

void TabledStage::GetShadowTransform(Quad* out, Colour* colour, Quad* shape) {
  LayShadow(out, colour, shape, values_.shadow.zFactor, values_.shadow.shade);
}

void TabledStage::Run(std::span<const StageStep> steps) {
  if (steps.empty()) return;
  // The state is built anew for each pass, so every step sees one camera and no step can change
  // the counters.
  StageDrawState state;
  state.images = &images;
  state.cameraX = g_cameraX;
  state.cx = SaturateInt32(g_cameraX + 160.0f);
  state.cy = SaturateInt32(g_cameraY);
  state.frameCounter = frameCounter;
  state.animationCounter = animationCounter;
  state.bobCounter = bobCounter;
  state.groundStrip = groundStrip_;
  RunStageSteps(steps, state);
}
