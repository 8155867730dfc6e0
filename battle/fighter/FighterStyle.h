#pragma once
#include <array>
#include <cstdint>

class Fighter;
struct MovementStyle;

// The eleven fighter classes run the same action code for their reactions,
// guard flash, stock move and card declarations; they differ only in frame
// numbers, speeds and a few habits. A class describes its own in one
// constant FighterStyle, which its constructor hands to the base
// (Fighter::style), and binds the class fields that code works on
// (Fighter::BindActionFields). The defaults below are only a starting point
// where the classes agree least: a class sets every value its own actions
// give.

// What an event "at frame n" tested after the animation step means in a
// class's action code: the step moved into frame n (Entered), or frame n at
// tick 0, which also holds after a SetFrame(n) earlier in the same update
// (AtStart).
enum class FrameWord : uint8_t { Entered, AtStart };

// The launched reactions, in the order their frames are kept.
enum LaunchReaction : uint8_t { LAUNCH_70, LAUNCH_71, LAUNCH_72, LAUNCH_74, LAUNCH_145, LAUNCH_COUNT };

struct LaunchFrames {
  int8_t apex = 3;  // while in this frame and rising slower than 2, the next frame
  int8_t loop = 7;  // where the animation goes back to at its end, until the landing
};

// The knock-down bounce 96 or 97.
struct BounceStyle {
  bool exists = true;  // else the action runs the default case
  bool readsRollInput = true;
  int8_t airFirst = 3;  // frames in which gravity pulls the bounce down
  int8_t airLast = 3;
  bool landsAtZero = false;  // the landing test is y + speedY <= 0 rather than < 0
  int8_t landFrame = 4;      // the frame a landing sets
  int8_t bounceFrame = 3;    // event frame that starts the bounce
  int8_t holdFrame = -1;     // event frame sent back to holdTo while airborne (-1 none)
  int8_t holdTo = -1;
};

// A roll after a knock-down, 93 forward or 94 back. A hop roll launches at
// an event frame and falls until it lands on landFrame; a ground roll slides
// from its first update (or its launch frame) and stops at stopFrame.
struct RollStyle {
  float entrySpeedX = 0.0f;  // set on the first update (0: none)
  int8_t landFrame = -1;     // gravity runs below this frame while airborne (-1 none)
  int8_t loopTo = -1;        // an event at landFrame sends the animation back here (-1 none)
  int8_t launchFrame = -1;   // event frame of the launch (-1 none)
  bool launchBeforeStep = false;  // the launch tests frame start before the step
  float launchX = 0.0f;
  float launchY = 0.0f;  // 0: the launch sets only speedX
  float launchGravity = 0.0f;
  int8_t stopFrame = -1;  // event frame that stops the slide (-1 none)
};

// The hit, knock-down and guard reactions 50..199 (Fighter::UpdateCommonReaction).
struct ReactionStyle {
  // 70 adds the knock-back to its own rising speed, then keeps it in these.
  float launchMinY = 6.0f;
  float launchMaxY = 25.0f;
  std::array<LaunchFrames, LAUNCH_COUNT> launch = {};
  // The class's own effect of a knock-down (a spark or a following object),
  // called at the start of frame 1 of the launches in effectLaunches (a bit
  // per LaunchReaction), at a wall bounce of 74 and when 73 or 88 enter
  // frame 1. Null: none.
  void (*knockDownEffect)(Fighter&) = nullptr;
  uint8_t effectLaunches = 0;
  // 89: frames of its spin, the bounce event, where its animation loops,
  // and the pivot it spins about.
  int8_t spinFirst = 3;
  int8_t spinLast = 3;
  int8_t bounceFrame = 3;
  int8_t bounceLoop = 3;
  float spinPivotX = 0.0f;
  float spinPivotY = 95.0f;
  BounceStyle bounce96;
  BounceStyle bounce97;
  bool lyingReadsRollInput = true;  // 98
  std::array<RollStyle, 2> rolls = {};  // 93, 94
  // 95 at its end: stand, or crouch with the stick held down.
  int16_t riseStand = 0;
  int16_t riseCrouch = 1;
  // The story computer rising from 99 into a kind-2 card whose behaviour is
  // storyCardBehaviour declares with storyCardAction instead of 796.
  int16_t storyCardBehaviour = -1;
  int16_t storyCardAction = 796;
  // The ground guards clear the first counter on their first update (but
  // 163..165), and 150..156 and 158 the guard-flash latch.
  bool guardsClearCounter = true;
  bool guardsClearLatch = false;
  // The air guard 158 falls and lands only while above the ground; else it
  // takes its gravity step at height 0 too.
  bool airGuardFallsOnlyAloft = false;
  std::array<int8_t, 2> airRecoveryLoop = {8, 10};  // 180, 181
};

// The stock move 594..596, and its air forms 597..599 where a class lists
// them.
struct StockMoveStyle {
  std::array<int8_t, 3> eventFrame = {5, 5, 5};  // effect 55, sound 33, the opponent's sparks cleared
  bool soundBeforeEffect = false;                // sound 33 comes first in that frame
  bool clearsCounter = true;                     // the first counter is cleared on the first update
  // The air forms 597..599: whether the class has them, their effect's
  // event frame, and which of them play the stock sound with it.
  bool airForms = false;
  int8_t airEventFrame = 5;
  std::array<bool, 3> airSounds = {false, false, false};
};

// A card declaration, 795 by a player or 796 by the story computer rising
// from a knock-out.
struct DeclarationStyle {
  int8_t eventFrame = 5;  // cut-in, card timer, system sound 23
  bool ring = true;       // ring 997 at (0, ringY) on the event
  float ringY = 100.0f;
  int8_t loopFrame = 9;  // event frame sent back to loopTo, `loops` times
  int8_t loopTo = 7;
  int8_t loops = 8;
  bool standsUp = false;  // each loop sets upright
};

// The flash a guard shows once (UpdateAfterMove).
struct GuardFlashStyle {
  int16_t action = 998;
  // Written into spawnRender's scaleX and scaleY together with white, no
  // projection and a turn of 50 about the y axis; 0 leaves spawnRender as the
  // last move left it.
  float renderScale = 1.0f;
  bool withRenderBlock = true;
  bool firstTickOnly = false;  // only on the first update of a guard action
  // How far in front: standing (150..153), crouching (154..157), air (158).
  std::array<float, 3> front = {57.0f, 57.0f, 57.0f};
};

struct FighterStyle {
  FrameWord frameWord = FrameWord::Entered;
  // The class's jumps, landing and dashes (FreeMovement.h); null leaves
  // actions 0..10 and 200..210 to the default case.
  const MovementStyle* movement = nullptr;
  ReactionStyle reactions;
  StockMoveStyle stockMove;
  // 795, 796
  std::array<DeclarationStyle, 2> declarations = {
      DeclarationStyle{},
      DeclarationStyle{.eventFrame = 20, .ring = false, .loopFrame = 24, .loopTo = 22, .standsUp = true}};
  GuardFlashStyle guardFlash;
};

// What a fighter without a style of its own uses.
extern const FighterStyle kDefaultFighterStyle;
