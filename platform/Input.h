#pragma once
#include <cstdint>

#include "platform/Window.h"

// Keyboard and game pads. One input object owns the devices; the keyboard reads
// as 256 bytes indexed by key code (0x80 while held, else 0), a pad as a
// PadState. A device set to the foreground level is lost whenever the window
// does not have the focus: its reads fail until it is acquired again, and
// acquiring succeeds only while the window has the focus.
//
// The SDL back end reads SDL's keyboard state through one table of key
// positions and SDL's raw joysticks, enumerated in SDL's order. Headless, the
// keys and pads are whatever a test sets below. The focus is the window's
// (platform/Window.h); a test can also take it away below.
//
// Fault points: "InputCreate", "KeyboardCreate", "KeyboardFormat",
// "KeyboardCooperativeLevel", "KeyboardAcquire", "KeyboardRead", "PadEnumerate",
// "PadCreate", "PadAxisRange", "PadPoll", "PadAcquire", "PadRead".
namespace platform {

struct InputObject;
struct KeyboardDevice;
struct PadDevice;

// Cooperative-level flags of a device.
enum : uint32_t {
  INPUT_EXCLUSIVE = 0x1,
  INPUT_NONEXCLUSIVE = 0x2,
  INPUT_FOREGROUND = 0x4,
  INPUT_BACKGROUND = 0x8,
  INPUT_NOWINKEY = 0x10,  // accepted; the system keys stay with the desktop
};

// The 80-byte state of a pad: six axes, two sliders, four hats, 32 buttons.
// Only x and y are fed (scaled to the axis range); the others read 0.
struct PadState {
  int32_t x = 0;
  int32_t y = 0;
  int32_t z = 0;
  int32_t rx = 0;
  int32_t ry = 0;
  int32_t rz = 0;
  int32_t sliders[2] = {0, 0};
  uint32_t hats[4] = {0, 0, 0, 0};
  uint8_t buttons[32] = {};  // 0x80 while pressed
};
static_assert(sizeof(PadState) == 80, "pads are read into 80-byte records");

// Axis numbers in the order of PadState's fields.
enum : int {
  PAD_AXIS_X = 0,
  PAD_AXIS_Y = 1,
  PAD_AXIS_COUNT = 8,  // x, y, z, rx, ry, rz, two sliders
};

// One attached pad as the enumeration reports it.
struct PadInstance {
  int index = 0;       // position in the platform's own order
  uint32_t identity = 0;  // tells a pad from one plugged in later at the same index
};

using PadEnumCallback = bool (*)(const PadInstance& pad, void* context);  // false stops
using PadAxisCallback = bool (*)(int axis, void* context);                 // false stops

// The instance handle is only remembered, as the program passes one.
InputObject* CreateInput(void* instance);
// The object and its devices are released before Shutdown, while the back end
// that made them still runs.
void ReleaseInput(InputObject* input);

KeyboardDevice* CreateKeyboard(InputObject* input);
bool SetKeyboardFormat(KeyboardDevice* keyboard);
bool SetKeyboardCooperativeLevel(KeyboardDevice* keyboard, WindowHandle window, uint32_t flags);
bool AcquireKeyboard(KeyboardDevice* keyboard);
void UnacquireKeyboard(KeyboardDevice* keyboard);
// Fails (and leaves `state` alone) while the device is not acquired or was lost.
bool ReadKeyboard(KeyboardDevice* keyboard, uint8_t state[256]);
void ReleaseKeyboard(KeyboardDevice* keyboard);

// Calls back once per attached pad, in the platform's order, until the callback
// returns false. False when the pads cannot be listed.
bool EnumeratePads(InputObject* input, PadEnumCallback callback, void* context);
PadDevice* CreatePad(InputObject* input, const PadInstance& pad);
bool SetPadFormat(PadDevice* pad);
bool SetPadCooperativeLevel(PadDevice* pad, WindowHandle window, uint32_t flags);
// Calls back once per axis the pad has (PAD_AXIS_ numbers) until it returns false.
void EnumeratePadAxes(PadDevice* pad, PadAxisCallback callback, void* context);
bool SetPadAxisRange(PadDevice* pad, int axis, int32_t minimum, int32_t maximum);
bool PollPad(PadDevice* pad);
bool AcquirePad(PadDevice* pad);
void UnacquirePad(PadDevice* pad);
// Fails (and leaves `state` alone) while the device is not acquired or was lost.
// A pad that was unplugged reads released and centred.
bool ReadPad(PadDevice* pad, PadState* state);
void ReleasePad(PadDevice* pad);

// The key code of a physical key position (an SDL scancode, that is a USB
// usage number), as a Japanese 106/109-key keyboard reports that position;
// 0 for a position without one. Shared by the game and the settings program.
uint8_t KeyCodeFromScancode(int scancode);

// Headless back end, for tests: keys by key code, pads, focus.
void TestSetKey(uint8_t keyCode, bool held);
void TestReleaseAllKeys();
struct TestPadSpec {
  int axes = 2;
  int buttons = 32;
  int hats = 1;
  bool creatable = true;  // false: creating its device fails (headless pads only)
};
// Plugs a pad in; it is listed by the next enumeration. Returns its index
// (-1 when SDL refuses it).
int TestAddPad(const TestPadSpec& spec = {});
// Raw axis position as the hardware gives it, -32768..32767.
void TestSetPadAxis(int pad, int axis, int16_t value);
void TestSetPadButton(int pad, int button, bool pressed);
// A hat's position: bits that combine, 0 centred. The headless pads have no
// hats.
enum : uint8_t { TEST_HAT_UP = 1, TEST_HAT_RIGHT = 2, TEST_HAT_DOWN = 4, TEST_HAT_LEFT = 8 };
void TestSetPadHat(int pad, int hat, uint8_t position);
void TestUnplugPad(int pad);
// On: the pads of every later input object are SDL's own, without a display
// (its joystick subsystem alone), and the pads above are virtual SDL
// joysticks: the test drives the very code that reads a real pad. Off: back
// to the headless pads. Either way every test pad is unplugged first. False
// when SDL's joysticks cannot start.
bool TestUseSdlPads(bool on);
// Off: no window has the focus, whatever the window module says, and every
// foreground device is lost at once.
void TestSetInputFocus(bool focused);
// No keys, no pads, focus on.
void TestResetInput();

}  // namespace platform
