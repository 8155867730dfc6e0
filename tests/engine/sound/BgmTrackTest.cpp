// Music by track number from the "sound" archive, and banks from archives.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/GameState.h"
#include "engine/data/Archive.h"
#include "engine/sound/Bgm.h"
#include "engine/sound/SoundEffectBank.h"
#include "platform/Audio.h"
#include "support/ArchiveBuilder.h"
#include "support/SoundFixture.h"
#include "support/SoundWriter.h"
#include "support/TempFolder.h"

namespace {

using testsupport::FixtureEntries;
using testsupport::NumberedFrames;

// Frames mixed per music tick, computed the same way as in the streaming tests.
constexpr uint32_t kTickFrames = platform::kMixRate * kBgmTickMilliseconds / 1000;

std::vector<uint8_t> Music(uint32_t frames, const std::vector<testsupport::WavChunk>& after = {}) {
  testsupport::WavLayout layout;
  layout.afterData = after;
  return testsupport::WavFile(testsupport::PcmFormat(2, 16, 44100), NumberedFrames(1, frames), layout);
}

// Filled by the hook that LoadBgm calls. The fixture clears it, and each case clears it again.
std::vector<int> g_heardTracks;
void RecordHeard(int track) { g_heardTracks.push_back(track); }

class ArchiveSoundTest : public ::testing::Test {
 protected:
  ArchiveSoundTest() { g_heardTracks.clear(); }

