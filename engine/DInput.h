#pragma once
#include <cstdint>
#include <vector>

namespace platform {
struct WindowObject;
struct InputObject;
struct KeyboardDevice;
struct PadDevice;
struct PadInstance;
}  // namespace platform

// The input layer: one keyboard state of 256 bytes indexed by key code (0x80
// while held) and one state per game pad, polled once per frame. Failures show
// a "DInput-Error" box.
//
// The first holder clears the layer's state; the last one releases every
// device. WinMain holds one, and so does every Controller.
class DInput {
 public:
  DInput();
  ~DInput();
  DInput(const DInput&) = delete;
  DInput& operator=(const DInput&) = delete;
};

// One pad's state as polled: six axes (x and y in -1000..1000, the others 0),
// two sliders, four hats, then 32 button bytes (0x80 pressed, 0 released).
struct PadState {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  int32_t rx = 0;
  int32_t ry = 0;
  int32_t rz = 0;
  int32_t sliders[2] = {0, 0};
  uint32_t hats[4] = {0, 0, 0, 0};
  uint8_t buttons[32] = {};
};
static_assert(sizeof(PadState) == 80, "one pad state is 80 bytes");

void ShowInputError(const char* text);
bool DirectInputInit(platform::WindowObject* window, void* instance);
bool KeyboardInit();
void PollKeyboard();
bool JoystickInit();
void PollJoysticks();
// Called once per attached pad by the enumeration of JoystickInit, and once
// per axis of the newest pad; false stops the enumeration.
bool EnumJoystickCallback(const platform::PadInstance& pad, void* context);
bool EnumAxisCallback(int axis, void* context);
// What the last holder does: releases the devices and the DirectInput object
// and empties the pad lists. Tests also call it to start from nothing.
void ReleaseInputDevices();

extern platform::WindowObject* g_inputWindow;
extern platform::InputObject* g_directInput;
extern platform::KeyboardDevice* g_keyboardDevice;
extern uint8_t g_keyboardState[256];
// The keyboard state of the poll before the latest one (for keys that act
// once per press).
extern uint8_t g_previousKeyboardState[256];
extern std::vector<platform::PadDevice*>& g_padDevices;  // a pad's number is its index
extern std::vector<PadState>& g_padStates;               // one per pad, same order
extern uint8_t g_padCount;
