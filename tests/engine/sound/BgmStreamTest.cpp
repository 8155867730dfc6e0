// Music played from loose files on the virtual clock: streaming, loops,
// fades and the queue. The music thread is not running: the tests tick it.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/sound/Bgm.h"
#include "engine/sound/SoundEffectBank.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "support/SoundFixture.h"
#include "support/SoundWriter.h"
#include "support/TempFolder.h"

namespace {

using testsupport::HeardFrames;

// Frames mixed per music tick: the mix rate times the tick length in milliseconds, divided by
// 1000.
constexpr uint32_t kTickFrames = platform::kMixRate * kBgmTickMilliseconds / 1000;
// The ring size is in bytes and a 16-bit stereo frame is 4 bytes, so a track of this many frames
// exactly fills the ring.
constexpr uint32_t kStreamFrames = kBgmRingSize / 4;  // the smallest streamed track

// Loop start and length in frames, written into the file's chunks after the data.
struct LoopPoints {
  uint32_t start;
  uint32_t length;
};

// 16-bit stereo music whose frame i holds the number i + 1, so that silence
// (-1 once heard) differs from every frame.
std::vector<uint8_t> Music(uint32_t frames, std::optional<LoopPoints> loop = std::nullopt) {
  testsupport::WavLayout layout;
  if (loop) layout.afterData = testsupport::LoopPointChunks(loop->start, loop->length);
  return testsupport::WavFile(testsupport::PcmFormat(2, 16, 44100),
                              testsupport::NumberedFrames(1, frames), layout);
}

// What should be heard: the frame numbers (+1) from the start, going back to
// loopStart at loopEnd; without a loop the track ends in silence.
std::vector<int64_t> Expected(size_t count, uint32_t frames, std::optional<std::pair<uint32_t, uint32_t>> loop) {
  // The loop pair is (start, end) in frames, not (start, length). For example, 5 frames with loop
  // (1, 3) gives 1, 2, 3, 2, 3, 2, and so on. Without a loop, 2 frames and a count of 4 gives 1,
  // 2, -1, -1.
  std::vector<int64_t> out;
  uint32_t at = 0;
  while (out.size() < count) {
    // The silence branch never advances `at`, so once the track has ended, every further entry is
    // -1.
    if (!loop && at >= frames) {
      out.push_back(-1);
      continue;
    }
    out.push_back(at + 1);
    ++at;
    if (loop && at == loop->second) at = loop->first;
  }
  return out;
}

// Mixes one tick's worth of output, then runs the tick, `ticks` times.
std::vector<int64_t> PlayTicks(int ticks) {
  // Each tick's frames are heard before BgmTick runs, so the result holds ticks × kTickFrames
  // frames in playback order.
  std::vector<int64_t> heard;
  for (int i = 0; i < ticks; ++i) {
    std::vector<int64_t> part = HeardFrames(kTickFrames);
    heard.insert(heard.end(), part.begin(), part.end());
    BgmTick();
  }
  return heard;
}

// The first frame where two long sequences differ, or -1.
int64_t FirstDifference(const std::vector<int64_t>& a, const std::vector<int64_t>& b) {
  // When one sequence is a prefix of the other, this returns the shorter length. For example, {1,
  // 2} against {1, 2, 3} gives 2.
  for (size_t i = 0; i < std::min(a.size(), b.size()); ++i)
    if (a[i] != b[i]) return static_cast<int64_t>(i);
  return a.size() == b.size() ? -1 : static_cast<int64_t>(std::min(a.size(), b.size()));
}

// Reads the volume from the front track's buffer, so the queue must not be empty.
int32_t FrontVolume() { return g_bgmQueue.front().buffer->GetVolume(); }

// folder_ and layer_ give each test its own game folder and sound layer. layer_ is declared last,
// so it is destroyed before the folder.
class BgmTest : public ::testing::Test {
 protected:
  // Loads a music file written into the game folder.
  void Load(const char* name, const std::vector<uint8_t>& bytes, int mode) {
    // Load does not report failure, so the tests check g_bgmQueue to see what was taken.
    folder_.Write(name, bytes);
    LoadBgmStreamFromFile(name, mode);
  }

