#pragma once
#include <cstdint>

// What a menu acts on this frame: first presses only, from either player,
// with no repeat while held.
struct MenuPresses {
  int8_t horizontal = 0;  // -1 left, +1 right
  int8_t vertical = 0;    // -1 up, +1 down
  int8_t confirm = 0;     // button A
  int8_t cancel = 0;      // button B, or while Escape is held
};

// The input step of both players, then this frame's presses. When the two
// players press opposite directions, up and left win.
MenuPresses ReadMenuPresses();
