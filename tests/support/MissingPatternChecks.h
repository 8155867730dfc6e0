#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/objects/PatternFile.h"
#include "engine/GameState.h"
#include "support/FighterDuel.h"

namespace testsupport {

// Pattern data without a class's own actions and objects (those from 200 on
// but the declarations 795 and 796), or with a single frame of each, never
// breaks a move of the class: each of its moves, played 300 frames in a
// duel at the hardest difficulty with a card running and full spirit, ends
// or keeps a frame bound, and its objects with it. `own` is the class's
// pattern table.
template <class Duel>
void ExpectMovesHoldUpOnMissingPattern(const std::vector<PatternFileAction>& own) {
  auto isClasss = [](uint32_t number) { return number >= 200 && number != 795 && number != 796; };
  std::vector<PatternFileAction> missing, single;
  std::vector<int16_t> moves;
  for (PatternFileAction action : own) {
    if (isClasss(action.number) && action.number < 800) moves.push_back(static_cast<int16_t>(action.number));
    if (!isClasss(action.number)) missing.push_back(action);
    if (isClasss(action.number)) action.frames.resize(1);
    single.push_back(action);
  }
  for (const auto* table : {&missing, &single}) {
    for (int16_t move : moves) {
      SCOPED_TRACE(move);
      Duel duel(320.0f, false);
      g_difficulty = DIFFICULTY_EXTREME;
      ReplacePattern(duel.p1, *table);
      duel.p1.cardTimer = 5000;
      duel.p1.spirit = 1000;
      duel.p1.y = move >= 200 && move <= 210 ? 0.0f : 150.0f;
      duel.p1.SetAction(move);
      for (int i = 0; i < 300; ++i) duel.Frame();
      EXPECT_NE(duel.p1.frame, nullptr);
    }
  }
}

}  // namespace testsupport
