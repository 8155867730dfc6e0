// The checks every fighter's default animations share, one row a fighter.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "FighterPatternRow.h"
#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterFactory.h"
#include "battle/objects/PatternFile.h"
#include "data/fighters/PlaceholderFighter.h"
#include "engine/GameState.h"
#include "support/FighterDuel.h"
#include "support/TestFighter.h"

namespace {

constexpr const FighterPatternRow* kRows[] = {
    &kTovanPatternRow,
    &kPelkaPatternRow,
    &kDranetPatternRow,
    &kVoskaPatternRow,
    &kQuillaPatternRow,
    &kBerritPatternRow,
    &kCaspenPatternRow,
    &kNolwenPatternRow,
    &kFennarPatternRow,
    &kGaddoPatternRow,
    &kLotrinPatternRow,
};

// Flights every fighter plays the same way: the jumps, and the bounce after
// a slam, which gives back the landing's fall.
constexpr FlightCase kSharedFlights[] = {{6}, {7}, {8}, {204}, {205}, {206}, {89, -1500}};

class FighterPatternTest : public ::testing::TestWithParam<const FighterPatternRow*> {
 protected:
  const FighterPatternRow& Row() const { return *GetParam(); }
  const PlaceholderFighter& Data() const { return *FindPlaceholderFighter(Row().character); }
  const FighterRows& Rows() const { return *Data().rows; }
  PatternTable Table() const { return testsupport::TestPatternTable(PlaceholderPatternActions(Rows())); }
};

TEST(FighterPatternRows, EveryFighterWithDefaultDataHasARow) {
  for (const PlaceholderFighter& fighter : PlaceholderFighters()) {
    const bool listed = std::any_of(std::begin(kRows), std::end(kRows),
                                    [&](const FighterPatternRow* row) { return row->character == fighter.character; });
    EXPECT_TRUE(listed) << kCharacterKeys[fighter.character];
  }
  for (const FighterPatternRow* row : kRows) EXPECT_NE(FindPlaceholderFighter(row->character), nullptr);
}

TEST_P(FighterPatternTest, EveryActionHasTheFramesItsCodeNames) {
  testsupport::ExpectFramesNeeded(Table(), Row().needs);
}

// The table written to a ".pat" and read back through the game's reader
// comes out as it went in. A fighter may write one of the shared actions
// again in its own form: the later definition is the one read.
TEST_P(FighterPatternTest, RoundTripsThroughThePatternReader) {
  const std::vector<PatternFileAction> written = PlaceholderPatternActions(Rows());
  const std::vector<uint8_t> bytes = WritePatternFile(kPlaceholderPatternTableSize, written);
  PatternTable table;
  ASSERT_TRUE(ReadPatternFile(std::span<const uint8_t>(bytes), &table));
  EXPECT_EQ(table.size(), kPlaceholderPatternTableSize);
  for (auto it = written.begin(); it != written.end(); ++it) {
    const PatternFileAction& source = *it;
    const bool writtenAgain = std::any_of(std::next(it), written.end(),
                                          [&](const PatternFileAction& a) { return a.number == source.number; });
    if (writtenAgain) continue;
    SCOPED_TRACE(source.number);
    const PatternAction* action = FindAction(table, static_cast<int>(source.number));
    ASSERT_NE(action, nullptr);
    EXPECT_EQ(action->moveLevel, source.moveLevel);
    EXPECT_EQ(action->cancelLevel, source.cancelLevel);
    ASSERT_EQ(action->frames.size(), source.frames.size());
    for (size_t i = 0; i < source.frames.size(); ++i) {
      const PatternFileFrame& in = source.frames[i];
      const PatternFrame& out = action->frames[i];
      EXPECT_EQ(out.image, in.head.image);
      EXPECT_EQ(out.duration, in.head.duration);
      EXPECT_EQ(out.stateFlags, in.stateFlags);
      EXPECT_EQ(out.attackFlags, in.attackFlags);
      EXPECT_EQ(out.damage, in.damage);
      EXPECT_EQ(out.hitLevel, in.hitLevel);
      EXPECT_EQ(out.airHitAction, in.airHitAction);
      EXPECT_EQ(out.attackBoxes.size(), in.attackBoxes.size());
      EXPECT_EQ(out.hurtBoxes.size(), in.hurtBoxes.size());
    }
  }
  // A file cut short anywhere is refused, not read past its end.
  for (size_t cut : {size_t(3), bytes.size() / 2, bytes.size() - 1}) {
    PatternTable partial;
    EXPECT_FALSE(ReadPatternFile(std::span<const uint8_t>(bytes.data(), cut), &partial)) << cut;
  }
}

// Every frame shows one of the fighter's pictures; the fighter's own frames
// (but the HUD's, 40 to 47) draw the figure's poses, its objects' frames its
// shots.
TEST_P(FighterPatternTest, EveryFrameShowsAPictureOfItsOwn) {
  const FighterPictureNumbers pictures = PictureNumbersOf(Rows());
  const PatternTable table = Table();
  for (size_t number = 0; number < table.size(); ++number) {
    if (!table[number]) continue;
    const bool hud = number >= 40 && number <= 47;
    for (const PatternFrame& frame : table[number]->frames) {
      if (hud) {
        EXPECT_GE(frame.image, pictures.namePlate) << number;
        EXPECT_LT(frame.image, pictures.count) << number;
      } else if (number < 800) {
        EXPECT_LT(frame.image, POSE_END) << number;
      } else {
        EXPECT_GE(frame.image, POSE_END) << number;
        EXPECT_LT(frame.image, pictures.shotEnd) << number;
      }
    }
  }
}

// Shots that hit carry an attack box and a clash strength; visuals neither;
// the body attacks strike somewhere in their frames.
TEST_P(FighterPatternTest, ShotsHitAndClashVisualsDoNot) {
  const PatternTable table = Table();
  for (int16_t number : Row().shots) {
    const PatternAction* action = FindAction(table, number);
    ASSERT_NE(action, nullptr) << number;
    EXPECT_GT(action->moveLevel, 0) << number;
    EXPECT_FALSE(action->Frame(0)->attackBoxes.empty()) << number;
    EXPECT_NE(action->Frame(0)->attackFlags & ATTACK_PIERCING, 0u) << number;
  }
  for (int16_t number : Row().visuals) {
    const PatternAction* action = FindAction(table, number);
    ASSERT_NE(action, nullptr) << number;
    for (const PatternFrame& frame : action->frames) EXPECT_TRUE(frame.attackBoxes.empty()) << number;
  }
  for (int16_t number : Row().strikes) {
    const PatternAction* action = FindAction(table, number);
    ASSERT_NE(action, nullptr) << number;
    EXPECT_TRUE(std::any_of(action->frames.begin(), action->frames.end(),
                            [](const PatternFrame& frame) { return !frame.attackBoxes.empty(); }))
        << number;
  }
}

// The cancel ladder the move rules read: a connected normal gives way to a
// special, a special to a card, a guard only to the guard-cutting stock move.
TEST_P(FighterPatternTest, CancelLevelsFormTheLadder) {
  const PatternTable table = Table();
  testsupport::ExpectCancels(table, Row().cancels);
  auto state = [&](int16_t action, int frame) { return FindAction(table, action)->Frame(frame)->stateFlags; };
  // Free movement may be cancelled and guarded from; attacks' starts may not.
  EXPECT_NE(state(0, 0) & STATE_CANCELLABLE, 0u);
  EXPECT_NE(state(0, 0) & STATE_CAN_GUARD, 0u);
  EXPECT_EQ(state(300, 0) & STATE_CANCELLABLE, 0u);
  EXPECT_NE(state(150, 0) & STATE_CANCELLABLE, 0u) << "the guard cut needs it";
  EXPECT_NE(state(200, 0) & STATE_CANCELLABLE, 0u) << "dash attacks need it";
  // Hit reactions in the air allow an air recovery; the tumbles do not.
  EXPECT_EQ(state(70, 3) & STATE_NO_AIR_RECOVERY, 0u);
  EXPECT_NE(state(88, 2) & STATE_NO_AIR_RECOVERY, 0u);
}

// The fighter's class on its default animations, against one of its own.
class ClassDuel : public testsupport::DuelDriver {
 public:
  explicit ClassDuel(const PlaceholderFighter& data)
      : file_(testsupport::TestPatternFile(PlaceholderPatternActions(*data.rows))),
        p1(Made(data.character, 0)),
        p2(Made(data.character, 1)) {
    Begin(*p1, *p2, 320.0f);
  }
  void Frame() { RunFrame(*p1, *p2, 0); }

