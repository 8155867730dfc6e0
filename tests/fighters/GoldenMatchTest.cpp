#include <gtest/gtest.h>

#include <algorithm>
#include <cinttypes>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/BattleDigest.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "engine/input/KeyCodes.h"
#include "support/BattleMatchDriver.h"
#include "support/DefaultDataGame.h"
#include "support/FrontEndSceneFixture.h"
#include "support/StoryRun.h"

namespace {

using testsupport::DefaultDataGame;
using testsupport::MatchDriver;

// Matches between computer fighters on the default data, kept with the digest
// of every frame they ran: any build, and any change to the battle that was
// not meant to change it, must play them to the same digests. A change that
// moves them on purpose rewrites the files in the same commit
// (VELMORA_REWRITE_GOLDEN=1 runs the test as the writer).
struct GoldenMatch {
  const char* name;
  uint8_t player1;
  uint8_t player2;
  uint8_t difficulty;
  uint8_t stage;
  uint32_t seed;
};

constexpr GoldenMatch kMatches[] = {
    {"tovan_pelka_d2", 0, 1, 2, 0, 700},
    {"pelka_tovan_d3", 1, 0, 3, 2, 701},
    {"pelka_pelka_d1", 1, 1, 1, 5, 702},
};

constexpr int kFrames = 4000;

std::string GoldenPath(const char* name, const char* kind = ".digests") {
  return std::string(VELMORA_GOLDEN_DIR) + "/" + name + kind;
}

bool Rewriting() { return std::getenv("VELMORA_REWRITE_GOLDEN") != nullptr; }

std::vector<uint64_t> Hashes(const std::vector<BattleDigest>& digests) {
  std::vector<uint64_t> hashes;
  for (const BattleDigest& digest : digests) hashes.push_back(digest.hash);
  return hashes;
}

std::vector<uint64_t> Play(const GoldenMatch& match) {
  DefaultDataGame::FreshStart(match.seed);
  g_gameMode = MODE_DEMO;
  g_difficulty = match.difficulty;
  g_selectedCharacter[0] = match.player1;
  g_selectedCharacter[1] = match.player2;
  g_palette[1] = match.player1 == match.player2 ? 1 : 0;
  g_stageId = match.stage;
  // The computer sides act only while recording; the demo records without a file.
  g_replayState = REPLAY_RECORD;
  std::vector<uint64_t> hashes;
  if (!DefaultDataGame::SetUpMatch()) return hashes;
  const testsupport::PixelsSkipped noPixels;
  MatchDriver driver;
  driver.Start();
  driver.Run(kFrames);
  return Hashes(driver.digests);
}

std::vector<uint64_t> ReadGolden(const std::string& path) {
  std::vector<uint64_t> hashes;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) hashes.push_back(std::strtoull(line.c_str(), nullptr, 16));
  return hashes;
}

void WriteGolden(const std::string& path, const std::vector<uint64_t>& hashes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  char line[20];
  for (uint64_t hash : hashes) {
    std::snprintf(line, sizeof line, "%016" PRIx64 "\n", hash);
    out << line;
  }
}

class GoldenMatchTest : public testing::TestWithParam<GoldenMatch> {};

TEST_P(GoldenMatchTest, PlaysToTheKeptDigests) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  const GoldenMatch& match = GetParam();
  const std::vector<uint64_t> played = Play(match);
  ASSERT_GT(played.size(), 1000u) << "the match did not get going";
  const std::string path = GoldenPath(match.name);
  if (Rewriting()) {
    WriteGolden(path, played);
    GTEST_SKIP() << "rewrote " << path;
  }
  const std::vector<uint64_t> kept = ReadGolden(path);
  ASSERT_FALSE(kept.empty()) << "no digests kept in " << path;
  for (size_t frame = 0; frame < std::min(kept.size(), played.size()); ++frame)
    ASSERT_EQ(kept[frame], played[frame]) << "first different digest at fight frame " << frame;
  EXPECT_EQ(kept.size(), played.size());
}

INSTANTIATE_TEST_SUITE_P(Matches, GoldenMatchTest, testing::ValuesIn(kMatches),
                         [](const testing::TestParamInfo<GoldenMatch>& info) { return std::string(info.param.name); });

