#pragma once
#include <cstdint>

// Auto-reset and manual-reset events with timed waits, and thread priority.
namespace platform {

struct EventObject;
using EventHandle = EventObject*;

constexpr uint32_t kInfinite = 0xFFFFFFFFu;

EventHandle CreateEvent(bool manualReset, bool initiallySet);
void CloseEvent(EventHandle event);
bool SetEvent(EventHandle event);
void ResetEvent(EventHandle event);
// True when the event was set within the time-out. An auto-reset event is
// cleared again by the wait that takes it.
bool WaitForEvent(EventHandle event, uint32_t timeoutMilliseconds);

// Asks, on a best-effort basis, for a time-critical priority for the calling
// thread: the lowest real-time level, and only within the real-time limit the
// system grants this user. Otherwise the thread keeps its normal priority and
// nothing is reported.
void RaiseCurrentThreadPriority();

}  // namespace platform
