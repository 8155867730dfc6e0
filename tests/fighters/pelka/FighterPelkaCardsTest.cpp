#include <gtest/gtest.h>

#include <span>
#include <vector>

#include "PelkaDuel.h"
#include "battle/objects/PatternFile.h"
#include "data/fighters/pelka/PelkaPattern.h"
#include "engine/GameState.h"
#include "engine/Trig.h"

namespace {

using pelkatest::Duel;
using pelkatest::Pelka;

// Player 1 with the card's gauges full enough and its card timer running
// well past any card.
using CardDuel = testsupport::RunningCardRun<Duel>;

// Each of the player's cards: its flash freezes the opponent, what it costs
// of the card gauge and the spirit, what it puts on the stage once, and
// that it stands again at its end.
TEST(FighterPelkaCards, EachPlayerCardOpensPaysAndPutsOutItsObjects) {
  struct Case {
    int16_t action;
    std::vector<int16_t> through;
    float gauge;  // left of 300
    int spirit;   // spent; -1: till the gauge broke
    std::vector<std::pair<int16_t, int>> spawned;
  };
  const Case cases[] = {
      {700, {701}, 200.0f, -1, {{820, 1}, {809, 1}, {847, 1}}},
      {703, {}, 200.0f, 500, {{827, 1}, {846, 1}}},
      {705, {}, 200.0f, 500, {{834, 1}}},
      {706, {}, 200.0f, 500, {{835, 1}}},
      {707, {}, 300.0f, 500, {}},
      {708, {}, 300.0f, 500, {}},
      {714, {}, 300.0f, 500, {}},
      {715, {}, 300.0f, 500, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    CardDuel run;
    Pelka& f = run.duel.p1;
    EXPECT_LT(run.Run(c.action, c.through), 1200);
    EXPECT_EQ(f.action, ACTION_STAND);
    EXPECT_EQ(f.y, 0.0f);
    EXPECT_EQ(run.maxFreeze, 40);
    EXPECT_EQ(f.skillGauge, c.gauge);
    if (c.spirit >= 0) {
      EXPECT_EQ(run.spent, c.spirit);
    } else {
      EXPECT_EQ(run.duel.lowestSpirit, 0);
    }
    for (const auto& [object, count] : c.spawned) EXPECT_EQ(f.Spawned(object), count) << object;
  }
}

// The option cards leave the options their numbers; the orders spend spirit
// and the shot orders refill the options' shots.
TEST(FighterPelkaCards, OptionCardsAndOrdersSetTheOptionsFields) {
  struct Case {
    int16_t action;
    int16_t alive, launch, shots;  // from 1, 2, 123
  };
  const Case cases[] = {
      {705, 4, 4, 420}, {706, 6, 6, 420}, {707, 1, 2, 123}, {708, 1, 2, 300}, {714, 1, 2, 123}, {715, 1, 2, 300},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    CardDuel run;
    Pelka& f = run.duel.p1;
    f.optionsAlive = 1;
    f.optionLaunchIndex = 2;
    f.optionShots = 123;
    run.Run(c.action);
    EXPECT_EQ(f.optionsAlive, c.alive);
    EXPECT_EQ(f.optionLaunchIndex, c.launch);
    EXPECT_EQ(f.optionShots, c.shots);
  }
}

// 701 drains 10 spirit an update whatever the gauge, and lasts 21 updates
// past the break; its spray comes again with every loop of its animation.
TEST(FighterPelkaCards, TheBeamLastsTwentyOneUpdatesPastTheSpiritBreak) {
  CardDuel run;
  Pelka& f = run.duel.p1;
  f.SetAction(701);
  const PatternAction* beam = FindAction(f.actions, 701);
  ASSERT_NE(beam, nullptr);
  int loopUpdates = 0;
  for (int i = 0; i < beam->FrameCount(); ++i) loopUpdates += beam->Frame(i)->duration;
  const int updates = run.Run(701);
  // 1000 spirit at 10 an update; the breaking update is the first of 21
  // with the gauge empty.
  EXPECT_EQ(updates, 100 + 20);
  EXPECT_EQ(run.spent, 1000);
  EXPECT_EQ(f.Spawned(810), (updates + loopUpdates - 1) / loopUpdates);
  // Back to 700 from frame 6, without its flash or ring again, and on to
  // stand.
  EXPECT_EQ(f.action, 700);
  EXPECT_EQ(f.frameIndex, 6);
  run.Until({700});
  EXPECT_EQ(f.action, ACTION_STAND);
  EXPECT_EQ(f.skillGauge, 300.0f);
  EXPECT_EQ(f.Spawned(820), 0);
}

// 713 takes 3 of the gauge and 20 of the spirit while either holds enough;
// only when both are short does it empty the gauge and count its 51 closing
// updates, after which a surviving opponent ends the card.
TEST(FighterPelkaCards, TheGreatBeamDrainsBothGaugesUntilBothAreShort) {
  struct Step {
    float gauge;
    int16_t spirit;
    float gaugeAfter;
    int16_t spiritAfter;
    int16_t counted;
  };
  const Step steps[] = {
      {300.0f, 1000, 297.0f, 980, 0}, {3.0f, 0, 0.0f, 0, 0},  {2.0f, 20, -1.0f, 0, 0},
      {0.0f, 500, -3.0f, 480, 0},     {2.0f, 19, 0.0f, 19, 1},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(testing::Message() << s.gauge << " " << s.spirit);
    CardDuel run;
    Pelka& f = run.duel.p1;
    f.SetAction(713);
    f.skillGauge = s.gauge;
    f.spirit = s.spirit;
    f.UpdateAction();
    EXPECT_EQ(f.skillGauge, s.gaugeAfter);
    EXPECT_EQ(f.spirit, s.spiritAfter);
    EXPECT_EQ(f.work1, s.counted);
    EXPECT_EQ(f.Spawned(839), 1);
  }

  for (int16_t opponentHealth : {int16_t{1}, int16_t{0}}) {
    CardDuel run;
    Pelka& f = run.duel.p1;
    run.duel.p2.health = opponentHealth;
    const int updates = run.Run(713);
    EXPECT_EQ(updates, 100 + 51);  // the gauge lasts 100 updates, the spirit only 50
    EXPECT_EQ(f.action, 700);
    EXPECT_EQ(f.frameIndex, 6);
    // Set to 1, the card timer ran out in the same frame's timer step.
    EXPECT_EQ(f.cardEnded, opponentHealth > 0 ? 1 : 0);
    EXPECT_EQ(f.cardTimer, opponentHealth > 0 ? 0 : 5000 - 2 * updates);
  }
}

// 712 opens without paying; its beam does the paying.
TEST(FighterPelkaCards, TheSecondBeamCardsFlashIsFree) {
  CardDuel run;
  Pelka& f = run.duel.p1;
  run.Run(712);
  EXPECT_EQ(f.action, 713);
  EXPECT_EQ(f.skillGauge, 300.0f);
  EXPECT_EQ(run.maxFreeze, 40);
  EXPECT_EQ(f.Spawned(837), 1);
  EXPECT_EQ(f.Spawned(838), 1);
  EXPECT_EQ(f.Spawned(847), 1);
}

// The rushes turn back at the stage's end unless their last contact was a
// hit, and at once when their last hit was guarded.
TEST(FighterPelkaCards, RushesTurnBackAtTheEdgeOrOnAGuardedLastHit) {
  struct Case {
    int16_t action;
    float x;
    int8_t facing;
    int32_t result;
    int16_t hitsLeft;
    bool rebounds;
  };
  const Case cases[] = {
      {703, 1245.0f, 1, HIT_NONE, 20, true},     {703, 35.0f, -1, HIT_NONE, 20, true},
      {703, 1245.0f, -1, HIT_NONE, 20, false},   {703, 1245.0f, 1, HIT_LANDED, 20, false},
      {703, 1245.0f, 1, HIT_ARMOURED, 20, false}, {703, 1245.0f, 1, HIT_GUARDED, 20, true},
      {703, 480.0f, 1, HIT_GUARDED, 0, true},    {703, 480.0f, 1, HIT_LANDED, 0, false},
      {703, 480.0f, 1, HIT_GUARDED, 3, false},   {731, 1245.0f, 1, HIT_LANDED, 1, true},
      {731, 480.0f, 1, HIT_GUARDED, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " at " << c.x << " facing " << int{c.facing} << " result "
                                    << c.result << " hits " << c.hitsLeft);
    CardDuel run;
    Pelka& f = run.duel.p1;
    run.duel.p2.x = c.x < 640.0f ? c.x + 300.0f : c.x - 300.0f;
    f.SetAction(c.action);
    f.UpdateAction();
    f.SetFrame(16);
    f.x = c.x;
    f.facing = c.facing;
    f.hitResult = c.result;
    f.hitsLeft = c.hitsLeft;
    f.UpdateAction();
    const int16_t reboundFrame = c.action == 703 ? 23 : 17;
    EXPECT_EQ(f.frameIndex >= reboundFrame, c.rebounds);
    EXPECT_EQ(f.speedY, c.rebounds ? (c.action == 703 ? 15.0f : 17.0f) : 0.0f);
  }
}

// A whiffing 703 passes through frames 15 to 22 until it reaches the stage's
// end, then falls back and lands; a contact slows the next pass to 10.
TEST(FighterPelkaCards, TheChargingRushRunsToTheEdgeThenFallsBack) {
  CardDuel run;
  Pelka& f = run.duel.p1;
  f.x = 400.0f;
  run.duel.p2.x = 800.0f;
  f.SetAction(703);
  bool slowed = false;
  for (int i = 0; i < 600 && f.action == 703; ++i) {
    // A contact reported in the middle of the first pass.
    if (f.frameIndex == 18 && f.tick == 0 && !slowed) f.hitResult = HIT_GUARDED;
    const int16_t frame = f.frameIndex;
    run.Frame();
    if (frame == 18 && f.frameIndex == 19 && !slowed) {
      EXPECT_EQ(f.speedX, 10.0f);
      EXPECT_EQ(f.hitResult, HIT_NONE);
      slowed = true;
    }
  }
  EXPECT_TRUE(slowed);
  EXPECT_EQ(f.action, ACTION_STAND);
  EXPECT_EQ(f.y, 0.0f);
  EXPECT_GE(f.x, 1000.0f);  // turned back near the right end
  EXPECT_EQ(f.Spawned(827), 1);
  EXPECT_GT(f.Spawned(844), 8);
  EXPECT_EQ(f.skillGauge, 200.0f);
}

// 704: she leaves backwards, stays away for 61 updates, sends the phantoms
// 200 behind her, waits for them, and drops from 1600 onto the ground.
TEST(FighterPelkaCards, TheChargeFromBehindWaitsThenDropsFromHighAbove) {
  CardDuel run;
  Pelka& f = run.duel.p1;
  f.SetAction(704);
  int runnerAt = -1, phantomsAt = -1, dropAt = -1;
  float leftFrom = 0.0f;
  for (int update = 0; update < 600 && f.action == 704; ++update) {
    if (phantomsAt >= 0 && update == phantomsAt + 10) f.work2 = 1;  // the phantom reports
    const float before = f.x;
    run.Frame();
    if (runnerAt < 0 && f.Spawned(824) == 1) {
      runnerAt = update;
      EXPECT_EQ(f.SpawnedOf(824)[0]->keepRunning, 1);
      EXPECT_EQ(f.speedX, -30.0f);
    }
    if (phantomsAt < 0 && f.Spawned(825) == 1) {
      phantomsAt = update;
      leftFrom = before;
      EXPECT_EQ(f.SpawnedOf(825)[0]->x, before - 200.0f);
      EXPECT_EQ(f.SpawnedOf(826)[0]->x, before - 200.0f);
      EXPECT_EQ(f.SpawnedOf(826)[0]->y, 0.0f);
      EXPECT_EQ(f.frameIndex, 4);
    }
    if (dropAt < 0 && f.y > 1000.0f) dropAt = update;
  }
  EXPECT_EQ(phantomsAt - runnerAt, 61);
  EXPECT_EQ(dropAt, phantomsAt + 10);
  EXPECT_LT(leftFrom, 480.0f);
  EXPECT_EQ(f.action, ACTION_STAND);
  EXPECT_EQ(f.y, 0.0f);
  EXPECT_EQ(f.skillGauge, 200.0f);
  EXPECT_EQ(run.spent, 500);
}

// The story computer's rush fires its sparks every 3 - difficulty updates
// (every update from the third difficulty) through four passes, and leaves
// a pause of 180 - 30 * difficulty and up to 59 more.
TEST(FighterPelkaCards, TheStoryRushFiresSparksByDifficulty) {
  const int sparks[] = {22, 32, 64, 64};
  for (uint8_t d = 0; d < 4; ++d) {
    SCOPED_TRACE(int{d});
    CardDuel run;
    g_difficulty = d;
    Pelka& f = run.duel.p1;
    f.SetAction(731);
    for (int i = 0; i < 600 && f.action == 731; ++i) {
      run.Frame();
      f.x = 480.0f;  // held in the middle, so that it never turns back
    }
    EXPECT_EQ(f.Spawned(901), sparks[d]);
    EXPECT_EQ(f.Spawned(827), 1);
    EXPECT_EQ(f.action, ACTION_STAND);
    EXPECT_GE(f.cpuCardDelay, 180 - 30 * d);
    EXPECT_LT(f.cpuCardDelay, 240 - 30 * d);
  }
}

// The bullet cards fire difficulty + 1 bullets a burst, both draws of a
// burst before its bullets, and repeat 10 + 3 * difficulty times; at the
// easiest setting code 211's jump is the bulletless 743, which stands up.
TEST(FighterPelkaCards, BulletCardsBurstByDifficulty) {
  struct Case {
    int16_t action;
    uint8_t difficulty;
    int bursts;
    int16_t endsIn;
  };
  const Case cases[] = {
      {741, 0, 22, ACTION_STAND}, {741, 3, 40, ACTION_STAND}, {742, 1, 17, ACTION_STAND},
      {742, 3, 23, ACTION_STAND}, {743, 0, 0, ACTION_STAND_UP},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " at " << int{c.difficulty});
    CardDuel run;
    g_difficulty = c.difficulty;
    Pelka& f = run.duel.p1;
    run.Run(c.action);
    EXPECT_EQ(f.action, c.endsIn);
    EXPECT_EQ(f.y, 0.0f);
    std::vector<const Projectile*> bullets;  // in spawn order
    for (const auto& object : f.projectiles->layers[1])
      if (object->action >= 910 && object->action <= 913) bullets.push_back(object.get());
    const int perBurst = c.difficulty + 1;
    ASSERT_EQ(static_cast<int>(bullets.size()), c.bursts * perBurst);
    // Two draws a burst, two for the jump, one for the pause.
    const int jumpDraws = c.action == 741 ? 0 : 2;
    const int pauseDraws = c.action == 743 ? 0 : 1;
    EXPECT_EQ(run.duel.Draws(), 2 * c.bursts + jumpDraws + pauseDraws);
    // A burst shares its colour and turn; its bullets spread 7 (or 5) apart
    // at speed 3.
    const float spread = c.action == 741 ? 7.0f : 5.0f;
    for (size_t i = 0; i < bullets.size(); ++i) {
      const Projectile& first = *bullets[i - i % static_cast<size_t>(perBurst)];
      EXPECT_EQ(bullets[i]->action, first.action);
      EXPECT_EQ(bullets[i]->SpawnF(0), first.SpawnF(0));
      EXPECT_EQ(bullets[i]->SpawnF(1), spread * static_cast<float>(i % static_cast<size_t>(perBurst)));
      EXPECT_EQ(bullets[i]->SpawnF(2), 3.0f);
    }
    // 741's first burst takes the stream's first two values, 0 and 7919 of
    // 32768: the first colour, turned by 86.
    if (c.action == 741) {
      EXPECT_EQ(bullets[0]->action, 910);
      EXPECT_EQ(bullets[0]->SpawnF(0), 86.0f);
    }
  }
}

// The cannons fire 2 * difficulty + 5 sprays from their ring and pause
// 120 - 20 * difficulty and up to 59 more.
TEST(FighterPelkaCards, CannonsFireMoreTheHigherTheDifficulty) {
  for (int16_t action : {int16_t{751}, int16_t{752}}) {
    for (uint8_t d : {uint8_t{0}, uint8_t{3}}) {
      SCOPED_TRACE(testing::Message() << action << " at " << int{d});
      CardDuel run;
      g_difficulty = d;
      Pelka& f = run.duel.p1;
      run.Run(action);
      EXPECT_EQ(f.action, ACTION_STAND);
      EXPECT_EQ(f.Spawned(810), 2 * d + 5);
      EXPECT_EQ(f.Spawned(action == 751 ? 921 : 922), 1);
      EXPECT_EQ(f.Spawned(809), 2);
      EXPECT_EQ(f.Spawned(851), 1);
      EXPECT_GE(f.cpuCardDelay, 120 - 20 * d);
      EXPECT_LT(f.cpuCardDelay, 180 - 20 * d);
    }
  }
}

// 754 leaps forward and lands into 10, leaving no pause.
TEST(FighterPelkaCards, TheLeapLandsWithoutAPause) {
  CardDuel run;
  Pelka& f = run.duel.p1;
  f.cpuCardDelay = 77;
  const float from = f.x;
  run.Run(754);
  EXPECT_EQ(f.action, 10);
  EXPECT_EQ(f.y, 0.0f);
  EXPECT_GT(f.x, from + 100.0f);
  EXPECT_EQ(f.cpuCardDelay, 0);
}

// 760 climbs to 920 drawing one number every update (three with a spark);
// 761 hangs there over the opponent raising pillars, at its own place, or
// on the fifth pass at the opponent's from the third difficulty; once
// enough pillars have ended, 762 brings her down.
TEST(FighterPelkaCards, TheAscentRainAndDescent) {
  struct Case {
    uint8_t difficulty;
    int ownPillars;       // at her place
    int opponentPillars;  // at the opponent's
    int16_t endedToLeave;
  };
  const Case cases[] = {{0, 2, 0, 1}, {1, 2, 0, 1}, {2, 1, 1, 2}, {3, 1, 1, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.difficulty});
    CardDuel run(500.0f);
    g_difficulty = c.difficulty;
    Pelka& f = run.duel.p1;
    const float start = f.x;
    const int updates = run.Run(760);
    EXPECT_EQ(f.action, 761);
    EXPECT_EQ(f.y, 920.0f);
    EXPECT_EQ(run.duel.Draws(), updates + 2 * f.Spawned(816));

    const int16_t pillar = static_cast<int16_t>(927 + c.difficulty);
    for (int i = 0; i < 6 * 60 + 70; ++i) run.Frame();
    EXPECT_EQ(f.action, 761);
    EXPECT_GT(f.x, start);  // drifting toward the opponent
    int own = 0, opponents = 0;
    for (const Projectile* p : f.SpawnedOf(pillar)) {
      EXPECT_EQ(p->y, 0.0f);
      EXPECT_EQ(p->facing, 1);
      if (p->x == run.duel.p2.x) {
        ++opponents;
      } else {
        EXPECT_LT(p->x, start + 50.0f);
        ++own;
      }
    }
    EXPECT_EQ(own, c.ownPillars);
    EXPECT_EQ(opponents, c.opponentPillars);

    f.work2 = static_cast<int16_t>(c.endedToLeave - 1);
    for (int i = 0; i < 70; ++i) run.Frame();
    EXPECT_EQ(f.action, 761);
    f.work2 = c.endedToLeave;
    run.Until({761});
    EXPECT_EQ(f.action, 762);
    run.Until({762});
    EXPECT_EQ(f.action, ACTION_STAND);
    EXPECT_EQ(f.y, 0.0f);
  }
}

