#pragma once

union SDL_Event;
struct SDL_Window;

// The window system going away under the game: the X server ending (a
// logout, a crash of the server, xkill or a window manager's force-close of
// our connection), or a window of ours destroyed by another program.
namespace platform {

// Before SDL opens its display: the loss of the connection comes to
// LoseDisplay (platform/Platform.h) instead of ending the process through
// Xlib's exit. Does nothing where there is no X library.
void WatchForLostDisplay();
// Once SDL has opened its X display: a request about a window that is gone no
// longer ends the process either, and the destruction of a window by another
// program reaches the event queue (DestroyedFromOutside).
void WatchOurWindows();

// The event says that another program destroyed this window of ours. SDL
// must not destroy it again, nor quit its video, which would destroy it: both
// wait for the window to be unmapped, which never happens to a window that
// is gone. AbandonWindow records that; the process then ends with SDL's
// video still up (VideoMustStayUp).
bool DestroyedFromOutside(const SDL_Event& event, SDL_Window* window);
void AbandonWindow();
// A window was abandoned or the display is lost.
bool VideoMustStayUp();

}  // namespace platform
