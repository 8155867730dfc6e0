#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/objects/PatternFile.h"
#include "engine/GameState.h"
#include "support/FighterDuel.h"

// A class's moves on pattern data with gaps, in a duel of that class
// (FighterDuel): a data set may lack actions or frames the code names.
namespace testsupport {

// Pattern data without the class's own actions and objects (those `own`
// names), or with a single frame of each, never breaks a move of the class:
// each of its own actions below 800, started on the ground (the movement up
// to 210) or 150 up, with card time and spirit to spare at the top
// difficulty, ends or keeps a frame bound through 300 frames, its objects
// with it.
template <class Duel>
void ExpectMovesHoldUpOnGappedPatterns(const std::vector<PatternFileAction>& actions, bool (*own)(uint32_t)) {
  std::vector<PatternFileAction> missing, single;
  std::vector<int16_t> moves;
  for (PatternFileAction action : actions) {
    if (own(action.number) && action.number < 800) moves.push_back(static_cast<int16_t>(action.number));
    if (!own(action.number)) missing.push_back(action);
    if (own(action.number)) action.frames.resize(1);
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
