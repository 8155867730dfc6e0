#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterValues.h"
#include "battle/objects/PatternFile.h"
#include "support/TestFighter.h"

// Two fighters of one class on the class's own pattern table, driven frame
// by frame in the battle's order. Player 1 plays a script of raw input bytes
// (the replay's input stream, so its hold counters grow as a player's do);
// player 2 stands idle. The replay's random stream is filled up front, so the
// synced draws of a run are what it lost.
namespace testsupport {

// The raw input bytes of player 1, who faces right, as the duels' scripts
// write them.
namespace duelinput {
constexpr uint8_t N = 0;
constexpr uint8_t F = INPUT_RIGHT;
constexpr uint8_t B = INPUT_LEFT;
constexpr uint8_t U = INPUT_UP;
constexpr uint8_t D = INPUT_DOWN;
constexpr uint8_t A = INPUT_A;
constexpr uint8_t Bt = INPUT_B;
constexpr uint8_t C = INPUT_C;
constexpr uint8_t Dt = INPUT_D;
}  // namespace duelinput

// What a fighter puts on the stage stays where it was made, so a test reads
// every spawn of a run.
class StillObject : public Projectile {
 public:
  explicit StillObject(Fighter* owner) : Projectile(owner) {}
  void Update() override {}
};

// Every live projectile of the fighter by action; those of one action in
// spawn order.
std::map<int16_t, int> SpawnCounts(const Fighter& fighter);
std::vector<const Projectile*> SpawnedOf(const Fighter& fighter, int16_t action);

// A fighter of class F on the actions `Pattern` gives, its round reset run;
// its objects are still ones, or (`stillObjects` false) its own.
template <class F, std::vector<PatternFileAction> (*Pattern)()>
class DuelFighter : public F {
 public:
  explicit DuelFighter(int8_t newSide, bool stillObjects = true) : stillObjects_(stillObjects) {
    this->side = newSide;
    // Written once; each fighter reads its own table from the bytes.
    static const std::vector<uint8_t> file = TestPatternFile(Pattern());
    ReadPatternFile(std::span<const uint8_t>(file), &this->actions);
    this->ResetForRound();
  }
  std::unique_ptr<Projectile> CreateProjectile() override {
    if (!stillObjects_) return F::CreateProjectile();
    return std::make_unique<StillObject>(this);
  }

  // Live projectiles of `action`, and every live projectile by action.
  int Spawned(int16_t action) const {
    const std::map<int16_t, int> counts = SpawnCounts();
    return counts.contains(action) ? counts.at(action) : 0;
  }
  std::map<int16_t, int> SpawnCounts() const { return testsupport::SpawnCounts(*this); }
  std::vector<const Projectile*> SpawnedOf(int16_t action) const { return testsupport::SpawnedOf(*this, action); }

 private:
  bool stillObjects_;
};

// What the duel does with its two fighters, whatever their class.
class DuelDriver {
 protected:
  // Linked, `apart` from each other, with the random stream filled.
  void Begin(Fighter& p1, Fighter& p2, float apart);
  void RunFrame(Fighter& p1, Fighter& p2, uint8_t input);
  void Play(Fighter& p1, Fighter& p2, const std::vector<uint8_t>& script, int idle);

 public:
  // Synced random numbers drawn since the duel began.
  int Draws() const;

  FighterTestScope scope{MODE_VS_PLAYER, REPLAY_PLAYBACK};
  // Player 1's actions from the script's last frame on, each once per
  // stretch.
  std::vector<int16_t> actions;
  int16_t lowestSpirit = 0;

 private:
  size_t randomsAtStart_ = 0;
};

template <class P>
struct FighterDuel : DuelDriver {
  // Player 1's objects are still ones, or (`stillObjects` false) its own.
  explicit FighterDuel(float apart = 320.0f, bool stillObjects = true) : p1(0, stillObjects) {
    Begin(p1, p2, apart);
  }

  // One frame with player 1's input byte.
  void Frame(uint8_t input = 0) { RunFrame(p1, p2, input); }
  // The script, then `idle` frames without input.
  void Play(const std::vector<uint8_t>& script, int idle = 240) { DuelDriver::Play(p1, p2, script, idle); }
  // Frames with `input` until player 1 leaves `action` (at most `limit`);
  // the frames played.
  int PlayWhile(int16_t action, uint8_t input = 0, int limit = 600) {
    int frames = 0;
    while (p1.action == action && frames < limit) {
      Frame(input);
      ++frames;
    }
    return frames;
  }

  P p1{0};
  P p2{1};
};

}  // namespace testsupport
