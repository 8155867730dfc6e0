#pragma once
#include <atomic>
#include <deque>

namespace platform {
struct EventObject;
using EventHandle = EventObject*;
}  // namespace platform

// The pace of the game: a thread of its own wakes once per frame period and
// signals every registered frame event. The main loop waits on its event after
// each frame. Holders are counted; the first starts the thread, the last stops it.
class FrameTimer {
 public:
  explicit FrameTimer(int periodMilliseconds);
  ~FrameTimer();
  FrameTimer(const FrameTimer&) = delete;
  FrameTimer& operator=(const FrameTimer&) = delete;
};

// Milliseconds per frame, read anew by the thread on every pass; never below 0.
extern std::atomic<int> g_framePeriod;
// Pointers to the clients' event variables; an entry whose variable holds null
// is dropped by the thread's next pass.
extern std::deque<platform::EventHandle*> g_frameEvents;

// Takes effect at the thread's next wait; negative values become 0.
void SetFramePeriod(int milliseconds);
// Adds the variable unless it is already registered.
void RegisterFrameEvent(platform::EventHandle* event);
// Clears the client's variable under the list's lock, so that no signal reaches
// the event once its owner goes on to close it.
void ClearFrameEvent(platform::EventHandle* event);
// One pass of the thread over the list: drops cleared entries and signals the
// others. Tests call it to run frames without the thread.
void SignalFrameEvents();
// Whether the thread runs (some holder lives).
bool FrameTimerRunning();

// Makes a holder at the usual 16 ms and lets it go at once: with no other
// holder alive the timer starts and stops again; with one, nothing changes.
// Kept for tools; the game holds its own timer in the program entry.
void StartFrameTimerBriefly();
