#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterFactory.h"
#include "engine/GameState.h"
#include "fighters/berrit/FighterBerrit.h"
#include "fighters/caspen/FighterCaspen.h"
#include "fighters/dranet/FighterDranet.h"
#include "fighters/fennar/FighterFennar.h"
#include "fighters/gaddo/FighterGaddo.h"
#include "fighters/lotrin/FighterLotrin.h"
#include "fighters/nolwen/FighterNolwen.h"
#include "fighters/pelka/FighterPelka.h"
#include "fighters/quilla/FighterQuilla.h"
#include "fighters/tovan/FighterTovan.h"
#include "fighters/voska/FighterVoska.h"

namespace {

using MakeFighter = std::unique_ptr<Fighter> (*)();

// Each instantiation is an ordinary function, so its address fits in the constexpr table.
template <typename F>
std::unique_ptr<Fighter> Make() {
  return std::make_unique<F>();
}

// One row per character id; a class joins the game with its row.
constexpr MakeFighter kFighterClasses[kCharacterCount] = {
    Make<FighterTovan>,
    Make<FighterPelka>,
    Make<FighterDranet>,
    Make<FighterVoska>,
    Make<FighterQuilla>,
    Make<FighterBerrit>,
    Make<FighterCaspen>,
    Make<FighterNolwen>,
    Make<FighterFennar>,
    Make<FighterGaddo>,
    Make<FighterLotrin>,
};

MakeFighter g_standIns[kCharacterCount] = {};

MakeFighter MakerOf(int characterId) {
  if (characterId < 0 || characterId >= kCharacterCount) return nullptr;
  // NoFighter is only compared by address here and is never called.
  if (g_standIns[characterId] == &NoFighter) return nullptr;
  return g_standIns[characterId] ? g_standIns[characterId] : kFighterClasses[characterId];
}

}  // namespace

std::unique_ptr<Fighter> NoFighter() { return nullptr; }

std::unique_ptr<Fighter> CreateFighter(int characterId) {
  const MakeFighter make = MakerOf(characterId);
  return make ? make() : nullptr;
}

bool IsFighterBuilt(int characterId) { return MakerOf(characterId) != nullptr; }

void SetFighterStandIn(int characterId, FighterMaker maker) {
  // Out-of-range ids are ignored, and setting nullptr brings back the class row.
  if (characterId >= 0 && characterId < kCharacterCount) g_standIns[characterId] = maker;
}
