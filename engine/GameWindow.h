#pragma once

namespace platform {
struct WindowObject;
}

// Destroys the game window: its procedure posts the quit message, and the
// main loop ends and shuts down as at any other exit. Nothing for a null window.
void DestroyGameWindow(platform::WindowObject* window);
