#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Archive.h"

// Fixture archives made by the game's own builder from entries held in memory.
// Writers of the other data formats (image sets, sound banks, patterns,
// scripts) produce the bytes that go into these entries.
namespace testsupport {

// One entry: its name as the game asks for it (backslashes as separators) and
// its contents.
using FixtureEntry = ArchiveSource;
using FixtureEntries = std::vector<FixtureEntry>;

std::vector<uint8_t> Bytes(std::string_view text);

// Writes the archive with Archive::BuildFromEntries to `archivePath` (a game
// path in the current game folder, or an absolute path). False when the names
// are not distinct or the archive was not written.
bool BuildArchive(std::string_view archivePath, const FixtureEntries& entries);

// Builds the archive and mounts it under `mountName`; returns the mounted
// archive. An ArchiveRegistry holder must be alive.
Archive* MountArchive(std::string_view archivePath, std::string_view mountName,
                      const FixtureEntries& entries);

}  // namespace testsupport
