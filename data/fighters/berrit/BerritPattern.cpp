// Berrit's rows: a teal figure in the sixth of the placeholder colours, its
// companion and shots in sea light, its card objects in gold, and its
// animations.
//
// Its action code names frames by number ("at frame 8", "frames 22 and 23
// repeat until the landing", "the companion turns as its owner reaches frame
// 17 of the declaration"), so every action has at least the frames its code
// reaches, with lengths that let its loops, holds and flights work out: a
// frame held until a landing outlasts the flight, a frame the code holds by
// sending the animation back lasts more than one tick. The game runs at 62.5
// frames a second; a tick is one frame.
#include "data/fighters/berrit/BerritPattern.h"

#include "data/fighters/PlaceholderFighter.h"
#include "data/fighters/PlaceholderSharedRows.h"
#include "data/fighters/berrit/BerritPictures.h"

namespace {

using namespace pattern_rows;

constexpr uint32_t kSea = Argb(255, 120, 235, 225);
constexpr uint32_t kFoam = Argb(255, 225, 255, 250);

using L = ShotLook;

// Anchored at their middle; the card fighter and the sweep stand on their
// feet.
constexpr ShotPicture kShots[] = {
    {BERRIT_COMPANION, 32, 32, 16, 16, L::RingedOrb, kSea, kFoam, Argb(255, 40, 190, 190)},
    {BERRIT_TRAIL_SPARK, 10, 10, 5, 5, L::Glow, kSea},
    {BERRIT_STRIKE, 64, 48, 32, 24, L::Burst, kSea, kFoam},
    {BERRIT_LAUNCHER, 32, 32, 16, 16, L::FlashRing, kSea, Argb(90, 120, 235, 225)},
    {BERRIT_SHOT, 24, 12, 12, 6, L::Bullet, kSea, kFoam},
    {BERRIT_WAVE, 96, 32, 48, 24, L::Wave, Argb(200, 90, 210, 200), kFoam},
    {BERRIT_THRUST, 128, 24, 24, 12, L::Beam, kSea, kFoam},
    {BERRIT_SPINNER, 64, 64, 32, 32, L::Spokes, kSea},
    {BERRIT_SHARD, 16, 16, 8, 8, L::Star, kSea, kFoam},
    {BERRIT_RAY, 160, 16, 80, 8, L::Beam, kCardGold, kFoam},
    {BERRIT_FLASH, 48, 48, 24, 24, L::Cross, kCardGold},
    {BERRIT_STREAK, 16, 64, 8, 32, L::Beam, kCardGold, kFoam},
    {BERRIT_SWEEP, 96, 88, 48, 86, L::Phantom, Argb(150, 90, 210, 200), kFoam},
    {BERRIT_BLAST, 96, 96, 48, 48, L::Blast, kCardGold, kFoam},
    {BERRIT_DOUBLE_AURA, 64, 64, 32, 32, L::Ring, Argb(180, 200, 200, 200)},
    {BERRIT_CARD_FIGHTER, 96, 88, 48, 86, L::Phantom, Argb(200, 60, 200, 190), kFoam},
    {BERRIT_SPLIT_SHOT, 20, 20, 10, 10, L::HaloOrb, kCardGold, kFoam},
    {BERRIT_CARD_RAY, 48, 12, 24, 6, L::Beam, kCardGold, kFoam},
    {BERRIT_SPHERE, 40, 40, 20, 20, L::Disc, kCardGold, kFoam},
    {BERRIT_FRAGMENT, 12, 12, 6, 6, L::Glow, kSea},
    {BERRIT_BUNDLE, 24, 24, 12, 12, L::Gem, kSea, kFoam},
    {BERRIT_CARD_CIRCLE, 128, 128, 64, 64, L::Circle, kCardGold, Argb(160, 255, 220, 120)},
    {BERRIT_CHARGE_AURA, 64, 128, 32, 64, L::Glow, Argb(160, 80, 220, 210)},
};
static_assert(ShotsInOrder(kShots, POSE_END, BERRIT_SHOT_END));

// Its blows, in front of its feet (y upward is negative); the jab reaches
// far, as its companion lends it a longer arm.
constexpr Hit kTap{280, 0, kMid, 0, 0, 350, 450, 28, 7, 10, 920, {12, -132, 115, -98}};
constexpr Hit kHighKick{650, 1, kMid, 0, 0, 520, 580, 38, 10, 12, 900, {18, -124, 104, -78}};
constexpr Hit kLowTap{180, 0, kLow, 0, 0, 280, 380, 20, 6, 8, 940, {14, -48, 82, -4}};
constexpr Hit kSweepKick{620, 1, kLow, 0, 0, 420, 480, 40, 9, 12, 900, {12, -42, 104, 0}};
constexpr Hit kAirTap{280, 0, kHigh, 0, 0, 320, 480, 28, 6, 9, 940, {18, -112, 88, -58}};
constexpr Hit kAirHeel{620, 1, kHigh, 0, 0, 440, 580, 38, 9, 12, 900, {14, -88, 98, -18}};
constexpr Hit kStepKick{750, 2, kMid, 0, 0, 640, 620, 48, 10, 13, 900, {22, -118, 108, -70}};
constexpr Hit kPalm{680, 1, kMid, 0, 0, 520, 600, 40, 9, 12, 900, {26, -128, 108, -92}};
constexpr Hit kLift{880, 2, kMid, 71, 71, 420, 1080, 58, 10, 14, 900, {12, -168, 82, -58}};
constexpr Hit kLunge{880, 2, kMid, 74, 74, 1500, 720, 58, 12, 16, 900, {22, -126, 118, -82}};
constexpr Hit kRushBlow{780, 2, kMid, 0, 0, 780, 620, 48, 10, 14, 900, {22, -122, 112, -84}};
constexpr Hit kSkid{720, 1, kLow, 72, 72, 320, 520, 48, 10, 13, 900, {12, -38, 108, 0}};
constexpr Hit kLeapKick{820, 2, kHigh, 0, 0, 520, 680, 52, 10, 13, 900, {18, -98, 102, -28}};
constexpr Hit kRise{980, 2, kMid, 71, 71, 480, 1280, 78, 12, 16, 900, {2, -168, 72, -38}};
constexpr Hit kRiseHigh{1180, 3, kMid, 71, 71, 620, 1480, 88, 14, 18, 900, {2, -178, 76, -38}};
constexpr Hit kDiveHeel{920, 2, kHigh, 88, 0, 420, -1150, 68, 12, 15, 900, {-8, -92, 72, 0}};
constexpr Hit kCounterBlow{1100, 3, kMid, 74, 74, 1400, 900, 70, 14, 18, 900, {20, -130, 120, -60}};
// The grab takes a standing opponent whatever its guard.
constexpr Hit kGrab{100, 1, ATTACK_UNGUARDABLE | ATTACK_THROW, 0, 102, 0, 0, 30, 6, 6, 1000, {20, -120, 70, -20}};
constexpr Hit kStockBurst{1180, 3, kMid, 71, 71, 780, 1180, 88, 14, 18, 900, {14, -148, 118, -38}};
// Cards: the dashes, the blasts once a frame, the flurry's leap.
constexpr Hit kCardDash{900, 2, kMid, 74, 74, 1200, 800, 60, 10, 16, 900, {-40, -140, 140, -20}};
constexpr Hit kCardBlast{300, 1, kMid, 71, 71, 300, 700, 40, 4, 8, 960, {-60, -200, 160, 0}};
constexpr Hit kFlurryRise{1000, 3, kMid, 71, 71, 400, 1600, 90, 12, 18, 900, {-30, -180, 60, 0}};
constexpr Hit kStoryBlastHit{120, 0, kMid, 71, 71, 200, 600, 30, 2, 6, 980, {-60, -200, 160, 0}};
// Shots, about their middle.
constexpr Hit kAimed{240, 0, kBullet | kMid, 0, 0, 260, 380, 24, 2, 8, 950, {-12, -6, 12, 6}};
constexpr Hit kVolley{180, 0, kBullet | kMid, 0, 0, 220, 320, 20, 2, 7, 960, {-12, -6, 12, 6}};
constexpr Hit kThrustHit{420, 1, kBullet | kMid, 0, 0, 500, 400, 30, 3, 9, 940, {-20, -12, 100, 12}};
constexpr Hit kGroundWave{380, 1, kBullet | kLow, 0, 0, 320, 420, 30, 3, 9, 940, {-44, -26, 44, 6}};
constexpr Hit kSpin{120, 0, kBullet | kMid, 0, 0, 160, 300, 20, 2, 6, 980, {-30, -30, 30, 30}};
constexpr Hit kShardHit{150, 0, kBullet | kMid, 0, 0, 160, 260, 18, 2, 6, 970, {-8, -8, 8, 8}};
constexpr Hit kFlurrySpark{200, 1, kBullet | kMid, 0, 0, 150, 500, 30, 2, 6, 970, {-24, -24, 24, 24}};
constexpr Hit kCardFighterBlow{500, 1, kMid, 0, 0, 600, 600, 40, 6, 12, 920, {-10, -140, 90, -20}};
constexpr Hit kSplitShot{220, 0, kBullet | kMid, 0, 0, 200, 300, 20, 2, 7, 960, {-10, -10, 10, 10}};
constexpr Hit kPiece{140, 0, kBullet | kMid, 0, 0, 160, 260, 18, 1, 6, 970, {-8, -8, 8, 8}};
constexpr Hit kCardRayHit{160, 0, kBullet | kMid, 0, 0, 160, 260, 18, 1, 6, 970, {-20, -6, 20, 6}};
constexpr Hit kSphereHit{90, 0, kBullet | kMid, 0, 0, 120, 260, 16, 1, 4, 985, {-20, -20, 20, 20}};

// The reactions thrown into the air: frame 3 holds the rise until the apex
// sends it to 4; at the end 7 and 8 repeat until the landing.
constexpr std::array<Run, 14> kLaunched = {{{1, POSE_HIT_HIGH, 2, B::HurtAir},
                                            {2, POSE_LAUNCHED, 3, B::HurtAir},
                                            {1, POSE_LAUNCHED, 50, B::HurtAir},
                                            {3, POSE_FALLING, 4, B::HurtAir},
                                            {2, POSE_FALLING, 5, B::HurtAir}}};
// A ground dash into a rising strike: the strike opens at 2, throws again at
// 13, leaves the ground at 15, repeats 22 and 23 until the landing sets 24.
constexpr std::array<Run, 14> kRushThenRise = {{{2, POSE_WINDUP, 3, B::Busy},
                                                {11, POSE_DASH, 2, B::Open, &kRushBlow},
                                                {1, POSE_CROUCH, 2, B::Busy},
                                                {1, POSE_CROUCH, 2, B::Invulnerable},
                                                {4, POSE_UPPERCUT, 3, B::BusyAir, &kRiseHigh},
                                                {3, POSE_JUMP_RISE, 5, B::BusyAir},
                                                {2, POSE_JUMP_FALL, 6, B::BusyAir},
                                                {1, POSE_JUMP_CROUCH, 5, B::Busy},
                                                {1, POSE_STAND, 6, B::Open}}};

// The fighter's own actions, 0..799. Frame numbers in the comments are the
// ones the action code names.
constexpr ActionRow kFighterActions[] = {
    // Jumps: take-off at 3; 6 repeats 11 and 12, 8 repeats 13 and 14 until
    // the landing; 7 falls on as 9 at its end.
    {6, 6, 0, 0,
     {{{3, POSE_JUMP_CROUCH, 1, B::Busy}, {1, POSE_JUMP_RISE, 14, B::FreeAir}, {1, POSE_JUMP_RISE, 6, B::FreeAir},
       {8, POSE_JUMP_FALL, 4, B::FreeAir}}}},
    {7, 7, 0, 0,
     {{{3, POSE_JUMP_CROUCH, 1, B::Busy}, {1, POSE_JUMP_RISE, 14, B::FreeAir}, {1, POSE_JUMP_RISE, 6, B::FreeAir},
       {2, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    {8, 8, 0, 0,
     {{{3, POSE_JUMP_CROUCH, 1, B::Busy}, {1, POSE_JUMP_RISE, 12, B::FreeAir}, {1, POSE_JUMP_RISE, 6, B::FreeAir},
       {10, POSE_JUMP_FALL, 4, B::FreeAir}}}},
    {204, 206, kMovement, 0,
     {{{3, POSE_JUMP_CROUCH, 1, B::Busy}, {1, POSE_JUMP_RISE, 20, B::FreeAir}, {1, POSE_JUMP_RISE, 6, B::FreeAir},
       {3, POSE_JUMP_FALL, 6, B::FreeAir}}}},
    // Thrown into the air.
    {70, 72, 0, kLocked, kLaunched},
    {74, 74, 0, kLocked, kLaunched},
    {145, 145, 0, kLocked, kLaunched},
    // Knocked down: the small bounce flies in 2 and 3, the landing sets 4.
    {96, 97, 0, kLocked,
     {{{2, POSE_LYING, 3, B::Down}, {1, POSE_FALLING, 3, B::Tumble}, {1, POSE_FALLING, 30, B::Tumble},
       {2, POSE_LYING, 8, B::Down}}}},
    // Rolls leap at 6; 93 repeats 18 until it lands on 19, 94 repeats 16 and
    // 17 until it lands on 18.
    {93, 93, 0, kLocked,
     {{{1, POSE_KNEEL, 2, B::Rising}, {5, POSE_ROLL, 2, B::Rising}, {13, POSE_ROLL, 3, B::Rising},
       {3, POSE_KNEEL, 3, B::Rising}}}},
    {94, 94, 0, kLocked,
     {{{1, POSE_KNEEL, 2, B::Rising}, {5, POSE_ROLL, 2, B::Rising}, {12, POSE_ROLL, 3, B::Rising},
       {3, POSE_KNEEL, 3, B::Rising}}}},
    // Air recoveries: the end loops at 8 (180) and 10 (181).
    {180, 180, 0, 0, {{{6, POSE_ROLL, 2, B::BusyAir}, {2, POSE_JUMP_FALL, 3, B::FreeAir}, {1, POSE_JUMP_FALL, 8, B::FreeAir}}}},
    {181, 181, 0, 0, {{{8, POSE_ROLL, 2, B::BusyAir}, {2, POSE_JUMP_FALL, 3, B::FreeAir}, {1, POSE_JUMP_FALL, 8, B::FreeAir}}}},
    // The dash: off at 2, steps at 4 and 8, needing forward from 6; once more
    // from 2.
    {200, 200, kMovement, 0, {{{10, POSE_DASH, 2, B::Open}}}},
    // The back step slides off from its first update.
    {201, 201, kMovement, 0, {{{4, POSE_HOP_BACK, 3, B::Open}, {1, POSE_STAND, 4, B::Open}}}},
    // Air dashes: forward off at 2; back off at 1, 3 back to 1 once.
    {202, 202, kMovement, 0, {{{2, POSE_DASH, 2, B::BusyAir}, {4, POSE_DASH, 3, B::OpenAir}}}},
    kAirDash203,
    // The turn in the air: the end loops at 5.
    {208, 208, kMovement, 0, {{{5, POSE_JUMP_FALL, 3, B::FreeAir}, {1, POSE_JUMP_FALL, 5, B::FreeAir}}}},
    // Close blows; the light ones (300, 303) chain into each other.
    {300, 300, kNormal, kNormal,
     {{{1, POSE_WINDUP, 2, B::Busy}, {1, POSE_JAB, 3, B::Open, &kTap}, {1, POSE_JAB, 3, B::Open},
       {1, POSE_STAND, 4, B::Open}}}},
    {301, 301, kNormal, kSpecial,
     {{{3, POSE_WINDUP, 2, B::Busy}, {1, POSE_KICK_HIGH, 4, B::Open, &kHighKick}, {1, POSE_KICK_HIGH, 4, B::Open},
       {1, POSE_STAND, 5, B::Open}}}},
    {302, 302, kNormal, kSpecial,
     {{{2, POSE_CROUCH, 2, B::BusyCrouch}, {1, POSE_CROUCH_JAB, 3, B::OpenCrouch, &kLowTap},
       {1, POSE_CROUCH_JAB, 3, B::OpenCrouch}, {1, POSE_CROUCH, 4, B::OpenCrouch}}}},
    {303, 303, kNormal, kNormal,
     {{{1, POSE_CROUCH, 3, B::BusyCrouch}, {1, POSE_SLIDE, 4, B::OpenCrouch, &kSweepKick},
       {1, POSE_SLIDE, 4, B::OpenCrouch}, {1, POSE_CROUCH, 5, B::OpenCrouch}}}},
    // Air blows at 3.
    {304, 304, kNormal, kNormal,
     {{{3, POSE_WINDUP, 2, B::BusyAir}, {1, POSE_AIR_PUNCH, 4, B::OpenAir, &kAirTap},
       {1, POSE_AIR_PUNCH, 4, B::OpenAir}, {1, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    {305, 305, kNormal, kSpecial,
     {{{3, POSE_WINDUP, 2, B::BusyAir}, {1, POSE_AIR_KICK, 4, B::OpenAir, &kAirHeel},
       {1, POSE_AIR_KICK, 4, B::OpenAir}, {1, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // The step kick strikes at 5 and steps on at 8.
    {307, 307, kNormal, kSpecial,
     {{{5, POSE_WINDUP, 2, B::Busy}, {2, POSE_KICK_HIGH, 3, B::Open, &kStepKick}, {1, POSE_KICK_HIGH, 3, B::Open},
       {1, POSE_DASH, 2, B::Busy}, {1, POSE_STAND, 5, B::Open}}}},
    // The strikes that put out their flash: 308 at 4 (blow at 5), 309 at 7,
    // 310 at 5.
    {308, 308, kNormal, kSpecial,
     {{{4, POSE_WINDUP, 3, B::Busy}, {1, POSE_CAST_FRONT, 3, B::Busy}, {1, POSE_JAB, 4, B::Open, &kPalm},
       {1, POSE_JAB, 4, B::Open}, {1, POSE_STAND, 6, B::Open}}}},
    {309, 309, kNormal, kSpecial,
     {{{7, POSE_WINDUP, 2, B::Busy}, {1, POSE_UPPERCUT, 4, B::Open, &kLift}, {1, POSE_UPPERCUT, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {310, 310, kNormal, kSpecial,
     {{{3, POSE_WINDUP, 3, B::Busy}, {2, POSE_DASH, 2, B::Busy}, {1, POSE_JAB, 4, B::Open, &kLunge},
       {1, POSE_JAB, 4, B::Open}, {1, POSE_STAND, 6, B::Open}}}},
    // Dash attacks: 390 and 391 strike at 3, 392 at 2; the leap leaves at 3
    // and lands on 7.
    {390, 390, kNormal, kSpecial,
     {{{3, POSE_DASH, 3, B::Busy}, {2, POSE_JAB, 4, B::Open, &kRushBlow}, {1, POSE_STAND, 6, B::Open}}}},
    {391, 391, kNormal, kSpecial,
     {{{3, POSE_DASH, 3, B::Busy}, {1, POSE_KICK_HIGH, 4, B::Open, &kHighKick}, {1, POSE_KICK_HIGH, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {392, 392, kNormal, kSpecial,
     {{{2, POSE_SLIDE, 2, B::BusyCrouch}, {2, POSE_SLIDE, 4, B::OpenCrouch, &kSkid},
       {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    {393, 393, kNormal, kSpecial,
     {{{3, POSE_SLIDE, 2, B::BusyCrouch}, {1, POSE_LEAP, 3, B::BusyAir}, {2, POSE_AIR_KICK, 12, B::OpenAir, &kLeapKick},
       {1, POSE_AIR_KICK, 12, B::OpenAir}, {2, POSE_JUMP_CROUCH, 4, B::Busy}}}},
    // The dash sweeps: 394 throws at 5; 395 strikes at 6 and twice more.
    {394, 394, kNormal, kSpecial,
     {{{5, POSE_DASH, 2, B::Busy}, {2, POSE_KICK_HIGH, 4, B::Open, &kHighKick}, {1, POSE_STAND, 6, B::Open}}}},
    {395, 395, kNormal, kSpecial,
     {{{6, POSE_SLIDE, 2, B::BusyCrouch}, {2, POSE_SLIDE, 3, B::OpenCrouch, &kSkid},
       {1, POSE_CROUCH, 5, B::OpenCrouch}}}},
    // Throws: the fans at 3 (400), 4 (402), 5 (404); the thrust before 5;
    // the waves at 3, 4, 5; the far B normals send the volley at 3.
    {400, 400, kShotLevel, kSpecial,
     {{{3, POSE_WINDUP, 2, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Open},
       {1, POSE_STAND, 8, B::Open}}}},
    {401, 401, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    kLowCast402At4,
    {404, 404, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::BusyAir}, {1, POSE_CAST_FRONT, 4, B::BusyAir}, {1, POSE_CAST_FRONT, 4, B::OpenAir},
       {1, POSE_JUMP_FALL, 5, B::OpenAir}}}},
    {406, 406, kShotLevel, kSpecial,
     {{{3, POSE_WINDUP, 2, B::Busy}, {1, POSE_CAST_LOW, 4, B::Busy}, {1, POSE_CAST_LOW, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {408, 408, kShotLevel, kSpecial,
     {{{4, POSE_CAST_LOW, 2, B::BusyCrouch}, {1, POSE_CAST_LOW, 5, B::BusyCrouch},
       {1, POSE_CAST_LOW, 4, B::OpenCrouch}, {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    {410, 410, kShotLevel, kSpecial,
     {{{5, POSE_WINDUP, 2, B::BusyAir}, {1, POSE_CAST_LOW, 4, B::BusyAir}, {1, POSE_CAST_LOW, 4, B::OpenAir},
       {1, POSE_JUMP_FALL, 5, B::OpenAir}}}},
    {412, 412, kShotLevel, kSpecial,
     {{{3, POSE_WINDUP, 2, B::Busy}, {1, POSE_CAST_HIGH, 4, B::Busy}, {1, POSE_CAST_HIGH, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {414, 414, kShotLevel, kSpecial,
     {{{3, POSE_CROUCH, 2, B::BusyCrouch}, {1, POSE_CAST_HIGH, 4, B::BusyCrouch}, {1, POSE_CAST_HIGH, 4, B::OpenCrouch},
       {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    {416, 416, kShotLevel, kSpecial,
     {{{3, POSE_WINDUP, 2, B::BusyAir}, {1, POSE_CAST_HIGH, 4, B::BusyAir}, {1, POSE_CAST_HIGH, 4, B::OpenAir},
       {1, POSE_JUMP_FALL, 5, B::OpenAir}}}},
    // Rising strikes: 500 leaves at 4, repeats 11 and 12 until it lands on
    // 13; 504 leaves at 3, throws at 7, repeats 14 until it lands on 15.
    {500, 500, kSpecial, kCard,
     {{{2, POSE_CROUCH, 2, B::Busy}, {2, POSE_CROUCH, 2, B::Invulnerable}, {4, POSE_UPPERCUT, 3, B::BusyAir, &kRise},
       {3, POSE_JUMP_RISE, 4, B::BusyAir}, {2, POSE_JUMP_FALL, 5, B::BusyAir}, {1, POSE_JUMP_CROUCH, 5, B::Busy},
       {1, POSE_STAND, 6, B::Open}}}},
    {501, 501, kSpecial, kCard, kRushThenRise},
    {504, 504, kSpecial, kCard,
     {{{3, POSE_WINDUP, 2, B::Busy}, {4, POSE_JUMP_RISE, 3, B::BusyAir}, {1, POSE_AIR_KICK, 4, B::BusyAir, &kDiveHeel},
       {6, POSE_JUMP_FALL, 3, B::BusyAir}, {1, POSE_JUMP_FALL, 6, B::BusyAir}, {1, POSE_JUMP_CROUCH, 5, B::Busy},
       {1, POSE_STAND, 6, B::Open}}}},
    // The chain: 502 strikes at 5 and waits for 214A in 8..10; 503 at 3,
    // waiting in 4..6.
    {502, 502, kSpecial, kCard,
     {{{5, POSE_WINDUP, 2, B::Busy}, {2, POSE_DASH, 3, B::Open, &kRushBlow}, {4, POSE_DASH, 3, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    {503, 503, kSpecial, kCard,
     {{{3, POSE_WINDUP, 2, B::Busy}, {1, POSE_CAST_FRONT, 4, B::Open, &kPalm}, {3, POSE_CAST_FRONT, 4, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    // Counter stances watch frame 2; their strikes open at 6.
    {505, 505, kSpecial, kCard,
     {{{2, POSE_GUARD_STAND, 2, B::Busy}, {1, POSE_GUARD_STAND, 16, B::Busy}, {1, POSE_STAND, 6, B::Open}}}},
    {506, 506, kSpecial, kCard,
     {{{2, POSE_GUARD_CROUCH, 2, B::BusyCrouch}, {1, POSE_GUARD_CROUCH, 16, B::BusyCrouch},
       {1, POSE_CROUCH, 6, B::OpenCrouch}}}},
    {507, 508, kSpecial, kCard,
     {{{6, POSE_WINDUP, 2, B::Busy}, {2, POSE_JAB, 4, B::Open, &kCounterBlow}, {1, POSE_STAND, 6, B::Open}}}},
    // The grab takes at 2; the throws hold the opponent through 1..5 and let
    // go at 6.
    {509, 510, kSpecial, kCard,
     {{{2, POSE_WINDUP, 2, B::Busy}, {1, POSE_JAB, 4, B::Busy, &kGrab}, {1, POSE_STAND, 8, B::Open}}}},
    {511, 512, kSpecial, kCard,
     {{{1, POSE_WINDUP, 3, B::Busy}, {5, POSE_CAST_FRONT, 3, B::Busy}, {1, POSE_JAB, 4, B::Busy},
       {1, POSE_STAND, 6, B::Open}}}},
    {513, 513, kSpecial, kCard,
     {{{5, POSE_WINDUP, 2, B::Busy}, {3, POSE_DASH, 3, B::Open, &kLunge}, {1, POSE_STAND, 6, B::Open}}}},
    // The stock burst at 5; 596 cuts a guard; the air forms go back from 8
    // to 6.
    {594, 595, kStockLevel, kCard,
     {{{5, POSE_WINDUP, 3, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Open, &kStockBurst}, {2, POSE_STAND, 6, B::Open}}}},
    {596, 596, kGuardCut, kCard,
     {{{5, POSE_WINDUP, 3, B::Invulnerable}, {2, POSE_CAST_FRONT, 4, B::Open, &kStockBurst},
       {2, POSE_STAND, 6, B::Open}}}},
    {597, 599, kStockLevel, kCard,
     {{{5, POSE_WINDUP, 2, B::BusyAir}, {3, POSE_CAST_FRONT, 3, B::OpenAir, &kStockBurst},
       {2, POSE_JUMP_FALL, 4, B::OpenAir}}}},
    // The spinners are thrown at 2.
    {600, 601, kSpecial, kCard,
     {{{2, POSE_WINDUP, 3, B::Busy}, {1, POSE_CAST_FRONT, 6, B::Busy}, {1, POSE_CAST_FRONT, 6, B::Open},
       {1, POSE_STAND, 6, B::Open}}}},
    // The dash card: the freeze at 5, wound up at 7, off at 8.
    {700, 701, kCard, kCardEnd,
     {{{5, POSE_DECLARE, 3, B::Busy}, {1, POSE_DECLARE, 4, B::Busy}, {1, POSE_DASH, 3, B::Busy},
       {1, POSE_DASH, 4, B::Busy}, {1, POSE_DASH, 3, B::Open, &kCardDash}, {1, POSE_DASH, 4, B::Open, &kCardDash},
       {2, POSE_STAND, 6, B::Busy}}}},
    // The blast card: the freeze at 2, the blast strikes a frame at a time
    // from 11.
    {702, 703, kCard, kCardEnd,
     {{{2, POSE_DECLARE, 3, B::Busy}, {1, POSE_CAST_HIGH, 4, B::Busy}, {7, POSE_CAST_HIGH, 3, B::Busy},
       {1, POSE_CAST_FRONT, 4, B::Busy}, {6, POSE_CAST_FRONT, 3, B::Busy, &kCardBlast},
       {1, POSE_STAND, 6, B::Busy}}}},
    // The double's card: the freeze before 1, the timer from 11.
    {704, 705, kCard, kCardEnd,
     {{{1, POSE_DECLARE, 3, B::Busy}, {9, POSE_DECLARE, 3, B::Busy}, {4, POSE_CAST_HIGH, 4, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    // The flurry: out of sight on the opponent through 8, rising from 9,
    // 16 and 17 repeating until the landing.
    {706, 706, kCard, kCardEnd,
     {{{9, POSE_BLANK, 3, B::Vanished}, {1, POSE_UPPERCUT, 4, B::BusyAir, &kFlurryRise},
       {6, POSE_JUMP_RISE, 6, B::BusyAir}, {2, POSE_JUMP_FALL, 6, B::BusyAir}}}},
    {707, 707, kCard, kCardEnd, {{{3, POSE_JUMP_CROUCH, 4, B::Busy}}}},
    // The story computer's cards. 731 approaches through 2..9 (twice),
    // strikes at 15.
    {731, 731, kCard, kCardEnd,
     {{{2, POSE_WINDUP, 3, B::Busy}, {8, POSE_DASH, 3, B::Busy}, {5, POSE_DASH, 2, B::Busy},
       {2, POSE_JAB, 4, B::Open, &kCardDash}, {3, POSE_DASH, 4, B::Open}, {1, POSE_STAND, 6, B::Busy}}}},
    {732, 732, kCard, kCardEnd, kRushThenRise},
    // 733 leaves at 3, throws at 18, lands on 26.
    {733, 733, kCard, kCardEnd,
     {{{2, POSE_WINDUP, 3, B::Busy}, {1, POSE_CROUCH, 2, B::Busy}, {4, POSE_UPPERCUT, 2, B::BusyAir, &kRise},
       {11, POSE_JUMP_RISE, 2, B::BusyAir}, {1, POSE_AIR_KICK, 4, B::BusyAir, &kDiveHeel},
       {5, POSE_JUMP_FALL, 2, B::BusyAir}, {2, POSE_JUMP_FALL, 6, B::BusyAir}, {1, POSE_JUMP_CROUCH, 5, B::Busy},
       {1, POSE_STAND, 6, B::Busy}}}},
    // Placed blasts: the trail of sparks through 3, the blast's afterimage at
    // 9, the blast a frame at a time from 11.
    {743, 746, kCard, kCardEnd,
     {{{2, POSE_DECLARE, 3, B::Busy}, {1, POSE_DECLARE, 4, B::Busy}, {1, POSE_DECLARE, 40, B::Busy},
       {5, POSE_CAST_HIGH, 3, B::Busy}, {2, POSE_CAST_FRONT, 4, B::Busy},
       {6, POSE_CAST_FRONT, 3, B::Busy, &kStoryBlastHit}, {1, POSE_STAND, 6, B::Busy}}}},
    // The card dashes: 752 holds 5 while the shooter fires and 8 while its
    // shots split; 760 dashes again from 13 - difficulty.
    {752, 752, kCard, kCardEnd,
     {{{5, POSE_DECLARE, 2, B::Busy}, {1, POSE_DECLARE, 40, B::Busy}, {1, POSE_DASH, 3, B::Busy},
       {1, POSE_DASH, 4, B::Busy}, {1, POSE_DASH, 10, B::Open, &kCardDash}, {1, POSE_DASH, 4, B::Open, &kCardDash},
       {1, POSE_DASH, 3, B::Busy}, {3, POSE_DASH, 3, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    {760, 760, kCard, kCardEnd,
     {{{6, POSE_DECLARE, 2, B::Busy}, {1, POSE_DASH, 3, B::Busy}, {1, POSE_DASH, 4, B::Busy},
       {1, POSE_DASH, 3, B::Open, &kCardDash}, {1, POSE_DASH, 4, B::Open, &kCardDash}, {4, POSE_DASH, 3, B::Busy},
       {2, POSE_DASH, 4, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
    // Declarations: 795's event at 4, 8 back to 6; 796 rises from a knock-out,
    // its event at 12, 15 back to 13; the companion turns at its 17.
    Declaration795(4),
    {796, 796, kCard, kCardEnd,
     {{{10, POSE_LYING, 3, B::Rising}, {2, POSE_KNEEL, 3, B::Rising}, {4, POSE_DECLARE, 3, B::Rising},
       {2, POSE_DECLARE, 5, B::Busy}, {1, POSE_STAND, 6, B::Busy}}}},
};

// The objects, 800..998; a shot's move level is its strength when it meets a
// shot. Objects that never set their hits are drawn without attack boxes.
constexpr ActionRow kObjectActions[] = {
    // The fan throws a launcher at the start of 1, once a loop.
    {800, 800, 0, 0, {{{2, BERRIT_LAUNCHER, 3, B::Visual}}}},
    {801, 801, 3, 0, {{{2, BERRIT_THRUST, 3, B::Shot, &kThrustHit}, {12, BERRIT_THRUST, 4, B::Visual}}}},
    // Launchers throw at 2 and fade; their shots fly in 0 and 1.
    {803, 803, 0, 0, {{{5, BERRIT_LAUNCHER, 3, B::Visual}}}},
    {805, 805, 0, 0, {{{5, BERRIT_LAUNCHER, 3, B::Visual}}}},
    {807, 807, 0, 0, {{{5, BERRIT_LAUNCHER, 3, B::Visual}}}},
    {804, 804, 2, 0, {{{2, BERRIT_SHOT, 30, B::Shot, &kAimed}, {4, BERRIT_SHOT, 3, B::Visual}}}},
    {806, 806, 2, 0, {{{2, BERRIT_SHOT, 30, B::Shot, &kAimed}, {4, BERRIT_SHOT, 3, B::Visual}}}},
    {808, 808, 2, 0, {{{2, BERRIT_SHOT, 30, B::Shot, &kAimed}, {4, BERRIT_SHOT, 3, B::Visual}}}},
    // The flurry's flash holds 1 until the flurry has passed its sparks.
    {809, 809, 0, 0, {{{1, BERRIT_FLASH, 2, B::Visual}, {1, BERRIT_FLASH, 60, B::Visual}, {6, BERRIT_FLASH, 3, B::Visual}}}},
    {810, 810, 0, 0, {{{4, BERRIT_COMPANION, 6, B::Visual}}}},
    {811, 811, 0, 0, {{{4, BERRIT_TRAIL_SPARK, 3, B::Visual}}}},
    {820, 827, 0, 0, {{{4, BERRIT_STRIKE, 3, B::Visual}}}},
    // Sweeps: 6..13 repeat until the card's blast is out, 14 on close.
    {828, 829, 0, 0,
     {{{6, BERRIT_SWEEP, 2, B::Visual}, {8, BERRIT_SWEEP, 2, B::Visual}, {14, BERRIT_SWEEP, 2, B::Visual},
       {4, BERRIT_SWEEP, 3, B::Visual}}}},
    // Spinners: 6 and 7 repeat while they spin.
    {832, 832, 6, 0, {{{8, BERRIT_SPINNER, 2, B::Shot, &kSpin}, {4, BERRIT_SPINNER, 3, B::Visual}}}},
    {833, 833, 0, 0, {{{4, BERRIT_STRIKE, 3, B::Visual}}}},
    {835, 835, 2, 0, {{{2, BERRIT_SHOT, 25, B::Shot, &kVolley}, {4, BERRIT_SHOT, 3, B::Visual}}}},
    // Volleys: a shot at the start of 2 each loop from 1.
    {836, 836, 0, 0, {{{3, BERRIT_COMPANION, 4, B::Visual}}}},
    {846, 847, 0, 0, {{{3, BERRIT_COMPANION, 4, B::Visual}}}},
    {837, 837, 0, 0, {{{1, BERRIT_DOUBLE_AURA, 2, B::Visual}, {2, BERRIT_DOUBLE_AURA, 6, B::Visual}}}},
    {838, 838, 0, 0, {{{4, BERRIT_FLASH, 3, B::Visual}}}},
    {839, 839, 1, 0, {{{2, BERRIT_SHARD, 20, B::Shot, &kShardHit}, {3, BERRIT_SHARD, 3, B::Visual}}}},
    {842, 842, 0, 0, {{{3, BERRIT_RAY, 4, B::Visual}}}},
    {843, 843, 1, 0, {{{5, BERRIT_FLASH, 5, B::Shot, &kFlurrySpark}}}},
    {844, 844, 0, 0, {{{3, BERRIT_STREAK, 4, B::Visual}}}},
    {845, 845, 6, 0, {{{8, BERRIT_SPINNER, 2, B::Shot, &kSpin}, {4, BERRIT_SPINNER, 3, B::Visual}}}},
    // Ground waves loop from 1.
    {849, 851, 3, 0, {{{1, BERRIT_WAVE, 3, B::Shot, &kGroundWave}, {4, BERRIT_WAVE, 4, B::Shot, &kGroundWave}}}},
    // The card fighter: it strikes at 15 (900), 2 and 15 (901), 3 (902);
    // lands on 7 (905), 24 (901), 26 (902), each repeating its air frames.
    {900, 900, 4, 0,
     {{{2, BERRIT_CARD_FIGHTER, 3, B::Visual}, {8, BERRIT_CARD_FIGHTER, 3, B::Visual},
       {5, BERRIT_CARD_FIGHTER, 2, B::Visual}, {2, BERRIT_CARD_FIGHTER, 4, B::Shot, &kCardFighterBlow},
       {3, BERRIT_CARD_FIGHTER, 4, B::Visual}}}},
    {901, 901, 4, 0,
     {{{2, BERRIT_CARD_FIGHTER, 3, B::Visual}, {11, BERRIT_CARD_FIGHTER, 2, B::Shot, &kCardFighterBlow},
       {2, BERRIT_CARD_FIGHTER, 2, B::Visual}, {4, BERRIT_CARD_FIGHTER, 3, B::Shot, &kCardFighterBlow},
       {5, BERRIT_CARD_FIGHTER, 5, B::Visual}, {2, BERRIT_CARD_FIGHTER, 5, B::Visual}}}},
    {902, 902, 4, 0,
     {{{3, BERRIT_CARD_FIGHTER, 3, B::Visual}, {4, BERRIT_CARD_FIGHTER, 2, B::Shot, &kCardFighterBlow},
       {19, BERRIT_CARD_FIGHTER, 2, B::Visual}, {2, BERRIT_CARD_FIGHTER, 5, B::Visual}}}},
    {903, 904, 0, 0, {{{3, BERRIT_CARD_FIGHTER, 6, B::Visual}}}},
    {905, 905, 0, 0, {{{5, BERRIT_CARD_FIGHTER, 3, B::Visual}, {4, BERRIT_CARD_FIGHTER, 4, B::Visual}}}},
    {907, 908, 0, 0, {{{6, BERRIT_SWEEP, 3, B::Visual}}}},
    {909, 909, 0, 0, {{{4, BERRIT_BLAST, 3, B::Visual}}}},
    {911, 911, 0, 0, {{{4, BERRIT_COMPANION, 6, B::Visual}}}},
    // The shooter's shots split in 2 during the owner's dash; the pieces fly
    // in 0 and 1.
    {912, 912, 2, 0,
     {{{2, BERRIT_SPLIT_SHOT, 20, B::Shot, &kSplitShot}, {1, BERRIT_SPLIT_SHOT, 30, B::Shot, &kSplitShot},
       {3, BERRIT_SPLIT_SHOT, 3, B::Visual}}}},
    {913, 913, 1, 0, {{{2, BERRIT_SPLIT_SHOT, 25, B::Shot, &kPiece}, {3, BERRIT_SPLIT_SHOT, 3, B::Visual}}}},
    {914, 914, 1, 0, {{{1, BERRIT_CARD_RAY, 10, B::Shot, &kCardRayHit}, {3, BERRIT_CARD_RAY, 20, B::Shot, &kCardRayHit}}}},
    {915, 915, 3, 0, {{{1, BERRIT_SPHERE, 10, B::Shot, &kSphereHit}, {2, BERRIT_SPHERE, 4, B::Shot, &kSphereHit}}}},
    {916, 916, 0, 0, {{{2, BERRIT_CARD_FIGHTER, 4, B::Visual}}}},
    // Fragments scatter in 0 and home in 1.
    {995, 995, 0, 0, {{{1, BERRIT_BUNDLE, 16, B::Visual}, {1, BERRIT_BUNDLE, 4, B::Visual}}}},
    {996, 996, 0, 0, {{{1, BERRIT_FRAGMENT, 16, B::Visual}, {1, BERRIT_FRAGMENT, 4, B::Visual}}}},
    // The declaration circle grows in, then loops frame 9.
    {997, 997, 0, 0, {{{9, BERRIT_CARD_CIRCLE, 2, B::Visual}, {1, BERRIT_CARD_CIRCLE, 6, B::Visual}}}},
    // The charge aura: 0 and 1 while it charges, 2 fades.
    {998, 998, 0, 0,
     {{{1, BERRIT_CHARGE_AURA, 4, B::Visual}, {1, BERRIT_CHARGE_AURA, 8, B::Visual},
       {1, BERRIT_CHARGE_AURA, 20, B::Visual}}}},
};

}  // namespace

constinit const FighterRows kBerritRows = {
    .palettes = {{
        {Argb(255, 12, 40, 40), PlaceholderColour(5), Argb(255, 20, 110, 110), Argb(255, 240, 210, 180),
         Argb(255, 180, 255, 245)},
        {Argb(255, 30, 50, 50), Argb(255, 190, 235, 230), Argb(255, 110, 160, 155), Argb(255, 240, 210, 180),
         Argb(255, 255, 220, 140)},
    }},
    .shots = kShots,
    .farPictures = {},
    .actions = kFighterActions,
    .objects = kObjectActions,
};

std::vector<PatternFileAction> BerritPatternActions() { return PlaceholderPatternActions(kBerritRows); }
