#pragma once

namespace testsupport {

// The shared game state the scenes, the match set-up and the replays read and
// set, back at its program-load values (a fresh score record included); no
// fighter or stage is deleted.
void ResetGameState();

}  // namespace testsupport
