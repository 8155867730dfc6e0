#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterFactory.h"
#include "battle/objects/EffectManager.h"
#include "battle/story/ScenarioScript.h"
#include "data/DefaultData.h"
#include "data/fighters/PlaceholderFigure.h"
#include "data/fighters/PlaceholderFighter.h"
#include "engine/GameState.h"
#include "engine/Trig.h"
#include "engine/data/Archive.h"
#include "engine/data/ImageSet.h"
#include "engine/sound/Bgm.h"
#include "engine/sound/SoundEffectBank.h"
#include "engine/text/MessageWindow.h"
#include "frontend/CardList.h"
#include "frontend/MusicTrackTable.h"
#include "platform/MessageBox.h"
#include "support/BattleFixture.h"
#include "support/DefaultDataCopy.h"
#include "support/GraphicsFixture.h"
#include "support/Png.h"
#include "support/SoundFixture.h"
#include "support/TempFolder.h"
#include "support/TestFighter.h"

namespace {

class DefaultDataTest : public testsupport::GraphicsTest {
 protected:
  testsupport::TempFolder folder_;
  testsupport::SoundLayer sound_;
};

// The set is read the way the game reads it: its own archives mounted under
// their names, each entry through its own reader.
TEST_F(DefaultDataTest, TheGameFindsEveryEntryThroughItsReader) {
  ASSERT_TRUE(testsupport::CopyDefaultData(folder_.Path()));
  ArchiveRegistry holder;
  MountGameArchives();

  {
    MessageWindow window;
    EXPECT_NE(window.frameImages.GetTexture(0), nullptr);
    EXPECT_EQ(window.frameImages.images[0].width, uint32_t(MessageWindow::kFrameWidth));
    EXPECT_EQ(window.frameImages.images[0].height, uint32_t(MessageWindow::kFrameHeight));
  }
  // Every picture each scene asks for, in the sizes its drawing is laid out for.
  struct Pictures {
    const char* path;
    const char* mount;
    int count;
    std::vector<std::pair<int, std::pair<uint32_t, uint32_t>>> sizes;  // picture: width, height
  };
  const Pictures scenes[] = {
      {"data\\system\\logo.dat", "data", 1, {{0, {640, 480}}}},
      {"data\\system\\opening.dat", "data", 24,
       {{0, {64, 48}}, {1, {512, 128}}, {13, {32, 4}}, {14, {640, 480}}, {17, {512, 128}}, {21, {640, 1024}},
        {23, {640, 480}}}},
      {"data\\system\\title.dat", "data", 4, {{0, {640, 480}}, {1, {256, 256}}, {2, {512, 192}}, {3, {512, 32}}}},
      {"data\\system\\load.dat", "data", 1, {{0, {640, 480}}}},
      {"data\\system\\select.dat", "datab", 8, {{0, {640, 480}}, {2, {512, 1024}}, {5, {256, 176}}, {6, {224, 256}}}},
      {"data\\system\\selectchar.dat", "datab", 22, {{20, {512, 512}}, {21, {512, 1024}}}},
      {"data\\system\\selectbg.dat", "datab", 17, {{16, {256, 480}}}},
      {"data\\system\\battle.dat", "data", 11,
       {{0, {1024, 256}}, {1, {256, 256}}, {2, {256, 256}}, {3, {256, 64}}, {4, {512, 64}}, {5, {512, 128}},
        {7, {512, 128}}, {8, {256, 256}}, {9, {512, 128}}, {10, {256, 512}}}},
      {"data\\system\\result.dat", "data", 3, {{0, {640, 480}}, {1, {256, 256}}, {2, {256, 256}}}},
      {"data\\system\\staffroll.dat", "data", 23,
       {{0, {64, 48}}, {2, {64, 64}}, {7, {512, 256}}, {12, {512, 384}}, {16, {512, 256}}, {17, {640, 480}},
        {22, {64, 32}}}},
      {"data\\system\\replay.dat", "data", 3, {{0, {640, 480}}, {1, {512, 400}}, {2, {512, 240}}}},
      {"data\\system\\replay.dat", "datab", 3, {{0, {640, 480}}, {1, {512, 400}}, {2, {512, 240}}}},
      {"data\\system\\option.dat", "data", 3, {{0, {640, 480}}, {1, {256, 256}}, {2, {256, 128}}}},
      {"data\\system\\music.dat", "data", 2, {{0, {640, 480}}, {1, {256, 128}}}},
      {"data\\system\\resultlist.dat", "data", 4, {{0, {640, 480}}, {1, {256, 256}}, {2, {512, 240}}, {3, {128, 264}}}},
  };
  for (const Pictures& scene : scenes) {
    SCOPED_TRACE(scene.path);
    ImageSet set;
    set.Create(scene.count);
    set.Load(scene.path, scene.mount);
    for (int i = 0; i < scene.count; ++i) EXPECT_NE(set.GetTexture(i), nullptr) << "picture " << i;
    for (const auto& [index, size] : scene.sizes) {
      EXPECT_EQ(set.images[index].width, size.first) << "picture " << index;
      EXPECT_EQ(set.images[index].height, size.second) << "picture " << index;
    }
  }

  SoundEffectBank bank;
  bank.Load("wave\\se.dat", "data");
  ASSERT_EQ(bank.slots.size(), 64u);
  for (size_t number = 0; number < bank.slots.size(); ++number)
    EXPECT_NE(bank.slots[number], nullptr) << "system sound " << number;

  std::vector<int> tracks = {40, 41};
  for (int n = 0; n < 30; ++n) tracks.push_back(n);
  for (int track : tracks) {
    SCOPED_TRACE(track);
    LoadBgm(track);
    ASSERT_EQ(g_bgmQueue.size(), 1u);
    EXPECT_NE(g_bgmQueue.front().buffer, nullptr);
    EXPECT_EQ(g_bgmQueue.front().loopLength != 0, track != 41) << "loop points";
    ClearBgm();
  }
  // The music room lists every piece of music above, each one playable.
  const std::vector<MusicTrack> table = LoadTrackTable();
  ASSERT_EQ(table.size(), tracks.size());
  for (const MusicTrack& row : table) {
    EXPECT_NE(std::find(tracks.begin(), tracks.end(), row.number), tracks.end()) << int(row.number);
    EXPECT_FALSE(row.title.empty() || row.subtitle.empty() || row.comment.empty()) << int(row.number);
  }
  // A fighter whose story's cards are written lists the 25 card rounds of its
  // story in four difficulties each, in lines the records screen fits; the
  // others hold placeholders.
  for (int c = 0; c < kCharacterCount; ++c) {
    SCOPED_TRACE(kCharacterKeys[c]);
    const PlaceholderFighter* fighter = FindPlaceholderFighter(c);
    const std::vector<std::string> cards = ReadCardList(kCharacterKeys[c], CardListMount(c));
    EXPECT_EQ(cards.size(), fighter && fighter->storyCardList ? 100u : 16u);
    for (const std::string& name : cards) {
      EXPECT_FALSE(name.empty());
      EXPECT_LE(name.size(), 59u) << name;
    }
  }

  for (int c = 0; c < kCharacterCount; ++c) {
    const char* key = kCharacterKeys[c];
    SCOPED_TRACE(key);
    ScenarioScript script;
    const std::string path = std::string("data\\character\\") + key + "\\" + key + ".sce";
    script.LoadFromArchive(path.c_str(), "datab");
    ASSERT_EQ(script.CountLines(300), 2);
    EXPECT_EQ(script.GetKind(300, 0), SCE_SET_V);
    EXPECT_EQ(script.GetValue(300, 0), 256);
    EXPECT_EQ(script.GetKind(300, 1), SCE_LINE_SELF);
    EXPECT_NE(script.GetText(300, 1), nullptr);
    const PlaceholderFighter* fighter = FindPlaceholderFighter(c);
    if (!fighter || !fighter->storyOpponents) continue;
    // Every dialogue the story plays, the endings' pages 20 to 24, and a
    // quote against each opponent, the quote weights filling the whole chance.
    for (const StoryStageBlocks& stage : fighter->storyBlocks)
      for (int16_t block : {stage.first, stage.second, stage.third, stage.closing})
        if (block >= 0) {
          EXPECT_GT(script.CountLines(block), 0) << block;
        }
    for (int16_t block = 20; block <= 24; ++block) EXPECT_GT(script.CountLines(block), 0) << block;
    for (int16_t block = 100; block <= 109; ++block) EXPECT_GT(script.CountLines(block), 0) << block;
    for (int16_t block = 200; block < 200 + kCharacterCount; ++block) {
      int weights = 0;
      for (int16_t line = 0; line < script.CountLines(block); ++line)
        if (script.GetKind(block, line) == SCE_SET_V) weights += script.GetValue(block, line);
      EXPECT_EQ(weights, 256) << block;
    }
  }
  EXPECT_TRUE(platform::ShownMessages().empty());
}

// A folder with archives of someone else's is left alone; a folder that
// holds the default set gets it anew.
TEST_F(DefaultDataTest, OnlyTheDefaultSetIsEverReplaced) {
  folder_.Write("rk410bgm.dat", "user's music");
  EXPECT_EQ(BuildDefaultData(folder_.Path()), DefaultDataResult::KeptUsers);
  EXPECT_EQ(folder_.Read("rk410bgm.dat"), std::vector<uint8_t>(std::string_view("user's music").begin(),
                                                                std::string_view("user's music").end()));
  EXPECT_FALSE(folder_.Exists("rk410.dat"));
  EXPECT_FALSE(folder_.Exists(kDefaultDataMarker));

  testsupport::TempFolder ours;
  ASSERT_EQ(BuildDefaultData(ours.Path()), DefaultDataResult::Built);
  const std::vector<uint8_t> built = ours.Read("rk410.dat");
  ours.Write("rk410.dat", "stale");
  ASSERT_EQ(BuildDefaultData(ours.Path()), DefaultDataResult::Built);
  EXPECT_EQ(ours.Read("rk410.dat"), built);
}

// The tests play on the set the build wrote: it is what the generator writes
// now, byte for byte, so none of them plays on a stale set.
TEST_F(DefaultDataTest, TheBuildsSetIsWhatTheGeneratorWrites) {
  ASSERT_EQ(BuildDefaultData(folder_.Path()), DefaultDataResult::Built);
  testsupport::TempFolder copied;
  ASSERT_TRUE(testsupport::CopyDefaultData(copied.Path()));
  EXPECT_EQ(copied.Read(kDefaultDataMarker), folder_.Read(kDefaultDataMarker));
  for (const GameArchive& archive : kGameArchives)
    EXPECT_TRUE(copied.Read(archive.fileName) == folder_.Read(archive.fileName)) << archive.fileName;
}

// The effects as the game starts with them: the built set mounted, the
// patterns and pictures loaded at start-up, the camera at the stage's left.
class DefaultEffectsTest : public DefaultDataTest {
 protected:
  void SetUp() override {
    DefaultDataTest::SetUp();
    InitTrigTable();
    ASSERT_TRUE(testsupport::CopyDefaultData(folder_.Path()));
    MountGameArchives();
    g_effectManager.LoadEffect();
    g_cameraX = 160.0f;
    g_cameraY = 0.0f;
  }

