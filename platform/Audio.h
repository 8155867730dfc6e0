#pragma once
#include <cstdint>
#include <vector>

#include "platform/Window.h"

// The sound device: secondary buffers of PCM in their own format, mixed to one
// output of 44,100 Hz, 16-bit stereo. The output is the SDL audio device under
// the SDL back end (a device buffer of 1,024 frames), a null sink paced by the
// steady clock when no device can be opened, and, under tests, a virtual clock:
// nothing plays until a test pulls mixed frames with MixSoundFrames.
//
// Volumes are in hundredths of a decibel: 0 is full volume, -10000 silence,
// and the gain is 10^(volume / 2000).
//
// Fault points: "SoundObjectCreate", "SoundInitialize",
// "SoundCooperativePriority", "SoundCooperativeNormal", "PrimaryBufferCreate",
// "SoundBufferCreate", "SoundBufferInterface", "SoundBufferLock".
namespace platform {

// The 18-byte format record of sound banks and WAV files (little-endian:
// tag, channels, rate, bytes per second, block size, bits, extra size).
struct WaveFormat {
  uint16_t formatTag = 0;
  uint16_t channels = 0;
  uint32_t samplesPerSecond = 0;
  uint32_t averageBytesPerSecond = 0;
  uint16_t blockAlign = 0;
  uint16_t bitsPerSample = 0;
  uint16_t extraSize = 0;
};

constexpr uint32_t kWaveFormatBytes = 18;
constexpr uint16_t kWaveFormatPcm = 1;

WaveFormat ReadWaveFormat(const uint8_t* bytes);
void WriteWaveFormat(const WaveFormat& format, uint8_t* bytes);
// PCM, 8-bit unsigned or 16-bit signed, one or two channels, a block of
// channels x bits / 8 bytes, 4,000 to 192,000 Hz.
bool IsAcceptedWaveFormat(const WaveFormat& format);

constexpr uint32_t kMixRate = 44100;
constexpr uint32_t kMixChannels = 2;
constexpr uint32_t kDeviceBufferFrames = 1024;

constexpr int32_t kVolumeSilent = -10000;
constexpr int32_t kVolumeFull = 0;

// GetStatus bits.
constexpr uint32_t kSoundStatusPlaying = 0x1;
constexpr uint32_t kSoundStatusLooping = 0x4;

enum class CooperativeLevel { Normal, Priority };

enum class SoundOutput {
  None,      // no device initialised
  Device,    // the SDL audio device calls the mixer
  NullSink,  // a thread mixes into nothing at the pace of the steady clock
  Virtual,   // tests pull frames by hand
};

struct SoundBufferState;

// A secondary buffer. Reference counted: the creator holds one reference,
// AcquireInterface adds one, Release drops one; the last release stops the
// buffer and takes it out of the mix. Every operation is safe from any thread.
class SoundBuffer {
 public:
  // Another reference to the same buffer.
  SoundBuffer* AcquireInterface();
  void Release();

  // Gives a copy of `bytes` bytes from `offset` (wrapping round the end into
  // the second part); Unlock copies the written bytes back under the mixer
  // lock, so the mixer never sees half a write. One lock at a time.
  bool Lock(uint32_t offset, uint32_t bytes, void** first, uint32_t* firstBytes, void** second,
            uint32_t* secondBytes);
  bool Unlock(void* first, uint32_t firstBytes, void* second, uint32_t secondBytes);

  // Plays from the current position, once (stopping at the end, where the
  // position returns to the start) or looping.
  bool Play(bool looping);
  bool Stop();
  // Offsets at or past the end are refused; others round down to a block.
  bool SetCurrentPosition(uint32_t offset);
  // The play cursor, and the write cursor 10 ms of the buffer's format ahead.
  bool GetCurrentPosition(uint32_t* play, uint32_t* write) const;
  uint32_t GetStatus() const;
  // Outside -10000..0 the volume is refused and the old one stays.
  bool SetVolume(int32_t volume);
  int32_t GetVolume() const;
  uint32_t Size() const;
  WaveFormat Format() const;

 private:
  friend class SoundDevice;
  explicit SoundBuffer(SoundBufferState* state) : state_(state) {}
  ~SoundBuffer() = default;
  SoundBufferState* state_;
};

// The output buffer; it only exists and reports the output format.
class PrimarySoundBuffer {
 public:
  WaveFormat Format() const;
  void Release();

 private:
  friend class SoundDevice;
  PrimarySoundBuffer() = default;
  ~PrimarySoundBuffer() = default;
};

// The device object. One is live at a time in the game.
class SoundDevice {
 public:
  // Null when the object cannot be made.
  static SoundDevice* Create();
  void Release();

  // Opens the output (see above).
  bool Initialize();
  bool SetCooperativeLevel(WindowHandle window, CooperativeLevel level);
  PrimarySoundBuffer* CreatePrimaryBuffer();
  // A silent buffer of `bytes` bytes (rounded down to whole blocks); null for
  // a format that IsAcceptedWaveFormat refuses or a size below one block.
  SoundBuffer* CreateBuffer(const WaveFormat& format, uint32_t bytes);

 private:
  SoundDevice() = default;
  ~SoundDevice() = default;
  bool initialized_ = false;
};

SoundOutput CurrentSoundOutput();
// True when the platform runs under tests: the mixer and the music tick are
// driven by hand.
bool SoundUsesVirtualClock();

// Tests: mixes `frames` frames (interleaved left, right) as the output would
// consume them. Only with the virtual output; elsewhere it gives silence and
// moves nothing.
void MixSoundFrames(int16_t* out, uint32_t frames);
std::vector<int16_t> PullSoundFrames(uint32_t frames);
// Buffers not yet released (tests check that nothing leaks).
int LiveSoundBufferCount();

}  // namespace platform
