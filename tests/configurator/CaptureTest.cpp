/*
 * Tests how the configurator dialog turns key, pad-button and stick presses into the two players'
 * slot codes and texts. Each test opens the dialog through the fixture and feeds it input, either
 * as snapshots passed to Round or by setting keys and pads on the platform and sending timer
 * messages. The tests cover which press wins when several are down, that a held press is taken
 * once, that a stick is refused on a button slot, the wrap from the last slot to the first, a
 * change of device resetting a player, and reads while focus is lost or devices failed to start.
 */
#include <gtest/gtest.h>

#include <array>

#include "configurator/ConfiguratorFixture.h"
#include "engine/input/KeyCodes.h"
#include "platform/Input.h"
#include "platform/MessageBox.h"

namespace {

// Device byte of the keyboard: an assignment's device of -1, read as uint8_t, compares equal to
// 0xFF.
constexpr uint8_t kKeyboard = 0xFF;
// Code that the tests expect in a slot filled by a stick direction rather than a button, and in
// the slots of a player whose device has just changed to a pad.
constexpr uint32_t kNoButton = 0xFFFFFFFFu;
// The codes of a player's slots in slot order: up, down, left, right, A, B,
// C, D, pause.
using SlotCodes = std::array<uint32_t, 9>;

// Gathers the nine codes in slot order, so a whole player can be compared with a single EXPECT_EQ.
SlotCodes Codes(const ControllerAssignment& a) {
  return {a.codeUp, a.codeDown, a.codeLeft, a.codeRight, a.codeA,
          a.codeB,  a.codeC,    a.codeD,    a.codePause};
}

// Builds a keyboard assignment (device -1) from nine codes in slot order; all other fields keep
// their defaults.
ControllerAssignment Keyboard(const SlotCodes& codes) {
  ControllerAssignment a;
  a.device = -1;
  a.codeUp = codes[0];
  a.codeDown = codes[1];
  a.codeLeft = codes[2];
  a.codeRight = codes[3];
  a.codeA = codes[4];
  a.codeB = codes[5];
  a.codeC = codes[6];
  a.codeD = codes[7];
  a.codePause = codes[8];
  return a;
}

// The last code, 0x39, fills the pause slot; the dialog shows it as "Space", as the later test on
// player 2's pause expects.
const SlotCodes kPlayer1Keys = {DIK_Y, DIK_N, DIK_G, DIK_J, DIK_Q, DIK_W, DIK_E, DIK_D, 0x39};

using Capture = ConfiguratorTest;

// Each case runs one round on player 1's up slot. A taken press moves the selection to slot 1,
// while a refused press leaves slot 0 selected and the device as the keyboard. The stick cases
// show the threshold: 500 in either direction is not taken, but 501 is.
TEST_F(Capture, TheLastPressFoundIsTaken) {
  struct Case {
    const char* what;
    Snapshot input;
    bool taken;
    uint8_t device;
    uint32_t code;
    const char* text;
  };
  const Case cases[] = {
      {"two keys: the higher code", Snapshot().Key(0x1C).Key(0x1E), true, kKeyboard, 0x1E, "A"},
      {"a key and a pad button: the pad", Snapshot().Key(0x1E).Button(0, 2), true, 0, 2,
       "PAD0\x81\xAA"},
      {"two pads: the later one", Snapshot().Button(0, 5).Stick(1, 0, 900), true, 1, kNoButton,
       "PAD1\x81\xAA"},
      {"stick and buttons of one pad: the highest button",
       Snapshot().Stick(0, -900, 0).Button(0, 3).Button(0, 1), true, 0, 3, "PAD0\x81\xAA"},
      {"buttons past 15 are not looked at", Snapshot().Button(0, 16), false, 0, 0, ""},
      {"the input-method key is never taken", Snapshot().Key(DIK_KANJI), false, 0, 0, ""},
      {"nor does it hide a lower key", Snapshot().Key(DIK_KANJI).Key(0x10), true, kKeyboard,
       0x10, "Q"},
      {"stick right at 500", Snapshot().Stick(0, 500, 0), false, 0, 0, ""},
      {"stick up at -500", Snapshot().Stick(0, 0, -500), false, 0, 0, ""},
      {"stick right at 501", Snapshot().Stick(0, 501, 0), true, 0, kNoButton, "PAD0\x81\xAA"},
      {"stick down at 501", Snapshot().Stick(0, 0, 501), true, 0, kNoButton, "PAD0\x81\xAA"},
      {"stick left at -501", Snapshot().Stick(0, -501, 0), true, 0, kNoButton, "PAD0\x81\xAA"},
  };
  OpenDialog();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Resets player 1 and the up text so that no case sees the one before it; a refused press must
    // therefore leave the assignment at its default, which reads as the keyboard.
    Player(0) = ControllerAssignment{};
    platform::SetDialogItemText(dialog_, IDC_P1_UP_TEXT, "");
    SelectSlot(IDC_P1_UP);
    Round(c.input);
    EXPECT_EQ(Dialog().selectedSlot, c.taken ? 1 : 0);
    EXPECT_EQ(static_cast<uint8_t>(Player(0).device), c.taken ? c.device : kKeyboard);
    EXPECT_EQ(Player(0).codeUp, c.code);
    EXPECT_EQ(Text(0), c.text);
  }
}

