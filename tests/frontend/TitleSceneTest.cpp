#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <vector>

#include "platform/Input.h"
#include "battle/fighter/FighterFactory.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "frontend/PlayerSettingsCopy.h"
#include "frontend/TitleScene.h"
#include "platform/Random.h"
#include "platform/Window.h"
#include "support/FighterStandIns.h"
#include "support/FrontEndSceneFixture.h"

namespace {

using testsupport::FrontEndSceneTest;

constexpr uint8_t kTitleCodes = 20;  // picture n of the title is coded 20 + n
constexpr SceneCode kStay = 0x0002;

bool g_windowDestroyed = false;

intptr_t RecordingWindowProc(platform::WindowHandle, uint32_t message, uintptr_t, intptr_t) {
  if (message == platform::WM_DESTROY) g_windowDestroyed = true;
  return 0;
}

class TitleSceneTest : public FrontEndSceneTest {
 protected:
  void SetUp() override {
    FrontEndSceneTest::SetUp();
    static const std::vector<uint8_t> pictures =
        testsupport::CodedImageSet({{640, 480}, {256, 256}, {512, 192}, {512, 32}}, kTitleCodes);
    Mount("data", {{"data\\system\\title.dat", pictures}});
    // The game window the quit item destroys.
    ASSERT_TRUE(platform::RegisterWindowClass("TitleSceneTest", RecordingWindowProc));
    g_mainWindow = platform::CreateMainWindow("TitleSceneTest", "TitleSceneTest", 640, 480);
    ASSERT_NE(g_mainWindow, nullptr);
    g_windowDestroyed = false;
  }
  void TearDown() override {
    if (!g_windowDestroyed) platform::DestroyWindow(g_mainWindow);
    FrontEndSceneTest::TearDown();
  }
};

TEST_F(TitleSceneTest, EachItemLeadsWhereItSaysForThePlayerAllowedToChooseIt) {
  struct Case {
    int item;
    int side;
    SceneCode code;
    int mode;  // the mode left set; 0 when none is
    int humanSide;
    bool confirms;  // plays the confirm sound
  };
  const Case cases[] = {
      {0, 0, 0x2203, MODE_STORY, 0, true},     {0, 1, kStay, 0, 1, false},
      {1, 0, 0x2203, MODE_ARCADE, 0, true},    {1, 1, kStay, 0, 1, false},
      {2, 1, 0x2203, MODE_VS_PLAYER, 1, true}, {3, 1, 0x2203, MODE_VS_CPU, 1, true},
      {3, 0, 0x2203, MODE_VS_CPU, 0, true},    {4, 0, 0x2203, MODE_PRACTICE, 0, true},
      {4, 1, kStay, 0, 1, false},              {5, 1, 0x2205, 0, 0, true},
      {6, 1, 0x220C, 0, 1, true},              {7, 0, 0x220E, 0, 0, true},
      {8, 1, 0x2209, 0, 1, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "item " << c.item << " on controller " << c.side + 1);
    g_titleCursor = static_cast<uint8_t>(c.item);
    ReleaseKeys();
    g_gameMode = 0;
    g_humanSide = 7;
    TitleScene title;
    EXPECT_EQ(Step(title, {c.side == 0 ? P1_A : P2_A}), c.code);
    EXPECT_EQ(g_gameMode, c.mode);
    EXPECT_EQ(g_humanSide, c.humanSide);
    EXPECT_EQ(PlayedSounds(), c.confirms ? std::vector<int>{45} : std::vector<int>{});
    EXPECT_FALSE(g_windowDestroyed);
  }
}

TEST_F(TitleSceneTest, QuitDestroysTheWindowFromEitherController) {
  for (uint8_t key : {P1_A, P2_A, P1_B, P2_B}) {
    if (g_windowDestroyed) {
      g_mainWindow = platform::CreateMainWindow("TitleSceneTest", "TitleSceneTest", 640, 480);
      g_windowDestroyed = false;
    }
    ReleaseKeys();
    g_titleCursor = 9;
    TitleScene title;
    EXPECT_EQ(Step(title, {key}), kStay);
    EXPECT_TRUE(g_windowDestroyed);
    EXPECT_TRUE(PlayedSounds().empty());
  }
}

TEST_F(TitleSceneTest, BAndEscapeGoToQuitFirstAndQuitThere) {
  g_titleCursor = 3;
  TitleScene title;
  // Player 2's B over an item he may not choose still works.
  EXPECT_EQ(Press(title, {P2_B}), kStay);
  EXPECT_EQ(title.cursor, 9);
  EXPECT_EQ(PlayedSounds(), std::vector<int>{40});
  Press(title, {P1_DOWN});
  EXPECT_EQ(title.cursor, 0);
  PlayedSounds();
  // Escape acts once per press however long it is held.
  for (int frame = 0; frame < 3; ++frame) Step(title, {DIK_ESCAPE});
  EXPECT_EQ(title.cursor, 9);
  EXPECT_EQ(PlayedSounds(), std::vector<int>{40});
  EXPECT_FALSE(g_windowDestroyed);
  Step(title);
  Step(title, {DIK_ESCAPE});
  EXPECT_TRUE(g_windowDestroyed);
}

TEST_F(TitleSceneTest, CursorWrapsAndUpWinsOverDown) {
  struct Move {
    std::vector<uint8_t> keys;
    int cursor;
  };
  const Move moves[] = {
      {{P1_UP}, 9}, {{P2_DOWN}, 0}, {{P1_DOWN}, 1}, {{P1_DOWN, P2_UP}, 0}, {{P2_UP}, 9}, {{P1_DOWN}, 0},
  };
  TitleScene title;
  for (const Move& m : moves) {
    Hold(m.keys);
    title.Update();
    Step(title);
    EXPECT_EQ(title.cursor, m.cursor);
    EXPECT_EQ(PlayedSounds(), std::vector<int>{39});
  }
}

TEST_F(TitleSceneTest, CursorSurvivesAVisitElsewhereAndTheSelectScreenStartsAfresh) {
  g_titleCursor = 7;
  g_selectedCharacter[0] = 3;
  g_selectedCharacter[1] = 4;
  g_stageId = 12;
  {
    TitleScene title;
    EXPECT_EQ(title.cursor, 7);
    EXPECT_EQ(g_selectedCharacter[0], 0);
    EXPECT_EQ(g_selectedCharacter[1], 0);
    EXPECT_EQ(g_stageId, 0);
    Press(title, {P2_DOWN});
  }
  EXPECT_EQ(g_titleCursor, 8);
}

TEST_F(TitleSceneTest, ThePlayersOwnSettingsComeBackAfterAPlayback) {
  g_difficulty = DIFFICULTY_EASY;
  g_autoGuard[1] = 1;
  g_damageScaleIndex[0] = 0;
  // A playback starts and its header takes over.
  KeepPlayerSettings();
  g_difficulty = DIFFICULTY_EXTREME;
  g_autoGuard[1] = 0;
  g_damageScaleIndex[0] = 4;
  TitleScene title;
  EXPECT_EQ(g_difficulty, DIFFICULTY_EASY);
  EXPECT_EQ(g_autoGuard[1], 1);
  EXPECT_EQ(g_damageScaleIndex[0], 0);
}

TEST_F(TitleSceneTest, AIsIgnoredFromTheFiftySeventhSecondWhileTheRestStillWorks) {
  struct Case {
    uint32_t elapsed;
    bool chooses;
  };
  for (const Case& c : {Case{56999, true}, Case{57000, false}, Case{59999, false}}) {
    SCOPED_TRACE(c.elapsed);
    ReleaseKeys();
    TitleScene title;
    SetClock(kClockStart + c.elapsed);
    Step(title);
    EXPECT_EQ(Step(title, {P1_A}) == 0x2203, c.chooses);
    SetClock(kClockStart);
  }
  PlayedSounds();
  TitleScene title;
  SetClock(kClockStart + 58000);
  Step(title);
  Press(title, {P1_DOWN});
  EXPECT_EQ(title.cursor, 1);
  Press(title, {P1_B});
  EXPECT_EQ(title.cursor, 9);
  EXPECT_EQ(PlayedSounds(), (std::vector<int>{39, 40}));
  // Past sixty seconds it leaves even while the cursor moves.
  SetClock(kClockStart + 60001);
  EXPECT_EQ(Step(title), kStay);
  EXPECT_EQ(Step(title, {P1_UP}), 0x2201);
  EXPECT_EQ(title.cursor, 8);
}

// Exactly sixty seconds is not yet past them; the frame after the one that
// measured more leaves.
TEST_F(TitleSceneTest, TheTitleLeavesOnlyOnceMoreThanSixtySecondsHavePassed) {
  TitleScene title;
  SetClock(kClockStart + 60000);
  for (int frame = 0; frame < 3; ++frame) EXPECT_EQ(Step(title), kStay) << frame;
  SetClock(kClockStart + 60001);
  EXPECT_EQ(Step(title), kStay);
  EXPECT_EQ(Step(title), 0x2201);
}

TEST_F(TitleSceneTest, IdleTimeoutsAlternateBetweenTheDemoAndTheLogo) {
  const SceneCode expected[] = {0x2201, 0x3304, 0x2201, 0x3304};
  for (SceneCode code : expected) {
    g_gameMode = MODE_STORY;
    g_replayState = REPLAY_PLAYBACK;
    g_replayRecorder.PushInput(1);  // streams of the last playback
    g_replayRecorder.RecordEvent(1, REPLAY_EVENT_INFINITE_ON);
    TitleScene title;
    SetClock(kClockStart + 60001);
    Step(title);
    EXPECT_EQ(Step(title), code);
    SetClock(kClockStart);
    if (code == 0x2201) {
      EXPECT_EQ(g_gameMode, MODE_DEMO);
      EXPECT_EQ(g_replayState, REPLAY_RECORD);  // the computer sides act, no old file replays
      EXPECT_TRUE(g_replayRecorder.InputsExhausted() && g_replayRecorder.events.empty());
      EXPECT_FALSE(folder_.Exists("replay\\replay.tmp"));  // nothing of the demo is kept
      EXPECT_EQ(g_demoToggle, 1);
    } else {
      EXPECT_EQ(g_gameMode, MODE_STORY);
      EXPECT_EQ(g_demoToggle, 0);
    }
  }
}

// With every class built.
TEST_F(TitleSceneTest, DemoDrawsTwoDifferentCharactersOfTheFirstSixAndAnOpenStage) {
  // The draws in their order: side 0 then side 1 (character, two choices),
  // then the stage column and page.
  Mount("data", {});  // no pictures: only the draws matter here
  testsupport::FighterStandInScope everyClass;
  platform::SeedRand(12345);
  int draws[8];
  for (int& d : draws) d = platform::Rand();
  platform::SeedRand(12345);
  {
    TitleScene title;
    SetClock(kClockStart + 60001);
    Step(title);
    ASSERT_EQ(Step(title), 0x2201);
  }
  int second = draws[3] % 6;
  if (second == draws[0] % 6) second = (second + 1) % 6;
  EXPECT_EQ(g_selectedCharacter[0], draws[0] % 6);
  EXPECT_EQ(g_selectChoice1[0], draws[1] % 3);
  EXPECT_EQ(g_selectChoice2[0], draws[2] % 3);
  EXPECT_EQ(g_selectedCharacter[1], second);
  EXPECT_EQ(g_selectChoice1[1], draws[4] % 3);
  EXPECT_EQ(g_selectChoice2[1], draws[5] % 3);
  EXPECT_EQ(g_stageId, draws[6] % 6 + draws[7] % 2 * 10);

  for (uint32_t seed = 0; seed < 100; ++seed) {
    platform::SeedRand(seed);
    g_demoToggle = 0;
    g_palette[0] = g_palette[1] = 1;
    SetClock(kClockStart);
    TitleScene title;
    SetClock(kClockStart + 60001);
    Step(title);
    ASSERT_EQ(Step(title), 0x2201);
    EXPECT_LT(g_selectedCharacter[0], 6);
    EXPECT_LT(g_selectedCharacter[1], 6);
    EXPECT_NE(g_selectedCharacter[0], g_selectedCharacter[1]);
    EXPECT_TRUE(g_stageId % 10 < 6 && g_stageId < 16) << int{g_stageId};
    EXPECT_EQ(g_palette[0] + g_palette[1], 0);
  }
}

// The title only asks whether a class is there; it makes no fighter.
std::unique_ptr<Fighter> NeverMade() { return nullptr; }

// While it lives, of the six demo characters only `built` have a class.
class DemoClasses {
 public:
  explicit DemoClasses(const std::vector<int>& built) {
    for (int character = 0; character < 6; ++character)
      SetFighterStandIn(character, std::find(built.begin(), built.end(), character) != built.end() ? &NeverMade
                                                                                                   : &NoFighter);
  }
  ~DemoClasses() {
    for (int character = 0; character < 6; ++character) SetFighterStandIn(character, nullptr);
  }
};

// A class the program lacks is never drawn (the loading scene would refuse
// it and the title come straight back); alone, a class meets itself, and
// with none of the six the logo comes instead.
TEST_F(TitleSceneTest, TheDemoDrawsOnlyCharactersWhoseClassIsBuilt) {
  Mount("data", {});
  struct Case {
    std::vector<int> built;
    SceneCode code;
  };
  const Case cases[] = {
      {{0, 1}, 0x2201},
      {{2, 5}, 0x2201},
      {{1, 3, 4}, 0x2201},
      {{4}, 0x2201},
      {{}, 0x3304},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.built.size() << " built");
    DemoClasses classes(c.built);
    for (uint32_t seed = 0; seed < 40; ++seed) {
      platform::SeedRand(seed);
      g_demoToggle = 0;
      SetClock(kClockStart);
      TitleScene title;
      SetClock(kClockStart + 60001);
      Step(title);
      ASSERT_EQ(Step(title), c.code);
      if (c.code != 0x2201) continue;
      for (int side = 0; side < 2; ++side) EXPECT_TRUE(IsFighterBuilt(g_selectedCharacter[side])) << side;
      if (c.built.size() > 1) {
        EXPECT_NE(g_selectedCharacter[0], g_selectedCharacter[1]);
      }
    }
  }
}

