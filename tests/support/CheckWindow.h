#pragma once
#include "platform/Window.h"

namespace testsupport {

// For the check programs run against a real display: starts the display back
// end and opens a shown 640 by 480 window of that name (class and title).
// Null when there is no display.
platform::WindowHandle OpenCheckWindow(const char* name);

// Handles every waiting window message; false once the quit message came.
bool PumpCheckMessages();

}  // namespace testsupport
