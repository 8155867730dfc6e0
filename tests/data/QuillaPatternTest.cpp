// Quilla's row of the pattern suite, and the checks only her animations
// need.
#include <gtest/gtest.h>

#include <cstdint>

#include "FighterPatternRow.h"
#include "data/fighters/quilla/QuillaPattern.h"
#include "support/TestFighter.h"

namespace {

using testsupport::CancelCase;
using testsupport::FramesNeeded;

constexpr FramesNeeded kNeeds[] = {
    // Movement: the jumps' apex frame 4 and last two, the step back landing
    // on 9, the turn looping at 5.
    {6, 7}, {7, 7}, {8, 7}, {204, 5}, {205, 5}, {206, 5}, {200, 3}, {201, 10}, {202, 3}, {203, 2},
    {208, 6, true}, {209, 3}, {210, 3},
    // Reactions: the launches' fall from 7, the bounces' landing on 7, the
    // rolls' stop at 6, the recoveries' loops.
    {53, 8}, {59, 8}, {65, 8}, {140, 4}, {143, 4}, {144, 4}, {70, 8}, {71, 8}, {72, 8}, {74, 8}, {145, 8},
    {73, 4}, {88, 4}, {89, 5}, {96, 8}, {97, 8}, {93, 7}, {94, 7}, {99, 3}, {180, 9, true}, {181, 11, true},
    // Normals: each to its last event or loop.
    {300, 4}, {301, 4}, {302, 4}, {303, 5}, {304, 3}, {305, 9}, {307, 6}, {308, 6}, {309, 5}, {310, 7},
    {311, 6}, {312, 6}, {390, 4}, {391, 4}, {392, 5}, {393, 8}, {394, 6}, {395, 8},
    {400, 6}, {401, 6}, {402, 6}, {404, 6}, {405, 6}, {406, 6}, {407, 6}, {408, 6}, {410, 10}, {412, 11},
    {414, 6}, {416, 10}, {417, 8},
    // Specials: the hops' landing frame 17, the stock move's forms, the shots.
    {500, 18}, {501, 18}, {594, 4}, {595, 4}, {596, 4}, {597, 9}, {598, 9}, {599, 9}, {600, 8}, {601, 8},
    {602, 4}, {604, 7}, {608, 5}, {609, 5}, {610, 5}, {611, 6}, {612, 6}, {614, 15},
    // Cards and declarations: 700 and 731 reach 9 for their strikers.
    {700, 14}, {701, 9}, {702, 10}, {703, 12}, {704, 8}, {705, 4}, {720, 9}, {721, 9}, {731, 10}, {741, 17},
    {742, 9}, {751, 25}, {795, 10}, {796, 16},
    // Objects: the strikers fall in 6..10, drifters vanish from 23, weavers
    // fly 1..30, the columns grow and rise on fixed frames.
    {800, 2}, {801, 11}, {802, 1}, {803, 3}, {804, 3}, {805, 1}, {807, 1}, {808, 2}, {809, 2}, {810, 2},
    {811, 1}, {812, 1}, {813, 1}, {814, 1}, {815, 1}, {816, 4}, {817, 2}, {818, 1}, {819, 24}, {820, 24},
    {821, 1}, {822, 24}, {823, 1}, {824, 3}, {825, 3}, {826, 3}, {827, 3}, {828, 1}, {829, 3}, {830, 1},
    {831, 3}, {832, 1}, {833, 3}, {834, 1}, {835, 3}, {836, 1}, {837, 1}, {838, 4}, {839, 3}, {840, 3},
    {841, 3}, {842, 3}, {843, 16}, {844, 3}, {845, 3}, {846, 3}, {847, 3}, {848, 3}, {849, 17}, {850, 3},
    {851, 1}, {852, 24}, {853, 32}, {855, 24}, {856, 2}, {857, 1}, {858, 1}, {860, 2}, {861, 2}, {862, 2},
    {863, 1}, {864, 1}, {868, 1}, {869, 3}, {873, 3},
    {900, 11}, {901, 4}, {907, 24}, {908, 1}, {910, 2}, {911, 1}, {912, 3}, {913, 32}, {914, 1}, {915, 2},
    {995, 2, true}, {996, 2, true}, {997, 11, true}, {998, 3},
};

constexpr int16_t kShots[] = {800, 802, 803, 804, 805, 808, 809, 810, 811, 816, 819, 820, 821, 822,
                              826, 827, 829, 831, 833, 835, 838, 843, 849, 852, 855, 857, 860, 862,
                              864, 868, 869, 873, 901, 907, 911, 912, 914};
constexpr int16_t kVisuals[] = {807, 812, 813, 814, 815, 817, 818, 823, 825, 828, 830, 832, 834, 836,
                                837, 839, 840, 841, 842, 844, 848, 850, 851, 856, 858, 861, 863, 908,
                                910, 913, 915, 995, 996, 997, 998};
constexpr int16_t kStrikes[] = {300, 301, 302, 303, 304, 305, 309, 310, 390, 391, 392, 393,
                                394, 395, 500, 501, 594, 595, 596, 597, 598, 599};

// A connected normal gives way to a shot and a special, a special to the
// stock move and a card; only the guard-cutting stock move cuts a guard.
constexpr CancelCase kCancels[] = {
    {301, 300, true}, {400, 300, true}, {300, 301, false}, {500, 301, true}, {600, 412, true},
    {795, 500, true}, {700, 600, true}, {301, 500, false}, {595, 308, true}, {594, 150, false},
    {596, 150, true}, {200, 150, false}, {200, 300, false}, {202, 7, true},  {304, 7, true},
    {500, 0, true},   {500, 70, false},
};

// The hops and the story computer's leaps land on frames of their own.
constexpr FlightCase kFlights[] = {{201}, {500}, {501}, {702}, {720}, {721}, {741}, {751}};

// Frames her code holds until something happens last long enough for it.
TEST(QuillaPattern, HeldFramesLastTheWaitsHerCodeCounts) {
  const PatternTable table = testsupport::TestPatternTable(QuillaPatternActions());
  struct Hold {
    int16_t action, frame, atLeast;
  };
  // The launches' apex, the straight shots' and the homing shots' flight,
  // the falling object's fall, the circling objects' and rings' holds.
  const Hold holds[] = {{70, 3, 30}, {145, 2, 30}, {803, 1, 60}, {804, 1, 60}, {827, 1, 60}, {869, 1, 60},
                        {816, 2, 60}, {840, 1, 100}, {842, 1, 200}, {838, 1, 15}, {864, 0, 15}};
  for (const Hold& h : holds) {
    const PatternAction* action = FindAction(table, h.action);
    ASSERT_NE(action, nullptr) << h.action;
    EXPECT_GE(action->Frame(h.frame)->duration, h.atLeast) << h.action;
  }
}

// 501's rising frames 6 to 12 pass while the hop still climbs faster than
// 4, so that they repeat once; the striker's first frame is gone before
// card 700 reaches its frame 9.
TEST(QuillaPattern, TheRepeatsHerCodeCountsOnFitTheFrames) {
  const PatternTable table = testsupport::TestPatternTable(QuillaPatternActions());
  int rising = 0;
  for (int16_t frame = 6; frame <= 12; ++frame) rising += FindAction(table, 501)->Frame(frame)->duration;
  EXPECT_GT(10.0f - 0.5f * static_cast<float>(rising), 4.0f);
  int toNine = 0;
  for (int16_t frame = 5; frame <= 8; ++frame) toNine += FindAction(table, 700)->Frame(frame)->duration;
  EXPECT_LT(FindAction(table, 801)->Frame(0)->duration, toNine);
}

}  // namespace

constinit const FighterPatternRow kQuillaPatternRow = {4, kNeeds, kShots, kVisuals, kStrikes, kCancels, kFlights};
