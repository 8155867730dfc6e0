#include <algorithm>
#include <cstdlib>
#include <limits>
#include <thread>

#include "engine/sound/Bgm.h"
#include "platform/Audio.h"
#include "platform/Event.h"

namespace {

std::thread g_bgmThread;
// Set only to end the thread; its 80 ms wait is on this event.
platform::EventHandle g_bgmWake = nullptr;

void BgmThread() {
  platform::RaiseCurrentThreadPriority();
  RunBgmThread(
      [] {
        if (!platform::SoundUsesVirtualClock()) BgmTick();
      },
      [] { return platform::WaitForEvent(g_bgmWake, kBgmTickMilliseconds); });
}

// The fade's next offset, kept within 32 bits whatever the step.
int32_t NextFadeOffset(int32_t offset, int32_t step) {
  int64_t next = static_cast<int64_t>(offset) + 4 * static_cast<int64_t>(step);
  return static_cast<int32_t>(std::clamp<int64_t>(next, std::numeric_limits<int32_t>::min(),
                                                  std::numeric_limits<int32_t>::max()));
}

void RunFade(BgmStream& stream) {
  SetBgmFadeVolume(stream.fadeOffset);
  stream.fadeOffset = NextFadeOffset(stream.fadeOffset, stream.fadeStep);
  bool ended;
  if (stream.fadeStep < 0) {
    ended = stream.fadeOffset < stream.fadeTarget || stream.fadeOffset <= -10000;
  } else {
    // Rising: never above full volume, so a target above it ends there.
    stream.fadeOffset = std::min(stream.fadeOffset, 0);
    ended = stream.fadeOffset >= std::min(stream.fadeTarget, 0);
  }
  if (!ended) return;
  g_bgmFading = 0;
  if (!stream.stopAtEnd) return;
  bool startNext = stream.startNextAtEnd;
  StopBgm();  // removes `stream`
  if (startNext) StartBgm();
}

}  // namespace

void BgmTick() {
  std::lock_guard<std::recursive_mutex> lock(g_bgmMutex);
  if (!g_bgmPlaying) return;
  if (g_bgmQueue.empty()) {
    g_bgmPlaying = 0;
    return;
  }
  BgmStream& stream = g_bgmQueue.front();
  if (!stream.buffer) return;
  if (stream.bufferSize != 0) {
    stream.Refill(kBgmPieceSize);
    if (!(stream.buffer->GetStatus() & platform::kSoundStatusPlaying)) {
      StopBgm();
      return;
    }
  } else if (!stream.loop) {
    // A once-track ends by itself and leaves the queue.
    if (!(stream.buffer->GetStatus() & platform::kSoundStatusPlaying)) {
      StopBgm();
      return;
    }
  } else if (stream.loopLength > 0) {
    uint32_t write = 0;
    stream.buffer->GetCurrentPosition(nullptr, &write);
    if (write > stream.loopEnd) stream.buffer->SetCurrentPosition(write - stream.loopLength);
  }
  if (g_bgmFading) RunFade(stream);
}

void RunBgmThread(const std::function<void()>& tick, const std::function<bool()>& waitForStop) {
  do tick();
  while (!waitForStop());
}

void StartBgmThread() {
  if (g_bgmThread.joinable()) return;
  g_bgmWake = platform::CreateEvent(false, false);
  g_bgmThread = std::thread(BgmThread);
  // The process may exit while the music plays (an exit from anywhere, a
  // library's included): a thread object still running when it is destroyed
  // ends the process through std::terminate. Registered after everything
  // the thread uses was made, so that it runs before any of that is
  // destroyed.
  static const bool stopsAtExit = std::atexit(StopBgmThread) == 0;
  (void)stopsAtExit;
}

void StopBgmThread() {
  if (!g_bgmThread.joinable()) return;
  platform::SetEvent(g_bgmWake);
  // An exit from the music thread itself cannot wait for it.
  if (g_bgmThread.get_id() == std::this_thread::get_id()) {
    g_bgmThread.detach();
    return;
  }
  g_bgmThread.join();
  platform::CloseEvent(g_bgmWake);
  g_bgmWake = nullptr;
}

bool IsBgmThreadRunning() { return g_bgmThread.joinable(); }
