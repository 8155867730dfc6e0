#pragma once
#include <cstdint>
#include <vector>

namespace platform {
struct WindowObject;
class SoundDevice;
class PrimarySoundBuffer;
class SoundBuffer;
struct WaveFormat;
}  // namespace platform

// The sound layer: the device object, the primary buffer and secondary buffers
// of PCM data. Failures show a "DSound-Error" box.
class DSound {
 public:
  DSound();
  ~DSound();
  DSound(const DSound&) = delete;
  DSound& operator=(const DSound&) = delete;
};

extern platform::SoundDevice* g_directSound;
extern platform::PrimarySoundBuffer* g_primaryBuffer;
extern platform::WindowObject* g_soundWindow;

void ShowSoundError(const char* text);
bool DirectSoundInit(platform::WindowObject* window);

// Releases and clears `*buffer`, then makes a buffer of `size` bytes in
// `format` (a format the mixer refuses fails as a creation failure) and, when
// `data` is not null, copies `size` bytes into it. False after a message.
bool CreateSecondaryBuffer(const platform::WaveFormat& format, const void* data, uint32_t size,
                           platform::SoundBuffer** buffer);
// The tool side: a buffer from a loose WAV file.
bool CreateSecondaryBufferFromWav(const char* path, platform::SoundBuffer** buffer);
// The tool-side WAV reader: a RIFF "WAVE" file, its "fmt " chunk (PCM in a
// format the mixer accepts) and its "data" chunk, searched for past any other
// chunks. The data comes out rounded down to whole blocks.
bool ReadWavFile(const char* path, std::vector<uint8_t>* data, platform::WaveFormat* format);
