#pragma once
#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

#include "battle/replay/ReplayStreams.h"

// A replay file: the 60-byte header, then one record per match, each with the
// four streams counted. Match offsets count from the end of the header.

constexpr size_t kReplayHeaderSize = 60;
constexpr int kReplayMaxMatches = 10;
// Larger files are refused before they are read: far more than ten matches
// of any length a player sits through can fill.
constexpr uint64_t kReplayFileLimit = uint64_t{64} << 20;
constexpr uint8_t kReplayBlankName = 100;  // a name-entry glyph that shows nothing
// humanSide of the replays without a computer side (two players, story).
constexpr uint8_t kReplayNoHumanSide = 255;

// kind: 0 versus; 1..4 story and 5..8 arcade, each by difficulty.
constexpr uint8_t kReplayKindVersus = 0;
constexpr uint8_t kReplayKindStory = 1;
constexpr uint8_t kReplayKindArcade = 5;
constexpr uint8_t kReplayKindLast = 8;

// Side A is the human side against the computer, else player 1.
struct ReplayHeader {
  uint8_t name[8] = {};
  uint8_t month = 0;
  uint8_t day = 0;
  uint8_t characterA = 0;
  uint8_t choice1A = 0;
  uint8_t choice2A = 0;
  uint8_t kind = 0;
  uint8_t matchCount = 0;
  uint8_t humanSide = 0;
  uint8_t paletteA = 0;
  uint8_t autoGuardA = 0;
  uint8_t damageIndexA = 0;
  uint8_t reserved = 0;
  uint32_t matchOffsets[kReplayMaxMatches] = {};
};

// The fixed fields of a match record; its streams follow it in the file.
struct ReplayMatch {
  uint8_t characterB = 0;
  uint8_t choice1B = 0;
  uint8_t choice2B = 0;
  uint8_t paletteB = 0;
  uint8_t autoGuardB = 0;
  uint8_t damageIndexB = 0;
  uint8_t stage = 0;         // the stage id; in story the story stage
  int16_t playerLife = 0;    // story: player 1's health as the match began
  int8_t storyLives = 0;     // story
  int32_t playerScore = 0;   // story and arcade: player 1's score as the match began
};

inline bool IsStoryKind(uint8_t kind) { return kind >= kReplayKindStory && kind < kReplayKindArcade; }
inline bool IsArcadeKind(uint8_t kind) { return kind >= kReplayKindArcade; }

void AppendReplayHeader(std::vector<uint8_t>& out, const ReplayHeader& header);
void AppendReplayMatch(std::vector<uint8_t>& out, const ReplayMatch& match, const ReplayStreams& streams);

// The header's fields as the first 60 bytes hold them, unchecked: a list
// shows replays it has not checked yet. False when fewer bytes are given.
bool DecodeReplayHeader(std::span<const uint8_t> bytes, ReplayHeader& header);

// The fixed fields of a match record take these bytes; its streams follow.
constexpr size_t kReplayMatchFieldsSize = 14;
// Where match `index` (0-based, below kReplayMaxMatches) of a file with this
// header begins: behind the header, at the offset the header gives it.
uint64_t ReplayMatchPosition(const ReplayHeader& header, int index);
// The fixed fields of the match record that `bytes` begins with, unchecked,
// as playback reads them. False when fewer bytes are given.
bool DecodeReplayMatchFields(std::span<const uint8_t> bytes, ReplayMatch& match);

// Whether the game may play this file: the header, and every match at its
// offset, hold only values a playback can use (characters the program has,
// stages of the catalogue, choices, palettes and handicaps in range, story
// life and lives, streams that fit in the file, whole events), and the file
// is no larger than kReplayFileLimit.
bool CheckReplayFile(std::span<const uint8_t> file);

// The header of a file that passes the check.
bool ReadReplayHeader(std::span<const uint8_t> file, ReplayHeader& header);
// Match `index` (0-based) of a file that passes the check, its streams
// refilled; on failure the match is left as it was and the streams are empty.
bool ReadReplayMatch(std::span<const uint8_t> file, int index, ReplayMatch& match, ReplayStreams& streams);
