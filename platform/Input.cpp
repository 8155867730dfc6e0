/*
 * Implements the keyboard and pad devices over two sources: SDL's keyboard state and joysticks, or
 * a headless back end of globals that tests set. Every device shares InputDevice: it needs its
 * format set before Acquire can succeed, and once acquired its reads check it against a global
 * count of focus losses. Each Acquire records that count, and a foreground device whose recorded
 * count no longer matches is dropped. The test functions change the globals directly, or drive
 * virtual SDL joysticks while g_sdlTestPads is on, so the same read path serves real and test
 * pads.
 */
#include "platform/Input.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <vector>

#include "platform/Faults.h"
#include "platform/Platform.h"

namespace platform {
namespace {

// What a test plugs in: a record the headless back end reads, or with SDL's
// pads a virtual SDL joystick that the test works through a handle of its own.
struct TestPad {
  TestPadSpec spec;
  // Headless pads take it from g_nextTestIdentity; SDL test pads take the joystick's instance ID,
  // which is what enumeration reports for them.
  uint32_t identity = 0;
  // Unplugged pads stay in g_testPads with this false, so the indices of later pads keep their
  // meaning.
  bool attached = true;
  // Only read for headless pads; SDL test pads hold their axes and buttons in the virtual
  // joystick.
  int16_t axes[PAD_AXIS_COUNT] = {};
  bool buttons[32] = {};
  SDL_Joystick* sdl = nullptr;
};

// Constant-initialised so that devices released by static destructors still
// find them.
constinit std::vector<TestPad> g_testPads;
// Never reset, not even by TestResetInput, so a device made for a pad that was cleared away cannot
// find a pad added later.
constinit uint32_t g_nextTestIdentity = 1;
// Indexed by key code, 0x80 while held, copied as is by ReadKeyboard.
constinit uint8_t g_testKeys[256] = {};
constinit bool g_testFocus = true;
// A test takes SDL's pads without a display (TestUseSdlPads).
constinit bool g_sdlTestPads = false;

// Every observed loss of the focus; a foreground device acquired before the
// latest one is lost.
constinit uint64_t g_focusLosses = 0;
// Starts true so the first unfocused observation counts as a loss.
constinit bool g_hadFocus = true;

bool Sdl() { return CurrentBackend() == Backend::Sdl; }
bool SdlPads() { return Sdl() || g_sdlTestPads; }

// The focus of the window the devices were given, as the window module knows
// it. Devices set up without a window (tests) follow the test switch alone.
bool WindowFocused(WindowHandle window) {
  // The test switch overrides everything; with no window, headless counts as focused and SDL asks
  // whether any window has the keyboard focus.
  if (!g_testFocus) return false;
  if (window != nullptr) return WindowHasFocus(window);
  return !Sdl() || SDL_GetKeyboardFocus() != nullptr;
}

// Losses are counted only when observed, here at Acquire, at each read or poll, and at
// TestSetInputFocus; a loss and a regain between two of these go unseen.
bool ObserveFocus(WindowHandle window) {
  bool focused = WindowFocused(window);
  if (g_hadFocus && !focused) ++g_focusLosses;
  g_hadFocus = focused;
  return focused;
}

// Skips unplugged pads, so a device whose pad was unplugged finds nothing and ReadPad returns an
// all-zero state.
TestPad* FindTestPad(uint32_t identity) {
  for (TestPad& pad : g_testPads)
    if (pad.identity == identity && pad.attached) return &pad;
  return nullptr;
}

// The test's pad by number, while it is plugged in.
TestPad* AttachedTestPad(int pad) {
  if (pad < 0 || pad >= static_cast<int>(g_testPads.size())) return nullptr;
  return g_testPads[pad].attached ? &g_testPads[pad] : nullptr;
}

// Finds the virtual device's current index by instance ID to detach it, then closes the test's own
// handle.
void UnplugSdlTestPad(TestPad& pad) {
  const int count = SDL_NumJoysticks();
  for (int index = 0; index < count; ++index)
    if (SDL_JoystickGetDeviceInstanceID(index) == static_cast<SDL_JoystickID>(pad.identity))
      SDL_JoystickDetachVirtual(index);
  SDL_JoystickClose(pad.sdl);
  pad.sdl = nullptr;
}

// Exactly one of each pair must be set; INPUT_NOWINKEY is ignored. INPUT_NONEXCLUSIVE |
// INPUT_FOREGROUND (0x6) passes, INPUT_EXCLUSIVE | INPUT_NONEXCLUSIVE (0x3) fails.
bool ValidLevel(uint32_t flags) {
  bool exclusive = flags & INPUT_EXCLUSIVE, nonExclusive = flags & INPUT_NONEXCLUSIVE;
  bool foreground = flags & INPUT_FOREGROUND, background = flags & INPUT_BACKGROUND;
  return exclusive != nonExclusive && foreground != background;
}

// Scales a raw position (-32768..32767) into the range set for the axis:
// trunc(v * half / 32767), clamped to +-half, around the range's centre.
int32_t ScaleAxis(int16_t raw, int32_t minimum, int32_t maximum) {
  // With the default 0..65535, half is 32767: raw 0 gives 32767, raw 32767 gives 65534, raw -32768
  // gives -32768, clamped to -32767, so 0. With -1000..1000, raw 16384 gives 500.
  int64_t half = (static_cast<int64_t>(maximum) - minimum) / 2;
  int64_t value = static_cast<int64_t>(raw) * half / 32767;
  value = std::clamp(value, -half, half);
  return static_cast<int32_t>(minimum + half + value);
}

}  // namespace

// What the keyboard and the pads share: data format, cooperative level, and
// whether the device is acquired.
struct InputDevice {
  WindowHandle window = nullptr;
  // Background by default, so a device left at this level is never lost through the focus.
  uint32_t level = INPUT_NONEXCLUSIVE | INPUT_BACKGROUND;
  bool formatSet = false;
  bool acquired = false;
  // The value of g_focusLosses when last acquired.
  uint64_t acquiredAt = 0;

