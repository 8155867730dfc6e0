// Feeds each input as a replay file. Whatever the bytes, the reader reads
// nothing outside the file and allocates no more than the file promises; a
// file the check refuses gives no header, no match and no game state, and one
// it passes loads every match it names, with values a battle can use. A
// valid replay read afterwards still gives exactly its own match.
#include <cstdint>
#include <cstring>
#include <vector>

#include "FuzzSupport.h"
#include "battle/BattleStatics.h"
#include "battle/replay/ReplayGameState.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/stages/StageCatalogue.h"
#include "engine/GameState.h"
#include "platform/Files.h"
#include "support/FighterStandIns.h"
#include "support/ReplayFixture.h"

namespace {

using fuzzsupport::Check;

constexpr const char* kInput = "replay\\input.rep";
constexpr const char* kValid = "replay\\valid.rep";

std::vector<std::vector<uint8_t>> Seeds() {
  using namespace testsupport;
  return {
      ReplayFileBytes(VersusHeader(1), {FixtureMatch(3)}),
      ReplayFileBytes(VersusHeader(kReplayNoHumanSide), {FixtureMatch(20)}),
      ReplayFileBytes(ArcadeHeader(2), {FixtureMatch(3), FixtureMatch(14), FixtureMatch(9)}),
      ReplayFileBytes(StoryHeader(0), {FixtureMatch(1), FixtureMatch(2)}),
  };
}

const testsupport::ReplayFixtureMatch& ValidMatch() {
  static const testsupport::ReplayFixtureMatch match = testsupport::FixtureMatch(22);
  return match;
}

void Use(const char* path, int16_t matchIndex) {
  std::strcpy(g_replayRecorder.fileName, path);
  g_replayMatchIndex = matchIndex;
}

// The game state a playback may leave: every value indexes its tables.
void CheckGameState() {
  Check(g_difficulty <= DIFFICULTY_EXTREME);
  Check(g_gameMode >= MODE_VS_CPU && g_gameMode <= MODE_ARCADE);
  Check(g_selectedCharacter[0] < kCharacterCount);
  if (g_gameMode == MODE_STORY) {
    Check(g_storyStage >= 1 && g_storyStage <= 7);
    Check(g_storyLives >= 0 && g_storyLives <= 3);
    return;
  }
  Check(g_selectedCharacter[1] < kCharacterCount);
  Check(IsCatalogueStage(g_stageId));
  for (int side = 0; side < 2; ++side)
    Check(g_palette[side] <= 1 && g_autoGuard[side] <= 1 && g_damageScaleIndex[side] <= 4 &&
          g_selectChoice1[side] <= 2 && g_selectChoice2[side] <= 2);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::StartHeadless();
  fuzzsupport::WriteSeeds(Seeds(), ".rep");
  static testsupport::FighterStandInScope standIns;
  platform::CreateFolder("replay");
  const std::vector<uint8_t> valid =
      testsupport::ReplayFileBytes(testsupport::VersusHeader(0), {ValidMatch()});
  fuzzsupport::WriteInput(kValid, valid.data(), valid.size());
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  fuzzsupport::WriteInput(kInput, data, size);
  const bool playable = CheckReplayFile({data, size});
  Check(ReplayRecorder::Validate(kInput) == playable);

  ReplayRecorder& r = g_replayRecorder;
  r.Reset();
  r.header.kind = 0xEE;
  Use(kInput, 1);
  Check(r.ReadHeader() == playable);
  if (!playable) {
    Check(r.header.kind == 0xEE);
    Check(!r.ReadMatch(0) && r.InputsExhausted());
    g_gameMode = 0;
    Check(!ApplyReplayHeader() && g_gameMode == 0);
  } else {
    const int count = r.header.matchCount;
    Check(count >= 1 && count <= kReplayMaxMatches);
    for (int i = 0; i < count; ++i) {
      Check(r.ReadMatch(i));
      const size_t held = r.inputs.size() + 2 * r.randoms.size() + r.commands.size() + 4 * r.events.size();
      Check(held <= size && r.events.size() % 2 == 0);
    }
    Check(!r.ReadMatch(count) && r.InputsExhausted());
    // Every match a playback can ask for, in order.
    for (int16_t next = 1; next <= count; ++next) {
      Use(kInput, next);
      Check(ApplyReplayHeader());
      CheckGameState();
      if (r.header.kind == kReplayKindVersus) break;
    }
  }

  Use(kValid, 1);
  Check(ApplyReplayHeader());
  Check(g_gameMode == MODE_VS_CPU && g_stageId == 22 && r.Streams() == ValidMatch().streams);
  return 0;
}
