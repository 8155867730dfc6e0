#pragma once
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "battle/scene/BattleDigest.h"
#include "battle/scene/BattleScene.h"
#include "battle/stages/StageBackground.h"
#include "engine/input/Controller.h"

namespace testsupport {

// The keys of both players in the battle tests: the front-end tests' keys
// (P1_A, P2_LEFT, ... of FrontEndSceneFixture.h), pause keys included.
ControllerAssignment TestKeyAssignment(int side);

// One side's test keys in a fight, "forward" toward the opponent's start.
struct FightKeys {
  uint8_t forward, back, up, down, a, b, c;
};
extern const FightKeys kFightKeys[2];

// A clumsy human in the fight, on side `side`'s keys in frame `frame`: walks
// in and back, crouches, strikes now and then and throws a 236A every 150
// frames.
std::vector<uint8_t> ClumsyFighting(int side, int frame);

// A stage without pictures that counts its updates.
class TestStageBackground : public StageBackground {
 public:
  void Update() override { ++updates; }
  void DrawFront() override {}
  void DrawMiddle() override {}
  void DrawBack() override {}
  void GetShadowTransform(Quad*, Colour*, Quad*) override {}

  int updates = 0;
};

// The four replay streams as a recording left them, to be put back for its
// playback.
struct ReplayStreams {
  std::deque<uint8_t> inputs;
  std::deque<uint16_t> randoms;
  std::deque<uint8_t> commands;
  std::deque<uint32_t> events;

  static ReplayStreams Copy();
  void Restore() const;
};

// A battle run headless one frame at a time with the keyboard scripted: the
// scene over the fighters in g_player1 and g_player2 (and g_stageBackground,
// when set), as match set-up left them. Every frame whose fight logic ran
// leaves its digest, so a recording and its playback can be compared frame
// by frame; paused frames leave none.
//
// While it lives: the input layer with the keyboard alone, both global
// controllers on the test keys, and a stopped clock. The game state (mode,
// replay state, ...) and the battle statics are the caller's.
//
// A recording and its playback: with REPLAY_RECORD set and the match set up,
// Start() and Run() with the script until the scene leaves; keep `digests`
// (and the streams, or the file the recorder wrote: the end menu's third
// item appends the match). Then with REPLAY_PLAYBACK and the match set up
// again from the same seed, Start() and Run() without keys: the playback's
// digests equal the recording's up to the frame in which it leaves (after
// the knock-out, where the recording went on to the quotes).
class MatchDriver {
 public:
  using Keys = std::vector<uint8_t>;
  // The keys held in frame n (n counts the scene's Update calls from 0).
  using Script = std::function<Keys(int frame)>;
  using Condition = std::function<bool(const BattleScene&)>;

  MatchDriver();
  ~MatchDriver();
  MatchDriver(const MatchDriver&) = delete;
  MatchDriver& operator=(const MatchDriver&) = delete;

  // A new scene; the fighters' own controllers are bound to the test keys of
  // their sides and the digests start anew.
  BattleScene& Start();
  // One Update with exactly these keys held.
  SceneCode Frame(const Keys& held = {});
  // Frames with the script's keys until the scene returns a code other than
  // 0, `until` holds after a frame, or `maxFrames` have run; the last code.
  SceneCode Run(int maxFrames, const Script& script = {}, const Condition& until = {});

  BattleScene& scene() { return *scene_; }

  std::vector<BattleDigest> digests;
  int frames = 0;  // Update calls since Start

 private:
  std::unique_ptr<BattleScene> scene_;
  ControllerAssignment keys_[2];
};

// The half-rate option while it lives: the battle draws every other frame and
// runs its logic on each, so a whole match that checks the logic spends half
// as long drawing. The option is put back afterwards.
class HalfFrameRate {
 public:
  HalfFrameRate();
  ~HalfFrameRate();
  HalfFrameRate(const HalfFrameRate&) = delete;
  HalfFrameRate& operator=(const HalfFrameRate&) = delete;

 private:
  uint8_t saved_;
};

// While it lives, every draw is made and checked but writes no pixel: long
// runs that check only the battle's logic skip the rasteriser's cost (most
// of a frame's, and far more under the sanitizers).
class PixelsSkipped {
 public:
  PixelsSkipped();
  ~PixelsSkipped();
  PixelsSkipped(const PixelsSkipped&) = delete;
  PixelsSkipped& operator=(const PixelsSkipped&) = delete;
};

}  // namespace testsupport
