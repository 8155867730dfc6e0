// Pelka's rows: a blue figure in the second of the placeholder colours, her
// shots in cold light and her card objects in gold, the band of her ring
// overlay, and her animations.
//
// Her action code names frames by number ("entering frame 7", "frames 25 and
// 26 repeat until the landing"), so every action has at least the frames its
// code reaches, with lengths that let its loops, holds and flights work out: a
// frame held until a landing or an apex outlasts the flight, a frame the code
// holds by sending the animation back lasts more than one tick. The game runs
// at 62.5 frames a second; a tick is one frame.
#include "data/fighters/pelka/PelkaPattern.h"

#include "data/fighters/PlaceholderFighter.h"
#include "data/fighters/PlaceholderSharedRows.h"
#include "data/fighters/pelka/PelkaPictures.h"

namespace {

using namespace pattern_rows;

constexpr uint32_t kLight = Argb(255, 140, 210, 255);
constexpr uint32_t kCore = Argb(255, 235, 250, 255);

using L = ShotLook;

// Most are anchored at their middle; the beams start just behind the object,
// the phantom and the pillar stand on it.
constexpr ShotPicture kShots[] = {
    {PELKA_BEAM, 256, 32, 20, 16, L::Beam, kLight, kCore},
    {PELKA_FLASH, 48, 48, 24, 24, L::Burst, kLight, kCore},
    {PELKA_SHOCKWAVE, 96, 32, 48, 16, L::Wave, Argb(200, 160, 200, 255), kCore},
    {PELKA_BLAST, 64, 64, 32, 32, L::Burst, kLight, kCore},
    {PELKA_BULLET, 24, 12, 12, 6, L::Orb, kLight, kCore},
    {PELKA_STAR, 32, 32, 16, 16, L::Star, kLight, kCore},
    {PELKA_EXPLOSION, 64, 64, 32, 32, L::Blast, Argb(200, 120, 180, 255), kCore},
    {PELKA_SPARK, 12, 12, 6, 6, L::Glow, kLight},
    {PELKA_GUARD_FLASH, 48, 96, 24, 48, L::Shield, Argb(90, 160, 220, 255), Argb(255, 190, 230, 255)},
    {PELKA_LOB, 32, 32, 16, 16, L::Orb, kLight, kCore},
    {PELKA_CHARGE_RING, 64, 128, 32, 64, L::RingBeam, kCardGold, kCore},
    {PELKA_DUST, 64, 32, 32, 32, L::Dust, Argb(180, 200, 190, 170)},
    {PELKA_PHANTOM, 96, 88, 48, 86, L::Phantom, Argb(150, 120, 200, 255), kCore},
    {PELKA_AURA, 64, 128, 32, 64, L::Glow, Argb(160, 110, 170, 255)},
    {PELKA_STREAK, 64, 8, 32, 4, L::Beam, kLight, kCore},
    {PELKA_OPTION, 32, 32, 16, 16, L::RingedOrb, kLight, kCore, kCardGold},
    {PELKA_OPTION_CORE, 48, 48, 24, 24, L::CoreRing, kCardGold, kCore},
    {PELKA_THRUSTER, 64, 64, 32, 32, L::Glow, Argb(160, 110, 170, 255)},
    {PELKA_BURST, 96, 96, 48, 48, L::Blast, Argb(200, 120, 180, 255), kCore},
    // The four bullets of a ring differ by colour.
    {PELKA_CARD_BULLET_1, 16, 16, 8, 8, L::Bullet, Argb(255, 255, 90, 90), kCore},
    {PELKA_CARD_BULLET_2, 16, 16, 8, 8, L::Bullet, Argb(255, 90, 255, 120), kCore},
    {PELKA_CARD_BULLET_3, 16, 16, 8, 8, L::Bullet, Argb(255, 100, 140, 255), kCore},
    {PELKA_CARD_BULLET_4, 16, 16, 8, 8, L::Bullet, Argb(255, 255, 230, 80), kCore},
    {PELKA_PILLAR, 64, 256, 32, 256, L::Pillar, Argb(200, 150, 220, 255), kCore},
    {PELKA_SMALL_ITEM, 12, 12, 6, 6, L::Glow, kCardGold},
    {PELKA_LARGE_ITEM, 24, 24, 12, 12, L::Gem, kCardGold, kCore},
    {PELKA_CARD_CIRCLE, 128, 128, 64, 64, L::Circle, kCardGold, Argb(160, 255, 210, 90)},
};
static_assert(ShotsInOrder(kShots, POSE_END, PELKA_SHOT_END));

// The band the ring overlay stretches round each ring: light along its
// length, brightest in the middle of its depth; as wide as a ring has columns
// of texture, as tall as its depth.
Canvas RingBand() {
  constexpr int kWidth = 256, kHeight = 32;
  Canvas band(kWidth, kHeight, 32, 0);
  band.Bands(0, 0, kWidth, kHeight / 2, 4, Argb(40, 120, 200, 255), Argb(220, 200, 240, 255));
  band.Bands(0, kHeight / 2, kWidth, kHeight / 2, 4, Argb(220, 200, 240, 255), Argb(40, 120, 200, 255));
  for (int x = 0; x < kWidth; x += 32) band.Fill(x, 0, 4, kHeight, Argb(255, 255, 255, 255));
  return band;
}

constexpr FarPicture kFarPictures[] = {{PELKA_RING_BAND, RingBand}};

// Her own blows besides the shared ones, in front of her feet (y upward is
// negative).
constexpr Hit kRush{900, 2, kMid, 74, 74, 1400, 800, 60, 12, 16, 900, {0, -130, 90, -20}};
constexpr Hit kFinisher{800, 2, kHigh, 71, 71, 500, 1200, 60, 10, 14, 900, {0, -120, 90, -10}};
constexpr Hit kDrop{900, 2, kHigh, 88, 0, 400, -1200, 70, 12, 15, 900, {-50, -100, 50, 0}};
// Shots, about their anchor: the beams reach forward from just behind it.
constexpr Hit kBeamShot{150, 1, kBullet | kMid, 0, 0, 300, 300, 20, 2, 8, 960, {0, -16, 480, 16}};
constexpr Hit kBulletShot{250, 0, kBullet | kMid, 0, 0, 250, 400, 20, 2, 8, 950, {-12, -8, 12, 8}};
constexpr Hit kStarShot{350, 1, kBullet | kMid, 0, 0, 300, 500, 30, 2, 10, 930, {-16, -16, 16, 16}};
constexpr Hit kBlast{200, 1, kBullet | kMid, 0, 0, 300, 600, 30, 2, 8, 950, {-32, -32, 32, 32}};
constexpr Hit kLobShot{400, 1, kBullet | kHigh, 0, 0, 300, 600, 30, 2, 10, 930, {-16, -16, 16, 16}};
constexpr Hit kLobBurst{150, 1, kBullet | kMid, 0, 0, 300, 700, 30, 2, 8, 960, {-60, -60, 60, 60}};
// The card beams reach across the stage from the ring before her hand.
constexpr Hit kRingBeam{200, 1, kBullet | kMid, 0, 0, 300, 300, 20, 1, 6, 970, {0, -40, 900, 40}};
constexpr Hit kPhantom{600, 2, kBullet | kMid, 71, 71, 600, 1200, 60, 4, 12, 930, {-40, -150, 40, 0}};
constexpr Hit kOptionShot{80, 0, kBullet | kMid, 0, 0, 200, 300, 20, 1, 6, 980, {-14, -14, 14, 14}};
constexpr Hit kOptionCore{100, 1, kBullet | kMid, 0, 0, 300, 300, 20, 1, 6, 970, {-40, -40, 40, 40}};
constexpr Hit kCardSpark{100, 0, kBullet | kMid, 0, 0, 100, 200, 10, 1, 4, 980, {-8, -8, 8, 8}};
constexpr Hit kCardBullet{150, 0, kBullet | kMid, 0, 0, 200, 300, 20, 1, 6, 970, {-8, -8, 8, 8}};
constexpr Hit kPillarSpark{100, 0, kBullet | kMid, 0, 0, 100, 400, 10, 1, 4, 980, {-10, -10, 10, 10}};
constexpr Hit kPillar{120, 1, kBullet | kMid, 0, 0, 200, 600, 20, 1, 6, 970, {-50, -900, 50, 0}};


// The fighter's own actions, 0..799. Frame numbers in the comments are the
// ones the action code names.
constexpr ActionRow kFighterActions[] = {
    // Jumps: take-off entering 4, which holds the rise; the last two repeat.
    {6, 8, 0, 0,
     {{{4, POSE_JUMP_CROUCH, 1, B::Busy}, {1, POSE_JUMP_RISE, 16, B::FreeAir}, {1, POSE_JUMP_RISE, 6, B::FreeAir},
       {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    {204, 206, kMovement, 0,
     {{{4, POSE_JUMP_CROUCH, 1, B::Busy}, {1, POSE_JUMP_RISE, 20, B::FreeAir}, {1, POSE_JUMP_RISE, 6, B::FreeAir},
       {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    // Airborne reactions: frame 3 holds the rise until the apex sends it to
    // 4; at the end 7 and 8 repeat until the landing.
    kLaunched70,
    kLaunched74,
    {145, 145, 0, kLocked,
     {{{1, POSE_GUARD_AIR, 2, B::HurtAir}, {2, POSE_LAUNCHED, 3, B::HurtAir}, {1, POSE_LAUNCHED, 60, B::HurtAir},
       {3, POSE_FALLING, 4, B::HurtAir}, {2, POSE_FALLING, 6, B::HurtAir}}}},
    // Knocked down: frame 3 is the small bounce, the landing sets 4.
    {96, 97, 0, kLocked,
     {{{3, POSE_LYING, 3, B::Down}, {1, POSE_FALLING, 30, B::Tumble}, {2, POSE_LYING, 8, B::Down}}}},
    // Rolls: 93 leaves entering 5 and repeats 9 and 10 until the landing sets
    // 11; 94 leaves entering 4 and repeats 10 and 11 until it sets 12.
    {93, 93, 0, kLocked,
     {{{1, POSE_KNEEL, 2, B::Rising}, {4, POSE_ROLL, 2, B::Rising}, {6, POSE_ROLL, 3, B::Rising},
       {2, POSE_KNEEL, 3, B::Rising}}}},
    {94, 94, 0, kLocked,
     {{{1, POSE_KNEEL, 2, B::Rising}, {3, POSE_ROLL, 2, B::Rising}, {8, POSE_ROLL, 3, B::Rising},
       {2, POSE_KNEEL, 3, B::Rising}}}},
    // Air recoveries: the end loops at 8 (180) and 10 (181).
    kAirRecovery180,
    kAirRecovery181,
    // Dash: the burst entering 2, repeats from 4.
    {200, 200, kMovement, 0,
     {{{2, POSE_DASH, 2, B::Open}, {2, POSE_DASH, 3, B::Open}, {3, POSE_DASH, 3, B::Open}}}},
    // The back hop leaves at the start of 2; 3 and 4 repeat in the air; 5 lands.
    kBackHop201,
    // Air dashes: the forward one hangs until 2; the back one leaves entering
    // 1 and plays 1 and 2 twice.
    kAirDash202,
    kAirDash203,
    // The turn in the air: the end loops at 5.
    kAirTurn208,
    // Close attacks; the light ones (300, 302) chain into the other normals.
    Jab300(3),
    Kick301(4),
    kLowJab302At3,
    kLowKick303At3,
    // Air attacks: 304's flash entering 5, 305's blow entering 2.
    AirJab304(5),
    {305, 305, kNormal, kSpecial,
     {{{2, POSE_WINDUP, 2, B::BusyAir}, {1, POSE_AIR_KICK, 4, B::OpenAir, &kAirKick},
       {1, POSE_AIR_KICK, 4, B::OpenAir}, {1, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // Hops: the jump entering 7, 7 and 8 in the air until the landing sets 9.
    {307, 307, kNormal, kSpecial,
     {{{7, POSE_WINDUP, 2, B::Busy}, {1, POSE_LEAP, 3, B::BusyAir}, {1, POSE_AIR_KICK, 20, B::OpenAir, &kHopKick},
       {2, POSE_JUMP_CROUCH, 4, B::Busy}}}},
    {393, 393, kNormal, kSpecial,
     {{{7, POSE_SLIDE, 2, B::BusyCrouch}, {1, POSE_LEAP, 3, B::BusyAir},
       {1, POSE_AIR_KICK, 24, B::OpenAir, &kHopKick}, {2, POSE_JUMP_CROUCH, 4, B::Busy}}}},
    kStraight308At4,
    kUppercut309At5,
    // Dash strikes: 310 lunges entering 3; both strike entering 5.
    {310, 310, kNormal, kSpecial,
     {{{3, POSE_WINDUP, 3, B::Busy}, {2, POSE_DASH, 2, B::Busy}, {2, POSE_JAB, 4, B::Open, &kDashPunch},
       {1, POSE_STAND, 6, B::Open}}}},
    {390, 390, kNormal, kSpecial,
     {{{5, POSE_DASH, 3, B::Busy}, {2, POSE_JAB, 4, B::Open, &kDashStrike}, {1, POSE_STAND, 6, B::Open}}}},
    {391, 391, kNormal, kSpecial,
     {{{4, POSE_DASH, 3, B::Busy}, {1, POSE_KICK_HIGH, 4, B::Open, &kKick}, {1, POSE_KICK_HIGH, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {392, 392, kNormal, kSpecial,
     {{{5, POSE_SLIDE, 2, B::BusyCrouch}, {2, POSE_SLIDE, 4, B::OpenCrouch, &kSlide},
       {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    // Beams: thrown entering 5, held through 6 to 9.
    {400, 400, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::Busy}, {5, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {402, 402, kShotLevel, kSpecial,
     {{{5, POSE_CAST_LOW, 2, B::BusyCrouch}, {5, POSE_CAST_LOW, 4, B::BusyCrouch},
       {1, POSE_CAST_LOW, 4, B::OpenCrouch}, {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    {404, 404, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::BusyAir}, {5, POSE_CAST_FRONT, 4, B::BusyAir}, {2, POSE_JUMP_FALL, 5, B::OpenAir}}}},
    // C shots: entering 6, again from 7 back to 6 while C is held.
    kCast406At6,
    {407, 407, kShotLevel, kSpecial,
     {{{6, POSE_WINDUP, 2, B::Busy}, {1, POSE_CAST_HIGH, 3, B::Busy}, {2, POSE_CAST_HIGH, 3, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {409, 409, kShotLevel, kSpecial,
     {{{6, POSE_CAST_LOW, 2, B::BusyCrouch}, {1, POSE_CAST_LOW, 3, B::BusyCrouch},
       {2, POSE_CAST_LOW, 3, B::OpenCrouch}, {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    {410, 411, kShotLevel, kSpecial,
     {{{6, POSE_WINDUP, 2, B::BusyAir}, {1, POSE_CAST_FRONT, 3, B::BusyAir}, {1, POSE_CAST_FRONT, 3, B::OpenAir},
       {2, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // B shots: entering 6.
    {412, 412, kShotLevel, kSpecial,
     {{{6, POSE_WINDUP, 2, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {413, 413, kShotLevel, kSpecial,
     {{{6, POSE_WINDUP, 2, B::Busy}, {1, POSE_CAST_HIGH, 4, B::Busy}, {1, POSE_CAST_HIGH, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {415, 415, kShotLevel, kSpecial,
     {{{6, POSE_CAST_LOW, 2, B::BusyCrouch}, {1, POSE_CAST_LOW, 4, B::BusyCrouch},
       {1, POSE_CAST_LOW, 4, B::OpenCrouch}, {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    {416, 417, kShotLevel, kSpecial,
     {{{6, POSE_WINDUP, 2, B::BusyAir}, {1, POSE_CAST_FRONT, 4, B::BusyAir}, {2, POSE_JUMP_FALL, 5, B::OpenAir}}}},
    // Rising attacks: take-off entering 4, 10 and 11 repeat until the
    // landing sets 12.
    {500, 500, kSpecial, kCard,
     {{{2, POSE_CROUCH, 2, B::Busy}, {2, POSE_CROUCH, 2, B::Invulnerable},
       {4, POSE_UPPERCUT, 3, B::BusyAir, &kRising}, {2, POSE_JUMP_RISE, 4, B::BusyAir},
       {2, POSE_JUMP_FALL, 4, B::BusyAir}, {2, POSE_JUMP_CROUCH, 5, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    {501, 501, kSpecial, kCard,
     {{{2, POSE_CROUCH, 2, B::Busy}, {2, POSE_CROUCH, 2, B::Invulnerable},
       {4, POSE_UPPERCUT, 3, B::BusyAir, &kRisingHigh}, {2, POSE_JUMP_RISE, 4, B::BusyAir},
       {2, POSE_JUMP_FALL, 4, B::BusyAir}, {2, POSE_JUMP_CROUCH, 5, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    // Rushes: the rush runs 9 to 14 and passes again from 15; a rebound flies
    // 15 to 26, 25 and 26 repeating until the landing sets 27.
    {522, 523, kSpecial, kCard,
     {{{9, POSE_WINDUP, 2, B::BusyAir}, {6, POSE_DASH, 2, B::OpenAir, &kRush},
       {10, POSE_HOP_BACK, 3, B::BusyAir}, {2, POSE_JUMP_FALL, 4, B::BusyAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy},
       {1, POSE_STAND, 6, B::Open}}}},
    {524, 525, kSpecial, kCard,
     {{{9, POSE_WINDUP, 2, B::Busy}, {6, POSE_DASH, 2, B::Open, &kRush}, {10, POSE_HOP_BACK, 3, B::BusyAir},
       {2, POSE_JUMP_FALL, 4, B::BusyAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    // The finisher leaps; 8 and 9 repeat until the landing sets 10.
    {526, 526, kSpecial, kCard,
     {{{2, POSE_LEAP, 3, B::BusyAir}, {4, POSE_AIR_KICK, 3, B::OpenAir, &kFinisher},
       {4, POSE_JUMP_FALL, 4, B::BusyAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    // The stock burst: its flash and blow entering 5. 596 cuts a guard.
    Stock594(5),
    kGuardCut596At5,
    // Lobbed shots: thrown after entering 5.
    {624, 625, kSpecial, kCard,
     {{{5, POSE_WINDUP, 3, B::Busy}, {1, POSE_CAST_HIGH, 4, B::Busy}, {1, POSE_CAST_HIGH, 6, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    // Beam cards: the flash at tick 10 of 2 (700) or entering 2 (712), the
    // ring after entering 5, the held beam entering 6; back from it they play
    // out from 6.
    {700, 700, kCard, kCardEnd,
     {{{2, POSE_DECLARE, 3, B::Busy}, {1, POSE_DECLARE, 14, B::Busy}, {3, POSE_CAST_FRONT, 3, B::Busy},
       {3, POSE_CAST_FRONT, 5, B::Busy}, {1, POSE_STAND, 8, B::Busy}}}},
    {712, 712, kCard, kCardEnd,
     {{{2, POSE_DECLARE, 3, B::Busy}, {1, POSE_DECLARE, 10, B::Busy}, {3, POSE_CAST_FRONT, 3, B::Busy},
       {3, POSE_CAST_FRONT, 5, B::Busy}, {1, POSE_STAND, 8, B::Busy}}}},
    {701, 701, kCard, kCardEnd, {{{4, POSE_CAST_FRONT, 3, B::Busy}}}},
    {713, 713, kCard, kCardEnd, {{{4, POSE_CAST_FRONT, 3, B::Busy}}}},
    // The charging rush: the flash entering 2, the rush 15 to 22 again and
    // again; the rebound flies 23 to 34, 33 and 34 repeating until the
    // landing sets 35.
    {703, 703, kCard, kCardEnd,
     {{{2, POSE_DECLARE, 3, B::Busy}, {13, POSE_DECLARE, 2, B::Busy}, {8, POSE_DASH, 2, B::Open, &kCardRush},
       {10, POSE_HOP_BACK, 3, B::BusyAir}, {2, POSE_JUMP_FALL, 4, B::BusyAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    // The charge from behind: gone from entering 3 (held 61 updates) and 4
    // (held until the phantoms have passed), falling on her opponent in 5 and
    // 6 until the landing sets 7.
    {704, 704, kCard, kCardEnd,
     {{{2, POSE_DECLARE, 3, B::Busy}, {1, POSE_DECLARE, 4, B::Busy}, {2, POSE_BLANK, 4, B::Vanished},
       {2, POSE_AIR_KICK, 4, B::BusyAir, &kDrop}, {2, POSE_JUMP_CROUCH, 5, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // Option cards: the flash entering 3, the options entering 6.
    {705, 706, kCard, kCardEnd,
     {{{3, POSE_DECLARE, 3, B::Busy}, {3, POSE_DECLARE, 4, B::Busy}, {2, POSE_CAST_HIGH, 5, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    // Orders to the options: the flash entering 3; the options watch frame 5.
    {707, 708, kCard, kCardEnd,
     {{{3, POSE_DECLARE, 3, B::Busy}, {2, POSE_DECLARE, 4, B::Busy}, {1, POSE_CAST_FRONT, 8, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    {714, 715, kCard, kCardEnd,
     {{{3, POSE_DECLARE, 3, B::Busy}, {2, POSE_DECLARE, 4, B::Busy}, {1, POSE_CAST_FRONT, 8, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    // The story computer's cards. 731 rushes 9 to 16 up to four times; the
    // rebound flies from 17, 24 and 25 repeating until the landing sets 26.
    {731, 731, kCard, kCardEnd,
     {{{9, POSE_DECLARE, 2, B::Busy}, {8, POSE_DASH, 2, B::Open, &kCardRush}, {7, POSE_HOP_BACK, 3, B::BusyAir},
       {2, POSE_JUMP_FALL, 4, B::BusyAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // Bullet rings from the ground: at the start of 6 and 7, 8 back to 6.
    {741, 741, kCard, kCardEnd,
     {{{6, POSE_DECLARE, 3, B::Busy}, {2, POSE_CAST_HIGH, 3, B::Busy}, {1, POSE_CAST_HIGH, 4, B::Busy},
       {1, POSE_STAND, 8, B::Busy}}}},
    // In a jump leaving entering 4: bursts at the start of 18 to 21, 22 back
    // to 21; 26 and 27 repeat until the landing sets 28.
    {742, 742, kCard, kCardEnd,
     {{{4, POSE_JUMP_CROUCH, 2, B::Busy}, {14, POSE_JUMP_RISE, 2, B::BusyAir}, {4, POSE_CAST_FRONT, 2, B::BusyAir},
       {1, POSE_CAST_FRONT, 2, B::BusyAir}, {3, POSE_JUMP_FALL, 3, B::BusyAir}, {2, POSE_JUMP_FALL, 4, B::BusyAir},
       {2, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // The same jump without bullets: 12 and 13 repeat until the landing sets 14.
    {743, 743, kCard, kCardEnd,
     {{{4, POSE_JUMP_CROUCH, 2, B::Busy}, {6, POSE_JUMP_RISE, 4, B::BusyAir}, {4, POSE_JUMP_FALL, 4, B::BusyAir},
       {2, POSE_JUMP_CROUCH, 4, B::Busy}}}},
    // Cannons: charging through 2 (45 updates and more), the shot entering 6,
    // 6 to 11 shaking, 12 back to 6.
    {751, 752, kCard, kCardEnd,
     {{{2, POSE_DECLARE, 3, B::Busy}, {1, POSE_DECLARE, 50, B::Busy}, {3, POSE_CAST_FRONT, 3, B::Busy},
       {6, POSE_CAST_FRONT, 3, B::Busy}, {2, POSE_STAND, 6, B::Busy}}}},
    // The leap leaves entering 4; its end loops at 12 until the landing.
    {754, 754, kCard, kCardEnd,
     {{{4, POSE_JUMP_CROUCH, 2, B::Busy}, {6, POSE_JUMP_RISE, 3, B::BusyAir}, {2, POSE_JUMP_FALL, 4, B::BusyAir},
       {1, POSE_JUMP_FALL, 6, B::BusyAir}}}},
    // The ascent leaves entering 4 and holds 7 while she climbs out of sight.
    {760, 760, kCard, kCardEnd,
     {{{3, POSE_CROUCH, 3, B::Busy}, {1, POSE_UPPERCUT, 3, B::Busy}, {3, POSE_UPPERCUT, 3, B::BusyAir, &kRising},
       {1, POSE_JUMP_RISE, 90, B::BusyAir}, {1, POSE_JUMP_FALL, 6, B::BusyAir}}}},
    // The rain from above: 1 on repeats.
    {761, 761, kCard, kCardEnd, {{{1, POSE_CAST_HIGH, 10, B::BusyAir}, {3, POSE_CAST_HIGH, 20, B::BusyAir}}}},
    // The descent: 0 and 1 until the landing sets 2.
    {762, 762, kCard, kCardEnd,
     {{{2, POSE_JUMP_FALL, 6, B::BusyAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // Declarations: 795's event entering 4, 8 back to 6; 796 rises from a
    // knock-out, event entering 16, 20 back to 18.
    Declaration795(4),
    {796, 796, kCard, kCardEnd,
     {{{10, POSE_LYING, 3, B::Rising}, {6, POSE_KNEEL, 3, B::Rising}, {2, POSE_DECLARE, 4, B::Rising},
       {3, POSE_DECLARE, 3, B::Rising}, {1, POSE_STAND, 6, B::Busy}}}},
};

// Her shots and objects and the common objects, 800..998; a shot's move
// level is its strength when it meets a shot. Frames the object code holds
// by sending the animation back last more than a tick.
constexpr ActionRow kObjectActions[] = {
    // Beams of the ground normals: 0..19 burn (12 on again while she holds
    // her pose), 20 on fade.
    {800, 802, 2, 0, {{{20, PELKA_BEAM, 1, B::Shot, &kBeamShot}, {2, PELKA_BEAM, 3, B::Visual}}}},
    {803, 803, 0, 0, {{{3, PELKA_FLASH, 2, B::Visual}}}},
    {804, 804, 0, 0, {{{3, PELKA_FLASH, 3, B::Visual}}}},
    {805, 805, 0, 0, {{{6, PELKA_SHOCKWAVE, 3, B::Visual}}}},
    // Muzzle flashes: 0 holds while she holds the pose, 1 on fades.
    {809, 809, 0, 0, {{{1, PELKA_FLASH, 4, B::Visual}, {2, PELKA_FLASH, 6, B::Visual}}}},
    {838, 838, 0, 0, {{{1, PELKA_FLASH, 4, B::Visual}, {2, PELKA_FLASH, 6, B::Visual}}}},
    {810, 810, 0, 0, {{{6, PELKA_BLAST, 2, B::Visual}}}},
    {839, 839, 0, 0, {{{6, PELKA_BLAST, 2, B::Visual}}}},
    // C shots fly 0..19, then 20 and 21 on; B shots fly from 1 on.
    {811, 811, 1, 0, {{{20, PELKA_BULLET, 2, B::Shot, &kBulletShot}, {2, PELKA_BULLET, 2, B::Shot, &kBulletShot}}}},
    {812, 812, 2, 0, {{{1, PELKA_STAR, 2, B::Shot, &kStarShot}, {2, PELKA_STAR, 3, B::Shot, &kStarShot}}}},
    // Their explosions hit once; the bursts beside them do not.
    {813, 814, 1, 0, {{{6, PELKA_EXPLOSION, 3, B::Shot, &kBlast}}}},
    {815, 815, 0, 0, {{{5, PELKA_EXPLOSION, 3, B::Visual}}}},
    {845, 845, 0, 0, {{{5, PELKA_EXPLOSION, 3, B::Visual}}}},
    {816, 816, 0, 0, {{{6, PELKA_SPARK, 3, B::Visual}}}},
    // The guard effect: 0 holds through the guard, 1 on fades.
    {817, 817, 0, 0, {{{1, PELKA_GUARD_FLASH, 3, B::Visual}, {2, PELKA_GUARD_FLASH, 6, B::Visual}}}},
    {818, 818, 2, 0, {{{2, PELKA_LOB, 4, B::Shot, &kLobShot}}}},
    // The landing of the lobbed shot bursts again and again from 1.
    {854, 854, 2, 0, {{{1, PELKA_BURST, 3, B::Shot, &kLobBurst}, {1, PELKA_BURST, 4, B::Shot, &kLobBurst}}}},
    {852, 853, 0, 0, {{{5, PELKA_BURST, 3, B::Visual}}}},
    {821, 821, 0, 0, {{{4, PELKA_DUST, 4, B::Visual}}}},
    // The card beams' rings: 0..9 burn while she holds the pose, 25..34 are
    // the release, 10..24 never play.
    {820, 820, 4, 0,
     {{{10, PELKA_CHARGE_RING, 2, B::Shot, &kRingBeam}, {15, PELKA_CHARGE_RING, 2, B::Visual},
       {10, PELKA_CHARGE_RING, 3, B::Shot, &kRingBeam}}}},
    {837, 837, 4, 0,
     {{{10, PELKA_CHARGE_RING, 2, B::Shot, &kRingBeam}, {15, PELKA_CHARGE_RING, 2, B::Visual},
       {10, PELKA_CHARGE_RING, 3, B::Shot, &kRingBeam}}}},
    // The phantoms of the charge from behind; 824 loops from 12.
    {824, 824, 5, 0, {{{12, PELKA_PHANTOM, 2, B::Shot, &kPhantom}, {1, PELKA_PHANTOM, 4, B::Shot, &kPhantom}}}},
    {825, 826, 5, 0, {{{2, PELKA_PHANTOM, 2, B::Shot, &kPhantom}}}},
    {827, 827, 0, 0, {{{2, PELKA_AURA, 3, B::Visual}}}},
    {846, 846, 0, 0, {{{2, PELKA_AURA, 3, B::Visual}}}},
    // Options: 0 appears, 1 orbits, 2 fires, 3..6 never play, 7 closes.
    {828, 833, 1, 0,
     {{{1, PELKA_OPTION, 6, B::Shot, &kOptionShot}, {2, PELKA_OPTION, 4, B::Shot, &kOptionShot},
       {4, PELKA_OPTION, 2, B::Visual}, {1, PELKA_OPTION, 12, B::Visual}}}},
    // Their centres: the options leave from 0..3 (835: 0..5); then orbit,
    // carried forward (834) or homing (835) with a blow of its own, firing,
    // closing.
    {834, 834, 3, 0,
     {{{4, PELKA_OPTION_CORE, 4, B::Visual}, {1, PELKA_OPTION_CORE, 4, B::Visual},
       {1, PELKA_OPTION_CORE, 4, B::Shot, &kOptionCore}, {1, PELKA_OPTION_CORE, 4, B::Visual},
       {1, PELKA_OPTION_CORE, 20, B::Visual}}}},
    {835, 835, 3, 0,
     {{{6, PELKA_OPTION_CORE, 4, B::Visual}, {1, PELKA_OPTION_CORE, 4, B::Visual},
       {1, PELKA_OPTION_CORE, 4, B::Shot, &kOptionCore}, {1, PELKA_OPTION_CORE, 4, B::Visual},
       {1, PELKA_OPTION_CORE, 20, B::Visual}}}},
    {836, 836, 0, 0, {{{4, PELKA_SPARK, 3, B::Visual}}}},
    {840, 840, 0, 0, {{{3, PELKA_STREAK, 4, B::Visual}}}},
    {843, 843, 0, 0, {{{3, PELKA_SPARK, 3, B::Visual}}}},
    {844, 844, 0, 0, {{{4, PELKA_SPARK, 4, B::Visual}}}},
    {847, 847, 0, 0, {{{2, PELKA_THRUSTER, 3, B::Visual}}}},
    {851, 851, 0, 0, {{{2, PELKA_THRUSTER, 3, B::Visual}}}},
    // The story computer's card objects: sparks and bullets fly in 0 and 1
    // and fade from 2.
    {901, 901, 1, 0,
     {{{2, PELKA_SPARK, 4, B::Shot, &kCardSpark}, {3, PELKA_SPARK, 3, B::Visual}}}},
    {910, 910, 1, 0,
     {{{1, PELKA_CARD_BULLET_1, 2, B::Shot, &kCardBullet}, {1, PELKA_CARD_BULLET_1, 200, B::Shot, &kCardBullet},
       {3, PELKA_CARD_BULLET_1, 4, B::Visual}}}},
    {911, 911, 1, 0,
     {{{1, PELKA_CARD_BULLET_2, 2, B::Shot, &kCardBullet}, {1, PELKA_CARD_BULLET_2, 200, B::Shot, &kCardBullet},
       {3, PELKA_CARD_BULLET_2, 4, B::Visual}}}},
    {912, 912, 1, 0,
     {{{1, PELKA_CARD_BULLET_3, 2, B::Shot, &kCardBullet}, {1, PELKA_CARD_BULLET_3, 200, B::Shot, &kCardBullet},
       {3, PELKA_CARD_BULLET_3, 4, B::Visual}}}},
    {913, 913, 1, 0,
     {{{1, PELKA_CARD_BULLET_4, 2, B::Shot, &kCardBullet}, {1, PELKA_CARD_BULLET_4, 200, B::Shot, &kCardBullet},
       {3, PELKA_CARD_BULLET_4, 4, B::Visual}}}},
    {923, 923, 1, 0,
     {{{1, PELKA_SPARK, 2, B::Shot, &kPillarSpark}, {1, PELKA_SPARK, 120, B::Shot, &kPillarSpark},
       {3, PELKA_SPARK, 4, B::Visual}}}},
    {921, 922, 4, 0,
     {{{10, PELKA_CHARGE_RING, 2, B::Shot, &kRingBeam}, {15, PELKA_CHARGE_RING, 2, B::Visual},
       {10, PELKA_CHARGE_RING, 3, B::Shot, &kRingBeam}}}},
    // Ground pillars: they grow in 0 and stand from 1 on.
    {927, 930, 5, 0, {{{1, PELKA_PILLAR, 10, B::Shot, &kPillar}, {1, PELKA_PILLAR, 20, B::Shot, &kPillar}}}},
    // Point items scatter in 0 and home in 1.
    {994, 994, 0, 0, {{{1, PELKA_SMALL_ITEM, 16, B::Visual}, {1, PELKA_SMALL_ITEM, 4, B::Visual}}}},
    {995, 995, 0, 0, {{{1, PELKA_LARGE_ITEM, 16, B::Visual}, {1, PELKA_LARGE_ITEM, 4, B::Visual}}}},
    {996, 996, 0, 0, {{{1, PELKA_SMALL_ITEM, 16, B::Visual}, {1, PELKA_SMALL_ITEM, 4, B::Visual}}}},
    // The card circle grows in, then loops frame 10.
    {997, 997, 0, 0, {{{10, PELKA_CARD_CIRCLE, 2, B::Visual}, {1, PELKA_CARD_CIRCLE, 6, B::Visual}}}},
    // The charge aura: 1 holds while she charges, 2 fades.
    {998, 998, 0, 0, {{{1, PELKA_AURA, 4, B::Visual}, {1, PELKA_AURA, 8, B::Visual}, {1, PELKA_AURA, 20, B::Visual}}}},
};

}  // namespace

constinit const FighterRows kPelkaRows = {
    .palettes = {{
        {Argb(255, 14, 20, 48), PlaceholderColour(1), Argb(255, 36, 70, 140), Argb(255, 245, 215, 190),
         Argb(255, 120, 240, 255)},
        {Argb(255, 40, 20, 48), Argb(255, 225, 200, 240), Argb(255, 150, 120, 170), Argb(255, 245, 215, 190),
         Argb(255, 255, 150, 220)},
    }},
    .shots = kShots,
    .farPictures = kFarPictures,
    .actions = kFighterActions,
    .objects = kObjectActions,
};

std::vector<PatternFileAction> PelkaPatternActions() { return PlaceholderPatternActions(kPelkaRows); }
