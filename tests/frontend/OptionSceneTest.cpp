/*
 * Tests the option scene. Each item's setting changes as soon as its key arrives, the music
 * follows its volume at once, and the effects sample repeats while its item is current. The help
 * line follows the cursor, and "config.ini" is written only when the scene leaves. SetUp mounts
 * the scene's images, and MoveTo walks the cursor down from item 0, dropping the sounds of the
 * way. Settings live in globals, so each case sets them before building its scene.
 */
#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "engine/GameState.h"
#include "engine/sound/Bgm.h"
#include "engine/sound/SoundEffectBank.h"
#include "frontend/OptionScene.h"
#include "frontend/PlayerSettingsCopy.h"
#include "platform/Faults.h"
#include "support/FrontEndSceneFixture.h"
#include "support/SoundWriter.h"

namespace {

using testsupport::Texel;

constexpr SceneCode kStay = 0x0009;
constexpr SceneCode kToTitle = 0x2202;

// Offsets of the option bytes in "config.ini".
constexpr size_t kTransitionsByte = 81;
// With the file 90 bytes long, bytes 86 to 89 are its last four.
constexpr size_t kDifficultyByte = 86;
constexpr size_t kJuggleByte = 87;
constexpr size_t kBgmByte = 88;
constexpr size_t kSeByte = 89;

class OptionSceneTest : public testsupport::FrontEndSceneTest {
 protected:
  void SetUp() override {
    FrontEndSceneTest::SetUp();
    // Background, title and item names, and the parts of the items.
    Mount("data", {{"data\\system\\option.dat",
                    testsupport::CodedImageSet({{640, 480}, {256, 256}, {256, 128}})}});
  }