  bool Foreground() const { return (level & INPUT_FOREGROUND) != 0; }

  // Acquiring again while acquired renews the snapshot, which brings back a device that was lost.
  bool Acquire() {
    if (!formatSet) return false;
    bool focused = ObserveFocus(window);
    if (Foreground() && !focused) return false;
    acquired = true;
    acquiredAt = g_focusLosses;
    return true;
  }

  // False when the device is not acquired, or was lost since it was.
  bool StillAcquired() {
    ObserveFocus(window);
    // Stays false until the next successful Acquire, even if the focus comes back.
    if (acquired && Foreground() && acquiredAt != g_focusLosses) acquired = false;
    return acquired;
  }
};

struct InputObject {
  void* instance = nullptr;
  // Set only when this object's SDL_InitSubSystem succeeded, so ReleaseInput quits the subsystem
  // only then and SDL's init count stays balanced.
  bool joysticksUp = false;
};

struct KeyboardDevice : InputDevice {};

struct PadDevice : InputDevice {
  PadInstance instance;
  SDL_Joystick* joystick = nullptr;
  // Clamped to 0..PAD_AXIS_COUNT, so it also bounds the range arrays.
  int axisCount = 0;
  // The hardware's own range until the program sets one.
  int32_t rangeMinimum[PAD_AXIS_COUNT] = {0, 0, 0, 0, 0, 0, 0, 0};
  int32_t rangeMaximum[PAD_AXIS_COUNT] = {65535, 65535, 65535, 65535,
                                          65535, 65535, 65535, 65535};
};

InputObject* CreateInput(void* instance) {
  if (FaultTriggered("InputCreate")) return nullptr;
  auto* input = new InputObject;
  input->instance = instance;
  // Headless objects leave SDL untouched.
  if (SdlPads()) input->joysticksUp = SDL_InitSubSystem(SDL_INIT_JOYSTICK) == 0;
  return input;
}

void ReleaseInput(InputObject* input) {
  if (input == nullptr) return;
  if (input->joysticksUp) SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  delete input;
}

KeyboardDevice* CreateKeyboard(InputObject* input) {
  if (input == nullptr || FaultTriggered("KeyboardCreate")) return nullptr;
  return new KeyboardDevice;
}

bool SetKeyboardFormat(KeyboardDevice* keyboard) {
  if (keyboard == nullptr || FaultTriggered("KeyboardFormat")) return false;
  keyboard->formatSet = true;
  return true;
}

bool SetKeyboardCooperativeLevel(KeyboardDevice* keyboard, WindowHandle window, uint32_t flags) {
  if (keyboard == nullptr || !ValidLevel(flags) || FaultTriggered("KeyboardCooperativeLevel"))
    return false;
  // Window and flags change only when the flags pass ValidLevel.
  keyboard->window = window;
  keyboard->level = flags;
  return true;
}

bool AcquireKeyboard(KeyboardDevice* keyboard) {
  if (keyboard == nullptr || FaultTriggered("KeyboardAcquire")) return false;
  return keyboard->Acquire();
}

void UnacquireKeyboard(KeyboardDevice* keyboard) {
  if (keyboard != nullptr) keyboard->acquired = false;
}

bool ReadKeyboard(KeyboardDevice* keyboard, uint8_t state[256]) {
  if (keyboard == nullptr || FaultTriggered("KeyboardRead")) return false;
  // Checked before writing, so a failed read leaves state alone.
  if (!keyboard->StillAcquired()) return false;
  if (!Sdl()) {
    std::memcpy(state, g_testKeys, 256);
    return true;
  }
  std::memset(state, 0, 256);
  int count = 0;
  const Uint8* keys = SDL_GetKeyboardState(&count);
  for (int scancode = 0; scancode < count; ++scancode) {
    if (keys[scancode] == 0) continue;
    // Several scancodes may share one key code; any of them held sets it.
    uint8_t code = KeyCodeFromScancode(scancode);
    if (code != 0) state[code] = 0x80;
  }
  return true;
}

void ReleaseKeyboard(KeyboardDevice* keyboard) { delete keyboard; }

bool EnumeratePads(InputObject* input, PadEnumCallback callback, void* context) {
  if (input == nullptr || FaultTriggered("PadEnumerate")) return false;
  if (!SdlPads()) {
    // Copied first: a callback may not touch the list, but tests may reset it.
    std::vector<PadInstance> attached;
    // Headless indices are positions in g_testPads, so an unplugged pad leaves a gap in the
    // reported indices.
    for (size_t i = 0; i < g_testPads.size(); ++i)
      if (g_testPads[i].attached)
        attached.push_back({static_cast<int>(i), g_testPads[i].identity});
    for (const PadInstance& pad : attached)
      if (!callback(pad, context)) break;
    return true;
  }
  if (!input->joysticksUp) return false;
  int count = SDL_NumJoysticks();
  if (count < 0) return false;
  for (int index = 0; index < count; ++index) {
    PadInstance pad;
    pad.index = index;
    // SDL's indices run 0..count-1; the identity is the instance ID at that index.
    pad.identity = static_cast<uint32_t>(SDL_JoystickGetDeviceInstanceID(index));
    if (!callback(pad, context)) break;
  }
  return true;
}

PadDevice* CreatePad(InputObject* input, const PadInstance& instance) {
  if (input == nullptr || FaultTriggered("PadCreate")) return nullptr;
  int axes = 0;
  SDL_Joystick* joystick = nullptr;
  if (!SdlPads()) {
    // Headless pads are found by identity, not index; an unplugged one cannot be created.
    TestPad* pad = FindTestPad(instance.identity);
    if (pad == nullptr || !pad->spec.creatable) return nullptr;
    axes = pad->spec.axes;
  } else {
    if (!input->joysticksUp) return nullptr;
    // SDL pads are opened by index.
    joystick = SDL_JoystickOpen(instance.index);
    if (joystick == nullptr) return nullptr;
    axes = SDL_JoystickNumAxes(joystick);
  }
  auto* device = new PadDevice;
  device->instance = instance;
  device->joystick = joystick;
  device->axisCount = std::clamp(axes, 0, static_cast<int>(PAD_AXIS_COUNT));
  return device;
}

bool SetPadFormat(PadDevice* pad) {
  if (pad == nullptr) return false;
  pad->formatSet = true;
  return true;
}

bool SetPadCooperativeLevel(PadDevice* pad, WindowHandle window, uint32_t flags) {
  if (pad == nullptr || !ValidLevel(flags)) return false;
  pad->window = window;
  pad->level = flags;
  return true;
}

void EnumeratePadAxes(PadDevice* pad, PadAxisCallback callback, void* context) {
  if (pad == nullptr) return;
  for (int axis = 0; axis < pad->axisCount; ++axis)
    if (!callback(axis, context)) return;
}

bool SetPadAxisRange(PadDevice* pad, int axis, int32_t minimum, int32_t maximum) {
  // The range must be non-empty: 0..0 fails, -1 .. 1 succeeds with half 1.
  if (pad == nullptr || axis < 0 || axis >= pad->axisCount || minimum >= maximum) return false;
  if (FaultTriggered("PadAxisRange")) return false;
  pad->rangeMinimum[axis] = minimum;
  pad->rangeMaximum[axis] = maximum;
  return true;
}

bool PollPad(PadDevice* pad) {
  if (pad == nullptr || FaultTriggered("PadPoll")) return false;
  if (!pad->StillAcquired()) return false;
  // Refreshes the state of all opened SDL joysticks, which ReadPad then reads.
  if (pad->joystick != nullptr) SDL_JoystickUpdate();
  return true;
}

bool AcquirePad(PadDevice* pad) {
  if (pad == nullptr || FaultTriggered("PadAcquire")) return false;
  return pad->Acquire();
}

void UnacquirePad(PadDevice* pad) {
  if (pad != nullptr) pad->acquired = false;
}

bool ReadPad(PadDevice* pad, PadState* state) {
  if (pad == nullptr || FaultTriggered("PadRead")) return false;
  if (!pad->StillAcquired()) return false;
  *state = PadState{};
  // Only x and y are read; axes the pad lacks stay 0.
  int16_t raw[2] = {0, 0};
  if (!SdlPads()) {
    // Unplugged (or reset away): released and centred.
    TestPad* source = FindTestPad(pad->instance.identity);
    if (source == nullptr) return true;
    raw[0] = source->axes[PAD_AXIS_X];
    raw[1] = source->axes[PAD_AXIS_Y];
    for (int button = 0; button < 32; ++button)
      state->buttons[button] = source->buttons[button] ? 0x80 : 0;
  } else {
    // A detached SDL pad reads as the all-zero state.
    if (pad->joystick == nullptr || !SDL_JoystickGetAttached(pad->joystick)) return true;
    for (int axis = 0; axis < 2 && axis < pad->axisCount; ++axis)
      raw[axis] = SDL_JoystickGetAxis(pad->joystick, axis);
    int buttons = std::min(SDL_JoystickNumButtons(pad->joystick), 32);
    for (int button = 0; button < buttons; ++button)
      state->buttons[button] = SDL_JoystickGetButton(pad->joystick, button) ? 0x80 : 0;
  }
  // Only axes the pad has are scaled; x and y stay 0 otherwise.
  if (pad->axisCount > PAD_AXIS_X)
    state->x = ScaleAxis(raw[0], pad->rangeMinimum[PAD_AXIS_X], pad->rangeMaximum[PAD_AXIS_X]);
  if (pad->axisCount > PAD_AXIS_Y)
    state->y = ScaleAxis(raw[1], pad->rangeMinimum[PAD_AXIS_Y], pad->rangeMaximum[PAD_AXIS_Y]);
  return true;
}

void ReleasePad(PadDevice* pad) {
  if (pad == nullptr) return;
  if (pad->joystick != nullptr) SDL_JoystickClose(pad->joystick);
  delete pad;
}

void TestSetKey(uint8_t keyCode, bool held) { g_testKeys[keyCode] = held ? 0x80 : 0; }

void TestReleaseAllKeys() { std::memset(g_testKeys, 0, sizeof g_testKeys); }

int TestAddPad(const TestPadSpec& spec) {
  TestPad pad;
  pad.spec = spec;
  // SDL test pads are virtual joysticks, opened here so the test keeps a handle for setting their
  // axes, buttons and hats.
  if (g_sdlTestPads) {
    SDL_VirtualJoystickDesc description{};
    description.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    description.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    description.naxes = static_cast<Uint16>(spec.axes);
    description.nbuttons = static_cast<Uint16>(spec.buttons);
    description.nhats = static_cast<Uint16>(spec.hats);
    description.name = "test pad";
    const int index = SDL_JoystickAttachVirtualEx(&description);
    pad.sdl = index < 0 ? nullptr : SDL_JoystickOpen(index);
    // On failure nothing is added, and -1 is returned.
    if (!pad.sdl) return -1;
    pad.identity = static_cast<uint32_t>(SDL_JoystickInstanceID(pad.sdl));
  } else {
    pad.identity = g_nextTestIdentity++;
  }
  // The returned index is the position in g_testPads, which the TestSetPad functions take.
  g_testPads.push_back(pad);
  return static_cast<int>(g_testPads.size()) - 1;
}

void TestSetPadAxis(int pad, int axis, int16_t value) {
  TestPad* target = AttachedTestPad(pad);
  // Axes beyond the spec or beyond PAD_AXIS_COUNT are ignored.
  if (!target || axis < 0 || axis >= std::min(target->spec.axes, static_cast<int>(PAD_AXIS_COUNT)))
    return;
  if (target->sdl)
    SDL_JoystickSetVirtualAxis(target->sdl, axis, value);
  else
    target->axes[axis] = value;
}

void TestSetPadButton(int pad, int button, bool pressed) {
  TestPad* target = AttachedTestPad(pad);
  if (!target || button < 0 || button >= std::min(target->spec.buttons, 32)) return;
  if (target->sdl)
    SDL_JoystickSetVirtualButton(target->sdl, button, pressed ? SDL_PRESSED : SDL_RELEASED);
  else
    target->buttons[button] = pressed;
}

static_assert(TEST_HAT_UP == SDL_HAT_UP && TEST_HAT_RIGHT == SDL_HAT_RIGHT &&
              TEST_HAT_DOWN == SDL_HAT_DOWN && TEST_HAT_LEFT == SDL_HAT_LEFT);

void TestSetPadHat(int pad, int hat, uint8_t position) {
  TestPad* target = AttachedTestPad(pad);
  // Headless pads have no hats, so only SDL test pads accept this.
  if (target && target->sdl && hat >= 0 && hat < target->spec.hats)
    SDL_JoystickSetVirtualHat(target->sdl, hat, position);
}

void TestUnplugPad(int pad) {
  TestPad* target = AttachedTestPad(pad);
  if (!target) return;
  if (target->sdl) UnplugSdlTestPad(*target);
  // Kept in the list, marked unplugged, so the other indices stay valid.
  target->attached = false;
}

bool TestUseSdlPads(bool on) {
  // Switching to the current mode changes nothing; a real switch first resets every key, pad and
  // the focus.
  if (on == g_sdlTestPads) return true;
  TestResetInput();
  if (on) {
    // SDL's events come up with its joysticks: they must leave the
    // termination signals to the window module.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (SDL_InitSubSystem(SDL_INIT_JOYSTICK) != 0) return false;
  } else {
    SDL_QuitSubSystem(SDL_INIT_JOYSTICK);
  }
  g_sdlTestPads = on;
  return true;
}

void TestSetInputFocus(bool focused) {
  g_testFocus = focused;
  // Observed at once, so turning the focus off counts as a loss right now and every foreground
  // device is lost.
  ObserveFocus(nullptr);
}

void TestResetInput() {
  TestReleaseAllKeys();
  for (TestPad& pad : g_testPads)
    if (pad.sdl) UnplugSdlTestPad(pad);
  // g_nextTestIdentity keeps counting, so identities are not reused.
  g_testPads.clear();
  TestSetInputFocus(true);
}

}  // namespace platform
