#pragma once

// Between the replay recorder and the game state the match set-up reads.

// While recording, before each match: the header and the match record take
// the mode's choices (nothing in practice and the attract demo).
void FillReplayHeader();

// In playback, before each match: reads and checks the replay (fileName of
// g_replayRecorder), loads its next match (the only one of a versus replay)
// and sets the mode, difficulty, sides, stage and story values from it.
// False when the file cannot be read or played, or holds no further match;
// then no game state has changed.
bool ApplyReplayHeader();
