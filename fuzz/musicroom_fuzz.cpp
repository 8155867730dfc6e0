// Feeds each input as the stored "musicroom.dat": unscrambled and read as the
// music room reads it. Whatever the bytes, at most 60 tracks come out, each
// with a music number of 0 to 99 or none, and nothing is read past the input.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/data/Scramble.h"
#include "frontend/MusicTrackTable.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void WriteSeeds(const std::string& folder) {
  const std::string tables[] = {
      "0,Title,Sub,Comment\r\n1,\"Quoted, cut\",S,\"C\"\r\n",
      "99,a,b,c,d,e\n100,x,y,z\n,,,\n",
      "5,\"unterminated,x\n7",
      std::string(300, ','),
  };
  int number = 0;
  for (const std::string& table : tables) {
    std::vector<uint8_t> bytes(table.begin(), table.end());
    Scramble(bytes.data(), bytes.size(), kMusicRoomScramble);
    std::ofstream out(folder + "/seed" + std::to_string(number++), std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
  }
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  if (const char* seeds = std::getenv("VELMORA_FUZZ_SEEDS")) WriteSeeds(seeds);
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::vector<uint8_t> plain(data, data + size);
  Scramble(plain.data(), plain.size(), kMusicRoomScramble);
  const std::vector<MusicTrack> tracks = ParseTrackTable(plain);
  Check(tracks.size() <= kMaxMusicTracks);
  for (const MusicTrack& track : tracks) {
    Check(track.number == kUnplayableTrack || (track.number >= 0 && track.number <= 99));
    Check(track.title.size() + track.subtitle.size() + track.comment.size() <= size);
  }
  return 0;
}
