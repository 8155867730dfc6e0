#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "engine/data/Archive.h"
#include "engine/graphics/DGraphics.h"
#include "engine/input/KeyCodes.h"
#include "engine/Scene.h"
#include "frontend/SystemData.h"
#include "support/ArchiveBuilder.h"
#include "support/CodedPicture.h"
#include "support/FighterStandIns.h"
#include "support/GraphicsFixture.h"
#include "support/SavedSettings.h"
#include "support/SoundFixture.h"
#include "support/TempFolder.h"

// The keys of the two players in the front-end scene tests: the default
// assignments, with a pause key for each and a D of player 2 of its own
// (by default it shares the key of B).
enum : uint8_t {
  P1_LEFT = DIK_G,
  P1_RIGHT = DIK_J,
  P1_UP = DIK_Y,
  P1_DOWN = DIK_N,
  P1_A = DIK_Q,
  P1_B = DIK_W,
  P1_C = DIK_E,
  P1_D = DIK_D,
  P1_PAUSE = 0x19,  // P
  P2_LEFT = DIK_LEFT,
  P2_RIGHT = DIK_RIGHT,
  P2_UP = DIK_UP,
  P2_DOWN = DIK_DOWN,
  P2_A = DIK_AT,
  P2_B = DIK_RBRACKET,
  P2_C = DIK_LBRACKET,
  P2_D = 0x27,      // semicolon
  P2_PAUSE = 0x35,  // slash
};

namespace testsupport {

// A front-end scene run headless: graphics, input with both players on the
// keyboard, the sound layer, the shared game state at its program-load values
// with its first reference and SystemDataInit, a fresh score record, the
// battle statics at their start, the test fighter standing in for every
// character, a stopped clock, and archives mounted from fixture entries in a
// temporary game folder. The system bank holds the three menu sounds. The
// settings come back as the test found them.
class FrontEndSceneTest : public GraphicsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Replaces the mount with an archive of these entries; "data" always gets
  // the system bank too.
  void Mount(std::string_view mountName, FixtureEntries entries);
  // Rebinds both controllers to the test keys (the system data binds the
  // assignments it read, which have no pause key).
  static void BindTestKeys();

  // Exactly these keys held on the keyboard, every other one up.
  static void Hold(std::span<const uint8_t> keys);
  // Every key up, and the controllers told so: their counters outlive scenes.
  static void ReleaseKeys();
  // One frame with exactly these keys held, then the scene's Update.
  static SceneCode Step(Scene& scene, std::initializer_list<uint8_t> held = {});
  // The keys held for one frame and released in the next (unless the first
  // frame left the scene); the first frame's code.
  static SceneCode Press(Scene& scene, std::initializer_list<uint8_t> keys);
  // The system sounds started since the last call, in number order.
  static std::vector<int> PlayedSounds();
  static void SetClock(uint32_t milliseconds);

  // What the last presented frame shows of the coded pictures at a pixel.
  static uint32_t Pixel(int x, int y) { return GraphicsTest::Pixel(x, y); }
  static Texel At(int x, int y) { return DecodeTexel(Pixel(x, y)); }
  // Pixels of the last frame and the picture pixels they must show.
  struct Sample {
    const char* what;
    int x;
    int y;
    Texel texel;
  };
  static void ExpectSamples(std::span<const Sample> samples);

  // A texture's pixels, rows its width apart.
  static std::vector<uint32_t> TexturePixels(Texture* texture);
  // The pixels of a rectangle of an image, rows `width` apart.
  static std::vector<uint32_t> Region(const std::vector<uint32_t>& pixels, int width, int x,
                                      int y, int w, int h);
  // `text` rendered by the text renderer in the menus' font into a fresh
  // buffer of width × height pixels.
  static std::vector<uint32_t> RenderedText(std::string_view text, int width, int height,
                                            uint8_t red, uint8_t green, uint8_t blue, int wrap,
                                            int lineSpacing, int8_t maxLines);
  static bool HasInk(const std::vector<uint32_t>& pixels);

  static constexpr uint32_t kClockStart = 1000000;

  SavedSettings settings_;
  TempFolder folder_;
  SoundLayer sound_;
  ArchiveRegistry archives_;
  std::optional<SystemData> systemData_;
  std::optional<FighterStandInScope> standIns_;
};

}  // namespace testsupport
