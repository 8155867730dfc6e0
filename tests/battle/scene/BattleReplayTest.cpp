#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "BattleSceneFixture.h"
#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/BattleDigest.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "engine/input/KeyCodes.h"
#include "support/FrontEndSceneFixture.h"

namespace {

using Keys = testsupport::MatchDriver::Keys;
using testsupport::ReplayStreams;

// Two humans fight; the intro ends at frame 180. In the fight: F6 held for
// ten frames, F3 pressed once (one round each is left, so the first
// knock-out ends the match), infinite life on and off again; then player 1
// holds A from before a pause, opened and closed with its pause key, until
// after it, and from frame 300 strikes every 16 frames. Player 2 strikes
// every 23 frames (its standing or low attack drawn from the replay-safe
// numbers), but not around the pause, whose menu its A would confirm.
constexpr int kPauseOpen = 240;
constexpr int kPauseClose = 260;

Keys TwoHumans(int frame) {
  Keys keys;
  const bool holdsA = frame >= 215 && frame < 300;
  if (holdsA || (frame >= 300 && frame % 16 == 0)) keys.push_back(P1_A);
  if (frame % 23 == 0 && (frame < 200 || frame >= 300)) keys.push_back(P2_A);
  if (frame >= 190 && frame < 200) keys.push_back(DIK_F6);
  if (frame >= 200 && frame < 205) keys.push_back(DIK_F3);
  if (frame == 205) keys.push_back(DIK_F5);
  if (frame == 210) keys.push_back(DIK_F4);
  if (frame == kPauseOpen || frame == kPauseClose) keys.push_back(P1_PAUSE);
  return keys;
}

struct Recording {
  std::vector<BattleDigest> digests;
  ReplayStreams streams;
  SceneCode code = 0;
  int8_t winnerSide = -1;
};

class BattleReplay : public BattleSceneTest {
 protected:
  Recording Record(uint8_t mode, const testsupport::MatchDriver::Script& script) {
    SetUpBattle(mode, REPLAY_RECORD);
    Start();
    Recording recording;
    recording.code = driver->Run(6000, script);
    recording.digests = driver->digests;
    recording.streams = ReplayStreams::Copy();
    recording.winnerSide = scene().winnerSide;
    EndBattle();
    return recording;
  }

