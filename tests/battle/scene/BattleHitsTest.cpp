/*
 * Checks BattleScene::ResolveHits on two test fighters and their projectiles. The fixture loads
 * the spark effects, points the global player pointers at the pair and makes a scene in the fight
 * phase. Each test then gives the fighters single-frame actions through Show and Set, runs one
 * resolution, and reads back hit results, health, hit stops, gauges, combo counters and the sparks
 * spawned. Cases are tables looped within one fixture instance, so each iteration resets what it
 * relies on through Set. The expected numbers follow from Strike's 400 damage, 30 through a guard
 * and lock of 100 against a full health of 10000.
 */
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "battle/BattleScoreRecord.h"
#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/scene/BattleScene.h"
#include "engine/GameState.h"
#include "support/BattleFixture.h"
#include "support/TestFighter.h"

namespace {

using testsupport::FighterTestScope;
using testsupport::TestFighter;
using testsupport::TestFighterPair;

// Only this spark, spark 0 and sparks 50 to 54 are loaded. The guard, graze, break and counter
// cases expect those ids.
constexpr int16_t kSpark = 30;  // the attacks' own spark

// Player 1's attack: 400 damage at level 1, 30 through a guard, recovery lock
// 100; its box reaches 490..550 at heights 50..80 from x 480.
PatternFileFrame Strike(uint32_t attackFlags) {
  PatternFileFrame frame = testsupport::TestAttackFrame(10, 400, attackFlags, 1);
  frame.hitSpark = kSpark;
  frame.guardDamage = 30;
  frame.hitRecoveryLock = 100;
  return frame;
}

// A frame that only shows a body: hurt box 25 to either side, 110 high.
PatternFileFrame Stance(uint32_t stateFlags) { return testsupport::TestFrame(10, stateFlags); }

// `fighter` shows action `number` made of these frames in place of the test
// pattern's (the round reset runs again).
void Show(TestFighter& fighter, int16_t number, std::vector<PatternFileFrame> frames, int16_t moveLevel = 0,
          int16_t cancelLevel = 0) {
  // Starts from the full test pattern and drops any action with this number, so the new action
  // replaces it instead of sitting beside it.
  std::vector<PatternFileAction> actions = testsupport::TestPatternActions();
  std::erase_if(actions, [&](const PatternFileAction& a) { return a.number == static_cast<uint32_t>(number); });
  PatternFileAction action;
  action.number = static_cast<uint32_t>(number);
  action.moveLevel = static_cast<uint16_t>(moveLevel);
  action.cancelLevel = static_cast<uint16_t>(cancelLevel);
  action.frames = std::move(frames);
  actions.push_back(std::move(action));
  fighter.UsePattern(actions);
  fighter.SetAction(number);
}

class HitResolution : public ::testing::Test {
 protected:
  HitResolution() {
    std::vector<EffectFilePattern> sparks = {testsupport::EffectFrames(0, 1, 1),
                                             testsupport::EffectFrames(kSpark, 1, 50)};
    for (uint32_t id = 50; id <= 54; ++id) sparks.push_back(testsupport::EffectFrames(id, 1, 50));
    // The mount lasts only for this constructor; LoadPatterns reads the effect patterns while it
    // is in place.
    testsupport::DataMount mount({testsupport::EffectPatternEntry(sparks)});
    g_effectManager.LoadPatterns();
    // ResolveHits reaches the fighters through these globals. The destructor nulls them, so no
    // later test sees pointers to this pair.
    g_player1 = &p1;
    g_player2 = &p2;
    scene = std::make_unique<BattleScene>();
    scene->phase = BATTLE_PHASE_FIGHT;
  }
  ~HitResolution() override {
    g_player1 = nullptr;
    g_player2 = nullptr;
  }

  // Player 1 at 480 strikes with `attack` (action 300); player 2 faces it at
  // `defenderX` showing `stance` (action 10).
  void Set(const PatternFileFrame& attack, const PatternFileFrame& stance, float defenderX = 560.0f) {
    Show(p1, 300, {attack});
    Show(p2, 10, {stance});
    // One hit per Set: a landed attack drops hitsLeft to 0.
    p1.hitsLeft = 1;
    p2.x = defenderX;
    // Clearing the effects makes Sparks report only what the next resolution spawns.
    g_effectManager.Clear();
  }

  // The effects spawned in front of the fighters, oldest first.
  std::vector<int16_t> Sparks() const {
    std::vector<int16_t> ids;
    for (const auto& effect : g_effectManager.layers[1]) ids.push_back(effect->action);
    return ids;
  }

