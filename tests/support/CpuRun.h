#pragma once
#include <set>

class Fighter;

namespace testsupport {

// One frame of a computer's generator (the story one when `story`) as the
// input step calls it: the stick, buttons and command cleared first.
void GenerateCpuFrame(Fighter& f, bool story);

// `frames` frames of the computer side `cpu` against `dummy` in the game
// mode of the test, through the input step and the fight logic. The dummy
// walks to and fro, jumps now and then and is knocked about; the computer's
// rounds, choices, gauges, health and card change as in a match, it is hit
// from time to time, and the story computer's card cycles through
// `storyCardKinds` behaviours. Every command must be one of `codes`, and the
// input step may add no synced random number beyond the recorded card delay.
// Returns the commands written.
std::set<int> PlayCpuLongRun(Fighter& cpu, Fighter& dummy, int frames, const std::set<int>& codes,
                             int storyCardKinds);

}  // namespace testsupport
