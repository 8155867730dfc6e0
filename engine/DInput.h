#pragma once
#include <cstdint>

namespace platform {
struct WindowObject;
}

// The input layer: one keyboard state of 256 bytes indexed by key code (0x80
// while held) and one state per game pad, polled once per frame. Failures show
// a "DInput-Error" box.
class DInput {
 public:
  DInput();
  ~DInput();
  DInput(const DInput&) = delete;
  DInput& operator=(const DInput&) = delete;
};

void ShowInputError(const char* text);
bool DirectInputInit(platform::WindowObject* window, void* instance);
bool KeyboardInit();
void PollKeyboard();
bool JoystickInit();
void PollJoysticks();

extern uint8_t g_keyboardState[256];
extern uint8_t g_padCount;
