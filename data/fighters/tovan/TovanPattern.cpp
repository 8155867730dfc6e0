// Tovan's rows: a red figure in the first of the placeholder colours, its
// shots in warm light and its card objects in gold, and its animations.
//
// The action code names frames by number ("entering frame 6", "frames 7 and
// 8 repeat until the landing"), so every action has at least the frames its
// code reaches, with lengths that let its loops and flights work out: a frame
// held until a landing or an apex outlasts the flight. The game runs at 62.5
// frames a second; a tick is one frame.
#include "data/fighters/tovan/TovanPattern.h"

#include "battle/objects/PatternData.h"
#include "data/fighters/PlaceholderFighter.h"
#include "data/fighters/PlaceholderSharedRows.h"
#include "data/fighters/tovan/TovanPictures.h"

namespace {

using namespace pattern_rows;

constexpr uint32_t kLight = Argb(255, 255, 170, 150);
constexpr uint32_t kCore = Argb(255, 255, 240, 230);

using L = ShotLook;

// Anchored at their middle; the burst screen and the burst stand on the
// caster's feet.
constexpr ShotPicture kShots[] = {
    {TOVAN_ORB, 32, 32, 16, 16, L::Orb, kLight, kCore},
    {TOVAN_ORB_BURST, 48, 48, 24, 24, L::Burst, kLight, kCore},
    {TOVAN_STREAK, 48, 12, 24, 6, L::Orb, kLight, kCore},
    {TOVAN_RING_SMALL, 32, 32, 16, 16, L::Ring, kLight},
    {TOVAN_GROUND_RING, 96, 96, 48, 48, L::Ring, kLight},
    {TOVAN_HAND_FLASH, 32, 32, 16, 16, L::Cross, kCore},
    {TOVAN_NEEDLE, 32, 8, 16, 4, L::Orb, kLight, kCore},
    {TOVAN_SEEKER, 24, 24, 12, 12, L::RingedOrb, kLight, kCore, kLight},
    {TOVAN_AURA, 64, 96, 32, 48, L::Glow, Argb(160, 255, 130, 110)},
    {TOVAN_DISC, 48, 48, 24, 24, L::Disc, Argb(200, 255, 150, 130), kCore},
    {TOVAN_SPARK, 12, 12, 6, 6, L::Orb, kLight, kCore},
    {TOVAN_LARGE_SPARK, 24, 24, 12, 12, L::Burst, kLight, kCore},
    {TOVAN_CARD_RING, 128, 128, 64, 64, L::Ring, kLight},
    {TOVAN_GUARD_FLASH, 48, 48, 24, 24, L::FlashRing, Argb(255, 255, 200, 180), Argb(80, 255, 200, 180)},
    {TOVAN_DIZZY_STAR, 24, 24, 12, 12, L::Cross, Argb(255, 255, 230, 120)},
    {TOVAN_AURA_RING, 64, 64, 32, 32, L::Ring, kLight},
    // The card objects glow gold, so that a card stands apart from a move.
    {TOVAN_CARD_ORB, 32, 32, 16, 16, L::Orb, kCardGold, kCore},
    {TOVAN_BURST_SCREEN, 64, 64, 32, 64, L::Wall, kCardGold, Argb(90, 255, 220, 120)},
    {TOVAN_BURST, 64, 64, 32, 64, L::Fountain, kCardGold, kCore},
    {TOVAN_BEAM, 192, 32, 96, 16, L::Beam, kCardGold, kCore},
    {TOVAN_BEAM_FLASH, 48, 48, 24, 24, L::Spokes, kCardGold},
    {TOVAN_LARGE_ORB, 40, 40, 20, 20, L::HaloOrb, kCardGold, kCore},
};
static_assert(ShotsInOrder(kShots, POSE_END, TOVAN_SHOT_END));

// The figure's own blows besides the shared ones, in front of its feet (y
// upward is negative).
constexpr Hit kHeavy{900, 2, kMid, 0, 0, 600, 700, 50, 12, 14, 900, {20, -115, 115, -60}};
constexpr Hit kOwnLowJab{150, 0, kLow, 0, 0, 300, 400, 20, 5, 8, 950, {15, -45, 85, -5}};
constexpr Hit kRisingKick{800, 2, kMid, 71, 71, 500, 950, 60, 10, 14, 900, {10, -160, 75, -60}};
constexpr Hit kOwnStraight{600, 1, kMid, 0, 0, 500, 600, 40, 9, 12, 900, {25, -130, 105, -95}};
constexpr Hit kLeap{900, 2, kHigh, 71, 71, 600, 1000, 60, 10, 14, 900, {0, -110, 90, -20}};
constexpr Hit kShortDashPunch{900, 2, kMid, 74, 74, 1600, 700, 60, 12, 16, 900, {20, -125, 110, -85}};
constexpr Hit kOwnSlide{800, 1, kLow, 72, 72, 300, 500, 50, 10, 13, 900, {10, -40, 105, 0}};
constexpr Hit kDive{1000, 2, kHigh, 88, 0, 400, -1200, 70, 12, 15, 900, {-10, -90, 70, 0}};
constexpr Hit kSlash{700, 1, kMid, 0, 0, 600, 600, 40, 10, 12, 900, {15, -120, 100, -40}};
constexpr Hit kOwnRisingHigh{1300, 3, kMid, 71, 71, 600, 1500, 90, 14, 18, 900, {0, -180, 75, -40}};
constexpr Hit kShortStock{1200, 3, kMid, 71, 71, 800, 1200, 90, 14, 18, 900, {15, -140, 110, -40}};
// Shots, about their middle.
constexpr Hit kOrb{350, 1, kBullet | kMid, 0, 0, 300, 500, 30, 2, 10, 930, {-14, -14, 14, 14}};
constexpr Hit kFastOrb{300, 1, kBullet | kMid, 0, 0, 300, 500, 30, 2, 10, 930, {-14, -14, 14, 14}};
constexpr Hit kRing{500, 1, kBullet | kMid, 71, 71, 300, 900, 50, 4, 12, 930, {-50, -40, 50, 40}};
constexpr Hit kNeedle{200, 0, kBullet | kMid, 0, 0, 200, 300, 20, 2, 8, 950, {-12, -5, 12, 5}};
constexpr Hit kBouncingNeedle{150, 0, kBullet | kMid, 0, 0, 200, 300, 20, 2, 8, 950, {-12, -5, 12, 5}};
constexpr Hit kSeeker{250, 1, kBullet | kMid, 0, 0, 300, 400, 30, 4, 9, 950, {-12, -12, 12, 12}};
constexpr Hit kDisc{300, 1, kBullet | kLow, 0, 0, 300, 300, 30, 4, 10, 950, {-40, -24, 40, 0}};
// The card objects: orbs and their sparks, the streak, bursts about the
// caster (boxes above its feet, as drawn), the beam and the large orb at
// the scales their objects draw them.
constexpr Hit kCardOrb{400, 1, kBullet | kMid, 0, 0, 300, 500, 30, 2, 10, 930, {-14, -14, 14, 14}};
constexpr Hit kHeavyCardOrb{300, 1, kBullet | kMid, 0, 0, 300, 500, 30, 2, 10, 930, {-22, -22, 22, 22}};
constexpr Hit kTrailSpark{60, 0, kBullet | kMid, 0, 0, 100, 200, 10, 1, 4, 980, {-6, -6, 6, 6}};
constexpr Hit kRisingStreak{200, 1, kBullet | kMid, 71, 71, 200, 1200, 40, 2, 10, 950, {-24, -12, 24, 12}};
constexpr Hit kBurst{120, 0, kBullet | kMid, 0, 0, 200, 300, 20, 1, 6, 970, {-120, -240, 120, 0}};
constexpr Hit kWideBurst{120, 0, kBullet | kMid, 0, 0, 200, 300, 20, 1, 6, 970, {-180, -360, 180, 0}};
constexpr Hit kBeam{150, 1, kBullet | kMid, 0, 0, 300, 300, 20, 1, 6, 970, {-190, -28, 190, 28}};
constexpr Hit kLargeOrb{250, 1, kBullet | kMid, 0, 0, 400, 600, 30, 2, 8, 950, {-110, -110, 110, 110}};


// The fighter's own actions, 0..799. Frame numbers in the comments are the
// ones the action code names.
constexpr ActionRow kFighterActions[] = {
    // Jumps: the take-off leaves frame 1; the last two frames repeat.
    {6, 8, 0, 0,
     {{{2, POSE_JUMP_CROUCH, 2, B::Busy}, {2, POSE_JUMP_RISE, 5, B::FreeAir}, {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    // Launches: frame 3 (70) or 1 holds while rising, the end loops at 5.
    {70, 70, 0, kLocked,
     {{{1, POSE_HIT_HIGH, 2, B::HurtAir}, {2, POSE_LAUNCHED, 4, B::HurtAir}, {1, POSE_LAUNCHED, 60, B::HurtAir},
       {2, POSE_FALLING, 6, B::HurtAir}}}},
    {71, 72, 0, kLocked,
     {{{1, POSE_HIT_HIGH, 2, B::HurtAir}, {1, POSE_LAUNCHED, 60, B::HurtAir}, {2, POSE_LAUNCHED, 4, B::HurtAir},
       {2, POSE_FALLING, 6, B::HurtAir}}}},
    {74, 74, 0, kLocked,
     {{{1, POSE_HIT_HIGH, 2, B::HurtAir}, {1, POSE_LAUNCHED, 60, B::HurtAir}, {2, POSE_LAUNCHED, 4, B::HurtAir},
       {2, POSE_FALLING, 6, B::HurtAir}}}},
    {145, 145, 0, kLocked,
     {{{1, POSE_GUARD_AIR, 2, B::HurtAir}, {1, POSE_LAUNCHED, 60, B::HurtAir}, {2, POSE_LAUNCHED, 4, B::HurtAir},
       {2, POSE_FALLING, 6, B::HurtAir}}}},
    // The knock-down bounce: 3 and 4 in the air (4 back to 3), 5 landed.
    {97, 97, 0, kLocked,
     {{{3, POSE_LYING, 3, B::Down}, {2, POSE_FALLING, 4, B::Tumble}, {1, POSE_LYING, 6, B::Down},
       {1, POSE_LYING, 10, B::Down}}}},
    // Rolls: launch entering 3, frames 7..10 repeat until the landing sets 11.
    {93, 94, 0, kLocked,
     {{{1, POSE_KNEEL, 2, B::Rising}, {2, POSE_ROLL, 2, B::Rising}, {8, POSE_ROLL, 3, B::Rising},
       {2, POSE_KNEEL, 3, B::Rising}}}},
    // Air recoveries: the end loops at 7 (180) and 5 (181).
    {180, 180, 0, 0,
     {{{6, POSE_ROLL, 3, B::BusyAir}, {1, POSE_JUMP_FALL, 4, B::FreeAir}, {1, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    {181, 181, 0, 0,
     {{{4, POSE_ROLL, 3, B::BusyAir}, {1, POSE_JUMP_FALL, 4, B::FreeAir}, {1, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    // Dashes: 200 bursts entering 3 and repeats from 5.
    {200, 200, kMovement, 0, {{{3, POSE_DASH, 2, B::Open}, {5, POSE_DASH, 3, B::Open}}}},
    // The back hop leaves in frame 2; 3 and 4 repeat in the air; 5 lands.
    kBackHop201,
    // Air dashes: the forward one hangs until frame 3, both loop their last frame.
    {202, 202, kMovement, 0,
     {{{3, POSE_DASH, 2, B::BusyAir}, {2, POSE_DASH, 3, B::BusyAir}, {4, POSE_DASH, 3, B::OpenAir},
       {1, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    {203, 203, kMovement, 0,
     {{{1, POSE_HOP_BACK, 2, B::BusyAir}, {4, POSE_HOP_BACK, 3, B::BusyAir}, {3, POSE_JUMP_FALL, 3, B::OpenAir},
       {1, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // High jumps: take-off leaving 1; 4 holds the rise; the last two repeat.
    {204, 206, kMovement, 0,
     {{{2, POSE_JUMP_CROUCH, 2, B::Busy}, {2, POSE_JUMP_RISE, 4, B::FreeAir}, {1, POSE_JUMP_RISE, 16, B::FreeAir},
       {3, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    {208, 208, kMovement, 0, {{{5, POSE_JUMP_FALL, 3, B::FreeAir}}}},
    // Body attacks. 300, 303 and 305 chain into the other normals.
    {300, 300, kNormal, kNormal,
     {{{2, POSE_WINDUP, 2, B::Busy}, {1, POSE_JAB, 2, B::Busy}, {1, POSE_JAB, 3, B::Open, &kJab},
       {1, POSE_JAB, 3, B::Open}, {1, POSE_STAND, 4, B::Open}}}},
    {301, 301, kNormal, kSpecial,
     {{{2, POSE_WINDUP, 3, B::Busy}, {1, POSE_KICK_HIGH, 4, B::Open, &kKick}, {1, POSE_KICK_HIGH, 4, B::Open},
       {2, POSE_STAND, 5, B::Open}}}},
    // 302 dashes entering 3 and strikes entering 5.
    {302, 302, kNormal, kSpecial,
     {{{3, POSE_WINDUP, 3, B::Busy}, {2, POSE_DASH, 4, B::Busy}, {1, POSE_JAB, 4, B::Open, &kHeavy},
       {1, POSE_STAND, 8, B::Open}}}},
    // Crouching jabs: each frame from 3 to 10 may hit again.
    {303, 303, kNormal, kNormal,
     {{{3, POSE_CROUCH, 2, B::BusyCrouch}, {8, POSE_CROUCH_JAB, 2, B::OpenCrouch, &kOwnLowJab},
       {2, POSE_CROUCH, 4, B::OpenCrouch}}}},
    // Rising kick: take-off entering 5, 11 holds until the landing sets 12.
    {304, 304, kNormal, kSpecial,
     {{{3, POSE_CROUCH, 3, B::BusyCrouch}, {2, POSE_CROUCH, 2, B::BusyCrouch}, {1, POSE_UPPERCUT, 2, B::BusyAir},
       {2, POSE_AIR_KICK, 3, B::OpenAir, &kRisingKick}, {3, POSE_JUMP_RISE, 4, B::OpenAir},
       {1, POSE_JUMP_FALL, 4, B::BusyAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy}}}},
    // Air jab: frames 2 and 3 play three times.
    {305, 305, kNormal, kNormal,
     {{{2, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_AIR_PUNCH, 2, B::OpenAir, &kLesserAirJab},
       {1, POSE_AIR_PUNCH, 3, B::OpenAir}, {1, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    {306, 306, kNormal, kSpecial,
     {{{2, POSE_WINDUP, 3, B::BusyAir}, {2, POSE_AIR_KICK, 4, B::OpenAir, &kLesserAirKick},
       {1, POSE_JUMP_FALL, 6, B::OpenAir}}}},
    // Jumping kicks: take-off entering 5, landing sets 11.
    {307, 307, kNormal, kSpecial,
     {{{4, POSE_WINDUP, 3, B::Busy}, {1, POSE_JUMP_CROUCH, 2, B::Busy}, {1, POSE_LEAP, 3, B::BusyAir},
       {2, POSE_AIR_KICK, 4, B::OpenAir, &kHopKick}, {2, POSE_JUMP_FALL, 4, B::OpenAir},
       {1, POSE_JUMP_FALL, 8, B::OpenAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy}}}},
    {308, 308, kNormal, kSpecial,
     {{{4, POSE_WINDUP, 3, B::Busy}, {1, POSE_JAB, 4, B::Open, &kOwnStraight}, {1, POSE_JAB, 5, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    // Leap: frame 2 flies until the landing sets 3; 5 on brakes.
    {309, 309, kNormal, kSpecial,
     {{{1, POSE_CROUCH, 3, B::BusyCrouch}, {1, POSE_LEAP, 3, B::Busy}, {1, POSE_LEAP, 40, B::OpenAir, &kLeap},
       {2, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_CROUCH, 4, B::BusyCrouch}, {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    // Dash punches: the burst entering 4.
    {310, 310, kNormal, kSpecial,
     {{{1, POSE_CROUCH, 3, B::Busy}, {2, POSE_WINDUP, 3, B::Busy}, {1, POSE_DASH, 2, B::Busy},
       {2, POSE_JAB, 4, B::Open, &kShortDashPunch}, {1, POSE_JAB, 5, B::Open}, {1, POSE_STAND, 6, B::Open}}}},
    {390, 390, kNormal, kSpecial,
     {{{1, POSE_DASH, 3, B::Busy}, {2, POSE_WINDUP, 3, B::Busy}, {1, POSE_DASH, 2, B::Busy},
       {2, POSE_JAB, 4, B::Open, &kDashStrike}, {1, POSE_JAB, 5, B::Open}, {1, POSE_STAND, 6, B::Open}}}},
    {391, 391, kNormal, kSpecial,
     {{{4, POSE_DASH, 3, B::Busy}, {1, POSE_JUMP_CROUCH, 2, B::Busy}, {1, POSE_LEAP, 3, B::BusyAir},
       {2, POSE_AIR_KICK, 5, B::OpenAir, &kHopKick}, {2, POSE_JUMP_FALL, 5, B::OpenAir},
       {1, POSE_JUMP_FALL, 10, B::OpenAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy}}}},
    {392, 392, kNormal, kNormal,
     {{{3, POSE_SLIDE, 2, B::BusyCrouch}, {8, POSE_CROUCH_JAB, 2, B::OpenCrouch, &kOwnLowJab},
       {2, POSE_CROUCH, 4, B::OpenCrouch}}}},
    // Slide: frames 3 and 4 twice.
    {393, 393, kNormal, kSpecial,
     {{{2, POSE_CROUCH, 2, B::BusyCrouch}, {1, POSE_SLIDE, 3, B::OpenCrouch},
       {2, POSE_SLIDE, 3, B::OpenCrouch, &kOwnSlide}, {1, POSE_SLIDE, 4, B::OpenCrouch},
       {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    // Shots. Volleys entering 8, again from 10 back to 8.
    {400, 400, kShotLevel, kSpecial,
     {{{8, POSE_WINDUP, 2, B::Busy}, {3, POSE_CAST_FRONT, 3, B::Busy}, {1, POSE_CAST_FRONT, 5, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {401, 401, kShotLevel, kSpecial,
     {{{8, POSE_WINDUP, 2, B::Busy}, {3, POSE_CAST_HIGH, 3, B::Busy}, {1, POSE_CAST_HIGH, 5, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    // Discs: the throw entering 3, frames 4 and 5 twice more.
    {402, 402, kShotLevel, kSpecial,
     {{{7, POSE_CAST_LOW, 3, B::BusyCrouch}, {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    {408, 408, kShotLevel, kSpecial,
     {{{7, POSE_CAST_LOW, 3, B::BusyCrouch}, {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    {414, 414, kShotLevel, kSpecial,
     {{{7, POSE_CAST_LOW, 3, B::BusyCrouch}, {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    // Air volleys: entering 4, again from 6 back to 4.
    {404, 404, kShotLevel, kSpecial,
     {{{4, POSE_WINDUP, 2, B::BusyAir}, {3, POSE_CAST_FRONT, 3, B::BusyAir}, {1, POSE_JUMP_FALL, 6, B::OpenAir}}}},
    {405, 405, kShotLevel, kSpecial,
     {{{4, POSE_WINDUP, 2, B::BusyAir}, {3, POSE_AIR_PUNCH, 3, B::BusyAir}, {1, POSE_JUMP_FALL, 6, B::OpenAir}}}},
    // Streams of needles and homing shots: entering 5 and 6, from 7 back to 5.
    {406, 406, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 3, B::Busy}, {3, POSE_CAST_FRONT, 3, B::Busy}, {1, POSE_CAST_FRONT, 5, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {407, 407, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 3, B::Busy}, {3, POSE_CAST_HIGH, 3, B::Busy}, {1, POSE_CAST_HIGH, 5, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {412, 412, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 3, B::Busy}, {3, POSE_CAST_FRONT, 3, B::Busy}, {1, POSE_CAST_FRONT, 5, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    // The same in the air: entering 4 and 5, from 6 back to 4; falling from 6.
    {410, 410, kShotLevel, kSpecial,
     {{{4, POSE_WINDUP, 2, B::BusyAir}, {3, POSE_CAST_FRONT, 3, B::BusyAir}, {1, POSE_JUMP_FALL, 5, B::OpenAir},
       {1, POSE_JUMP_FALL, 6, B::OpenAir}}}},
    {411, 411, kShotLevel, kSpecial,
     {{{4, POSE_WINDUP, 2, B::BusyAir}, {3, POSE_AIR_PUNCH, 3, B::BusyAir}, {1, POSE_JUMP_FALL, 5, B::OpenAir},
       {1, POSE_JUMP_FALL, 6, B::OpenAir}}}},
    {416, 416, kShotLevel, kSpecial,
     {{{4, POSE_WINDUP, 2, B::BusyAir}, {3, POSE_CAST_FRONT, 3, B::BusyAir}, {1, POSE_JUMP_FALL, 5, B::OpenAir},
       {1, POSE_JUMP_FALL, 6, B::OpenAir}}}},
    // Height-seeking shots: at the start of 6 (413), entering 3 (417).
    {413, 413, kShotLevel, kSpecial,
     {{{6, POSE_WINDUP, 3, B::Busy}, {1, POSE_CAST_HIGH, 4, B::Busy}, {1, POSE_STAND, 8, B::Open}}}},
    {417, 417, kShotLevel, kSpecial,
     {{{3, POSE_WINDUP, 3, B::BusyAir}, {1, POSE_CAST_FRONT, 4, B::BusyAir}, {1, POSE_JUMP_FALL, 8, B::OpenAir}}}},
    // Teleports: vanish in 1, nothing in 2, appear in 3; the dive of 500
    // (entering 6) repeats 7 and 8 until the landing sets 9.
    {500, 500, kSpecial, kCard,
     {{{1, POSE_STAND, 3, B::Busy}, {1, POSE_STAND, 8, B::Invulnerable}, {1, POSE_BLANK, 6, B::Vanished},
       {1, POSE_JUMP_FALL, 8, B::BusyAir}, {2, POSE_JUMP_RISE, 3, B::BusyAir},
       {3, POSE_AIR_KICK, 4, B::OpenAir, &kDive}, {1, POSE_JUMP_CROUCH, 6, B::Busy},
       {1, POSE_STAND, 6, B::Open}}}},
    {502, 502, kSpecial, kCard,
     {{{1, POSE_STAND, 3, B::Busy}, {1, POSE_STAND, 8, B::Invulnerable}, {1, POSE_BLANK, 6, B::Vanished},
       {1, POSE_JUMP_FALL, 8, B::BusyAir}, {2, POSE_JUMP_RISE, 3, B::BusyAir},
       {3, POSE_AIR_KICK, 4, B::OpenAir, &kDive}, {1, POSE_JUMP_CROUCH, 6, B::Busy},
       {1, POSE_STAND, 6, B::Open}}}},
    // 501 hops out of the vanish; 5 holds until the landing sets 6; 6 and 7 twice.
    {501, 501, kSpecial, kCard,
     {{{1, POSE_STAND, 3, B::Busy}, {1, POSE_STAND, 8, B::Invulnerable}, {1, POSE_BLANK, 6, B::Vanished},
       {1, POSE_LEAP, 8, B::BusyAir}, {1, POSE_LEAP, 4, B::BusyAir}, {1, POSE_JUMP_FALL, 30, B::BusyAir},
       {2, POSE_JAB, 4, B::Open, &kSlash}, {1, POSE_STAND, 5, B::Open}, {1, POSE_STAND, 6, B::Open}}}},
    // The air forms vanish in 2 and appear in 4.
    {503, 503, kSpecial, kCard,
     {{{2, POSE_JUMP_FALL, 3, B::BusyAir}, {1, POSE_JUMP_FALL, 8, B::Invulnerable},
       {1, POSE_BLANK, 6, B::Vanished}, {1, POSE_JUMP_FALL, 8, B::BusyAir}, {2, POSE_JUMP_RISE, 3, B::BusyAir},
       {3, POSE_AIR_KICK, 4, B::OpenAir, &kDive}, {1, POSE_JUMP_CROUCH, 6, B::Busy},
       {1, POSE_STAND, 6, B::Open}}}},
    {504, 504, kSpecial, kCard,
     {{{2, POSE_JUMP_FALL, 3, B::BusyAir}, {1, POSE_JUMP_FALL, 8, B::Invulnerable},
       {1, POSE_BLANK, 6, B::Vanished}, {1, POSE_LEAP, 8, B::BusyAir}, {1, POSE_LEAP, 4, B::BusyAir},
       {1, POSE_JUMP_FALL, 30, B::BusyAir}, {2, POSE_JAB, 4, B::Open, &kSlash}, {1, POSE_STAND, 5, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    // Rising attacks: the aura entering 4, take-off entering 5, 8 and 9
    // repeat until the landing sets 10.
    {506, 506, kSpecial, kCard,
     {{{1, POSE_CROUCH, 2, B::Busy}, {4, POSE_CROUCH, 2, B::Invulnerable},
       {3, POSE_UPPERCUT, 3, B::BusyAir, &kRising}, {2, POSE_JUMP_FALL, 4, B::BusyAir},
       {1, POSE_JUMP_CROUCH, 5, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    {507, 507, kSpecial, kCard,
     {{{1, POSE_CROUCH, 2, B::Busy}, {4, POSE_CROUCH, 2, B::Invulnerable},
       {3, POSE_UPPERCUT, 3, B::BusyAir, &kOwnRisingHigh}, {2, POSE_JUMP_FALL, 4, B::BusyAir},
       {1, POSE_JUMP_CROUCH, 5, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    // The stock move: its flash and blow entering 5. 596 cuts a guard.
    {594, 595, kStockLevel, kCard,
     {{{5, POSE_WINDUP, 3, B::Busy}, {2, POSE_JAB, 4, B::Open, &kShortStock}, {2, POSE_STAND, 7, B::Open}}}},
    {596, 596, kGuardCut, kCard,
     {{{5, POSE_WINDUP, 3, B::Invulnerable}, {2, POSE_JAB, 4, B::Open, &kShortStock}, {2, POSE_STAND, 7, B::Open}}}},
    // Streak fans: entering 8 on the ground, entering 3 in the air.
    {600, 601, kSpecial, kCard,
     {{{8, POSE_WINDUP, 2, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_CAST_FRONT, 6, B::Open},
       {1, POSE_STAND, 8, B::Open}}}},
    {602, 603, kSpecial, kCard,
     {{{3, POSE_WINDUP, 3, B::BusyAir}, {1, POSE_CAST_FRONT, 4, B::BusyAir}, {2, POSE_JUMP_FALL, 7, B::OpenAir}}}},
    // Homing volleys: at the start of 6 on the ground, entering 3 in the air.
    {604, 605, kSpecial, kCard,
     {{{6, POSE_WINDUP, 2, B::Busy}, {1, POSE_CAST_HIGH, 4, B::Busy}, {1, POSE_CAST_HIGH, 6, B::Open},
       {1, POSE_STAND, 8, B::Open}}}},
    {606, 607, kSpecial, kCard,
     {{{3, POSE_WINDUP, 3, B::BusyAir}, {1, POSE_CAST_HIGH, 4, B::BusyAir}, {2, POSE_JUMP_FALL, 7, B::OpenAir}}}},
    {608, 609, kSpecial, kCard,
     {{{6, POSE_WINDUP, 2, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_CAST_FRONT, 6, B::Open},
       {1, POSE_STAND, 8, B::Open}}}},
    {610, 611, kSpecial, kCard,
     {{{3, POSE_WINDUP, 3, B::BusyAir}, {1, POSE_CAST_FRONT, 4, B::BusyAir}, {2, POSE_JUMP_FALL, 7, B::OpenAir}}}},
    // Card attacks: the opening (700: entering 2), the rain of shots from
    // 10, 12 back to 10; 706 and 707 fall from 12 and land on 15.
    {700, 701, kCard, kCardEnd,
     {{{2, POSE_DECLARE, 3, B::Busy}, {1, POSE_DECLARE, 6, B::Busy}, {7, POSE_DECLARE, 3, B::Busy},
       {3, POSE_CAST_HIGH, 3, B::Busy}, {1, POSE_CAST_HIGH, 5, B::Busy}, {1, POSE_STAND, 8, B::Busy}}}},
    {706, 707, kCard, kCardEnd,
     {{{2, POSE_DECLARE, 3, B::BusyAir}, {1, POSE_DECLARE, 6, B::BusyAir}, {7, POSE_DECLARE, 3, B::BusyAir},
       {2, POSE_CAST_HIGH, 3, B::BusyAir}, {3, POSE_JUMP_FALL, 4, B::BusyAir}, {1, POSE_JUMP_CROUCH, 5, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    // The beam cards: opening at the start of 6, the beam entering 8, 12
    // back to 10 and 14 back to 12.
    {702, 703, kCard, kCardEnd,
     {{{6, POSE_DECLARE, 3, B::Busy}, {1, POSE_DECLARE, 6, B::Busy}, {1, POSE_WINDUP, 3, B::Busy},
       {1, POSE_CAST_FRONT, 4, B::Busy}, {6, POSE_CAST_FRONT, 3, B::Busy}, {1, POSE_STAND, 8, B::Busy}}}},
    // The orb cards: opening on the first update, the orb entering 7.
    {704, 705, kCard, kCardEnd,
     {{{1, POSE_DECLARE, 6, B::Busy}, {6, POSE_WINDUP, 3, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Busy},
       {5, POSE_CAST_FRONT, 3, B::Busy}, {1, POSE_STAND, 8, B::Busy}}}},
    // The story computer's cards.
    {720, 721, kCard, kCardEnd,
     {{{8, POSE_WINDUP, 2, B::Busy}, {3, POSE_CAST_FRONT, 3, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    {722, 723, kCard, kCardEnd,
     {{{4, POSE_WINDUP, 2, B::BusyAir}, {3, POSE_CAST_FRONT, 3, B::BusyAir}, {2, POSE_JUMP_FALL, 4, B::BusyAir},
       {1, POSE_JUMP_FALL, 6, B::BusyAir}}}},
    {731, 731, kCard, kCardEnd,
     {{{4, POSE_DECLARE, 3, B::Busy}, {1, POSE_DECLARE, 4, B::Busy}, {5, POSE_DECLARE, 3, B::Busy},
       {2, POSE_CAST_HIGH, 3, B::Busy}, {4, POSE_JUMP_FALL, 4, B::BusyAir}, {1, POSE_JUMP_CROUCH, 5, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    {735, 735, kCard, kCardEnd,
     {{{2, POSE_JUMP_CROUCH, 3, B::Busy}, {8, POSE_JUMP_RISE, 4, B::BusyAir}, {1, POSE_JUMP_FALL, 6, B::BusyAir}}}},
    {736, 736, kCard, kCardEnd,
     {{{2, POSE_JUMP_CROUCH, 3, B::Busy}, {6, POSE_HOP_BACK, 4, B::BusyAir}, {1, POSE_JUMP_FALL, 6, B::BusyAir}}}},
    {741, 741, kCard, kCardEnd,
     {{{8, POSE_DECLARE, 3, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Busy}, {6, POSE_CAST_FRONT, 3, B::Busy},
       {1, POSE_STAND, 8, B::Busy}}}},
    {751, 751, kCard, kCardEnd,
     {{{1, POSE_STAND, 3, B::Busy}, {1, POSE_STAND, 8, B::Invulnerable}, {1, POSE_BLANK, 6, B::Vanished},
       {1, POSE_JUMP_FALL, 8, B::BusyAir}, {3, POSE_JUMP_RISE, 3, B::BusyAir},
       {2, POSE_CAST_FRONT, 4, B::BusyAir}, {3, POSE_CAST_FRONT, 3, B::BusyAir},
       {2, POSE_JUMP_FALL, 4, B::BusyAir}, {1, POSE_JUMP_CROUCH, 5, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    {761, 761, kCard, kCardEnd,
     {{{7, POSE_WINDUP, 3, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_STAND, 8, B::Busy}}}},
    // Risen from a knock-out into the final card: the jump entering 3, the
    // declaration entering 15, then 15 on again and again.
    {771, 771, kCard, kCardEnd,
     {{{3, POSE_KNEEL, 3, B::Rising}, {10, POSE_JUMP_RISE, 3, B::Rising}, {2, POSE_DECLARE, 3, B::Rising},
       {3, POSE_DECLARE, 4, B::Busy}}}},
    {772, 772, kCard, kCardEnd, {{{3, POSE_DECLARE, 6, B::Busy}}}},
    // Declarations: 795's event entering 5, 9 back to 7; 796 rises from a
    // knock-out, event entering 20, 24 back to 22.
    Declaration795(5),
    {796, 796, kCard, kCardEnd,
     {{{10, POSE_LYING, 3, B::Rising}, {10, POSE_KNEEL, 3, B::Rising}, {2, POSE_DECLARE, 4, B::Rising},
       {3, POSE_DECLARE, 3, B::Rising}, {1, POSE_STAND, 6, B::Busy}}}},
};

// What the objects of the story computer's cards deal.
constexpr Hit kVolley{200, 0, kBullet | kMid, 0, 0, 200, 300, 20, 2, 8, 950, {-10, -10, 10, 10}};
constexpr Hit kTimedOrb{300, 1, kBullet | kMid, 0, 0, 300, 500, 30, 2, 10, 930, {-14, -14, 14, 14}};
constexpr Hit kWave{400, 1, kBullet | kLow, 0, 0, 300, 400, 30, 4, 10, 950, {-40, -24, 40, 0}};
constexpr Hit kBall{350, 1, kBullet | kMid, 0, 0, 300, 600, 30, 4, 10, 930, {-14, -14, 14, 14}};
constexpr Hit kHeavyOrb{150, 1, kBullet | kMid, 0, 0, 200, 300, 20, 2, 6, 980, {-30, -30, 30, 30}};
constexpr Hit kGiantOrb{150, 1, kBullet | kMid, 0, 0, 200, 300, 20, 2, 6, 980, {-90, -90, 90, 90}};

// The shots and objects of the fighter's moves and the common objects,
// 800..999, then those of the story computer's cards, 900..940; a shot's move
// level is its strength when it meets a shot.
constexpr ActionRow kObjectActions[] = {
    // Homing shots: they fly in their last flight frame and burst in the next.
    {800, 800, 2, 0,
     {{{2, TOVAN_ORB, 3, B::Shot, &kOrb}, {1, TOVAN_ORB, 200, B::Shot, &kOrb}, {1, TOVAN_ORB_BURST, 8, B::Visual}}}},
    {834, 834, 2, 0,
     {{{1, TOVAN_ORB, 4, B::Shot, &kFastOrb}, {1, TOVAN_ORB, 200, B::Shot, &kFastOrb},
       {1, TOVAN_ORB_BURST, 8, B::Visual}}}},
    // Streaks fly in frame 0 and stop in 1.
    {801, 802, 0, 0, {{{1, TOVAN_STREAK, 14, B::Visual}, {1, TOVAN_STREAK, 10, B::Visual}}}},
    {805, 805, 0, 0, {{{1, TOVAN_RING_SMALL, 6, B::Visual}, {1, TOVAN_RING_SMALL, 20, B::Visual}}}},
    {804, 804, 2, 0,
     {{{1, TOVAN_GROUND_RING, 4, B::Shot, &kRing}, {1, TOVAN_GROUND_RING, 30, B::Shot, &kRing},
       {1, TOVAN_GROUND_RING, 20, B::Visual}}}},
    {808, 808, 0, 0, {{{1, TOVAN_HAND_FLASH, 4, B::Visual}, {1, TOVAN_HAND_FLASH, 12, B::Visual}}}},
    {811, 811, 1, 0,
     {{{1, TOVAN_NEEDLE, 3, B::Shot, &kNeedle}, {1, TOVAN_NEEDLE, 120, B::Shot, &kNeedle},
       {1, TOVAN_NEEDLE, 8, B::Visual}}}},
    // Frame 2: struck and fading; 3: bounced off a guard.
    {827, 827, 1, 0,
     {{{1, TOVAN_NEEDLE, 3, B::Shot, &kBouncingNeedle}, {1, TOVAN_NEEDLE, 100, B::Shot, &kBouncingNeedle},
       {1, TOVAN_NEEDLE, 14, B::Visual}, {1, TOVAN_NEEDLE, 40, B::Visual}}}},
    // Frame 2 repeats while hits remain; 3 fades.
    {812, 812, 3, 0,
     {{{1, TOVAN_SEEKER, 3, B::Shot, &kSeeker}, {1, TOVAN_SEEKER, 20, B::Shot, &kSeeker},
       {1, TOVAN_SEEKER, 6, B::Shot, &kSeeker}, {1, TOVAN_ORB_BURST, 12, B::Visual}}}},
    {813, 813, 0, 0, {{{4, TOVAN_AURA, 4, B::Visual}}}},
    {824, 826, 3, 0,
     {{{1, TOVAN_DISC, 4, B::Shot, &kDisc}, {1, TOVAN_DISC, 10, B::Shot, &kDisc}, {1, TOVAN_DISC, 8, B::Shot, &kDisc},
       {1, TOVAN_DISC, 30, B::Visual}}}},
    {831, 831, 2, 0, {{{3, TOVAN_STREAK, 6, B::Shot, &kOrb}}}},
    {832, 832, 2, 0, {{{1, TOVAN_ORB, 4, B::Shot, &kOrb}, {1, TOVAN_ORB, 6, B::Shot, &kOrb}}}},
    {833, 833, 0, 0, {{{2, TOVAN_SPARK, 10, B::Visual}}}},
    // The rain cards' orbs: frame 0 spreads out, 1 flies (for 828..830 a
    // short pass, repeated, re-armed each time), 2 bursts.
    {807, 807, 2, 0,
     {{{1, TOVAN_CARD_ORB, 20, B::Shot}, {1, TOVAN_CARD_ORB, 200, B::Shot, &kCardOrb},
       {1, TOVAN_ORB_BURST, 26, B::Visual}}}},
    {809, 810, 2, 0,
     {{{1, TOVAN_CARD_ORB, 20, B::Shot}, {1, TOVAN_CARD_ORB, 200, B::Shot, &kCardOrb},
       {1, TOVAN_ORB_BURST, 26, B::Visual}}}},
    {828, 830, 2, 0,
     {{{1, TOVAN_CARD_ORB, 20, B::Shot}, {1, TOVAN_CARD_ORB, 8, B::Shot, &kHeavyCardOrb},
       {1, TOVAN_ORB_BURST, 14, B::Visual}}}},
    {821, 823, 1, 0, {{{1, TOVAN_SPARK, 5, B::Shot, &kTrailSpark}, {1, TOVAN_SPARK, 5, B::Shot, &kTrailSpark}}}},
    {950, 950, 1, 0, {{{2, TOVAN_STREAK, 40, B::Shot, &kRisingStreak}}}},
    // The burst screens: 0..5 open, 6 fades while the body comes out. The
    // bodies loop their first 10 (817) or 22 (820) frames, then fade in as
    // many more.
    {816, 816, 0, 0, {{{6, TOVAN_BURST_SCREEN, 3, B::Visual}, {1, TOVAN_BURST_SCREEN, 37, B::Visual}}}},
    {819, 819, 0, 0, {{{6, TOVAN_BURST_SCREEN, 3, B::Visual}, {1, TOVAN_BURST_SCREEN, 37, B::Visual}}}},
    {817, 817, 3, 0, {{{10, TOVAN_BURST, 2, B::Shot, &kBurst}, {10, TOVAN_BURST, 2, B::Visual}}}},
    {820, 820, 3, 0, {{{22, TOVAN_BURST, 1, B::Shot, &kWideBurst}, {22, TOVAN_BURST, 1, B::Visual}}}},
    // The beam: 0..26 open, 27..56 loop while the card holds, 57 flashes
    // and shrinks, 58 fades.
    {814, 814, 4, 0,
     {{{57, TOVAN_BEAM, 1, B::Shot, &kBeam}, {1, TOVAN_BEAM, 6, B::Visual}, {1, TOVAN_BEAM, 17, B::Visual}}}},
    {815, 815, 0, 0, {{{1, TOVAN_BEAM_FLASH, 4, B::Visual}, {1, TOVAN_BEAM_FLASH, 17, B::Visual}}}},
    // The large orb forms in 0..18, sets off entering 19 and loops 40..43.
    {818, 818, 5, 0, {{{44, TOVAN_LARGE_ORB, 2, B::Shot, &kLargeOrb}}}},
    // The hit-reaction effect holds 0 while its owner flies and 5 while it
    // lies, and leaves in 7.
    {951, 951, 0, 0,
     {{{1, TOVAN_DIZZY_STAR, 120, B::Visual}, {4, TOVAN_DIZZY_STAR, 4, B::Visual},
       {1, TOVAN_DIZZY_STAR, 240, B::Visual}, {1, TOVAN_DIZZY_STAR, 4, B::Visual},
       {1, TOVAN_DIZZY_STAR, 30, B::Visual}}}},
    {990, 991, 0, 0,
     {{{1, TOVAN_AURA_RING, 20, B::Visual}, {1, TOVAN_AURA_RING, 60, B::Visual}, {1, TOVAN_AURA_RING, 20, B::Visual}}}},
    {994, 994, 0, 0, {{{1, TOVAN_CARD_RING, 4, B::Visual}, {1, TOVAN_CARD_RING, 6, B::Visual}}}},
    // Sparks burst out in frame 0 and home in frame 1.
    {995, 995, 0, 0, {{{1, TOVAN_LARGE_SPARK, 16, B::Visual}, {1, TOVAN_LARGE_SPARK, 4, B::Visual}}}},
    {996, 996, 0, 0, {{{1, TOVAN_SPARK, 16, B::Visual}, {1, TOVAN_SPARK, 4, B::Visual}}}},
    // The card-time ring grows in, then loops frame 10.
    {997, 997, 0, 0, {{{10, TOVAN_CARD_RING, 2, B::Visual}, {1, TOVAN_CARD_RING, 6, B::Visual}}}},
    {998, 998, 0, 0, {{{1, TOVAN_GUARD_FLASH, 4, B::Visual}, {1, TOVAN_GUARD_FLASH, 12, B::Visual}}}},
    // The objects of the story computer's cards, 900..940.
    // Seeking orbs: slowing in 0, flying in 1, bursting in 2.
    {900, 905, 2, 0,
     {{{1, TOVAN_ORB, 30, B::Shot, &kTimedOrb}, {1, TOVAN_ORB, 250, B::Shot, &kTimedOrb},
       {1, TOVAN_ORB_BURST, 20, B::Visual}}}},
    // The wave's burst leaves the splitter entering 6, which sends the
    // crawling waves entering 1.
    {910, 910, 0, 0, {{{6, TOVAN_GROUND_RING, 3, B::Visual}, {1, TOVAN_GROUND_RING, 30, B::Visual}}}},
    {911, 911, 0, 0, {{{1, TOVAN_AURA, 4, B::Visual}, {1, TOVAN_AURA, 20, B::Visual}}}},
    {912, 912, 3, 0, {{{2, TOVAN_DISC, 6, B::Shot, &kWave}}}},
    // Volley shots: fast in 0, braking in 1, speeding up in 2, fading in 3.
    {913, 913, 1, 0,
     {{{1, TOVAN_NEEDLE, 4, B::Shot, &kVolley}, {1, TOVAN_NEEDLE, 20, B::Shot, &kVolley},
       {1, TOVAN_NEEDLE, 60, B::Shot, &kVolley}, {1, TOVAN_ORB_BURST, 10, B::Visual}}}},
    {927, 930, 1, 0,
     {{{1, TOVAN_NEEDLE, 4, B::Shot, &kVolley}, {1, TOVAN_NEEDLE, 30, B::Shot, &kVolley},
       {1, TOVAN_NEEDLE, 60, B::Shot, &kVolley}, {1, TOVAN_ORB_BURST, 10, B::Visual}}}},
    {940, 940, 1, 0,
     {{{1, TOVAN_NEEDLE, 4, B::Shot, &kVolley}, {1, TOVAN_NEEDLE, 30, B::Shot, &kVolley},
       {1, TOVAN_NEEDLE, 60, B::Shot, &kVolley}, {1, TOVAN_ORB_BURST, 10, B::Visual}}}},
    // The ball grows in from nothing in 1 and bounces until 1 ends.
    {916, 916, 2, 0, {{{1, TOVAN_ORB, 2, B::Visual}, {1, TOVAN_ORB, 250, B::Shot, &kBall}}}},
    // Heavy orbs gather for twenty frames, then roll, looping their last frame.
    {917, 917, 4, 0, {{{20, TOVAN_ORB, 3, B::Shot, &kHeavyOrb}, {8, TOVAN_ORB, 4, B::Shot, &kHeavyOrb}}}},
    {918, 918, 5, 0, {{{20, TOVAN_ORB, 3, B::Shot, &kGiantOrb}, {21, TOVAN_ORB, 4, B::Shot, &kGiantOrb}}}},
    // Satellites and their orbit loop from 1.
    {919, 919, 0, 0, {{{1, TOVAN_SEEKER, 4, B::Visual}, {1, TOVAN_SEEKER, 8, B::Visual}}}},
    {931, 932, 0, 0, {{{1, TOVAN_AURA_RING, 4, B::Visual}, {1, TOVAN_AURA_RING, 8, B::Visual}}}},
    {933, 933, 2, 0, {{{1, TOVAN_ORB, 10, B::Shot, &kTimedOrb}, {1, TOVAN_ORB, 30, B::Shot, &kTimedOrb}}}},
    {934, 934, 0, 0, {{{1, TOVAN_RING_SMALL, 4, B::Visual}, {1, TOVAN_RING_SMALL, 20, B::Visual}}}},
};

}  // namespace

constinit const FighterRows kTovanRows = {
    .palettes = {{
        {Argb(255, 40, 16, 16), PlaceholderColour(0), Argb(255, 150, 40, 40), Argb(255, 240, 200, 170),
         Argb(255, 255, 230, 120)},
        {Argb(255, 20, 20, 36), Argb(255, 210, 210, 220), Argb(255, 130, 130, 150), Argb(255, 240, 200, 170),
         Argb(255, 255, 120, 90)},
    }},
    .shots = kShots,
    .farPictures = {},
    .actions = kFighterActions,
    .objects = kObjectActions,
};

std::vector<PatternFileAction> TovanPatternActions() { return PlaceholderPatternActions(kTovanRows); }
