/*
 * SetUp mounts the two music files, sets a recorded story, zeros the run's bookkeeping, and makes
 * two test fighters that face each other as g_player1 and g_player2. TearDown undoes these steps
 * in reverse and destroys the fighters last.
 */
#include "support/StoryEndFixture.h"

#include "engine/GameState.h"
#include "engine/sound/Bgm.h"
#include "support/SoundWriter.h"

namespace testsupport {

namespace {

void ResetRunState() {
  g_storyLives = 0;
  g_storyContinues = 0;
  g_highScore = 0;
  g_rankingThreshold = 0;
  g_cardTimeLeftTotal = 0;
  g_cardTimeLimitTotal = 0;
  g_maxCombo = 0;
  g_replayOffered = 0;
  g_replayMatchIndex = 0;
  g_screenFadeAlpha = 0;
  g_screenFadeColour = 0;
}

}  // namespace

void StoryEndSceneTest::SetUp() {
  FrontEndSceneTest::SetUp();
  // 4,096 zero bytes of samples, shared by both files.
  const std::vector<uint8_t> tune = WavFile(PcmFormat(1, 16, 22050), std::vector<uint8_t>(4096));
  Mount("sound", {{"wave\\bgm\\sys00_op.wav", tune}, {"wave\\bgm\\sys99_ed.wav", tune}});
  g_gameMode = MODE_STORY;
  g_replayState = REPLAY_RECORD;
  ResetRunState();
  player1_ = std::make_unique<TestFighter>(0);
  player2_ = std::make_unique<TestFighter>(1);
  // Each fighter is set as the other's opponent before either is made a global player.
  player1_->SetOpponent(player2_.get());
  player2_->SetOpponent(player1_.get());
  g_player1 = player1_.get();
  g_player2 = player2_.get();
}

void StoryEndSceneTest::TearDown() {
  // The player globals are cleared before the fighters are destroyed, so no global is left
  // pointing at a freed fighter.
  g_player1 = nullptr;
  g_player2 = nullptr;
  ClearBgm();
  ResetRunState();
  FrontEndSceneTest::TearDown();
  player1_.reset();
  player2_.reset();
}

}  // namespace testsupport
