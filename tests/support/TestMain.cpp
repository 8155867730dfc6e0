#include <gtest/gtest.h>

#include "platform/Platform.h"

// Every test program runs headless: no window, no audio device, no dialog.
int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  platform::SetTestMode(true);
  platform::Startup(platform::StartupMode::Headless);
  int result = RUN_ALL_TESTS();
  platform::Shutdown();
  return result;
}
