/*
 * Tests the fighter's per-frame gauge update, its motion integration, its control and its small
 * helpers by setting fields directly, calling one method and reading the result. Each case builds
 * its own FighterTestScope and TestFighterPair. In that pair p1 is the fighter under test and p2
 * is its opponent. The opponent's x, freeze time, push and story-scene flag feed into p1's update.
 * Most tests run a table of cases, and each failure message carries the case's inputs or name.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/BattleScoreRecord.h"
#include "battle/fighter/Fighter.h"
#include "battle/objects/Camera.h"
#include "engine/GameState.h"
#include "support/TestFighter.h"

namespace {

using testsupport::FighterTestScope;
using testsupport::TestFighter;
using testsupport::TestFighterPair;

// Steps until the card runs out; the number of the step on which it did.
int StepsUntilCardEnds(TestFighter& fighter) {
  // The 20000-step cap keeps a card that never ends from looping forever; the -1 it returns then
  // fails the comparison with the expected step.
  for (int step = 1; step <= 20000; ++step) {
    fighter.UpdateGauges();
    // The flag is read after every update, so the step returned is the first one on which the card
    // is over.
    if (fighter.cardEnded) return step;
  }
  return -1;
}

TEST(Gauges, ACardLastsByTheSkillGaugeAndEndsTheGaugeTransfer) {
  struct Case {
    float skillGauge;
    int16_t timer;
    int lastStep;
  };
  // The timer grows with the skill gauge by 4400 frames per 450 points: 0 gives 1201, 450 gives
  // 5601 and 900 gives 10001. Each last step is (timer + 1) / 2, so 1201 ends on step 601.
  for (const Case c : {Case{900.0f, 10001, 5001}, Case{0.0f, 1201, 601}, Case{450.0f, 5601, 2801}}) {
    FighterTestScope scope;
    TestFighterPair pair;
    TestFighter& fighter = pair.p1;
    fighter.skillGauge = c.skillGauge;
    // A nonzero age shows that StartCardTimer clears it.
    fighter.cardAge = 30;
    fighter.StartCardTimer();
    EXPECT_EQ(fighter.cardTimer, c.timer);
    EXPECT_EQ(fighter.cardAge, 0);
    EXPECT_EQ(fighter.cardFlag, 0);
    // A full pending gauge is fed during the card so the test shows that none of it reaches the
    // skill gauge, which is 0 when the card ends.
    fighter.pendingGauge = 1000.0f;
    EXPECT_EQ(StepsUntilCardEnds(fighter), c.lastStep) << c.skillGauge;
    EXPECT_EQ(fighter.cardTimer, 0);
    EXPECT_EQ(fighter.skillGauge, 0.0f);
    // Once a card has run out, no gauge is gained until the next round reset.
    const float pending = fighter.pendingGauge;
    fighter.UpdateGauges();
    EXPECT_EQ(fighter.pendingGauge, pending);
    EXPECT_EQ(fighter.skillGauge, 0.0f);
  }
}

TEST(Gauges, PendingGaugeDrainsIntoTheSkillGaugeAndBothStayInRange) {
  struct Case {
    float pending, skill;
    int16_t cardTimer;
    float pendingAfter, skillAfter;
  };
  // The rows keep pending within 0..1000 and skill within 0..900. Without a card, 4 pending turn
  // into 0.2 skill. While a card runs the rate is a tenth, 0.4 into 0.02. Pending 2 is smaller
  // than the 4 a step drains, so all of it goes and 899.9 stops at 900.
  const Case cases[] = {
      {2000.0f, 0.0f, 0, 1000.0f, 0.2f},   // clamped after a big hit
      {100.0f, 10.0f, 0, 96.0f, 10.2f},    // no card: 4 into 0.2
      {100.0f, 10.0f, 500, 99.6f, 10.02f},  // a card runs: a tenth of the pace
      {2.0f, 899.9f, 0, 0.0f, 900.0f},
      {0.0f, -50.0f, 0, 0.0f, 0.0f},       // written below 0 by a move
      {0.0f, 1200.0f, 0, 0.0f, 900.0f},
  };
  for (const Case& c : cases) {
    FighterTestScope scope;
    TestFighterPair pair;
    pair.p1.pendingGauge = c.pending;
    pair.p1.skillGauge = c.skill;
    pair.p1.cardTimer = c.cardTimer;
    pair.p1.UpdateGauges();
    // NEAR rather than EQ because tenths and hundredths are not exact in float.
    EXPECT_NEAR(pair.p1.pendingGauge, c.pendingAfter, 1e-4) << c.pending << " " << c.skill;
    EXPECT_NEAR(pair.p1.skillGauge, c.skillAfter, 1e-4) << c.pending << " " << c.skill;
  }
}

TEST(Gauges, SpiritBreaksAtZeroAndComesBackFullAfterFiveHundredFrames) {
  FighterTestScope scope;
  TestFighterPair pair;
  TestFighter& fighter = pair.p1;
  fighter.spirit = 200;
  // Spending 300 out of 200 empties the spirit and starts a break of 1000.
  fighter.SpendSpirit(300);
  EXPECT_EQ(fighter.spirit, 0);
  EXPECT_EQ(fighter.spiritBreakTime, 1000);
  for (int step = 1; step <= 10; ++step) fighter.UpdateGauges();
  // Ten updates take the break from 1000 to 980, so it falls by 2 each step, and 1000 lasts 500
  // steps.
  EXPECT_EQ(fighter.spiritBreakTime, 980);
  // Spending during a break spends nothing and starts the break again.
  fighter.spirit = 50;
  fighter.SpendSpirit(10);
  EXPECT_EQ(fighter.spirit, 50);
  EXPECT_EQ(fighter.spiritBreakTime, 1000);
  // During the break the spirit reads 0 even though 50 was written into it. It comes back full
  // only on the 500th update.
  for (int step = 1; step < 500; ++step) {
    fighter.UpdateGauges();
    ASSERT_EQ(fighter.spirit, 0) << step;
  }
  fighter.UpdateGauges();
  EXPECT_EQ(fighter.spirit, 1000);
  EXPECT_EQ(fighter.spiritBreakTime, 0);
  // A spend that leaves some spirit is no break.
  fighter.SpendSpirit(999);
  EXPECT_EQ(fighter.spirit, 1);
  EXPECT_EQ(fighter.spiritBreakTime, 0);
}

TEST(Gauges, ADropInSpiritHoldsItsRegenerationForSixtyFrames) {
  FighterTestScope scope;
  TestFighterPair pair;
  TestFighter& fighter = pair.p1;
  fighter.spirit = 700;
  // 700 is below the spirit's previous value of 1000, so this update starts the 60-frame hold.
  fighter.UpdateGauges();
  EXPECT_EQ(fighter.spiritDelay, 60);
  for (int step = 1; step <= 60; ++step) {
    fighter.UpdateGauges();
    ASSERT_EQ(fighter.spirit, 700) << step;
  }
  fighter.UpdateGauges();
  // After the hold the spirit climbs by 3 a frame. 100 more steps would reach 1003, but the spirit
  // stops at 1000.
  EXPECT_EQ(fighter.spirit, 703);
  for (int step = 0; step < 100; ++step) fighter.UpdateGauges();
  EXPECT_EQ(fighter.spirit, 1000);
  // A new drop during the climb holds it again.
  fighter.spirit = 990;
  fighter.UpdateGauges();
  fighter.UpdateGauges();
  EXPECT_EQ(fighter.spirit, 990);
}

TEST(Gauges, TimersCountDownAndAFreezeOfTheOpponentPausesAllButTheLast) {
  FighterTestScope scope;
  TestFighterPair pair;
  TestFighter& fighter = pair.p1;
  // arm puts every timer back to a known value, so the frozen pass and the free pass start alike.
  // Health is set to -5 to show the clamp at 0.
  const auto arm = [&] {
    fighter.hitStop = 2;
    fighter.armourTime = 5;
    fighter.invulnerableTime = 3;
    fighter.guardLock = 1;
    fighter.pushOpponent = 4.0f;
    pair.p2.pushOpponent = 6.0f;
    fighter.spirit = 500;
    fighter.afterimageTime = 2;
    fighter.flashTime = 1;
    fighter.cutInTime = 240;
    fighter.health = -5;
  };
  arm();
  // With the opponent's previous freeze set, hit-stop, invulnerability and push stay as they are.
  // The afterimage, flash, cut-in (down by 3), health clamp and round-frame count still run.
  pair.p2.freezeTimePrevious = 1;
  fighter.UpdateGauges();
  EXPECT_EQ(fighter.hitStop, 2);
  EXPECT_EQ(fighter.invulnerableTime, 3);
  EXPECT_EQ(fighter.pushOpponent, 4.0f);
  EXPECT_EQ(fighter.spiritPrevious, 1000);
  EXPECT_EQ(fighter.afterimageTime, 1);
  EXPECT_EQ(fighter.flashTime, 0);
  EXPECT_EQ(fighter.cutInTime, 237);
  EXPECT_EQ(fighter.health, 0);
  EXPECT_EQ(fighter.roundFrames, 1);

  arm();
  // Without the freeze, one update also clears the opponent's push, and the drop from 1000 to 500
  // spirit starts the 60-frame delay.
  pair.p2.freezeTimePrevious = 0;
  fighter.UpdateGauges();
  EXPECT_EQ(fighter.hitStop, 1);
  EXPECT_EQ(fighter.armourTime, 5);  // armour time waits for the hit-stop
  EXPECT_EQ(fighter.invulnerableTime, 2);
  EXPECT_EQ(fighter.guardLock, 0);
  EXPECT_EQ(fighter.pushOpponent, 0.0f);
  EXPECT_EQ(pair.p2.pushOpponent, 0.0f);
  EXPECT_EQ(fighter.spiritDelay, 60);
  fighter.hitStop = 0;
  fighter.UpdateGauges();
  EXPECT_EQ(fighter.armourTime, 4);
  // The cut-in drops by 3 a step, so 2 ends at 0 and not at -1.
  fighter.cutInTime = 2;
  fighter.UpdateGauges();
  EXPECT_EQ(fighter.cutInTime, 0);
}

TEST(Gauges, AThrowImmuneFrameRenewsTheImmunity) {
  FighterTestScope scope;
  TestFighterPair pair;
  // The fighter's frame carries STATE_THROW_IMMUNE, so each update renews the immunity to 6.
  pair.p1.UsePattern({testsupport::TestAction(0, 1, 10, STATE_THROW_IMMUNE)});
  pair.p1.throwImmuneTime = 0;
  pair.p1.UpdateGauges();
  EXPECT_EQ(pair.p1.throwImmuneTime, 6);
}

TEST(Gauges, LifeComesBackWhileACardRunsUpToTheRecoverablePart) {
  struct Case {
    int16_t health, recoverable, cardTimer, after;
  };
  // While a card runs, life climbs by 100 a step up to the recoverable part: 7000 becomes 7100,
  // and 7950 stops at 8000. Without a card, life already above the recoverable part drops to it
  // (9000 becomes 8000).
  const Case cases[] = {{7000, 8000, 50, 7100}, {7950, 8000, 50, 8000}, {7000, 8000, 0, 7000},
                        {9000, 8000, 0, 8000}};
  for (const Case& c : cases) {
    FighterTestScope scope;
    TestFighterPair pair;
    pair.p1.health = c.health;
    pair.p1.recoverableHealth = c.recoverable;
    pair.p1.cardTimer = c.cardTimer;
    pair.p1.UpdateGauges();
    EXPECT_EQ(pair.p1.health, c.after) << c.health << " " << c.cardTimer;
  }
}

// Stands in as the global score record and remembers how many card attempts were counted and which
// card came last.
class CountedCardAttempts final : public BattleScoreRecord {
 public:
  void CountCardAttempt(uint8_t card) override {
    lastCard = card;
    ++attempts;
  }
  uint8_t lastCard = 0;
  int attempts = 0;
};

TEST(Gauges, TheStoryComputersCardRunsDownItsBonusAndTime) {
  // Only a recording counts the attempt; playback counts none, and both are checked.
  for (uint8_t replayState : {REPLAY_RECORD, REPLAY_PLAYBACK}) {
    FighterTestScope scope(MODE_STORY, replayState);
    CountedCardAttempts record;
    // The global points at a local object, so it is reset to null at the end of each pass.
    g_battleScoreRecord = &record;
    TestFighterPair pair;
    TestFighter& cpu = pair.p2;
    cpu.isCpu = 1;
    // After this call the computer holds 2 rounds left, a bonus of 25, a time of 3 and card 42,
    // all read back below.
    pair.p1.DefineOpponentCard(2, 6000, 1, 42, 3, 25, 3, 10);
    EXPECT_EQ(cpu.roundsLeft, 2);
    cpu.health = 100;
    cpu.recoverableHealth = 5000;
    cpu.StartCardTimer();
    EXPECT_EQ(cpu.cardTimer, 9999);
    EXPECT_EQ(cpu.cardBonus, 25);
    EXPECT_EQ(cpu.cardTime, 3);
    EXPECT_EQ(cpu.cardFlag, 1);
    EXPECT_EQ(record.attempts, replayState == REPLAY_RECORD ? 1 : 0);
    if (replayState == REPLAY_RECORD) {
      EXPECT_EQ(record.lastCard, 42);
    }
    // The bonus falls by 10 a step and stops at 0: 25, 15, 5, 0. The time falls by 1 to 0. The
    // timer, the full skill gauge and the life stay fixed.
    const int32_t bonus[] = {15, 5, 0, 0};
    const int32_t time[] = {2, 1, 0, 0};
    for (int step = 0; step < 4; ++step) {
      cpu.UpdateGauges();
      EXPECT_EQ(cpu.cardBonus, bonus[step]);
      EXPECT_EQ(cpu.cardTime, time[step]);
      EXPECT_EQ(cpu.cardTimer, 9999);
      EXPECT_EQ(cpu.skillGauge, 900.0f);
      EXPECT_EQ(cpu.health, 100);  // its life does not come back
    }
    // A current entry outside the list reads no bonus step.
    cpu.roundsLeft = 40;
    cpu.cardBonus = 7;
    cpu.UpdateGauges();
    EXPECT_EQ(cpu.cardBonus, 7);
    g_battleScoreRecord = nullptr;
  }
}

TEST(Gauges, TheViewRectangleFollowsTheCamera) {
  FighterTestScope scope;
  TestFighterPair pair;
  // At zoom 0 the view is 960 by 720, from 260 to 1220 and from -90 to 630. Zoom 320 shrinks both
  // sides to two thirds, 640 by 480, and keeps the horizontal centre at 740.
  g_cameraX = -100.0f;
  g_cameraY = 300.0f;
  g_cameraZoom = 0.0f;
  pair.p1.UpdateGauges();
  EXPECT_EQ(pair.p1.viewLeft, 260.0f);
  EXPECT_EQ(pair.p1.viewRight, 1220.0f);
  EXPECT_EQ(pair.p1.viewTop, 630.0f);
  EXPECT_EQ(pair.p1.viewBottom, -90.0f);
  g_cameraZoom = 320.0f;
  pair.p1.UpdateGauges();
  EXPECT_EQ(pair.p1.viewLeft, 420.0f);
  EXPECT_EQ(pair.p1.viewRight, 1060.0f);
  EXPECT_EQ(pair.p1.viewTop, 420.0f);
  EXPECT_EQ(pair.p1.viewBottom, -60.0f);
}

// A fighter standing as a story stage's dialogue hands over starts the
// standing loop afresh; any other action, another mode or a dialogue still
// running leaves the animation where it is. The human side tells the story.
TEST(Gauges, TheStandingLoopStartsAfreshAsAStoryDialogueHandsOver) {
  struct Case {
    const char* what;
    uint8_t mode;
    int16_t action;
    bool computer, ownSceneDone, opponentSceneDone, restarts;
  };
  const Case cases[] = {
      {"story, standing, dialogue over", MODE_STORY, ACTION_STAND, false, true, false, true},
      {"story, computer standing, its opponent's dialogue over", MODE_STORY, ACTION_STAND, true, false, true, true},
      {"story, computer standing, its own flag", MODE_STORY, ACTION_STAND, true, true, false, false},
      {"story, standing, dialogue running", MODE_STORY, ACTION_STAND, false, false, false, false},
      {"story, crouching, dialogue over", MODE_STORY, ACTION_CROUCH, false, true, false, false},
      {"versus, standing", MODE_VS_PLAYER, ACTION_STAND, false, true, false, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    FighterTestScope scope(c.mode);
    TestFighterPair pair;
    TestFighter& fighter = pair.p1;
    fighter.isCpu = c.computer;
    fighter.storySceneDone = c.ownSceneDone ? 1 : 0;
    pair.p2.storySceneDone = c.opponentSceneDone ? 1 : 0;
    fighter.SetAction(c.action);
    // Frame 1 and tick 3 make a restart visible as frame 0 and tick 0.
    fighter.SetFrame(1);
    fighter.tick = 3;
    fighter.UpdateGauges();
    EXPECT_EQ(fighter.action, c.action);
    EXPECT_EQ(fighter.frameIndex, c.restarts ? 0 : 1);
    EXPECT_EQ(fighter.tick, c.restarts ? 0 : 3);
  }
}

TEST(Motion, WallsAndTheGreatestSeparationLetAFighterMoveOnlyAway) {
  struct Case {
    const char* name;
    float x, opponentX;
    int8_t facing;
    float speedX, extraSpeedX, opponentPush, speedY, y;
    int8_t limit;
    float xAfter, yAfter;
  };
  // The walls stand at 40 and 1240, and 881 apart counts as too far. The limit is 1 for the
  // fighter on the left and -1 for the one on the right. speedX is taken along the facing: facing
  // -1 with speed 3 moves from 1240 to 1237. The fighter may move only away from the limit it
  // touches. Extra speed and the opponent's push add up: 500 + 2 + 1.5 + 0.5 = 504. From 45 a step
  // of -10 stops at 40, and a landing from 5 at -8 stops at 0.
  const Case cases[] = {
      {"at the left wall, backing into it", 40, 500, 1, -3, 0, 0, 0, 0, 1, 40, 0},
      {"at the left wall, walking out", 40, 500, 1, 3, 0, 0, 0, 0, 1, 43, 0},
      {"at the right wall", 1240, 700, -1, -3, 0, 0, 0, 0, -1, 1240, 0},
      {"at the right wall, walking out", 1240, 700, -1, 3, 0, 0, 0, 0, -1, 1237, 0},
      {"too far apart, walking away", 200, 1081, -1, 5, 0, 0, 0, 0, 1, 200, 0},
      {"too far apart, walking closer", 200, 1081, 1, 5, 0, 0, 0, 0, 1, 205, 0},
      {"too far apart on the right", 1081, 200, 1, 5, 0, 0, 0, 0, -1, 1081, 0},
      {"extra speed and the opponent's push add up", 500, 700, 1, 2, 1.5f, 0.5f, 0, 0, 0, 504, 0},
      {"the push is along the own facing", 500, 300, -1, 0, 0, 2, 0, 0, 0, 498, 0},
      {"kept inside the walls", 45, 500, -1, 10, 0, 0, 0, 0, 0, 40, 0},
      {"landing stops at the ground", 500, 700, 1, 0, 0, 0, -8, 5, 0, 500, 0},
      {"rising", 500, 700, 1, 0, 0, 0, 6, 5, 0, 500, 11},
  };
  for (const Case& c : cases) {
    FighterTestScope scope;
    TestFighterPair pair;
    pair.p1.x = c.x;
    pair.p2.x = c.opponentX;
    pair.p1.facing = c.facing;
    pair.p1.speedX = c.speedX;
    pair.p1.extraSpeedX = c.extraSpeedX;
    pair.p2.pushOpponent = c.opponentPush;
    pair.p1.speedY = c.speedY;
    pair.p1.y = c.y;
    EXPECT_EQ(pair.p1.IsAtMovementLimit(), c.limit) << c.name;
    pair.p1.IntegrateMotion();
    EXPECT_EQ(pair.p1.x, c.xAfter) << c.name;
    EXPECT_EQ(pair.p1.y, c.yAfter) << c.name;
  }
}

TEST(Motion, HitStopAndTheOpponentsFreezeHoldBothMotionAndControl) {
  struct Case {
    int16_t hitStop, opponentFreeze;
    bool runs;
  };
  // Any nonzero hit-stop, -1 included, or an opponent's freeze holds both calls. Then x stays at
  // 480 instead of 484, and neither hook is counted.
  for (const Case c : {Case{0, 0, true}, Case{3, 0, false}, Case{0, 5, false}, Case{-1, 0, false}}) {
    FighterTestScope scope;
    TestFighterPair pair;
    pair.p1.hitStop = c.hitStop;
    pair.p2.freezeTime = c.opponentFreeze;
    pair.p1.speedX = 4;
    pair.p1.IntegrateMotion();
    pair.p1.UpdateControl();
    EXPECT_EQ(pair.p1.x, c.runs ? 484.0f : 480.0f);
    EXPECT_EQ(pair.p1.calls.selectMove, c.runs ? 1 : 0);
    EXPECT_EQ(pair.p1.calls.moveNeutral, c.runs ? 1 : 0);
  }
}

TEST(Control, FreeMovementOnlyBelowActionFiftyAndAirRecoveryOnlyInTheAir) {
  struct Case {
    int16_t action;
    float y;
    int moveNeutral;
    int16_t actionAfter;
  };
  // An airborne hit reaction with a held direction and button recovers.
  const Case cases[] = {{0, 0, 1, 0}, {49, 0, 1, 49}, {60, 30, 0, 180}, {60, 0, 0, 60}, {150, 30, 0, 150},
                        {300, 30, 0, 300}};
  for (const Case& c : cases) {
    FighterTestScope scope;
    TestFighterPair pair;
    pair.p1.SetAction(c.action);
    pair.p1.y = c.y;
    // With the hook emptied, actions 0 and 49 come out unchanged, so only the call count shows
    // that free movement ran.
    pair.p1.onMoveNeutral = [](TestFighter&) {};
    pair.p1.stickX = 1;
    pair.p1.buttonC = 2;
    pair.p1.UpdateControl();
    EXPECT_EQ(pair.p1.calls.moveNeutral, c.moveNeutral) << c.action;
    EXPECT_EQ(pair.p1.action, c.actionAfter) << c.action;
    EXPECT_EQ(pair.p1.calls.selectMove, 1);
  }
}

TEST(Control, FreeMovementFromTheStick) {
  struct Case {
    const char* name;
    int16_t action;
    int32_t stickX, stickY, buttonD;
    float opponentX;
    int16_t actionAfter;
    int8_t facingAfter;
    int16_t frameAfter;
  };
  // The fighter stands at 480 facing right, in frame 1 of its action.
  const Case cases[] = {
      {"jump up", 0, 0, -1, 0, 800, 6, 1, 0},
      {"high jump up", 0, 0, -2, 3, 800, 204, 1, 0},
      {"jump forward", 0, 1, -1, 0, 800, 7, 1, 0},
      {"high jump forward", 0, 1, -1, 1, 800, 205, 1, 0},
      {"jump back", 0, -1, -1, 0, 800, 8, 1, 0},
      {"high jump back", 0, -1, -1, 1, 800, 206, 1, 0},
      {"jumping toward an opponent behind", 0, -1, -1, 0, 100, 7, -1, 0},
      {"a jump is left alone", 7, 0, 1, 0, 800, 7, 1, 1},
      {"crouch", 0, 0, 1, 0, 800, 1, 1, 0},
      {"crouching on", 1, 0, 1, 0, 800, 1, 1, 1},
      {"the crouch restarts", 2, 0, 1, 0, 800, 2, 1, 0},
      {"turning while crouched", 2, 0, 1, 0, 100, 2, -1, 0},
      {"walk forward", 0, 1, 0, 0, 800, 4, 1, 0},
      {"walking on", 4, 1, 0, 0, 800, 4, 1, 1},
      {"dash", 4, 1, 0, 1, 800, 200, 1, 0},
      {"walk back", 0, -1, 0, 0, 800, 5, 1, 0},
      {"back dash", 0, -1, 0, 2, 800, 201, 1, 0},
      {"walking to an opponent behind", 0, -1, 0, 0, 100, 4, -1, 0},
      {"standing up", 2, 0, 0, 0, 800, 3, 1, 0},
      {"standing up from the crouch start", 1, 0, 0, 0, 800, 3, 1, 0},
      {"back to standing", 5, 0, 0, 0, 800, 0, 1, 0},
      {"standing on", 0, 0, 0, 0, 800, 0, 1, 1},
      {"standing up goes on", 3, 0, 0, 0, 800, 3, 1, 1},
      {"action 10 is kept", 10, 0, 0, 0, 800, 10, 1, 1},
      {"turning while standing", 0, 0, 0, 0, 100, 0, -1, 1},
      {"side by side keeps the facing", 0, 0, 0, 0, 480, 0, 1, 1},
  };
  for (const Case& c : cases) {
    FighterTestScope scope;
    TestFighterPair pair;
    pair.p1.SetAction(c.action);
    pair.p1.SetFrame(1);
    pair.p1.airDashCount = 2;
    pair.p1.airDashCount2 = 1;
    pair.p1.stickX = c.stickX;
    pair.p1.stickY = c.stickY;
    pair.p1.buttonD = c.buttonD;
    pair.p2.x = c.opponentX;
    pair.p1.MoveNeutral();
    EXPECT_EQ(pair.p1.action, c.actionAfter) << c.name;
    EXPECT_EQ(pair.p1.facing, c.facingAfter) << c.name;
    EXPECT_EQ(pair.p1.frameIndex, c.frameAfter) << c.name;
    // Every grounded case clears both air-dash counts.
    EXPECT_EQ(pair.p1.airDashCount, 0) << c.name;
    EXPECT_EQ(pair.p1.airDashCount2, 0) << c.name;
  }
  FighterTestScope scope;
  TestFighterPair pair;
  // At y 1 the fighter is airborne, so the up stick starts no jump and the air-dash count stays.
  pair.p1.y = 1.0f;
  pair.p1.airDashCount = 2;
  pair.p1.stickY = -1;
  pair.p1.MoveNeutral();
  EXPECT_EQ(pair.p1.action, 0);
  EXPECT_EQ(pair.p1.airDashCount, 2);
}

TEST(Control, AirRecoveryWaitsForTheLockThenFollowsTheStick) {
  struct Case {
    const char* name;
    uint32_t stateFlags;
    int16_t health, recoveryLock;
    float y;
    int32_t stickX, buttonA;
    int16_t actionAfter, lockAfter;
  };
  // Recovery needs button A and a horizontal stick: 180 forward, 181 back. A lock above 0 falls by
  // 1 only in the air and blocks the recovery. A frame flagged STATE_NO_AIR_RECOVERY and a life of
  // 0 both block it and hold the lock.
  const Case cases[] = {
      {"forward", 0, 500, 0, 30, 1, 1, 180, 0},
      {"backward", 0, 500, 0, 30, -1, 5, 181, 0},
      {"no button", 0, 500, 0, 30, 1, 0, 60, 0},
      {"no direction", 0, 500, 0, 30, 0, 1, 60, 0},
      {"the lock runs down in the air", 0, 500, 4, 30, 1, 1, 60, 3},
      {"the lock holds on the ground", 0, 500, 4, 0, 1, 1, 60, 4},
      {"a frame without air recovery", STATE_NO_AIR_RECOVERY, 500, 4, 30, 1, 1, 60, 4},
      {"no life left", 0, 0, 4, 30, 1, 1, 60, 4},
  };
  for (const Case& c : cases) {
    FighterTestScope scope;
    TestFighterPair pair;
    pair.p1.UsePattern({testsupport::TestAction(60, 2, 5, c.stateFlags), testsupport::TestAction(180, 1, 5),
                        testsupport::TestAction(181, 1, 5)});
    pair.p1.SetAction(60);
    pair.p1.health = c.health;
    pair.p1.recoveryLock = c.recoveryLock;
    pair.p1.y = c.y;
    pair.p1.stickX = c.stickX;
    pair.p1.buttonA = c.buttonA;
    pair.p1.UpdateAirHit();
    EXPECT_EQ(pair.p1.action, c.actionAfter) << c.name;
    EXPECT_EQ(pair.p1.recoveryLock, c.lockAfter) << c.name;
  }
}

TEST(Control, ThePracticeDummyRecoversEitherWayAtRandom) {
  FighterTestScope scope(MODE_PRACTICE, REPLAY_RECORD, DIFFICULTY_NORMAL, 3);
  TestFighterPair pair;
  pair.p1.isCpu = 1;
  bool seen[2] = {false, false};
  for (int i = 0; i < 40; ++i) {
    pair.p1.SetAction(60);
    pair.p1.y = 30.0f;
    pair.p1.UpdateAirHit();
    // The assert comes first, so indexing seen with action - 180 stays within 0..1.
    ASSERT_TRUE(pair.p1.action == 180 || pair.p1.action == 181);
    seen[pair.p1.action - 180] = true;
  }
  EXPECT_TRUE(seen[0] && seen[1]);
  // A dummy set not to recover follows its (empty) stick.
  pair.p1.dummyRecovery = 1;
  pair.p1.SetAction(60);
  pair.p1.UpdateAirHit();
  EXPECT_EQ(pair.p1.action, 60);
}

TEST(SmallOperations, FreezingFacingAndStopping) {
  FighterTestScope scope;
  TestFighterPair pair;
  // A negative time is returned but sets no freeze, -32768 included.
  EXPECT_EQ(pair.p1.FreezeOpponent(-1), -1);
  EXPECT_EQ(pair.p1.freezeTime, 0);
  EXPECT_EQ(pair.p1.FreezeOpponent(40), 40);
  EXPECT_EQ(pair.p1.freezeTime, 40);
  EXPECT_EQ(pair.p1.FreezeOpponent(-32768), -32768);
  EXPECT_EQ(pair.p1.freezeTime, 40);

  // FaceOpponent is true only when the facing changes. The opponent at 800 is already ahead, and
  // at the same x the facing is kept.
  EXPECT_FALSE(pair.p1.FaceOpponent());
  pair.p2.x = 100.0f;
  EXPECT_TRUE(pair.p1.FaceOpponent());
  EXPECT_EQ(pair.p1.facing, -1);
  pair.p2.x = pair.p1.x;
  EXPECT_FALSE(pair.p1.FaceOpponent());
  EXPECT_EQ(pair.p1.facing, -1);

  pair.p1.speedX = pair.p1.speedY = pair.p1.accelX = pair.p1.gravity = 2.0f;
  pair.p1.StopMotion();
  // All four values were 2, so a sum of 0 shows that each one was cleared.
  EXPECT_EQ(pair.p1.speedX + pair.p1.speedY + pair.p1.accelX + pair.p1.gravity, 0.0f);

  struct Range {
    int16_t action;
    bool hit, guard, late;
  };
  // Hit states are 50..149, guard states 150..199, and 95..99 lies inside the hit range.
  for (const Range r : {Range{49, false, false, false}, Range{50, true, false, false}, Range{95, true, false, true},
                        Range{99, true, false, true}, Range{149, true, false, false}, Range{150, false, true, false},
                        Range{199, false, true, false}, Range{200, false, false, false}}) {
    pair.p1.action = r.action;
    EXPECT_EQ(pair.p1.IsInHitState(), r.hit) << r.action;
    EXPECT_EQ(pair.p1.IsInGuardState(), r.guard) << r.action;
    EXPECT_EQ(pair.p1.IsInActions95To99(), r.late) << r.action;
  }
}

}  // namespace
