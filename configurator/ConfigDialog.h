#pragma once
#include <cstddef>
#include <cstdint>
#include <string>

#include "configurator/ConfigDialogTemplate.h"
#include "engine/data/ConfigRecord.h"
#include "engine/input/Controller.h"
#include "engine/input/DInput.h"
#include "platform/Dialog.h"

// One capture slot: its radio button, its edit box and the code it sets.
struct SlotBinding {
  platform::DialogHandle dialog = nullptr;
  int32_t radioId = 0;
  int32_t editId = 0;
  uint32_t* target = nullptr;

  void Set(platform::DialogHandle dialog, int32_t radioId, int32_t editId, uint32_t* target);
  void SetText(const char* text) const;
  void SetValue(uint32_t code, const char* text) const;
  void Check() const;
  void Uncheck() const;
  int32_t RadioId() const { return radioId; }
};

// The state of the settings dialog: both players' assignments, the option
// bytes of "config.ini", the capture slots and the slot that the next press
// goes to. The dialog's loop runs one capture round every 20 ms, so the
// rounds, the commands and the saving never overlap.
class ConfigDialog {
 public:
  ConfigDialog(platform::DialogHandle dialog, void* instance);
  ConfigDialog(const ConfigDialog&) = delete;
  ConfigDialog& operator=(const ConfigDialog&) = delete;

  void Init();
  void OnCommand(uintptr_t wParam, intptr_t lParam);
  void UpdateSelectedSlot();
  void LoadConfig();
  void SaveConfig();
  // Ends the dialog and stops the capture rounds; a second call does nothing.
  void Close();

  // One capture round: polls the pads and the keyboard, then takes what they
  // show.
  void CaptureRound();
  // The round's rules on one reading of the keyboard (256 bytes, 0x80 while
  // held) and of the pads in number order.
  void CaptureInput(const uint8_t keys[256], const PadState* pads, size_t padCount);

  // The key's name; empty for a code past the keyboard's 256, which a damaged
  // file may hold.
  static const char* KeyName(uint32_t code);

  platform::DialogHandle dialog;
  void* instance;
  DInput input;
  ControllerAssignment assignment[2];
  uint8_t fullBackgrounds = 1;
  uint8_t fullFrameRate = 1;
  uint8_t transitionKinds = 0;
  uint8_t fullScreen = 0;
  uint8_t resizeTextures = 0;
  uint8_t color16 = 0;
  uint8_t juggleMeter = 0;
  uint8_t difficulty = 1;
  uint8_t seVolume = 100;
  uint8_t bgmVolume = 100;
  SlotBinding binding[kSlotCount];
  int8_t selectedSlot = 0;
  // Set once a press has been stored or refused; cleared by a round in which
  // nothing at all is pressed, so that one press is taken once.
  bool held = false;

 private:
  void SetPlayerTexts(int player);
  // What a slot of a pad player shows: the arrow of a direction slot, or the
  // pad and the button number of a button slot.
  static std::string PadText(int slot, int pad, uint32_t code);
  ConfigRecord ToRecord() const;
  void FromRecord(const ConfigRecord& record);

  bool closed_ = false;
};

extern ConfigDialog* g_configDialog;

// Capture rounds run this often, in milliseconds.
constexpr uint32_t kCapturePeriod = 20;
