/*
 * Runs a battle headless for tests, one scene update at a time, with the keyboard pressed from a
 * script. MatchDriver's constructor puts the input layer on the keyboard alone, binds both global
 * controllers to the test keys and stops the clock; its destructor undoes each of these. Call
 * Start before Frame or Run: it builds the scene and clears the digests. Frame presses exactly the
 * given keys and then updates once. ClumsyFighting supplies such keys, ReplayStreams saves and
 * puts back the recorder's global streams, and HalfFrameRate and PixelsSkipped switch an option
 * for their lifetime.
 */
#include "support/BattleMatchDriver.h"

#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "engine/input/DInput.h"
#include "platform/Clock.h"
#include "platform/Graphics.h"
#include "platform/Input.h"
#include "support/FrontEndSceneFixture.h"

namespace testsupport {

namespace {

constexpr uint32_t kClockStart = 1000000;

}  // namespace

ControllerAssignment TestKeyAssignment(int side) {
  ControllerAssignment keys;
  keys.device = -1;
  if (side == 0) {
    keys.codeLeft = P1_LEFT;
    keys.codeRight = P1_RIGHT;
    keys.codeUp = P1_UP;
    keys.codeDown = P1_DOWN;
    keys.codeA = P1_A;
    keys.codeB = P1_B;
    keys.codeC = P1_C;
    keys.codeD = P1_D;
    keys.codePause = P1_PAUSE;
  } else {
    keys.codeLeft = P2_LEFT;
    keys.codeRight = P2_RIGHT;
    keys.codeUp = P2_UP;
    keys.codeDown = P2_DOWN;
    keys.codeA = P2_A;
    keys.codeB = P2_B;
    keys.codeC = P2_C;
    keys.codeD = P2_D;
    keys.codePause = P2_PAUSE;
  }
  return keys;
}

// Side 0 walks forward with right and side 1 with left, so for both sides forward points toward
// the other side's start; the fields are in the order forward, back, up, down, a, b, c.
const FightKeys kFightKeys[2] = {{P1_RIGHT, P1_LEFT, P1_UP, P1_DOWN, P1_A, P1_B, P1_C},
                                 {P2_LEFT, P2_RIGHT, P2_UP, P2_DOWN, P2_A, P2_B, P2_C}};

std::vector<uint8_t> ClumsyFighting(int side, int frame) {
  const FightKeys& k = kFightKeys[side];
  std::vector<uint8_t> keys;
  // A 150-frame cycle: beats 0-39 forward, 40-59 back, 60-79 down, 80-99 nothing, 100-101 down,
  // 102-103 down and forward, 104 forward with A (the 236A motion), then nothing up to beat 149.
  const int beat = frame % 150;
  if (beat < 40) keys.push_back(k.forward);
  else if (beat < 60) keys.push_back(k.back);
  else if (beat < 80) keys.push_back(k.down);
  else if (beat == 100 || beat == 101) keys.push_back(k.down);
  else if (beat == 102 || beat == 103) keys = {k.down, k.forward};
  else if (beat == 104) keys = {k.forward, k.a};
  // Every 13th frame adds a strike: C on multiples of 39, else B on multiples of 26, else A; frame
  // 78 gives C, 52 gives B, 13 gives A, and frame 0 gives C.
  if (frame % 13 == 0) keys.push_back(frame % 39 == 0 ? k.c : frame % 26 == 0 ? k.b : k.a);
  return keys;
}

ReplayStreams ReplayStreams::Copy() {
  // Copies the recorder's four global streams into a value that outlives later set-ups; Restore
  // writes all four back, replacing whatever the recorder held.
  return {g_replayRecorder.inputs, g_replayRecorder.randoms, g_replayRecorder.commands, g_replayRecorder.events};
}

void ReplayStreams::Restore() const {
  g_replayRecorder.inputs = inputs;
  g_replayRecorder.randoms = randoms;
  g_replayRecorder.commands = commands;
  g_replayRecorder.events = events;
}

MatchDriver::MatchDriver() {
  // Input is released and reset before the devices are initialised, so no device or key state from
  // an earlier test carries over.
  ReleaseInputDevices();
  platform::TestResetInput();
  DirectInputInit(nullptr, nullptr);
  JoystickInit();
  KeyboardInit();
  platform::SetTestClock(kClockStart);
  for (int side = 0; side < 2; ++side) {
    keys_[side] = TestKeyAssignment(side);
    // The controllers keep pointers into keys_, so the assignment is valid only while this driver
    // lives.
    g_controllers[side].SetAssignment(&keys_[side]);
  }
}

MatchDriver::~MatchDriver() {
  // The scene goes first, before the keys, counters, devices and clock it ran on are released.
  scene_.reset();
  platform::TestReleaseAllKeys();
  for (Controller& controller : g_controllers) controller.ClearCounters();
  ReleaseInputDevices();
  platform::TestResetInput();
  platform::UseRealClock();
}

BattleScene& MatchDriver::Start() {
  // Drops any earlier scene and releases held keys and controller counters, so a second Start
  // begins clean; a null fighter is left unbound.
  scene_.reset();
  platform::TestReleaseAllKeys();
  for (int side = 0; side < 2; ++side) {
    g_controllers[side].ClearCounters();
    Fighter* fighter = side == 0 ? g_player1 : g_player2;
    if (fighter) fighter->BindController(&keys_[side]);
  }
  scene_ = std::make_unique<BattleScene>();
  digests.clear();
  frames = 0;
  return *scene_;
}

SceneCode MatchDriver::Frame(const Keys& held) {
  // Releasing everything first means any key missing from `held` is up in this frame.
  platform::TestReleaseAllKeys();
  for (uint8_t key : held) platform::TestSetKey(key, true);
  const int32_t before = scene_->frameCounter;
  const SceneCode code = scene_->Update();
  ++frames;
  // A digest is kept only when the scene's frame counter moved, so frames where the counter stays
  // put, such as paused ones, add none.
  if (scene_->frameCounter != before) digests.push_back(DigestBattle(*scene_));
  return code;
}

SceneCode MatchDriver::Run(int maxFrames, const Script& script, const Condition& until) {
  SceneCode code = 0;
  for (int i = 0; i < maxFrames; ++i) {
    // The script gets `frames`, counted since Start rather than since this call, so a second Run
    // carries on the same script timeline.
    code = Frame(script ? script(frames) : Keys{});
    if (code != 0 || (until && until(*scene_))) break;
  }
  // This is the code of the last frame run, or 0 when maxFrames is 0 or no frame returned a
  // nonzero code.
  return code;
}

// Saves the current option and sets it to 0; the destructor puts the saved value back.
HalfFrameRate::HalfFrameRate() : saved_(g_fullFrameRate) { g_fullFrameRate = 0; }

HalfFrameRate::~HalfFrameRate() { g_fullFrameRate = saved_; }

// The destructor sets this back to false rather than to any earlier value.
PixelsSkipped::PixelsSkipped() { platform::SetPixelsSkipped(true); }

PixelsSkipped::~PixelsSkipped() { platform::SetPixelsSkipped(false); }

}  // namespace testsupport
