/*
 * Covers sound device setup, creation of secondary buffers and the reading of WAV files, using the
 * platform's fake audio layer. Named faults are injected before a call and cleared afterwards, and
 * the messages shown are read back through SoundErrors. Each failing case is expected to show
 * exactly one message. The device exists only while a DSound holder or a SoundLayer is alive, and
 * the tests check that everything is released once it is gone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/sound/DSound.h"
#include "platform/Audio.h"
#include "platform/Faults.h"
#include "platform/MessageBox.h"
#include "support/SoundFixture.h"
#include "support/SoundWriter.h"
#include "support/TempFolder.h"

namespace {

using testsupport::PcmFormat;
using testsupport::SoundErrors;

TEST(DirectSoundInit, ReportsTheStepThatFailed) {
  struct Case {
    std::vector<const char*> faults;
    bool succeeds;
    const char* message;  // null: none
  };
  // Each row lists the faults injected for one call and the single message expected. When priority
  // co-operation is refused the code falls back to normal co-operation, so setup fails only when
  // both are refused.
  const Case cases[] = {
      {{}, true, nullptr},
      // Normal co-operation is enough when priority is refused.
      {{"SoundCooperativePriority"}, true, nullptr},
      {{"SoundObjectCreate"}, false, "DirectSoundオブジェクトの作成に失敗"},
      {{"SoundInitialize"}, false, "DirectSoundオブジェクトの初期化に失敗"},
      {{"SoundCooperativePriority", "SoundCooperativeNormal"}, false, "協調レベルの設定に失敗"},
      {{"PrimaryBufferCreate"}, false, "プライマリサウンドバッファの生成に失敗"},
  };
  for (const Case& c : cases) {
    platform::ClearShownMessages();
    {
      DSound holder;
      for (const char* fault : c.faults) platform::InjectFault(fault);
      EXPECT_EQ(DirectSoundInit(nullptr), c.succeeds) << (c.message ? c.message : "");
      std::vector<std::string> errors = SoundErrors();
      if (c.message) {
        EXPECT_EQ(errors, std::vector<std::string>{c.message});
      } else {
        EXPECT_TRUE(errors.empty());
        EXPECT_NE(g_primaryBuffer, nullptr);
      }
      platform::ClearFaults();
    }
    // The last holder releases the device, whatever state it was left in.
    EXPECT_EQ(g_directSound, nullptr);
    EXPECT_EQ(g_primaryBuffer, nullptr);
    EXPECT_EQ(platform::CurrentSoundOutput(), platform::SoundOutput::None);
  }
  platform::ClearShownMessages();
}

// No holder or layer exists here, so there is no device. Creation fails without showing any
// message and leaves the pointer null.
TEST(CreateSecondaryBuffer, WithoutADeviceFailsQuietly) {
  platform::ClearShownMessages();
  platform::SoundBuffer* buffer = nullptr;
  const uint8_t data[4] = {};
  EXPECT_FALSE(CreateSecondaryBuffer(PcmFormat(2, 16, 44100), data, 4, &buffer));
  EXPECT_EQ(buffer, nullptr);
  EXPECT_TRUE(SoundErrors().empty());
}

class SoundLayerTest : public ::testing::Test {
 protected:
  testsupport::SoundLayer layer_;
};

TEST_F(SoundLayerTest, SecondaryBufferHoldsTheDataAndReplacesTheOldOne) {
  // Five frames numbered 7 to 11, which is 20 bytes at 4 bytes per frame.
  std::vector<uint8_t> data = testsupport::NumberedFrames(7, 5);
  platform::SoundBuffer* buffer = nullptr;
  ASSERT_TRUE(CreateSecondaryBuffer(PcmFormat(2, 16, 44100), data.data(), 20, &buffer));
  ASSERT_TRUE(CreateSecondaryBuffer(PcmFormat(2, 16, 44100), data.data(), 20, &buffer));
  // The second creation through the same pointer left one live buffer, so the first buffer was
  // released.
  EXPECT_EQ(platform::LiveSoundBufferCount(), 1);
  buffer->Play(false);
  std::vector<int16_t> out = platform::PullSoundFrames(5);
  for (uint32_t i = 0; i < 5; ++i) EXPECT_EQ(testsupport::FrameNumber(out[i * 2], out[i * 2 + 1]), 7 + i);
  buffer->Release();
}

TEST_F(SoundLayerTest, SecondaryBufferFailuresLeaveNoBuffer) {
  struct Case {
    const char* fault;  // null: a format the mixer refuses
    bool withData;
    const char* message;
  };
  const Case cases[] = {
      {"SoundBufferCreate", true, "テンポラリバッファの生成に失敗"},
      {nullptr, true, "テンポラリバッファの生成に失敗"},
      {"SoundBufferInterface", true, "DirectSoundBuffer8の取得に失敗"},
      {"SoundBufferLock", true, "バッファのロックに失敗"},
      // Without data nothing is locked, so a lock fault does not matter.
      {"SoundBufferLock", false, nullptr},
  };
  const uint8_t data[8] = {1, 2, 3, 4, 5, 6, 7, 8};
  for (const Case& c : cases) {
    platform::ClearShownMessages();
    // The null row injects a fault name that no step uses, then sets 12-bit samples instead, which
    // the mixer refuses.
    platform::InjectFault(c.fault ? c.fault : "none");
    platform::WaveFormat format = PcmFormat(2, 16, 44100);
    if (!c.fault) format.bitsPerSample = 12;
    platform::SoundBuffer* buffer = nullptr;
    bool made = CreateSecondaryBuffer(format, c.withData ? data : nullptr, 8, &buffer);
    EXPECT_EQ(made, c.message == nullptr) << (c.fault ? c.fault : "format");
    EXPECT_EQ(buffer != nullptr, made);
    if (c.message) {
      EXPECT_EQ(SoundErrors(), std::vector<std::string>{c.message});
    }
    if (buffer) buffer->Release();
    platform::ClearFaults();
    // Every case, whether it fails or not, must leave no live buffer behind.
    EXPECT_EQ(platform::LiveSoundBufferCount(), 0);
  }
}

class WavReaderTest : public SoundLayerTest {
 protected:
  testsupport::TempFolder folder_;
};

TEST_F(WavReaderTest, FindsTheDataPastOtherChunks) {
  std::vector<uint8_t> samples = testsupport::NumberedFrames(0, 3);
  samples.push_back(0xEE);  // not a whole block: dropped
  testsupport::WavLayout layout;
  // An 18-byte fmt chunk and extra chunks around it must not stop the reader from finding the fmt
  // and data chunks.
  layout.fmtBytes = 18;
  layout.beforeFmt = {{"JUNK", {1, 2, 3}}};
  layout.betweenFmtAndData = {{"LIST", {'I', 'N', 'F', 'O'}}, {"fact", {0, 0, 0, 0}}};
  folder_.Write("a.wav", testsupport::WavFile(PcmFormat(2, 16, 22050), samples, layout));
  std::vector<uint8_t> data;
  platform::WaveFormat format;
  ASSERT_TRUE(ReadWavFile("a.wav", &data, &format));
  // The trailing byte does not fill a 4-byte block, so it is dropped.
  EXPECT_EQ(data, testsupport::NumberedFrames(0, 3));
  EXPECT_EQ(format.samplesPerSecond, 22050u);
  EXPECT_EQ(format.blockAlign, 4);
  EXPECT_TRUE(SoundErrors().empty());
}

TEST_F(WavReaderTest, RefusesDamagedFilesWithTheirMessage) {
  const platform::WaveFormat pcm = PcmFormat(1, 16, 44100);
  const std::vector<uint8_t> samples(64, 1);
  std::vector<uint8_t> good = testsupport::WavFile(pcm, samples);
  platform::WaveFormat floats = pcm;
  floats.formatTag = 3;
  platform::WaveFormat mono24 = PcmFormat(1, 24, 44100);
  testsupport::WavLayout shortFmt;
  shortFmt.fmtBytes = 14;
  testsupport::WavLayout longData;
  longData.dataSizeField = 65;
  std::vector<uint8_t> notWave = good;
  // Byte 8 starts the form type, byte 12 the fmt chunk id and byte 36 the data chunk id.
  notWave[8] = 'A';  // "AAVE"
  std::vector<uint8_t> noData = good;
  noData[36] = 'x';  // "xata"
  std::vector<uint8_t> noFmt = good;
  noFmt[12] = 'x';
  struct Case {
    const char* what;
    std::vector<uint8_t> bytes;  // empty: no file at all
    const char* message;
  };
  const Case cases[] = {
      {"absent", {}, "ファイルのオープンに失敗"},
      {"not a WAVE form", notWave, "WAVEファイルではありません"},
      {"no RIFF at all", std::vector<uint8_t>(100, 'x'), "WAVEファイルではありません"},
      {"no fmt chunk", noFmt, "ファイルのオープンに失敗"},
      {"fmt too short", testsupport::WavFile(pcm, samples, shortFmt), "fmtチャンクの読み取りに失敗"},
      {"float samples", testsupport::WavFile(floats, samples), "PCMフォーマットではありません"},
      {"24-bit samples", testsupport::WavFile(mono24, samples), "PCMフォーマットではありません"},
      {"no data chunk", noData, "dataチャンクの検索に失敗"},
      {"data runs past the file", testsupport::WavFile(pcm, samples, longData),
       "dataチャンクの読み込みに失敗"},
  };
  for (const Case& c : cases) {
    platform::ClearShownMessages();
    if (!c.bytes.empty()) folder_.Write("bad.wav", c.bytes);
    std::vector<uint8_t> data;
    platform::WaveFormat format;
    EXPECT_FALSE(ReadWavFile("bad.wav", &data, &format)) << c.what;
    EXPECT_EQ(SoundErrors(), std::vector<std::string>{c.message}) << c.what;
  }
}

TEST_F(WavReaderTest, EveryCutOfAFileFailsCleanly) {
  std::vector<uint8_t> whole = testsupport::WavFile(PcmFormat(2, 8, 8000), std::vector<uint8_t>(40, 9));
  // Every prefix shorter than the whole file must fail, from the empty file up to one byte short.
  for (size_t size = 0; size < whole.size(); ++size) {
    folder_.Write("cut.wav", std::vector<uint8_t>(whole.begin(), whole.begin() + size));
    std::vector<uint8_t> data;
    platform::WaveFormat format;
    EXPECT_FALSE(ReadWavFile("cut.wav", &data, &format)) << size;
  }
}

TEST_F(WavReaderTest, BufferFromAWavFile) {
  folder_.Write("ok.wav", testsupport::WavFile(PcmFormat(2, 16, 44100), testsupport::NumberedFrames(0, 4)));
  platform::SoundBuffer* buffer = nullptr;
  ASSERT_TRUE(CreateSecondaryBufferFromWav("ok.wav", &buffer));
  // Four frames of 4 bytes each make 16 bytes.
  EXPECT_EQ(buffer->Size(), 16u);
  buffer->Release();
  buffer = nullptr;
  EXPECT_FALSE(CreateSecondaryBufferFromWav("missing.wav", &buffer));
  EXPECT_EQ(buffer, nullptr);
  // The missing file shows the reader's open failure first, followed by the message for the failed
  // data read.
  EXPECT_EQ(SoundErrors(),
            (std::vector<std::string>{"ファイルのオープンに失敗", "WAVEファイルのデータ取得に失敗"}));
}

}  // namespace
