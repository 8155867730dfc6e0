/*
 * Sets three ending flags for each character in a score record; each flag is the ending's base
 * flag plus the character index, so character 2's final ending is FLAG_ENDING_FINAL + 2.
 */
#include "support/EveryEndingSeen.h"

#include "engine/GameState.h"
#include "frontend/ScoreData.h"

namespace testsupport {

void MarkEveryEndingSeen(ScoreData& record) {
  for (int character = 0; character < kCharacterCount; ++character)
    for (int ending : {FLAG_ENDING_STAGE8, FLAG_ENDING_STAGE9, FLAG_ENDING_FINAL})
      record.SetFlag(static_cast<int16_t>(ending + character));
}

}  // namespace testsupport
