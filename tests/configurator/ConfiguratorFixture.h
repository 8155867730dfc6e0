#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "configurator/ConfigDialog.h"
#include "configurator/ConfigDialogProc.h"
#include "engine/data/ConfigRecord.h"
#include "engine/input/InputFixture.h"
#include "platform/Dialog.h"
#include "support/TempFolder.h"

// One reading of the keyboard and the pads, as a capture round sees it.
struct Snapshot {
  uint8_t keys[256] = {};
  std::vector<PadState> pads;

  Snapshot& Key(uint8_t code) {
    keys[code] = 0x80;
    return *this;
  }
  Snapshot& Button(size_t pad, int button) {
    Pad(pad).buttons[button] = 0x80;
    return *this;
  }
  Snapshot& Stick(size_t pad, int32_t x, int32_t y) {
    Pad(pad).x = x;
    Pad(pad).y = y;
    return *this;
  }
  PadState& Pad(size_t pad) {
    if (pads.size() <= pad) pads.resize(pad + 1);
    return pads[pad];
  }
};

// The settings dialog opened headless in a fresh folder, as the program opens
// it, with the input layer reset around each test.
class ConfiguratorTest : public ::testing::Test {
 protected:
  void SetUp() override { inputtest::ResetInput(); }
  void TearDown() override {
    CloseDialog();
    inputtest::ResetInput();
  }

  void OpenDialog() {
    CloseDialog();
    dialog_ = platform::CreateDialogBox(kConfigDialogTemplate, ConfigDialogProc, 0);
    ASSERT_NE(dialog_, nullptr);
    ASSERT_NE(g_configDialog, nullptr);
  }
  void CloseDialog() {
    platform::DestroyDialogBox(dialog_);
    dialog_ = nullptr;
    delete g_configDialog;
    g_configDialog = nullptr;
  }

  ConfigDialog& Dialog() const { return *g_configDialog; }
  ControllerAssignment& Player(int player) const { return g_configDialog->assignment[player]; }
  std::string Text(int slot) const {
    return platform::DialogItemText(dialog_, kSlotControls[slot].editId);
  }
  bool Checked(int id) const { return platform::IsDialogButtonChecked(dialog_, id); }
  void Click(int id) const { platform::ClickDialogControl(dialog_, id); }
  void Round(const Snapshot& snapshot) const {
    g_configDialog->CaptureInput(snapshot.keys, snapshot.pads.data(), snapshot.pads.size());
  }
  // Selects a slot with the mouse and lets go of everything, so that the next
  // press is taken.
  void SelectSlot(int radioId) const {
    Click(radioId);
    Round(Snapshot{});
  }

  void WriteConfig(const ConfigRecord& record) const {
    ASSERT_TRUE(WriteConfigRecord(kConfigFileName, record));
  }
  std::vector<uint8_t> ConfigBytes() const { return folder_.Read(kConfigFileName); }

  // The program's own use of the input layer, held for its whole run: the
  // devices that the dialog sets up outlive the dialog's own use.
  DInput programInput_;
  testsupport::TempFolder folder_;
  platform::DialogHandle dialog_ = nullptr;
};