// The item the cursor reaches takes the menu's alpha at once; the one it
// left loses 10 a frame, and the last 10 or less at once.
TEST_F(TitleSceneTest, TheHighlightFollowsTheCursorAndFadesBehindIt) {
  g_titleCursor = 0;
  TitleScene title;
  for (int frame = 0; frame < 60; ++frame) Step(title);
  ASSERT_EQ(title.menuAlpha, 255);
  ASSERT_EQ(title.itemAlpha[0], 255);
  Step(title, {P1_DOWN});
  EXPECT_EQ(title.itemAlpha[1], 255);
  std::vector<int> fade = {title.itemAlpha[0]};
  while (fade.size() < 30) {
    Step(title);
    fade.push_back(title.itemAlpha[0]);
  }
  // 245, 235, ..., 15, 5, then 0 and no lower.
  std::vector<int> expected;
  for (int alpha = 245; alpha > 0; alpha -= 10) expected.push_back(alpha);
  expected.resize(fade.size(), 0);
  EXPECT_EQ(fade, expected);
  EXPECT_EQ(title.itemAlpha[1], 255);
  for (int item : {2, 5, 9}) EXPECT_EQ(title.itemAlpha[item], 0) << item;
}

TEST_F(TitleSceneTest, MenuFadesInWithTheItemUnderTheCursorBright) {
  g_titleCursor = 0;
  TitleScene title;
  for (int frame = 0; frame < 60; ++frame) Step(title);
  EXPECT_EQ(title.menuAlpha, 255);
  Step(title);
  EXPECT_EQ(At(10, 300).picture, kTitleCodes);       // background
  EXPECT_EQ(At(320, 128).picture, kTitleCodes + 2);  // logo
  EXPECT_EQ(At(320, 464).picture, kTitleCodes + 3);  // strip
  // Item 0: its label bright and its bar shown left of it; item 3 grey and barless.
  EXPECT_EQ(At(360, 237).picture, kTitleCodes + 1);
  EXPECT_EQ(At(235, 232).picture, kTitleCodes + 1);
  const int dimRed = static_cast<int>(Pixel(400, 306) >> 16 & 0xFF);
  EXPECT_LE(std::abs(dimRed - (kTitleCodes + 1) * 128 / 255), 1);
  EXPECT_EQ(At(235 + 45, 232 + 69).picture, kTitleCodes);
}

}  // namespace
