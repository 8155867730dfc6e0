#pragma once

// Most characters keep their files in the first data archive; a few keep
// some of them in the second. The fighter's loading and the default data set
// both ask here.
enum class FighterFile { Sounds, Pictures, Portraits };

// The mount ("data" or "datab") that holds `file` of the character `dataKey`.
const char* FighterFileMount(const char* dataKey, FighterFile file);
