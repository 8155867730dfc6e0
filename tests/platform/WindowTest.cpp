#include <gtest/gtest.h>

#include <unistd.h>

#include <cerrno>
#include <csignal>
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
constexpr int kQuitCode = 7;  // what the recording procedure ends the loop with

intptr_t RecordingProc(platform::WindowHandle window, uint32_t message, uintptr_t wParam,
                       intptr_t lParam) {
  g_seen.push_back({window, message, wParam});
  if (message == platform::WM_DESTROY) {
    platform::PostQuitMessage(kQuitCode);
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
uintptr_t g_quitCode = 0;  // carried by the WM_QUIT that ended the loop

bool DrainMessages() {
  platform::Message message;
  while (platform::PeekMessage(&message)) {
    if (!platform::GetMessage(&message)) {
      g_quitCode = message.wParam;
      return true;
    }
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

// A termination signal is the close request of the window the game routes it
// to: it arrives as WM_CLOSE, and the quit its destruction posts ends the loop.
TEST_F(WindowTest, TerminationSignalsCloseTheRoutedWindow) {
  for (int signal : {SIGTERM, SIGINT, SIGHUP}) {
    SCOPED_TRACE(signal);
    g_seen.clear();
    std::signal(signal, SIG_DFL);
    platform::WindowHandle window = platform::CreateMainWindow("test window", "title", 640, 480);
    ASSERT_NE(window, nullptr);
    platform::RouteTerminationRequests(window);
    g_quitCode = 0;
    std::raise(signal);
    EXPECT_TRUE(DrainMessages());
    EXPECT_EQ(MessagesSeen(), (std::vector<uint32_t>{platform::WM_CREATE, platform::WM_CLOSE,
                                                     platform::WM_DESTROY}));
    EXPECT_EQ(g_quitCode, static_cast<uintptr_t>(kQuitCode));
    // With the window gone a request is let go; nothing waits in the queue.
    std::raise(signal);
    EXPECT_FALSE(platform::PeekMessage(nullptr));
    platform::ReleaseTerminationRequests();
    EXPECT_EQ(std::signal(signal, SIG_DFL), SIG_DFL);
  }
}

// The handlers come before the window: a request from the first moment
// waits for the window it is then routed to, and holds off every box.
TEST_F(WindowTest, ARequestBeforeTheWindowWaitsForIt) {
  std::signal(SIGTERM, SIG_DFL);
  platform::InstallTerminationHandlers();
  EXPECT_FALSE(platform::TerminationRequested());
  std::raise(SIGTERM);
  EXPECT_TRUE(platform::TerminationRequested());
  EXPECT_FALSE(DrainMessages());  // no window to close yet
  platform::WindowHandle window = platform::CreateMainWindow("test window", "title", 640, 480);
  ASSERT_NE(window, nullptr);
  platform::RouteTerminationRequests(window);
  EXPECT_TRUE(DrainMessages());
  EXPECT_EQ(MessagesSeen(), (std::vector<uint32_t>{platform::WM_CREATE, platform::WM_CLOSE,
                                                   platform::WM_DESTROY}));
  // Taken by the queue, the request still holds off boxes until it is let go.
  EXPECT_TRUE(platform::TerminationRequested());
  platform::ReleaseTerminationRequests();
  EXPECT_FALSE(platform::TerminationRequested());
}

// With standard error on a pipe whose reader has gone, a message costs the
// game nothing but the message.
TEST_F(WindowTest, ABrokenPipeIsNoSignal) {
  std::signal(SIGPIPE, SIG_DFL);
  platform::InstallTerminationHandlers();
  int ends[2];
  ASSERT_EQ(::pipe(ends), 0);
  ::close(ends[0]);
  errno = 0;
  EXPECT_EQ(::write(ends[1], "x", 1), -1);
  EXPECT_EQ(errno, EPIPE);
  ::close(ends[1]);
  platform::ReleaseTerminationRequests();
}

// A signal ignored by whoever started the game (nohup) stays ignored.
TEST_F(WindowTest, IgnoredSignalsStayIgnored) {
  std::signal(SIGHUP, SIG_IGN);
  platform::WindowHandle window = platform::CreateMainWindow("test window", "title", 640, 480);
  ASSERT_NE(window, nullptr);
  platform::RouteTerminationRequests(window);
  std::raise(SIGHUP);
  EXPECT_FALSE(DrainMessages());
  EXPECT_EQ(MessagesSeen(), std::vector<uint32_t>{platform::WM_CREATE});
  platform::ReleaseTerminationRequests();
  EXPECT_EQ(std::signal(SIGHUP, SIG_DFL), SIG_IGN);
  EXPECT_TRUE(platform::DestroyWindow(window));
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
