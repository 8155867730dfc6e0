#include "battle/stages/StageBackground.h"

#include "engine/GameState.h"

bool GetStageShadowTransform(Quad* out, Colour* colour, Quad* in) {
  if (!g_stageBackground) return false;
  g_stageBackground->GetShadowTransform(out, colour, in);
  return true;
}