  static size_t Live() { return g_effectManager.layers[0].size() + g_effectManager.layers[1].size(); }
  static void DrawBothLayers() {
    Frame([] {
      g_effectManager.DrawLayer(0);
      g_effectManager.DrawLayer(1);
    });
  }

  ArchiveRegistry archives_;
  testsupport::BattleStaticsScope statics_;
};

TEST_F(DefaultEffectsTest, EveryBehaviourHasAnAnimationWhosePicturesAreLoaded) {
  const EffectPatternTable& patterns = g_effectManager.patterns;
  ASSERT_FALSE(patterns.empty());
  EXPECT_NE(patterns[0], nullptr) << "every new effect binds pattern 0 first";
  for (int id = 1; id < 200; ++id) {
    const bool held = static_cast<size_t>(id) < patterns.size() && patterns[static_cast<size_t>(id)];
    EXPECT_EQ(held, Effect::HasBehaviour(id)) << "effect " << id;
  }
  for (size_t id = 0; id < patterns.size(); ++id) {
    if (!patterns[id]) continue;
    ASSERT_FALSE(patterns[id]->frames.empty()) << "effect " << id;
    for (const AnimationFrame& frame : patterns[id]->frames) {
      EXPECT_NE(g_effectManager.images->GetTexture(frame.image), nullptr) << "effect " << id;
      EXPECT_NE(frame.renderBlock, nullptr) << "effect " << id;
      EXPECT_GT(frame.duration, 0) << "effect " << id;
    }
  }
  EXPECT_TRUE(platform::ShownMessages().empty());
}

// Each effect alone, with all its children: something shows while it runs,
// and it is gone within a second, every frame it asks for found.
TEST_F(DefaultEffectsTest, EveryEffectShowsAndEndsWithinASecond) {
  for (size_t id = 1; id < g_effectManager.patterns.size(); ++id) {
    if (!g_effectManager.patterns[id]) continue;
    SCOPED_TRACE(id);
    const auto effect = static_cast<int16_t>(id);
    g_effectManager.Spawn(effect, 320, 200, id % 2 ? 1 : -1, static_cast<int8_t>(id % 2), 0, 0);
    bool shown = false;
    int updates = 0;
    for (; Live() != 0 && updates < 60; ++updates) {
      DrawBothLayers();
      shown = shown || Drawn() != testsupport::Box{};
      g_effectManager.Update();
    }
    EXPECT_TRUE(shown);
    EXPECT_EQ(Live(), 0u) << "still running after " << updates << " updates";
    g_effectManager.Clear();
  }
  EXPECT_TRUE(g_battleStatics.values.reportedMissingFrames.empty());
}

// A person looks at this one: hit sparks, guard sparks, a guard crush and
// rings a few frames after they were spawned, saved when VELMORA_SCREENSHOTS
// names a folder. Each shows at its place.
TEST_F(DefaultEffectsTest, TypicalEffectsScreenshot) {
  SetClearColour(0x20, 0x24, 0x30);
  constexpr uint32_t kBackground = 0x202430;
  constexpr int16_t kIds[] = {1, 2, 3, 5, 14, 15, 50, 51, 53, 55, 117, 124};
  for (int i = 0; i < 12; ++i) {
    const float x = 100.0f + 150.0f * static_cast<float>(i % 4);
    const float y = 360.0f - 140.0f * static_cast<float>(i / 4);
    g_effectManager.Spawn(kIds[i], x, y, 1, 1, 0, 0);
  }
  for (int update = 0; update < 4; ++update) g_effectManager.Update();
  DrawBothLayers();
  for (int i = 0; i < 12; ++i) {
    const int cx = 100 + 150 * (i % 4), cy = 60 + 140 * (i / 4);
    int lit = 0;
    for (int y = cy - 40; y < cy + 40; ++y)
      for (int x = cx - 40; x < cx + 40; ++x) lit += (Pixel(x, y) & 0xFFFFFF) != kBackground;
    EXPECT_GT(lit, 200) << "effect " << kIds[i];
  }
  if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
    EXPECT_TRUE(testsupport::SaveFramePng(std::string(folder) + "/effects.png"));
  }
}

