#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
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
#include "platform/sdl/MessageBoxWindow.h"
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

// Only the named files: no temporary file of any process is left behind.
std::vector<std::string> FilesIn(std::string_view gameFolder) {
  std::vector<std::string> names = platform::ListFiles(gameFolder);
  std::sort(names.begin(), names.end());
  return names;
}

TEST(Files, AtomicWriteReplacesWholeOrNothing) {
  testsupport::TempFolder folder;
  ASSERT_TRUE(platform::WriteFileAtomic("score.dat", "new", 3));
  EXPECT_EQ(folder.Read("score.dat").size(), 3u);
  EXPECT_EQ(FilesIn(""), std::vector<std::string>{"score.dat"});
  for (const char* fault : {"FileOpen", "FileCreate", "FileRename"}) {
    SCOPED_TRACE(fault);
    platform::InjectFault(fault);
    EXPECT_FALSE(platform::WriteFileAtomic("score.dat", "longer", 6));
    platform::ClearFaults();
    EXPECT_EQ(folder.Read("score.dat").size(), 3u);
    EXPECT_EQ(FilesIn(""), std::vector<std::string>{"score.dat"});
  }
}

// Two writers of one file, in one process or two, each write their own
// temporary file: neither can cut the other's short, and the target is
// always one writer's whole file.
TEST(Files, PendingFilesOfOneTargetNeverMeet) {
  testsupport::TempFolder folder;
  auto first = platform::PendingFile::Create("score.dat");
  auto second = platform::PendingFile::Create("score.dat");
  ASSERT_TRUE(first && second);
  std::vector<std::string> temporary = FilesIn("");
  ASSERT_EQ(temporary.size(), 2u);
  const std::string process = "score.dat." + std::to_string(::getpid()) + "-";
  for (const std::string& name : temporary) EXPECT_EQ(name.rfind(process, 0), 0u) << name;
  ASSERT_TRUE(first->Write("first", 5));
  ASSERT_TRUE(second->Write("second", 6));
  ASSERT_TRUE(second->Commit());
  EXPECT_EQ(folder.Read("score.dat"), std::vector<uint8_t>({'s', 'e', 'c', 'o', 'n', 'd'}));
  ASSERT_TRUE(first->Commit());
  EXPECT_EQ(folder.Read("score.dat"), std::vector<uint8_t>({'f', 'i', 'r', 's', 't'}));
  EXPECT_FALSE(first->Commit());  // once
  first.reset();
  second.reset();
  EXPECT_EQ(FilesIn(""), std::vector<std::string>{"score.dat"});

  // Dropped unfinished, a pending file leaves the target and nothing else.
  platform::PendingFile::Create("score.dat")->Write("dropped", 7);
  EXPECT_EQ(FilesIn(""), std::vector<std::string>{"score.dat"});
  EXPECT_EQ(folder.Read("score.dat").size(), 5u);
}

// A new file takes a name only while nobody has it, whoever made the other
// file and whatever it is; the written bytes can then go under another name.
TEST(Files, CommitAsNeverReplacesAFile) {
  testsupport::TempFolder folder;
  folder.Write("replay\\replay000.rep", "theirs");
  ASSERT_TRUE(platform::CreateFolder("replay\\replay001.rep"));
  auto file = platform::PendingFile::Create("replay\\replay000.rep");
  ASSERT_TRUE(file && file->Write("mine", 4));
  using NewFile = platform::PendingFile::NewFile;
  EXPECT_EQ(file->CommitAs("replay\\replay000.rep"), NewFile::Taken);
  EXPECT_EQ(file->CommitAs("replay\\replay001.rep"), NewFile::Taken);
  EXPECT_EQ(file->CommitAs("replay\\replay002.rep"), NewFile::Written);
  file.reset();
  EXPECT_EQ(folder.Read("replay\\replay000.rep"), std::vector<uint8_t>({'t', 'h', 'e', 'i', 'r', 's'}));
  EXPECT_EQ(folder.Read("replay\\replay002.rep"), std::vector<uint8_t>({'m', 'i', 'n', 'e'}));
  EXPECT_EQ(FilesIn("replay"), (std::vector<std::string>{"replay000.rep", "replay002.rep"}));

  auto failing = platform::PendingFile::Create("replay\\replay003.rep");
  ASSERT_TRUE(failing && failing->Write("x", 1));
  platform::InjectFault("FileRename");
  EXPECT_EQ(failing->CommitAs("replay\\replay003.rep"), NewFile::Failed);
  platform::ClearFaults();
  failing.reset();
  EXPECT_EQ(FilesIn("replay"), (std::vector<std::string>{"replay000.rep", "replay002.rep"}));
}

