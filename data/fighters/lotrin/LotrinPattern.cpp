// Lotrin's rows: a bronze figure in the eleventh of the placeholder colours,
// its shots in amber light and its card objects in gold, and its animations.
//
// Each action has at least the frames its code counts on: the frame it
// spawns from, the frame a loop goes back to, the frame a landing sets. A
// frame it holds until an apex or a landing outlasts the flight, and one its
// code holds by sending the animation back lasts more than a tick (a tick is
// one of the game's 62.5 frames a second).
#include "data/fighters/lotrin/LotrinPattern.h"

#include "data/fighters/PlaceholderFighter.h"
#include "data/fighters/PlaceholderSharedRows.h"
#include "data/fighters/lotrin/LotrinPictures.h"

namespace {

using namespace pattern_rows;

constexpr uint32_t kAmber = Argb(255, 255, 190, 90);
constexpr uint32_t kCore = Argb(255, 255, 245, 220);
constexpr uint32_t kDim = Argb(170, 230, 150, 70);

using L = ShotLook;

// Most are anchored at their middle; the wave and the ground burst stand on
// the floor, the trail hangs at the air attack's foot.
constexpr ShotPicture kShots[] = {
    {LOTRIN_BLAST, 64, 64, 32, 32, L::Blast, kAmber, kCore},
    {LOTRIN_BALL, 48, 48, 24, 24, L::Orb, Argb(255, 140, 180, 255), kCore},
    {LOTRIN_RING, 96, 96, 48, 48, L::Ring, kAmber},
    {LOTRIN_ROLLER, 64, 64, 32, 32, L::Burst, kAmber, kCore},
    {LOTRIN_SPARK, 32, 32, 16, 16, L::Star, kAmber, kCore},
    {LOTRIN_SHOT, 32, 12, 16, 6, L::Bullet, kAmber, kCore},
    {LOTRIN_PUFF, 24, 24, 12, 12, L::Glow, kDim},
    {LOTRIN_WAVE, 48, 96, 24, 96, L::Wall, kAmber, kDim},
    {LOTRIN_GROUND_BURST, 96, 48, 48, 48, L::Fountain, kAmber, kCore},
    {LOTRIN_FLASH, 64, 64, 32, 32, L::FlashRing, kAmber, Argb(120, 255, 220, 160)},
    {LOTRIN_RIDER, 64, 96, 32, 96, L::Pillar, kDim, kCore},
    {LOTRIN_TRAIL, 48, 48, 24, 24, L::Gem, kAmber, kCore},
    {LOTRIN_CARD_HOLD, 64, 64, 32, 32, L::Shield, kCardGold, Argb(255, 255, 240, 200)},
    {LOTRIN_CARD_RING, 128, 128, 64, 64, L::CoreRing, kCardGold, kCore},
    {LOTRIN_CARD_SHOT, 64, 64, 32, 32, L::RingedOrb, kCardGold, kCore, kAmber},
    {LOTRIN_SATELLITE, 32, 32, 16, 16, L::HaloOrb, kCardGold, kCore},
    {LOTRIN_SMALL_SHARD, 12, 12, 6, 6, L::Glow, kCardGold},
    {LOTRIN_LARGE_SHARD, 24, 24, 12, 12, L::Gem, kCardGold, kCore},
    {LOTRIN_CARD_CIRCLE, 128, 128, 64, 64, L::Circle, kCardGold, Argb(160, 255, 210, 90)},
    {LOTRIN_GUARD, 48, 96, 24, 48, L::Shield, Argb(90, 230, 170, 110), Argb(255, 255, 230, 190)},
};
static_assert(ShotsInOrder(kShots, POSE_END, LOTRIN_SHOT_END));

// Its own blows besides the shared ones, in front of its feet (y upward is
// negative).
constexpr Hit kOwnJab{350, 0, kMid, 0, 0, 400, 500, 30, 8, 10, 900, {15, -130, 110, -100}};
constexpr Hit kChain{450, 1, kMid, 0, 0, 450, 500, 30, 8, 11, 920, {15, -130, 115, -90}};
constexpr Hit kOwnStraight{650, 1, kMid, 0, 0, 600, 600, 40, 10, 12, 900, {20, -130, 125, -90}};
constexpr Hit kOwnLowJab{220, 0, kLow, 0, 0, 300, 400, 20, 6, 8, 950, {15, -45, 90, -5}};
constexpr Hit kOwnLowKick{550, 1, kLow, 0, 0, 450, 500, 40, 9, 12, 900, {15, -40, 105, 0}};
constexpr Hit kOwnKick{700, 1, kMid, 0, 0, 500, 600, 40, 10, 12, 900, {20, -120, 110, -70}};
constexpr Hit kSweep{650, 1, kLow, 0, 0, 400, 500, 40, 10, 12, 900, {10, -40, 120, 0}};
constexpr Hit kRush{800, 2, kMid, 0, 0, 800, 700, 50, 10, 14, 900, {20, -130, 120, -60}};
constexpr Hit kUppercut{900, 2, kMid, 71, 71, 400, 1100, 60, 12, 15, 880, {10, -170, 90, -60}};
constexpr Hit kOwnAirKick{450, 1, kHigh, 0, 0, 400, 600, 40, 8, 11, 920, {15, -85, 100, -20}};
constexpr Hit kAirSlash{600, 1, kHigh, 0, 0, 450, 600, 40, 9, 12, 900, {20, -110, 100, -40}};
constexpr Hit kOwnDashStrike{800, 2, kMid, 0, 0, 800, 600, 50, 10, 14, 900, {20, -125, 120, -85}};
constexpr Hit kDashLow{650, 1, kLow, 72, 72, 300, 500, 50, 10, 13, 900, {10, -40, 115, 0}};
constexpr Hit kRushStep{300, 1, kMid, 0, 0, 300, 400, 20, 4, 8, 950, {20, -130, 110, -40}};
constexpr Hit kOwnRising{400, 1, kMid, 71, 71, 300, 1000, 40, 6, 10, 940, {-20, -190, 90, -40}};
constexpr Hit kPillar{900, 2, kMid, 71, 71, 300, 1200, 60, 12, 16, 880, {20, -220, 110, -120}};
constexpr Hit kCardRise{120, 1, kMid, 71, 71, 200, 700, 30, 2, 6, 980, {-40, -200, 60, -40}};
constexpr Hit kGrab{300, 2, kMid, 71, 71, 200, 600, 80, 10, 20, 950, {10, -140, 90, -40}};
constexpr Hit kSlam{600, 2, kMid, 71, 71, 300, 900, 80, 10, 16, 920, {10, -160, 110, -40}};
// Shots and objects, about their anchor.
constexpr Hit kBlast{600, 1, kBullet | kMid, 0, 0, 500, 500, 30, 6, 10, 920, {-30, -30, 30, 30}};
constexpr Hit kBall{250, 1, kBullet | kMid, 0, 0, 300, 500, 20, 3, 8, 950, {-20, -20, 20, 20}};
constexpr Hit kRoller{150, 0, kBullet | kMid, 0, 0, 200, 300, 20, 2, 6, 970, {-28, -28, 28, 28}};
constexpr Hit kFanShot{200, 0, kBullet | kMid, 0, 0, 250, 400, 20, 2, 8, 950, {-14, -6, 14, 6}};
constexpr Hit kPuff{60, 0, kBullet | kMid, 0, 0, 100, 200, 10, 1, 4, 990, {-8, -8, 8, 8}};
constexpr Hit kWave{220, 1, kBullet | kLow, 0, 0, 300, 400, 20, 2, 8, 950, {-20, -90, 20, 0}};
constexpr Hit kFlash{180, 0, kBullet | kMid, 0, 0, 200, 300, 20, 2, 6, 960, {-24, -24, 24, 24}};
constexpr Hit kGroundBlast{700, 2, kBullet | kLow, 72, 72, 300, 900, 40, 8, 12, 900, {-48, -40, 48, 0}};
constexpr Hit kCardShot{180, 1, kBullet | kMid, 0, 0, 250, 400, 20, 1, 6, 970, {-26, -26, 26, 26}};

// The fighter's own actions, 0..799. Frame numbers in the comments are the
// ones the action code names.
constexpr ActionRow kFighterActions[] = {
    // Jumps: it leaves entering 2; 3 holds the rise; the last two repeat.
    {6, 8, 0, 0,
     {{{2, POSE_JUMP_CROUCH, 1, B::Busy}, {1, POSE_JUMP_RISE, 2, B::FreeAir}, {1, POSE_JUMP_RISE, 30, B::FreeAir},
       {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    // High jumps: leave entering 2; 204 and 205 hold 3 until the apex sends
    // them to 4.
    {204, 206, kMovement, 0,
     {{{2, POSE_JUMP_CROUCH, 1, B::Busy}, {1, POSE_JUMP_RISE, 2, B::FreeAir}, {1, POSE_JUMP_RISE, 40, B::FreeAir},
       {1, POSE_JUMP_RISE, 6, B::FreeAir}, {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    // Airborne reactions: 2 holds the rise until the apex sends it to 3; at
    // the end 70 repeats 5 and 6, the others 6.
    {70, 72, 0, kLocked,
     {{{1, POSE_HIT_HIGH, 2, B::HurtAir}, {1, POSE_LAUNCHED, 3, B::HurtAir}, {1, POSE_LAUNCHED, 60, B::HurtAir},
       {1, POSE_LAUNCHED, 4, B::HurtAir}, {1, POSE_FALLING, 4, B::HurtAir}, {2, POSE_FALLING, 6, B::HurtAir}}}},
    {74, 74, 0, kLocked,
     {{{1, POSE_HIT_HIGH, 2, B::HurtAir}, {1, POSE_LAUNCHED, 3, B::HurtAir}, {1, POSE_LAUNCHED, 60, B::HurtAir},
       {1, POSE_LAUNCHED, 4, B::HurtAir}, {1, POSE_FALLING, 4, B::HurtAir}, {2, POSE_FALLING, 6, B::HurtAir}}}},
    {145, 145, 0, kLocked,
     {{{1, POSE_GUARD_AIR, 2, B::HurtAir}, {1, POSE_LAUNCHED, 3, B::HurtAir}, {1, POSE_LAUNCHED, 60, B::HurtAir},
       {1, POSE_LAUNCHED, 4, B::HurtAir}, {1, POSE_FALLING, 4, B::HurtAir}, {2, POSE_FALLING, 6, B::HurtAir}}}},
    // The bounce after a knock-down: up entering 2, in the air on 2 to 4 (5
    // back to 4), down on 5. 96 has no case of its own: it plays once.
    {96, 97, 0, kLocked,
     {{{2, POSE_LYING, 3, B::Down}, {3, POSE_FALLING, 4, B::Tumble}, {1, POSE_LYING, 6, B::Down},
       {1, POSE_LYING, 6, B::Down}}}},
    // Rolls: the hop entering 3, 5 repeating in the air until the landing
    // sets 6.
    {93, 94, 0, kLocked,
     {{{1, POSE_KNEEL, 2, B::Rising}, {2, POSE_ROLL, 2, B::Rising}, {3, POSE_ROLL, 3, B::Rising},
       {1, POSE_KNEEL, 4, B::Rising}, {1, POSE_KNEEL, 3, B::Rising}}}},
    // Air recoveries: the end loops at 7 (180) and 6 (181).
    {180, 180, 0, 0, {{{6, POSE_ROLL, 3, B::BusyAir}, {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    {181, 181, 0, 0, {{{5, POSE_ROLL, 3, B::BusyAir}, {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    // Dash: the kick entering 2, repeats from 2.
    kDash200,
    // The hop back: entering 3; 3 and 4 in the air (5 back to 3) until the
    // landing sets 5.
    {201, 201, kMovement, 0,
     {{{3, POSE_HOP_BACK, 2, B::Busy}, {2, POSE_HOP_BACK, 3, B::BusyAir}, {1, POSE_JUMP_CROUCH, 4, B::Busy},
       {1, POSE_STAND, 3, B::Open}}}},
    // Air dashes: the forward one hangs until 2 begins, the back one until 1
    // is entered; both loop from 10.
    {202, 202, kMovement, 0,
     {{{2, POSE_DASH, 2, B::BusyAir}, {8, POSE_DASH, 3, B::OpenAir}, {2, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    {203, 203, kMovement, 0,
     {{{1, POSE_HOP_BACK, 3, B::BusyAir}, {9, POSE_HOP_BACK, 3, B::OpenAir}, {2, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // Close attacks. The jab (300), its first link (320), the second (322)
    // and the crouching jab (303) chain on; the others end chains.
    {300, 300, kNormal, kNormal,
     {{{1, POSE_WINDUP, 2, B::Busy}, {1, POSE_JAB, 3, B::Open, &kOwnJab}, {1, POSE_JAB, 3, B::Open},
       {1, POSE_STAND, 4, B::Open}}}},
    {320, 320, kNormal, kNormal,
     {{{1, POSE_WINDUP, 2, B::Busy}, {1, POSE_JAB, 3, B::Open, &kChain}, {1, POSE_JAB, 3, B::Open},
       {1, POSE_STAND, 4, B::Open}}}},
    {303, 303, kNormal, kNormal,
     {{{1, POSE_CROUCH, 2, B::BusyCrouch}, {1, POSE_CROUCH_JAB, 3, B::OpenCrouch, &kOwnLowJab},
       {1, POSE_CROUCH_JAB, 3, B::OpenCrouch}, {1, POSE_CROUCH, 4, B::OpenCrouch}}}},
    {304, 304, kNormal, kSpecial,
     {{{4, POSE_CROUCH, 2, B::BusyCrouch}, {1, POSE_SLIDE, 4, B::OpenCrouch, &kOwnLowKick},
       {1, POSE_SLIDE, 4, B::OpenCrouch}, {1, POSE_CROUCH, 5, B::OpenCrouch}}}},
    {308, 308, kNormal, kSpecial,
     {{{4, POSE_WINDUP, 2, B::Busy}, {1, POSE_KICK_HIGH, 4, B::Open, &kOwnKick}, {1, POSE_KICK_HIGH, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {309, 309, kNormal, kSpecial,
     {{{4, POSE_CROUCH, 2, B::BusyCrouch}, {1, POSE_SLIDE, 4, B::OpenCrouch, &kSweep},
       {1, POSE_SLIDE, 4, B::OpenCrouch}, {1, POSE_CROUCH, 5, B::OpenCrouch}}}},
    // The lunges 301 and 321: pushed on entering 3 and 6, the blow at 4.
    {301, 301, kNormal, kSpecial,
     {{{3, POSE_WINDUP, 2, B::Busy}, {1, POSE_DASH, 2, B::Busy}, {1, POSE_JAB, 3, B::Open, &kOwnStraight},
       {2, POSE_JAB, 3, B::Open}, {1, POSE_STAND, 5, B::Open}}}},
    {321, 321, kNormal, kSpecial,
     {{{3, POSE_WINDUP, 2, B::Busy}, {1, POSE_DASH, 2, B::Busy}, {1, POSE_JAB, 3, B::Open, &kOwnStraight},
       {2, POSE_JAB, 3, B::Open}, {1, POSE_STAND, 5, B::Open}}}},
    // Forward B and its link: the step entering 2, the kick at 4.
    {307, 307, kNormal, kSpecial,
     {{{2, POSE_WINDUP, 2, B::Busy}, {2, POSE_DASH, 3, B::Busy}, {1, POSE_KICK_HIGH, 4, B::Open, &kOwnKick},
       {1, POSE_KICK_HIGH, 3, B::Open}, {1, POSE_STAND, 5, B::Open}}}},
    {323, 323, kNormal, kSpecial,
     {{{2, POSE_WINDUP, 2, B::Busy}, {2, POSE_DASH, 3, B::Busy}, {1, POSE_KICK_HIGH, 4, B::Open, &kOwnKick},
       {1, POSE_KICK_HIGH, 3, B::Open}, {1, POSE_STAND, 5, B::Open}}}},
    // 2N2A: pushed at 1 and again at 5, where it strikes.
    {310, 310, kNormal, kSpecial,
     {{{1, POSE_WINDUP, 3, B::Busy}, {4, POSE_DASH, 2, B::Busy}, {2, POSE_JAB, 4, B::Open, &kRush},
       {1, POSE_STAND, 5, B::Open}}}},
    // The chain's second link slides in entering 1; the third links strike at
    // 4, 325 stepping entering 3 and 7 to 9.
    {322, 322, kNormal, kNormal,
     {{{1, POSE_WINDUP, 2, B::Busy}, {1, POSE_DASH, 3, B::Busy}, {1, POSE_KICK_HIGH, 4, B::Open, &kChain},
       {1, POSE_KICK_HIGH, 3, B::Open}, {1, POSE_STAND, 4, B::Open}}}},
    {324, 324, kNormal, kSpecial,
     {{{4, POSE_WINDUP, 2, B::Busy}, {1, POSE_UPPERCUT, 4, B::Open, &kUppercut}, {1, POSE_UPPERCUT, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {326, 326, kNormal, kSpecial,
     {{{4, POSE_CROUCH, 2, B::BusyCrouch}, {1, POSE_SLIDE, 4, B::OpenCrouch, &kSweep},
       {1, POSE_SLIDE, 4, B::OpenCrouch}, {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    {325, 325, kNormal, kSpecial,
     {{{3, POSE_WINDUP, 2, B::Busy}, {1, POSE_DASH, 2, B::Busy}, {3, POSE_JAB, 3, B::Busy, &kRush},
       {3, POSE_KICK_HIGH, 2, B::Open, &kRush}, {1, POSE_STAND, 6, B::Open}}}},
    // Air attacks: 305 hits from 1 and again from 8 (its trail out entering
    // 1), 306 from 2.
    {305, 305, kNormal, kSpecial,
     {{{1, POSE_WINDUP, 2, B::BusyAir}, {4, POSE_AIR_KICK, 3, B::OpenAir, &kOwnAirKick},
       {3, POSE_AIR_PUNCH, 3, B::OpenAir}, {2, POSE_AIR_KICK, 3, B::OpenAir, &kOwnAirKick},
       {1, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    {306, 306, kNormal, kSpecial,
     {{{2, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_AIR_PUNCH, 4, B::OpenAir, &kAirSlash},
       {1, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // Out of the dash: 390 pushed at 1; 391 as the lunges; 392 and 393 low.
    {390, 390, kNormal, kSpecial,
     {{{1, POSE_DASH, 2, B::Busy}, {3, POSE_JAB, 3, B::Open, &kOwnDashStrike}, {1, POSE_STAND, 5, B::Open}}}},
    {391, 391, kNormal, kSpecial,
     {{{3, POSE_DASH, 2, B::Busy}, {1, POSE_LEAP, 2, B::Busy}, {1, POSE_KICK_HIGH, 4, B::Open, &kOwnDashStrike},
       {2, POSE_KICK_HIGH, 3, B::Open}, {1, POSE_STAND, 5, B::Open}}}},
    {392, 392, kNormal, kSpecial,
     {{{1, POSE_SLIDE, 2, B::BusyCrouch}, {2, POSE_SLIDE, 3, B::OpenCrouch, &kDashLow},
       {2, POSE_CROUCH, 4, B::OpenCrouch}}}},
    {393, 393, kNormal, kSpecial,
     {{{4, POSE_SLIDE, 2, B::BusyCrouch}, {1, POSE_SLIDE, 4, B::OpenCrouch, &kDashLow},
       {1, POSE_SLIDE, 4, B::OpenCrouch}, {1, POSE_CROUCH, 5, B::OpenCrouch}}}},
    // Shots: released entering 4 (412 and 416 entering 3); 404 hops back as
    // it shoots; 416 falls from 5.
    {400, 400, kShotLevel, kSpecial,
     {{{4, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Open}, {1, POSE_STAND, 6, B::Open}}}},
    {402, 402, kShotLevel, kSpecial,
     {{{4, POSE_CROUCH, 2, B::BusyCrouch}, {2, POSE_CAST_LOW, 4, B::OpenCrouch}, {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    {404, 404, kShotLevel, kSpecial,
     {{{4, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_CAST_FRONT, 4, B::OpenAir}, {2, POSE_JUMP_FALL, 6, B::OpenAir}}}},
    {408, 408, kShotLevel, kSpecial,
     {{{4, POSE_CROUCH, 2, B::BusyCrouch}, {2, POSE_CAST_LOW, 4, B::OpenCrouch}, {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    {412, 412, kShotLevel, kSpecial,
     {{{3, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_LOW, 4, B::Open}, {1, POSE_STAND, 6, B::Open}}}},
    {416, 416, kShotLevel, kSpecial,
     {{{3, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_CAST_FRONT, 4, B::OpenAir}, {3, POSE_JUMP_FALL, 5, B::OpenAir}}}},
    // Fans: seven shots entering 4; the air ones fall from 7.
    {406, 407, kShotLevel, kSpecial,
     {{{4, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_HIGH, 4, B::Open}, {1, POSE_STAND, 6, B::Open}}}},
    {410, 411, kShotLevel, kSpecial,
     {{{4, POSE_WINDUP, 2, B::BusyAir}, {3, POSE_CAST_FRONT, 4, B::OpenAir}, {2, POSE_JUMP_FALL, 5, B::OpenAir}}}},
    // The hop shot: off entering 2, the wave entering 4, 8 and 9 repeating in
    // the air (10 back to 8) until the landing sets 10.
    {414, 414, kShotLevel, kSpecial,
     {{{2, POSE_CROUCH, 2, B::Busy}, {2, POSE_LEAP, 3, B::BusyAir}, {1, POSE_CAST_FRONT, 4, B::BusyAir},
       {3, POSE_CAST_FRONT, 3, B::OpenAir}, {2, POSE_JUMP_FALL, 4, B::OpenAir}, {1, POSE_JUMP_CROUCH, 5, B::Busy},
       {1, POSE_STAND, 4, B::Open}}}},
    // The trail rushes: steps entering 2 to 4, the hop entering 8, 9 and 10
    // repeating in the air (11 back to 9) until the landing sets 11.
    {500, 501, kSpecial, kCard,
     {{{2, POSE_WINDUP, 2, B::Busy}, {3, POSE_DASH, 1, B::Busy, &kRushStep}, {3, POSE_JAB, 3, B::Open, &kRushStep},
       {1, POSE_UPPERCUT, 3, B::BusyAir, &kUppercut}, {2, POSE_JUMP_RISE, 4, B::BusyAir},
       {1, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_JUMP_CROUCH, 3, B::Open}, {1, POSE_STAND, 5, B::Open}}}},
    // The pillar: from the raised hand entering 5.
    {506, 507, kSpecial, kCard,
     {{{5, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_HIGH, 4, B::Open, &kPillar}, {1, POSE_STAND, 6, B::Open}}}},
    // 508 rises entering 3 (12 back to 11 in the air, the landing sets 12);
    // 509 steps entering 2, 3 and 5 and rises entering 7 (16 back to 15,
    // the landing sets 16).
    {508, 508, kSpecial, kCard,
     {{{3, POSE_CROUCH, 2, B::Busy}, {4, POSE_UPPERCUT, 3, B::BusyAir, &kOwnRising}, {2, POSE_JUMP_RISE, 4, B::BusyAir},
       {3, POSE_JUMP_FALL, 4, B::BusyAir}, {1, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 4, B::Open}}}},
    {509, 509, kSpecial, kCard,
     {{{2, POSE_WINDUP, 2, B::Busy}, {2, POSE_DASH, 1, B::Busy, &kRushStep}, {1, POSE_DASH, 2, B::Busy},
       {1, POSE_DASH, 1, B::Busy, &kRushStep}, {1, POSE_UPPERCUT, 2, B::Busy, &kOwnRising},
       {4, POSE_UPPERCUT, 3, B::BusyAir, &kOwnRising}, {3, POSE_JUMP_RISE, 3, B::BusyAir},
       {2, POSE_JUMP_FALL, 4, B::BusyAir}, {1, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 4, B::Open}}}},
    // The stock move: its flash and blow entering 2. 596 cuts a guard.
    {594, 595, kStockLevel, kCard,
     {{{2, POSE_WINDUP, 3, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Open, &kStock}, {2, POSE_STAND, 6, B::Open}}}},
    {596, 596, kGuardCut, kCard,
     {{{2, POSE_WINDUP, 3, B::Invulnerable}, {2, POSE_CAST_FRONT, 4, B::Open, &kStock},
       {2, POSE_STAND, 6, B::Open}}}},
    // The ground blasts: entering 4.
    {602, 603, kSpecial, kCard,
     {{{4, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_LOW, 4, B::Open}, {1, POSE_STAND, 6, B::Open}}}},
    // The rising cards: the flash entering 2, the hold out at 5 and 7, the
    // rise entering 6, 7 to 10 again (11 back to 7), the fall from 11 (18
    // back to 16 in the air) until the landing sets 18.
    {700, 701, kCard, kCardEnd,
     {{{2, POSE_DECLARE, 3, B::Busy}, {1, POSE_DECLARE, 4, B::Busy}, {2, POSE_DECLARE, 3, B::Busy},
       {1, POSE_CAST_HIGH, 3, B::Busy}, {1, POSE_UPPERCUT, 3, B::BusyAir},
       {4, POSE_UPPERCUT, 2, B::BusyAir, &kCardRise}, {5, POSE_JUMP_RISE, 3, B::BusyAir},
       {2, POSE_JUMP_FALL, 4, B::BusyAir}, {1, POSE_JUMP_CROUCH, 5, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // The charged shots: the flash as 2 begins, the objects entering 2 to 4;
    // 702's shot goes at 15. 703 holds 12 to 26 while D is held, jumps to
    // 27 on letting go, fires past 28 and pays at 29.
    {702, 702, kCard, kCardEnd,
     {{{2, POSE_DECLARE, 3, B::Busy}, {3, POSE_DECLARE, 4, B::Busy}, {10, POSE_CAST_FRONT, 3, B::Busy},
       {1, POSE_CAST_FRONT, 6, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    {703, 703, kCard, kCardEnd,
     {{{2, POSE_DECLARE, 3, B::Busy}, {3, POSE_DECLARE, 4, B::Busy}, {7, POSE_CAST_FRONT, 3, B::Busy},
       {15, POSE_CAST_FRONT, 3, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_CAST_FRONT, 6, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    // The grab cards: the grab in 5 to 8; 704 blasts as 15 begins, 706 turns
    // into 707 at 14.
    {704, 704, kCard, kCardEnd,
     {{{1, POSE_DECLARE, 4, B::Busy}, {4, POSE_WINDUP, 3, B::Busy}, {4, POSE_JAB, 3, B::Busy, &kGrab},
       {6, POSE_JAB, 3, B::Busy}, {1, POSE_CAST_HIGH, 4, B::Busy}, {2, POSE_STAND, 6, B::Busy}}}},
    {706, 706, kCard, kCardEnd,
     {{{1, POSE_DECLARE, 4, B::Busy}, {4, POSE_WINDUP, 3, B::Busy}, {4, POSE_JAB, 3, B::Busy, &kGrab},
       {6, POSE_JAB, 3, B::Busy}, {2, POSE_STAND, 6, B::Busy}}}},
    // Its follow-up: the slide entering 2, two hits in 3 to 6, the flash at
    // 7, the slam entering 16.
    {707, 707, kCard, kCardEnd,
     {{{2, POSE_WINDUP, 3, B::Busy}, {1, POSE_DASH, 3, B::Busy}, {2, POSE_JAB, 3, B::Busy, &kSlam},
       {2, POSE_KICK_HIGH, 3, B::Busy, &kSlam}, {1, POSE_CAST_FRONT, 6, B::Busy}, {8, POSE_CAST_FRONT, 3, B::Busy},
       {1, POSE_UPPERCUT, 5, B::Busy}, {2, POSE_STAND, 6, B::Busy}}}},
    // What the story computer's fifth card rises into: it plays once.
    {771, 771, kCard, kCardEnd, {{{3, POSE_DECLARE, 4, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // Declarations: 795's event entering 3, 6 back to 4; 796 rises from a
    // knock-out, event entering 20, 24 back to 22.
    {795, 795, kCard, kCardEnd,
     {{{3, POSE_DECLARE, 3, B::Busy}, {1, POSE_DECLARE, 4, B::Busy}, {3, POSE_DECLARE, 3, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    {796, 796, kCard, kCardEnd,
     {{{10, POSE_LYING, 3, B::Rising}, {10, POSE_KNEEL, 3, B::Rising}, {1, POSE_DECLARE, 4, B::Rising},
       {4, POSE_DECLARE, 3, B::Rising}, {1, POSE_STAND, 6, B::Busy}}}},
};

// Its shots and objects and the common objects, 800..998; a shot's move
// level is its strength when it meets a shot. Frames the object code holds
// by sending the animation back last more than a tick.
constexpr ActionRow kObjectActions[] = {
    // The short blast hits in 0 and 1 and lasts past its shatter frame 8.
    {800, 800, 1, 0, {{{2, LOTRIN_BLAST, 2, B::Shot, &kBlast}, {8, LOTRIN_BLAST, 2, B::Visual}}}},
    // The ball's rings fade in 2 and 1; the ball charges in 1 and swells
    // from 3.
    {801, 801, 0, 0, {{{2, LOTRIN_RING, 3, B::Visual}, {1, LOTRIN_RING, 60, B::Visual}}}},
    {802, 802, 0, 0, {{{1, LOTRIN_RING, 3, B::Visual}, {1, LOTRIN_RING, 60, B::Visual}}}},
    {803, 803, 2, 0,
     {{{1, LOTRIN_BALL, 2, B::Shot, &kBall}, {1, LOTRIN_BALL, 12, B::Shot, &kBall}, {1, LOTRIN_BALL, 2, B::Shot},
       {2, LOTRIN_BALL, 6, B::Visual}}}},
    // The rolling blast loops 1 (2 back to 1) and fades from 2.
    {804, 804, 2, 0,
     {{{1, LOTRIN_ROLLER, 2, B::Shot, &kRoller}, {1, LOTRIN_ROLLER, 3, B::Shot, &kRoller},
       {1, LOTRIN_ROLLER, 2, B::Shot}, {2, LOTRIN_ROLLER, 6, B::Visual}}}},
    {805, 805, 0, 0, {{{1, LOTRIN_SPARK, 2, B::Visual}, {1, LOTRIN_SPARK, 20, B::Visual}}}},
    {810, 810, 0, 0, {{{1, LOTRIN_SPARK, 2, B::Visual}, {1, LOTRIN_SPARK, 30, B::Visual}}}},
    {844, 844, 0, 0, {{{1, LOTRIN_SPARK, 2, B::Visual}, {1, LOTRIN_SPARK, 24, B::Visual}}}},
    // The rising cards' held objects play on after they are let go.
    {806, 806, 0, 0, {{{4, LOTRIN_CARD_HOLD, 20, B::Visual}}}},
    {840, 840, 0, 0, {{{4, LOTRIN_CARD_HOLD, 25, B::Visual}}}},
    // Card rings: in during 1, out from 2.
    {807, 808, 0, 0,
     {{{1, LOTRIN_CARD_RING, 2, B::Visual}, {1, LOTRIN_CARD_RING, 40, B::Visual}, {1, LOTRIN_CARD_RING, 30, B::Visual}}}},
    {841, 842, 0, 0,
     {{{1, LOTRIN_CARD_RING, 2, B::Visual}, {1, LOTRIN_CARD_RING, 40, B::Visual}, {1, LOTRIN_CARD_RING, 30, B::Visual}}}},
    // Charged shots: charge in 1, fly in 2 (809) or 3 (843), the frame after
    // sending them back.
    {809, 809, 2, 0,
     {{{1, LOTRIN_CARD_SHOT, 2, B::Visual}, {1, LOTRIN_CARD_SHOT, 60, B::Visual},
       {2, LOTRIN_CARD_SHOT, 4, B::Shot, &kCardShot}}}},
    {843, 843, 2, 0,
     {{{1, LOTRIN_CARD_SHOT, 2, B::Visual}, {1, LOTRIN_CARD_SHOT, 40, B::Visual}, {1, LOTRIN_CARD_SHOT, 8, B::Visual},
       {2, LOTRIN_CARD_SHOT, 4, B::Shot, &kCardShot}}}},
    // Fan shots fly in 0 and 1 and burst in 2.
    {811, 817, 1, 0,
     {{{1, LOTRIN_SHOT, 3, B::Shot, &kFanShot}, {1, LOTRIN_SHOT, 250, B::Shot, &kFanShot},
       {1, LOTRIN_SHOT, 6, B::Visual}}}},
    {818, 824, 1, 0, {{{1, LOTRIN_PUFF, 3, B::Shot, &kPuff}, {1, LOTRIN_PUFF, 30, B::Visual}}}},
    // Waves: out in 0 to 12, their middle 13 to 25 again (26 back to 13),
    // broken off in 26 on.
    {825, 827, 2, 0,
     {{{13, LOTRIN_WAVE, 2, B::Shot, &kWave}, {13, LOTRIN_WAVE, 2, B::Shot, &kWave}, {3, LOTRIN_WAVE, 3, B::Visual}}}},
    // Rings and flashes that stay put: their fade frame lasts.
    {828, 830, 0, 0, {{{2, LOTRIN_RING, 3, B::Visual}, {1, LOTRIN_RING, 40, B::Visual}}}},
    {838, 839, 0, 0, {{{1, LOTRIN_RING, 3, B::Visual}, {1, LOTRIN_RING, 40, B::Visual}}}},
    {850, 850, 0, 0, {{{1, LOTRIN_FLASH, 20, B::Visual}}}},
    // Growths: 831 throws its flashes entering 2; the ground blasts hit until
    // 21; the others fade in 20 or 4.
    {831, 831, 0, 0, {{{2, LOTRIN_GROUND_BURST, 3, B::Visual}, {1, LOTRIN_GROUND_BURST, 40, B::Visual}}}},
    {832, 834, 1, 0, {{{2, LOTRIN_FLASH, 2, B::Shot, &kFlash}, {1, LOTRIN_FLASH, 30, B::Visual}}}},
    {835, 836, 2, 0,
     {{{21, LOTRIN_GROUND_BURST, 2, B::Shot, &kGroundBlast}, {1, LOTRIN_GROUND_BURST, 40, B::Visual}}}},
    {837, 837, 0, 0, {{{20, LOTRIN_RING, 2, B::Visual}, {1, LOTRIN_RING, 40, B::Visual}}}},
    {847, 847, 0, 0, {{{4, LOTRIN_FLASH, 2, B::Visual}, {1, LOTRIN_FLASH, 40, B::Visual}}}},
    {848, 849, 0, 0, {{{20, LOTRIN_FLASH, 2, B::Visual}, {1, LOTRIN_FLASH, 40, B::Visual}}}},
    // Held on it: the rider through the rising attacks, the trail through the
    // air attack.
    {845, 845, 0, 0, {{{6, LOTRIN_RIDER, 6, B::Visual}}}},
    {846, 846, 0, 0, {{{4, LOTRIN_TRAIL, 4, B::Visual}}}},
    // The story computer's satellites and their orbit go round until its card
    // is over.
    {919, 919, 0, 0, {{{4, LOTRIN_SATELLITE, 4, B::Visual}}}},
    {931, 931, 0, 0, {{{4, LOTRIN_SATELLITE, 6, B::Visual}}}},
    // Shards scatter in 0 and home in 1.
    {995, 995, 0, 0, {{{1, LOTRIN_LARGE_SHARD, 16, B::Visual}, {1, LOTRIN_LARGE_SHARD, 4, B::Visual}}}},
    {996, 996, 0, 0, {{{1, LOTRIN_SMALL_SHARD, 16, B::Visual}, {1, LOTRIN_SMALL_SHARD, 4, B::Visual}}}},
    // The card-time ring opens in 0 to 9, then loops frame 10.
    {997, 997, 0, 0, {{{10, LOTRIN_CARD_CIRCLE, 1, B::Visual}, {1, LOTRIN_CARD_CIRCLE, 6, B::Visual}}}},
    // The guard flash: 1 on repeats while the guard lasts.
    {998, 998, 0, 0, {{{1, LOTRIN_GUARD, 4, B::Visual}, {2, LOTRIN_GUARD, 4, B::Visual}}}},
};

}  // namespace

constinit const FighterRows kLotrinRows = {
    .palettes = {{
        {Argb(255, 40, 24, 12), PlaceholderColour(10), Argb(255, 100, 62, 34), Argb(255, 240, 205, 175),
         Argb(255, 255, 200, 110)},
        {Argb(255, 56, 44, 34), Argb(255, 225, 200, 170), Argb(255, 170, 145, 120), Argb(255, 240, 205, 175),
         Argb(255, 255, 235, 150)},
    }},
    .shots = kShots,
    .farPictures = {},
    .actions = kFighterActions,
    .objects = kObjectActions,
};

std::vector<PatternFileAction> LotrinPatternActions() { return PlaceholderPatternActions(kLotrinRows); }
