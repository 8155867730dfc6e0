#pragma once
#include <cstdint>

namespace platform {
struct WindowObject;
}

// The sound layer: the device object, the primary buffer and secondary buffers
// of PCM data. Failures show a "DSound-Error" box.
class DSound {
 public:
  DSound();
  ~DSound();
  DSound(const DSound&) = delete;
  DSound& operator=(const DSound&) = delete;
};

void ShowSoundError(const char* text);
bool DirectSoundInit(platform::WindowObject* window);
