/*
 * Tests the platform input layer against its simulated devices. KeyCodeFromScancode's table is
 * checked key by key and for codes that repeat; the InputDevices fixture resets the simulation and
 * injected faults around each test, and its helper opens a pad the way the game does. Device tests
 * follow the order the layer needs: create, set the data format, set the cooperative level,
 * acquire, then poll or read. The Test* calls press keys, move the focus, and add, drive and
 * unplug pads, and the fault test checks that each named fault point fails its operation once and
 * then lets it work again.
 */
#include <gtest/gtest.h>

#include <map>

#include "platform/Faults.h"
#include "platform/Input.h"

namespace {

// Key positions are SDL scancodes, i.e. USB usage numbers.
struct PositionCase {
  const char* name;
  int scancode;
  uint8_t code;
};

// Extended keys carry the 0x80 bit on top of a set-1 code: right control 0x9D is left control 0x1D
// plus 0x80, and keypad enter 0x9C is Enter 0x1C plus 0x80.
TEST(KeyPositions, GiveTheCodesOfAJapaneseKeyboard) {
  const PositionCase cases[] = {
      // Where the Japanese layout differs from the US one.
      {"grave (half/full width)", 53, 0x94},
      {"equals (circumflex)", 46, 0x90},
      {"left bracket (at sign)", 47, 0x91},
      {"right bracket (left bracket)", 48, 0x1A},
      {"backslash (right bracket)", 49, 0x1B},
      {"non-US hash (right bracket)", 50, 0x1B},
      {"apostrophe (colon)", 52, 0x92},
      {"non-US backslash", 100, 0x56},
      {"international 1 (ro)", 135, 0x73},
      {"international 2 (kana)", 136, 0x70},
      {"international 3 (yen)", 137, 0x7D},
      {"international 4 (convert)", 138, 0x79},
      {"international 5 (no convert)", 139, 0x7B},
      // Set-1 codes of letters, digits, function keys, keypad, modifiers.
      {"A", 4, 0x1E},
      {"G", 10, 0x22},
      {"Q", 20, 0x10},
      {"Z", 29, 0x2C},
      {"1", 30, 0x02},
      {"0", 39, 0x0B},
      {"Enter", 40, 0x1C},
      {"Escape", 41, 0x01},
      {"semicolon", 51, 0x27},
      {"F1", 58, 0x3B},
      {"F10", 67, 0x44},
      {"F11", 68, 0x57},
      {"F12", 69, 0x58},
      {"F13", 104, 0x64},
      {"F15", 106, 0x66},
      {"keypad 7", 95, 0x47},
      {"keypad 0", 98, 0x52},
      {"keypad minus", 86, 0x4A},
      {"left control", 224, 0x1D},
      {"left shift", 225, 0x2A},
      {"left alt", 226, 0x38},
      {"right shift", 229, 0x36},
      // Extended keys.
      {"up", 82, 0xC8},
      {"left", 80, 0xCB},
      {"right", 79, 0xCD},
      {"down", 81, 0xD0},
      {"home", 74, 0xC7},
      {"page up", 75, 0xC9},
      {"end", 77, 0xCF},
      {"page down", 78, 0xD1},
      {"insert", 73, 0xD2},
      {"delete", 76, 0xD3},
      {"right control", 228, 0x9D},
      {"right alt", 230, 0xB8},
      {"keypad enter", 88, 0x9C},
      {"keypad divide", 84, 0xB5},
      {"print screen", 70, 0xB7},
      {"pause", 72, 0xC5},
      {"left GUI", 227, 0xDB},
      {"right GUI", 231, 0xDC},
      {"application", 101, 0xDD},
      // No code: nothing is reported, and nothing is read out of range.
      {"unknown", 0, 0},
      {"F24", 115, 0},
      {"negative", -1, 0},
      {"past the table", 512, 0},
      {"far past the table", 1 << 20, 0},
  };
  // Every case must match, including negative and far too large scancodes, which have to give 0
  // rather than index the table.
  for (const PositionCase& c : cases)
    EXPECT_EQ(platform::KeyCodeFromScancode(c.scancode), c.code) << c.name;
}

// Counts how many scancodes from 0 to 511 give each nonzero code; only 0x1B, from backslash (49)
// and non-US hash (50), may appear twice, so any other code that named two positions would fail
// here.
TEST(KeyPositions, OnlyTheTwoRightBracketPositionsShareACode) {
  std::map<uint8_t, int> positions;
  for (int scancode = 0; scancode < 512; ++scancode) {
    uint8_t code = platform::KeyCodeFromScancode(scancode);
    if (code != 0) ++positions[code];
  }
  for (const auto& [code, count] : positions)
    EXPECT_EQ(count, code == 0x1B ? 2 : 1) << "code " << int(code);
}

class InputDevices : public ::testing::Test {
 protected:
  // The simulation is reset and faults cleared before the input object is made, so each test
  // starts from the same state; an assertion failure here skips the test body.
  void SetUp() override {
    platform::TestResetInput();
    platform::ClearFaults();
    input_ = platform::CreateInput(nullptr);
    ASSERT_NE(input_, nullptr);
  }
  // The object is released first, then faults are cleared and the simulation reset, so a fault a
  // test injected but never triggered does not reach the next test.
  void TearDown() override {
    platform::ReleaseInput(input_);
    platform::ClearFaults();
    platform::TestResetInput();
  }

