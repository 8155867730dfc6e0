#pragma once
#include <cstdint>

class Fighter;

// The dashes every class plays the same way, with its own speeds and frames:
// the forward dash 200, the back hop 201 and the air dashes 202 and 203.
// Each puts out the dash burst (effect 125) and dust (126) as it kicks off,
// with the dash sound, and trails afterimages throughout.

// The burst `burstDx` in front (behind: turned round) and the dust `dustDx`
// in front, both at height dy, and the dash sound.
void SpawnDashPuffs(Fighter& f, float burstDx, float dy, bool behind, float dustDx = 0.0f);

struct ForwardDashStyle {
  float brakeAbove;   // while faster, the dash slows by 0.5 a frame,
  float floor;        // but not below this
  int16_t kickFrame;  // entering it, the dash kicks off
  float kickSpeed;
  int16_t loopFrame;  // held forward at its end, the run goes on from here,
  int8_t repeats;     // this many times at most (the first counter counts)
  float brake = 0.5f;  // per frame while above brakeAbove
};

// 200: the run plays once whatever the stick does, then repeats while
// forward is held; released after the first run it stops (207) at once, and
// up turns it into a high jump.
void UpdateForwardDash(Fighter& f, const ForwardDashStyle& dash);

struct BackHopStyle {
  float kickSpeed;  // backward, as frame 2 begins
  float burstDx;
};

// 201: a hop back; frames 3 and 4 repeat in the air until it lands on 5.
void UpdateBackHop(Fighter& f, const BackHopStyle& hop);

struct AirDashStyle {
  int16_t forwardKickFrame;  // 202 kicks off as this frame begins
  float speedX;              // 203 kicks off backward entering frame 1
  float speedY;
  float gravity;
  float forwardBurstDx;
  float backBurstDx;
  float forwardDy;
  float backDy;
  // At the end: the frame each loops to while still in the air, or -1 to
  // fall (9).
  int16_t forwardLoop;
  int16_t backLoop;
  // 203 goes back from frame 3 to frame 1 this many times, without a second
  // kick (the first counter counts).
  int8_t backReplays;
  int16_t backKickFrame = 1;     // 203 kicks off entering this frame
  bool backDustAtBurst = false;  // 203's dust beside its burst, not at the feet
  bool forwardClearsCounter = false;  // 202 clears the first counter as it starts
};

// 202 forward, 203 back: the fighter hangs in the air, then kicks off; a
// landing ends in 10.
void UpdateAirDash(Fighter& f, const AirDashStyle& dash);
