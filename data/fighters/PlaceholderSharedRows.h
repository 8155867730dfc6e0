#pragma once
#include "data/fighters/PlaceholderPatternRows.h"
#include "data/fighters/PlaceholderPoses.h"

// Blows and rows that more than one fighter's table shares, where their
// action code names the same frames: a fighter lists them by name instead of
// writing them out again.
namespace pattern_rows {

// Light blows in front of the feet (y upward is negative).
inline constexpr Hit kJab{300, 0, kMid, 0, 0, 400, 500, 30, 8, 10, 900, {15, -130, 80, -100}};
inline constexpr Hit kKick{700, 1, kMid, 0, 0, 500, 600, 40, 10, 12, 900, {20, -120, 100, -80}};
inline constexpr Hit kLowJab{200, 0, kLow, 0, 0, 300, 400, 20, 6, 8, 950, {15, -45, 85, -5}};
inline constexpr Hit kLowKick{600, 1, kLow, 0, 0, 450, 500, 40, 9, 12, 900, {15, -40, 100, 0}};
inline constexpr Hit kAirJab{300, 0, kHigh, 0, 0, 300, 500, 30, 6, 9, 950, {20, -110, 90, -60}};
inline constexpr Hit kAirKick{650, 1, kHigh, 0, 0, 450, 600, 40, 9, 12, 900, {15, -85, 95, -20}};
inline constexpr Hit kUpper{900, 2, kMid, 71, 71, 400, 1100, 60, 10, 14, 900, {10, -170, 80, -60}};

// The launched reactions 70 to 72 and 74: frame 3 holds the rise until the
// apex; at the end 7 and 8 repeat until the landing.
inline constexpr std::array<Run, 14> kLaunchedRuns = {{{1, POSE_HIT_HIGH, 2, Body::HurtAir},
                                                       {2, POSE_LAUNCHED, 3, Body::HurtAir},
                                                       {1, POSE_LAUNCHED, 60, Body::HurtAir},
                                                       {3, POSE_FALLING, 4, Body::HurtAir},
                                                       {2, POSE_FALLING, 6, Body::HurtAir}}};
inline constexpr ActionRow kLaunched70{70, 72, 0, kLocked, kLaunchedRuns};
inline constexpr ActionRow kLaunched74{74, 74, 0, kLocked, kLaunchedRuns};

// Air recoveries whose ends loop at 8 (180) and 10 (181).
inline constexpr ActionRow kAirRecovery180{
    180, 180, 0, 0, {{{6, POSE_ROLL, 3, Body::BusyAir}, {2, POSE_JUMP_FALL, 4, Body::FreeAir},
                      {1, POSE_JUMP_FALL, 6, Body::FreeAir}}}};
inline constexpr ActionRow kAirRecovery181{
    181, 181, 0, 0, {{{8, POSE_ROLL, 3, Body::BusyAir}, {2, POSE_JUMP_FALL, 4, Body::FreeAir},
                      {1, POSE_JUMP_FALL, 6, Body::FreeAir}}}};

// Air dashes whose forward one hangs until frame 2 and whose back one leaves
// entering 1, and the turn in the air whose end loops at 5.
inline constexpr ActionRow kAirDash202{
    202, 202, kMovement, 0, {{{2, POSE_DASH, 2, Body::BusyAir}, {3, POSE_DASH, 3, Body::OpenAir},
                              {2, POSE_JUMP_FALL, 4, Body::OpenAir}}}};
inline constexpr ActionRow kAirDash203{
    203, 203, kMovement, 0, {{{1, POSE_HOP_BACK, 2, Body::BusyAir}, {3, POSE_HOP_BACK, 3, Body::BusyAir},
                              {2, POSE_JUMP_FALL, 4, Body::OpenAir}}}};
inline constexpr ActionRow kAirTurn208{
    208, 208, kMovement, 0, {{{5, POSE_JUMP_FALL, 2, Body::FreeAir}, {1, POSE_JUMP_FALL, 6, Body::FreeAir}}}};

}  // namespace pattern_rows
