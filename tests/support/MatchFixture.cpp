#include "support/MatchFixture.h"

#include <cstring>

#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/MatchSetUp.h"
#include "engine/GameState.h"
#include "support/ArchiveBuilder.h"
#include "support/GameStateReset.h"

namespace testsupport {

void MatchTest::SetUp() {
  ResetGameState();
  // The archive must mount before any fighter loads its data, so a failure ends SetUp.
  ASSERT_NE(MountArchive("datab.arc", "datab", {StandInPatternEntry()}), nullptr);
  g_battleScoreRecord = &record_;
}

void MatchTest::TearDown() {
  DeleteFighters();
  DeleteStageBackground();
  // Cleared here because record_ dies with the fixture.
  g_battleScoreRecord = nullptr;
  ResetGameState();
}

void MatchTest::UseReplay(const std::vector<uint8_t>& bytes, const char* name) {
  folder_.Write(name, bytes);
  // Copies at most one byte less than the field holds.
  std::strncpy(g_replayRecorder.fileName, name, sizeof g_replayRecorder.fileName - 1);
  // Match index 1 is the first match of the file.
  g_replayMatchIndex = 1;
}

}  // namespace testsupport
