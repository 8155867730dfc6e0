#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <vector>

#include "CastOwners.h"
#include "battle/fighter/Fighter.h"

// The normal attacks come in a crouching, a standing and an air group. On the
// ground with the stick held level but a down still in the attack buffer,
// the crouching group is tried; when none of its rules fires, most classes
// go on to the standing group, while caspen, nolwen and fennar choose one
// block by height and stick and try no other.
namespace {

using casttest::CastPair;
using casttest::MakeOwner;

struct Normals {
  const char* what;
  MakeOwner make;
  std::vector<PatternFileAction> (*pattern)();
  int16_t crouchingA;  // the near crouching A, taken out of the table so that its rule fails
  bool oneBlock;
};

TEST(NormalBlocks, AFailedCrouchingBlockFallsToTheStandingOneUnlessTheClassChoosesOnce) {
  using namespace casttest;
  const Normals classes[] = {
      {"tovan", Tovan, TovanPatternActions, 303, false},
      {"pelka", Pelka, PelkaPatternActions, 302, false},
      {"dranet", Dranet, DranetPatternActions, 302, false},
      {"voska", Voska, VoskaPatternActions, 302, false},
      {"quilla", Quilla, QuillaPatternActions, 302, false},
      {"berrit", Berrit, BerritPatternActions, 302, false},
      {"caspen", Caspen, CaspenPatternActions, 302, true},
      {"nolwen", Nolwen, NolwenPatternActions, 302, true},
      {"fennar", Fennar, FennarPatternActions, 302, true},
      {"gaddo", Gaddo, GaddoPatternActions, 302, false},
      {"lotrin", Lotrin, LotrinPatternActions, 303, false},
  };
  for (const Normals& c : classes) {
    SCOPED_TRACE(c.what);
    // Close enough that no far normal is in reach.
    CastPair pair(c.make, 200.0f);
    Fighter& f = *pair.p1;
    std::vector<PatternFileAction> actions = c.pattern();
    std::erase_if(actions, [&](const PatternFileAction& a) { return a.number == static_cast<uint32_t>(c.crouchingA); });
    testsupport::ReplacePattern(f, actions);
    for (bool downBuffered : {false, true}) {
      SCOPED_TRACE(downBuffered ? "down buffered" : "no down");
      f.SetAction(ACTION_STAND);
      f.stickY = 0;
      f.bufferedStickY = downBuffered ? 1 : 0;
      f.buttonA = 1;
      f.SelectMove();
      EXPECT_EQ(f.action, downBuffered && c.oneBlock ? ACTION_STAND : 300);
    }
  }
}

}  // namespace
