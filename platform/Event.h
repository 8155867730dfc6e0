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

// Asks for the highest priority for the calling thread; without the right to
// it the thread keeps its priority and nothing is reported.
void RaiseCurrentThreadPriority();

}  // namespace platform
