#include "engine/input/DInput.h"

#include <cstring>

#include "platform/Input.h"
#include "platform/MessageBox.h"

const uint32_t kGameKeyboardLevel =
    platform::INPUT_NONEXCLUSIVE | platform::INPUT_FOREGROUND | platform::INPUT_NOWINKEY;

namespace {

int g_holderCount = 0;
void* g_inputInstance = nullptr;

// Storage that is never destroyed. The global controllers' holders release the
// pads from their own destructors at exit, in whatever order the program's
// files were linked, so the lists must still be there then.
template <typename T>
union Lasting {
  T value;
  constexpr Lasting() : value() {}
  ~Lasting() {}
};

constinit Lasting<std::vector<platform::PadDevice*>> g_padDeviceList;
constinit Lasting<std::vector<PadState>> g_padStateList;

}  // namespace

platform::WindowObject* g_inputWindow = nullptr;
platform::InputObject* g_directInput = nullptr;
platform::KeyboardDevice* g_keyboardDevice = nullptr;
uint8_t g_keyboardState[256] = {};
uint8_t g_previousKeyboardState[256] = {};
constinit std::vector<platform::PadDevice*>& g_padDevices = g_padDeviceList.value;
constinit std::vector<PadState>& g_padStates = g_padStateList.value;
uint8_t g_padCount = 0;

DInput::DInput() {
  if (g_holderCount == 0) {
    g_directInput = nullptr;
    g_keyboardDevice = nullptr;
    g_padDevices.clear();
    g_padStates.clear();
  }
  ++g_holderCount;
}

DInput::~DInput() {
  if (--g_holderCount == 0) ReleaseInputDevices();
}

void ReleaseInputDevices() {
  if (g_keyboardDevice != nullptr) {
    platform::UnacquireKeyboard(g_keyboardDevice);
    platform::ReleaseKeyboard(g_keyboardDevice);
    g_keyboardDevice = nullptr;
  }
  for (platform::PadDevice*& pad : g_padDevices) {
    if (pad == nullptr) continue;
    platform::UnacquirePad(pad);
    platform::ReleasePad(pad);
    pad = nullptr;
  }
  g_padDevices.clear();
  g_padStates.clear();
  // The count goes with the lists it counts: a controller must never index a
  // state that is gone.
  g_padCount = 0;
  if (g_directInput != nullptr) {
    platform::ReleaseInput(g_directInput);
    g_directInput = nullptr;
  }
}

void ShowInputError(const char* text) { platform::ShowMessageBox("DInput-Error", text); }

bool DirectInputInit(platform::WindowObject* window, void* instance) {
  g_inputWindow = window;
  g_inputInstance = instance;
  if (g_directInput != nullptr) return true;
  g_directInput = platform::CreateInput(g_inputInstance);
  if (g_directInput == nullptr) {
    ShowInputError("DirectInputオブジェクトの作成に失敗");
    return false;
  }
  return true;
}

bool KeyboardInit(uint32_t cooperativeLevel) {
  if (g_keyboardDevice != nullptr) return true;
  // Without the DirectInput object its own box has been shown already.
  if (g_directInput == nullptr) return false;
  g_keyboardDevice = platform::CreateKeyboard(g_directInput);
  if (g_keyboardDevice == nullptr) {
    ShowInputError("キーボードの初期化に失敗");
    return false;
  }
  if (!platform::SetKeyboardFormat(g_keyboardDevice)) {
    ShowInputError("データフォーマットの設定に失敗");
    return false;
  }
  if (!platform::SetKeyboardCooperativeLevel(g_keyboardDevice, g_inputWindow, cooperativeLevel)) {
    ShowInputError("協調レベルの設定に失敗");
    return false;
  }
  platform::AcquireKeyboard(g_keyboardDevice);
  return true;
}

void PollKeyboard() {
  if (g_keyboardDevice == nullptr) return;
  std::memcpy(g_previousKeyboardState, g_keyboardState, sizeof g_keyboardState);
  if (!platform::ReadKeyboard(g_keyboardDevice, g_keyboardState)) {
    // Lost (the window went to the background): this frame sees no key held.
    platform::AcquireKeyboard(g_keyboardDevice);
    std::memset(g_keyboardState, 0, sizeof g_keyboardState);
  }
}

bool JoystickInit(PadEnumCallback callback) {
  if (g_directInput == nullptr) return true;
  if (!platform::EnumeratePads(g_directInput, callback, nullptr)) {
    ShowInputError("デバイスの列挙に失敗");
    return false;
  }
  g_padCount = static_cast<uint8_t>(g_padDevices.size());
  g_padStates.resize(g_padCount);
  return true;
}

bool EnumJoystickCallback(const platform::PadInstance& pad, void*) {
  if (g_directInput == nullptr) return false;
  g_padDevices.push_back(nullptr);
  platform::PadDevice* device = platform::CreatePad(g_directInput, pad);
  if (device == nullptr) {
    // Pads after this one are not taken either.
    g_padDevices.pop_back();
    return false;
  }
  g_padDevices.back() = device;
  platform::SetPadFormat(device);
  platform::SetPadCooperativeLevel(device, g_inputWindow,
                                   platform::INPUT_EXCLUSIVE | platform::INPUT_FOREGROUND);
  platform::EnumeratePadAxes(device, EnumAxisCallback, nullptr);
  return true;
}

bool EnumAxisCallback(int axis, void*) {
  return platform::SetPadAxisRange(g_padDevices.back(), axis, -1000, 1000);
}

void PollJoysticks() {
  if (g_directInput == nullptr) return;
  for (int pad = 0; pad < g_padCount; ++pad) {
    platform::PadDevice* device = g_padDevices[pad];
    if (device == nullptr) continue;
    if (!platform::PollPad(device)) platform::AcquirePad(device);
    // A failed read keeps the last state.
    PadState read;
    if (platform::ReadPad(device, &read)) g_padStates[pad] = read;
  }
}
