#pragma once
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

#include "battle/fighter/FighterValues.h"
#include "data/PelkaPattern.h"
#include "fighters/pelka/FighterPelka.h"
#include "support/TestFighter.h"

// Two pelka fighters on the class's pattern table, driven frame by frame in
// the battle's order. Player 1 plays a script of raw input bytes (the
// replay's input stream, so its hold counters grow as a player's do); player
// 2 stands idle. The replay's random stream is filled up front, so the
// synced draws of a run are what it lost.
namespace pelkatest {

// Raw input bytes of player 1, who faces right.
constexpr uint8_t N = 0;
constexpr uint8_t F = INPUT_RIGHT;
constexpr uint8_t B = INPUT_LEFT;
constexpr uint8_t U = INPUT_UP;
constexpr uint8_t D = INPUT_DOWN;
constexpr uint8_t A = INPUT_A;
constexpr uint8_t Bt = INPUT_B;
constexpr uint8_t C = INPUT_C;
constexpr uint8_t Dt = INPUT_D;

// What a fighter puts on the stage stays where it was made, so a test reads
// every spawn of a run.
class StillObject : public Projectile {
 public:
  explicit StillObject(Fighter* owner) : Projectile(owner) {}
  void Update() override {}
};

class Pelka : public FighterPelka {
 public:
  explicit Pelka(int8_t newSide, bool stillObjects = true);
  std::unique_ptr<Projectile> CreateProjectile() override;

  // Live projectiles of `action`, and every live projectile by action.
  int Spawned(int16_t action) const;
  std::map<int16_t, int> SpawnCounts() const;
  // The live projectiles of `action`, in spawn order.
  std::vector<const Projectile*> SpawnedOf(int16_t action) const;

 private:
  bool stillObjects_;
};

// Falling from a jump at `height`, not yet moving.
void StartFalling(Pelka& f, float height = 200.0f);

struct Duel {
  // Player 1's objects are still ones, or (`stillObjects` false) its own.
  explicit Duel(float apart = 320.0f, bool stillObjects = true);

  // One frame with player 1's input byte.
  void Frame(uint8_t input = N);
  // The script, then `idle` frames without input; `actions` collects player
  // 1's actions from the script's last frame on, each once per stretch.
  void Play(const std::vector<uint8_t>& script, int idle = 240);
  // Frames with `input` until player 1 leaves `action` (at most `limit`);
  // the frames played.
  int PlayWhile(int16_t action, uint8_t input = N, int limit = 600);
  // Synced random numbers drawn since the duel began.
  int Draws() const;

  testsupport::FighterTestScope scope{MODE_VS_PLAYER, REPLAY_PLAYBACK};
  Pelka p1{0};
  Pelka p2{1};
  std::vector<int16_t> actions;
  int16_t lowestSpirit = 0;

 private:
  size_t randomsAtStart_ = 0;
};

}  // namespace pelkatest
