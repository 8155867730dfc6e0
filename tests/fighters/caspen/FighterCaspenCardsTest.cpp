#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "CaspenDuel.h"
#include "battle/objects/AfterimageTrail.h"
#include "engine/Trig.h"
#include "support/DuelNotation.h"

namespace {

using namespace caspentest;

// "2N2D", then "236D" once the declaration is done: each of the player's
// cards by the round and the choice. The gauge pays 100 as the card starts
// (or as its rush enters frame 1), the spirit as its objects come out: the
// frame of each payment is kept.
TEST(FighterCaspenCards, DeclaredThenPlayed) {
  struct Case {
    int8_t roundsLeft;
    int16_t choice;
    int16_t card;
    int16_t gaugeFrame;  // the card's frame as the gauge paid
    int16_t spiritFrame;
    int16_t spirit;
    std::map<int16_t, int> objects;
  };
  const Case cases[] = {
      {2, 0, 700, 0, 5, 500, {{806, 1}, {827, 1}}},
      {2, 1, 703, 0, 12, 500, {{820, 1}, {808, 1}, {828, 1}}},
      {2, 2, 704, 1, 7, 500, {{809, 37}}},
      {1, 0, 705, 0, 5, 500, {{810, 1}, {832, 1}}},
      {1, 1, 708, 0, 12, 750, {{820, 1}, {811, 1}, {829, 1}}},
      {1, 2, 709, 1, 7, 500, {{814, 51}, {836, 1}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    Duel duel(500.0f);
    Caspen& f = duel.p1;
    f.skillGauge = 300.0f;
    f.roundsLeft = c.roundsLeft;
    (c.roundsLeft == 2 ? f.selectChoice1 : f.selectChoice2) = c.choice;
    for (uint8_t input : testsupport::DuelInputs("2 5 2 2D")) duel.Frame(input);
    ASSERT_EQ(f.action, 795);
    duel.PlayWhile(795);
    ASSERT_GT(f.cardTimer, 0);
    ASSERT_EQ(f.Spawned(997), 1);
    f.spirit = 1000;
    const float gauge = f.skillGauge;
    for (uint8_t input : testsupport::DuelInputs("2 3 6 6D")) duel.Frame(input);
    ASSERT_EQ(f.action, c.card);
    int16_t gaugeFrame = -1, spiritFrame = -1;
    int16_t spent = 0;
    for (int i = 0; i < 600 && f.action == c.card; ++i) {
      const float gaugeBefore = f.skillGauge;
      const int16_t spiritBefore = f.spirit;
      const int16_t frame = f.frameIndex;
      duel.Frame();
      if (gaugeBefore - f.skillGauge > 50.0f) gaugeFrame = frame == 0 ? f.frameIndex : frame;
      if (spiritBefore - f.spirit > 100) {
        spiritFrame = f.frameIndex;
        spent = static_cast<int16_t>(spiritBefore - f.spirit);
      }
    }
    // The first update ran with the card's selection.
    if (c.gaugeFrame == 0) gaugeFrame = gauge - f.skillGauge >= 100.0f ? 0 : gaugeFrame;
    EXPECT_EQ(gaugeFrame, c.gaugeFrame);
    EXPECT_EQ(spiritFrame, c.spiritFrame);
    EXPECT_EQ(spent, c.spirit);
    EXPECT_EQ(f.action, 0);
    std::map<int16_t, int> objects = f.SpawnCounts();
    objects.erase(997);
    EXPECT_EQ(objects, c.objects);
  }
}

// 795 declares as it enters 4: cut-in, card time, the ring at her feet;
// frames 9 and 10 play nine times in all.
TEST(FighterCaspenCards, Declaration) {
  Duel duel;
  Caspen& f = duel.p1;
  f.skillGauge = 450.0f;
  f.SetAction(795);
  int passes = 0;
  int16_t last = 0;
  for (int i = 0; i < 400 && f.action == 795; ++i) {
    duel.Frame();
    if (f.action == 795 && f.frameIndex == 9 && last != 9) ++passes;
    last = f.frameIndex;
  }
  EXPECT_EQ(passes, 9);
  EXPECT_GT(f.cardTimer, 1201);
  const std::vector<const Projectile*> rings = f.SpawnedOf(997);
  ASSERT_EQ(rings.size(), 1u);
  EXPECT_EQ(rings[0]->y, 0.0f);
}

// The story computer's cards by the difficulty d = 0..3: how many objects
// each puts out, and how often its repeated frames play.
struct StoryCardRun {
  int16_t card;
  bool air;
  int difficulty;
  std::map<int16_t, int> objects;
  int16_t next;  // the action it hands on to
};

void ExpectStoryCard(const StoryCardRun& c) {
  SCOPED_TRACE(testing::Message() << c.card << " at difficulty " << c.difficulty);
  InitTrigTable();
  Duel duel(300.0f);
  Caspen& f = duel.p1;
  g_difficulty = static_cast<uint8_t>(c.difficulty);
  if (c.air) StartFalling(f, 200.0f);
  f.SetAction(c.card);
  for (int i = 0; i < 1500 && f.action == c.card; ++i) duel.Frame();
  EXPECT_EQ(f.action, c.next);
  EXPECT_EQ(f.SpawnCounts(), c.objects);
}

TEST(FighterCaspenCards, StoryCardsByDifficulty) {
  const StoryCardRun runs[] = {
      // 752's pillars: six, twelve from the third difficulty on.
      {752, false, 0, {{908, 1}, {911, 1}, {909, 6}}, 0},
      {752, false, 1, {{908, 1}, {911, 1}, {909, 6}}, 0},
      {752, false, 2, {{908, 1}, {911, 1}, {909, 12}}, 0},
      {752, false, 3, {{908, 1}, {911, 1}, {909, 12}}, 0},
      // 751's stars come every 101 - 20 d updates of its barrage.
      {751, false, 0, {{907, 1}, {905, 2}, {906, 2}}, 0},
      {751, false, 1, {{907, 1}, {905, 2}, {906, 2}}, 0},
      {751, false, 2, {{907, 1}, {905, 3}, {906, 3}}, 0},
      {751, false, 3, {{907, 1}, {905, 5}, {906, 5}}, 0},
      // 753's stakes, 5 d + 15 at most.
      {753, false, 0, {{907, 1}, {912, 15}}, 0},
      {753, false, 1, {{907, 1}, {912, 20}}, 0},
      {753, false, 3, {{907, 1}, {912, 21}}, 0},
      // 760's fans: d + 7 of them, each of one 913 and 2 d + 2 of 914.
      {760, false, 0, {{913, 7}, {914, 14}}, 0},
      {760, false, 3, {{913, 10}, {914, 80}}, 0},
      // 761's: 4 d + 4 fans of 2 d + 4.
      {761, false, 0, {{913, 4}, {914, 16}}, 0},
      {761, false, 2, {{913, 12}, {914, 96}}, 0},
      // 763's: d + 4 fans of 2 d + 2.
      {763, true, 0, {{913, 4}, {914, 8}}, 0},
      {763, true, 3, {{913, 7}, {914, 56}}, 0},
      // 770's ring: six shots, eight from the third difficulty on.
      {770, false, 1, {{915, 6}}, 0},
      {770, false, 2, {{915, 8}}, 0},
      // 741: the flash and one lance, and its aura.
      {741, false, 0, {{910, 1}, {902, 1}, {900, 1}}, 0},
      // The flight: it dives on (735 at the top difficulty).
      {731, false, 0, {}, 732},
      {731, false, 2, {}, 732},
      {731, false, 3, {}, 735},
      {762, false, 1, {}, 763},
      // The hops.
      {720, false, 0, {}, 0},
      {721, false, 0, {}, 0},
  };
  for (const StoryCardRun& run : runs) ExpectStoryCard(run);
}

// The story computer's cards that trail an afterimage lay it every update,
// red but 721's blue; the others none.
TEST(FighterCaspenCards, StoryCardTrails) {
  constexpr uint32_t kRed = 0xFF0000;
  constexpr uint32_t kBlue = 0x0000FF;
  constexpr uint32_t kNone = 1;
  struct Case {
    int16_t card;
    uint32_t colour;
  };
  const Case cases[] = {{720, kRed},  {721, kBlue}, {731, kNone}, {732, kRed},  {734, kRed},
                        {735, kRed},  {741, kRed},  {751, kNone}, {752, kNone}, {753, kNone},
                        {760, kNone}, {761, kRed},  {762, kNone}, {763, kRed},  {770, kRed}};
  InitTrigTable();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.card);
    Duel duel(300.0f);
    Caspen& f = duel.p1;
    f.afterimage = std::make_unique<AfterimageTrail>(nullptr);
    f.SetAction(c.card);
    int updates = 0;
    for (; updates < 40 && f.action == c.card; ++updates) {
      f.afterimageTime = 0;
      f.afterimage->colour = kNone;
      f.UpdateAction();
      f.IntegrateMotion();
      if (c.colour == kNone) {
        EXPECT_EQ(f.afterimageTime, 0);
      } else {
        EXPECT_EQ(f.afterimageTime, 3) << "update " << updates;
        EXPECT_EQ(f.afterimage->colour, c.colour);
        EXPECT_EQ(f.afterimage->interval, 4);
      }
    }
    EXPECT_GT(updates, 3);
  }
}

// 741's flash frames 9 and 10 play (3 - d) x 2 times more (its second
// counter counts them); 731's hang plays 3 - d times more (its first).
TEST(FighterCaspenCards, RepeatsByDifficulty) {
  for (int16_t card : {741, 731}) {
    for (int d = 0; d <= 3; ++d) {
      SCOPED_TRACE(testing::Message() << card << " at difficulty " << d);
      Duel duel;
      Caspen& f = duel.p1;
      g_difficulty = static_cast<uint8_t>(d);
      f.SetAction(card);
      int16_t repeats = 0;
      for (int i = 0; i < 1500 && f.action == card; ++i) {
        duel.Frame();
        if (f.action == card) repeats = std::max(repeats, card == 741 ? f.moveCounter2 : f.moveCounter);
      }
      EXPECT_EQ(repeats, card == 741 ? (3 - d) * 2 : 3 - d);
    }
  }
}

// 732 and 735 dive in rings, with sparks from the third difficulty on.
TEST(FighterCaspenCards, StoryDiveSparksFromTheThirdDifficulty) {
  for (int d = 0; d <= 3; ++d) {
    SCOPED_TRACE(d);
    Duel duel;
    Caspen& f = duel.p1;
    g_difficulty = static_cast<uint8_t>(d);
    StartFalling(f, 150.0f);
    f.SetAction(d == 3 ? 735 : 732);
    for (int i = 0; i < 300 && f.action != 0; ++i) duel.Frame();
    const int rings = f.Spawned(819);
    EXPECT_GT(rings, 0);
    EXPECT_EQ(f.Spawned(903), d > 1 ? rings : 0);
  }
}

// The card delay: written as the card ends normally (a drawn wait, less
// for a harder difficulty), left as it was when the card is cut short; 770
// sets it at once as it fires, and the hops leave it.
TEST(FighterCaspenCards, CardDelay) {
  struct Case {
    int16_t card;
    int32_t from, to, step;  // the wait drawn in [from, to) - step x d; from -1: none
  };
  const Case cases[] = {{741, 60, 80, 20}, {751, 60, 100, 20}, {753, 60, 120, 20}, {760, 60, 100, 20},
                        {734, 100, 180, 30}, {720, -1, 0, 0}};
  for (const Case& c : cases) {
    for (int d : {0, 3}) {
      SCOPED_TRACE(testing::Message() << c.card << " at difficulty " << d);
      Duel duel;
      Caspen& f = duel.p1;
      g_difficulty = static_cast<uint8_t>(d);
      f.cpuCardDelay = -7;
      f.SetAction(c.card);
      for (int i = 0; i < 1500 && f.action == c.card; ++i) duel.Frame();
      if (c.from < 0) {
        EXPECT_EQ(f.cpuCardDelay, -7);
        continue;
      }
      EXPECT_GE(f.cpuCardDelay, c.from - c.step * d);
      EXPECT_LT(f.cpuCardDelay, c.to - c.step * d);
    }
  }
  // Cut short by a hit, the card leaves the delay.
  Duel duel;
  Caspen& f = duel.p1;
  f.cpuCardDelay = -7;
  f.SetAction(741);
  for (int i = 0; i < 20; ++i) duel.Frame();
  f.SetAction(50);
  duel.PlayWhile(50);
  EXPECT_EQ(f.cpuCardDelay, -7);
  // 770 sets 120 as it fires its ring, before it ends.
  f.SetAction(770);
  while (f.Spawned(915) == 0 && f.action == 770) duel.Frame();
  EXPECT_EQ(f.action, 770);
  EXPECT_EQ(f.cpuCardDelay, 120);
}

}  // namespace
