/*
 * Mixes every playing secondary buffer into one interleaved stereo 16-bit block. Mix takes the
 * mixer lock and zeroes a float accumulator. MixOne then adds each playing buffer, resampled by
 * linear interpolation at its 32.32 step and scaled by its gain, and Mix clamps and rounds the
 * sums into the output. MixOne moves each buffer's position as it goes, so the fraction carries
 * into the next call.
 */
#include "platform/AudioMixer.h"

#include <algorithm>
#include <cmath>

namespace platform {
namespace {

// One channel of one frame as a signed 16-bit value.
int32_t Sample(const SoundBufferState& buffer, uint32_t frame, uint32_t channel) {
  const WaveFormat& format = buffer.format;
  size_t at = static_cast<size_t>(frame) * format.blockAlign;
  // 8-bit samples are unsigned: 128 is the centre, and the product scales to 16 bits, so byte 255
  // gives 127 × 256 = 32512.
  if (format.bitsPerSample == 8) return (static_cast<int32_t>(buffer.data[at + channel]) - 128) * 256;
  at += static_cast<size_t>(channel) * 2;
  // The low byte comes first; going through uint16_t then int16_t makes the bytes 0xFF 0xFF read
  // as -1.
  return static_cast<int16_t>(static_cast<uint16_t>(buffer.data[at] | (buffer.data[at + 1] << 8)));
}

}  // namespace

Mixer& TheMixer() {
  // Never destroyed: an audio callback may still run while the program exits.
  static Mixer* mixer = new Mixer;
  return *mixer;
}

float VolumeToGain(int32_t volume) {
  if (volume <= kVolumeSilent) return 0.0f;
  // For example, -2000 gives a gain of 0.1, -600 about 0.5, and 0 gives 1.0.
  return static_cast<float>(std::pow(10.0, volume / 2000.0));
}

void Mixer::Add(SoundBufferState* state) { buffers_.push_back(state); }

void Mixer::Remove(SoundBufferState* state) {
  buffers_.erase(std::remove(buffers_.begin(), buffers_.end(), state), buffers_.end());
}

void Mixer::Mix(int16_t* out, uint32_t frames) {
  std::lock_guard<std::mutex> lock(mutex);
  sum_.assign(static_cast<size_t>(frames) * kMixChannels, 0.0f);
  for (SoundBufferState* buffer : buffers_)
    if (buffer->playing) MixOne(*buffer, sum_.data(), frames);
  for (size_t i = 0; i < sum_.size(); ++i) {
    float value = std::clamp(sum_[i], -32768.0f, 32767.0f);
    out[i] = static_cast<int16_t>(std::lrint(value));
  }
}

void Mixer::MixOne(SoundBufferState& buffer, float* sum, uint32_t frames) {
  const uint32_t channels = buffer.format.channels;
  const uint64_t end = static_cast<uint64_t>(buffer.frames) << 32;
  const float gain = buffer.gain;
  for (uint32_t i = 0; i < frames; ++i) {
    uint32_t frame = static_cast<uint32_t>(buffer.position >> 32);
    // The sample after the last one is the first again when looping; a
    // once-buffer holds its last sample.
    uint32_t next = frame + 1;
    if (next >= buffer.frames) next = buffer.looping ? 0 : frame;
    // The top 16 bits of the fraction, 0..65535: a position halfway between frames gives 32768, so
    // value = a + (b - a) / 2.
    int64_t weight = static_cast<int64_t>((buffer.position & 0xFFFFFFFFu) >> 16);
    int32_t value[2];
    for (uint32_t c = 0; c < channels; ++c) {
      int32_t a = Sample(buffer, frame, c);
      int32_t b = Sample(buffer, next, c);
      value[c] = a + static_cast<int32_t>((static_cast<int64_t>(b - a) * weight) >> 16);
    }
    if (channels == 1) value[1] = value[0];
    // A silent buffer adds nothing but still advances, so it stays in time.
    if (gain != 0.0f) {
      sum[i * 2] += static_cast<float>(value[0]) * gain;
      sum[i * 2 + 1] += static_cast<float>(value[1]) * gain;
    }
    buffer.position += buffer.step;
    if (buffer.position >= end) {
      if (buffer.looping) {
        // The modulo keeps both the fraction and the overshoot past the end.
        buffer.position %= end;
      } else {
        buffer.playing = false;
        // Rewound to the start; the rest of this block gets nothing from this buffer.
        buffer.position = 0;
        return;
      }
    }
  }
}

}  // namespace platform
