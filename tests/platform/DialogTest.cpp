/*
 * Tests a dialog built from a fixed template, whose procedure records each message and wParam it
 * receives into a global list. The fixture clears that list and creates a fresh dialog before each
 * test, so creation's own message is always record 0, and destroys it afterwards. Tests drive
 * controls through the platform calls and then compare the check states, trackbar positions,
 * texts, redraw requests or recorded messages with what the system's dialogs would give. The loop
 * test also uses a global tick count, through which the procedure ends the dialog with result 7.
 */
#include <gtest/gtest.h>

#include <iterator>
#include <utility>
#include <vector>

#include "platform/Dialog.h"
#include "platform/DialogState.h"

namespace {

using platform::ControlKind;

// Consecutive ids from 10, so kLabel is 18; no control has 999, which the tests use as an id that
// matches nothing.
enum : int { kUp = 10, kDown, kLeft, kEasy, kHard, kSwitch, kVolume, kOk, kLabel };

// Two groups of radio buttons with a check box between, as a dialog lays
// them out: each group runs from its first control to the next group.
constexpr platform::DialogControl kControls[] = {
    {ControlKind::GroupBox, 0, "Frame", 0, 0, 100, 100},
    {ControlKind::RadioButton, kUp, "Up", 5, 5, 30, 15, platform::CONTROL_GROUP},
    {ControlKind::Edit, kLabel, "", 40, 5, 30, 15},
    {ControlKind::RadioButton, kDown, "Down", 5, 20, 30, 15},
    {ControlKind::RadioButton, kLeft, "Left", 5, 35, 30, 15},
    {ControlKind::RadioButton, kEasy, "Easy", 5, 50, 30, 15, platform::CONTROL_GROUP},
    {ControlKind::RadioButton, kHard, "Hard", 40, 50, 30, 15},
    {ControlKind::CheckBox, kSwitch, "Switch", 5, 65, 60, 15, platform::CONTROL_GROUP},
    {ControlKind::Trackbar, kVolume, "", 5, 80, 60, 15},
    {ControlKind::PushButton, kOk, "OK", 70, 80, 25, 14, platform::CONTROL_DEFAULT},
};
// The control count comes from std::size, so a control added to kControls needs no other change
// here.
constexpr platform::DialogTemplate kTemplate = {"Test", "Arial", 100, 100, kControls,
                                                std::size(kControls)};

// lParam is not kept; only the message and wParam are compared.
struct Received {
  uint32_t message;
  uintptr_t wParam;
};
std::vector<Received> g_received;
// Left at 0, the first tick takes it to -1 and later ones further down, so a tick sent outside the
// loop test never ends the dialog.
int g_timerTicksToEnd = 0;

intptr_t RecordingProc(platform::DialogHandle dialog, uint32_t message, uintptr_t wParam,
                       intptr_t) {
  g_received.push_back({message, wParam});
  // The tick that brings the count to exactly zero ends the dialog with 7, the value RunDialogBox
  // must then return.
  if (message == platform::WM_TIMER && --g_timerTicksToEnd == 0) platform::EndDialog(dialog, 7);
  return 0;
}

class DialogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Cleared before creation so that WM_INITDIALOG, sent while the dialog is created, is the
    // first record.
    g_received.clear();
    dialog_ = platform::CreateDialogBox(kTemplate, RecordingProc, 0);
    ASSERT_NE(dialog_, nullptr);
  }
  void TearDown() override { platform::DestroyDialogBox(dialog_); }
  bool Checked(int id) const { return platform::IsDialogButtonChecked(dialog_, id); }

  platform::DialogHandle dialog_ = nullptr;
};

TEST_F(DialogTest, ClicksWorkControlsAsTheSystemDoesAndReportTheirIds) {
  ASSERT_EQ(g_received.size(), 1u);
  EXPECT_EQ(g_received[0].message, platform::WM_INITDIALOG);
  // One button checked in each group, so a click can be seen to clear only its own group.
  platform::CheckDialogButton(dialog_, kEasy, true);
  platform::CheckDialogButton(dialog_, kUp, true);

  platform::ClickDialogControl(dialog_, kLeft);  // clears its own group only
  EXPECT_FALSE(Checked(kUp));
  EXPECT_TRUE(Checked(kLeft));
  EXPECT_TRUE(Checked(kEasy));
  platform::ClickDialogControl(dialog_, kHard);
  EXPECT_FALSE(Checked(kEasy));
  EXPECT_TRUE(Checked(kLeft));
  platform::ClickDialogControl(dialog_, kSwitch);
  EXPECT_TRUE(Checked(kSwitch));
  platform::ClickDialogControl(dialog_, kSwitch);
  EXPECT_FALSE(Checked(kSwitch));
  // A push button reports its id like the buttons before it.
  platform::ClickDialogControl(dialog_, kOk);
  platform::ClickDialogControl(dialog_, kLabel);  // an edit box gives no command
  platform::ClickDialogControl(dialog_, 999);
  // Reported as WM_SYSCOMMAND with SC_CLOSE in wParam, not as a WM_COMMAND.
  platform::PressDialogCloseButton(dialog_);

  std::vector<std::pair<uint32_t, uintptr_t>> got;
  // Starts at 1 to skip WM_INITDIALOG.
  for (size_t i = 1; i < g_received.size(); ++i)
    got.emplace_back(g_received[i].message, g_received[i].wParam);
  // CheckDialogButton adds nothing here, nor do the edit box and the unknown id, so only the
  // clicks that work a button and the close are listed.
  const std::vector<std::pair<uint32_t, uintptr_t>> expected = {
      {platform::WM_COMMAND, kLeft},   {platform::WM_COMMAND, kHard},
      {platform::WM_COMMAND, kSwitch}, {platform::WM_COMMAND, kSwitch},
      {platform::WM_COMMAND, kOk},     {platform::WM_SYSCOMMAND, platform::SC_CLOSE},
  };
  EXPECT_EQ(got, expected);
}

