#include <gtest/gtest.h>

#include <vector>

#include "platform/Input.h"

// The pads as SDL lists and reads them (virtual SDL joysticks, no display),
// through the calls the input layer makes.
namespace {

std::vector<platform::PadInstance> Listed(platform::InputObject* input) {
  std::vector<platform::PadInstance> pads;
  EXPECT_TRUE(platform::EnumeratePads(
      input,
      [](const platform::PadInstance& pad, void* context) {
        static_cast<std::vector<platform::PadInstance>*>(context)->push_back(pad);
        return true;
      },
      &pads));
  return pads;
}

// A pad set up as the input layer sets one up: both axes in -1000..1000.
platform::PadDevice* SetUpPad(platform::InputObject* input, const platform::PadInstance& instance) {
  platform::PadDevice* pad = platform::CreatePad(input, instance);
  if (!pad) return nullptr;
  platform::SetPadFormat(pad);
  platform::SetPadAxisRange(pad, platform::PAD_AXIS_X, -1000, 1000);
  platform::SetPadAxisRange(pad, platform::PAD_AXIS_Y, -1000, 1000);
  platform::AcquirePad(pad);
  return pad;
}

platform::PadState Read(platform::PadDevice* pad) {
  platform::PadState state;
  EXPECT_TRUE(platform::PollPad(pad));
  EXPECT_TRUE(platform::ReadPad(pad, &state));
  return state;
}

class SdlPadTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(platform::TestUseSdlPads(true));
    input_ = platform::CreateInput(nullptr);
    ASSERT_NE(input_, nullptr);
  }
  void TearDown() override {
    for (platform::PadDevice* pad : pads_) platform::ReleasePad(pad);
    platform::ReleaseInput(input_);
    platform::TestUseSdlPads(false);
  }

  platform::InputObject* input_ = nullptr;
  std::vector<platform::PadDevice*> pads_;
};

TEST_F(SdlPadTest, PadsAreListedInOrderAndReadScaledWithButtonsAndNoHat) {
  ASSERT_EQ(platform::TestAddPad({.axes = 2, .buttons = 12, .hats = 0}), 0);
  ASSERT_EQ(platform::TestAddPad({.axes = 4, .buttons = 40, .hats = 2}), 1);
  const std::vector<platform::PadInstance> listed = Listed(input_);
  ASSERT_EQ(listed.size(), 2u);
  EXPECT_EQ(listed[0].index, 0);
  EXPECT_EQ(listed[1].index, 1);
  EXPECT_NE(listed[0].identity, listed[1].identity);

  platform::PadDevice* pad = SetUpPad(input_, listed[1]);
  ASSERT_NE(pad, nullptr);
  pads_.push_back(pad);
  int axes = 0;
  platform::EnumeratePadAxes(
      pad, [](int, void* count) { return ++*static_cast<int*>(count) > 0; }, &axes);
  EXPECT_EQ(axes, 4);

  // trunc(v * 1000 / 32767), within -1000..1000, on x and y alike.
  struct AxisCase {
    int16_t raw;
    int32_t read;
  };
  for (const AxisCase& axis : {AxisCase{32767, 1000}, AxisCase{-32768, -1000},
                               AxisCase{16417, 501}, AxisCase{16416, 500},
                               AxisCase{-33, -1}, AxisCase{32, 0}}) {
    SCOPED_TRACE(axis.raw);
    platform::TestSetPadAxis(1, platform::PAD_AXIS_X, axis.raw);
    platform::TestSetPadAxis(1, platform::PAD_AXIS_Y, axis.raw);
    const platform::PadState state = Read(pad);
    EXPECT_EQ(state.x, axis.read);
    EXPECT_EQ(state.y, axis.read);
  }

  // Buttons 0 to 31 read 0x80 while pressed; the other axes and the hats read 0.
  platform::TestSetPadAxis(1, 2, 32767);
  platform::TestSetPadHat(1, 1, platform::TEST_HAT_DOWN);
  for (int button : {0, 31, 35}) platform::TestSetPadButton(1, button, true);
  const platform::PadState state = Read(pad);
  EXPECT_EQ(state.z, 0);
  EXPECT_EQ(state.hats[1], 0u);
  for (int button = 0; button < 32; ++button)
    EXPECT_EQ(state.buttons[button], button == 0 || button == 31 ? 0x80 : 0) << button;
}

// A pad unplugged in the middle of a frame still reads, released and
// centred; a pad plugged in later is listed by the next enumeration, under an
// identity of its own.
TEST_F(SdlPadTest, AnUnpluggedPadReadsNeutralAndANewOneIsListedNext) {
  ASSERT_EQ(platform::TestAddPad({.axes = 2, .buttons = 16}), 0);
  const std::vector<platform::PadInstance> first = Listed(input_);
  ASSERT_EQ(first.size(), 1u);
  platform::PadDevice* pad = SetUpPad(input_, first[0]);
  ASSERT_NE(pad, nullptr);
  pads_.push_back(pad);
  platform::TestSetPadAxis(0, platform::PAD_AXIS_X, -32768);
  platform::TestSetPadButton(0, 4, true);
  ASSERT_EQ(Read(pad).x, -1000);

  // Gone between the poll and the read of one frame.
  ASSERT_TRUE(platform::PollPad(pad));
  platform::TestUnplugPad(0);
  platform::PadState unplugged;
  ASSERT_TRUE(platform::ReadPad(pad, &unplugged));
  EXPECT_EQ(unplugged.x, 0);
  EXPECT_EQ(unplugged.buttons[4], 0);
  EXPECT_EQ(Read(pad).x, 0);
  EXPECT_TRUE(Listed(input_).empty());

  ASSERT_EQ(platform::TestAddPad({.axes = 2, .buttons = 16}), 1);
  const std::vector<platform::PadInstance> next = Listed(input_);
  ASSERT_EQ(next.size(), 1u);
  EXPECT_EQ(next[0].index, 0);
  EXPECT_NE(next[0].identity, first[0].identity);
}

}  // namespace
