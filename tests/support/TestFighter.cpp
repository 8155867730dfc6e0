/*
 * Builds a fighter pattern table in memory for the battle's tests. Frame and action helpers
 * assemble PatternFileAction lists, TestPatternFile writes them with the game's .pat writer, and
 * TestPatternTable reads those bytes back with the game's reader, so test tables go through the
 * same format as archive data. TestFighter takes that table at construction and in UsePattern,
 * each time followed by a round reset. Its overrides count each call and run the test's hook or a
 * default. FighterTestScope captures the game globals the fighters read and writes them back when
 * it ends.
 */
#include "support/TestFighter.h"

#include <span>

#include "engine/GameState.h"
#include "support/BattleFixture.h"

namespace testsupport {

namespace {

constexpr HitBox kBodyBox = {-20, -100, 20, 0};
constexpr HitBox kHurtBox = {-25, -110, 25, 0};
constexpr HitBox kAttackBox = {10, -80, 70, -50};
// Every action number used below, up to 850, fits inside this table size.
constexpr uint32_t kPatternTableSize = 1000;

void AddAction(std::vector<PatternFileAction>& actions, uint32_t number, std::vector<PatternFileFrame> frames) {
  PatternFileAction action;
  action.number = number;
  action.frames = std::move(frames);
  actions.push_back(std::move(action));
}

}  // namespace

PatternFileFrame TestFrame(uint16_t duration, uint32_t stateFlags) {
  PatternFileFrame frame;
  frame.head = Head(0, 32, 96, duration);
  frame.stateFlags = stateFlags;
  frame.bodyBox = kBodyBox;
  frame.hurtBoxes = {kHurtBox};
  return frame;
}

PatternFileFrame TestAttackFrame(uint16_t duration, uint16_t damage, uint32_t attackFlags, uint16_t hitLevel) {
  PatternFileFrame frame = TestFrame(duration);
  frame.damage = damage;
  frame.attackFlags = attackFlags;
  frame.hitLevel = hitLevel;
  // These stop, gauge and knockback values are the same for every attack frame, so tests vary only
  // duration, damage, flags and hit level.
  frame.comboScaleFactor = 900;
  frame.hitStopAttacker = 6;
  frame.hitStopDefender = 8;
  frame.guardStopAttacker = 4;
  frame.guardStopDefender = 6;
  frame.gaugeGainHit = 50;
  frame.gaugeGainGuard = 20;
  frame.knockbackX = -300;
  frame.attackBoxes = {kAttackBox};
  return frame;
}

PatternFileAction TestAction(uint32_t number, int frames, uint16_t duration, uint32_t stateFlags) {
  PatternFileAction action;
  action.number = number;
  for (int i = 0; i < frames; ++i) action.frames.push_back(TestFrame(duration, stateFlags));
  return action;
}

std::vector<PatternFileAction> TestPatternActions() {
  std::vector<PatternFileAction> actions;
  const uint32_t free = STATE_CAN_GUARD | STATE_CANCELLABLE | STATE_STAND_REACTIONS;
  actions.push_back(TestAction(ACTION_STAND, 2, 5, free));
  // Actions 1 and 2 take crouching reactions instead of standing ones.
  for (uint32_t n : {1u, 2u}) actions.push_back(TestAction(n, 2, 3, STATE_CAN_GUARD | STATE_CANCELLABLE | STATE_CROUCH_REACTIONS));
  for (uint32_t n : {3u, 4u, 5u, 9u, 10u}) actions.push_back(TestAction(n, 2, 3, free));
  for (uint32_t n : {6u, 7u, 8u}) actions.push_back(TestAction(n, 3, 4, STATE_AIRBORNE));
  for (uint32_t n = ACTION_HIT_FIRST; n <= ACTION_HIT_LAST; ++n) actions.push_back(TestAction(n, 2, 6));
  for (uint32_t n = ACTION_GUARD_FIRST; n <= ACTION_GUARD_LAST; ++n)
    actions.push_back(TestAction(n, 2, 4, STATE_CAN_GUARD));
  for (uint32_t n = ACTION_DASH_FORWARD; n <= ACTION_HIGH_JUMP_BACK; ++n) actions.push_back(TestAction(n, 2, 4));

  // Each attack is 3 ticks of startup, 3 ticks dealing 500 and 6 cancellable ticks of recovery, 12
  // ticks in all.
  const auto attack = [&](uint32_t number, uint32_t attackFlags) {
    AddAction(actions, number,
              {TestFrame(3), TestAttackFrame(3, 500, attackFlags), TestFrame(6, STATE_CANCELLABLE)});
  };
  attack(300, ATTACK_STAND_GUARD_RIGHT | ATTACK_AIR_GUARDABLE);
  attack(301, ATTACK_CROUCH_GUARD_RIGHT);
  attack(500, ATTACK_STAND_GUARD_RIGHT | ATTACK_CROUCH_GUARD_RIGHT);
  attack(700, ATTACK_STAND_GUARD_RIGHT | ATTACK_CROUCH_GUARD_RIGHT);

  AddAction(actions, 800, {TestAttackFrame(2, 300, ATTACK_STAND_GUARD_RIGHT | ATTACK_CROUCH_GUARD_RIGHT), TestFrame(2)});
  actions.push_back(TestAction(801, 1, 1));
  actions.push_back(TestAction(802, 3, 1));
  // An empty frame list gives an action number that exists in the table but has nothing to play.
  AddAction(actions, 850, {});
  return actions;
}

std::vector<uint8_t> TestPatternFile(const std::vector<PatternFileAction>& actions) {
  return WritePatternFile(kPatternTableSize, actions);
}

PatternTable TestPatternTable(const std::vector<PatternFileAction>& actions) {
  PatternTable table;
  const std::vector<uint8_t> bytes = TestPatternFile(actions);
  ReadPatternFile(std::span<const uint8_t>(bytes), &table);
  return table;
}

// statics_ is constructed first and seeds the generator. The four globals are read before the body
// overwrites three of them. g_storyStage is only saved, so whatever a test writes to it is undone
// by the destructor.
FighterTestScope::FighterTestScope(uint8_t mode, uint8_t replayState, uint8_t difficulty, uint32_t seed)
    : statics_(seed),
      mode_(g_gameMode),
      replayState_(g_replayState),
      difficulty_(g_difficulty),
      storyStage_(g_storyStage) {
  g_gameMode = mode;
  g_replayState = replayState;
  g_difficulty = difficulty;
}

FighterTestScope::~FighterTestScope() {
  g_gameMode = mode_;
  g_replayState = replayState_;
  g_difficulty = difficulty_;
  g_storyStage = storyStage_;
}

TestProjectile::TestProjectile(Fighter* owner) : Projectile(owner) {}

void TestProjectile::Update() {
  ++updates;
  // Projectiles made through TestFighter::CreateProjectile have a TestFighter owner. Without an
  // owner or a hook, the projectile takes one animation step.
  auto* tester = static_cast<TestFighter*>(owner);
  if (tester && tester->onProjectileUpdate) {
    tester->onProjectileUpdate(*this);
  } else {
    AdvanceFrame();
  }
}

void TestProjectile::Draw() {
  ++draws;
  Projectile::Draw();
}

void TestProjectile::DrawScreen() {
  ++screenDraws;
  Projectile::DrawScreen();
}

void TestProjectile::DrawShadow() {
  ++shadowDraws;
  Projectile::DrawShadow();
}

TestFighter::TestFighter(int8_t newSide)
    : Fighter({kTestFighterKey, kTestFighterFileKey, kTestFighterImages}) {
  side = newSide;
  // The round reset has to follow the table assignment so that the fighter starts on the new
  // actions.
  actions = TestPatternTable();
  ResetForRound();
}

void TestFighter::UpdateAction() {
  ++calls.updateAction;
  if (onUpdateAction) {
    onUpdateAction(*this);
  } else {
    AdvanceFrame();
  }
}

std::unique_ptr<Projectile> TestFighter::CreateProjectile() {
  ++calls.createProjectile;
  // With makesProjectiles false the call is still counted, but it yields null.
  return makesProjectiles ? CreateProjectileOf<TestProjectile>() : nullptr;
}

void TestFighter::MoveNeutral() {
  ++calls.moveNeutral;
  if (onMoveNeutral) {
    onMoveNeutral(*this);
  } else {
    Fighter::MoveNeutral();
  }
}

void TestFighter::UsePattern(const std::vector<PatternFileAction>& newActions) {
  // The fighter is unbound before its table is overwritten; ResetForRound then binds the new
  // table, as the constructor does.
  UnbindPattern();
  actions = TestPatternTable(newActions);
  ResetForRound();
}

TestFighterPair::TestFighterPair() {
  // Each fighter is linked to the other, both ways, before any test uses the pair.
  p1.SetOpponent(&p2);
  p2.SetOpponent(&p1);
}

}  // namespace testsupport
