/*
 * Gives the game its millisecond clock: the steady clock's count cut to 32 bits, which wraps about
 * every 49.7 days. After SetTestClock only AdvanceTestClock moves it, until UseRealClock.
 */
#include "platform/Clock.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace platform {
namespace {
std::atomic<bool> g_manual{false};
std::atomic<uint32_t> g_manualTime{0};
}  // namespace

uint32_t TimeGetTime() {
  if (g_manual.load()) return g_manualTime.load();
  auto since = std::chrono::steady_clock::now().time_since_epoch();
  return static_cast<uint32_t>(
      std::chrono::duration_cast<std::chrono::milliseconds>(since).count());
}

void Sleep(uint32_t milliseconds) {
  std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void SetTestClock(uint32_t milliseconds) {
  g_manualTime.store(milliseconds);
  // The time is stored before the flag, so a reader that sees the flag reads the new time.
  g_manual.store(true);
}

void AdvanceTestClock(uint32_t milliseconds) { g_manualTime.fetch_add(milliseconds); }

void UseRealClock() { g_manual.store(false); }

}  // namespace platform
