#pragma once
#include <algorithm>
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

// How a scripted run starts: on the ground or falling from a jump, this far
// from the opponent, with this much spirit, these card conditions and the
// round's choices; `own` sets what only the class has.
struct RunStart {
  bool air = false;
  float apart = 320.0f;
  int16_t spirit = 1000;
  float skillGauge = 0.0f;
  int16_t cardTimer = 0;
  int8_t roundsLeft = 2;
  int16_t choice1 = 0;
  void (*own)(Fighter&) = nullptr;
};

// Falling from a jump at `height`, not yet moving.
void StartFalling(Fighter& f, float height = 200.0f);

// The fighter's table replaced by `actions`, as a data set without some of
// them (or with other frames) would give it; the fighter stands.
void ReplacePattern(Fighter& f, const std::vector<PatternFileAction>& actions);

// What a fighter puts on the stage stays where it was made, so a test reads
// every spawn of a run.
class StillObject : public Projectile {
 public:
  explicit StillObject(Fighter* owner) : Projectile(owner) {}
  void Update() override {}
};

// What a class's duel tests use unqualified: the input bytes and the helpers
// that set a fighter up.
namespace duelnames {
using namespace duelinput;
using testsupport::ReplacePattern;
using testsupport::StartFalling;
using testsupport::StillObject;
}  // namespace duelnames

// Every live projectile of the fighter by action; those of one action in
// spawn order.
std::map<int16_t, int> SpawnCounts(const Fighter& fighter);
std::vector<const Projectile*> SpawnedOf(const Fighter& fighter, int16_t action);
// Parameter A of each live projectile of `action` (a shot's direction, a
// volley's angle...), in spawn order.
std::vector<float> SpawnParametersA(const Fighter& fighter, int16_t action);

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
  std::vector<float> ParametersA(int16_t action) const { return SpawnParametersA(*this, action); }

 private:
  bool stillObjects_;
};

// What the duel does with its two fighters, whatever their class.
class DuelDriver {
 protected:
  // Linked, `apart` from each other, with the random stream filled.
  void Begin(Fighter& p1, Fighter& p2, float apart);
  // Player 1 set as `start` says (all but the distance).
  void Prepare(Fighter& p1, const RunStart& start);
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

  // Player 1 as `start` says, the distance apart.
  explicit FighterDuel(const RunStart& start, bool stillObjects = true) : FighterDuel(start.apart, stillObjects) {
    Prepare(start);
  }
  void Prepare(const RunStart& start) { DuelDriver::Prepare(p1, start); }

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

// Player 1 of a duel with spirit and gauge for a card: every frame's spirit
// spending is summed, so the refill between spendings hides none, and the
// longest freeze it put on the opponent is kept.
template <class Duel>
struct CardRun {
  explicit CardRun(float apart = 320.0f) : duel(apart) {
    duel.p1.spirit = 1000;
    duel.p1.skillGauge = 300.0f;
  }
  void Frame(uint8_t input = 0) {
    const int16_t before = duel.p1.spirit;
    duel.Frame(input);
    if (duel.p1.spirit < before) spent += before - duel.p1.spirit;
    maxFreeze = std::max(maxFreeze, duel.p1.freezeTimePrevious);
  }
  // Frames until player 1 stands again, at most `limit`.
  void UntilStanding(int limit = 600) {
    for (int i = 0; i < limit && duel.p1.action != 0; ++i) Frame();
  }
  // Frames until player 1 is in none of `through` (at most `limit`); the
  // frames played.
  int Until(const std::vector<int16_t>& through, int limit = 1200) {
    int frames = 0;
    for (; frames < limit && std::find(through.begin(), through.end(), duel.p1.action) != through.end(); ++frames)
      Frame();
    return frames;
  }
  // `action` from its start, until it and the actions it goes through end.
  int Run(int16_t action, std::vector<int16_t> through = {}) {
    duel.p1.SetAction(action);
    through.push_back(action);
    return Until(through);
  }

  Duel duel;
  int spent = 0;
  int16_t maxFreeze = 0;
};

// A CardRun whose card timer runs well past any card, the spirit full as
// the frame before left it.
template <class Duel>
struct RunningCardRun : CardRun<Duel> {
  explicit RunningCardRun(float apart = 320.0f) : CardRun<Duel>(apart) {
    this->duel.p1.spiritPrevious = 1000;
    this->duel.p1.cardTimer = 5000;
  }
};

}  // namespace testsupport
