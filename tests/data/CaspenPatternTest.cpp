// Caspen's row of the pattern suite, and the checks only her animations need.
#include <gtest/gtest.h>

#include <cstdint>

#include "FighterPatternRow.h"
#include "data/fighters/caspen/CaspenPattern.h"
#include "support/TestFighter.h"

namespace {

using testsupport::CancelCase;
using testsupport::FramesNeeded;

constexpr FramesNeeded kNeeds[] = {
    // Movement: jumps take off entering 3 (the high ones 2) and skip to
    // their apex from 3 or 4; the hops land on 7 and 6; the air dashes cruise
    // from 6 and 5.
    {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 6}, {7, 6}, {8, 6}, {9, 2}, {10, 1},
    {204, 6}, {205, 6}, {206, 6}, {200, 8}, {201, 7}, {202, 7}, {203, 6}, {207, 1}, {208, 6, true},
    {209, 3}, {210, 3},
    // Reactions: the launches loop from 7, the bounce from 2, the rolls from
    // 6 and the air recoveries at 6.
    {50, 1}, {51, 1}, {52, 1}, {53, 8}, {56, 1}, {57, 1}, {58, 1}, {59, 8}, {62, 1}, {63, 1}, {64, 1}, {65, 8},
    {70, 9}, {71, 9}, {72, 9}, {74, 9}, {145, 9}, {73, 4}, {88, 4}, {76, 1}, {89, 4, true},
    {96, 5}, {97, 6}, {98, 1}, {99, 3}, {95, 1}, {93, 9}, {94, 9}, {140, 4}, {143, 4}, {144, 4},
    {150, 1}, {151, 1}, {152, 1}, {154, 1}, {155, 1}, {156, 1}, {158, 1}, {159, 1}, {160, 1}, {161, 1},
    {163, 1}, {164, 1}, {165, 1}, {167, 1}, {168, 1}, {180, 7, true}, {181, 7, true},
    // Normals: the last event's frame; the far shots' repeats; 414's loop
    // from 10.
    {300, 3}, {301, 5}, {302, 3}, {303, 5}, {304, 4}, {305, 7}, {307, 9}, {308, 2}, {309, 12}, {310, 7},
    {400, 6}, {401, 5}, {402, 5}, {404, 5}, {405, 5}, {406, 8}, {407, 8}, {408, 5}, {410, 7}, {411, 7},
    {412, 6}, {414, 11}, {416, 5}, {417, 5},
    // Specials: the dive to its frame 19, the recoil's 8, the rising
    // strikes' landings 18 and 22, the second rush from 11.
    {502, 20}, {503, 20}, {504, 20}, {506, 9}, {510, 19}, {511, 23}, {512, 12}, {513, 12},
    {594, 5}, {595, 5}, {596, 5}, {600, 10},
    // Cards.
    {700, 15}, {705, 15}, {703, 13}, {708, 13}, {704, 26}, {709, 26}, {720, 8}, {721, 7}, {731, 13}, {732, 5},
    {734, 26}, {735, 5}, {741, 13}, {751, 15}, {752, 15}, {753, 15}, {760, 11}, {761, 21}, {762, 13},
    {763, 19}, {770, 12}, {795, 12}, {796, 23},
    // Objects: the fan shot cycles 1 and 2; the pillars play 9 to 18 again
    // from 19; the aimed shot puffs entering 4 and 9; 910 repeats 37 and 38.
    {802, 3}, {803, 2}, {804, 3}, {816, 3}, {806, 20}, {810, 20}, {808, 2}, {811, 2}, {809, 1}, {814, 1},
    {819, 1}, {820, 1}, {821, 10}, {822, 1}, {823, 1}, {824, 1}, {825, 1}, {826, 1}, {827, 1}, {828, 1},
    {829, 1}, {830, 1}, {831, 1}, {832, 1}, {833, 1}, {834, 1}, {835, 1}, {836, 1}, {837, 3}, {839, 2},
    {850, 2}, {900, 2}, {901, 3}, {902, 1}, {903, 3}, {904, 2}, {905, 3}, {906, 2}, {907, 3}, {908, 3},
    {909, 2}, {910, 39}, {911, 2}, {912, 1}, {913, 3}, {914, 3}, {915, 3}, {916, 4},
    {995, 2, true}, {996, 2, true}, {997, 11, true}, {998, 1},
};

constexpr int16_t kShots[] = {802, 803, 804, 806, 808, 810, 811, 816, 821, 839, 900, 901,
                              903, 904, 905, 906, 908, 909, 911, 912, 913, 914, 915, 916};
constexpr int16_t kVisuals[] = {809, 814, 819, 820, 822, 823, 824, 825, 826, 827, 828, 829, 830, 831,
                                832, 833, 834, 835, 836, 837, 850, 902, 907, 910, 995, 996, 997, 998};
constexpr int16_t kStrikes[] = {300, 301, 302, 303, 304, 305, 307, 308, 309, 310, 502, 503,
                                504, 510, 511, 512, 513, 594, 704, 709, 732, 734, 735};

// A connected normal gives way to a shot and a special; the jab chains into
// the normals; a guard only to the guard-cutting stock move.
constexpr CancelCase kCancels[] = {
    {301, 300, true}, {400, 300, true}, {300, 301, false}, {510, 301, true}, {510, 406, true},
    {795, 510, true}, {700, 512, true}, {301, 510, false}, {595, 308, true}, {594, 150, false},
    {596, 150, true}, {200, 150, false}, {200, 300, false}, {202, 7, true},  {304, 7, true},
    {510, 0, true},   {510, 70, false},
};

// Her hops, the far low B's leap, the rising strikes, the rising cards and
// the story computer's hops and leaps.
constexpr FlightCase kFlights[] = {{200}, {201}, {414}, {510}, {511}, {700}, {704},
                                   {720}, {721}, {761}, {770}};

// The frames her code holds until something happens outlast it: the
// launches' rise, the dive's fall, the hovers' fall, the guard flash's
// guard, the bursts' growth before they fade.
TEST(CaspenPattern, HeldFramesOutlastWhatTheyWaitFor) {
  const PatternTable table = testsupport::TestPatternTable(CaspenPatternActions());
  struct Hold {
    int16_t action, frame, atLeast;
  };
  const Hold holds[] = {{70, 1, 30}, {145, 1, 30}, {502, 15, 40}, {751, 13, 50}, {850, 0, 20},
                        {906, 1, 16}, {912, 0, 40}, {97, 4, 20}};
  for (const Hold& h : holds) {
    const PatternAction* action = FindAction(table, h.action);
    ASSERT_NE(action, nullptr) << h.action;
    EXPECT_GE(action->Frame(h.frame)->duration, h.atLeast) << h.action;
  }
}

}  // namespace

constinit const FighterPatternRow kCaspenPatternRow = {6, kNeeds, kShots, kVisuals, kStrikes, kCancels, kFlights};
