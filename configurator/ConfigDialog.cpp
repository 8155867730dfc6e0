/*
 * Sets up, saves and closes the configuration dialog. Init resets the settings to defaults, lets
 * LoadConfig overlay what the file holds, ties each slot's radio button and text box to one code
 * field of a player's ControllerAssignment, then fills every control and starts the capture timer.
 * SaveConfig reads the controls back into the fields and writes them as one record; OnCommand runs
 * it for OK before Close. ToRecord and FromRecord copy the same fields in each direction, and
 * Close stops the timer and ends the dialog at most once.
 */
#include "configurator/ConfigDialog.h"

#include <cstdio>
#include <utility>

#include "configurator/KeyNames.h"

ConfigDialog* g_configDialog = nullptr;

namespace {

// The code each slot of a player sets, in slot order; the assignment keeps
// its codes in another order (left, right, up, down, ...).
constexpr uint32_t ControllerAssignment::*kSlotFields[kSlotsPerPlayer] = {
    &ControllerAssignment::codeUp, &ControllerAssignment::codeDown,
    &ControllerAssignment::codeLeft, &ControllerAssignment::codeRight,
    &ControllerAssignment::codeA, &ControllerAssignment::codeB,
    &ControllerAssignment::codeC, &ControllerAssignment::codeD,
    &ControllerAssignment::codePause,
};

constexpr int kDirectionSlots = 4;
// Indexed by a slot's position within its player, so the first four follow kSlotFields: slot
// position 2 gives "PAD%d←", the left code.
constexpr const char* kPadDirectionTexts[kDirectionSlots] = {"PAD%d↑", "PAD%d↓", "PAD%d←",
                                                             "PAD%d→"};
constexpr const char* kPadButtonText = "PAD%d-%d";

// Indexed by the difficulty value, 0 to 3.
constexpr int kDifficultyRadios[] = {IDC_EASY, IDC_NORMAL, IDC_HARD, IDC_EXTREME};

}  // namespace

// Must run before SetText, SetValue, Check or Uncheck, which all use the stored dialog, control
// ids and target.
void SlotBinding::Set(platform::DialogHandle owner, int32_t radio, int32_t edit,
                      uint32_t* code) {
  dialog = owner;
  radioId = radio;
  editId = edit;
  target = code;
}

void SlotBinding::SetText(const char* text) const {
  platform::SetDialogItemText(dialog, editId, text);
}

// Writes the code straight into the bound assignment field, so the next ToRecord saves it.
void SlotBinding::SetValue(uint32_t code, const char* text) const {
  *target = code;
  SetText(text);
}

void SlotBinding::Check() const { platform::CheckDialogButton(dialog, radioId, true); }

void SlotBinding::Uncheck() const { platform::CheckDialogButton(dialog, radioId, false); }

ConfigDialog::ConfigDialog(platform::DialogHandle dialogHandle, void* programInstance)
    : dialog(dialogHandle), instance(programInstance) {}

const char* ConfigDialog::KeyName(uint32_t code) {
  // A code past the end of the name table shows as empty text.
  return code < g_keyNames.size() ? g_keyNames[code].data() : "";
}

// Direction slots show only the pad number; other slots show the pad and the button code.
std::string ConfigDialog::PadText(int slot, int pad, uint32_t code) {
  char text[32];
  int input = slot % kSlotsPerPlayer;
  if (input < kDirectionSlots)
    std::snprintf(text, sizeof text, kPadDirectionTexts[input], pad);
  else
    std::snprintf(text, sizeof text, kPadButtonText, pad, static_cast<int>(code));
  return text;
}

// Defaults come first, because LoadConfig starts its record from the current fields and keeps them
// when the read fails.
void ConfigDialog::Init() {
  for (ControllerAssignment& player : assignment) {
    player = ControllerAssignment{};
    // As a byte this is 0xFF, whose high bit makes SetPlayerTexts show key names.
    player.device = -1;  // the keyboard, with no key
  }
  fullBackgrounds = 1;
  transitionKinds = 0;
  fullFrameRate = 1;
  fullScreen = 0;
  color16 = 0;
  juggleMeter = 0;
  resizeTextures = 0;
  bgmVolume = 100;
  seVolume = 100;
  difficulty = 1;

  LoadConfig();

  // Slot divided by kSlotsPerPlayer picks the player, and the remainder picks the field in
  // kSlotFields order.
  for (int slot = 0; slot < kSlotCount; ++slot) {
    ControllerAssignment& player = assignment[slot / kSlotsPerPlayer];
    binding[slot].Set(dialog, kSlotControls[slot].radioId, kSlotControls[slot].editId,
                      &(player.*kSlotFields[slot % kSlotsPerPlayer]));
  }
  selectedSlot = 0;
  // Reads each code through the targets bound just above, so it has to follow that loop.
  SetPlayerTexts(0);
  SetPlayerTexts(1);

  platform::CheckDialogButton(dialog, IDC_SIMPLE_BACKGROUNDS, fullBackgrounds == 0);
  platform::CheckDialogButton(dialog, IDC_HALF_FRAME_RATE, fullFrameRate == 0);
  platform::CheckDialogButton(dialog, IDC_FULLSCREEN, fullScreen != 0);
  platform::CheckDialogButton(dialog, IDC_RESIZE_TEXTURES, resizeTextures != 0);
  platform::CheckDialogButton(dialog, IDC_COLOR16, color16 != 0);
  platform::CheckDialogButton(dialog, IDC_JUGGLE_METER, juggleMeter != 0);
  // Any difficulty past "Hard" shows as "Extreme", and is saved as such.
  platform::CheckDialogButton(dialog, kDifficultyRadios[difficulty < 3 ? difficulty : 3], true);
  // The volumes are signed bytes, brought into 0..100 by the trackbars.
  for (auto [id, volume] :
       {std::pair{IDC_BGM_VOLUME, bgmVolume}, std::pair{IDC_SE_VOLUME, seVolume}}) {
    platform::SetTrackbarRange(dialog, id, 0, 100);
    platform::SetTrackbarPosition(dialog, id, static_cast<int8_t>(volume));
  }
  binding[0].Check();

  // Drives the periodic input capture; Close sets it back to 0.
  platform::SetDialogTimer(dialog, kCapturePeriod);
}

