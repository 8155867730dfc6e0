#pragma once

#include "engine/data/ConfigRecord.h"

// The game's side of "config.ini": the settings globals to and from the
// record. Reading keeps every value in the range the game relies on
// (difficulty 0..3, volumes 0..100, switches 0 or 1) and leaves the transition
// kinds at 1; an absent file changes nothing. Writing stores the transition
// kinds as 1.
void ReadConfig();
void WriteConfig();
