// Feeds each input as a stored table of the menus: the first byte chooses the
// music room's track table (even) or a skill-card list (odd), the rest is the
// entry as stored. It is unscrambled and read as the scene reads it, and every
// card name is set into its card line. Whatever the bytes, the tables keep
// their limits (60 tracks with a music number 0 to 99 or none; 150 names, each
// line within its 200 bytes), and nothing is read past the input.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/data/Scramble.h"
#include "frontend/CardList.h"
#include "frontend/MusicTrackTable.h"
#include "frontend/ResultListScene.h"

namespace {

using fuzzsupport::Check;

struct Seed {
  uint8_t kind;
  std::string plain;
};

std::vector<std::vector<uint8_t>> Seeds() {
  const Seed seeds[] = {
      {0, "0,Title,Sub,Comment\r\n1,\"Quoted, cut\",S,\"C\"\r\n"},
      {0, "99,a,b,c,d,e\n100,x,y,z\n,,,\n"},
      {0, "5,\"unterminated,x\n7"},
      {0, std::string(300, ',')},
      {1, "Alpha\r\nBeta\r\n"},
      {1, "\n\n\x95\x5C\x95\r\n" + std::string(100, 'x') + "\r\ntail"},
      {1, std::string(400, '\n')},
  };
  std::vector<std::vector<uint8_t>> files;
  for (const Seed& seed : seeds) {
    std::vector<uint8_t> bytes(seed.plain.begin(), seed.plain.end());
    Scramble(bytes.data(), bytes.size(), seed.kind == 0 ? kMusicRoomScramble : kCardListScramble);
    bytes.insert(bytes.begin(), seed.kind);
    files.push_back(bytes);
  }
  return files;
}

void ReadTrackTable(std::vector<uint8_t> plain) {
  const size_t size = plain.size();
  Scramble(plain.data(), size, kMusicRoomScramble);
  const std::vector<MusicTrack> tracks = ParseTrackTable(plain);
  Check(tracks.size() <= kMaxMusicTracks);
  for (const MusicTrack& track : tracks) {
    Check(track.number == kUnplayableTrack || (track.number >= 0 && track.number <= 99));
    Check(track.title.size() + track.subtitle.size() + track.comment.size() <= size);
  }
}

void ReadCardNames(std::vector<uint8_t> plain) {
  Scramble(plain.data(), plain.size(), kCardListScramble);
  const std::vector<std::string> names = ParseCardList(plain);
  Check(names.size() <= 150);
  for (size_t i = 0; i < names.size(); ++i)
    Check(CardLine(static_cast<int>(i), names[i], 65535, 65535).size() <= 200);
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::WriteSeeds(Seeds(), "");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 1) return 0;
  std::vector<uint8_t> stored(data + 1, data + size);
  if (data[0] % 2 == 0) {
    ReadTrackTable(std::move(stored));
  } else {
    ReadCardNames(std::move(stored));
  }
  return 0;
}
