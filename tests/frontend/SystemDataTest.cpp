/*
 * Tests the reference-counted shared system data. The first SystemDataCreate sets defaults or
 * reads config.ini, and later calls only count. SystemDataInit pushes the settings into sound
 * levels and controllers, and makes LoadBgm mark tracks as heard. The last SystemDataDestroy frees
 * the shared objects, and installed hooks make every Scene hold a reference. The fixture requires
 * a zero count on entry and drains any references a test leaves.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/sound/Bgm.h"
#include "engine/input/Controller.h"
#include "engine/text/MessageWindow.h"
#include "engine/graphics/ScreenSnapshot.h"
#include "engine/sound/SoundEffectBank.h"
#include "engine/Scene.h"
#include "frontend/ConfigSettings.h"
#include "frontend/ScoreData.h"
#include "frontend/SystemData.h"
#include "support/SavedSettings.h"
#include "support/SoundFixture.h"
#include "support/TempFolder.h"

namespace {

// Each test starts from no reference; the settings, volumes and hooks it
// changes come back afterwards.
class SystemDataTest : public ::testing::Test {
 protected:
  // Counts in every test start from zero, so a reference leaked by an earlier test fails here
  // instead of skewing later counts.
  void SetUp() override { ASSERT_EQ(g_systemDataRefs, 0); }
  void TearDown() override {
    while (g_systemDataRefs > 0) SystemDataDestroy();
    SetSystemDataHooks(nullptr, nullptr);
  }
  testsupport::SavedSettings settings_;
  testsupport::TempFolder folder_;
  testsupport::SoundLayer sound_;
};

// Does nothing itself; constructing and destroying it exercises the scene reference hooks.
class EmptyScene : public Scene {
 public:
  SceneCode Update() override { return SCENE_TITLE; }
  void Render() override {}
};

TEST_F(SystemDataTest, FirstReferenceSetsTheDefaultsWithoutSettingsFile) {
  // Leftovers of an earlier run must not survive the first reference.
  g_difficulty = DIFFICULTY_EXTREME;
  g_fullFrameRate = 0;
  g_transitionKinds = 0;
  g_seVolume = 3;
  g_damageScaleIndex[1] = 4;
  g_autoGuard[0] = 1;
  g_controllerAssignment[1].codeA = 1;
  std::memset(g_characterKeys, 'x', sizeof(g_characterKeys));

  // The temp folder holds no config.ini, so each value checked below must come from the defaults.
  SystemDataCreate();
  EXPECT_EQ(g_systemDataRefs, 1);
  EXPECT_EQ(g_difficulty, DIFFICULTY_NORMAL);
  EXPECT_EQ(g_fullBackgrounds, 1);
  EXPECT_EQ(g_fullFrameRate, 1);
  EXPECT_EQ(g_transitionKinds, 1);
  EXPECT_EQ(g_fullScreen, 0);
  EXPECT_EQ(g_resizeTextures, 0);
  EXPECT_EQ(g_color16, 0);
  EXPECT_EQ(g_seVolume, 100);
  EXPECT_EQ(g_bgmVolume, 0);  // no default of its own: silent
  EXPECT_EQ(g_damageScaleIndex[0], 2);
  EXPECT_EQ(g_damageScaleIndex[1], 2);
  EXPECT_EQ(g_autoGuard[0], 0);
  EXPECT_EQ(g_player1, nullptr);
  EXPECT_EQ(g_player2, nullptr);

  // Rows are players 0 and 1, columns follow the order of got below: left, right, up, down, A, B,
  // C, D, pause.
  const uint32_t codes[2][9] = {{0x22, 0x24, 0x15, 0x31, 0x10, 0x11, 0x12, 0x20, 0},
                                {0xCB, 0xCD, 0xC8, 0xD0, 0x91, 0x1B, 0x1A, 0x1B, 0}};
  for (int player = 0; player < 2; ++player) {
    const ControllerAssignment& a = g_controllerAssignment[player];
    EXPECT_LT(a.device, 0) << "keyboard";
    const uint32_t got[9] = {a.codeLeft, a.codeRight, a.codeUp, a.codeDown, a.codeA,
                             a.codeB,    a.codeC,     a.codeD,  a.codePause};
    for (int i = 0; i < 9; ++i) EXPECT_EQ(got[i], codes[player][i]) << player << ":" << i;
  }
  const char* keys[] = {"tovan", "pelka",  "dranet", "voska", "quilla", "berrit",
                        "caspen", "nolwen", "fennar", "gaddo", "lotrin"};
  for (int c = 0; c < kCharacterCount; ++c) EXPECT_STREQ(g_characterKeys[c], keys[c]);
}

TEST_F(SystemDataTest, OnlyTheFirstReferenceReadsTheSettingsFile) {
  ConfigRecord record;
  record.difficulty = DIFFICULTY_HARD;
  record.bgmVolume = 80;
  ASSERT_TRUE(WriteConfigRecord("config.ini", record));
  SystemDataCreate();
  EXPECT_EQ(g_difficulty, DIFFICULTY_HARD);
  EXPECT_EQ(g_bgmVolume, 80);

  record.difficulty = DIFFICULTY_EASY;
  ASSERT_TRUE(WriteConfigRecord("config.ini", record));
  // Changed by hand to show the counting-only create leaves it alone.
  g_seVolume = 12;
  SystemDataCreate();  // counts, nothing else
  EXPECT_EQ(g_systemDataRefs, 2);
  EXPECT_EQ(g_difficulty, DIFFICULTY_HARD);
  EXPECT_EQ(g_seVolume, 12);
}

TEST_F(SystemDataTest, InitAppliesTheSettingsAndMarksMusicHeard) {
  ConfigRecord record;
  record.seVolume = 40;
  record.bgmVolume = 70;
  record.assignment[1].codeA = 0x2C;
  ASSERT_TRUE(WriteConfigRecord("config.ini", record));
  SystemDataCreate();
  SystemDataInit();
  EXPECT_EQ(g_soundEffectLevel.load(), 40);
  EXPECT_EQ(g_bgmLevel.load(), 70);
  EXPECT_EQ(g_controllers[1].assignment.codeA, 0x2Cu);

  // Cleared first so the check proves LoadBgm set it, and cleared again afterwards so the score
  // flags are left as found.
  g_scoreData.ClearFlag(FLAG_BGM_HEARD + 7);
  LoadBgm(7);
  EXPECT_EQ(g_scoreData.TestFlag(FLAG_BGM_HEARD + 7), 1);
  g_scoreData.ClearFlag(FLAG_BGM_HEARD + 7);
}

TEST_F(SystemDataTest, LastReferenceFreesTheSharedObjects) {
  SystemDataCreate();
  SystemDataInit();
  EXPECT_NE(g_soundEffects, nullptr);
  EXPECT_NE(g_messageWindow, nullptr);
  EXPECT_NE(g_screenSnapshot, nullptr);
  // After Init, controller 1 uses a byte-for-byte copy of the configured assignment.
  EXPECT_EQ(std::memcmp(&g_controllers[1].assignment, &g_controllerAssignment[1],
                        sizeof(ControllerAssignment)),
            0);
  // A second reference means the next destroy only counts down from 2 to 1, so the objects must
  // survive it.
  SystemDataCreate();
  SystemDataDestroy();
  EXPECT_NE(g_soundEffects, nullptr);
  SystemDataDestroy();
  EXPECT_EQ(g_systemDataRefs, 0);
  EXPECT_EQ(g_soundEffects, nullptr);
  EXPECT_EQ(g_messageWindow, nullptr);
  EXPECT_EQ(g_screenSnapshot, nullptr);
  SystemDataDestroy();  // one release too many changes nothing
  EXPECT_EQ(g_systemDataRefs, 0);
}

TEST_F(SystemDataTest, ScenesHoldReferencesOnceTheHooksAreInstalled) {
  InstallSystemDataHooks();
  // Holds one reference for the test's length; the scene adds a second that its destructor gives
  // back.
  SystemData program;
  {
    EmptyScene scene;
    EXPECT_EQ(g_systemDataRefs, 2);
  }
  EXPECT_EQ(g_systemDataRefs, 1);
}

}  // namespace
