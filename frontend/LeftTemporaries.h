#pragma once

// Temporary files that a game killed while it saved (or recorded) leaves
// behind: each carries the number of the process that wrote it, so no later
// game would ever take it for its own. At start, while it holds the folder,
// the game removes those of its own files (the record, the settings, the
// recording and the saved replays) whose process no longer runs. Nothing
// else in the folders is touched.
void RemoveTemporariesOfEndedGames();