// 0x1E is taken on the first round only, and 0x30 pressed beside it is ignored. Only after a round
// with nothing down does 0x30 land in the down slot, and the selection moves on to slot 2.
TEST_F(Capture, APressHeldIsTakenOnceAndTheNextAfterAllIsLetGo) {
  OpenDialog();
  Round(Snapshot().Key(0x1E));
  Round(Snapshot().Key(0x1E));
  Round(Snapshot().Key(0x1E).Key(0x30));  // a second key while the first is held
  EXPECT_EQ(Player(0).codeUp, 0x1Eu);
  EXPECT_EQ(Player(0).codeDown, 0u);
  EXPECT_EQ(Dialog().selectedSlot, 1);
  EXPECT_TRUE(Checked(IDC_P1_DOWN));
  EXPECT_FALSE(Checked(IDC_P1_UP));

  Round(Snapshot());
  Round(Snapshot().Key(0x30));
  EXPECT_EQ(Player(0).codeDown, 0x30u);
  EXPECT_EQ(Text(1), "B");
  EXPECT_EQ(Dialog().selectedSlot, 2);
}

// A stick on the A slot (index 4) leaves the selection, code and text as they were. A button is
// not taken either while the stick is still held, so an empty round has to come first.
TEST_F(Capture, AStickIsRefusedOnAButtonSlotAndMustBeLetGo) {
  OpenDialog();
  Round(Snapshot().Button(0, 1));  // player 1 now plays on pad 0
  ASSERT_EQ(Player(0).device, 0);

  SelectSlot(IDC_P1_A);
  Round(Snapshot().Stick(0, 0, -800));
  EXPECT_EQ(Dialog().selectedSlot, 4);
  EXPECT_EQ(Player(0).codeA, 0u);
  EXPECT_EQ(Text(4), "");
  Round(Snapshot().Stick(0, 0, -800).Button(0, 2));  // not taken before the stick is let go
  EXPECT_EQ(Player(0).codeA, 0u);
  Round(Snapshot());
  Round(Snapshot().Button(0, 2));
  EXPECT_EQ(Player(0).codeA, 2u);
  EXPECT_EQ(Text(4), "PAD0-2");
  EXPECT_EQ(Dialog().selectedSlot, 5);

  // A direction slot takes the stick itself.
  SelectSlot(IDC_P1_LEFT);
  // The left slot takes the stick as kNoButton; its text ends differently from the up slot's stick
  // text.
  Round(Snapshot().Stick(0, -800, 0));
  EXPECT_EQ(Player(0).codeLeft, kNoButton);
  EXPECT_EQ(Text(2), "PAD0\x81\xA9");
}

TEST_F(Capture, AfterPlayer2sPauseComesPlayer1sUp) {
  OpenDialog();
  SelectSlot(IDC_P2_PAUSE);
  // Slots are numbered across both players, 0 to 8 for player 1 and 9 to 17 for player 2, so 17 is
  // player 2's pause and the next selection wraps to 0.
  ASSERT_EQ(Dialog().selectedSlot, 17);
  Round(Snapshot().Key(0x39));
  EXPECT_EQ(Player(1).codePause, 0x39u);
  EXPECT_EQ(Text(17), "Space");
  EXPECT_EQ(Dialog().selectedSlot, 0);
  EXPECT_TRUE(Checked(IDC_P1_UP));
  EXPECT_FALSE(Checked(IDC_P2_PAUSE));
}

TEST_F(Capture, AnotherDeviceOnALaterSlotStartsThePlayerOver) {
  ConfigRecord record;
  record.assignment[0] = Keyboard(kPlayer1Keys);
  record.assignment[1] = Keyboard({1, 2, 3, 4, 5, 6, 7, 8, 9});
  WriteConfig(record);

  // Keyboard to pad: every old key goes with its text.
  OpenDialog();
  SelectSlot(IDC_P1_A);
  // Traced: pad button 3 pressed on slot A (index 4) turns player 1 into pad 0. The 3 goes into up
  // (index 0), not into A, and every other slot becomes kNoButton with empty text. Player 2's
  // codes stay unchanged.
  Round(Snapshot().Button(0, 3));
  EXPECT_EQ(Player(0).device, 0);
  EXPECT_EQ(Codes(Player(0)), (SlotCodes{3, kNoButton, kNoButton, kNoButton, kNoButton,
                                         kNoButton, kNoButton, kNoButton, kNoButton}));
  EXPECT_EQ(Text(0), "PAD0\x81\xAA");
  for (int slot = 1; slot < 9; ++slot) EXPECT_EQ(Text(slot), "") << slot;
  EXPECT_EQ(Dialog().selectedSlot, 1);
  EXPECT_TRUE(Checked(IDC_P1_DOWN));
  EXPECT_FALSE(Checked(IDC_P1_A));
  EXPECT_EQ(Codes(Player(1)), (SlotCodes{1, 2, 3, 4, 5, 6, 7, 8, 9}));

  // And back: no code is left.
  SelectSlot(IDC_P1_B);
  // Back on the keyboard, Q likewise goes into up and the other eight codes become 0.
  Round(Snapshot().Key(DIK_Q));
  EXPECT_EQ(Player(0).device, -1);
  EXPECT_EQ(Codes(Player(0)), (SlotCodes{DIK_Q, 0, 0, 0, 0, 0, 0, 0, 0}));
  EXPECT_EQ(Text(0), "Q");
  EXPECT_EQ(Dialog().selectedSlot, 1);
}