  FighterTestScope scope;
  TestFighterPair pair;
  TestFighter& p1 = pair.p1;
  TestFighter& p2 = pair.p2;
  std::unique_ptr<BattleScene> scene;
};

TEST_F(HitResolution, BoxesArePlacedByFacingAndTouchingEdgesDoNotOverlap) {
  struct Placement {
    float x, y;
    int8_t facing;
    HitBox placed;
  };
  // Vertical edges are negated, so -80..-50 becomes 50..80, and positions are rounded up before
  // they are added. At x 100.2 facing right, the box is 101+10..101+70 = 111..171. Facing left
  // mirrors it to 100-70..100-10 = 30..90. A y of 20.5 adds 21 to both heights.
  const HitBox box = {10, -80, 70, -50};
  const Placement placements[] = {
      {100.2f, 0.0f, 1, {111, 50, 171, 80}},  // positions are rounded up
      {100.0f, 0.0f, -1, {30, 50, 90, 80}},
      {100.0f, 20.5f, 1, {110, 71, 170, 101}},
  };
  for (const Placement& p : placements) {
    p1.x = p.x;
    p1.y = p.y;
    p1.facing = p.facing;
    HitBox placed;
    BattleScene::TransformBox(&placed, box, p1);
    EXPECT_EQ(placed, p.placed) << p.x << " " << int(p.facing);
  }

  struct Contact {
    HitBox reach;
    float defenderX;
    bool connects;
  };
  // Reach 490..550 against a hurt box of 549..599 at x 574 shares one pixel; at 575 the edges meet
  // at 550 and do not count. Heights work the same way: 109..130 overlaps 0..110, but 110..130
  // only touches it.
  const Contact contacts[] = {
      {{10, -80, 70, -50}, 574.0f, true},  // one pixel into the hurt box
      {{10, -80, 70, -50}, 575.0f, false},  // edge on edge
      {{10, -130, 70, -109}, 560.0f, true},  // one pixel below its top
      {{10, -130, 70, -110}, 560.0f, false},
  };
  for (const Contact& c : contacts) {
    PatternFileFrame attack = Strike(0);
    attack.attackBoxes = {c.reach};
    Set(attack, Stance(0), c.defenderX);
    scene->ResolveHits();
    EXPECT_EQ(p1.hitResult, c.connects ? HIT_LANDED : HIT_NONE) << c.defenderX << " " << c.reach.top;
    // 10000 - 400 when the hit lands.
    EXPECT_EQ(p2.health, c.connects ? 9600 : 10000);
  }
}

TEST_F(HitResolution, TheSparkLiesAtTheCentreOfEveryOverlapsCommonPart) {
  PatternFileFrame attack = Strike(0);
  attack.attackBoxes = {{10, -80, 70, -50}, {0, -60, 40, -20}};  // 490..550 x 50..80, 480..520 x 20..60
  Set(attack, Stance(0), 520.0f);                                 // hurt box 495..545 x 0..110
  scene->ResolveHits();
  // hitBounds is the part that both overlaps share. 495..545 x 50..80 and 495..520 x 20..60 share
  // 495..520 x 50..60, whose centre is 507.5, 55. The spark sits at 507, so the half is dropped.
  EXPECT_EQ(scene->hitBounds, (HitBox{495, 50, 520, 60}));
  ASSERT_EQ(Sparks(), std::vector<int16_t>{kSpark});
  const Effect& spark = *g_effectManager.layers[1].back();
  EXPECT_EQ(spark.x, 507.0f);
  EXPECT_EQ(spark.y, 55.0f);
  EXPECT_EQ(spark.facing, 1);  // the attacker's
}

TEST_F(HitResolution, AnOrdinaryHitAndWhatItLeavesOnBothSides) {
  struct Reaction {
    uint32_t state;
    uint32_t attack;
    float y;
    uint16_t groundAction;
    uint16_t airAction;
    int16_t reaction;
  };
  // The crouch family gives 51, or 57 with the alternate flag, and the stand family gives 63. The
  // attack's ground hit action of 90 overrides these on the ground. An airborne defender takes 70
  // instead, and one above the ground (y 30) takes the air hit action 75.
  const Reaction reactions[] = {
      {STATE_CROUCH_REACTIONS, 0, 0, 0, 0, 51},
      {STATE_CROUCH_REACTIONS, ATTACK_ALT_CROUCH_REACTIONS, 0, 0, 0, 57},
      {STATE_STAND_REACTIONS, 0, 0, 0, 0, 63},
      {0, 0, 0, 0, 0, 10},  // no family: the action stays
      {STATE_STAND_REACTIONS, 0, 0, 90, 0, 90},
      {STATE_AIRBORNE, 0, 0, 90, 0, 70},
      {STATE_STAND_REACTIONS, 0, 30, 0, 75, 75},
  };
  for (const Reaction& r : reactions) {
    PatternFileFrame attack = Strike(r.attack);
    attack.groundHitAction = r.groundAction;
    attack.airHitAction = r.airAction;
    Set(attack, Stance(r.state));
    p2.y = r.y;
    p1.score = 1000;
    scene->ResolveHits();
    EXPECT_EQ(p2.action, r.reaction) << r.state << " " << r.attack << " " << r.y;

    EXPECT_EQ(p1.hitResult, HIT_LANDED);
    EXPECT_EQ(p1.hitsLeft, 0);
    EXPECT_EQ(p1.hitStop, 6);
    EXPECT_EQ(p2.hitStop, 8);
    EXPECT_EQ(p2.hitSpeedX, -3.0f);
    EXPECT_EQ(p2.health, 9600);
    EXPECT_EQ(p2.recoverableHealth, 9760);  // 400 x (0.8 - 0.2) at full spirit
    EXPECT_EQ(p2.recoveryLock, 100);
    EXPECT_EQ(p1.pendingGauge, 50.0f);
    EXPECT_EQ(p2.pendingGauge, 200.0f);
    EXPECT_EQ(p1.comboHits, 1);
    EXPECT_EQ(p1.comboDamage, 400);
    // After the first hit the combo scale falls to 0.9, which scales the next hit's damage. The
    // display keeps the scale in thousandths, as 900.
    EXPECT_FLOAT_EQ(p1.comboScale, 0.9f);
    EXPECT_EQ(p1.score, 1200);  // level 1
    EXPECT_EQ(scene->comboDisplays[0]->hits, 1);
    EXPECT_EQ(scene->comboDisplays[0]->damage, 400);
    EXPECT_EQ(scene->comboDisplays[0]->scale, 900);
  }

  // Once landed the attack waits for the action code to clear its result.
  scene->ResolveHits();
  EXPECT_EQ(p2.health, 9600);
  // Clearing the result and giving one hit back rearms the attack, as the action code would.
  p1.hitResult = HIT_NONE;
  p1.hitsLeft = 1;
  scene->ResolveHits();
  EXPECT_EQ(p2.health, 9244);  // 400 x 0.9 (the combo) x 0.99 (the life)
  EXPECT_EQ(p1.comboHits, 2);
}

TEST_F(HitResolution, TwoAttacksTradeInOneFrame) {
  Show(p1, 300, {Strike(0)});
  Show(p2, 300, {Strike(0)});
  p1.hitsLeft = 1;
  p2.hitsLeft = 1;
  p2.x = 540.0f;  // each box reaches the other's body
  scene->ResolveHits();
  // Both attacks land in the same resolution: neither cancels the other, and player 2's combo
  // appears on display 1.
  EXPECT_EQ(p1.hitResult, HIT_LANDED);
  EXPECT_EQ(p2.hitResult, HIT_LANDED);
  EXPECT_EQ(p1.health, 9600);
  EXPECT_EQ(p2.health, 9600);
  EXPECT_EQ(scene->comboDisplays[1]->hits, 1);
}

TEST_F(HitResolution, AttacksThatCannotReachTheDefender) {
  struct Case {
    const char* what;
    int16_t invulnerableTime;
    int16_t throwImmuneTime;
    uint32_t state;
    uint32_t attack;
    bool connects;
  };
  // ATTACK_PIERCING gets through both invulnerability time and an invulnerable frame. Throws are
  // refused by throwImmuneTime or by either throw state flag, and those refusals leave other
  // attacks alone.
  const Case cases[] = {
      {"invulnerable", 3, 0, 0, 0, false},
      {"invulnerable, bullet", 3, 0, 0, ATTACK_PIERCING, true},
      {"invulnerable frame", 0, 0, STATE_INVULNERABLE, 0, false},
      {"invulnerable frame, bullet", 0, 0, STATE_INVULNERABLE, ATTACK_PIERCING, true},
      {"throw immune", 0, 2, 0, ATTACK_THROW, false},
      {"throw, frame 0x800", 0, 0, STATE_THROW_MISS, ATTACK_THROW, false},
      {"throw, frame 0x1000", 0, 0, STATE_THROW_IMMUNE, ATTACK_THROW, false},
      {"not a throw", 0, 2, STATE_THROW_MISS, 0, true},
      {"throw", 0, 0, 0, ATTACK_THROW, true},
  };
  for (const Case& c : cases) {
    Set(Strike(c.attack), Stance(c.state));
    p2.invulnerableTime = c.invulnerableTime;
    p2.throwImmuneTime = c.throwImmuneTime;
    scene->ResolveHits();
    EXPECT_EQ(p1.hitResult, c.connects ? HIT_LANDED : HIT_NONE) << c.what;
  }
}

TEST_F(HitResolution, OutOfJuggleADefenderThatCouldRecoverIsLeftAlone) {
  struct Case {
    float y;
    int16_t action;
    int16_t recoveryLock;
    uint32_t state;
    bool connects;
  };
  // An airborne defender (y 40) in an action from 70 to 149 is passed over while recoveryLock is 0
  // and the frame lacks STATE_NO_AIR_RECOVERY. A remaining lock, that flag, standing on the
  // ground, or an action outside the range (10, 150) lets the hit land.
  const Case cases[] = {
      {40, 70, 0, 0, false},
      {40, 149, 0, 0, false},
      {40, 70, 5, 0, true},
      {40, 70, 0, STATE_NO_AIR_RECOVERY, true},
      {0, 70, 0, 0, true},
      {40, 10, 0, 0, true},
      {40, 150, 0, 0, true},
  };
  for (const Case& c : cases) {
    Set(Strike(0), Stance(0));
    // Show runs the round reset again, so the position and lock are set after it.
    Show(p2, c.action, {Stance(c.state)});
    p2.x = 560.0f;
    p2.y = c.y;
    p2.recoveryLock = c.recoveryLock;
    scene->ResolveHits();
    EXPECT_EQ(p1.hitResult, c.connects ? HIT_LANDED : HIT_NONE) << c.y << " " << c.action << " " << c.state;
  }
}

TEST_F(HitResolution, TheThreeClashClassesStopBothAttacks) {
  struct Case {
    uint32_t attack;
    uint32_t state;
    bool clash;
  };
  // A clash needs the attack's class to match the defender frame's class; a frame carrying two
  // other classes does not clash with class 3. A clash marks both sides, deals no damage, spawns
  // no spark and still uses up the attack's hit.
  const Case cases[] = {
      {ATTACK_CLASH_1, STATE_CLASH_1, true},
      {ATTACK_CLASH_2, STATE_CLASH_2, true},
      {ATTACK_CLASH_3, STATE_CLASH_3, true},
      {ATTACK_CLASH_1, STATE_CLASH_2, false},
      {ATTACK_CLASH_3, STATE_CLASH_1 | STATE_CLASH_2, false},
  };
  for (const Case& c : cases) {
    Set(Strike(c.attack), Stance(c.state));
    scene->ResolveHits();
    EXPECT_EQ(p1.hitResult, c.clash ? HIT_CLASH : HIT_LANDED) << c.attack << " " << c.state;
    EXPECT_EQ(p2.hitResult, c.clash ? HIT_CLASH : HIT_NONE);
    EXPECT_EQ(p1.hitsLeft, 0);
    EXPECT_EQ(p2.health, c.clash ? 10000 : 9600);
    if (c.clash) {
      EXPECT_TRUE(Sparks().empty());
    }
  }
}

TEST_F(HitResolution, ArmourTakesHalfTheDamageAndKeepsTheDefendersAction) {
  struct Case {
    const char* what;
    uint32_t state;
    int16_t armourHits;
    int16_t armourTime;
    uint32_t attack;
    int32_t result;
    int16_t armourHitsAfter;
    int16_t health;
    int16_t recoverable;
    int16_t comboHits;  // player 1 had 3
  };
  // Armour halves the damage to 200 (9800) and the recoverable loss to 100 (9900). Super armour
  // needs no hits. Plain armour spends one of armourHits and gives way at 0. A hit within
  // armourTime carries the attacker's combo on from 3 to 4; otherwise the combo restarts at 1.
  const Case cases[] = {
      {"super armour", STATE_SUPER_ARMOUR, 0, 0, 0, HIT_ARMOURED, 0, 9800, 9900, 1},
      {"within the armour's combo", STATE_SUPER_ARMOUR, 0, 5, 0, HIT_ARMOURED, 0, 9800, 9900, 4},
      {"armour hits left", STATE_ARMOUR, 2, 0, 0, HIT_ARMOURED, 1, 9800, 9900, 1},
      {"armour worn out", STATE_ARMOUR, 0, 0, 0, HIT_LANDED, 0, 9600, 9760, 1},
      {"armour ignored", STATE_SUPER_ARMOUR, 0, 0, ATTACK_IGNORES_ARMOUR, HIT_LANDED, 0, 9600, 9760, 1},
  };
  for (const Case& c : cases) {
    Set(Strike(c.attack), Stance(c.state));
    p2.armourHits = c.armourHits;
    p2.armourTime = c.armourTime;
    p1.comboHits = 3;
    scene->ResolveHits();
    EXPECT_EQ(p1.hitResult, c.result) << c.what;
    EXPECT_EQ(p1.hitsLeft, 0) << c.what;
    EXPECT_EQ(p2.armourHits, c.armourHitsAfter) << c.what;
    EXPECT_EQ(p2.health, c.health) << c.what;
    EXPECT_EQ(p2.recoverableHealth, c.recoverable) << c.what;
    EXPECT_EQ(p1.comboHits, c.comboHits) << c.what;
    // The action stays 10 even when the hit lands, because neither armour flag is a reaction
    // family.
    EXPECT_EQ(p2.action, 10) << c.what;
    if (c.result == HIT_ARMOURED) {
      // Each armoured hit restarts armourTime at 15, so a further hit inside it carries the combo
      // on, as in the second case.
      EXPECT_EQ(p2.armourTime, 15) << c.what;
      EXPECT_EQ(p2.flashTime, 8) << c.what;
      EXPECT_EQ(p2.hitStop, 8) << c.what;
      EXPECT_EQ(p2.pendingGauge, 100.0f) << c.what;
    }
  }
}

TEST_F(HitResolution, GuardPointsMeetTheAttackOfTheirHeight) {
  struct Case {
    uint32_t attack;
    uint32_t state;
    bool guarded;
  };
  const Case cases[] = {
      {ATTACK_STAND_GUARD_RIGHT, STATE_GUARD_POINT_HIGH, true},
      {ATTACK_CROUCH_GUARD_RIGHT, STATE_GUARD_POINT_LOW, true},
      {ATTACK_STAND_GUARD_RIGHT, STATE_GUARD_POINT_LOW, false},
      {0, STATE_GUARD_POINT_HIGH | STATE_GUARD_POINT_LOW, false},
  };
  for (const Case& c : cases) {
    Set(Strike(c.attack), Stance(c.state));
    // Starting from 3 lets the remaining count tell a guard point apart from a plain hit.
    p1.hitsLeft = 3;
    scene->ResolveHits();
    EXPECT_EQ(p1.hitResult, c.guarded ? HIT_GUARDED : HIT_LANDED) << c.attack << " " << c.state;
    // A guard point takes a hit for itself and one for the guard.
    EXPECT_EQ(p1.hitsLeft, c.guarded ? 1 : 2);
    EXPECT_EQ(p2.health, c.guarded ? 10000 : 9600);
    if (c.guarded) {
      // A guard point shows spark 51 and takes hit stops of 4 and 6, the same as an ordinary guard
      // below.
      EXPECT_EQ(Sparks(), std::vector<int16_t>{51});
      EXPECT_EQ(p1.hitStop, 4);
      EXPECT_EQ(p2.hitStop, 6);
    }
  }
}

TEST_F(HitResolution, BulletsGrazeADefenderInItsGrazeWindow) {
  struct Case {
    const char* what;
    uint32_t attack;
    int16_t actionTimer;
    uint32_t state;
    int16_t action;
    int32_t result;
  };
  // A piercing attack is grazed while actionTimer is 5 or the frame carries STATE_GRAZE. It is not
  // grazed when it is ungrazeable or when the defender is in the reeling action 60.
  const Case cases[] = {
      {"graze window", ATTACK_PIERCING, 5, 0, 10, HIT_GRAZED},
      {"grazing frame", ATTACK_PIERCING, 0, STATE_GRAZE, 10, HIT_GRAZED},
      {"ungrazeable", ATTACK_PIERCING | ATTACK_UNGRAZEABLE, 5, 0, 10, HIT_LANDED},
      {"not a bullet", 0, 5, STATE_GRAZE, 10, HIT_LANDED},
      {"reeling", ATTACK_PIERCING, 5, 0, 60, HIT_LANDED},
  };
  for (const Case& c : cases) {
    Set(Strike(c.attack), Stance(c.state));
    p2.actionTimer = c.actionTimer;
    p2.action = c.action;
    scene->ResolveHits();
    EXPECT_EQ(p1.hitResult, c.result) << c.what;
    EXPECT_EQ(p1.hitsLeft, 0) << c.what;
    // guardFree becomes 1 only for non-piercing attacks, whether grazed or not.
    EXPECT_EQ(p2.guardFree, (c.attack & ATTACK_PIERCING) ? 0 : 1) << c.what;
    if (c.result == HIT_GRAZED) {
      // A graze adds 0.5 to the skill gauge and spawns spark 52, with no damage.
      EXPECT_EQ(p2.skillGauge, 0.5f) << c.what;
      EXPECT_EQ(p2.health, 10000) << c.what;
      EXPECT_EQ(Sparks(), std::vector<int16_t>{52}) << c.what;
    }
  }
  // The skill gauge stops at its top.
  Set(Strike(ATTACK_PIERCING), Stance(STATE_GRAZE));
  // 899.8 + 0.5 would pass 900, so the gauge is held at 900.
  p2.skillGauge = 899.8f;
  scene->ResolveHits();
  EXPECT_EQ(p2.skillGauge, 900.0f);
}

TEST_F(HitResolution, GuardsCostSpiritPassChipDamageAndMayBreak) {
  constexpr uint32_t kGuard = STATE_CAN_GUARD;
  struct Case {
    const char* what;
    uint32_t attack;
    uint32_t state;
    int32_t stickY;
    int16_t spirit;
    int16_t health;
    int16_t action;
    int16_t spiritAfter;
    int16_t healthAfter;
    std::vector<int16_t> sparks;
  };
  // 400 damage: a quarter is 100, a half 200, a tenth 40; 30 passes any guard.
  const Case cases[] = {
      {"11, blow", ATTACK_STAND_GUARD_RIGHT, kGuard, 0, 1000, 10000, 151, 1000, 9970, {50}},
      {"11, bullet", ATTACK_STAND_GUARD_RIGHT | ATTACK_PIERCING, kGuard, 0, 1000, 10000, 151, 900, 9970, {50}},
      {"12", 0, kGuard, 0, 1000, 10000, 151, 800, 9970, {51}},
      {"12, breaking", ATTACK_WRONG_GUARD_BREAKS, kGuard, 0, 1000, 10000, 143, 0, 9970, {53, 51}},
      {"12, spirit runs out", 0, kGuard, 0, 150, 10000, 143, 0, 9970, {53, 51}},
      {"13", ATTACK_STAND_GUARD_RIGHT, kGuard, 0, 0, 10000, 160, 0, 9930, {51}},
      {"21", ATTACK_CROUCH_GUARD_RIGHT, kGuard, 1, 1000, 10000, 155, 1000, 9970, {50}},
      {"22", 0, kGuard, 1, 1000, 10000, 155, 800, 9970, {51}},
      {"22, breaking", ATTACK_WRONG_GUARD_BREAKS, kGuard, 1, 1000, 10000, 144, 0, 9970, {53, 51}},
      {"23", ATTACK_CROUCH_GUARD_RIGHT, kGuard, 1, 0, 10000, 164, 0, 9930, {51}},
      {"31", ATTACK_AIR_GUARDABLE, kGuard | STATE_AIRBORNE, 0, 1000, 10000, 158, 900, 9970, {50}},
      {"31, spirit runs out", ATTACK_AIR_GUARDABLE, kGuard | STATE_AIRBORNE, 0, 100, 10000, 145, 0, 9970, {50, 53}},
      {"chip at 20 life", ATTACK_STAND_GUARD_RIGHT, kGuard, 0, 1000, 20, 151, 1000, 1, {50}},
  };
  // A guard at the attack's own height costs no spirit from a blow, but 100 from a bullet or in
  // the air; any other guard costs 200. When the break flag is set or spirit reaches 0, spirit
  // empties, the action becomes 143 to 145, and spark 53 joins the guard spark. With no spirit the
  // chip is 70 instead of 30, and chip damage never leaves less than 1 life (20 becomes 1).
  for (const Case& c : cases) {
    Set(Strike(c.attack), Stance(c.state));
    p2.stickX = 1;  // away from player 1
    p2.stickY = c.stickY;
    p2.spirit = c.spirit;
    p2.health = c.health;
    scene->ResolveHits();
    EXPECT_EQ(p1.hitResult, HIT_GUARDED) << c.what;
    EXPECT_EQ(p2.action, c.action) << c.what;
    EXPECT_EQ(p2.spirit, c.spiritAfter) << c.what;
    EXPECT_EQ(p2.health, c.healthAfter) << c.what;
    // A spiritBreakTime of 1000 goes with the break actions 143 to 145 and no others.
    EXPECT_EQ(p2.spiritBreakTime, c.action >= 143 && c.action <= 145 ? 1000 : 0) << c.what;
    EXPECT_EQ(Sparks(), c.sparks) << c.what;
    EXPECT_EQ(p1.hitStop, 4) << c.what;
    EXPECT_EQ(p2.hitStop, 6) << c.what;
    // Every guard gives the attacker 20 pending gauge and no combo hit.
    EXPECT_EQ(p1.pendingGauge, 20.0f) << c.what;
    EXPECT_EQ(p1.comboHits, 0) << c.what;
  }
}

TEST_F(HitResolution, AGuardWithNoSpiritLeftCanBeHitThrough) {
  // With 0 spirit this flag lets the attack land through the guard: action 140 and half damage,
  // counted as a combo hit like any other.
  Set(Strike(ATTACK_EMPTY_SPIRIT_GUARD), Stance(STATE_CAN_GUARD));
  p2.stickX = 1;
  p2.spirit = 0;
  scene->ResolveHits();
  EXPECT_EQ(p1.hitResult, HIT_LANDED);
  EXPECT_EQ(p2.action, 140);
  EXPECT_EQ(p2.health, 9800);  // half
  EXPECT_EQ(p1.comboHits, 1);
  EXPECT_EQ(p1.comboDamage, 200);
  EXPECT_EQ(scene->comboDisplays[0]->scale, 900);
  EXPECT_EQ(p2.recoveryLock, 100);
  EXPECT_EQ(p1.hitStop, 6);
  EXPECT_EQ(p2.hitStop, 8);
  EXPECT_EQ(Sparks(), std::vector<int16_t>{kSpark});
  // Never to a knock-out.
  Set(Strike(ATTACK_EMPTY_SPIRIT_GUARD), Stance(STATE_CAN_GUARD));
  p2.stickX = 1;
  p2.spirit = 0;
  // 150 - 200 would knock the defender out; the hit leaves 1 instead.
  p2.health = 150;
  scene->ResolveHits();
  EXPECT_EQ(p2.health, 1);
}

TEST_F(HitResolution, AKnockDownHitThrowsAGroundedDefenderDown) {
  struct Case {
    const char* what;
    uint32_t attack;
    uint32_t state;
    float y;
    int16_t action;
    int16_t health;
    int16_t recoverable;
    int32_t score;
  };
  // On the ground a knock-down puts the defender in 140, takes only 100 recoverable (9900) and
  // scores nothing. In the air it is an ordinary hit: reaction 70, 9760 recoverable and 200 score.
  // A counter hit deals 500, leaving 9500 and 9700.
  const Case cases[] = {
      {"on the ground", ATTACK_KNOCKDOWN, STATE_CROUCH_REACTIONS, 0, 140, 9600, 9900, 0},
      {"in the air: a hit", ATTACK_KNOCKDOWN, STATE_CROUCH_REACTIONS, 30, 70, 9600, 9760, 200},
      // A counter hit goes the ordinary way, and bumps its reaction.
      {"counter hit", ATTACK_KNOCKDOWN | ATTACK_COUNTER_BONUS, STATE_CROUCH_REACTIONS | STATE_COUNTER_HIT, 0, 52,
       9500, 9700, 200},
  };
  for (const Case& c : cases) {
    Set(Strike(c.attack), Stance(c.state));
    p2.y = c.y;
    // Score starts at 0, so the table shows only this hit's points.
    p1.score = 0;
    scene->ResolveHits();
    EXPECT_EQ(p1.hitResult, HIT_LANDED) << c.what;
    EXPECT_EQ(p2.action, c.action) << c.what;
    EXPECT_EQ(p2.health, c.health) << c.what;
    EXPECT_EQ(p2.recoverableHealth, c.recoverable) << c.what;
    EXPECT_EQ(p1.score, c.score) << c.what;
    EXPECT_EQ(p2.recoveryLock, 100) << c.what;
    EXPECT_EQ(p1.comboHits, 1) << c.what;
  }
}

TEST_F(HitResolution, CounterHitsDealMoreAndBumpTheReaction) {
  struct Case {
    uint32_t state;
    uint16_t reaction;
    uint16_t recoveryLock;
    int16_t action;
    int16_t lockAfter;
    float speedX;
    int16_t health;
  };
  // A counter hit deals 500 (9500) and spawns spark 54 before the attack's own. Reactions 50 and
  // 84 go up by one. 71 keeps its action, doubles the lock (100 to 200; 20000 is capped at 32767)
  // and flies at -3.75, 1.25 times -3. 75 only doubles the lock, 73 becomes 88 with the lock at
  // 32767, and 60 is left unchanged.
  const Case cases[] = {
      {STATE_COUNTER_HIT, 50, 100, 51, 100, -3.0f, 9500},
      {STATE_COUNTER_HIT, 84, 100, 85, 100, -3.0f, 9500},
      {STATE_COUNTER_HIT, 71, 100, 71, 200, -3.75f, 9500},
      {STATE_COUNTER_HIT, 71, 20000, 71, 32767, -3.75f, 9500},
      {STATE_COUNTER_HIT, 75, 100, 75, 200, -3.0f, 9500},
      {STATE_COUNTER_HIT, 73, 100, 88, 32767, -3.0f, 9500},
      {STATE_COUNTER_HIT, 60, 100, 60, 100, -3.0f, 9500},
      {0, 50, 100, 50, 100, -3.0f, 9600},  // not a counter-hit frame
  };
  for (const Case& c : cases) {
    PatternFileFrame attack = Strike(ATTACK_COUNTER_BONUS);
    attack.groundHitAction = c.reaction;
    attack.hitRecoveryLock = c.recoveryLock;
    Set(attack, Stance(c.state));
    scene->ResolveHits();
    EXPECT_EQ(p2.action, c.action) << c.reaction;
    EXPECT_EQ(p2.recoveryLock, c.lockAfter) << c.reaction;
    EXPECT_EQ(p2.hitSpeedX, c.speedX) << c.reaction;
    EXPECT_EQ(p2.health, c.health) << c.reaction;
    // comboDamage equals the health lost, 400 or 500.
    EXPECT_EQ(p1.comboDamage, 10000 - c.health) << c.reaction;
    const std::vector<int16_t> sparks = c.state != 0 ? std::vector<int16_t>{54, kSpark} : std::vector<int16_t>{kSpark};
    EXPECT_EQ(Sparks(), sparks) << c.reaction;
  }
}

TEST_F(HitResolution, ACombosHitsRunOnOnlyWhileTheDefenderReels) {
  struct Case {
    int16_t defenderAction;
    int16_t comboHits;  // after player 1 had 3
  };
  // While the defender is in action 142 or 50 the combo runs on to 4 hits and 1400 damage. Actions
  // 143, 150 and 10 restart it at 1 hit and 400.
  const Case cases[] = {{142, 4}, {50, 4}, {143, 1}, {150, 1}, {10, 1}};
  for (const Case& c : cases) {
    Set(Strike(0), Stance(0));
    p2.action = c.defenderAction;
    p1.comboHits = 3;
    p1.comboDamage = 1000;
    scene->ResolveHits();
    EXPECT_EQ(p1.comboHits, c.comboHits) << c.defenderAction;
    EXPECT_EQ(p1.comboDamage, c.comboHits == 1 ? 400 : 1400) << c.defenderAction;
  }
}

// Outside the fight the 1 life a hit leaves also outlasts the gauge step,
// whose min(health, recoverable) would otherwise empty the bar the same
// frame; a fighter already at 0 stays there.
TEST_F(HitResolution, OnlyTheFightPhaseKnocksOut) {
  struct Case {
    int8_t phase;
    int16_t health;
    int16_t action;
    int16_t afterGauges;
  };
  // In the fight, 400 damage on 300 life empties it and puts the defender in 70. In any other
  // phase the defender stays at 1 life in action 10.
  const Case cases[] = {
      {BATTLE_PHASE_FIGHT, 0, 70, 0},
      {BATTLE_PHASE_ROUND_END, 1, 10, 1},
      {BATTLE_PHASE_STORY_ROUND_END, 1, 10, 1},
      {BATTLE_PHASE_KO, 1, 10, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.phase));
    Set(Strike(0), Stance(0));
    p2.health = 300;
    p2.recoverableHealth = 100;  // less than the hit takes from it
    scene->phase = c.phase;
    scene->ResolveHits();
    EXPECT_EQ(p2.health, c.health);
    EXPECT_EQ(p2.action, c.action);
    EXPECT_LE(p2.recoverableHealth, 0);
    scene->UpdateFreezeTimers();
    EXPECT_EQ(p2.health, c.afterGauges);
  }
  // Knocked out in the fight, it is not brought back once the phase moves on.
  p2.health = 0;
  scene->phase = BATTLE_PHASE_KO;
  scene->UpdateFreezeTimers();
  EXPECT_EQ(p2.health, 0);
}

