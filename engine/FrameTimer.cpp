#include "engine/FrameTimer.h"

#include <cstdlib>
#include <mutex>
#include <thread>

#include "platform/Event.h"

std::atomic<int> g_framePeriod{16};
std::deque<platform::EventHandle*> g_frameEvents;

namespace {

std::mutex g_listMutex;  // g_frameEvents: filled by the main thread, walked by the timer
int g_holders = 0;       // main thread only
std::thread g_thread;
std::atomic<bool> g_stopping{false};
// Nothing signals it but the stop request: waiting on it with the period as
// time-out is the thread's sleep, and the stop ends that sleep at once.
platform::EventHandle g_wake = nullptr;

// The thread's end: from the last holder, or at the process's exit while a
// holder still lives (an exit from anywhere, a library's included), since a
// thread object still running when it is destroyed ends the process through
// std::terminate. An exit from the thread itself cannot wait for it.
void StopThread() {
  if (!g_thread.joinable()) return;
  g_stopping = true;
  platform::SetEvent(g_wake);
  if (g_thread.get_id() == std::this_thread::get_id())
    g_thread.detach();
  else
    g_thread.join();
}

void FrameTimerThread() {
  platform::RaiseCurrentThreadPriority();
  for (;;) {
    platform::WaitForEvent(g_wake, static_cast<uint32_t>(g_framePeriod.load()));
    if (g_stopping.load()) return;
    SignalFrameEvents();
  }
}

}  // namespace

FrameTimer::FrameTimer(int periodMilliseconds) {
  if (g_holders++ > 0) return;
  SetFramePeriod(periodMilliseconds);
  {
    std::lock_guard<std::mutex> lock(g_listMutex);
    g_frameEvents.clear();
  }
  g_wake = platform::CreateEvent(false, false);
  g_stopping = false;
  g_thread = std::thread(FrameTimerThread);
  // Registered after everything the thread uses was made, so that it runs
  // before any of that is destroyed.
  static const bool stopsAtExit = std::atexit(StopThread) == 0;
  (void)stopsAtExit;
}

FrameTimer::~FrameTimer() {
  if (--g_holders > 0) return;
  StopThread();
  {
    // A waiter must not stay blocked on a timer that is gone.
    std::lock_guard<std::mutex> lock(g_listMutex);
    for (platform::EventHandle* event : g_frameEvents)
      if (*event) platform::SetEvent(*event);
    g_frameEvents.clear();
  }
  platform::CloseEvent(g_wake);
  g_wake = nullptr;
}

void SetFramePeriod(int milliseconds) { g_framePeriod = milliseconds < 0 ? 0 : milliseconds; }

void RegisterFrameEvent(platform::EventHandle* event) {
  if (!event) return;
  std::lock_guard<std::mutex> lock(g_listMutex);
  for (platform::EventHandle* registered : g_frameEvents)
    if (registered == event) return;
  g_frameEvents.push_back(event);
}

void ClearFrameEvent(platform::EventHandle* event) {
  if (!event) return;
  std::lock_guard<std::mutex> lock(g_listMutex);
  *event = nullptr;
}

void SignalFrameEvents() {
  std::lock_guard<std::mutex> lock(g_listMutex);
  for (auto it = g_frameEvents.begin(); it != g_frameEvents.end();) {
    if (!**it) {
      it = g_frameEvents.erase(it);
      continue;
    }
    platform::SetEvent(**it);
    ++it;
  }
}

bool FrameTimerRunning() { return g_holders > 0; }

void StartFrameTimerBriefly() { FrameTimer holder(16); }
