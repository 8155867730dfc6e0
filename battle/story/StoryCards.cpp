/*
 * Turns one battle stage of a story card layout into the opponent's rounds. Card rounds are
 * numbered through the whole run, so the card rounds of all earlier stages are counted first.
 */
#include "battle/story/StoryCards.h"

#include "battle/fighter/Fighter.h"

void DefineStoryCards(Fighter& player, const StoryCardLayout& layout, int stage, int difficulty) {
  if (stage < 1 || stage > static_cast<int>(layout.stages.size())) return;
  int cardsBefore = 0;
  for (int s = 0; s < stage - 1; ++s) {
    const StoryCardStage& earlier = layout.stages[static_cast<size_t>(s)];
    // Only kinds other than 0 count, so stage 2 of kStoryCardLayout starts at card 2.
    for (int i = 0; i < earlier.count; ++i) cardsBefore += earlier.rounds[static_cast<size_t>(i)].kind != 0 ? 1 : 0;
  }
  const StoryCardStage& rounds = layout.stages[static_cast<size_t>(stage - 1)];
  const int32_t bonus = rounds.bonusBase + rounds.bonusStep * difficulty;
  int behaviour = 0;
  for (int i = 0; i < rounds.count; ++i) {
    const StoryCardRound& round = rounds.rounds[static_cast<size_t>(i)];
    const int index = rounds.count - i;
    if (round.kind == 0) {
      player.DefineOpponentCard(index, round.life, 0, 0, 0, 0, 0, 0);
      continue;
    }
    const bool last = stage == static_cast<int>(layout.stages.size()) && index == 1;
    const int32_t time = last ? layout.lastCardTime : layout.cardTime;
    const int card = cardsBefore + behaviour;
    // For difficulty 1 on stage 2, the statistics number is 1 + 4 * 2 = 9 and the bonus is 150000.
    // That gives 150000 / 2400 = 62 lost a frame after integer division.
    player.DefineOpponentCard(index, round.life, round.kind, static_cast<uint8_t>(difficulty + 4 * card),
                              static_cast<uint8_t>(behaviour), bonus, time, time != 0 ? bonus / time : 0);
    behaviour += 1;
  }
}
