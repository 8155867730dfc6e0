#pragma once
#include <cstdint>
#include <vector>

#include "battle/fighter/ActionDispatch.h"
#include "battle/fighter/FighterStyle.h"
#include "support/TestFighter.h"

// The test fighter running the shared action code under a class's style, with
// the class fields that code works on, on a pattern whose actions are long
// enough for every frame number the styles name.
namespace styled {

// What the first fighter class passes: events on entering a frame, a narrow
// launch, its own knock-down spark at frame 1, no 96, hop rolls, and the
// final-card rise for behaviour 5.
inline int knockDownEffects = 0;
inline void CountKnockDownEffect(Fighter&) { ++knockDownEffects; }

inline FighterStyle FirstClassStyle() {
  FighterStyle s;
  s.frameWord = FrameWord::Entered;
  ReactionStyle& r = s.reactions;
  r.launchMinY = 2.0f;
  r.launchMaxY = 12.0f;
  r.launch = {LaunchFrames{3, 5}, LaunchFrames{1, 5}, LaunchFrames{1, 5}, LaunchFrames{1, 5}, LaunchFrames{1, 5}};
  r.knockDownEffect = CountKnockDownEffect;
  r.effectLaunches = 1u << LAUNCH_70 | 1u << LAUNCH_71 | 1u << LAUNCH_74 | 1u << LAUNCH_145;
  r.spinPivotX = -7.0f;
  r.spinPivotY = 75.0f;
  r.bounce96.exists = false;
  r.bounce97 = BounceStyle{.airFirst = 3, .airLast = 4, .landFrame = 5, .bounceFrame = 3, .holdFrame = 4, .holdTo = 3};
  r.rolls = {RollStyle{.landFrame = 11, .loopTo = 7, .launchFrame = 3, .launchX = 12.5f, .launchY = 4.5f,
                       .launchGravity = 0.35f},
             RollStyle{.landFrame = 11, .loopTo = 7, .launchFrame = 3, .launchX = -12.5f, .launchY = 4.5f,
                       .launchGravity = 0.35f}};
  r.storyCardBehaviour = 5;
  r.storyCardAction = 771;
  r.guardsClearCounter = false;
  r.airRecoveryLoop = {7, 5};
  s.stockMove = StockMoveStyle{.eventFrame = {5, 5, 5}, .clearsCounter = false};
  s.declarations = {DeclarationStyle{.eventFrame = 5, .ring = true, .ringY = 100.0f, .loopFrame = 9, .loopTo = 7},
                    DeclarationStyle{.eventFrame = 20, .ring = false, .loopFrame = 24, .loopTo = 22,
                                     .standsUp = true}};
  s.guardFlash = GuardFlashStyle{.action = 998, .renderScale = 0.75f};
  return s;
}

// What a later class passes: events at frame start after the step, the wide
// launch, both bounces, ground rolls that slide from frame 2, the guards
// clearing their counter, and a second declaration for behaviour 5.
inline FighterStyle SecondClassStyle() {
  FighterStyle s;
  s.frameWord = FrameWord::AtStart;
  ReactionStyle& r = s.reactions;
  r.launch = {LaunchFrames{3, 7}, LaunchFrames{2, 5}, LaunchFrames{2, 5}, LaunchFrames{2, 5}, LaunchFrames{2, 8}};
  r.bounce96 = BounceStyle{.airFirst = 3, .airLast = 5, .landFrame = 6, .bounceFrame = 3, .holdFrame = 6, .holdTo = 5};
  r.bounce97 = r.bounce96;
  r.rolls = {RollStyle{.launchFrame = 2, .launchBeforeStep = true, .launchX = 11.0f, .stopFrame = 14},
             RollStyle{.launchFrame = 2, .launchBeforeStep = true, .launchX = -11.0f, .stopFrame = 14}};
  r.storyCardBehaviour = 5;
  r.storyCardAction = 797;
  r.guardsClearLatch = true;
  s.stockMove.eventFrame = {4, 4, 5};
  s.declarations[1] = DeclarationStyle{.eventFrame = 16, .ring = false, .loopFrame = 21, .loopTo = 19,
                                       .standsUp = true};
  s.guardFlash = GuardFlashStyle{.action = 817, .firstTickOnly = true, .front = {30.0f, 70.0f, 57.0f}};
  return s;
}

inline const FighterStyle kFirstClass = FirstClassStyle();
inline const FighterStyle kSecondClass = SecondClassStyle();

// Actions of `frames` frames of one tick each.
inline std::vector<PatternFileAction> LongPattern(int frames = 30) {
  std::vector<PatternFileAction> actions;
  for (uint32_t n = 0; n <= 10; ++n) actions.push_back(testsupport::TestAction(n, 2, 1));
  for (uint32_t n = ACTION_HIT_FIRST; n <= ACTION_GUARD_LAST; ++n)
    actions.push_back(testsupport::TestAction(n, frames, 1));
  for (uint32_t n : {300u, 594u, 595u, 596u, 770u, 771u, 795u, 796u, 797u})
    actions.push_back(testsupport::TestAction(n, frames, 1));
  for (uint32_t n : {817u, 995u, 996u, 997u, 998u}) actions.push_back(testsupport::TestAction(n, 1, 100));
  return actions;
}

class StyledFighter : public testsupport::TestFighter {
 public:
  StyledFighter(int8_t newSide, const FighterStyle& classStyle) : TestFighter(newSide) {
    style = &classStyle;
    BindActionFields(&actionCounter, &actionCounter2, &guardFlashShown);
    UsePattern(LongPattern());
    onUpdateAction = [](TestFighter& f) {
      static constexpr ActionCase<StyledFighter> kCases[] = {
          {594, 596, &Fighter::UpdateStockMove},
          {795, 796, &Fighter::UpdateCardDeclaration},
          {50, 199, &Fighter::UpdateCommonReaction},
      };
      DispatchAction<StyledFighter>(static_cast<StyledFighter&>(f), kCases);
    };
  }

  // Updates until the action changes or `limit` updates pass; the updates run.
  int RunWhile(int16_t whileAction, int limit = 200) {
    int updates = 0;
    while (action == whileAction && updates < limit) {
      UpdateAction();
      ++updates;
    }
    return updates;
  }
  void Run(int updates) {
    for (int i = 0; i < updates; ++i) UpdateAction();
  }
  // The projectiles of one action on one layer.
  int Spawned(int16_t projectileAction, int layer = 1) const {
    int count = 0;
    for (const auto& projectile : projectiles->layers[layer]) count += projectile->action == projectileAction;
    return count;
  }

  int16_t actionCounter = 0;
  int16_t actionCounter2 = 0;
  int16_t guardFlashShown = 0;
};

// Two of them linked as the battle links them: 480 facing right, 800 facing left.
struct StyledPair {
  explicit StyledPair(const FighterStyle& style) : p1(0, style), p2(1, style) {
    p1.SetOpponent(&p2);
    p2.SetOpponent(&p1);
  }
  StyledFighter p1;
  StyledFighter p2;
};

}  // namespace styled
