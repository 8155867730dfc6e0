// Nolwen's row of the pattern suite, and the checks only her animations need.
#include <gtest/gtest.h>

#include <cstdint>

#include "FighterPatternRow.h"
#include "data/fighters/nolwen/NolwenPattern.h"
#include "support/TestFighter.h"

namespace {

using testsupport::CancelCase;
using testsupport::FramesNeeded;

constexpr FramesNeeded kNeeds[] = {
    // Movement: jumps take off entering 2, the last two frames repeat.
    {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 6}, {7, 6}, {8, 6}, {9, 1}, {10, 1},
    {204, 6}, {205, 6}, {206, 6},
    // Reactions: the launches loop from 6, the bounces land on 5, the slam's
    // bounce loops at 3, the rolls land on 7, the air recoveries loop at 7.
    {50, 1}, {51, 1}, {52, 1}, {53, 8}, {56, 1}, {57, 1}, {58, 1}, {59, 8}, {62, 1}, {63, 1}, {64, 1}, {65, 8},
    {70, 8}, {71, 8}, {72, 8}, {74, 8}, {145, 8}, {73, 4}, {88, 4}, {76, 1}, {89, 4, true},
    {96, 6}, {97, 6}, {98, 1}, {99, 3}, {95, 1}, {93, 8}, {94, 8}, {140, 4}, {143, 4}, {144, 4},
    {150, 1}, {151, 1}, {152, 1}, {154, 1}, {155, 1}, {156, 1}, {158, 1}, {159, 1}, {160, 1}, {161, 1},
    {163, 1}, {164, 1}, {165, 1}, {167, 1}, {168, 1}, {180, 9, true}, {181, 9, true},
    // Dashes: the run repeats from 2, the back hop lands on 5, the back air
    // dash plays 3 and 4 again from 5.
    {200, 4}, {201, 7}, {202, 3}, {203, 6}, {207, 1}, {208, 6, true}, {209, 1}, {210, 1},
    // Normals: the last event's frame, the hops' landing frame 15, the
    // volleys' frames.
    {300, 4}, {301, 16}, {302, 2}, {303, 4}, {304, 3}, {305, 10}, {307, 8}, {308, 8}, {309, 4}, {310, 7},
    {390, 8}, {391, 16}, {392, 5}, {393, 4}, {400, 9}, {401, 9}, {402, 16}, {404, 18}, {406, 7}, {407, 7},
    {410, 9}, {412, 9}, {414, 8}, {416, 18},
    // Specials: 501 repeats from 4 and 10; the rings return from 9 and 11.
    {500, 7}, {501, 11}, {594, 5}, {595, 5}, {596, 6}, {600, 5}, {601, 5}, {602, 5},
    {607, 7}, {608, 7}, {609, 17}, {610, 17}, {611, 12}, {612, 12}, {613, 12},
    // Cards and declarations.
    {700, 13}, {702, 12}, {703, 8}, {704, 13}, {706, 12}, {707, 8}, {730, 15}, {731, 5}, {740, 10},
    {750, 14}, {751, 5}, {760, 9}, {761, 2}, {770, 2}, {771, 8}, {795, 10}, {796, 15},
    // Objects: the long bolt's flight and burst, the circling shots' release
    // at 3, the orbiters' closing frames, the ring's loop at 9.
    {800, 3}, {801, 3}, {802, 3}, {813, 3}, {818, 3}, {819, 3}, {830, 3}, {834, 39}, {812, 3}, {816, 3}, {817, 3},
    {831, 4}, {838, 4}, {839, 4}, {822, 5}, {825, 7}, {823, 3}, {826, 5}, {824, 1}, {807, 1}, {814, 1},
    {815, 1}, {820, 3}, {821, 1}, {835, 1}, {841, 1}, {844, 1}, {845, 1}, {846, 1}, {847, 1},
    {805, 1}, {809, 1}, {827, 1}, {828, 1}, {829, 1}, {840, 1}, {899, 2},
    {803, 3}, {832, 3}, {833, 3}, {806, 4}, {836, 4}, {804, 4}, {837, 4}, {808, 4}, {843, 4},
    {810, 16}, {842, 22}, {900, 4}, {902, 4}, {903, 4}, {904, 4}, {905, 3}, {906, 4}, {907, 1}, {908, 2},
    {909, 4}, {910, 2}, {913, 2}, {911, 5}, {914, 5}, {912, 1}, {915, 1}, {916, 1}, {917, 1}, {918, 1},
    {919, 3}, {995, 2}, {996, 2}, {997, 10, true},
};

constexpr int16_t kShots[] = {800, 801, 802, 803, 804, 808, 812, 813, 816, 817, 818, 819, 822, 825, 830, 832,
                              833, 834, 837, 838, 839, 843, 900, 903, 904, 908, 909, 911, 914, 916, 917, 918};
constexpr int16_t kVisuals[] = {805, 806, 807, 809, 810, 814, 815, 820, 821, 823, 824, 826, 827, 828, 829, 831,
                                835, 836, 840, 841, 842, 844, 845, 846, 847, 899, 902, 905, 906, 907, 910, 912,
                                913, 915, 919, 995, 996, 997};
// Her close attacks strike with her own frames; the rings' body too.
constexpr int16_t kStrikes[] = {300, 301, 302, 303, 304, 305, 307, 308, 309, 310, 390, 391,
                                392, 393, 500, 501, 594, 611, 740};

// A connected normal gives way to a shot as well; a ring special to a card.
constexpr CancelCase kCancels[] = {
    {301, 300, true}, {400, 300, true}, {300, 301, false}, {500, 301, true}, {611, 406, true},
    {795, 500, true}, {700, 611, true}, {301, 500, false}, {595, 308, true}, {594, 150, false},
    {596, 150, true}, {200, 150, false}, {200, 300, false}, {202, 7, true},  {304, 7, true},
    {500, 0, true},   {707, 0, true},   {500, 70, false},  {730, 0, true},
};

// The back hop, the hop kicks and the hop that streams bolts land on their
// own frames; the leap lands as the fan waves, the rise hands on to the
// float up in the air.
constexpr FlightCase kFlights[] = {{201}, {301}, {391}, {402}, {731}, {760}};

// Frames her code holds or counts in last long enough for it.
TEST(NolwenPattern, HeldFramesLastTheWaitsHerCodeCounts) {
  const PatternTable table = testsupport::TestPatternTable(NolwenPatternActions());
  struct Hold {
    int16_t action, frame, atLeast;
  };
  const Hold holds[] = {
      {730, 2, 30},  // the sparks come through its first 30 ticks
      {906, 0, 17},  // the white flash
      {770, 1, 51},  // she fades out by 5 a tick
      {910, 1, 6},   {913, 1, 6},  // the burst at tick 5
      {70, 1, 30},   {145, 1, 30}, {6, 2, 25}, {204, 2, 27},  // held rises
  };
  for (const Hold& h : holds) {
    const PatternAction* action = FindAction(table, h.action);
    ASSERT_NE(action, nullptr) << h.action;
    EXPECT_GE(action->Frame(h.frame)->duration, h.atLeast) << h.action;
  }
}

}  // namespace

constinit const FighterPatternRow kNolwenPatternRow = {7, kNeeds, kShots, kVisuals, kStrikes, kCancels, kFlights};
