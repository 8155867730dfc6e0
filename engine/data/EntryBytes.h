#pragma once
#include <cstdint>
#include <vector>

#include "engine/data/Scramble.h"

// Reads the whole entry `path` of the archive mounted as `mountName` into
// `bytes` (fewer bytes when the archive file ends early). False, with `bytes`
// empty, when the mount or the entry is not there, or when the entry is
// larger than any file the game reads whole (platform::kWholeFileLimit).
bool ReadEntryBytes(const char* mountName, const char* path, std::vector<uint8_t>& bytes);

// The same, then undoes the running exclusive-or of the entry's format.
bool ReadScrambledEntry(const char* mountName, const char* path, ScrambleKey key,
                        std::vector<uint8_t>& bytes);
