// Pelka's row of the pattern suite, and the checks only her animations need.
#include <gtest/gtest.h>

#include <cstdint>

#include "FighterPatternRow.h"
#include "data/fighters/pelka/PelkaPattern.h"
#include "support/TestFighter.h"

namespace {

using testsupport::CancelCase;
using testsupport::FramesNeeded;

constexpr FramesNeeded kNeeds[] = {
    // Movement: jumps take off entering 4, the last two frames repeat.
    {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 6}, {7, 6}, {8, 6}, {9, 1}, {10, 1},
    {204, 6}, {205, 6}, {206, 6},
    // Reactions.
    {50, 1}, {51, 1}, {52, 1}, {53, 8}, {56, 1}, {57, 1}, {58, 1}, {59, 8}, {62, 1}, {63, 1}, {64, 1}, {65, 8},
    {70, 8}, {71, 8}, {72, 8}, {74, 8}, {145, 8}, {73, 4}, {88, 4}, {76, 1}, {89, 4, true},
    {96, 5}, {97, 5}, {98, 1}, {99, 3}, {95, 1}, {93, 12}, {94, 13}, {140, 4}, {143, 4}, {144, 4},
    // Guards, air recoveries, dashes and charges.
    {150, 1}, {151, 1}, {152, 1}, {154, 1}, {155, 1}, {156, 1}, {158, 1}, {159, 1}, {160, 1}, {161, 1},
    {163, 1}, {164, 1}, {165, 1}, {167, 1}, {168, 1}, {180, 9, true}, {181, 11, true},
    {200, 5}, {201, 6}, {202, 3}, {203, 4}, {207, 1}, {208, 6, true}, {209, 3}, {210, 3},
    // Normals: the last event's frame, the hops' landing frame 9, the beams
    // held through 6 to 9, the C shots' repeat entering 7.
    {300, 4}, {301, 5}, {302, 4}, {303, 4}, {304, 6}, {305, 3}, {307, 10}, {308, 5}, {309, 6}, {310, 6},
    {390, 6}, {391, 5}, {392, 6}, {393, 10}, {400, 10}, {402, 10}, {404, 10},
    {406, 8}, {407, 8}, {409, 8}, {410, 8}, {411, 8}, {412, 7}, {413, 7}, {415, 7}, {416, 7}, {417, 7},
    // Specials: the rising attacks' landing 12, the rushes' 27, the finisher's 10.
    {500, 13}, {501, 13}, {522, 28}, {523, 28}, {524, 28}, {525, 28}, {526, 11},
    {594, 6}, {595, 6}, {596, 6}, {624, 6}, {625, 6},
    // Cards and declarations.
    {700, 8}, {701, 1}, {712, 8}, {713, 1}, {703, 36}, {704, 8}, {705, 7}, {706, 7}, {707, 6}, {708, 6},
    {714, 6}, {715, 6}, {731, 27}, {741, 9}, {742, 29}, {743, 15}, {751, 13}, {752, 13}, {754, 13, true},
    {760, 8}, {761, 2}, {762, 3}, {795, 9}, {796, 21},
    // Objects: beams and shots fade from 20, the charge rings release into
    // 25..34, options and their centres hold and close on fixed frames.
    {800, 21}, {801, 21}, {802, 21}, {803, 1}, {804, 1}, {805, 1}, {809, 2}, {810, 1}, {811, 21}, {812, 2},
    {813, 1}, {814, 3}, {815, 2}, {816, 1}, {817, 2}, {818, 1}, {820, 35}, {821, 1}, {824, 13}, {825, 1},
    {826, 1}, {827, 1}, {828, 8, true}, {829, 8, true}, {830, 8, true}, {831, 8, true}, {832, 8, true},
    {833, 8, true}, {834, 8, true}, {835, 10, true}, {836, 1}, {837, 35}, {838, 2}, {839, 1}, {840, 1},
    {843, 1}, {844, 2}, {845, 2}, {846, 1}, {847, 1}, {851, 1}, {852, 3}, {853, 3}, {854, 2},
    {901, 3}, {910, 3}, {911, 3}, {912, 3}, {913, 3}, {921, 35}, {922, 35}, {923, 3},
    {927, 2}, {928, 2}, {929, 2}, {930, 2}, {994, 2, true}, {995, 2, true}, {996, 2, true}, {997, 11, true},
    {998, 3},
};

constexpr int16_t kShots[] = {800, 801, 802, 811, 812, 813, 814, 818, 820, 824, 825, 826,
                              828, 833, 837, 854, 901, 910, 913, 921, 922, 923, 927, 930};
constexpr int16_t kVisuals[] = {803, 804, 805, 809, 810, 815, 816, 817, 821, 827, 836, 838, 839, 840,
                                843, 844, 845, 846, 847, 851, 852, 853, 994, 995, 996, 997, 998};
// Her close attacks and specials strike on the frames after their events.
constexpr int16_t kStrikes[] = {300, 301, 302, 303, 304, 305, 307, 308, 309, 310, 390, 391,
                                392, 393, 500, 501, 524, 526, 594, 703, 704, 731, 760};

// A connected normal gives way to a shot as well; standing A chains into
// itself.
constexpr CancelCase kCancels[] = {
    {301, 300, true}, {400, 300, true}, {300, 301, false}, {500, 301, true}, {524, 406, true},
    {795, 500, true}, {700, 524, true}, {301, 500, false}, {595, 308, true}, {594, 150, false},
    {596, 150, true}, {200, 150, false}, {200, 300, false}, {202, 7, true},  {304, 7, true},
    {500, 0, true},   {707, 0, true},   {500, 70, false},
};

// The hops land on frame 9; the ascent climbs out of sight into the rain.
constexpr FlightCase kFlights[] = {{307}, {393}, {760}};

// Holds her code keeps by sending the animation back last more than one
// tick, and the waits it counts in a frame fit in it.
TEST(PelkaPattern, HeldFramesLastTheWaitsHerCodeCounts) {
  const PatternTable table = testsupport::TestPatternTable(PelkaPatternActions());
  struct Hold {
    int16_t action, frame, atLeast;
  };
  const Hold holds[] = {{700, 2, 11}, {751, 2, 46}, {752, 2, 46}, {809, 1, 2}, {838, 1, 2}, {817, 1, 2},
                        {70, 3, 30},  {145, 3, 30}, {96, 3, 10},  {97, 3, 10}};
  for (const Hold& h : holds) {
    const PatternAction* action = FindAction(table, h.action);
    ASSERT_NE(action, nullptr) << h.action;
    EXPECT_GE(action->Frame(h.frame)->duration, h.atLeast) << h.action;
  }
}

// The options' centres strike only while carried forward or homing.
TEST(PelkaPattern, OptionCentresStrikeOnlyWhenSentOut) {
  const PatternTable table = testsupport::TestPatternTable(PelkaPatternActions());
  EXPECT_FALSE(FindAction(table, 834)->Frame(5)->attackBoxes.empty());
  EXPECT_FALSE(FindAction(table, 835)->Frame(7)->attackBoxes.empty());
  for (int16_t number : {834, 835}) EXPECT_TRUE(FindAction(table, number)->Frame(0)->attackBoxes.empty());
}

}  // namespace

constinit const FighterPatternRow kPelkaPatternRow = {1, kNeeds, kShots, kVisuals, kStrikes, kCancels, kFlights};
