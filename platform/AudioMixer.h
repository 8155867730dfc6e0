#pragma once
// Inside the platform layer only: the mixer behind platform/Audio.h.
#include <cstdint>
#include <mutex>
#include <vector>

#include "platform/Audio.h"

namespace platform {

// One secondary buffer's state; guarded by the mixer lock.
struct SoundBufferState {
  int references = 1;
  WaveFormat format;
  std::vector<uint8_t> data;
  uint32_t frames = 0;
  // Play position in frames, 32.32 fixed point, so the fraction left by
  // resampling carries over from one mix to the next.
  uint64_t position = 0;
  uint64_t step = 0;  // source frames per output frame, 32.32
  bool playing = false;
  bool looping = false;
  int32_t volume = 0;
  float gain = 1.0f;
  bool locked = false;
  std::vector<uint8_t> staging;
  uint32_t lockOffset = 0;
  uint32_t lockFirst = 0;
  uint32_t lockSecond = 0;
};

class Mixer {
 public:
  std::mutex mutex;

  // Under `mutex`.
  void Add(SoundBufferState* state);
  void Remove(SoundBufferState* state);
  int Count() const { return static_cast<int>(buffers_.size()); }

  // Takes the lock and mixes `frames` stereo frames of every playing buffer.
  void Mix(int16_t* out, uint32_t frames);

 private:
  void MixOne(SoundBufferState& buffer, float* sum, uint32_t frames);
  std::vector<SoundBufferState*> buffers_;
  std::vector<float> sum_;
};

Mixer& TheMixer();
float VolumeToGain(int32_t volume);

// The output that drives the mixer.
bool OpenSoundOutput();
void CloseSoundOutput();
SoundOutput OpenedSoundOutput();

}  // namespace platform