// The frames the battle HUD reads: the name's two, the portrait's, and
// each card name's up to the story opponent's hardest difficulty, all
// showing the HUD's pictures after the shots'.
void ExpectHudActions(const PatternTable& table, uint16_t firstHudPicture) {
  const std::pair<int, int> hudActions[] = {{40, 2}, {41, 1}, {42, 9}, {47, 9}};
  for (const auto& [number, frames] : hudActions) {
    const PatternAction* action = FindAction(table, number);
    ASSERT_NE(action, nullptr) << "action " << number;
    EXPECT_GE(action->frames.size(), static_cast<size_t>(frames)) << "action " << number;
    EXPECT_GE(action->frames[0].image, firstHudPicture) << "action " << number;
  }
}

// A person looks at a sheet of each fighter's frames: standing, striking,
// casting, guarding, launched and lying, with a few of its shots.
struct Shown {
  int16_t action, frame;
  float x, y;
};

// What a fighter's files are checked against besides its class: the sounds
// its moves play (numbers below this), and its sheet.
struct FighterFilesRow {
  int character;
  size_t soundsPlayed;
  std::vector<Shown> shown;
};

const std::vector<FighterFilesRow>& FilesRows() {
  static const std::vector<FighterFilesRow> kRows = {
      {0, 13, {{0, 0, 70, 260}, {300, 3, 210, 260}, {301, 2, 350, 260}, {400, 9, 490, 260}, {303, 3, 70, 60},
               {150, 1, 210, 60}, {70, 3, 350, 100}, {99, 2, 490, 60}, {800, 2, 600, 330}, {811, 1, 600, 280},
               {824, 1, 600, 90}, {996, 0, 600, 180}}},
      {1, 21, {{0, 0, 70, 260}, {300, 3, 210, 260}, {301, 4, 350, 260}, {400, 6, 490, 260}, {303, 3, 70, 60},
               {150, 1, 210, 60}, {70, 3, 350, 100}, {99, 2, 490, 60}, {812, 1, 600, 330}, {811, 1, 600, 280},
               {828, 1, 600, 90}, {996, 0, 600, 180}}},
      {2, 12, {{0, 0, 70, 260}, {300, 3, 210, 260}, {301, 4, 350, 260}, {400, 6, 490, 260}, {303, 4, 70, 60},
               {150, 1, 210, 60}, {70, 3, 350, 100}, {99, 2, 490, 60}, {800, 0, 600, 330}, {805, 0, 600, 280},
               {809, 1, 600, 90}, {996, 0, 600, 180}}},
      {3, 17, {{0, 0, 70, 260}, {300, 4, 210, 260}, {301, 2, 350, 260}, {400, 3, 490, 260}, {303, 3, 70, 60},
               {150, 1, 210, 60}, {70, 3, 350, 100}, {99, 2, 490, 60}, {807, 1, 600, 330}, {845, 0, 600, 280},
               {837, 2, 600, 90}, {996, 0, 600, 180}}},
      {4, 25, {{0, 0, 70, 260}, {300, 3, 210, 260}, {301, 3, 350, 260}, {400, 5, 490, 260}, {303, 4, 70, 60},
               {150, 1, 210, 60}, {70, 3, 350, 100}, {99, 2, 490, 60}, {827, 1, 600, 330}, {819, 5, 600, 280},
               {808, 1, 600, 90}, {996, 0, 600, 180}}},
      {5, 17, {{0, 0, 70, 260}, {300, 1, 210, 260}, {301, 3, 350, 260}, {412, 3, 490, 260}, {303, 1, 70, 60},
               {150, 1, 210, 60}, {70, 3, 350, 100}, {99, 2, 490, 60}, {810, 0, 600, 330}, {804, 0, 600, 280},
               {905, 8, 600, 90}, {996, 0, 600, 180}}},
      {6, 23, {{0, 0, 70, 260}, {300, 2, 210, 260}, {301, 4, 350, 260}, {400, 5, 490, 260}, {303, 4, 70, 60},
               {150, 1, 210, 60}, {70, 3, 350, 100}, {99, 2, 490, 60}, {804, 1, 600, 330}, {821, 1, 600, 280},
               {806, 9, 600, 90}, {996, 0, 600, 180}}},
      {7, 15, {{0, 0, 70, 260}, {300, 2, 210, 260}, {301, 5, 350, 260}, {400, 9, 490, 260}, {303, 3, 70, 60},
               {150, 1, 210, 60}, {70, 3, 350, 100}, {99, 2, 490, 60}, {834, 30, 600, 330}, {822, 2, 600, 280},
               {806, 2, 600, 90}, {996, 0, 600, 180}}},
      {8, 24, {{0, 0, 70, 260}, {300, 2, 210, 260}, {301, 3, 350, 260}, {400, 5, 490, 260}, {303, 3, 70, 60},
               {150, 1, 210, 60}, {70, 2, 350, 100}, {99, 2, 490, 60}, {800, 1, 600, 330}, {806, 1, 600, 280},
               {808, 6, 600, 90}, {996, 0, 600, 180}}},
      {9, 34, {{0, 0, 70, 260}, {300, 3, 210, 260}, {301, 6, 350, 260}, {400, 6, 490, 260}, {303, 3, 70, 60},
               {150, 1, 210, 60}, {70, 3, 350, 100}, {99, 2, 490, 60}, {800, 2, 600, 330}, {801, 5, 600, 280},
               {824, 1, 600, 90}, {996, 0, 600, 180}}},
      {10, 22, {{0, 0, 70, 260}, {300, 1, 210, 260}, {325, 7, 350, 260}, {406, 4, 490, 260}, {304, 4, 70, 60},
                {150, 1, 210, 60}, {70, 3, 350, 100}, {99, 2, 490, 60}, {803, 1, 600, 330}, {811, 1, 600, 280},
                {825, 13, 600, 90}, {996, 0, 600, 180}}},
  };
  return kRows;
}

