// Voska's rows: an amber figure in the fourth of the placeholder colours,
// her shots in mint light and her card objects in gold, and her animations.
//
// Her action code names frames by number ("entering frame 6", "frames 7 and
// 8 repeat until the landing", "frame 4 goes back to 2"), so every action
// has at least the frames its code reaches, with lengths that let its loops,
// holds and flights work out: a frame held until a landing or an apex
// outlasts the flight, a frame the code holds by sending the animation back
// lasts more than one tick. The game runs at 62.5 frames a second; a tick is
// one frame.
#include "data/fighters/voska/VoskaPattern.h"

#include "data/fighters/PlaceholderFighter.h"
#include "data/fighters/PlaceholderSharedRows.h"
#include "data/fighters/voska/VoskaPictures.h"

namespace {

using namespace pattern_rows;

constexpr uint32_t kLight = Argb(255, 150, 255, 190);
constexpr uint32_t kCore = Argb(255, 235, 255, 240);

using L = ShotLook;

// Anchored at their middle; the beams start at their left end, the rings
// and the impact stand on the ground.
constexpr ShotPicture kShots[] = {
    {VOSKA_BULLET, 24, 12, 12, 6, L::Bullet, kLight, kCore},
    {VOSKA_BULLET_BURST, 32, 32, 16, 16, L::Burst, kLight, kCore},
    {VOSKA_STRIKER, 40, 40, 20, 20, L::Star, kLight, kCore},
    {VOSKA_SHOOTER, 32, 32, 16, 16, L::RingedOrb, kLight, kCore, Argb(255, 230, 180, 40)},
    {VOSKA_SWEEPER, 64, 24, 32, 12, L::Wave, kLight, kCore},
    {VOSKA_FLASH, 48, 48, 24, 24, L::Cross, kCore},
    {VOSKA_FLAT_RING, 64, 64, 32, 32, L::Ring, kLight},
    {VOSKA_THROWN, 28, 28, 14, 14, L::Orb, kLight, kCore},
    {VOSKA_BLAST, 96, 96, 48, 48, L::Blast, Argb(200, 120, 255, 170), kCore},
    {VOSKA_DEBRIS, 16, 16, 8, 8, L::Gem, kLight, kCore},
    {VOSKA_DIVER, 32, 32, 16, 16, L::HaloOrb, kLight, kCore},
    {VOSKA_SPARK, 12, 12, 6, 6, L::Glow, kLight},
    {VOSKA_LARGE_SPARK, 24, 24, 12, 12, L::Gem, kLight, kCore},
    {VOSKA_AURA, 64, 128, 32, 64, L::Glow, Argb(160, 120, 230, 160)},
    // The card objects glow gold, so that a card stands apart from a move.
    {VOSKA_BOMB, 32, 32, 16, 16, L::Orb, kCardGold, kCore},
    {VOSKA_CARD_BLAST, 128, 128, 64, 64, L::Blast, kCardGold, kCore},
    {VOSKA_FRONT_FLASH, 64, 64, 32, 32, L::Spokes, kCardGold},
    {VOSKA_BEAM, 256, 48, 0, 24, L::Beam, kCardGold, kCore},
    {VOSKA_ORBITER, 32, 32, 16, 16, L::RingedOrb, kCardGold, kCore, kLight},
    {VOSKA_ORBIT_CORE, 48, 48, 24, 24, L::CoreRing, kCardGold, kCore},
    {VOSKA_CARD, 40, 40, 20, 20, L::Disc, kCardGold, kCore},
    {VOSKA_CARD_SHOOTER, 32, 32, 16, 16, L::HaloOrb, kCardGold, kCore},
    {VOSKA_CARD_BEAM, 256, 16, 0, 8, L::Beam, kCardGold, kCore},
    {VOSKA_IMPACT, 96, 192, 48, 192, L::Fountain, kCardGold, kCore},
    {VOSKA_CARD_CIRCLE, 128, 128, 64, 64, L::Circle, kCardGold, Argb(160, 255, 210, 90)},
};
static_assert(ShotsInOrder(kShots, POSE_END, VOSKA_SHOT_END));

// Her own blows besides the shared ones, in front of her feet (y upward is
// negative).
constexpr Hit kOwnJab{250, 0, kMid, 0, 0, 300, 400, 20, 6, 8, 950, {15, -130, 85, -100}};
constexpr Hit kOwnLowJab{200, 0, kLow, 0, 0, 300, 400, 20, 5, 8, 950, {15, -45, 85, -5}};
constexpr Hit kOwnStraight{700, 1, kMid, 0, 0, 500, 600, 40, 9, 12, 900, {25, -130, 110, -95}};
constexpr Hit kLunge{600, 1, kMid, 0, 0, 500, 500, 40, 8, 12, 900, {20, -120, 100, -60}};
// Shots and objects, about their anchor.
constexpr Hit kBulletHit{150, 0, kBullet | kMid, 0, 0, 200, 300, 20, 2, 8, 960, {-12, -6, 12, 6}};
constexpr Hit kStriker{200, 1, kBullet | kMid, 0, 0, 200, 400, 30, 3, 8, 950, {-20, -20, 20, 20}};
constexpr Hit kThrow{350, 1, kBullet | kHigh, 0, 0, 300, 600, 30, 3, 10, 930, {-14, -14, 14, 14}};
constexpr Hit kBlast{250, 1, kBullet | kMid, 0, 0, 300, 700, 30, 2, 8, 950, {-48, -48, 48, 48}};
constexpr Hit kDebris{100, 0, kBullet | kMid, 0, 0, 100, 300, 10, 1, 4, 980, {-8, -8, 8, 8}};
constexpr Hit kDiver{400, 1, kBullet | kHigh, 0, 0, 300, -600, 40, 3, 10, 930, {-16, -16, 16, 16}};
constexpr Hit kSweep{300, 1, kBullet | kLow, 0, 0, 300, 300, 30, 2, 8, 950, {-32, -24, 32, 0}};
// The cards' objects.
constexpr Hit kBomb{400, 1, kBullet | kHigh, 0, 0, 300, 600, 30, 3, 10, 930, {-16, -16, 16, 16}};
constexpr Hit kCardBlast{300, 2, kBullet | kMid, 71, 71, 400, 900, 50, 3, 10, 940, {-64, -64, 64, 64}};
constexpr Hit kBeamHit{150, 1, kBullet | kMid, 0, 0, 300, 300, 20, 1, 6, 970, {0, -24, 256, 24}};
constexpr Hit kOrbiter{120, 1, kBullet | kMid, 0, 0, 200, 400, 20, 1, 6, 970, {-16, -16, 16, 16}};
constexpr Hit kCardHit{200, 1, kBullet | kMid, 0, 0, 200, 400, 20, 2, 8, 960, {-20, -20, 20, 20}};
constexpr Hit kImpact{250, 1, kBullet | kMid, 71, 71, 300, 900, 40, 2, 8, 950, {-40, -190, 40, 0}};

// The fighter's own actions, 0..799, after the ones every fighter shares.
// Frame numbers in the comments are the ones the action code names.
constexpr ActionRow kFighterActions[] = {
    // Jumps: the take-off entering 2, 2 to 4 rising (the upward and forward
    // ones leave 4 early for the apex), the last two repeat.
    {6, 8, 0, 0,
     {{{2, POSE_JUMP_CROUCH, 2, B::Busy}, {1, POSE_JUMP_RISE, 14, B::FreeAir}, {1, POSE_JUMP_RISE, 6, B::FreeAir},
       {1, POSE_JUMP_RISE, 10, B::FreeAir}, {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    {204, 206, kMovement, 0,
     {{{2, POSE_JUMP_CROUCH, 2, B::Busy}, {1, POSE_JUMP_RISE, 18, B::FreeAir}, {1, POSE_JUMP_RISE, 6, B::FreeAir},
       {1, POSE_JUMP_RISE, 10, B::FreeAir}, {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    {720, 720, kCard, kCardEnd,
     {{{2, POSE_JUMP_CROUCH, 2, B::Busy}, {1, POSE_JUMP_RISE, 16, B::BusyAir}, {1, POSE_JUMP_RISE, 6, B::BusyAir},
       {1, POSE_JUMP_RISE, 10, B::BusyAir}, {2, POSE_JUMP_FALL, 6, B::BusyAir}}}},
    // Launches: frame 2 holds the rise until the apex sends it to 3; at the
    // end 8 repeats until the landing.
    {70, 72, 0, kLocked,
     {{{1, POSE_HIT_HIGH, 2, B::HurtAir}, {1, POSE_LAUNCHED, 3, B::HurtAir}, {1, POSE_LAUNCHED, 60, B::HurtAir},
       {5, POSE_FALLING, 4, B::HurtAir}, {1, POSE_FALLING, 6, B::HurtAir}}}},
    {74, 74, 0, kLocked,
     {{{1, POSE_HIT_HIGH, 2, B::HurtAir}, {1, POSE_LAUNCHED, 3, B::HurtAir}, {1, POSE_LAUNCHED, 60, B::HurtAir},
       {5, POSE_FALLING, 4, B::HurtAir}, {1, POSE_FALLING, 6, B::HurtAir}}}},
    {145, 145, 0, kLocked,
     {{{1, POSE_GUARD_AIR, 2, B::HurtAir}, {1, POSE_LAUNCHED, 3, B::HurtAir}, {1, POSE_LAUNCHED, 60, B::HurtAir},
       {5, POSE_FALLING, 4, B::HurtAir}, {1, POSE_FALLING, 6, B::HurtAir}}}},
    // Knocked down: the small bounce entering 3, in the air through 6, the
    // landing sets 7.
    kKnockedDown96,
    // Rolls: sliding from the start, stopped entering 8; 11 (forward) or 12
    // (back) would take a landing.
    {93, 94, 0, kLocked,
     {{{1, POSE_KNEEL, 2, B::Rising}, {7, POSE_ROLL, 2, B::Rising}, {5, POSE_KNEEL, 2, B::Rising},
       {1, POSE_STAND, 3, B::Rising}}}},
    // Air recoveries: the end loops at 7.
    {180, 181, 0, 0,
     {{{6, POSE_ROLL, 3, B::BusyAir}, {1, POSE_JUMP_FALL, 4, B::FreeAir}, {1, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    // Dash: the burst entering 2, repeats from 3.
    {200, 200, kMovement, 0, {{{2, POSE_DASH, 2, B::Open}, {1, POSE_DASH, 3, B::Open}, {2, POSE_DASH, 3, B::Open}}}},
    // The back hop leaves entering 2; 9 and 10 repeat in the air until the
    // landing sets 11.
    {201, 201, kMovement, 0,
     {{{2, POSE_HOP_BACK, 2, B::Busy}, {7, POSE_HOP_BACK, 1, B::BusyAir}, {2, POSE_JUMP_FALL, 2, B::BusyAir},
       {1, POSE_JUMP_CROUCH, 3, B::Busy}, {1, POSE_STAND, 2, B::Free}}}},
    // Air dashes: the forward one hangs until 2; the back one leaves
    // entering 1 and plays 2 and 3 twice; both fall out of their end.
    kAirDash202,
    kAirDash203,
    // The turn in the air: the end loops at 5.
    kAirTurn208,
    // Flurries: every frame from 3 to 10 may hit again; they chain into the
    // other normals.
    {300, 300, kNormal, kNormal,
     {{{3, POSE_WINDUP, 2, B::Busy}, {8, POSE_JAB, 2, B::Open, &kOwnJab}, {1, POSE_STAND, 4, B::Open}}}},
    {302, 302, kNormal, kNormal,
     {{{3, POSE_CROUCH, 2, B::BusyCrouch}, {8, POSE_CROUCH_JAB, 2, B::OpenCrouch, &kOwnLowJab},
       {1, POSE_CROUCH, 4, B::OpenCrouch}}}},
    // Kicks: the sound entering 2 (301) or 3 (303, 308), the blow with it.
    {301, 301, kNormal, kSpecial,
     {{{2, POSE_WINDUP, 2, B::Busy}, {1, POSE_KICK_HIGH, 4, B::Open, &kKick}, {1, POSE_KICK_HIGH, 4, B::Open},
       {1, POSE_STAND, 5, B::Open}}}},
    kLowKick303At3,
    {308, 308, kNormal, kSpecial,
     {{{3, POSE_WINDUP, 3, B::Busy}, {1, POSE_KICK_HIGH, 4, B::Open, &kKick}, {1, POSE_KICK_HIGH, 5, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    // Air attacks: 304 from 1 to 7, a hit a frame; 305 entering 4.
    {304, 304, kNormal, kNormal,
     {{{1, POSE_WINDUP, 2, B::BusyAir}, {7, POSE_AIR_PUNCH, 2, B::OpenAir, &kLesserAirJab},
       {2, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    {305, 305, kNormal, kSpecial,
     {{{4, POSE_WINDUP, 2, B::BusyAir}, {1, POSE_AIR_KICK, 4, B::OpenAir, &kAirKick},
       {1, POSE_AIR_KICK, 4, B::OpenAir}, {1, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // The straight strikes entering 4, its flash entering 6.
    {307, 307, kNormal, kSpecial,
     {{{4, POSE_WINDUP, 2, B::Busy}, {2, POSE_JAB, 4, B::Open, &kOwnStraight}, {1, POSE_JAB, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    // The uppercut and its sweepers entering 5.
    kUppercut309At5,
    // The lunge entering 8, braking from 9, the blow entering 10.
    {310, 310, kNormal, kSpecial,
     {{{8, POSE_WINDUP, 2, B::Busy}, {2, POSE_DASH, 3, B::Busy}, {1, POSE_JAB, 4, B::Open, &kDashPunch},
       {1, POSE_JAB, 4, B::Open}, {1, POSE_STAND, 6, B::Open}}}},
    // Out of the dash: the flurries as standing, the kicks entering 3.
    {390, 390, kNormal, kSpecial,
     {{{3, POSE_DASH, 2, B::Busy}, {8, POSE_JAB, 2, B::Open, &kOwnJab}, {1, POSE_STAND, 4, B::Open}}}},
    {391, 391, kNormal, kSpecial,
     {{{3, POSE_DASH, 3, B::Busy}, {1, POSE_KICK_HIGH, 4, B::Open, &kDashStrike}, {1, POSE_KICK_HIGH, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {392, 392, kNormal, kSpecial,
     {{{3, POSE_SLIDE, 2, B::BusyCrouch}, {8, POSE_SLIDE, 2, B::OpenCrouch, &kOwnLowJab},
       {1, POSE_CROUCH, 4, B::OpenCrouch}}}},
    {393, 393, kNormal, kSpecial,
     {{{3, POSE_SLIDE, 3, B::BusyCrouch}, {2, POSE_SLIDE, 4, B::OpenCrouch, &kSlide},
       {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    // Lunging throws: 394 throws entering 5; 395 entering 6, and twice more
    // from 7 back to 6.
    {394, 394, kNormal, kSpecial,
     {{{5, POSE_DASH, 2, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Open, &kLunge}, {1, POSE_STAND, 6, B::Open}}}},
    {395, 395, kNormal, kSpecial,
     {{{6, POSE_DASH, 2, B::Busy}, {1, POSE_CAST_FRONT, 6, B::Open, &kLunge}, {1, POSE_CAST_FRONT, 3, B::Open},
       {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    // Shooters: released as 2 (400), 3 (402) begins, entering 10 (401) and
    // 4 (404, 407, in the air).
    {400, 400, kShotLevel, kSpecial,
     {{{2, POSE_WINDUP, 3, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_CAST_FRONT, 6, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {401, 401, kShotLevel, kSpecial,
     {{{10, POSE_WINDUP, 2, B::Busy}, {1, POSE_CAST_HIGH, 4, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    {402, 402, kShotLevel, kSpecial,
     {{{3, POSE_CAST_LOW, 2, B::BusyCrouch}, {2, POSE_CAST_LOW, 4, B::BusyCrouch},
       {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    {404, 404, kShotLevel, kSpecial,
     {{{4, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_CAST_FRONT, 4, B::BusyAir}, {2, POSE_JUMP_FALL, 5, B::OpenAir}}}},
    {407, 407, kShotLevel, kSpecial,
     {{{4, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_CAST_HIGH, 4, B::BusyAir}, {2, POSE_JUMP_FALL, 5, B::OpenAir}}}},
    // The escorts: out as 2 begins, riding along to 6 (408, 410, which goes
    // back from 7 to 4 twice) or 4 (412, 413).
    {408, 408, kShotLevel, kSpecial,
     {{{2, POSE_WINDUP, 3, B::Busy}, {5, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_CAST_FRONT, 6, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {410, 410, kShotLevel, kSpecial,
     {{{2, POSE_CAST_LOW, 3, B::BusyCrouch}, {5, POSE_CAST_LOW, 4, B::BusyCrouch},
       {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    {412, 413, kShotLevel, kSpecial,
     {{{2, POSE_WINDUP, 3, B::BusyAir}, {3, POSE_CAST_FRONT, 4, B::BusyAir}, {2, POSE_JUMP_FALL, 5, B::OpenAir}}}},
    // The three throws entering 5.
    {414, 414, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 3, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    {415, 415, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 3, B::Busy}, {1, POSE_CAST_HIGH, 4, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    {416, 416, kShotLevel, kSpecial,
     {{{5, POSE_CAST_LOW, 3, B::BusyCrouch}, {1, POSE_CAST_LOW, 4, B::BusyCrouch},
       {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    // The hop back as 5 begins, throwing; 7 and 8 repeat until the landing
    // sets 9.
    {418, 418, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_CAST_FRONT, 3, B::BusyAir}, {2, POSE_JUMP_FALL, 4, B::BusyAir},
       {2, POSE_JUMP_CROUCH, 4, B::Busy}}}},
    // Leaps: take-off entering 4, shooters left in 4 to 7, 10 and 11 repeat
    // until the landing sets 12.
    {500, 501, kSpecial, kCard,
     {{{4, POSE_CROUCH, 2, B::Busy}, {4, POSE_UPPERCUT, 3, B::BusyAir, &kRising}, {2, POSE_JUMP_RISE, 4, B::BusyAir},
       {2, POSE_JUMP_FALL, 4, B::BusyAir}, {1, POSE_JUMP_CROUCH, 5, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    // The stock move: its flash and blow entering 5. 596 cuts a guard; the
    // air forms go back from 8 to 6 (597, 599).
    Stock594(5),
    kGuardCut596At5,
    {597, 599, kStockLevel, kCard,
     {{{5, POSE_WINDUP, 3, B::BusyAir}, {3, POSE_CAST_FRONT, 4, B::OpenAir, &kStock},
       {1, POSE_JUMP_FALL, 6, B::OpenAir}}}},
    // Throws from the hand as 3 (600..602) or 5 (603, 605) begins.
    {600, 602, kSpecial, kCard,
     {{{3, POSE_WINDUP, 3, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    {603, 603, kSpecial, kCard,
     {{{5, POSE_WINDUP, 3, B::BusyAir}, {2, POSE_CAST_FRONT, 4, B::BusyAir}, {1, POSE_JUMP_FALL, 6, B::OpenAir}}}},
    {605, 605, kSpecial, kCard,
     {{{5, POSE_WINDUP, 3, B::Busy}, {2, POSE_CAST_HIGH, 4, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    // Volleys of divers entering 5; 7 goes back to 5 once.
    {606, 608, kSpecial, kCard,
     {{{5, POSE_WINDUP, 3, B::Busy}, {2, POSE_CAST_HIGH, 4, B::Busy}, {1, POSE_CAST_HIGH, 3, B::Busy},
       {1, POSE_STAND, 6, B::Open}}}},
    // Leaps back as 5 begins: 612 throws then, 613 as each pass of 7 begins;
    // 7 and 8 repeat until the landing sets 9.
    {612, 613, kSpecial, kCard,
     {{{5, POSE_WINDUP, 2, B::Busy}, {2, POSE_HOP_BACK, 3, B::BusyAir}, {2, POSE_CAST_LOW, 2, B::BusyAir},
       {1, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    // Player cards: declared entering 1 (or 2), released entering 14 (700,
    // 703) or 6; the beam cards hold 6 to 8 (8 back to 6).
    {700, 700, kCard, kCardEnd,
     {{{1, POSE_DECLARE, 3, B::Busy}, {13, POSE_DECLARE, 3, B::Busy}, {1, POSE_CAST_FRONT, 6, B::Busy},
       {1, POSE_STAND, 8, B::Busy}}}},
    {703, 703, kCard, kCardEnd,
     {{{1, POSE_DECLARE, 3, B::Busy}, {13, POSE_DECLARE, 3, B::Busy}, {1, POSE_CAST_FRONT, 6, B::Busy},
       {1, POSE_STAND, 8, B::Busy}}}},
    {701, 701, kCard, kCardEnd,
     {{{1, POSE_DECLARE, 3, B::Busy}, {5, POSE_DECLARE, 4, B::Busy}, {1, POSE_CAST_HIGH, 8, B::Busy},
       {1, POSE_STAND, 8, B::Busy}}}},
    {704, 704, kCard, kCardEnd,
     {{{1, POSE_DECLARE, 3, B::Busy}, {5, POSE_DECLARE, 4, B::Busy}, {1, POSE_CAST_HIGH, 8, B::Busy},
       {1, POSE_STAND, 8, B::Busy}}}},
    {702, 702, kCard, kCardEnd,
     {{{2, POSE_DECLARE, 3, B::Busy}, {4, POSE_DECLARE, 3, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Busy},
       {1, POSE_CAST_FRONT, 3, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    {705, 705, kCard, kCardEnd,
     {{{2, POSE_DECLARE, 3, B::Busy}, {4, POSE_DECLARE, 3, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Busy},
       {1, POSE_CAST_FRONT, 3, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // The story computer's cards. 731 leaves entering 2, fans entering 10
    // and falls from 16 until the landing.
    {731, 731, kCard, kCardEnd,
     {{{2, POSE_JUMP_CROUCH, 2, B::Busy}, {8, POSE_JUMP_RISE, 3, B::BusyAir}, {1, POSE_CAST_FRONT, 6, B::BusyAir},
       {5, POSE_JUMP_FALL, 4, B::BusyAir}, {1, POSE_JUMP_FALL, 6, B::BusyAir}}}},
    // 732 fans entering 14.
    {732, 732, kCard, kCardEnd,
     {{{14, POSE_DECLARE, 2, B::Busy}, {1, POSE_CAST_HIGH, 6, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // Leaps back as 5 begins; 733 throws as each pass of 8 begins, 751
    // lets its shooters loose as 6 begins; 7 and 8 repeat until the landing
    // sets 9.
    {733, 733, kCard, kCardEnd,
     {{{5, POSE_WINDUP, 2, B::Busy}, {2, POSE_HOP_BACK, 3, B::BusyAir}, {2, POSE_CAST_LOW, 2, B::BusyAir},
       {1, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    {751, 751, kCard, kCardEnd,
     {{{5, POSE_DECLARE, 2, B::Busy}, {1, POSE_HOP_BACK, 2, B::BusyAir}, {1, POSE_CAST_HIGH, 3, B::BusyAir},
       {2, POSE_JUMP_FALL, 4, B::BusyAir}, {1, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // 741 shoots entering 5 and holds 5 and 6 (7 back to 5) five more times.
    {741, 741, kCard, kCardEnd,
     {{{5, POSE_DECLARE, 3, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_CAST_FRONT, 3, B::Busy},
       {1, POSE_STAND, 8, B::Busy}}}},
    // Declarations: 795's event entering 4, 9 back to 7; 796 rises from a
    // knock-out, event entering 11, 15 back to 13.
    {795, 795, kCard, kCardEnd,
     {{{4, POSE_DECLARE, 3, B::Busy}, {3, POSE_DECLARE, 4, B::Busy}, {2, POSE_DECLARE, 3, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    {796, 796, kCard, kCardEnd,
     {{{10, POSE_LYING, 3, B::Rising}, {1, POSE_KNEEL, 3, B::Rising}, {2, POSE_DECLARE, 4, B::Rising},
       {2, POSE_DECLARE, 3, B::Rising}, {1, POSE_STAND, 6, B::Busy}}}},
};

// Her objects and the common objects, 800..998; a shot's move level is its
// strength when it meets a shot. Frames the object code holds by sending the
// animation back last more than a tick.
constexpr ActionRow kObjectActions[] = {
    // Bullets fly in 0 and 1 and burst from 2.
    {800, 806, 1, 0,
     {{{1, VOSKA_BULLET, 2, B::Shot, &kBulletHit}, {1, VOSKA_BULLET, 200, B::Shot, &kBulletHit},
       {3, VOSKA_BULLET_BURST, 2, B::Visual}}}},
    // Spiral strikers: the spiral in 0, striking in 1 to 4, fading from 5
    // (8 the furthest a spent striker skips to).
    {807, 809, 2, 0,
     {{{1, VOSKA_STRIKER, 45, B::Shot, &kStriker}, {4, VOSKA_STRIKER, 3, B::Shot, &kStriker},
       {4, VOSKA_STRIKER, 3, B::Visual}}}},
    // Throws spin in 0 and 1 and fly on in 1 until they land.
    {810, 810, 2, 0, {{{1, VOSKA_THROWN, 3, B::Shot, &kThrow}, {2, VOSKA_THROWN, 4, B::Shot, &kThrow}}}},
    {812, 812, 2, 0, {{{1, VOSKA_THROWN, 3, B::Shot, &kThrow}, {2, VOSKA_THROWN, 4, B::Shot, &kThrow}}}},
    {845, 845, 2, 0, {{{1, VOSKA_THROWN, 3, B::Shot, &kThrow}, {2, VOSKA_THROWN, 4, B::Shot, &kThrow}}}},
    // What a landing leaves: the burst (fading from 2), the ring, the debris.
    {811, 811, 2, 0, {{{4, VOSKA_BLAST, 3, B::Shot, &kBlast}}}},
    {813, 813, 0, 0, {{{4, VOSKA_FLAT_RING, 3, B::Visual}}}},
    {827, 827, 1, 0, {{{4, VOSKA_DEBRIS, 5, B::Shot, &kDebris}}}},
    // Shooters: spinning in through 0, settled 1 to 8, firing 9 and 10 (10
    // back to 9), fading in 11.
    {816, 818, 0, 0,
     {{{1, VOSKA_SHOOTER, 20, B::Visual}, {8, VOSKA_SHOOTER, 3, B::Visual}, {2, VOSKA_SHOOTER, 3, B::Visual},
       {1, VOSKA_SHOOTER, 30, B::Visual}}}},
    {842, 843, 0, 0,
     {{{1, VOSKA_SHOOTER, 20, B::Visual}, {8, VOSKA_SHOOTER, 3, B::Visual}, {2, VOSKA_SHOOTER, 3, B::Visual},
       {1, VOSKA_SHOOTER, 30, B::Visual}}}},
    // The escort fires in 3 and 4 (4 back to 3) and fades from 5.
    {844, 844, 0, 0,
     {{{3, VOSKA_SHOOTER, 2, B::Visual}, {2, VOSKA_SHOOTER, 2, B::Visual}, {1, VOSKA_SHOOTER, 30, B::Visual}}}},
    // Sweepers: 846 loops from 1, 847 hits and ends.
    {846, 846, 0, 0, {{{3, VOSKA_SWEEPER, 4, B::Visual}}}},
    {847, 847, 2, 0, {{{3, VOSKA_SWEEPER, 4, B::Shot, &kSweep}}}},
    {880, 880, 0, 0, {{{4, VOSKA_FLASH, 3, B::Visual}}}},
    {881, 881, 0, 0, {{{4, VOSKA_FLAT_RING, 3, B::Visual}}}},
    // Divers: rising in 0, hovering 1 to 9 (6 back to 2), diving in 10,
    // landing from 11 (the end back to 10).
    {821, 821, 2, 0,
     {{{1, VOSKA_DIVER, 18, B::Shot, &kDiver}, {9, VOSKA_DIVER, 3, B::Shot, &kDiver},
       {1, VOSKA_DIVER, 30, B::Shot, &kDiver}, {2, VOSKA_DIVER, 3, B::Visual}}}},
    // 605's totem and the spirit charge's aura only loop.
    {819, 819, 0, 0, {{{3, VOSKA_AURA, 4, B::Visual}}}},
    {998, 998, 0, 0, {{{3, VOSKA_AURA, 4, B::Visual}}}},
    // The player's cards: bombs, their explosions (824 lays a second blast
    // as 2 begins, 834 as 3 does) and rings.
    {832, 833, 2, 0, {{{1, VOSKA_BOMB, 3, B::Shot, &kBomb}, {2, VOSKA_BOMB, 4, B::Shot, &kBomb}}}},
    {824, 825, 3, 0, {{{4, VOSKA_CARD_BLAST, 3, B::Shot, &kCardBlast}}}},
    {834, 835, 3, 0, {{{5, VOSKA_CARD_BLAST, 3, B::Shot, &kCardBlast}}}},
    {826, 826, 0, 0, {{{4, VOSKA_FLAT_RING, 3, B::Visual}}}},
    {836, 836, 0, 0, {{{4, VOSKA_FLAT_RING, 3, B::Visual}}}},
    // Front flashes loop from 1.
    {828, 829, 0, 0, {{{2, VOSKA_FRONT_FLASH, 4, B::Visual}}}},
    // Beams: 830 hits in 6 and 7 (7 back to 6), playing out from 7; 831 in 6
    // to 13 (13 back to 6), playing out from 17.
    {830, 830, 4, 0,
     {{{6, VOSKA_BEAM, 2, B::Visual}, {2, VOSKA_BEAM, 3, B::Shot, &kBeamHit}, {1, VOSKA_BEAM, 3, B::Visual}}}},
    {831, 831, 4, 0,
     {{{6, VOSKA_BEAM, 2, B::Visual}, {8, VOSKA_BEAM, 2, B::Shot, &kBeamHit}, {5, VOSKA_BEAM, 3, B::Visual}}}},
    // Orbiters: appear in 0, wait in 1, strike in 2 to 5, fly from 6 (9 the
    // furthest a raised index reaches).
    {837, 837, 3, 0,
     {{{2, VOSKA_ORBITER, 4, B::Visual}, {4, VOSKA_ORBITER, 2, B::Shot, &kOrbiter},
       {4, VOSKA_ORBITER, 3, B::Shot, &kOrbiter}}}},
    {839, 840, 3, 0,
     {{{2, VOSKA_ORBITER, 4, B::Visual}, {4, VOSKA_ORBITER, 2, B::Shot, &kOrbiter},
       {4, VOSKA_ORBITER, 3, B::Shot, &kOrbiter}}}},
    // Their centres: gathering in 0, striking in 1, flying out in 2.
    {838, 838, 0, 0,
     {{{1, VOSKA_ORBIT_CORE, 50, B::Visual}, {1, VOSKA_ORBIT_CORE, 90, B::Visual},
       {1, VOSKA_ORBIT_CORE, 40, B::Visual}}}},
    {841, 841, 0, 0,
     {{{1, VOSKA_ORBIT_CORE, 50, B::Visual}, {1, VOSKA_ORBIT_CORE, 90, B::Visual},
       {1, VOSKA_ORBIT_CORE, 40, B::Visual}}}},
    // The story computer's card objects: bombs that never hit, and what
    // they leave.
    {900, 900, 0, 0, {{{1, VOSKA_BOMB, 3, B::Visual}, {2, VOSKA_BOMB, 4, B::Visual}}}},
    {901, 902, 3, 0, {{{4, VOSKA_CARD_BLAST, 3, B::Shot, &kCardBlast}}}},
    {910, 910, 3, 0, {{{5, VOSKA_CARD_BLAST, 3, B::Shot, &kCardBlast}}}},
    {903, 903, 0, 0, {{{4, VOSKA_FLAT_RING, 3, B::Visual}}}},
    {904, 904, 0, 0, {{{4, VOSKA_DEBRIS, 5, B::Visual}}}},
    // The striking card: fading in through 0, striking 1 to 7 (8 back to
    // 4), fading from 8 (11 the furthest a spent one skips to).
    {905, 905, 2, 0,
     {{{1, VOSKA_CARD, 6, B::Shot, &kCardHit}, {7, VOSKA_CARD, 3, B::Shot, &kCardHit}, {4, VOSKA_CARD, 3, B::Visual}}}},
    // The homing card: a striking card left as each pass begins at 1.
    {906, 906, 2, 0, {{{1, VOSKA_CARD, 10, B::Shot, &kCardHit}, {6, VOSKA_CARD, 4, B::Shot, &kCardHit}}}},
    // The beam shooter: rising in 0, the beam as 8 begins, 9 and 10 (10
    // back to 9) six times, the impact as 11 begins, fading in 12.
    {907, 907, 0, 0,
     {{{1, VOSKA_CARD_SHOOTER, 30, B::Visual}, {7, VOSKA_CARD_SHOOTER, 3, B::Visual},
       {4, VOSKA_CARD_SHOOTER, 3, B::Visual}, {1, VOSKA_CARD_SHOOTER, 30, B::Visual}}}},
    {908, 908, 0, 0, {{{4, VOSKA_CARD_BEAM, 3, B::Visual}}}},
    // The impact widens in 0 to 2; 3 and 4 (4 back to 3) six times.
    {909, 909, 3, 0, {{{3, VOSKA_IMPACT, 2, B::Shot, &kImpact}, {2, VOSKA_IMPACT, 3, B::Shot, &kImpact}}}},
    // Sparks scatter in 0 and home in 1.
    {995, 995, 0, 0, {{{1, VOSKA_LARGE_SPARK, 16, B::Visual}, {1, VOSKA_LARGE_SPARK, 4, B::Visual}}}},
    {996, 996, 0, 0, {{{1, VOSKA_SPARK, 16, B::Visual}, {1, VOSKA_SPARK, 4, B::Visual}}}},
    // The card circle grows in, then loops frame 9.
    {997, 997, 0, 0, {{{9, VOSKA_CARD_CIRCLE, 2, B::Visual}, {1, VOSKA_CARD_CIRCLE, 6, B::Visual}}}},
};

}  // namespace

constinit const FighterRows kVoskaRows = {
    .palettes = {{
        {Argb(255, 48, 32, 8), PlaceholderColour(3), Argb(255, 150, 110, 20), Argb(255, 245, 215, 190),
         Argb(255, 150, 255, 190)},
        {Argb(255, 48, 40, 20), Argb(255, 245, 225, 170), Argb(255, 180, 160, 110), Argb(255, 245, 215, 190),
         Argb(255, 120, 220, 255)},
    }},
    .shots = kShots,
    .farPictures = {},
    .actions = kFighterActions,
    .objects = kObjectActions,
};

std::vector<PatternFileAction> VoskaPatternActions() { return PlaceholderPatternActions(kVoskaRows); }
