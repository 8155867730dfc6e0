/*
 * Implements the platform sound device over a shared mixer: SoundDevice makes buffers whose state
 * is added to the mixer, and SoundBuffer objects are handles onto that state. Several handles can
 * share one state, which counts their references and leaves the mixer on the last Release. Every
 * read or write of a buffer's state holds the mixer's mutex, so the mixer thread and callers never
 * interleave. Lock and Unlock go through a staging copy that is written back only on Unlock.
 * MixSoundFrames and PullSoundFrames drive the mix by hand under the virtual output only.
 */
#include "platform/Audio.h"

#include <algorithm>
#include <cstring>

#include "platform/AudioMixer.h"
#include "platform/Faults.h"
#include "platform/LittleEndian.h"

namespace platform {
namespace {

// Counts devices made by Create and not yet released; the output closes when it falls back to
// zero.
int g_liveDevices = 0;

}  // namespace

// The caller must supply at least kWaveFormatBytes (18) readable bytes; the fields sit at fixed
// little-endian offsets.
WaveFormat ReadWaveFormat(const uint8_t* bytes) {
  WaveFormat format;
  format.formatTag = ReadLe16(bytes);
  format.channels = ReadLe16(bytes + 2);
  format.samplesPerSecond = ReadLe32(bytes + 4);
  format.averageBytesPerSecond = ReadLe32(bytes + 8);
  format.blockAlign = ReadLe16(bytes + 12);
  format.bitsPerSample = ReadLe16(bytes + 14);
  format.extraSize = ReadLe16(bytes + 16);
  return format;
}

void WriteWaveFormat(const WaveFormat& format, uint8_t* bytes) {
  WriteLe<uint16_t>(bytes, format.formatTag);
  WriteLe<uint16_t>(bytes + 2, format.channels);
  WriteLe<uint32_t>(bytes + 4, format.samplesPerSecond);
  WriteLe<uint32_t>(bytes + 8, format.averageBytesPerSecond);
  WriteLe<uint16_t>(bytes + 12, format.blockAlign);
  WriteLe<uint16_t>(bytes + 14, format.bitsPerSample);
  WriteLe<uint16_t>(bytes + 16, format.extraSize);
}

bool IsAcceptedWaveFormat(const WaveFormat& format) {
  if (format.formatTag != kWaveFormatPcm) return false;
  if (format.channels < 1 || format.channels > 2) return false;
  if (format.bitsPerSample != 8 && format.bitsPerSample != 16) return false;
  // A block is one frame across all channels, so stereo 16-bit must declare 2 * 16 / 8 = 4 bytes.
  if (format.blockAlign != format.channels * format.bitsPerSample / 8) return false;
  return format.samplesPerSecond >= 4000 && format.samplesPerSecond <= 192000;
}

// --- SoundBuffer --------------------------------------------------------------

SoundBuffer* SoundBuffer::AcquireInterface() {
  // An injected fault returns before the count rises, so a refused interface leaves nothing to
  // release.
  if (FaultTriggered("SoundBufferInterface")) return nullptr;
  std::lock_guard<std::mutex> lock(TheMixer().mutex);
  ++state_->references;
  return new SoundBuffer(state_);
}

void SoundBuffer::Release() {
  Mixer& mixer = TheMixer();
  bool last;
  {
    std::lock_guard<std::mutex> lock(mixer.mutex);
    // The state leaves the mixer while the lock is held, so once unlocked no mix can reach it and
    // it can be deleted outside the lock.
    last = --state_->references == 0;
    if (last) mixer.Remove(state_);
  }
  if (last) delete state_;
  delete this;
}

bool SoundBuffer::Lock(uint32_t offset, uint32_t bytes, void** first, uint32_t* firstBytes,
                       void** second, uint32_t* secondBytes) {
  if (FaultTriggered("SoundBufferLock")) return false;
  std::lock_guard<std::mutex> lock(TheMixer().mutex);
  SoundBufferState& s = *state_;
  uint32_t size = static_cast<uint32_t>(s.data.size());
  if (s.locked || offset >= size || bytes == 0 || bytes > size) return false;
  // With a 100-byte buffer, offset 90 and 20 bytes, the head is 10 bytes from 90 and the other 10
  // wrap round to the start.
  uint32_t head = std::min(bytes, size - offset);
  s.staging.resize(bytes);
  std::memcpy(s.staging.data(), s.data.data() + offset, head);
  std::memcpy(s.staging.data() + head, s.data.data(), bytes - head);
  s.locked = true;
  s.lockOffset = offset;
  s.lockFirst = head;
  s.lockSecond = bytes - head;
  *first = s.staging.data();
  *firstBytes = head;
  if (second) *second = s.lockSecond ? s.staging.data() + head : nullptr;
  if (secondBytes) *secondBytes = s.lockSecond;
  // A lock that wraps needs somewhere to give the second part.
  if (s.lockSecond && (!second || !secondBytes)) {
    // The lock is undone so a later Lock can still succeed, though the first outputs are already
    // written.
    s.locked = false;
    return false;
  }
  return true;
}

bool SoundBuffer::Unlock(void* first, uint32_t firstBytes, void* second, uint32_t secondBytes) {
  std::lock_guard<std::mutex> lock(TheMixer().mutex);
  SoundBufferState& s = *state_;
  if (!s.locked || first != s.staging.data()) return false;
  if (second && second != s.staging.data() + s.lockFirst) return false;
  // Each part is clamped to what was locked, so a caller naming more bytes cannot write past the
  // locked range.
  uint32_t head = std::min(firstBytes, s.lockFirst);
  uint32_t tail = second ? std::min(secondBytes, s.lockSecond) : 0;
  std::memcpy(s.data.data() + s.lockOffset, s.staging.data(), head);
  std::memcpy(s.data.data(), s.staging.data() + s.lockFirst, tail);
  s.locked = false;
  return true;
}

bool SoundBuffer::Play(bool looping) {
  std::lock_guard<std::mutex> lock(TheMixer().mutex);
  state_->playing = true;
  state_->looping = looping;
  return true;
}

bool SoundBuffer::Stop() {
  std::lock_guard<std::mutex> lock(TheMixer().mutex);
  state_->playing = false;
  return true;
}

bool SoundBuffer::SetCurrentPosition(uint32_t offset) {
  std::lock_guard<std::mutex> lock(TheMixer().mutex);
  SoundBufferState& s = *state_;
  if (offset >= s.data.size()) return false;
  // The position is in frames, with the whole frame in the high 32 bits and a fraction below. With
  // a 4-byte block, offset 10 becomes frame 2.
  s.position = static_cast<uint64_t>(offset / s.format.blockAlign) << 32;
  return true;
}

bool SoundBuffer::GetCurrentPosition(uint32_t* play, uint32_t* write) const {
  std::lock_guard<std::mutex> lock(TheMixer().mutex);
  const SoundBufferState& s = *state_;
  uint32_t size = static_cast<uint32_t>(s.data.size());
  uint32_t playBytes = static_cast<uint32_t>(s.position >> 32) * s.format.blockAlign;
  // The write cursor leads by a hundredth of a second of whole frames. At 44,100 Hz with 4-byte
  // blocks that is 441 * 4 = 1,764 bytes.
  uint32_t ahead = s.format.samplesPerSecond / 100 * s.format.blockAlign;
  if (play) *play = playBytes;
  // The sum is taken in 64 bits before the modulo, so it cannot overflow before wrapping round the
  // buffer size.
  if (write) *write = static_cast<uint32_t>((static_cast<uint64_t>(playBytes) + ahead) % size);
  return true;
}

uint32_t SoundBuffer::GetStatus() const {
  std::lock_guard<std::mutex> lock(TheMixer().mutex);
  if (!state_->playing) return 0;
  return kSoundStatusPlaying | (state_->looping ? kSoundStatusLooping : 0);
}

bool SoundBuffer::SetVolume(int32_t volume) {
  if (volume < kVolumeSilent || volume > kVolumeFull) return false;
  // The range is checked and the gain is worked out before the lock is taken, keeping the mixer's
  // wait short.
  float gain = VolumeToGain(volume);
  std::lock_guard<std::mutex> lock(TheMixer().mutex);
  state_->volume = volume;
  state_->gain = gain;
  return true;
}

int32_t SoundBuffer::GetVolume() const {
  std::lock_guard<std::mutex> lock(TheMixer().mutex);
  return state_->volume;
}

uint32_t SoundBuffer::Size() const {
  std::lock_guard<std::mutex> lock(TheMixer().mutex);
  return static_cast<uint32_t>(state_->data.size());
}

WaveFormat SoundBuffer::Format() const {
  std::lock_guard<std::mutex> lock(TheMixer().mutex);
  return state_->format;
}

// --- PrimarySoundBuffer -------------------------------------------------------

WaveFormat PrimarySoundBuffer::Format() const {
  WaveFormat format;
  format.formatTag = kWaveFormatPcm;
  format.channels = kMixChannels;
  format.samplesPerSecond = kMixRate;
  format.bitsPerSample = 16;
  // Two 16-bit channels make a 4-byte block, and 44,100 frames a second give 176,400 bytes a
  // second.
  format.blockAlign = kMixChannels * 2;
  format.averageBytesPerSecond = kMixRate * format.blockAlign;
  return format;
}

void PrimarySoundBuffer::Release() { delete this; }

// --- SoundDevice --------------------------------------------------------------

SoundDevice* SoundDevice::Create() {
  if (FaultTriggered("SoundObjectCreate")) return nullptr;
  ++g_liveDevices;
  return new SoundDevice;
}

void SoundDevice::Release() {
  // The output stops with the last device; buffers still alive stay silent.
  if (--g_liveDevices == 0) CloseSoundOutput();
  delete this;
}

bool SoundDevice::Initialize() {
  // A second Initialize on the same device is refused, and initialized_ keeps whether the output
  // opened.
  if (initialized_ || FaultTriggered("SoundInitialize")) return false;
  initialized_ = OpenSoundOutput();
  return initialized_;
}

bool SoundDevice::SetCooperativeLevel(WindowHandle, CooperativeLevel level) {
  if (!initialized_) return false;
  return !FaultTriggered(level == CooperativeLevel::Priority ? "SoundCooperativePriority"
                                                             : "SoundCooperativeNormal");
}

PrimarySoundBuffer* SoundDevice::CreatePrimaryBuffer() {
  if (!initialized_ || FaultTriggered("PrimaryBufferCreate")) return nullptr;
  return new PrimarySoundBuffer;
}

SoundBuffer* SoundDevice::CreateBuffer(const WaveFormat& format, uint32_t bytes) {
  if (!initialized_ || FaultTriggered("SoundBufferCreate")) return nullptr;
  if (!IsAcceptedWaveFormat(format)) return nullptr;
  // The size rounds down to whole blocks: 10 bytes with a 4-byte block give 2 frames and 8 bytes
  // of data.
  uint32_t frames = bytes / format.blockAlign;
  if (frames == 0) return nullptr;
  auto* state = new SoundBufferState;
  state->format = format;
  state->frames = frames;
  state->data.assign(static_cast<size_t>(frames) * format.blockAlign,
                     format.bitsPerSample == 8 ? 0x80 : 0);
  // The step is the number of source frames per output frame, in 32.32 fixed point. At 22,050 Hz
  // it is one half, 0x80000000.
  state->step = (static_cast<uint64_t>(format.samplesPerSecond) << 32) / kMixRate;
  Mixer& mixer = TheMixer();
  {
    std::lock_guard<std::mutex> lock(mixer.mutex);
    mixer.Add(state);
  }
  return new SoundBuffer(state);
}

SoundOutput CurrentSoundOutput() { return OpenedSoundOutput(); }

void MixSoundFrames(int16_t* out, uint32_t frames) {
  if (OpenedSoundOutput() != SoundOutput::Virtual) {
    // Other outputs get zeros and the mixer does not advance, so no buffer position moves.
    std::fill(out, out + static_cast<size_t>(frames) * kMixChannels, int16_t{0});
    return;
  }
  TheMixer().Mix(out, frames);
}

std::vector<int16_t> PullSoundFrames(uint32_t frames) {
  std::vector<int16_t> out(static_cast<size_t>(frames) * kMixChannels);
  MixSoundFrames(out.data(), frames);
  return out;
}

int LiveSoundBufferCount() {
  Mixer& mixer = TheMixer();
  std::lock_guard<std::mutex> lock(mixer.mutex);
  // This counts the states still held by the mixer, so a state shared by several handles counts
  // once until its last Release.
  return mixer.Count();
}

}  // namespace platform
