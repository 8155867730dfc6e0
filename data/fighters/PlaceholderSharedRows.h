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
// Air blows a little lighter than the two above.
inline constexpr Hit kLesserAirJab{250, 0, kHigh, 0, 0, 300, 500, 30, 6, 9, 950, {20, -110, 90, -60}};
inline constexpr Hit kLesserAirKick{600, 1, kHigh, 0, 0, 450, 600, 40, 9, 12, 900, {15, -85, 95, -20}};

// Heavier blows: the straight, the kick from a hop, the rising blows.
inline constexpr Hit kStraight{700, 1, kMid, 0, 0, 500, 600, 40, 9, 12, 900, {25, -130, 105, -95}};
inline constexpr Hit kHopKick{800, 2, kHigh, 0, 0, 500, 700, 50, 10, 13, 900, {20, -100, 105, -30}};
inline constexpr Hit kRising{1000, 2, kMid, 71, 71, 500, 1300, 80, 12, 16, 900, {0, -170, 70, -40}};
inline constexpr Hit kRisingHigh{1200, 3, kMid, 71, 71, 600, 1500, 90, 14, 18, 900, {0, -180, 75, -40}};

// Blows out of a dash: the strike, the punch that sends flying (74) and the
// slide that trips (72).
inline constexpr Hit kDashStrike{800, 2, kMid, 0, 0, 800, 600, 50, 10, 14, 900, {20, -125, 110, -85}};
inline constexpr Hit kDashPunch{900, 2, kMid, 74, 74, 1600, 700, 60, 12, 16, 900, {20, -125, 120, -85}};
inline constexpr Hit kSlide{700, 1, kLow, 72, 72, 300, 500, 50, 10, 13, 900, {10, -40, 110, 0}};

// The stock move's blow, and the light rush of a card attack.
inline constexpr Hit kStock{1200, 3, kMid, 71, 71, 800, 1200, 90, 14, 18, 900, {15, -150, 120, -30}};
inline constexpr Hit kCardRush{300, 1, kMid, 0, 0, 400, 500, 30, 4, 8, 950, {-10, -140, 100, -10}};

// The launched reactions 70 to 72 and 74: frame 3 holds the rise until the
// apex; at the end 7 and 8 repeat until the landing.
inline constexpr std::array<Run, 14> kLaunchedRuns = {{{1, POSE_HIT_HIGH, 2, Body::HurtAir},
                                                       {2, POSE_LAUNCHED, 3, Body::HurtAir},
                                                       {1, POSE_LAUNCHED, 60, Body::HurtAir},
                                                       {3, POSE_FALLING, 4, Body::HurtAir},
                                                       {2, POSE_FALLING, 6, Body::HurtAir}}};
inline constexpr ActionRow kLaunched70{70, 72, 0, kLocked, kLaunchedRuns};
inline constexpr ActionRow kLaunched74{74, 74, 0, kLocked, kLaunchedRuns};

// The launched reactions whose frame 2 holds the rise until the apex; 5 and
// 6 repeat until the landing.
inline constexpr std::array<Run, 14> kLaunchedEarlyRuns = {{{1, POSE_HIT_HIGH, 2, Body::HurtAir},
                                                            {1, POSE_LAUNCHED, 3, Body::HurtAir},
                                                            {1, POSE_LAUNCHED, 60, Body::HurtAir},
                                                            {2, POSE_FALLING, 4, Body::HurtAir},
                                                            {2, POSE_FALLING, 6, Body::HurtAir}}};
inline constexpr ActionRow kLaunchedEarly74{74, 74, 0, kLocked, kLaunchedEarlyRuns};

// The crushed air guard: frame 2 holds the rise, the end loops from 7.
inline constexpr ActionRow kAirGuardCrushed145{
    145, 145, 0, kLocked, {{{1, POSE_GUARD_AIR, 2, Body::HurtAir}, {1, POSE_LAUNCHED, 3, Body::HurtAir},
                            {1, POSE_LAUNCHED, 60, Body::HurtAir}, {4, POSE_FALLING, 4, Body::HurtAir},
                            {2, POSE_FALLING, 6, Body::HurtAir}}}};

// Knocked down: the small bounce from 3 to 6, the landing sets 7.
inline constexpr ActionRow kKnockedDown96{
    96, 97, 0, kLocked, {{{3, POSE_LYING, 3, Body::Down}, {4, POSE_FALLING, 4, Body::Tumble},
                          {2, POSE_LYING, 8, Body::Down}}}};

// Air recoveries whose ends loop at 8 (180) and 10 (181).
inline constexpr ActionRow kAirRecovery180{
    180, 180, 0, 0, {{{6, POSE_ROLL, 3, Body::BusyAir}, {2, POSE_JUMP_FALL, 4, Body::FreeAir},
                      {1, POSE_JUMP_FALL, 6, Body::FreeAir}}}};
inline constexpr ActionRow kAirRecovery181{
    181, 181, 0, 0, {{{8, POSE_ROLL, 3, Body::BusyAir}, {2, POSE_JUMP_FALL, 4, Body::FreeAir},
                      {1, POSE_JUMP_FALL, 6, Body::FreeAir}}}};

