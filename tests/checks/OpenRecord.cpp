// Writes into the folder given a "score.dat" in which every character is
// open: each has seen all three of its endings. scripts/battle_check.sh runs
// it (OPEN_ALL=1) so that the fighters a fresh record keeps closed can be
// chosen and looked at. An existing record of the folder is kept otherwise.
#include <cstdio>

#include "engine/GameState.h"
#include "frontend/ScoreData.h"
#include "platform/Files.h"

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: OpenRecord folder\n");
    return 1;
  }
  if (!platform::SetGameFolder(argv[1])) {
    std::fprintf(stderr, "OpenRecord: no folder %s\n", argv[1]);
    return 1;
  }
  g_scoreData.Load();
  for (int character = 0; character < kCharacterCount; ++character)
    for (int ending : {FLAG_ENDING_STAGE8, FLAG_ENDING_STAGE9, FLAG_ENDING_FINAL})
      g_scoreData.SetFlag(static_cast<int16_t>(ending + character));
  g_scoreData.Save();
  return 0;
}
