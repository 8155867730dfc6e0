#pragma once
#include <cstdint>
#include <vector>

#include "battle/replay/ReplayFile.h"

namespace testsupport {

struct ReplayFixtureMatch {
  ReplayMatch match;
  ReplayStreams streams;
};

// A replay file of these matches, laid one after another behind the header,
// whose match count and offsets are filled in.
std::vector<uint8_t> ReplayFileBytes(ReplayHeader header, const std::vector<ReplayFixtureMatch>& matches);

// A playable replay of each kind, on characters 0 and 1 (stage 3, or story
// stage 1), with a few values in every stream.
ReplayHeader VersusHeader(uint8_t humanSide);
ReplayHeader ArcadeHeader(uint8_t difficulty);
ReplayHeader StoryHeader(uint8_t difficulty);
ReplayFixtureMatch FixtureMatch(uint8_t stage);

}  // namespace testsupport
