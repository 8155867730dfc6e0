/*
 * Brings the sound layer up for one test and puts back its volumes, music, load hook, faults and
 * shown messages afterwards. It also picks out the sound error boxes and decodes mixed output back
 * into frame numbers.
 */
#include "support/SoundFixture.h"

#include <string>

#include "engine/sound/Bgm.h"
#include "engine/sound/SoundEffectBank.h"
#include "platform/Faults.h"
#include "platform/MessageBox.h"
#include "support/SoundWriter.h"

namespace testsupport {

SoundLayer::SoundLayer() {
  platform::ClearFaults();
  platform::ClearShownMessages();
  // Faults and messages are cleared first, so those left by earlier tests do not show up in this
  // one.
  DirectSoundInit(nullptr);
}

SoundLayer::~SoundLayer() {
  ClearBgm();
  SetSoundEffectVolume(100);
  SetBgmVolume(100);
  SetBgmLoadedHook(nullptr);
  platform::ClearFaults();
  platform::ClearShownMessages();
}

std::vector<std::string> SoundErrors() {
  std::vector<std::string> texts;
  for (const platform::ShownMessage& message : platform::ShownMessages())
    if (message.caption == "DSound-Error") texts.push_back(message.text);
  return texts;
}

std::vector<int64_t> HeardFrames(uint32_t frames) {
  // The output is interleaved left then right, two samples per frame.
  std::vector<int16_t> out = platform::PullSoundFrames(frames);
  std::vector<int64_t> numbers(frames);
  for (uint32_t i = 0; i < frames; ++i) {
    int16_t left = out[i * 2], right = out[i * 2 + 1];
    // Frame 0 of NumberedFrames from 0 has both halves 0, so it also reads as -1.
    numbers[i] = left == 0 && right == 0 ? -1 : static_cast<int64_t>(FrameNumber(left, right));
  }
  return numbers;
}

}  // namespace testsupport
