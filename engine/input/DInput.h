#pragma once
#include <cstdint>
#include <vector>

namespace platform {
struct WindowObject;
struct InputObject;
struct KeyboardDevice;
struct PadDevice;
struct PadInstance;
struct PadState;
}  // namespace platform

// The input layer: one keyboard state of 256 bytes indexed by key code (0x80
// while held) and one state per game pad, polled once per frame. Failures show
// a "DInput-Error" box.
//
// The first holder clears the layer's state; the last one releases every
// device. WinMain holds one, and so does every Controller; since the
// controllers last until the process exits, WinMain's shutdown releases the
// devices itself (ReleaseInputDevices) while the platform still runs.
class DInput {
 public:
  DInput();
  ~DInput();
  DInput(const DInput&) = delete;
  DInput& operator=(const DInput&) = delete;
};

// One pad's state as polled: the platform's 80-byte record (x and y in
// -1000..1000, the other axes, sliders and hats 0, 32 button bytes 0x80 or 0).
using PadState = platform::PadState;

void ShowInputError(const char* text);
bool DirectInputInit(platform::WindowObject* window, void* instance);
// The game shares the keyboard with the desktop; the settings program takes it
// for itself and enumerates its pads through its own callback, which sets each
// pad up through EnumJoystickCallback first.
extern const uint32_t kGameKeyboardLevel;
bool KeyboardInit(uint32_t cooperativeLevel = kGameKeyboardLevel);
void PollKeyboard();
// Called once per attached pad by the enumeration of JoystickInit, and once
// per axis of the newest pad; false stops the enumeration.
bool EnumJoystickCallback(const platform::PadInstance& pad, void* context);
using PadEnumCallback = bool (*)(const platform::PadInstance& pad, void* context);
bool JoystickInit(PadEnumCallback callback = EnumJoystickCallback);
void PollJoysticks();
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
