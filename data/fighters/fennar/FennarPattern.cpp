// Fennar's rows: an olive figure in the ninth of the placeholder colours, its
// shots and gaps in violet light and its card objects in gold, and its
// animations.
//
// Its action code names frames by number ("entering frame 7", "frames 12 and
// 13 repeat until the landing"), so every action has at least the frames its
// code reaches, with lengths that let its loops, holds and flights work out: a
// frame held until a landing or an apex outlasts the flight, a frame the code
// holds by sending the animation back lasts more than one tick. The game runs
// at 62.5 frames a second; a tick is one frame.
#include "data/fighters/fennar/FennarPattern.h"

#include "data/fighters/PlaceholderFighter.h"
#include "data/fighters/PlaceholderSharedRows.h"
#include "data/fighters/fennar/FennarPictures.h"

namespace {

using namespace pattern_rows;

constexpr uint32_t kLight = Argb(255, 190, 130, 255);
constexpr uint32_t kCore = Argb(255, 245, 235, 255);
constexpr uint32_t kDeep = Argb(210, 110, 60, 200);

using L = ShotLook;

// Most are anchored at their middle; the beams and streaks start just behind
// the object, the pillar and the barrier stand on it.
constexpr ShotPicture kShots[] = {
    {FENNAR_BULLET, 24, 12, 12, 6, L::Bullet, kLight, kCore},
    {FENNAR_BURST, 48, 48, 24, 24, L::Burst, kLight, kCore},
    {FENNAR_BEAM, 48, 16, 8, 8, L::Beam, kLight, kCore},
    {FENNAR_SEGMENT, 64, 8, 0, 4, L::Beam, kDeep, kLight},
    {FENNAR_PILLAR, 32, 96, 16, 96, L::Pillar, kLight, kCore},
    {FENNAR_BARRIER, 48, 128, 24, 64, L::Shield, kDeep, kLight},
    {FENNAR_GAP, 96, 24, 48, 12, L::Wave, Argb(230, 40, 10, 70), kDeep},
    {FENNAR_LOAD, 64, 64, 32, 32, L::Gem, kLight, kCore},
    {FENNAR_CHASER, 48, 48, 24, 24, L::RingedOrb, kLight, kCore, kDeep},
    {FENNAR_BOUNCER, 40, 40, 20, 20, L::HaloOrb, kLight, kCore},
    {FENNAR_PULLER, 64, 64, 32, 32, L::CoreRing, kLight, kCore},
    {FENNAR_CRAWLER, 32, 32, 16, 16, L::Spokes, kLight},
    {FENNAR_TRAIL, 48, 16, 24, 8, L::Wave, kDeep, kLight},
    {FENNAR_SPIN_GLOW, 64, 64, 32, 32, L::Glow, kDeep},
    {FENNAR_GUARD_FLASH, 48, 96, 24, 48, L::Shield, Argb(90, 190, 130, 255), kCore},
    {FENNAR_STREAK, 128, 12, 0, 6, L::Beam, kLight, kCore},
    {FENNAR_RING, 96, 96, 48, 48, L::Ring, kLight},
    {FENNAR_RISE_GLOW, 64, 64, 32, 32, L::FlashRing, kLight, kDeep},
    {FENNAR_DOWN, 48, 48, 24, 24, L::Star, kDeep, kLight},
    {FENNAR_SMALL_ORB, 12, 12, 6, 6, L::Glow, kCardGold},
    {FENNAR_LARGE_ORB, 24, 24, 12, 12, L::Gem, kCardGold, kCore},
    {FENNAR_CARD_RING, 128, 128, 64, 64, L::Circle, kCardGold, Argb(160, 255, 210, 90)},
    {FENNAR_EMBLEM, 96, 96, 48, 48, L::Circle, kCardGold, kLight},
    {FENNAR_ATTACKER, 48, 48, 24, 24, L::Gem, kCardGold, kCore},
    {FENNAR_CARD_SHOT, 16, 16, 8, 8, L::Bullet, kCardGold, kCore},
    {FENNAR_AIM_LINE, 64, 4, 0, 2, L::Beam, kCardGold, kCore},
    {FENNAR_TURNING, 96, 96, 48, 48, L::Spokes, kCardGold},
    {FENNAR_HELD, 40, 40, 20, 20, L::RingedOrb, kCardGold, kCore, kLight},
    {FENNAR_EDGE_WARNING, 64, 8, 0, 4, L::Beam, Argb(160, 255, 210, 90), kCore},
    {FENNAR_EDGE_BEAM, 128, 32, 0, 16, L::Beam, kCardGold, kCore},
    {FENNAR_ORBITER, 32, 32, 16, 16, L::RingedOrb, kCardGold, kCore, kLight},
    {FENNAR_ORBIT_CENTRE, 48, 48, 24, 24, L::CoreRing, kCardGold, kCore},
};
static_assert(ShotsInOrder(kShots, POSE_END, FENNAR_SHOT_END));

// Its own blows besides the shared ones, in front of its feet (y upward is
// negative).
constexpr Hit kDive{700, 1, kHigh, 0, 0, 400, -600, 40, 8, 12, 900, {-10, -120, 60, 0}};
constexpr Hit kSpin{500, 1, kMid, 0, 0, 600, 500, 40, 8, 12, 920, {-20, -180, 60, -60}};
constexpr Hit kRisingSpin{700, 2, kMid, 71, 71, 300, 1100, 60, 10, 14, 900, {-20, -190, 60, -50}};
constexpr Hit kCardSpin{300, 1, kMid, 0, 0, 500, 500, 30, 4, 8, 950, {-30, -190, 70, -50}};
// Shots, about their anchor: beams and streaks reach forward from it.
constexpr Hit kBulletShot{200, 0, kBullet | kMid, 0, 0, 250, 400, 20, 2, 8, 950, {-12, -8, 12, 8}};
constexpr Hit kBeamShot{250, 1, kBullet | kMid, 0, 0, 300, 400, 20, 2, 8, 950, {-8, -10, 40, 10}};
constexpr Hit kPillarShot{250, 1, kBullet | kMid, 71, 71, 200, 900, 30, 2, 8, 950, {-14, -96, 14, 0}};
// The barriers' box meets the shots coming at it; it hits lightly itself.
constexpr Hit kBarrierWall{100, 0, kBullet | kMid, 0, 0, 400, 300, 20, 2, 6, 980, {-24, -64, 24, 64}};
constexpr Hit kLoadShot{900, 2, kBullet | kHigh, 88, 0, 300, -1200, 70, 4, 14, 900, {-30, -30, 30, 30}};
constexpr Hit kLoadImpact{400, 1, kBullet | kLow, 0, 0, 600, 300, 30, 2, 10, 930, {-60, -20, 60, 30}};
constexpr Hit kChaserShot{150, 0, kBullet | kMid, 0, 0, 200, 300, 20, 2, 6, 970, {-22, -22, 22, 22}};
constexpr Hit kBouncerShot{400, 1, kBullet | kMid, 0, 0, 400, 600, 30, 2, 10, 940, {-20, -20, 20, 20}};
constexpr Hit kPullShot{100, 0, kBullet | kMid, 0, 0, 100, 200, 10, 1, 4, 980, {-30, -30, 30, 30}};
constexpr Hit kCrawlerShot{250, 1, kBullet | kMid, 0, 0, 300, 500, 30, 2, 8, 950, {-16, -16, 16, 16}};
constexpr Hit kStreakShot{300, 1, kBullet | kMid, 0, 0, 400, 500, 30, 2, 8, 950, {0, -6, 128, 6}};
constexpr Hit kCardBlow{200, 1, kMid, 0, 0, 300, 400, 20, 3, 8, 960, {-20, -180, 120, -20}};
// The story computer's card objects.
constexpr Hit kAttackerShot{300, 1, kBullet | kMid, 0, 0, 400, 500, 30, 2, 8, 950, {-22, -22, 22, 22}};
constexpr Hit kCardShotHit{150, 0, kBullet | kMid, 0, 0, 200, 300, 20, 1, 6, 970, {-8, -8, 8, 8}};
constexpr Hit kHeldShot{300, 1, kBullet | kMid, 0, 0, 300, 400, 20, 2, 8, 950, {-18, -18, 18, 18}};
constexpr Hit kEdgeBeamShot{200, 1, kBullet | kMid, 0, 0, 300, 300, 20, 1, 6, 970, {0, -16, 1300, 16}};
constexpr Hit kOrbiterShot{200, 1, kBullet | kMid, 0, 0, 300, 400, 20, 2, 8, 950, {-14, -14, 14, 14}};

// The fighter's own actions, 0..799. Frame numbers in the comments are the
// ones the action code names.
constexpr ActionRow kFighterActions[] = {
    // Jumps: take-off entering 4, which holds the rise; 6 and 7 repeat.
    {6, 8, 0, 0,
     {{{4, POSE_JUMP_CROUCH, 1, B::Busy}, {1, POSE_JUMP_RISE, 18, B::FreeAir}, {1, POSE_JUMP_RISE, 6, B::FreeAir},
       {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    {204, 206, kMovement, 0,
     {{{4, POSE_JUMP_CROUCH, 1, B::Busy}, {1, POSE_JUMP_RISE, 24, B::FreeAir}, {1, POSE_JUMP_RISE, 6, B::FreeAir},
       {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    // Launches: the down effect as 1 begins, 2 holds the rise until the apex
    // sends it to 3; 5 and 6 repeat until the landing.
    {70, 72, 0, kLocked, kLaunchedEarlyRuns},
    kLaunchedEarly74,
    // The crushed air guard loops from 7.
    kAirGuardCrushed145,
    // Knocked down: the bounce leaves entering 2, flies in 3 and 4 (4 held
    // while airborne) and lands on 5.
    {96, 97, 0, kLocked,
     {{{2, POSE_LYING, 3, B::Down}, {1, POSE_FALLING, 1, B::Tumble}, {2, POSE_FALLING, 3, B::Tumble},
       {2, POSE_LYING, 6, B::Down}}}},
    // Getting up through a gap: it sinks in from 3, crosses 90 in the one
    // tick of 9 and comes out again in 10.
    {93, 95, 0, kLocked,
     {{{1, POSE_LYING, 3, B::Rising}, {2, POSE_KNEEL, 3, B::Rising}, {6, POSE_BLANK, 2, B::Vanished},
       {1, POSE_BLANK, 1, B::Vanished}, {1, POSE_KNEEL, 3, B::Rising}, {1, POSE_STAND, 3, B::Rising}}}},
    // The story scenes' down state: falling in, landing.
    {138, 138, 0, kLocked, {{{2, POSE_FALLING, 4, B::Tumble}}}},
    {139, 139, 0, kLocked, {{{2, POSE_LYING, 4, B::Down}}}},
    // Air recoveries: the end loops at 7 (180) and 5 (181).
    {180, 180, 0, 0,
     {{{7, POSE_ROLL, 2, B::BusyAir}, {1, POSE_JUMP_FALL, 4, B::FreeAir}, {1, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    {181, 181, 0, 0,
     {{{5, POSE_ROLL, 2, B::BusyAir}, {1, POSE_JUMP_FALL, 4, B::FreeAir}, {1, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    // The run: the kick entering 3, repeats from 4.
    {200, 200, kMovement, 0,
     {{{3, POSE_DASH, 2, B::Open}, {1, POSE_DASH, 3, B::Open}, {2, POSE_DASH, 3, B::Open}}}},
    // The back hop leaves entering 2; 2 and 3 repeat in the air; 4 lands.
    {201, 201, kMovement, 0,
     {{{2, POSE_HOP_BACK, 2, B::Busy}, {2, POSE_HOP_BACK, 3, B::BusyAir}, {2, POSE_JUMP_CROUCH, 3, B::Free}}}},
    // Air dashes: the forward one hangs until 2 begins, the back one leaves
    // entering 1.
    {202, 202, kMovement, 0,
     {{{2, POSE_DASH, 2, B::BusyAir}, {3, POSE_DASH, 4, B::OpenAir}, {1, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    {203, 203, kMovement, 0,
     {{{1, POSE_HOP_BACK, 2, B::BusyAir}, {3, POSE_HOP_BACK, 4, B::BusyAir}, {1, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // The turn in the air: the end loops at 4.
    {208, 208, kMovement, 0, {{{4, POSE_JUMP_FALL, 2, B::FreeAir}, {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    // Close attacks; the light ones (300, 302) chain into the other normals.
    Jab300(2),
    Kick301(3),
    kLowJab302At3,
    kLowKick303At3,
    // Air attacks strike entering 3; 321 plays on to its sound at 5.
    AirJab304(3),
    {305, 305, kNormal, kSpecial,
     {{{3, POSE_WINDUP, 2, B::BusyAir}, {1, POSE_AIR_KICK, 4, B::OpenAir, &kAirKick},
       {1, POSE_AIR_KICK, 4, B::OpenAir}, {1, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    {321, 321, kNormal, kSpecial,
     {{{3, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_AIR_KICK, 4, B::OpenAir, &kAirKick},
       {2, POSE_AIR_KICK, 4, B::OpenAir}, {1, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    {307, 307, kNormal, kSpecial,
     {{{3, POSE_WINDUP, 2, B::Busy}, {1, POSE_KICK_HIGH, 4, B::Open, &kKick}, {1, POSE_KICK_HIGH, 4, B::Open},
       {1, POSE_STAND, 5, B::Open}}}},
    kStraight308At4,
    // The gap strikes of "2N2": the rings entering 7 (309) and 9 (310).
    {309, 309, kNormal, kSpecial,
     {{{7, POSE_WINDUP, 2, B::Busy}, {1, POSE_UPPERCUT, 4, B::Open, &kUpper}, {1, POSE_UPPERCUT, 5, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {310, 310, kNormal, kSpecial,
     {{{3, POSE_WINDUP, 2, B::Busy}, {6, POSE_DASH, 2, B::Busy}, {1, POSE_JAB, 4, B::Open, &kDashPunch},
       {1, POSE_JAB, 4, B::Open}, {1, POSE_STAND, 6, B::Open}}}},
    // The dive: hanging until it sets off entering 7, spinning in 8 until
    // the landing sets 9.
    {320, 320, kNormal, kSpecial,
     {{{7, POSE_LEAP, 2, B::BusyAir}, {1, POSE_AIR_KICK, 2, B::BusyAir}, {1, POSE_AIR_KICK, 3, B::OpenAir, &kDive},
       {1, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 4, B::Open}}}},
    // Dash attacks.
    {390, 390, kNormal, kSpecial,
     {{{2, POSE_DASH, 3, B::Busy}, {1, POSE_JAB, 4, B::Open, &kDashStrike}, {1, POSE_JAB, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {391, 391, kNormal, kSpecial,
     {{{3, POSE_DASH, 3, B::Busy}, {1, POSE_KICK_HIGH, 4, B::Open, &kKick}, {1, POSE_KICK_HIGH, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {392, 392, kNormal, kSpecial,
     {{{4, POSE_SLIDE, 2, B::BusyCrouch}, {1, POSE_SLIDE, 4, B::OpenCrouch, &kSlide},
       {1, POSE_SLIDE, 4, B::OpenCrouch}, {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    {393, 393, kNormal, kSpecial,
     {{{2, POSE_SLIDE, 3, B::BusyCrouch}, {1, POSE_KICK_HIGH, 4, B::Open, &kKick}, {1, POSE_KICK_HIGH, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    // The C barrages: 400 and 401 fire entering 5, the others as 4 holds;
    // the air ones hop back and land late, after 7.
    {400, 400, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {401, 401, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::Busy}, {1, POSE_CAST_HIGH, 4, B::Busy}, {1, POSE_CAST_HIGH, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    kLowCast402At4,
    {404, 405, kShotLevel, kSpecial,
     {{{4, POSE_WINDUP, 2, B::BusyAir}, {1, POSE_CAST_FRONT, 4, B::BusyAir}, {3, POSE_CAST_FRONT, 4, B::OpenAir},
       {2, POSE_JUMP_FALL, 6, B::OpenAir}}}},
    // The gap volleys fire as 3 (406) or 4 (408, 410) holds and come round
    // again from the next frame while A is held.
    {406, 406, kShotLevel, kSpecial,
     {{{3, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_FRONT, 3, B::Busy}, {1, POSE_CAST_FRONT, 3, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {408, 408, kShotLevel, kSpecial,
     {{{4, POSE_CAST_LOW, 2, B::BusyCrouch}, {2, POSE_CAST_LOW, 3, B::BusyCrouch},
       {1, POSE_CAST_LOW, 3, B::OpenCrouch}, {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    {410, 410, kShotLevel, kSpecial,
     {{{4, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_CAST_FRONT, 3, B::BusyAir}, {2, POSE_CAST_FRONT, 4, B::OpenAir},
       {1, POSE_JUMP_FALL, 6, B::OpenAir}}}},
    // The gap strikes: 411 entering 4, 413 entering 1, 415 as 7 holds.
    {411, 411, kShotLevel, kSpecial,
     {{{4, POSE_WINDUP, 2, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {413, 413, kShotLevel, kSpecial,
     {{{1, POSE_WINDUP, 3, B::Busy}, {1, POSE_CAST_HIGH, 6, B::Busy}, {1, POSE_CAST_HIGH, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {415, 415, kShotLevel, kSpecial,
     {{{7, POSE_WINDUP, 2, B::BusyAir}, {1, POSE_CAST_FRONT, 4, B::BusyAir}, {1, POSE_CAST_FRONT, 4, B::OpenAir},
       {1, POSE_JUMP_FALL, 6, B::OpenAir}}}},
    // The spins: the run or the rise entering 7, the spin in 8 passed again
    // from 9, the rise's fall in 14 and 15 until the landing sets 16.
    {500, 500, kSpecial, kCard,
     {{{2, POSE_CROUCH, 2, B::Invulnerable}, {5, POSE_WINDUP, 2, B::Busy}, {1, POSE_DASH, 2, B::Busy},
       {1, POSE_UPPERCUT, 3, B::Busy, &kSpin}, {2, POSE_STAND, 4, B::Open}}}},
    {501, 501, kSpecial, kCard,
     {{{2, POSE_CROUCH, 2, B::Invulnerable}, {5, POSE_CROUCH, 2, B::Busy}, {1, POSE_UPPERCUT, 2, B::BusyAir},
       {1, POSE_UPPERCUT, 3, B::BusyAir, &kRisingSpin}, {5, POSE_JUMP_RISE, 4, B::BusyAir},
       {2, POSE_JUMP_FALL, 4, B::BusyAir}, {1, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 4, B::Open}}}},
    // The gap teleports: the gap entering 4, narrowing in 6, hidden in 7 while
    // it travels, out of the second gap as 8 holds.
    {503, 504, kSpecial, kCard,
     {{{4, POSE_STAND, 2, B::Busy}, {2, POSE_CROUCH, 3, B::Busy}, {1, POSE_KNEEL, 12, B::Vanished},
       {1, POSE_BLANK, 6, B::Vanished}, {1, POSE_KNEEL, 3, B::Busy}, {1, POSE_STAND, 4, B::Open}}}},
    {505, 505, kSpecial, kCard,
     {{{4, POSE_STAND, 2, B::Busy}, {2, POSE_CROUCH, 3, B::Busy}, {1, POSE_KNEEL, 12, B::Vanished},
       {1, POSE_BLANK, 6, B::VanishedAir}, {1, POSE_JUMP_RISE, 3, B::BusyAir}, {1, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // The stock burst: its flash and blow entering 5. 596 cuts a guard.
    Stock594(5),
    kGuardCut596At5,
    // Never played: the levels the close gap objects are tested on.
    {600, 601, kSpecial, kCard, {{{1, POSE_STAND, 1, B::Busy}}}},
    // Gap drops as 3 holds; gap objects as 7 holds (605..609) or 5 (610, 611).
    {602, 604, kSpecial, kCard,
     {{{3, POSE_WINDUP, 3, B::Busy}, {1, POSE_CAST_HIGH, 4, B::Busy}, {2, POSE_CAST_HIGH, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {605, 606, kSpecial, kCard,
     {{{7, POSE_WINDUP, 2, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {607, 608, kSpecial, kCard,
     {{{7, POSE_WINDUP, 2, B::BusyAir}, {1, POSE_CAST_FRONT, 4, B::BusyAir}, {1, POSE_CAST_FRONT, 4, B::OpenAir},
       {1, POSE_JUMP_FALL, 6, B::OpenAir}}}},
    {609, 609, kSpecial, kCard,
     {{{7, POSE_WINDUP, 2, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {610, 610, kSpecial, kCard,
     {{{5, POSE_WINDUP, 2, B::Busy}, {1, POSE_CAST_HIGH, 4, B::Busy}, {1, POSE_CAST_HIGH, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {611, 611, kSpecial, kCard,
     {{{5, POSE_WINDUP, 2, B::Busy}, {1, POSE_CAST_LOW, 4, B::Busy}, {1, POSE_CAST_LOW, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    // Player cards: 700 and 703 flash as they start and fire entering 5,
    // their objects watching them until 7; 701, 704 and 705 flash entering
    // 3 and fire entering 5; 702 and 706 flash entering 2 and fire entering 4.
    {700, 700, kCard, kCardEnd,
     {{{1, POSE_DECLARE, 3, B::Busy}, {4, POSE_DECLARE, 4, B::Busy}, {2, POSE_CAST_FRONT, 6, B::Busy},
       {2, POSE_CAST_FRONT, 8, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    {703, 703, kCard, kCardEnd,
     {{{1, POSE_DECLARE, 3, B::Busy}, {4, POSE_DECLARE, 4, B::Busy}, {1, POSE_CAST_FRONT, 6, B::Busy},
       {1, POSE_CAST_FRONT, 40, B::Busy}, {1, POSE_CAST_FRONT, 6, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    {701, 701, kCard, kCardEnd,
     {{{4, POSE_DECLARE, 3, B::Busy}, {1, POSE_DECLARE, 4, B::Busy}, {1, POSE_CAST_FRONT, 6, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    {704, 705, kCard, kCardEnd,
     {{{4, POSE_DECLARE, 3, B::Busy}, {1, POSE_DECLARE, 4, B::Busy}, {1, POSE_CAST_FRONT, 6, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    {702, 702, kCard, kCardEnd,
     {{{3, POSE_DECLARE, 3, B::Busy}, {1, POSE_CAST_LOW, 4, B::Busy}, {1, POSE_CAST_LOW, 6, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    {706, 706, kCard, kCardEnd,
     {{{3, POSE_DECLARE, 3, B::Busy}, {1, POSE_CAST_LOW, 4, B::Busy}, {1, POSE_CAST_LOW, 6, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    // The story computer's cards. 731 spins in 8 and 9 on the ground, leaps,
    // spins on in 9 and 10, falls in 12 and 13 until the landing sets 16.
    {731, 731, kCard, kCardEnd,
     {{{8, POSE_DECLARE, 3, B::Busy}, {1, POSE_UPPERCUT, 2, B::Busy, &kCardSpin},
       {2, POSE_UPPERCUT, 2, B::BusyAir, &kCardSpin}, {1, POSE_JUMP_RISE, 4, B::BusyAir},
       {4, POSE_JUMP_FALL, 4, B::BusyAir}, {1, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 4, B::Busy}}}},
    // 732 throws entering 7; 12 and 13 repeat until the landing sets 14.
    {732, 732, kCard, kCardEnd,
     {{{7, POSE_AIR_KICK, 3, B::BusyAir}, {1, POSE_CAST_LOW, 4, B::BusyAir}, {6, POSE_JUMP_FALL, 4, B::BusyAir},
       {1, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 4, B::Busy}}}},
    // 733 runs entering 7 and spins in 8; 734 spins in place in 8.
    {733, 733, kCard, kCardEnd,
     {{{7, POSE_WINDUP, 2, B::Busy}, {1, POSE_DASH, 2, B::Busy}, {1, POSE_UPPERCUT, 3, B::Busy, &kCardSpin},
       {2, POSE_STAND, 4, B::Busy}}}},
    {734, 734, kCard, kCardEnd,
     {{{8, POSE_DECLARE, 2, B::Busy}, {1, POSE_UPPERCUT, 5, B::Busy, &kCardSpin}, {2, POSE_STAND, 4, B::Busy}}}},
    // 741 jumps entering 4, hovers in 10 and 11, sinks in 12 and 13 until the
    // landing sets 14.
    {741, 741, kCard, kCardEnd,
     {{{4, POSE_DECLARE, 3, B::Busy}, {6, POSE_JUMP_RISE, 3, B::BusyAir}, {2, POSE_CAST_HIGH, 2, B::BusyAir},
       {2, POSE_JUMP_FALL, 4, B::BusyAir}, {1, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    {751, 751, kCard, kCardEnd,
     {{{5, POSE_DECLARE, 3, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_CAST_FRONT, 6, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    // 752 leaps entering 7, spins in 8, falls in 14 and 15 until the landing
    // sets 16.
    {752, 752, kCard, kCardEnd,
     {{{7, POSE_CROUCH, 3, B::Busy}, {1, POSE_LEAP, 2, B::BusyAir}, {1, POSE_UPPERCUT, 3, B::BusyAir, &kCardSpin},
       {5, POSE_JUMP_FALL, 3, B::BusyAir}, {2, POSE_JUMP_FALL, 4, B::BusyAir}, {1, POSE_JUMP_CROUCH, 4, B::Busy},
       {1, POSE_STAND, 4, B::Busy}}}},
    // 753 hops entering 4; from 10 on the last frames repeat until it lands.
    {753, 753, kCard, kCardEnd,
     {{{4, POSE_CROUCH, 3, B::Busy}, {6, POSE_JUMP_RISE, 4, B::BusyAir}, {2, POSE_JUMP_FALL, 4, B::BusyAir}}}},
    {760, 760, kCard, kCardEnd,
     {{{4, POSE_DECLARE, 3, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_CAST_FRONT, 6, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    // 772 travels for the one tick after entering 8.
    {772, 772, kCard, kCardEnd,
     {{{4, POSE_STAND, 2, B::Busy}, {2, POSE_CROUCH, 3, B::Busy}, {1, POSE_KNEEL, 12, B::Vanished},
       {1, POSE_BLANK, 6, B::Vanished}, {1, POSE_BLANK, 1, B::Vanished}, {1, POSE_KNEEL, 3, B::Busy},
       {1, POSE_STAND, 4, B::Busy}}}},
    // Declarations: 795's event entering 3, 7 back to 5 eight times; 796
    // rises with its glows at 0 and 9, its event entering 24, 28 back to 26.
    {795, 795, kCard, kCardEnd,
     {{{3, POSE_DECLARE, 3, B::Busy}, {2, POSE_DECLARE, 4, B::Busy}, {2, POSE_DECLARE, 3, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    {796, 796, kCard, kCardEnd,
     {{{9, POSE_LYING, 3, B::Rising}, {1, POSE_KNEEL, 3, B::Rising}, {14, POSE_KNEEL, 2, B::Rising},
       {2, POSE_DECLARE, 4, B::Rising}, {2, POSE_DECLARE, 3, B::Rising}, {1, POSE_STAND, 6, B::Busy}}}},
};

// Its shots and objects and the common objects, 800..999; a shot's move
// level is its strength when it meets a shot. Frames the object code holds
// by sending the animation back last more than a tick.
constexpr ActionRow kObjectActions[] = {
    // Bullets fly in 0 and 1 and burst from 2.
    {800, 800, 2, 0,
     {{{1, FENNAR_BULLET, 1, B::Shot, &kBulletShot}, {1, FENNAR_BULLET, 80, B::Shot, &kBulletShot},
       {3, FENNAR_BURST, 2, B::Visual}}}},
    {835, 835, 2, 0,
     {{{1, FENNAR_BULLET, 1, B::Shot, &kBulletShot}, {1, FENNAR_BULLET, 80, B::Shot, &kBulletShot},
       {3, FENNAR_BURST, 2, B::Visual}}}},
    // Card 700's emblem and the blow on its fighter, striking on each pass.
    {804, 804, 0, 0, {{{10, FENNAR_EMBLEM, 4, B::Visual}}}},
    {805, 805, 3, 0,
     {{{1, FENNAR_BURST, 2, B::Visual}, {2, FENNAR_BURST, 3, B::Shot, &kCardBlow}}}},
    // Beams: the first leg in 0 (longer than any leg), the run in 1, fading
    // from 2; the pillar leaves 0 at once.
    {806, 806, 2, 0,
     {{{1, FENNAR_BEAM, 40, B::Shot, &kBeamShot}, {1, FENNAR_BEAM, 120, B::Shot, &kBeamShot},
       {3, FENNAR_BEAM, 3, B::Visual}}}},
    {807, 807, 0, 0, {{{2, FENNAR_SEGMENT, 2, B::Visual}}}},
    {837, 837, 2, 0,
     {{{1, FENNAR_PILLAR, 1, B::Shot, &kPillarShot}, {1, FENNAR_PILLAR, 60, B::Shot, &kPillarShot},
       {3, FENNAR_PILLAR, 3, B::Visual}}}},
    // Barriers widen in 0..5 and hold from 6; any shot they meet is even with
    // them (their cancel level is above every level).
    {808, 809, 1, 99, {{{6, FENNAR_BARRIER, 2, B::Shot, &kBarrierWall}, {3, FENNAR_BARRIER, 4, B::Shot, &kBarrierWall}}}},
    // The release fires as it enters 7 and goes back to 3.
    {833, 833, 0, 0, {{{6, FENNAR_BARRIER, 2, B::Visual}, {3, FENNAR_BARRIER, 3, B::Visual}}}},
    // The rains shoot as each of 10..20 begins, 21 back to 10.
    {834, 834, 0, 0, {{{10, FENNAR_GAP, 3, B::Visual}, {12, FENNAR_GAP, 3, B::Visual}, {3, FENNAR_GAP, 3, B::Visual}}}},
    {836, 836, 0, 0, {{{10, FENNAR_GAP, 3, B::Visual}, {12, FENNAR_GAP, 3, B::Visual}, {3, FENNAR_GAP, 3, B::Visual}}}},
    // The gap that drops its load entering 3; the load hangs to 5, falls in
    // 6, lands on 7 and fades in 8.
    {810, 810, 0, 0, {{{6, FENNAR_GAP, 3, B::Visual}}}},
    {811, 811, 2, 0,
     {{{6, FENNAR_LOAD, 3, B::Visual}, {1, FENNAR_LOAD, 60, B::Shot, &kLoadShot},
       {1, FENNAR_LOAD, 4, B::Shot, &kLoadImpact}, {1, FENNAR_LOAD, 20, B::Visual}}}},
    // Chasers pop in, dash in 2, strike in 3 (again from 4), fall in 4 and
    // fade in 5; the bouncer is thrown entering 2 and bounces in 3 and 4.
    {813, 814, 1, 0,
     {{{1, FENNAR_CHASER, 2, B::Visual}, {1, FENNAR_CHASER, 4, B::Visual}, {1, FENNAR_CHASER, 40, B::Visual},
       {1, FENNAR_CHASER, 4, B::Shot, &kChaserShot}, {1, FENNAR_CHASER, 30, B::Visual},
       {1, FENNAR_CHASER, 30, B::Visual}}}},
    {815, 815, 1, 0,
     {{{1, FENNAR_BOUNCER, 2, B::Visual}, {1, FENNAR_BOUNCER, 4, B::Visual},
       {3, FENNAR_BOUNCER, 20, B::Shot, &kBouncerShot}, {1, FENNAR_BOUNCER, 30, B::Visual}}}},
    // The pullers swell in 0 and 1, hold in 2 (striking on each pass) and
    // fade in 3.
    {816, 817, 1, 0,
     {{{2, FENNAR_PULLER, 6, B::Visual}, {1, FENNAR_PULLER, 6, B::Shot, &kPullShot},
       {1, FENNAR_PULLER, 15, B::Visual}}}},
    // Crawlers: each of 1..4 repeats on its side; trails behind them.
    {819, 819, 1, 0, {{{5, FENNAR_CRAWLER, 4, B::Shot, &kCrawlerShot}}}},
    {823, 823, 1, 0, {{{5, FENNAR_CRAWLER, 3, B::Shot, &kCrawlerShot}}}},
    {818, 818, 0, 0, {{{4, FENNAR_TRAIL, 3, B::Visual}}}},
    {822, 822, 0, 0, {{{4, FENNAR_TRAIL, 3, B::Visual}}}},
    // The flashes of the normals.
    {824, 826, 0, 0, {{{4, FENNAR_BURST, 2, B::Visual}}}},
    {844, 844, 0, 0, {{{4, FENNAR_BURST, 2, B::Visual}}}},
    // The spins' glow holds 0 while the spin lasts and fades in 1.
    {827, 827, 0, 0, {{{1, FENNAR_SPIN_GLOW, 200, B::Visual}, {1, FENNAR_SPIN_GLOW, 15, B::Visual}}}},
    // The gaps of the teleports: out of one (828), into the other (829).
    {828, 828, 0, 0, {{{8, FENNAR_GAP, 3, B::Visual}}}},
    {829, 829, 0, 0, {{{4, FENNAR_GAP, 4, B::Visual}}}},
    // The guard flash swells in 0 and 1, holds 2 and fades in 3.
    {830, 830, 0, 0,
     {{{2, FENNAR_GUARD_FLASH, 6, B::Visual}, {1, FENNAR_GUARD_FLASH, 4, B::Visual},
       {1, FENNAR_GUARD_FLASH, 10, B::Visual}}}},
    // Streaks cross the stage from their gap.
    {831, 832, 2, 0, {{{16, FENNAR_STREAK, 2, B::Shot, &kStreakShot}}}},
    {838, 843, 0, 0, {{{3, FENNAR_RING, 5, B::Visual}}}},
    // The story computer's card objects. The attackers pop in, dash in 2
    // and 3, stop in 4 and 5 to aim, and dash again from 3.
    {900, 900, 2, 0,
     {{{1, FENNAR_ATTACKER, 2, B::Visual}, {1, FENNAR_ATTACKER, 4, B::Visual},
       {2, FENNAR_ATTACKER, 10, B::Shot, &kAttackerShot},
       {2, FENNAR_ATTACKER, 6, B::Visual}, {1, FENNAR_ATTACKER, 4, B::Visual}}}},
    {904, 904, 2, 0,
     {{{1, FENNAR_ATTACKER, 2, B::Visual}, {1, FENNAR_ATTACKER, 4, B::Visual},
       {2, FENNAR_ATTACKER, 10, B::Shot, &kAttackerShot},
       {2, FENNAR_ATTACKER, 6, B::Visual}, {1, FENNAR_ATTACKER, 4, B::Visual}}}},
    // Shots fly in 0 and 1 and fade from 2.
    {902, 902, 1, 0,
     {{{1, FENNAR_CARD_SHOT, 2, B::Shot, &kCardShotHit}, {1, FENNAR_CARD_SHOT, 200, B::Shot, &kCardShotHit},
       {2, FENNAR_CARD_SHOT, 4, B::Visual}}}},
    {907, 907, 1, 0,
     {{{1, FENNAR_CARD_SHOT, 2, B::Shot, &kCardShotHit}, {1, FENNAR_CARD_SHOT, 200, B::Shot, &kCardShotHit},
       {2, FENNAR_CARD_SHOT, 4, B::Visual}}}},
    {910, 910, 1, 0,
     {{{1, FENNAR_BULLET, 2, B::Shot, &kCardShotHit}, {1, FENNAR_BULLET, 200, B::Shot, &kCardShotHit},
       {2, FENNAR_BULLET, 4, B::Visual}}}},
    {921, 921, 1, 0,
     {{{1, FENNAR_CARD_SHOT, 2, B::Shot, &kCardShotHit}, {1, FENNAR_CARD_SHOT, 200, B::Shot, &kCardShotHit},
       {2, FENNAR_CARD_SHOT, 4, B::Visual}}}},
    {903, 903, 0, 0, {{{4, FENNAR_AIM_LINE, 3, B::Visual}}}},
    {913, 913, 0, 0, {{{4, FENNAR_AIM_LINE, 3, B::Visual}}}},
    // The turning pair loops from 1; its echoes too, until they fade.
    {905, 906, 0, 0, {{{1, FENNAR_TURNING, 2, B::Visual}, {3, FENNAR_TURNING, 6, B::Visual}}}},
    {909, 909, 0, 0, {{{4, FENNAR_TURNING, 4, B::Visual}}}},
    // The unseen carrier lays its row as 1 begins.
    {908, 908, 0, 0, {{{1, FENNAR_CARD_SHOT, 4, B::Visual}, {1, FENNAR_CARD_SHOT, 3, B::Visual},
                      {1, FENNAR_CARD_SHOT, 20, B::Visual}}}},
    // Held objects: 0 overhead while the card lasts, 1 thrown (passing again
    // from 2), 2 fading.
    {911, 911, 1, 0,
     {{{1, FENNAR_HELD, 250, B::Visual}, {1, FENNAR_HELD, 4, B::Shot, &kHeldShot}, {1, FENNAR_HELD, 15, B::Visual}}}},
    {924, 925, 1, 0,
     {{{1, FENNAR_HELD, 250, B::Visual}, {1, FENNAR_HELD, 4, B::Shot, &kHeldShot}, {1, FENNAR_HELD, 15, B::Visual}}}},
    {912, 912, 0, 0, {{{1, FENNAR_SPIN_GLOW, 200, B::Visual}, {1, FENNAR_SPIN_GLOW, 15, B::Visual}}}},
    // Edge beams: the warning line, then the beam across the stage.
    {914, 914, 0, 0, {{{10, FENNAR_EDGE_WARNING, 3, B::Visual}}}},
    {915, 916, 2, 0, {{{6, FENNAR_EDGE_BEAM, 3, B::Shot, &kEdgeBeamShot}}}},
    // The controllers and the orbiters loop from 1.
    {917, 917, 0, 0, {{{1, FENNAR_ORBIT_CENTRE, 1, B::Visual}, {1, FENNAR_ORBIT_CENTRE, 30, B::Visual}}}},
    {918, 918, 1, 0,
     {{{1, FENNAR_ORBITER, 2, B::Shot, &kOrbiterShot}, {1, FENNAR_ORBITER, 30, B::Shot, &kOrbiterShot}}}},
    {919, 919, 0, 0, {{{4, FENNAR_ORBITER, 2, B::Visual}}}},
    {920, 920, 0, 0, {{{1, FENNAR_ORBIT_CENTRE, 2, B::Visual}, {1, FENNAR_ORBIT_CENTRE, 30, B::Visual}}}},
    // Burst and inward shots flare in 1, fly in 2, fade in 3.
    {922, 923, 1, 0,
     {{{1, FENNAR_CARD_SHOT, 1, B::Visual}, {1, FENNAR_CARD_SHOT, 26, B::Visual},
       {1, FENNAR_CARD_SHOT, 200, B::Shot, &kCardShotHit}, {1, FENNAR_CARD_SHOT, 5, B::Visual}}}},
    // The glows of getting up and of the spirit charge.
    {988, 989, 0, 0, {{{4, FENNAR_RISE_GLOW, 3, B::Visual}}}},
    // Sparks scatter in 0 and home in 1.
    {995, 995, 0, 0, {{{1, FENNAR_LARGE_ORB, 16, B::Visual}, {1, FENNAR_LARGE_ORB, 4, B::Visual}}}},
    {996, 996, 0, 0, {{{1, FENNAR_SMALL_ORB, 16, B::Visual}, {1, FENNAR_SMALL_ORB, 4, B::Visual}}}},
    // The card ring grows in, then loops frame 9.
    {997, 997, 0, 0, {{{9, FENNAR_CARD_RING, 2, B::Visual}, {1, FENNAR_CARD_RING, 6, B::Visual}}}},
    // The down effect spins in 0 while its fighter flies, waits in 1 for the
    // rise and plays out from 2.
    {999, 999, 0, 0,
     {{{1, FENNAR_DOWN, 250, B::Visual}, {1, FENNAR_DOWN, 250, B::Visual}, {3, FENNAR_DOWN, 4, B::Visual}}}},
};

}  // namespace

constinit const FighterRows kFennarRows = {
    .palettes = {{
        {Argb(255, 30, 36, 12), PlaceholderColour(8), Argb(255, 80, 100, 24), Argb(255, 240, 214, 186),
         Argb(255, 200, 140, 255)},
        {Argb(255, 46, 40, 30), Argb(255, 214, 226, 170), Argb(255, 150, 160, 110), Argb(255, 240, 214, 186),
         Argb(255, 255, 170, 230)},
    }},
    .shots = kShots,
    .farPictures = {},
    .actions = kFighterActions,
    .objects = kObjectActions,
};

std::vector<PatternFileAction> FennarPatternActions() { return PlaceholderPatternActions(kFennarRows); }