  // From item 0 down to `item`, one press a frame pair; the sounds of the
  // way are dropped.
  static void MoveTo(OptionScene& scene, int item) {
    for (int i = 0; i < item; ++i) Press(scene, {P1_DOWN});
    PlayedSounds();
  }
};

TEST_F(OptionSceneTest, EachItemChangesItsSettingAtOnce) {
  struct Case {
    const char* what;
    int item;
    uint8_t* setting;
    uint8_t before;
    uint8_t key;
    uint8_t after;
    std::vector<int> sounds;
  };
  // Difficulty runs 0 to 3 and wraps both ways, with confirm stepping forward. The on/off items
  // flip on left, right and confirm alike. Volumes move in steps of 5, clamp at 0 and 100 and play
  // no sound when moved; confirm on them only plays a sound.
  const Case cases[] = {
      {"left on Easy wraps to Extreme", 0, &g_difficulty, 0, P1_LEFT, 3, {39}},
      {"right on Extreme wraps to Easy", 0, &g_difficulty, 3, P1_RIGHT, 0, {39}},
      {"confirm steps forward", 0, &g_difficulty, 1, P1_A, 2, {39}},
      {"confirm on Extreme wraps to Easy", 0, &g_difficulty, 3, P1_A, 0, {39}},
      {"left switches backgrounds", 1, &g_fullBackgrounds, 1, P1_LEFT, 0, {45}},
      {"confirm switches backgrounds", 1, &g_fullBackgrounds, 0, P1_A, 1, {45}},
      {"right switches frame rate", 2, &g_fullFrameRate, 1, P1_RIGHT, 0, {45}},
      {"confirm switches the gauge", 3, &g_showJuggleMeter, 0, P1_A, 1, {45}},
      {"music up", 4, &g_bgmVolume, 50, P1_RIGHT, 55, {}},
      {"music stops at 100", 4, &g_bgmVolume, 100, P1_RIGHT, 100, {}},
      {"music stops at 0", 4, &g_bgmVolume, 0, P1_LEFT, 0, {}},
      {"confirm on music only sounds", 4, &g_bgmVolume, 50, P1_A, 50, {45}},
      {"effects down", 5, &g_seVolume, 5, P1_LEFT, 0, {}},
      {"effects stop at 100", 5, &g_seVolume, 100, P1_RIGHT, 100, {}},
      {"confirm on effects only sounds", 5, &g_seVolume, 30, P1_A, 30, {45}},
      {"player 2's confirm counts too", 0, &g_difficulty, 1, P2_A, 2, {39}},
  };
  for (const Case& c : cases) {
    *c.setting = c.before;
    ReleaseKeys();
    OptionScene scene;
    MoveTo(scene, c.item);
    EXPECT_EQ(Step(scene, {c.key}), kStay) << c.what;
    EXPECT_EQ(*c.setting, c.after) << c.what;
    EXPECT_EQ(PlayedSounds(), c.sounds) << c.what;
    // A changed effects volume is expected in g_soundEffectLevel straight away.
    if (c.setting == &g_seVolume && c.before != c.after) {
      EXPECT_EQ(g_soundEffectLevel.load(), c.after) << c.what;
    }
  }
  EXPECT_FALSE(folder_.Exists("config.ini")) << "written only on leaving";
}

TEST_F(OptionSceneTest, LeavingWritesTheSettingsFile) {
  struct Case {
    const char* what;
    std::vector<std::vector<uint8_t>> frames;  // the keys of each frame; the last one leaves
    int sound;
  };
  // Every frame list ends on the leaving key: confirm on the exit item (reached by wrapping up
  // from item 0), B on any item, or Escape.
  const Case cases[] = {
      {"exit item", {{P1_UP}, {}, {P1_A}}, 45},
      {"B on any item", {{P1_DOWN}, {}, {P1_B}}, 40},
      {"player 2's B", {{P2_B}}, 40},
      {"Escape held on the first frame", {{DIK_ESCAPE}}, 40},
  };
  for (const Case& c : cases) {
    // An empty file beforehand, so the size check sees what the scene writes.
    folder_.Write("config.ini", std::vector<uint8_t>{});
    g_difficulty = DIFFICULTY_EXTREME;
    g_showJuggleMeter = 1;
    g_bgmVolume = 35;
    g_seVolume = 70;
    // Byte 81 is still expected to read 1 with g_transitionKinds at 0.
    g_transitionKinds = 0;
    ReleaseKeys();
    OptionScene scene;
    SceneCode code = 0;
    for (const std::vector<uint8_t>& keys : c.frames) {
      Hold(keys);
      code = scene.Update();
    }
    EXPECT_EQ(code, kToTitle) << c.what;
    EXPECT_EQ(PlayedSounds().back(), c.sound) << c.what;
    const std::vector<uint8_t> file = folder_.Read("config.ini");
    ASSERT_EQ(file.size(), 90u) << c.what;
    EXPECT_EQ(file[kDifficultyByte], DIFFICULTY_EXTREME) << c.what;
    EXPECT_EQ(file[kJuggleByte], 1) << c.what;
    EXPECT_EQ(file[kBgmByte], 35) << c.what;
    EXPECT_EQ(file[kSeByte], 70) << c.what;
    EXPECT_EQ(file[kTransitionsByte], 1) << c.what;
  }
}

TEST_F(OptionSceneTest, APlaybackDoesNotReachTheSavedSettings) {
  g_difficulty = DIFFICULTY_EASY;
  g_damageScaleIndex[1] = 2;
  g_autoGuard[0] = 0;
  // A playback starts: the replay list keeps the player's values, and the
  // replay's header replaces them; a second playback keeps nothing new.
  KeepPlayerSettings();
  g_difficulty = DIFFICULTY_HARD;
  g_damageScaleIndex[1] = 4;
  g_autoGuard[0] = 1;
  KeepPlayerSettings();
  g_difficulty = DIFFICULTY_EXTREME;
  // The title opens on the way back.
  RestorePlayerSettings();
  EXPECT_EQ(g_damageScaleIndex[1], 2);
  EXPECT_EQ(g_autoGuard[0], 0);
  g_difficulty = DIFFICULTY_NORMAL;  // the player's own change
  RestorePlayerSettings();           // nothing kept any more
  EXPECT_EQ(g_difficulty, DIFFICULTY_NORMAL);

  OptionScene scene;
  EXPECT_EQ(Step(scene, {P1_B}), kToTitle);
  const std::vector<uint8_t> file = folder_.Read("config.ini");
  ASSERT_EQ(file.size(), 90u);
  // The file holds the player's own difficulty, not any value a playback set.
  EXPECT_EQ(file[kDifficultyByte], DIFFICULTY_NORMAL);
}

TEST_F(OptionSceneTest, TheMusicFollowsItsVolumeAtOnce) {
  Mount("sound", {{"wave\\bgm\\sys00_op.wav",
                   testsupport::WavFile(testsupport::PcmFormat(2, 16, 44100),
                                        testsupport::NumberedFrames(1, 4096))}});
  g_bgmVolume = 10;
  SetBgmVolume(g_bgmVolume);
  LoadBgm(40);
  StartBgm();
  ASSERT_FALSE(g_bgmQueue.empty());
  // The playing title music's buffer, whose volume the item is expected to set directly.
  platform::SoundBuffer* music = g_bgmQueue.front().buffer;
  OptionScene scene;
  MoveTo(scene, 4);
  struct Frame {
    uint8_t key;
    int level;
    int32_t volume;
  };
  // A level maps to (level - 100) * 50, so 5 gives -4750 and 10 gives -4500; level 0 is expected
  // to give kVolumeSilent.
  const Frame frames[] = {
      {P1_LEFT, 5, (5 - 100) * 50},
      {P1_RIGHT, 10, (10 - 100) * 50},
      {P1_LEFT, 5, (5 - 100) * 50},
      {P1_LEFT, 0, platform::kVolumeSilent},
      {P1_LEFT, 0, platform::kVolumeSilent},
  };
  for (const Frame& frame : frames) {
    Press(scene, {frame.key});
    EXPECT_EQ(g_bgmVolume, frame.level);
    EXPECT_EQ(g_bgmLevel.load(), frame.level);
    EXPECT_EQ(music->GetVolume(), frame.volume) << frame.level;
  }
}

TEST_F(OptionSceneTest, TheEffectsSamplePlaysOnceASecondWhileItsItemIsCurrent) {
  OptionScene scene;
  MoveTo(scene, 4);
  // Frame 0 arrives on the item; frame 141 leaves it, frame 243 comes back.
  std::vector<int> sampled;
  for (int frame = 0; frame < 360; ++frame) {
    if (frame == 0 || frame == 243) {
      Step(scene, {P1_DOWN});
    } else if (frame == 141) {
      Step(scene, {P1_UP});
    } else {
      Step(scene);
    }
    // Only sound 40 is taken as the sample; sounds of the cursor moves are ignored.
    for (int sound : PlayedSounds())
      if (sound == 40) sampled.push_back(frame);
  }
  // Left with 39 frames to go, it plays 39 frames after the return.
  EXPECT_EQ(sampled, (std::vector<int>{0, 60, 120, 243 + 39, 243 + 99}));
}

TEST_F(OptionSceneTest, TheHelpLineFollowsTheCursorRoundTheItems) {
  OptionScene scene;
  // The reference render takes the help texture's own size.
  const int width = static_cast<int>(TextureWidth(scene.helpTexture));
  const int height = static_cast<int>(TextureHeight(scene.helpTexture));
  std::vector<std::vector<uint32_t>> shown = {TexturePixels(scene.helpTexture)};
  // The first item's text has two lines.
  EXPECT_EQ(shown[0], RenderedText("難易度を選択します。\\n※StoryModeでのEasyはオートガードが有効になります。",
                                   width, height, 255, 255, 255, 560, 10, 40));
  for (int item = 1; item < OptionScene::kItemCount; ++item) {
    Press(scene, {P1_DOWN});
    shown.push_back(TexturePixels(scene.helpTexture));
  }
  // All seven help texts differ from one another.
  EXPECT_EQ(std::set<std::vector<uint32_t>>(shown.begin(), shown.end()).size(), shown.size());
  // Down from the last item wraps to 0 and up from 0 to item 6, and the help text follows each
  // time.
  Press(scene, {P1_DOWN});
  EXPECT_EQ(scene.cursor, 0);
  EXPECT_EQ(TexturePixels(scene.helpTexture), shown[0]);
  Press(scene, {P1_UP});
  EXPECT_EQ(scene.cursor, 6);
  EXPECT_EQ(TexturePixels(scene.helpTexture), shown[6]);
}

TEST_F(OptionSceneTest, TheFrameShowsTheSettings) {
  g_difficulty = DIFFICULTY_HARD;
  g_fullBackgrounds = 1;
  g_fullFrameRate = 0;
  g_showJuggleMeter = 0;
  g_bgmVolume = 50;
  g_seVolume = 100;
  OptionScene scene;
  MoveTo(scene, 2);
  for (int frame = 0; frame < 10; ++frame) Step(scene);  // faded in
  // Picture 3 holds the item parts; each sample names the texel expected where a setting is drawn.
  const Sample samples[] = {
      {"background", 5, 5, {1, 5, 5}},
      {"title bar end", 10, 40, {2, 10, 232}},
      {"item names", 150, 70, {2, 6, 6}},
      {"the current difficulty lit", 240 + 150, 70, {3, 150, 6}},
      {"full backgrounds: the off picture", 440, 100, {3, 8, 68}},
      {"half frame rate: the on picture", 440, 132, {3, 8, 36}},
      {"gauge hidden: the off picture", 440, 164, {3, 8, 68}},
      {"volume frame", 310, 215, {3, 70, 55}},
      {"effects bar filled to its end", 304 + 176, 192 + 47, {3, 240, 79}},
      {"cursor on the third item", 100, 130, {3, 4, 98}},
  };
  ExpectSamples(samples);
  // The music bar at half: filled on its left half, empty on its right.
  EXPECT_EQ(At(330, 207).y, 47u);
  EXPECT_EQ(At(420, 207).y, 111u);
  // The other difficulties are dark.
  EXPECT_NE(At(240 + 20, 70), (Texel{3, 20, 6}));
}

TEST_F(OptionSceneTest, RunsWithoutAnyTexture) {
  // With texture creation failing, helpTexture stays null, yet the settings still change and
  // leaving still writes the file.
  platform::InjectFault("TextureCreate", -1);
  OptionScene scene;
  EXPECT_EQ(scene.helpTexture, nullptr);
  Press(scene, {P1_DOWN});
  Press(scene, {P1_RIGHT});
  EXPECT_EQ(g_fullBackgrounds, 0);
  EXPECT_EQ(Step(scene, {P1_B}), kToTitle);
  EXPECT_TRUE(folder_.Exists("config.ini"));
}

}  // namespace
