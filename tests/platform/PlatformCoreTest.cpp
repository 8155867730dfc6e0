#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <thread>
#include <vector>

#include "engine/Log.h"
#include "platform/Clock.h"
#include "platform/Event.h"
#include "platform/Faults.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "platform/Random.h"
#include "platform/TextEncoding.h"
#include "support/TempFolder.h"

namespace {

TEST(Random, FollowsTheRuntimeGenerator) {
  platform::SeedRand(1);
  // state = 1 * 214013 + 2531011 = 2745024; bits 16..30 -> 41
  EXPECT_EQ(platform::Rand(), 41);
  EXPECT_EQ(platform::Rand(), 18467);
  EXPECT_EQ(platform::Rand(), 6334);
  platform::SeedRand(0xFFFFFFFFu);
  for (int i = 0; i < 1000; ++i) {
    int value = platform::Rand();
    ASSERT_GE(value, 0);
    ASSERT_LE(value, 0x7FFF);
  }
}

TEST(TextEncoding, KeepsTheCodePage932Meanings) {
  // The title's wave dash, a backslash, and the full-width reverse solidus.
  EXPECT_EQ(platform::Cp932ToUtf8("\x81\x60"), "\xEF\xBD\x9E");
  EXPECT_EQ(platform::Cp932ToUtf8("a\\b"), "a\\b");
  EXPECT_EQ(platform::Cp932ToUtf8("\x81\x5F"), "\xEF\xBC\xBC");
  // A lead byte cut short at the end never reads past the text.
  EXPECT_EQ(platform::Cp932ToUtf8(std::string_view("A\x82", 2)), "A\xEF\xBF\xBD");
  EXPECT_EQ(platform::Utf8ToCp932("\xEF\xBD\x9E"), "\x81\x60");
}

TEST(Clock, TestClockIsSetByHand) {
  platform::SetTestClock(1000);
  EXPECT_EQ(platform::TimeGetTime(), 1000u);
  platform::AdvanceTestClock(16);
  EXPECT_EQ(platform::TimeGetTime(), 1016u);
  platform::UseRealClock();
}

TEST(Event, AutoResetIsTakenByOneWait) {
  platform::EventHandle event = platform::CreateEvent(false, false);
  EXPECT_FALSE(platform::WaitForEvent(event, 0));
  platform::SetEvent(event);
  platform::SetEvent(event);  // signals do not add up
  EXPECT_TRUE(platform::WaitForEvent(event, 0));
  EXPECT_FALSE(platform::WaitForEvent(event, 0));
  platform::CloseEvent(event);
}

// The timing threads ask for the lowest real-time level, and only within the
// user's real-time limit: being root is no licence to take the machine.
TEST(Event, ThreadPriorityIsRaisedOnlyWithinTheRealTimeLimit) {
  rlimit original{};
  ASSERT_EQ(::getrlimit(RLIMIT_RTPRIO, &original), 0);
  const int lowest = sched_get_priority_min(SCHED_FIFO);
  for (rlim_t allowed : {rlim_t{0}, rlim_t{50}}) {
    SCOPED_TRACE(allowed);
    rlimit limit{allowed, std::max(allowed, original.rlim_max)};
    if (::setrlimit(RLIMIT_RTPRIO, &limit) != 0) continue;  // raising needs root
    int policy = -1;
    sched_param param{};
    std::thread([&] {
      platform::RaiseCurrentThreadPriority();
      pthread_getschedparam(pthread_self(), &policy, &param);
    }).join();
    if (allowed == 0) {
      EXPECT_EQ(policy, SCHED_OTHER);
    } else if (policy == SCHED_FIFO) {  // a container may refuse real time altogether
      EXPECT_EQ(param.sched_priority, lowest);
    } else {
      EXPECT_EQ(policy, SCHED_OTHER);
    }
  }
  ::setrlimit(RLIMIT_RTPRIO, &original);
}

TEST(Files, BackslashPathsResolveInTheGameFolder) {
  testsupport::TempFolder folder;
  ASSERT_TRUE(platform::CreateFolder("replay"));
  auto file = platform::File::Open("replay\\a.rep", platform::OpenMode::CreateAlways);
  ASSERT_TRUE(file);
  EXPECT_EQ(file->Write("abc", 3), 3u);
  file.reset();
  EXPECT_TRUE(folder.Exists("replay/a.rep"));
  // Names match exactly.
  EXPECT_FALSE(platform::File::Open("REPLAY\\A.REP", platform::OpenMode::ReadExisting));
  // A folder is not a file.
  EXPECT_FALSE(platform::File::Open("replay", platform::OpenMode::ReadExisting));
}

TEST(Files, AtomicWriteReplacesWholeOrNothing) {
  testsupport::TempFolder folder;
  ASSERT_TRUE(platform::WriteFileAtomic("score.dat", "new", 3));
  EXPECT_EQ(folder.Read("score.dat").size(), 3u);
  EXPECT_FALSE(folder.Exists("score.dat.tmp"));
  platform::InjectFault("FileOpen");
  EXPECT_FALSE(platform::WriteFileAtomic("score.dat", "longer", 6));
  platform::ClearFaults();
  EXPECT_EQ(folder.Read("score.dat").size(), 3u);
}

TEST(Files, EveryGamePathStaysInsideTheFolder) {
  testsupport::TempFolder folder;
  const struct {
    const char* gamePath;
    const char* inside;  // where it lands, relative to the folder
  } cases[] = {
      {"\\score.dat", "score.dat"},
      {"\\\\replay\\a.rep", "replay/a.rep"},
      {"/etc/passwd", "etc/passwd"},
      {"..\\score.dat", "score.dat"},
      {"replay\\..\\..\\..\\score.dat", "score.dat"},
      {"replay\\.\\sub\\..\\a.rep", "replay/a.rep"},
      {"data\\system\\", "data/system"},
      {"..", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.gamePath);
    std::string expected = folder.Path();
    if (*c.inside) expected += std::string("/") + c.inside;
    EXPECT_EQ(platform::ResolvePath(c.gamePath), expected);
  }
  // A write through such a name lands in the folder, not beside it.
  const std::string beside = folder.Path() + "/../velmora-escaped.dat";
  ASSERT_TRUE(platform::WriteFileAtomic("..\\velmora-escaped.dat", "x", 1));
  EXPECT_TRUE(folder.Exists("velmora-escaped.dat"));
  EXPECT_NE(std::remove(beside.c_str()), 0);
}

// The permission bits decide, as they apply to this process; root, which
// access() lets write anything, is held to them too.
TEST(Files, ReadOnlyTargetIsLeftAsItIs) {
  const bool root = ::geteuid() == 0;
  const struct {
    mode_t mode;
    bool ownedByOther;  // needs root to arrange
    bool replaced;
  } cases[] = {
      {0644, false, true},  {0444, false, false}, {0400, false, false},
      {0644, true, false},  {0646, true, true},   {0200, false, true},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << std::oct << c.mode << (c.ownedByOther ? " not ours" : ""));
    if (c.ownedByOther && !root) continue;
    testsupport::TempFolder folder;
    folder.Write("score.dat", "old bytes");
    if (c.ownedByOther) {
      ASSERT_EQ(::chown(folder.Native("score.dat").c_str(), 54321, 54321), 0);
    }
    ASSERT_EQ(::chmod(folder.Native("score.dat").c_str(), c.mode), 0);
    EXPECT_EQ(platform::IsReadOnlyFile("score.dat"), !c.replaced);
    EXPECT_EQ(platform::WriteFileAtomic("score.dat", "new", 3), c.replaced);
    ::chmod(folder.Native("score.dat").c_str(), 0644);
    std::vector<uint8_t> bytes = folder.Read("score.dat");
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.replaced ? "new" : "old bytes");
    EXPECT_FALSE(folder.Exists("score.dat.tmp"));
  }
  EXPECT_FALSE(platform::IsReadOnlyFile("no such file"));
}