TEST_F(HitResolution, ProjectileClashesByLevel) {
  struct Case {
    int16_t a1, a2, b1, b2;
    int32_t resultA;
    int16_t hitsA;
    int32_t resultB;
    int16_t hitsB;
  };
  // The higher moveLevel wins: the loser gets HIT_CLASH_LOST and spends a hit, the winner stays
  // HIT_NONE with both hits, and equal levels cost both sides a hit. A cancelLevel equal to the
  // other side's moveLevel makes it HIT_CLASH_EVEN on both sides with no hit spent.
  const Case cases[] = {
      {3, 0, 3, 0, HIT_CLASH_LOST, 1, HIT_CLASH_LOST, 1},  // equal levels cost both a hit
      {5, 0, 3, 0, HIT_NONE, 2, HIT_CLASH_LOST, 1},
      {3, 0, 5, 0, HIT_CLASH_LOST, 1, HIT_NONE, 2},
      {3, 5, 5, 0, HIT_CLASH_EVEN, 2, HIT_CLASH_EVEN, 2},
      {5, 0, 3, 5, HIT_CLASH_EVEN, 2, HIT_CLASH_EVEN, 2},
      {0, 0, 3, 0, HIT_NONE, 2, HIT_NONE, 2},  // a level-0 action never clashes
  };
  PatternFileFrame shot = Strike(0);
  shot.attackBoxes = {{-10, -30, 10, 0}};
  for (const Case& c : cases) {
    Show(p1, 810, {shot}, c.a1, c.a2);
    Show(p2, 810, {shot}, c.b1, c.b2);
    // Facing each other at 640 and 650, the attack boxes span 630..650 and 640..660, so what they
    // share is centred on x 645.
    Projectile* a = p1.SpawnProjectile(810, 640, 0, 1, 0);
    Projectile* b = p2.SpawnProjectile(810, 650, 0, -1, 1);
    ASSERT_TRUE(a && b);
    a->hitsLeft = 2;
    b->hitsLeft = 2;
    scene->ResolveHits();
    EXPECT_EQ(a->hitResult, c.resultA) << c.a1 << c.a2 << c.b1 << c.b2;
    EXPECT_EQ(a->hitsLeft, c.hitsA) << c.a1 << c.a2 << c.b1 << c.b2;
    EXPECT_EQ(b->hitResult, c.resultB) << c.a1 << c.a2 << c.b1 << c.b2;
    EXPECT_EQ(b->hitsLeft, c.hitsB) << c.a1 << c.a2 << c.b1 << c.b2;
    if (c.resultA != HIT_NONE) {
      // The centre of what the shots' attack and body boxes share.
      EXPECT_EQ(a->clashX, 645.0f);
      EXPECT_EQ(a->clashY, 15.0f);
      EXPECT_EQ(b->clashX, 645.0f);
    }
  }
}

