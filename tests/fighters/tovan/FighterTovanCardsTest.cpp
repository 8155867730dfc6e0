#include <gtest/gtest.h>

#include <map>
#include <span>
#include <string>
#include <vector>

#include "TovanDuel.h"
#include "battle/objects/PatternFile.h"

namespace {

using namespace tovantest;

PatternFileAction* Find(std::vector<PatternFileAction>& actions, uint32_t number) {
  for (PatternFileAction& action : actions)
    if (action.number == number) return &action;
  return nullptr;
}

using CardRun = testsupport::CardRun<Duel>;

// Updates a pass through frames 10 and 11 of `action` takes.
int PassTicks(const Tovan& f, int16_t action) {
  const PatternAction* a = FindAction(f.actions, action);
  return a->Frame(10)->duration + a->Frame(11)->duration;
}

// Declared with 2N2D, then each card by 236D on its round's choice: what it
// spends and what it puts on the stage.
TEST(FighterTovanCards, DeclareThenFireEachCard) {
  struct Case {
    int16_t action;
    int8_t roundsLeft;
    int16_t choice1, choice2;
    bool air;
    std::map<int16_t, int> spawned;  // besides the card-time ring
    int spirit;                      // -1: 5 an update of eleven passes through frames 10 and 11
  };
  const std::map<int16_t, int> rain = {{950, 1}, {807, 3}, {809, 3}, {810, 2}};
  const std::map<int16_t, int> heavyRain = {{950, 1}, {828, 3}, {829, 3}, {830, 2}};
  const Case cases[] = {
      {700, 2, 0, 0, false, rain, 500},           {701, 1, 0, 0, false, heavyRain, 500},
      {702, 2, 1, 0, false, {{816, 1}}, -1},      {703, 1, 0, 1, false, {{819, 1}}, -1},
      {704, 2, 2, 0, false, {{814, 1}}, 500},     {705, 1, 0, 2, false, {{818, 1}}, 0},
      {706, 2, 0, 0, true, rain, 500},            {707, 1, 0, 0, true, heavyRain, 500},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    CardRun run;
    Tovan& f = run.duel.p1;
    for (uint8_t input : {D, N, D, static_cast<uint8_t>(D | Dt)}) run.Frame(input);
    ASSERT_EQ(f.action, 795);
    run.UntilStanding();
    ASSERT_GT(f.cardTimer, 0);
    EXPECT_EQ(f.skillGauge, 300.0f);  // the declaration itself costs nothing
    EXPECT_EQ(run.spent, 0);

    f.roundsLeft = c.roundsLeft;
    f.selectChoice1 = c.choice1;
    f.selectChoice2 = c.choice2;
    if (c.air) StartFalling(f);
    for (uint8_t input : {D, static_cast<uint8_t>(D | F), F, static_cast<uint8_t>(F | Dt)}) run.Frame(input);
    ASSERT_EQ(f.action, c.action);
    run.UntilStanding();
    EXPECT_EQ(f.action, 0);
    EXPECT_EQ(f.y, 0.0f);
    EXPECT_EQ(f.skillGauge, 200.0f);
    EXPECT_EQ(run.maxFreeze, 40);
    const int spirit = c.spirit >= 0 ? c.spirit : 5 * 11 * PassTicks(f, c.action);
    EXPECT_EQ(run.spent, spirit);
    std::map<int16_t, int> spawned = c.spawned;
    spawned[997] = 1;
    EXPECT_EQ(f.SpawnCounts(), spawned);
  }
}

// The rains fire one orb per pass for the first eight of their fourteen
// passes, cycling through their three orbs with the start directions 0..7,
// however long the frames last; the air forms hang until frame 12, then
// fall and land.
TEST(FighterTovanCards, RainsFireEightOrbsWhateverTheFrameLengths) {
  struct Case {
    int16_t action;
    std::vector<int16_t> orbs;
  };
  const Case cases[] = {
      {700, {807, 809, 810, 807, 809, 810, 807, 809}},
      {701, {828, 829, 830, 828, 829, 830, 828, 829}},
      {706, {807, 809, 810, 807, 809, 810, 807, 809}},
      {707, {828, 829, 830, 828, 829, 830, 828, 829}},
  };
  const uint16_t lengths[][3] = {{1, 1, 1}, {3, 5, 2}, {9, 1, 4}};
  for (const Case& c : cases) {
    for (const auto& length : lengths) {
      SCOPED_TRACE(testing::Message() << c.action << " frames " << length[0] << "/" << length[1] << "/" << length[2]);
      const bool air = c.action >= 706;
      CardRun run;
      Tovan& f = run.duel.p1;
      std::vector<PatternFileAction> actions = TovanPatternActions();
      PatternFileAction* card = Find(actions, static_cast<uint32_t>(c.action));
      ASSERT_NE(card, nullptr);
      for (int i = 0; i < 3; ++i) card->frames[static_cast<size_t>(10 + i)].head.duration = length[i];
      testsupport::ReplacePattern(f, actions);
      f.SetAction(c.action);
      if (air) f.y = 150.0f;
      int updates = 0;
      for (; updates < 1000 && f.action == c.action; ++updates) {
        const int16_t frameBefore = f.frameIndex;
        run.Frame();
        if (air && frameBefore < 12 && f.frameIndex < 12) {
          EXPECT_EQ(f.y, 150.0f);
        }
      }
      EXPECT_LT(updates, 1000);
      std::vector<int16_t> fired;
      std::vector<float> directions;
      for (const auto& object : f.projectiles->layers[1]) {
        if (object->action < 807 || object->action > 830 || object->action == 950) continue;
        fired.push_back(object->action);
        directions.push_back(object->SpawnF(0));
      }
      EXPECT_EQ(fired, c.orbs);
      EXPECT_EQ(directions, (std::vector<float>{0, 1, 2, 3, 4, 5, 6, 7}));
      EXPECT_EQ(f.y, 0.0f);
    }
  }
}

// A data set that lacks the card objects, whose card actions are cut short
// or whose objects have a single frame: every card still plays out and
// stands, and nothing reads beyond what the data holds.
TEST(FighterTovanCards, DamagedDataNeverBreaksACard) {
  struct Damage {
    const char* name;
    bool objectsMissing;
    size_t cardFrames;    // 0: as they are
    size_t objectFrames;  // 0: as they are
  };
  const Damage damages[] = {{"objects missing", true, 0, 0}, {"cards cut short", false, 3, 0},
                            {"objects of one frame", false, 0, 1}};
  for (const Damage& damage : damages) {
    std::vector<PatternFileAction> actions;
    for (const PatternFileAction& action : TovanPatternActions()) {
      const bool object = action.number >= 800;
      if (object && damage.objectsMissing) continue;
      actions.push_back(action);
      std::vector<PatternFileFrame>& frames = actions.back().frames;
      if (action.number >= 700 && action.number <= 707 && damage.cardFrames) frames.resize(damage.cardFrames);
      if (object && damage.objectFrames) frames.resize(damage.objectFrames);
    }
    for (int16_t action = 700; action <= 707; ++action) {
      SCOPED_TRACE(testing::Message() << damage.name << ", " << action);
      Duel duel(320.0f, false);
      Tovan& f = duel.p1;
      testsupport::ReplacePattern(f, actions);
      f.spirit = 1000;
      f.skillGauge = 300.0f;
      f.cardTimer = 2000;
      f.SetAction(action);
      if (action >= 706) f.y = 150.0f;  // the air forms are chosen only in the air
      int updates = 0;
      for (; updates < 400 && f.action == action; ++updates) duel.Frame();
      EXPECT_EQ(f.action, 0);
      for (int i = 0; i < 400; ++i) duel.Frame();
    }
  }
}

}  // namespace
