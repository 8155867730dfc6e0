#pragma once

union SDL_Event;

namespace platform {

// Sees every event of the window system before the window module turns it
// into messages: a toolkit drawn into one of our windows takes its mouse
// events here. One observer at a time; null removes it.
using SdlEventObserver = void (*)(const SDL_Event& event);
void SetSdlEventObserver(SdlEventObserver observer);

// Hands one event, taken from SDL's queue by a loop of its own (a message
// box's), to the window module as if it had gathered it: the game's windows
// get their messages later, when the game looks at its queue again.
void DeliverSdlEvent(const SDL_Event& event);

}  // namespace platform
