#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

#include "battle/replay/ReplayRecorder.h"
#include "data/DefaultData.h"
#include "data/PlaceholderArt.h"
#include "engine/GameState.h"
#include "engine/data/Archive.h"
#include "frontend/MusicRoomScene.h"
#include "frontend/MusicTrackTable.h"
#include "frontend/NameEntryScene.h"
#include "frontend/OptionScene.h"
#include "frontend/ReplaySaveScene.h"
#include "frontend/ReplaySelectScene.h"
#include "frontend/ResultListScene.h"
#include "frontend/ScoreData.h"
#include "support/Png.h"
#include "support/ReplayFixture.h"
#include "support/StoryEndFixture.h"
#include "DefaultSetSceneTest.h"

namespace {

using testsupport::FixtureMatch;

// The menu screens and the name entry on the default data set. The default
// backgrounds are dark, so each screen's texts and pictures show as bright
// pixels in the band where the scene puts them.
class MenuScreensTest : public DefaultSetSceneTest {
 protected:
  static int Bright(int left, int top, int right, int bottom) {
    int count = 0;
    for (int y = top; y < bottom; ++y)
      for (int x = left; x < right; ++x) {
        const uint32_t p = Pixel(x, y);
        count += std::max({p >> 16 & 0xFF, p >> 8 & 0xFF, p & 0xFF}) >= 200;
      }
    return count;
  }

