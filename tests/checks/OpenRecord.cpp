// Writes into the folder given a "score.dat" in which every character is
// open: each has seen all three of its endings. The display checks run it
// (OPEN_ALL=1, and the front-end check's last run) so that the fighters a
// fresh record keeps closed can be chosen and looked at. An existing record of
// the folder is kept otherwise.
#include <cstdio>

#include "frontend/ScoreData.h"
#include "platform/Files.h"
#include "support/EveryEndingSeen.h"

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
  testsupport::MarkEveryEndingSeen(g_scoreData);
  g_scoreData.Save();
  return 0;
}
