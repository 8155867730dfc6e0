#include "PelkaDuel.h"

#include <span>

#include "battle/objects/PatternFile.h"
#include "battle/replay/ReplayRecorder.h"
#include "support/FightFrame.h"

namespace pelkatest {

Pelka::Pelka(int8_t newSide, bool stillObjects) : stillObjects_(stillObjects) {
  side = newSide;
  // Written once; each fighter reads its own table from the bytes.
  static const std::vector<uint8_t> file = testsupport::TestPatternFile(PelkaPatternActions());
  ReadPatternFile(std::span<const uint8_t>(file), &actions);
  ResetForRound();
}

std::unique_ptr<Projectile> Pelka::CreateProjectile() {
  if (!stillObjects_) return FighterPelka::CreateProjectile();
  return std::make_unique<StillObject>(this);
}

int Pelka::Spawned(int16_t action) const {
  const std::map<int16_t, int> counts = SpawnCounts();
  return counts.contains(action) ? counts.at(action) : 0;
}

std::map<int16_t, int> Pelka::SpawnCounts() const {
  std::map<int16_t, int> counts;
  for (int layer = 0; layer < 4; ++layer)
    for (const auto& projectile : projectiles->layers[layer]) ++counts[projectile->action];
  return counts;
}

std::vector<const Projectile*> Pelka::SpawnedOf(int16_t action) const {
  std::vector<const Projectile*> found;
  for (int layer = 0; layer < 4; ++layer)
    for (const auto& projectile : projectiles->layers[layer])
      if (projectile->action == action) found.push_back(projectile.get());
  return found;
}

void StartFalling(Pelka& f, float height) {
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

int Duel::PlayWhile(int16_t action, uint8_t input, int limit) {
  int frames = 0;
  while (p1.action == action && frames < limit) {
    Frame(input);
    ++frames;
  }
  return frames;
}

int Duel::Draws() const { return static_cast<int>(randomsAtStart_ - g_replayRecorder.randoms.size()); }

}  // namespace pelkatest
