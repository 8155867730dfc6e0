#pragma once
#include <memory>
#include <ostream>
#include <vector>

#include "battle/scene/BattleScene.h"
#include "battle/scene/HudFont.h"
#include "engine/Trig.h"
#include "engine/data/ImageSet.h"
#include "support/BattleFixture.h"
#include "support/CodedPicture.h"
#include "support/GraphicsFixture.h"
#include "support/TestFighter.h"

namespace testsupport {

// Picture n of the battle's sheet is coded with id n + 1; each fighter's
// pictures with its own id.
constexpr uint32_t kSheetId = 1;
constexpr uint32_t kFightersId[2] = {12, 13};

// A battle between two test fighters on no stage, its pictures coded so that
// every pixel of a frame tells which picture and texel it shows. Each
// fighter's image 0 (32 by 64) is its body, image 1 (256 by 128) holds its
// portrait, name and card names; its HUD actions place them:
// - 40, the name: frame 0 anchored at x -130 (player 1's place), frame 1 at
//   -382 (player 2's);
// - 41, the portrait;
// - 42 to 47, the card names: frames 0 and 1 anchored at -20 and -364, the
//   story opponent's frames 5 to 8 at -300 - 10 x (frame - 5).
class HudTest : public GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    InitTrigTable();
    const std::vector<PatternFileAction> actions = FighterActions();
    for (int side = 0; side < 2; ++side) {
      TestFighter& f = side == 0 ? pair_.p1 : pair_.p2;
      images_[side].Create(2);
      images_[side].LoadFromBytes(MakeImageSet({}, {CodedPicture(kFightersId[side], 32, 64),
                                                    CodedPicture(kFightersId[side], 256, 128)}),
                                  0);
      f.UsePattern(actions);
      f.imageSet = &images_[side];
    }
    g_player1 = &pair_.p1;
    g_player2 = &pair_.p2;
    scene_ = std::make_unique<BattleScene>();
    ImageSet::SetBlendMode(BLEND_ALPHA);
  }
  void TearDown() override {
    scene_.reset();
    g_player1 = nullptr;
    g_player2 = nullptr;
    GraphicsTest::TearDown();
  }

  // Coded pictures in the sizes of the game's; the lower frame keeps a
  // clear window over the skill gauge, as the game's sheet does.
  static std::vector<uint8_t> BattlePictures() {
    const std::pair<uint32_t, uint32_t> sizes[] = {{1024, 256}, {256, 256}, {256, 256}, {256, 64},
                                                   {512, 64},   {512, 128}, {512, 64},  {512, 128},
                                                   {256, 256},  {512, 128}, {256, 512}};
    std::vector<Picture> pictures;
    for (const auto& [width, height] : sizes)
      pictures.push_back(CodedPicture(kSheetId + static_cast<uint32_t>(pictures.size()), width, height));
    for (uint32_t y = 190; y < 256; ++y)
      for (uint32_t x = 0; x < 66; ++x) pictures[0].pixels[y * 1024 + x] = 0;
    return MakeImageSet({}, pictures);
  }

  // The test pattern with the HUD actions.
  static std::vector<PatternFileAction> FighterActions() {
    std::vector<PatternFileAction> actions = TestPatternActions();
    auto hudAction = [&](uint32_t number, std::vector<int16_t> anchors) {
      PatternFileAction action;
      action.number = number;
      for (int16_t ax : anchors) {
        PatternFileFrame frame = TestFrame(1);
        frame.head = Head(1, ax, 0, 1, RENDER_MODE_PLAIN);
        action.frames.push_back(frame);
      }
      actions.push_back(action);
    };
    hudAction(40, {-130, -382});
    hudAction(41, {0});
    for (uint32_t n = 42; n <= 47; ++n) hudAction(n, {-20, -364, 0, 0, 0, -300, -310, -320, -330});
    return actions;
  }

  static Texel At(int x, int y) { return DecodeTexel(Pixel(x, y)); }
  // Picture n of the battle's sheet at texel (x, y).
  static Texel Sheet(int n, uint32_t x, uint32_t y) { return Texel{kSheetId + static_cast<uint32_t>(n), x, y}; }
  static Texel OfFighter(int side, uint32_t x, uint32_t y) { return Texel{kFightersId[side], x, y}; }

  FighterTestScope scope_;
  DataMount data_{{{"data\\system\\battle.dat", BattlePictures()}}};
  TestFighterPair pair_;
  ImageSet images_[2];
  std::unique_ptr<BattleScene> scene_;
};

inline std::ostream& operator<<(std::ostream& out, const Texel& t) {
  return out << "picture " << t.picture << " (" << t.x << ", " << t.y << ")";
}

}  // namespace testsupport