void PrintTo(const FighterFilesRow& row, std::ostream* out) { *out << kCharacterKeys[row.character]; }

TEST(FighterFilesRows, EveryFighterWithDefaultDataHasARow) {
  for (const PlaceholderFighter& fighter : PlaceholderFighters()) {
    const bool listed = std::any_of(FilesRows().begin(), FilesRows().end(),
                                    [&](const FighterFilesRow& row) { return row.character == fighter.character; });
    EXPECT_TRUE(listed) << kCharacterKeys[fighter.character];
  }
}

// A fighter's files in the built set, read by its own class the way a battle
// loads it: the names, counts and mounts are the class's.
class FighterFilesTest : public DefaultDataTest, public ::testing::WithParamInterface<FighterFilesRow> {
 protected:
  void SetUp() override {
    DefaultDataTest::SetUp();
    ASSERT_TRUE(testsupport::CopyDefaultData(folder_.Path()));
    MountGameArchives();
  }
  const FighterRows& Rows() const { return *FindPlaceholderFighter(GetParam().character)->rows; }
  // The fighter's class with its files loaded in the first or second palette.
  static std::unique_ptr<Fighter> Loaded(int character, int8_t palette) {
    std::unique_ptr<Fighter> fighter = CreateFighter(character);
    fighter->palette = palette;
    fighter->LoadData();
    return fighter;
  }