// Recorded matches: a scripted human side (or two) on the default data,
// recorded the way the game records, the replay file kept beside the digest
// of every frame the recording ran. Each build records the script again and
// must get the same digests and the same file (but for its date), then plays
// the kept file back from another seed and must run through the same digests
// to the knock-out, where a playback leaves. Between them they take tovan and
// pelka to both sides, human and computer, through a pause with a button
// held across it, the training keys, a practice session with its keys and
// menu (practice keeps no replay file: its digests alone are kept), and
// tovan's first story stage (its playback reads the dialogue at skipping
// pace, so the playback's digests are kept too, and its fight must be the
// recording's). VELMORA_REWRITE_GOLDEN=1 rewrites them with the others.

using testsupport::FightKeys;
using testsupport::kFightKeys;

// A key held while the scene's frame counter lies in [from, to).
struct HeldKey {
  uint8_t key;
  int from, to;
};

struct Plan {
  uint8_t humans;  // bit 0: side 0, bit 1: side 1
  std::vector<HeldKey> held;
  int pauseAt = 0;          // frame counter from which the pause is opened (0: no pause)
  int pausedFor = 0;        // updates the menu then stays open
  uint8_t heldAcross = 0;   // a button held from before the pause to after it
  int leaveAt = 0;          // practice: frame counter from which the menu's last item ends it
};

struct RecordedMatch {
  const char* name;
  uint8_t mode;
  uint8_t player1, player2;
  uint8_t humanSide;  // versus the computer and practice
  uint8_t difficulty;
  uint8_t damageIndex;  // of both sides
  uint8_t stage;
  uint32_t seed;
  Plan plan;
};

void PrintTo(const RecordedMatch& match, std::ostream* out) { *out << match.name; }

// The human side(s) of a plan, frame by frame, from the scene as the last
// frame left it.
class Human {
 public:
  explicit Human(const Plan& plan)
      : plan_(plan), menuSide_(plan.humans & 1 ? 0 : 1), menu_(kFightKeys[menuSide_]) {}

  MatchDriver::Keys operator()(const BattleScene& battle, int frame) {
    MatchDriver::Keys keys;
    // The end menu after the winner's lines: its third item saves the replay.
    if (battle.paused && battle.phase == BATTLE_PHASE_QUOTES) {
      if (frame % 2) keys.push_back(battle.menuCursor == 1 ? menu_.down : menu_.a);
      return keys;
    }
    if (battle.phase == BATTLE_PHASE_QUOTES || battle.phase == BATTLE_PHASE_STORY_DIALOGUE) {
      if (frame % 8 == 0) keys.push_back(menu_.a);
      return keys;
    }
    for (const HeldKey& held : plan_.held)
      if (battle.frameCounter >= held.from && battle.frameCounter < held.to) keys.push_back(held.key);
    if (Menu(battle, keys)) return keys;
    if (battle.phase == BATTLE_PHASE_FIGHT)
      for (int side = 0; side < 2; ++side)
        if (plan_.humans >> side & 1) {
          // Two players keep out of step.
          const MatchDriver::Keys own = testsupport::ClumsyFighting(side, frame + 41 * side);
          keys.insert(keys.end(), own.begin(), own.end());
        }
    return keys;
  }

  bool PausedAndResumed() const { return stage_ == Stage::Closed || stage_ == Stage::Leaving; }
  // The frames the button held across the pause counted as the fight went
  // on: those before the pause, unless the pause lost them.
  int32_t CountOnResume() const { return countOnResume_; }

