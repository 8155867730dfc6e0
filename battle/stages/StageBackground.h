#pragma once
#include <cstdint>

#include "battle/objects/Camera.h"
#include "engine/data/ImageSet.h"
#include "engine/graphics/Quad.h"

// Everything of a battle's picture that belongs to the place: scenery layers
// drawn around the fighters, and the shape, colour and projection of every
// sprite's shadow on its ground. One object lives in g_stageBackground.
class StageBackground {
 public:
  virtual ~StageBackground() = default;
  virtual void Update() = 0;
  virtual void DrawFront() = 0;
  virtual void DrawMiddle() = 0;
  virtual void DrawBack() = 0;
  // Turns a sprite's quad, placed relative to its ground point (up is
  // negative y), into its shadow quad in `out` (the shape is transformed in
  // place too) and gives the shadow's colour.
  virtual void GetShadowTransform(Quad* out, Colour* colour, Quad* shape) = 0;

  // Centre x, centre y and focal of the shadows' projection; all 0 draws them
  // flat.
  void GetShadowProjection(float out[3]) const {
    out[0] = shadowCentreX;
    out[1] = shadowCentreY;
    out[2] = shadowFocal;
  }

  Camera camera;  // making a background resets the shared camera
  float shadowCentreX = 0.0f;
  float shadowCentreY = 0.0f;
  float shadowFocal = 0.0f;
  ImageSet images;

 protected:
  // The shadow every stage lays, in its own depth factor and shade: the
  // sprite flattened to 30 % of its height toward the ground line (z times
  // `zFactor`), then turned over below the line by 160 degrees.
  static void LayShadow(Quad* out, Colour* colour, Quad* shape, float zFactor, Colour shade);
};

// The current background's shadow of `in`; false without a background.
bool GetStageShadowTransform(Quad* out, Colour* colour, Quad* in);