  ArchiveRegistry archives_;
  testsupport::FighterTestScope scope_;
};

// The pictures in both palettes, the figure at the shared poses' size, every
// frame of the animations on a loaded picture; the portraits, each drawn
// whole at 512 by 512 by every screen; the sound bank with every sound its
// moves play.
TEST_P(FighterFilesTest, LoadThroughItsClass) {
  const FighterPictureNumbers numbers = PictureNumbersOf(Rows());
  std::array<uint32_t, 2> bodies = {};
  for (int8_t palette = 0; palette < 2; ++palette) {
    SCOPED_TRACE(palette);
    const std::unique_ptr<Fighter> fighter = Loaded(GetParam().character, palette);
    ImageSet& pictures = *fighter->imageSet;
    for (int i = 0; i < numbers.count; ++i) EXPECT_NE(pictures.GetTexture(i), nullptr) << "picture " << i;
    for (const FarPicture& far : Rows().farPictures)
      EXPECT_NE(pictures.GetTexture(far.number), nullptr) << "picture " << far.number;
    EXPECT_EQ(pictures.images[POSE_STAND].width, kPoseWidth);
    EXPECT_EQ(pictures.images[POSE_STAND].height, kPoseHeight);
    ASSERT_NE(pictures.palette, nullptr);
    bodies[static_cast<size_t>(palette)] = pictures.palette[FIGURE_BODY];

    const PatternTable& table = fighter->actions;
    for (size_t number = 0; number < table.size(); ++number) {
      if (!table[number]) continue;
      for (const PatternFrame& frame : table[number]->frames) {
        ASSERT_NE(pictures.GetTexture(frame.image), nullptr) << "action " << number;
        EXPECT_GT(frame.duration, 0) << "action " << number;
      }
    }
    EXPECT_NE(FindAction(table, 0), nullptr);
    EXPECT_NE(FindAction(table, 997), nullptr);
    ExpectHudActions(table, numbers.namePlate);

    for (int i = 0; i < fighter->portraitCount; ++i) {
      EXPECT_NE(fighter->portraits->GetTexture(i), nullptr) << "portrait " << i;
      EXPECT_EQ(fighter->portraits->images[i].width, 512u);
      EXPECT_EQ(fighter->portraits->images[i].height, 512u);
    }
    ASSERT_GE(fighter->sounds.slots.size(), GetParam().soundsPlayed);
    for (size_t number = 0; number < fighter->sounds.slots.size(); ++number)
      EXPECT_NE(fighter->sounds.slots[number], nullptr) << "sound " << number;
  }
  EXPECT_NE(bodies[0], bodies[1]) << "the two palettes tell a mirror match apart";
  EXPECT_TRUE(platform::ShownMessages().empty());
}

