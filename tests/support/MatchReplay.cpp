/*
 * Records and plays back whole matches on the default data, with scene scripts that see each
 * frame's battle scene. SetUpGame puts a MatchPlan into the globals, and the caller sets the
 * replay state before SetUpMatch. PlayMatch then runs a fresh driver and collects its digests and
 * the fighters' final state. The Expect functions combine these: one records a saved versus match
 * and plays its file back, the other records a computer match without a file. That one copies its
 * replay streams and restores them into a second set-up for playback. Both compare the two
 * outcomes frame by frame.
 */
#include "support/MatchReplay.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "engine/input/KeyCodes.h"
#include "support/DefaultDataGame.h"

namespace testsupport {

MatchOutcome PlayMatch(const SceneScript& script, int maxFrames, const MatchDriver::Condition& until) {
  const HalfFrameRate halfRate;
  // Pixels are skipped as well as frames halved, for the length of this run.
  const PixelsSkipped noPixels;
  MatchDriver driver;
  driver.Start();
  MatchOutcome outcome;
  MatchDriver::Script keys;
  // The lambda holds driver and script by reference, and both outlive Run; with no script the keys
  // stay empty.
  if (script) keys = [&](int frame) { return script(driver.scene(), frame); };
  outcome.code = driver.Run(maxFrames, keys, until);
  outcome.digests = driver.digests;
  outcome.winnerSide = driver.scene().winnerSide;
  for (int side = 0; side < 2; ++side) {
    const Fighter& f = side == 0 ? *g_player1 : *g_player2;
    outcome.life[side] = f.health;
    outcome.roundsLeft[side] = f.roundsLeft;
    outcome.score[side] = f.score;
  }
  return outcome;
}

std::optional<MatchOutcome> PlayBackReplayFile(const char* path, uint32_t seed, int maxFrames, int index,
                                               const SceneScript& script, const std::function<void()>& afterSetUp) {
  DefaultDataGame::FreshStart(seed);
  g_replayState = REPLAY_PLAYBACK;
  std::snprintf(g_replayRecorder.fileName, sizeof g_replayRecorder.fileName, "%s", path);
  g_replayMatchIndex = static_cast<int16_t>(index);
  if (!DefaultDataGame::SetUpMatch()) return std::nullopt;
  // Runs after the fighters are loaded but before the first frame.
  if (afterSetUp) afterSetUp();
  return PlayMatch(script, maxFrames);
}

int KnockOutFrame(const std::vector<BattleDigest>& digests) {
  const auto ko = std::find_if(digests.begin(), digests.end(),
                               [](const BattleDigest& d) { return d.phase == BATTLE_PHASE_KO; });
  return ko == digests.end() ? -1 : ko->frameCounter;
}

void ExpectPlaybackInStep(const MatchOutcome& recorded, const MatchOutcome& played) {
  ASSERT_GE(played.digests.size(), 2u);
  ASSERT_LE(played.digests.size(), recorded.digests.size());
  // The final two digests of the playback are left out of the frame-by-frame check.
  const size_t same = played.digests.size() - 2;
  for (size_t i = 0; i < same; ++i) ASSERT_EQ(played.digests[i], recorded.digests[i]) << "frame " << i + 1;
  EXPECT_EQ(KnockOutFrame(played.digests), KnockOutFrame(recorded.digests));
  EXPECT_EQ(played.winnerSide, recorded.winnerSide);
  EXPECT_EQ(std::vector(played.life, played.life + 2), std::vector(recorded.life, recorded.life + 2));
  EXPECT_EQ(std::vector(played.roundsLeft, played.roundsLeft + 2),
            std::vector(recorded.roundsLeft, recorded.roundsLeft + 2));
}

MatchDriver::Keys OneRoundThenSave(const BattleScene& battle, int frame, uint8_t humans) {
  using Keys = MatchDriver::Keys;
  // The menus and quotes use side 0's keys when bit 0 is set, and side 1's otherwise, even when
  // `humans` is 0.
  const FightKeys& k = kFightKeys[humans & 1 ? 0 : 1];
  if (battle.paused) {
    if (battle.phase != BATTLE_PHASE_QUOTES) return {};
    if (battle.menuCursor == 1) return frame % 2 ? Keys{k.down} : Keys{};
    return frame % 2 ? Keys{k.a} : Keys{};
  }
  // The winner's lines, one press each.
  if (battle.phase == BATTLE_PHASE_QUOTES) return frame % 2 ? Keys{k.a} : Keys{};
  if (battle.phase != BATTLE_PHASE_FIGHT) return {};
  // F3 once as the fight begins: one round each, so the first knock-out ends
  // the match.
  if (battle.frameCounter < 200) return {DIK_F3};
  Keys keys;
  for (int side = 0; side < 2; ++side) {
    if (!(humans >> side & 1)) continue;
    // With two humans, side 1 plays the same clumsy sequence 41 frames ahead, so the two sides do
    // not mirror each other.
    const Keys own = ClumsyFighting(side, humans == 3 && side == 1 ? frame + 41 : frame);
    keys.insert(keys.end(), own.begin(), own.end());
  }
  return keys;
}

void SetUpGame(const MatchPlan& plan, uint32_t seed) {
  DefaultDataGame::FreshStart(seed);
  g_gameMode = plan.mode;
  g_difficulty = plan.difficulty;
  g_selectedCharacter[0] = plan.player1;
  g_selectedCharacter[1] = plan.player2;
  g_palette[1] = plan.player1 == plan.player2 ? 1 : 0;
  // Damage index 4 on both sides.
  g_damageScaleIndex[0] = g_damageScaleIndex[1] = 4;
  g_stageId = plan.stage;
}

void ExpectNoMissingFrames() {
  for (const auto& [owner, action] : g_battleStatics.values.reportedMissingFrames)
    ADD_FAILURE() << owner << " action " << action << " ran past its frames";
}

MatchOutcome RecordSavedMatch(const MatchPlan& plan, uint8_t humans, int maxFrames) {
  SetUpGame(plan, plan.seed);
  // The human side is 1 only when side 1 alone is human; 0, 1 and 3 give side 0.
  g_humanSide = humans == 2 ? 1 : 0;
  g_replayState = REPLAY_RECORD;
  MatchOutcome outcome;
  if (!g_replayRecorder.Begin() || !DefaultDataGame::SetUpMatch()) return outcome;
  outcome = PlayMatch(
      [humans](const BattleScene& battle, int frame) { return OneRoundThenSave(battle, frame, humans); }, maxFrames);
  // A failed save turns the code to 0, as a failed set-up does.
  if (outcome.code == kToReplaySave && !g_replayRecorder.Save()) outcome.code = 0;
  return outcome;
}

bool KnockedOut(const BattleScene& battle) {
  // Quotes or end, both of which come only after the knock-out.
  return battle.phase == BATTLE_PHASE_QUOTES || battle.phase == BATTLE_PHASE_END;
}

namespace {

// Neither side keeps more than a quarter of the full life while they fight,
// in the recording and its playback alike.
void QuarterLife(const BattleScene& battle) {
  // A quarter of full health, applied each fight frame before the keys.
  constexpr int16_t kLifeCap = Fighter::kFullHealth / 4;
  if (battle.phase != BATTLE_PHASE_FIGHT) return;
  // Life is only lowered to the cap, never raised.
  for (Fighter* f : {g_player1, g_player2})
    if (f->health > kLifeCap) f->health = kLifeCap;
}

}  // namespace

void ExpectComputerMatchPlaysBack(const MatchPlan& plan, int maxFrames) {
  SetUpGame(plan, plan.seed);
  // The computer sides act only while recording; the demo records without a
  // file.
  g_replayState = REPLAY_RECORD;
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  // No human side: F3 alone.
  const MatchOutcome recorded = PlayMatch(
      [](const BattleScene& battle, int frame) {
        QuarterLife(battle);
        return OneRoundThenSave(battle, frame, 0);
      },
      maxFrames, KnockedOut);
  // ASSERT stops here if there was no knock-out, before the later checks read the winner.
  ASSERT_GT(KnockOutFrame(recorded.digests), 0) << "the match ended in a knock-out";
  ExpectNoMissingFrames();
  // One round a side, so the loser has 0 rounds left.
  EXPECT_EQ(recorded.roundsLeft[recorded.winnerSide == 0 ? 1 : 0], 0);
  // The streams are copied before SetUpGame starts the second fresh game.
  const ReplayStreams streams = ReplayStreams::Copy();

  SetUpGame(plan, 77);
  // The set-up runs with replays off; only after it are the playback state and the copied streams
  // put in place.
  g_replayState = REPLAY_OFF;
  ASSERT_TRUE(DefaultDataGame::SetUpMatch());
  g_replayState = REPLAY_PLAYBACK;
  streams.Restore();
  const MatchOutcome played = PlayMatch(
      [](const BattleScene& battle, int) {
        QuarterLife(battle);
        return MatchDriver::Keys{};
      },
      maxFrames, KnockedOut);
  ExpectPlaybackInStep(recorded, played);
  // Score is compared here too, beyond what ExpectPlaybackInStep checks.
  EXPECT_EQ(std::vector(played.score, played.score + 2), std::vector(recorded.score, recorded.score + 2));
}

std::string DifficultyName(const testing::TestParamInfo<uint8_t>& info) {
  // The parameter value gives the test name, e.g. Difficulty2.
  return "Difficulty" + std::to_string(info.param);
}

void ExpectVersusMatchPlaysBackFromItsFile(const MatchPlan& plan, uint8_t humans, int maxFrames) {
  const MatchOutcome recorded = RecordSavedMatch(plan, humans, maxFrames);
  ASSERT_EQ(recorded.code, kToReplaySave);
  ASSERT_GT(KnockOutFrame(recorded.digests), 0) << "the match ended in a knock-out";
  ExpectNoMissingFrames();

  // Seed 77 and the default match index 1, the one match the recording wrote.
  const std::optional<MatchOutcome> played = PlayBackReplayFile("replay\\replay000.rep", 77, maxFrames);
  ASSERT_TRUE(played.has_value());
  EXPECT_EQ(g_gameMode, plan.mode);
  // A playback leaves for the replay list rather than the save.
  EXPECT_EQ(played->code, kToReplaySelect) << "back to the replay list";
  ExpectPlaybackInStep(recorded, *played);
}

}  // namespace testsupport
