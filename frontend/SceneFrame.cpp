#include "frontend/SceneFrame.h"

#include "engine/GameState.h"
#include "engine/data/ImageSet.h"
#include "engine/input/Controller.h"
#include "engine/input/DInput.h"
#include "engine/input/KeyCodes.h"
#include "engine/input/ScreenModeKey.h"
#include "engine/sound/SoundEffectBank.h"

void RunSceneInputStep(int controllerCount) {
  PollKeyboard();
  PollJoysticks();
  for (int i = 0; i < controllerCount && i < 2; ++i) g_controllers[i].Update();
  CheckScreenModeKey();
}

bool IsEscapeHeld() { return g_controllers[0].IsKeyDown(DIK_ESCAPE); }

void PlaySceneSound(int number) {
  if (g_soundEffects != nullptr) g_soundEffects->Play(number);
}

void DrawWholeScreen(ImageSet& set, int index, Colour colour) {
  set.DrawQuad(index, Quad::FromCoords(0, 0, 640, 480), Rect{0, 0, 640, 480}, colour);
}

void RenderWholeScreenPicture(ImageSet& set) {
  if (!BeginFrame()) return;
  ImageSet::SetDepthMode(DEPTH_OFF);
  ImageSet::SetBlendMode(BLEND_ALPHA);
  DrawWholeScreen(set, 0, WhiteColour(255));
  EndFrame();
}
