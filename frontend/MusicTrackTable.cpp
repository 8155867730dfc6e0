/*
 * Turns the stored track table into MusicTrack records. LoadTrackTable reads the entry through
 * ReadScrambledEntry and hands the plain bytes to ParseTrackTable, which splits them into records
 * and fields. ConvertTrackTable goes the other way, scrambling a plain CSV with the same Scramble
 * key.
 */
#include "frontend/MusicTrackTable.h"

#include <algorithm>
#include <string_view>

#include "engine/data/EntryBytes.h"
#include "engine/data/Scramble.h"
#include "platform/Files.h"

namespace {

constexpr uint8_t kFieldEnd = ',';
constexpr uint8_t kRecordEnd = '\n';
constexpr uint8_t kQuote = '"';
constexpr size_t kFieldsPerTrack = 4;

std::string FieldText(std::span<const uint8_t> field) {
  if (!field.empty() && field[0] == kQuote) {
    field = field.subspan(1);
    // A quoted field keeps only the bytes before the next quote; without a closing quote, the rest
    // of the field is kept.
    field = field.first(std::find(field.begin(), field.end(), kQuote) - field.begin());
  }
  return std::string(field.begin(), field.end());
}

// Only the music numbers can be played; higher numbers would test the flags
// of other records.
int8_t TrackNumber(std::string_view text) {
  if (text.empty() || text.size() > 3) return kUnplayableTrack;
  int value = 0;
  for (char c : text) {
    if (c < '0' || c > '9') return kUnplayableTrack;
    value = value * 10 + (c - '0');
  }
  // Three digits allow up to 999, so values over 99 are refused just like non-digits.
  return value <= 99 ? static_cast<int8_t>(value) : kUnplayableTrack;
}

}  // namespace

std::vector<MusicTrack> ParseTrackTable(std::span<const uint8_t> plain) {
  std::vector<MusicTrack> tracks;
  size_t start = 0;
  while (start < plain.size() && tracks.size() < kMaxMusicTracks) {
    const auto recordEnd = std::find(plain.begin() + start, plain.end(), kRecordEnd);
    const std::span<const uint8_t> record(plain.begin() + start, recordEnd);
    // Moves past the LF. When the last record has no LF, start becomes size + 1, which ends the
    // loop.
    start = static_cast<size_t>(recordEnd - plain.begin()) + 1;

    std::string fields[kFieldsPerTrack];
    size_t count = 0;
    size_t fieldStart = 0;
    while (count < kFieldsPerTrack) {
      const auto fieldEnd = std::find(record.begin() + fieldStart, record.end(), kFieldEnd);
      fields[count++] = FieldText(std::span<const uint8_t>(record.begin() + fieldStart, fieldEnd));
      // A record without a comma yields one field and stops here; fields past the fourth are never
      // read.
      if (fieldEnd == record.end()) break;
      fieldStart = static_cast<size_t>(fieldEnd - record.begin()) + 1;
    }
    // Records of fewer than four fields, blank lines included, are skipped and don't count toward
    // the 60.
    if (count < kFieldsPerTrack) continue;
    MusicTrack& track = tracks.emplace_back();
    track.number = TrackNumber(fields[0]);
    track.title = std::move(fields[1]);
    track.subtitle = std::move(fields[2]);
    track.comment = std::move(fields[3]);
  }
  return tracks;
}

std::vector<MusicTrack> LoadTrackTable() {
  std::vector<uint8_t> plain;
  // Any failure to read the entry gives an empty table.
  if (!ReadScrambledEntry("datab", kTrackTableEntry, kMusicRoomScramble, plain)) return {};
  return ParseTrackTable(plain);
}

// Takes the bytes by value and returns them scrambled in place.
std::vector<uint8_t> ScrambleTrackTable(std::vector<uint8_t> bytes) {
  Scramble(bytes.data(), bytes.size(), kMusicRoomScramble);
  return bytes;
}

bool ConvertTrackTable() {
  std::vector<uint8_t> bytes;
  if (!platform::ReadWholeFile(kTrackTableSource, bytes)) return false;
  bytes = ScrambleTrackTable(std::move(bytes));
  return platform::WriteFileAtomic(kTrackTableEntry, bytes.data(), bytes.size());
}
