#include "battle/replay/ReplayRecorder.h"

void ReplayRecorder::ClearStreams() {
  inputs.clear();
  randoms.clear();
  commands.clear();
  events.clear();
}
