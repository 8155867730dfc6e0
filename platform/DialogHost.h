#pragma once
#include <memory>

#include "platform/DialogState.h"

struct SDL_Renderer;

// Draws a dialog into its window with the immediate-mode toolkit over SDL's
// renderer and hands what the mouse did to the dialog's controls. One host at
// a time: the toolkit's back ends keep their state per process.
namespace platform {

class DialogHost {
 public:
  // Null when the dialog has no window on the display, or another host is open.
  static std::unique_ptr<DialogHost> Open(DialogObject& dialog);
  ~DialogHost();
  DialogHost(const DialogHost&) = delete;
  DialogHost& operator=(const DialogHost&) = delete;

  // One frame: every control drawn from its state, then the clicks and drags
  // of that frame carried out.
  void DrawFrame();

 private:
  DialogHost(DialogObject& dialog, SDL_Renderer* renderer) : dialog_(dialog), renderer_(renderer) {}

  DialogObject& dialog_;
  SDL_Renderer* renderer_;
};

}  // namespace platform
