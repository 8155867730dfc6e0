/*
 * Builds the dialog's control list at compile time, along with the template that carries it, its
 * title, its font and a size of 279 by 235 units. The list holds the six frames first, then each
 * slot's radio button and edit box, then the other 18 controls.
 */
#include "configurator/ConfigDialogTemplate.h"

#include <array>

namespace {

using platform::ControlKind;
using platform::DialogControl;

// One row of a player's slots: the radio's caption and width, and its height
// on the dialog. A player's edit boxes stand 35 units right of the radios.
struct SlotRow {
  const char* caption;
  int width;
  int y;
};

// The rows follow the order of a player's slots in kSlotControls, from up to pause, and both
// players share them.
constexpr SlotRow kSlotRows[kSlotsPerPlayer] = {
    {"UP", 30, 27}, {"DOWN", 35, 47}, {"LEFT", 30, 67}, {"RIGHT", 35, 87}, {"A", 30, 115},
    {"B", 30, 135}, {"C", 30, 155},   {"D", 30, 175},   {"Pause", 35, 200},
};
constexpr int kPlayerRadioX[2] = {15, 95};

constexpr DialogControl kOtherControls[] = {
    {ControlKind::GroupBox, 0, "Button configuration", 5, 5, 165, 225},
    {ControlKind::GroupBox, 0, "1P", 10, 15, 75, 210},
    {ControlKind::GroupBox, 0, "2P", 90, 15, 75, 210},
    {ControlKind::GroupBox, 0, "Difficulty", 175, 5, 100, 45},
    {ControlKind::GroupBox, 0, "BGM volume", 175, 145, 100, 30},
    {ControlKind::GroupBox, 0, "SFX volume", 175, 175, 100, 30},
    {ControlKind::RadioButton, IDC_EASY, "Easy", 185, 15, 35, 15, platform::CONTROL_GROUP},
    {ControlKind::RadioButton, IDC_NORMAL, "Normal", 230, 15, 35, 15},
    {ControlKind::RadioButton, IDC_HARD, "Hard", 185, 30, 35, 15},
    {ControlKind::RadioButton, IDC_EXTREME, "Extreme", 230, 30, 35, 15},
    {ControlKind::CheckBox, IDC_FULLSCREEN, "Fullscreen", 180, 55, 80, 15, platform::CONTROL_GROUP},
    {ControlKind::CheckBox, IDC_SIMPLE_BACKGROUNDS, "Simple backgrounds", 180, 71, 80, 15},
    {ControlKind::CheckBox, IDC_HALF_FRAME_RATE, "1/2 frame rate", 180, 86, 80, 15},
    {ControlKind::CheckBox, IDC_COLOR16, "16bit color", 180, 101, 70, 15},
    {ControlKind::CheckBox, IDC_RESIZE_TEXTURES, "Resize textures", 180, 116, 95, 15},
    {ControlKind::CheckBox, IDC_JUGGLE_METER, "Display juggle meter", 180, 131, 80, 15},
    {ControlKind::Trackbar, IDC_BGM_VOLUME, "", 190, 155, 65, 15},
    {ControlKind::Static, 0, "Min", 180, 161, 10, 8},
    {ControlKind::Static, 0, "Max", 255, 161, 15, 8},
    {ControlKind::Trackbar, IDC_SE_VOLUME, "", 190, 185, 65, 15},
    {ControlKind::Static, 0, "Min", 180, 191, 10, 8},
    {ControlKind::Static, 0, "Max", 255, 191, 15, 8},
    {ControlKind::PushButton, IDOK, "OK", 175, 215, 45, 14, platform::CONTROL_DEFAULT},
    {ControlKind::PushButton, IDCANCEL, "Cancel", 230, 215, 45, 14},
};

// The first six entries of kOtherControls are the frames, and the copying splits the list at this
// count. An added frame must sit among those first entries and raise this count.
constexpr size_t kGroupBoxCount = 6;
// The 24 other controls plus a radio and an edit box for each of the 18 slots make 60.
constexpr size_t kControlCount = std::size(kOtherControls) + 2 * kSlotCount;

// The frames first, so that the controls inside draw over them; then the
// slots as one group of radio buttons from player 1's up on.
constexpr std::array<DialogControl, kControlCount> BuildControls() {
  std::array<DialogControl, kControlCount> controls{};
  size_t next = 0;
  for (size_t i = 0; i < kGroupBoxCount; ++i) controls[next++] = kOtherControls[i];
  for (int slot = 0; slot < kSlotCount; ++slot) {
    // For example, slot 13 takes row 13 % 9 = 4, which is A at y 115, and column 13 / 9 = 1, which
    // is x 95. So IDC_P2_A sits at x 95 and its edit box at x 130.
    const SlotRow& row = kSlotRows[slot % kSlotsPerPlayer];
    int x = kPlayerRadioX[slot / kSlotsPerPlayer];
    // Only slot 0 starts a group, so all 18 slot radios form one group. That group ends at the
    // Easy radio, which starts the next one.
    controls[next++] = {ControlKind::RadioButton, kSlotControls[slot].radioId, row.caption, x,
                        row.y, row.width, 15, slot == 0 ? platform::CONTROL_GROUP : 0u};
    controls[next++] = {ControlKind::Edit, kSlotControls[slot].editId, "", x + 35, row.y, 30, 15};
  }
  // Copying resumes after the frames, so the difficulty radios, checkboxes, trackbars, labels and
  // buttons follow the slots.
  for (size_t i = kGroupBoxCount; i < std::size(kOtherControls); ++i)
    controls[next++] = kOtherControls[i];
  return controls;
}

constexpr std::array<DialogControl, kControlCount> kControls = BuildControls();

}  // namespace

const platform::DialogTemplate kConfigDialogTemplate = {
    "Zyxo configuration", "Arial", 279, 235, kControls.data(), kControls.size(),
};
