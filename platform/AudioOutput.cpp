#include <SDL.h>

#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/AudioMixer.h"
#include "platform/Platform.h"

namespace platform {
namespace {

SoundOutput g_output = SoundOutput::None;
SDL_AudioDeviceID g_device = 0;

// The null sink: mixes what the steady clock says has been played, in device
// sized blocks, and throws it away.
std::thread g_sinkThread;
std::mutex g_sinkMutex;
std::condition_variable g_sinkWake;
bool g_sinkStop = false;

void DeviceCallback(void*, Uint8* stream, int length) {
  TheMixer().Mix(reinterpret_cast<int16_t*>(stream),
                 static_cast<uint32_t>(length) / (kMixChannels * sizeof(int16_t)));
}

void SinkLoop() {
  using Clock = std::chrono::steady_clock;
  std::vector<int16_t> block(kDeviceBufferFrames * kMixChannels);
  const auto start = Clock::now();
  uint64_t mixed = 0;
  std::unique_lock<std::mutex> lock(g_sinkMutex);
  while (!g_sinkStop) {
    g_sinkWake.wait_for(lock, std::chrono::milliseconds(10), [] { return g_sinkStop; });
    if (g_sinkStop) break;
    auto elapsed = std::chrono::duration_cast<std::chrono::microseconds>(Clock::now() - start);
    uint64_t due = static_cast<uint64_t>(elapsed.count()) * kMixRate / 1000000;
    lock.unlock();
    while (mixed < due) {
      uint32_t frames = static_cast<uint32_t>(std::min<uint64_t>(due - mixed, kDeviceBufferFrames));
      TheMixer().Mix(block.data(), frames);
      mixed += frames;
    }
    lock.lock();
  }
}

// From the output's close, or at the process's exit while the sink still
// runs (an exit from anywhere, a library's included), since a thread object
// still running when it is destroyed ends the process through
// std::terminate. An exit from the sink itself cannot wait for it.
void StopSink() {
  if (!g_sinkThread.joinable()) return;
  {
    std::lock_guard<std::mutex> lock(g_sinkMutex);
    g_sinkStop = true;
  }
  g_sinkWake.notify_all();
  if (g_sinkThread.get_id() == std::this_thread::get_id())
    g_sinkThread.detach();
  else
    g_sinkThread.join();
}

bool OpenDevice() {
  if (CurrentBackend() != Backend::Sdl) return false;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    std::fprintf(stderr, "audio: %s; mixing into a null sink\n", SDL_GetError());
    return false;
  }
  SDL_AudioSpec wanted{};
  wanted.freq = static_cast<int>(kMixRate);
  wanted.format = AUDIO_S16SYS;
  wanted.channels = static_cast<Uint8>(kMixChannels);
  wanted.samples = static_cast<Uint16>(kDeviceBufferFrames);
  wanted.callback = DeviceCallback;
  SDL_AudioSpec obtained{};
  // No changes allowed: SDL converts to whatever the device wants.
  g_device = SDL_OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
  if (g_device == 0) {
    std::fprintf(stderr, "audio: %s; mixing into a null sink\n", SDL_GetError());
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  SDL_PauseAudioDevice(g_device, 0);
  return true;
}

// The output chosen when the device could not be had.
void StartSink() {
  g_sinkStop = false;
  g_sinkThread = std::thread(SinkLoop);
  // Registered after what the sink uses was made, so that it runs before
  // any of that is destroyed.
  static const bool stopsAtExit = std::atexit(StopSink) == 0;
  (void)stopsAtExit;
}

// The device is opened on a thread of its own: SDL takes a while to find one
// (or to find none, and then to let go of its audio again, a tenth of a
// second at worst), and the game's start need not wait for that. Until the
// opener is done no sound is mixed, as before a device had opened; whoever
// asks which output is open, or closes it, waits for it.
std::mutex g_openMutex;
std::condition_variable g_openDone;
bool g_opening = false;
std::thread g_opener;

void WaitForOpener() {
  std::unique_lock<std::mutex> lock(g_openMutex);
  g_openDone.wait(lock, [] { return !g_opening; });
}

// From the output's opening and close, and at the process's exit.
void JoinOpener() {
  WaitForOpener();
  if (g_opener.joinable()) g_opener.join();
}

void OpenInTheBackground() {
  const bool opened = OpenDevice();
  if (!opened) StartSink();
  std::lock_guard<std::mutex> lock(g_openMutex);
  g_output = opened ? SoundOutput::Device : SoundOutput::NullSink;
  g_opening = false;
  g_openDone.notify_all();
}

}  // namespace

bool OpenSoundOutput() {
  JoinOpener();
  if (g_output != SoundOutput::None) return true;
  if (SoundUsesVirtualClock()) {
    g_output = SoundOutput::Virtual;
  } else if (CurrentBackend() != Backend::Sdl) {
    StartSink();
    g_output = SoundOutput::NullSink;
  } else {
    // An opener that fails at the exit itself leaves a sink behind.
    static const bool joinsAtExit = std::atexit([] {
      JoinOpener();
      StopSink();
    }) == 0;
    (void)joinsAtExit;
    {
      std::lock_guard<std::mutex> lock(g_openMutex);
      g_opening = true;
    }
    g_opener = std::thread(OpenInTheBackground);
  }
  return true;
}

void CloseSoundOutput() {
  JoinOpener();
  switch (g_output) {
    case SoundOutput::Device:
      SDL_CloseAudioDevice(g_device);
      g_device = 0;
      SDL_QuitSubSystem(SDL_INIT_AUDIO);
      break;
    case SoundOutput::NullSink:
      StopSink();
      break;
    case SoundOutput::Virtual:
    case SoundOutput::None:
      break;
  }
  g_output = SoundOutput::None;
}

SoundOutput OpenedSoundOutput() {
  WaitForOpener();
  return g_output;
}

bool SoundUsesVirtualClock() { return IsTestMode(); }

}  // namespace platform
