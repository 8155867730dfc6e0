// Nolwen's rows: a rose figure in the eighth of the placeholder colours, her
// shots in violet light and her card objects in gold, and her animations.
//
// Her action code names frames by number ("at frame 7", "frames 5 and 6
// repeat until the landing"), so every action has at least the frames its
// code reaches, with lengths that let its loops, holds, volleys and flights
// work out: a frame held until a landing or an apex outlasts the flight, a
// frame a volley fires from lasts as long as the volley. The game runs at
// 62.5 frames a second; a tick is one frame.
#include "data/fighters/nolwen/NolwenPattern.h"

#include "data/fighters/PlaceholderFighter.h"
#include "data/fighters/PlaceholderSharedRows.h"
#include "data/fighters/nolwen/NolwenPictures.h"

namespace {

using namespace pattern_rows;

constexpr uint32_t kLight = Argb(255, 220, 150, 255);
constexpr uint32_t kCore = Argb(255, 250, 235, 255);
constexpr uint32_t kDeep = Argb(200, 170, 90, 230);

using L = ShotLook;

// Most are anchored at their middle; the rays and the beams start at the
// object and reach forward, the pillar and the fountains stand on it.
constexpr ShotPicture kShots[] = {
    {NOLWEN_BOLT, 24, 12, 12, 6, L::Bullet, kLight, kCore},
    {NOLWEN_LONG_BOLT, 48, 12, 24, 6, L::Beam, kLight, kCore},
    {NOLWEN_BOLT_BURST, 48, 48, 24, 24, L::Burst, kLight, kCore},
    {NOLWEN_RICOCHET, 24, 24, 12, 12, L::Orb, kLight, kCore},
    {NOLWEN_CIRCLER, 24, 24, 12, 12, L::HaloOrb, kLight, kCore},
    {NOLWEN_WAVY, 20, 20, 10, 10, L::Star, kLight, kCore},
    {NOLWEN_CHARGE_ORB, 64, 64, 32, 32, L::RingedOrb, kDeep, kCore, kLight},
    {NOLWEN_RAY, 256, 16, 0, 8, L::Beam, kLight, kCore},
    {NOLWEN_SHOCK_RING, 64, 64, 32, 32, L::Ring, kLight},
    {NOLWEN_GLOW, 48, 48, 24, 24, L::Glow, kDeep},
    {NOLWEN_FLASH, 48, 48, 24, 24, L::Burst, kLight, kCore},
    {NOLWEN_SPARK, 12, 12, 6, 6, L::Glow, kLight},
    {NOLWEN_GUARD_FLASH, 48, 96, 24, 48, L::Shield, Argb(90, 200, 140, 230), Argb(255, 240, 190, 250)},
    {NOLWEN_PETAL, 20, 20, 10, 10, L::Spokes, Argb(255, 255, 160, 220)},
    {NOLWEN_FOUNTAIN, 96, 64, 48, 64, L::Fountain, kCardGold, kCore},
    {NOLWEN_AIMED_SHOT, 32, 32, 16, 16, L::Gem, kCardGold, kCore},
    {NOLWEN_ORBITER, 24, 24, 12, 12, L::Orb, kCardGold, kCore},
    {NOLWEN_CARD_BOLT, 20, 10, 10, 5, L::Bullet, kCardGold, kCore},
    {NOLWEN_STONE, 24, 24, 12, 12, L::Gem, Argb(255, 200, 170, 120), kCore},
    {NOLWEN_PILLAR, 64, 256, 32, 256, L::Pillar, Argb(200, 255, 240, 200), kCore},
    {NOLWEN_CARD_BEAM, 256, 32, 0, 16, L::Beam, kCardGold, kCore},
    {NOLWEN_GROUND_BURST, 64, 64, 32, 64, L::Blast, kCardGold, kCore},
    {NOLWEN_GROUND_RING, 96, 96, 48, 48, L::Ring, kCardGold},
    {NOLWEN_SMALL_ORB, 12, 12, 6, 6, L::Glow, kCardGold},
    {NOLWEN_LARGE_ORB, 24, 24, 12, 12, L::Gem, kCardGold, kCore},
    {NOLWEN_CARD_CIRCLE, 128, 128, 64, 64, L::Circle, kCardGold, Argb(160, 255, 210, 90)},
};
static_assert(ShotsInOrder(kShots, POSE_END, NOLWEN_SHOT_END));

// Her own blows besides the shared ones, in front of her feet (y upward is
// negative).
constexpr Hit kOwnJab{300, 0, kMid, 0, 0, 400, 500, 30, 8, 10, 900, {15, -130, 85, -100}};
constexpr Hit kOwnHopKick{700, 1, kHigh, 0, 0, 500, 700, 40, 10, 12, 900, {10, -120, 95, -50}};
constexpr Hit kOwnLowKick{600, 1, kLow, 0, 0, 450, 500, 40, 9, 12, 900, {15, -40, 105, 0}};
constexpr Hit kOwnAirKick{250, 0, kHigh, 0, 0, 250, 400, 20, 5, 8, 950, {10, -90, 90, -20}};
constexpr Hit kLunge{600, 1, kMid, 0, 0, 500, 500, 40, 9, 12, 900, {20, -130, 110, -80}};
constexpr Hit kStepKick{700, 1, kMid, 0, 0, 600, 600, 40, 10, 12, 900, {20, -120, 110, -60}};
constexpr Hit kOwnUpper{900, 2, kMid, 71, 71, 400, 1100, 60, 10, 14, 900, {10, -170, 85, -60}};
constexpr Hit kPalm{900, 2, kMid, 74, 74, 1600, 700, 60, 12, 16, 900, {20, -130, 120, -80}};
constexpr Hit kOwnDashStrike{350, 1, kMid, 0, 0, 400, 500, 30, 6, 9, 930, {20, -125, 110, -85}};
constexpr Hit kSlidingLow{650, 1, kLow, 0, 0, 400, 500, 40, 9, 12, 900, {10, -40, 105, 0}};
constexpr Hit kRush{800, 2, kMid, 74, 74, 1400, 800, 60, 12, 16, 900, {0, -130, 100, -30}};
constexpr Hit kRingBody{150, 0, kMid, 0, 0, 200, 400, 20, 4, 7, 960, {0, -160, 80, -60}};
constexpr Hit kStoneCard{300, 1, kMid, 0, 0, 400, 600, 30, 4, 8, 950, {20, -180, 120, -60}};
// Shots, about their anchor: the rays and beams reach forward from it.
constexpr Hit kBoltShot{200, 0, kBullet | kMid, 0, 0, 250, 400, 20, 2, 8, 950, {-12, -6, 12, 6}};
constexpr Hit kLongBoltShot{250, 1, kBullet | kMid, 0, 0, 300, 400, 20, 2, 8, 950, {-24, -6, 24, 6}};
constexpr Hit kRicochetShot{300, 1, kBullet | kMid, 0, 0, 300, 500, 30, 2, 9, 940, {-12, -12, 12, 12}};
constexpr Hit kCirclerShot{250, 1, kBullet | kMid, 0, 0, 200, 500, 30, 2, 8, 950, {-12, -12, 12, 12}};
constexpr Hit kWavyShot{200, 0, kBullet | kMid, 0, 0, 200, 400, 20, 2, 8, 960, {-10, -10, 10, 10}};
constexpr Hit kChargeOrbShot{400, 2, kBullet | kMid, 0, 0, 600, 800, 40, 3, 12, 920, {-32, -32, 32, 32}};
constexpr Hit kPetalShot{150, 0, kBullet | kMid, 0, 0, 150, 500, 20, 1, 6, 970, {-10, -10, 10, 10}};
constexpr Hit kAimedShotHit{300, 1, kBullet | kMid, 0, 0, 200, 300, 20, 2, 8, 950, {-16, -16, 16, 16}};
constexpr Hit kCardBoltShot{150, 0, kBullet | kMid, 0, 0, 150, 300, 20, 1, 6, 970, {-10, -5, 10, 5}};
constexpr Hit kStoneShot{250, 1, kBullet | kHigh, 0, 0, 200, 300, 20, 1, 6, 960, {-12, -12, 12, 12}};
constexpr Hit kGroundBurstShot{200, 1, kBullet | kMid, 0, 0, 300, 700, 30, 1, 8, 960, {-30, -60, 30, 0}};

// The fighter's own actions, 0..799. Frame numbers in the comments are the
// ones the action code names.
constexpr ActionRow kFighterActions[] = {
    // Jumps: take-off entering 2, which holds the rise until the apex shows
    // 3; the last two repeat until the landing.
    {6, 8, 0, 0,
     {{{2, POSE_JUMP_CROUCH, 1, B::Busy}, {1, POSE_JUMP_RISE, 32, B::FreeAir}, {1, POSE_JUMP_RISE, 6, B::FreeAir},
       {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    {204, 206, kMovement, 0,
     {{{2, POSE_JUMP_CROUCH, 1, B::Busy}, {1, POSE_JUMP_RISE, 36, B::FreeAir}, {1, POSE_JUMP_RISE, 6, B::FreeAir},
       {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    // Airborne reactions: frame 1 holds the rise until the apex sends it to
    // 2; at the end 6 and 7 repeat until the landing.
    {70, 72, 0, kLocked,
     {{{1, POSE_HIT_HIGH, 2, B::HurtAir}, {1, POSE_LAUNCHED, 60, B::HurtAir}, {4, POSE_FALLING, 4, B::HurtAir},
       {2, POSE_FALLING, 6, B::HurtAir}}}},
    {74, 74, 0, kLocked,
     {{{1, POSE_HIT_HIGH, 2, B::HurtAir}, {1, POSE_LAUNCHED, 60, B::HurtAir}, {4, POSE_FALLING, 4, B::HurtAir},
       {2, POSE_FALLING, 6, B::HurtAir}}}},
    {145, 145, 0, kLocked,
     {{{1, POSE_GUARD_AIR, 2, B::HurtAir}, {1, POSE_LAUNCHED, 60, B::HurtAir}, {4, POSE_FALLING, 4, B::HurtAir},
       {2, POSE_FALLING, 6, B::HurtAir}}}},
    // Knocked down: 2 to 4 are the small bounce, the landing sets 5.
    {96, 97, 0, kLocked,
     {{{2, POSE_LYING, 3, B::Down}, {3, POSE_FALLING, 10, B::Tumble}, {2, POSE_LYING, 8, B::Down}}}},
    // Rolls leave entering 3 and repeat 5 and 6 until the landing sets 7.
    {93, 94, 0, kLocked,
     {{{3, POSE_KNEEL, 2, B::Rising}, {4, POSE_ROLL, 3, B::Rising}, {2, POSE_KNEEL, 3, B::Rising}}}},
    // Air recoveries: the end loops at 7.
    {180, 181, 0, 0, {{{7, POSE_ROLL, 3, B::BusyAir}, {2, POSE_JUMP_FALL, 4, B::FreeAir}}}},
    // The run: the kick entering 1, 2 and 3 again while forward is held.
    {200, 200, kMovement, 0, {{{1, POSE_DASH, 2, B::Open}, {3, POSE_DASH, 4, B::Open}}}},
    // The back hop leaves as 1 begins; 3 and 4 repeat in the air; 5 lands.
    {201, 201, kMovement, 0,
     {{{1, POSE_HOP_BACK, 2, B::Busy}, {2, POSE_HOP_BACK, 3, B::BusyAir}, {2, POSE_JUMP_FALL, 4, B::BusyAir},
       {2, POSE_JUMP_CROUCH, 3, B::Free}}}},
    // Air dashes: both hang until 2; the back one plays 3 and 4 twice.
    {202, 202, kMovement, 0,
     {{{2, POSE_DASH, 2, B::BusyAir}, {3, POSE_DASH, 4, B::OpenAir}, {2, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    {203, 203, kMovement, 0,
     {{{2, POSE_HOP_BACK, 2, B::BusyAir}, {4, POSE_HOP_BACK, 3, B::BusyAir}, {1, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // The turn in the air: the end loops at 5.
    kAirTurn208,
    // Close attacks, their glows put out entering 1 to 3; the light ones
    // (300, 302) chain into the other normals.
    {300, 300, kNormal, kNormal,
     {{{2, POSE_WINDUP, 2, B::Busy}, {2, POSE_JAB, 3, B::Open, &kOwnJab}, {1, POSE_STAND, 4, B::Open}}}},
    {302, 302, kNormal, kNormal,
     {{{1, POSE_CROUCH, 2, B::BusyCrouch}, {2, POSE_CROUCH_JAB, 3, B::OpenCrouch, &kLowJab},
       {1, POSE_CROUCH, 4, B::OpenCrouch}}}},
    {303, 303, kNormal, kSpecial,
     {{{2, POSE_CROUCH, 3, B::BusyCrouch}, {2, POSE_SLIDE, 4, B::OpenCrouch, &kOwnLowKick},
       {1, POSE_CROUCH, 5, B::OpenCrouch}}}},
    // Hop kicks: they leave entering 4, 14 holds until the landing sets 15.
    {301, 301, kNormal, kSpecial,
     {{{4, POSE_WINDUP, 2, B::Busy}, {10, POSE_KICK_HIGH, 2, B::BusyAir, &kOwnHopKick},
       {1, POSE_AIR_KICK, 40, B::BusyAir}, {2, POSE_JUMP_CROUCH, 3, B::Open}}}},
    {391, 391, kNormal, kSpecial,
     {{{4, POSE_DASH, 2, B::Busy}, {10, POSE_KICK_HIGH, 2, B::BusyAir, &kOwnHopKick},
       {1, POSE_AIR_KICK, 40, B::BusyAir}, {2, POSE_JUMP_CROUCH, 3, B::Open}}}},
    // Air attacks: 304's glow entering 2, 305's four hits from 4 to 8.
    {304, 304, kNormal, kNormal,
     {{{2, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_AIR_PUNCH, 4, B::OpenAir, &kAirJab},
       {2, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    {305, 305, kNormal, kSpecial,
     {{{4, POSE_WINDUP, 2, B::BusyAir}, {5, POSE_AIR_KICK, 3, B::OpenAir, &kOwnAirKick},
       {2, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // The lunge: a step of 20 entering 2, 3, 5, 6 and 7.
    {307, 307, kNormal, kSpecial,
     {{{2, POSE_WINDUP, 2, B::Busy}, {6, POSE_DASH, 2, B::Busy, &kLunge}, {2, POSE_STAND, 4, B::Open}}}},
    // The back steps: the leap back entering 2, the kick (or the arc) entering
    // 3, standing again entering 7.
    {308, 308, kNormal, kSpecial,
     {{{2, POSE_WINDUP, 2, B::Busy}, {1, POSE_HOP_BACK, 3, B::Busy}, {2, POSE_KICK_HIGH, 3, B::Busy, &kStepKick},
       {2, POSE_HOP_BACK, 3, B::Busy}, {2, POSE_STAND, 4, B::Open}}}},
    {414, 414, kShotLevel, kSpecial,
     {{{2, POSE_WINDUP, 2, B::BusyCrouch}, {1, POSE_HOP_BACK, 3, B::Busy}, {2, POSE_CAST_LOW, 4, B::Busy},
       {2, POSE_HOP_BACK, 3, B::Busy}, {2, POSE_STAND, 4, B::Open}}}},
    // Command normals: the glow entering 3 (309) or 4 (310), 310's leap of
    // 27 entering 6.
    {309, 309, kNormal, kSpecial,
     {{{3, POSE_WINDUP, 3, B::Busy}, {2, POSE_UPPERCUT, 4, B::Open, &kOwnUpper}, {2, POSE_STAND, 5, B::Open}}}},
    {310, 310, kNormal, kSpecial,
     {{{4, POSE_WINDUP, 2, B::Busy}, {2, POSE_DASH, 2, B::Busy}, {2, POSE_JAB, 3, B::Open, &kPalm},
       {1, POSE_STAND, 4, B::Open}}}},
    // Dash attacks: the object entering 4; 390 hits three times, 4 to 6.
    {390, 390, kNormal, kSpecial,
     {{{4, POSE_DASH, 2, B::Busy}, {3, POSE_JAB, 3, B::Open, &kOwnDashStrike}, {2, POSE_STAND, 4, B::Open}}}},
    {392, 392, kNormal, kSpecial,
     {{{4, POSE_SLIDE, 2, B::BusyCrouch}, {2, POSE_SLIDE, 4, B::OpenCrouch, &kSlide},
       {1, POSE_CROUCH, 5, B::OpenCrouch}}}},
    // The sliding low hit lasts past its slide, so the last step's drift
    // shows.
    {393, 393, kNormal, kSpecial,
     {{{2, POSE_SLIDE, 3, B::BusyCrouch}, {3, POSE_SLIDE, 8, B::OpenCrouch, &kSlidingLow},
       {2, POSE_CROUCH, 6, B::OpenCrouch}}}},
    // Fans: three volleys 15 frames apart from 8.
    {400, 400, kShotLevel, kSpecial,
     {{{8, POSE_CAST_FRONT, 2, B::Busy}, {3, POSE_CAST_FRONT, 12, B::Open}, {1, POSE_STAND, 6, B::Open}}}},
    {404, 404, kShotLevel, kSpecial,
     {{{8, POSE_WINDUP, 2, B::BusyAir}, {9, POSE_CAST_FRONT, 4, B::OpenAir}, {2, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // The burst of eight entering 8.
    {401, 401, kShotLevel, kSpecial,
     {{{8, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_FRONT, 6, B::Open}, {1, POSE_STAND, 6, B::Open}}}},
    // The hop that streams bolts: it leaves entering 4, frames 5 to 11 play
    // twice, 14 holds until the landing sets 15.
    {402, 402, kShotLevel, kSpecial,
     {{{4, POSE_CROUCH, 2, B::BusyCrouch}, {10, POSE_CAST_LOW, 3, B::BusyAir}, {1, POSE_JUMP_FALL, 70, B::BusyAir},
       {2, POSE_JUMP_CROUCH, 3, B::Open}}}},
    // Angled volleys: five long bolts 5 frames apart from 6.
    {406, 406, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::Busy}, {1, POSE_CAST_FRONT, 3, B::Busy}, {4, POSE_CAST_FRONT, 6, B::Open},
       {1, POSE_STAND, 4, B::Open}}}},
    {407, 407, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::BusyCrouch}, {1, POSE_CAST_HIGH, 3, B::BusyCrouch}, {4, POSE_CAST_HIGH, 6, B::Open},
       {1, POSE_CROUCH, 4, B::OpenCrouch}}}},
    // The arc of seven entering 5; it falls from 8.
    {410, 410, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::BusyAir}, {3, POSE_CAST_FRONT, 4, B::BusyAir}, {2, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // Five wavy shots 10 frames apart from 8.
    {412, 412, kShotLevel, kSpecial,
     {{{8, POSE_WINDUP, 2, B::Busy}, {4, POSE_CAST_FRONT, 11, B::Open}, {1, POSE_STAND, 4, B::Open}}}},
    {416, 416, kShotLevel, kSpecial,
     {{{8, POSE_WINDUP, 2, B::BusyAir}, {9, POSE_CAST_FRONT, 5, B::OpenAir}, {2, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // Rushes: the leap entering 1, impact flashes through 6 to 9; 501 plays
    // 2 and 3 three times and 6 to 9 twice.
    {500, 501, kSpecial, kCard,
     {{{1, POSE_WINDUP, 3, B::Busy}, {5, POSE_DASH, 3, B::Busy}, {4, POSE_JAB, 3, B::Open, &kRush},
       {2, POSE_STAND, 4, B::Open}}}},
    // The stock burst: its flash entering 4 (596: 5). 596 cuts a guard.
    Stock594(4),
    kGuardCut596At5,
    // Fans of ricochet shots as 4 begins.
    {600, 602, kSpecial, kCard,
     {{{4, POSE_WINDUP, 3, B::Busy}, {3, POSE_CAST_FRONT, 4, B::Open}, {1, POSE_STAND, 5, B::Open}}}},
    // Charge orbs as 6 begins, held while the orb works; the air forms fall
    // from 16.
    {607, 608, kSpecial, kCard,
     {{{6, POSE_WINDUP, 2, B::Busy}, {4, POSE_CAST_FRONT, 8, B::Busy}, {1, POSE_STAND, 5, B::Open}}}},
    {609, 610, kSpecial, kCard,
     {{{6, POSE_WINDUP, 2, B::BusyAir}, {10, POSE_CAST_FRONT, 4, B::BusyAir}, {2, POSE_JUMP_FALL, 6, B::OpenAir}}}},
    // Rings: thrown entering 7, 7 and 8 again from 9; 613 holds 9 and 10
    // from 11.
    {611, 613, kSpecial, kCard,
     {{{7, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_HIGH, 4, B::Busy, &kRingBody}, {3, POSE_CAST_HIGH, 4, B::Open},
       {1, POSE_STAND, 4, B::Open}}}},
    // Cards with rings: the opening entering 2, the rings entering 4 (704:
    // and 7), 8 and 9 three times, then 10 and 11.
    {700, 700, kCard, kCardEnd,
     {{{2, POSE_DECLARE, 3, B::Busy}, {2, POSE_DECLARE, 5, B::Busy}, {8, POSE_CAST_FRONT, 4, B::Busy},
       {2, POSE_STAND, 5, B::Busy}}}},
    {704, 704, kCard, kCardEnd,
     {{{2, POSE_DECLARE, 3, B::Busy}, {2, POSE_DECLARE, 5, B::Busy}, {8, POSE_CAST_FRONT, 4, B::Busy},
       {2, POSE_STAND, 5, B::Busy}}}},
    // Fountain cards: the fountain entering 8, 9 and 10 seven times.
    {702, 702, kCard, kCardEnd,
     {{{8, POSE_DECLARE, 3, B::Busy}, {4, POSE_CAST_LOW, 4, B::Busy}, {1, POSE_STAND, 5, B::Busy}}}},
    {706, 706, kCard, kCardEnd,
     {{{8, POSE_DECLARE, 3, B::Busy}, {4, POSE_CAST_LOW, 4, B::Busy}, {1, POSE_STAND, 5, B::Busy}}}},
    // Aimed shots entering 7.
    {703, 703, kCard, kCardEnd,
     {{{2, POSE_DECLARE, 3, B::Busy}, {5, POSE_DECLARE, 4, B::Busy}, {2, POSE_CAST_FRONT, 5, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    {707, 707, kCard, kCardEnd,
     {{{2, POSE_DECLARE, 3, B::Busy}, {5, POSE_DECLARE, 4, B::Busy}, {2, POSE_CAST_FRONT, 5, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    // The story computer's cards. 730: sparks through the first 30 ticks of
    // 2, waves entering 4, 6, 8 and 10, 10 and 11 three times, 12 and 13
    // seven times.
    {730, 730, kCard, kCardEnd,
     {{{2, POSE_DECLARE, 3, B::Busy}, {1, POSE_DECLARE, 40, B::Busy}, {9, POSE_CAST_HIGH, 4, B::Busy},
       {3, POSE_CAST_HIGH, 4, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // The leap at the opponent, stepped by hand: take-off entering 2, held
    // until the apex shows 3; 3 and 4 repeat until the landing.
    {731, 731, kCard, kCardEnd,
     {{{2, POSE_JUMP_CROUCH, 3, B::Busy}, {1, POSE_JUMP_RISE, 40, B::BusyAir}, {2, POSE_JUMP_FALL, 6, B::BusyAir}}}},
    // Stones as 7 and 8 begin, 7 and 8 again from 9.
    {740, 740, kCard, kCardEnd,
     {{{7, POSE_DECLARE, 3, B::Busy}, {2, POSE_CAST_FRONT, 3, B::Busy, &kStoneCard}, {1, POSE_CAST_FRONT, 4, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    // Fountains under the opponent through 9 and 10, again from 11; 11 and
    // 12 three times.
    {750, 750, kCard, kCardEnd,
     {{{9, POSE_DECLARE, 3, B::Busy}, {2, POSE_CAST_HIGH, 12, B::Busy}, {3, POSE_CAST_HIGH, 4, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    // The fountain wave's controller entering 4.
    {751, 751, kCard, kCardEnd,
     {{{4, POSE_DECLARE, 3, B::Busy}, {2, POSE_CAST_LOW, 6, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // The rise: up entering 2, the pillar entering 3, 6 and 7 repeat until
    // the pillar stands; the float loops from 1.
    {760, 760, kCard, kCardEnd,
     {{{2, POSE_CROUCH, 4, B::Busy}, {1, POSE_JUMP_RISE, 10, B::BusyAir}, {3, POSE_JUMP_RISE, 6, B::BusyAir},
       {4, POSE_CAST_HIGH, 6, B::BusyAir}}}},
    {761, 761, kCard, kCardEnd, {{{1, POSE_CAST_HIGH, 4, B::BusyAir}, {3, POSE_CAST_HIGH, 10, B::BusyAir}}}},
    // The fade out: 1 lasts while she fades; the centre stage loops from 1,
    // and from 7 too.
    {770, 770, kCard, kCardEnd,
     {{{1, POSE_DECLARE, 3, B::Busy}, {1, POSE_DECLARE, 60, B::Busy}, {1, POSE_BLANK, 4, B::Vanished}}}},
    {771, 771, kCard, kCardEnd, {{{1, POSE_CAST_HIGH, 4, B::BusyAir}, {8, POSE_CAST_HIGH, 8, B::BusyAir}}}},
    // Declarations: 795's event entering 5, 9 back to 7; 796 rises from a
    // knock-out, event entering 11, 14 back to 12.
    {795, 795, kCard, kCardEnd,
     {{{5, POSE_DECLARE, 3, B::Busy}, {4, POSE_DECLARE, 4, B::Busy}, {1, POSE_DECLARE, 3, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    {796, 796, kCard, kCardEnd,
     {{{6, POSE_LYING, 3, B::Rising}, {5, POSE_KNEEL, 3, B::Rising}, {3, POSE_DECLARE, 4, B::Rising},
       {1, POSE_DECLARE, 3, B::Rising}, {1, POSE_STAND, 6, B::Busy}}}},
};

// Her shots and objects and the common objects, 800..997; a shot's move
// level is its strength when it meets a shot. Frames the object code holds
// by sending the animation back last more than a tick.
constexpr ActionRow kObjectActions[] = {
    // Bolts fly in 0 and 1 and fade from 2.
    {800, 802, 1, 0,
     {{{1, NOLWEN_BOLT, 4, B::Shot, &kBoltShot}, {1, NOLWEN_BOLT, 90, B::Shot, &kBoltShot},
       {1, NOLWEN_BOLT, 12, B::Visual}}}},
    {813, 813, 1, 0,
     {{{1, NOLWEN_BOLT, 4, B::Shot, &kBoltShot}, {1, NOLWEN_BOLT, 120, B::Shot, &kBoltShot},
       {1, NOLWEN_BOLT, 12, B::Visual}}}},
    {818, 819, 1, 0,
     {{{1, NOLWEN_BOLT, 4, B::Shot, &kBoltShot}, {1, NOLWEN_BOLT, 120, B::Shot, &kBoltShot},
       {1, NOLWEN_BOLT, 12, B::Visual}}}},
    {830, 830, 1, 0,
     {{{1, NOLWEN_BOLT, 4, B::Shot, &kBoltShot}, {1, NOLWEN_BOLT, 100, B::Shot, &kBoltShot},
       {1, NOLWEN_BOLT, 12, B::Visual}}}},
    // The long bolt flies 0..37, 21..37 again and again; 38 on burst.
    {834, 834, 2, 0,
     {{{14, NOLWEN_LONG_BOLT, 1, B::Shot, &kLongBoltShot}, {14, NOLWEN_LONG_BOLT, 2, B::Shot, &kLongBoltShot},
       {10, NOLWEN_LONG_BOLT, 2, B::Shot, &kLongBoltShot}, {6, NOLWEN_BOLT_BURST, 2, B::Visual}}}},
    // Ricochet shots: 1 and 2 alternate while they fly.
    {812, 812, 2, 0,
     {{{1, NOLWEN_RICOCHET, 3, B::Shot, &kRicochetShot}, {2, NOLWEN_RICOCHET, 3, B::Shot, &kRicochetShot}}}},
    {816, 817, 2, 0,
     {{{1, NOLWEN_RICOCHET, 3, B::Shot, &kRicochetShot}, {2, NOLWEN_RICOCHET, 3, B::Shot, &kRicochetShot}}}},
    // Circling shots circle in 0..2 and are let go into 3.
    {831, 831, 0, 0, {{{3, NOLWEN_CIRCLER, 3, B::Visual}, {3, NOLWEN_CIRCLER, 4, B::Visual}}}},
    {838, 838, 2, 0,
     {{{3, NOLWEN_CIRCLER, 3, B::Shot, &kCirclerShot}, {3, NOLWEN_CIRCLER, 4, B::Visual}}}},
    // The wavy shot: 1..3 over and over.
    {839, 839, 1, 0, {{{4, NOLWEN_WAVY, 3, B::Shot, &kWavyShot}}}},
    // Charge orbs: 0 appears, 1 grows, they shrink from 4 (822) or 6 (825);
    // rings leave entering 2 (and 3 and 4).
    {822, 822, 3, 0,
     {{{1, NOLWEN_CHARGE_ORB, 4, B::Shot, &kChargeOrbShot}, {1, NOLWEN_CHARGE_ORB, 10, B::Shot, &kChargeOrbShot},
       {2, NOLWEN_CHARGE_ORB, 6, B::Shot, &kChargeOrbShot}, {1, NOLWEN_CHARGE_ORB, 8, B::Visual}}}},
    {825, 825, 4, 0,
     {{{1, NOLWEN_CHARGE_ORB, 4, B::Shot, &kChargeOrbShot}, {1, NOLWEN_CHARGE_ORB, 10, B::Shot, &kChargeOrbShot},
       {4, NOLWEN_CHARGE_ORB, 4, B::Shot, &kChargeOrbShot}, {1, NOLWEN_CHARGE_ORB, 8, B::Visual}}}},
    {823, 823, 0, 0, {{{1, NOLWEN_RAY, 2, B::Visual}, {1, NOLWEN_RAY, 8, B::Visual}, {2, NOLWEN_RAY, 4, B::Visual}}}},
    {826, 826, 0, 0, {{{1, NOLWEN_RAY, 2, B::Visual}, {1, NOLWEN_RAY, 8, B::Visual}, {4, NOLWEN_RAY, 4, B::Visual}}}},
    {824, 824, 0, 0, {{{4, NOLWEN_SHOCK_RING, 4, B::Visual}}}},
    // Glows held on her body.
    {807, 807, 0, 0, {{{4, NOLWEN_GLOW, 3, B::Visual}}}},
    {814, 815, 0, 0, {{{4, NOLWEN_GLOW, 3, B::Visual}}}},
    {821, 821, 0, 0, {{{4, NOLWEN_GLOW, 3, B::Visual}}}},
    {841, 841, 0, 0, {{{4, NOLWEN_GLOW, 3, B::Visual}}}},
    {844, 847, 0, 0, {{{3, NOLWEN_GLOW, 3, B::Visual}}}},
    // The dash attack's glow: 1 and 2 alternate while the attack lasts.
    {820, 820, 0, 0, {{{1, NOLWEN_GLOW, 2, B::Visual}, {2, NOLWEN_GLOW, 3, B::Visual}}}},
    {835, 835, 0, 0, {{{5, NOLWEN_FLASH, 2, B::Visual}}}},
    // Sparks.
    {805, 805, 0, 0, {{{6, NOLWEN_SPARK, 2, B::Visual}}}},
    {809, 809, 0, 0, {{{6, NOLWEN_SPARK, 2, B::Visual}}}},
    {827, 829, 0, 0, {{{6, NOLWEN_SPARK, 2, B::Visual}}}},
    {840, 840, 0, 0, {{{6, NOLWEN_SPARK, 2, B::Visual}}}},
    // The guard effect: 0 holds through the guard, 1 on fades.
    {899, 899, 0, 0, {{{1, NOLWEN_GUARD_FLASH, 3, B::Visual}, {4, NOLWEN_GUARD_FLASH, 3, B::Visual}}}},
    // Curving bolts turn in 0 and 1, again and again, and fade from 2.
    {803, 803, 1, 0,
     {{{2, NOLWEN_CARD_BOLT, 3, B::Shot, &kCardBoltShot}, {2, NOLWEN_CARD_BOLT, 6, B::Visual}}}},
    {832, 833, 1, 0,
     {{{2, NOLWEN_CARD_BOLT, 3, B::Shot, &kCardBoltShot}, {2, NOLWEN_CARD_BOLT, 6, B::Visual}}}},
    // Fountains: grow in 0 and 1, send up petals through 2, fade in 3.
    {806, 806, 0, 0,
     {{{2, NOLWEN_FOUNTAIN, 4, B::Visual}, {1, NOLWEN_FOUNTAIN, 45, B::Visual}, {1, NOLWEN_FOUNTAIN, 20, B::Visual}}}},
    {836, 836, 0, 0,
     {{{2, NOLWEN_FOUNTAIN, 4, B::Visual}, {1, NOLWEN_FOUNTAIN, 60, B::Visual}, {1, NOLWEN_FOUNTAIN, 20, B::Visual}}}},
    // Petals: 2 and 3 again and again; the last frames play out.
    {804, 804, 1, 0,
     {{{3, NOLWEN_PETAL, 2, B::Shot, &kPetalShot}, {1, NOLWEN_PETAL, 3, B::Shot, &kPetalShot},
       {2, NOLWEN_PETAL, 3, B::Visual}}}},
    {837, 837, 1, 0,
     {{{3, NOLWEN_PETAL, 2, B::Shot, &kPetalShot}, {1, NOLWEN_PETAL, 3, B::Shot, &kPetalShot},
       {2, NOLWEN_PETAL, 3, B::Visual}}}},
    // Aimed shots: 2 and 3 alternate in flight; a hit plays 3 on.
    {808, 808, 2, 0,
     {{{4, NOLWEN_AIMED_SHOT, 2, B::Shot, &kAimedShotHit}, {4, NOLWEN_AIMED_SHOT, 3, B::Visual}}}},
    {843, 843, 2, 0,
     {{{4, NOLWEN_AIMED_SHOT, 2, B::Shot, &kAimedShotHit}, {4, NOLWEN_AIMED_SHOT, 3, B::Visual}}}},
    // Orbiters: passes through 1..14 (810) or 1..20 (842), then closing.
    {810, 810, 0, 0, {{{15, NOLWEN_ORBITER, 1, B::Visual}, {14, NOLWEN_ORBITER, 2, B::Visual}}}},
    {842, 842, 0, 0, {{{21, NOLWEN_ORBITER, 1, B::Visual}, {20, NOLWEN_ORBITER, 2, B::Visual}}}},
    // Slowing shots: 1 and 2 while slowing, 2 at speed 1, fading from 3.
    {900, 900, 1, 0,
     {{{1, NOLWEN_CARD_BOLT, 2, B::Shot, &kCardBoltShot}, {1, NOLWEN_CARD_BOLT, 3, B::Shot, &kCardBoltShot},
       {1, NOLWEN_CARD_BOLT, 20, B::Shot, &kCardBoltShot}, {3, NOLWEN_CARD_BOLT, 10, B::Visual}}}},
    {902, 902, 0, 0,
     {{{2, NOLWEN_FOUNTAIN, 5, B::Visual}, {1, NOLWEN_FOUNTAIN, 40, B::Visual}, {1, NOLWEN_FOUNTAIN, 20, B::Visual}}}},
    {903, 903, 1, 0,
     {{{3, NOLWEN_PETAL, 2, B::Shot, &kPetalShot}, {1, NOLWEN_PETAL, 3, B::Shot, &kPetalShot},
       {2, NOLWEN_PETAL, 3, B::Visual}}}},
    // Stones: 1 and 2 alternate a tick each, then 2 holds the fall; 3 on
    // after it.
    {904, 904, 1, 0, {{{3, NOLWEN_STONE, 1, B::Shot, &kStoneShot}, {3, NOLWEN_STONE, 3, B::Visual}}}},
    // The wave controller: 1 and 2 fourteen times.
    {905, 905, 0, 0, {{{1, NOLWEN_SPARK, 2, B::Visual}, {2, NOLWEN_SPARK, 5, B::Visual}}}},
    // The pillar: its flash through 0, grows in 1, stands in 2, fades in 3.
    {906, 906, 0, 0,
     {{{1, NOLWEN_PILLAR, 20, B::Visual}, {1, NOLWEN_PILLAR, 10, B::Visual}, {1, NOLWEN_PILLAR, 8, B::Visual},
       {2, NOLWEN_PILLAR, 6, B::Visual}}}},
    {907, 907, 0, 0, {{{1, NOLWEN_PILLAR, 12, B::Visual}, {1, NOLWEN_PILLAR, 2, B::Visual}}}},
    {908, 908, 1, 0, {{{3, NOLWEN_CARD_BOLT, 3, B::Shot, &kCardBoltShot}}}},
    // Needles: turning in 0, creeping in 1, flying in 2; 3 on after a hit.
    {909, 909, 1, 0,
     {{{1, NOLWEN_CARD_BOLT, 20, B::Shot, &kCardBoltShot}, {1, NOLWEN_CARD_BOLT, 20, B::Shot, &kCardBoltShot},
       {1, NOLWEN_CARD_BOLT, 150, B::Shot, &kCardBoltShot}, {3, NOLWEN_CARD_BOLT, 4, B::Visual}}}},
    // Beams put their burst at tick 5 of 1.
    {910, 910, 0, 0, {{{1, NOLWEN_CARD_BEAM, 2, B::Visual}, {2, NOLWEN_CARD_BEAM, 8, B::Visual}}}},
    {913, 913, 0, 0, {{{1, NOLWEN_CARD_BEAM, 2, B::Visual}, {2, NOLWEN_CARD_BEAM, 8, B::Visual}}}},
    {911, 911, 1, 0,
     {{{4, NOLWEN_GROUND_BURST, 4, B::Shot, &kGroundBurstShot}, {2, NOLWEN_GROUND_BURST, 10, B::Visual}}}},
    {914, 914, 1, 0,
     {{{4, NOLWEN_GROUND_BURST, 4, B::Shot, &kGroundBurstShot}, {2, NOLWEN_GROUND_BURST, 10, B::Visual}}}},
    {912, 912, 0, 0, {{{4, NOLWEN_GROUND_RING, 4, B::Visual}}}},
    {915, 915, 0, 0, {{{4, NOLWEN_GROUND_RING, 4, B::Visual}}}},
    {916, 918, 1, 0, {{{2, NOLWEN_CARD_BOLT, 150, B::Shot, &kCardBoltShot}}}},
    // The stone dropper high above: its loop is frame 2.
    {919, 919, 0, 0, {{{2, NOLWEN_SPARK, 4, B::Visual}, {1, NOLWEN_SPARK, 30, B::Visual}}}},
    // Orbs scatter in 0 and home in 1.
    {995, 995, 0, 0, {{{1, NOLWEN_LARGE_ORB, 16, B::Visual}, {1, NOLWEN_LARGE_ORB, 4, B::Visual}}}},
    {996, 996, 0, 0, {{{1, NOLWEN_SMALL_ORB, 16, B::Visual}, {1, NOLWEN_SMALL_ORB, 4, B::Visual}}}},
    // The card-time ring grows in, then loops frame 9.
    {997, 997, 0, 0, {{{9, NOLWEN_CARD_CIRCLE, 2, B::Visual}, {1, NOLWEN_CARD_CIRCLE, 6, B::Visual}}}},
};

}  // namespace

constinit const FighterRows kNolwenRows = {
    .palettes = {{
        {Argb(255, 44, 16, 34), PlaceholderColour(7), Argb(255, 130, 50, 100), Argb(255, 245, 215, 195),
         Argb(255, 230, 160, 255)},
        {Argb(255, 30, 24, 44), Argb(255, 200, 210, 240), Argb(255, 120, 130, 170), Argb(255, 245, 215, 195),
         Argb(255, 255, 200, 120)},
    }},
    .shots = kShots,
    .farPictures = {},
    .actions = kFighterActions,
    .objects = kObjectActions,
};

std::vector<PatternFileAction> NolwenPatternActions() { return PlaceholderPatternActions(kNolwenRows); }
