/*
 * Gives callers the current background's shadow and holds the shadow shaping that every stage
 * shares.
 */
#include "battle/stages/StageBackground.h"

#include "engine/GameState.h"

bool GetStageShadowTransform(Quad* out, Colour* colour, Quad* in) {
  if (!g_stageBackground) return false;
  g_stageBackground->GetShadowTransform(out, colour, in);
  return true;
}

void StageBackground::LayShadow(Quad* out, Colour* colour, Quad* shape, float zFactor,
                                Colour shade) {
  // The flattening comes before the turn, so the 160-degree turn acts on the squashed shape.
  shape->ScaleAbout(0.0f, 0.0f, 0.0f, 1.0f, 0.3f, zFactor);
  shape->RotateAbout(0.0f, 0.0f, 0.0f, 160.0f, 0.0f, 0.0f);
  *out = *shape;
  *colour = shade;
}
