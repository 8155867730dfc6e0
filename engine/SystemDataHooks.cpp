/*
 * Stores two hook pointers that each SystemDataReference calls on construction and destruction,
 * skipping either hook left null.
 */
#include "engine/SystemDataHooks.h"

namespace {
SystemDataHook g_acquire = nullptr;
SystemDataHook g_release = nullptr;
}  // namespace

void SetSystemDataHooks(SystemDataHook acquire, SystemDataHook release) {
  g_acquire = acquire;
  g_release = release;
}

SystemDataReference::SystemDataReference() {
  if (g_acquire) g_acquire();
}

SystemDataReference::~SystemDataReference() {
  if (g_release) g_release();
}
