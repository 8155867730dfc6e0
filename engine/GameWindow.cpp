/*
 * Passes a non-null window to the platform's DestroyWindow; a null window does nothing.
 */
#include "engine/GameWindow.h"

#include "platform/Window.h"

void DestroyGameWindow(platform::WindowObject* window) {
  if (window != nullptr) platform::DestroyWindow(window);
}
