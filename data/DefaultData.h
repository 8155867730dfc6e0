#pragma once
#include <string>
#include <vector>

#include "engine/data/Archive.h"

// The default data set: the game ships no data of its own, so the project
// builds a small set with its own writers, enough to start the game and look
// at it. Flat shapes and outlines stand in for pictures, short tones for
// sounds and music, placeholder lines for the scripts. Every entry has the
// name the game reads it by; nothing in the game knows it is not the real
// thing.

// The entries of the three archives, by the mount the game finds them under.
struct DefaultDataSet {
  std::vector<ArchiveSource> data;   // "rk410.dat", mounted as "data"
  std::vector<ArchiveSource> sound;  // "rk410bgm.dat", mounted as "sound"
  std::vector<ArchiveSource> datab;  // "rk410b.dat", mounted as "datab"
};

// One function per area of the game adds that area's entries; each lives in
// a file of its own (SystemEntries.cpp, ...) and has a row in the table of
// DefaultData.cpp.
void AddSystemEntries(DefaultDataSet& set);
void AddSoundEffectEntries(DefaultDataSet& set);
void AddMusicEntries(DefaultDataSet& set);
void AddFighterScriptEntries(DefaultDataSet& set);
void AddEffectEntries(DefaultDataSet& set);
void AddFrontEndEntries(DefaultDataSet& set);
void AddFighterEntries(DefaultDataSet& set);  // every fighter whose data is written
void AddBattleSystemEntries(DefaultDataSet& set);
void AddStageEntries(DefaultDataSet& set);
void AddStoryEndEntries(DefaultDataSet& set);
void AddReplayEntries(DefaultDataSet& set);
void AddMenuEntries(DefaultDataSet& set);

DefaultDataSet MakeDefaultDataSet();

// The file beside the archives that marks them as the default set, so that a
// later build may replace them.
inline constexpr char kDefaultDataMarker[] = "default-data.txt";

enum class DefaultDataResult {
  Built,      // the three archives and the marker were written
  KeptUsers,  // the folder holds archives that are not the default set: nothing written
  Failed,     // an archive could not be written
};

// Writes the set into a folder (a native path) when the folder holds none of
// the three archives, or holds the default set already. Archives of anyone
// else are never overwritten.
DefaultDataResult BuildDefaultData(const std::string& folder);
