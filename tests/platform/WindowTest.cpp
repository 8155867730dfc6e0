#include <gtest/gtest.h>

#include <vector>

#include "platform/Faults.h"
#include "platform/Window.h"

namespace {

struct Seen {
  platform::WindowHandle window;
  uint32_t message;
  uintptr_t wParam;
};
std::vector<Seen> g_seen;

intptr_t RecordingProc(platform::WindowHandle window, uint32_t message, uintptr_t wParam,
                       intptr_t lParam) {
  g_seen.push_back({window, message, wParam});
  if (message == platform::WM_DESTROY) {
    platform::PostQuitMessage(0);
    return 0;
  }
  return platform::DefWindowProc(window, message, wParam, lParam);
}

intptr_t RefusingProc(platform::WindowHandle window, uint32_t message, uintptr_t wParam, intptr_t) {
  g_seen.push_back({window, message, wParam});
  return message == platform::WM_CREATE ? -1 : 0;
}

// Runs the message loop of the game until WM_QUIT or an empty queue; true
// when WM_QUIT ended it.
bool DrainMessages() {
  platform::Message message;
  while (platform::PeekMessage(&message)) {
    if (!platform::GetMessage(&message)) return true;
    platform::DispatchMessage(&message);
  }
  return false;
}

class WindowTest : public ::testing::Test {
 protected:
  void SetUp() override {
    DrainMessages();
    platform::ClearFaults();
    g_seen.clear();
    ASSERT_TRUE(platform::RegisterWindowClass("test window", RecordingProc));
  }
  void TearDown() override {
    platform::ClearFaults();
    DrainMessages();
  }
};

std::vector<uint32_t> MessagesSeen() {
  std::vector<uint32_t> messages;
  for (const Seen& seen : g_seen) messages.push_back(seen.message);
  return messages;
}

TEST_F(WindowTest, CloseFromTheWindowManagerEndsTheLoopThroughDestroy) {
  platform::WindowHandle window = platform::CreateMainWindow("test window", "title", 640, 480);
  ASSERT_NE(window, nullptr);
  // WM_CREATE arrives before the window is handed back.
  ASSERT_EQ(MessagesSeen(), std::vector<uint32_t>{platform::WM_CREATE});
  EXPECT_EQ(g_seen[0].window, window);

  platform::ShowWindow(window);
  EXPECT_TRUE(platform::WindowHasFocus(window));
  platform::PostMessage(window, platform::WM_CLOSE, 0, 0);
  platform::PostMessage(window, platform::WM_CLOSE, 0, 0);  // dropped with the window

  platform::Message peeked;
  ASSERT_TRUE(platform::PeekMessage(&peeked));
  platform::Message again;
  ASSERT_TRUE(platform::PeekMessage(&again));  // peeking leaves the message queued
  EXPECT_EQ(peeked.message, again.message);

  EXPECT_TRUE(DrainMessages());
  EXPECT_EQ(MessagesSeen(), (std::vector<uint32_t>{platform::WM_CREATE, platform::WM_ACTIVATEAPP,
                                                   platform::WM_CLOSE, platform::WM_DESTROY}));
  EXPECT_EQ(g_seen[1].wParam, 1u);
  // The handle is dead: it is refused, not followed.
  EXPECT_FALSE(platform::DestroyWindow(window));
  EXPECT_FALSE(platform::WindowHasFocus(window));
  EXPECT_FALSE(platform::PeekMessage(nullptr));
}

TEST_F(WindowTest, QuitCarriesTheExitCodeAndEndsGetMessage) {
  platform::PostQuitMessage(3);
  platform::Message message;
  EXPECT_FALSE(platform::GetMessage(&message));
  EXPECT_EQ(message.message, platform::WM_QUIT);
  EXPECT_EQ(message.wParam, 3u);
}

TEST_F(WindowTest, FocusChangesArriveAsActivateMessages) {
  platform::WindowHandle window = platform::CreateMainWindow("test window", "title", 640, 480);
  ASSERT_NE(window, nullptr);
  EXPECT_FALSE(platform::WindowHasFocus(window));
  platform::ShowWindow(window);
  platform::SetWindowFocus(window, false);
  platform::SetWindowFocus(window, false);  // no change, no message
  EXPECT_FALSE(platform::WindowHasFocus(window));
  platform::SetWindowFocus(window, true);
  DrainMessages();
  ASSERT_EQ(g_seen.size(), 4u);
  EXPECT_EQ(g_seen[1].message, platform::WM_ACTIVATEAPP);
  EXPECT_EQ(g_seen[1].wParam, 1u);
  EXPECT_EQ(g_seen[2].wParam, 0u);
  EXPECT_EQ(g_seen[3].wParam, 1u);
  EXPECT_TRUE(platform::WindowHasFocus(window));
  EXPECT_TRUE(platform::DestroyWindow(window));
}

TEST_F(WindowTest, FullScreenIsAStateOfTheSameWindow) {
  platform::WindowHandle window = platform::CreateMainWindow("test window", "title", 640, 480);
  ASSERT_NE(window, nullptr);
  EXPECT_EQ(platform::NativeWindow(window), nullptr);  // headless: no window system object
  EXPECT_FALSE(platform::IsWindowFullScreen(window));
  platform::SetWindowFullScreen(window, true);
  EXPECT_TRUE(platform::IsWindowFullScreen(window));
  platform::SetWindowFullScreen(window, false);
  EXPECT_FALSE(platform::IsWindowFullScreen(window));
  EXPECT_TRUE(platform::DestroyWindow(window));
}

TEST_F(WindowTest, CreationCanFailOrBeRefused) {
  EXPECT_EQ(platform::CreateMainWindow("no such class", "title", 640, 480), nullptr);

  platform::InjectFault("WindowCreate");
  EXPECT_EQ(platform::CreateMainWindow("test window", "title", 640, 480), nullptr);
  EXPECT_TRUE(g_seen.empty());

  platform::InjectFault("WindowClassRegister");
  EXPECT_FALSE(platform::RegisterWindowClass("other", RecordingProc));
  EXPECT_EQ(platform::CreateMainWindow("other", "title", 640, 480), nullptr);

  platform::InjectFault("CoInitialize");
  EXPECT_FALSE(platform::CoInitialize());
  EXPECT_TRUE(platform::CoInitialize());

  // A procedure that answers WM_CREATE with -1 refuses its window.
  ASSERT_TRUE(platform::RegisterWindowClass("refusing", RefusingProc));
  EXPECT_EQ(platform::CreateMainWindow("refusing", "title", 640, 480), nullptr);
  EXPECT_EQ(MessagesSeen(), (std::vector<uint32_t>{platform::WM_CREATE, platform::WM_DESTROY}));
}

}  // namespace