 private:
  std::unique_ptr<Fighter> Made(int character, int8_t side) const {
    std::unique_ptr<Fighter> fighter = CreateFighter(character);
    fighter->side = side;
    ReadPatternFile(std::span<const uint8_t>(file_), &fighter->actions);
    fighter->ResetForRound();
    return fighter;
  }
  // The table's bytes: made first, kept while the fighters live.
  std::vector<uint8_t> file_;

 public:
  std::unique_ptr<Fighter> p1;
  std::unique_ptr<Fighter> p2;
};

// Played on the class, whose code says when it takes off, how high it flies
// and which frame its landing sets: while in the air the fighter shows an
// airborne frame, so the animation never reaches its landing frames (or its
// end) before the fighter does.
TEST_P(FighterPatternTest, FramesOutlastTheFlightsOfTheClass) {
  std::vector<FlightCase> flights(std::begin(kSharedFlights), std::end(kSharedFlights));
  flights.insert(flights.end(), Row().flights.begin(), Row().flights.end());
  for (const FlightCase& flight : flights) {
    SCOPED_TRACE(flight.action);
    ClassDuel duel(Data());
    Fighter& fighter = *duel.p1;
    ASSERT_NE(FindAction(fighter.actions, flight.action), nullptr);
    fighter.SetAction(flight.action);
    fighter.Counter2() = flight.fallSpeed;
    int airborne = 0;
    int groundFrame = -1;  // the first frame shown in the air that stands on the ground
    for (int update = 0; update < 600 && fighter.action == flight.action; ++update) {
      duel.Frame();
      if (fighter.action != flight.action || fighter.y <= 0.0f) continue;
      ++airborne;
      if (groundFrame < 0 && (fighter.patternFrame->stateFlags & STATE_AIRBORNE) == 0)
        groundFrame = fighter.frameIndex;
    }
    EXPECT_GT(airborne, 0) << "never left the ground";
    EXPECT_EQ(groundFrame, -1) << "a frame on the ground shown in the air";
    EXPECT_NE(fighter.action, flight.action) << "never ended";
    // Handed on in the air (a climb into the next action), it goes on flying.
    if (fighter.y > 0.0f) {
      EXPECT_NE(fighter.patternFrame->stateFlags & STATE_AIRBORNE, 0u) << "ran out into " << fighter.action;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(EveryFighter, FighterPatternTest, ::testing::ValuesIn(kRows),
                         [](const ::testing::TestParamInfo<const FighterPatternRow*>& info) {
                           return std::string(kCharacterKeys[info.param->character]);
                         });

}  // namespace

void PrintTo(const FighterPatternRow* row, std::ostream* out) { *out << kCharacterKeys[row->character]; }