  // The cells of the placeholder face's `text` drawn at (x, y), each dot
  // `scale` pixels square, where the frame disagrees: a dot not bright or a
  // gap bright. 0 when the text shows there in its own shape.
  static int TextMismatches(int x, int y, std::string_view text, int scale) {
    int mismatches = 0;
    for (size_t i = 0; i < text.size(); ++i) {
      const uint8_t* rows = GlyphRows(text[i]);
      if (!rows) return -1;
      for (int row = 0; row < 7; ++row)
        for (int column = 0; column < 5; ++column) {
          const bool dot = (rows[row] >> (4 - column) & 1) != 0;
          const int px = x + (6 * static_cast<int>(i) + column) * scale;
          mismatches += dot != (Bright(px, y + row * scale, px + 1, y + row * scale + 1) != 0);
        }
    }
    return mismatches;
  }
};

// Every label of the set was drawn whole: no character it asked of the
// placeholder face was missing (a missing one is left blank).
TEST_F(MenuScreensTest, EveryLabelOfTheSetFindsItsGlyphs) { EXPECT_EQ(std::string(MissingGlyphs()), ""); }

TEST_F(MenuScreensTest, NameEntryAndReplayScreens) {
  // A ranking with a few names, and the new line half spelled.
  const uint8_t names[3][8] = {{10, 0, 19, 4, 100, 100, 100, 100}, {17, 4, 13, 100, 100, 100, 100, 100},
                               {28, 40, 30, 52, 53, 100, 100, 100}};
  g_scoreData.SelectBlock(g_selectedCharacter[0], g_difficulty);
  for (int k = 0; k < 3; ++k) std::copy(std::begin(names[k]), std::end(names[k]), g_scoreData.CurrentBlock().ranking[k].name);
  Player1().score = 8642;
  {
    NameEntryScene scene;
    for (uint8_t key : {P1_RIGHT, P1_A, P1_DOWN, P1_A, P1_RIGHT}) Press(scene, {key});
    EXPECT_GT(Bright(160, 10, 480, 42), 300) << "title";
    EXPECT_GT(Bright(80, 80, 580, 280), 600) << "ranking";
    EXPECT_GT(Bright(70, 300, 570, 380), 2000) << "grid";
    Save("name_entry.png");
  }

  // Replay save: the question, then the grid with a versus replay's line.
  ASSERT_TRUE(g_replayRecorder.Begin());  // today's date and a blank name
  g_replayRecorder.header.kind = 0;
  g_replayRecorder.header.characterA = 3;
  g_replayRecorder.match.characterB = 8;
  g_replayOffered = 255;
  {
    ReplaySaveScene scene;
    Step(scene);
    EXPECT_GT(Bright(190, 200, 450, 312), 500) << "question";
    Save("replay_save_question.png");
    Press(scene, {P1_A});
    for (uint8_t key : {P1_DOWN, P1_RIGHT, P1_A, P1_RIGHT, P1_A}) Press(scene, {key});
    EXPECT_GT(Bright(50, 100, 580, 150), 500) << "replay line";
    Save("replay_save_grid.png");
  }
  g_replayOffered = 0;

  // Replay select: a page of each kind of replay, then a story's matches.
  folder_.Write("replay\\mine.rep",
                testsupport::ReplayFileBytes(testsupport::StoryHeader(DIFFICULTY_HARD),
                                             {FixtureMatch(1), FixtureMatch(2), FixtureMatch(3), FixtureMatch(4),
                                              FixtureMatch(5), FixtureMatch(6), FixtureMatch(7)}));
  for (int number = 0; number < 6; ++number) {
    ReplayHeader header = number % 3 == 0   ? testsupport::VersusHeader(0)
                          : number % 3 == 1 ? testsupport::ArcadeHeader(static_cast<uint8_t>(number % 4))
                                            : testsupport::StoryHeader(DIFFICULTY_EASY);
    header.characterA = static_cast<uint8_t>(number + 2);
    header.name[0] = static_cast<uint8_t>(number);
    header.name[1] = static_cast<uint8_t>(26 + number);
    char name[32];
    std::snprintf(name, sizeof name, "replay\\replay%03d.rep", number * 7);
    folder_.Write(name, testsupport::ReplayFileBytes(header, {FixtureMatch(3)}));
  }
  g_replayListCursor = 0;  // the story of seven matches
  // The list deletes the fighters it finds; the fixture owns these.
  g_player1 = nullptr;
  g_player2 = nullptr;
  {
    ReplaySelectScene scene;
    ASSERT_EQ(scene.Count(), 7);
    for (int frame = 0; frame < 11; ++frame) Step(scene);
    EXPECT_GT(Bright(50, 80, 580, 248), 600) << "list";
    Save("replay_select.png");
    Press(scene, {P1_A});
    ASSERT_EQ(scene.inMatchList, 1);
    Press(scene, {P1_DOWN});
    EXPECT_GT(Bright(40, 220, 300, 420), 200) << "matches";
    Save("replay_select_matches.png");
  }
}

TEST_F(MenuScreensTest, OptionsMusicRoomAndRecords) {
  {
    OptionScene scene;
    for (int frame = 0; frame < 12; ++frame) Step(scene);
    for (uint8_t key : {P1_DOWN, P1_DOWN, P1_DOWN, P1_DOWN}) Press(scene, {key});
    EXPECT_GT(Bright(144, 64, 400, 288), 1500) << "items";
    EXPECT_GT(Bright(240, 64, 496, 96), 100) << "difficulty";
    EXPECT_GT(Bright(304, 192, 496, 250), 300) << "volumes";
    EXPECT_GT(Bright(100, 400, 600, 464), 200) << "help line";
    EXPECT_EQ(TextMismatches(104, 32 * 4 + 64 + 8, ">>", 2), 0) << "the cursor on the fifth item";
    Save("options.png");
  }
  // Every track heard but the last, which shows as locked.
  const std::vector<MusicTrack> table = LoadTrackTable();
  ASSERT_FALSE(table.empty());
  for (const MusicTrack& track : table) g_scoreData.SetFlag(FLAG_BGM_HEARD + track.number);
  g_scoreData.ClearFlag(FLAG_BGM_HEARD + table.back().number);
  {
    MusicRoomScene scene;
    for (uint8_t key : {P1_DOWN, P1_DOWN, P1_A}) Press(scene, {key});
    EXPECT_GT(Bright(80, 90, 602, 270), 100) << "rows";
    EXPECT_GT(Bright(64, 320, 576, 400), 300) << "caption and comment";
    EXPECT_EQ(TextMismatches(31, 18 * 2 + 90 + 1, ">", 2), 0) << "the arrow on the third row";
    Save("music_room.png");
  }
  {
    g_scoreData.SelectBlock(0, 0);
    ScoreBlock& block = g_scoreData.CurrentBlock();
    block.playCount = 12;
    block.clearCount = 3;
    block.bestCombo = 41;
    block.bestComboDamage = 5230;
    for (int card = 0; card < 6; ++card) {
      block.cardAttempts[card] = 4 + card;
      block.cardSuccesses[card] = card;
      block.cardBestBonus[card] = 1000 * card;
      block.cardSeen[card] = card % 2;
    }
    ResultListScene scene;
    Step(scene);
    EXPECT_GT(Bright(80, 20, 536, 44), 300) << "title, name and difficulty";
    EXPECT_GT(Bright(200, 74, 440, 170), 60) << "counters";
    EXPECT_GT(Bright(80, 200, 600, 430), 2000) << "ranking";
    Save("records.png");
    Press(scene, {P1_A});
    Step(scene);
    EXPECT_GT(Bright(10, 62, 630, 382), 3000) << "card lines";
    Save("records_cards.png");
  }
}

}  // namespace
