#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/objects/PatternFile.h"
#include "engine/GameState.h"
#include "support/FighterDuel.h"

// Pattern data a short or damaged data set would give a class: without the
// actions that are its own, or with a single frame of each. Its moves must
// never break on them (each ends, or keeps a frame bound), nor its objects.
namespace testsupport {

// The actions from 200 on, but the card declarations every class shares.
inline bool IsOwnAction(uint32_t number) { return number >= 200 && number != 795 && number != 796; }

// Every action of the class's own below 800, the numbers its moves start.
inline std::vector<int16_t> OwnMoves(const std::vector<PatternFileAction>& pattern) {
  std::vector<int16_t> moves;
  for (const PatternFileAction& action : pattern)
    if (IsOwnAction(action.number) && action.number < 800) moves.push_back(static_cast<int16_t>(action.number));
  return moves;
}

// Each of the class's own moves from its start on either sparse pattern, its
// fighter with its own objects, at the highest difficulty with a card running
// and full spirit, on the ground for the movement (200 to 210) and 150 up
// for the rest: after 300 frames it still has a frame bound.
template <class Duel>
void ExpectOwnMovesKeepAFrame(const std::vector<PatternFileAction>& pattern) {
  std::vector<PatternFileAction> missing, single;
  for (PatternFileAction action : pattern) {
    if (!IsOwnAction(action.number)) missing.push_back(action);
    if (IsOwnAction(action.number)) action.frames.resize(1);
    single.push_back(action);
  }
  for (const auto* table : {&missing, &single}) {
    for (int16_t move : OwnMoves(pattern)) {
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
