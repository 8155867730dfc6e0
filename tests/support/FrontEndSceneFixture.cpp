#include "support/FrontEndSceneFixture.h"

#include "support/GameStateReset.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/GameState.h"
#include "engine/graphics/DGraphics.h"
#include "engine/input/Controller.h"
#include "engine/input/DInput.h"
#include "engine/sound/SoundEffectBank.h"
#include "engine/sound/WavFile.h"
#include "engine/SystemDataHooks.h"
#include "engine/Trig.h"
#include "battle/BattleStatics.h"
#include "frontend/PlayerSettingsCopy.h"
#include "frontend/ScoreData.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Random.h"

namespace testsupport {

namespace {

constexpr int kMenuSounds[] = {39, 40, 45};

// A short click for each menu sound, nothing under other numbers.
std::vector<uint8_t> SystemBank() {
  std::vector<std::optional<BankSound>> slots(64);
  for (int number : kMenuSounds) {
    BankSound sound{PcmFormat(1, 16, 22050), std::vector<uint8_t>(2048, 0x40)};
    slots[number] = sound;
  }
  return MakeSoundBankFile(slots);
}

}  // namespace

ImagePicture PositionPicture(uint8_t code, uint32_t width, uint32_t height) {
  ImagePicture picture;
  picture.width = width;
  picture.height = height;
  picture.depth = 32;
  picture.pixels.resize(size_t(width) * height);
  for (uint32_t y = 0; y < height; ++y)
    for (uint32_t x = 0; x < width; ++x)
      picture.pixels[size_t(y) * width + x] =
          0xFF000000u | uint32_t(code) << 16 | (x * 256 / width) << 8 | (y * 256 / height);
  return picture;
}

std::vector<uint8_t> PositionImageSet(uint8_t firstCode, const std::vector<PictureSize>& sizes) {
  std::vector<ImagePicture> pictures;
  for (size_t i = 0; i < sizes.size(); ++i)
    pictures.push_back(PositionPicture(static_cast<uint8_t>(firstCode + i), sizes[i].width, sizes[i].height));
  return MakeImageSetFile({}, pictures);
}

PositionTexel ReadPositionTexel(uint32_t argb) {
  return {static_cast<uint8_t>(argb >> 16), static_cast<uint8_t>(argb >> 8), static_cast<uint8_t>(argb)};
}

void FrontEndSceneTest::SetUp() {
  GraphicsTest::SetUp();
  ReleaseInputDevices();
  platform::TestResetInput();
  DirectInputInit(nullptr, nullptr);
  JoystickInit();
  KeyboardInit();
  InitTrigTable();
  SetClock(kClockStart);
  platform::SeedRand(1);
  ResetGameState();
  ResetBattleStatics();
  standIns_.emplace();
  Mount("data", {});
  InstallSystemDataHooks();
  systemData_.emplace();
  SystemDataInit();
  BindTestKeys();
}

void FrontEndSceneTest::TearDown() {
  systemData_.reset();
  SetSystemDataHooks(nullptr, nullptr);
  standIns_.reset();
  ResetBattleStatics();
  RestorePlayerSettings();  // a copy a playback kept aside goes
  ResetGameState();
  ReleaseInputDevices();
  platform::TestResetInput();
  platform::UseRealClock();
  GraphicsTest::TearDown();
}

void FrontEndSceneTest::Mount(std::string_view mountName, FixtureEntries entries) {
  if (mountName == "data") entries.push_back({"wave\\se.dat", SystemBank()});
  ArchiveRegistry::Unmount(std::string(mountName).c_str());
  ASSERT_NE(MountArchive(std::string(mountName) + ".arc", mountName, entries), nullptr);
}

void FrontEndSceneTest::BindTestKeys() {
  ControllerAssignment first = g_controllerAssignment[0];
  first.codePause = P1_PAUSE;
  ControllerAssignment second = g_controllerAssignment[1];
  second.codeD = P2_D;
  second.codePause = P2_PAUSE;
  g_controllers[0].SetAssignment(&first);
  g_controllers[1].SetAssignment(&second);
}

void FrontEndSceneTest::ReleaseKeys() {
  platform::TestReleaseAllKeys();
  PollKeyboard();
  g_controllers[0].Update();
  g_controllers[1].Update();
}

SceneCode FrontEndSceneTest::Step(Scene& scene, std::initializer_list<uint8_t> held) {
  platform::TestReleaseAllKeys();
  for (uint8_t key : held) platform::TestSetKey(key, true);
  return scene.Update();
}

SceneCode FrontEndSceneTest::Press(Scene& scene, std::initializer_list<uint8_t> keys) {
  const SceneCode code = Step(scene, keys);
  if ((code & 0xFF00) == 0) Step(scene);
  return code;
}

std::vector<int> FrontEndSceneTest::PlayedSounds() {
  std::vector<int> played;
  if (g_soundEffects == nullptr) return played;
  for (size_t number = 0; number < g_soundEffects->slots.size(); ++number) {
    platform::SoundBuffer* buffer = g_soundEffects->slots[number];
    if (buffer == nullptr || (buffer->GetStatus() & platform::kSoundStatusPlaying) == 0) continue;
    played.push_back(static_cast<int>(number));
    buffer->Stop();
    buffer->SetCurrentPosition(0);
  }
  return played;
}

void FrontEndSceneTest::SetClock(uint32_t milliseconds) { platform::SetTestClock(milliseconds); }

}  // namespace testsupport