TEST(Files, ListFilesGivesRegularFilesOnly) {
  testsupport::TempFolder folder;
  folder.Write("replay\\a.rep", "x");
  ASSERT_TRUE(platform::CreateFolder("replay\\sub.rep"));
  auto names = platform::ListFiles("replay");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0], "a.rep");
}

TEST(MessageBox, IsRecordedForTests) {
  platform::ClearShownMessages();
  platform::ShowMessageBox("DGraphics-Error", "テクスチャの生成に失敗");
  ASSERT_EQ(platform::ShownMessages().size(), 1u);
  EXPECT_EQ(platform::ShownMessages()[0].caption, "DGraphics-Error");
  EXPECT_EQ(platform::ShownMessages()[0].text, "テクスチャの生成に失敗");
  platform::ClearShownMessages();
}

// Boxes come from the music thread too, while the main thread reads the record.
TEST(MessageBox, KeepsOnlyTheLatestBoxesWhileAnotherThreadShowsMore) {
  platform::ClearShownMessages();
  std::thread shower([] {
    for (int i = 0; i < 40; ++i) platform::ShowMessageBox("DSound-Error", std::to_string(i));
  });
  for (int i = 0; i < 40; ++i) ASSERT_LE(platform::ShownMessages().size(), platform::kKeptMessages);
  shower.join();
  std::vector<platform::ShownMessage> shown = platform::ShownMessages();
  ASSERT_EQ(shown.size(), platform::kKeptMessages);
  EXPECT_EQ(shown.front().text, std::to_string(40 - platform::kKeptMessages));
  EXPECT_EQ(shown.back().text, "39");
  platform::ClearShownMessages();
}

TEST(Log, CreatedEmptyAndAppendedOnlyWhileItExists) {
  testsupport::TempFolder folder;
  folder.Write("log.txt", "old start");
  OpenLog("log.txt");
  EXPECT_TRUE(folder.Read("log.txt").empty());
  WriteLog("A...\r\n");
  WriteLog("");
  WriteLogInt(-12);
  WriteLogFloat(1.5f);
  auto bytes = folder.Read("log.txt");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "A...\r\n-121.500000");
  std::remove(folder.Native("log.txt").c_str());
  WriteLog("lost");
  EXPECT_FALSE(folder.Exists("log.txt"));
}

}  // namespace
