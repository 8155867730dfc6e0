#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <span>
#include <string_view>
#include <vector>

#include "engine/data/Archive.h"
#include "engine/graphics/DGraphics.h"
#include "engine/input/KeyCodes.h"
#include "engine/Scene.h"
#include "support/ArchiveBuilder.h"
#include "support/CodedPicture.h"
#include "support/GraphicsFixture.h"
#include "support/SoundFixture.h"
#include "support/TempFolder.h"

// The keys of the default assignments: player 1 on letters, player 2 on the
// arrows and brackets.
enum : uint8_t {
  P1_LEFT = DIK_G,
  P1_RIGHT = DIK_J,
  P1_UP = DIK_Y,
  P1_DOWN = DIK_N,
  P1_A = DIK_Q,
  P1_B = DIK_W,
  P2_UP = DIK_UP,
  P2_DOWN = DIK_DOWN,
  P2_A = DIK_AT,
  P2_B = DIK_RBRACKET,
};

// A front-end scene run headless: graphics, input with both players on the
// keyboard, the sound layer with a system bank whose menu sounds can be told
// apart, the settings at their defaults, a fresh score record, and archives
// mounted from fixture entries in a temporary game folder.
class MenuSceneTest : public testsupport::GraphicsTest {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Mounts the entries under the mount name (replacing an earlier mount).
  void Mount(std::string_view mountName, const testsupport::FixtureEntries& entries);

  // One frame: exactly these keys held, then the scene's Update.
  static SceneCode Step(Scene& scene, std::initializer_list<uint8_t> held = {});
  // Every key up, and the controllers told so (their counters survive scenes).
  static void ReleaseKeys();
  // A key pressed for one frame and released in the next; the first frame's code.
  static SceneCode Tap(Scene& scene, uint8_t key);
  // The system sounds started since the last call, in number order.
  static std::vector<int> PlayedSounds();

  // What the last presented frame shows at a pixel.
  static testsupport::Texel At(int x, int y) { return testsupport::DecodeTexel(Pixel(x, y)); }
  // Pixels of the last frame and the picture pixels they must show.
  struct Sample {
    const char* what;
    int x;
    int y;
    testsupport::Texel texel;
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

  testsupport::TempFolder folder_;
  testsupport::SoundLayer sound_;
  std::vector<uint8_t> settings_;  // the settings globals as the test found them
  ArchiveRegistry archives_;
};
