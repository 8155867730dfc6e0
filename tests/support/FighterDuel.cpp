/*
 * Helpers for duel tests: counting and finding a fighter's projectiles across its four layers,
 * putting a fighter in the air or on a test pattern, and DuelDriver, which feeds scripted input
 * frames. Begin links the fighters, fills the replay recorder with random values and notes how
 * many there are. Prepare sets p1's start state. Play runs the script and the idle frames through
 * RunFrame. Draws relies on the count noted by Begin.
 */
#include "support/FighterDuel.h"

#include <gtest/gtest.h>

#include "battle/replay/ReplayRecorder.h"
#include "support/FightFrame.h"

namespace testsupport {

std::map<int16_t, int> SpawnCounts(const Fighter& fighter) {
  std::map<int16_t, int> counts;
  // Layers 0 to 3 are all scanned, and projectiles are counted by their action number.
  for (int layer = 0; layer < 4; ++layer)
    for (const auto& projectile : fighter.projectiles->layers[layer]) ++counts[projectile->action];
  return counts;
}

std::vector<const Projectile*> SpawnedOf(const Fighter& fighter, int16_t action) {
  std::vector<const Projectile*> found;
  for (int layer = 0; layer < 4; ++layer)
    for (const auto& projectile : fighter.projectiles->layers[layer])
      if (projectile->action == action) found.push_back(projectile.get());
  return found;
}

std::vector<float> SpawnParametersA(const Fighter& fighter, int16_t action) {
  std::vector<float> values;
  // Gives SpawnF(0) of each matching projectile, in the same layer order as SpawnedOf.
  for (const Projectile* projectile : SpawnedOf(fighter, action)) values.push_back(projectile->SpawnF(0));
  return values;
}

void StartFalling(Fighter& f, float height) {
  f.SetAction(9);
  f.y = height;
  f.speedY = 0.0f;
}

void ReplacePattern(Fighter& f, const std::vector<PatternFileAction>& actions) {
  // If the file does not parse, ASSERT_TRUE returns from this function before SetAction(0).
  f.UnbindPattern();
  const std::vector<uint8_t> file = TestPatternFile(actions);
  ASSERT_TRUE(ReadPatternFile(std::span<const uint8_t>(file), &f.actions));
  f.SetAction(0);
}

void DuelDriver::Begin(Fighter& p1, Fighter& p2, float apart) {
  p1.SetOpponent(&p2);
  p2.SetOpponent(&p1);
  p2.x = p1.x + apart;
  // Values spread over the generator's range, more than any run draws.
  for (int i = 0; i < 4096; ++i) g_replayRecorder.PushRandom(static_cast<uint16_t>(i * 7919 % 32768));
  randomsAtStart_ = g_replayRecorder.randoms.size();
  lowestSpirit = p1.spirit;
}

void DuelDriver::Prepare(Fighter& p1, const RunStart& start) {
  p1.spirit = start.spirit;
  lowestSpirit = start.spirit;
  p1.skillGauge = start.skillGauge;
  p1.cardTimer = start.cardTimer;
  p1.roundsLeft = start.roundsLeft;
  p1.selectChoice1 = start.choice1;
  // The own hook runs after the fields above, so it can override them; the fall is started last.
  if (start.own) start.own(p1);
  if (start.air) StartFalling(p1);
}

void DuelDriver::RunFrame(Fighter& p1, Fighter& p2, uint8_t input) {
  g_replayRecorder.PushInput(input);
  p1.ReadInput();
  RunFightFrame(p1, p2, false);
  if (p1.spirit < lowestSpirit) lowestSpirit = p1.spirit;
}

void DuelDriver::Play(Fighter& p1, Fighter& p2, const std::vector<uint8_t>& script, int idle) {
  for (size_t i = 0; i < script.size(); ++i) {
    RunFrame(p1, p2, script[i]);
    // actions restarts with p1's action after the last scripted frame. Idle frames append an
    // action only when it changes, so idle actions 12, 12, 0 after a 12 leave {12, 0}.
    if (i + 1 == script.size()) actions = {p1.action};
  }
  for (int i = 0; i < idle; ++i) {
    RunFrame(p1, p2, 0);
    if (actions.empty() || actions.back() != p1.action) actions.push_back(p1.action);
  }
}

// Drawing shrinks the recorder's list, so the number drawn is the size at Begin minus the size
// now.
int DuelDriver::Draws() const { return static_cast<int>(randomsAtStart_ - g_replayRecorder.randoms.size()); }

}  // namespace testsupport
