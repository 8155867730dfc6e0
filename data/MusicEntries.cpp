// Music by track number: a short phrase of four notes per track, its own key
// for each track, looping over its last three notes by the file's loop
// points; the ending plays once.
#include <cstdio>
#include <string>

#include "data/DefaultData.h"
#include "data/PlaceholderSound.h"
#include "engine/sound/WavFile.h"

namespace {

constexpr uint32_t kRate = 22050;
constexpr uint32_t kNoteMilliseconds = 500;
constexpr uint32_t kNoteFrames = kRate * kNoteMilliseconds / 1000;

// Twelve semitones from 220 Hz, rounded.
constexpr uint32_t kSemitones[] = {220, 233, 247, 262, 277, 294, 311, 330, 349, 370, 392, 415};

struct Track {
  int number;
  std::string name;
  bool loops = true;
};

// The files of the music table: the stage tracks 0 to 29 in their three
// groups, the opening (40) and the ending (41).
std::vector<Track> Tracks() {
  std::vector<Track> tracks;
  for (int n = 0; n < 30; ++n) {
    char name[24];
    std::snprintf(name, sizeof(name), "wave\\bgm\\%02d%c.wav", n % 10, 'a' + n / 10);
    tracks.push_back({n, name});
  }
  tracks.push_back({40, "wave\\bgm\\sys00_op.wav"});
  tracks.push_back({41, "wave\\bgm\\sys99_ed.wav", false});
  return tracks;
}

std::vector<uint8_t> Phrase(int number, bool loops) {
  const uint32_t root = kSemitones[number % 12] << (number / 12 % 2);
  const std::vector<ToneNote> notes = {
      {root, kNoteMilliseconds}, {root * 5 / 4, kNoteMilliseconds},
      {root * 3 / 2, kNoteMilliseconds}, {root * 2, kNoteMilliseconds}};
  WavLayout layout;
  if (loops) layout.afterData = LoopPointChunks(kNoteFrames, kNoteFrames * 3);
  return MakeWavFile(PcmFormat(2, 16, kRate), ToneSamples(notes, kRate, 2, 7000), layout);
}

}  // namespace

void AddMusicEntries(DefaultDataSet& set) {
  for (const Track& track : Tracks()) set.sound.push_back({track.name, Phrase(track.number, track.loops)});
}
