/*
 * Compares a run's outcome with its row using EXPECT checks, so a mismatch does not stop the
 * fields after it from being compared.
 */
#include "support/ScriptedRuns.h"

namespace testsupport {

void ExpectRunOutcome(const ScriptedRun& run, const RunOutcome& outcome, const std::set<int16_t>& uncounted) {
  EXPECT_EQ(outcome.command, run.command);
  EXPECT_EQ(outcome.actions, run.actions);
  std::map<int16_t, int> spawned = outcome.spawned;
  // A copy of the spawns has the uncounted actions erased before the two maps are compared.
  for (int16_t action : uncounted) spawned.erase(action);
  EXPECT_EQ(spawned, run.spawned);
  EXPECT_EQ(outcome.spirit, run.spirit);
  if (run.draws != kUncountedDraws) {
    EXPECT_EQ(outcome.draws, run.draws);
  }
}

}  // namespace testsupport
