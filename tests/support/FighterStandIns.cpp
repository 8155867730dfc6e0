/*
 * Makes one maker per character id, each building a StandInFighter that remembers its id. A scope
 * hands these makers to SetFighterStandIn for its ids while it lives, and gives each id back with
 * a null maker when it ends.
 */
#include "support/FighterStandIns.h"

#include <array>
#include <memory>
#include <utility>

#include "battle/fighter/FighterFactory.h"
#include "engine/GameState.h"

namespace testsupport {

namespace {

template <int Character>
std::unique_ptr<Fighter> MakeStandIn() {
  return std::make_unique<StandInFighter>(Character);
}

template <int... Characters>
constexpr std::array<FighterMaker, sizeof...(Characters)> MakersOf(std::integer_sequence<int, Characters...>) {
  return {&MakeStandIn<Characters>...};
}

constexpr auto kMakers = MakersOf(std::make_integer_sequence<int, kCharacterCount>{});

}  // namespace

FighterStandInScope::FighterStandInScope()
    : FighterStandInScope({0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}) {}

FighterStandInScope::FighterStandInScope(std::initializer_list<int> characters) : characters_(characters) {
  for (int character : characters_) SetFighterStandIn(character, kMakers[character]);
}

FighterStandInScope::~FighterStandInScope() {
  for (int character : characters_) SetFighterStandIn(character, nullptr);
  StandInFighter::onMade = nullptr;
}

int StandInCharacter(const Fighter* fighter) {
  const auto* standIn = dynamic_cast<const StandInFighter*>(fighter);
  return standIn ? standIn->character : -1;
}

FixtureEntry StandInPatternEntry() {
  return {std::string("data\\character\\") + kTestFighterKey + "\\" + kTestFighterKey + ".pat", TestPatternFile()};
}

}  // namespace testsupport