// The dash whose kick comes entering 2 and repeats from 2, and the back hop
// that leaves entering 2, repeats 3 and 4 in the air and lands on 5.
inline constexpr ActionRow kDash200{
    200, 200, kMovement, 0, {{{2, POSE_DASH, 2, Body::Open}, {3, POSE_DASH, 3, Body::Open}}}};
inline constexpr ActionRow kBackHop201{
    201, 201, kMovement, 0, {{{2, POSE_HOP_BACK, 2, Body::Busy}, {1, POSE_HOP_BACK, 3, Body::BusyAir},
                              {2, POSE_JUMP_FALL, 4, Body::BusyAir}, {2, POSE_JUMP_CROUCH, 3, Body::Free}}}};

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

// Normals, stock moves and declarations: "At" names the frame the blow, the
// shot or the event comes on. Where fighters differ only in that frame, the
// row is made for the frame given.
constexpr ActionRow Jab300(uint8_t at) {
  return {300, 300, kNormal, kNormal, {{{at, POSE_WINDUP, 2, Body::Busy}, {1, POSE_JAB, 3, Body::Open, &kJab},
                                        {1, POSE_JAB, 3, Body::Open}, {1, POSE_STAND, 4, Body::Open}}}};
}
constexpr ActionRow Kick301(uint8_t at) {
  return {301, 301, kNormal, kSpecial, {{{at, POSE_WINDUP, 2, Body::Busy}, {1, POSE_KICK_HIGH, 4, Body::Open, &kKick},
                                         {1, POSE_KICK_HIGH, 4, Body::Open}, {1, POSE_STAND, 5, Body::Open}}}};
}
inline constexpr ActionRow kLowJab302At3{
    302, 302, kNormal, kNormal, {{{3, POSE_CROUCH, 2, Body::BusyCrouch},
                                  {1, POSE_CROUCH_JAB, 3, Body::OpenCrouch, &kLowJab},
                                  {1, POSE_CROUCH_JAB, 3, Body::OpenCrouch}, {1, POSE_CROUCH, 4, Body::OpenCrouch}}}};
inline constexpr ActionRow kLowKick303At3{
    303, 303, kNormal, kSpecial, {{{3, POSE_CROUCH, 3, Body::BusyCrouch},
                                   {1, POSE_SLIDE, 4, Body::OpenCrouch, &kLowKick},
                                   {1, POSE_SLIDE, 4, Body::OpenCrouch}, {1, POSE_CROUCH, 5, Body::OpenCrouch}}}};
constexpr ActionRow AirJab304(uint8_t at) {
  return {304, 304, kNormal, kNormal, {{{at, POSE_WINDUP, 2, Body::BusyAir},
                                        {1, POSE_AIR_PUNCH, 4, Body::OpenAir, &kAirJab},
                                        {1, POSE_AIR_PUNCH, 4, Body::OpenAir}, {1, POSE_JUMP_FALL, 4, Body::OpenAir}}}};
}
inline constexpr ActionRow kStraight308At4{
    308, 308, kNormal, kSpecial, {{{4, POSE_WINDUP, 3, Body::Busy}, {1, POSE_JAB, 4, Body::Open, &kStraight},
                                   {1, POSE_JAB, 5, Body::Open}, {1, POSE_STAND, 6, Body::Open}}}};
inline constexpr ActionRow kUppercut309At5{
    309, 309, kNormal, kSpecial, {{{5, POSE_WINDUP, 3, Body::Busy}, {1, POSE_UPPERCUT, 4, Body::Open, &kUpper},
                                   {1, POSE_UPPERCUT, 5, Body::Open}, {1, POSE_STAND, 6, Body::Open}}}};
inline constexpr ActionRow kLowCast402At4{
    402, 402, kShotLevel, kSpecial, {{{4, POSE_CAST_LOW, 2, Body::BusyCrouch}, {1, POSE_CAST_LOW, 4, Body::BusyCrouch},
                                      {1, POSE_CAST_LOW, 4, Body::OpenCrouch}, {1, POSE_CROUCH, 6, Body::OpenCrouch}}}};
inline constexpr ActionRow kCast406At6{
    406, 406, kShotLevel, kSpecial, {{{6, POSE_WINDUP, 2, Body::Busy}, {1, POSE_CAST_FRONT, 3, Body::Busy},
                                      {2, POSE_CAST_FRONT, 3, Body::Open}, {1, POSE_STAND, 6, Body::Open}}}};
constexpr ActionRow Stock594(uint8_t at) {
  return {594, 595, kStockLevel, kCard, {{{at, POSE_WINDUP, 3, Body::Busy},
                                          {2, POSE_CAST_FRONT, 4, Body::Open, &kStock},
                                          {2, POSE_STAND, 7, Body::Open}}}};
}
inline constexpr ActionRow kGuardCut596At5{
    596, 596, kGuardCut, kCard, {{{5, POSE_WINDUP, 3, Body::Invulnerable},
                                  {2, POSE_CAST_FRONT, 4, Body::Open, &kStock}, {2, POSE_STAND, 7, Body::Open}}}};
constexpr ActionRow Declaration795(uint8_t at) {
  return {795, 795, kCard, kCardEnd, {{{at, POSE_DECLARE, 3, Body::Busy}, {2, POSE_DECLARE, 4, Body::Busy},
                                       {3, POSE_DECLARE, 3, Body::Busy}, {1, POSE_STAND, 6, Body::Busy}}}};
}

}  // namespace pattern_rows
