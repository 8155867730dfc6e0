#pragma once
#include <cstdint>

#include "battle/objects/AnimationFrame.h"
#include "battle/objects/RenderBlock.h"
#include "engine/Rect.h"
#include "engine/graphics/Quad.h"

class ImageSet;

// The root of everything that moves and animates in a battle: fighters, their
// projectiles and the shared effects. It steps an animation through the frames
// its derived class binds, and draws the bound frame in the stage, on the
// screen or as a shadow on the stage floor.
//
// Every field starts at zero (null); the derived classes set what they need.
class SpriteObject {
 public:
  SpriteObject() = default;
  virtual ~SpriteObject() = default;
  SpriteObject(const SpriteObject&) = delete;
  SpriteObject& operator=(const SpriteObject&) = delete;

  // Binds `frame`, `frameDuration` and `frameCount` for `action` and
  // `frameIndex`; an action or frame the class's table lacks leaves the
  // current frame bound.
  virtual void BindFrame() = 0;
  virtual void Update() = 0;
  // In the stage, through the camera; x is the stage x, y the height.
  virtual void Draw();
  // In screen pixels, y downward.
  virtual void DrawScreen();
  // Flattened onto the stage floor by the current stage background.
  virtual void DrawShadow();

  // One tick: 0 while the frame lasts, the new frame index when the next
  // frame is bound, `frameCount` when the action wrapped back to frame 0. A
  // frame whose duration is 0 or negative lasts one tick.
  int16_t AdvanceFrame();
  void SetAction(int16_t newAction);
  void SetAnimationState(int16_t newAction, int16_t newFrameIndex, int16_t newTick);
  void SetFrame(int16_t newFrameIndex);

  // The two tests the action code words its steps with. A frame start is a
  // state (frame n at tick 0, also after SetFrame(n)); entering frame n
  // happens only when this update's AdvanceFrame stepped into it.
  bool AtFrameStart(int16_t n) const { return frameIndex == n && tick == 0; }
  bool EnteredFrame(int16_t n) const { return n != 0 && lastAdvance == n; }

  // Table trigonometry; an angle of 90 moves up the screen (negative speedY).
  void SetVelocityFromAngle(float angleDegrees, float speed);

  // The own render block over the frame's, scaled and turned about the pivot
  // (relative to the frame's anchor, x to the front, y upward).
  void EnableRenderBlock(float newPivotX, float newPivotY, float newPivotZ);
  void DisableRenderBlock() { renderBlockOn = 0; }

  ImageSet* imageSet = nullptr;
  const AnimationFrame* frame = nullptr;
  RenderBlock renderBlock;
  float pivotX = 0.0f;
  float pivotY = 0.0f;
  float pivotZ = 0.0f;
  uint8_t renderBlockOn = 0;
  float x = 0.0f;
  float y = 0.0f;
  float z = 0.0f;
  float speedX = 0.0f;
  float speedY = 0.0f;
  float accelX = 0.0f;
  float gravity = 0.0f;
  int16_t action = 0;
  int16_t frameIndex = 0;
  int16_t tick = 0;
  int8_t facing = 0;
  uint8_t screenSpace = 0;
  uint8_t castsShadow = 0;
  float shadowOffsetY = 0.0f;  // added to the shadow's screen y
  int16_t frameCount = 0;
  int16_t frameDuration = 0;
  // What the last AdvanceFrame returned; 0 after a SetAction or SetFrame.
  int16_t lastAdvance = 0;

 protected:
  // Which draw builds the quad: the shadow takes no blend, grey or colour.
  enum class DrawPass { Colour, Shadow };
  // A frame's picture, transformed by its render data and the own block,
  // with the picture's anchor still at (facing x anchor, anchor y).
  struct SpriteQuad {
    Quad quad;
    Rect source;
    uint32_t colour = 0xFFFFFFFF;
    float projection[3] = {0.0f, 0.0f, 0.0f};
  };
  // Builds the quad of the bound frame; false (nothing to draw) without a
  // frame or an image set. The colour pass sets the blend mode and may turn
  // on the grey shader, which the draw turns off again.
  bool BuildQuad(DrawPass pass, SpriteQuad* out) const;
  // The coloured draw with the frame's anchor at (originX, originY), the
  // projection centred relative to it; the grey shader is off afterwards.
  void DrawAnchoredAt(float originX, float originY) const;
};

// Step 5 of every sprite draw: projected about (centreX, centreY) with the
// focal projection[2] when any of the three projection values is set, else
// flat.
void DrawSpriteQuad(ImageSet* images, int image, const Quad& quad, const Rect& source, uint32_t colour,
                    const float projection[3], float centreX, float centreY);

// Reports on standard error, once per class and action, that a binder was
// asked for an action or frame its table lacks.
void ReportMissingFrame(const char* className, int action, int frameIndex);

// A random integer in [a, b) (b > a) from the game's own generator, not the
// replay-synchronised one: only effects use it.
int RandomInt(int a, int b);
