#pragma once

union SDL_Event;

namespace platform {

// Sees every event of the window system before the window module turns it
// into messages: a toolkit drawn into one of our windows takes its mouse
// events here. One observer at a time; null removes it.
using SdlEventObserver = void (*)(const SDL_Event& event);
void SetSdlEventObserver(SdlEventObserver observer);

}  // namespace platform
