#pragma once
#include <cstdint>

// Per-frame render data of patterns and effects, and the own block every
// sprite object can lay over its frame's: blend code, colour, the optional
// perspective projection, scales and angles (degrees).
struct RenderBlock {
  uint8_t blend = 0;  // 0 alpha, 1 additive, 2 inverse multiply; bit 7 asks for grey
  uint8_t alpha = 0;
  uint8_t red = 0;
  uint8_t green = 0;
  uint8_t blue = 0;
  int16_t projectionX = 0;  // centre of the projection, relative to the anchor
  int16_t projectionY = 0;
  int16_t projectionFocal = 0;  // all three 0: drawn flat
  float scaleX = 0.0f;
  float scaleY = 0.0f;
  float scaleZ = 0.0f;
  float rotationX = 0.0f;
  float rotationY = 0.0f;
  float rotationZ = 0.0f;

  uint32_t Colour() const {
    return static_cast<uint32_t>(alpha) << 24 | static_cast<uint32_t>(red) << 16 |
           static_cast<uint32_t>(green) << 8 | blue;
  }
  bool HasProjection() const { return projectionX != 0 || projectionY != 0 || projectionFocal != 0; }
};

// The block a sprite's own render data starts from: plain alpha blend, opaque
// white, no projection, unscaled and unturned.
constexpr RenderBlock kNeutralRenderBlock = {0, 255, 255, 255, 255, 0, 0, 0,
                                             1.0f, 1.0f, 1.0f, 0.0f, 0.0f, 0.0f};

// The blend mode a frame's blend code selects: 0 alpha, 1 additive alpha, 2
// inverse multiply. Any other code keeps the mode the previous draw left.
void ApplyBlendCode(uint8_t blend);
