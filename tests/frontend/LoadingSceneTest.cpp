#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterFactory.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/MatchSetUp.h"
#include "battle/stages/StageBackground.h"
#include "engine/GameState.h"
#include "engine/graphics/DGraphics.h"
#include "engine/Log.h"
#include "engine/sound/Bgm.h"
#include "frontend/LoadingScene.h"
#include "frontend/ScoreData.h"
#include "frontend/TitleScene.h"
#include "support/FighterStandIns.h"
#include "support/FrontEndSceneFixture.h"
#include "support/ReplayFixture.h"
#include "support/SoundWriter.h"

namespace {

using testsupport::FrontEndSceneTest;

// Picture code of the load screen. Finding it at the centre texel shows the load screen was
// presented.
constexpr uint8_t kLoadCode = 40;

class LoadingSceneTest : public FrontEndSceneTest {
 public:
  void SetUp() override {
    FrontEndSceneTest::SetUp();
    Mount("data", {{"data\\system\\load.dat", testsupport::CodedImageSet({{640, 480}}, kLoadCode)}});
    Mount("datab", {testsupport::StandInPatternEntry()});
    Mount("sound", {{"wave\\bgm\\sys00_op.wav",
                     testsupport::WavFile(testsupport::PcmFormat(1, 16, 22050), std::vector<uint8_t>(4096))}});
  }

