// Lotrin's row of the pattern suite, and the checks only its animations need.
#include <gtest/gtest.h>

#include <cstdint>

#include "FighterPatternRow.h"
#include "data/fighters/lotrin/LotrinPattern.h"
#include "support/TestFighter.h"

namespace {

using testsupport::CancelCase;
using testsupport::FramesNeeded;

constexpr FramesNeeded kNeeds[] = {
    // Jumps take off entering 2 and repeat their last two; the high jumps up
    // and forward show their apex on 4; the hop back lands on 5, the air
    // dashes loop from 10.
    {6, 4}, {7, 4}, {8, 4}, {204, 5}, {205, 5}, {206, 4}, {200, 3}, {201, 7}, {202, 11}, {203, 11},
    // Reactions: the launches loop from 5 (70) and 6, the bounce lands on 5,
    // the rolls on 6, the air recoveries loop their last frame.
    {70, 7}, {71, 7}, {72, 7}, {74, 7}, {145, 7}, {97, 6}, {93, 7}, {94, 7}, {180, 8, true}, {181, 7, true},
    // Normals: the last frame each names; the hop shot goes on at 10.
    {300, 2}, {301, 7}, {303, 2}, {304, 5}, {305, 9}, {306, 3}, {307, 5}, {308, 5}, {309, 5}, {310, 6},
    {320, 2}, {321, 7}, {322, 2}, {323, 5}, {324, 5}, {325, 10}, {326, 5}, {390, 2}, {391, 7}, {392, 3},
    {393, 5}, {400, 5}, {402, 5}, {404, 5}, {406, 5}, {407, 5}, {408, 5}, {410, 8}, {411, 8}, {412, 4},
    {414, 11}, {416, 5},
    // Specials: the rushes land on 11, 12 and 16.
    {500, 13}, {501, 13}, {506, 6}, {507, 6}, {508, 13}, {509, 17}, {594, 3}, {595, 3}, {596, 3},
    {602, 5}, {603, 5},
    // Cards and declarations: the rising cards land on 18, 703 pays at 29.
    {700, 19}, {701, 19}, {702, 16}, {703, 30}, {704, 16}, {706, 15}, {707, 17}, {771, 1}, {795, 7},
    {796, 25},
    // Objects: the frames their code names.
    {800, 8}, {801, 3}, {802, 2}, {803, 4}, {804, 4}, {805, 2}, {806, 1}, {807, 3}, {808, 3}, {809, 4},
    {810, 2}, {811, 3}, {817, 3}, {818, 2}, {824, 2}, {825, 27}, {826, 27}, {827, 27}, {828, 3}, {830, 3},
    {831, 3}, {832, 3}, {834, 3}, {835, 22}, {836, 22}, {837, 21}, {838, 2}, {839, 2}, {840, 1}, {841, 3},
    {843, 5}, {844, 2}, {845, 1}, {846, 1}, {847, 5}, {848, 21}, {849, 21}, {850, 1}, {919, 1}, {931, 1},
    {995, 2, true}, {996, 2, true}, {997, 11, true}, {998, 2},
};

constexpr int16_t kShots[] = {800, 803, 804, 811, 812, 813, 814, 815, 816, 817, 818, 819, 820, 821,
                              822, 823, 824, 825, 826, 827, 832, 833, 834, 835, 836};
constexpr int16_t kVisuals[] = {801, 802, 805, 806, 807, 808, 810, 828, 829, 830, 831, 837, 838, 839, 840,
                                841, 842, 844, 845, 846, 847, 848, 849, 850, 919, 931, 995, 996, 997, 998};
// Its blows, its rushes and rising attacks, the stock move and the body of
// its rising and grab cards.
constexpr int16_t kStrikes[] = {300, 301, 303, 304, 305, 306, 307, 308, 309, 310, 320, 321, 322, 323,
                                324, 325, 326, 390, 391, 392, 393, 500, 501, 506, 507, 508, 509, 594,
                                595, 596, 700, 701, 704, 706, 707};

// The jab and the chain's first links give way to the chain's next, the
// others only to a special; a shot gives way to a special, a special to a
// card.
constexpr CancelCase kCancels[] = {
    {300, 300, true},  {300, 320, true},  {300, 322, true},  {301, 320, true},  {300, 301, false},
    {300, 324, false}, {400, 300, true},  {402, 301, false}, {500, 301, true},  {602, 400, true},
    {795, 500, true},  {700, 500, true},  {301, 500, false}, {595, 308, true},  {594, 150, false},
    {596, 150, true},  {200, 150, false}, {202, 7, true},    {500, 0, true},    {500, 70, false},
};

// Its hops, rushes and rising attacks, and the cards that take it off the
// ground.
constexpr FlightCase kFlights[] = {{201}, {414}, {500}, {501}, {508}, {509}, {700}, {701}};

// The holds its code keeps until an apex or a landing outlast the rise, and
// the frames it jumps back from last more than a tick.
TEST(LotrinPattern, HeldFramesLastTheWaitsItsCodeCounts) {
  const PatternTable table = testsupport::TestPatternTable(LotrinPatternActions());
  struct Hold {
    int16_t action, frame, atLeast;
  };
  const Hold holds[] = {{70, 2, 30},  {74, 2, 30},  {145, 2, 30}, {6, 3, 20},  {204, 3, 28}, {201, 5, 2},
                        {97, 5, 2},   {93, 6, 2},   {414, 10, 2}, {500, 11, 2}, {508, 12, 2}, {509, 16, 2},
                        {700, 18, 2}, {809, 1, 40}, {811, 1, 200}};
  for (const Hold& h : holds) {
    const PatternAction* action = FindAction(table, h.action);
    ASSERT_NE(action, nullptr) << h.action;
    EXPECT_GE(action->Frame(h.frame)->duration, h.atLeast) << h.action << " frame " << h.frame;
  }
}

}  // namespace

constinit const FighterPatternRow kLotrinPatternRow = {10, kNeeds, kShots, kVisuals, kStrikes, kCancels, kFlights};
