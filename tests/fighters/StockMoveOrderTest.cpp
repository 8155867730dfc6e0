/*
 * For each class, checks the order in which stock move 594 shows effect 55 and plays system sound
 * 33. Watched wraps a class's fighter so that every SpawnEffect and PlaySystemSound call is noted
 * in the shared g_heard before going on to the class's own method, and Watch builds that fighter
 * for CastPair. The test clears g_heard, runs 594 to its end, keeps only the two entries of
 * interest and compares their order.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "CastOwners.h"
#include "battle/fighter/Fighter.h"

// The stock move's frame shows effect 55 and plays system sound 33; voska's
// plays the sound first, every other class shows the effect first.
namespace {

using casttest::CastPair;
using casttest::MakeOwner;

// Global because the overridden hooks have no way to reach the test; every Watched fighter appends
// here.
std::vector<std::string> g_heard;

// A class's fighter that notes its effects and system sounds as they come.
template <class F, std::vector<PatternFileAction> (*Pattern)()>
class Watched : public testsupport::DuelFighter<F, Pattern> {
 public:
  explicit Watched(int8_t side) : testsupport::DuelFighter<F, Pattern>(side, false) {}
  void SpawnEffect(int16_t id, float atX, float atY, int8_t newFacing, int8_t layer) override {
    g_heard.push_back("effect " + std::to_string(id));
    // Calling the class's own method keeps the move's behaviour unchanged; only the note is added.
    F::SpawnEffect(id, atX, atY, newFacing, layer);
  }
  void PlaySystemSound(int id) override {
    g_heard.push_back("sound " + std::to_string(id));
    F::PlaySystemSound(id);
  }
};

template <class F, std::vector<PatternFileAction> (*Pattern)()>
std::unique_ptr<Fighter> Watch(int8_t side) {
  return std::make_unique<Watched<F, Pattern>>(side);
}

struct StockMove {
  const char* what;
  MakeOwner make;
  bool soundFirst;
};

TEST(StockMoveOrder, VoskasSoundComesBeforeItsEffectOthersShowTheEffectFirst) {
  const StockMove classes[] = {
      {"tovan", Watch<FighterTovan, TovanPatternActions>, false},
      {"pelka", Watch<FighterPelka, PelkaPatternActions>, false},
      {"dranet", Watch<FighterDranet, DranetPatternActions>, false},
      {"voska", Watch<FighterVoska, VoskaPatternActions>, true},
      {"quilla", Watch<FighterQuilla, QuillaPatternActions>, false},
      {"berrit", Watch<FighterBerrit, BerritPatternActions>, false},
      {"caspen", Watch<FighterCaspen, CaspenPatternActions>, false},
      {"nolwen", Watch<FighterNolwen, NolwenPatternActions>, false},
      {"fennar", Watch<FighterFennar, FennarPatternActions>, false},
      {"gaddo", Watch<FighterGaddo, GaddoPatternActions>, false},
      {"lotrin", Watch<FighterLotrin, LotrinPatternActions>, false},
  };
  for (const StockMove& c : classes) {
    SCOPED_TRACE(c.what);
    CastPair pair(c.make);
    Fighter& f = *pair.p1;
    // Cleared after the pair is built, so nothing noted while setting it up counts.
    g_heard.clear();
    f.SetAction(594);
    // The 200-update cap ends the loop even if the action never leaves 594.
    for (int i = 0; i < 200 && f.action == 594; ++i) f.UpdateAction();
    std::vector<std::string> heard;
    // Other effects and sounds are dropped; a repeat of either entry still makes the comparison
    // fail.
    for (const std::string& what : g_heard)
      if (what == "effect 55" || what == "sound 33") heard.push_back(what);
    std::vector<std::string> expected = {"effect 55", "sound 33"};
    if (c.soundFirst) std::swap(expected[0], expected[1]);
    EXPECT_EQ(heard, expected);
  }
}

}  // namespace
