// Tovan's row of the pattern suite: the frames its action code names, its
// shots and visuals, its blows, its cancel ladder and its own flights.
#include <cstdint>

#include "FighterPatternRow.h"

namespace {

using testsupport::CancelCase;
using testsupport::FramesNeeded;

constexpr FramesNeeded kNeeds[] = {
    // Jumps: the last two frames repeat until the landing.
    {6, 6}, {7, 6}, {8, 6}, {204, 8}, {205, 8}, {206, 8},
    {53, 8}, {59, 8}, {65, 8}, {140, 4}, {143, 4}, {144, 4},
    {70, 6, true}, {71, 6, true}, {72, 6, true}, {74, 6, true}, {145, 6, true},
    {73, 4}, {88, 4}, {89, 4, true}, {97, 6}, {99, 3}, {93, 12}, {94, 12},
    {180, 8, true}, {181, 6, true},
    {200, 6}, {201, 6}, {202, 10, true}, {203, 9, true}, {208, 5, true}, {209, 3}, {210, 3},
    {300, 4}, {301, 3}, {302, 6}, {303, 12}, {304, 13}, {305, 5}, {306, 3}, {307, 12}, {308, 5},
    {309, 6}, {310, 5}, {390, 5}, {391, 12}, {392, 12}, {393, 6},
    {400, 11}, {401, 11}, {402, 7}, {404, 7}, {405, 7}, {406, 8}, {407, 8}, {408, 7},
    {410, 7}, {411, 7}, {412, 8}, {413, 7}, {414, 7}, {416, 7}, {417, 4},
    {500, 10}, {501, 9}, {502, 10}, {503, 11}, {504, 10}, {506, 11}, {507, 11},
    {594, 6}, {595, 6}, {596, 6},
    {600, 9}, {601, 9}, {602, 4}, {603, 4}, {604, 7}, {605, 7}, {606, 4}, {607, 4},
    {608, 7}, {609, 7}, {610, 4}, {611, 4},
    {700, 13}, {701, 13}, {702, 15}, {703, 15}, {704, 13}, {705, 13}, {706, 16}, {707, 16},
    {720, 11}, {721, 11}, {722, 10, true}, {723, 10, true}, {731, 17}, {735, 11, true}, {736, 9, true},
    {741, 15}, {751, 15}, {761, 8}, {771, 16}, {772, 2}, {795, 10}, {796, 25},
    // Objects.
    {800, 4}, {834, 3}, {801, 2}, {802, 2}, {804, 3}, {805, 2}, {808, 2}, {811, 3}, {812, 4},
    {824, 4}, {825, 4}, {826, 4}, {827, 4}, {951, 8}, {990, 3}, {991, 3}, {994, 2},
    {995, 2, true}, {996, 2, true}, {997, 11, true}, {998, 2},
    // Objects of the story computer's cards; the heavy orbs loop from 27 and 40.
    {900, 3}, {903, 3}, {910, 7}, {911, 2}, {912, 1}, {913, 4}, {916, 2}, {917, 28, true}, {918, 41, true},
    {919, 2}, {927, 4}, {928, 4}, {929, 4}, {930, 4}, {931, 2}, {932, 2}, {933, 2}, {934, 2}, {940, 4},
    // Card objects: the orbs burst in their last frame, the burst bodies and
    // the beam end on their fading frames, the large orb loops from 40.
    {807, 3, true}, {809, 3, true}, {810, 3, true}, {828, 3, true}, {829, 3, true}, {830, 3, true},
    {821, 2}, {822, 2}, {823, 2}, {950, 1}, {816, 7, true}, {819, 7, true}, {817, 20, true}, {820, 44, true},
    {814, 59, true}, {815, 2}, {818, 41},
};

constexpr int16_t kShots[] = {800, 804, 811, 812, 824, 825, 826, 827, 834, 900, 912, 913,
                              917, 918, 927, 930, 933, 940, 814, 817, 818, 820, 821, 950};
constexpr int16_t kVisuals[] = {801, 802, 805, 808, 813, 951, 995, 996, 997, 998,
                                910, 911, 919, 931, 932, 934, 815, 816, 819};
constexpr int16_t kStrikes[] = {300, 301, 302, 303, 304, 305, 306, 307, 308, 309, 310, 390, 391, 392,
                                393, 500, 501, 502, 503, 504, 506, 507, 594, 595, 596};

constexpr CancelCase kCancels[] = {
    {301, 300, true},  {300, 301, false}, {604, 301, true},  {604, 406, true}, {795, 604, true},
    {301, 604, false}, {594, 308, true},  {594, 150, false}, {596, 150, true}, {200, 150, false},
    {200, 300, false}, {202, 7, true},    {305, 7, true},    {500, 0, true},
};

// The jumping kicks and the sliding hop land on frames of their own.
constexpr FlightCase kFlights[] = {{307}, {391}, {309}};

}  // namespace

constinit const FighterPatternRow kTovanPatternRow = {0, kNeeds, kShots, kVisuals, kStrikes, kCancels, kFlights};
