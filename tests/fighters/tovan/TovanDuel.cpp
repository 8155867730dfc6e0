#include "TovanDuel.h"

#include <span>

#include "battle/objects/PatternFile.h"
#include "battle/replay/ReplayRecorder.h"
#include "support/FightFrame.h"

namespace tovantest {

Tovan::Tovan(int8_t newSide, bool stillObjects) : stillObjects_(stillObjects) {
  side = newSide;
  // Written once; each fighter reads its own table from the bytes.
  static const std::vector<uint8_t> file = testsupport::TestPatternFile(TovanPatternActions());
  ReadPatternFile(std::span<const uint8_t>(file), &actions);
  ResetForRound();
}

std::unique_ptr<Projectile> Tovan::CreateProjectile() {
  if (!stillObjects_) return FighterTovan::CreateProjectile();
  return std::make_unique<StillObject>(this);
}

int Tovan::Spawned(int16_t action) const { return SpawnCounts().contains(action) ? SpawnCounts().at(action) : 0; }

std::vector<float> Tovan::ParametersA(int16_t action) const {
  std::vector<float> values;
  for (int layer = 0; layer < 4; ++layer)
    for (const auto& projectile : projectiles->layers[layer])
      if (projectile->action == action) values.push_back(projectile->SpawnF(0));
  return values;
}

std::map<int16_t, int> Tovan::SpawnCounts() const {
  std::map<int16_t, int> counts;
  for (int layer = 0; layer < 4; ++layer)
    for (const auto& projectile : projectiles->layers[layer]) ++counts[projectile->action];
  return counts;
}

void StartFalling(Tovan& f, float height) {
  f.SetAction(9);
  f.y = height;
  f.speedY = 0.0f;
}

Duel::Duel(float apart, bool stillObjects) : p1(0, stillObjects) {
  p1.SetOpponent(&p2);
  p2.SetOpponent(&p1);
  p2.x = p1.x + apart;
  // Values spread over the generator's range, more than any run draws.
  for (int i = 0; i < 4096; ++i) g_replayRecorder.PushRandom(static_cast<uint16_t>(i * 7919 % 32768));
  randomsAtStart_ = g_replayRecorder.randoms.size();
  lowestSpirit = p1.spirit;
}

void Duel::Frame(uint8_t input) {
  g_replayRecorder.PushInput(input);
  p1.ReadInput();
  testsupport::RunFightFrame(p1, p2, false);
  if (p1.spirit < lowestSpirit) lowestSpirit = p1.spirit;
}

void Duel::Play(const std::vector<uint8_t>& script, int idle) {
  for (size_t i = 0; i < script.size(); ++i) {
    Frame(script[i]);
    if (i + 1 == script.size()) actions = {p1.action};
  }
  for (int i = 0; i < idle; ++i) {
    Frame();
    if (actions.empty() || actions.back() != p1.action) actions.push_back(p1.action);
  }
}

int Duel::Draws() const { return static_cast<int>(randomsAtStart_ - g_replayRecorder.randoms.size()); }

}  // namespace tovantest
