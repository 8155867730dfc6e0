/*
 * Gathers the shared steps of the front-end scenes: polling input, bringing the menu music back,
 * and drawing stretched rectangles of an ImageSet's pictures. BeginPictureFrame sets the menus'
 * depth and blend states and lays down picture 0 before a scene's own draws.
 */
#include "frontend/SceneFrame.h"

#include "engine/data/ImageSet.h"
#include "engine/input/Controller.h"
#include "engine/input/DInput.h"
#include "engine/input/KeyCodes.h"
#include "engine/input/ScreenModeKey.h"
#include "engine/sound/Bgm.h"

void RunSceneInputStep(int controllerCount) {
  PollKeyboard();
  PollJoysticks();
  // At most two controllers are updated, whatever count is passed.
  for (int i = 0; i < controllerCount && i < 2; ++i) g_controllers[i].Update();
  CheckScreenModeKey();
}

bool IsEscapeHeld() { return g_controllers[0].IsKeyDown(DIK_ESCAPE); }

void BringBackMenuMusic(int fadeStep) {
  constexpr int kMenuMusic = 40;
  LoadBgm(kMenuMusic);
  FadeBgm(-10000, fadeStep, true, true);
}

void DrawInto(ImageSet& set, int index, const Rect& source, float x0, float y0, float x1, float y1,
              Colour colour) {
  set.DrawQuad(index, Quad::FromCoords(x0, y0, x1, y1), source, colour);
}

void DrawWholeScreen(ImageSet& set, int index, Colour colour) {
  DrawInto(set, index, Rect{0, 0, 640, 480}, 0, 0, 640, 480, colour);
}

bool BeginPictureFrame(ImageSet& set) {
  // On failure no state is set and nothing is drawn, so the caller skips its draws and EndFrame.
  if (!BeginFrame()) return false;
  ImageSet::SetDepthMode(DEPTH_OFF);
  ImageSet::SetBlendMode(BLEND_ALPHA);
  DrawWholeScreen(set, 0, kWhite);
  return true;
}

void RenderWholeScreenPicture(ImageSet& set) {
  if (BeginPictureFrame(set)) EndFrame();
}
