#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/HudFont.h"
#include "battle/stages/StageCatalogue.h"
#include "data/PlaceholderArt.h"
#include "engine/GameState.h"
#include "engine/Trig.h"
#include "engine/data/Archive.h"
#include "platform/MessageBox.h"
#include "support/DefaultDataCopy.h"
#include "support/GraphicsFixture.h"
#include "support/Png.h"
#include "support/TempFolder.h"
#include "support/TestFighter.h"

namespace {

// A test fighter's pictures in the placeholder style: its body (image 0),
// and its name, portrait and card names (images 1 to 3) for the HUD. The
// body frames are doubled, anchored at their feet.
std::vector<uint8_t> FighterPictures(int side, const char* name) {
  const uint32_t colour = PlaceholderColour(side == 0 ? 1 : 0);
  Canvas body(40, 64, 32, Argb(0, 0, 0, 0));
  body.Fill(8, 18, 24, 30, colour);
  body.Disc(20, 10, 8, Argb(255, 240, 210, 180));
  body.Fill(9, 48, 9, 16, Argb(255, 60, 60, 80));
  body.Fill(22, 48, 9, 16, Argb(255, 60, 60, 80));
  Canvas plate(128, 16, 32, Argb(0, 0, 0, 0));
  plate.Text(side == 0 ? 2 : 126 - Canvas::TextWidth(name, 2), 1, name, 2, Argb(255, 240, 240, 240));
  Canvas portrait(128, 128, 32, Argb(255, 30, 30, 50));
  portrait.Disc(64, 56, 34, Argb(255, 240, 210, 180));
  portrait.Fill(20, 92, 88, 36, colour);
  Canvas card(256, 32, 32, Argb(0, 0, 0, 0));
  card.Text(4, 9, "SPARK SIGN", 2, Argb(255, 255, 230, 120));
  return PlaceholderImageSet({body, plate, portrait, card});
}

// The test pattern with the HUD's actions: 40 the name (frame 0 left,
// frame 1 right), 41 the portrait, 42 to 47 the card names.
std::vector<PatternFileAction> FighterActions() {
  std::vector<PatternFileAction> actions = testsupport::TestPatternActions();
  for (PatternFileAction& action : actions)
    for (PatternFileFrame& frame : action.frames) frame.head = testsupport::Head(0, 40, 128, frame.head.duration);
  auto hud = [&](uint32_t number, uint16_t image, std::vector<int16_t> anchors) {
    PatternFileAction action;
    action.number = number;
    for (int16_t ax : anchors) {
      PatternFileFrame frame = testsupport::TestFrame(1);
      frame.head = testsupport::Head(image, ax, 0, 1, RENDER_MODE_PLAIN);
      action.frames.push_back(frame);
    }
    actions.push_back(action);
  };
  hud(40, 1, {-4, -508});
  hud(41, 2, {0});
  for (uint32_t n = 42; n <= 47; ++n) hud(n, 3, {-6, -388});
  return actions;
}

// A person looks at this one: a frame in the middle of a fight, drawn from
// the default data set's battle pictures and effects over stage 0, two test
// fighters in placeholder pictures; saved when VELMORA_SCREENSHOTS names a
// folder.
class BattleFrameTest : public testsupport::GraphicsTest {
 protected:
  testsupport::TempFolder folder_;
  testsupport::FighterTestScope scope_;
  ArchiveRegistry archives_;
};

TEST_F(BattleFrameTest, AMidFightFrameFromTheDefaultSet) {
  InitTrigTable();
  ASSERT_TRUE(testsupport::CopyDefaultData(folder_.Path()));
  MountGameArchives();
  g_effectManager.LoadEffect();

  testsupport::TestFighterPair pair;
  ImageSet images[2];
  const char* names[2] = {"PLAYER", "RIVAL"};
  for (int side = 0; side < 2; ++side) {
    testsupport::TestFighter& f = side == 0 ? pair.p1 : pair.p2;
    images[side].Create(4);
    images[side].LoadFromBytes(FighterPictures(side, names[side]), 0);
    f.UsePattern(FighterActions());
    f.imageSet = &images[side];
  }
  std::unique_ptr<StageBackground> stage = CreateStageBackground(0);
  g_stageBackground = stage.get();
  g_player1 = &pair.p1;
  g_player2 = &pair.p2;
  Camera::Bind(&pair.p1.x, &pair.p1.y, &pair.p2.x, &pair.p2.y);
  Camera::Snap();

  auto scene = std::make_unique<BattleScene>();
  scene->phase = BATTLE_PHASE_FIGHT;

  // Player 1 is five hits into a combo with a card running; player 2, in its
  // last round, reels in the air.
  testsupport::TestFighter& p1 = pair.p1;
  testsupport::TestFighter& p2 = pair.p2;
  p1.x = 560.0f;
  p1.SetAction(300);
  p1.health = 6200;
  p1.recoverableHealth = 7400;
  p1.spirit = 640;
  p1.skillGauge = 370.0f;
  p1.stock = 1;
  p1.score = 123450;
  p1.cardTimer = 420;
  p2.x = 700.0f;
  p2.y = 90.0f;
  p2.facing = -1;
  p2.SetAction(70);
  p2.recoveryLock = 35;
  p2.health = 4100;
  p2.recoverableHealth = 5200;
  p2.spirit = 220;
  p2.skillGauge = 880.0f;
  p2.stock = 2;
  p2.roundsLeft = 1;
  p2.score = 98000;
  scene->roundIconFade[1] = 200;
  scene->panelY[0] = 74.0f;
  scene->cardNameScale[0] = 1.0f;
  scene->cardTimeShown[0] = 600;
  scene->panelAlpha[0] = scene->panelTextAlpha[0] = scene->cardNameAlpha[0] = 255;
  g_showJuggleMeter = 1;
  for (int hits = 2; hits <= 5; ++hits) scene->comboDisplays[0]->RegisterHit(static_cast<int16_t>(hits), 1340, 720);
  g_effectManager.Spawn(3, 690.0f, 150.0f, -1, 1, 0, 0);
  g_effectManager.Update();
  for (int frame = 0; frame < 12; ++frame) scene->Render();  // the combo panel slides in
  PresentFrame();

  // The HUD's gold frame about the portraits, both health bars, the spirit
  // gauges and the fighters in between.
  auto lit = [](int x, int y) { return (Pixel(x, y) & 0xFFFFFF) != 0; };
  EXPECT_TRUE(lit(1, 60)) << "portrait frame";
  EXPECT_TRUE(lit(250, 32)) << "player 1's health";
  EXPECT_TRUE(lit(389, 32)) << "player 2's health";
  EXPECT_TRUE(lit(270, 466)) << "player 1's spirit";
  EXPECT_NE(Find([](uint32_t p) { return (p & 0xFFFFFF) == (PlaceholderColour(1) & 0xFFFFFF); }),
            testsupport::Box{})
      << "player 1's body";
  EXPECT_TRUE(platform::ShownMessages().empty());
  if (const char* out = std::getenv("VELMORA_SCREENSHOTS")) {
    EXPECT_TRUE(testsupport::SaveFramePng(std::string(out) + "/battle-mid-fight.png"));
  }
  scene.reset();
  g_stageBackground = nullptr;
  g_player1 = g_player2 = nullptr;
  g_showJuggleMeter = 0;
}

}  // namespace
