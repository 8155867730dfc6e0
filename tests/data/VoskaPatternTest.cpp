// Voska's row of the pattern suite: the frames her action code names, her
// shots and visuals, her blows, her cancel ladder and her own flights.
#include <gtest/gtest.h>

#include <cstdint>

#include "FighterPatternRow.h"
#include "data/fighters/voska/VoskaPattern.h"
#include "support/TestFighter.h"

namespace {

using testsupport::CancelCase;
using testsupport::FramesNeeded;

constexpr FramesNeeded kNeeds[] = {
    // Jumps take off entering 2 and show their apex in 4 and 5; the last two
    // repeat. The launches loop at 8, the bounce lands on 7, the rolls stop
    // entering 8 and would land on 11 and 12.
    {6, 7}, {7, 7}, {8, 7}, {204, 7}, {205, 7}, {206, 7}, {720, 7},
    {70, 9}, {71, 9}, {72, 9}, {74, 9}, {145, 9}, {73, 4}, {88, 4}, {89, 4, true},
    {96, 8}, {97, 8}, {98, 1}, {99, 3}, {95, 1}, {93, 12}, {94, 13},
    {53, 8}, {59, 8}, {65, 8}, {140, 4}, {143, 4}, {144, 4}, {180, 8, true}, {181, 8, true},
    // Dashes: the run loops from 3, the hop lands on 11 (back from 11 to 9),
    // the back air dash replays from 4 to 2.
    {200, 4}, {201, 13}, {202, 3}, {203, 5}, {207, 1}, {208, 6, true}, {209, 3}, {210, 3},
    // Normals: the flurries' last blow entering 10, 310's entering 10, the
    // throws' returns, the shots' releases and holds.
    {300, 12}, {301, 3}, {302, 12}, {303, 4}, {304, 9}, {305, 5}, {307, 7}, {308, 4}, {309, 6}, {310, 11},
    {390, 12}, {391, 4}, {392, 12}, {393, 4}, {394, 6}, {395, 8},
    {400, 3}, {401, 11}, {402, 4}, {404, 5}, {407, 5}, {408, 8}, {410, 3}, {412, 5}, {413, 5},
    {414, 6}, {415, 6}, {416, 6}, {418, 10},
    // Specials: the leaps land on 12 (back from 12 to 10), the volleys go
    // back from 7 to 5, the leaps back land on 9 (back from 9 to 7).
    {500, 13}, {501, 13}, {594, 6}, {595, 6}, {596, 6}, {597, 9}, {598, 6}, {599, 9},
    {600, 4}, {601, 4}, {602, 4}, {603, 6}, {605, 6}, {606, 8}, {607, 8}, {608, 8}, {612, 10}, {613, 10},
    // Cards: released entering 14 or 6, the beam cards hold 6 to 8, the
    // story cards' loops; the declarations' loops.
    {700, 15}, {701, 7}, {702, 9}, {703, 15}, {704, 7}, {705, 9},
    {731, 17, true}, {732, 15}, {733, 10}, {741, 8}, {751, 10}, {795, 10}, {796, 16},
    // Objects: the bullets burst from 2; the strikers' furthest skip is 8,
    // the striking cards' 11; the shooters fade in 11; the beams play out
    // from 7 and 17; the orbiters' raised index reaches 9.
    {800, 3}, {801, 3}, {802, 3}, {803, 3}, {804, 3}, {805, 3}, {806, 3},
    {807, 9, true}, {808, 9, true}, {809, 9, true}, {810, 2}, {811, 3}, {812, 2}, {813, 3},
    {816, 12, true}, {817, 12, true}, {818, 12, true}, {819, 1}, {821, 12}, {824, 3}, {825, 3},
    {826, 3}, {827, 1}, {828, 2}, {829, 2}, {830, 8}, {831, 18}, {832, 2}, {833, 2}, {834, 4}, {835, 1},
    {836, 3}, {837, 10}, {838, 3, true}, {839, 10}, {840, 10}, {841, 3, true}, {842, 12, true},
    {843, 12, true}, {844, 6, true}, {845, 2}, {846, 2}, {847, 1}, {880, 1}, {881, 1},
    {900, 2}, {901, 3}, {902, 1}, {903, 3}, {904, 1}, {905, 12, true}, {906, 2}, {907, 13, true},
    {908, 1}, {909, 5, true}, {910, 1}, {995, 2, true}, {996, 2, true}, {997, 10, true}, {998, 1},
};

constexpr int16_t kShots[] = {800, 806, 807, 809, 810, 811, 812, 821, 824, 825, 827, 832, 833, 834,
                              835, 845, 847, 901, 902, 905, 906, 909, 910};
constexpr int16_t kVisuals[] = {813, 816, 817, 818, 819, 826, 828, 829, 836, 838, 841, 842, 843, 844,
                                846, 880, 881, 900, 903, 904, 907, 908, 995, 996, 997, 998};
// Her body attacks, and the beams and orbiters whose later frames hit.
constexpr int16_t kStrikes[] = {300, 301, 302, 303, 304, 305, 307, 308, 309, 310, 390, 391, 392, 393,
                                394, 395, 500, 501, 594, 595, 596, 597, 830, 831, 837, 839, 840};

// A connected normal gives way to a shot or a special, a special to a
// card; the flurries chain into the other normals.
constexpr CancelCase kCancels[] = {
    {301, 300, true},  {300, 301, false}, {400, 300, true}, {600, 301, true}, {606, 400, true},
    {795, 600, true},  {700, 612, true},  {301, 600, false}, {595, 308, true}, {594, 150, false},
    {596, 150, true},  {200, 150, false}, {200, 300, false}, {202, 7, true},  {304, 7, true},
    {600, 0, true},    {731, 0, true},    {600, 70, false},
};

// The leaps, the hop back and the story computer's jump land on frames of
// their own.
constexpr FlightCase kFlights[] = {{201}, {500}, {501}, {612}, {613}, {418}, {720}};

// Frames her code holds by going back last more than a tick, and the holds
// outlast what they wait for: the launch's rise, the floor bounce's flight,
// the dive.
TEST(VoskaPattern, HeldFramesLastTheWaitsHerCodeCounts) {
  const PatternTable table = testsupport::TestPatternTable(VoskaPatternActions());
  struct Hold {
    int16_t action, frame, atLeast;
  };
  const Hold holds[] = {{70, 2, 30}, {145, 2, 30}, {807, 0, 40}, {821, 10, 20}, {838, 1, 40}, {800, 1, 120}};
  for (const Hold& h : holds) {
    const PatternAction* action = FindAction(table, h.action);
    ASSERT_NE(action, nullptr) << h.action;
    EXPECT_GE(action->Frame(h.frame)->duration, h.atLeast) << h.action;
  }
  // The bounce after a hard landing stays in the air in frames 3 to 6.
  int airborne = 0;
  for (int16_t frame = 3; frame <= 6; ++frame) airborne += FindAction(table, 97)->Frame(frame)->duration;
  EXPECT_GE(airborne, 14);
}

}  // namespace

constinit const FighterPatternRow kVoskaPatternRow = {3, kNeeds, kShots, kVisuals, kStrikes, kCancels, kFlights};