// Stages 1 to 7: two bands, the banner and the caption; 8 and 9 one
// full-screen picture; 10 three: as many as the class asks for, in the sizes
// the story overlay draws.
TEST_P(FighterFilesTest, StoryStagePicturesInTheSizesTheOverlayDraws) {
  const std::unique_ptr<Fighter> fighter = CreateFighter(GetParam().character);
  for (int stage = 1; stage <= 10; ++stage) {
    SCOPED_TRACE(stage);
    g_storyStage = static_cast<uint8_t>(stage);
    fighter->LoadStagePicture();
    const int count = fighter->stageImageCounts[stage - 1];
    ImageSet& pictures = *fighter->stagePortraits;
    for (int i = 0; i < count; ++i) ASSERT_NE(pictures.GetTexture(i), nullptr) << i;
    if (stage <= 7) {
      ASSERT_EQ(count, 4);
      const std::pair<uint32_t, uint32_t> sizes[] = {{1024, 32}, {1024, 32}, {640, 128}, {304, 80}};
      for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(pictures.images[i].width, sizes[i].first) << i;
        EXPECT_EQ(pictures.images[i].height, sizes[i].second) << i;
      }
    } else {
      for (int i = 0; i < count; ++i) {
        EXPECT_EQ(pictures.images[i].width, 640u) << i;
        EXPECT_EQ(pictures.images[i].height, 480u) << i;
      }
    }
  }
  EXPECT_TRUE(platform::ShownMessages().empty());
}

