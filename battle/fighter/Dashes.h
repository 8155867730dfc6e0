#pragma once
#include <cstdint>

class Fighter;

// The dashes every class plays the same way, with its own speeds and frames:
// the forward dash 200, the back hop 201 and the air dashes 202 and 203.
// Each trails afterimages throughout and, as it kicks off, puts out the dash
// burst (effect 125) and dust (126) with the dash sound.
namespace movement {

// Where a kick's puffs go: burst and dust `dx` in front of the fighter (a
// negative dx is behind it), both at height dy. A backward kick turns them
// round with it.
struct DashPuffs {
  bool shown = true;  // false: a kick without puffs or sound
  bool sound = true;  // the dash sound with the puffs
  float burstDx = 80.0f;
  float dustDx = 0.0f;
  float dy = 80.0f;
  // A mark on the floor under the fighter (layer 0), turned as the puffs
  // are; 0: none.
  int16_t groundEffect = 0;
};
void SpawnDashPuffs(Fighter& f, const DashPuffs& puffs, bool backward);

struct ForwardDashStyle {
  float brakeAbove = 0.0f;  // while faster, the dash slows by brakeStep a frame,
  float floor = 0.0f;       // but not below this
  float brakeStep = 0.5f;
  int16_t kickFrame = -1;  // at its event the dash kicks off
  float kickSpeed = 0.0f;
  DashPuffs puffs;
  int16_t loopFrame = 0;  // held forward at its end, the run goes on from here,
  int8_t repeats = 0;     // this many times at most (the first counter counts)
  // Forward released once the run repeats stops the dash at once; else each
  // run plays out.
  bool releaseStops = true;
  // The run sent back onto its kick frame kicks off again at once (a class
  // whose events hold at a frame's first tick, looping onto that frame).
  bool kickOnLoop = false;
  // From this frame of the first run on, forward released stops the dash as
  // well (-1: the first run plays out).
  int16_t heldFrom = -1;
  // Sounds of the fighter's own bank at the events of their frames (-1 none).
  struct Sound {
    int16_t frame = -1;
    int16_t id = 0;
  };
  Sound sounds[2] = {};
};

// 200: the run plays once whatever the stick does, then repeats while
// forward is held; it ends in the dash stop (207), and up turns it into a
// high jump.
void UpdateForwardDash(Fighter& f, const ForwardDashStyle& dash);

// A hop along the ground: the back dash 201 of every class, and the forward
// dash 200 of a class that hops rather than runs.
struct HopStyle {
  int16_t kickFrame = -1;
  bool kickBeforeStep = false;  // tested as the frame begins; else at its event
  float speedX = 0.0f;         // backward: negative
  float speedY = 0.0f;
  float gravity = 0.0f;
  DashPuffs puffs;
  bool stopsAtStart = false;  // the first update stops all motion, not just the run
  float recoverX = 0.0f;      // a backward speed rises by this an update, to a standstill
  // The hop falls while airborne in frames airFirst..airLast and lands on
  // landFrame; meanwhile the event of loopAt sends it back to loopTo.
  int16_t airFirst = 0;
  int16_t airLast = -1;
  int16_t landFrame = 0;
  int16_t loopAt = -1;
  int16_t loopTo = 0;
  bool clearsCounter = false;  // the first update clears the first counter
  // In this frame (before the step) the stick held up turns the hop into the
  // high jump forward, with forward held, or straight up (-1: never).
  int16_t highJumpFrame = -1;
};
using BackHopStyle = HopStyle;

// 201: a hop back that ends standing; with `backward` false, the forward
// hop 200 of a class whose dash is one.
void UpdateHop(Fighter& f, const HopStyle& hop, bool backward);
inline void UpdateBackHop(Fighter& f, const HopStyle& hop) { UpdateHop(f, hop, true); }

// One direction of the air dash: 202 forward, 203 back.
struct AirDashDirection {
  int16_t kickFrame = -1;
  bool kickBeforeStep = false;  // tested as the frame begins; else at its event
  float speedX = 0.0f;          // the back dash's is negative
  float speedY = 0.0f;
  float gravity = 0.0f;
  DashPuffs puffs;
  int16_t gravityFrom = 0;  // the air step runs from this frame on
  int16_t endLoop = -1;     // at its end the frame it loops to while still in the air; -1 falls (9)
  // The first update clears the first counter; replays count in it: in
  // frame replayAt after the step the dash goes back to replayTo, `replays`
  // times, without a second kick.
  bool clearsCounter = false;
  int16_t replayAt = -1;
  int16_t replayTo = 0;
  int8_t replays = 0;
  // At the event of cruiseFrame the dash slows to its cruise (-1: it keeps
  // its kick).
  int16_t cruiseFrame = -1;
  float cruiseSpeedX = 0.0f;
  float cruiseSpeedY = 0.0f;
};

struct AirDashStyle {
  AirDashDirection forward;
  AirDashDirection back;
};

// 202 and 203: the fighter hangs in the air, then kicks off; a landing ends
// in 10.
void UpdateAirDash(Fighter& f, const AirDashStyle& dash);

}  // namespace movement
