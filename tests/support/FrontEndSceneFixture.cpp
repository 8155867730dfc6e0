#include "support/FrontEndSceneFixture.h"

#include <algorithm>
#include <optional>
#include <string>

#include "battle/BattleStatics.h"
#include "engine/GameState.h"
#include "engine/input/Controller.h"
#include "engine/input/DInput.h"
#include "engine/sound/SoundEffectBank.h"
#include "engine/sound/WavFile.h"
#include "engine/SystemDataHooks.h"
#include "engine/text/TextRenderer.h"
#include "engine/Trig.h"
#include "frontend/PlayerSettingsCopy.h"
#include "frontend/ScoreData.h"
#include "platform/Clock.h"
#include "platform/Input.h"
#include "platform/Random.h"
#include "support/GameStateReset.h"

namespace testsupport {

namespace {

constexpr int kMenuSounds[] = {39, 40, 45};

// A short click for each menu sound, nothing under other numbers.
std::vector<uint8_t> SystemBank() {
  // 64 slots, all empty but numbers 39, 40 and 45. Each of those holds 2048 bytes of 0x40 as mono
  // 16-bit PCM at 22050 Hz, that is 1024 samples, about 46 ms.
  std::vector<std::optional<BankSound>> slots(64);
  for (int number : kMenuSounds) {
    BankSound sound{PcmFormat(1, 16, 22050), std::vector<uint8_t>(2048, 0x40)};
    slots[number] = sound;
  }
  return MakeSoundBankFile(slots);
}

}  // namespace

void FrontEndSceneTest::SetUp() {
  GraphicsTest::SetUp();
  // Devices a previous test left are released before DirectInput, the joystick and the keyboard
  // are started again.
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
  // The hooks go in before the system data object exists and SystemDataInit runs.
  InstallSystemDataHooks();
  systemData_.emplace();
  SystemDataInit();
  // This comes after SystemDataInit, which binds the assignments it read; binding earlier would be
  // overwritten.
  BindTestKeys();
}

void FrontEndSceneTest::TearDown() {
  // Teardown runs roughly in reverse of SetUp: the system data and its hooks go first, the
  // graphics last.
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
  // The old mount is dropped first, so a second Mount of the same name replaces it instead of
  // stacking.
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

void FrontEndSceneTest::Hold(std::span<const uint8_t> keys) {
  // Every key is released first, so keys held by an earlier call don't stay down.
  platform::TestReleaseAllKeys();
  for (uint8_t key : keys) platform::TestSetKey(key, true);
}

void FrontEndSceneTest::ReleaseKeys() {
  platform::TestReleaseAllKeys();
  // Polling and updating both controllers here lets their hold counters see the keys go up, since
  // those counters carry over into the next scene.
  PollKeyboard();
  g_controllers[0].Update();
  g_controllers[1].Update();
}

SceneCode FrontEndSceneTest::Step(Scene& scene, std::initializer_list<uint8_t> held) {
  Hold({held.begin(), held.size()});
  return scene.Update();
}

SceneCode FrontEndSceneTest::Press(Scene& scene, std::initializer_list<uint8_t> keys) {
  const SceneCode code = Step(scene, keys);
  // A code with a zero high byte means the scene stays, so a second, keyless frame releases the
  // keys. A code such as 0xFF06 leaves the scene, and no frame follows.
  if ((code & 0xFF00) == 0) Step(scene);
  return code;
}

std::vector<int> FrontEndSceneTest::PlayedSounds() {
  std::vector<int> played;
  if (g_soundEffects == nullptr) return played;
  for (size_t number = 0; number < g_soundEffects->slots.size(); ++number) {
    platform::SoundBuffer* buffer = g_soundEffects->slots[number];
    // Only buffers that are playing now count. Each is stopped and rewound so that the next call
    // reports only sounds started after this one.
    if (buffer == nullptr || (buffer->GetStatus() & platform::kSoundStatusPlaying) == 0) continue;
    played.push_back(static_cast<int>(number));
    buffer->Stop();
    buffer->SetCurrentPosition(0);
  }
  return played;
}

void FrontEndSceneTest::SetClock(uint32_t milliseconds) { platform::SetTestClock(milliseconds); }

void FrontEndSceneTest::ExpectSamples(std::span<const Sample> samples) {
  for (const Sample& s : samples) EXPECT_EQ(At(s.x, s.y), s.texel) << s.what;
}

std::vector<uint32_t> FrontEndSceneTest::TexturePixels(Texture* texture) {
  // The count is width times height; if the lock fails, an empty vector comes back instead.
  const size_t count = size_t(TextureWidth(texture)) * TextureHeight(texture);
  std::vector<uint32_t> pixels(count);
  LockedRect locked;
  if (!LockTexture(texture, &locked)) return {};
  std::copy_n(static_cast<const uint32_t*>(locked.bits), count, pixels.begin());
  UnlockTexture(texture);
  return pixels;
}

std::vector<uint32_t> FrontEndSceneTest::Region(const std::vector<uint32_t>& pixels, int width,
                                                int x, int y, int w, int h) {
  std::vector<uint32_t> out;
  for (int row = y; row < y + h; ++row)
    for (int column = x; column < x + w; ++column)
      out.push_back(pixels[size_t(row) * width + column]);
  return out;
}

std::vector<uint32_t> FrontEndSceneTest::RenderedText(std::string_view text, int width, int height,
                                                      uint8_t red, uint8_t green, uint8_t blue,
                                                      int wrap, int lineSpacing, int8_t maxLines) {
  std::vector<uint32_t> pixels(size_t(width) * height);
  TextRenderer renderer(nullptr);
  renderer.SetFont("ＭＳ ゴシック", 16, red, green, blue);
  renderer.RenderText(text, pixels.data(), width, height, wrap, 0, lineSpacing, 4, maxLines);
  return pixels;
}

bool FrontEndSceneTest::HasInk(const std::vector<uint32_t>& pixels) {
  // A pixel counts as ink when its top byte, the alpha, is nonzero.
  return std::any_of(pixels.begin(), pixels.end(), [](uint32_t p) { return (p >> 24) != 0; });
}

}  // namespace testsupport
