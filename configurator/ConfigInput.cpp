/*
 * Wraps the game's pad enumeration callback: each pad it adds is polled at once and is acquired
 * only if polling fails.
 */
#include "configurator/ConfigInput.h"

#include "platform/Clock.h"

namespace {

constexpr int kAcquireRetries = 10;
constexpr uint32_t kAcquireRetryDelay = 20;

}  // namespace

bool ConfigEnumJoystickCallback(const platform::PadInstance& pad, void* context) {
  if (!EnumJoystickCallback(pad, context)) return false;
  platform::PadDevice* device = g_padDevices.back();
  if (platform::PollPad(device)) return true;
  // This makes up to 11 tries with 10 sleeps of 20 ms between them, and enumeration goes on either
  // way.
  for (int retry = 0; !platform::AcquirePad(device) && retry < kAcquireRetries; ++retry)
    platform::Sleep(kAcquireRetryDelay);
  return true;
}