 private:
  // The pause: with the plan's button held for a while, Escape opens it; the
  // menu's cursor and (in practice) a setting move; Escape closes it again,
  // and the button is let go a while after the fight goes on. In practice a
  // second visit ends the session by the menu's last item. True while the
  // menu has the keys.
  bool Menu(const BattleScene& battle, MatchDriver::Keys& keys) {
    constexpr int kHeldBefore = 20, kHeldAfter = 30;
    switch (stage_) {
      case Stage::Before:
        if (plan_.pauseAt == 0 || battle.frameCounter < plan_.pauseAt || battle.phase != BATTLE_PHASE_FIGHT)
          return false;
        if (plan_.heldAcross) keys.push_back(plan_.heldAcross);
        if (!battle.paused) {
          if (++heldBefore_ > kHeldBefore) keys.push_back(DIK_ESCAPE);
          return true;
        }
        stage_ = Stage::Open;
        [[fallthrough]];
      case Stage::Open:
        // The menu still reads the keys while its overlay fades out.
        if (battle.paused || battle.pauseAlpha > 0) {
          if (plan_.heldAcross) keys.push_back(plan_.heldAcross);
          if (!battle.paused) return true;
          ++updates_;
          if (updates_ == 5) keys.push_back(menu_.down);
          if (updates_ == 9) keys.push_back(menu_.forward);
          if (updates_ >= plan_.pausedFor) keys.push_back(DIK_ESCAPE);
          return true;
        }
        stage_ = Stage::Closed;
        resumedAt_ = battle.frameCounter;
        countOnResume_ = HeldCount(*battle.fighters[menuSide_]);
        [[fallthrough]];
      case Stage::Closed:
        if (plan_.heldAcross && battle.frameCounter < resumedAt_ + kHeldAfter) keys.push_back(plan_.heldAcross);
        if (plan_.leaveAt == 0 || battle.frameCounter < plan_.leaveAt || battle.phase != BATTLE_PHASE_FIGHT)
          return false;
        if (!battle.paused) {
          keys.push_back(DIK_ESCAPE);
          return true;
        }
        stage_ = Stage::Leaving;
        updates_ = 0;
        [[fallthrough]];
      case Stage::Leaving:
        ++updates_;
        // Up from the first item wraps to the last, which ends practice.
        if (updates_ == 4) keys.push_back(menu_.up);
        if (updates_ == 8) keys.push_back(menu_.a);
        return true;
    }
    return false;
  }

  int32_t HeldCount(const Fighter& fighter) const {
    const Controller& c = fighter.controller;
    return plan_.heldAcross == menu_.a ? c.buttonA : plan_.heldAcross == menu_.b ? c.buttonB : c.buttonC;
  }

  enum class Stage { Before, Open, Closed, Leaving };
  const Plan& plan_;
  const int menuSide_;
  const FightKeys& menu_;
  Stage stage_ = Stage::Before;
  int heldBefore_ = 0;
  int updates_ = 0;
  int32_t resumedAt_ = 0;
  int32_t countOnResume_ = 0;
};

constexpr int kRecordedFrames = 9000;
constexpr SceneCode kToReplaySave = 0x2207;
constexpr SceneCode kToResult = 0xFF06;
constexpr SceneCode kToReplaySelect = 0x2205;
constexpr uint32_t kPlaybackSeed = 4242;
// The recording's date, which the kept file need not share.
constexpr size_t kDateAt = 8, kDateSize = 2;

bool KeepsReplay(const RecordedMatch& match) { return match.mode != MODE_PRACTICE; }

// Where the recording leaves with its replay made: the end menu's save, or
// the story stage's result.
SceneCode SavedReplayCode(const RecordedMatch& match) {
  return match.mode == MODE_STORY ? kToResult : kToReplaySave;
}

struct Recording {
  std::vector<BattleDigest> digests;
  SceneCode code = 0;
  bool pausedAndResumed = false;  // the plan's pause was opened and closed again
  int32_t countOnResume = 0;      // of the button held across it
  std::vector<uint8_t> file;
};

Recording Record(const RecordedMatch& match, const testsupport::TempFolder& folder) {
  DefaultDataGame::FreshStart(match.seed);
  g_gameMode = match.mode;
  g_humanSide = match.humanSide;
  g_difficulty = match.difficulty;
  g_selectedCharacter[0] = match.player1;
  g_selectedCharacter[1] = match.player2;
  g_palette[1] = match.player1 == match.player2 ? 1 : 0;
  g_damageScaleIndex[0] = g_damageScaleIndex[1] = match.damageIndex;
  g_stageId = match.stage;
  g_storyStage = 1;  // a story run from its first stage
  g_replayState = REPLAY_RECORD;
  Recording recording;
  if (!g_replayRecorder.Begin() || !DefaultDataGame::SetUpMatch()) return recording;
  const testsupport::PixelsSkipped noPixels;
  MatchDriver driver;
  Human human(match.plan);
  driver.Start();
  recording.code = driver.Run(kRecordedFrames, [&](int frame) { return human(driver.scene(), frame); });
  recording.digests = driver.digests;
  recording.pausedAndResumed = human.PausedAndResumed();
  recording.countOnResume = human.CountOnResume();
  if (KeepsReplay(match) && recording.code == SavedReplayCode(match) && g_replayRecorder.Save())
    recording.file = folder.Read("replay\\replay000.rep");
  return recording;
}

