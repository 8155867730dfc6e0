#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "battle/objects/PatternData.h"
#include "battle/objects/PatternFile.h"
#include "data/fighters/PlaceholderShots.h"

// The building blocks of a fighter's animations in the default data set:
// every fighter's table is written as runs of alike frames, each run naming
// its picture, its length, what the figure's body does and the blow it
// deals. The bodies, the blows' kinds and the cancel ladder are the same for
// every fighter; only the tables and the pictures differ.

// The cancel levels of the families of actions: a move may interrupt an
// action whose cancel level is at most its own move level.
enum : uint16_t {
  PATTERN_LEVEL_MOVEMENT = 5,   // dashes, high jumps and air dashes
  PATTERN_LEVEL_NORMAL = 10,    // body attacks; the light ones chain into them
  PATTERN_LEVEL_SHOT = 12,      // shots of the normal attacks
  PATTERN_LEVEL_SPECIAL = 20,   // cancel the normals that connected
  PATTERN_LEVEL_STOCK = 25,     // the stock move, also out of a special's recovery
  PATTERN_LEVEL_CARD = 30,      // declarations and card attacks cancel specials
  PATTERN_LEVEL_GUARD_CUT = 40, // only the guard-cancelling stock move 596 cuts a guard
  PATTERN_LEVEL_CARD_END = 60,  // what a card attack's own frames demand
  PATTERN_LEVEL_LOCKED = 90,    // reactions: nothing cuts them
};

// What the figure is doing in a frame: its state flags and its boxes.
enum class Body : uint8_t {
  Free,          // standing: may guard, may be cancelled
  FreeCrouch,
  FreeAir,
  Open,          // standing: may be cancelled, cannot guard (recoveries, dashes)
  OpenCrouch,
  OpenAir,
  Busy,          // committed
  BusyCrouch,
  BusyAir,
  Invulnerable,  // a reversal's start: only bullets hit
  Guard,
  GuardCrouch,
  GuardAir,
  Hurt,
  HurtCrouch,
  HurtAir,
  Tumble,        // spins and bounces in the air: no air recovery
  Down,          // lying: only bullets hit, and they leave it lying
  Rising,        // rolls and get-ups: only bullets hit
  Vanished,      // the teleports between vanishing and appearing: no hurt box
  VanishedAir,   // the same off the ground
  Shot,          // a shot: a body box for clashes
  Visual,        // an object that never hits
};

// Guards: mid attacks are guarded right standing and crouching, lows only
// crouching, highs (air attacks and dives) only standing; all may be guarded
// in the air. Shots are bullets: they can be grazed and reach through
// invulnerability.
inline constexpr uint32_t kHitMid = ATTACK_STAND_GUARD_RIGHT | ATTACK_CROUCH_GUARD_RIGHT | ATTACK_AIR_GUARDABLE;
inline constexpr uint32_t kHitLow = ATTACK_CROUCH_GUARD_RIGHT | ATTACK_AIR_GUARDABLE;
inline constexpr uint32_t kHitHigh = ATTACK_STAND_GUARD_RIGHT | ATTACK_AIR_GUARDABLE;
inline constexpr uint32_t kHitBullet = ATTACK_PIERCING;

// One attack: what a frame deals and where.
struct Hit {
  uint16_t damage;
  uint16_t level;       // 0..3: the reaction's strength and the score
  uint32_t flags;       // attackFlags
  uint16_t airAction;   // 0: launched (70)
  uint16_t groundAction;  // 0: by level
  int16_t knockX;       // hundredths
  int16_t knockY;
  uint16_t recoveryLock;
  uint16_t stopAttacker;
  uint16_t stopDefender;
  int16_t comboFactor;  // thousandths
  HitBox box;
};

// A run of frames alike: how many, which picture, ticks each, the body, and
// the attack they carry (none: null).
struct Run {
  uint8_t count = 0;
  uint16_t picture = 0;
  uint16_t ticks = 1;
  Body body = Body::Busy;
  const Hit* hit = nullptr;
};

// Actions `first` to `last` share the row.
struct ActionRow {
  int16_t first;
  int16_t last;
  uint16_t moveLevel;
  uint16_t cancelLevel;
  std::array<Run, 14> runs;
};

// Short names for the fighters' tables.
namespace pattern_rows {
using B = Body;
inline constexpr uint32_t kMid = kHitMid;
inline constexpr uint32_t kLow = kHitLow;
inline constexpr uint32_t kHigh = kHitHigh;
inline constexpr uint32_t kBullet = kHitBullet;
enum : uint16_t {
  kMovement = PATTERN_LEVEL_MOVEMENT,
  kNormal = PATTERN_LEVEL_NORMAL,
  kShotLevel = PATTERN_LEVEL_SHOT,
  kSpecial = PATTERN_LEVEL_SPECIAL,
  kStockLevel = PATTERN_LEVEL_STOCK,
  kCard = PATTERN_LEVEL_CARD,
  kGuardCut = PATTERN_LEVEL_GUARD_CUT,
  kCardEnd = PATTERN_LEVEL_CARD_END,
  kLocked = PATTERN_LEVEL_LOCKED,
};
}  // namespace pattern_rows

// Appends one action per number of each row. The figure's poses (pictures
// below POSE_END) are drawn doubled with the feet at the shared poses' point;
// the pictures from POSE_END on are the fighter's shots, drawn as they are at
// their anchors and added to what lies behind.
void AddRows(std::span<const ActionRow> rows, std::span<const ShotPicture> shots,
             std::vector<PatternFileAction>* actions);

// The actions every fighter plays alike, drawn with the shared poses:
// standing, crouching, walking, falling and landing, the ground reactions and
// staggers, the slams and bounces, lying and getting up, the guards, the dash
// stop and the spirit charges.
void AddCommonFighterRows(std::vector<PatternFileAction>* actions);

// The HUD's actions: it takes a picture and an anchor x from their frames
// and places each by the anchor alone. 40 the name, frame 0 in player 1's
// slot under the life bar, frame 1 in player 2's; 41 the portrait; 42 on the
// names of the cards, frame 0 on player 1's panel, frame 1 on player 2's,
// frames 5 to 8 (one per difficulty) on the story opponent's.
void AddHudActions(uint16_t namePlate, uint16_t portrait, uint16_t firstCardName, uint16_t cardNames,
                   std::vector<PatternFileAction>* actions);