  // Creates the device of the only attached pad, set up as the game does.
  platform::PadDevice* OpenOnlyPad() {
    // With one pad attached, the callback copies it into found; only CreatePad's result is
    // checked, not those of the set-up calls after it.
    platform::PadInstance found;
    platform::EnumeratePads(
        input_,
        [](const platform::PadInstance& pad, void* context) {
          *static_cast<platform::PadInstance*>(context) = pad;
          return true;
        },
        &found);
    platform::PadDevice* pad = platform::CreatePad(input_, found);
    if (pad == nullptr) return nullptr;
    platform::SetPadFormat(pad);
    // Exclusive and foreground, as the game asks for a pad.
    platform::SetPadCooperativeLevel(pad, nullptr,
                                     platform::INPUT_EXCLUSIVE | platform::INPUT_FOREGROUND);
    // Every axis the pad reports is given the range -1000 to 1000, which the scaling test depends
    // on; each callback returns SetPadAxisRange's result to the enumeration.
    platform::EnumeratePadAxes(
        pad,
        [](int axis, void* context) {
          return platform::SetPadAxisRange(static_cast<platform::PadDevice*>(context), axis, -1000,
                                           1000);
        },
        pad);
    return pad;
  }

  // Made in SetUp and released in TearDown; each test passes it to the device factories.
  platform::InputObject* input_ = nullptr;
};

TEST_F(InputDevices, ForegroundKeyboardIsLostWithTheFocusAndReadsAgainAfterAcquiring) {
  platform::KeyboardDevice* keyboard = platform::CreateKeyboard(input_);
  ASSERT_NE(keyboard, nullptr);
  uint8_t state[256] = {};
  // Acquiring needs the data format to be set first.
  EXPECT_FALSE(platform::AcquireKeyboard(keyboard)) << "no data format yet";
  ASSERT_TRUE(platform::SetKeyboardFormat(keyboard));
  ASSERT_TRUE(platform::SetKeyboardCooperativeLevel(
      keyboard, nullptr,
      platform::INPUT_NONEXCLUSIVE | platform::INPUT_FOREGROUND | platform::INPUT_NOWINKEY));
  // Reading needs the device to be acquired.
  EXPECT_FALSE(platform::ReadKeyboard(keyboard, state)) << "not acquired";
  ASSERT_TRUE(platform::AcquireKeyboard(keyboard));

  // 0x1E is the code of A in the table above; a pressed key reads 0x80 in the state array and
  // every other key 0.
  platform::TestSetKey(0x1E, true);
  ASSERT_TRUE(platform::ReadKeyboard(keyboard, state));
  EXPECT_EQ(state[0x1E], 0x80);
  EXPECT_EQ(state[0x1F], 0);

  // Without the focus a foreground device can neither be read nor acquired.
  platform::TestSetInputFocus(false);
  EXPECT_FALSE(platform::ReadKeyboard(keyboard, state));
  EXPECT_FALSE(platform::AcquireKeyboard(keyboard));
  platform::TestSetInputFocus(true);
  // Lost while away: the read fails until the device is acquired again.
  EXPECT_FALSE(platform::ReadKeyboard(keyboard, state));
  // After re-acquiring, the key still held reads 0x80 again.
  ASSERT_TRUE(platform::AcquireKeyboard(keyboard));
  ASSERT_TRUE(platform::ReadKeyboard(keyboard, state));
  EXPECT_EQ(state[0x1E], 0x80);
  platform::ReleaseKeyboard(keyboard);
}

// A background device stays readable while the focus is elsewhere, and a key pressed meanwhile
// shows.
TEST_F(InputDevices, BackgroundKeyboardKeepsReadingWithoutTheFocus) {
  platform::KeyboardDevice* keyboard = platform::CreateKeyboard(input_);
  ASSERT_TRUE(platform::SetKeyboardFormat(keyboard));
  ASSERT_TRUE(platform::SetKeyboardCooperativeLevel(
      keyboard, nullptr, platform::INPUT_NONEXCLUSIVE | platform::INPUT_BACKGROUND));
  ASSERT_TRUE(platform::AcquireKeyboard(keyboard));
  platform::TestSetInputFocus(false);
  uint8_t state[256] = {};
  platform::TestSetKey(0x39, true);
  ASSERT_TRUE(platform::ReadKeyboard(keyboard, state));
  EXPECT_EQ(state[0x39], 0x80);
  platform::ReleaseKeyboard(keyboard);
}

TEST_F(InputDevices, PadAxesScaleToTheSetRangeAndButtonsReadAs0x80) {
  // Returns the pad's index, which the Test* calls below use to drive it.
  int index = platform::TestAddPad({.axes = 4, .buttons = 40});
  platform::PadDevice* pad = OpenOnlyPad();
  ASSERT_NE(pad, nullptr);
  ASSERT_TRUE(platform::AcquirePad(pad));
  struct AxisCase {
    int16_t raw;
    int32_t value;
  };
  // trunc(v * 1000 / 32767), within +-1000.
  const AxisCase cases[] = {{0, 0},        {1, 0},         {32, 0},        {33, 1},
                            {16384, 500},  {16417, 501},   {-16384, -500}, {-16417, -501},
                            {32767, 1000}, {-32767, -1000}, {-32768, -1000}};
  // Each raw value is set on X and Y, polled, then read. With trunc(v * 1000 / 32767): 16417 gives
  // 501.02 and reads 501; 33 gives 1.007 and reads 1 while 32 gives 0.977 and reads 0; -32768
  // would give -1000.03 and reads -1000.
  for (const AxisCase& c : cases) {
    platform::TestSetPadAxis(index, platform::PAD_AXIS_X, c.raw);
    platform::TestSetPadAxis(index, platform::PAD_AXIS_Y, c.raw);
    platform::PadState state;
    ASSERT_TRUE(platform::PollPad(pad));
    ASSERT_TRUE(platform::ReadPad(pad, &state));
    EXPECT_EQ(state.x, c.value) << c.raw;
    EXPECT_EQ(state.y, c.value) << c.raw;
  }
  // The other axes and the hats are not fed.
  platform::TestSetPadAxis(index, 2, 30000);
  // These buttons are pressed without a PollPad before the read below; button 35 is pressed too,
  // but only entries 0, 1 and 31 are checked.
  platform::TestSetPadButton(index, 0, true);
  platform::TestSetPadButton(index, 31, true);
  platform::TestSetPadButton(index, 35, true);
  platform::PadState state;
  ASSERT_TRUE(platform::ReadPad(pad, &state));
  // Axis 2 was moved to 30000, yet z still reads 0.
  EXPECT_EQ(state.z, 0);
  EXPECT_EQ(state.hats[0], 0u);
  EXPECT_EQ(state.buttons[0], 0x80);
  EXPECT_EQ(state.buttons[1], 0);
  EXPECT_EQ(state.buttons[31], 0x80);
  platform::ReleasePad(pad);
}

TEST_F(InputDevices, UnpluggedPadReadsReleasedAndCentred) {
  int index = platform::TestAddPad();
  platform::PadDevice* pad = OpenOnlyPad();
  ASSERT_TRUE(platform::AcquirePad(pad));
  platform::TestSetPadAxis(index, platform::PAD_AXIS_X, -32768);
  platform::TestSetPadButton(index, 3, true);
  platform::PadState state;
  ASSERT_TRUE(platform::ReadPad(pad, &state));
  // Reading -1000 shows the pad was live before it is unplugged.
  ASSERT_EQ(state.x, -1000);
  platform::TestUnplugPad(index);
  // The read still succeeds once the pad is gone, and reports centred axes and released buttons
  // instead of the last values.
  ASSERT_TRUE(platform::ReadPad(pad, &state));
  EXPECT_EQ(state.x, 0);
  EXPECT_EQ(state.buttons[3], 0);
  platform::ReleasePad(pad);
}

TEST_F(InputDevices, EachFaultPointFailsItsOperation) {
  platform::TestAddPad();
  platform::KeyboardDevice* keyboard = platform::CreateKeyboard(input_);
  platform::PadDevice* pad = OpenOnlyPad();
  ASSERT_NE(keyboard, nullptr);
  ASSERT_NE(pad, nullptr);
  // The keyboard format is set here so the acquire and read cases can succeed; the cooperative
  // level is set by its own case, which comes before them in the array.
  ASSERT_TRUE(platform::SetKeyboardFormat(keyboard));
  uint8_t keys[256];
  platform::PadState padState;
  struct FaultCase {
    const char* point;
    bool (*operation)(platform::InputObject*, platform::KeyboardDevice*, platform::PadDevice*,
                      uint8_t*, platform::PadState*);
  };
  // Each operation returns true on success. The cases run in array order, so the earlier ones
  // leave the devices set up as the later ones need.
  const FaultCase cases[] = {
      {"InputCreate",
       [](platform::InputObject*, platform::KeyboardDevice*, platform::PadDevice*, uint8_t*,
          platform::PadState*) {
         // A second input object is made and released at once, so only its creation is judged.
         platform::InputObject* created = platform::CreateInput(nullptr);
         platform::ReleaseInput(created);
         return created != nullptr;
       }},
      {"KeyboardCreate",
       [](platform::InputObject* in, platform::KeyboardDevice*, platform::PadDevice*, uint8_t*,
          platform::PadState*) {
         platform::KeyboardDevice* created = platform::CreateKeyboard(in);
         platform::ReleaseKeyboard(created);
         return created != nullptr;
       }},
      {"KeyboardFormat",
       [](platform::InputObject*, platform::KeyboardDevice* kb, platform::PadDevice*, uint8_t*,
          platform::PadState*) { return platform::SetKeyboardFormat(kb); }},
      {"KeyboardCooperativeLevel",
       [](platform::InputObject*, platform::KeyboardDevice* kb, platform::PadDevice*, uint8_t*,
          platform::PadState*) {
         return platform::SetKeyboardCooperativeLevel(
             kb, nullptr, platform::INPUT_NONEXCLUSIVE | platform::INPUT_FOREGROUND);
       }},
      {"KeyboardAcquire",
       [](platform::InputObject*, platform::KeyboardDevice* kb, platform::PadDevice*, uint8_t*,
          platform::PadState*) { return platform::AcquireKeyboard(kb); }},
      {"KeyboardRead",
       [](platform::InputObject*, platform::KeyboardDevice* kb, platform::PadDevice*, uint8_t* k,
          platform::PadState*) { return platform::ReadKeyboard(kb, k); }},
      {"PadEnumerate",
       [](platform::InputObject* in, platform::KeyboardDevice*, platform::PadDevice*, uint8_t*,
          platform::PadState*) {
         return platform::EnumeratePads(
             in, [](const platform::PadInstance&, void*) { return true; }, nullptr);
       }},
      {"PadCreate",
       [](platform::InputObject* in, platform::KeyboardDevice*, platform::PadDevice*, uint8_t*,
          platform::PadState*) {
         // The callback copies the pad it is given and returns false; the enumeration's result is
         // not checked, only CreatePad's.
         platform::PadInstance first;
         platform::EnumeratePads(
             in,
             [](const platform::PadInstance& pad, void* context) {
               *static_cast<platform::PadInstance*>(context) = pad;
               return false;
             },
             &first);
         platform::PadDevice* created = platform::CreatePad(in, first);
         platform::ReleasePad(created);
         return created != nullptr;
       }},
      {"PadAxisRange",
       [](platform::InputObject*, platform::KeyboardDevice*, platform::PadDevice* pad, uint8_t*,
          platform::PadState*) { return platform::SetPadAxisRange(pad, 0, -1000, 1000); }},
      {"PadAcquire",
       [](platform::InputObject*, platform::KeyboardDevice*, platform::PadDevice* pad, uint8_t*,
          platform::PadState*) { return platform::AcquirePad(pad); }},
      {"PadPoll",
       [](platform::InputObject*, platform::KeyboardDevice*, platform::PadDevice* pad, uint8_t*,
          platform::PadState*) { return platform::PollPad(pad); }},
      {"PadRead",
       [](platform::InputObject*, platform::KeyboardDevice*, platform::PadDevice* pad, uint8_t*,
          platform::PadState* state) { return platform::ReadPad(pad, state); }},
  };
  for (const FaultCase& c : cases) {
    // Works, fails once under the fault, works again.
    platform::AcquireKeyboard(keyboard);
    platform::AcquirePad(pad);
    EXPECT_TRUE(c.operation(input_, keyboard, pad, keys, &padState)) << c.point;
    // The named point fails the next call only: the case must fail once under the fault and
    // succeed on the call after it.
    platform::InjectFault(c.point);
    EXPECT_FALSE(c.operation(input_, keyboard, pad, keys, &padState)) << c.point;
    EXPECT_TRUE(c.operation(input_, keyboard, pad, keys, &padState)) << c.point;
  }
  platform::ReleasePad(pad);
  platform::ReleaseKeyboard(keyboard);
}

}  // namespace
