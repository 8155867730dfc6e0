// Fennar's row of the pattern suite, and the checks only its animations need.
#include <gtest/gtest.h>

#include <cstdint>

#include "FighterPatternRow.h"
#include "data/fighters/fennar/FennarPattern.h"
#include "support/TestFighter.h"

namespace {

using testsupport::CancelCase;
using testsupport::FramesNeeded;

constexpr FramesNeeded kNeeds[] = {
    // Movement: every jump takes off entering 4; the run repeats from 4, the
    // back hop lands on 4, the turn loops from 4.
    {0, 1}, {1, 1}, {2, 1}, {3, 1}, {4, 1}, {5, 1}, {6, 6}, {7, 6}, {8, 6}, {9, 1}, {10, 1},
    {204, 6}, {205, 6}, {206, 6}, {200, 6}, {201, 5}, {202, 3}, {203, 2}, {207, 1}, {208, 5},
    {209, 3}, {210, 3},
    // Reactions: the launches loop from 5 (145 from 7), the bounce lands on
    // 5, the get-ups cross in 9 and close in 10, the air recoveries loop from
    // 7 and 5, the story scenes' down state.
    {50, 1}, {53, 8}, {59, 8}, {65, 8}, {70, 6}, {71, 6}, {72, 6}, {74, 6}, {145, 8}, {73, 4}, {88, 4},
    {76, 1}, {89, 4}, {96, 1}, {97, 6}, {98, 1}, {99, 3}, {93, 11}, {94, 11}, {95, 11}, {137, 1}, {138, 1},
    {139, 1}, {140, 4}, {143, 4}, {144, 4}, {150, 1}, {158, 1}, {165, 1}, {167, 1}, {168, 1}, {180, 8},
    {181, 6},
    // Normals: the last event's frame; the dive lands on 9, the air
    // barrages after 7; the volleys come round from the frame after theirs.
    {300, 3}, {301, 5}, {302, 4}, {303, 4}, {304, 4}, {305, 4}, {307, 4}, {308, 5}, {309, 8}, {310, 10},
    {320, 10}, {321, 6}, {390, 3}, {391, 5}, {392, 5}, {393, 3}, {400, 6}, {401, 6}, {402, 5}, {404, 9},
    {405, 9}, {406, 5}, {408, 6}, {410, 7}, {411, 5}, {413, 2}, {415, 8},
    // Specials: the spins' 9 and the rise's landing 16, the teleports' hold
    // 8, the stock moves' 5, the levels 600 and 601, the gap moves' holds.
    {500, 10}, {501, 17}, {503, 9}, {504, 9}, {505, 9}, {594, 6}, {595, 6}, {596, 6}, {600, 1}, {601, 1},
    {602, 4}, {603, 4}, {604, 4}, {605, 8}, {606, 8}, {607, 8}, {608, 8}, {609, 8}, {610, 6}, {611, 6},
    // Cards: the objects of 700 and 703 watch them to 7; the story cards'
    // landings 16, 14 and 14, the hop's repeat from 10; the declarations'
    // loops to 7 and 28.
    {700, 8}, {701, 6}, {702, 5}, {703, 8}, {704, 6}, {705, 6}, {706, 5}, {731, 17}, {732, 15}, {733, 10},
    {734, 10}, {741, 15}, {751, 6}, {752, 17}, {753, 11}, {760, 5}, {772, 9}, {795, 8}, {796, 29},
    // Objects: bullets and beams burst from 2; barriers hold from 6; the
    // load lands on 7 and fades in 8; chasers and the bouncer reach 5; the
    // crawlers go round 1 to 4; the rains shoot in 10 to 21; the attackers
    // aim in 5; the burst shots fly in 2; the ring loops from 9.
    {800, 3}, {804, 1}, {805, 2}, {806, 3}, {807, 1}, {808, 7}, {809, 7}, {810, 4}, {811, 9}, {813, 6},
    {814, 6}, {815, 6}, {816, 4}, {817, 4}, {818, 1}, {819, 5}, {822, 1}, {823, 5}, {824, 1}, {825, 1},
    {826, 1}, {827, 2}, {828, 1}, {829, 4}, {830, 4}, {831, 1}, {832, 1}, {833, 8}, {834, 22}, {835, 3},
    {836, 22}, {837, 3}, {838, 3}, {841, 3}, {843, 3}, {844, 1}, {900, 6}, {902, 3}, {903, 1}, {904, 6},
    {905, 2}, {906, 2}, {907, 3}, {908, 2}, {909, 2}, {910, 3}, {911, 3}, {912, 2}, {913, 1}, {914, 1},
    {915, 1}, {916, 1}, {917, 2}, {918, 2}, {919, 1}, {920, 2}, {921, 3}, {922, 4}, {923, 4}, {924, 3},
    {925, 3}, {988, 1}, {989, 1}, {995, 2, true}, {996, 2, true}, {997, 10, true}, {999, 3},
};

constexpr int16_t kShots[] = {800, 806, 808, 809, 819, 823, 831, 832, 835, 837,
                              902, 907, 910, 915, 916, 918, 921};
constexpr int16_t kVisuals[] = {804, 807, 810, 818, 822, 824, 825, 826, 827, 828, 829, 830, 833, 834,
                                836, 838, 839, 840, 841, 842, 843, 844, 903, 905, 906, 908, 909, 912,
                                913, 914, 917, 919, 920, 988, 989, 995, 996, 997, 999};
// Its close attacks, spins and dive strike on the frames after their
// events; the objects that hit only later in their lives too.
constexpr int16_t kStrikes[] = {300, 301, 302, 303, 304, 305, 307, 308, 309, 310, 320, 321, 390, 391, 392,
                                393, 500, 501, 594, 731, 733, 734, 752, 805, 811, 813, 814, 815, 816, 817,
                                900, 904, 911, 922, 923, 924, 925};

// A connected normal gives way to a special, a special to a card, a guard
// only to the guard-cutting stock move; the close gap objects are tested on
// the levels of 600 and 601.
constexpr CancelCase kCancels[] = {
    {301, 300, true},  {400, 300, true},  {300, 301, false}, {500, 301, true}, {600, 301, true},
    {795, 500, true},  {700, 500, true},  {301, 500, false}, {595, 308, true}, {594, 150, false},
    {596, 150, true},  {200, 150, false}, {202, 7, true},    {304, 7, true},   {500, 0, true},
    {500, 70, false},
};

// The back hop, the rise, the teleport up and the story cards that leave
// the ground land on their own frames or hand on in the air.
constexpr FlightCase kFlights[] = {{201}, {501}, {505}, {731}, {741}, {752}, {753}};

// Holds its code keeps, and the frames whose length is its motion, last
// what they must.
TEST(FennarPattern, HeldFramesLastWhatItsCodeCounts) {
  const PatternTable table = testsupport::TestPatternTable(FennarPatternActions());
  struct Hold {
    int16_t action, frame, atLeast, atMost;
  };
  const Hold holds[] = {
      // The longest first leg of a beam (30 ticks) runs inside frame 0.
      {806, 0, 31, 255},
      // The get-ups cross 90 in the one tick of frame 9.
      {93, 9, 1, 1}, {94, 9, 1, 1},
      // The teleports narrow to nothing by 0.1 a tick in frame 6, and are
      // seen at nothing before they appear again.
      {503, 6, 11, 255}, {772, 6, 11, 255},
      // The held objects stay overhead through 731 and 732 up to its throw.
      {911, 0, 150, 255}, {924, 0, 150, 255},
      // The down effect spins through the fall and waits for the rise.
      {999, 0, 200, 255}, {999, 1, 200, 255},
      // The launches hold their rise until the apex.
      {70, 2, 30, 255}, {145, 2, 30, 255},
  };
  for (const Hold& h : holds) {
    SCOPED_TRACE(testing::Message() << h.action << " frame " << h.frame);
    const PatternAction* action = FindAction(table, h.action);
    ASSERT_NE(action, nullptr);
    EXPECT_GE(action->Frame(h.frame)->duration, h.atLeast);
    EXPECT_LE(action->Frame(h.frame)->duration, h.atMost);
  }
}

// The barriers meet every shot evenly: their cancel level is above any move
// level, so a clash never goes against them.
TEST(FennarPattern, BarriersClashEvenWithAnyShot) {
  const PatternTable table = testsupport::TestPatternTable(FennarPatternActions());
  for (int16_t barrier : {808, 809}) EXPECT_GE(FindAction(table, barrier)->cancelLevel, 99) << barrier;
}

}  // namespace

constinit const FighterPatternRow kFennarPatternRow = {8, kNeeds, kShots, kVisuals, kStrikes, kCancels, kFlights};
