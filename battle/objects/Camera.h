#pragma once
#include <cstdint>

// The battle camera: a horizontal scroll that keeps the fighters' weighted
// middle in view, a zoom that widens as they part, a small vertical follow and
// a decaying shake. Its state is shared: every world draw, the stage layers
// and the fighters read g_cameraX, g_cameraY and g_cameraZoom.
struct CameraState {
  float x = 0.0f;       // scroll plus shake x
  float y = 0.0f;       // height plus shake y plus 300
  float zoom = 0.0f;    // 0 widest .. 320 closest
  float targetX = 0.0f;
  float scroll = 0.0f;
  float targetY = 0.0f;
  float height = 0.0f;
  float targetZoom = 0.0f;
  float bias = 0.0f;           // weights the fighters; decays by 10 a frame
  float verticalBias = 20.0f;  // 20 after a reset, then +40 or -40
  float shake = 0.0f;
  float shakePhaseX = 0.0f;
  float shakePhaseY = 0.0f;
  float shakeX = 0.0f;
  float shakeY = 0.0f;
  uint8_t fixed = 0;
  float fixedX = 0.0f;
  float fixedY = 0.0f;
  float fixedZoom = 0.0f;
  // The bound positions of player 1 and player 2 (y is the height).
  const float* player1X = nullptr;
  const float* player1Y = nullptr;
  const float* player2X = nullptr;
  const float* player2Y = nullptr;
};

// The camera's operations. The object holds nothing: making one (every stage
// background and fighter holds one) resets the biases and the shake.
class Camera {
 public:
  Camera() { Reset(); }

  // Biases and shake back to rest; targets, smoothed values and the fixed
  // override stay.
  static void Reset();
  // Binds the fighters' positions and jumps the scroll and height to their
  // targets (the zoom still glides).
  static void Bind(const float* p1X, const float* p1Y, const float* p2X, const float* p2Y);
  // One frame of following, shaking and decaying.
  static void Update();
  static void Shake(float amplitude);
  // While enabled the targets are these values (the scroll unclamped, the
  // zoom at most 320).
  static void SetFixed(bool enabled, float x, float y, float zoom);
  // Jumps the smoothed values to their targets (or to the fixed values).
  static void Snap();
};

float AbsFloat(float value);

// The shared state, kept in the battle statics.
extern Camera g_camera;
extern float& g_cameraX;
extern float& g_cameraY;
extern float& g_cameraZoom;
extern float& g_cameraTargetX;
extern float& g_cameraScroll;
extern float& g_cameraTargetY;
extern float& g_cameraHeight;
extern float& g_cameraTargetZoom;
extern float& g_cameraBias;
extern float& g_cameraVerticalBias;
extern float& g_cameraShake;
extern float& g_cameraShakePhaseX;
extern float& g_cameraShakePhaseY;
extern float& g_cameraShakeX;
extern float& g_cameraShakeY;
extern uint8_t& g_cameraFixed;
extern float& g_cameraFixedX;
extern float& g_cameraFixedY;
extern float& g_cameraFixedZoom;
