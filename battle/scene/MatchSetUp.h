#pragma once

// The match set-up the loading scene runs before every battle, first
// LoadCharacter, then LoadStage; each writes its name and "...OK" to the log.

// Builds (or, for player 1 in story and arcade, keeps) the two fighters in
// g_player1 and g_player2 from the front end's choices, or in playback from
// the replay's header and match; builds the arcade ladder, sets each side's
// options, does the story bookkeeping, links the fighters and binds the
// camera. False when the match cannot be set up: the replay cannot be read
// or played, the arcade ladder has no opponent left, or a character's class
// is not in the program. No battle may start then (a fighter may be missing).
bool LoadCharacter();

// Replaces g_stageBackground by the background class of g_stageId (full or
// simple by g_fullBackgrounds); outside story the stage's music becomes the
// next track. False when g_stageId names no stage: g_stageBackground is then
// empty, and no battle may start. The story scenes call it in the middle of
// a battle to change the place.
bool LoadStage();

// The fighters of the last match go, and the pointers are cleared (the select
// and replay list screens before a new game; the system data at exit).
void DeleteFighters();
// The stage background goes likewise (the system data at exit).
void DeleteStageBackground();
