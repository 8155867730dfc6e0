// SDL's functions that the platform calls, each opening SDL at its first call
// and then forwarding to it (platform/LazyLibraries.h). The definitions are
// checked against SDL's own declarations: a signature that differs does not
// compile.
#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/LazyLibraries.h"

// Each entry gives the return type, the name, the parameter list with names and the argument list
// repeating those names, so only functions with fixed parameters fit. SDL_BlitSurface is a macro
// over SDL_UpperBlit in SDL's header, so calls to it need the SDL_UpperBlit entry. To call another
// SDL function from the platform, add its entry with the parameters copied from SDL's declaration.
// Entries are kept in byte order of their names, which puts the lowercase SDL_str functions last.
#define VELMORA_SDL_FUNCTIONS(FUNCTION) \
  FUNCTION(void, SDL_CloseAudioDevice, (SDL_AudioDeviceID dev), (dev)) \
  FUNCTION(int, SDL_ConvertPixels, (int width, int height, Uint32 src_format, const void *src, int src_pitch, Uint32 dst_format, void *dst, int dst_pitch), (width, height, src_format, src, src_pitch, dst_format, dst, dst_pitch)) \
  FUNCTION(SDL_Surface *, SDL_CreateRGBSurfaceWithFormatFrom, (void *pixels, int width, int height, int depth, int pitch, Uint32 format), (pixels, width, height, depth, pitch, format)) \
  FUNCTION(SDL_Renderer *, SDL_CreateRenderer, (SDL_Window *window, int index, Uint32 flags), (window, index, flags)) \
  FUNCTION(SDL_Texture *, SDL_CreateTexture, (SDL_Renderer *renderer, Uint32 format, int access, int w, int h), (renderer, format, access, w, h)) \
  FUNCTION(SDL_Window *, SDL_CreateWindow, (const char *title, int x, int y, int w, int h, Uint32 flags), (title, x, y, w, h, flags)) \
  FUNCTION(void, SDL_Delay, (Uint32 ms), (ms)) \
  FUNCTION(void, SDL_DestroyRenderer, (SDL_Renderer *renderer), (renderer)) \
  FUNCTION(void, SDL_DestroyTexture, (SDL_Texture *texture), (texture)) \
  FUNCTION(void, SDL_DestroyWindow, (SDL_Window *window), (window)) \
  FUNCTION(Uint8, SDL_EventState, (Uint32 type, int state), (type, state)) \
  FUNCTION(void, SDL_FreeSurface, (SDL_Surface *surface), (surface)) \
  FUNCTION(void *, SDL_GL_GetProcAddress, (const char *proc), (proc)) \
  FUNCTION(const char *, SDL_GetCurrentVideoDriver, (), ()) \
  FUNCTION(int, SDL_GetDesktopDisplayMode, (int displayIndex, SDL_DisplayMode *mode), (displayIndex, mode)) \
  FUNCTION(int, SDL_GetDisplayBounds, (int displayIndex, SDL_Rect *rect), (displayIndex, rect)) \
  FUNCTION(const char *, SDL_GetError, (), ()) \
  FUNCTION(const char *, SDL_GetHint, (const char *name), (name)) \
  FUNCTION(SDL_Window *, SDL_GetKeyboardFocus, (), ()) \
  FUNCTION(const Uint8 *, SDL_GetKeyboardState, (int *numkeys), (numkeys)) \
  FUNCTION(int, SDL_GetNumRenderDrivers, (), ()) \
  FUNCTION(int, SDL_GetRenderDriverInfo, (int index, SDL_RendererInfo *info), (index, info)) \
  FUNCTION(int, SDL_GetRendererInfo, (SDL_Renderer *renderer, SDL_RendererInfo *info), (renderer, info)) \
  FUNCTION(int, SDL_GetRendererOutputSize, (SDL_Renderer *renderer, int *w, int *h), (renderer, w, h)) \
  FUNCTION(int, SDL_GetWindowDisplayIndex, (SDL_Window *window), (window)) \
  FUNCTION(Uint32, SDL_GetWindowFlags, (SDL_Window *window), (window)) \
  FUNCTION(SDL_Window *, SDL_GetWindowFromID, (Uint32 id), (id)) \
  FUNCTION(Uint32, SDL_GetWindowID, (SDL_Window *window), (window)) \
  FUNCTION(SDL_Surface *, SDL_GetWindowSurface, (SDL_Window *window), (window)) \
  FUNCTION(SDL_bool, SDL_GetWindowWMInfo, (SDL_Window *window, SDL_SysWMinfo *info), (window, info)) \
  FUNCTION(int, SDL_Init, (Uint32 flags), (flags)) \
  FUNCTION(int, SDL_InitSubSystem, (Uint32 flags), (flags)) \
  FUNCTION(int, SDL_JoystickAttachVirtualEx, (const SDL_VirtualJoystickDesc *desc), (desc)) \
  FUNCTION(void, SDL_JoystickClose, (SDL_Joystick *joystick), (joystick)) \
  FUNCTION(int, SDL_JoystickDetachVirtual, (int device_index), (device_index)) \
  FUNCTION(SDL_bool, SDL_JoystickGetAttached, (SDL_Joystick *joystick), (joystick)) \
  FUNCTION(Sint16, SDL_JoystickGetAxis, (SDL_Joystick *joystick, int axis), (joystick, axis)) \
  FUNCTION(Uint8, SDL_JoystickGetButton, (SDL_Joystick *joystick, int button), (joystick, button)) \
  FUNCTION(SDL_JoystickID, SDL_JoystickGetDeviceInstanceID, (int device_index), (device_index)) \
  FUNCTION(SDL_JoystickID, SDL_JoystickInstanceID, (SDL_Joystick *joystick), (joystick)) \
  FUNCTION(int, SDL_JoystickNumAxes, (SDL_Joystick *joystick), (joystick)) \
  FUNCTION(int, SDL_JoystickNumButtons, (SDL_Joystick *joystick), (joystick)) \
  FUNCTION(SDL_Joystick *, SDL_JoystickOpen, (int device_index), (device_index)) \
  FUNCTION(int, SDL_JoystickSetVirtualAxis, (SDL_Joystick *joystick, int axis, Sint16 value), (joystick, axis, value)) \
  FUNCTION(int, SDL_JoystickSetVirtualButton, (SDL_Joystick *joystick, int button, Uint8 value), (joystick, button, value)) \
  FUNCTION(int, SDL_JoystickSetVirtualHat, (SDL_Joystick *joystick, int hat, Uint8 value), (joystick, hat, value)) \
  FUNCTION(void, SDL_JoystickUpdate, (), ()) \
  FUNCTION(void *, SDL_LoadFunction, (void *handle, const char *name), (handle, name)) \
  FUNCTION(void *, SDL_LoadObject, (const char *sofile), (sofile)) \
  FUNCTION(int, SDL_LockSurface, (SDL_Surface *surface), (surface)) \
  FUNCTION(int, SDL_NumJoysticks, (), ()) \
  FUNCTION(SDL_AudioDeviceID, SDL_OpenAudioDevice, (const char *device, int iscapture, const SDL_AudioSpec *desired, SDL_AudioSpec *obtained, int allowed_changes), (device, iscapture, desired, obtained, allowed_changes)) \
  FUNCTION(void, SDL_PauseAudioDevice, (SDL_AudioDeviceID dev, int pause_on), (dev, pause_on)) \
  FUNCTION(int, SDL_PollEvent, (SDL_Event *event), (event)) \
  FUNCTION(void, SDL_Quit, (), ()) \
  FUNCTION(void, SDL_QuitSubSystem, (Uint32 flags), (flags)) \
  FUNCTION(void, SDL_RaiseWindow, (SDL_Window *window), (window)) \
  FUNCTION(int, SDL_RenderClear, (SDL_Renderer *renderer), (renderer)) \
  FUNCTION(int, SDL_RenderCopy, (SDL_Renderer *renderer, SDL_Texture *texture, const SDL_Rect *srcrect, const SDL_Rect *dstrect), (renderer, texture, srcrect, dstrect)) \
  FUNCTION(void, SDL_RenderPresent, (SDL_Renderer *renderer), (renderer)) \
  FUNCTION(int, SDL_RenderReadPixels, (SDL_Renderer *renderer, const SDL_Rect *rect, Uint32 format, void *pixels, int pitch), (renderer, rect, format, pixels, pitch)) \
  FUNCTION(SDL_bool, SDL_SetHint, (const char *name, const char *value), (name, value)) \
  FUNCTION(int, SDL_SetRenderDrawColor, (SDL_Renderer *renderer, Uint8 r, Uint8 g, Uint8 b, Uint8 a), (renderer, r, g, b, a)) \
  FUNCTION(void, SDL_SetWindowBordered, (SDL_Window *window, SDL_bool bordered), (window, bordered)) \
  FUNCTION(int, SDL_SetWindowFullscreen, (SDL_Window *window, Uint32 flags), (window, flags)) \
  FUNCTION(void, SDL_SetWindowIcon, (SDL_Window *window, SDL_Surface *icon), (window, icon)) \
  FUNCTION(void, SDL_SetWindowPosition, (SDL_Window *window, int x, int y), (window, x, y)) \
  FUNCTION(void, SDL_SetWindowSize, (SDL_Window *window, int w, int h), (window, w, h)) \
  FUNCTION(int, SDL_ShowCursor, (int toggle), (toggle)) \
  FUNCTION(void, SDL_ShowWindow, (SDL_Window *window), (window)) \
  FUNCTION(void, SDL_UnloadObject, (void *handle), (handle)) \
  FUNCTION(void, SDL_UnlockSurface, (SDL_Surface *surface), (surface)) \
  FUNCTION(int, SDL_UpdateTexture, (SDL_Texture *texture, const SDL_Rect *rect, const void *pixels, int pitch), (texture, rect, pixels, pitch)) \
  FUNCTION(int, SDL_UpdateWindowSurface, (SDL_Window *window), (window)) \
  FUNCTION(int, SDL_UpperBlit, (SDL_Surface *src, const SDL_Rect *srcrect, SDL_Surface *dst, SDL_Rect *dstrect), (src, srcrect, dst, dstrect)) \
  FUNCTION(int, SDL_strcasecmp, (const char *str1, const char *str2), (str1, str2)) \
  FUNCTION(int, SDL_strcmp, (const char *str1, const char *str2), (str1, str2))

// Defines the SDL function itself with C linkage under SDL's own name, so every call in the
// program binds to this definition. The function-local static is initialised once, at the first
// call, and under C++ rules concurrent first calls wait for that one initialisation, so the lookup
// by the stringised name runs once per function. The looked-up address is cast to a pointer with
// exactly the entry's signature. Returning the call's result works for the void entries too, since
// a function returning void may return a void expression.
#define VELMORA_FORWARD(result, name, parameters, arguments)                                       \
  extern "C" result name parameters {                                                             \
    static const auto real = reinterpret_cast<result(*) parameters>(                              \
        platform::LazyLibraryFunction(platform::LazyLibrary::Sdl, #name));                        \
    return real arguments;                                                                        \
  }

// Expands the list once through the forwarder, giving one definition for each entry at global
// scope.
VELMORA_SDL_FUNCTIONS(VELMORA_FORWARD)
