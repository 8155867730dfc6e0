#pragma once

// The mount ("data" or "datab") a character's files are read from by its
// data key: most characters keep all of them in the first archive, a few
// keep their sounds, main pictures or portraits in the second. The data set
// builders write each file where the loader looks for it.
const char* FighterSoundsMount(const char* dataKey);
const char* FighterPicturesMount(const char* dataKey);
const char* FighterPortraitsMount(const char* dataKey);
