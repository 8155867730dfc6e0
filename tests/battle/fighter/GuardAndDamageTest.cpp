/*
 * Tests damage scaling, combo bookkeeping, recoverable life and the guard decision of TryBlock,
 * with player 1 attacking player 2. ShowFrame puts the defender on an action-10 frame that carries
 * chosen state flags. The guard tests then vary the stick, spirit, height, settings and attack
 * flags. A computer's guard chance goes into g_replayRecorder.commands when recording and is read
 * back from it in playback, so a replay guards exactly where the recording did.
 */
#include <gtest/gtest.h>

#include <vector>

#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "engine/Random.h"
#include "support/TestFighter.h"

namespace {

using testsupport::FighterTestScope;
using testsupport::TestFighter;
using testsupport::TestFighterPair;

// The defender of these tests is player 2 (at 800, the attacker at 480 on its
// left), judged on a frame with `stateFlags`.
void ShowFrame(TestFighter& defender, uint32_t stateFlags) {
  std::vector<PatternFileAction> actions = testsupport::TestPatternActions();
  // The standard action 10 is removed first, so the pattern holds just one action 10, the flagged
  // one.
  std::erase_if(actions, [](const PatternFileAction& a) { return a.number == 10; });
  actions.push_back(testsupport::TestAction(10, 1, 10, stateFlags));
  defender.UsePattern(actions);
  defender.SetAction(10);
  // The attack frame is saved after SetAction, so the saved frame is the flagged one.
  defender.SaveAttackFrame();
}

TEST(DamageFactor, FullLifeCountsWholeAndNoLifeThreeQuarters) {
  struct Case {
    int16_t snapshot;
    uint8_t mode;
    int8_t isCpu;
    int16_t cardLife;  // of the running card entry
    float factor;
  };
  // The factor is 0.75 plus a quarter of the life fraction: 5000 of 10000 gives 0.875. A story
  // computer with a card entry of 4000 counts 4000 as full, giving 1.0. Anyone else at 4000 gives
  // 0.75 + 0.25 x 0.4 = 0.85.
  const Case cases[] = {
      {10000, MODE_VS_PLAYER, 0, 0, 1.0f},
      {0, MODE_VS_PLAYER, 0, 0, 0.75f},
      {5000, MODE_VS_PLAYER, 0, 0, 0.875f},
      // The story computer's card entry sets its full life.
      {4000, MODE_STORY, 1, 4000, 1.0f},
      {4000, MODE_STORY, 0, 4000, 0.85f},
      {4000, MODE_VS_CPU, 1, 4000, 0.85f},
      // An entry the story never filled counts the normal life.
      {10000, MODE_STORY, 1, 0, 1.0f},
  };
  for (const Case& c : cases) {
    FighterTestScope scope(c.mode);
    TestFighter fighter;
    fighter.healthSnapshot = c.snapshot;
    fighter.isCpu = c.isCpu;
    // roundsLeft picks the card entry, so cardLife[3] is the running one.
    fighter.roundsLeft = 3;
    fighter.cardLife[3] = c.cardLife;
    EXPECT_FLOAT_EQ(fighter.DamageFactor(), c.factor) << c.snapshot << " " << int(c.mode) << " " << c.cardLife;
  }
}

TEST(HitDamage, EveryMultiplierOfTheAttackTheOwnerAndTheDefenderApplies) {
  FighterTestScope scope;
  TestFighterPair pair;
  Projectile* shot = pair.p1.SpawnProjectile(800, 500, 0, 1, 0);
  ASSERT_NE(shot, nullptr);
  shot->SaveAttackFrame();  // frame 0 of 800 deals 300
  shot->damageScale = 0.5f;
  shot->playerDamageScale = 2.0f;
  pair.p1.damageScale2 = 0.5f;
  pair.p1.comboScale = 0.75f;
  pair.p2.healthSnapshot = 0;
  // The final 0.75 is the defender's damage factor at 0 life. The product is 84.375, read back as
  // 84.
  EXPECT_EQ(pair.p1.ComputeHitDamage(shot), 84);  // 300 x 0.5 x 2 x 0.5 x 0.75 x 0.75
  // Far past the 16-bit range the damage stops at its limit.
  shot->damageScale = 1e6f;
  EXPECT_EQ(pair.p1.ComputeHitDamage(shot), 32767);
  // A killed projectile deals 0 once its frame is saved again.
  shot->Kill();
  shot->SaveAttackFrame();
  EXPECT_EQ(pair.p1.ComputeHitDamage(shot), 0);
}

TEST(DamageOpponent, RestartsTheComboOutsideTheReactionsThatCarryIt) {
  struct Case {
    int16_t opponentAction;
    int16_t comboHits;  // after 2 hits before and 1 added
  };
  // 143 and later (guard crush, guards) start a new combo.
  const Case cases[] = {{0, 1}, {49, 1}, {50, 3}, {142, 3}, {143, 1}, {150, 1}, {300, 1}};
  for (const Case& c : cases) {
    FighterTestScope scope;
    TestFighterPair pair;
    pair.p1.comboHits = 2;
    pair.p1.comboDamage = 500;
    pair.p1.comboScale = 0.5f;
    pair.p2.SetAction(c.opponentAction);
    pair.p1.DamageOpponent(1000, 80, 1);
    const bool restarted = c.comboHits == 1;
    // Scaled by the combo as it stood: full-life opponent, 1000 x 0.5.
    EXPECT_EQ(pair.p2.health, 9500) << c.opponentAction;
    EXPECT_EQ(pair.p1.comboHits, c.comboHits) << c.opponentAction;
    EXPECT_EQ(pair.p1.comboDamage, restarted ? 500 : 1000) << c.opponentAction;
    EXPECT_FLOAT_EQ(pair.p1.comboScale, restarted ? 0.8f : 0.4f) << c.opponentAction;
  }
}

TEST(DamageOpponent, RecoverableLifeDependsOnSpiritAndCards) {
  struct Case {
    int16_t spirit;
    int16_t cardTimer;
    uint8_t cardEnded;
    int16_t health;
    int16_t recoverable;
  };
  // With full spirit, half of the 1000 lost stays recoverable (9500). With none, a quarter does
  // (9250). A running or ended card leaves nothing to recover.
  const Case cases[] = {
      {1000, 0, 0, 9000, 9500},  // loses half of 1000
      {0, 0, 0, 9000, 9250},     // three quarters
      {1000, 50, 0, 9000, 9000},
      {1000, 0, 1, 9000, 9000},
  };
  for (const Case& c : cases) {
    FighterTestScope scope;
    TestFighterPair pair;
    pair.p2.spirit = c.spirit;
    pair.p2.cardTimer = c.cardTimer;
    pair.p2.cardEnded = c.cardEnded;
    pair.p1.DamageOpponent(1000, 100, 1);
    EXPECT_EQ(pair.p2.health, c.health);
    EXPECT_EQ(pair.p2.recoverableHealth, c.recoverable) << c.spirit << " " << c.cardTimer;
  }
  // Life never goes below 0.
  FighterTestScope scope;
  TestFighterPair pair;
  pair.p2.health = 300;
  pair.p1.DamageOpponent(1000, 100, 1);
  EXPECT_EQ(pair.p2.health, 0);
}

TEST(TryBlock, GuardResultsOfAHumanDefender) {
  constexpr uint32_t kGuardable = STATE_CAN_GUARD;
  struct Case {
    const char* what;
    uint32_t state;
    uint32_t attack;
    int32_t stickX;  // +1 holds away from the attacker
    int32_t stickY;
    int16_t spirit;
    float y;
    uint8_t result;
  };
  // Without spirit a ground guard still holds but marks the result as empty, and a wrong guard
  // fails unless the attack asks for an empty-spirit guard. An air guard needs an air-guardable
  // attack and spirit. A frame flagged airborne counts as the air even at y 0.
  const Case cases[] = {
      {"stand, right guard", kGuardable, ATTACK_STAND_GUARD_RIGHT, 1, 0, 500, 0, GUARD_STAND},
      {"stand, wrong guard", kGuardable, ATTACK_CROUCH_GUARD_RIGHT, 1, 0, 500, 0, GUARD_STAND_WRONG},
      {"stand, no spirit", kGuardable, ATTACK_STAND_GUARD_RIGHT, 1, 0, 0, 0, GUARD_STAND_EMPTY},
      {"stand, no spirit, wrong", kGuardable, 0, 1, 0, 0, 0, GUARD_NONE},
      {"stand, no spirit, asks", kGuardable, ATTACK_EMPTY_SPIRIT_GUARD, 1, 0, 0, 0, GUARD_EMPTY_SPIRIT},
      {"crouch, right guard", kGuardable, ATTACK_CROUCH_GUARD_RIGHT, 1, 1, 500, 0, GUARD_CROUCH},
      {"crouch, wrong guard", kGuardable, ATTACK_STAND_GUARD_RIGHT, 1, 1, 500, 0, GUARD_CROUCH_WRONG},
      {"crouch, no spirit", kGuardable, ATTACK_CROUCH_GUARD_RIGHT, 1, 1, 0, 0, GUARD_CROUCH_EMPTY},
      {"crouch, no spirit, asks", kGuardable, ATTACK_EMPTY_SPIRIT_GUARD, 1, 1, 0, 0, GUARD_EMPTY_SPIRIT},
      {"air", kGuardable, ATTACK_AIR_GUARDABLE, 1, 0, 500, 30, GUARD_AIR},
      {"airborne frame", kGuardable | STATE_AIRBORNE, ATTACK_AIR_GUARDABLE, 1, 0, 500, 0, GUARD_AIR},
      {"air, not air-guardable", kGuardable, ATTACK_STAND_GUARD_RIGHT, 1, 0, 500, 30, GUARD_NONE},
      {"air, no spirit", kGuardable, ATTACK_AIR_GUARDABLE, 1, 0, 0, 30, GUARD_NONE},
      {"toward the attacker", kGuardable, ATTACK_STAND_GUARD_RIGHT, -1, 0, 500, 0, GUARD_NONE},
      {"stick neutral", kGuardable, ATTACK_STAND_GUARD_RIGHT, 0, 0, 500, 0, GUARD_NONE},
      {"frame cannot guard", 0, ATTACK_STAND_GUARD_RIGHT, 1, 0, 500, 0, GUARD_NONE},
      {"unguardable", kGuardable, ATTACK_STAND_GUARD_RIGHT | ATTACK_UNGUARDABLE, 1, 0, 500, 0, GUARD_NONE},
  };
  for (const Case& c : cases) {
    FighterTestScope scope;
    TestFighterPair pair;
    ShowFrame(pair.p2, c.state);
    pair.p2.stickX = c.stickX;
    pair.p2.stickY = c.stickY;
    pair.p2.spirit = c.spirit;
    pair.p2.y = c.y;
    EXPECT_EQ(pair.p2.TryBlock(c.attack), c.result) << c.what;
  }
}

TEST(TryBlock, GuardLockAutoGuardAndGuardActions) {
  struct Case {
    const char* what;
    int16_t guardLock;
    uint8_t autoGuard;
    int16_t action;
    uint32_t attack;
    uint8_t result;
  };
  // The stick is neutral in every case.
  const Case cases[] = {
      {"auto guard, right", 0, 1, 10, ATTACK_STAND_GUARD_RIGHT, GUARD_STAND},
      {"auto guard, wrong", 0, 1, 10, 0, GUARD_STAND_WRONG},
      {"already guarding", 0, 0, 150, ATTACK_STAND_GUARD_RIGHT, GUARD_STAND},
      {"guard locked", 5, 1, 10, ATTACK_STAND_GUARD_RIGHT, GUARD_NONE},
  };
  for (const Case& c : cases) {
    FighterTestScope scope;
    TestFighterPair pair;
    ShowFrame(pair.p2, STATE_CAN_GUARD);
    pair.p2.guardLock = c.guardLock;
    pair.p2.autoGuard = c.autoGuard;
    pair.p2.action = c.action;
    EXPECT_EQ(pair.p2.TryBlock(c.attack), c.result) << c.what;
  }
}

TEST(TryBlock, PracticeDummyGuardsBySetting) {
  struct Case {
    uint8_t setting;
    uint32_t attack;
    int32_t stickY;  // after the decision
    uint8_t result;
  };
  // Setting 1 always stands and 2 always crouches. 3 matches the attack's height. 0 and 7 do not
  // guard.
  const Case cases[] = {
      {0, ATTACK_STAND_GUARD_RIGHT, 0, GUARD_NONE},
      {1, ATTACK_CROUCH_GUARD_RIGHT, 0, GUARD_STAND_WRONG},  // stands even against a low attack
      {2, ATTACK_STAND_GUARD_RIGHT, 1, GUARD_CROUCH_WRONG},
      {3, ATTACK_STAND_GUARD_RIGHT, 0, GUARD_STAND},
      {3, ATTACK_CROUCH_GUARD_RIGHT, 1, GUARD_CROUCH},
      {7, ATTACK_STAND_GUARD_RIGHT, 0, GUARD_NONE},  // leaves the neutral stick alone
  };
  for (const Case& c : cases) {
    FighterTestScope scope(MODE_PRACTICE, REPLAY_RECORD);
    TestFighterPair pair;
    ShowFrame(pair.p2, STATE_CAN_GUARD);
    pair.p2.isCpu = 1;
    pair.p2.dummyGuard = c.setting;
    EXPECT_EQ(pair.p2.TryBlock(c.attack), c.result) << int(c.setting);
    EXPECT_EQ(pair.p2.stickY, c.stickY) << int(c.setting);
    // Away from player 1 on its left; the other settings leave the stick alone.
    EXPECT_EQ(pair.p2.stickX, c.setting >= 1 && c.setting <= 3 ? 1 : 0) << int(c.setting);
    // The dummy draws no guard chance.
    EXPECT_TRUE(g_replayRecorder.commands.empty());
  }
}

TEST(TryBlock, TheComputersGuardChanceGoesThroughTheCommandsStream) {
  // Easy guards about half of the time, Normal nine times in ten, harder always.
  for (uint8_t difficulty = DIFFICULTY_EASY; difficulty <= DIFFICULTY_EXTREME; ++difficulty) {
    std::vector<uint8_t> recorded;
    std::vector<uint8_t> results;
    {
      FighterTestScope scope(MODE_VS_CPU, REPLAY_RECORD, difficulty, 9);
      TestFighterPair pair;
      ShowFrame(pair.p2, STATE_CAN_GUARD);
      pair.p2.isCpu = 1;
      SeedRand(9);
      std::vector<uint8_t> expected;
      for (int i = 0; i < 200; ++i) {
        uint8_t chance = 16;
        // Hard levels draw nothing and use 16. Normal draws 9..18 and Easy 5..14, and a chance of
        // 10 or more guards: nine in ten and five in ten.
        if (difficulty == DIFFICULTY_NORMAL) chance = static_cast<uint8_t>(Rand() % 10 + 9);
        if (difficulty == DIFFICULTY_EASY) chance = static_cast<uint8_t>(Rand() % 10 + 5);
        expected.push_back(chance);
      }
      // Reseeding replays the same draws inside TryBlock, so the recorded stream must equal the
      // expected one.
      SeedRand(9);
      for (int i = 0; i < 200; ++i) results.push_back(pair.p2.TryBlock(ATTACK_CROUCH_GUARD_RIGHT));
      recorded.assign(g_replayRecorder.commands.begin(), g_replayRecorder.commands.end());
      EXPECT_EQ(recorded, expected);
      for (size_t i = 0; i < results.size(); ++i)
        EXPECT_EQ(results[i], expected[i] >= 10 ? GUARD_CROUCH : GUARD_NONE) << i;
      int guards = 0;
      for (uint8_t r : results) guards += r != GUARD_NONE;
      const int low[] = {70, 165, 200, 200};
      const int high[] = {130, 195, 200, 200};
      EXPECT_GE(guards, low[difficulty]) << int(difficulty);
      EXPECT_LE(guards, high[difficulty]) << int(difficulty);
    }
    // Playback guards where the recording did, whatever the generator says.
    FighterTestScope scope(MODE_VS_CPU, REPLAY_PLAYBACK, difficulty, 1234);
    TestFighterPair pair;
    ShowFrame(pair.p2, STATE_CAN_GUARD);
    pair.p2.isCpu = 1;
    g_replayRecorder.commands.assign(recorded.begin(), recorded.end());
    for (size_t i = 0; i < results.size(); ++i)
      EXPECT_EQ(pair.p2.TryBlock(ATTACK_CROUCH_GUARD_RIGHT), results[i]) << i;
    // Each call consumes one recorded chance, so the stream ends up empty.
    EXPECT_TRUE(g_replayRecorder.commands.empty());
  }
}

TEST(TryBlock, PlayedBackChancesOfTenGuardAndAnEmptyStreamDoesNot) {
  FighterTestScope scope(MODE_VS_CPU, REPLAY_PLAYBACK);
  TestFighterPair pair;
  ShowFrame(pair.p2, STATE_CAN_GUARD);
  pair.p2.isCpu = 1;
  // 10 is the lowest chance that guards and 9 fails. With the stream empty, the third call does
  // not guard.
  g_replayRecorder.commands = {10, 9};
  EXPECT_EQ(pair.p2.TryBlock(ATTACK_STAND_GUARD_RIGHT), GUARD_STAND);
  EXPECT_EQ(pair.p2.TryBlock(ATTACK_STAND_GUARD_RIGHT), GUARD_NONE);
  EXPECT_EQ(pair.p2.TryBlock(ATTACK_STAND_GUARD_RIGHT), GUARD_NONE);
}

}  // namespace