  testsupport::TempFolder folder_;
  testsupport::SoundLayer layer_;
};

TEST_F(BgmTest, DataBelowTheRingIsHeldWholeAndLargerDataStreams) {
  struct Case {
    uint32_t dataBytes;
    uint32_t bufferSize;
  };
  // 1,048,575 bytes round down to whole frames and stay whole.
  const Case cases[] = {{16, 0}, {1048575, 0}, {1048576, kBgmRingSize}, {3000000, kBgmRingSize}};
  for (const Case& c : cases) {
    std::vector<uint8_t> data(c.dataBytes, 0x11);
    Load("m.wav", testsupport::WavFile(testsupport::PcmFormat(2, 16, 44100), data), BGM_LOOP);
    ASSERT_EQ(g_bgmQueue.size(), 1u) << c.dataBytes;
    EXPECT_EQ(g_bgmQueue.front().bufferSize, c.bufferSize) << c.dataBytes;
    // A whole buffer keeps only complete frames: 1048575 / 4 * 4 = 1048572, which drops three
    // bytes, and 16 stays 16.
    EXPECT_EQ(g_bgmQueue.front().buffer->Size(), c.bufferSize ? c.bufferSize : c.dataBytes / 4 * 4);
    // Clearing after each case leaves the next Load as the only track in the queue.
    ClearBgm();
  }
}

TEST_F(BgmTest, StreamedMusicLoopsContinuously) {
  struct Case {
    const char* what;
    uint32_t frames;
    std::optional<LoopPoints> points;
    int mode;
    std::optional<std::pair<uint32_t, uint32_t>> heardLoop;  // frames
  };
  // 40000 frames more than the ring holds, so every streamed case has to wrap the ring.
  const uint32_t frames = kStreamFrames + 40000;
  // Points {100000, 200000} give the heard loop (100000, 300000). The points past the data end at
  // frames + 1, so they are ignored and the whole track repeats. BGM_LOOP repeats the whole data
  // even when points are present, and BGM_ONCE ends in silence.
  const Case cases[] = {
      {"loop points", frames, LoopPoints{100000, 200000}, BGM_LOOP_POINTS, std::pair(100000u, 300000u)},
      {"loop end inside the first fill", frames, LoopPoints{10, 50000}, BGM_LOOP_POINTS,
       std::pair(10u, 50010u)},
      {"loop shorter than a piece", frames, LoopPoints{1000, 10}, BGM_LOOP_POINTS, std::pair(1000u, 1010u)},
      {"loop to the very end", frames, LoopPoints{5, frames - 5}, BGM_LOOP_POINTS, std::pair(5u, frames)},
      {"no loop points", frames, std::nullopt, BGM_LOOP_POINTS, std::pair(0u, frames)},
      {"loop points past the data", frames, LoopPoints{frames - 10, 11}, BGM_LOOP_POINTS,
       std::pair(0u, frames)},
      {"whole data", frames, LoopPoints{100000, 200000}, BGM_LOOP, std::pair(0u, frames)},
      {"once", frames, LoopPoints{100000, 200000}, BGM_ONCE, std::nullopt},
      // Its last piece goes to the start of the ring while the cursor is still
      // near the ring's end.
      {"once, ending at the start of the ring", kStreamFrames + 5000, std::nullopt, BGM_ONCE,
       std::nullopt},
  };
  for (const Case& c : cases) {
    Load("m.wav", Music(c.frames, c.points), c.mode);
    ASSERT_EQ(g_bgmQueue.size(), 1u) << c.what;
    StartBgm();
    // Enough for three rounds of the longest loop.
    const int ticks = static_cast<int>(3 * frames / kTickFrames);
    std::vector<int64_t> heard = PlayTicks(ticks);
    EXPECT_EQ(FirstDifference(heard, Expected(heard.size(), c.frames, c.heardLoop)), -1) << c.what;
    // With no heard loop the case plays once, and the track must then be gone from both the
    // playing flag and the queue.
    if (!c.heardLoop) {
      // A once-track has ended and left the queue.
      EXPECT_EQ(g_bgmPlaying, 0) << c.what;
      EXPECT_TRUE(g_bgmQueue.empty()) << c.what;
    }
    ClearBgm();
  }
}

TEST_F(BgmTest, WholeDataTracksRepeatOrEndByThemselves) {
  const uint32_t frames = 5000;
  Load("m.wav", Music(frames), BGM_LOOP);
  StartBgm();
  std::vector<int64_t> heard = PlayTicks(5);
  // A 5000-frame track is held whole, and BGM_LOOP repeats it from frame 0 for the whole five
  // ticks.
  EXPECT_EQ(FirstDifference(heard, Expected(heard.size(), frames, std::pair(0u, frames))), -1);
  EXPECT_EQ(g_bgmPlaying, 1);
  ClearBgm();

  // A short once-track plays once, then leaves the queue to the next one.
  Load("m.wav", Music(frames), BGM_ONCE);
  Load("n.wav", Music(frames), BGM_LOOP);
  StartBgm();
  heard = PlayTicks(3);
  // The once-track ends in silence, and the track waiting behind it is left queued but not
  // started.
  EXPECT_EQ(FirstDifference(heard, Expected(heard.size(), frames, std::nullopt)), -1);
  EXPECT_EQ(g_bgmPlaying, 0);
  EXPECT_EQ(g_bgmQueue.size(), 1u);
}

TEST_F(BgmTest, WholeDataTrackWithLoopPointsJumpsBackFromTheWriteCursor) {
  // In bytes: the loop end is (10000 + 20000) frames × 4 and the length is 20000 × 4, matching the
  // points loaded below.
  const uint32_t loopEnd = 30000 * 4, loopLength = 20000 * 4;
  Load("m.wav", Music(50000, LoopPoints{10000, 20000}), BGM_LOOP_POINTS);
  // 50000 frames are 200000 bytes, small enough to be held whole, so the jump back is done by
  // moving the play cursor.
  ASSERT_EQ(g_bgmQueue.front().bufferSize, 0u);
  StartBgm();
  platform::SoundBuffer* buffer = g_bgmQueue.front().buffer;
  int jumps = 0;
  for (int tick = 0; tick < 60; ++tick) {
    std::vector<int64_t> heard = HeardFrames(kTickFrames);
    // Never more than a tick past the loop end.
    for (int64_t frame : heard) ASSERT_LE(frame, (loopEnd + 1764) / 4 + kTickFrames);
    uint32_t play = 0, write = 0;
    // The cursors are read before the tick, because the tick decides whether to jump from the
    // write cursor it finds.
    buffer->GetCurrentPosition(&play, &write);
    BgmTick();
    uint32_t after = 0;
    buffer->GetCurrentPosition(&after, nullptr);
    // When the write cursor has passed the loop end, the play position becomes write − loopLength.
    // Otherwise the tick leaves the play position where it was.
    if (write > loopEnd) {
      EXPECT_EQ(after, write - loopLength);
      ++jumps;
    } else {
      EXPECT_EQ(after, play);
    }
  }
  // Sixty ticks must show at least three jumps, so the loop repeats rather than happening once.
  EXPECT_GE(jumps, 3);
}

TEST_F(BgmTest, SwitchFadesOutOverEightTicksThenStartsTheNextTrack) {
  Load("a.wav", Music(5000), BGM_LOOP);
  StartBgm();
  Load("b.wav", Music(6000), BGM_LOOP);
  // The extra reference keeps the first buffer readable after the switch has taken its track out
  // of the queue. The Release below gives the reference back.
  platform::SoundBuffer* first = g_bgmQueue.front().buffer->AcquireInterface();
  SwitchBgm();
  for (int tick = 0; tick < 8; ++tick) {
    HeardFrames(kTickFrames);
    EXPECT_EQ(g_bgmFading, 1) << tick;
    BgmTick();
    if (tick < 7) {
      // The volume written by a tick lags the fade by one step: tick 0 writes 0 and tick 6 writes
      // −4800.
      EXPECT_EQ(first->GetVolume(), -800 * tick) << tick;
    }
  }
  // -6400 is below -6000: the first track has stopped and the second plays.
  EXPECT_EQ(first->GetStatus(), 0u);
  EXPECT_EQ(first->GetVolume(), -5600);
  first->Release();
  ASSERT_EQ(g_bgmQueue.size(), 1u);
  EXPECT_EQ(g_bgmQueue.front().buffer->GetStatus() & platform::kSoundStatusPlaying,
            platform::kSoundStatusPlaying);
  EXPECT_EQ(FrontVolume(), 0);
  EXPECT_EQ(g_bgmPlaying, 1);
  EXPECT_EQ(g_bgmFading, 0);
}

TEST_F(BgmTest, MusicLevelSetsTheVolumeWithTheFadeOffset) {
  Load("a.wav", Music(5000), BGM_LOOP);
  struct Case {
    uint8_t level;
    int offset;
    int32_t volume;
  };
  // The rows fit a level volume of (level − 100) × 50, so 50 gives −2500 and 1 gives −4950. It is
  // capped at 0 above level 100 and is −10000 at level 0. The offset is then added and the sum
  // clamped to −10000..0. Level 50 with −8000 gives −10000 and with 3000 gives 0. Level 0 stays at
  // −10000 even with +5000, and the most negative int offset gives −10000.
  const Case cases[] = {{100, 0, 0},         {50, 0, -2500},      {50, -8000, -10000},
                        {50, 3000, 0},       {50, -500, -3000},   {0, 0, -10000},
                        {0, 5000, -10000},   {1, 0, -4950},       {200, -100, -100},
                        {100, -2147483647 - 1, -10000}};
  for (const Case& c : cases) {
    SetBgmVolume(c.level);
    SetBgmFadeVolume(c.offset);
    EXPECT_EQ(FrontVolume(), c.volume) << int(c.level) << " " << c.offset;
  }
  // Starting ignores the fade offset; level 0 is silence there too.
  SetBgmVolume(0);
  StartBgm();
  EXPECT_EQ(FrontVolume(), -10000);
  // At level 0, five ticks of this fade leave the volume at −10000 the whole time.
  FadeBgm(-10000, -35, true, false);
  for (int tick = 0; tick < 5; ++tick) {
    BgmTick();
    EXPECT_EQ(FrontVolume(), -10000);
  }
}

TEST_F(BgmTest, FadesMoveFourStepsPerTickAndRisingFadesStopAtFullVolume) {
  Load("a.wav", Music(5000), BGM_LOOP);
  StartBgm();
  struct Fade {
    int target;
    int step;
    std::vector<int32_t> volumes;  // set by each tick until the fade ends
  };
  // Each tick moves the offset by four steps. Each row lists the volumes its ticks write, lagging
  // one step as in the switch test, so a fade's final offset is the first value of the next fade.
  // The first fade ends at −3000 and the second begins there.
  const Fade fades[] = {
      {-2900, -250, {0, -1000, -2000}},        // ends at -3000, below its target
      {-500, 200, {-3000, -2200, -1400, -600}},  // ends at 0, not 200
      {1000, 100, {0}},                        // a target above full volume ends there
  };
  for (const Fade& fade : fades) {
    FadeBgm(fade.target, fade.step, false, true);
    for (size_t i = 0; i < fade.volumes.size(); ++i) {
      ASSERT_EQ(g_bgmFading, 1) << fade.step << " tick " << i;
      BgmTick();
      EXPECT_EQ(FrontVolume(), fade.volumes[i]) << fade.step << " tick " << i;
    }
    EXPECT_EQ(g_bgmFading, 0) << fade.step;
    // A fade never leaves a positive offset, even when its target or its last step would go above
    // full volume.
    EXPECT_LE(g_bgmQueue.front().fadeOffset, 0);
  }
  // A fade that ends without stopAtEnd leaves the track playing.
  EXPECT_EQ(g_bgmPlaying, 1);
  EXPECT_EQ(g_bgmQueue.size(), 1u);
}

TEST_F(BgmTest, FadeWithNothingPlayingStartsTheTrackOrNothing) {
  // The final true argument starts a track only when one is queued.
  FadeBgm(-10000, -300, true, true);  // empty queue: nothing at all
  EXPECT_EQ(g_bgmPlaying, 0);
  Load("a.wav", Music(5000), BGM_LOOP);
  // With the final argument false, a fade neither starts the loaded track nor begins fading.
  FadeBgm(-10000, -300, true, false);
  EXPECT_EQ(g_bgmPlaying, 0);
  EXPECT_EQ(g_bgmFading, 0);
  FadeBgm(-10000, -300, true, true);
  EXPECT_EQ(g_bgmPlaying, 1);
  EXPECT_EQ(g_bgmFading, 0);
  // Starting through a fade plays at full volume with no fade running.
  EXPECT_EQ(FrontVolume(), 0);
}

TEST_F(BgmTest, QueueKeepsThePlayingTrackAndTheLatestLoaded) {
  Load("a.wav", Music(5000), BGM_LOOP);
  platform::SoundBuffer* playing = g_bgmQueue.front().buffer;
  StartBgm();
  Load("b.wav", Music(5000), BGM_LOOP);
  Load("c.wav", Music(7000), BGM_LOOP);
  // c.wav replaced b.wav as the waiting track, and the playing track stayed at the front.
  ASSERT_EQ(g_bgmQueue.size(), 2u);
  EXPECT_EQ(g_bgmQueue.front().buffer, playing);
  EXPECT_EQ(g_bgmQueue.back().buffer->Size(), 7000u * 4);
  // Every stop removes the front, the track waiting behind it included.
  StopBgm();
  EXPECT_EQ(g_bgmQueue.size(), 1u);
  EXPECT_EQ(g_bgmPlaying, 0);
  StopBgm();
  EXPECT_TRUE(g_bgmQueue.empty());
  // Stopping with an empty queue must be harmless.
  StopBgm();
}

TEST_F(BgmTest, TracksThatCannotPlayNeverBlockLaterMusic) {
  std::vector<uint8_t> good = Music(2000);
  // Writes a 32-bit little-endian value at a byte offset. In the standard 44-byte header, offset
  // 16 is the fmt chunk size and 40 is the data chunk size.
  auto patched = [&good](size_t at, uint32_t value) {
    std::vector<uint8_t> bytes = good;
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
    return bytes;
  };
  std::vector<uint8_t> floats = good;
  // Byte 20 is the format tag, and 3 marks IEEE float samples.
  floats[20] = 3;
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
  };
  const Case cases[] = {
      {"empty file", {}},
      {"header only", std::vector<uint8_t>(good.begin(), good.begin() + 30)},
      {"fmt size below 16", patched(16, 15)},
      {"fmt size past the file", patched(16, 0xFFFFFFF0)},
      {"float samples", floats},
      {"no data", patched(40, 0)},
      {"data cut to less than a frame", std::vector<uint8_t>(good.begin(), good.begin() + 47)},
  };
  Load("a.wav", Music(5000), BGM_LOOP);
  StartBgm();
  for (const Case& c : cases) {
    Load("bad.wav", c.bytes, BGM_LOOP_POINTS);
    // None of the bad files takes the waiting place behind the playing track.
    EXPECT_EQ(g_bgmQueue.size(), 1u) << c.what;
  }
  // The playing track fades out and nothing starts after it.
  SwitchBgm();
  PlayTicks(8);
  EXPECT_TRUE(g_bgmQueue.empty());
  EXPECT_EQ(g_bgmPlaying, 0);
  // Later music plays as usual.
  Load("b.wav", Music(3000), BGM_LOOP);
  SwitchBgm();
  // With nothing playing, a switch starts the waiting track at once, without any ticks.
  EXPECT_EQ(g_bgmPlaying, 1);
}

