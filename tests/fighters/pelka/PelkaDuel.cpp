#include "PelkaDuel.h"

#include <span>

#include "battle/objects/PatternFile.h"
#include "battle/replay/ReplayRecorder.h"
#include "support/FightFrame.h"

namespace pelkatest {

namespace {

struct ActionShape {
  int16_t first;
  int16_t last;
  int frames;
  uint16_t duration;
  uint32_t flags;
};

constexpr uint32_t kFree = STATE_CAN_GUARD | STATE_CANCELLABLE | STATE_STAND_REACTIONS;
constexpr uint32_t kCrouch = STATE_CAN_GUARD | STATE_CANCELLABLE | STATE_CROUCH_REACTIONS;

// Enough frames for every loop and event frame her movement, reactions,
// declarations and stock move name.
constexpr ActionShape kShapes[] = {
    {0, 0, 2, 5, kFree},           {1, 2, 2, 3, kCrouch},         {3, 5, 4, 3, kFree},
    {6, 8, 7, 3, STATE_AIRBORNE},  {9, 9, 2, 3, STATE_AIRBORNE},  {10, 10, 2, 3, kFree},
    {53, 53, 8, 2, 0},             {59, 59, 8, 2, 0},             {65, 65, 8, 2, 0},
    {70, 74, 9, 3, STATE_AIRBORNE}, {76, 76, 4, 3, STATE_AIRBORNE}, {88, 88, 4, 3, STATE_AIRBORNE},
    {89, 89, 5, 3, 0},             {93, 94, 14, 2, 0},            {95, 95, 3, 4, 0},
    {96, 97, 6, 3, 0},             {98, 98, 3, 4, 0},             {99, 99, 4, 4, 0},
    {140, 140, 5, 3, 0},           {143, 144, 5, 3, 0},           {145, 145, 9, 3, STATE_AIRBORNE},
    {158, 158, 3, 4, STATE_AIRBORNE}, {180, 181, 11, 3, STATE_AIRBORNE},
    {200, 200, 6, 3, 0},           {201, 201, 7, 3, 0},           {202, 203, 5, 3, STATE_AIRBORNE},
    {204, 206, 7, 3, STATE_AIRBORNE}, {207, 207, 3, 3, 0},        {208, 208, 7, 3, STATE_AIRBORNE},
    {209, 209, 3, 4, 0},           {210, 210, 3, 4, STATE_AIRBORNE},
    {594, 596, 8, 3, 0},           {795, 795, 10, 3, 0},          {796, 796, 22, 2, 0},
};

}  // namespace

std::vector<PatternFileAction> PelkaDuelPattern() {
  std::vector<PatternFileAction> actions = testsupport::TestPatternActions();
  for (const ActionShape& shape : kShapes)
    for (int16_t n = shape.first; n <= shape.last; ++n) {
      PatternFileAction action = testsupport::TestAction(static_cast<uint32_t>(n), shape.frames, shape.duration,
                                                         shape.flags);
      bool replaced = false;
      for (PatternFileAction& old : actions)
        if (old.number == action.number) {
          old = action;
          replaced = true;
        }
      if (!replaced) actions.push_back(action);
    }
  return actions;
}

Pelka::Pelka(int8_t newSide, bool stillObjects) : stillObjects_(stillObjects) {
  side = newSide;
  // Written once; each fighter reads its own table from the bytes.
  static const std::vector<uint8_t> file = testsupport::TestPatternFile(PelkaDuelPattern());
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
