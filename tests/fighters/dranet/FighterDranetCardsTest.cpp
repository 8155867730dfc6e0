#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "DranetDuel.h"

namespace {

using namespace dranettest;

// A card played from its start on her own table until she stands again,
// with the gauge and spirit to pay for it; each frame's spirit spending is
// summed and the longest freeze it put on the opponent kept.
struct CardPlay {
  explicit CardPlay(int16_t action, int8_t roundsLeft = 2, int16_t spirit = 1000) {
    Dranet& f = duel.p1;
    f.roundsLeft = roundsLeft;
    f.spirit = spirit;
    f.skillGauge = 300.0f;
    f.cardTimer = 1000;
    f.SetAction(action);
    for (int frame = 0; frame < 3000 && f.action != 0; ++frame) {
      const int16_t before = f.spirit;
      duel.Frame();
      if (f.spirit < before) spent += before - f.spirit;
      if (f.freezeTimePrevious > maxFreeze) maxFreeze = f.freezeTimePrevious;
      ++frames;
    }
  }
  Duel duel;
  int spent = 0;
  int frames = 0;
  int16_t maxFreeze = 0;
};

// The circling cards fire a pair an update in opposite directions, turning 5
// degrees a pair: 36 pairs, or 72 for the double one, which marks its card
// object as alive. The storms fire 29 and 45 volleys; the one with rain adds
// a shot from behind her to each.
TEST(FighterDranetCards, ShotCardsFireTheirWholeCount) {
  struct Case {
    int16_t action;
    int8_t roundsLeft;
    std::map<int16_t, int> spawned;
    int spirit;
    int16_t flash;
  };
  const Case cases[] = {
      {700, 2, {{803, 72}}, 360, 115},
      {701, 1, {{811, 144}}, 720, 116},
      {702, 2, {{801, 29}, {831, 29}}, 348, 115},
      {703, 1, {{802, 45}, {832, 45}, {833, 45}}, 540, 116},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    CardPlay play(c.action, c.roundsLeft);
    Dranet& f = play.duel.p1;
    EXPECT_EQ(f.action, 0);
    for (const auto& [object, count] : c.spawned) EXPECT_EQ(f.Spawned(object), count) << object;
    EXPECT_EQ(play.spent, c.spirit);
    EXPECT_EQ(f.skillGauge, 200.0f);
    EXPECT_EQ(play.maxFreeze, 40);
    EXPECT_EQ(f.cardObjectActive, c.action == 701 ? 1 : 0);
  }
}

// Each pair of the circling cards leaves from behind her hand in opposite
// directions, 5 degrees on from the last.
TEST(FighterDranetCards, CirclingPairsTurnFiveDegreesAPair) {
  CardPlay play(700);
  const std::vector<const Projectile*> shots = play.duel.p1.SpawnedOf(803);
  ASSERT_EQ(shots.size(), 72u);
  for (size_t i = 0; i < 72; i += 2) {
    const float heading = static_cast<float>(i / 2 * 5);
    EXPECT_EQ(shots[i]->SpawnF(0), heading) << i;
    EXPECT_EQ(shots[i + 1]->SpawnF(0), heading + 180.0f) << i;
  }
}

// A card started on little spirit still flashes and pays its gauge; its
// shots keep coming and break the spirit gauge.
TEST(FighterDranetCards, ACardOnLowSpiritFiresAllItsShotsAndBreaksTheGauge) {
  CardPlay play(702, 2, 30);
  Dranet& f = play.duel.p1;
  EXPECT_EQ(f.Spawned(801), 29);
  EXPECT_EQ(f.skillGauge, 200.0f);
  EXPECT_GT(f.spiritBreakTime, 0);
}

// The time cards flash only after frames 3 and 4 have played twice (the
// halt) or five times (the slow-down): the opponent freezes then, her
// spirit becomes the effect's level, the sign comes at the middle of the
// screen; the gauge follows her once the card is over.
TEST(FighterDranetCards, TimeCardsStartTheirEffectAfterTheirPasses) {
  struct Case {
    int16_t action;
    int8_t roundsLeft;
    int passes;
    int16_t freeze;
    int16_t sign, gauge, flash;
  };
  const Case cases[] = {{704, 2, 2, 100, 816, 818, 115},
                        {705, 2, 5, 40, 814, 815, 115},
                        {706, 1, 2, 100, 816, 818, 116},
                        {707, 1, 5, 40, 814, 815, 116}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Dranet& f = duel.p1;
    f.roundsLeft = c.roundsLeft;
    f.spirit = f.spiritPrevious = 700;
    f.spiritDelay = 10000;  // no refill meanwhile
    f.skillGauge = 300.0f;
    f.cardTimer = 1000;
    f.SetAction(c.action);
    int passes = 0;
    for (int frame = 0; frame < 500 && f.freezeTimePrevious == 0; ++frame) {
      const int16_t before = f.frameIndex;
      duel.Frame();
      if (f.frameIndex == 3 && before != 3) ++passes;
    }
    EXPECT_EQ(passes, c.passes);
    EXPECT_EQ(f.frameIndex, 5);
    // The flash's freeze holds the opponent this frame; the slow-down's own
    // freeze of every second frame takes over from the next.
    EXPECT_EQ(f.freezeTimePrevious, c.freeze);
    EXPECT_EQ(f.skillGauge, 200.0f);
    const std::vector<const Projectile*> signs = f.SpawnedOf(c.sign);
    ASSERT_EQ(signs.size(), 1u);
    EXPECT_EQ(signs[0]->x, 640.0f);
    EXPECT_EQ(signs[0]->y, 320.0f);
    EXPECT_EQ(signs[0]->keepRunning, 1);
    if (c.sign == 816) {
      EXPECT_EQ(f.haltActive, 1);
      EXPECT_EQ(f.haltLevel, 700);
    } else {
      EXPECT_EQ(f.slowDownLevel, 700);
    }
    // While the card plays the effect costs nothing.
    duel.Frame();
    EXPECT_EQ(f.spirit, 700);
    EXPECT_EQ(f.Spawned(c.gauge), 0);
    duel.PlayWhile(c.action);
    EXPECT_EQ(f.action, 0);
    EXPECT_EQ(f.Spawned(c.gauge), 1);
    duel.Frame();
    EXPECT_LT(f.spirit, 700);
  }
}

// A dranet that notes her own sounds and the system's as they are played.
struct ListeningDranet : Dranet {
  using Dranet::Dranet;
  void PlaySound(int id) override {
    heard.push_back("own " + std::to_string(id));
    Dranet::PlaySound(id);
  }
  void PlaySystemSound(int id) override {
    heard.push_back("system " + std::to_string(id));
    Dranet::PlaySystemSound(id);
  }
  std::vector<std::string> heard;
};

// The flash that starts a time effect sounds the card (system sound 23) and
// the effect (her own 9 or 10): the halts sound the card first, the
// slow-downs their own sound first.
TEST(FighterDranetCards, TimeCardsSoundCardAndEffectInTheirOwnOrder) {
  struct Case {
    int16_t action;
    int8_t roundsLeft;
    std::vector<std::string> heard;
  };
  const Case cases[] = {{704, 2, {"system 23", "own 9"}},
                        {705, 2, {"own 10", "system 23"}},
                        {706, 1, {"system 23", "own 9"}},
                        {707, 1, {"own 10", "system 23"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    testsupport::FighterDuel<ListeningDranet> duel;
    ListeningDranet& f = duel.p1;
    f.roundsLeft = c.roundsLeft;
    f.spirit = 700;
    f.skillGauge = 300.0f;
    f.cardTimer = 1000;
    f.SetAction(c.action);
    for (int frame = 0; frame < 500 && f.freezeTimePrevious == 0; ++frame) {
      f.heard.clear();
      duel.Frame();
    }
    EXPECT_EQ(f.heard, c.heard);
  }
}

// While the halt runs every normal attack becomes a burst of shots that act
// through the halt: five with two rounds left, eight with one; the crouching
// one always five.
TEST(FighterDranetCards, HaltBurstsThrowFiveOrEightShots) {
  struct Case {
    int16_t action;
    int8_t roundsLeft;
    int shots;
  };
  const Case cases[] = {{416, 2, 5}, {416, 1, 8}, {417, 1, 8}, {418, 1, 5}, {419, 2, 5}, {420, 1, 8}};
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " rounds left " << int{c.roundsLeft});
    Duel duel;
    Dranet& f = duel.p1;
    f.roundsLeft = c.roundsLeft;
    if (c.action >= 419) StartFalling(f, 150.0f);
    f.SetAction(c.action);
    const int draws = duel.Draws();
    duel.PlayWhile(c.action);
    const std::vector<const Projectile*> shots = f.SpawnedOf(836);
    ASSERT_EQ(shots.size(), static_cast<size_t>(c.shots));
    for (const Projectile* shot : shots) EXPECT_EQ(shot->keepRunning, 1);
    EXPECT_EQ(duel.Draws() - draws, c.action == 418 ? 0 : 2 * c.shots);
    EXPECT_EQ(f.spirit, 1000);
  }
}

}  // namespace