TEST_F(BgmTest, DataSizeLargerThanTheFilePlaysWhatIsThere) {
  testsupport::WavLayout layout;
  // The size field claims far more data than the file has, so playback must stop at the frames
  // actually present.
  layout.dataSizeField = 0xFFFFFFF0;
  Load("m.wav",
       testsupport::WavFile(testsupport::PcmFormat(2, 16, 44100), testsupport::NumberedFrames(1, kStreamFrames + 5000),
                            layout),
       BGM_ONCE);
  ASSERT_EQ(g_bgmQueue.size(), 1u);
  StartBgm();
  // 55000 frames beyond the ring's worth are enough to reach the real end and hear silence after
  // it.
  std::vector<int64_t> heard = PlayTicks(static_cast<int>((kStreamFrames + 60000) / kTickFrames));
  EXPECT_EQ(FirstDifference(heard, Expected(heard.size(), kStreamFrames + 5000, std::nullopt)), -1);
  EXPECT_TRUE(g_bgmQueue.empty());
}

TEST_F(BgmTest, LoopPointsComeFromTheLastBytesOfTheFile) {
  auto withTail = [](std::vector<testsupport::WavChunk> after) {
    testsupport::WavLayout layout;
    layout.afterData = std::move(after);
    return testsupport::WavFile(testsupport::PcmFormat(2, 16, 44100), std::vector<uint8_t>(40000, 1), layout);
  };
  std::vector<testsupport::WavChunk> points = testsupport::LoopPointChunks(1000, 500);
  std::vector<testsupport::WavChunk> later = points;
  std::vector<testsupport::WavChunk> second = testsupport::LoopPointChunks(2000, 700);
  later.insert(later.end(), second.begin(), second.end());
  std::vector<testsupport::WavChunk> farAway = points;
  farAway.push_back({"pad ", std::vector<uint8_t>(400, 0)});
  std::vector<testsupport::WavChunk> zeroStart = testsupport::LoopPointChunks(0, 500);
  std::vector<testsupport::WavChunk> cueOnly = {points[0]};
  std::vector<uint8_t> cutValue = withTail(points);
  cutValue.resize(cutValue.size() - 22);  // the "adtl" value runs off the end
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;
    uint32_t loopEnd;
    uint32_t loopLength;
  };
  // The chunk values are frames and the results are bytes. Cue 1000 with length 500 gives (1000 +
  // 500) × 4 = 6000 and 500 × 4 = 2000. When two pairs appear, the later pair (2000, 700) gives
  // 10800 and 2800. Every case that is refused yields 0 and 0.
  const Case cases[] = {
      {"cue 1000, length 500", withTail(points), 6000, 2000},
      {"the later pair wins", withTail(later), 10800, 2800},
      {"more than 320 bytes from the end", withTail(farAway), 0, 0},
      {"a start of 0", withTail(zeroStart), 0, 0},
      {"no length", withTail(cueOnly), 0, 0},
      {"value cut off", cutValue, 0, 0},
      {"no file", {}, 0, 0},
  };
  for (const Case& c : cases) {
    if (!c.bytes.empty()) folder_.Write("m.wav", c.bytes);
    BgmStream stream;
    stream.ReadLoopPointsFromFile(c.bytes.empty() ? "absent.wav" : "m.wav");
    EXPECT_EQ(stream.loopEnd, c.loopEnd) << c.what;
    EXPECT_EQ(stream.loopLength, c.loopLength) << c.what;
  }
}

TEST_F(BgmTest, OneTrackHasFixedLoopPointsThatTheDataMustHold) {
  struct Case {
    uint32_t dataBytes;
    uint32_t loopEnd;
    uint32_t loopLength;
  };
  // This file name gets fixed loop points even though the file carries no loop chunks. They apply
  // only when the data reaches the loop end, so data 4 bytes short gives 0 and 0.
  const Case cases[] = {{6351020, 6351020, 6163856}, {6351016, 0, 0}};
  for (const Case& c : cases) {
    std::vector<uint8_t> data(c.dataBytes, 3);
    Load("wave\\bgm\\59.wav", testsupport::WavFile(testsupport::PcmFormat(2, 16, 44100), data), BGM_LOOP_POINTS);
    ASSERT_EQ(g_bgmQueue.size(), 1u);
    EXPECT_EQ(g_bgmQueue.front().loopEnd, c.loopEnd);
    EXPECT_EQ(g_bgmQueue.front().loopLength, c.loopLength);
    ClearBgm();
  }
}

}  // namespace
