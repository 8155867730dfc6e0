#pragma once

class Fighter;

namespace testsupport {

// One frame of the fight logic for two linked fighters, in the battle's
// order but without hit resolution: input (when asked), control, actions,
// projectiles, motion, gauges and freeze timers, the after-move hooks.
void RunFightFrame(Fighter& p1, Fighter& p2, bool readInput = true);

}  // namespace testsupport
