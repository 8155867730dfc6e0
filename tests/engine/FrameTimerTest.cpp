#include <gtest/gtest.h>

#include <memory>

#include "engine/FrameTimer.h"
#include "platform/Event.h"

namespace {

// Long enough that the thread never wakes by itself while a test looks.
constexpr int kQuietPeriod = 600000;
constexpr uint32_t kSafetyTimeout = 10000;

// Two client variables, as the main loop holds its frame event; the test keeps
// its own copies of the handles to close them after a variable is cleared.
class FrameTimerTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_FALSE(FrameTimerRunning());
    g_frameEvents.clear();
    first_ = owned_[0] = platform::CreateEvent(false, false);
    second_ = owned_[1] = platform::CreateEvent(false, false);
  }
  void TearDown() override {
    g_frameEvents.clear();
    for (platform::EventHandle event : owned_) platform::CloseEvent(event);
    SetFramePeriod(16);
  }
  platform::EventHandle first_ = nullptr;
  platform::EventHandle second_ = nullptr;
  platform::EventHandle owned_[2] = {};
};

TEST_F(FrameTimerTest, PassSignalsRegisteredEventsAndDropsClearedOnes) {
  RegisterFrameEvent(&first_);
  RegisterFrameEvent(&first_);  // the same variable keeps one entry
  RegisterFrameEvent(&second_);
  ASSERT_EQ(g_frameEvents.size(), 2u);

  SignalFrameEvents();
  SignalFrameEvents();  // a frame that overran two periods wakes once, not twice
  EXPECT_TRUE(platform::WaitForEvent(first_, 0));
  EXPECT_FALSE(platform::WaitForEvent(first_, 0));
  EXPECT_TRUE(platform::WaitForEvent(second_, 0));

  ClearFrameEvent(&first_);
  EXPECT_EQ(first_, nullptr);
  SignalFrameEvents();
  EXPECT_FALSE(platform::WaitForEvent(owned_[0], 0));
  EXPECT_TRUE(platform::WaitForEvent(second_, 0));
  ASSERT_EQ(g_frameEvents.size(), 1u);
  EXPECT_EQ(g_frameEvents.front(), &second_);
}

TEST_F(FrameTimerTest, PeriodIsNeverNegative) {
  SetFramePeriod(-5);
  EXPECT_EQ(g_framePeriod.load(), 0);
  SetFramePeriod(8);
  EXPECT_EQ(g_framePeriod.load(), 8);
  {
    FrameTimer timer(-1);
    EXPECT_EQ(g_framePeriod.load(), 0);
    FrameTimer second(kQuietPeriod);  // only the first holder sets the period
    EXPECT_EQ(g_framePeriod.load(), 0);
    SetFramePeriod(kQuietPeriod);
  }
}

TEST_F(FrameTimerTest, LastHolderStopsTheThreadAndReleasesEveryWaiter) {
  auto first = std::make_unique<FrameTimer>(kQuietPeriod);
  auto second = std::make_unique<FrameTimer>(16);
  EXPECT_EQ(g_framePeriod.load(), kQuietPeriod);
  RegisterFrameEvent(&first_);
  RegisterFrameEvent(&second_);
  ClearFrameEvent(&second_);

  second.reset();
  EXPECT_TRUE(FrameTimerRunning());
  EXPECT_FALSE(platform::WaitForEvent(first_, 0));

  first.reset();
  EXPECT_FALSE(FrameTimerRunning());
  EXPECT_TRUE(platform::WaitForEvent(first_, 0));  // no waiter stays blocked
  EXPECT_FALSE(platform::WaitForEvent(owned_[1], 0));
  EXPECT_TRUE(g_frameEvents.empty());
}

TEST_F(FrameTimerTest, BriefHolderLeavesTheTimerAsItFoundIt) {
  StartFrameTimerBriefly();
  EXPECT_FALSE(FrameTimerRunning());
  {
    FrameTimer running(kQuietPeriod);
    StartFrameTimerBriefly();
    EXPECT_TRUE(FrameTimerRunning());
    EXPECT_EQ(g_framePeriod.load(), kQuietPeriod);
  }
  EXPECT_FALSE(FrameTimerRunning());
}

TEST_F(FrameTimerTest, ThreadSignalsEveryPassAtPeriodZero) {
  FrameTimer timer(0);
  RegisterFrameEvent(&first_);
  EXPECT_TRUE(platform::WaitForEvent(first_, kSafetyTimeout));
  EXPECT_TRUE(platform::WaitForEvent(first_, kSafetyTimeout));
  ClearFrameEvent(&first_);
}

}  // namespace
