#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <initializer_list>
#include <optional>
#include <string_view>
#include <vector>

#include "engine/data/Archive.h"
#include "engine/data/ImageSetFile.h"
#include "engine/input/KeyCodes.h"
#include "engine/Scene.h"
#include "frontend/SystemData.h"
#include "support/ArchiveBuilder.h"
#include "support/FighterStandIns.h"
#include "support/GraphicsFixture.h"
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

// A picture whose every texel tells which picture it is and roughly where in
// it it lies: red is the picture's code, green the column and blue the row,
// each scaled to 0..255 of the picture's width and height. 32 bits, opaque.
ImagePicture PositionPicture(uint8_t code, uint32_t width, uint32_t height);
// An image-set file of such pictures, coded `firstCode`, `firstCode` + 1, ...
// in order, with the sizes given.
struct PictureSize {
  uint32_t width;
  uint32_t height;
};
std::vector<uint8_t> PositionImageSet(uint8_t firstCode, const std::vector<PictureSize>& sizes);

// What a screen pixel shows of such a picture drawn opaque and untinted.
struct PositionTexel {
  uint8_t code;
  uint8_t column;  // 0..255 across the picture
  uint8_t row;     // 0..255 down the picture
};
PositionTexel ReadPositionTexel(uint32_t argb);

// A front-end scene run headless: graphics, input with both players on the
// keyboard, the sound layer, the shared game state at its program-load values
// with its first reference and SystemDataInit, a fresh score record, the
// battle statics at their start, the test fighter standing in for every
// character, a stopped clock, and archives mounted from fixture entries in a
// temporary game folder.
// The system bank holds the three menu sounds.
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

  // Every key up, and the controllers told so: their counters outlive scenes.
  static void ReleaseKeys();
  // One frame with exactly these keys held, then the scene's Update.
  static SceneCode Step(Scene& scene, std::initializer_list<uint8_t> held = {});
  // The keys held for one frame and released in the next (unless the first
  // frame left the scene); the first frame's code.
  static SceneCode Press(Scene& scene, std::initializer_list<uint8_t> keys);
  // The system sounds started since the last call, in number order.
  static std::vector<int> PlayedSounds();
  static uint32_t Pixel(int x, int y) { return GraphicsTest::Pixel(x, y); }
  static PositionTexel At(int x, int y) { return ReadPositionTexel(Pixel(x, y)); }
  static void SetClock(uint32_t milliseconds);

  static constexpr uint32_t kClockStart = 1000000;

  TempFolder folder_;
  SoundLayer sound_;
  ArchiveRegistry archives_;
  std::optional<SystemData> systemData_;
  std::optional<FighterStandInScope> standIns_;
};

}  // namespace testsupport