TEST_F(HitResolution, AShotThatClashedDoesNotAlsoHitTheFighter) {
  PatternFileFrame shot = Strike(0);
  shot.attackBoxes = {{-10, -30, 10, 0}};
  for (int16_t levelB : {3, 9}) {  // drawn, lost
    Show(p1, 810, {shot}, 5, 3);
    Show(p2, 810, {shot}, levelB, 0);
    p2.x = 660.0f;  // within reach of player 1's shot
    Projectile* a = p1.SpawnProjectile(810, 640, 0, 1, 0);
    Projectile* b = p2.SpawnProjectile(810, 650, 0, -1, 0);
    // Shot a keeps two hits, so even a drawn clash would leave it one for player 2; that remaining
    // hit must still not land.
    a->hitsLeft = 2;
    b->hitsLeft = 1;
    scene->ResolveHits();
    EXPECT_NE(a->hitResult, HIT_NONE) << levelB;
    EXPECT_NE(a->hitResult, HIT_LANDED) << levelB;
    EXPECT_EQ(p2.health, 10000) << levelB;
  }
  // Without the other shot it hits.
  Show(p1, 810, {shot}, 5, 3);
  Show(p2, 10, {Stance(0)});
  p2.x = 660.0f;
  Projectile* a = p1.SpawnProjectile(810, 640, 0, 1, 0);
  a->hitsLeft = 1;
  scene->ResolveHits();
  EXPECT_EQ(a->hitResult, HIT_LANDED);
  // The shot takes the 6-frame attacker hit stop itself, and its hit counts in its owner's combo.
  EXPECT_EQ(a->hitStop, 6);
  EXPECT_EQ(p2.health, 9600);
  EXPECT_EQ(p1.comboHits, 1);
}

