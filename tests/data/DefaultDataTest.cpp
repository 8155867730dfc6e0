#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "battle/story/ScenarioScript.h"
#include "data/DefaultData.h"
#include "engine/GameState.h"
#include "engine/data/Archive.h"
#include "engine/data/ImageSet.h"
#include "engine/sound/Bgm.h"
#include "engine/sound/SoundEffectBank.h"
#include "engine/text/MessageWindow.h"
#include "platform/MessageBox.h"
#include "support/GraphicsFixture.h"
#include "support/SoundFixture.h"
#include "support/TempFolder.h"

namespace {

class DefaultDataTest : public testsupport::GraphicsTest {
 protected:
  testsupport::TempFolder folder_;
  testsupport::SoundLayer sound_;
};

// The set is read the way the game reads it: its own archives mounted under
// their names, each entry through its own reader.
TEST_F(DefaultDataTest, TheGameFindsEveryEntryThroughItsReader) {
  ASSERT_EQ(BuildDefaultData(folder_.Path()), DefaultDataResult::Built);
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

  for (const char* key : kCharacterKeys) {
    SCOPED_TRACE(key);
    ScenarioScript script;
    const std::string path = std::string("data\\character\\") + key + "\\" + key + ".sce";
    script.LoadFromArchive(path.c_str(), "datab");
    ASSERT_EQ(script.CountLines(300), 2);
    EXPECT_EQ(script.GetKind(300, 0), SCE_SET_V);
    EXPECT_EQ(script.GetValue(300, 0), 256);
    EXPECT_EQ(script.GetKind(300, 1), SCE_LINE_SELF);
    EXPECT_NE(script.GetText(300, 1), nullptr);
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

}  // namespace
