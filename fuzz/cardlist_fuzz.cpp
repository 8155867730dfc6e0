// Feeds each input as a stored card list: unscrambled, read as the records
// scene reads it, and every name set into its card line. Whatever the bytes,
// at most 150 names come out and every line fits its 200 bytes.
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

#include "engine/data/Scramble.h"
#include "frontend/CardList.h"
#include "frontend/ResultListScene.h"

namespace {

void Check(bool condition) {
  if (!condition) __builtin_trap();
}

void WriteSeeds(const std::string& folder) {
  const std::string lists[] = {
      "Alpha\r\nBeta\r\n",
      "\n\n\x95\x5C\x95\r\n" + std::string(100, 'x') + "\r\ntail",
      std::string(400, '\n'),
  };
  int number = 0;
  for (const std::string& list : lists) {
    std::vector<uint8_t> bytes(list.begin(), list.end());
    Scramble(bytes.data(), bytes.size(), kCardListScramble);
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
  Scramble(plain.data(), plain.size(), kCardListScramble);
  const std::vector<std::string> names = ParseCardList(plain);
  Check(names.size() <= 150);
  for (size_t i = 0; i < names.size(); ++i)
    Check(CardLine(static_cast<int>(i), names[i], 65535, 65535).size() <= 200);
  return 0;
}
