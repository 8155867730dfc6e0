#include "platform/Event.h"

#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>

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
  // The lowest real-time level is enough for a thread that sleeps between short
  // wake-ups, and it is asked for only where the system grants real time to
  // this user (limits.conf, an audio group): root's privilege alone never puts
  // the game above the rest of the machine.
  const int lowest = sched_get_priority_min(SCHED_FIFO);
  rlimit limit{};
  if (lowest < 0 || getrlimit(RLIMIT_RTPRIO, &limit) != 0 ||
      limit.rlim_cur < static_cast<rlim_t>(lowest))
    return;
  sched_param param{};
  param.sched_priority = lowest;
  // Refused (a container, a policy): the thread keeps its normal priority.
  pthread_setschedparam(pthread_self(), SCHED_FIFO, &param);
}

}  // namespace platform