  // player 1 of a story run already under way, at this stage.
  static void KeepStoryPlayer(int stage) {
    // Stands for player 1 kept from earlier matches. The stage is set on this fighter, and the
    // story cases expect the scene to follow it rather than g_storyStage, which is zeroed before
    // arrange runs.
    g_player1 = CreateFighter(2).release();
    g_player1->storyStage = static_cast<int8_t>(stage);
  }
  void WriteReplay(const std::vector<uint8_t>& bytes) {
    folder_.Write("replay\\replay000.rep", bytes);
    // Points the recorder at the written file, with g_replayMatchIndex at 1.
    std::strcpy(g_replayRecorder.fileName, "replay\\replay000.rep");
    g_replayMatchIndex = 1;
  }
};

TEST_F(LoadingSceneTest, SetsUpTheMatchThenGoesToTheBattleTheEndingOrBack) {
  struct Case {
    const char* what;
    int mode;
    uint8_t replayState;
    std::function<void(LoadingSceneTest&)> arrange;
    SceneCode code;
    bool fighters;  // both made
    bool stage;     // the background made
  };
  // Story stages 8 and 10 leave with a code other than the battle's and build no background, while
  // stage 7 battles. The arcade case stays on the battle path with the fighter at stage 1,
  // g_storyStage at 9 and a ladder of 10. An unreadable replay builds neither fighter. Stage 16
  // still builds both fighters but no background.
  const Case cases[] = {
      {"versus", MODE_VS_PLAYER, REPLAY_RECORD, nullptr, 0x2000, true, true},
      {"attract demo", MODE_DEMO, REPLAY_RECORD, nullptr, 0x2000, true, true},
      {"story, stage 7", MODE_STORY, REPLAY_RECORD, [](auto&) { KeepStoryPlayer(7); }, 0x2000, true, true},
      {"story, stage 8", MODE_STORY, REPLAY_RECORD, [](auto&) { KeepStoryPlayer(8); }, 0x1108, true, false},
      {"story, stage 10", MODE_STORY, REPLAY_RECORD, [](auto&) { KeepStoryPlayer(10); }, 0x1108, true, false},
      {"arcade keeps its ladder past 8", MODE_ARCADE, REPLAY_RECORD,
       [](auto&) {
         KeepStoryPlayer(1);
         g_storyStage = 9;
         g_arcadeStageCount = 10;
       },
       0x2000, true, true},
      {"a versus playback", MODE_VS_CPU, REPLAY_PLAYBACK,
       [](LoadingSceneTest& t) {
         t.WriteReplay(testsupport::ReplayFileBytes(testsupport::VersusHeader(1), {testsupport::FixtureMatch(3)}));
       },
       0x2000, true, true},
      {"a playback that cannot be read goes back to the replay list", MODE_VS_CPU, REPLAY_PLAYBACK,
       [](LoadingSceneTest& t) { t.WriteReplay({1, 2, 3}); }, 0x2205, false, false},
      {"a character without its class goes back to the title", MODE_VS_PLAYER, REPLAY_RECORD,
       [](auto&) { SetFighterStandIn(1, nullptr); g_selectedCharacter[1] = 1; }, 0x2202, false, false},
      {"a stage the catalogue lacks goes back to the title", MODE_VS_PLAYER, REPLAY_RECORD,
       [](auto&) { g_stageId = 16; }, 0x2202, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_gameMode = static_cast<uint8_t>(c.mode);
    g_replayState = c.replayState;
    g_storyStage = 0;
    g_stageId = 3;
    g_selectedCharacter[0] = 0;
    g_selectedCharacter[1] = 1;
    DeleteFighters();
    DeleteStageBackground();
    testsupport::FighterStandInScope standIns;
    // Runs after the resets, so a case's own globals win over them.
    if (c.arrange) c.arrange(*this);
    ClearBgm();
    OpenLog("log.txt");
    LoadingScene loading;
    EXPECT_EQ(loading.Update(), c.code);
    EXPECT_EQ(At(320, 240).picture, kLoadCode);
    EXPECT_EQ(g_player1 != nullptr && g_player2 != nullptr, c.fighters);
    EXPECT_EQ(g_stageBackground != nullptr, c.stage);
    // Leaving without a battle brings the title music back.
    EXPECT_EQ(g_bgmQueue.size(), c.code == 0x2205 || c.code == 0x2202 ? 1u : 0u);
    if (c.code == 0x2000) {
      EXPECT_EQ(loading.loaded, 1);
      // A second Update, with loaded already 1, returns the battle code again.
      EXPECT_EQ(loading.Update(), 0x2000);
      // The fighters' loading steps stand between the first two lines.
      const std::vector<uint8_t> bytes = folder_.Read("log.txt");
      const std::string log(bytes.begin(), bytes.end());
      // Lines end in CR LF. The tab after the first line starts the fighters' own steps, which sit
      // before the final LoadStage lines.
      EXPECT_TRUE(log.starts_with("LoadCharacter...\r\n\t")) << log;
      EXPECT_TRUE(log.ends_with("\r\n...OK\r\nLoadStage...\r\n...OK\r\n")) << log;
    }
  }
  OpenLog(nullptr);
}

TEST_F(LoadingSceneTest, APlaybackKeepsThePlayersSettingsAsideUntilTheTitle) {
  g_difficulty = DIFFICULTY_EASY;
  g_damageScaleIndex[0] = 0;
  g_autoGuard[1] = 1;
  // The header's difficulty, damage index and auto-guard differ from the values set above, so each
  // match must show the header's settings in force.
  ReplayHeader header = testsupport::ArcadeHeader(DIFFICULTY_EXTREME);
  WriteReplay(testsupport::ReplayFileBytes(header, {testsupport::FixtureMatch(3), testsupport::FixtureMatch(4)}));
  g_replayState = REPLAY_PLAYBACK;
  for (int match = 1; match <= 2; ++match) {
    LoadingScene loading;
    ASSERT_EQ(loading.Update(), 0x2000);
    EXPECT_EQ(g_difficulty, DIFFICULTY_EXTREME);
    EXPECT_EQ(g_damageScaleIndex[0], header.damageIndexA);
    EXPECT_EQ(g_autoGuard[1], 0);
  }
  // The title scene needs its own picture to be built. Building and destroying it is enough to put
  // the player's settings back.
  Mount("data", {{"data\\system\\title.dat", testsupport::CodedImageSet({{640, 480}})}});
  { TitleScene title; }
  EXPECT_EQ(g_difficulty, DIFFICULTY_EASY);
  EXPECT_EQ(g_damageScaleIndex[0], 0);
  EXPECT_EQ(g_autoGuard[1], 1);
}

TEST_F(LoadingSceneTest, AltEnterDoesNothingWhileLoading) {
  LoadingScene loading;
  ASSERT_TRUE(IsWindowed());
  // Alt+Enter with either Alt key, with a released frame in between, leaves the window mode
  // unchanged.
  Step(loading, {DIK_RETURN, DIK_LMENU});
  Step(loading);
  Step(loading, {DIK_RETURN, DIK_RMENU});
  EXPECT_TRUE(IsWindowed());
}

}  // namespace
