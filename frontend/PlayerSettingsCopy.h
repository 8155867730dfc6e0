#pragma once

// Watching a replay sets the difficulty and both sides' handicaps and
// auto-guard from its header. The player's own values are kept aside when a
// playback starts and put back when the title opens, so that neither
// "config.ini" nor the next game takes the replay's values. Every road out of
// a playback passes the title before the options or the select screen.

// Keeps the player's values unless a kept copy is already waiting: a second
// playback in a row must not keep the first replay's values.
void KeepPlayerSettings();
// Puts a kept copy back and drops it; nothing without one.
void RestorePlayerSettings();
