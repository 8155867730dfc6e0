#include <gtest/gtest.h>

#include <functional>
#include <vector>
#include <string>

#include "battle/fighter/Fighter.h"
#include "battle/scene/HudFont.h"
#include "battle/scene/HudFixture.h"
#include "battle/scene/HudPieces.h"
#include "engine/GameState.h"

namespace {

using testsupport::Box;
using testsupport::HudTest;
using testsupport::Texel;

// Where digit d of a font lies in its picture (the glyph's top-left texel).
using GlyphAt = std::function<std::pair<int, int>(int)>;

TEST_F(HudTest, NumbersRunRightToLeftFromTheUnitsDigit) {
  struct Case {
    int font;
    int32_t value;
    int digits;
    std::string shown;
    int picture;  // of the battle's sheet
    int width;
    int step;
    GlyphAt glyph;
  };
  const GlyphAt score = [](int d) { return std::pair{120 + 12 * d, 96}; };
  const Case cases[] = {
      {HUD_FONT_SCORE, 0, 0, "0", 1, 12, 11, score},
      {HUD_FONT_SCORE, 42, 7, "0000042", 1, 12, 11, score},
      {HUD_FONT_COMBO, 1987, 0, "1987", 1, 40, 30,
       [](int d) { return d < 5 ? std::pair{40 * d, 0} : std::pair{40 * (d - 5), 48}; }},
      {HUD_FONT_GAUGE, 79, 0, "79", 8, 32, 31,
       [](int d) { return d < 5 ? std::pair{32 * d, 0} : std::pair{32 * (d - 5), 39}; }},
      {HUD_FONT_BONUS, 5, 0, "5", 9, 40, 38, [](int d) { return std::pair{40 * d, 40}; }},
      {HUD_FONT_SMALL, -3, 0, "", 1, 10, 7, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.shown);
    Frame([&] { DrawHudNumberEx(300, 100, HudColour(255), c.value, c.font, c.digits); });
    if (c.shown.empty()) {
      EXPECT_EQ(Drawn(), Box{});
      continue;
    }
    const int n = static_cast<int>(c.shown.size());
    for (int i = 0; i < n; ++i) {
      // The glyph's last column: the glyph drawn next, further left, may
      // cover its first ones.
      const auto [left, top] = c.glyph(c.shown[static_cast<size_t>(n - 1 - i)] - '0');
      EXPECT_EQ(At(299 - c.step * i, 100), Sheet(c.picture, left + c.width - 1, top)) << "digit " << i;
    }
    EXPECT_EQ(Drawn(), (Box{300 - c.step * (n - 1) - c.width, 100, 300, Drawn().bottom}));
  }
}

// Both fighters alike: player 2's pieces show player 1's mirrored about the
// screen's middle, or in the places of their own.
TEST_F(HudTest, PlayerTwosHudMirrorsPlayerOnes) {
  for (testsupport::TestFighter* f : {&pair_.p1, &pair_.p2}) {
    f->health = 6000;
    f->recoverableHealth = 8000;
    f->roundsLeft = 2;
    f->spirit = 1000;
    f->skillGauge = 450.0f;
    f->stock = 1;
  }
  Frame([&] { scene_->DrawHud(); });
  struct Point {
    int x, y;
    const char* piece;
  };
  const Point mirrored[] = {
      {40, 30, "grey bar"},     {100, 30, "recoverable part"}, {200, 30, "health"},
      {50, 470, "skill gauge"}, {150, 420, "lower frame"},     {200, 466, "spirit"},
  };
  for (const Point& p : mirrored) {
    EXPECT_NE(Pixel(p.x, p.y) & 0xFFFFFF, 0u) << p.piece;
    EXPECT_EQ(Pixel(p.x, p.y), Pixel(639 - p.x, p.y)) << p.piece;
  }
  EXPECT_EQ(At(200, 30), Sheet(0, 865 - 135 + 79, 239));  // health 6000 of 10000 is 135 of 225 texels
  EXPECT_EQ(At(50, 470), Sheet(8, 113, 190));            // 450: cell 4, its lower half
  EXPECT_EQ(At(10, 125), OfFighter(0, 10, 125));
  EXPECT_EQ(At(629, 125), OfFighter(1, 10, 125));

  const std::pair<Point, Texel> ownPlaces[] = {
      {{131, 73, "name by frame 0's anchor"}, OfFighter(0, 1, 1)},
      {{383, 73, "name by frame 1's anchor"}, OfFighter(1, 1, 1)},
      {{381, 434, "round icon"}, Sheet(0, 833, 65)},
      {{547, 441, "stock icon"}, Sheet(0, 917, 4)},
      {{531, 441, "empty stock slot"}, Sheet(0, 949, 4)},
      {{497, 438, "gauge frame"}, Sheet(0, 867, 1)},
  };
  for (const auto& [p, texel] : ownPlaces) EXPECT_EQ(At(p.x, p.y), texel) << p.piece;
}

// In story, player 2's bar measures its running card by the card's kind:
// from x 384 to the right over 56 pixels, over 225, or a plain 56-pixel part
// (its recoverable life while it refills) before a 169-pixel health bar.
TEST_F(HudTest, TheStoryOpponentsBarMeasuresItsCard) {
  g_gameMode = MODE_STORY;
  testsupport::TestFighter& p2 = pair_.p2;
  p2.roundsLeft = 2;
  p2.cardLife[2] = 4000;
  p2.health = 2000;
  p2.recoverableHealth = 2000;
  // Stretched or squeezed, the bars show their source mirrored: the right
  // end of the source at x 384.
  auto frame = [](uint32_t x) { return Sheet(0, x, 30); };
  struct Case {
    uint8_t kind;
    int8_t phase;
    Texel at400, at420, at481;
  };
  const Case cases[] = {
      {1, BATTLE_PHASE_FIGHT, Sheet(0, 800, 13), frame(420), frame(481)},
      {2, BATTLE_PHASE_FIGHT, Sheet(0, 849, 13), Sheet(0, 829, 13), Sheet(0, 768, 13)},
      {0, BATTLE_PHASE_FIGHT, Sheet(0, 799, 13), Sheet(0, 719, 13), Sheet(0, 809, 239)},
      {0, BATTLE_PHASE_STORY_REFILL, Sheet(0, 800, 13), frame(420), Sheet(0, 809, 239)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int{c.kind} << ", phase " << int{c.phase});
    p2.cardKind[2] = c.kind;
    scene_->phase = c.phase;
    Frame([&] { scene_->DrawHud(); });
    EXPECT_EQ(At(400, 30), c.at400);
    EXPECT_EQ(At(420, 30), c.at420);
    EXPECT_EQ(At(481, 30), c.at481);
    EXPECT_EQ(At(547, 441).picture, testsupport::kSheetId);
    EXPECT_LT(At(547, 441).y, 256u) << "no stock of its own";
    EXPECT_GE(At(547, 441).y, 188u) << "no stock of its own";
  }
}

// The upper HUD rises by the slide and the lower HUD sinks by as much; at
// -200 both are out of view.
TEST_F(HudTest, TheSlideMovesTheUpperHudUpAndTheLowerDown) {
  pair_.p1.skillGauge = 450.0f;
  pair_.p1.score = 12345;
  Frame([&] { scene_->DrawHud(); });
  const std::pair<int, int> upper[] = {{320, 60}, {200, 30}, {64, 125}};
  const std::pair<int, int> lower[] = {{150, 420}, {10, 455}, {20, 445}};
  std::vector<uint32_t> before;
  for (const auto& [x, y] : upper) before.push_back(Pixel(x, y));
  for (const auto& [x, y] : lower) before.push_back(Pixel(x, y));

  scene_->hudSlide = -20.0f;
  Frame([&] { scene_->DrawHud(); });
  size_t i = 0;
  for (const auto& [x, y] : upper) EXPECT_EQ(Pixel(x, y - 20), before[i++]) << x << ", " << y;
  for (const auto& [x, y] : lower) EXPECT_EQ(Pixel(x, y + 20), before[i++]) << x << ", " << y;

  scene_->hudSlide = -200.0f;
  Frame([&] { scene_->DrawHud(); });
  EXPECT_EQ(Drawn(), Box{});
}

// The combo panel: nothing for one hit; from the second it slides in from
// its edge, stays, then fades away; a new combo's first hit hides it at once.
TEST_F(HudTest, TheComboPanelShowsFromTheSecondHit) {
  for (ComboDisplay* display : {scene_->comboDisplays[0].get(), scene_->comboDisplays[1].get()}) {
    SCOPED_TRACE(display->side);
    const int placed = display->side > 0 ? 10 : 494;  // its left edge once in
    display->RegisterHit(1, 120, 1000);
    Frame([&] { display->Draw(); });
    EXPECT_EQ(Drawn(), Box{});

    display->RegisterHit(2, 230, 900);
    Frame([&] { display->Draw(); });
    EXPECT_EQ(Drawn(), Box{}) << "still outside the screen";
    for (int draw = 2; draw <= 9; ++draw) {
      const float slide = display->slide;
      display->Draw();
      EXPECT_GT(display->slide, slide) << "draw " << draw;
    }
    Frame([&] { display->Draw(); });
    EXPECT_EQ(Find([](uint32_t p) { return testsupport::DecodeTexel(p).x == 640 % 256; }).left, placed);
    EXPECT_EQ(At(placed + 1, 133), Sheet(0, 641, 55));
    EXPECT_EQ(At(placed + 64, 117), Sheet(1, 119, 1)) << "the count 2";

    // A second on screen, then ten draws of fading.
    for (int draw = 11; draw <= 78; ++draw) display->Draw();
    Frame([&] { display->Draw(); });
    EXPECT_NE(Drawn(), Box{}) << "the last faint draw";
    Frame([&] { display->Draw(); });
    EXPECT_EQ(Drawn(), Box{});

    display->RegisterHit(2, 230, 900);
    display->RegisterHit(3, 330, 800);
    display->RegisterHit(1, 90, 1000);
    Frame([&] { display->Draw(); });
    EXPECT_EQ(Drawn(), Box{}) << "a new combo";
  }
}

// The banner as drawn after its updates down to t: strips, titles and the
// strips' scroll (frame 7: 35 texels into the 256-texel strip, wrapping).
TEST_F(HudTest, TheBannerAtItsStages) {
  struct Sample {
    int x, y;
    Texel shown;
  };
  struct Case {
    int8_t kind;
    int32_t t;
    std::vector<Sample> samples;
  };
  const Texel nothing{0, 0, 0};
  const Case cases[] = {
      // Start: below.
      {0, 150, {}},
      // Framed by the four strips, the title a little larger than itself.
      {0, 100,
       {{320, 240, Sheet(4, 256, 32)},
        {300, 300, Sheet(3, 79, 30)},
        {230, 300, Sheet(3, 9, 30)},
        {100, 160, Sheet(3, 65, 14)},
        {38, 100, Sheet(3, 135, 31)},
        {600, 100, Sheet(3, 65, 33)}}},
      // The first title has stretched away; the second holds, 1.125 times
      // its size.
      {0, 40, {{320, 240, Sheet(5, 256, 64)}, {20, 240, nothing}, {320, 160, nothing}}},
      {1, 100, {{320, 240, Sheet(7, 256, 64)}, {320, 300, Sheet(7, 256, 117)}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "kind " << int{c.kind} << " at " << c.t);
    scene_->frameCounter = 7;
    scene_->StartBanner(c.kind);
    while (scene_->bannerTimer >= c.t) scene_->UpdateBanner();
    Frame([&] { scene_->DrawBanner(); });
    for (const Sample& s : c.samples) EXPECT_EQ(At(s.x, s.y), s.shown) << s.x << ", " << s.y;
    if (c.t == 150) {
      // The title spins in at 16 times its size about the middle of the
      // screen; the strips are outside it.
      const Texel centre = At(320, 240);
      EXPECT_EQ(centre.picture, testsupport::kSheetId + 4);
      EXPECT_NEAR(centre.x, 256, 1);
      EXPECT_NEAR(centre.y, 32, 1);
      EXPECT_EQ(Find([](uint32_t p) { return testsupport::DecodeTexel(p).picture == testsupport::kSheetId + 3; }),
                Box{})
          << "no strip in view";
    }
  }
}

TEST_F(HudTest, TheJuggleMeterShowsHowLongAirRecoveryIsLocked) {
  SetClearColour(0x20, 0x24, 0x30);
  constexpr uint32_t kClear = 0x202430;
  std::vector<PatternFileAction> actions = testsupport::TestPatternActions();
  std::erase_if(actions, [](const PatternFileAction& a) { return a.number == 71; });
  actions.push_back(testsupport::TestAction(71, 2, 6, STATE_NO_AIR_RECOVERY));
  pair_.p1.UsePattern(actions);
  g_cameraX = 160.0f;
  g_cameraY = 0.0f;
  struct Case {
    const char* why;
    float y;
    int16_t action;
    int16_t health;
    int8_t facing;
    int16_t lock;
    uint32_t colour;  // RGB; kClear: nothing drawn
  };
  const Case cases[] = {
      {"long lock", 100, 70, 5000, 1, 10, 0xFF0000},
      {"halfway to yellow", 100, 70, 5000, 1, 30, 0xFF7F00},
      {"toward green", 100, 70, 5000, 1, 60, 0x6EFF00},
      {"nearly free", 100, 70, 5000, 1, 74, 0x08FF00},
      {"facing left", 100, 70, 5000, -1, 10, 0xFF0000},
      {"free to recover", 100, 70, 5000, 1, 75, kClear},
      {"on the ground", 0, 70, 5000, 1, 10, kClear},
      {"knocked out", 100, 70, 0, 1, 10, kClear},
      {"guarding", 100, 150, 5000, 1, 10, kClear},
      {"no recovery from this frame", 100, 71, 5000, 1, 10, kClear},
      {"rolling", 100, 95, 5000, 1, 10, kClear},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.why);
    testsupport::TestFighter& f = pair_.p1;
    f.SetAction(c.action);
    f.x = 200.0f;
    f.y = c.y;
    f.health = c.health;
    f.facing = c.facing;
    f.recoveryLock = c.lock;
    Frame([&] { scene_->DrawJuggleMeter(); });
    // From the fighter's ground point (200, 320) on the screen, 4 pixels
    // per frame of lock, 3 high, a black line under it.
    const int length = 4 * c.lock;
    const int first = c.facing > 0 ? 200 : 200 - length;
    const int last = first + length - 1;
    auto rgb = [](int x, int y) { return Pixel(x, y) & 0xFFFFFF; };
    EXPECT_EQ(rgb(first, 320), c.colour);
    EXPECT_EQ(rgb(last, 322), c.colour);
    if (c.colour == kClear) continue;
    EXPECT_EQ(rgb(first - 1, 320), kClear);
    EXPECT_EQ(rgb(last + 1, 320), kClear);
    EXPECT_EQ(rgb(first, 323), 0u) << "black";
    EXPECT_EQ(rgb(first, 324), kClear);
  }
}

// A player's card: its panel, time strip and card name; the story
// opponent's card: its bonus strip, and the name of the card its difficulty
// plays.
TEST_F(HudTest, CardPanelsShowTheRunningCards) {
  testsupport::TestFighter& p1 = pair_.p1;
  p1.cardTimer = 300;
  p1.roundsLeft = 2;
  p1.selectChoice1 = 1;
  scene_->cardTimeShown[0] = 600;
  scene_->panelY[0] = 200.0f;
  scene_->panelTextOffset[0] = 12.0f;  // the texts below the name
  scene_->cardNameScale[0] = 1.0f;
  scene_->panelAlpha[0] = scene_->panelTextAlpha[0] = scene_->cardNameAlpha[0] = 255;
  Frame([&] { scene_->DrawCardPanel(); });
  EXPECT_EQ(At(1, 201), Sheet(0, 642, 141)) << "panel";
  EXPECT_EQ(At(91, 250), Sheet(0, 642, 130)) << "time strip";
  EXPECT_EQ(At(159, 244), Sheet(1, 9, 148)) << "time left: last digit 0";
  EXPECT_EQ(At(196, 246), Sheet(1, 9, 148)) << "card length: last digit 0";
  EXPECT_EQ(At(21, 206), OfFighter(0, 1, 1)) << "card name of frame 0's place";

  p1.cardTimer = 0;
  g_gameMode = MODE_STORY;
  testsupport::TestFighter& p2 = pair_.p2;
  p2.cardTimer = 100;
  p2.roundsLeft = 3;
  p2.cardBehaviour[3] = 2;
  p2.cardBonus = 1234;
  scene_->panelY[1] = 100.0f;
  scene_->cardNameScale[1] = 2.0f;
  scene_->panelAlpha[1] = scene_->panelTextAlpha[1] = scene_->cardNameAlpha[1] = 255;
  Frame([&] { scene_->DrawCardPanel(); });
  EXPECT_EQ(At(630, 101), Sheet(0, 831, 141)) << "panel";
  EXPECT_EQ(At(600, 140), Sheet(0, 895, 132)) << "bonus strip";
  // Frame 6 (normal difficulty) places the name at x 310, doubled about
  // (630, 116).
  EXPECT_EQ(At(100, 120), OfFighter(1, 55, 13));
  EXPECT_EQ(At(1, 201).picture, 0u) << "player 1's card has ended";

  scene_->cardNameAlpha[1] = 0;
  Frame([&] { scene_->DrawCardPanel(); });
  EXPECT_EQ(At(519, 133), Sheet(1, 49, 148)) << "bonus, 7 digits: last 4";
  EXPECT_EQ(At(477, 133), Sheet(1, 9, 148)) << "bonus, 7 digits: first 0";
  EXPECT_EQ(At(467, 133), Sheet(0, 762, 125)) << "the strip, no eighth digit";
}

TEST_F(HudTest, TheBonusNoticeCentresItsValue) {
  scene_->bonusTimer = 100;
  scene_->bonusValue = 1234;
  Frame([&] { scene_->DrawNotice(); });
  EXPECT_EQ(At(65, 121), Sheet(9, 1, 1));
  EXPECT_EQ(At(395, 151), Sheet(9, 199, 41)) << "4";
  EXPECT_EQ(At(281, 151), Sheet(9, 79, 41)) << "1";
  EXPECT_EQ(At(241, 200).picture, 0u);
}

}  // namespace