// A person looks at these: the fighter's sheet in the first palette, saved
// when VELMORA_SCREENSHOTS names a folder. Each figure shows at its place.
TEST_P(FighterFilesTest, Screenshot) {
  const std::unique_ptr<Fighter> fighter = Loaded(GetParam().character, 0);
  testsupport::TestFighter figure;
  figure.UsePattern(PlaceholderPatternActions(Rows()));
  figure.imageSet = fighter->imageSet;
  g_cameraX = 160.0f;
  g_cameraY = 0.0f;
  SetClearColour(0x20, 0x24, 0x30);
  Frame([&] {
    for (const Shown& s : GetParam().shown) {
      figure.SetAction(s.action);
      figure.SetFrame(s.frame);
      figure.x = s.x;
      figure.y = s.y;
      figure.facing = 1;
      figure.Draw();
    }
  });
  for (const Shown& s : GetParam().shown) {
    const int cx = static_cast<int>(s.x), feet = 420 - static_cast<int>(s.y);
    int lit = 0;
    for (int y = feet - 150; y < feet + 20; ++y)
      for (int x = cx - 60; x < cx + 60; ++x)
        if (x >= 0 && x < 640 && y >= 0 && y < 480) lit += (Pixel(x, y) & 0xFFFFFF) != 0x202430;
    EXPECT_GT(lit, 100) << "action " << s.action;
  }
  if (const char* folder = std::getenv("VELMORA_SCREENSHOTS")) {
    const std::string name = std::string(folder) + "/" + kCharacterKeys[GetParam().character] + ".png";
    EXPECT_TRUE(testsupport::SaveFramePng(name));
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFighter, FighterFilesTest, ::testing::ValuesIn(FilesRows()),
                         [](const ::testing::TestParamInfo<FighterFilesRow>& info) {
                           return std::string(kCharacterKeys[info.param.character]);
                         });

// Every fighter wears a colour of its own in its first palette.
TEST_F(DefaultDataTest, FightersStandApart) {
  ASSERT_TRUE(testsupport::CopyDefaultData(folder_.Path()));
  ArchiveRegistry holder;
  MountGameArchives();
  testsupport::FighterTestScope scope;
  std::vector<uint32_t> bodies;
  for (const PlaceholderFighter& data : PlaceholderFighters()) {
    std::unique_ptr<Fighter> fighter = CreateFighter(data.character);
    fighter->LoadData();
    ASSERT_NE(fighter->imageSet->palette, nullptr);
    const uint32_t body = fighter->imageSet->palette[FIGURE_BODY];
    EXPECT_EQ(std::count(bodies.begin(), bodies.end(), body), 0) << kCharacterKeys[data.character];
    bodies.push_back(body);
  }
}

}  // namespace
