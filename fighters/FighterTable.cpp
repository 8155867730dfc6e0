#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterFactory.h"
#include "engine/GameState.h"
#include "fighters/tovan/FighterTovan.h"

namespace {

using MakeFighter = std::unique_ptr<Fighter> (*)();

template <typename F>
std::unique_ptr<Fighter> Make() {
  return std::make_unique<F>();
}

// One row per character id; a class joins the game with its row.
constexpr MakeFighter kFighterClasses[kCharacterCount] = {
    Make<FighterTovan>,
};

}  // namespace

std::unique_ptr<Fighter> CreateFighter(int characterId) {
  if (!IsFighterBuilt(characterId)) return nullptr;
  return kFighterClasses[characterId]();
}

bool IsFighterBuilt(int characterId) {
  return characterId >= 0 && characterId < kCharacterCount && kFighterClasses[characterId] != nullptr;
}
