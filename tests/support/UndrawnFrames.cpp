/*
 * Constructor saves the screen snapshot global and makes BeginScene fail; destructor clears faults
 * and restores it.
 */
#include "support/UndrawnFrames.h"

#include "engine/graphics/ScreenSnapshot.h"
#include "platform/Faults.h"

namespace testsupport {

UndrawnFrames::UndrawnFrames() : snapshot_(g_screenSnapshot) {
  platform::InjectFault("BeginScene", -1);
  g_screenSnapshot = nullptr;
}

UndrawnFrames::~UndrawnFrames() {
  platform::ClearFaults();
  g_screenSnapshot = snapshot_;
}

}  // namespace testsupport
