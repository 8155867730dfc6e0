#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "engine/sound/DSound.h"

// The sound layer brought up on the virtual-clock mixer for one test, and
// released (with every message, fault and level it left) afterwards.
namespace testsupport {

class SoundLayer {
 public:
  SoundLayer();
  ~SoundLayer();
  SoundLayer(const SoundLayer&) = delete;
  SoundLayer& operator=(const SoundLayer&) = delete;

 private:
  DSound holder_;
};

// The texts of the "DSound-Error" boxes shown since the last clear.
std::vector<std::string> SoundErrors();

// Mixes `frames` frames on the virtual clock and reads each one as the frame
// number that NumberedFrames wrote into it, or -1 for silence.
std::vector<int64_t> HeardFrames(uint32_t frames);

}  // namespace testsupport
