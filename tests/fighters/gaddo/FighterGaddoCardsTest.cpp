#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "GaddoDuel.h"
#include "engine/GameState.h"

namespace {

using namespace gaddotest;

// Player 1 with gauges for a card and its card time running.
struct CardDuel : testsupport::CardRun<Duel> {
  explicit CardDuel(float apart = 200.0f) : CardRun(apart) {
    duel.p1.spiritPrevious = 1000;
    duel.p1.cardTimer = 5000;
  }
};

// The player's cards open at frame 4 with a 40-frame freeze and 100 of the
// card gauge; the story computer's whirl opens with neither.
TEST(FighterGaddoCards, CardOpenings) {
  struct Case {
    int16_t action;
    int16_t freeze;
    float gauge;  // left of 300
  };
  const Case cases[] = {{700, 40, 200.0f}, {720, 40, 200.0f}, {702, 40, 200.0f}, {722, 40, 200.0f},
                        {704, 40, 200.0f}, {724, 40, 200.0f}, {771, 0, 300.0f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.action);
    CardDuel run;
    Gaddo& f = run.duel.p1;
    f.SetAction(c.action);
    for (int i = 0; i < 60 && !(f.frameIndex > 4); ++i) run.Frame();
    EXPECT_EQ(run.maxFreeze, c.freeze);
    EXPECT_EQ(f.skillGauge, c.gauge);
  }
}

// A whirl that meets no grounded opponent catches nothing: its hits stay
// at 0 in the air, and the leap lands in the miss landing and stands.
TEST(FighterGaddoCards, WhirlMissesAnAirborneOpponent) {
  struct Case {
    int16_t action, miss;
  };
  for (const Case& c : {Case{700, 701}, Case{720, 721}, Case{771, 772}}) {
    SCOPED_TRACE(c.action);
    CardDuel run(600.0f);
    Gaddo& f = run.duel.p1;
    Gaddo& o = run.duel.p2;
    f.SetAction(c.action);
    bool leapt = false;
    for (int i = 0; i < 400 && f.action == c.action; ++i) {
      o.y = 100.0f;
      o.SetAction(9);
      run.Frame();
      if (f.frameIndex >= 9 && f.frameIndex <= 16) {
        leapt = true;
        EXPECT_EQ(f.hitsLeft, 0);
      }
    }
    EXPECT_TRUE(leapt);
    EXPECT_EQ(f.action, c.miss);
    EXPECT_EQ(f.y, 0.0f);
    run.UntilStanding();
    EXPECT_EQ(f.action, 0);
  }
}

// A whirl that catches at frame 9: the carry starts at once in frame 17 with
// the opponent held 45 in front and 120 up; it is whirled (the spin 24..31
// played 12 times, 34 for 720), let go, thrown, and the slam deals the card's
// damage once, when the opponent lies in its slam action after frame 32.
// Debris comes from behind, below, above and in front in turn, 60 pieces at
// most, a synced draw each.
TEST(FighterGaddoCards, WhirlCatchThrowAndSlam) {
  struct Case {
    int16_t action;
    int spins;
    int16_t debris;
    int16_t lift, thrown;
    float throwX, throwY;
  };
  for (const Case& c : {Case{700, 12, 817, 109, 73, 36.0f, -18.0f}, Case{720, 34, 820, 109, 88, 18.0f, -36.0f},
                        Case{771, 12, 817, 109, 73, 36.0f, -18.0f}}) {
    SCOPED_TRACE(c.action);
    CardDuel run(100.0f);
    Gaddo& f = run.duel.p1;
    Gaddo& o = run.duel.p2;
    o.roundsLeft = 2;
    f.SetAction(c.action);
    int spins = 0;
    bool caught = false, lifted = false, thrown = false;
    int slams = 0;
    int16_t lastFrame = 0;
    // Each piece of debris by where he was as it came: behind, below, above
    // and in front in turn, two updates apart.
    size_t pieces = 0;
    for (int i = 0; i < 3000 && f.action == c.action; ++i) {
      if (f.frameIndex == 9 && !caught) {
        f.hitResult = HIT_LANDED;
        run.Frame();
        caught = true;
        EXPECT_EQ(f.hitsLeft, 1);
        EXPECT_EQ(f.frameIndex, 17);
        EXPECT_EQ(o.action, 101);
        EXPECT_EQ(o.x, f.x + 45.0f);
        EXPECT_EQ(o.y, f.y + 120.0f);
        continue;
      }
      const int16_t health = o.health;
      const float x = f.x, y = f.y;
      run.Frame();
      if (f.frameIndex == 24 && lastFrame != 24) ++spins;
      lastFrame = f.frameIndex;
      const std::vector<const Projectile*> debris = f.SpawnedOf(c.debris);
      for (; pieces < debris.size(); ++pieces) {
        const Projectile& p = *debris[pieces];
        SCOPED_TRACE(pieces);
        switch (pieces % 4) {
          case 0: EXPECT_EQ(p.x, x - 960.0f); break;
          case 1: EXPECT_EQ(p.y, y - 960.0f); break;
          case 2: EXPECT_EQ(p.y, y + 960.0f); break;
          default: EXPECT_EQ(p.x, x + 960.0f); break;
        }
        if (pieces % 4 == 0 || pieces % 4 == 3) {
          EXPECT_GT(p.y, y - 960.0f);
          EXPECT_LE(p.y, y + 960.0f);
        } else {
          EXPECT_GT(p.x, x - 960.0f);
          EXPECT_LE(p.x, x + 960.0f);
        }
      }
      if (o.action == c.lift && !lifted) {
        lifted = true;
        EXPECT_EQ(o.x, f.x);
        EXPECT_EQ(o.facing, f.facing);
      }
      if (o.action == c.thrown && !thrown) {
        thrown = true;
        EXPECT_EQ(o.hitSpeedX, c.throwX);
        EXPECT_EQ(o.hitSpeedY, c.throwY);
        EXPECT_EQ(o.facing, -f.facing);
      }
      if (o.health < health) ++slams;
    }
    EXPECT_TRUE(caught && lifted && thrown);
    EXPECT_EQ(spins, c.spins);
    EXPECT_EQ(slams, 1);
    EXPECT_EQ(f.action, 10);
    EXPECT_GE(pieces, 8u);
    EXPECT_LE(pieces, 60u);
    EXPECT_EQ(run.duel.Draws(), static_cast<int>(pieces) + (c.action == 771 ? 1 : 0));
    if (c.action == 720) {
      EXPECT_EQ(pieces, 60u);
    }
    if (c.action == 771) {
      // Out of the story computer's whirl its wait before the next card.
      EXPECT_GE(f.cpuCardDelay, 120 - 20);
      EXPECT_LT(f.cpuCardDelay, 240 - 20);
    }
  }
}

// The slam waits for the opponent's slam action after frame 32: a knock-down
// seen earlier deals nothing. 720 waits for 89, not 97. It deals the card's
// damage and scales what follows of the combo.
TEST(FighterGaddoCards, TheSlamWaitsForItsAction) {
  struct Case {
    int16_t action;
    int16_t shown;
    int16_t damage;  // 0: no slam
    float scale;
  };
  for (const Case& c : {Case{700, 97, 2000, 1.0f}, Case{700, 89, 0, 1.0f}, Case{720, 89, 3000, 0.5f},
                        Case{720, 97, 0, 1.0f}, Case{771, 97, 1800, 1.0f}}) {
    SCOPED_TRACE(testing::Message() << c.action << " opponent in " << c.shown);
    Duel duel;
    Gaddo& f = duel.p1;
    f.SetAction(c.action);
    f.SetFrame(20);
    duel.p2.SetAction(c.shown);
    f.UpdateAction();
    EXPECT_EQ(duel.p2.health, 10000);
    f.SetFrame(33);
    duel.p2.SetAction(c.shown);
    f.UpdateAction();
    EXPECT_EQ(duel.p2.health, 10000 - c.damage);
    EXPECT_EQ(f.comboScale, c.scale);
    EXPECT_EQ(f.actionCounter4, c.damage > 0 ? 1 : 0);
    const int16_t after = duel.p2.health;
    f.UpdateAction();
    EXPECT_EQ(duel.p2.health, after);
  }
}

// The launch card pays 500 spirit as frame 11 begins, caught or not; a catch
// found there, with the round still open, sets the opponent 510 in front
// (he is moved in from the edge first), and the follow-up pulls it back to
// 470, 450, 400 and 330, staggers it and drains its spirit.
TEST(FighterGaddoCards, LaunchAndPull) {
  struct Case {
    int16_t action;
    float x;
    int8_t facing;
    bool catches;
    uint8_t upright;
    float placedAt;  // his x after the catch
    int16_t aura;
  };
  const Case cases[] = {
      {702, 300.0f, -1, true, 1, 550.0f, 819}, {702, 900.0f, 1, true, 1, 750.0f, 819},
      {722, 600.0f, 1, true, 1, 600.0f, 821},  {702, 600.0f, 1, false, 1, 600.0f, 0},
      {702, 600.0f, 1, true, 0, 600.0f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.action << " at " << c.x << " facing " << int{c.facing});
    Duel duel;
    Gaddo& f = duel.p1;
    Gaddo& o = duel.p2;
    f.x = c.x;
    f.facing = c.facing;
    o.x = c.x + 80.0f * c.facing;
    f.upright = c.upright;
    f.SetAction(c.action);
    for (int i = 0; i < 200 && f.frameIndex < 11; ++i) f.UpdateAction();
    ASSERT_EQ(f.frameIndex, 11);
    EXPECT_EQ(f.spirit, 500);
    if (c.catches) f.hitResult = HIT_LANDED;
    f.UpdateAction();
    if (c.aura == 0) {
      EXPECT_EQ(f.action, c.action);
      continue;
    }
    ASSERT_EQ(f.action, c.action + 1);
    EXPECT_EQ(f.x, c.placedAt);
    EXPECT_EQ(o.action, 102);
    EXPECT_EQ(o.x, c.placedAt + 510.0f * c.facing);
    EXPECT_EQ(o.y, 0.0f);
    std::vector<float> pulls;
    for (int i = 0; i < 200 && f.action == c.action + 1; ++i) {
      const float before = o.x;
      f.UpdateAction();
      if (o.x != before) pulls.push_back((o.x - f.x) * c.facing);
    }
    EXPECT_EQ(pulls, (std::vector<float>{470.0f, 450.0f, 400.0f, 330.0f}));
    EXPECT_EQ(o.action, 53);
    EXPECT_EQ(o.facing, f.facing);
    EXPECT_EQ(f.drainTimer, 450);
    EXPECT_EQ(f.Spawned(c.aura), 1);
    EXPECT_EQ(f.Spawned(831), c.action == 722 ? 1 : 0);
  }
}

// The giant form: from scale 1.0 at frame 7 it grows by 0.2 an update to 2.0
// (3.0), takes the giant frames at 1.0 and burns 900; the end starts at 1.0
// and shrinks by 0.025 an update to 0.5 (0.333), then he stands at 1.0.
TEST(FighterGaddoCards, GiantScales) {
  struct Case {
    int16_t action;
    float full, end;
  };
  for (const Case& c : {Case{704, 2.0f, 0.5f}, Case{724, 3.0f, 0.333f}}) {
    SCOPED_TRACE(c.action);
    Duel duel;
    Gaddo& f = duel.p1;
    f.cardTimer = 5000;
    f.SetAction(c.action);
    float top = 0.0f;
    for (int i = 0; i < 200 && f.action == c.action; ++i) {
      f.UpdateAction();
      if (f.renderBlockOn) top = std::max(top, f.renderBlock.scaleX);
    }
    EXPECT_FLOAT_EQ(top, c.full);
    ASSERT_EQ(f.action, c.action + 1);
    EXPECT_EQ(f.spiritBurn, 900);
    EXPECT_EQ(f.renderBlock.scaleX, 1.0f);
    // The burn cleared: the stand goes to the end.
    f.spiritBurn = 0;
    f.UpdateAction();
    ASSERT_EQ(f.action, c.action + 9);
    float shrunk = 0.0f;
    for (int i = 0; i < 300 && f.action == c.action + 9; ++i) {
      const int16_t frame = f.frameIndex;
      f.UpdateAction();
      if (i == 0) {
        EXPECT_FLOAT_EQ(f.renderBlock.scaleX, 0.975f);
      }
      if (frame == 0 && f.frameIndex == 1) shrunk = f.renderBlock.scaleX;
    }
    EXPECT_EQ(shrunk, c.end);
    EXPECT_EQ(f.action, 0);
    EXPECT_EQ(f.renderBlockOn, 1);
    EXPECT_EQ(f.renderBlock.scaleX, 1.0f);
  }
}

// The giant reads the stick and buttons in its own steps: A, B and C strike,
// up jumps (forward when pushed toward its front), a side held two frames
// walks, one frame does not.
TEST(FighterGaddoCards, GiantControls) {
  struct Case {
    const char* name;
    int32_t stickX, stickY, a, b, c;
    int16_t action;
    int8_t facing;
  };
  const Case cases[] = {
      {"A", 0, 0, 1, 0, 0, 708, 1},       {"B", 0, 0, 0, 1, 0, 709, 1},        {"C", 0, 0, 0, 0, 1, 710, 1},
      {"A held", 0, 0, 2, 0, 0, 705, 1},  {"up", 0, -1, 0, 0, 0, 707, 1},      {"up forward", 1, -1, 0, 0, 0, 707, 1},
      {"right once", 1, 0, 0, 0, 0, 705, 1}, {"right held", 2, 0, 0, 0, 0, 706, 1}, {"left held", -2, 0, 0, 0, 0, 706, -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Duel duel;
    Gaddo& f = duel.p1;
    f.spiritBurn = 900;
    f.SetAction(705);
    f.stickX = c.stickX;
    f.stickY = c.stickY;
    f.buttonA = c.a;
    f.buttonB = c.b;
    f.buttonC = c.c;
    f.UpdateAction();
    EXPECT_EQ(f.action, c.action);
    EXPECT_EQ(f.facing, c.facing);
    if (c.action == 707) {
      EXPECT_EQ(f.actionCounter0, c.stickX > 0 ? 1 : 0);
    }
  }
  // The forward jump leaves at 7 (at 5 for the stronger form) as frame 5
  // begins; a landing shakes the ground and stands.
  for (int16_t jump : {707, 727}) {
    SCOPED_TRACE(jump);
    Duel duel;
    Gaddo& f = duel.p1;
    f.spiritBurn = 900;
    f.cardTimer = 5000;
    f.SetAction(jump);
    f.actionCounter0 = 1;
    float speed = 0.0f;
    for (int i = 0; i < 400 && f.action == jump; ++i) {
      duel.Frame();
      if (speed == 0.0f) speed = f.speedX;
    }
    EXPECT_EQ(speed, jump == 707 ? 7.0f : 5.0f);
    EXPECT_EQ(f.action, jump - 2);
    EXPECT_EQ(f.y, 0.0f);
  }
}

// In the air A starts the giant's air blow and B its dive (the stronger
// form's own), each falling from where it was pressed to the ground and
// standing again.
TEST(FighterGaddoCards, GiantAirBlows) {
  struct Case {
    int16_t jump;
    uint8_t button;
    int16_t blow;
  };
  const Case cases[] = {{707, A, 711}, {707, Bt, 712}, {727, A, 731}, {727, Bt, 732}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.blow);
    Duel duel;
    Gaddo& f = duel.p1;
    f.spiritBurn = 900;
    f.cardTimer = 5000;
    f.SetAction(c.jump);
    for (int i = 0; i < 100 && f.y < 100.0f; ++i) duel.Frame();
    ASSERT_GE(f.y, 100.0f);
    duel.Frame(c.button);
    EXPECT_EQ(f.action, c.blow);
    EXPECT_GT(f.y, 0.0f);
    for (int i = 0; i < 300 && f.action == c.blow; ++i) duel.Frame();
    EXPECT_EQ(f.y, 0.0f);
    EXPECT_EQ(f.action, c.jump - 2);
  }
}

// A burn cleared while a giant blow runs ends the form only once the blow
// has played out.
TEST(FighterGaddoCards, TheGiantEndsAfterItsBlow) {
  Duel duel;
  Gaddo& f = duel.p1;
  f.spiritBurn = 900;
  f.SetAction(708);
  f.UpdateAction();
  f.spiritBurn = 0;
  int updates = 0;
  for (; updates < 200 && f.action == 708; ++updates) f.UpdateAction();
  EXPECT_GT(updates, 5);
  EXPECT_EQ(f.action, 713);
}

}  // namespace
