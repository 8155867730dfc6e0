#include "frontend/LogoScene.h"

#include "frontend/SceneFrame.h"

namespace {

constexpr uint16_t kShownFrames = 180;
constexpr SceneCode kStay = SCENE_LOGO;
constexpr SceneCode kToOpening = 0x220D;

}  // namespace

LogoScene::LogoScene() : images(std::make_unique<ImageSet>()) {
  images->Create(1);
  images->Load("data\\system\\logo.dat", "data");
}

SceneCode LogoScene::Update() {
  RunSceneInputStep(1);
  Render();
  PresentFrame();
  ++frames;
  return frames > kShownFrames ? kToOpening : kStay;
}

void LogoScene::Render() {
  if (!BeginFrame()) return;
  ImageSet::SetDepthMode(DEPTH_OFF);
  ImageSet::SetBlendMode(BLEND_ALPHA);
  images->DrawQuad(0, Quad::FromCoords(0, 0, 640, 480), Rect{0, 0, 640, 480}, WhiteColour(255));
  EndFrame();
}
