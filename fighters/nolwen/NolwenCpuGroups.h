#pragma once
#include <array>

#include "battle/fighter/CpuRuleRows.h"
#include "fighters/tovan/TovanCpuGroups.h"

// Nolwen's computer rules by group (FighterNolwenCpu.cpp). Her programs are
// tovan's groups as they stand, with the plans of cpu::kHoldAndDashPlans, but
// for the card she plays after a connected move: which select-screen choice
// each of those rules tests is her own. Another class that plays her game
// with cards of its own takes her versus list with its groups in their places.

// The card after a connected move, while the opponent cannot answer.
extern const CpuGroup kNolwenCardFollowUps;

// The versus computer's groups in her order: the declaration, the leave
// after a shot, the move after a shot, `cardFollowUps`, the combo, the rules
// from afar, moving about, the ground and air attacks, `cards` in neutral,
// the specials.
constexpr std::array<const CpuGroup*, 11> NolwenVersusGroups(const CpuGroup* cardFollowUps, const CpuGroup* cards) {
  const CpuGroups& t = kTovanCpuGroups;
  return {&cpu::kDeclarationGroup, &cpu::kJumpOrDashOffGroup, &t.afterShot, cardFollowUps, &t.followUps,
          &t.fromAfar,             &t.moving,                 &t.groundAttacks, &t.airAttacks, cards, &t.specials};
}

// Her versus list, with her own card follow-ups and tovan's cards in neutral.
inline constexpr std::array<const CpuGroup*, 11> kNolwenVersusGroups =
    NolwenVersusGroups(&kNolwenCardFollowUps, &kTovanCpuGroups.cards);

// Her story computer's general rules, after its card moves: the same groups
// without the declaration and without any card of her own.
inline constexpr std::span<const CpuGroup* const> kNolwenStoryGroups = kTovanCpuGroups.story;
