#pragma once

struct SDL_Window;

namespace platform {

// True when frames shown in the window surely cannot be drawn by a graphics
// processor: SDL offers no renderer that could use one, or the window is on
// an X server without direct rendering (Xvfb, Xvnc and the like), where
// OpenGL draws in software. Asked before any renderer is made, since making
// one to find out loads and starts a whole OpenGL implementation. False when
// it cannot tell.
bool LacksGraphicsProcessor(SDL_Window* window);

}  // namespace platform
