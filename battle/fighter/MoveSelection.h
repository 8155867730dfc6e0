#pragma once
#include <cstdint>
#include <span>

class Fighter;

// Command recognition and move selection as tables: a fighter class lists its
// notations and its rules, and these two routines walk them the same way for
// every class.

// One row of a recogniser: the notation, how many of its characters count and
// how many of the newest history entries are searched.
struct CommandNotation {
  const char* notation = "";
  int8_t length = 0;
  int8_t window = 0;
  uint8_t code = 0;
};

// `command` := 0, then the code of the first row whose notation matches.
void RecogniseCommandsFrom(Fighter& fighter, std::span<const CommandNotation> notations);

// What a rule reads as its input.
enum class MoveInput : uint8_t {
  Always,        // no input test
  Command,       // `command` is the rule's code
  DashForward,   // the forward double tap by facing, or D with the stick forward
  DashBack,
  HighJumpUp,    // code 3, or D with the stick pushed up and level
  HighJumpBack,
  HighJumpForward,
  ButtonA,       // pressed this frame, or buffered
  ButtonB,
  ButtonC,
  AirDashForward,       // D held or buffered, the stick just pushed forward
  AirDashBack,          // D held or buffered, the stick just pushed back
  AirDashPressForward,  // D just pressed (or buffered as a press), the stick held forward
  AirDashPressBack,
};

// Where the fighter must be. The crouching and standing groups of the normal
// attacks add the stick: down (live or buffered), or no vertical stick (and,
// where a class chooses one block of normals, no buffered down either).
enum class MovePlace : uint8_t { Any, Ground, Air, Crouching, Standing };

// The level gate: the target's moveLevel against the current cancelLevel.
// The air forms also pass over a current cancelLevel of 49 or 99 (and 39).
enum class MoveLevel : uint8_t { Target, Air, Air39, None };

// What a firing rule does around its SetAction.
enum class MoveStart : uint8_t {
  Flush,       // flush the history, then start
  Clear,       // start, then clear the attack buffer
  AirDash,     // flush, count the air dash, then start
  ClearFirst,  // clear the attack buffer, then start what `pick` names (or nothing)
};

// One rule of a SelectMove list. The first rule whose tests all hold fires
// and ends the selection. Unset tests test nothing; the three gates
// (cancellable frame, level, connected attack) are on unless a row turns
// them off.
struct MoveRule {
  MoveInput input = MoveInput::Always;
  uint8_t code = 0;  // for MoveInput::Command
  MovePlace place = MovePlace::Any;

  int16_t spiritAbove = -1;     // spirit > n
  int16_t far = 0;              // |x - opponent x| > n
  bool forward = false;         // facing * stick x, live or buffered, > 0
  bool down = false;            // stick y, live or buffered, > 0
  bool heightRule = false;      // y >= 60 or not rising
  bool cardDeclarable = false;  // skill gauge >= 100, no card ended, no card running
  bool cardRunning = false;     // a card runs and skill gauge >= 100
  bool stock = false;           // stock > 0
  int8_t roundsLeft = -1;
  int8_t choice1 = -1;
  int8_t choice2 = -1;
  int16_t actionIs = -1;     // the current action is this one
  int16_t actionNot = -1;    // the current action is not this one
  int16_t actionBelow = 0;   // the current action is below this
  bool (*when)(const Fighter&) = nullptr;  // a test of the class's own

  bool cancellable = true;
  MoveLevel level = MoveLevel::Target;
  int16_t levelOf = 0;                 // whose moveLevel is tested; 0: the target's
  int16_t levelFrom[2] = {-1, -1};     // current actions that pass the level gate anyway
  bool connected = true;

  int16_t target = 0;
  int16_t airTarget = 0;     // started instead in the air
  int16_t attackTarget = 0;  // started instead from an attack (300 and above)
  int16_t guardTarget = 0;   // started instead from a guard (150..158)
  int16_t (*pick)(const Fighter&) = nullptr;  // the target by the class's own rule; -1 none
  MoveStart start = MoveStart::Flush;
  void (*then)(Fighter&) = nullptr;  // after the start
};

// What a class's move list has beyond its rules: how many air dashes a jump
// allows (3 for one class, 2 for the others), and whether the block of
// normal attacks is chosen once by height and stick. Chosen once, a stick
// held level with a down still buffered picks the crouching block, and when
// its rules fail the standing ones are not tried; otherwise the standing
// rules are tried after them.
struct MoveLimits {
  int8_t airDashes = 2;
  bool oneNormalBlock = false;
};

// Fires the first rule that holds; false when none did. Nothing fires without
// a current action, and a level gate against an absent action fails.
bool SelectMoveByRules(Fighter& fighter, std::span<const MoveRule> rules, const MoveLimits& limits = {});
