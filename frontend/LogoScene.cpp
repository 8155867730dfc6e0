/*
 * Shows one full-screen picture each update and leaves for the opening once the count of presented
 * frames passes 180.
 */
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
  // The count is raised before the test, so the 181st update is the one that returns the opening's
  // code.
  return frames > kShownFrames ? kToOpening : kStay;
}

void LogoScene::Render() { RenderWholeScreenPicture(*images); }
