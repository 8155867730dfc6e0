#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "battle/objects/PatternFile.h"
#include "engine/GameState.h"
#include "support/FighterDuel.h"

namespace testsupport {

// Pattern data without a class's own actions and objects (those from 200 on
// but the declarations), or with a single frame of each, never breaks a move
// of the class: each of its moves in `actions` (the class's whole table),
// started with spirit and a running card (the dashes and jumps of 200 to 210
// on the ground, the rest in the air), ends or keeps a frame bound after 300
// frames of a duel of its own objects, and its objects with it.
template <class Duel>
void ExpectMovesSurviveMissingPattern(const std::vector<PatternFileAction>& actions) {
  const auto isOwn = [](uint32_t number) { return number >= 200 && number != 795 && number != 796; };
  std::vector<PatternFileAction> missing, single;
  std::vector<int16_t> moves;
  for (PatternFileAction action : actions) {
    if (isOwn(action.number) && action.number < 800) moves.push_back(static_cast<int16_t>(action.number));
    if (!isOwn(action.number)) missing.push_back(action);
    if (isOwn(action.number)) action.frames.resize(1);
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