  // A fresh battle of new fighters, set to play `streams` back.
  void SetUpPlayback(uint8_t mode, const ReplayStreams& streams) {
    SetUpBattle(mode, REPLAY_PLAYBACK);
    streams.Restore();
  }
};

int KnockOutFrame(const std::vector<BattleDigest>& digests) {
  const auto ko = std::find_if(digests.begin(), digests.end(),
                               [](const BattleDigest& d) { return d.phase == BATTLE_PHASE_KO; });
  return ko == digests.end() ? -1 : ko->frameCounter;
}

TEST_F(BattleReplay, TwoHumansWithTrainingKeysAndAPauseReplayFrameByFrame) {
  const Recording recording = Record(MODE_VS_PLAYER, TwoHumans);
  ASSERT_EQ(recording.code, 0x2203) << "the end menu's first item ends the match";
  ASSERT_GT(KnockOutFrame(recording.digests), kPauseClose);

  // Paused frames left nothing in the streams: one input per human and
  // unpaused frame. The keys went in on their frames: F6 ten times, F3 once,
  // F5 and F4 once each.
  EXPECT_EQ(recording.streams.inputs.size(), 2 * recording.digests.size());
  EXPECT_EQ(recording.streams.events.size(), 2u * 13u);
  EXPECT_FALSE(recording.streams.randoms.empty());

  SetUpPlayback(MODE_VS_PLAYER, recording.streams);
  Start();
  EXPECT_EQ(driver->Run(6000), 0x2205) << "a playback ends at the knock-out and returns to the replay list";
  // Equal through the knock-out; at its end the playback leaves (END, then
  // the code) where the recording went on to the quotes.
  const std::vector<BattleDigest>& played = driver->digests;
  ASSERT_GE(played.size(), 2u);
  ASSERT_LE(played.size(), recording.digests.size());
  const size_t left = played.size() - 2;
  for (size_t i = 0; i < left; ++i) ASSERT_EQ(played[i], recording.digests[i]) << "frame " << i + 1;
  EXPECT_EQ(played[left].phase, BATTLE_PHASE_END);
  EXPECT_EQ(recording.digests[left].phase, BATTLE_PHASE_QUOTES);
  EXPECT_EQ(KnockOutFrame(played), KnockOutFrame(recording.digests));
  EXPECT_EQ(scene().winnerSide, recording.winnerSide);
}

// The fighters' own counters are kept as they stood when the pause opened
// and put back once its overlay has gone: a button held through a pause
// counts on, in the recording as in the playback, which never saw the pause.
TEST_F(BattleReplay, AButtonHeldThroughAPauseCountsTheSameInTheRecordingAndThePlayback) {
  const auto holdThroughPause = [](int frame) {
    Keys keys;
    if (frame >= 215 && frame < 300) keys.push_back(P1_B);
    if (frame == kPauseOpen || frame == kPauseClose) keys.push_back(P1_PAUSE);
    return keys;
  };
  // Player 1's B counter on each frame the fight logic ran, up to 100 of them
  // after the intro.
  const auto heldCounts = [this](const testsupport::MatchDriver::Script& script) {
    std::vector<int32_t> counts;
    for (int frame = 0; frame < 1000 && counts.size() < 280; ++frame) {
      const int32_t before = scene().frameCounter;
      driver->Frame(script ? script(frame) : Keys{});
      if (scene().frameCounter != before) counts.push_back(fighter(0).controller.buttonB);
    }
    return counts;
  };

  SetUpBattle(MODE_VS_PLAYER, REPLAY_RECORD);
  Start();
  const std::vector<int32_t> recorded = heldCounts(holdThroughPause);
  const ReplayStreams streams = ReplayStreams::Copy();
  EndBattle();
  ASSERT_EQ(recorded.size(), 280u);
  // Held for 25 fight frames before the pause opened and on after it: one
  // count from 1 without a break, the paused frames not counted.
  const auto first = std::find(recorded.begin(), recorded.end(), 1);
  ASSERT_NE(first, recorded.end());
  auto last = first;
  while (last + 1 != recorded.end() && *(last + 1) == *last + 1) ++last;
  EXPECT_GT(*last, kPauseOpen - 215);
  EXPECT_TRUE(std::all_of(last + 1, recorded.end(), [](int32_t n) { return n == 0; }));

  SetUpPlayback(MODE_VS_PLAYER, streams);
  Start();
  EXPECT_EQ(heldCounts({}), recorded);
}

// A file cut short inside a match ends the playback when its inputs run
// out, whether or not further matches were recorded.
TEST_F(BattleReplay, AMatchCutShortEndsThePlayback) {
  const Recording recording = Record(MODE_VS_PLAYER, TwoHumans);
  ReplayStreams cut = recording.streams;
  cut.inputs.resize(2 * 300);
  for (uint8_t mode : {MODE_VS_PLAYER, MODE_ARCADE}) {
    SCOPED_TRACE(testing::Message() << "mode " << int(mode));
    SetUpPlayback(mode, cut);
    g_replayMatchIndex = 2;  // match 1 of 3 is playing
    g_replayRecorder.header.matchCount = 3;
    g_replayRecorder.header.kind = mode == MODE_ARCADE ? kReplayKindArcade : kReplayKindVersus;
    Start();
    EXPECT_EQ(driver->Run(6000), 0x2205);
    // The last frame with inputs ends the match.
    ASSERT_EQ(driver->digests.size(), 301u);
    for (size_t i = 0; i < 299; ++i) ASSERT_EQ(driver->digests[i], recording.digests[i]) << "frame " << i + 1;
    EXPECT_EQ(driver->digests[299].phase, BATTLE_PHASE_END);
    EndBattle();
  }
  g_replayMatchIndex = 0;
}

}  // namespace
