/*
 * Tests the platform sound layer: the plain-PCM format check and the 18-byte format record, the
 * device's step-by-step start with its fault points, and secondary buffers as the virtual output
 * mixes them. Fixture tests create buffers through one device, write them through Lock and Unlock,
 * start them with Play, and read the mix back with PullSoundFrames. That call returns two
 * interleaved 16-bit samples per requested frame, at the primary buffer's 44,100 Hz. TearDown
 * releases each tracked buffer before the device and then expects no live buffer to remain.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "platform/Audio.h"
#include "platform/Clock.h"
#include "platform/Faults.h"
#include "support/SoundWriter.h"

namespace {

using platform::SoundBuffer;
using platform::WaveFormat;
using testsupport::PcmFormat;


// Copies the samples' bytes as they lie in memory, two bytes per sample, for use as buffer
// contents.
std::vector<uint8_t> Bytes16(const std::vector<int16_t>& samples) {
  std::vector<uint8_t> bytes(samples.size() * 2);
  std::memcpy(bytes.data(), samples.data(), bytes.size());
  return bytes;
}

class AudioTest : public ::testing::Test {
 protected:
  // These tests read the mix back through PullSoundFrames, so Initialize must have chosen the
  // virtual output.
  void SetUp() override {
    device_ = platform::SoundDevice::Create();
    ASSERT_NE(device_, nullptr);
    ASSERT_TRUE(device_->Initialize());
    ASSERT_EQ(platform::CurrentSoundOutput(), platform::SoundOutput::Virtual);
  }
  // Buffers are released before the device; the count check then catches a buffer a test took out
  // of buffers_ or never tracked and did not release.
  void TearDown() override {
    for (SoundBuffer* buffer : buffers_) buffer->Release();
    device_->Release();
    platform::ClearFaults();
    EXPECT_EQ(platform::LiveSoundBufferCount(), 0);
  }

  // The buffer is sized to the data and filled from offset 0; a failed create counts as a test
  // failure and returns null, and only created buffers are tracked.
  SoundBuffer* Make(const WaveFormat& format, const std::vector<uint8_t>& data) {
    SoundBuffer* buffer = device_->CreateBuffer(format, static_cast<uint32_t>(data.size()));
    EXPECT_NE(buffer, nullptr);
    if (!buffer) return nullptr;
    buffers_.push_back(buffer);
    Fill(buffer, 0, data);
    return buffer;
  }

  // A range that runs past the end comes back in two parts: the first takes the leading firstBytes
  // of data, the second the rest, and Unlock with the same pointers and counts publishes both.
  static void Fill(SoundBuffer* buffer, uint32_t offset, const std::vector<uint8_t>& data) {
    void* first = nullptr;
    void* second = nullptr;
    uint32_t firstBytes = 0, secondBytes = 0;
    ASSERT_TRUE(buffer->Lock(offset, static_cast<uint32_t>(data.size()), &first, &firstBytes,
                             &second, &secondBytes));
    std::memcpy(first, data.data(), firstBytes);
    if (second) std::memcpy(second, data.data() + firstBytes, secondBytes);
    ASSERT_TRUE(buffer->Unlock(first, firstBytes, second, secondBytes));
  }

  platform::SoundDevice* device_ = nullptr;
  std::vector<SoundBuffer*> buffers_;
};

TEST(AudioFormat, AcceptsOnlyPlainPcm) {
  struct Case {
    const char* what;
    WaveFormat format;
    bool accepted;
  };
  // Stereo 16-bit needs a block of 2 × 2 = 4 bytes, so 2 is refused while every other field stays
  // valid.
  WaveFormat badBlock = PcmFormat(2, 16, 44100);
  badBlock.blockAlign = 2;
  WaveFormat floatTag = PcmFormat(2, 16, 44100);
  floatTag.formatTag = 3;
  const Case cases[] = {
      {"16-bit stereo", PcmFormat(2, 16, 44100), true},
      {"8-bit mono", PcmFormat(1, 8, 22050), true},
      {"lowest rate", PcmFormat(1, 16, 4000), true},
      {"highest rate", PcmFormat(2, 8, 192000), true},
      {"rate too low", PcmFormat(1, 16, 3999), false},
      {"rate too high", PcmFormat(1, 16, 192001), false},
      {"three channels", PcmFormat(3, 16, 44100), false},
      {"no channels", PcmFormat(0, 16, 44100), false},
      {"24-bit", PcmFormat(2, 24, 44100), false},
      {"block size not channels x bytes", badBlock, false},
      {"float samples", floatTag, false},
  };
  for (const Case& c : cases) EXPECT_EQ(platform::IsAcceptedWaveFormat(c.format), c.accepted) << c.what;
}

TEST(AudioFormat, RecordRoundTripsLittleEndian) {
  // Two- and four-byte fields, low byte first, in the order tag, channels, rate, average rate,
  // block, bits and extra size; 44,100 is 0xAC44, stored as 0x44 then 0xAC. Writing the record
  // back must give the same 18 bytes.
  const uint8_t bytes[18] = {1, 0, 2, 0, 0x44, 0xAC, 0, 0, 0x10, 0xB1, 2, 0, 4, 0, 16, 0, 7, 0};
  WaveFormat format = platform::ReadWaveFormat(bytes);
  EXPECT_EQ(format.channels, 2);
  EXPECT_EQ(format.samplesPerSecond, 44100u);
  EXPECT_EQ(format.averageBytesPerSecond, 176400u);
  EXPECT_EQ(format.blockAlign, 4);
  EXPECT_EQ(format.bitsPerSample, 16);
  EXPECT_EQ(format.extraSize, 7);
  uint8_t written[18] = {};
  platform::WriteWaveFormat(format, written);
  EXPECT_EQ(std::memcmp(bytes, written, 18), 0);
}

TEST(AudioDevice, EachStepFailsAtItsFaultPoint) {
  platform::WindowHandle window = nullptr;
  // The device comes up step by step; a fault at a step fails that step only.
  const char* points[] = {"SoundObjectCreate", "SoundInitialize", "SoundCooperativePriority",
                          "PrimaryBufferCreate", "SoundBufferCreate"};
  // Each point is injected on its own and cleared afterwards. The chain stops at the first step
  // that fails, so failed records only whether some step failed.
  for (const char* point : points) {
    platform::InjectFault(point);
    platform::SoundDevice* device = platform::SoundDevice::Create();
    bool failed = device == nullptr;
    if (device) {
      failed = !device->Initialize();
      if (!failed) failed = !device->SetCooperativeLevel(window, platform::CooperativeLevel::Priority);
      if (!failed) {
        platform::PrimarySoundBuffer* primary = device->CreatePrimaryBuffer();
        failed = primary == nullptr;
        if (primary) primary->Release();
      }
      if (!failed) {
        SoundBuffer* buffer = device->CreateBuffer(PcmFormat(2, 16, 44100), 64);
        failed = buffer == nullptr;
        if (buffer) buffer->Release();
      }
      device->Release();
    }
    EXPECT_TRUE(failed) << point;
    platform::ClearFaults();
  }
  EXPECT_EQ(platform::LiveSoundBufferCount(), 0);
  // No device is left in use once each one is released; only the fixture's Initialize selects the
  // virtual output.
  EXPECT_EQ(platform::CurrentSoundOutput(), platform::SoundOutput::None);
}

TEST_F(AudioTest, PrimaryBufferReportsTheOutputFormat) {
  platform::PrimarySoundBuffer* primary = device_->CreatePrimaryBuffer();
  ASSERT_NE(primary, nullptr);
  // The mix's own format: every buffer is resampled to it and widened to it.
  WaveFormat format = primary->Format();
  EXPECT_EQ(format.samplesPerSecond, 44100u);
  EXPECT_EQ(format.channels, 2);
  EXPECT_EQ(format.bitsPerSample, 16);
  primary->Release();
}

TEST_F(AudioTest, BuffersRefuseBadFormatsAndSizesBelowABlock) {
  // Three channels fail the format check; 3 bytes is less than one 4-byte block.
  EXPECT_EQ(device_->CreateBuffer(PcmFormat(3, 16, 44100), 600), nullptr);
  EXPECT_EQ(device_->CreateBuffer(PcmFormat(2, 16, 44100), 3), nullptr);
  SoundBuffer* buffer = device_->CreateBuffer(PcmFormat(2, 16, 44100), 10);
  ASSERT_NE(buffer, nullptr);
  buffers_.push_back(buffer);
  // 10 bytes hold two whole 4-byte blocks, so the size is rounded down to 8.
  EXPECT_EQ(buffer->Size(), 8u);  // whole blocks only
}

TEST_F(AudioTest, OnceBufferPlaysItsSamplesExactlyThenStops) {
  std::vector<int16_t> samples;  // 100 stereo frames
  for (int i = 0; i < 200; ++i) samples.push_back(static_cast<int16_t>(i * 300 - 30000));
  SoundBuffer* buffer = Make(PcmFormat(2, 16, 44100), Bytes16(samples));
  // Nothing plays before Play.
  EXPECT_EQ(platform::PullSoundFrames(10), std::vector<int16_t>(20, 0));
  ASSERT_TRUE(buffer->Play(false));
  EXPECT_EQ(buffer->GetStatus(), platform::kSoundStatusPlaying);
  // 150 frames asked for and 100 held: the first 200 values are the samples and the last 100
  // silence. The buffer then stops by itself, with status 0 and its play cursor back at 0.
  std::vector<int16_t> out = platform::PullSoundFrames(150);
  std::vector<int16_t> expected = samples;
  expected.resize(300, 0);
  EXPECT_EQ(out, expected);
  EXPECT_EQ(buffer->GetStatus(), 0u);
  uint32_t play = 1;
  ASSERT_TRUE(buffer->GetCurrentPosition(&play, nullptr));
  EXPECT_EQ(play, 0u);
}

TEST_F(AudioTest, LoopingBufferWrapsWithoutAGap) {
  std::vector<int16_t> samples = {1, -1, 2, -2, 3, -3};  // three frames
  SoundBuffer* buffer = Make(PcmFormat(2, 16, 44100), Bytes16(samples));
  ASSERT_TRUE(buffer->Play(true));
  EXPECT_EQ(buffer->GetStatus(), platform::kSoundStatusPlaying | platform::kSoundStatusLooping);
  // Seven frames from a three-frame loop run 0, 1, 2, 0, 1, 2, 0.
  std::vector<int16_t> out = platform::PullSoundFrames(7);
  std::vector<int16_t> expected;
  for (int i = 0; i < 7; ++i) {
    expected.push_back(samples[(i % 3) * 2]);
    expected.push_back(samples[(i % 3) * 2 + 1]);
  }
  EXPECT_EQ(out, expected);
  uint32_t play = 0, write = 0;
  buffer->GetCurrentPosition(&play, &write);
  EXPECT_EQ(play, 4u);  // frame 7 mod 3 = 1
  // Stop keeps the position; Play goes on from it.
  buffer->Stop();
  // A stopped buffer adds nothing; Play(false) resumes at frame 1, which is {2, -2}.
  EXPECT_EQ(platform::PullSoundFrames(2), std::vector<int16_t>(4, 0));
  buffer->Play(false);
  EXPECT_EQ(platform::PullSoundFrames(1), (std::vector<int16_t>{2, -2}));
}

TEST_F(AudioTest, VolumeScalesByPowersOfTenAndClipsToItsRange) {
  const std::vector<int16_t> loud(2000, 20000);
  SoundBuffer* buffer = Make(PcmFormat(2, 16, 44100), Bytes16(loud));
  buffer->Play(true);
  struct Case {
    int32_t volume;
    bool accepted;
    int16_t expected;  // after the volume call
  };
  // Each -2000 divides the amplitude by ten: 20000 at -600 gives 20000 × 10^-0.3 ≈ 10024, and at
  // -3000 gives ≈ 632. The range is -10000 to 0. The refused -10001 and 1 read 0 because the
  // volume before them was -10000.
  const Case cases[] = {
      {0, true, 20000},       {-2000, true, 2000},   {-4000, true, 200},
      {-600, true, 10024},    {-10000, true, 0},     {-10001, false, 0},
      {1, false, 0},          {-9999, true, 0},      {-3000, true, 632},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(buffer->SetVolume(c.volume), c.accepted) << c.volume;
    std::vector<int16_t> out = platform::PullSoundFrames(1);
    EXPECT_NEAR(out[0], c.expected, 1) << c.volume;
    EXPECT_EQ(out[0], out[1]);
  }
  // A refused volume leaves the old one.
  EXPECT_EQ(buffer->GetVolume(), -3000);
}

TEST_F(AudioTest, SumsSaturateToSixteenBits) {
  SoundBuffer* high = Make(PcmFormat(2, 16, 44100), Bytes16(std::vector<int16_t>(8, 30000)));
  SoundBuffer* alsoHigh = Make(PcmFormat(2, 16, 44100), Bytes16(std::vector<int16_t>(8, 30000)));
  SoundBuffer* low = Make(PcmFormat(2, 16, 44100), Bytes16(std::vector<int16_t>(8, -30000)));
  SoundBuffer* alsoLow = Make(PcmFormat(2, 16, 44100), Bytes16(std::vector<int16_t>(8, -30000)));
  high->Play(false);
  alsoHigh->Play(false);
  // 30000 + 30000 = 60000, clipped to 32767.
  EXPECT_EQ(platform::PullSoundFrames(1), (std::vector<int16_t>{32767, 32767}));
  low->Play(false);
  alsoLow->Play(false);
  high->Stop();
  // With high stopped, 30000 - 30000 - 30000 = -30000, inside the range.
  EXPECT_EQ(platform::PullSoundFrames(1), (std::vector<int16_t>{-30000, -30000}));
  alsoHigh->Stop();
  // -60000 is clipped to -32768. Each buffer holds four frames, so all are still playing after
  // these single-frame pulls.
  EXPECT_EQ(platform::PullSoundFrames(1), (std::vector<int16_t>{-32768, -32768}));
}

TEST_F(AudioTest, ResamplesLinearlyAndWidensMonoAndEightBit) {
  // 22,050 Hz: every source frame lasts two output frames, the second one
  // halfway to the next sample.
  SoundBuffer* mono16 = Make(PcmFormat(1, 16, 22050), Bytes16({0, 1000, 3000, -1000}));
  mono16->Play(false);
  std::vector<int16_t> out = platform::PullSoundFrames(9);
  // Mono goes to both channels. Source frames 0, 1000, 3000 and -1000 give 0, 500, 1000, 2000,
  // 3000, 1000, -1000, -1000: the last sample has no next one and is held. The ninth frame is
  // silence because the buffer has ended.
  const std::vector<int16_t> expected16 = {0,    0,    500,  500,  1000, 1000, 2000, 2000, 3000,
                                           3000, 1000, 1000, -1000, -1000, -1000, -1000, 0, 0};
  EXPECT_EQ(out, expected16);

  // 8-bit samples are unsigned around 128, widened to 16 bits.
  SoundBuffer* stereo8 = Make(PcmFormat(2, 8, 44100), {128, 255, 0, 192});
  stereo8->Play(false);
  EXPECT_EQ(platform::PullSoundFrames(2), (std::vector<int16_t>{0, 127 * 256, -128 * 256, 64 * 256}));
}

TEST_F(AudioTest, CursorsFollowWhatWasMixedKeepingTheFraction) {
  // 11,025 Hz mono 16-bit: a quarter of a source frame per output frame.
  SoundBuffer* buffer = Make(PcmFormat(1, 16, 11025), std::vector<uint8_t>(2 * 1000, 0));
  buffer->Play(true);
  struct Step {
    uint32_t mix;
    uint32_t play;
  };
  // 10 ms of 11,025 Hz is 110 frames: the write cursor is 220 bytes ahead.
  const Step steps[] = {{3, 0}, {1, 2}, {6, 4}, {3990, 0}, {6, 2}};
  for (const Step& step : steps) {
    platform::PullSoundFrames(step.mix);
    uint32_t play = 0, write = 0;
    ASSERT_TRUE(buffer->GetCurrentPosition(&play, &write));
    EXPECT_EQ(play, step.play);
    EXPECT_EQ(write, (step.play + 220) % 2000);
  }
  // Positions outside the buffer are refused; others round down to a block.
  EXPECT_FALSE(buffer->SetCurrentPosition(2000));
  EXPECT_TRUE(buffer->SetCurrentPosition(1999));
  uint32_t play = 0;
  buffer->GetCurrentPosition(&play, nullptr);
  EXPECT_EQ(play, 1998u);
}

TEST_F(AudioTest, LockCopiesAndUnlockPublishesTheWrite) {
  SoundBuffer* buffer = Make(PcmFormat(2, 16, 44100), Bytes16({1, 1, 2, 2, 3, 3, 4, 4}));
  void* first = nullptr;
  void* second = nullptr;
  uint32_t firstBytes = 0, secondBytes = 0;
  // A lock across the end comes in two parts: frames 3, then 0 and 1.
  ASSERT_TRUE(buffer->Lock(12, 12, &first, &firstBytes, &second, &secondBytes));
  EXPECT_EQ(firstBytes, 4u);
  EXPECT_EQ(secondBytes, 8u);
  int16_t old[2];
  std::memcpy(old, first, 4);
  // The locked memory starts with the buffer's current bytes: frame 3 is {4, 4}.
  EXPECT_EQ(old[0], 4);
  // A second lock waits for the first to be given back.
  void* other = nullptr;
  uint32_t otherBytes = 0;
  EXPECT_FALSE(buffer->Lock(0, 4, &other, &otherBytes, nullptr, nullptr));
  const int16_t fresh[6] = {40, 40, 10, 10, 20, 20};
  std::memcpy(first, fresh, 4);
  std::memcpy(second, fresh + 2, 8);
  // The mixer sees the old bytes until Unlock.
  buffer->Play(true);
  EXPECT_EQ(platform::PullSoundFrames(1), (std::vector<int16_t>{1, 1}));
  ASSERT_TRUE(buffer->Unlock(first, firstBytes, second, secondBytes));
  // Play started at frame 0 and moved one frame, so it reads frame 1 {20, 20}, frame 2 {3, 3},
  // frame 3 {40, 40}, then wraps to frame 0 {10, 10}.
  EXPECT_EQ(platform::PullSoundFrames(4), (std::vector<int16_t>{20, 20, 3, 3, 40, 40, 10, 10}));

  // Only the bytes reported as written are copied back.
  ASSERT_TRUE(buffer->Lock(0, 8, &first, &firstBytes, &second, &secondBytes));
  EXPECT_EQ(second, nullptr);
  std::memset(first, 0x7F, 8);
  // All 8 bytes are set, but only 4 are reported written, so frame 0 becomes 0x7F7F and frame 1
  // keeps {20, 20}.
  ASSERT_TRUE(buffer->Unlock(first, 4, nullptr, 0));
  buffer->SetCurrentPosition(0);
  EXPECT_EQ(platform::PullSoundFrames(2), (std::vector<int16_t>{0x7F7F, 0x7F7F, 20, 20}));

  // A lock that wraps with nowhere to put its second part is refused, as are
  // empty, oversized and out-of-range locks and a failing lock.
  EXPECT_FALSE(buffer->Lock(8, 16, &first, &firstBytes, nullptr, nullptr));
  EXPECT_FALSE(buffer->Lock(0, 0, &first, &firstBytes, &second, &secondBytes));
  EXPECT_FALSE(buffer->Lock(0, 17, &first, &firstBytes, &second, &secondBytes));
  EXPECT_FALSE(buffer->Lock(16, 4, &first, &firstBytes, &second, &secondBytes));
  platform::InjectFault("SoundBufferLock");
  // The injected fault fails this one lock and the very next one succeeds without clearing; an
  // Unlock reporting 0 bytes copies nothing back.
  EXPECT_FALSE(buffer->Lock(0, 4, &first, &firstBytes, &second, &secondBytes));
  EXPECT_TRUE(buffer->Lock(0, 4, &first, &firstBytes, &second, &secondBytes));
  EXPECT_TRUE(buffer->Unlock(first, 0, nullptr, 0));
}

// In the game the output mixes on its own thread while the main and music
// threads fill, play, turn and drop buffers: each of those steps is taken under
// the mixer's lock, and what is released is never mixed again.
TEST_F(AudioTest, BuffersAreWorkedWhileAnotherThreadMixes) {
  std::atomic<bool> stop{false};
  // Mixes 64 frames at a time until stop is set, racing every step of each round below.
  std::thread output([&] {
    while (!stop.load()) platform::PullSoundFrames(64);
  });
  // 256 samples are 512 bytes, half of each 1024-byte buffer; the second Fill writes the other
  // half while the buffer is playing.
  const std::vector<uint8_t> samples = Bytes16(std::vector<int16_t>(256, 1000));
  for (int round = 0; round < 50; ++round) {
    SoundBuffer* buffer = device_->CreateBuffer(PcmFormat(2, 16, 44100), 1024);
    ASSERT_NE(buffer, nullptr);
    Fill(buffer, 0, samples);
    // Even rounds loop and odd rounds play once; the volume falls by 100 each round, down to -4900
    // in round 49.
    ASSERT_TRUE(buffer->Play(round % 2 == 0));
    ASSERT_TRUE(buffer->SetVolume(-100 * round));
    // The output thread gets to it: the play cursor moves (or a once-buffer ends).
    uint32_t play = 0, write = 0;
    // Up to 10000 checks with 1 ms sleeps, until the output thread has moved the play cursor or a
    // once-buffer has ended.
    for (int wait = 0; wait < 10000 && play == 0 && buffer->GetStatus() != 0; ++wait) {
      buffer->GetCurrentPosition(&play, &write);
      if (play == 0) platform::Sleep(1);
    }
    EXPECT_TRUE(play != 0 || buffer->GetStatus() == 0);
    Fill(buffer, 512, samples);
    buffer->Stop();
    buffer->Release();
  }
  stop.store(true);
  output.join();
  EXPECT_EQ(platform::LiveSoundBufferCount(), 0);
  // With the thread joined and every buffer released, the mix is silent.
  EXPECT_EQ(platform::PullSoundFrames(4), std::vector<int16_t>(8, 0));
}

TEST_F(AudioTest, LastReferenceTakesTheBufferOutOfTheMix) {
  SoundBuffer* buffer = device_->CreateBuffer(PcmFormat(2, 16, 44100), 400);
  ASSERT_NE(buffer, nullptr);
  // A second reference to the same buffer: after the first Release the buffer stays live and keeps
  // its size.
  SoundBuffer* second = buffer->AcquireInterface();
  ASSERT_NE(second, nullptr);
  buffer->Release();
  EXPECT_EQ(platform::LiveSoundBufferCount(), 1);
  EXPECT_EQ(second->Size(), 400u);
  platform::InjectFault("SoundBufferInterface");
  // A failed AcquireInterface returns null and adds no reference, so one more Release drops the
  // count to 0.
  EXPECT_EQ(second->AcquireInterface(), nullptr);
  second->Release();
  EXPECT_EQ(platform::LiveSoundBufferCount(), 0);
}

}  // namespace
