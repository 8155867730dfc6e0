/*
 * Checks where and how Fighter's drawing calls put pixels on a test render target. Each check
 * draws inside Frame and reads back through the fixture's Drawn, Pixel and Find helpers: the box
 * of drawn pixels, single texels, and the box of the white marker texel. Every picture has a white
 * top-left texel, so the marker's box shows both placement and mirroring. The camera and blend
 * mode are globals, so SetUp fixes them and TearDown restores the blend. The afterimage, cut-in
 * and gauge checks also read fighter and trail state after the draw.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "engine/Trig.h"
#include "engine/data/ImageSet.h"
#include "support/GraphicsFixture.h"
#include "support/ImageSetWriter.h"
#include "support/TestFighter.h"

namespace {

using testsupport::Box;
using testsupport::TestFighter;

// Colours are packed alpha, red, green, blue from the high byte down, matching the shift by 16
// that reads red back from Pixel.
constexpr uint32_t kRed = 0xFFFF0000;
constexpr uint32_t kWhite = 0xFFFFFFFF;
constexpr uint32_t kBlue = 0xFF0000FF;

// One frame of image 0 anchored at (8, 16), drawn through a render block
// whose alpha the test chooses.
PatternFileAction OneFrame(uint32_t number, uint8_t alpha) {
  PatternFileAction action = testsupport::TestAction(number, 1, 10);
  FileFrameHead& head = action.frames[0].head;
  head = testsupport::Head(0, 8, 16, 10, RENDER_MODE_BLOCK);
  head.block.alpha = alpha;
  return action;
}

// A picture of one colour with its top-left texel marked white.
testsupport::Picture Marked(uint32_t width, uint32_t height, uint32_t colour) {
  testsupport::Picture picture{width, height, 32, std::vector<uint32_t>(width * height, colour), false};
  // The marker lets Mark() show which corner of a picture landed where, so a mirrored draw puts it
  // at the right edge instead of the left.
  picture.pixels[0] = kWhite;
  return picture;
}

// A fighter standing at stage (100, 50) on a camera that maps stage (x, y) to
// screen (x, 420 - y): its 32 by 16 red picture covers (92, 354)-(124, 370).
// Its portraits are 256 by 64 blue pictures.
class FighterDraw : public testsupport::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    InitTrigTable();
    images_.Create(1);
    images_.LoadFromBytes(testsupport::MakeImageSet({}, {Marked(32, 16, kRed)}), 0);
    // Camera X 160 and Y 0 give the mapping in the class comment. The afterimage check moves X to
    // 300 to show that snapshots are taken before the camera is applied.
    g_cameraX = 160.0f;
    g_cameraY = 0.0f;
    // The blend mode is static state shared by every ImageSet, so it is set here and again in
    // TearDown so one test's choice cannot leak into the next.
    ImageSet::SetBlendMode(BLEND_ALPHA);
  }
  void TearDown() override {
    ImageSet::SetBlendMode(BLEND_ALPHA);
    GraphicsTest::TearDown();
  }

  // The fighter with its pictures, in `action`, whose frame has this alpha.
  void Stand(TestFighter& fighter, int16_t action, uint8_t alpha = 255) {
    // Action 0 is always present at full alpha next to the requested action, whose frame carries
    // the chosen alpha.
    fighter.UsePattern({OneFrame(0, 255), OneFrame(static_cast<uint32_t>(action), alpha)});
    fighter.imageSet = &images_;
    fighter.afterimage = std::make_unique<AfterimageTrail>(&images_);
    fighter.SetAction(action);
    fighter.x = 100.0f;
    fighter.y = 50.0f;
  }
  static void GivePortraits(TestFighter& fighter) {
    fighter.portraits = std::make_unique<ImageSet>();
    fighter.portraits->Create(4);
    const std::vector<testsupport::Picture> faces(4, Marked(256, 64, kBlue));
    fighter.portraits->LoadFromBytes(testsupport::MakeImageSet({}, faces), 0);
    fighter.portraitCount = 4;
  }
  static Box Mark() {
    // Only red, green and blue are compared, so the marker is still found when blending changes
    // its alpha.
    return Find([](uint32_t p) { return (p & 0x00FFFFFF) == 0x00FFFFFF; });
  }

  testsupport::FighterTestScope scope_;
  ImageSet images_;
};

TEST_F(FighterDraw, AHitStoppedReactionShuddersFourPixelsSideways) {
  struct Case {
    int16_t action;
    int16_t hitStop;
    int left;
  };
  // Only actions 50 through 149 shake: an even hit-stop moves the picture 2 right, an odd one 2
  // left, and zero leaves it alone. Actions 149 and 150 pin the edges of that range.
  const Case cases[] = {
      {50, 0, 92},   // reacting, no hit-stop
      {50, 4, 94},   // even: 2 to the right
      {50, 3, 90},   // odd: 2 to the left
      {149, 1, 90},  // the last reaction
      {300, 3, 92},  // the attacker's own hit-stop keeps it still
      {150, 4, 92},  // and so does a guard
  };
  for (const Case& c : cases) {
    // The trace label packs both values; action 50 with hit-stop 4 reads 5004.
    SCOPED_TRACE(c.action * 100 + c.hitStop);
    TestFighter fighter;
    Stand(fighter, c.action);
    fighter.hitStop = c.hitStop;
    Frame([&] { fighter.Draw(); });
    // Unshaken left 92 is stage x 100 minus anchor 8, and top 354 is 420 minus 50 minus anchor 16.
    EXPECT_EQ(Drawn(), (Box{c.left, 354, c.left + 32, 370}));
    EXPECT_EQ(Mark(), (Box{c.left, 354, c.left + 1, 355}));
  }
}

TEST_F(FighterDraw, TheFlashPassDrawsTheFrameAgainAdditively) {
  // A half-transparent red on black: about half red alone, full red with the
  // additive second pass.
  struct Case {
    int8_t flashTime;
    int red;
  };
  // Alpha 128 red over black gives about 0x80. With flashTime 2 the additive pass adds about
  // another 0x80, reaching 0xFF. The tolerance of 2 absorbs rounding.
  for (const Case c : {Case{0, 0x80}, Case{2, 0xFF}}) {
    TestFighter fighter;
    Stand(fighter, 0, 128);
    fighter.flashTime = c.flashTime;
    // Resets the blend before every case so each draw starts from alpha blending, whatever the
    // previous draw left set.
    ImageSet::SetBlendMode(BLEND_ALPHA);
    Frame([&] { fighter.Draw(); });
    EXPECT_NEAR(static_cast<int>((Pixel(110, 360) >> 16) & 0xFF), c.red, 2) << int(c.flashTime);
  }
}

TEST_F(FighterDraw, EveryUnpausedDrawFeedsTheTrailWhichEmptiesOnceRecordingStops) {
  struct Case {
    const char* name;
    uint8_t paused;
    uint8_t present;
    int32_t afterimageTime;
    size_t before;
    size_t after;
  };
  // Recording adds one snapshot, up to 15. Once recording stops, a presented frame adds one and
  // removes two, so 4 becomes 3 and 1 becomes 0. A frame not presented only adds. A paused battle
  // leaves the trail untouched.
  const Case cases[] = {
      {"recording", 0, 1, 3, 4, 5},
      {"recording at the limit", 0, 1, 3, 15, 15},
      {"stopped: one in, two out", 0, 1, 0, 4, 3},
      {"stopped on a frame not shown", 0, 0, 0, 4, 5},
      {"stopped, nearly empty", 0, 1, 0, 1, 0},
      {"paused", 1, 1, 0, 4, 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestFighter fighter;
    Stand(fighter, 0);
    const float flat[3] = {0.0f, 0.0f, 0.0f};
    for (size_t i = 0; i < c.before; ++i) fighter.afterimage->Push(0, 0, 0, Quad{}, flat, 0, 0);
    fighter.afterimageTime = c.afterimageTime;
    g_battlePaused = c.paused;
    g_presentFrame = c.present;
    Frame([&] { fighter.Draw(); });
    EXPECT_EQ(fighter.afterimage->snapshots.size(), c.after);
  }
  // These globals are restored by hand before the single-draw check below relies on them.
  g_battlePaused = 0;
  g_presentFrame = 1;
  // The snapshot keeps the quad placed on the stage before the camera, the
  // frame's colour and the additive blend code.
  TestFighter fighter;
  Stand(fighter, 0, 200);
  fighter.afterimageTime = 1;
  g_cameraX = 300.0f;
  Frame([&] { fighter.Draw(); });
  const AfterimageSnapshot& snapshot = fighter.afterimage->snapshots.back();
  // Corner x 92 is 100 minus anchor 8 and y -66 is minus (50 + 16). Neither reflects the camera at
  // 300.
  EXPECT_EQ(snapshot.quad.corners[0].x, 92.0f);
  EXPECT_EQ(snapshot.quad.corners[0].y, -66.0f);
  // 0xC8 is the frame's alpha of 200 over white.
  EXPECT_EQ(snapshot.colour, 0xC8FFFFFFu);
  EXPECT_EQ(snapshot.blend, 1);
  EXPECT_EQ(snapshot.x, 100.0f);
}

TEST_F(FighterDraw, TheCutInSlidesInFromTheSideEdgeAndFadesAcrossEightyFrames) {
  struct Case {
    int8_t side;
    uint8_t time;
    Box drawn;
    int alpha;
  };
  // Side 0 from x -120 to 0, side 1 mirrored from 760 to 640 (its right edge).
  const Case cases[] = {
      {0, 240, {0, 0, 136, 64}, 20},   {0, 128, {0, 0, 192, 64}, 160},  {0, 0, {}, 0},
      {1, 240, {504, 0, 640, 64}, 20}, {1, 128, {448, 0, 640, 64}, 160}, {1, 0, {}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side * 1000 + c.time);
    TestFighter fighter(c.side);
    GivePortraits(fighter);
    fighter.StartCutIn(3);
    fighter.cutInTime = c.time;
    Frame([&] { fighter.DrawCutIn(); });
    EXPECT_EQ(Drawn(), c.drawn);
    if (c.alpha == 0) continue;
    const Box drawn = Drawn();
    // Blue over black, so the blue channel of a texel 20 in from the left edge reads back the
    // cut-in's alpha.
    EXPECT_NEAR(static_cast<int>(Pixel(drawn.left + 20, 30) & 0xFF), c.alpha, 2);
  }
  // The gauge step takes 3 a frame.
  testsupport::TestFighterPair pair;
  pair.p1.StartCutIn(1);
  EXPECT_EQ(pair.p1.cutInImage, 1);
  int frames = 0;
  // StartCutIn(1) leaves a start that, at 3 per UpdateGauges call, reaches 0 in 80 calls (240 /
  // 3). The cap of 1000 ends the loop if it never does.
  while (pair.p1.cutInTime != 0 && frames < 1000) {
    pair.p1.UpdateGauges();
    ++frames;
  }
  EXPECT_EQ(frames, 80);
}

TEST_F(FighterDraw, PortraitsSlideOffTheirOwnSideAndDropQuadratically) {
  struct Case {
    const char* name;
    int8_t side;
    int8_t face;
    int16_t slide;
    int16_t drop;
    Box drawn;
  };
  // Slide and drop act squared. Slide 25 moves side 0's face from -96 to -96 - 625 = -721. Drop 2
  // moves it 4 down and 4 out. Side 1's face starts at 704 - 256 = 448, and slide 3 puts it at 448
  // + 9 = 457.
  const Case cases[] = {
      {"in place", 0, 2, 0, 0, {0, 0, 160, 64}},
      {"slid out: x -721", 0, 2, 25, 0, {}},
      {"dropped by 2: 4 lower and 4 further out", 0, 2, 0, 2, {0, 4, 156, 68}},
      {"side 1, mirrored at 704", 1, 2, 0, 0, {448, 0, 640, 64}},
      {"side 1 slid by 3", 1, 2, 3, 0, {457, 0, 640, 64}},
      {"no face", 0, -1, 0, 0, {}},
      {"a face beyond the set", 0, 4, 0, 0, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestFighter fighter(c.side);
    GivePortraits(fighter);
    fighter.talkFace = c.face;
    fighter.talkSlide = c.slide;
    fighter.talkDrop = c.drop;
    fighter.talkAlpha = 255;
    Frame([&] { fighter.DrawTalkPortrait(); });
    EXPECT_EQ(Drawn(), c.drawn);
  }
}

TEST_F(FighterDraw, SinglePortraitImagesMirrorForSideOne) {
  struct Case {
    int8_t side;
    int image;
    Box drawn;
    Box mark;
  };
  // Side 1's marker lands on the right edge (503), showing the face is flipped. Image 4 is past
  // the set of four and -1 is negative, so neither draws.
  const Case cases[] = {
      {0, 1, {104, 10, 360, 74}, {104, 10, 105, 11}},
      {1, 1, {248, 10, 504, 74}, {503, 10, 504, 11}},
      {0, 4, {}, {}},
      {1, -1, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.side * 100 + c.image);
    TestFighter fighter(c.side);
    GivePortraits(fighter);
    Frame([&] { fighter.DrawPortraitImage(c.image, 200.0f, 10.0f, kWhite); });
    EXPECT_EQ(Drawn(), c.drawn);
    EXPECT_EQ(Mark(), c.mark);
  }
}

TEST(FighterCamera, TheBiasLeansTowardOrAwayFromTheSideAndLiftsTowardAHigherOpponent) {
  testsupport::FighterTestScope scope;
  struct Case {
    int8_t side;
    bool flag;
    float ownY;
    float opponentY;
    float bias;
    float verticalBias;
  };
  // Bias is -50 for side 0 and +50 for side 1, with the flag reversing it. Vertical bias takes the
  // side's sign unless this fighter stands above its opponent, in which case it is 0.
  const Case cases[] = {
      {0, true, 0.0f, 120.0f, 50.0f, -50.0f},  // on the ground below an airborne opponent
      {0, false, 0.0f, 0.0f, -50.0f, -50.0f},  // level: not above
      {0, false, 80.0f, 10.0f, -50.0f, 0.0f},
      {1, false, 0.0f, 0.0f, 50.0f, 50.0f},
      {1, true, 200.0f, 0.0f, -50.0f, 0.0f},
  };
  for (const Case& c : cases) {
    testsupport::TestFighterPair pair;
    TestFighter& fighter = c.side == 0 ? pair.p1 : pair.p2;
    fighter.y = c.ownY;
    fighter.opponent->y = c.opponentY;
    fighter.SetCameraBias(c.flag);
    EXPECT_EQ(g_cameraBias, c.bias) << int(c.side) << c.flag;
    EXPECT_EQ(g_cameraVerticalBias, c.verticalBias) << int(c.side) << c.flag;
  }
  testsupport::TestFighterPair pair;
  // ShakeCamera stores its strength directly in the shared g_cameraShake.
  pair.p1.ShakeCamera(7.5f);
  EXPECT_EQ(g_cameraShake, 7.5f);
}

}  // namespace
