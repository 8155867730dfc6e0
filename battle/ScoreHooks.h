#pragma once
#include <cstdint>

// The score record lives with the front end, above the battle. The front end
// tells the battle how the battle's events are counted into it; with nothing
// set (the battle's own tests) nothing is counted.
struct ScoreHooks {
  void (*countCardAttempt)(uint8_t card) = nullptr;
};

void SetScoreHooks(const ScoreHooks& hooks);

// A skill card of the story computer was started.
void CountCardAttempt(uint8_t card);
