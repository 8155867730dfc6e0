#pragma once
#include <cstdint>

class Fighter;

// The animation step of a jump, done by hand: once the last frame has played
// the last two repeat until the landing ends the action. Returns 0 while the
// frame lasts, else the frame index the step moved to, before the repeat
// sends it back (a jump takes off when this is the frame after its crouch).
int16_t StepHoldingLastTwo(Fighter& fighter);
