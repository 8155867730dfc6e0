// Berrit's row of the pattern suite, and the checks only its animations need.
#include <gtest/gtest.h>

#include <cstdint>

#include "FighterPatternRow.h"
#include "data/fighters/berrit/BerritPattern.h"
#include "support/TestFighter.h"

namespace {

using testsupport::CancelCase;
using testsupport::FramesNeeded;

constexpr FramesNeeded kNeeds[] = {
    // Movement: the jumps take off at 3; 6 and 8 repeat their last two
    // frames from 11 and 13; the dash reaches 8, the back air dash 3.
    {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 13, true}, {7, 4}, {8, 15, true}, {9, 1}, {10, 1},
    {204, 6}, {205, 6}, {206, 6}, {200, 9}, {201, 1}, {202, 3}, {203, 4}, {207, 1}, {208, 6, true},
    {209, 3}, {210, 3},
    // Reactions: the launches loop from 7, the bounce lands on 4, the rolls
    // on 19 and 18, the air recoveries loop from 8 and 10; the throws hold
    // the opponent in 100 and 102.
    {50, 1}, {53, 8}, {59, 8}, {65, 8}, {70, 8}, {71, 8}, {72, 8}, {74, 8}, {145, 8}, {73, 4}, {88, 4},
    {76, 1}, {89, 4}, {96, 5}, {97, 5}, {98, 1}, {99, 3}, {95, 1}, {93, 20}, {94, 19}, {100, 1}, {102, 1},
    {140, 4}, {143, 4}, {144, 4}, {150, 1}, {158, 1}, {165, 1}, {167, 1}, {168, 1}, {180, 9, true},
    {181, 11, true},
    // Normals: the last event's frame (307 steps on at 8, 395 repeats 6 and
    // 7, the leap lands on 7, 401 throws before 5).
    {300, 2}, {301, 4}, {302, 3}, {303, 2}, {304, 4}, {305, 4}, {307, 9}, {308, 6}, {309, 8}, {310, 6},
    {390, 4}, {391, 4}, {392, 3}, {393, 8}, {394, 6}, {395, 8}, {400, 5}, {401, 6}, {402, 6}, {404, 7},
    {406, 4}, {408, 5}, {410, 7}, {412, 5}, {414, 5}, {416, 5},
    // Specials: the landing frames 13, 24 and 15, the chain's windows, the
    // throws' 6, the air stock moves' 8.
    {500, 14}, {501, 25}, {502, 11}, {503, 7}, {504, 16}, {505, 3}, {506, 3}, {507, 7}, {508, 7},
    {509, 3}, {510, 3}, {511, 7}, {512, 7}, {513, 6}, {594, 6}, {595, 6}, {596, 6}, {597, 9}, {598, 9},
    {599, 9}, {600, 3}, {601, 3},
    // Cards: the dash at 8 and its 10, the blast's 11, the double's timer
    // from 11, the flurry's 16, the story cards' landings 24 and 26 and
    // their dashes' 14, the declarations' loops; the companion watches 796's
    // frame 17.
    {700, 11}, {701, 11}, {702, 12}, {703, 12}, {704, 12}, {705, 12}, {706, 17}, {707, 1}, {731, 17},
    {732, 25}, {733, 27}, {743, 12}, {744, 12}, {745, 12}, {746, 12}, {752, 12}, {760, 15}, {795, 9},
    {796, 18},
    // Objects: the fan loops from 1; the launchers throw at 2; the shots burst
    // into 2; the sweeps reach 28; the spinners repeat 6 and 7; the volleys
    // fire at 2; the card fighter lands on 7, 24 and 26; the shooter's shots
    // split in 2 and fade from 3; the fragments hold 1, the circle loops 9.
    {800, 2}, {801, 3}, {803, 3}, {804, 3}, {805, 3}, {806, 3}, {807, 3}, {808, 3}, {809, 3}, {810, 1},
    {811, 1}, {820, 1}, {821, 1}, {822, 1}, {823, 1}, {824, 1}, {825, 1}, {826, 1}, {827, 1}, {828, 29},
    {829, 15}, {832, 8}, {833, 1}, {835, 3}, {836, 3}, {837, 2}, {838, 1}, {839, 3}, {842, 3}, {843, 5},
    {844, 1}, {845, 8}, {846, 3}, {847, 3}, {849, 2}, {850, 2}, {851, 2}, {900, 17}, {901, 25}, {902, 27},
    {903, 2}, {904, 2}, {905, 8}, {907, 1}, {908, 1}, {909, 1}, {911, 1}, {912, 4}, {913, 3}, {914, 1},
    {915, 3}, {916, 1}, {995, 2, true}, {996, 2, true}, {997, 10, true}, {998, 3},
};

constexpr int16_t kShots[] = {801, 804, 806, 808, 832, 835, 839, 843, 845, 849, 850, 851, 912, 913, 914, 915};
// The strikes on its body never arm themselves, nor do the companion's
// states, sweeps, flashes and auras.
constexpr int16_t kVisuals[] = {800, 803, 805, 807, 809, 810, 811, 820, 821, 822, 823, 824, 825, 826, 827,
                                828, 829, 833, 836, 837, 838, 842, 844, 846, 847, 903, 904, 905, 907, 908,
                                909, 911, 916, 995, 996, 997, 998};
constexpr int16_t kStrikes[] = {300, 301, 302, 303, 304, 305, 307, 308, 309, 310, 390, 391, 392, 393, 394,
                                395, 500, 501, 502, 503, 504, 507, 509, 513, 594, 700, 702, 706, 731, 733,
                                743, 752, 760, 900, 901, 902};

// The light normals chain into each other; a connected normal gives way to
// a special, a special to a card, a guard only to the guard-cutting stock
// move.
constexpr CancelCase kCancels[] = {
    {303, 300, true},  {300, 303, true},  {301, 300, true},  {406, 300, true}, {300, 301, false},
    {500, 301, true},  {509, 308, true},  {795, 500, true},  {704, 502, true}, {301, 500, false},
    {595, 308, true},  {594, 150, false}, {596, 150, true},  {200, 150, false}, {202, 7, true},
    {304, 7, true},    {760, 0, true},    {500, 70, false},
};

// The leap, the rising strikes and the story cards that jump land on their
// landing frames; the flurry leaps from its frame 9.
constexpr FlightCase kFlights[] = {{393}, {500}, {501}, {504}, {706}, {732}, {733}};

// Holds its code keeps last the waits it counts in a frame.
TEST(BerritPattern, HeldFramesLastTheWaitsItsCodeCounts) {
  const PatternTable table = testsupport::TestPatternTable(BerritPatternActions());
  struct Hold {
    int16_t action, frame, atLeast;
  };
  // The blasts' spark trail runs 30 ticks in frame 3; the shooter fires
  // through 752's frame 5; the flash holds 1 while the flurry passes.
  const Hold holds[] = {{743, 3, 30}, {746, 3, 30}, {752, 5, 30}, {809, 1, 30}, {96, 3, 10}, {70, 3, 30}};
  for (const Hold& h : holds) {
    const PatternAction* action = FindAction(table, h.action);
    ASSERT_NE(action, nullptr) << h.action;
    EXPECT_GE(action->Frame(h.frame)->duration, h.atLeast) << h.action;
  }
}

}  // namespace

constinit const FighterPatternRow kBerritPatternRow = {5, kNeeds, kShots, kVisuals, kStrikes, kCancels, kFlights};
