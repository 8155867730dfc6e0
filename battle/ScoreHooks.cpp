/*
 * Keeps the front end's hooks and forwards a card attempt only when a hook is set.
 */
#include "battle/ScoreHooks.h"

namespace {
ScoreHooks g_scoreHooks;
}

void SetScoreHooks(const ScoreHooks& hooks) { g_scoreHooks = hooks; }

void CountCardAttempt(uint8_t card) {
  if (g_scoreHooks.countCardAttempt) g_scoreHooks.countCardAttempt(card);
}
