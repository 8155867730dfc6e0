#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "data/fighters/berrit/BerritPattern.h"
#include "data/fighters/caspen/CaspenPattern.h"
#include "data/fighters/dranet/DranetPattern.h"
#include "data/fighters/fennar/FennarPattern.h"
#include "data/fighters/gaddo/GaddoPattern.h"
#include "data/fighters/lotrin/LotrinPattern.h"
#include "data/fighters/nolwen/NolwenPattern.h"
#include "data/fighters/pelka/PelkaPattern.h"
#include "data/fighters/quilla/QuillaPattern.h"
#include "data/fighters/tovan/TovanPattern.h"
#include "data/fighters/voska/VoskaPattern.h"
#include "engine/Trig.h"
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
#include "support/FighterDuel.h"

// The tests that hold one rule to every class it concerns, a row a class:
// each class's fighter on its own pattern table and with its own objects,
// two of them linked as the battle links them.
namespace casttest {

using MakeOwner = std::unique_ptr<Fighter> (*)(int8_t side);

template <class F, std::vector<PatternFileAction> (*Pattern)()>
std::unique_ptr<Fighter> Own(int8_t side) {
  return std::make_unique<testsupport::DuelFighter<F, Pattern>>(side, false);
}

inline constexpr MakeOwner Tovan = Own<FighterTovan, TovanPatternActions>;
inline constexpr MakeOwner Pelka = Own<FighterPelka, PelkaPatternActions>;
inline constexpr MakeOwner Dranet = Own<FighterDranet, DranetPatternActions>;
inline constexpr MakeOwner Voska = Own<FighterVoska, VoskaPatternActions>;
inline constexpr MakeOwner Quilla = Own<FighterQuilla, QuillaPatternActions>;
inline constexpr MakeOwner Berrit = Own<FighterBerrit, BerritPatternActions>;
inline constexpr MakeOwner Caspen = Own<FighterCaspen, CaspenPatternActions>;
inline constexpr MakeOwner Nolwen = Own<FighterNolwen, NolwenPatternActions>;
inline constexpr MakeOwner Fennar = Own<FighterFennar, FennarPatternActions>;
inline constexpr MakeOwner Gaddo = Own<FighterGaddo, GaddoPatternActions>;
inline constexpr MakeOwner Lotrin = Own<FighterLotrin, LotrinPatternActions>;

// Two fighters of the class `make` makes, `apart` from each other, player 1
// at 480 facing right; frames run in the battle's order (DuelDriver).
struct CastPair : testsupport::DuelDriver {
  explicit CastPair(MakeOwner make, float apart = 320.0f) : p1(make(0)), p2(make(1)) {
    InitTrigTable();
    Begin(*p1, *p2, apart);
  }
  void Frame(uint8_t input = 0) { RunFrame(*p1, *p2, input); }

  std::unique_ptr<Fighter> p1;
  std::unique_ptr<Fighter> p2;
};

}  // namespace casttest
