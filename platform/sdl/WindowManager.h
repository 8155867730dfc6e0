#pragma once

struct SDL_Window;

namespace platform {

// Whether full screen is the window manager's to give: a compositor or an X
// window manager that offers the full-screen state. Without one (a bare X
// server) nobody answers that request, and the game covers the screen itself.
bool WindowManagerTakesFullScreen(SDL_Window* window);

}  // namespace platform