TEST_F(HitResolution, ObjectsWithoutAFrameTakeNoPart) {
  // A fighter whose pattern lacks its action, and a killed shot.
  Set(Strike(0), Stance(0));
  // An empty pattern leaves player 2 with no frame for its action, so neither player 1's strike
  // nor the shot can touch it.
  p2.UsePattern({});
  p2.x = 560.0f;
  Projectile* shot = p1.SpawnProjectile(800, 560, 60, 1, 0);
  ASSERT_NE(shot, nullptr);
  shot->hitsLeft = 1;
  scene->ResolveHits();
  EXPECT_EQ(p1.hitResult, HIT_NONE);
  EXPECT_EQ(shot->hitResult, HIT_NONE);
  EXPECT_EQ(p2.health, 10000);

  Set(Strike(0), Stance(0));
  Projectile* killed = p1.SpawnProjectile(800, 560, 60, 1, 0);
  killed->hitsLeft = 1;
  // A killed shot is skipped even though it has a hit left. Player 1's own strike is disarmed, so
  // only the shot could have hurt player 2.
  killed->Kill();
  p1.hitsLeft = 0;
  scene->ResolveHits();
  EXPECT_EQ(killed->hitResult, HIT_NONE);
  EXPECT_EQ(p2.health, 10000);
}

