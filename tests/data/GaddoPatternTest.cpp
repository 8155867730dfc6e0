// Gaddo's row of the pattern suite, and the checks only his animations need.
#include <gtest/gtest.h>

#include <cstdint>

#include "FighterPatternRow.h"
#include "data/fighters/PlaceholderFighter.h"
#include "data/fighters/gaddo/GaddoPattern.h"
#include "support/TestFighter.h"

namespace {

using testsupport::CancelCase;
using testsupport::FramesNeeded;

constexpr FramesNeeded kNeeds[] = {
    // Movement: jumps take off stepping into 2 (high ones into 4), the runs
    // repeat from 5 and 6, the air dashes play 3 to 6 twice.
    {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 6}, {7, 6}, {8, 6}, {9, 1}, {10, 1},
    {204, 6}, {205, 6}, {206, 6}, {200, 7}, {201, 7}, {202, 8}, {203, 8}, {207, 1}, {208, 6, true},
    // Reactions, and the holds of his grabs on the opponent.
    {50, 1}, {51, 1}, {52, 1}, {53, 8}, {56, 1}, {57, 1}, {58, 1}, {59, 8}, {62, 1}, {63, 1}, {64, 1}, {65, 8},
    {70, 8}, {71, 6}, {72, 6}, {74, 6}, {145, 9}, {73, 4}, {88, 4}, {76, 1}, {89, 4, true},
    {96, 7}, {97, 7}, {98, 1}, {99, 3}, {95, 1}, {93, 15}, {94, 15}, {140, 4}, {143, 4}, {144, 4},
    {101, 1}, {102, 1}, {109, 1}, {111, 1},
    {150, 1}, {151, 1}, {152, 1}, {154, 1}, {155, 1}, {156, 1}, {158, 1}, {159, 1}, {160, 1}, {161, 1},
    {163, 1}, {164, 1}, {165, 1}, {167, 1}, {168, 1}, {180, 9, true}, {181, 11, true},
    // Normals: each event's frame, the landings, the repeats.
    {300, 12}, {301, 7}, {302, 5}, {303, 4}, {304, 6}, {305, 4}, {306, 7}, {307, 7}, {308, 7}, {309, 7},
    {310, 8}, {390, 18}, {391, 24}, {392, 11}, {393, 9}, {394, 6}, {395, 8}, {400, 7}, {401, 7}, {402, 4},
    {404, 6}, {405, 6}, {406, 7}, {407, 7}, {408, 4}, {410, 6}, {411, 6}, {412, 8}, {414, 4}, {416, 7},
    // Specials: the dives land on 29.
    {500, 12}, {501, 8}, {502, 30}, {503, 30}, {594, 7}, {595, 7}, {596, 7},
    {600, 7}, {601, 7}, {602, 7}, {603, 7},
    // Cards: the whirls end looping 42, the debris whirl 25.
    {700, 43, true}, {720, 43, true}, {771, 43, true}, {701, 1}, {721, 1}, {772, 1}, {702, 12}, {722, 12},
    {703, 7}, {723, 7}, {704, 17}, {724, 17}, {705, 1}, {725, 1}, {706, 8}, {726, 8}, {707, 16}, {727, 16},
    {708, 12}, {728, 12}, {709, 7}, {729, 7}, {710, 8}, {730, 8}, {711, 7}, {731, 7}, {712, 4}, {732, 4},
    {713, 2}, {733, 2}, {740, 6}, {741, 8}, {751, 5}, {752, 8}, {761, 7}, {774, 26, true}, {780, 7},
    {790, 3}, {791, 3}, {792, 3}, {793, 1}, {795, 8}, {796, 24}, {797, 4},
    // Objects.
    {800, 19}, {801, 30}, {802, 37}, {803, 1}, {804, 1}, {805, 2}, {806, 1}, {807, 1}, {808, 1}, {809, 2},
    {810, 3}, {811, 2}, {812, 4}, {813, 1}, {814, 1}, {817, 4}, {818, 2}, {819, 2}, {820, 4}, {821, 2},
    {822, 2}, {823, 2, true}, {824, 5}, {825, 3}, {826, 1}, {827, 1}, {828, 3}, {829, 2}, {830, 1}, {831, 2},
    {832, 3}, {833, 3}, {834, 3}, {835, 1}, {901, 1}, {902, 1}, {903, 1}, {904, 1}, {905, 2}, {906, 3},
    {907, 3}, {911, 5}, {912, 2}, {913, 5}, {914, 5}, {915, 2}, {916, 3}, {918, 4}, {919, 3}, {920, 5},
    {921, 5}, {922, 1}, {923, 2}, {924, 1}, {925, 2}, {926, 1}, {927, 2}, {928, 4}, {929, 4},
    {995, 2, true}, {996, 2, true}, {997, 11, true},
};

constexpr int16_t kShots[] = {800, 801, 802, 803, 805, 807, 808, 809, 812, 814, 824, 827, 829,
                              830, 905, 907, 912, 915, 916, 918, 923, 925, 927, 928, 929};
constexpr int16_t kVisuals[] = {804, 806, 810, 811, 813, 817, 818, 819, 820, 821, 822, 823,
                                825, 826, 828, 831, 832, 833, 834, 835, 901, 902, 903, 904,
                                911, 913, 914, 920, 921, 922, 924, 926, 995, 996, 997};
constexpr int16_t kStrikes[] = {300, 302, 303, 304, 305, 306, 307, 308, 309, 310, 390, 391, 392, 393,
                                502, 503, 594, 595, 596, 700, 702, 708, 709, 710, 711, 712, 741};

// A connected normal gives way to a shot; the light jab chains into the
// normals; the giant keeps the buttons to itself.
constexpr CancelCase kCancels[] = {
    {301, 300, true}, {400, 300, true}, {300, 301, false}, {500, 301, true}, {600, 406, true},
    {795, 500, true}, {700, 600, true}, {301, 500, false}, {595, 308, true}, {594, 150, false},
    {596, 150, true}, {200, 150, false}, {200, 300, false}, {202, 7, true}, {304, 7, true},
    {500, 0, true},   {300, 705, false}, {500, 70, false},
};

// His hops, the body flight, the dive from the ground, the whirl's leap, the
// giant's jump and the debris whirl's rise all land on frames of their own.
constexpr FlightCase kFlights[] = {{307}, {309}, {310}, {391}, {502}, {700}, {707}, {774}};

// Frames his code holds while it counts, fades, falls or rises last long
// enough for it.
TEST(GaddoPattern, HeldFramesLastTheWaitsHisCodeCounts) {
  const PatternTable table = testsupport::TestPatternTable(GaddoPatternActions());
  struct Hold {
    int16_t action, frame, atLeast;
    const char* why;
  };
  const Hold holds[] = {
      {700, 19, 13, "the rise slows 12.5 to 0 over frames 19 and 20"},
      {720, 20, 13, "the same in the stronger whirl"},
      {502, 8, 30, "the dive from a jump's height"},
      {751, 4, 36, "ten ticks, then the fade-out"},
      {741, 0, 27, "the fall from 640"},
      {741, 6, 27, "the shrink to a third"},
      {713, 0, 21, "the shrink to half"},
      {733, 0, 27, "the shrink to a third"},
      {740, 5, 181, "gone for three seconds"},
      {780, 2, 30, "the sparks while the tick is below 30"},
      {797, 1, 51, "the fade-out by 5"},
      {711, 5, 100, "the giant falls in frame 5 until it lands"},
      {820, 2, 600, "a hand rides the 34 whirls of 720"},
      {911, 3, 600, "a hand rides the thrown point"},
  };
  for (const Hold& h : holds) {
    SCOPED_TRACE(h.why);
    const PatternAction* action = FindAction(table, h.action);
    ASSERT_NE(action, nullptr) << h.action;
    EXPECT_GE(action->Frame(h.frame)->duration, h.atLeast) << h.action;
  }
}

// His grabs put the opponent, whoever it is, into the holds 101, 102, 109
// and 111: every fighter's table has them, long enough for the longest grab,
// and they let no air recovery out of the air.
TEST(GaddoPattern, EveryFightersTableHoldsTheGrabbedActions) {
  for (const PlaceholderFighter& fighter : PlaceholderFighters()) {
    SCOPED_TRACE(kCharacterKeys[fighter.character]);
    const PatternTable table = testsupport::TestPatternTable(PlaceholderPatternActions(*fighter.rows));
    for (int16_t held : {101, 102, 109, 111}) {
      const PatternAction* action = FindAction(table, held);
      ASSERT_NE(action, nullptr) << held;
      EXPECT_GE(action->moveLevel, 0);
      EXPECT_EQ(action->cancelLevel, PATTERN_LEVEL_LOCKED) << held;
    }
    EXPECT_GE(FindAction(table, 109)->Frame(0)->duration, 600);
    for (int16_t aloft : {101, 109, 111})
      EXPECT_NE(FindAction(table, aloft)->Frame(0)->stateFlags & STATE_NO_AIR_RECOVERY, 0u) << aloft;
  }
}

// Only a grab leaves his whirl cards' leap: it cannot be guarded and misses
// a fighter getting up.
TEST(GaddoPattern, TheWhirlLeapIsAGrab) {
  const PatternTable table = testsupport::TestPatternTable(GaddoPatternActions());
  for (int16_t card : {700, 720, 771}) {
    for (int16_t frame = 0; frame < 43; ++frame) {
      const PatternFrame* f = FindAction(table, card)->Frame(frame);
      const bool leap = frame >= 9 && frame <= 16;
      EXPECT_EQ(!f->attackBoxes.empty(), leap) << card << " frame " << frame;
      if (leap) {
        EXPECT_EQ(f->attackFlags & (ATTACK_UNGUARDABLE | ATTACK_THROW), ATTACK_UNGUARDABLE | ATTACK_THROW);
      }
    }
  }
}

}  // namespace

constinit const FighterPatternRow kGaddoPatternRow = {9, kNeeds, kShots, kVisuals, kStrikes, kCancels, kFlights};
