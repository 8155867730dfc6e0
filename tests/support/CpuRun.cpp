/*
 * Drives a computer fighter's input generator, either for one frame or over a long scripted run.
 * GenerateCpuFrame clears the outputs and calls the versus or story generator. PlayCpuLongRun
 * rewrites the computer's match state on fixed cycles each frame, reads its input through
 * ReadInput and checks the command and the recorder's random count. It then moves the dummy and
 * runs the fight logic without reading input a second time.
 */
#include "support/CpuRun.h"

#include <gtest/gtest.h>

#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "support/FightFrame.h"

namespace testsupport {

void GenerateCpuFrame(Fighter& f, bool story) {
  // The generators run on cleared outputs, so an output they do not write reads as 0 or CMD_NONE.
  f.stickX = f.stickY = 0;
  f.buttonA = f.buttonB = f.buttonC = f.buttonD = 0;
  f.command = CMD_NONE;
  if (story) {
    f.GenerateStoryCpuInput();
  } else {
    f.GenerateCpuInput();
  }
}

namespace {

// The opponent walks to and fro, jumps now and then, and is knocked about
// from time to time, so that the distance, height and follow-up rules all
// come into play.
void MoveDummy(Fighter& dummy, int frame) {
  const int phase = frame % 400;
  // Within each 400 frames the stick is right for frames 0 to 179, left for 180 to 359 and idle
  // for 360 to 399; stickY is -1 for 3 frames of every 97.
  dummy.stickX = phase < 180 ? 1 : phase < 360 ? -1 : 0;
  dummy.stickY = frame % 97 < 3 ? -1 : 0;
  // An action from 50 to 53 is set at frames 100, 350, 600 and so on; at frame 700 of every 1100,
  // the knock uses action 70 with an upward speed.
  if (frame % 250 == 100) dummy.SetAction(static_cast<int16_t>(50 + frame % 4));
  if (frame % 1100 == 700) {
    dummy.hitSpeedY = 8.0f;
    dummy.SetAction(70);
  }
}

}  // namespace

std::set<int> PlayCpuLongRun(Fighter& cpu, Fighter& dummy, int frames, const std::set<int>& codes,
                             int storyCardKinds) {
  const bool story = g_gameMode == MODE_STORY;
  cpu.SetOpponent(&dummy);
  dummy.SetOpponent(&cpu);
  cpu.isCpu = 1;
  std::set<int> seen;
  for (int frame = 0; frame < frames; ++frame) {
    // The stretch changes every 2500 frames. For frame 7600 the stretch is 3, which gives
    // roundsLeft 2, choice1 0, choice2 1 and health 2500 + 3 * 2500 = 10000.
    const int stretch = frame / 2500;
    cpu.roundsLeft = static_cast<int8_t>(1 + stretch % 2);
    cpu.selectChoice1 = static_cast<int16_t>(stretch % 3);
    cpu.selectChoice2 = static_cast<int16_t>((stretch / 3) % 3);
    // At frames 0, 1000 and 2000 of each 3000 the gauge is 0, 200 and 400.
    if (frame % 1000 == 0) cpu.skillGauge = static_cast<float>(frame % 3000) / 5.0f;
    // The card is cleared on each multiple of 1500 and restarted 750 frames later.
    if (frame % 1500 == 0) cpu.cardTimer = cpu.cardEnded = 0;
    if (frame % 1500 == 750) cpu.cardTimer = story ? 9999 : 400;
    if (story) cpu.cardBehaviour[cpu.roundsLeft] = static_cast<uint8_t>(frame / 1500 % storyCardKinds);
    if (frame % 900 == 450) cpu.SetAction(static_cast<int16_t>(50 + frame % 3));
    cpu.health = static_cast<int16_t>(2500 + stretch % 4 * 2500);

    const size_t randoms = g_replayRecorder.randoms.size();
    cpu.ReadInput();
    // Each ReadInput must grow the recorder's random list by exactly one value; any other count
    // fails with the frame number.
    EXPECT_EQ(g_replayRecorder.randoms.size(), randoms + 1) << "a synced draw at frame " << frame;
    EXPECT_TRUE(codes.contains(cpu.command)) << int{cpu.command} << " at frame " << frame;
    seen.insert(cpu.command);
    MoveDummy(dummy, frame);
    // The input was already read above, so the frame does not read it again.
    RunFightFrame(cpu, dummy, false);
  }
  return seen;
}

}  // namespace testsupport