// A pipe, a device or a folder under a game name: every way of opening it
// comes back at once, with nothing, and nothing reads or writes through it.
TEST(Files, WhatIsNotARegularFileIsRefusedWithoutWaiting) {
  testsupport::TempFolder folder;
  ASSERT_EQ(::mkfifo(folder.Native("pipe").c_str(), 0644), 0);
  ASSERT_EQ(::symlink("/dev/zero", folder.Native("device").c_str()), 0);
  ASSERT_TRUE(platform::CreateFolder("folder"));
  for (const char* name : {"pipe", "device", "folder"}) {
    SCOPED_TRACE(name);
    for (platform::OpenMode mode : {platform::OpenMode::ReadExisting, platform::OpenMode::WriteExisting,
                                    platform::OpenMode::CreateAlways}) {
      EXPECT_EQ(platform::File::Open(name, mode), nullptr);
    }
    std::vector<uint8_t> bytes;
    EXPECT_FALSE(platform::ReadWholeFile(name, bytes));
    EXPECT_FALSE(platform::FileExists(name));
  }
  OpenLog("pipe");
  WriteLog("nothing waits for a reader\r\n");
  struct stat info {};
  ASSERT_EQ(::lstat(folder.Native("pipe").c_str(), &info), 0);
  EXPECT_TRUE(S_ISFIFO(info.st_mode));
}

// The size is checked before anything is allocated, so a huge sparse file
// costs nothing; up to the limit the whole file is read.
TEST(Files, WholeFileReadsStopAtTheirLimit) {
  testsupport::TempFolder folder;
  const struct {
    uint64_t size;
    uint64_t limit;
    bool read;
  } cases[] = {
      {0, 0, true},
      {10, 10, true},
      {11, 10, false},
      {platform::kWholeFileLimit, platform::kWholeFileLimit, true},
      {platform::kWholeFileLimit + 1, platform::kWholeFileLimit, false},
      {uint64_t{3} << 30, platform::kWholeFileLimit, false},
      {uint64_t{12} << 30, platform::kWholeFileLimit, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.size << " bytes, limit " << c.limit);
    folder.Write("sparse", "");
    ASSERT_EQ(::truncate(folder.Native("sparse").c_str(), static_cast<off_t>(c.size)), 0);
    std::vector<uint8_t> bytes{1, 2, 3};
    EXPECT_EQ(platform::ReadWholeFile("sparse", bytes, c.limit), c.read);
    EXPECT_EQ(bytes.size(), c.read ? c.size : 0u);
  }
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
    EXPECT_EQ(FilesIn(""), std::vector<std::string>{"score.dat"});
  }
  EXPECT_FALSE(platform::IsReadOnlyFile("no such file"));
}

// A name with a backslash in it would, as a game path, name a file in a
// folder below: it is not listed.
TEST(Files, ListFilesGivesRegularFilesOnly) {
  testsupport::TempFolder folder;
  folder.Write("replay\\a.rep", "x");
  ASSERT_TRUE(platform::CreateFolder("replay\\sub.rep"));
  ASSERT_EQ(::mkfifo(folder.Native("replay/pipe.rep").c_str(), 0644), 0);
  {
    std::ofstream native(folder.Path() + "/replay/sub.rep\\b.rep");
    native << "x";
  }
  folder.Write("replay\\sub.rep\\b.rep", "y");
  auto names = platform::ListFiles("replay");
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0], "a.rep");
}

