/*
 * Runs the battle camera on state shared through the battle statics. Bind records pointers to the
 * fighters' positions and snaps the scroll and height. Each Update then computes targets for
 * scroll, height and zoom from those positions, glides toward them with Approach, and runs the
 * shake. At the end of each Update the bias decays and the vertical bias is chosen again. SetFixed
 * overrides the targets, and Snap jumps the smoothed values straight to whichever targets apply.
 */
#include "battle/objects/Camera.h"

#include <algorithm>

#include "battle/BattleStatics.h"
#include "battle/Saturate.h"
#include "engine/Trig.h"

namespace {

// Glides toward the target by a share of the distance plus a constant,
// never past it.
float Approach(float value, float target, float divisor, float extra) {
  // The constant term lets the glide reach the target in a finite number of steps. With value 0,
  // target 100, divisor 30 and extra 5, one step gives 8.33.
  if (value < target) {
    value += (target - value) / divisor + extra;
    if (value > target) value = target;
  } else if (value > target) {
    value -= (value - target) / divisor + extra;
    if (value < target) value = target;
  }
  return value;
}

// An unbound position reads as 0.
float Read(const float* position) { return position ? *position : 0.0f; }

CameraState& State() { return g_battleStatics.values.camera; }

}  // namespace

float AbsFloat(float value) { return value < 0.0f ? -value : value; }

void Camera::Reset() {
  // Only the biases and the shake are reset; targets and smoothed values keep their old values.
  g_cameraBias = 0.0f;
  g_cameraVerticalBias = 20.0f;
  g_cameraShake = 0.0f;
  g_cameraShakePhaseX = 0.0f;
  g_cameraShakePhaseY = 0.0f;
}

void Camera::Bind(const float* p1X, const float* p1Y, const float* p2X, const float* p2Y) {
  CameraState& state = State();
  state.player1X = p1X;
  state.player1Y = p1Y;
  state.player2X = p2X;
  state.player2Y = p2Y;
  // Update computes the targets first. Then only the scroll and height are snapped to them, so the
  // zoom still glides in.
  Update();
  g_cameraScroll = g_cameraTargetX;
  g_cameraHeight = g_cameraTargetY;
  g_cameraX = g_cameraTargetX;
  g_cameraY = g_cameraTargetY + 300.0f;
}

void Camera::Update() {
  const CameraState& state = State();
  const float x1 = Read(state.player1X), y1 = Read(state.player1Y);
  const float x2 = Read(state.player2X), y2 = Read(state.player2Y);
  const float b = g_cameraBias;

  // Scroll: the bias weights the two fighters.
  g_cameraTargetX = 640.0f - ((50.0f - b) * x1 + (b + 50.0f) * x2) / 100.0f;
  // With bias 0 and fighters at 400 and 600, the target is 640 - 500 = 140. It is then held within
  // -320..320.
  g_cameraTargetX = std::clamp(g_cameraTargetX, -320.0f, 320.0f);
  if (g_cameraFixed) g_cameraTargetX = g_cameraFixedX;
  g_cameraScroll = Approach(g_cameraScroll, g_cameraTargetX, 30.0f, 5.0f);

  // Height: follows the fighter in the air, less when they stand far apart.
  const int32_t l = std::clamp(SaturateInt32(880.0f - AbsFloat(x1 - x2)), 0, 320);
  // l is 880 minus the distance between the fighters, held within 0..320. A distance of 700 gives
  // 180, and the integer division below turns that into a height limit of 60.
  const float v = g_cameraVerticalBias;
  // A weighted difference of the heights. With the reset value v = 20, y1 = 100 and y2 = 0, the
  // target is 30.
  g_cameraTargetY = AbsFloat((50.0f - v) * y1 - (v + 50.0f) * y2) / 100.0f;
  const auto limit = static_cast<float>(l / 3);
  if (limit < g_cameraTargetY) g_cameraTargetY = limit;
  if (g_cameraFixed) g_cameraTargetY = g_cameraFixedY;
  g_cameraHeight = Approach(g_cameraHeight, g_cameraTargetY, 20.0f, 1.0f);

  // The phases step by 83 and 107 degrees, so x and y wobble out of step. The amplitude loses 5%
  // per frame and drops to 0 once it falls below 1; an amplitude of 10 lasts 45 frames.
  if (g_cameraShake >= 1.0f) {
    g_cameraShakeX = CosDegrees(g_cameraShakePhaseX) * g_cameraShake;
    g_cameraShakeY = SinDegrees(g_cameraShakePhaseY) * g_cameraShake;
    g_cameraShakePhaseX += 83.0f;
    if (g_cameraShakePhaseX >= 360.0f) g_cameraShakePhaseX -= 360.0f;
    g_cameraShakePhaseY += 107.0f;
    if (g_cameraShakePhaseY >= 360.0f) g_cameraShakePhaseY -= 360.0f;
    g_cameraShake *= 0.95f;
    if (g_cameraShake < 1.0f) {
      g_cameraShake = 0.0f;
      g_cameraShakeX = 0.0f;
      g_cameraShakeY = 0.0f;
    }
  }

  // Zoom: wide when the fighters part; a bias keeps it from closing fully.
  g_cameraTargetZoom = 880.0f - AbsFloat(x1 - x2);
  if (g_cameraFixed) g_cameraTargetZoom = g_cameraFixedZoom;
  // The zoom target is capped at 320. Below the cap, the bias sets a floor of |b| x 6.4, so a bias
  // of 50 holds the zoom at 320.
  if (g_cameraTargetZoom > 320.0f) {
    g_cameraTargetZoom = 320.0f;
  } else {
    const float biasZoom = AbsFloat(b * 320.0f / 50.0f);
    if (biasZoom > g_cameraTargetZoom) g_cameraTargetZoom = biasZoom;
  }
  g_cameraZoom = Approach(g_cameraZoom, g_cameraTargetZoom, 40.0f, 11.0f);

  // The bias moves 10 toward 0 each frame and never overshoots it.
  if (g_cameraBias < 0.0f) {
    g_cameraBias = std::min(g_cameraBias + 10.0f, 0.0f);
  } else if (g_cameraBias > 0.0f) {
    g_cameraBias = std::max(g_cameraBias - 10.0f, 0.0f);
  }
  // The vertical bias changes only when the heights differ. When they are equal, the last value
  // stays.
  if (y1 > y2) {
    g_cameraVerticalBias = 40.0f;
  } else if (y1 < y2) {
    g_cameraVerticalBias = -40.0f;
  }

  // Shake is added after smoothing, so it never disturbs the glide.
  g_cameraX = g_cameraScroll + g_cameraShakeX;
  g_cameraY = g_cameraHeight + g_cameraShakeY + 300.0f;
}

void Camera::Shake(float amplitude) { g_cameraShake = amplitude; }

void Camera::SetFixed(bool enabled, float x, float y, float zoom) {
  g_cameraFixed = enabled ? 1 : 0;
  g_cameraFixedX = x;
  g_cameraFixedY = y;
  g_cameraFixedZoom = zoom;
}

void Camera::Snap() {
  // Snap writes the same +300 offset on y that Update uses.
  const float x = g_cameraFixed ? g_cameraFixedX : g_cameraTargetX;
  const float y = g_cameraFixed ? g_cameraFixedY : g_cameraTargetY;
  g_cameraScroll = x;
  g_cameraX = x;
  g_cameraHeight = y;
  g_cameraY = y + 300.0f;
  g_cameraZoom = g_cameraFixed ? g_cameraFixedZoom : g_cameraTargetZoom;
}
