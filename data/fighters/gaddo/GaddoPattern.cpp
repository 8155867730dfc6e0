// Gaddo's rows: a stone-grey figure, his shots in amber and his card objects
// in gold, and his animations.
//
// His action code names frames by number ("at frame 11", "frames 27 and 28
// repeat until the landing"), so every action has at least the frames its
// code reaches, with lengths that let its loops, holds and flights work out:
// a frame held until a landing, a fade or a count outlasts it. The game runs
// at 62.5 frames a second; a tick is one frame.
#include "data/fighters/gaddo/GaddoPattern.h"

#include "data/fighters/PlaceholderFighter.h"
#include "data/fighters/PlaceholderSharedRows.h"
#include "data/fighters/gaddo/GaddoPictures.h"

namespace {

using namespace pattern_rows;

constexpr uint32_t kAmber = Argb(255, 255, 170, 60);
constexpr uint32_t kHot = Argb(255, 255, 240, 200);
constexpr uint32_t kStone = Argb(255, 150, 140, 130);

using L = ShotLook;

// Most are anchored at their middle; the ground pieces, the spout, the auras
// and the cloud stand on their feet, the screen pictures hang from the
// screen's edges.
constexpr ShotPicture kShots[] = {
    {GADDO_CLAW, 64, 64, 32, 32, L::Spokes, kAmber},
    {GADDO_FLOATER, 32, 32, 16, 16, L::Orb, kAmber, kHot},
    {GADDO_BOMB, 32, 32, 16, 16, L::RingedOrb, kAmber, kHot, Argb(255, 200, 90, 40)},
    {GADDO_EMBER, 12, 12, 6, 6, L::Glow, kAmber},
    {GADDO_RING_SHOT, 16, 16, 8, 8, L::Bullet, kAmber, kHot},
    {GADDO_PUFF, 32, 32, 16, 16, L::Glow, Argb(160, 190, 180, 170)},
    {GADDO_BOLT, 24, 24, 12, 12, L::Star, kAmber, kHot},
    {GADDO_FLASH, 48, 48, 24, 24, L::Burst, kAmber, kHot},
    {GADDO_CLUSTER, 24, 24, 12, 12, L::Gem, kAmber, kHot},
    {GADDO_CRATER, 128, 32, 64, 32, L::Wave, Argb(200, 200, 150, 90), kHot},
    {GADDO_DIVER, 64, 16, 32, 8, L::Beam, kAmber, kHot},
    {GADDO_WHIRLWIND, 64, 128, 32, 128, L::Fountain, Argb(180, 200, 190, 150), kHot},
    {GADDO_WHIRL_RING, 64, 64, 32, 32, L::Ring, Argb(180, 200, 190, 150)},
    {GADDO_BURST, 64, 64, 32, 32, L::Blast, Argb(200, 255, 140, 60), kHot},
    {GADDO_BOUNCER, 32, 32, 16, 16, L::Disc, kAmber, kHot},
    {GADDO_SHOCKWAVE, 128, 48, 64, 48, L::Wave, Argb(200, 210, 170, 110), kHot},
    {GADDO_SPOUT, 64, 160, 32, 160, L::Pillar, Argb(200, 210, 170, 110), kHot},
    {GADDO_AIR_RING, 64, 64, 32, 32, L::FlashRing, kAmber, kHot},
    {GADDO_SMALL_ITEM, 12, 12, 6, 6, L::Glow, kCardGold},
    {GADDO_LARGE_ITEM, 24, 24, 12, 12, L::Gem, kCardGold, kHot},
    {GADDO_HAND, 48, 48, 24, 24, L::Spokes, kCardGold},
    {GADDO_AURA, 96, 160, 48, 160, L::Glow, Argb(140, 255, 210, 90)},
    {GADDO_SCREEN_TOP, 640, 160, 0, 0, L::Wall, Argb(120, 255, 210, 90), Argb(60, 255, 230, 160)},
    {GADDO_SCREEN_BOTTOM, 640, 160, 0, 160, L::Wall, Argb(120, 255, 210, 90), Argb(60, 255, 230, 160)},
    {GADDO_CLOUD, 128, 128, 64, 128, L::Glow, Argb(170, 200, 190, 170)},
    {GADDO_FAMILIAR, 40, 40, 20, 20, L::HaloOrb, kCardGold, kHot},
    {GADDO_CARD_SHOT, 20, 20, 10, 10, L::Bullet, kCardGold, kHot},
    {GADDO_POINT, 48, 48, 24, 24, L::CoreRing, kCardGold, kHot},
    {GADDO_VORTEX, 128, 128, 64, 64, L::Circle, kCardGold, Argb(160, 255, 230, 160)},
    {GADDO_VORTEX_RING, 160, 160, 80, 80, L::Ring, kCardGold},
    {GADDO_RUNNER, 32, 32, 16, 32, L::Orb, kCardGold, kHot},
    {GADDO_DEBRIS, 24, 24, 12, 12, L::Cross, kCardGold},
    {GADDO_HEAVY_ORB, 64, 64, 32, 32, L::Orb, kCardGold, kHot},
    {GADDO_ROCK, 32, 32, 16, 16, L::Gem, kStone, Argb(255, 200, 190, 180)},
    {GADDO_CARD_CIRCLE, 128, 128, 64, 64, L::Circle, kCardGold, Argb(160, 255, 210, 90)},
};
static_assert(ShotsInOrder(kShots, POSE_END, GADDO_SHOT_END));

// His own blows besides the shared ones, in front of his feet (y upward is
// negative).
constexpr Hit kOwnJab{120, 0, kMid, 0, 0, 250, 300, 10, 3, 5, 970, {15, -135, 85, -100}};
constexpr Hit kLowStrike{500, 1, kLow, 0, 0, 400, 500, 40, 9, 12, 900, {15, -45, 100, 0}};
constexpr Hit kLunge{650, 1, kLow, 0, 0, 500, 500, 40, 10, 12, 900, {20, -60, 110, 0}};
constexpr Hit kAirBlow{650, 1, kHigh, 0, 0, 450, 600, 40, 9, 12, 900, {15, -90, 100, -20}};
constexpr Hit kAirDrop{700, 2, kHigh, 71, 0, 300, -900, 50, 10, 13, 900, {0, -70, 75, 0}};
constexpr Hit kStamp{800, 2, kHigh, 0, 0, 500, 700, 50, 10, 13, 900, {-20, -70, 85, 0}};
constexpr Hit kOwnStraight{750, 1, kMid, 0, 0, 500, 600, 40, 9, 12, 900, {25, -130, 110, -95}};
constexpr Hit kHopStrike{800, 2, kMid, 71, 71, 400, 1100, 60, 10, 14, 900, {10, -160, 90, -60}};
constexpr Hit kOwnHopKick{800, 2, kHigh, 0, 0, 600, 700, 50, 10, 14, 900, {20, -110, 105, -30}};
constexpr Hit kOwnDashStrike{600, 1, kMid, 0, 0, 600, 500, 40, 9, 12, 900, {20, -125, 110, -85}};
constexpr Hit kBody{900, 2, kMid, 74, 74, 1500, 700, 60, 12, 16, 900, {-10, -140, 100, -30}};
constexpr Hit kOwnSlide{200, 0, kLow, 0, 0, 300, 400, 20, 4, 7, 960, {10, -40, 110, 0}};
constexpr Hit kSweep{350, 1, kLow, 72, 72, 300, 500, 40, 6, 10, 940, {10, -40, 115, 0}};
constexpr Hit kDive{900, 2, kHigh, 88, 0, 400, -1200, 70, 12, 15, 900, {-30, -120, 70, 0}};
// The grabs cannot be guarded and miss a fighter getting up.
constexpr uint32_t kGrabFlags = ATTACK_UNGUARDABLE | ATTACK_THROW;
constexpr Hit kGrab{100, 0, kGrabFlags, 0, 0, 0, 0, 0, 4, 4, 1000, {0, -150, 90, 0}};
constexpr Hit kLaunchGrab{300, 1, kGrabFlags, 0, 0, 0, 0, 0, 6, 8, 950, {10, -150, 100, 0}};
constexpr Hit kGiantA{900, 2, kMid, 0, 0, 900, 600, 60, 12, 16, 900, {20, -200, 160, -40}};
constexpr Hit kGiantB{1100, 2, kMid, 71, 71, 700, 1200, 70, 12, 16, 900, {20, -220, 170, -40}};
constexpr Hit kGiantC{1000, 2, kLow, 72, 72, 800, 600, 60, 12, 16, 900, {10, -80, 180, 0}};
constexpr Hit kGiantAir{800, 2, kHigh, 0, 0, 600, 700, 60, 12, 16, 900, {0, -120, 140, 20}};
constexpr Hit kGiantDive{1200, 3, kHigh, 88, 0, 400, -1200, 80, 14, 18, 900, {-40, -120, 120, 20}};
constexpr Hit kStompFall{1000, 3, kHigh, 88, 0, 300, -1200, 80, 12, 16, 900, {-60, -140, 60, 0}};
constexpr Hit kStompWave{600, 2, kLow, 71, 71, 600, 1000, 60, 10, 14, 900, {-140, -40, 140, 0}};
// Shots, about their anchor.
constexpr Hit kClawHit{500, 1, kBullet | kMid, 0, 0, 400, 500, 30, 3, 10, 930, {-28, -28, 28, 28}};
constexpr Hit kFloaterHit{300, 1, kBullet | kMid, 0, 0, 300, 500, 30, 2, 9, 940, {-12, -12, 12, 12}};
constexpr Hit kBombHit{350, 1, kBullet | kMid, 0, 0, 300, 600, 30, 2, 10, 930, {-14, -14, 14, 14}};
constexpr Hit kRingHit{150, 0, kBullet | kMid, 0, 0, 200, 300, 20, 1, 6, 970, {-8, -8, 8, 8}};
constexpr Hit kBoltHit{300, 1, kBullet | kMid, 0, 0, 300, 400, 30, 2, 9, 940, {-16, -16, 16, 16}};
constexpr Hit kClusterHit{150, 0, kBullet | kMid, 0, 0, 200, 400, 20, 1, 6, 970, {-10, -10, 10, 10}};
constexpr Hit kCraterHit{600, 2, kBullet | kLow, 71, 71, 400, 1000, 50, 3, 12, 920, {-50, -30, 50, 0}};
constexpr Hit kDiverHit{400, 1, kBullet | kHigh, 0, 0, 400, 400, 30, 2, 10, 930, {-24, -8, 24, 8}};
constexpr Hit kBurstHit{250, 1, kBullet | kMid, 0, 0, 300, 500, 30, 2, 8, 950, {-28, -28, 28, 28}};
constexpr Hit kBouncerHit{300, 1, kBullet | kMid, 0, 0, 300, 500, 30, 2, 9, 940, {-14, -14, 14, 14}};
constexpr Hit kFamiliarHit{200, 0, kBullet | kMid, 0, 0, 200, 300, 20, 1, 6, 970, {-16, -16, 16, 16}};
constexpr Hit kCardShotHit{150, 0, kBullet | kMid, 0, 0, 200, 300, 20, 1, 6, 970, {-8, -8, 8, 8}};
constexpr Hit kPointHit{800, 2, kBullet | kMid, 71, 71, 500, 1200, 60, 3, 14, 920, {-24, -24, 24, 24}};
constexpr Hit kRunnerHit{300, 1, kBullet | kLow, 0, 0, 300, 500, 30, 2, 9, 940, {-14, -28, 14, 0}};
constexpr Hit kDebrisHit{150, 0, kBullet | kMid, 0, 0, 200, 300, 20, 1, 6, 970, {-10, -10, 10, 10}};
constexpr Hit kOrbHit{200, 1, kBullet | kMid, 0, 0, 300, 500, 30, 1, 8, 950, {-28, -28, 28, 28}};
constexpr Hit kRockHit{250, 1, kBullet | kHigh, 0, 0, 300, 500, 30, 2, 8, 950, {-14, -14, 14, 14}};

// The fighter's own actions, 0..799. Frame numbers in the comments are the
// ones the action code names.
constexpr ActionRow kFighterActions[] = {
    // Jumps: take-off stepping into 2, 4 holding the rise until the apex
    // shows 5; the last two repeat.
    {6, 8, 0, 0,
     {{{2, POSE_JUMP_CROUCH, 1, B::Busy}, {2, POSE_JUMP_RISE, 3, B::FreeAir}, {1, POSE_JUMP_RISE, 30, B::FreeAir},
       {1, POSE_JUMP_FALL, 4, B::FreeAir}, {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    // High jumps: take-off stepping into 4, which holds the rise.
    {204, 206, kMovement, 0,
     {{{4, POSE_JUMP_CROUCH, 1, B::Busy}, {1, POSE_JUMP_RISE, 40, B::FreeAir}, {1, POSE_JUMP_FALL, 4, B::FreeAir},
       {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    // Runs: let go past frame 5 they stop; held, 200 goes on from 5 and 201
    // from 6.
    {200, 200, kMovement, 0, {{{5, POSE_DASH, 2, B::Open}, {3, POSE_DASH, 3, B::Open}}}},
    {201, 201, kMovement, 0, {{{6, POSE_HOP_BACK, 2, B::Open}, {3, POSE_HOP_BACK, 3, B::Open}}}},
    // Air dashes: the kick stepping into 2, frames 3 to 6 twice (7 goes back
    // to 3), then they fall.
    {202, 202, kMovement, 0,
     {{{2, POSE_DASH, 3, B::BusyAir}, {5, POSE_DASH, 3, B::OpenAir}, {2, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    {203, 203, kMovement, 0,
     {{{2, POSE_HOP_BACK, 3, B::BusyAir}, {5, POSE_HOP_BACK, 3, B::OpenAir}, {2, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // The turn in the air: the end loops at 5.
    kAirTurn208,
    // Airborne reactions: 70 holds frame 3 and loops from 7; 71, 72 and 74
    // hold 2 and loop from 5; 145 holds 2 and loops from 8.
    {70, 70, 0, kLocked, kLaunchedRuns},
    {71, 72, 0, kLocked, kLaunchedEarlyRuns},
    kLaunchedEarly74,
    {145, 145, 0, kLocked,
     {{{1, POSE_GUARD_AIR, 2, B::HurtAir}, {1, POSE_LAUNCHED, 3, B::HurtAir}, {1, POSE_LAUNCHED, 60, B::HurtAir},
       {5, POSE_FALLING, 4, B::HurtAir}, {2, POSE_FALLING, 6, B::HurtAir}}}},
    // Knocked down: the bounce stepping into 3, in the air through 5 (held
    // there), the landing on 6.
    {96, 97, 0, kLocked,
     {{{3, POSE_LYING, 3, B::Down}, {3, POSE_FALLING, 4, B::Tumble}, {3, POSE_LYING, 8, B::Down}}}},
    // Rolls: pushing off as 2 begins, stopping at 14.
    {93, 94, 0, kLocked,
     {{{2, POSE_KNEEL, 2, B::Rising}, {12, POSE_ROLL, 1, B::Rising}, {2, POSE_KNEEL, 3, B::Rising}}}},
    // Air recoveries: the end loops at 8 (180) and 10 (181).
    kAirRecovery180,
    kAirRecovery181,

    // Normal attacks. The rapid jab may hit on each new frame below 12.
    {300, 300, kNormal, kNormal,
     {{{3, POSE_WINDUP, 2, B::Busy}, {9, POSE_JAB, 2, B::Open, &kOwnJab}, {1, POSE_STAND, 4, B::Open}}}},
    // The claw is thrown as 6 begins and rides his hand while the move lasts.
    {301, 301, kNormal, kSpecial,
     {{{6, POSE_WINDUP, 2, B::Busy}, {4, POSE_CAST_FRONT, 4, B::Open}, {1, POSE_STAND, 4, B::Open}}}},
    {302, 302, kNormal, kNormal,
     {{{3, POSE_CROUCH, 2, B::BusyCrouch}, {1, POSE_CROUCH_JAB, 3, B::OpenCrouch, &kLowStrike},
       {2, POSE_CROUCH_JAB, 3, B::OpenCrouch}, {1, POSE_CROUCH, 4, B::OpenCrouch}}}},
    // The lunge at 3.
    {303, 303, kNormal, kSpecial,
     {{{3, POSE_CROUCH, 2, B::BusyCrouch}, {2, POSE_SLIDE, 4, B::OpenCrouch, &kLunge},
       {1, POSE_SLIDE, 4, B::OpenCrouch}, {1, POSE_CROUCH, 5, B::OpenCrouch}}}},
    AirJab304(5),
    {305, 305, kNormal, kSpecial,
     {{{3, POSE_WINDUP, 2, B::BusyAir}, {1, POSE_AIR_KICK, 4, B::OpenAir, &kAirBlow},
       {1, POSE_AIR_KICK, 4, B::OpenAir}, {1, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    {306, 306, kNormal, kSpecial,
     {{{6, POSE_WINDUP, 2, B::BusyAir}, {1, POSE_AIR_KICK, 4, B::OpenAir, &kAirDrop},
       {1, POSE_AIR_KICK, 4, B::OpenAir}, {1, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // The hop leaves as 3 begins; 5 holds the stamp until the landing sets 6.
    {307, 307, kNormal, kSpecial,
     {{{3, POSE_WINDUP, 2, B::Busy}, {2, POSE_LEAP, 3, B::BusyAir}, {1, POSE_AIR_KICK, 40, B::OpenAir, &kStamp},
       {2, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 4, B::Open}}}},
    {308, 308, kNormal, kSpecial,
     {{{4, POSE_WINDUP, 3, B::Busy}, {2, POSE_JAB, 4, B::Open, &kOwnStraight}, {1, POSE_JAB, 4, B::Open},
       {1, POSE_STAND, 5, B::Open}}}},
    // Low hops: 309 leaves at 4 and lands on 6, 310 at 5 and on 7.
    {309, 309, kNormal, kSpecial,
     {{{4, POSE_WINDUP, 2, B::Busy}, {2, POSE_UPPERCUT, 8, B::OpenAir, &kHopStrike},
       {2, POSE_JUMP_CROUCH, 3, B::Busy}, {1, POSE_STAND, 4, B::Open}}}},
    {310, 310, kNormal, kSpecial,
     {{{5, POSE_WINDUP, 2, B::Busy}, {2, POSE_AIR_KICK, 8, B::OpenAir, &kOwnHopKick},
       {2, POSE_JUMP_CROUCH, 3, B::Busy}, {1, POSE_STAND, 4, B::Open}}}},
    // Dash attacks. 390 hits again at 17.
    {390, 390, kNormal, kSpecial,
     {{{4, POSE_DASH, 2, B::Busy}, {4, POSE_JAB, 2, B::Open, &kOwnDashStrike}, {9, POSE_DASH, 2, B::Open},
       {2, POSE_KICK_HIGH, 3, B::Open, &kOwnDashStrike}, {1, POSE_STAND, 4, B::Open}}}},
    // The body flight: the leap at 4, 9 to 16 again and again until he lands
    // on 23 or meets something; the rebound 17 to 22, 21 and 22 repeating.
    {391, 391, kNormal, kSpecial,
     {{{4, POSE_DASH, 2, B::Busy}, {5, POSE_LEAP, 2, B::BusyAir, &kBody}, {8, POSE_AIR_KICK, 2, B::OpenAir, &kBody},
       {6, POSE_HOP_BACK, 3, B::BusyAir}, {2, POSE_JUMP_CROUCH, 3, B::Busy}, {1, POSE_STAND, 4, B::Open}}}},
    {392, 392, kNormal, kSpecial,
     {{{3, POSE_SLIDE, 2, B::BusyCrouch}, {8, POSE_SLIDE, 2, B::OpenCrouch, &kOwnSlide},
       {2, POSE_CROUCH, 4, B::OpenCrouch}}}},
    {393, 393, kNormal, kSpecial,
     {{{3, POSE_SLIDE, 2, B::BusyCrouch}, {6, POSE_SLIDE, 3, B::OpenCrouch, &kSweep},
       {2, POSE_CROUCH, 4, B::OpenCrouch}}}},
    // Low lunges: 394 throws at 5; 395 at 6, and from 7 back to 6 twice.
    {394, 394, kNormal, kSpecial,
     {{{5, POSE_SLIDE, 2, B::BusyCrouch}, {2, POSE_CAST_LOW, 4, B::OpenCrouch}, {1, POSE_CROUCH, 4, B::OpenCrouch}}}},
    {395, 395, kNormal, kSpecial,
     {{{6, POSE_SLIDE, 2, B::BusyCrouch}, {1, POSE_CAST_LOW, 4, B::BusyCrouch}, {1, POSE_CAST_LOW, 3, B::OpenCrouch},
       {1, POSE_CROUCH, 4, B::OpenCrouch}}}},
    // Spirit shots: thrown stepping into 6 on the ground (412 again past 6),
    // 3 crouching, hovering as 5 begins in the air (416 again past 5).
    {400, 400, kShotLevel, kSpecial,
     {{{6, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Open}, {1, POSE_STAND, 5, B::Open}}}},
    {401, 401, kShotLevel, kSpecial,
     {{{6, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_HIGH, 4, B::Open}, {1, POSE_STAND, 5, B::Open}}}},
    {406, 406, kShotLevel, kSpecial,
     {{{6, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Open}, {1, POSE_STAND, 5, B::Open}}}},
    {407, 407, kShotLevel, kSpecial,
     {{{6, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_HIGH, 4, B::Open}, {1, POSE_STAND, 5, B::Open}}}},
    {412, 412, kShotLevel, kSpecial,
     {{{6, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Open}, {1, POSE_STAND, 5, B::Open}}}},
    {402, 402, kShotLevel, kSpecial,
     {{{3, POSE_CAST_LOW, 2, B::BusyCrouch}, {2, POSE_CAST_LOW, 4, B::OpenCrouch}, {1, POSE_CROUCH, 5, B::OpenCrouch}}}},
    {408, 408, kShotLevel, kSpecial,
     {{{3, POSE_CAST_LOW, 2, B::BusyCrouch}, {2, POSE_CAST_LOW, 4, B::OpenCrouch}, {1, POSE_CROUCH, 5, B::OpenCrouch}}}},
    {414, 414, kShotLevel, kSpecial,
     {{{3, POSE_CAST_LOW, 2, B::BusyCrouch}, {2, POSE_CAST_LOW, 4, B::OpenCrouch}, {1, POSE_CROUCH, 5, B::OpenCrouch}}}},
    {404, 405, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_CAST_FRONT, 4, B::OpenAir}, {1, POSE_JUMP_FALL, 5, B::OpenAir}}}},
    {410, 411, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_CAST_FRONT, 4, B::OpenAir}, {1, POSE_JUMP_FALL, 5, B::OpenAir}}}},
    {416, 416, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::BusyAir}, {2, POSE_CAST_FRONT, 4, B::OpenAir}, {1, POSE_JUMP_FALL, 5, B::OpenAir}}}},

    // Special moves. The throws at 11 (500) and 7 (501).
    {500, 500, kSpecial, kCard,
     {{{11, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Busy}, {2, POSE_STAND, 5, B::Open}}}},
    {501, 501, kSpecial, kCard,
     {{{7, POSE_CROUCH, 2, B::Busy}, {2, POSE_CAST_HIGH, 4, B::Busy}, {2, POSE_STAND, 5, B::Open}}}},
    // The dives hang until 8, which holds the dive down; the bounce flies 9
    // to 28 (27 and 28 repeating) and lands on 29.
    {502, 503, kSpecial, kCard,
     {{{8, POSE_WINDUP, 2, B::BusyAir}, {1, POSE_AIR_KICK, 60, B::BusyAir, &kDive}, {18, POSE_HOP_BACK, 2, B::BusyAir},
       {2, POSE_JUMP_FALL, 3, B::BusyAir}, {3, POSE_JUMP_CROUCH, 3, B::Busy}, {1, POSE_STAND, 4, B::Open}}}},
    // The stock moves: the flash and blow as 6 begins; 596 cuts a guard.
    {594, 595, kStockLevel, kCard,
     {{{6, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Open, &kStock}, {2, POSE_STAND, 6, B::Open}}}},
    {596, 596, kGuardCut, kCard,
     {{{6, POSE_WINDUP, 2, B::Invulnerable}, {2, POSE_CAST_FRONT, 4, B::Open, &kStock}, {2, POSE_STAND, 6, B::Open}}}},
    // The volleys and ground bursts as 6 begins.
    {600, 600, kSpecial, kCard,
     {{{6, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Open}, {1, POSE_STAND, 5, B::Open}}}},
    {601, 601, kSpecial, kCard,
     {{{6, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_HIGH, 4, B::Open}, {1, POSE_STAND, 5, B::Open}}}},
    {602, 603, kSpecial, kCard,
     {{{6, POSE_CROUCH, 2, B::Busy}, {2, POSE_CAST_LOW, 4, B::Open}, {1, POSE_CROUCH, 5, B::Open}}}},

    // The whirl cards: the card opening at 4, the leap at 8 catching in 9 to
    // 16 (17 back to 9); the carry 17 to 20 with three rises (21 back to 19),
    // debris from 21, the lift at 23, the spin 24 to 31 (31 back to 24), the
    // throw at 32 and 33, the fall from 35, 42 repeating until the landing.
    {700, 700, kCard, kCardEnd,
     {{{4, POSE_DECLARE, 4, B::Busy}, {1, POSE_DECLARE, 4, B::Busy}, {3, POSE_WINDUP, 2, B::Busy},
       {1, POSE_LEAP, 2, B::BusyAir}, {8, POSE_AIR_KICK, 3, B::BusyAir, &kGrab}, {2, POSE_CAST_HIGH, 4, B::BusyAir},
       {2, POSE_CAST_HIGH, 13, B::BusyAir}, {3, POSE_CAST_HIGH, 4, B::BusyAir}, {8, POSE_CAST_FRONT, 2, B::BusyAir},
       {3, POSE_CAST_LOW, 3, B::BusyAir}, {8, POSE_JUMP_FALL, 4, B::BusyAir}}}},
    {720, 720, kCard, kCardEnd,
     {{{4, POSE_DECLARE, 4, B::Busy}, {1, POSE_DECLARE, 4, B::Busy}, {3, POSE_WINDUP, 2, B::Busy},
       {1, POSE_LEAP, 2, B::BusyAir}, {8, POSE_AIR_KICK, 3, B::BusyAir, &kGrab}, {2, POSE_CAST_HIGH, 4, B::BusyAir},
       {2, POSE_CAST_HIGH, 13, B::BusyAir}, {3, POSE_CAST_HIGH, 4, B::BusyAir}, {8, POSE_CAST_FRONT, 2, B::BusyAir},
       {3, POSE_CAST_LOW, 3, B::BusyAir}, {8, POSE_JUMP_FALL, 4, B::BusyAir}}}},
    {771, 771, kCard, kCardEnd,
     {{{4, POSE_DECLARE, 6, B::Busy}, {1, POSE_DECLARE, 4, B::Busy}, {3, POSE_WINDUP, 2, B::Busy},
       {1, POSE_LEAP, 2, B::BusyAir}, {8, POSE_AIR_KICK, 3, B::BusyAir, &kGrab}, {2, POSE_CAST_HIGH, 4, B::BusyAir},
       {2, POSE_CAST_HIGH, 13, B::BusyAir}, {3, POSE_CAST_HIGH, 4, B::BusyAir}, {8, POSE_CAST_FRONT, 2, B::BusyAir},
       {3, POSE_CAST_LOW, 3, B::BusyAir}, {8, POSE_JUMP_FALL, 4, B::BusyAir}}}},
    // Their miss landings.
    {701, 701, kCard, kCardEnd, {{{2, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    {721, 721, kCard, kCardEnd, {{{2, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    {772, 772, kCard, kCardEnd, {{{2, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    // The launch cards: the opening at 4, the grab 5 and 6 six times (7 back
    // to 5) and again at 10; caught by 11 the follow-up takes over.
    {702, 702, kCard, kCardEnd,
     {{{4, POSE_DECLARE, 3, B::Busy}, {1, POSE_DECLARE, 4, B::Busy}, {2, POSE_JAB, 3, B::Busy, &kLaunchGrab},
       {1, POSE_JAB, 3, B::Busy}, {2, POSE_WINDUP, 3, B::Busy}, {1, POSE_KICK_HIGH, 3, B::Busy, &kLaunchGrab},
       {1, POSE_KICK_HIGH, 6, B::Busy}, {2, POSE_STAND, 4, B::Open}}}},
    {722, 722, kCard, kCardEnd,
     {{{4, POSE_DECLARE, 3, B::Busy}, {1, POSE_DECLARE, 4, B::Busy}, {2, POSE_JAB, 3, B::Busy, &kLaunchGrab},
       {1, POSE_JAB, 3, B::Busy}, {2, POSE_WINDUP, 3, B::Busy}, {1, POSE_KICK_HIGH, 3, B::Busy, &kLaunchGrab},
       {1, POSE_KICK_HIGH, 6, B::Busy}, {2, POSE_STAND, 4, B::Open}}}},
    // Their follow-ups pull the opponent in at 2 to 5 and stagger it at 6.
    {703, 703, kCard, kCardEnd,
     {{{2, POSE_CAST_FRONT, 4, B::Busy}, {5, POSE_CAST_FRONT, 3, B::Busy}, {3, POSE_STAND, 5, B::Busy}}}},
    {723, 723, kCard, kCardEnd,
     {{{2, POSE_CAST_FRONT, 4, B::Busy}, {5, POSE_CAST_FRONT, 3, B::Busy}, {3, POSE_STAND, 5, B::Busy}}}},
    // The giant forms: the opening at 4, the aura at 6, the growth through 7
    // to 15, the giant from 16; then its stand, walk (steps at 3 and 7),
    // jump (up at 5, 13 and 14 repeating until the landing sets 15), blows
    // (A at 11, B at 6, C at 7), the air blow (5 held until the landing sets
    // 6), the dive (2 held until the landing sets 3) and the end (0 held
    // while he shrinks).
    {704, 704, kCard, kCardEnd,
     {{{4, POSE_DECLARE, 3, B::Busy}, {1, POSE_DECLARE, 4, B::Busy}, {1, POSE_DECLARE, 3, B::Busy},
       {1, POSE_CAST_HIGH, 3, B::Busy}, {9, POSE_CAST_HIGH, 2, B::Busy}, {1, POSE_STAND, 4, B::Busy}}}},
    {724, 724, kCard, kCardEnd,
     {{{4, POSE_DECLARE, 3, B::Busy}, {1, POSE_DECLARE, 4, B::Busy}, {1, POSE_DECLARE, 3, B::Busy},
       {1, POSE_CAST_HIGH, 3, B::Busy}, {9, POSE_CAST_HIGH, 2, B::Busy}, {1, POSE_STAND, 4, B::Busy}}}},
    {705, 705, kCard, kCardEnd, {{{1, POSE_STAND, 20, B::Busy}, {1, POSE_STAND_BREATH, 20, B::Busy}}}},
    {725, 725, kCard, kCardEnd, {{{1, POSE_STAND, 20, B::Busy}, {1, POSE_STAND_BREATH, 20, B::Busy}}}},
    {706, 706, kCard, kCardEnd,
     {{{1, POSE_WALK_1, 6, B::Busy}, {1, POSE_STAND, 6, B::Busy}, {1, POSE_WALK_2, 6, B::Busy},
       {1, POSE_STAND, 6, B::Busy}, {1, POSE_WALK_1, 6, B::Busy}, {1, POSE_STAND, 6, B::Busy},
       {1, POSE_WALK_2, 6, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    {726, 726, kCard, kCardEnd,
     {{{1, POSE_WALK_1, 6, B::Busy}, {1, POSE_STAND, 6, B::Busy}, {1, POSE_WALK_2, 6, B::Busy},
       {1, POSE_STAND, 6, B::Busy}, {1, POSE_WALK_1, 6, B::Busy}, {1, POSE_STAND, 6, B::Busy},
       {1, POSE_WALK_2, 6, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    {707, 707, kCard, kCardEnd,
     {{{5, POSE_JUMP_CROUCH, 2, B::Busy}, {8, POSE_JUMP_RISE, 4, B::BusyAir}, {2, POSE_JUMP_FALL, 4, B::BusyAir},
       {3, POSE_JUMP_CROUCH, 3, B::Busy}}}},
    {727, 727, kCard, kCardEnd,
     {{{5, POSE_JUMP_CROUCH, 2, B::Busy}, {8, POSE_JUMP_RISE, 4, B::BusyAir}, {2, POSE_JUMP_FALL, 4, B::BusyAir},
       {3, POSE_JUMP_CROUCH, 3, B::Busy}}}},
    {708, 708, kCard, kCardEnd,
     {{{11, POSE_WINDUP, 2, B::Busy}, {2, POSE_JAB, 4, B::Busy, &kGiantA}, {2, POSE_STAND, 4, B::Busy}}}},
    {728, 728, kCard, kCardEnd,
     {{{11, POSE_WINDUP, 2, B::Busy}, {2, POSE_JAB, 4, B::Busy, &kGiantA}, {2, POSE_STAND, 4, B::Busy}}}},
    {709, 709, kCard, kCardEnd,
     {{{6, POSE_WINDUP, 2, B::Busy}, {2, POSE_KICK_HIGH, 4, B::Busy, &kGiantB}, {2, POSE_STAND, 4, B::Busy}}}},
    {729, 729, kCard, kCardEnd,
     {{{6, POSE_WINDUP, 2, B::Busy}, {2, POSE_KICK_HIGH, 4, B::Busy, &kGiantB}, {2, POSE_STAND, 4, B::Busy}}}},
    {710, 710, kCard, kCardEnd,
     {{{7, POSE_CROUCH, 2, B::Busy}, {2, POSE_CAST_LOW, 4, B::Busy, &kGiantC}, {2, POSE_STAND, 4, B::Busy}}}},
    {730, 730, kCard, kCardEnd,
     {{{7, POSE_CROUCH, 2, B::Busy}, {2, POSE_CAST_LOW, 4, B::Busy, &kGiantC}, {2, POSE_STAND, 4, B::Busy}}}},
    {711, 711, kCard, kCardEnd,
     {{{4, POSE_WINDUP, 2, B::BusyAir}, {1, POSE_AIR_PUNCH, 3, B::BusyAir, &kGiantAir},
       {1, POSE_AIR_PUNCH, 200, B::BusyAir, &kGiantAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 4, B::Busy}}}},
    {731, 731, kCard, kCardEnd,
     {{{4, POSE_WINDUP, 2, B::BusyAir}, {1, POSE_AIR_PUNCH, 3, B::BusyAir, &kGiantAir},
       {1, POSE_AIR_PUNCH, 200, B::BusyAir, &kGiantAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 4, B::Busy}}}},
    {712, 712, kCard, kCardEnd,
     {{{2, POSE_AIR_KICK, 3, B::BusyAir, &kGiantDive}, {1, POSE_AIR_KICK, 200, B::BusyAir, &kGiantDive},
       {3, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 4, B::Busy}}}},
    {732, 732, kCard, kCardEnd,
     {{{2, POSE_AIR_KICK, 3, B::BusyAir, &kGiantDive}, {1, POSE_AIR_KICK, 200, B::BusyAir, &kGiantDive},
       {3, POSE_JUMP_CROUCH, 4, B::Busy}, {1, POSE_STAND, 4, B::Busy}}}},
    {713, 713, kCard, kCardEnd, {{{1, POSE_DECLARE, 60, B::Busy}, {3, POSE_STAND, 4, B::Busy}}}},
    {733, 733, kCard, kCardEnd, {{{1, POSE_DECLARE, 60, B::Busy}, {3, POSE_STAND, 4, B::Busy}}}},

    // The story computer's cards. The leap: up at 4, gone from 5 until it
    // comes down as 741, which falls in 0, lands on 1 and shrinks in 6.
    {740, 740, kCard, kCardEnd,
     {{{4, POSE_JUMP_CROUCH, 2, B::Busy}, {1, POSE_JUMP_RISE, 3, B::BusyAir}, {1, POSE_JUMP_RISE, 250, B::Vanished}}}},
    {741, 741, kCard, kCardEnd,
     {{{1, POSE_AIR_KICK, 60, B::BusyAir, &kStompFall}, {2, POSE_JUMP_CROUCH, 3, B::Busy, &kStompWave},
       {3, POSE_JUMP_CROUCH, 3, B::Busy}, {1, POSE_DECLARE, 60, B::Busy}, {2, POSE_STAND, 4, B::Busy}}}},
    // The vanishing volley fades out in 4; its return strokes through 1
    // (2 back to 1), fades in through 3 and 4 (5 back to 3), falls in 5 and
    // 6 (7 back to 5) and lands on 7.
    {751, 751, kCard, kCardEnd, {{{4, POSE_DECLARE, 3, B::Busy}, {1, POSE_DECLARE, 40, B::Busy}}}},
    {752, 752, kCard, kCardEnd,
     {{{1, POSE_HOP_BACK, 2, B::Vanished}, {1, POSE_DASH, 30, B::Vanished}, {1, POSE_DASH, 2, B::Vanished},
       {2, POSE_JUMP_FALL, 3, B::BusyAir}, {2, POSE_JUMP_FALL, 3, B::BusyAir}, {1, POSE_JUMP_CROUCH, 4, B::Busy},
       {1, POSE_STAND, 4, B::Busy}}}},
    {761, 761, kCard, kCardEnd,
     {{{6, POSE_WINDUP, 2, B::Busy}, {2, POSE_CAST_LOW, 4, B::Busy}, {1, POSE_STAND, 5, B::Busy}}}},
    // The debris whirl: up at 4, the point from 6, the spin 7 to 13 (14 back
    // to 7), the throw at 16, the fall from 18, 25 repeating until he lands.
    {774, 774, kCard, kCardEnd,
     {{{4, POSE_DECLARE, 3, B::Busy}, {2, POSE_JUMP_RISE, 3, B::BusyAir}, {1, POSE_CAST_HIGH, 3, B::BusyAir},
       {7, POSE_CAST_FRONT, 2, B::BusyAir}, {2, POSE_CAST_FRONT, 2, B::BusyAir}, {2, POSE_CAST_HIGH, 3, B::BusyAir},
       {8, POSE_JUMP_FALL, 4, B::BusyAir}}}},
    // The pillars: sparks through 2, the blast at 6.
    {780, 780, kCard, kCardEnd,
     {{{2, POSE_DECLARE, 3, B::Busy}, {1, POSE_DECLARE, 40, B::Busy}, {3, POSE_DECLARE, 3, B::Busy},
       {2, POSE_CAST_LOW, 4, B::Busy}, {1, POSE_STAND, 4, B::Busy}}}},
    // The barrage: 790 fades in through 0 and 1; 791 and 792 play 0 to 2 over
    // and over before their screen picture; all fire from 2 on.
    {790, 790, kCard, kCardEnd, {{{2, POSE_DECLARE, 3, B::Busy}, {4, POSE_CAST_HIGH, 4, B::Busy}}}},
    {791, 792, kCard, kCardEnd, {{{3, POSE_DECLARE, 3, B::Busy}, {3, POSE_CAST_HIGH, 4, B::Busy}}}},
    {793, 793, kCard, kCardEnd, {{{4, POSE_CAST_HIGH, 4, B::Busy}}}},
    // Declarations: 795's event at 4, 7 back to 5; 796 rises from a
    // knock-out with its event at 20, 23 back to 21; 797 fades out in 1 and
    // drifts from 3.
    {795, 795, kCard, kCardEnd,
     {{{4, POSE_DECLARE, 3, B::Busy}, {3, POSE_DECLARE, 4, B::Busy}, {1, POSE_DECLARE, 3, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    {796, 796, kCard, kCardEnd,
     {{{10, POSE_LYING, 3, B::Rising}, {6, POSE_KNEEL, 3, B::Rising}, {4, POSE_DECLARE, 3, B::Rising},
       {1, POSE_DECLARE, 4, B::Rising}, {2, POSE_DECLARE, 3, B::Rising}, {1, POSE_DECLARE, 3, B::Rising},
       {1, POSE_STAND, 6, B::Busy}}}},
    {797, 797, kCard, kCardEnd,
     {{{1, POSE_LYING, 3, B::Rising}, {1, POSE_KNEEL, 60, B::Rising}, {1, POSE_DECLARE, 3, B::Vanished},
       {1, POSE_DECLARE, 60, B::Vanished}, {1, POSE_DECLARE, 3, B::Vanished}}}},
};

// His shots and objects and the common objects, 800..997; a shot's move
// level is its strength when it meets a shot. Frames the object code holds
// last longer than a tick.
constexpr ActionRow kObjectActions[] = {
    // The claw rides his hand in 0..17; 18 on close.
    {800, 800, 2, 0, {{{18, GADDO_CLAW, 2, B::Shot, &kClawHit}, {3, GADDO_CLAW, 3, B::Visual}}}},
    // 801 grows in 0..4 (1..4 repeating), floats in 5..8, rebounds 9..18,
    // lands on 19 and fades in 29; 802 arcs in 0..5 (4 and 5 repeating),
    // lands on 6, rolls 8..15, rebounds 16..25, lands on 26 and fades in 36.
    {801, 801, 1, 0,
     {{{9, GADDO_FLOATER, 2, B::Shot, &kFloaterHit}, {20, GADDO_FLOATER, 2, B::Visual},
       {1, GADDO_FLOATER, 30, B::Visual}}}},
    {802, 802, 1, 0,
     {{{16, GADDO_FLOATER, 2, B::Shot, &kFloaterHit}, {20, GADDO_FLOATER, 2, B::Visual},
       {1, GADDO_FLOATER, 30, B::Visual}}}},
    // Bombs burst as their animation ends, near the ground.
    {803, 803, 2, 0, {{{10, GADDO_BOMB, 3, B::Shot, &kBombHit}}}},
    {807, 807, 2, 0, {{{12, GADDO_BOMB, 3, B::Shot, &kBombHit}}}},
    {808, 808, 2, 0, {{{14, GADDO_BOMB, 5, B::Shot, &kBombHit}}}},
    {804, 804, 0, 0, {{{5, GADDO_EMBER, 2, B::Visual}}}},
    // A ring shot flies in 0 until it hits, then fades.
    {805, 805, 1, 0, {{{1, GADDO_RING_SHOT, 30, B::Shot, &kRingHit}, {3, GADDO_RING_SHOT, 3, B::Visual}}}},
    {806, 806, 0, 0, {{{6, GADDO_PUFF, 3, B::Visual}}}},
    {809, 809, 1, 0, {{{2, GADDO_BOLT, 2, B::Shot, &kBoltHit}, {4, GADDO_BOLT, 2, B::Visual}}}},
    {810, 810, 0, 0, {{{5, GADDO_FLASH, 3, B::Visual}}}},
    // The spread shot makes seven passes of 1..3.
    {811, 811, 0, 0, {{{4, GADDO_BOLT, 2, B::Visual}}}},
    // The cluster rises in 0 and 1, hangs in 2 and 3, fades from 4.
    {812, 812, 1, 0,
     {{{2, GADDO_CLUSTER, 3, B::Shot, &kClusterHit}, {2, GADDO_CLUSTER, 2, B::Shot, &kClusterHit},
       {3, GADDO_CLUSTER, 3, B::Visual}}}},
    {813, 813, 0, 0, {{{8, GADDO_PUFF, 3, B::Visual}}}},
    {814, 814, 2, 0, {{{2, GADDO_CRATER, 3, B::Shot, &kCraterHit}, {2, GADDO_CRATER, 3, B::Visual}}}},
    // The card hands fly in 0 and 1, hold in 2 and fall in 3.
    {817, 817, 0, 0,
     {{{2, GADDO_HAND, 20, B::Visual}, {1, GADDO_HAND, 1500, B::Visual}, {1, GADDO_HAND, 80, B::Visual}}}},
    {820, 820, 0, 0,
     {{{2, GADDO_HAND, 20, B::Visual}, {1, GADDO_HAND, 1500, B::Visual}, {1, GADDO_HAND, 80, B::Visual}}}},
    {818, 819, 0, 0, {{{1, GADDO_AURA, 3, B::Visual}, {1, GADDO_AURA, 40, B::Visual}}}},
    {821, 821, 0, 0, {{{1, GADDO_AURA, 3, B::Visual}, {1, GADDO_AURA, 40, B::Visual}}}},
    {831, 831, 0, 0, {{{1, GADDO_AURA, 3, B::Visual}, {1, GADDO_AURA, 40, B::Visual}}}},
    {822, 822, 0, 0, {{{1, GADDO_EMBER, 3, B::Visual}, {1, GADDO_EMBER, 30, B::Visual}}}},
    {823, 823, 0, 0, {{{1, GADDO_EMBER, 16, B::Visual}, {1, GADDO_EMBER, 4, B::Visual}}}},
    // The diving shot flies in 1 until it bursts into 2; 3 and 4 burst again.
    {824, 824, 1, 0,
     {{{1, GADDO_DIVER, 2, B::Shot, &kDiverHit}, {1, GADDO_DIVER, 60, B::Shot, &kDiverHit},
       {4, GADDO_DIVER, 3, B::Visual}}}},
    // Whirlwinds fly in 0, pull in 1 (2 back to 1), shrink from 2.
    {825, 825, 0, 0,
     {{{1, GADDO_WHIRLWIND, 36, B::Visual}, {1, GADDO_WHIRLWIND, 4, B::Visual}, {3, GADDO_WHIRLWIND, 3, B::Visual}}}},
    {828, 828, 0, 0,
     {{{1, GADDO_WHIRLWIND, 36, B::Visual}, {1, GADDO_WHIRLWIND, 4, B::Visual}, {3, GADDO_WHIRLWIND, 3, B::Visual}}}},
    {826, 826, 0, 0, {{{2, GADDO_WHIRL_RING, 8, B::Visual}}}},
    {827, 827, 1, 0, {{{3, GADDO_BURST, 3, B::Shot, &kBurstHit}, {2, GADDO_BURST, 3, B::Visual}}}},
    {830, 830, 1, 0, {{{3, GADDO_BURST, 3, B::Shot, &kBurstHit}, {2, GADDO_BURST, 3, B::Visual}}}},
    {829, 829, 1, 0, {{{1, GADDO_BOUNCER, 2, B::Shot, &kBouncerHit}, {1, GADDO_BOUNCER, 90, B::Shot, &kBouncerHit}}}},
    {832, 832, 0, 0, {{{6, GADDO_SHOCKWAVE, 3, B::Visual}}}},
    {833, 833, 0, 0, {{{6, GADDO_SPOUT, 3, B::Visual}}}},
    {834, 834, 0, 0, {{{5, GADDO_AIR_RING, 3, B::Visual}}}},
    {835, 835, 0, 0, {{{4, GADDO_FLASH, 3, B::Visual}}}},
    // The card objects.
    {901, 901, 0, 0, {{{4, GADDO_SCREEN_TOP, 15, B::Visual}}}},
    {902, 902, 0, 0, {{{4, GADDO_SCREEN_BOTTOM, 15, B::Visual}}}},
    {903, 903, 0, 0, {{{6, GADDO_CLOUD, 4, B::Visual}}}},
    {904, 904, 0, 0, {{{3, GADDO_PUFF, 4, B::Visual}}}},
    // The familiars circle in 1..3 again and again.
    {905, 905, 1, 0, {{{1, GADDO_FAMILIAR, 2, B::Shot, &kFamiliarHit}, {3, GADDO_FAMILIAR, 6, B::Shot, &kFamiliarHit}}}},
    // Shots grow in at 0, fly in 1 and burst in 2.
    {906, 906, 1, 0,
     {{{1, GADDO_CARD_SHOT, 30, B::Shot}, {1, GADDO_CARD_SHOT, 120, B::Shot, &kCardShotHit},
       {3, GADDO_CARD_SHOT, 3, B::Visual}}}},
    {907, 907, 1, 0,
     {{{1, GADDO_CARD_SHOT, 2, B::Shot, &kCardShotHit}, {1, GADDO_CARD_SHOT, 200, B::Shot, &kCardShotHit},
       {2, GADDO_CARD_SHOT, 3, B::Visual}}}},
    {919, 919, 1, 0,
     {{{1, GADDO_CARD_SHOT, 20, B::Shot}, {1, GADDO_CARD_SHOT, 120, B::Shot, &kCardShotHit},
       {3, GADDO_CARD_SHOT, 3, B::Visual}}}},
    // The point hands fly in 0 and 1, ride in 2 and 3, fall in 4.
    {911, 911, 0, 0,
     {{{2, GADDO_HAND, 30, B::Visual}, {2, GADDO_HAND, 2000, B::Visual}, {1, GADDO_HAND, 80, B::Visual}}}},
    // The point is held in 0 and thrown in 1 and 2.
    {912, 912, 3, 0, {{{1, GADDO_POINT, 2000, B::Shot, &kPointHit}, {2, GADDO_POINT, 4, B::Shot, &kPointHit}}}},
    // Vortices grow in 1, pull in 2 (3 back to 2), shrink in 4.
    {913, 913, 0, 0,
     {{{1, GADDO_VORTEX, 2, B::Visual}, {1, GADDO_VORTEX, 10, B::Visual}, {1, GADDO_VORTEX, 30, B::Visual},
       {1, GADDO_VORTEX, 2, B::Visual}, {1, GADDO_VORTEX, 10, B::Visual}, {1, GADDO_VORTEX, 2, B::Visual}}}},
    {920, 920, 0, 0,
     {{{1, GADDO_VORTEX, 2, B::Visual}, {1, GADDO_VORTEX, 10, B::Visual}, {1, GADDO_VORTEX, 30, B::Visual},
       {1, GADDO_VORTEX, 2, B::Visual}, {1, GADDO_VORTEX, 10, B::Visual}, {1, GADDO_VORTEX, 2, B::Visual}}}},
    {914, 914, 0, 0,
     {{{1, GADDO_VORTEX_RING, 2, B::Visual}, {1, GADDO_VORTEX_RING, 10, B::Visual},
       {1, GADDO_VORTEX_RING, 30, B::Visual}, {1, GADDO_VORTEX_RING, 2, B::Visual},
       {1, GADDO_VORTEX_RING, 10, B::Visual}, {1, GADDO_VORTEX_RING, 2, B::Visual}}}},
    {921, 921, 0, 0,
     {{{1, GADDO_VORTEX_RING, 2, B::Visual}, {1, GADDO_VORTEX_RING, 10, B::Visual},
       {1, GADDO_VORTEX_RING, 30, B::Visual}, {1, GADDO_VORTEX_RING, 2, B::Visual},
       {1, GADDO_VORTEX_RING, 10, B::Visual}, {1, GADDO_VORTEX_RING, 2, B::Visual}}}},
    {915, 915, 1, 0, {{{1, GADDO_RUNNER, 2, B::Shot, &kRunnerHit}, {6, GADDO_RUNNER, 4, B::Shot, &kRunnerHit}}}},
    {916, 916, 1, 0,
     {{{1, GADDO_DEBRIS, 2, B::Shot, &kDebrisHit}, {1, GADDO_DEBRIS, 40, B::Shot, &kDebrisHit},
       {3, GADDO_DEBRIS, 3, B::Visual}}}},
    // Orbs grow in 1 and are launched at 3, which comes round again.
    {918, 918, 2, 0,
     {{{1, GADDO_HEAVY_ORB, 2, B::Shot, &kOrbHit}, {1, GADDO_HEAVY_ORB, 32, B::Shot, &kOrbHit},
       {1, GADDO_HEAVY_ORB, 2, B::Shot, &kOrbHit}, {2, GADDO_HEAVY_ORB, 30, B::Shot, &kOrbHit}}}},
    {928, 929, 2, 0,
     {{{1, GADDO_HEAVY_ORB, 2, B::Shot, &kOrbHit}, {1, GADDO_HEAVY_ORB, 32, B::Shot, &kOrbHit},
       {1, GADDO_HEAVY_ORB, 2, B::Shot, &kOrbHit}, {2, GADDO_HEAVY_ORB, 30, B::Shot, &kOrbHit}}}},
    {922, 922, 0, 0, {{{3, GADDO_EMBER, 3, B::Visual}}}},
    {924, 924, 0, 0, {{{3, GADDO_EMBER, 3, B::Visual}}}},
    {926, 926, 0, 0, {{{3, GADDO_EMBER, 3, B::Visual}}}},
    // Rocks tumble through 1 and 2 as they fall.
    {923, 923, 1, 0, {{{1, GADDO_ROCK, 3, B::Shot, &kRockHit}, {2, GADDO_ROCK, 4, B::Shot, &kRockHit}}}},
    {925, 925, 1, 0, {{{1, GADDO_ROCK, 3, B::Shot, &kRockHit}, {2, GADDO_ROCK, 4, B::Shot, &kRockHit}}}},
    {927, 927, 1, 0, {{{1, GADDO_ROCK, 3, B::Shot, &kRockHit}, {2, GADDO_ROCK, 4, B::Shot, &kRockHit}}}},
    // Sparks scatter in 0 and home in 1.
    {995, 995, 0, 0, {{{1, GADDO_LARGE_ITEM, 16, B::Visual}, {1, GADDO_LARGE_ITEM, 4, B::Visual}}}},
    {996, 996, 0, 0, {{{1, GADDO_SMALL_ITEM, 16, B::Visual}, {1, GADDO_SMALL_ITEM, 4, B::Visual}}}},
    // The card circle grows in, then loops frame 10.
    {997, 997, 0, 0, {{{10, GADDO_CARD_CIRCLE, 2, B::Visual}, {1, GADDO_CARD_CIRCLE, 6, B::Visual}}}},
};

}  // namespace

constinit const FighterRows kGaddoRows = {
    .palettes = {{
        {Argb(255, 28, 26, 24), PlaceholderColour(9), Argb(255, 70, 66, 60), Argb(255, 200, 170, 140),
         Argb(255, 255, 170, 60)},
        {Argb(255, 40, 30, 20), Argb(255, 200, 180, 150), Argb(255, 130, 110, 90), Argb(255, 200, 170, 140),
         Argb(255, 120, 220, 255)},
    }},
    .shots = kShots,
    .farPictures = {},
    .actions = kFighterActions,
    .objects = kObjectActions,
};

std::vector<PatternFileAction> GaddoPatternActions() { return PlaceholderPatternActions(kGaddoRows); }