// One game to a folder: the second holder, in this process or another, is
// refused until the first lets go, however it ends.
TEST(Files, AFolderLockHasOneHolder) {
  testsupport::TempFolder folder;
  auto first = platform::FolderLock::Take(folder.Path());
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(platform::FolderLock::Take(folder.Path()), nullptr);
  const pid_t child = ::fork();
  if (child == 0) ::_exit(platform::FolderLock::Take(folder.Path()) == nullptr ? 0 : 1);
  int status = -1;
  ASSERT_EQ(::waitpid(child, &status, 0), child);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  first.reset();
  EXPECT_NE(platform::FolderLock::Take(folder.Path()), nullptr);
  EXPECT_TRUE(FilesIn("").empty());  // nothing left in the folder
  testsupport::TempFolder other;
  auto here = platform::FolderLock::Take(other.Path());
  EXPECT_NE(here, nullptr);  // another folder is another lock
  EXPECT_NE(platform::FolderLock::Take(folder.Path() + "/none"), nullptr);  // keeps nobody out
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

// Every box's line also lands in the game's log once it is open.
TEST(MessageBox, GoesToTheLogAndStandardErrorToo) {
  testsupport::TempFolder folder;
  OpenLog("log.txt");
  platform::ClearShownMessages();
  testing::internal::CaptureStderr();
  platform::ShowMessageBox("DInput-Error", "パッドが見つかりません");
  EXPECT_EQ(testing::internal::GetCapturedStderr(),
            platform::Cp932ToUtf8("DInput-Error: パッドが見つかりません") + "\n");
  auto bytes = folder.Read("log.txt");
  EXPECT_EQ(std::string(bytes.begin(), bytes.end()), "DInput-Error: パッドが見つかりません\r\n");
  platform::ClearShownMessages();
}

// A load that fails item after item reports once: the first box of a batch
// is a box, the rest are lines; batches nest, and each thread has its own.
TEST(MessageBox, ABatchShowsOneBox) {
  platform::ClearShownMessages();
  {
    platform::MessageBoxBatch bank;
    for (int slot = 0; slot < 64; ++slot) platform::ShowMessageBox("DSound-Error", "テンポラリバッファの生成に失敗");
    {
      platform::MessageBoxBatch inner;
      platform::ShowMessageBox("DSound-Error", "inner");
    }
    std::thread other([] { platform::ShowMessageBox("DSound-Error", "another thread"); });
    other.join();
  }
  EXPECT_EQ(platform::BoxedMessageCount(), 2u);  // the bank's first and the other thread's
  std::vector<platform::ShownMessage> shown = platform::ShownMessages();
  ASSERT_EQ(shown.size(), platform::kKeptMessages);
  EXPECT_EQ(shown.back().text, "another thread");
  EXPECT_TRUE(shown.back().boxed);
  EXPECT_FALSE(shown[shown.size() - 2].boxed);
  platform::ShowMessageBox("DSound-Error", "after the batch");
  EXPECT_EQ(platform::BoxedMessageCount(), 3u);
  platform::ClearShownMessages();
}

// Lines break at their own breaks and before the width would be passed,
// never between the two bytes of a character.
TEST(MessageBox, LayoutWrapsBetweenCharacters) {
  const std::string wide(platform::kMessageBoxTextWidth / 8, 'a');
  std::string japanese;
  for (int i = 0; i < platform::kMessageBoxTextWidth / 16 + 1; ++i) japanese += "あ";
  const struct {
    const char* what;
    std::string text;
    std::vector<std::string> lines;
  } cases[] = {
      {"empty", "", {""}},
      {"one line", "abc", {"abc"}},
      {"its own breaks", "a\r\nb\nc\r", {"a", "b", "c"}},
      {"exactly the width", wide, {wide}},
      {"one past the width", wide + "b", {wide, "b"}},
      {"double-byte", japanese,
       {japanese.substr(0, japanese.size() - 2), japanese.substr(japanese.size() - 2)}},
      {"a lead byte at the end", "a\x82", {"a\x82"}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    platform::MessageBoxLayout layout = platform::LayOutMessageBox(c.text);
    EXPECT_EQ(layout.lines, c.lines);
    EXPECT_LE(layout.width, platform::kMessageBoxTextWidth + 40);
    EXPECT_GE(layout.buttonY, 20 + 20 * static_cast<int>(c.lines.size()));
    EXPECT_LE(layout.buttonY + layout.buttonHeight, layout.height);
  }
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
