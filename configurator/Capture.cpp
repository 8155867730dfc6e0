#include "configurator/ConfigDialog.h"
#include "engine/input/KeyCodes.h"
#include "platform/Input.h"

namespace {

constexpr uint8_t kKeyboard = 0xFF;
constexpr int kStick = -1;
// A stick counts as pushed past this, either way; exactly at it is centred.
constexpr int32_t kStickThreshold = 500;
constexpr int kCapturedButtons = 16;

}  // namespace

void ConfigDialog::CaptureRound() {
  PollJoysticks();
  PollKeyboard();
  CaptureInput(g_keyboardState, g_padStates.data(), g_padStates.size());
}

void ConfigDialog::CaptureInput(const uint8_t keys[256], const PadState* pads, size_t padCount) {
  // The last press found wins: the highest key, a pad over any key, a later
  // pad over an earlier one, and within a pad a button over the stick.
  bool found = false;
  uint8_t device = 0;
  int code = -2;
  for (int key = 0; key < 256; ++key) {
    if (key == DIK_KANJI) continue;  // the input-method key, never an assignment
    if (keys[key] & 0x80) {
      found = true;
      device = kKeyboard;
      code = key;
    }
  }
  for (size_t pad = 0; pad < padCount; ++pad) {
    const PadState& state = pads[pad];
    if (state.x > kStickThreshold || state.x < -kStickThreshold || state.y > kStickThreshold ||
        state.y < -kStickThreshold) {
      found = true;
      device = static_cast<uint8_t>(pad);
      code = kStick;
    }
    for (int button = 0; button < kCapturedButtons; ++button) {
      if (state.buttons[button] & 0x80) {
        found = true;
        device = static_cast<uint8_t>(pad);
        code = button;
      }
    }
  }
  if (!found) {
    held = false;
    return;
  }
  // Nothing new is taken until everything has been let go.
  if (held) return;

  int sel = selectedSlot;
  int player = sel >= kSlotsPerPlayer ? 1 : 0;
  int firstSlot = player * kSlotsPerPlayer;
  ControllerAssignment& owner = assignment[player];
  // The player's first slot, or a device byte that names nothing, takes the
  // device of the press.
  if (sel == firstSlot || owner.device < -1) owner.device = static_cast<int8_t>(device);
  if (static_cast<uint8_t>(owner.device) != device) {
    // Another device on a later slot: the player starts over on it, with no
    // code left from the old device, from the first slot.
    uint32_t none = device == kKeyboard ? 0 : 0xFFFFFFFFu;
    for (int slot = firstSlot; slot < firstSlot + kSlotsPerPlayer; ++slot)
      binding[slot].SetValue(none, "");
    binding[sel].Uncheck();
    selectedSlot = static_cast<int8_t>(firstSlot);
    owner.device = static_cast<int8_t>(device);
  }

  sel = selectedSlot;
  const SlotBinding& slot = binding[sel];
  bool directionSlot = sel % kSlotsPerPlayer < 4;
  if (device == kKeyboard) {
    slot.SetValue(static_cast<uint32_t>(code), KeyName(static_cast<uint32_t>(code)));
  } else if (directionSlot || code != kStick) {
    slot.SetValue(static_cast<uint32_t>(code), PadText(sel, device, code).c_str());
  } else {
    // A stick is no button: refused, and the selection stays.
    held = true;
    return;
  }
  slot.Uncheck();
  selectedSlot = static_cast<int8_t>((selectedSlot + 1) % kSlotCount);
  binding[selectedSlot].Check();
  held = true;
}
