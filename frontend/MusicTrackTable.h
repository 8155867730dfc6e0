#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

// The music room's track table, "musicroom.dat" in mount "datab": Shift-JIS
// text in comma-separated records, scrambled as a whole. Each record is a
// track: its music track number, title, subtitle and comment.

struct MusicTrack {
  int8_t number = 0;  // the track number of LoadBgm, or kUnplayableTrack
  std::string subtitle;
  std::string title;
  std::string comment;  // may hold the text renderer's escapes
};

// A track whose number field is not one to three digits of a value 0 to 99:
// it is never heard and never played.
constexpr int8_t kUnplayableTrack = -1;
constexpr size_t kMaxMusicTracks = 60;
constexpr const char* kTrackTableEntry = "musicroom.dat";
constexpr const char* kTrackTableSource = "musicroom.csv";

// The tracks of the plain table, at most 60. Records end with LF and their
// fields with a comma; a record's first four fields make a track, further
// fields are dropped, and a record of fewer fields makes none. A field that
// starts with a double quote holds the bytes up to the next one; a comma or
// LF ends it all the same. A CR before the LF stays in an unquoted last field.
std::vector<MusicTrack> ParseTrackTable(std::span<const uint8_t> plain);

// The table of the game's archive; empty when the entry is absent.
std::vector<MusicTrack> LoadTrackTable();

// The stored form of a plain table, and back: the same scrambling both ways.
std::vector<uint8_t> ScrambleTrackTable(std::vector<uint8_t> bytes);

// Development tool, not used by the game: "musicroom.csv" of the game's
// folder, scrambled, into "musicroom.dat" beside it. False when the source
// cannot be read or the result cannot be written.
bool ConvertTrackTable();
