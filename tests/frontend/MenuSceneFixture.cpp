/*
 * Implements the menu scene fixture. SetUp saves the settings globals, resets and starts input,
 * starts a fresh score record and system data, assigns both controllers, and loads a sound bank
 * whose menu sounds can be told apart. TearDown releases every system data reference, clears the
 * record, writes the saved settings back and resets input before the graphics teardown. The frame
 * helpers hold exact key sets and then call the scene's Update. The pixel helpers copy textures,
 * cut out rectangles and render reference text for comparison.
 */
#include "frontend/MenuSceneFixture.h"

#include <algorithm>
#include <optional>
#include <string>

#include "engine/GameState.h"
#include "engine/input/Controller.h"
#include "engine/input/DInput.h"
#include "engine/input/InputFixture.h"
#include "engine/sound/SoundEffectBank.h"
#include "engine/text/TextRenderer.h"
#include "frontend/ScoreData.h"
#include "frontend/SystemData.h"
#include "platform/Audio.h"
#include "platform/Input.h"
#include "support/SoundWriter.h"

namespace {

// The bank slots that get sounds. PlayedSounds checks only these, in this order.
constexpr int kMenuSounds[] = {39, 40, 45};

// The settings the scenes change; other tests rely on their values at load.
uint8_t* const kSettings[] = {&g_difficulty,     &g_fullBackgrounds,    &g_fullFrameRate,
                              &g_showJuggleMeter, &g_bgmVolume,          &g_seVolume,
                              &g_transitionKinds, &g_damageScaleIndex[0], &g_damageScaleIndex[1],
                              &g_autoGuard[0],    &g_autoGuard[1]};

}  // namespace

void MenuSceneTest::SetUp() {
  GraphicsTest::SetUp();
  settings_.clear();
  // Saved in kSettings order. TearDown writes them back by the same index.
  for (uint8_t* setting : kSettings) settings_.push_back(*setting);
  inputtest::ResetInput();
  inputtest::StartInput();
  g_scoreData = ScoreData();
  SystemDataCreate();
  g_controllers[0].SetAssignment(&g_controllerAssignment[0]);
  g_controllers[1].SetAssignment(&g_controllerAssignment[1]);

  // 46 slots, so index 45, the highest menu sound, fits; every other slot stays empty.
  std::vector<std::optional<testsupport::BankSound>> slots(46);
  // Each sound's frames are numbered from its number × 100, so the three differ in content.
  for (int number : kMenuSounds)
    slots[number] = testsupport::BankSound{testsupport::PcmFormat(2, 16, 44100),
                                           testsupport::NumberedFrames(number * 100, 64)};
  folder_.Write("se.dat", testsupport::SoundBank(slots));
  g_soundEffects = new SoundEffectBank;
  g_soundEffects->LoadFile("se.dat");
}

void MenuSceneTest::TearDown() {
  while (g_systemDataRefs > 0) SystemDataDestroy();
  g_scoreData = ScoreData();
  for (size_t i = 0; i < settings_.size(); ++i) *kSettings[i] = settings_[i];
  inputtest::ResetInput();
  GraphicsTest::TearDown();
}

void MenuSceneTest::Mount(std::string_view mountName, const testsupport::FixtureEntries& entries) {
  const std::string name(mountName);
  ArchiveRegistry::Unmount(name.c_str());
  ASSERT_NE(testsupport::MountArchive(name + ".arc", name, entries), nullptr);
}

SceneCode MenuSceneTest::Step(Scene& scene, std::initializer_list<uint8_t> held) {
  // Releases every key first, so keys from the previous frame do not stay held.
  platform::TestReleaseAllKeys();
  for (uint8_t key : held) platform::TestSetKey(key, true);
  return scene.Update();
}

void MenuSceneTest::ReleaseKeys() {
  platform::TestReleaseAllKeys();
  // Polling and updating both controllers after the release makes them record the keys as up, so
  // the next press counts as new.
  PollKeyboard();
  PollJoysticks();
  g_controllers[0].Update();
  g_controllers[1].Update();
}

SceneCode MenuSceneTest::Tap(Scene& scene, uint8_t key) {
  const SceneCode code = Step(scene, {key});
  // The second frame releases the key, so the next Tap is again a fresh press.
  Step(scene);
  return code;
}

std::vector<int> MenuSceneTest::PlayedSounds() {
  std::vector<int> played;
  for (int number : kMenuSounds) {
    platform::SoundBuffer* buffer = g_soundEffects->slots[number];
    if (buffer->GetStatus() & platform::kSoundStatusPlaying) {
      played.push_back(number);
      // Stopping the buffer means the next call reports only sounds started after this one.
      buffer->Stop();
    }
  }
  return played;
}

void MenuSceneTest::ExpectSamples(std::span<const Sample> samples) {
  for (const Sample& s : samples) EXPECT_EQ(At(s.x, s.y), s.texel) << s.what;
}

std::vector<uint32_t> MenuSceneTest::TexturePixels(Texture* texture) {
  const size_t count = size_t(TextureWidth(texture)) * TextureHeight(texture);
  std::vector<uint32_t> pixels(count);
  LockedRect locked;
  // A failed lock gives an empty vector, not count zeros.
  if (!LockTexture(texture, &locked)) return {};
  std::copy_n(static_cast<const uint32_t*>(locked.bits), count, pixels.begin());
  UnlockTexture(texture);
  return pixels;
}

std::vector<uint32_t> MenuSceneTest::Region(const std::vector<uint32_t>& pixels, int width, int x,
                                            int y, int w, int h) {
  std::vector<uint32_t> out;
  // There is no bounds check, so the rectangle must lie inside the image.
  for (int row = y; row < y + h; ++row)
    for (int column = x; column < x + w; ++column)
      out.push_back(pixels[size_t(row) * width + column]);
  return out;
}

std::vector<uint32_t> MenuSceneTest::RenderedText(std::string_view text, int width, int height,
                                                  uint8_t red, uint8_t green, uint8_t blue,
                                                  int wrap, int lineSpacing, int8_t maxLines) {
  std::vector<uint32_t> pixels(size_t(width) * height);
  TextRenderer renderer(nullptr);
  renderer.SetFont("ＭＳ ゴシック", 16, red, green, blue);
  renderer.RenderText(text, pixels.data(), width, height, wrap, 0, lineSpacing, 4, maxLines);
  return pixels;
}

bool MenuSceneTest::HasInk(const std::vector<uint32_t>& pixels) {
  // Ink is any pixel with a nonzero alpha byte. RenderedText's buffer starts all zero, so only
  // drawn pixels count.
  return std::any_of(pixels.begin(), pixels.end(), [](uint32_t p) { return (p >> 24) != 0; });
}