// The kept file played back from a fresh start on another seed, as the
// replay list starts it.
Recording PlayBack(const std::vector<uint8_t>& file, const testsupport::TempFolder& folder) {
  DefaultDataGame::FreshStart(kPlaybackSeed);
  folder.Write("replay\\replay900.rep", file);
  g_replayState = REPLAY_PLAYBACK;
  std::snprintf(g_replayRecorder.fileName, sizeof g_replayRecorder.fileName, "%s", "replay\\replay900.rep");
  g_replayMatchIndex = 1;
  Recording playback;
  if (!DefaultDataGame::SetUpMatch()) return playback;
  const testsupport::PixelsSkipped noPixels;
  MatchDriver driver;
  driver.Start();
  playback.code = driver.Run(kRecordedFrames);
  playback.digests = driver.digests;
  return playback;
}

std::vector<uint8_t> ReadBytes(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

void WriteBytes(const std::string& path, const std::vector<uint8_t>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

std::vector<uint8_t> Undated(std::vector<uint8_t> file) {
  if (file.size() >= kDateAt + kDateSize) std::fill_n(file.begin() + kDateAt, kDateSize, uint8_t{0});
  return file;
}

class GoldenReplayTest : public testing::TestWithParam<RecordedMatch> {};

// The digests `hashes` equal the file's; on a mismatch the first different
// frame is named.
void ExpectKeptDigests(const std::string& path, const std::vector<uint64_t>& hashes, const char* what) {
  const std::vector<uint64_t> kept = ReadGolden(path);
  ASSERT_FALSE(kept.empty()) << "no digests kept in " << path;
  for (size_t frame = 0; frame < std::min(kept.size(), hashes.size()); ++frame)
    ASSERT_EQ(kept[frame], hashes[frame]) << what << ": first different digest at fight frame " << frame;
  EXPECT_EQ(kept.size(), hashes.size()) << what;
}

// What a story fight shows frame by frame, outside its dialogue: a playback
// reads the dialogue at skipping pace, so only the fight is the same.
using testsupport::FightFrames;

TEST_P(GoldenReplayTest, RecordsAndPlaysBackToTheKeptFileAndDigests) {
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  const RecordedMatch& match = GetParam();
  const Recording recorded = Record(match, game.folder);
  ASSERT_GT(recorded.digests.size(), 1000u) << "the match did not get going";
  EXPECT_TRUE(recorded.pausedAndResumed) << "the script paused the battle and went on";
  EXPECT_GT(recorded.countOnResume, 20) << "the button held across the pause counts on after it";
  const bool story = match.mode == MODE_STORY;
  const auto knockOut = std::find_if(recorded.digests.begin(), recorded.digests.end(),
                                     [](const BattleDigest& d) { return d.phase == BATTLE_PHASE_KO; });
  if (KeepsReplay(match)) {
    ASSERT_EQ(recorded.code, SavedReplayCode(match)) << "the recording ends with its replay made";
    ASSERT_FALSE(recorded.file.empty());
    if (!story) {
      ASSERT_NE(knockOut, recorded.digests.end()) << "the match ended in a knock-out";
    }
  } else {
    ASSERT_NE(recorded.code, 0) << "practice was left by its menu";
  }
  const std::string digestPath = GoldenPath(match.name);
  const std::string replayPath = GoldenPath(match.name, ".rep");
  const std::string playbackPath = GoldenPath(match.name, ".playback.digests");
  if (Rewriting()) {
    WriteGolden(digestPath, Hashes(recorded.digests));
    if (KeepsReplay(match)) WriteBytes(replayPath, recorded.file);
    if (story) WriteGolden(playbackPath, Hashes(PlayBack(recorded.file, game.folder).digests));
    GTEST_SKIP() << "rewrote " << digestPath;
  }

  ExpectKeptDigests(digestPath, Hashes(recorded.digests), "the recording");
  if (!KeepsReplay(match)) return;
  const std::vector<uint8_t> keptFile = ReadBytes(replayPath);
  ASSERT_FALSE(keptFile.empty()) << "no replay kept in " << replayPath;
  EXPECT_EQ(Undated(recorded.file), Undated(keptFile)) << "the recording wrote another file";

  const Recording played = PlayBack(keptFile, game.folder);
  if (story) {
    EXPECT_EQ(played.code, kToResult) << "on to the stage result";
    ExpectKeptDigests(playbackPath, Hashes(played.digests), "the playback");
    EXPECT_EQ(FightFrames(played.digests), FightFrames(recorded.digests));
    return;
  }
  // Equal through the knock-out; where the recording went on to the quotes
  // and the end menu, the playback ends (its last two frames).
  EXPECT_EQ(played.code, kToReplaySelect) << "back to the replay list";
  const std::vector<uint64_t> kept = ReadGolden(digestPath);
  ASSERT_GE(played.digests.size(), 2u);
  const size_t same = played.digests.size() - 2;
  ASSERT_GT(same, static_cast<size_t>(knockOut - recorded.digests.begin())) << "the playback reached the knock-out";
  ASSERT_LE(same, kept.size());
  for (size_t frame = 0; frame < same; ++frame)
    ASSERT_EQ(played.digests[frame].hash, kept[frame]) << "the playback's first different digest at fight frame "
                                                      << frame << ": " << played.digests[frame];
}

const RecordedMatch kRecordedMatches[] = {
    // Tovan played against the computer's pelka: F3 leaves one round each,
    // the gauges go up and down, endless life comes and goes, and B is held
    // across a pause.
    {"tovan_human_vs_pelka", MODE_VS_CPU, 0, 1, 0, DIFFICULTY_HARD, 4, 0, 710,
     {0b01,
      {{DIK_F3, 190, 196}, {DIK_F6, 300, 315}, {DIK_F7, 400, 403}, {DIK_F5, 450, 451}, {DIK_F4, 700, 701}},
      600, 40, P1_B}},
    // The computer's tovan against pelka played from side 2, at the hardest.
    {"tovan_vs_pelka_human", MODE_VS_CPU, 0, 1, 1, DIFFICULTY_EXTREME, 4, 4, 711,
     {0b10, {{DIK_F3, 190, 196}, {DIK_F6, 260, 280}}, 520, 30, P2_B}},
    // Two players, pelka and tovan: F3 takes a round, F2 gives both back, F3
    // takes one again; C held across a pause.
    {"pelka_vs_tovan_two_players", MODE_VS_PLAYER, 1, 0, 0, DIFFICULTY_NORMAL, 4, 2, 712,
     {0b11, {{DIK_F3, 190, 196}, {DIK_F2, 400, 402}, {DIK_F3, 420, 430}, {DIK_F7, 440, 460}}, 850, 25, P1_C}},
    // Pelka's practice against tovan: the practice keys in turn, the
    // practice menu with a setting changed, and its last item to leave.
    {"pelka_practice_vs_tovan", MODE_PRACTICE, 1, 0, 0, DIFFICULTY_NORMAL, 2, 3, 713,
     {0b01,
      {{DIK_F1, 250, 252}, {DIK_F3, 300, 303}, {DIK_F3, 330, 331}, {DIK_F4, 360, 362}, {DIK_F5, 400, 402},
       {DIK_F6, 440, 442}, {DIK_F7, 480, 482}, {DIK_F2, 520, 522}, {DIK_F1, 700, 701}, {DIK_F8, 760, 762}},
      900, 30, P1_B, 1400}},
    // Tovan's first story stage against the story's own pelka: the scenes
    // read through, and A held across a pause in the fight.
    {"tovan_story_vs_pelka", MODE_STORY, 0, 1, 0, DIFFICULTY_NORMAL, 2, 0, 714, {0b01, {}, 1230, 20, P1_A}},
};

INSTANTIATE_TEST_SUITE_P(Recordings, GoldenReplayTest, testing::ValuesIn(kRecordedMatches),
                         [](const testing::TestParamInfo<RecordedMatch>& info) {
                           return std::string(info.param.name);
                         });

}  // namespace
