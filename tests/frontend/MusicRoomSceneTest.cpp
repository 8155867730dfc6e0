/*
 * Tests the music room scene against a scrambled track table mounted as "musicroom.dat", heard
 * flags set in g_scoreData and short tones mounted as music. SetUp mounts the scene's images and
 * hooks BGM loading so g_loaded records every track number loaded, in order. Tests drive the scene
 * with Press and Step, then check its cursor and scroll, its list, caption, comment and
 * now-playing textures, the BGM queue and the drawn frame. Tables and flags are always set up
 * before the scene is built, because the tests expect them to be read at construction.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/data/Scramble.h"
#include "engine/sound/Bgm.h"
#include "frontend/MusicRoomScene.h"
#include "frontend/ScoreData.h"
#include "platform/Audio.h"
#include "platform/Faults.h"
#include "support/FrontEndSceneFixture.h"
#include "support/SoundWriter.h"

namespace {

using testsupport::Texel;

// The code Update is expected to return while the scene stays; leaving returns kToTitle.
constexpr SceneCode kStay = 0x000c;
constexpr SceneCode kToTitle = 0x2202;
// Height in pixels of one track's band in the list texture: track t's band starts at row kBand *
// t.
constexpr int kBand = 18;

struct TrackRow {
  std::string number;
  std::string title;
  std::string subtitle = "sub";
  std::string comment = "comment";
};

// Cleared in SetUp, so each test sees only the loads its own scenes cause.
std::vector<int> g_loaded;  // music tracks loaded, in order
void RecordLoad(int track) { g_loaded.push_back(track); }

class MusicRoomSceneTest : public testsupport::FrontEndSceneTest {
 protected:
  void SetUp() override {
    FrontEndSceneTest::SetUp();
    // The two coded images let At() report which picture (1 or 2) and which texel a screen point
    // was drawn from.
    Mount("data", {{"data\\system\\music.dat", testsupport::CodedImageSet({{640, 480}, {256, 128}})}});
    g_loaded.clear();
    // The hook is installed after the clear, so every load from a scene built later lands in the
    // fresh list.
    SetBgmLoadedHook(RecordLoad);
  }

  // Joins each row's four fields with commas and CRLF line ends, scrambles the bytes in place with
  // the music room key and mounts the result as "musicroom.dat" in "datab".
  void MountTable(const std::vector<TrackRow>& rows) {
    std::string plain;
    for (const TrackRow& r : rows)
      plain += r.number + "," + r.title + "," + r.subtitle + "," + r.comment + "\r\n";
    std::vector<uint8_t> bytes(plain.begin(), plain.end());
    Scramble(bytes.data(), bytes.size(), kMusicRoomScramble);
    Mount("datab", {{"musicroom.dat", bytes}});
  }

  // "n" tracks numbered from 0, titled "Track <i>", each heard.
  void MountHeardTracks(int n) {
    std::vector<TrackRow> rows;
    for (int i = 0; i < n; ++i) {
      rows.push_back({std::to_string(i), "Track " + std::to_string(i)});
      // The heard flag for track number i is FLAG_BGM_HEARD + i, so every row mounted here counts
      // as heard.
      g_scoreData.SetFlag(static_cast<int16_t>(FLAG_BGM_HEARD + i));
    }
    MountTable(rows);
  }

  // The title music and two tracks, each a short tone.
  void MountMusic() {
    testsupport::FixtureEntries entries;
    for (const char* name : {"wave\\bgm\\sys00_op.wav", "wave\\bgm\\01a.wav", "wave\\bgm\\02a.wav"})
      entries.push_back({name, testsupport::WavFile(testsupport::PcmFormat(2, 16, 44100),
                                                    testsupport::NumberedFrames(1, 4096))});
    Mount("sound", entries);
  }

  // Cuts track `track`'s full-width, kBand-tall strip out of the list texture, for comparison with
  // BandOf.
  static std::vector<uint32_t> Band(MusicRoomScene& scene, int track) {
    const int width = static_cast<int>(TextureWidth(scene.listTexture));
    return Region(TexturePixels(scene.listTexture), width, 0, kBand * track, width, kBand);
  }
  // The reference render for one list band; its width of 1024 has to equal the list texture's
  // width, or the pixel vectors could never compare equal.
  static std::vector<uint32_t> BandOf(const std::string& text) {
    return RenderedText(text, 1024, kBand, 120, 120, 255, 560, 2, 1);
  }
  // Renders text at the full size of the given texture, so the texture can be compared pixel for
  // pixel with the text it should show.
  static std::vector<uint32_t> TextOf(Texture* texture, const std::string& text) {
    return RenderedText(text, static_cast<int>(TextureWidth(texture)),
                        static_cast<int>(TextureHeight(texture)), 120, 120, 255, 512, 2, 40);
  }
};

TEST_F(MusicRoomSceneTest, ListsHeardTitlesAndLocksTheOthersOneBandATrack) {
  std::vector<TrackRow> rows;
  // 61 rows with numbers i % 50, so rows 50 to 59 carry numbers 0 to 9 again and row 60 is the one
  // past the cap of 60.
  for (int i = 0; i < 61; ++i) rows.push_back({std::to_string(i % 50), "Title " + std::to_string(i)});
  rows[1].title = std::string(80, 'W');             // wider than a line
  rows[2].title = "First\\nSecond";                 // a second line is cut
  rows[3].number = "150";                           // not music: never heard
  rows[5].number = "7";
  MountTable(rows);
  // Heard numbers are 0, 1, 2, 40 and 9, so row 59 (number 9) shows its title as well as row 9.
  for (int n : {0, 1, 2, 40, 9}) g_scoreData.SetFlag(static_cast<int16_t>(FLAG_BGM_HEARD + n));
  // Flag 150 is set, yet row 3 (number 150) is still expected to show as locked.
  g_scoreData.SetFlag(FLAG_BGM_HEARD + 150);  // a stage's flag

  MusicRoomScene scene;
  ASSERT_EQ(scene.tracks.size(), 60u);
  const std::string locked = "？？？？？？？？";
  struct Expect {
    int track;
    std::string text;
  };
  // Row 2 shows only the part before its escaped line break; rows 4 and 5 (numbers 4 and 7) are
  // locked because their flags are not set.
  const Expect bands[] = {{0, "Title 0"},   {1, std::string(80, 'W')}, {2, "First"},
                          {3, locked},      {4, locked},               {5, locked},
                          {9, "Title 9"},   {40, "Title 40"},          {59, "Title 59"}};
  for (const Expect& e : bands) EXPECT_EQ(Band(scene, e.track), BandOf(e.text)) << e.track;
}

TEST_F(MusicRoomSceneTest, MovesRoundTheListAndScrollsTenRows) {
  MountHeardTracks(25);
  MusicRoomScene scene;
  struct Move {
    uint8_t key;
    int cursor;
    int top;
  };
  // With 25 tracks and ten visible rows, up from 0 wraps to 24 and scrolls top to 25 - 10 = 15,
  // and down from 24 wraps to 0 with top 0. Player 2's keys move the cursor just as player 1's do.
  const Move moves[] = {
      {P1_UP, 24, 15}, {P1_DOWN, 0, 0}, {P2_DOWN, 1, 0}, {P1_UP, 0, 0}, {P1_UP, 24, 15},
      {P1_UP, 23, 15}, {P2_UP, 22, 15},
  };
  for (const Move& m : moves) {
    EXPECT_EQ(Press(scene, {m.key}), kStay);
    EXPECT_EQ(scene.cursor, m.cursor);
    EXPECT_EQ(scene.top, m.top);
  }
  // From cursor 22, three presses wrap through 23 and 24 to 0, and ten more reach 10. Top then
  // moves only as far as keeping row 10 in the ten-row window needs: 10 - 9 = 1.
  for (int i = 0; i < 13; ++i) Press(scene, {P1_DOWN});
  EXPECT_EQ(scene.cursor, 10);
  EXPECT_EQ(scene.top, 1);
  EXPECT_TRUE(PlayedSounds().empty()) << "the room plays no sound effects";
}

TEST_F(MusicRoomSceneTest, ALockedTrackKeepsTheTextsOfTheOneBefore) {
  MountTable({{"1", "Locked first", "one", "first comment"},
              {"2", "Heard", "two", "\\cFF0000red\\e and not"},
              {"3", "Locked", "three", "hidden"}});
  // Only track number 2 is heard; tracks 1 and 3 stay locked.
  g_scoreData.SetFlag(FLAG_BGM_HEARD + 2);
  MusicRoomScene scene;
  // On entry the first track shows, heard or not.
  EXPECT_EQ(TexturePixels(scene.captionTexture), TextOf(scene.captionTexture, "No.01 Locked first / one"));
  EXPECT_EQ(TexturePixels(scene.nowPlayingTexture), TextOf(scene.nowPlayingTexture, "Locked first"));
  // Moving onto the heard track redraws the caption as "No.02 <title> / <subtitle>" and hands the
  // comment field, escape codes included, to the renderer as written.
  Press(scene, {P1_DOWN});
  EXPECT_EQ(TexturePixels(scene.captionTexture), TextOf(scene.captionTexture, "No.02 Heard / two"));
  EXPECT_EQ(TexturePixels(scene.commentTexture),
            TextOf(scene.commentTexture, "\\cFF0000red\\e and not"));
  // The cursor reaches locked track 3, but the caption keeps track 2's texts.
  Press(scene, {P1_DOWN});
  EXPECT_EQ(scene.cursor, 2);
  EXPECT_EQ(TexturePixels(scene.captionTexture), TextOf(scene.captionTexture, "No.02 Heard / two"));
  Press(scene, {P1_A});
  EXPECT_TRUE(g_loaded.empty()) << "a locked track cannot be played";
}

TEST_F(MusicRoomSceneTest, PlaysAHeardTrackAndRestsConfirmAndBAfterwards) {
  MountMusic();
  MountHeardTracks(3);
  // Track 40 stands for the title music, already playing when the scene opens.
  LoadBgm(40);
  StartBgm();
  // Drops the load of 40 so only the scene's own loads are checked.
  g_loaded.clear();
  MusicRoomScene scene;
  Press(scene, {P1_DOWN});
  EXPECT_EQ(Step(scene, {P1_A}), kStay);
  EXPECT_EQ(g_loaded, std::vector<int>{1});
  // The playing music fades out first, stepping by -170 towards -10000, then stops and starts the
  // queued track behind it.
  ASSERT_EQ(g_bgmQueue.size(), 2u) << "the new track waits for the fade";
  EXPECT_EQ(g_bgmQueue.front().fadeStep, -170);
  EXPECT_EQ(g_bgmQueue.front().fadeTarget, -10000);
  EXPECT_TRUE(g_bgmQueue.front().stopAtEnd);
  EXPECT_TRUE(g_bgmQueue.front().startNextAtEnd);
  EXPECT_EQ(TexturePixels(scene.nowPlayingTexture), TextOf(scene.nowPlayingTexture, "Track 1"));

  // Until the 60th frame after, neither another confirm nor B counts.
  Step(scene);
  Press(scene, {P1_DOWN});
  // Frames 4 to 59: A and B alternate, each followed by a release, so every one is a fresh press;
  // none of them loads a track or leaves.
  for (int frame = 4; frame < 60; frame += 2) {
    EXPECT_EQ(Step(scene, {frame % 4 == 0 ? P1_A : P2_B}), kStay) << frame;
    Step(scene);
  }
  EXPECT_EQ(g_loaded, std::vector<int>{1});
  // The 60th frame after the confirm takes player 2's A and loads track 2, where the cursor now
  // is.
  EXPECT_EQ(Step(scene, {P2_A}), kStay);
  EXPECT_EQ(g_loaded, (std::vector<int>{1, 2}));
}

TEST_F(MusicRoomSceneTest, LeavingFadesTheMusicOutAndTheTitleMusicComesBack) {
  MountMusic();
  MountHeardTracks(3);
  struct Case {
    const char* what;
    bool playFirst;
    uint8_t key;
  };
  const Case cases[] = {
      {"B", false, P1_B},
      {"Escape while the wait runs", true, DIK_ESCAPE},
  };
  // Each case restarts the title music and builds the scene in its own block, so the scene's
  // destructor runs before the checks after the block.
  for (const Case& c : cases) {
    ClearBgm();
    LoadBgm(40);
    StartBgm();
    ReleaseKeys();
    g_loaded.clear();
    {
      MusicRoomScene scene;
      // Plays track 1 first, so Escape comes while the 60-frame wait after a confirm is still
      // running.
      if (c.playFirst) {
        Press(scene, {P1_DOWN});
        Step(scene, {P1_A});
        Step(scene);
      }
      // Both keys leave; the music then fades with step -160 and stops, with nothing started after
      // it.
      EXPECT_EQ(Step(scene, {c.key}), kToTitle) << c.what;
      ASSERT_FALSE(g_bgmQueue.empty());
      EXPECT_EQ(g_bgmQueue.front().fadeStep, -160) << c.what;
      EXPECT_TRUE(g_bgmQueue.front().stopAtEnd) << c.what;
      EXPECT_FALSE(g_bgmQueue.front().startNextAtEnd) << c.what;
    }
    // Once the scene is gone the title music is loaded again and plays as the only queue entry.
    EXPECT_EQ(g_loaded.back(), 40) << c.what;
    EXPECT_EQ(g_bgmQueue.size(), 1u) << c.what;
    EXPECT_TRUE(g_bgmPlaying) << c.what;
  }
}

TEST_F(MusicRoomSceneTest, AnEmptyTableHasNothingToMoveToOrPlay) {
  MusicRoomScene scene;
  EXPECT_TRUE(scene.tracks.empty());
  for (uint8_t key : {P1_UP, P1_DOWN, P1_A}) EXPECT_EQ(Press(scene, {key}), kStay);
  EXPECT_EQ(scene.cursor, 0);
  EXPECT_TRUE(g_loaded.empty());
  // With no tracks the caption has no ink.
  EXPECT_FALSE(HasInk(TexturePixels(scene.captionTexture)));
  // Where the first row would be drawn, the background picture shows at the same texel.
  EXPECT_EQ(At(100, 95), (Texel{1, 100, 95})) << "no rows";
  EXPECT_EQ(Step(scene, {P1_B}), kToTitle);
}

TEST_F(MusicRoomSceneTest, TheFrameShowsTheRowsOfTheTracks) {
  MountHeardTracks(3);
  MusicRoomScene scene;
  Press(scene, {P1_DOWN});
  Step(scene);
  // Row i starts at y = 90 + 18i; the selected row is opaque.
  const Sample samples[] = {
      {"background", 5, 470, {1, 5, 470}},
      {"scene title", 12, 12, {2, 2, 36}},
      {"dot of the selected row", 82, 108 + 12, {2, 152, 12}},
      {"last digit of its number: 2", 70, 108 + 4, {2, 35, 3}},
      {"first digit of its number: 0", 55, 108 + 4, {2, 4, 3}},
      {"cursor arrow", 35, 108 + 5, {2, 170, 5}},
      {"no fourth row", 82, 144 + 12, {1, 82, 156}},
      {"now-playing label", 305, 25, {2, 5, 21}},
  };
  ExpectSamples(samples);
  // The other rows show at half opacity over the background.
  EXPECT_NE(At(82, 90 + 12), (Texel{2, 152, 12}));
  EXPECT_NE(At(82, 90 + 12), (Texel{1, 82, 102}));
}

TEST_F(MusicRoomSceneTest, RunsWithoutItsTextTextures) {
  MountMusic();
  MountHeardTracks(3);
  // With texture creation failing, listTexture stays null, yet moving and confirming still load
  // track 1.
  platform::InjectFault("TextureCreate", -1);
  {
    MusicRoomScene scene;
    EXPECT_EQ(scene.listTexture, nullptr);
    Press(scene, {P1_DOWN});
    Step(scene, {P1_A});
    EXPECT_EQ(g_loaded, std::vector<int>{1});
  }
  // Faults are cleared, so later tests create textures again.
  platform::ClearFaults();
}

}  // namespace
