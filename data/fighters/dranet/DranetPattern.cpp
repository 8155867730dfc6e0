// Dranet's rows: a green figure in the third of the placeholder colours, her
// shots in pale jade light and her card objects in gold, and her animations.
//
// Each action has at least the frames her code counts on: the frame it
// spawns from, the frame a loop goes back to, the frame a landing sets. A
// frame she holds until an apex or a landing outlasts the flight, and one her
// code holds by sending the animation back lasts more than a tick (a tick is
// one of the game's 62.5 frames a second).
#include "data/fighters/dranet/DranetPattern.h"

#include "data/fighters/PlaceholderFighter.h"
#include "data/fighters/PlaceholderSharedRows.h"
#include "data/fighters/dranet/DranetPictures.h"

namespace {

using namespace pattern_rows;

constexpr uint32_t kLight = Argb(255, 150, 255, 190);
constexpr uint32_t kCore = Argb(255, 240, 255, 245);
constexpr uint32_t kDim = Argb(170, 110, 220, 160);

using L = ShotLook;

// Most are anchored at their middle; the streak starts just behind the
// object, the rain stands on it, the glow and the dust lie at the feet.
constexpr ShotPicture kShots[] = {
    {DRANET_SHOT, 24, 24, 12, 12, L::Orb, kLight, kCore},
    {DRANET_STORM_BOLT, 64, 32, 32, 16, L::Wave, kDim, kCore},
    {DRANET_HOVER, 24, 24, 12, 12, L::Gem, kLight, kCore},
    {DRANET_GLOW, 64, 64, 32, 48, L::Burst, kLight, kCore},
    {DRANET_REBOUND, 32, 16, 16, 8, L::Bullet, kLight, kCore},
    {DRANET_DRIFT, 32, 32, 16, 16, L::RingedOrb, kLight, kCore, kCardGold},
    {DRANET_FAN, 32, 12, 16, 6, L::Beam, kLight, kCore},
    {DRANET_SPINNER, 96, 96, 48, 48, L::CoreRing, kLight, kCore},
    {DRANET_STREAK, 64, 8, 8, 4, L::Beam, kDim, kCore},
    {DRANET_INDICATOR, 256, 256, 128, 128, L::Circle, Argb(140, 120, 255, 200), Argb(100, 220, 255, 230)},
    {DRANET_GAUGE, 64, 64, 32, 32, L::FlashRing, kCardGold, Argb(120, 255, 230, 140)},
    {DRANET_GUARD, 48, 96, 24, 48, L::Shield, Argb(90, 140, 230, 170), Argb(255, 200, 255, 220)},
    {DRANET_DEBRIS, 16, 16, 8, 8, L::Cross, kDim},
    {DRANET_DUST, 48, 24, 24, 24, L::Dust, Argb(180, 200, 200, 170)},
    {DRANET_SCATTER, 16, 16, 8, 8, L::Star, kLight, kCore},
    {DRANET_RAIN, 16, 64, 8, 64, L::Pillar, kDim, kCore},
    {DRANET_WANDER, 24, 24, 12, 12, L::HaloOrb, kLight, kCore},
    {DRANET_BURST, 20, 20, 10, 10, L::Orb, Argb(255, 200, 255, 160), kCore},
    {DRANET_HALT_SHOT, 28, 28, 14, 14, L::Spokes, kLight},
    {DRANET_CARD_SHOT, 24, 24, 12, 12, L::Bullet, kCardGold, kCore},
    {DRANET_CARD_BOLT, 20, 20, 10, 10, L::Orb, kCardGold, kCore},
    {DRANET_SMALL_ITEM, 12, 12, 6, 6, L::Glow, kCardGold},
    {DRANET_LARGE_ITEM, 24, 24, 12, 12, L::Gem, kCardGold, kCore},
    {DRANET_CARD_CIRCLE, 128, 128, 64, 64, L::Circle, kCardGold, Argb(160, 255, 210, 90)},
    {DRANET_AURA, 64, 128, 32, 64, L::Glow, Argb(160, 120, 230, 160)},
};
static_assert(ShotsInOrder(kShots, POSE_END, DRANET_SHOT_END));

// Her own blows besides the shared ones, in front of her feet (y upward is
// negative); her jab and straight reach far, as her hands throw light.
constexpr Hit kOwnJab{380, 0, kMid, 0, 0, 400, 500, 30, 8, 10, 900, {15, -130, 115, -100}};
constexpr Hit kOwnKick{650, 1, kMid, 0, 0, 500, 600, 40, 10, 12, 900, {20, -120, 100, -80}};
constexpr Hit kOwnLowKick{550, 1, kLow, 0, 0, 450, 500, 40, 9, 12, 900, {15, -40, 100, 0}};
constexpr Hit kOwnStraight{650, 1, kMid, 0, 0, 500, 600, 40, 9, 12, 900, {25, -130, 135, -95}};
constexpr Hit kLeapKick{750, 2, kHigh, 0, 0, 500, 700, 50, 10, 13, 900, {20, -100, 105, -30}};
constexpr Hit kLowHop{600, 1, kLow, 0, 0, 500, 500, 40, 10, 12, 900, {10, -40, 110, 0}};
constexpr Hit kRisingTwo{450, 1, kMid, 71, 0, 300, 900, 40, 8, 12, 920, {10, -170, 80, -60}};
constexpr Hit kDashLeap{500, 1, kHigh, 0, 0, 500, 600, 40, 8, 12, 920, {20, -110, 105, -40}};
constexpr Hit kDashRise{800, 2, kMid, 71, 71, 400, 1100, 60, 10, 14, 900, {10, -170, 80, -60}};
constexpr Hit kDashLow{650, 1, kLow, 72, 72, 300, 500, 50, 10, 13, 900, {10, -40, 110, 0}};
constexpr Hit kSpinner{250, 1, kMid, 71, 71, 300, 800, 30, 4, 8, 960, {-40, -180, 40, -40}};
constexpr Hit kStorm{150, 1, kMid, 0, 0, 300, 400, 20, 2, 6, 970, {-40, -160, 40, -20}};
// Shots, about their anchor.
constexpr Hit kShot{200, 0, kBullet | kMid, 0, 0, 250, 400, 20, 2, 8, 950, {-10, -10, 10, 10}};
constexpr Hit kHover{120, 0, kBullet | kMid, 0, 0, 200, 300, 20, 1, 6, 970, {-10, -10, 10, 10}};
constexpr Hit kRebound{250, 1, kBullet | kMid, 0, 0, 300, 400, 20, 2, 8, 950, {-12, -8, 12, 8}};
constexpr Hit kDrift{250, 1, kBullet | kMid, 0, 0, 300, 500, 30, 2, 8, 950, {-14, -14, 14, 14}};
constexpr Hit kFanShot{220, 0, kBullet | kMid, 0, 0, 250, 400, 20, 2, 8, 950, {-14, -6, 14, 6}};
constexpr Hit kScatter{150, 0, kBullet | kMid, 0, 0, 200, 300, 20, 1, 6, 970, {-8, -8, 8, 8}};
constexpr Hit kRain{200, 1, kBullet | kHigh, 0, 0, 200, 400, 20, 2, 8, 960, {-8, -64, 8, 0}};
constexpr Hit kWander{250, 1, kBullet | kMid, 0, 0, 300, 400, 20, 2, 8, 950, {-12, -12, 12, 12}};
constexpr Hit kBurst{200, 0, kBullet | kMid, 0, 0, 250, 400, 20, 2, 8, 950, {-10, -10, 10, 10}};
constexpr Hit kHaltShot{200, 1, kBullet | kMid, 0, 0, 250, 500, 20, 2, 8, 950, {-14, -14, 14, 14}};
constexpr Hit kCardShot{150, 0, kBullet | kMid, 0, 0, 200, 300, 20, 1, 6, 970, {-10, -10, 10, 10}};
constexpr Hit kCardBolt{150, 0, kBullet | kMid, 0, 0, 200, 300, 20, 1, 6, 970, {-10, -10, 10, 10}};

// The fighter's own actions, 0..799. Frame numbers in the comments are the
// ones the action code names.
constexpr ActionRow kFighterActions[] = {
    // Jumps: she leaves entering 2; 4 holds the rise until the apex sends it
    // to 5; the last two repeat. The high jumps up and back leave entering 3.
    {6, 8, 0, 0,
     {{{2, POSE_JUMP_CROUCH, 1, B::Busy}, {2, POSE_JUMP_RISE, 2, B::FreeAir}, {1, POSE_JUMP_RISE, 30, B::FreeAir},
       {1, POSE_JUMP_RISE, 6, B::FreeAir}, {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    {204, 204, kMovement, 0,
     {{{3, POSE_JUMP_CROUCH, 1, B::Busy}, {1, POSE_JUMP_RISE, 2, B::FreeAir}, {1, POSE_JUMP_RISE, 36, B::FreeAir},
       {1, POSE_JUMP_RISE, 6, B::FreeAir}, {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    {205, 205, kMovement, 0,
     {{{2, POSE_JUMP_CROUCH, 1, B::Busy}, {2, POSE_JUMP_RISE, 2, B::FreeAir}, {1, POSE_JUMP_RISE, 30, B::FreeAir},
       {1, POSE_JUMP_RISE, 6, B::FreeAir}, {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    {206, 206, kMovement, 0,
     {{{3, POSE_JUMP_CROUCH, 1, B::Busy}, {1, POSE_JUMP_RISE, 2, B::FreeAir}, {1, POSE_JUMP_RISE, 36, B::FreeAir},
       {1, POSE_JUMP_RISE, 6, B::FreeAir}, {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    // Airborne reactions: 70 holds 3 until the apex sends it to 4, the others
    // hold 1 and go to 2; at the end 5 and 6 repeat until the landing.
    {70, 70, 0, kLocked,
     {{{1, POSE_HIT_HIGH, 2, B::HurtAir}, {2, POSE_LAUNCHED, 3, B::HurtAir}, {1, POSE_LAUNCHED, 60, B::HurtAir},
       {1, POSE_FALLING, 4, B::HurtAir}, {2, POSE_FALLING, 6, B::HurtAir}}}},
    {71, 72, 0, kLocked,
     {{{1, POSE_HIT_HIGH, 2, B::HurtAir}, {1, POSE_LAUNCHED, 60, B::HurtAir}, {3, POSE_FALLING, 4, B::HurtAir},
       {2, POSE_FALLING, 6, B::HurtAir}}}},
    {74, 74, 0, kLocked,
     {{{1, POSE_HIT_HIGH, 2, B::HurtAir}, {1, POSE_LAUNCHED, 60, B::HurtAir}, {3, POSE_FALLING, 4, B::HurtAir},
       {2, POSE_FALLING, 6, B::HurtAir}}}},
    {145, 145, 0, kLocked,
     {{{1, POSE_GUARD_AIR, 2, B::HurtAir}, {1, POSE_LAUNCHED, 60, B::HurtAir}, {3, POSE_FALLING, 4, B::HurtAir},
       {2, POSE_FALLING, 6, B::HurtAir}}}},
    // Knocked down: 3 to 5 are the small bounce, the landing sets 6.
    {96, 97, 0, kLocked,
     {{{3, POSE_LYING, 3, B::Down}, {3, POSE_FALLING, 5, B::Tumble}, {2, POSE_LYING, 8, B::Down}}}},
    // Rolls: 93 leaves entering 4 and repeats 10 and 11 until the landing sets
    // 12; 94 leaves entering 6 and repeats 8 until it sets 9.
    {93, 93, 0, kLocked,
     {{{1, POSE_KNEEL, 2, B::Rising}, {3, POSE_ROLL, 2, B::Rising}, {6, POSE_ROLL, 3, B::Rising},
       {2, POSE_ROLL, 3, B::Rising}, {2, POSE_KNEEL, 3, B::Rising}}}},
    {94, 94, 0, kLocked,
     {{{1, POSE_KNEEL, 2, B::Rising}, {5, POSE_ROLL, 2, B::Rising}, {3, POSE_ROLL, 3, B::Rising},
       {2, POSE_KNEEL, 3, B::Rising}}}},
    // Air recoveries: the end loops at 8 (180) and 10 (181).
    kAirRecovery180,
    kAirRecovery181,
    // Dash: the burst entering 3, repeats from 4.
    {200, 200, kMovement, 0,
     {{{3, POSE_DASH, 2, B::Open}, {1, POSE_DASH, 2, B::Open}, {3, POSE_DASH, 3, B::Open}}}},
    // The back step: 50 entering 2, the hop entering 4; 5 repeats in the air
    // until the landing sets 6.
    {201, 201, kMovement, 0,
     {{{2, POSE_HOP_BACK, 2, B::Busy}, {2, POSE_HOP_BACK, 3, B::Busy}, {1, POSE_HOP_BACK, 3, B::BusyAir},
       {1, POSE_JUMP_FALL, 4, B::BusyAir}, {2, POSE_JUMP_CROUCH, 3, B::Free}}}},
    // Air dashes: the forward one hangs until 2, the back one until 3.
    {202, 202, kMovement, 0,
     {{{2, POSE_DASH, 2, B::BusyAir}, {4, POSE_DASH, 3, B::OpenAir}, {2, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    {203, 203, kMovement, 0,
     {{{3, POSE_HOP_BACK, 2, B::BusyAir}, {2, POSE_HOP_BACK, 3, B::BusyAir}, {2, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // The turn in the air: the end loops at 5.
    {208, 208, kMovement, 0, {{{4, POSE_JUMP_FALL, 2, B::FreeAir}, {2, POSE_JUMP_FALL, 5, B::FreeAir}}}},
    // Her close attacks: the jab and the low jab (300, 302) chain into her
    // other normals.
    {300, 300, kNormal, kNormal,
     {{{3, POSE_WINDUP, 2, B::Busy}, {1, POSE_JAB, 3, B::Open, &kOwnJab}, {1, POSE_JAB, 3, B::Open},
       {1, POSE_STAND, 4, B::Open}}}},
    {301, 301, kNormal, kSpecial,
     {{{4, POSE_WINDUP, 2, B::Busy}, {1, POSE_KICK_HIGH, 4, B::Open, &kOwnKick}, {1, POSE_KICK_HIGH, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {302, 302, kNormal, kNormal,
     {{{4, POSE_CROUCH, 2, B::BusyCrouch}, {1, POSE_CROUCH_JAB, 3, B::OpenCrouch, &kLowJab},
       {1, POSE_CROUCH_JAB, 3, B::OpenCrouch}, {1, POSE_CROUCH, 4, B::OpenCrouch}}}},
    {303, 303, kNormal, kSpecial,
     {{{4, POSE_CROUCH, 3, B::BusyCrouch}, {1, POSE_SLIDE, 4, B::OpenCrouch, &kOwnLowKick},
       {1, POSE_SLIDE, 4, B::OpenCrouch}, {1, POSE_CROUCH, 5, B::OpenCrouch}}}},
    // Air attacks: 304's blow entering 3, 305's entering 5.
    AirJab304(3),
    {305, 305, kNormal, kSpecial,
     {{{5, POSE_WINDUP, 2, B::BusyAir}, {1, POSE_AIR_KICK, 4, B::OpenAir, &kLesserAirKick},
       {1, POSE_AIR_KICK, 4, B::OpenAir}, {1, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // Forward A: the glow entering 3, the blow entering 4.
    {307, 307, kNormal, kSpecial,
     {{{3, POSE_WINDUP, 2, B::Busy}, {1, POSE_JAB, 2, B::Busy}, {1, POSE_JAB, 4, B::Open, &kOwnStraight},
       {1, POSE_JAB, 3, B::Open}, {1, POSE_STAND, 5, B::Open}}}},
    // The leaping kick leaves entering 2; 12 and 13 repeat in the air until
    // the landing sets 14.
    {308, 308, kNormal, kSpecial,
     {{{2, POSE_WINDUP, 2, B::Busy}, {5, POSE_LEAP, 2, B::BusyAir}, {3, POSE_AIR_KICK, 3, B::OpenAir, &kLeapKick},
       {2, POSE_AIR_KICK, 3, B::OpenAir}, {2, POSE_JUMP_FALL, 4, B::BusyAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy}}}},
    // 2N2B hops entering 3 and lands on 5 before 3 and 4 have run out.
    {309, 309, kNormal, kSpecial,
     {{{3, POSE_CROUCH, 2, B::BusyCrouch}, {2, POSE_SLIDE, 6, B::BusyAir, &kLowHop},
       {2, POSE_CROUCH, 5, B::OpenCrouch}}}},
    // 2N2A rises entering 6, hits again from 9, and lands on 12.
    {310, 310, kNormal, kSpecial,
     {{{3, POSE_WINDUP, 2, B::Busy}, {3, POSE_CROUCH, 2, B::Busy}, {2, POSE_UPPERCUT, 3, B::BusyAir, &kRisingTwo},
       {1, POSE_UPPERCUT, 4, B::BusyAir}, {3, POSE_UPPERCUT, 4, B::OpenAir, &kRisingTwo},
       {2, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 5, B::Open}}}},
    // Out of the dash.
    {390, 390, kNormal, kSpecial,
     {{{3, POSE_DASH, 2, B::Busy}, {1, POSE_JAB, 2, B::Busy}, {1, POSE_JAB, 4, B::Open, &kDashStrike},
       {1, POSE_JAB, 3, B::Open}, {1, POSE_STAND, 5, B::Open}}}},
    // Leaps entering 2, strikes entering 7 and again from 8; 12 and 13 repeat
    // in the air until the landing sets 14.
    {391, 391, kNormal, kSpecial,
     {{{2, POSE_DASH, 2, B::Busy}, {5, POSE_LEAP, 3, B::BusyAir}, {1, POSE_KICK_HIGH, 3, B::BusyAir, &kDashLeap},
       {4, POSE_AIR_KICK, 3, B::OpenAir, &kDashLeap}, {2, POSE_JUMP_FALL, 4, B::BusyAir},
       {2, POSE_JUMP_CROUCH, 4, B::Busy}}}},
    // Rises entering 6 and lands on 12 before 11 runs out.
    {392, 392, kNormal, kSpecial,
     {{{4, POSE_SLIDE, 2, B::BusyCrouch}, {2, POSE_SLIDE, 3, B::OpenCrouch, &kDashLow},
       {2, POSE_UPPERCUT, 3, B::BusyAir, &kDashRise}, {4, POSE_JUMP_RISE, 6, B::BusyAir},
       {2, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 5, B::Open}}}},
    {393, 393, kNormal, kSpecial,
     {{{4, POSE_SLIDE, 2, B::BusyCrouch}, {1, POSE_SLIDE, 4, B::OpenCrouch, &kDashLow},
       {1, POSE_SLIDE, 4, B::OpenCrouch}, {1, POSE_CROUCH, 5, B::OpenCrouch}}}},
    // Volleys: five, every second update, once past frame 5 (400, 411, 413)
    // or 4; the air ones put out their glow entering 4, and 404 and 405 hop
    // back entering 5.
    {400, 400, kShotLevel, kSpecial,
     {{{6, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_FRONT, 3, B::Busy}, {2, POSE_CAST_FRONT, 3, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {401, 401, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_HIGH, 3, B::Busy}, {2, POSE_CAST_HIGH, 3, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {402, 402, kShotLevel, kSpecial,
     {{{5, POSE_CAST_LOW, 2, B::BusyCrouch}, {2, POSE_CAST_LOW, 3, B::BusyCrouch},
       {2, POSE_CAST_LOW, 3, B::OpenCrouch}, {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    {404, 405, kShotLevel, kSpecial,
     {{{4, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_CAST_FRONT, 3, B::BusyAir}, {2, POSE_CAST_FRONT, 3, B::OpenAir},
       {2, POSE_JUMP_FALL, 5, B::OpenAir}}}},
    {411, 411, kShotLevel, kSpecial,
     {{{6, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_FRONT, 3, B::Busy}, {2, POSE_CAST_FRONT, 3, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {412, 412, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_HIGH, 3, B::Busy}, {2, POSE_CAST_HIGH, 3, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {413, 413, kShotLevel, kSpecial,
     {{{6, POSE_CAST_LOW, 2, B::BusyCrouch}, {2, POSE_CAST_LOW, 3, B::BusyCrouch},
       {2, POSE_CAST_LOW, 3, B::OpenCrouch}, {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    {414, 415, kShotLevel, kSpecial,
     {{{4, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_CAST_FRONT, 3, B::BusyAir}, {2, POSE_CAST_FRONT, 3, B::OpenAir},
       {2, POSE_JUMP_FALL, 5, B::OpenAir}}}},
    // Fans: all at once entering 6 (406, 408) or 5.
    kCast406At6,
    {407, 407, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::Busy}, {1, POSE_CAST_HIGH, 3, B::Busy}, {2, POSE_CAST_HIGH, 3, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {408, 408, kShotLevel, kSpecial,
     {{{6, POSE_CAST_LOW, 2, B::BusyCrouch}, {1, POSE_CAST_LOW, 3, B::BusyCrouch},
       {2, POSE_CAST_LOW, 3, B::OpenCrouch}, {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    {409, 410, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::BusyAir}, {1, POSE_CAST_FRONT, 3, B::BusyAir}, {2, POSE_CAST_FRONT, 3, B::OpenAir},
       {2, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // The halt bursts: entering 5.
    {416, 417, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_FRONT, 3, B::Busy}, {2, POSE_CAST_FRONT, 3, B::Open},
       {1, POSE_STAND, 4, B::Open}}}},
    {418, 418, kShotLevel, kSpecial,
     {{{5, POSE_CAST_LOW, 2, B::BusyCrouch}, {2, POSE_CAST_LOW, 3, B::BusyCrouch},
       {2, POSE_CAST_LOW, 3, B::OpenCrouch}, {1, POSE_CROUCH, 4, B::OpenCrouch}}}},
    {419, 420, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_CAST_FRONT, 3, B::BusyAir}, {2, POSE_CAST_FRONT, 3, B::OpenAir},
       {1, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // Spinners from the ground: the leap entering 7, the spinners entering 8,
    // 10 back to 8, 11 repeating until the landing sets 12.
    {500, 501, kSpecial, kCard,
     {{{3, POSE_CROUCH, 2, B::Busy}, {4, POSE_CROUCH, 2, B::Invulnerable}, {2, POSE_UPPERCUT, 3, B::BusyAir, &kSpinner},
       {1, POSE_UPPERCUT, 3, B::BusyAir, &kSpinner}, {1, POSE_JUMP_RISE, 4, B::BusyAir, &kSpinner},
       {1, POSE_JUMP_FALL, 4, B::BusyAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    // In the air: the spinners entering 2, 4 back to 2, falling in 4 and 5,
    // 5 repeating until the landing sets 6.
    {502, 503, kSpecial, kCard,
     {{{2, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_UPPERCUT, 3, B::BusyAir, &kSpinner},
       {1, POSE_UPPERCUT, 3, B::BusyAir, &kSpinner}, {1, POSE_JUMP_FALL, 4, B::BusyAir},
       {2, POSE_JUMP_CROUCH, 4, B::Busy}}}},
    // Vanishing dashes: dust from 2, she fades in 6 and 7 (8 back to 6),
    // dashes unseen in 8, appears falling in 9 and 10 (11 back to 9) and
    // lands on 11.
    {504, 506, kSpecial, kCard,
     {{{2, POSE_WINDUP, 2, B::Busy}, {4, POSE_CROUCH, 2, B::Busy}, {2, POSE_DECLARE, 3, B::Busy},
       {1, POSE_BLANK, 2, B::VanishedAir}, {2, POSE_JUMP_FALL, 4, B::BusyAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy},
       {1, POSE_STAND, 5, B::Open}}}},
    // The stock move: its flash and blow entering 6. 596 cuts a guard.
    {594, 595, kStockLevel, kCard,
     {{{6, POSE_WINDUP, 3, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Open, &kStock}, {2, POSE_STAND, 7, B::Open}}}},
    {596, 596, kGuardCut, kCard,
     {{{6, POSE_WINDUP, 3, B::Invulnerable}, {2, POSE_CAST_FRONT, 4, B::Open, &kStock},
       {2, POSE_STAND, 7, B::Open}}}},
    // Rebounding volleys: three, every third update once past frame 4.
    {600, 601, kSpecial, kCard,
     {{{5, POSE_WINDUP, 2, B::Busy}, {3, POSE_CAST_HIGH, 3, B::Busy}, {1, POSE_CAST_HIGH, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    // Spreads: entering 6 on the ground, entering 4 in the air (falling from
    // 5 on).
    {604, 604, kSpecial, kCard,
     {{{6, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_FRONT, 3, B::Busy}, {1, POSE_CAST_FRONT, 3, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {606, 606, kSpecial, kCard,
     {{{4, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_CAST_FRONT, 3, B::BusyAir}, {2, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    {607, 608, kSpecial, kCard,
     {{{6, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_FRONT, 3, B::Busy}, {1, POSE_CAST_FRONT, 3, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {609, 610, kSpecial, kCard,
     {{{4, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_CAST_FRONT, 3, B::BusyAir}, {2, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // Circling shots: the flash entering 3, a pair an update in 5 to 10, 11
    // back to 9 five times.
    {700, 701, kCard, kCardEnd,
     {{{3, POSE_DECLARE, 3, B::Busy}, {2, POSE_DECLARE, 4, B::Busy}, {4, POSE_CAST_HIGH, 4, B::Busy},
       {2, POSE_CAST_HIGH, 6, B::Busy}, {1, POSE_CAST_HIGH, 6, B::Busy}, {1, POSE_STAND, 8, B::Busy}}}},
    // Shot storms: the flash entering 4, the hop entering 13, volleys entering
    // 15 to 23 on odd frames, 23 back to 15; falling from 24, 32 and 33
    // repeating until the landing sets 34.
    {702, 703, kCard, kCardEnd,
     {{{4, POSE_DECLARE, 3, B::Busy}, {9, POSE_DECLARE, 2, B::Busy}, {2, POSE_LEAP, 2, B::BusyAir},
       {9, POSE_CAST_FRONT, 2, B::BusyAir, &kStorm}, {8, POSE_JUMP_FALL, 3, B::BusyAir},
       {2, POSE_JUMP_FALL, 4, B::BusyAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // Time cards: 3 and 4 again before the flash entering 5, 11 back to 9
    // four times.
    {704, 707, kCard, kCardEnd,
     {{{3, POSE_DECLARE, 3, B::Busy}, {2, POSE_DECLARE, 3, B::Busy}, {4, POSE_CAST_HIGH, 4, B::Busy},
       {2, POSE_CAST_HIGH, 4, B::Busy}, {1, POSE_CAST_HIGH, 4, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // The story computer's cards. 741: volleys in 5 to 10, 11 back to 9 while
    // volleys are left, then 13 back to 11 twelve times.
    {741, 741, kCard, kCardEnd,
     {{{4, POSE_DECLARE, 3, B::Busy}, {1, POSE_DECLARE, 3, B::Busy}, {4, POSE_CAST_HIGH, 4, B::Busy},
       {2, POSE_CAST_HIGH, 4, B::Busy}, {2, POSE_CAST_HIGH, 4, B::Busy}, {1, POSE_STAND, 4, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    // 742: fades in 6 and 7 (8 back to 6), jumps unseen in 8, hangs from 9 to
    // 13, the ring in 11 to 16, falls from 14 (17 back to 15, 19 back to 17)
    // until the landing sets 19.
    {742, 742, kCard, kCardEnd,
     {{{2, POSE_WINDUP, 2, B::Busy}, {4, POSE_CROUCH, 2, B::Busy}, {2, POSE_DECLARE, 3, B::Busy},
       {1, POSE_BLANK, 3, B::VanishedAir}, {2, POSE_JUMP_RISE, 3, B::BusyAir}, {3, POSE_CAST_HIGH, 3, B::BusyAir},
       {5, POSE_JUMP_FALL, 3, B::BusyAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // 763: fades in 6 and 7 (8 back to 6), dashes unseen in 8, falls from 9
    // (13 back to 11) until the landing sets 13.
    {763, 763, kCard, kCardEnd,
     {{{2, POSE_WINDUP, 2, B::Busy}, {4, POSE_CROUCH, 2, B::Busy}, {2, POSE_DECLARE, 4, B::Busy},
       {1, POSE_BLANK, 3, B::VanishedAir}, {4, POSE_JUMP_FALL, 3, B::BusyAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy}}}},
    // 761: 3 and 4 again before the halt entering 5; shots at the start of 9
    // and 10, 11 back to 9, then 13 back to 11.
    {761, 761, kCard, kCardEnd,
     {{{3, POSE_DECLARE, 3, B::Busy}, {2, POSE_DECLARE, 3, B::Busy}, {4, POSE_CAST_HIGH, 3, B::Busy},
       {2, POSE_CAST_HIGH, 4, B::Busy}, {2, POSE_CAST_HIGH, 4, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // The levels that judge the story computer's rising ring and sweep;
    // nothing starts these two.
    {751, 752, kCard, kCardEnd, {{{2, POSE_DECLARE, 3, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // 770: jumps entering 2, the ring entering 5, rising to 12, falling in 13
    // and 14 until the landing sets 15.
    {770, 770, kCard, kCardEnd,
     {{{2, POSE_CROUCH, 2, B::Busy}, {3, POSE_JUMP_RISE, 3, B::BusyAir}, {8, POSE_CAST_HIGH, 4, B::BusyAir},
       {2, POSE_JUMP_FALL, 40, B::BusyAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // 771: hops entering 6, aims entering 7, a shot at the start of 7 and 8,
    // 9 back to 7; falls in 9 and 10 until the landing sets 11.
    {771, 771, kCard, kCardEnd,
     {{{6, POSE_WINDUP, 2, B::Busy}, {1, POSE_JUMP_RISE, 2, B::BusyAir}, {2, POSE_CAST_FRONT, 2, B::BusyAir},
       {2, POSE_JUMP_FALL, 30, B::BusyAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // Declarations: 795's event entering 5, 11 back to 9; 796 rises from a
    // knock-out, event entering 16, 21 back to 19.
    {795, 795, kCard, kCardEnd,
     {{{5, POSE_DECLARE, 3, B::Busy}, {4, POSE_DECLARE, 4, B::Busy}, {2, POSE_DECLARE, 3, B::Busy},
       {1, POSE_DECLARE, 3, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    {796, 796, kCard, kCardEnd,
     {{{10, POSE_LYING, 3, B::Rising}, {6, POSE_KNEEL, 3, B::Rising}, {3, POSE_DECLARE, 4, B::Rising},
       {2, POSE_DECLARE, 3, B::Rising}, {1, POSE_DECLARE, 3, B::Rising}, {1, POSE_STAND, 6, B::Busy}}}},
};

// Her shots and objects and the common objects, 800..998; a shot's move
// level is its strength when it meets a shot. Frames the object code holds
// by sending the animation back last more than a tick.
constexpr ActionRow kObjectActions[] = {
    // The volleys' shot flies in 0 to 3 (4 back to 0); 6 and 7 break.
    {800, 800, 1, 0,
     {{{4, DRANET_SHOT, 2, B::Shot, &kShot}, {2, DRANET_SHOT, 2, B::Visual}, {2, DRANET_SHOT, 3, B::Visual}}}},
    {801, 802, 0, 0, {{{6, DRANET_STORM_BOLT, 3, B::Visual}}}},
    // Circling shots: unseen in 0, spinning out in 1, flying from 2 on.
    {803, 803, 1, 0,
     {{{1, DRANET_HOVER, 8, B::Visual}, {1, DRANET_HOVER, 12, B::Visual}, {2, DRANET_HOVER, 4, B::Shot, &kHover}}}},
    {804, 804, 0, 0, {{{3, DRANET_GLOW, 3, B::Visual}}}},
    // Rebounding shots fly in 0 and break in 1.
    {805, 806, 1, 0, {{{1, DRANET_REBOUND, 240, B::Shot, &kRebound}, {1, DRANET_REBOUND, 30, B::Visual}}}},
    // The drifting shot: drifts in 0, spins in 1, flies in 2, breaks in 3.
    {807, 807, 2, 0,
     {{{1, DRANET_DRIFT, 250, B::Shot, &kDrift}, {1, DRANET_DRIFT, 20, B::Shot}, {1, DRANET_DRIFT, 200, B::Shot, &kDrift},
       {1, DRANET_DRIFT, 30, B::Visual}}}},
    // The fans' shot waits in 0 and flies in 1.
    {808, 808, 1, 0, {{{1, DRANET_FAN, 6, B::Shot, &kFanShot}, {1, DRANET_FAN, 120, B::Shot, &kFanShot}}}},
    // Spinners: 1 holds while she holds the pose, 2 on fade.
    {809, 810, 0, 0,
     {{{1, DRANET_SPINNER, 1, B::Visual}, {1, DRANET_SPINNER, 4, B::Visual}, {3, DRANET_SPINNER, 7, B::Visual}}}},
    // The double circling shots: unseen in 0, spinning out in 1, out and back
    // in 2 to 5, homing in 6 to 9.
    {811, 811, 1, 0,
     {{{1, DRANET_HOVER, 8, B::Visual}, {1, DRANET_HOVER, 12, B::Visual}, {4, DRANET_HOVER, 1, B::Shot},
       {4, DRANET_HOVER, 1, B::Shot, &kHover}}}},
    {812, 812, 0, 0, {{{2, DRANET_STREAK, 2, B::Visual}}}},
    {813, 813, 0, 0, {{{3, DRANET_SHOT, 2, B::Visual}}}},
    // The signs of the time effects loop 1 until they have faded.
    {814, 814, 0, 0, {{{1, DRANET_INDICATOR, 2, B::Visual}, {1, DRANET_INDICATOR, 8, B::Visual}}}},
    {816, 816, 0, 0, {{{1, DRANET_INDICATOR, 2, B::Visual}, {1, DRANET_INDICATOR, 8, B::Visual}}}},
    // Their gauges fade in through 1, hold 2 (3 back to 2) and end on 3.
    {815, 815, 0, 0,
     {{{1, DRANET_GAUGE, 1, B::Visual}, {1, DRANET_GAUGE, 40, B::Visual}, {1, DRANET_GAUGE, 8, B::Visual},
       {1, DRANET_GAUGE, 2, B::Visual}}}},
    {818, 818, 0, 0,
     {{{1, DRANET_GAUGE, 1, B::Visual}, {1, DRANET_GAUGE, 40, B::Visual}, {1, DRANET_GAUGE, 8, B::Visual},
       {1, DRANET_GAUGE, 2, B::Visual}}}},
    // The guard effect: 0 holds through the guard, 1 on fade.
    {817, 817, 0, 0, {{{1, DRANET_GUARD, 60, B::Visual}, {3, DRANET_GUARD, 3, B::Visual}}}},
    {819, 823, 0, 0, {{{3, DRANET_GLOW, 3, B::Visual}}}},
    {824, 829, 0, 0, {{{6, DRANET_DEBRIS, 4, B::Visual}}}},
    {830, 830, 0, 0, {{{4, DRANET_DUST, 4, B::Visual}}}},
    // The storms' scattering shots: 1 on again at each wrap.
    {831, 832, 1, 0, {{{1, DRANET_SCATTER, 2, B::Shot, &kScatter}, {2, DRANET_SCATTER, 3, B::Shot, &kScatter}}}},
    {833, 833, 1, 0, {{{1, DRANET_RAIN, 10, B::Shot}, {2, DRANET_RAIN, 20, B::Shot, &kRain}}}},
    // The wandering shot: 1 to 4 again and again (5 back to 1); 5 breaks.
    {834, 834, 1, 0,
     {{{1, DRANET_WANDER, 2, B::Shot, &kWander}, {4, DRANET_WANDER, 3, B::Shot, &kWander},
       {1, DRANET_WANDER, 30, B::Visual}}}},
    {835, 835, 0, 0, {{{3, DRANET_BURST, 3, B::Visual}}}},
    // The halt bursts' shot: leaves in 0 and 1, flies 2 to 5 (6 back to 2);
    // 7 breaks.
    {836, 836, 1, 0,
     {{{2, DRANET_BURST, 2, B::Shot}, {4, DRANET_BURST, 3, B::Shot, &kBurst}, {1, DRANET_BURST, 2, B::Visual},
       {1, DRANET_BURST, 30, B::Visual}}}},
    // 236A and 236B: fly in 0 and 1, halt in 2, fly again in 3, scatter in 4.
    {838, 839, 1, 0,
     {{{2, DRANET_HALT_SHOT, 4, B::Shot, &kHaltShot}, {1, DRANET_HALT_SHOT, 20, B::Shot, &kHaltShot},
       {1, DRANET_HALT_SHOT, 60, B::Shot, &kHaltShot}, {1, DRANET_HALT_SHOT, 30, B::Visual}}}},
    // The story computer's shots: the hovering ones as 803; the sweeps and
    // rings fly in 1 and break in 2; the falling ones fly 1 to 4 (5 back to
    // 1) and fade in 6.
    {903, 903, 1, 0,
     {{{1, DRANET_HOVER, 8, B::Visual}, {1, DRANET_HOVER, 12, B::Visual}, {2, DRANET_HOVER, 4, B::Shot, &kHover}}}},
    {904, 905, 1, 0,
     {{{1, DRANET_CARD_SHOT, 2, B::Shot, &kCardShot}, {1, DRANET_CARD_SHOT, 240, B::Shot, &kCardShot},
       {1, DRANET_CARD_SHOT, 30, B::Visual}}}},
    {906, 907, 1, 0,
     {{{1, DRANET_CARD_BOLT, 2, B::Shot, &kCardBolt}, {4, DRANET_CARD_BOLT, 3, B::Shot, &kCardBolt},
       {1, DRANET_CARD_BOLT, 2, B::Visual}, {1, DRANET_CARD_BOLT, 30, B::Visual}}}},
    // Point items scatter in 0 and home in 1.
    {995, 995, 0, 0, {{{1, DRANET_LARGE_ITEM, 16, B::Visual}, {1, DRANET_LARGE_ITEM, 4, B::Visual}}}},
    {996, 996, 0, 0, {{{1, DRANET_SMALL_ITEM, 16, B::Visual}, {1, DRANET_SMALL_ITEM, 4, B::Visual}}}},
    // The card object opens in 0 to 39, then loops frame 40.
    {997, 997, 0, 0, {{{40, DRANET_CARD_CIRCLE, 1, B::Visual}, {1, DRANET_CARD_CIRCLE, 6, B::Visual}}}},
    // The spirit charge's aura: it plays on and on.
    {998, 998, 0, 0, {{{3, DRANET_AURA, 6, B::Visual}}}},
};

}  // namespace

constinit const FighterRows kDranetRows = {
    .palettes = {{
        {Argb(255, 12, 40, 20), PlaceholderColour(2), Argb(255, 30, 110, 50), Argb(255, 245, 215, 190),
         Argb(255, 180, 255, 140)},
        {Argb(255, 30, 48, 36), Argb(255, 200, 240, 210), Argb(255, 130, 170, 140), Argb(255, 245, 215, 190),
         Argb(255, 255, 240, 140)},
    }},
    .shots = kShots,
    .farPictures = {},
    .actions = kFighterActions,
    .objects = kObjectActions,
};

std::vector<PatternFileAction> DranetPatternActions() { return PlaceholderPatternActions(kDranetRows); }