  testsupport::TempFolder folder_;
  ArchiveRegistry registry_;
  testsupport::SoundLayer layer_;
};

TEST_F(ArchiveSoundTest, TrackNumbersChooseTheirFileAndMode) {
  struct Track {
    int number;
    const char* path;
  };
  // Each file is as many frames long as 100 plus its row, which names it.
  const Track tracks[] = {
      {0, "wave\\bgm\\00a.wav"},       {9, "wave\\bgm\\09a.wav"},  {10, "wave\\bgm\\00b.wav"},
      {19, "wave\\bgm\\09b.wav"},      {20, "wave\\bgm\\00c.wav"}, {29, "wave\\bgm\\09c.wav"},
      {30, "wave\\bgm\\30.wav"},       {39, "wave\\bgm\\39.wav"},  {40, "wave\\bgm\\sys00_op.wav"},
      {41, "wave\\bgm\\sys99_ed.wav"}, {42, "wave\\bgm\\42.wav"},  {99, "wave\\bgm\\99.wav"},
      {100, "wave\\bgm\\100.wav"},     {123, "wave\\bgm\\123.wav"},
  };
  FixtureEntries entries;
  for (size_t row = 0; row < std::size(tracks); ++row)
    entries.push_back({tracks[row].path, Music(static_cast<uint32_t>(100 + row))});
  ASSERT_NE(testsupport::MountArchive("rk410bgm.dat", "sound", entries), nullptr);
  SetBgmLoadedHook(RecordHeard);

  for (size_t row = 0; row < std::size(tracks); ++row) {
    const Track& track = tracks[row];
    ClearBgm();
    g_heardTracks.clear();
    LoadBgm(track.number);
    ASSERT_EQ(g_bgmQueue.size(), 1u) << track.path;
    // A file of 100 + row frames has a buffer of (100 + row) × 4 bytes, which shows that the right
    // file was read.
    EXPECT_EQ(g_bgmQueue.front().buffer->Size(), (100 + row) * 4) << track.path;
    // Only the ending theme plays once.
    EXPECT_EQ(g_bgmQueue.front().loop, track.number != 41) << track.path;
    // Only numbers 0..99 are marked as heard.
    EXPECT_EQ(g_heardTracks, track.number <= 99 ? std::vector<int>{track.number} : std::vector<int>{})
        << track.path;
  }

  // A negative number loads nothing and marks nothing; a number without its
  // file loads nothing but is still marked.
  ClearBgm();
  g_heardTracks.clear();
  LoadBgm(-1);
  LoadBgm(77);
  EXPECT_TRUE(g_bgmQueue.empty());
  EXPECT_EQ(g_heardTracks, std::vector<int>{77});
}

TEST_F(ArchiveSoundTest, WatchingAReplayMarksNoMusicHeard) {
  ASSERT_NE(testsupport::MountArchive("rk410bgm.dat", "sound", {{"wave\\bgm\\07a.wav", Music(100)}}),
            nullptr);
  SetBgmLoadedHook(RecordHeard);
  struct Case {
    int state;
    bool marked;
  };
  // Only the two playback states suppress the mark.
  const Case cases[] = {{REPLAY_OFF, true},         {REPLAY_RECORD, true},        {REPLAY_RECORD_HELD, true},
                        {REPLAY_PLAYBACK, false}, {REPLAY_PLAYBACK_HELD, false}};
  for (const Case& c : cases) {
    ClearBgm();
    g_heardTracks.clear();
    g_replayState = static_cast<uint8_t>(c.state);
    LoadBgm(7);
    EXPECT_EQ(g_bgmQueue.size(), 1u) << c.state;  // the music itself still loads
    EXPECT_EQ(g_heardTracks, c.marked ? std::vector<int>{7} : std::vector<int>{}) << c.state;
  }
  // The replay state and the hook are globals, so they are reset here to keep them out of later
  // tests.
  g_replayState = REPLAY_OFF;
  SetBgmLoadedHook(nullptr);
}

// RunBgmThread alternates a tick and a wait, tick first, and stops when the wait returns true.
// Three waits therefore give three ticks.
TEST(BgmThread, TicksBeforeItsFirstWait) {
  // The wait returns true (the stop request) on its third call.
  std::string passes;
  int waits = 0;
  RunBgmThread([&] { passes += "tick "; },
               [&] {
                 passes += "wait ";
                 return ++waits == 3;
               });
  EXPECT_EQ(passes, "tick wait tick wait tick wait ");
}

TEST_F(ArchiveSoundTest, LoadingWhilePlayingReplacesOnlyTheWaitingTrack) {
  ASSERT_NE(testsupport::MountArchive("rk410bgm.dat", "sound",
                                      {{"wave\\bgm\\01a.wav", Music(1001)},
                                       {"wave\\bgm\\03a.wav", Music(1003)},
                                       {"wave\\bgm\\04a.wav", Music(1004)}}),
            nullptr);
  LoadBgm(1);
  StartBgm();
  LoadBgm(3);
  LoadBgm(4);
  // Track 3 was replaced by track 4 as the waiting track, and track 1 stayed at the front.
  ASSERT_EQ(g_bgmQueue.size(), 2u);
  EXPECT_EQ(g_bgmQueue.front().buffer->Size(), 1001u * 4);
  EXPECT_EQ(g_bgmQueue.back().buffer->Size(), 1004u * 4);
}

TEST_F(ArchiveSoundTest, StreamsFromTheArchiveBetweenItsLoopPoints) {
  const uint32_t frames = kBgmRingSize / 4 + 30000;
  // Another entry before the track, so that its bytes do not start the file.
  ASSERT_NE(testsupport::MountArchive("rk410bgm.dat", "sound",
                                      {{"wave\\bgm\\00.wav", std::vector<uint8_t>(999, 0x55)},
                                       {"wave\\bgm\\05a.wav",
                                        Music(frames, testsupport::LoopPointChunks(1000, 150000))}}),
            nullptr);
  LoadBgm(5);
  ASSERT_EQ(g_bgmQueue.size(), 1u);
  const BgmStream& stream = g_bgmQueue.front();
  // The points 1000 and 150000 put the loop end at frame 151000, which is 604000 bytes, and the
  // length at 600000 bytes.
  EXPECT_EQ(stream.bufferSize, kBgmRingSize);
  EXPECT_EQ(stream.loopEnd, 151000u * 4);
  EXPECT_EQ(stream.loopLength, 150000u * 4);
  StartBgm();
  uint32_t expected = 0;
  for (int tick = 0; tick < 150; ++tick) {
    for (int64_t frame : testsupport::HeardFrames(kTickFrames)) {
      ASSERT_EQ(frame, expected + 1) << "tick " << tick;
      // Frame numbers run 1 to 151000, then go back to 1000 at the loop start.
      if (++expected == 151000) expected = 1000;
    }
    BgmTick();
  }
}

TEST_F(ArchiveSoundTest, BanksLoadFromArchiveEntriesOnly) {
  testsupport::BankSound sound{testsupport::PcmFormat(2, 16, 44100), NumberedFrames(1, 3)};
  ASSERT_NE(testsupport::MountArchive("rk410.dat", "data",
                                      {{"wave\\se.dat", testsupport::SoundBank({sound, std::nullopt})},
                                       {"wave\\short.dat", {9}}}),
            nullptr);
  SoundEffectBank bank;
  bank.Load("wave\\se.dat", "data");
  // The bank holds one sound and one empty slot, so it has two slots.
  ASSERT_EQ(bank.slots.size(), 2u);
  bank.Play(0);
  // The three numbered frames are followed by silence.
  EXPECT_EQ(testsupport::HeardFrames(4), (std::vector<int64_t>{1, 2, 3, -1}));
  // Absent entries, short entries and unmounted names leave the bank alone.
  bank.Load("wave\\absent.dat", "data");
  bank.Load("wave\\short.dat", "data");
  bank.Load("wave\\se.dat", "nowhere");
  // The upper-case name is not found either, so the entry lookup is case-sensitive.
  bank.Load("WAVE\\SE.DAT", "data");
  EXPECT_EQ(bank.slots.size(), 2u);
  EXPECT_NE(bank.slots[0], nullptr);
}

}  // namespace
