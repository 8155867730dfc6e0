/*
 * Builds replay files for tests out of the game's own header and match writers: one shared side-A
 * filling gives the header of each replay kind, FixtureMatch gives side B, a stage and a few
 * values in every stream, and ReplayFileBytes lays the matches behind the header.
 */
#include "support/ReplayFixture.h"

#include <cstring>

namespace testsupport {

std::vector<uint8_t> ReplayFileBytes(ReplayHeader header, const std::vector<ReplayFixtureMatch>& matches) {
  std::vector<uint8_t> records;
  // Cast to uint8_t, so a count above 255 wraps.
  header.matchCount = static_cast<uint8_t>(matches.size());
  for (size_t i = 0; i < matches.size(); ++i) {
    // Offsets count from the first match record, which is at 0; matches past kReplayMaxMatches are
    // still written, but get no offset.
    if (i < kReplayMaxMatches) header.matchOffsets[i] = static_cast<uint32_t>(records.size());
    AppendReplayMatch(records, matches[i].match, matches[i].streams);
  }
  std::vector<uint8_t> file;
  // The header goes in only after the records are built, since its offsets come from them.
  AppendReplayHeader(file, header);
  file.insert(file.end(), records.begin(), records.end());
  return file;
}

namespace {

ReplayHeader SideA(uint8_t kind, uint8_t humanSide) {
  ReplayHeader h;
  std::memset(h.name, kReplayBlankName, sizeof h.name);
  h.month = 4;
  h.day = 12;
  h.characterA = 0;
  h.choice1A = 1;
  h.choice2A = 2;
  h.kind = kind;
  h.humanSide = humanSide;
  h.paletteA = 1;
  h.autoGuardA = 1;
  h.damageIndexA = 3;
  return h;
}

}  // namespace

ReplayHeader VersusHeader(uint8_t humanSide) { return SideA(kReplayKindVersus, humanSide); }
// The kind is the base plus the difficulty: arcade at difficulty 2 is kReplayKindArcade + 2.
ReplayHeader ArcadeHeader(uint8_t difficulty) { return SideA(kReplayKindArcade + difficulty, 0); }
ReplayHeader StoryHeader(uint8_t difficulty) { return SideA(kReplayKindStory + difficulty, kReplayNoHumanSide); }

ReplayFixtureMatch FixtureMatch(uint8_t stage) {
  ReplayFixtureMatch m;
  m.match.characterB = 1;
  m.match.choice1B = 2;
  m.match.choice2B = 0;
  m.match.paletteB = 0;
  m.match.autoGuardB = 0;
  m.match.damageIndexB = 4;
  m.match.stage = stage;
  m.match.playerLife = 7500;
  m.match.storyLives = 1;
  m.match.playerScore = 123456;
  // The stage is the last input, so matches on different stages also differ in their streams.
  m.streams.inputs = {1, 2, 3, stage};
  m.streams.randoms = {40000, 7};
  m.streams.commands = {9};
  m.streams.RecordEvent(2, REPLAY_EVENT_GAUGE_UP);
  return m;
}

}  // namespace testsupport