void ConfigDialog::SetPlayerTexts(int player) {
  uint8_t device = static_cast<uint8_t>(assignment[player].device);
  for (int i = 0; i < kSlotsPerPlayer; ++i) {
    int slot = player * kSlotsPerPlayer + i;
    const SlotBinding& slotBinding = binding[slot];
    // Any byte with the high bit set, the keyboard's 0xFF or another negative device, is shown as
    // key names; the others as pad texts.
    if (device & 0x80)
      slotBinding.SetText(KeyName(*slotBinding.target));
    else
      slotBinding.SetText(PadText(slot, device, *slotBinding.target).c_str());
  }
}

void ConfigDialog::OnCommand(uintptr_t wParam, intptr_t) {
  // The low 16 bits carry the control id.
  switch (wParam & 0xFFFF) {
    case IDOK:
      SaveConfig();
      Close();
      break;
    case IDCANCEL:
      Close();
      break;
    default:
      break;
  }
}

void ConfigDialog::UpdateSelectedSlot() {
  // The last checked radio wins; with none checked the selection stays as it was.
  for (int slot = 0; slot < kSlotCount; ++slot)
    if (platform::IsDialogButtonChecked(dialog, binding[slot].RadioId()))
      selectedSlot = static_cast<int8_t>(slot);
}

ConfigRecord ConfigDialog::ToRecord() const {
  ConfigRecord record;
  record.assignment[0] = assignment[0];
  record.assignment[1] = assignment[1];
  record.fullBackgrounds = fullBackgrounds;
  record.transitionKinds = transitionKinds;
  record.fullFrameRate = fullFrameRate;
  record.fullScreen = fullScreen;
  record.resizeTextures = resizeTextures;
  record.color16 = color16;
  record.difficulty = difficulty;
  record.showJuggleMeter = juggleMeter;
  record.bgmVolume = bgmVolume;
  record.seVolume = seVolume;
  return record;
}

void ConfigDialog::FromRecord(const ConfigRecord& record) {
  assignment[0] = record.assignment[0];
  assignment[1] = record.assignment[1];
  fullBackgrounds = record.fullBackgrounds;
  transitionKinds = record.transitionKinds;
  fullFrameRate = record.fullFrameRate;
  fullScreen = record.fullScreen;
  resizeTextures = record.resizeTextures;
  color16 = record.color16;
  difficulty = record.difficulty;
  juggleMeter = record.showJuggleMeter;
  bgmVolume = record.bgmVolume;
  seVolume = record.seVolume;
}

// The file's bytes as they stand; the controls show them by their own rules.
void ConfigDialog::LoadConfig() {
  ConfigRecord record = ToRecord();
  // FromRecord runs only on a successful read, so a missing or unreadable file leaves Init's
  // defaults.
  if (ReadConfigRecord(kConfigFileName, record)) FromRecord(record);
}

void ConfigDialog::SaveConfig() {
  auto checked = [this](int id) { return platform::IsDialogButtonChecked(dialog, id); };
  // These two boxes are inverted: checked means the setting is off, stored as 0.
  fullBackgrounds = checked(IDC_SIMPLE_BACKGROUNDS) ? 0 : 1;
  fullFrameRate = checked(IDC_HALF_FRAME_RATE) ? 0 : 1;
  fullScreen = checked(IDC_FULLSCREEN) ? 1 : 0;
  resizeTextures = checked(IDC_RESIZE_TEXTURES) ? 1 : 0;
  color16 = checked(IDC_COLOR16) ? 1 : 0;
  juggleMeter = checked(IDC_JUGGLE_METER) ? 1 : 0;
  // The trackbars run from 0 to 100, so the position fits a byte.
  bgmVolume = static_cast<uint8_t>(platform::TrackbarPosition(dialog, IDC_BGM_VOLUME));
  seVolume = static_cast<uint8_t>(platform::TrackbarPosition(dialog, IDC_SE_VOLUME));
  // Extreme, or no difficulty radio checked at all, is saved as 3.
  difficulty = 3;
  for (uint8_t level = 0; level < 3; ++level) {
    if (checked(kDifficultyRadios[level])) {
      difficulty = level;
      break;
    }
  }
  // The transition kinds are written back as they were read. A file that
  // cannot be written stays as it was, and nothing is shown.
  WriteConfigRecord(kConfigFileName, ToRecord());
}

void ConfigDialog::Close() {
  // Keeps a second call, say from OK and then Cancel, from ending the dialog twice.
  if (closed_) return;
  closed_ = true;
  platform::SetDialogTimer(dialog, 0);
  platform::EndDialog(dialog, 0);
}
