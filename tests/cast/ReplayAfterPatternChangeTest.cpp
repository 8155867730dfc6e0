#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"
#include "support/BuiltCharacters.h"
#include "support/DefaultDataGame.h"
#include "support/MatchReplay.h"

// A replay file names its classes, not their animations: played back after a
// class's pattern data changed, the recorded presses meet other moves and the
// match drifts from its recording. It must still play to an end and go back
// to the replay list, whatever the class.
namespace {

using testsupport::BuiltCharacter;
using testsupport::DefaultDataGame;
using testsupport::MatchOutcome;

constexpr int kMaxFrames = 12000;

// A new version of the class's animations: every frame a tick longer and
// twice as hard, and every other action a frame shorter.
void ChangePatternData(Fighter& fighter) {
  bool shorten = false;
  for (auto& action : fighter.actions) {
    if (!action) continue;
    for (PatternFrame& frame : action->frames) {
      ++frame.duration;
      frame.damage = static_cast<uint16_t>(frame.damage * 2);
    }
    if (shorten && action->frames.size() > 1) action->frames.pop_back();
    shorten = !shorten;
  }
}

class ReplayAfterPatternChange : public testing::TestWithParam<BuiltCharacter> {};

TEST_P(ReplayAfterPatternChange, DriftsFromItsRecordingAndStillEndsInTheReplayList) {
  const int changed = GetParam().id;
  const auto cast = testsupport::BuiltCharacters();
  const int opponent = cast[static_cast<size_t>(changed + 1) % cast.size()].id;
  DefaultDataGame game;
  ASSERT_TRUE(game.ready());
  const testsupport::MatchPlan plan{MODE_VS_CPU, static_cast<uint8_t>(changed), static_cast<uint8_t>(opponent),
                                    DIFFICULTY_NORMAL, 3, 4100u + static_cast<uint32_t>(changed)};
  const MatchOutcome recorded = testsupport::RecordSavedMatch(plan, 1, kMaxFrames);
  ASSERT_EQ(recorded.code, testsupport::kToReplaySave);

  // The file started as the replay list starts it, with the class's new data
  // in place of what it was recorded with.
  const std::optional<MatchOutcome> played =
      testsupport::PlayBackReplayFile("replay\\replay000.rep", 77, kMaxFrames, 1, {}, [&] {
        ASSERT_EQ(g_player1->characterId, changed);
        ChangePatternData(*g_player1);
      });
  ASSERT_TRUE(played.has_value());

  EXPECT_EQ(played->code, testsupport::kToReplaySelect) << "back to the replay list";
  EXPECT_NE(played->digests, recorded.digests) << "the changed animations played as the recorded ones";
}

INSTANTIATE_TEST_SUITE_P(EveryClass, ReplayAfterPatternChange, testing::ValuesIn(testsupport::BuiltCharacters()),
                         [](const testing::TestParamInfo<BuiltCharacter>& info) {
                           return testsupport::CaseName(info.param);
                         });

}  // namespace
