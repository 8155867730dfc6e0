#include "platform/Event.h"

#include <pthread.h>
#include <sched.h>

#include <chrono>
#include <condition_variable>
#include <mutex>

namespace platform {

struct EventObject {
  std::mutex mutex;
  std::condition_variable signal;
  bool manualReset = false;
  bool set = false;
};

EventHandle CreateEvent(bool manualReset, bool initiallySet) {
  auto* event = new EventObject;
  event->manualReset = manualReset;
  event->set = initiallySet;
  return event;
}

void CloseEvent(EventHandle event) { delete event; }

bool SetEvent(EventHandle event) {
  if (!event) return false;
  {
    std::lock_guard<std::mutex> lock(event->mutex);
    event->set = true;
  }
  if (event->manualReset)
    event->signal.notify_all();
  else
    event->signal.notify_one();
  return true;
}

void ResetEvent(EventHandle event) {
  if (!event) return;
  std::lock_guard<std::mutex> lock(event->mutex);
  event->set = false;
}

bool WaitForEvent(EventHandle event, uint32_t timeoutMilliseconds) {
  if (!event) return false;
  std::unique_lock<std::mutex> lock(event->mutex);
  auto isSet = [event] { return event->set; };
  bool got;
  if (timeoutMilliseconds == kInfinite) {
    event->signal.wait(lock, isSet);
    got = true;
  } else {
    got = event->signal.wait_for(lock, std::chrono::milliseconds(timeoutMilliseconds), isSet);
  }
  if (got && !event->manualReset) event->set = false;
  return got;
}

void RaiseCurrentThreadPriority() {
  sched_param param{};
  param.sched_priority = sched_get_priority_max(SCHED_FIFO);
  // Needs privileges; without them the thread simply keeps running as it was.
  pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
}

}  // namespace platform
