// Quilla's rows: a violet figure in the fourth of the placeholder colours,
// her shots in violet light and her card objects in gold, and her
// animations.
//
// Her action code names frames by number ("at frame 7", "frames 15 and 16
// repeat until the landing"), so every action has at least the frames its
// code reaches, with lengths that let its loops, holds and flights work out:
// a frame held until a landing or an apex outlasts the flight, a frame the
// code holds by sending the animation back lasts more than one tick. The
// game runs at 62.5 frames a second; a tick is one frame.
#include "data/fighters/quilla/QuillaPattern.h"

#include "data/fighters/PlaceholderFighter.h"
#include "data/fighters/PlaceholderSharedRows.h"
#include "data/fighters/quilla/QuillaPictures.h"

namespace {

using namespace pattern_rows;

constexpr uint32_t kLight = Argb(255, 210, 150, 255);
constexpr uint32_t kCore = Argb(255, 250, 235, 255);
constexpr uint32_t kDeep = Argb(200, 150, 80, 220);

using L = ShotLook;

// Most are anchored at their middle; the columns stand on theirs.
constexpr ShotPicture kShots[] = {
    {QUILLA_FLASH, 48, 48, 24, 24, L::Burst, kLight, kCore},
    {QUILLA_ORB, 40, 40, 20, 20, L::HaloOrb, kLight, kCore},
    {QUILLA_SHOT, 24, 24, 12, 12, L::Orb, kLight, kCore},
    {QUILLA_TRAIL, 16, 16, 8, 8, L::Glow, kDeep},
    {QUILLA_DART, 40, 12, 20, 6, L::Bullet, kLight, kCore},
    {QUILLA_GROUND_FLASH, 96, 32, 48, 32, L::Wave, kDeep, kCore},
    {QUILLA_SPINNER, 40, 40, 20, 20, L::Spokes, kLight},
    {QUILLA_WEAVER, 32, 32, 16, 16, L::Star, kLight, kCore},
    {QUILLA_EMITTER, 32, 32, 16, 16, L::CoreRing, kLight, kCore},
    {QUILLA_EXPLOSION, 64, 64, 32, 32, L::Blast, kDeep, kCore},
    {QUILLA_CHARGE, 48, 48, 24, 24, L::RingedOrb, kLight, kCore, kDeep},
    {QUILLA_PUFF, 24, 24, 12, 12, L::Glow, kLight},
    {QUILLA_RING, 96, 96, 48, 48, L::Ring, kLight},
    {QUILLA_DEBRIS, 12, 12, 6, 6, L::Gem, kLight, kCore},
    {QUILLA_TRAP, 64, 64, 32, 64, L::Fountain, kLight, kCore},
    {QUILLA_FALLER, 32, 48, 16, 24, L::Gem, kLight, kCore},
    {QUILLA_GUARD_FLASH, 48, 96, 24, 48, L::Shield, Argb(90, 200, 150, 255), Argb(255, 230, 200, 255)},
    {QUILLA_SPARKLE, 16, 16, 8, 8, L::Cross, kCore},
    {QUILLA_STRIKER, 64, 64, 32, 32, L::Burst, kCardGold, kCore},
    {QUILLA_CARD_GLOW, 48, 48, 24, 24, L::HaloOrb, kCardGold, kCore},
    {QUILLA_COLUMN, 48, 192, 24, 192, L::Pillar, kCardGold, kCore},
    {QUILLA_CIRCLER, 32, 32, 16, 16, L::RingedOrb, kCardGold, kCore, kLight},
    {QUILLA_STREAK, 64, 16, 32, 16, L::Dust, Argb(180, 220, 190, 255)},
    {QUILLA_PAUSER, 40, 40, 20, 20, L::Disc, kCardGold, kCore},
    {QUILLA_WAVE, 64, 32, 32, 32, L::Wave, kCardGold, kCore},
    {QUILLA_SMALL_ITEM, 12, 12, 6, 6, L::Glow, kCardGold},
    {QUILLA_LARGE_ITEM, 24, 24, 12, 12, L::Gem, kCardGold, kCore},
    {QUILLA_CARD_RING, 128, 128, 64, 64, L::Circle, kCardGold, Argb(160, 255, 210, 90)},
    {QUILLA_CHARGE_RING, 64, 64, 32, 32, L::Ring, kLight},
};
static_assert(ShotsInOrder(kShots, POSE_END, QUILLA_SHOT_END));

// Her own blows besides the shared ones, in front of her feet (y upward is
// negative).
constexpr Hit kLunge{800, 2, kMid, 74, 74, 1400, 700, 60, 12, 16, 900, {20, -125, 120, -85}};
constexpr Hit kHop{700, 2, kMid, 71, 71, 300, 1200, 60, 8, 12, 900, {0, -170, 70, -40}};
// Shots, about their anchor.
constexpr Hit kDrifter{120, 0, kBullet | kMid, 0, 0, 200, 300, 20, 2, 6, 970, {-18, -18, 18, 18}};
constexpr Hit kHoming{250, 1, kBullet | kMid, 0, 0, 300, 400, 20, 2, 8, 950, {-10, -10, 10, 10}};
constexpr Hit kDart{300, 1, kBullet | kHigh, 0, 0, 300, 500, 30, 2, 8, 950, {-18, -6, 18, 6}};
constexpr Hit kGroundFlash{250, 1, kBullet | kLow, 0, 0, 300, 400, 20, 2, 8, 950, {-48, -28, 48, 0}};
constexpr Hit kSpinner{350, 1, kBullet | kMid, 0, 0, 300, 500, 30, 2, 10, 930, {-18, -18, 18, 18}};
constexpr Hit kWeaver{150, 0, kBullet | kMid, 0, 0, 200, 300, 20, 2, 6, 970, {-14, -14, 14, 14}};
constexpr Hit kBurst{300, 1, kBullet | kMid, 0, 0, 400, 600, 30, 2, 10, 940, {-30, -30, 30, 30}};
constexpr Hit kMissile{300, 1, kBullet | kMid, 0, 0, 300, 500, 30, 2, 8, 950, {-10, -10, 10, 10}};
constexpr Hit kCharge{500, 2, kBullet | kMid, 0, 0, 600, 700, 40, 3, 12, 930, {-22, -22, 22, 22}};
constexpr Hit kPuff{80, 0, kBullet | kMid, 0, 0, 100, 200, 10, 1, 4, 980, {-10, -10, 10, 10}};
constexpr Hit kDebris{60, 0, kBullet | kMid, 0, 0, 100, 300, 10, 1, 4, 980, {-6, -6, 6, 6}};
constexpr Hit kTrap{250, 1, kBullet | kLow, 71, 71, 200, 900, 30, 2, 8, 950, {-30, -60, 30, 0}};
constexpr Hit kFaller{300, 1, kBullet | kHigh, 0, 0, 200, 400, 30, 2, 8, 950, {-14, -22, 14, 22}};
constexpr Hit kStriker{900, 2, kBullet | kHigh, 88, 0, 400, -1200, 70, 4, 14, 900, {-28, -28, 28, 28}};
constexpr Hit kGlowHit{150, 0, kBullet | kMid, 0, 0, 200, 300, 20, 1, 6, 970, {-20, -20, 20, 20}};
constexpr Hit kGroundStrike{400, 2, kBullet | kMid, 71, 71, 300, 1300, 60, 2, 10, 930, {-48, -60, 48, 0}};
constexpr Hit kColumn{60, 0, kBullet | kMid, 0, 0, 100, 300, 10, 1, 4, 985, {-22, -190, 22, 0}};
constexpr Hit kSpread{60, 0, kBullet | kMid, 0, 0, 100, 300, 10, 1, 4, 985, {-20, -20, 20, 20}};
constexpr Hit kPauser{250, 1, kBullet | kMid, 0, 0, 300, 400, 20, 2, 8, 950, {-18, -18, 18, 18}};
constexpr Hit kWaveHit{150, 0, kBullet | kLow, 0, 0, 200, 400, 20, 1, 6, 970, {-24, -28, 24, 0}};

// The fighter's own actions, 0..799. Frame numbers in the comments are the
// ones the action code names.
constexpr ActionRow kFighterActions[] = {
    // Jumps: take-off leaving 1; 4 holds the rise until the apex; the last
    // two repeat.
    {6, 8, 0, 0,
     {{{2, POSE_JUMP_CROUCH, 2, B::Busy}, {2, POSE_JUMP_RISE, 4, B::FreeAir}, {1, POSE_JUMP_RISE, 60, B::FreeAir},
       {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    {204, 206, kMovement, 0,
     {{{2, POSE_JUMP_CROUCH, 2, B::Busy}, {1, POSE_JUMP_RISE, 60, B::FreeAir}, {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    // Airborne reactions: frame 3 (145: 2) holds the rise until the apex;
    // at the end 7 and 8 repeat until the landing.
    kLaunched70,
    kLaunched74,
    kAirGuardCrushed145,
    // The bounce after a slam: up from frame 3, 4 on repeat until it lands.
    {89, 89, 0, kLocked, {{{3, POSE_LYING, 2, B::Down}, {1, POSE_FALLING, 4, B::Tumble}, {1, POSE_FALLING, 60, B::Tumble}}}},
    // Knocked down: the small bounce falls in 3 to 6, the landing sets 7.
    kKnockedDown96,
    // Rolls: they stop at frame 6.
    {93, 94, 0, kLocked, {{{1, POSE_KNEEL, 2, B::Rising}, {5, POSE_ROLL, 2, B::Rising}, {2, POSE_KNEEL, 3, B::Rising}}}},
    // Air recoveries: the end loops at 8 (180) and 10 (181).
    kAirRecovery180,
    kAirRecovery181,
    // Dash: the kick at the start of 2, and from 2 again while forward is
    // held.
    kDash200,
    // The step back leaves at the start of 1, hangs on 8 and lands on 9.
    {201, 201, kMovement, 0,
     {{{1, POSE_HOP_BACK, 2, B::Busy}, {7, POSE_HOP_BACK, 2, B::BusyAir}, {1, POSE_JUMP_FALL, 4, B::BusyAir},
       {2, POSE_JUMP_CROUCH, 3, B::Free}}}},
    // Air dashes: forward hangs until 2 begins; back leaves entering 1.
    kAirDash202,
    kAirDash203,
    // The turn in the air: the end loops at 5.
    kAirTurn208,
    // Blows: each strikes at its event frame (3; 303 at 4); the light ones
    // (300, 302) chain into the other normals.
    Jab300(3),
    Kick301(3),
    kLowJab302At3,
    {303, 303, kNormal, kSpecial,
     {{{4, POSE_CROUCH, 2, B::BusyCrouch}, {1, POSE_SLIDE, 4, B::OpenCrouch, &kLowKick},
       {1, POSE_SLIDE, 4, B::OpenCrouch}, {1, POSE_CROUCH, 5, B::OpenCrouch}}}},
    // Air blows: 304 strikes at 1 and throws its shot at 2; 305 kicks at 3
    // or, with B held, at 6 (5 skips to 8).
    {304, 304, kNormal, kNormal,
     {{{1, POSE_WINDUP, 2, B::BusyAir}, {1, POSE_AIR_PUNCH, 3, B::OpenAir, &kAirJab},
       {2, POSE_AIR_PUNCH, 4, B::OpenAir}, {1, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    {305, 305, kNormal, kSpecial,
     {{{3, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_AIR_KICK, 3, B::OpenAir, &kAirKick},
       {1, POSE_AIR_KICK, 1, B::OpenAir}, {2, POSE_AIR_KICK, 3, B::OpenAir, &kAirKick},
       {2, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // The shots at short range put out their object at 5.
    {307, 308, kNormal, kSpecial,
     {{{5, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Open},
       {1, POSE_STAND, 5, B::Open}}}},
    {311, 312, kNormal, kSpecial,
     {{{5, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_CAST_FRONT, 4, B::BusyAir}, {2, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // Lunges: 309 leaps at 3 and strikes from 4, 310 at 4 and from 6.
    {309, 309, kNormal, kSpecial,
     {{{3, POSE_WINDUP, 2, B::Busy}, {1, POSE_DASH, 2, B::Busy}, {2, POSE_UPPERCUT, 4, B::Open, &kUpper},
       {1, POSE_STAND, 6, B::Open}}}},
    {310, 310, kNormal, kSpecial,
     {{{4, POSE_WINDUP, 2, B::Busy}, {2, POSE_DASH, 2, B::Busy}, {1, POSE_JAB, 4, B::Open, &kLunge},
       {1, POSE_STAND, 6, B::Open}}}},
    // Out of the dash: strikes at 3 (390, 391), 4 (392), 5 (393, again from
    // 7 twice; 394) and 6 (395, again from 7 twice).
    {390, 390, kNormal, kSpecial,
     {{{3, POSE_DASH, 2, B::Busy}, {2, POSE_JAB, 4, B::Open, &kDashStrike}, {1, POSE_STAND, 6, B::Open}}}},
    {391, 391, kNormal, kSpecial,
     {{{3, POSE_DASH, 2, B::Busy}, {2, POSE_KICK_HIGH, 4, B::Open, &kKick}, {1, POSE_STAND, 6, B::Open}}}},
    {392, 392, kNormal, kSpecial,
     {{{4, POSE_SLIDE, 2, B::BusyCrouch}, {2, POSE_SLIDE, 4, B::OpenCrouch, &kSlide},
       {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    {393, 393, kNormal, kSpecial,
     {{{5, POSE_DASH, 2, B::Busy}, {2, POSE_CAST_FRONT, 3, B::Open, &kDashStrike}, {1, POSE_CAST_FRONT, 2, B::Busy},
       {1, POSE_STAND, 6, B::Open}}}},
    {394, 394, kNormal, kSpecial,
     {{{5, POSE_DASH, 2, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Open, &kDashStrike}, {1, POSE_STAND, 6, B::Open}}}},
    {395, 395, kNormal, kSpecial,
     {{{6, POSE_DASH, 2, B::Busy}, {1, POSE_CAST_FRONT, 3, B::Busy, &kDashStrike}, {1, POSE_CAST_FRONT, 3, B::Busy},
       {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    // Fans and single shots: out at 5 (410 and 416 fall from 9).
    {400, 401, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::Busy}, {3, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    {402, 402, kShotLevel, kSpecial,
     {{{5, POSE_CAST_LOW, 2, B::BusyCrouch}, {3, POSE_CAST_LOW, 4, B::BusyCrouch}, {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    {404, 405, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::BusyAir}, {3, POSE_CAST_FRONT, 4, B::BusyAir}, {1, POSE_JUMP_FALL, 6, B::OpenAir}}}},
    {406, 406, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_HIGH, 4, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    {407, 407, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    {408, 408, kShotLevel, kSpecial,
     {{{5, POSE_CAST_LOW, 2, B::BusyCrouch}, {2, POSE_CAST_LOW, 4, B::BusyCrouch}, {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    {414, 414, kShotLevel, kSpecial,
     {{{5, POSE_CAST_LOW, 2, B::BusyCrouch}, {2, POSE_CAST_LOW, 4, B::BusyCrouch}, {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    {410, 410, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::BusyAir}, {4, POSE_CAST_HIGH, 4, B::BusyAir}, {3, POSE_JUMP_FALL, 6, B::OpenAir}}}},
    {416, 416, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::BusyAir}, {4, POSE_CAST_FRONT, 4, B::BusyAir}, {3, POSE_JUMP_FALL, 6, B::OpenAir}}}},
    // Streams: a shot every second frame from 5 (412) or 4 (417), ten in all;
    // 417 goes back from 7 to 5 until they are out.
    {412, 412, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::Busy}, {6, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    {417, 417, kShotLevel, kSpecial,
     {{{4, POSE_WINDUP, 2, B::BusyAir}, {4, POSE_CAST_FRONT, 3, B::BusyAir}, {2, POSE_JUMP_FALL, 6, B::OpenAir}}}},
    // The push-wave hops: up at 6, the rising frames again from 13 (501),
    // 15 and 16 repeat in the air until the landing sets 17.
    {500, 501, kSpecial, kCard,
     {{{6, POSE_CROUCH, 2, B::Busy}, {4, POSE_UPPERCUT, 1, B::BusyAir, &kHop}, {3, POSE_JUMP_RISE, 2, B::BusyAir},
       {2, POSE_JUMP_RISE, 2, B::BusyAir}, {2, POSE_JUMP_FALL, 4, B::BusyAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy},
       {1, POSE_STAND, 6, B::Open}}}},
    // The stock move: its flare and blow at 3. 596 cuts a guard.
    {594, 595, kStockLevel, kCard,
     {{{3, POSE_WINDUP, 3, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Open, &kStock}, {2, POSE_STAND, 7, B::Open}}}},
    {596, 596, kGuardCut, kCard,
     {{{3, POSE_WINDUP, 3, B::Invulnerable}, {2, POSE_CAST_FRONT, 4, B::Open, &kStock}, {2, POSE_STAND, 7, B::Open}}}},
    // Its forms: the flare at 5, 597 and 599 going back from 8 to 6 once.
    {597, 599, kStockLevel, kCard,
     {{{5, POSE_WINDUP, 3, B::Busy}, {4, POSE_CAST_FRONT, 3, B::Open, &kStock}, {1, POSE_STAND, 6, B::Open}}}},
    // Heavy shots at 7 (600, 601), the trap at 6 (604), the strikes at 3
    // (608..610), the spinners at 5 (611, 612).
    {600, 601, kSpecial, kCard,
     {{{7, POSE_WINDUP, 2, B::Busy}, {3, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    {602, 602, kSpecial, kCard,
     {{{3, POSE_WINDUP, 2, B::BusyAir}, {3, POSE_CAST_FRONT, 4, B::BusyAir}, {2, POSE_JUMP_FALL, 6, B::OpenAir}}}},
    {604, 604, kSpecial, kCard,
     {{{6, POSE_WINDUP, 2, B::Busy}, {3, POSE_CAST_LOW, 4, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    {608, 610, kSpecial, kCard,
     {{{3, POSE_WINDUP, 2, B::Busy}, {3, POSE_CAST_LOW, 4, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    {611, 612, kSpecial, kCard,
     {{{5, POSE_WINDUP, 2, B::Busy}, {3, POSE_CAST_HIGH, 4, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    // The rushing shot: the rush from 6, again from 13 once, slowing from 14.
    {614, 614, kSpecial, kCard,
     {{{6, POSE_WINDUP, 2, B::Busy}, {7, POSE_DASH, 2, B::Open}, {1, POSE_DASH, 2, B::Busy},
       {3, POSE_STAND, 4, B::Open}}}},
    // Card 700: the flash at 3, the glow at 4, the striker at 5, which falls
    // once she reaches 9; the glow lasts to 12.
    {700, 700, kCard, kCardEnd,
     {{{3, POSE_DECLARE, 3, B::Busy}, {3, POSE_DECLARE, 4, B::Busy}, {3, POSE_CAST_HIGH, 4, B::Busy},
       {1, POSE_CAST_FRONT, 6, B::Busy}, {4, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // 701 and 742: a shot at 7, then 8 back to 6 for the rest.
    {701, 701, kCard, kCardEnd,
     {{{3, POSE_DECLARE, 3, B::Busy}, {3, POSE_DECLARE, 4, B::Busy}, {3, POSE_CAST_FRONT, 2, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    {742, 742, kCard, kCardEnd,
     {{{4, POSE_DECLARE, 3, B::Busy}, {2, POSE_DECLARE, 4, B::Busy}, {3, POSE_CAST_FRONT, 2, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    // 702 rises at 7; 7 and 8 repeat until the landing sets 9.
    {702, 702, kCard, kCardEnd,
     {{{4, POSE_DECLARE, 3, B::Busy}, {3, POSE_DECLARE, 4, B::Busy}, {2, POSE_CAST_HIGH, 3, B::BusyAir},
       {2, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // 703: the column at 6, the tremor in 7 and 8, back from 9 while spirit
    // lasts, then from 11 to 9 ten times.
    {703, 703, kCard, kCardEnd,
     {{{6, POSE_DECLARE, 3, B::Busy}, {1, POSE_CAST_LOW, 4, B::Busy}, {2, POSE_CAST_LOW, 2, B::Busy},
       {3, POSE_CAST_LOW, 3, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // 704: the ring in 3 to 6, again from 7 seven times.
    {704, 704, kCard, kCardEnd,
     {{{3, POSE_DECLARE, 3, B::Busy}, {4, POSE_CAST_HIGH, 3, B::Busy}, {1, POSE_CAST_HIGH, 3, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    // 705: the flash at 1, the familiars at 3.
    {705, 705, kCard, kCardEnd,
     {{{1, POSE_DECLARE, 3, B::Busy}, {2, POSE_DECLARE, 4, B::Busy}, {2, POSE_CAST_HIGH, 5, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    // The story computer's hops: away at 2, 6 to 8 over and over until the
    // landing.
    {720, 721, kCard, kCardEnd,
     {{{2, POSE_JUMP_CROUCH, 2, B::Busy}, {4, POSE_JUMP_RISE, 4, B::BusyAir}, {3, POSE_JUMP_FALL, 6, B::BusyAir}}}},
    // 731: card 700's form: the striker at 5 falls once she reaches 9.
    {731, 731, kCard, kCardEnd,
     {{{4, POSE_DECLARE, 3, B::Busy}, {1, POSE_DECLARE, 4, B::Busy}, {4, POSE_CAST_HIGH, 4, B::Busy},
       {1, POSE_CAST_FRONT, 6, B::Busy}, {3, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // 741: back and up at 2, hanging from 4, the volley in 8 to 10 (again
    // from 12 five times), 14 and 15 repeat until the landing sets 16.
    {741, 741, kCard, kCardEnd,
     {{{2, POSE_JUMP_CROUCH, 2, B::Busy}, {2, POSE_HOP_BACK, 3, B::BusyAir}, {4, POSE_JUMP_RISE, 3, B::BusyAir},
       {3, POSE_CAST_FRONT, 8, B::BusyAir}, {1, POSE_CAST_FRONT, 3, B::BusyAir}, {2, POSE_JUMP_FALL, 4, B::BusyAir},
       {2, POSE_JUMP_FALL, 6, B::BusyAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // 751: up from 6, pushing through 19 (again from 20 to 13 ten times), 22
    // and 23 repeat until the landing sets 24.
    {751, 751, kCard, kCardEnd,
     {{{6, POSE_DECLARE, 3, B::Busy}, {14, POSE_CAST_HIGH, 3, B::BusyAir}, {2, POSE_CAST_HIGH, 3, B::BusyAir},
       {2, POSE_JUMP_FALL, 4, B::BusyAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // Declarations: 795's event at 5, 9 back to 7; 796 rises from a
    // knock-out, event at 12, 15 back to 13.
    Declaration795(5),
    {796, 796, kCard, kCardEnd,
     {{{10, POSE_LYING, 3, B::Rising}, {2, POSE_KNEEL, 3, B::Rising}, {1, POSE_DECLARE, 4, B::Rising},
       {3, POSE_DECLARE, 3, B::Rising}, {1, POSE_STAND, 6, B::Busy}}}},
};

// Her shots and objects and the common objects, 800..998; a shot's move
// level is its strength when it meets a shot. Frames the object code holds
// by sending the animation back last more than a tick.
constexpr ActionRow kObjectActions[] = {
    // Card 700's glow (1 on repeat), its striker charging in 1..5 and falling
    // in 6..10, the strike on the ground.
    {800, 800, 2, 0, {{{1, QUILLA_CARD_GLOW, 3, B::Shot, &kGlowHit}, {2, QUILLA_CARD_GLOW, 4, B::Shot, &kGlowHit}}}},
    {801, 801, 4, 0,
     {{{1, QUILLA_STRIKER, 1, B::Visual}, {5, QUILLA_STRIKER, 2, B::Visual},
       {5, QUILLA_STRIKER, 2, B::Shot, &kStriker}}}},
    {900, 900, 4, 0,
     {{{1, QUILLA_STRIKER, 1, B::Visual}, {5, QUILLA_STRIKER, 2, B::Visual},
       {5, QUILLA_STRIKER, 2, B::Shot, &kStriker}}}},
    {802, 802, 4, 0, {{{5, QUILLA_GROUND_FLASH, 3, B::Shot, &kGroundStrike}}}},
    // Straight shots fly in 0 and 1 and burst from 2.
    {803, 803, 2, 0,
     {{{1, QUILLA_DART, 1, B::Shot, &kDart}, {1, QUILLA_DART, 120, B::Shot, &kDart}, {4, QUILLA_DART, 3, B::Visual}}}},
    {804, 804, 2, 0,
     {{{1, QUILLA_DART, 1, B::Shot, &kDart}, {1, QUILLA_DART, 120, B::Shot, &kDart}, {4, QUILLA_DART, 3, B::Visual}}}},
    {912, 912, 2, 0,
     {{{1, QUILLA_DART, 1, B::Shot, &kDart}, {1, QUILLA_DART, 120, B::Shot, &kDart}, {4, QUILLA_DART, 3, B::Visual}}}},
    {805, 805, 2, 0, {{{4, QUILLA_GROUND_FLASH, 3, B::Shot, &kGroundFlash}}}},
    {807, 807, 0, 0, {{{4, QUILLA_FLASH, 3, B::Visual}}}},
    // Charges: 1 on repeat while they fly.
    {808, 810, 3, 0, {{{1, QUILLA_CHARGE, 2, B::Shot, &kCharge}, {3, QUILLA_CHARGE, 3, B::Shot, &kCharge}}}},
    {811, 811, 1, 0, {{{4, QUILLA_PUFF, 2, B::Shot, &kPuff}}}},
    {812, 815, 0, 0, {{{4, QUILLA_FLASH, 3, B::Visual}}}},
    // The falling object: up in 0, at rest in 1, falling in 2, landed from 3.
    {816, 816, 2, 0,
     {{{1, QUILLA_FALLER, 1, B::Shot, &kFaller}, {1, QUILLA_FALLER, 30, B::Shot, &kFaller},
       {1, QUILLA_FALLER, 120, B::Shot, &kFaller}, {4, QUILLA_EXPLOSION, 3, B::Shot, &kBurst}}}},
    // The guard flash: 0 holds through the guard, 1 on fades.
    {817, 817, 0, 0, {{{1, QUILLA_GUARD_FLASH, 3, B::Visual}, {3, QUILLA_GUARD_FLASH, 4, B::Visual}}}},
    {818, 818, 0, 0, {{{4, QUILLA_FLASH, 3, B::Visual}}}},
    {823, 823, 0, 0, {{{4, QUILLA_FLASH, 3, B::Visual}}}},
    {837, 837, 0, 0, {{{4, QUILLA_FLASH, 3, B::Visual}}}},
    {858, 858, 0, 0, {{{4, QUILLA_FLASH, 3, B::Visual}}}},
    // Drifters, the slowing and the hanging objects: they vanish from 23.
    {819, 820, 1, 0, {{{23, QUILLA_ORB, 3, B::Shot, &kDrifter}, {3, QUILLA_ORB, 3, B::Visual}}}},
    {822, 822, 1, 0, {{{23, QUILLA_ORB, 3, B::Shot, &kDrifter}, {3, QUILLA_ORB, 3, B::Visual}}}},
    {852, 852, 1, 0, {{{23, QUILLA_ORB, 3, B::Shot, &kDrifter}, {3, QUILLA_ORB, 3, B::Visual}}}},
    {855, 855, 1, 0, {{{23, QUILLA_ORB, 3, B::Shot, &kDrifter}, {3, QUILLA_ORB, 3, B::Visual}}}},
    {821, 821, 1, 0, {{{10, QUILLA_DART, 2, B::Shot, &kDart}}}},
    // The trap opens in 1 and strikes from 2.
    {824, 824, 2, 0,
     {{{1, QUILLA_TRAP, 2, B::Visual}, {1, QUILLA_TRAP, 6, B::Visual}, {3, QUILLA_TRAP, 3, B::Shot, &kTrap}}}},
    // Rings fade from 2.
    {825, 825, 0, 0, {{{5, QUILLA_RING, 3, B::Visual}}}},
    {839, 839, 0, 0, {{{5, QUILLA_RING, 3, B::Visual}}}},
    {850, 850, 0, 0, {{{5, QUILLA_RING, 3, B::Visual}}}},
    {826, 826, 1, 0, {{{8, QUILLA_DEBRIS, 3, B::Shot, &kDebris}}}},
    // Homing shots and missiles fly in 0 and 1 (1 on repeat), burst from 2.
    {827, 827, 2, 0,
     {{{1, QUILLA_SHOT, 1, B::Shot, &kHoming}, {1, QUILLA_SHOT, 120, B::Shot, &kHoming},
       {6, QUILLA_EXPLOSION, 2, B::Visual}}}},
    {829, 829, 2, 0,
     {{{1, QUILLA_SHOT, 1, B::Shot, &kHoming}, {1, QUILLA_SHOT, 120, B::Shot, &kHoming},
       {6, QUILLA_EXPLOSION, 2, B::Visual}}}},
    {831, 831, 2, 0,
     {{{1, QUILLA_SHOT, 1, B::Shot, &kHoming}, {1, QUILLA_SHOT, 120, B::Shot, &kHoming},
       {6, QUILLA_EXPLOSION, 2, B::Visual}}}},
    {833, 833, 2, 0,
     {{{1, QUILLA_SHOT, 1, B::Shot, &kHoming}, {1, QUILLA_SHOT, 120, B::Shot, &kHoming},
       {6, QUILLA_EXPLOSION, 2, B::Visual}}}},
    {835, 835, 2, 0,
     {{{1, QUILLA_SHOT, 1, B::Shot, &kHoming}, {1, QUILLA_SHOT, 120, B::Shot, &kHoming},
       {6, QUILLA_EXPLOSION, 2, B::Visual}}}},
    {869, 873, 2, 0,
     {{{1, QUILLA_SHOT, 1, B::Shot, &kMissile}, {1, QUILLA_SHOT, 200, B::Shot, &kMissile},
       {6, QUILLA_EXPLOSION, 2, B::Visual}}}},
    {828, 828, 0, 0, {{{4, QUILLA_TRAIL, 2, B::Visual}}}},
    {830, 830, 0, 0, {{{4, QUILLA_TRAIL, 2, B::Visual}}}},
    {832, 832, 0, 0, {{{4, QUILLA_TRAIL, 2, B::Visual}}}},
    {834, 834, 0, 0, {{{4, QUILLA_TRAIL, 2, B::Visual}}}},
    {836, 836, 0, 0, {{{4, QUILLA_TRAIL, 2, B::Visual}}}},
    // The spinner: thrown in 0, spinning to a stop in 1, darting in 2, fading
    // in 3.
    {838, 838, 2, 0,
     {{{1, QUILLA_SPINNER, 8, B::Shot, &kSpinner}, {1, QUILLA_SPINNER, 20, B::Shot, &kSpinner},
       {1, QUILLA_SPINNER, 40, B::Shot, &kSpinner}, {1, QUILLA_SPINNER, 30, B::Visual}}}},
    // Circling objects and the glow of 702: 1 holds while she rises, 2 on
    // fades.
    {840, 840, 0, 0,
     {{{1, QUILLA_CIRCLER, 4, B::Visual}, {1, QUILLA_CIRCLER, 200, B::Visual}, {4, QUILLA_CIRCLER, 3, B::Visual}}}},
    {841, 841, 0, 0,
     {{{1, QUILLA_CARD_GLOW, 4, B::Visual}, {1, QUILLA_CARD_GLOW, 200, B::Visual},
       {4, QUILLA_CARD_GLOW, 3, B::Visual}}}},
    // 704's ground ring holds 1, fades in 2; its columns rise from 15.
    {842, 842, 0, 0,
     {{{1, QUILLA_CARD_RING, 4, B::Visual}, {1, QUILLA_CARD_RING, 250, B::Visual},
       {1, QUILLA_CARD_RING, 20, B::Visual}}}},
    {843, 843, 3, 0, {{{16, QUILLA_COLUMN, 2, B::Shot, &kColumn}, {4, QUILLA_COLUMN, 3, B::Shot, &kColumn}}}},
    {860, 860, 3, 0, {{{6, QUILLA_FLASH, 3, B::Shot, &kSpread}}}},
    // Circlers pass through 0 and 1 and fade from 2; their launchers spin in
    // 0.
    {844, 848, 0, 0,
     {{{1, QUILLA_CIRCLER, 20, B::Visual}, {1, QUILLA_CIRCLER, 20, B::Visual}, {4, QUILLA_CIRCLER, 3, B::Visual}}}},
    {864, 868, 2, 0, {{{1, QUILLA_SHOT, 16, B::Shot, &kMissile}, {1, QUILLA_SHOT, 2, B::Shot, &kMissile}}}},
    // The growing column: charge 1..5, growth 6..10, blast 11..15, fade 16..
    {849, 849, 5, 0,
     {{{1, QUILLA_COLUMN, 2, B::Shot, &kColumn}, {5, QUILLA_COLUMN, 3, B::Shot, &kColumn},
       {5, QUILLA_COLUMN, 2, B::Shot, &kColumn}, {5, QUILLA_COLUMN, 2, B::Shot, &kColumn},
       {4, QUILLA_COLUMN, 4, B::Shot, &kColumn}}}},
    {851, 851, 0, 0, {{{4, QUILLA_SPARKLE, 2, B::Visual}}}},
    // The weaver flies 1..30 and bursts from 31.
    {853, 853, 2, 0,
     {{{1, QUILLA_WEAVER, 2, B::Visual}, {30, QUILLA_WEAVER, 2, B::Shot, &kWeaver},
       {4, QUILLA_EXPLOSION, 3, B::Shot, &kBurst}}}},
    // The emitter puts out a hit each time round its frame 1.
    {856, 856, 0, 0, {{{1, QUILLA_EMITTER, 2, B::Visual}, {3, QUILLA_EMITTER, 4, B::Visual}}}},
    {857, 857, 1, 0, {{{4, QUILLA_EXPLOSION, 2, B::Shot, &kBurst}}}},
    // The dropper drops at 1.
    {861, 861, 0, 0, {{{1, QUILLA_FLASH, 2, B::Visual}, {2, QUILLA_FLASH, 6, B::Visual}}}},
    {862, 862, 2, 0, {{{1, QUILLA_SHOT, 6, B::Shot, &kMissile}, {4, QUILLA_SHOT, 4, B::Shot, &kMissile}}}},
    {863, 863, 0, 0, {{{5, QUILLA_EXPLOSION, 3, B::Visual}}}},
    // The story computer's objects: the strike's frame 2 ten times, the
    // pausing object 1..22 on repeat and vanishing from 23, the streak, the
    // wave's hit at 1, the weaver 1..30 on repeat.
    {901, 901, 4, 0,
     {{{3, QUILLA_GROUND_FLASH, 3, B::Shot, &kGroundStrike}, {3, QUILLA_GROUND_FLASH, 3, B::Visual}}}},
    {907, 907, 2, 0, {{{23, QUILLA_PAUSER, 3, B::Shot, &kPauser}, {3, QUILLA_PAUSER, 3, B::Visual}}}},
    {908, 908, 0, 0, {{{6, QUILLA_STREAK, 3, B::Visual}}}},
    {910, 910, 0, 0, {{{1, QUILLA_WAVE, 2, B::Visual}, {2, QUILLA_WAVE, 6, B::Visual}}}},
    {911, 911, 1, 0, {{{3, QUILLA_WAVE, 2, B::Shot, &kWaveHit}}}},
    {913, 913, 0, 0, {{{31, QUILLA_WEAVER, 2, B::Visual}, {2, QUILLA_WEAVER, 2, B::Visual}}}},
    {914, 914, 2, 0, {{{4, QUILLA_EXPLOSION, 3, B::Shot, &kBurst}}}},
    {915, 915, 0, 0, {{{1, QUILLA_FLASH, 2, B::Visual}, {1, QUILLA_FLASH, 30, B::Visual}}}},
    // Sparks scatter in 0 and home in 1.
    {995, 995, 0, 0, {{{1, QUILLA_LARGE_ITEM, 16, B::Visual}, {1, QUILLA_LARGE_ITEM, 4, B::Visual}}}},
    {996, 996, 0, 0, {{{1, QUILLA_SMALL_ITEM, 16, B::Visual}, {1, QUILLA_SMALL_ITEM, 4, B::Visual}}}},
    // The card-time ring grows in, then loops frame 10; the charge ring
    // holds 1 while she charges and fades from 2.
    {997, 997, 0, 0, {{{10, QUILLA_CARD_RING, 2, B::Visual}, {1, QUILLA_CARD_RING, 6, B::Visual}}}},
    {998, 998, 0, 0,
     {{{1, QUILLA_CHARGE_RING, 4, B::Visual}, {1, QUILLA_CHARGE_RING, 8, B::Visual},
       {3, QUILLA_CHARGE_RING, 6, B::Visual}}}},
};

}  // namespace

constinit const FighterRows kQuillaRows = {
    .palettes = {{
        {Argb(255, 40, 16, 52), PlaceholderColour(4), Argb(255, 100, 50, 130), Argb(255, 245, 215, 190),
         Argb(255, 255, 190, 120)},
        {Argb(255, 52, 40, 24), Argb(255, 235, 215, 160), Argb(255, 170, 150, 100), Argb(255, 245, 215, 190),
         Argb(255, 170, 120, 255)},
    }},
    .shots = kShots,
    .farPictures = {},
    .actions = kFighterActions,
    .objects = kObjectActions,
};

std::vector<PatternFileAction> QuillaPatternActions() { return PlaceholderPatternActions(kQuillaRows); }
