#pragma once

class Fighter;

namespace testsupport {

// One frame of the fight logic for two linked fighters, in the battle's
// order but without hit resolution: input (when asked), control, actions,
// projectiles, motion, gauges and freeze timers, the after-move hooks.
void RunFightFrame(Fighter& p1, Fighter& p2, bool readInput = true);

// One frame of a computer's generator (the story one when `story`) as the
// input step calls it: the stick, buttons and command cleared first.
void GenerateCpuFrame(Fighter& f, bool story);

// The opponent of a computer's long run, for frame `frame`: it walks to and
// fro, jumps now and then, and is knocked about from time to time, so that
// the distance, height and follow-up rules all come into play.
void MoveDummy(Fighter& dummy, int frame);

}  // namespace testsupport
