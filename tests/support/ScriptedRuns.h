#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <map>
#include <set>
#include <span>
#include <string>
#include <vector>

#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "support/DuelNotation.h"
#include "support/FighterDuel.h"

// Table runners for a class's duels (FighterDuel): a class lists its rows,
// the runner plays and checks them.
namespace testsupport {

// Draws a run does not count (where the run draws by the frame).
constexpr int kUncountedDraws = -1;

// A command put in from a start (DuelNotation), then left to play out for
// 240 frames against an opponent that stands still and is never hit.
struct ScriptedRun {
  std::string name;
  RunStart start;
  std::string inputs;
  uint8_t command;                 // recognised in the inputs' last frame
  std::vector<int16_t> actions;    // from that frame on, each once per stretch
  std::map<int16_t, int> spawned;  // projectiles by action
  int16_t spirit;                  // spent
  int draws;                       // synced random numbers (or kUncountedDraws)
};

// What a run left, against what its row says; spawns of the actions in
// `uncounted` are left out.
struct RunOutcome {
  uint8_t command;
  std::vector<int16_t> actions;
  std::map<int16_t, int> spawned;
  int16_t spirit;
  int draws;
};
void ExpectRunOutcome(const ScriptedRun& run, const RunOutcome& outcome, const std::set<int16_t>& uncounted);

template <class Duel>
void ExpectScriptedRuns(std::span<const ScriptedRun> runs, const std::set<int16_t>& uncountedSpawns = {}) {
  for (const ScriptedRun& run : runs) {
    SCOPED_TRACE(run.name);
    Duel duel(run.start);
    // The command is read in the frame that completes it.
    for (uint8_t input : DuelInputs(run.inputs)) duel.Frame(input);
    const uint8_t command = duel.p1.command;
    std::vector<int16_t> actions = {duel.p1.action};
    duel.Play({}, 240);
    for (int16_t a : duel.actions)
      if (a != actions.back()) actions.push_back(a);
    ExpectRunOutcome(run,
                     {command, actions, duel.p1.SpawnCounts(),
                      static_cast<int16_t>(run.start.spirit - duel.lowestSpirit), duel.Draws()},
                     uncountedSpawns);
  }
}

// The recogniser takes the first row that matches in its own order: the
// command read after `history`, frame by frame.
struct RecognisedCommand {
  const char* name;
  std::string history;
  uint8_t command;
};

template <class Duel>
void ExpectRecognisedCommands(std::span<const RecognisedCommand> cases) {
  for (const RecognisedCommand& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel;
    for (uint8_t input : DuelInputs(c.history)) {
      g_replayRecorder.PushInput(input);
      duel.p1.ReadInput();
    }
    EXPECT_EQ(duel.p1.command, c.command);
  }
}

// The story computer's card codes, which only its generator writes: the
// action one move selection starts from standing (or falling).
struct StoryCardCode {
  uint8_t code;
  bool air;
  int16_t action;  // 0 (or 9 in the air): nothing starts
  uint8_t difficulty = DIFFICULTY_NORMAL;
};

template <class Duel>
void ExpectStoryCardCodes(std::span<const StoryCardCode> cases) {
  for (const StoryCardCode& c : cases) {
    SCOPED_TRACE(testing::Message() << int{c.code} << (c.air ? " in the air" : "") << " at difficulty "
                                    << int{c.difficulty});
    Duel duel;
    g_difficulty = c.difficulty;
    if (c.air) StartFalling(duel.p1);
    duel.p1.command = c.code;
    duel.p1.SelectMove();
    EXPECT_EQ(duel.p1.action, c.action);
  }
}

}  // namespace testsupport
