// Caspen's rows: an orange figure in the seventh of the placeholder colours,
// her shots in amber light and her card objects in gold, and her animations.
//
// Her action code names frames by number ("entering frame 14", "frames 23
// and 24 repeat until the landing"), so every action has at least the frames
// its code reaches, with lengths that let its loops, hangs and flights work
// out: a frame held until a landing or an apex outlasts the flight. The game
// runs at 62.5 frames a second; a tick is one frame.
#include "data/fighters/caspen/CaspenPattern.h"

#include "battle/objects/PatternData.h"
#include "data/fighters/PlaceholderFighter.h"
#include "data/fighters/PlaceholderSharedRows.h"
#include "data/fighters/caspen/CaspenPictures.h"

namespace {

using namespace pattern_rows;

constexpr uint32_t kAmber = Argb(255, 255, 180, 90);
constexpr uint32_t kCore = Argb(255, 255, 245, 220);

using L = ShotLook;

// Anchored at their middle; the pillars stand on their foot, the lances
// and card shots start just behind the object.
constexpr ShotPicture kShots[] = {
    {CASPEN_BULLET, 16, 16, 8, 8, L::Bullet, kAmber, kCore},
    {CASPEN_BOLT, 24, 24, 12, 12, L::Orb, kAmber, kCore},
    {CASPEN_AIMED, 48, 16, 24, 8, L::Beam, kAmber, kCore},
    {CASPEN_PUFF, 32, 32, 16, 16, L::Glow, Argb(200, 255, 150, 80)},
    {CASPEN_SPARK, 12, 12, 6, 6, L::Cross, kCore},
    {CASPEN_RING, 64, 64, 32, 32, L::Ring, kAmber},
    {CASPEN_GLOW, 48, 48, 24, 24, L::Glow, Argb(170, 255, 160, 70)},
    {CASPEN_AURA, 64, 128, 32, 64, L::Glow, Argb(150, 255, 140, 60)},
    {CASPEN_GUARD_FLASH, 48, 48, 24, 24, L::FlashRing, Argb(255, 255, 220, 170), Argb(80, 255, 220, 170)},
    {CASPEN_SMALL_ORB, 12, 12, 6, 6, L::Orb, kAmber, kCore},
    {CASPEN_LARGE_ORB, 24, 24, 12, 12, L::Gem, kAmber, kCore},
    // The card objects glow gold, so that a card stands apart from a move.
    {CASPEN_PILLAR, 64, 256, 32, 256, L::Pillar, kCardGold, kCore},
    {CASPEN_CARD_SHOT, 96, 24, 12, 12, L::Beam, kCardGold, kCore},
    {CASPEN_LANCE, 64, 12, 8, 6, L::Beam, kCardGold, kCore},
    {CASPEN_LANCE_FLASH, 32, 32, 16, 16, L::Spokes, kCardGold},
    {CASPEN_STAR, 32, 32, 16, 16, L::Star, kCardGold, kCore},
    {CASPEN_BURST, 64, 64, 32, 32, L::Burst, kCardGold, kCore},
    {CASPEN_ORB, 48, 48, 24, 24, L::HaloOrb, kCardGold, kCore},
    {CASPEN_DISC, 128, 128, 64, 64, L::Disc, Argb(200, 255, 210, 90), kCore},
    {CASPEN_STAKE, 32, 12, 16, 6, L::Beam, kCardGold, kCore},
    {CASPEN_VOLLEY, 16, 16, 8, 8, L::Bullet, kCardGold, kCore},
    {CASPEN_BOUNCER, 24, 24, 12, 12, L::RingedOrb, kCardGold, kCore, kAmber},
    {CASPEN_CARD_RING, 128, 128, 64, 64, L::Circle, kCardGold, Argb(160, 255, 210, 90)},
};
static_assert(ShotsInOrder(kShots, POSE_END, CASPEN_SHOT_END));

// Her own blows besides the shared ones, in front of her feet (y upward is
// negative).
constexpr Hit kOwnAirKick{500, 1, kHigh, 0, 0, 400, 600, 40, 8, 11, 920, {15, -85, 95, -20}};
constexpr Hit kLightDashPunch{800, 2, kMid, 74, 74, 1600, 700, 60, 12, 16, 900, {20, -125, 120, -85}};
constexpr Hit kDive{900, 2, kHigh, 71, 71, 600, 900, 60, 10, 14, 900, {-10, -120, 90, 0}};
constexpr Hit kCardDive{600, 2, kHigh, 71, 71, 500, 800, 50, 8, 12, 930, {-10, -130, 100, 0}};
// Shots, about their anchor.
constexpr Hit kFanShot{150, 0, kBullet | kMid, 0, 0, 250, 400, 20, 2, 8, 960, {-10, -10, 10, 10}};
constexpr Hit kBolt{120, 0, kBullet | kMid, 0, 0, 200, 300, 20, 2, 6, 970, {-10, -10, 10, 10}};
constexpr Hit kBulletHit{150, 0, kBullet | kMid, 0, 0, 250, 400, 20, 2, 8, 960, {-8, -8, 8, 8}};
constexpr Hit kVolleyShot{250, 0, kBullet | kMid, 0, 0, 300, 400, 20, 2, 8, 950, {-8, -8, 8, 8}};
constexpr Hit kAimedShot{400, 1, kBullet | kMid, 0, 0, 400, 600, 30, 2, 10, 930, {-24, -8, 24, 8}};
constexpr Hit kReturning{300, 1, kBullet | kMid, 0, 0, 300, 500, 30, 2, 10, 940, {-24, -24, 24, 24}};
constexpr Hit kPillarHit{150, 1, kBullet | kMid, 0, 0, 200, 700, 20, 1, 6, 970, {-30, -256, 30, 0}};
constexpr Hit kCardShot{250, 1, kBullet | kMid, 0, 0, 400, 300, 20, 2, 8, 960, {0, -12, 84, 12}};
constexpr Hit kLance{300, 1, kBullet | kMid, 0, 0, 400, 400, 30, 2, 8, 950, {0, -6, 56, 6}};
constexpr Hit kSpark{80, 0, kBullet | kMid, 0, 0, 100, 200, 10, 1, 4, 980, {-6, -6, 6, 6}};
constexpr Hit kStar{350, 1, kBullet | kMid, 0, 0, 300, 500, 30, 2, 10, 940, {-16, -16, 16, 16}};
constexpr Hit kBurst{150, 1, kBullet | kMid, 0, 0, 200, 500, 20, 1, 6, 970, {-32, -32, 32, 32}};
constexpr Hit kDisc{150, 1, kBullet | kLow, 0, 0, 200, 300, 20, 1, 6, 970, {-64, -12, 64, 12}};
constexpr Hit kCardPillar{200, 1, kBullet | kMid, 0, 0, 200, 800, 20, 1, 6, 960, {-24, -256, 24, 0}};
constexpr Hit kStake{300, 1, kBullet | kHigh, 0, 0, 200, 400, 30, 2, 8, 950, {-16, -6, 16, 6}};
constexpr Hit kVolley{150, 0, kBullet | kMid, 0, 0, 200, 300, 20, 1, 6, 970, {-8, -8, 8, 8}};
constexpr Hit kBouncer{200, 1, kBullet | kMid, 0, 0, 250, 400, 20, 2, 8, 960, {-12, -12, 12, 12}};
constexpr Hit kTrail{80, 0, kBullet | kMid, 0, 0, 100, 200, 10, 1, 4, 980, {-10, -10, 10, 10}};

// The ring rushes, the player's (704, 709) and the story computer's (734):
// they leave entering 7 and strike on each frame of the rush, 7 to 15, the
// rush frames repeating; the fall runs 16 to 24, its last two repeating
// until the landing sets 25.
constexpr std::array<Run, 14> kRingRush = {{{1, POSE_DECLARE, 3, B::Busy},
                                             {6, POSE_DECLARE, 3, B::Busy},
                                             {9, POSE_DASH, 2, B::OpenAir, &kCardRush},
                                             {9, POSE_JUMP_FALL, 3, B::BusyAir},
                                             {2, POSE_JUMP_CROUCH, 4, B::Busy}}};

// The ground bursts 700 and 705: the rise entering 4, the pillar entering
// 5, 5 to 7 and 8 to 10 repeating; the fall from 11, 12 and 13 repeating
// until the landing sets 14.
constexpr std::array<Run, 14> kGroundBurst = {{{4, POSE_DECLARE, 3, B::Busy},
                                               {4, POSE_CAST_LOW, 2, B::BusyAir},
                                               {3, POSE_DECLARE, 2, B::BusyAir},
                                               {3, POSE_JUMP_FALL, 4, B::BusyAir},
                                               {2, POSE_JUMP_CROUCH, 4, B::Busy},
                                               {1, POSE_STAND, 6, B::Busy}}};

// The fighter's own actions, 0..799. Frame numbers in the comments are the
// ones the action code names.
constexpr ActionRow kFighterActions[] = {
    // Jumps take off entering 3, the high ones entering 2; the frames in
    // which they skip to the apex hold the rise; the last two repeat.
    {6, 8, 0, 0,
     {{{3, POSE_JUMP_CROUCH, 1, B::Busy}, {1, POSE_JUMP_RISE, 30, B::FreeAir}, {1, POSE_JUMP_RISE, 30, B::FreeAir},
       {1, POSE_JUMP_RISE, 6, B::FreeAir}, {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    {204, 206, kMovement, 0,
     {{{2, POSE_JUMP_CROUCH, 1, B::Busy}, {1, POSE_JUMP_RISE, 30, B::FreeAir}, {1, POSE_JUMP_RISE, 6, B::FreeAir},
       {1, POSE_JUMP_RISE, 30, B::FreeAir}, {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    // Airborne reactions: frame 1 holds the rise until the apex sends it to
    // 2; at the end 7 and 8 repeat until the landing.
    {70, 72, 0, kLocked,
     {{{1, POSE_HIT_HIGH, 2, B::HurtAir}, {1, POSE_LAUNCHED, 60, B::HurtAir}, {5, POSE_LAUNCHED, 3, B::HurtAir},
       {2, POSE_FALLING, 6, B::HurtAir}}}},
    {74, 74, 0, kLocked,
     {{{1, POSE_HIT_HIGH, 2, B::HurtAir}, {1, POSE_LAUNCHED, 60, B::HurtAir}, {5, POSE_LAUNCHED, 3, B::HurtAir},
       {2, POSE_FALLING, 6, B::HurtAir}}}},
    {145, 145, 0, kLocked,
     {{{1, POSE_GUARD_AIR, 2, B::HurtAir}, {1, POSE_LAUNCHED, 60, B::HurtAir}, {5, POSE_LAUNCHED, 3, B::HurtAir},
       {2, POSE_FALLING, 6, B::HurtAir}}}},
    // The bounce off the ground leaves entering 2 and spins from there.
    {89, 89, 0, kLocked, {{{2, POSE_LYING, 2, B::Down}, {2, POSE_FALLING, 6, B::Tumble}}}},
    // Knocked down: 96 bounces as it enters 3, 97 as it enters 2 and falls
    // in 4; the landings set 4 and 5.
    {96, 96, 0, kLocked,
     {{{3, POSE_LYING, 3, B::Down}, {1, POSE_FALLING, 30, B::Tumble}, {2, POSE_LYING, 8, B::Down}}}},
    {97, 97, 0, kLocked,
     {{{2, POSE_LYING, 3, B::Down}, {2, POSE_FALLING, 2, B::Tumble}, {1, POSE_FALLING, 30, B::Tumble},
       {2, POSE_LYING, 8, B::Down}}}},
    // Rolls leave entering 3, repeat 6 and 7 until the landing sets 8.
    {93, 94, 0, kLocked,
     {{{3, POSE_KNEEL, 2, B::Rising}, {5, POSE_ROLL, 3, B::Rising}, {3, POSE_KNEEL, 3, B::Rising}}}},
    // Air recoveries: the end loops at 6.
    {180, 181, 0, 0, {{{6, POSE_ROLL, 3, B::BusyAir}, {1, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    // The hop dash leaves entering 4, flies until the landing sets 7; the
    // back hop leaves entering 3 and lands on 6.
    {200, 200, kMovement, 0,
     {{{4, POSE_DASH, 2, B::Open}, {1, POSE_DASH, 4, B::OpenAir}, {1, POSE_JUMP_RISE, 8, B::OpenAir},
       {1, POSE_JUMP_FALL, 20, B::OpenAir}, {2, POSE_JUMP_CROUCH, 3, B::Open}}}},
    {201, 201, kMovement, 0,
     {{{3, POSE_HOP_BACK, 2, B::Busy}, {1, POSE_HOP_BACK, 4, B::BusyAir}, {1, POSE_JUMP_FALL, 6, B::BusyAir},
       {1, POSE_JUMP_FALL, 20, B::BusyAir}, {2, POSE_JUMP_CROUCH, 3, B::Free}}}},
    // Air dashes: forward kicks off entering 4 and cruises from 6, back from
    // 3 and 5.
    {202, 202, kMovement, 0,
     {{{4, POSE_DASH, 2, B::BusyAir}, {2, POSE_DASH, 3, B::OpenAir}, {2, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    {203, 203, kMovement, 0,
     {{{3, POSE_HOP_BACK, 2, B::BusyAir}, {2, POSE_HOP_BACK, 3, B::OpenAir}, {2, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // The turn in the air: the end loops at 5.
    kAirTurn208,
    // Close attacks; the light ones (300, 302) chain into the other normals.
    Jab300(2),
    Kick301(4),
    {302, 302, kNormal, kNormal,
     {{{2, POSE_CROUCH, 2, B::BusyCrouch}, {1, POSE_CROUCH_JAB, 3, B::OpenCrouch, &kLowJab},
       {1, POSE_CROUCH_JAB, 3, B::OpenCrouch}, {1, POSE_CROUCH, 4, B::OpenCrouch}}}},
    // The low rush lunges entering 4.
    {303, 303, kNormal, kSpecial,
     {{{4, POSE_CROUCH, 2, B::BusyCrouch}, {2, POSE_SLIDE, 4, B::OpenCrouch, &kSlide},
       {2, POSE_SLIDE, 4, B::OpenCrouch}, {1, POSE_CROUCH, 5, B::OpenCrouch}}}},
    // Air attacks: 304's glow entering 3; 305 strikes from 3 and again from 5.
    AirJab304(3),
    {305, 305, kNormal, kSpecial,
     {{{3, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_AIR_KICK, 3, B::OpenAir, &kOwnAirKick},
       {2, POSE_AIR_KICK, 3, B::OpenAir, &kOwnAirKick}, {1, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // The twin strike: the first blow entering 3, the step entering 6, the
    // second blow entering 8.
    {307, 307, kNormal, kSpecial,
     {{{3, POSE_WINDUP, 2, B::Busy}, {2, POSE_JAB, 3, B::Open, &kStraight}, {3, POSE_DASH, 3, B::Busy},
       {2, POSE_KICK_HIGH, 3, B::Open, &kKick}, {1, POSE_STAND, 5, B::Open}}}},
    {308, 308, kNormal, kSpecial,
     {{{1, POSE_WINDUP, 4, B::Busy}, {1, POSE_JAB, 4, B::Open, &kStraight}, {1, POSE_JAB, 5, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    // 2N2B lunges entering 7 and slows through 10 and 11; 2N2A strikes
    // entering 5.
    {309, 309, kNormal, kSpecial,
     {{{7, POSE_WINDUP, 2, B::Busy}, {3, POSE_UPPERCUT, 3, B::Open, &kUpper}, {2, POSE_UPPERCUT, 3, B::Open},
       {1, POSE_STAND, 5, B::Open}}}},
    {310, 310, kNormal, kSpecial,
     {{{5, POSE_WINDUP, 2, B::Busy}, {2, POSE_DASH, 3, B::Open, &kLightDashPunch}, {1, POSE_STAND, 5, B::Open}}}},
    // Shots: the spreads at the start of 5 (400) or 4; the far volleys
    // entering 6 (4 in the air), again entering the next; the air volleys
    // fall from 6.
    {400, 400, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Open}, {1, POSE_STAND, 5, B::Open}}}},
    {401, 401, kShotLevel, kSpecial,
     {{{4, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_HIGH, 4, B::Open}, {1, POSE_STAND, 5, B::Open}}}},
    {402, 402, kShotLevel, kSpecial,
     {{{4, POSE_CROUCH, 2, B::BusyCrouch}, {2, POSE_CAST_LOW, 4, B::OpenCrouch}, {1, POSE_CROUCH, 5, B::OpenCrouch}}}},
    {404, 405, kShotLevel, kSpecial,
     {{{4, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_CAST_FRONT, 4, B::OpenAir}, {2, POSE_JUMP_FALL, 5, B::OpenAir}}}},
    {406, 407, kShotLevel, kSpecial,
     {{{6, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_FRONT, 3, B::Open}, {1, POSE_STAND, 5, B::Open}}}},
    {408, 408, kShotLevel, kSpecial,
     {{{4, POSE_CROUCH, 2, B::BusyCrouch}, {2, POSE_CAST_LOW, 4, B::OpenCrouch}, {1, POSE_CROUCH, 5, B::OpenCrouch}}}},
    {410, 411, kShotLevel, kSpecial,
     {{{4, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_CAST_FRONT, 3, B::OpenAir}, {1, POSE_JUMP_FALL, 4, B::OpenAir},
       {1, POSE_JUMP_FALL, 60, B::OpenAir}}}},
    {412, 412, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Open}, {1, POSE_STAND, 5, B::Open}}}},
    // The far low B leaps back entering 2, shoots entering 5 and repeats
    // its last frames from 10 until the landing.
    {414, 414, kShotLevel, kSpecial,
     {{{2, POSE_CROUCH, 2, B::BusyCrouch}, {3, POSE_HOP_BACK, 3, B::BusyAir}, {2, POSE_CAST_LOW, 4, B::OpenAir},
       {4, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    {416, 417, kShotLevel, kSpecial,
     {{{4, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_CAST_FRONT, 4, B::OpenAir}, {2, POSE_JUMP_FALL, 5, B::OpenAir}}}},
    // The dives leap back entering 3 and fly until the edge (9 and 10
    // repeating), hang 11 to 13, dive 14 and 15 until the landing sets 16,
    // skid and stand (18 is passed over).
    {502, 504, kSpecial, kCard,
     {{{3, POSE_CROUCH, 2, B::Busy}, {6, POSE_HOP_BACK, 2, B::BusyAir}, {2, POSE_HOP_BACK, 2, B::BusyAir},
       {3, POSE_LEAP, 3, B::BusyAir}, {1, POSE_AIR_KICK, 2, B::OpenAir, &kDive},
       {1, POSE_AIR_KICK, 60, B::OpenAir, &kDive}, {2, POSE_SLIDE, 3, B::Open}, {1, POSE_STAND, 3, B::Open},
       {2, POSE_STAND, 4, B::Open}}}},
    // The recoil of a guarded dive: 6 and 7 repeat until the landing sets 8.
    {506, 506, kSpecial, kCard,
     {{{6, POSE_HIT_HIGH, 3, B::BusyAir}, {2, POSE_FALLING, 4, B::BusyAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy}}}},
    // Rising strikes climb from entering 3; they fall from 8 (13) with 16 and
    // 17 (20 and 21) repeating until the landing sets 18 (22).
    {510, 510, kSpecial, kCard,
     {{{3, POSE_CROUCH, 2, B::Invulnerable}, {5, POSE_UPPERCUT, 2, B::BusyAir, &kRising},
       {10, POSE_JUMP_FALL, 3, B::BusyAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 5, B::Open}}}},
    {511, 511, kSpecial, kCard,
     {{{3, POSE_CROUCH, 2, B::Invulnerable}, {10, POSE_UPPERCUT, 2, B::BusyAir, &kRisingHigh},
       {9, POSE_JUMP_FALL, 3, B::BusyAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 5, B::Open}}}},
    // Dash strikes: the rush at 7, slowing from 8; 513 goes back from 11 to 2.
    {512, 513, kSpecial, kCard,
     {{{5, POSE_WINDUP, 2, B::Busy}, {2, POSE_DASH, 2, B::Busy}, {1, POSE_DASH, 4, B::Open, &kDashStrike},
       {4, POSE_SLIDE, 3, B::Open}, {1, POSE_STAND, 4, B::Open}}}},
    // The stock move: its flash and blow entering 4. 596 cuts a guard.
    Stock594(4),
    {596, 596, kGuardCut, kCard,
     {{{4, POSE_WINDUP, 3, B::Invulnerable}, {2, POSE_CAST_FRONT, 4, B::Open, &kStock},
       {2, POSE_STAND, 7, B::Open}}}},
    // The fan: its shots at the start of 4; they feed on her spirit while
    // she holds the pose up to frame 9.
    {600, 600, kSpecial, kCard,
     {{{4, POSE_WINDUP, 2, B::Busy}, {8, POSE_CAST_HIGH, 4, B::Busy}, {2, POSE_STAND, 5, B::Open}}}},
    {700, 700, kCard, kCardEnd, kGroundBurst},
    {705, 705, kCard, kCardEnd, kGroundBurst},
    // Forward shots entering 12.
    {703, 703, kCard, kCardEnd,
     {{{12, POSE_DECLARE, 3, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    {708, 708, kCard, kCardEnd,
     {{{12, POSE_DECLARE, 3, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    {704, 704, kCard, kCardEnd, kRingRush},
    {709, 709, kCard, kCardEnd, kRingRush},
    // The story computer's cards. The hops leave entering 4 (720) or 3
    // (721) and land on 7 or 6.
    {720, 721, kCard, kCardEnd,
     {{{3, POSE_CROUCH, 2, B::Busy}, {1, POSE_DASH, 2, B::BusyAir}, {3, POSE_DASH, 8, B::BusyAir},
       {2, POSE_JUMP_CROUCH, 3, B::Busy}}}},
    // The flights: the leap entering 3, 8 and 9 repeating until the edge,
    // the hang 10 to 12, 12 played again at the end.
    {731, 731, kCard, kCardEnd,
     {{{3, POSE_CROUCH, 2, B::Busy}, {5, POSE_HOP_BACK, 2, B::BusyAir}, {2, POSE_HOP_BACK, 2, B::BusyAir},
       {3, POSE_LEAP, 4, B::BusyAir}}}},
    {762, 762, kCard, kCardEnd,
     {{{3, POSE_CROUCH, 2, B::Busy}, {5, POSE_HOP_BACK, 2, B::BusyAir}, {2, POSE_HOP_BACK, 2, B::BusyAir},
       {3, POSE_LEAP, 4, B::BusyAir}}}},
    // The dives: 0 to 3 repeating until the landing sets 4.
    {732, 732, kCard, kCardEnd,
     {{{4, POSE_AIR_KICK, 2, B::OpenAir, &kCardDive}, {2, POSE_SLIDE, 4, B::Open}, {1, POSE_STAND, 5, B::Open}}}},
    {734, 734, kCard, kCardEnd, kRingRush},
    {735, 735, kCard, kCardEnd,
     {{{4, POSE_AIR_KICK, 2, B::OpenAir, &kCardDive}, {2, POSE_SLIDE, 4, B::Open}, {1, POSE_STAND, 5, B::Open}}}},
    // The aimed shot: the flash entering 7, 9 and 10 repeating, the lance
    // entering 12.
    {741, 741, kCard, kCardEnd,
     {{{3, POSE_DECLARE, 3, B::Busy}, {4, POSE_CAST_HIGH, 3, B::Busy}, {4, POSE_CAST_FRONT, 4, B::Busy},
       {1, POSE_CAST_FRONT, 6, B::Busy}, {2, POSE_STAND, 5, B::Busy}}}},
    // The hovers rise entering 4, their barrage in 5 to 7 repeating; the
    // fall from 11, 13 held until the landing sets 14.
    {751, 753, kCard, kCardEnd,
     {{{4, POSE_DECLARE, 3, B::Busy}, {7, POSE_CAST_HIGH, 3, B::BusyAir}, {2, POSE_JUMP_FALL, 4, B::BusyAir},
       {1, POSE_JUMP_FALL, 60, B::BusyAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy}}}},
    // The standing fans: charging in 2 and 3, a fan at the start of 6,
    // 6 to 9 repeating.
    {760, 760, kCard, kCardEnd,
     {{{2, POSE_DECLARE, 3, B::Busy}, {2, POSE_DECLARE, 4, B::Busy}, {6, POSE_CAST_FRONT, 3, B::Busy},
       {2, POSE_STAND, 5, B::Busy}}}},
    // The rising fans: the leap entering 2, the hover 10 to 15 with fans at
    // the start of 11 and 14, the fall with 18 and 19 repeating until the
    // landing sets 20.
    {761, 761, kCard, kCardEnd,
     {{{2, POSE_CROUCH, 2, B::Busy}, {8, POSE_HOP_BACK, 3, B::BusyAir}, {6, POSE_CAST_FRONT, 4, B::BusyAir},
       {4, POSE_JUMP_FALL, 4, B::BusyAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy}}}},
    // The fans in flight after 762: fans at the start of 11, 16 and 17
    // repeating until the landing sets 18.
    {763, 763, kCard, kCardEnd,
     {{{11, POSE_LEAP, 3, B::BusyAir}, {3, POSE_CAST_FRONT, 3, B::BusyAir}, {4, POSE_JUMP_FALL, 4, B::BusyAir},
       {2, POSE_JUMP_CROUCH, 4, B::Busy}}}},
    // The ring burst: the jump entering 2, the ring entering 9, 9 and 10
    // repeating until the landing sets 11.
    {770, 770, kCard, kCardEnd,
     {{{2, POSE_CROUCH, 3, B::Busy}, {7, POSE_JUMP_RISE, 4, B::BusyAir}, {2, POSE_CAST_HIGH, 4, B::BusyAir},
       {2, POSE_JUMP_CROUCH, 4, B::Busy}}}},
    // Declarations: 795's event entering 4, 11 back to 9; 796 rises from a
    // knock-out, event entering 15, 22 back to 20.
    {795, 795, kCard, kCardEnd,
     {{{4, POSE_DECLARE, 3, B::Busy}, {5, POSE_DECLARE, 3, B::Busy}, {2, POSE_DECLARE, 3, B::Busy},
       {2, POSE_STAND, 5, B::Busy}}}},
    {796, 796, kCard, kCardEnd,
     {{{10, POSE_LYING, 3, B::Rising}, {5, POSE_KNEEL, 3, B::Rising}, {5, POSE_DECLARE, 3, B::Rising},
       {2, POSE_DECLARE, 3, B::Busy}, {2, POSE_STAND, 5, B::Busy}}}},
};

// Her shots and objects and the common objects, 800..998; a shot's move
// level is its strength when it meets a shot. Frames the object code holds
// by sending the animation back last more than a tick.
constexpr ActionRow kObjectActions[] = {
    // The fan shot cycles 1 and 2 while she holds the fan, then fades in 2.
    {802, 802, 2, 0,
     {{{1, CASPEN_BOLT, 1, B::Shot, &kFanShot}, {1, CASPEN_BOLT, 3, B::Shot, &kFanShot},
       {1, CASPEN_BOLT, 20, B::Shot, &kFanShot}}}},
    {803, 803, 1, 0, {{{1, CASPEN_BOLT, 2, B::Shot, &kBolt}, {2, CASPEN_BOLT, 3, B::Shot, &kBolt}}}},
    // Bullets fly in 0 and 1 and burst in 2.
    {804, 804, 1, 0,
     {{{1, CASPEN_BULLET, 1, B::Shot, &kBulletHit}, {1, CASPEN_BULLET, 60, B::Shot, &kBulletHit},
       {1, CASPEN_BULLET, 12, B::Visual}}}},
    {816, 816, 2, 0,
     {{{1, CASPEN_BULLET, 1, B::Shot, &kVolleyShot}, {1, CASPEN_BULLET, 60, B::Shot, &kVolleyShot},
       {1, CASPEN_BULLET, 12, B::Visual}}}},
    // Pillars rise in 0 to 8, strike in 9 to 18 again and again, close from 19.
    {806, 806, 3, 0,
     {{{9, CASPEN_PILLAR, 2, B::Shot, &kPillarHit}, {10, CASPEN_PILLAR, 3, B::Shot, &kPillarHit},
       {4, CASPEN_PILLAR, 3, B::Visual}}}},
    {810, 810, 3, 0,
     {{{9, CASPEN_PILLAR, 2, B::Shot, &kPillarHit}, {10, CASPEN_PILLAR, 3, B::Shot, &kPillarHit},
       {4, CASPEN_PILLAR, 3, B::Visual}}}},
    // The card shots and their companions loop from 1 (from 0).
    {808, 808, 3, 0, {{{1, CASPEN_CARD_SHOT, 2, B::Shot, &kCardShot}, {2, CASPEN_CARD_SHOT, 2, B::Shot, &kCardShot}}}},
    {811, 811, 3, 0, {{{1, CASPEN_CARD_SHOT, 2, B::Shot, &kCardShot}, {2, CASPEN_CARD_SHOT, 2, B::Shot, &kCardShot}}}},
    {828, 829, 0, 0, {{{2, CASPEN_CARD_SHOT, 3, B::Visual}}}},
    // Rings fade out within their frames.
    {809, 809, 0, 0, {{{4, CASPEN_RING, 8, B::Visual}}}},
    {814, 814, 0, 0, {{{4, CASPEN_RING, 8, B::Visual}}}},
    {819, 819, 0, 0, {{{4, CASPEN_RING, 8, B::Visual}}}},
    // Glows and auras held on her.
    {820, 820, 0, 0, {{{6, CASPEN_AURA, 6, B::Visual}}}},
    {822, 825, 0, 0, {{{6, CASPEN_GLOW, 4, B::Visual}}}},
    {826, 826, 0, 0, {{{4, CASPEN_AURA, 3, B::Visual}}}},
    {827, 827, 0, 0, {{{3, CASPEN_GLOW, 4, B::Visual}}}},
    {830, 831, 0, 0, {{{4, CASPEN_GLOW, 3, B::Visual}}}},
    {832, 832, 0, 0, {{{3, CASPEN_GLOW, 4, B::Visual}}}},
    {833, 834, 0, 0, {{{3, CASPEN_GLOW, 3, B::Visual}}}},
    {836, 836, 0, 0, {{{4, CASPEN_AURA, 3, B::Visual}}}},
    // The aimed shot flies 0 to 9, puffing entering 4 and 9, 4 on again.
    {821, 821, 2, 0, {{{4, CASPEN_AIMED, 2, B::Shot, &kAimedShot}, {6, CASPEN_AIMED, 3, B::Shot, &kAimedShot}}}},
    {837, 837, 0, 0, {{{3, CASPEN_PUFF, 6, B::Visual}}}},
    // The returning shot passes 1 again and again; its sparks do not hit.
    {839, 839, 3, 0, {{{1, CASPEN_BOLT, 2, B::Shot, &kReturning}, {1, CASPEN_BOLT, 8, B::Shot, &kReturning}}}},
    {835, 835, 0, 0, {{{4, CASPEN_SPARK, 3, B::Visual}}}},
    // The guard flash holds 0 through the guard.
    {850, 850, 0, 0, {{{1, CASPEN_GUARD_FLASH, 30, B::Visual}, {3, CASPEN_GUARD_FLASH, 3, B::Visual}}}},
    // The card time's objects.
    {900, 900, 3, 0, {{{1, CASPEN_LANCE, 2, B::Shot, &kLance}, {2, CASPEN_LANCE, 3, B::Shot, &kLance}}}},
    {904, 904, 3, 0, {{{1, CASPEN_LANCE, 2, B::Shot, &kLance}, {2, CASPEN_LANCE, 3, B::Shot, &kLance}}}},
    // Sparks grow in 0 (long enough for their drawn size), shrink in 2.
    {901, 901, 1, 0,
     {{{1, CASPEN_SPARK, 12, B::Shot, &kSpark}, {1, CASPEN_SPARK, 4, B::Shot, &kSpark},
       {1, CASPEN_SPARK, 12, B::Shot, &kSpark}}}},
    {903, 903, 1, 0,
     {{{1, CASPEN_SPARK, 12, B::Shot, &kSpark}, {1, CASPEN_SPARK, 4, B::Shot, &kSpark},
       {1, CASPEN_SPARK, 12, B::Shot, &kSpark}}}},
    {902, 902, 0, 0, {{{3, CASPEN_LANCE_FLASH, 3, B::Visual}}}},
    // The star grows in 1, flies from 2.
    {905, 905, 2, 0,
     {{{1, CASPEN_STAR, 1, B::Shot, &kStar}, {1, CASPEN_STAR, 20, B::Shot, &kStar},
       {1, CASPEN_STAR, 60, B::Shot, &kStar}}}},
    // Bursts widen in 1 and fade after its 15th tick.
    {906, 906, 1, 0, {{{1, CASPEN_BURST, 1, B::Shot, &kBurst}, {1, CASPEN_BURST, 30, B::Shot, &kBurst}}}},
    {911, 911, 1, 0, {{{1, CASPEN_BURST, 1, B::Shot, &kBurst}, {1, CASPEN_BURST, 30, B::Shot, &kBurst}}}},
    {907, 907, 0, 0, {{{1, CASPEN_ORB, 10, B::Visual}, {2, CASPEN_ORB, 6, B::Visual}}}},
    {908, 908, 1, 0,
     {{{1, CASPEN_DISC, 1, B::Shot, &kDisc}, {1, CASPEN_DISC, 12, B::Shot, &kDisc},
       {1, CASPEN_DISC, 20, B::Shot, &kDisc}}}},
    {909, 909, 3, 0,
     {{{1, CASPEN_PILLAR, 6, B::Shot, &kCardPillar}, {3, CASPEN_PILLAR, 4, B::Shot, &kCardPillar}}}},
    // The aura of 741: 37 and 38 repeat with her flash.
    {910, 910, 0, 0, {{{39, CASPEN_AURA, 2, B::Visual}}}},
    // A stake falls in one long frame.
    {912, 912, 2, 0, {{{1, CASPEN_STAKE, 60, B::Shot, &kStake}}}},
    {913, 914, 1, 0,
     {{{1, CASPEN_VOLLEY, 1, B::Shot, &kVolley}, {1, CASPEN_VOLLEY, 60, B::Shot, &kVolley},
       {1, CASPEN_VOLLEY, 12, B::Visual}}}},
    {915, 915, 2, 0,
     {{{1, CASPEN_BOUNCER, 1, B::Shot, &kBouncer}, {1, CASPEN_BOUNCER, 200, B::Shot, &kBouncer},
       {1, CASPEN_BOUNCER, 13, B::Visual}}}},
    // The trail shrinks to size in 1, drifts in 2, shrinks away in 3.
    {916, 916, 1, 0,
     {{{1, CASPEN_SMALL_ORB, 1, B::Shot, &kTrail}, {1, CASPEN_SMALL_ORB, 20, B::Shot, &kTrail},
       {1, CASPEN_SMALL_ORB, 60, B::Shot, &kTrail}, {1, CASPEN_SMALL_ORB, 10, B::Visual}}}},
    // Orbs scatter in 0 and home in 1.
    {995, 995, 0, 0, {{{1, CASPEN_LARGE_ORB, 16, B::Visual}, {1, CASPEN_LARGE_ORB, 4, B::Visual}}}},
    {996, 996, 0, 0, {{{1, CASPEN_SMALL_ORB, 16, B::Visual}, {1, CASPEN_SMALL_ORB, 4, B::Visual}}}},
    // The card-time ring grows in, then loops from 9.
    {997, 997, 0, 0, {{{10, CASPEN_CARD_RING, 2, B::Visual}, {1, CASPEN_CARD_RING, 6, B::Visual}}}},
    {998, 998, 0, 0, {{{1, CASPEN_AURA, 4, B::Visual}, {1, CASPEN_AURA, 8, B::Visual}, {1, CASPEN_AURA, 20, B::Visual}}}},
};

}  // namespace

constinit const FighterRows kCaspenRows = {
    .palettes = {{
        {Argb(255, 48, 24, 10), PlaceholderColour(6), Argb(255, 160, 70, 20), Argb(255, 245, 215, 190),
         Argb(255, 255, 220, 120)},
        {Argb(255, 40, 30, 20), Argb(255, 250, 225, 190), Argb(255, 180, 150, 120), Argb(255, 245, 215, 190),
         Argb(255, 255, 160, 90)},
    }},
    .shots = kShots,
    .farPictures = {},
    .actions = kFighterActions,
    .objects = kObjectActions,
};

std::vector<PatternFileAction> CaspenPatternActions() { return PlaceholderPatternActions(kCaspenRows); }