TEST_F(Capture, TheFirstSlotAndAnUnknownDeviceTakeTheNewDeviceAsItIs) {
  ConfigRecord record;
  record.assignment[0] = Keyboard(kPlayer1Keys);
  record.assignment[1] = Keyboard(kPlayer1Keys);
  // With a device byte that names no device, the player is switched to the new device without its
  // other codes being cleared.
  record.assignment[1].device = static_cast<int8_t>(0x90);  // names no device
  WriteConfig(record);
  OpenDialog();

  // On the first slot a pad only changes the device; the other slots keep
  // their codes and texts until they are captured again.
  Round(Snapshot().Button(0, 3));
  EXPECT_EQ(Player(0).device, 0);
  EXPECT_EQ(Player(0).codeUp, 3u);
  EXPECT_EQ(Player(0).codeB, DIK_W);
  EXPECT_EQ(Text(5), "W");
  EXPECT_EQ(Dialog().selectedSlot, 1);

  SelectSlot(IDC_P2_LEFT);
  Round(Snapshot().Key(0x1E));
  EXPECT_EQ(Player(1).device, -1);
  EXPECT_EQ(Player(1).codeLeft, 0x1Eu);
  EXPECT_EQ(Player(1).codeB, DIK_W);
  EXPECT_EQ(Dialog().selectedSlot, 12);
}

// The timer's rounds read the keys and pads through the game's input layer:
// the same key codes, the same pad numbers, nothing while the dialog is in
// the background.
TEST_F(Capture, TimerRoundsReadTheGamesInputLayer) {
  // Two pads are added so that pad number 1 exists for the button press below.
  platform::TestAddPad();
  platform::TestAddPad();
  OpenDialog();
  auto tick = [this] { platform::SendDialogMessage(dialog_, platform::WM_TIMER, 1, 0); };

  platform::TestSetKey(0x25, true);
  tick();
  EXPECT_EQ(Player(0).codeUp, 0x25u);
  EXPECT_EQ(Text(0), "K");
  platform::TestSetKey(0x25, false);
  tick();
  platform::TestSetPadButton(1, 4, true);
  tick();
  EXPECT_EQ(Player(0).device, 1);
  EXPECT_EQ(Player(0).codeUp, 4u);
  platform::TestSetPadButton(1, 4, false);
  tick();

  // A key held while the dialog is out of focus is not taken. After focus returns, the first timer
  // read is empty and the second takes 0x30, moving player 1 back to the keyboard.
  platform::TestSetInputFocus(false);
  platform::TestSetKey(0x30, true);
  tick();
  tick();
  EXPECT_EQ(Dialog().selectedSlot, 1);
  platform::TestSetInputFocus(true);
  tick();  // the first reading after the focus returns is empty
  EXPECT_EQ(Dialog().selectedSlot, 1);
  tick();
  EXPECT_EQ(Player(0).device, -1);
  EXPECT_EQ(Player(0).codeUp, 0x30u);
}

TEST_F(Capture, DevicesThatFailToSetUpShowTheirBoxAndTheDialogOpensAllTheSame) {
  platform::TestAddPad();
  // The failed keyboard causes the only message box; the pad still counts as one device, even
  // though it cannot be acquired.
  platform::InjectFault("KeyboardCreate");
  platform::InjectFault("PadAcquire", -1);  // never acquired while the dialog opens
  OpenDialog();
  ASSERT_EQ(platform::ShownMessages().size(), 1u);
  EXPECT_EQ(platform::ShownMessages()[0].caption, "DInput-Error");
  EXPECT_EQ(platform::ShownMessages()[0].text, "キーボードの初期化に失敗");
  EXPECT_EQ(g_padCount, 1);
  platform::ClearFaults();

  // After the faults are cleared, a key press is still not taken, while the pad button that
  // follows is captured into the up slot.
  platform::TestSetKey(0x1E, true);
  platform::SendDialogMessage(dialog_, platform::WM_TIMER, 1, 0);
  EXPECT_EQ(Dialog().selectedSlot, 0);
  platform::TestSetKey(0x1E, false);
  platform::TestSetPadButton(0, 6, true);
  platform::SendDialogMessage(dialog_, platform::WM_TIMER, 1, 0);
  EXPECT_EQ(Player(0).codeUp, 6u);
}

}  // namespace
