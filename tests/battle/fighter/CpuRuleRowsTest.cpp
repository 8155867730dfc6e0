#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

#include "battle/fighter/CpuRuleRows.h"
#include "engine/Random.h"
#include "tests/battle/fighter/CpuDuel.h"

namespace {

using namespace cpu;
using cpuduel::CpuDuel;
using cpuduel::DrawsTaken;

constexpr uint32_t kSeed = 11;
constexpr int kWalkSlot = CpuWalkSlot(5, false);

// The moving about with two classes' distances, its chances forced: 32768
// always holds, 0 never does (both still draw).
constexpr CpuMoving Forced(int airRushDx, int backDashDx, int jump, int forwardJump, int stepJump, int airRush,
                           int backDash) {
  return {.jumpChance = Chance(jump),
          .forwardJumpChance = Chance(forwardJump),
          .airDashForward = 0,
          .airDashBack = 0,
          .stepJump = stepJump,
          .airRushDx = airRushDx,
          .airRushChance = airRush,
          .groundRushDx = 350,
          .groundRushChance = 0,
          .backDashDx = backDashDx,
          .backDashChance = backDash};
}
constexpr int kNear = 200, kFar = 120;  // where each class's air rush starts
constexpr int kWide = 400, kClose = 100;  // and its back dash ends

struct MovingCase {
  std::string name;
  CpuMoving moving;
  float y, dx;
  uint8_t command;
  bool walked;  // nothing fired: the walk took its step
  int draws;
};

TEST(CpuRuleRows, MovingAboutTakesEachClassesDistances) {
  const std::vector<MovingCase> cases = {
      {"an air rush that starts beyond 200", Forced(kNear, kWide, 0, 0, 0, 32768, 0), 100.0f, 150.0f, CMD_NONE, true,
       5},
      {"one that starts beyond 120", Forced(kFar, kWide, 0, 0, 0, 32768, 0), 100.0f, 150.0f, CMD_DASH_RIGHT, false, 5},
      {"the high jump up on the ground", Forced(kNear, kWide, 32768, 0, 0, 0, 0), 0.0f, 300.0f, CMD_HIGH_JUMP_UP,
       false, 2},
      {"no high jump in the air", Forced(kNear, kWide, 32768, 32768, 0, 0, 0), 100.0f, 300.0f, CMD_NONE, true, 6},
      {"the forward one not within 400, without a draw", Forced(kNear, kWide, 0, 32768, 0, 0, 0), 0.0f, 300.0f,
       CMD_NONE, true, 5},
      {"the forward one beyond 400", Forced(kNear, kWide, 0, 32768, 0, 0, 0), 0.0f, 450.0f, CMD_HIGH_JUMP_FORWARD,
       false, 4},
      {"a back dash within 400", Forced(kNear, kWide, 0, 0, 0, 0, 32768), 0.0f, 300.0f, CMD_DASH_LEFT, false, 5},
      {"none beyond 100", Forced(kFar, kClose, 0, 0, 0, 0, 32768), 0.0f, 300.0f, CMD_NONE, true, 4},
      {"one within 100", Forced(kFar, kClose, 0, 0, 0, 0, 32768), 0.0f, 80.0f, CMD_DASH_LEFT, false, 4},
  };
  for (const MovingCase& c : cases) {
    SCOPED_TRACE(c.name);
    CpuDuel duel;
    duel.fighter.y = c.y;
    duel.opponent.x = duel.fighter.x + c.dx;
    const std::array<CpuRule, 10> rules = MovingAbout(c.moving);
    const CpuGroup group = GroupOf(rules);
    const CpuGroup* list[] = {&group};
    const CpuProgram program = {.rules = list, .walkSlot = kWalkSlot};
    CpuWalkCounter(kWalkSlot) = 5;  // walking: the walk draws nothing
    EXPECT_EQ(DrawsTaken([&] { RunCpuProgram(duel.fighter, program); }, kSeed), c.draws);
    EXPECT_EQ(duel.fighter.command, c.command);
    EXPECT_EQ(duel.fighter.stickX, c.walked ? 1 : 0);
  }
}

TEST(CpuRuleRows, TheStepForwardJumps) {
  const CpuMoving moving = Forced(kNear, kWide, 0, 0, 32768, 0, 0);
  for (uint32_t seed = 1; seed <= 8; ++seed) {
    CpuDuel duel(MODE_VS_CPU, seed);
    const std::array<CpuRule, 10> rules = MovingAbout(moving);
    const CpuGroup group = GroupOf(rules);
    const CpuGroup* list[] = {&group};
    // Up, the two high jumps, the step; then the draw that takes the step back.
    SeedRand(seed);
    for (int n = 0; n < 4; ++n) Rand();
    const bool takenBack = Rand() < 18000;
    SeedRand(seed);
    RunCpuProgram(duel.fighter, {.rules = list, .walkSlot = kWalkSlot});
    EXPECT_EQ(duel.fighter.stickY, -1);
    EXPECT_EQ(duel.fighter.stickX, takenBack ? 0 : 1) << seed;
  }
}

// Every table of a class holds one rule that notes its table and lets the
// next rule be tried, so that a frame shows which groups were entered, in
// which order.
std::vector<int> g_entered;
template <int N>
void Enter(CpuContext&) {
  g_entered.push_back(N);
}
template <int N>
constexpr CpuRule kNote[1] = {{.then = {.custom = Enter<N>}, .goOn = true}};

// The host's declaration is a table of its own, passed in place of the
// shared one.
constexpr CpuGroup kHostDeclarations = GroupOf(kNote<0>);
constexpr CpuGroups kHost({kNote<1>, kNote<2>, kNote<3>, kNote<4>, kNote<5>, kNote<6>, kNote<7>, kNote<8>, kNote<9>},
                          &kHostDeclarations);

// A guest class plays the host's game with its own declaration and cards.
constexpr CpuGroup kGuestDeclarations = GroupOf(kNote<10>);
constexpr CpuGroup kGuestCardFollowUps = GroupOf(kNote<12>, {kOpponentHelpless});
constexpr CpuGroup kGuestCards = GroupOf(kNote<18>);
constexpr const CpuGroup* kGuest[] = {
    &kGuestDeclarations, &kJumpOrDashOffGroup, &kHost.afterShot,     &kGuestCardFollowUps,
    &kHost.followUps,    &kHost.fromAfar,      &kHost.moving,        &kHost.groundAttacks,
    &kHost.airAttacks,   &kGuestCards,         &kHost.specials,
};

struct LayoutCase {
  std::string name;
  std::span<const CpuGroup* const> list;
  int16_t action, opponentAction;
  float y;
  std::vector<int> entered;
};

TEST(CpuRuleRows, GroupsAreTriedInTheOrderOfEveryClassAndMayBeTakenIn) {
  // Tables: 1 after a shot, 2 card follow-ups, 3 follow-ups, 4 from afar,
  // 5 moving, 6 ground, 7 air, 8 cards, 9 specials.
  const std::vector<LayoutCase> cases = {
      {"versus", kHost.versus, 450, 60, 0.0f, {0, 1, 2, 3, 4, 5, 6, 8, 9}},
      {"versus, in the air", kHost.versus, 450, 60, 100.0f, {0, 1, 2, 3, 4, 5, 7, 8, 9}},
      {"versus, no shot", kHost.versus, 0, 60, 0.0f, {0, 2, 3, 4, 5, 6, 8, 9}},
      {"versus, the opponent not hit", kHost.versus, 450, 0, 0.0f, {0, 1, 4, 5, 6, 8, 9}},
      {"versus, the opponent down", kHost.versus, 450, 95, 0.0f, {0, 1, 4, 5, 8, 9}},
      {"versus, the opponent down, in the air", kHost.versus, 450, 93, 100.0f, {0, 1, 4, 5, 8, 9}},
      {"story: no card of its own", kHost.story, 450, 60, 0.0f, {1, 3, 4, 5, 6, 9}},
      {"story, in the air", kHost.story, 450, 60, 100.0f, {1, 3, 4, 5, 7, 9}},
      {"a guest on the host's groups", kGuest, 450, 60, 0.0f, {10, 1, 12, 3, 4, 5, 6, 18, 9}},
      {"a guest, the opponent not hit", kGuest, 450, 0, 100.0f, {10, 1, 4, 5, 7, 18, 9}},
  };
  for (const LayoutCase& c : cases) {
    SCOPED_TRACE(c.name);
    CpuDuel duel;
    duel.fighter.SetAction(c.action);
    duel.fighter.y = c.y;
    duel.opponent.SetAction(c.opponentAction);
    duel.opponent.x = duel.fighter.x;  // no distance: the leave after a shot draws nothing
    CpuWalkCounter(kWalkSlot) = 5;
    g_entered.clear();
    RunCpuProgram(duel.fighter, {.rules = c.list, .walkSlot = kWalkSlot});
    EXPECT_EQ(g_entered, c.entered);
    EXPECT_EQ(duel.fighter.stickX, 1);  // every group went on to the walk
  }
}

TEST(CpuRuleRows, AnEmptyPlaceInAListIsPassedOver) {
  CpuDuel duel;
  const CpuGroup* list[] = {&kHost.fromAfar, nullptr, &kHost.specials};
  CpuWalkCounter(kWalkSlot) = 5;
  g_entered.clear();
  RunCpuProgram(duel.fighter, {.rules = list, .walkSlot = kWalkSlot});
  EXPECT_EQ(g_entered, (std::vector<int>{4, 9}));
}

}  // namespace