TEST_F(DialogTest, TrackbarsStayInTheirRangeAndTextsKeepTheirBytes) {
  EXPECT_EQ(platform::TrackbarPosition(dialog_, kVolume), 0);
  platform::SetTrackbarRange(dialog_, kVolume, 0, 100);
  // Clamped into 0..100: -56 gives 0, and the drag to 140 gives 100.
  platform::SetTrackbarPosition(dialog_, kVolume, -56);
  EXPECT_EQ(platform::TrackbarPosition(dialog_, kVolume), 0);
  platform::DragTrackbar(dialog_, kVolume, 140);
  EXPECT_EQ(platform::TrackbarPosition(dialog_, kVolume), 100);
  // Narrowing the range pulls the current 100 down to the new end, 50.
  platform::SetTrackbarRange(dialog_, kVolume, 0, 50);
  EXPECT_EQ(platform::TrackbarPosition(dialog_, kVolume), 50);

  // The bytes above 0x7F must come back exactly as set.
  platform::SetDialogItemText(dialog_, kLabel, "PAD0\x81\xAA");
  EXPECT_EQ(platform::DialogItemText(dialog_, kLabel), "PAD0\x81\xAA");
  EXPECT_EQ(platform::DialogItemText(dialog_, 999), "");
}

// An idle dialog is not drawn again: only a change of a control (by the
// program, its timer or a click) asks for frames; setting what is already
// there does not.
TEST_F(DialogTest, OnlyAChangeAsksForADrawing) {
  // A known state for every case to start from, so each case's act either changes it or repeats
  // it.
  platform::SetTrackbarRange(dialog_, kVolume, 0, 100);
  platform::SetDialogItemText(dialog_, kLabel, "PAD0");
  platform::CheckDialogButton(dialog_, kUp, true);
  platform::SetTrackbarPosition(dialog_, kVolume, 40);
  const struct {
    const char* what;
    void (*act)(platform::DialogHandle);
    bool drawn;
  } cases[] = {
      {"the same text", [](auto d) { platform::SetDialogItemText(d, kLabel, "PAD0"); }, false},
      {"another text", [](auto d) { platform::SetDialogItemText(d, kLabel, "PAD1"); }, true},
      {"the same check", [](auto d) { platform::CheckDialogButton(d, kUp, true); }, false},
      {"a check cleared", [](auto d) { platform::CheckDialogButton(d, kUp, false); }, true},
      {"the same position", [](auto d) { platform::SetTrackbarPosition(d, kVolume, 40); }, false},
      {"a position past the end, where it is", [](auto d) { platform::SetTrackbarPosition(d, kVolume, 140); }, true},
      {"still past the end", [](auto d) { platform::SetTrackbarPosition(d, kVolume, 150); }, false},
      {"a click on a check box", [](auto d) { platform::ClickDialogControl(d, kSwitch); }, true},
      {"a push button", [](auto d) { platform::ClickDialogControl(d, kOk); }, false},
      {"a timer tick that changes nothing", [](auto d) { platform::SendDialogMessage(d, platform::WM_TIMER, 1, 0); }, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // Zeroed so that only this case's act can ask for frames.
    dialog_->redrawFrames = 0;  // as after the frames it asked for
    c.act(dialog_);
    EXPECT_EQ(dialog_->redrawFrames > 0, c.drawn);
  }
}

TEST_F(DialogTest, LoopRunsTheTimerUntilTheDialogEnds) {
  g_timerTicksToEnd = 3;
  platform::SetDialogTimer(dialog_, 1);
  // Three ticks pass through RecordingProc; the third ends the dialog with 7.
  EXPECT_EQ(platform::RunDialogBox(dialog_), 7);
  EXPECT_TRUE(platform::DialogEnded(dialog_));
  int ticks = 0;
  for (const Received& received : g_received) ticks += received.message == platform::WM_TIMER;
  // Exactly three shows the loop stops ticking once the dialog has ended.
  EXPECT_EQ(ticks, 3);
}

}  // namespace
