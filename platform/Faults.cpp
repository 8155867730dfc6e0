/*
 * Keeps a name-to-count map under a mutex, plus an atomic flag that lets FaultTriggered skip the
 * lock while nothing is injected.
 */
#include "platform/Faults.h"

#include <atomic>
#include <map>
#include <mutex>
#include <string>

namespace platform {
namespace {
std::mutex g_mutex;
std::map<std::string, int, std::less<>> g_faults;
std::atomic<bool> g_any{false};
}  // namespace

void InjectFault(std::string_view operation, int count) {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_faults[std::string(operation)] = count;
  g_any = true;
}

void ClearFaults() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_faults.clear();
  g_any = false;
}

bool FaultTriggered(std::string_view operation) {
  if (!g_any.load(std::memory_order_relaxed)) return false;
  std::lock_guard<std::mutex> lock(g_mutex);
  auto it = g_faults.find(operation);
  // A count of zero is spent; a negative count is never decremented, so it fails every call.
  if (it == g_faults.end() || it->second == 0) return false;
  if (it->second > 0) --it->second;
  return true;
}

}  // namespace platform
