#pragma once
#include <cstdint>

#include "engine/input/DInput.h"

// One player's keys or pad: the 40-byte block stored twice in "config.ini".
struct ControllerAssignment {
  int8_t device = -1;  // negative: the keyboard; 0..127: a pad number
  uint8_t reserved[3] = {0, 0, 0};
  uint32_t codeLeft = 0;
  uint32_t codeRight = 0;
  uint32_t codeUp = 0;
  uint32_t codeDown = 0;
  uint32_t codeA = 0;
  uint32_t codeB = 0;
  uint32_t codeC = 0;
  uint32_t codeD = 0;
  uint32_t codePause = 0;
};
static_assert(sizeof(ControllerAssignment) == 40, "the settings file stores 40 bytes per player");

// Per-frame hold counters of one player: -n / +n for the stick axes, n for the
// buttons, 0 when released.
class Controller {
 public:
  Controller();
  ~Controller();

  void SetAssignment(const ControllerAssignment* assignment);
  void Update();
  // One frame of the stick and button counters from what is held (Update's
  // step, also fed from a replay's recorded input); the pause counter stays.
  void Advance(bool left, bool right, bool up, bool down, bool a, bool b, bool c, bool d);
  bool IsKeyDown(uint8_t keyCode) const;
  void ClearCounters();

  ControllerAssignment assignment;
  int32_t stickX = 0;
  int32_t stickY = 0;
  int32_t buttonA = 0;
  int32_t buttonB = 0;
  int32_t buttonC = 0;
  int32_t buttonD = 0;
  int32_t buttonPause = 0;

 private:
  DInput holder_;
};

extern Controller g_controllers[2];