// The score record as the front end keeps it.
class RecordedCombos final : public BattleScoreRecord {
 public:
  uint32_t BestCombo() override { return combo; }
  void SetBestCombo(uint32_t hits) override { combo = hits; }
  uint32_t BestComboDamage() override { return damage; }
  void SetBestComboDamage(uint32_t value) override { damage = value; }
  uint32_t combo = 2;
  uint32_t damage = 5000;
};

TEST_F(HitResolution, StoryHitsOfPlayerOneKeepTheRecords) {
  RecordedCombos record;
  g_battleScoreRecord = &record;
  // The globals are saved and zeroed here, then restored at the end, so other tests see their
  // earlier values.
  const int16_t maxCombo = g_maxCombo;
  const int32_t highScore = g_highScore;
  g_maxCombo = 0;
  g_highScore = 0;
  // The versus hit records nothing; only the story hit does. Its combo of 4+1 = 5 beats 2, its
  // damage of 100+400 = 500 stays under 5000, and its score of 1000+200 becomes the high score.
  for (uint8_t mode : {MODE_VS_PLAYER, MODE_STORY}) {
    g_gameMode = mode;
    Set(Strike(0), Stance(0));
    // 60 is a reeling action, so the combo carries on from 4.
    p2.action = 60;
    p1.comboHits = 4;
    p1.comboDamage = 100;
    p1.score = 1000;
    scene->ResolveHits();
  }
  EXPECT_EQ(record.combo, 5u);
  EXPECT_EQ(record.damage, 5000u);
  EXPECT_EQ(g_maxCombo, 5);
  EXPECT_EQ(g_highScore, 1200);
  // Player 2's hits are not player 1's records.
  Show(p1, 10, {Stance(0)});
  Show(p2, 300, {Strike(0)});
  p2.hitsLeft = 1;
  p2.comboHits = 20;
  p1.action = 60;
  // Player 2 strikes player 1 with the mode still set to story. Its combo grows to 21, yet the
  // record keeps 5.
  p1.x = 500.0f;
  p2.x = 560.0f;
  scene->ResolveHits();
  EXPECT_EQ(p2.comboHits, 21);
  EXPECT_EQ(record.combo, 5u);
  g_battleScoreRecord = nullptr;
  g_maxCombo = maxCombo;
  g_highScore = highScore;
}

}  // namespace
