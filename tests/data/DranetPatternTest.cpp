// Dranet's row of the pattern suite, and the checks only her animations need.
#include <gtest/gtest.h>

#include <cstdint>

#include "FighterPatternRow.h"
#include "data/fighters/dranet/DranetPattern.h"
#include "support/TestFighter.h"

namespace {

using testsupport::CancelCase;
using testsupport::FramesNeeded;

constexpr FramesNeeded kNeeds[] = {
    // Her jumps take off entering 2 (the high jumps up and back 3) and show
    // their apex on 5; the back step lands on 6. The light reactions, the
    // guards and the charges are the kit's, named by the base alone.
    {6, 6}, {7, 6}, {8, 6}, {204, 6}, {205, 6}, {206, 6},
    {200, 5}, {201, 7}, {202, 3}, {203, 4}, {208, 6, true}, {209, 3}, {210, 3},
    // Reactions: the launches loop from 5, the bounce lands on 6, the rolls
    // on 12 and 9; the slams and air recoveries as the base names them.
    {70, 6}, {71, 6}, {72, 6}, {74, 6}, {145, 6}, {96, 7}, {97, 7}, {93, 13}, {94, 10},
    {53, 8}, {59, 8}, {65, 8}, {73, 4}, {88, 4}, {89, 4, true}, {99, 3}, {140, 4}, {143, 4}, {144, 4},
    {180, 9, true}, {181, 11, true},
    // Normals: the last frame each names, the flights' landing frames.
    {300, 4}, {301, 5}, {302, 5}, {303, 5}, {304, 4}, {305, 6}, {307, 5}, {308, 15}, {309, 6}, {310, 13},
    {390, 5}, {391, 15}, {392, 13}, {393, 5}, {400, 7}, {401, 6}, {402, 6}, {404, 6}, {405, 6},
    {406, 7}, {407, 6}, {408, 7}, {409, 6}, {410, 6}, {411, 7}, {412, 6}, {413, 7}, {414, 5}, {415, 5},
    {416, 6}, {417, 6}, {418, 6}, {419, 6}, {420, 6},
    // Specials.
    {500, 13}, {501, 13}, {502, 7}, {503, 7}, {504, 12}, {505, 12}, {506, 12}, {594, 7}, {595, 7}, {596, 7},
    {600, 6}, {601, 6}, {604, 7}, {606, 5}, {607, 7}, {608, 7}, {609, 5}, {610, 5},
    // Cards and declarations.
    {700, 12}, {701, 12}, {702, 35}, {703, 35}, {704, 12}, {705, 12}, {706, 12}, {707, 12},
    {741, 14}, {742, 20}, {751, 1}, {752, 1}, {761, 14}, {763, 14}, {770, 16}, {771, 12}, {795, 12}, {796, 22},
    // Objects: flight loops, breaks and holds on the frames their code names.
    {800, 8}, {801, 1}, {802, 1}, {803, 3}, {804, 1}, {805, 2}, {806, 2}, {807, 4}, {808, 2}, {809, 3},
    {810, 3}, {811, 10, true}, {812, 1}, {813, 1}, {814, 2}, {815, 4}, {816, 2}, {817, 2}, {818, 4},
    {819, 1}, {820, 1}, {821, 1}, {822, 1}, {823, 1}, {824, 1}, {829, 1}, {830, 1}, {831, 2}, {832, 2},
    {833, 2}, {834, 6}, {835, 1}, {836, 8}, {838, 5}, {839, 5}, {903, 3}, {904, 3}, {905, 3}, {906, 7},
    {907, 7}, {995, 2, true}, {996, 2, true}, {997, 41, true}, {998, 1},
};

constexpr int16_t kShots[] = {800, 805, 806, 807, 808, 831, 832, 834, 838, 839, 904, 905, 906, 907};
constexpr int16_t kVisuals[] = {801, 802, 804, 809, 810, 812, 813, 814, 815, 816, 817, 818, 819, 820, 821,
                                822, 823, 824, 825, 826, 827, 828, 829, 830, 835, 995, 996, 997, 998};
// Her strikes, the spinners, the stock move and the storms' floating body.
constexpr int16_t kStrikes[] = {300, 301, 302, 303, 304, 305, 307, 308, 309, 310, 390, 391, 392,
                                393, 500, 501, 502, 503, 594, 595, 596, 702, 703};

// A connected normal gives way to a shot as well, a shot to a special;
// standing A chains into the other normals.
constexpr CancelCase kCancels[] = {
    {301, 300, true}, {400, 300, true}, {300, 301, false}, {500, 301, true}, {600, 400, true},
    {402, 301, false}, {795, 500, true}, {700, 500, true}, {301, 500, false}, {595, 308, true},
    {594, 150, false}, {596, 150, true}, {200, 150, false}, {200, 300, false}, {202, 7, true},
    {304, 7, true},   {500, 0, true},   {704, 0, true},    {500, 70, false},
};

// Her leaps, hops and rises, and the cards that take her off the ground.
constexpr FlightCase kFlights[] = {{201}, {308}, {309}, {310}, {391}, {392}, {500}, {501}, {504},
                                   {505}, {506}, {702}, {703}, {742}, {763}, {770}, {771}};

// Holds her code keeps by sending the animation back last more than one
// tick, and the waits it counts in a frame fit in it.
TEST(DranetPattern, HeldFramesLastTheWaitsHerCodeCounts) {
  const PatternTable table = testsupport::TestPatternTable(DranetPatternActions());
  struct Hold {
    int16_t action, frame, atLeast;
  };
  // The apexes of the launches and jumps, the bounce's three frames in the
  // air, the gauges' fade-in and the drifting and halting shots' waits.
  const Hold holds[] = {{70, 3, 30}, {71, 1, 30}, {145, 1, 30}, {6, 4, 20}, {204, 4, 24}, {96, 4, 4},
                        {815, 1, 26}, {818, 1, 26}, {807, 0, 200}, {838, 2, 10}, {770, 13, 30}, {771, 9, 30}};
  for (const Hold& h : holds) {
    const PatternAction* action = FindAction(table, h.action);
    ASSERT_NE(action, nullptr) << h.action;
    EXPECT_GE(action->Frame(h.frame)->duration, h.atLeast) << h.action << " frame " << h.frame;
  }
}

// Frames 5 to 10 of the circling cards, played again four times from 9,
// last for every pair they fire: 36 and 72 pairs.
TEST(DranetPattern, CirclingCardsHoldTheirFramesForEveryPair) {
  const PatternTable table = testsupport::TestPatternTable(DranetPatternActions());
  for (int16_t number : {700, 701}) {
    const PatternAction* action = FindAction(table, number);
    ASSERT_NE(action, nullptr);
    int once = 0;
    for (int frame = 5; frame <= 10; ++frame) once += action->Frame(frame)->duration;
    const int again = action->Frame(9)->duration + action->Frame(10)->duration;
    EXPECT_GE(once + 5 * again, 72) << number;
  }
}

}  // namespace

constinit const FighterPatternRow kDranetPatternRow = {2, kNeeds, kShots, kVisuals, kStrikes, kCancels, kFlights};
