#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "platform/Dialog.h"

// What a dialog holds, shared by its loop and the code that draws it.
namespace platform {

struct ControlState {
  bool checked = false;
  std::string text;      // code page 932, as set
  std::string textUtf8;  // as drawn
  int minimum = 0;
  int maximum = 100;
  int position = 0;
};

struct DialogObject {
  DialogTemplate dialogTemplate{};
  DialogProc procedure = nullptr;
  WindowHandle window = nullptr;
  std::string captionUtf8;
  std::vector<std::string> controlCaptionsUtf8;  // one per control of the template
  std::vector<ControlState> controls;            // the same order
  bool ended = false;
  intptr_t result = 0;
  uint32_t timerPeriod = 0;
  uint32_t nextTimer = 0;
  // Frames still to draw: the picture is drawn again only after a control
  // changed, or the mouse or the window system asked; a few frames, so that
  // the toolkit settles a press and its release. An idle dialog draws none.
  int redrawFrames = kRedrawFrames;
  static constexpr int kRedrawFrames = 3;

  void Redraw() { redrawFrames = kRedrawFrames; }

  // The control of that id, or -1 (id 0 is never addressed).
  int IndexOf(int id) const;
};

}  // namespace platform
