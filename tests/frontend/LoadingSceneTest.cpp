#include <gtest/gtest.h>

#include "engine/GameState.h"
#include "engine/graphics/DGraphics.h"
#include "engine/sound/Bgm.h"
#include "frontend/LoadingScene.h"
#include "frontend/ScoreData.h"
#include "support/FrontEndSceneFixture.h"
#include "support/SoundWriter.h"

namespace {

using testsupport::FrontEndSceneTest;

constexpr uint8_t kLoadCode = 40;

class LoadingSceneTest : public FrontEndSceneTest {
 protected:
  void SetUp() override {
    FrontEndSceneTest::SetUp();
    Mount("data", {{"data\\system\\load.dat", testsupport::CodedImageSet({{640, 480}}, kLoadCode)}});
    Mount("sound", {{"wave\\bgm\\sys00_op.wav",
                     testsupport::WavFile(testsupport::PcmFormat(1, 16, 22050), std::vector<uint8_t>(4096))}});
  }
};

TEST_F(LoadingSceneTest, GoesToTheBattleOrAfterTheLastStoryStageToTheEnding) {
  struct Case {
    const char* what;
    int mode;
    uint8_t storyStage;
    uint8_t replayState;
    SceneCode code;
  };
  const Case cases[] = {
      {"versus", MODE_VS_PLAYER, 0, REPLAY_RECORD, 0x2000},
      {"attract demo", MODE_DEMO, 0, REPLAY_RECORD, 0x2000},
      {"story, stage 7", MODE_STORY, 7, REPLAY_RECORD, 0x2000},
      {"story, stage 8", MODE_STORY, 8, REPLAY_RECORD, 0x1108},
      {"story, stage 10", MODE_STORY, 10, REPLAY_RECORD, 0x1108},
      {"arcade keeps its ladder past 8", MODE_ARCADE, 10, REPLAY_RECORD, 0x2000},
      {"a story playback never reaches the ending", MODE_STORY, 8, REPLAY_PLAYBACK, 0x2205},
      {"a versus playback", MODE_VS_CPU, 0, REPLAY_PLAYBACK, 0x2000},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_gameMode = static_cast<uint8_t>(c.mode);
    g_storyStage = c.storyStage;
    g_replayState = c.replayState;
    ClearBgm();
    LoadingScene loading;
    EXPECT_EQ(loading.Update(), c.code);
    // Leaving for the replay list brings the title music back.
    EXPECT_EQ(g_bgmQueue.size(), c.code == 0x2205 ? 1u : 0u);
    EXPECT_EQ(At(320, 240).picture, kLoadCode);
    if (c.code == 0x2000) {
      EXPECT_EQ(loading.loaded, 1);
      EXPECT_EQ(loading.Update(), 0x2000);
    }
  }
}

TEST_F(LoadingSceneTest, AltEnterDoesNothingWhileLoading) {
  LoadingScene loading;
  ASSERT_TRUE(IsWindowed());
  Step(loading, {DIK_RETURN, DIK_LMENU});
  Step(loading);
  Step(loading, {DIK_RETURN, DIK_RMENU});
  EXPECT_TRUE(IsWindowed());
}

}  // namespace
