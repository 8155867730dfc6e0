#include <gtest/gtest.h>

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