// Pattern data without the card actions or objects, or with one frame of
// each, never break a card: each ends or keeps a frame bound.
TEST(FighterPelkaCards, MissingActionsOrFramesNeverBreakACard) {
  auto isCardOrObject = [](uint32_t number) { return number >= 700 && number != 795 && number != 796; };
  std::vector<PatternFileAction> missing, single;
  for (PatternFileAction action : PelkaPatternActions()) {
    if (!isCardOrObject(action.number)) missing.push_back(action);
    if (isCardOrObject(action.number)) action.frames.resize(1);
    single.push_back(action);
  }
  const int16_t cards[] = {700, 701, 703, 704, 705, 706, 707, 708, 712, 713, 714, 715,
                           731, 741, 742, 743, 751, 752, 754, 760, 761, 762};
  for (const auto* table : {&missing, &single}) {
    for (int16_t card : cards) {
      SCOPED_TRACE(card);
      Duel duel;
      g_difficulty = DIFFICULTY_EXTREME;
      InitTrigTable();
      testsupport::ReplacePattern(duel.p1, *table);
      duel.p1.cardTimer = 5000;
      duel.p1.y = 200.0f;
      duel.p1.SetAction(card);
      for (int i = 0; i < 600; ++i) duel.Frame();
      EXPECT_NE(duel.p1.frame, nullptr);
    }
  }
}

}  // namespace
