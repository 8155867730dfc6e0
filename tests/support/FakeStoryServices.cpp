/*
 * Records what the story scene asks of its dialogue and stage services instead of doing it. Each
 * override appends to a list or bumps a counter of FakeStoryServices. StartTalk sets the countdown
 * that StepTalk then runs down. StoryCardOf copies one entry from a fighter's parallel card arrays
 * so it can be compared and printed.
 */
#include "support/FakeStoryServices.h"

#include "battle/fighter/Fighter.h"
#include "engine/GameState.h"

namespace testsupport {

StoryCard StoryCardOf(const Fighter& o, int index) {
  const auto i = static_cast<size_t>(index);
  // Fields are gathered at the same index from each card array, in StoryCard's member order; the
  // index is not checked against the arrays.
  return {o.cardLife[i], o.cardKind[i], o.cardId[i], o.cardBehaviour[i], o.cardBonusStart[i], o.cardTimeStart[i],
          o.cardBonusStep[i]};
}

std::ostream& operator<<(std::ostream& out, const StoryCard& c) {
  return out << "life " << c.life << " kind " << c.kind << " card " << c.card << " behaviour " << c.behaviour
             << " bonus " << c.bonus << " time " << c.time << " per frame " << c.bonusPerFrame;
}

void FakeStoryServices::StartTalk(Fighter&, int16_t block) {
  started.push_back(block);
  stepsLeft = talkLength;
  windowOn = true;
}

bool FakeStoryServices::StepTalk(Fighter&) {
  ++steps;
  // With talkLength 2, StepTalk returns false, false, then true on the third call; with 0 it ends
  // on the first call. steps counts every call, including calls after the end.
  if (stepsLeft > 0) {
    --stepsLeft;
    return false;
  }
  return true;
}

void FakeStoryServices::ShowTalkWindow(Fighter&, bool on) { windowOn = on; }

void FakeStoryServices::SlideInPortrait(Fighter& fighter, int8_t face, bool speaking) {
  // Side 0 is written as "self" and any other side as "opponent".
  slides.push_back((fighter.side == 0 ? "self in " : "opponent in ") + std::to_string(face) +
                   (speaking ? " speaking" : ""));
}

void FakeStoryServices::SlideOutPortrait(Fighter& fighter) {
  slides.push_back(fighter.side == 0 ? "self out" : "opponent out");
}

void FakeStoryServices::UpdatePortraitSlide(Fighter&) { ++portraitUpdates; }

void FakeStoryServices::LoadStage() {
  loadedStages.push_back(g_stageId);
  // The fade alpha is kept as it was at load time, so a test can check how faded the screen was
  // when the stage loaded.
  fadeAtLoad = g_screenFadeAlpha;
}

}  // namespace testsupport
