/*
 * Sound-effect banks: numbered slots of secondary buffers, filled from a bank file (an archive
 * entry or a loose file) or from a folder of numbered WAV files, played by number and saved back.
 * A bank file is a 32-bit slot count, then for each slot a present byte; a nonzero byte is
 * followed by a 32-bit data size, a format record and the samples. MakeSoundBankFile writes that
 * layout and ReadBank reads it. The first bank alive clears the music and starts the music thread,
 * and the last one stops both. Volume levels are kept in 0..100.
 */
#include "engine/sound/SoundEffectBank.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>

#include "engine/Log.h"
#include "engine/data/Archive.h"
#include "engine/sound/Bgm.h"
#include "engine/sound/DSound.h"
#include "platform/LittleEndian.h"
#include "platform/Audio.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"

// Percent levels; the effect level is read at each Play.
std::atomic<int8_t> g_soundEffectLevel{100};
std::atomic<int8_t> g_bgmLevel{100};

namespace {

// Live SoundEffectBank objects; it drives the music thread's start and stop.
int g_soundBankCount = 0;

// A present slot's header: the present byte, the 32-bit data size and the format record.
constexpr uint32_t kSlotHeaderBytes = 1 + 4 + platform::kWaveFormatBytes;

// Leaves every entry null but keeps the vector's length.
void ReleaseBuffers(std::vector<platform::SoundBuffer*>& slots) {
  for (platform::SoundBuffer*& buffer : slots) {
    if (!buffer) continue;
    buffer->Stop();
    buffer->Release();
    buffer = nullptr;
  }
}

// A bank whose records stop short: the slots from `number` on stay empty.
void ReportCutShort(const char* bankName, uint32_t number, uint32_t declared) {
  const std::string line = std::string(bankName) + ": slot " + std::to_string(number) + " of " +
                           std::to_string(declared) + " is cut short; it and the slots after it stay empty";
  LogError(line.c_str());
}

// The one reader of bank files, over an archive entry or a loose file named
// `bankName`. Every record is checked against what is left before anything
// is allocated; the first record that does not fit ends the reading. Once the
// count is read, the bank holds what the file holds and nothing older: a slot
// the file marks empty, or does not reach, is empty.
void ReadBank(std::vector<platform::SoundBuffer*>& slots, const EntryReader& source, const char* bankName) {
  if (!source) return;
  // A bank of bad slots shows one box; the line of each names its slot.
  platform::MessageBoxBatch oneReport;
  const uint32_t size = source.Size();
  uint8_t word[4];
  if (size < 4 || source.ReadAt(0, word, 4) != 4) return;
  // Every slot takes at least its present byte.
  const uint32_t declared = ReadLe32(word);
  // A 20-byte file declaring 1000 slots gets 16, one byte each at most.
  const uint32_t slotCount = std::min(declared, size - 4);
  ReleaseBuffers(slots);
  slots.assign(slotCount, nullptr);

  uint32_t at = 4;
  std::vector<uint8_t> samples;
  for (uint32_t number = 0; number < slotCount; ++number) {
    uint8_t header[kSlotHeaderBytes];
    // `at` never passes `size`, so `size - at` cannot wrap.
    if (size - at < 1 || source.ReadAt(at, header, 1) != 1) {
      ReportCutShort(bankName, number, declared);
      return;
    }
    if (header[0] == 0) {
      at += 1;
      continue;
    }
    if (size - at < kSlotHeaderBytes || source.ReadAt(at, header, kSlotHeaderBytes) != kSlotHeaderBytes) {
      ReportCutShort(bankName, number, declared);
      return;
    }
    uint32_t dataSize = ReadLe32(header + 1);
    platform::WaveFormat format = platform::ReadWaveFormat(header + 5);
    at += kSlotHeaderBytes;
    // Compared with what is left rather than adding to `at`, so a huge size cannot overflow the
    // check.
    if (dataSize > size - at) {
      ReportCutShort(bankName, number, declared);
      return;
    }
    samples.resize(dataSize);
    if (dataSize && source.ReadAt(at, samples.data(), dataSize) != dataSize) {
      ReportCutShort(bankName, number, declared);
      return;
    }
    at += dataSize;
    platform::MessageSubject subject(std::string(bankName) + ", slot " + std::to_string(number));
    // A failed creation leaves this slot null, because CreateSecondaryBuffer clears it first.
    CreateSecondaryBuffer(format, samples.data(), dataSize, &slots[number]);
  }
}

}  // namespace

SoundEffectBank::SoundEffectBank() {
  if (g_soundBankCount == 0) {
    ClearBgm();
    if (!IsBgmThreadRunning()) StartBgmThread();
  }
  ++g_soundBankCount;
}

SoundEffectBank::~SoundEffectBank() {
  if (--g_soundBankCount == 0) {
    // Cleared before the thread stops, so any tick still to run returns at once; ClearBgm then
    // runs with no thread left.
    g_bgmPlaying = 0;
    StopBgmThread();
    ClearBgm();
  }
  ReleaseBuffers(slots);
}

void SoundEffectBank::Load(const char* path, const char* mountName) {
  ReadBank(slots, ArchiveRegistry::OpenEntry(mountName, path), path);
}

void SoundEffectBank::LoadFile(const char* path) { ReadBank(slots, OpenLooseFile(path), path); }

void SoundEffectBank::Play(int number) {
  // Negative, out-of-range and empty slot numbers are ignored.
  if (number < 0 || static_cast<size_t>(number) >= slots.size()) return;
  platform::SoundBuffer* buffer = slots[static_cast<size_t>(number)];
  if (!buffer) return;
  // Restarting from 0 cuts off any earlier play of the same slot.
  buffer->Stop();
  buffer->SetCurrentPosition(0);
  // Level 100 gives 0 and level 0 gives -5000.
  buffer->SetVolume((g_soundEffectLevel - 100) * 50);
  buffer->Play(false);
}

void SoundEffectBank::NoOp() {}

void SoundEffectBank::LoadWavFolder(const char* folder, uint32_t count) {
  platform::MessageBoxBatch oneReport;
  ReleaseBuffers(slots);
  slots.assign(count, nullptr);
  wavCount = count;
  for (uint32_t number = 0; number < count; ++number) {
    char path[512];
    // For folder "se" and number 7 this is "se\007.wav"; a file that does not open is skipped with
    // no message.
    std::snprintf(path, sizeof(path), "%s\\%03u.wav", folder, number);
    if (!platform::File::Open(path, platform::OpenMode::ReadExisting)) continue;
    platform::MessageSubject subject(path);
    CreateSecondaryBufferFromWav(path, &slots[number]);
  }
}

void SoundEffectBank::Save(const char* path) const {
  auto file = platform::File::Open(path, platform::OpenMode::CreateAlways);
  if (!file) return;
  // An empty slot becomes an empty optional, which is written as a single 0 byte.
  std::vector<std::optional<BankSound>> sounds;
  for (platform::SoundBuffer* buffer : slots) {
    if (!buffer) {
      sounds.emplace_back();
      continue;
    }
    uint32_t size = buffer->Size();
    BankSound& sound = sounds.emplace_back(BankSound{buffer->Format(), std::vector<uint8_t>(size, 0)}).value();
    void* bytes = nullptr;
    void* wrapped = nullptr;
    uint32_t count = 0, wrappedCount = 0;
    // Read through a lock that writes nothing back.
    if (buffer->Lock(0, size, &bytes, &count, &wrapped, &wrappedCount)) {
      // If the lock fails, the slot is saved as zeros of the buffer's size.
      std::memcpy(sound.samples.data(), bytes, count);
      buffer->Unlock(bytes, 0, wrapped, 0);
    }
  }
  std::vector<uint8_t> out = MakeSoundBankFile(sounds);
  file->Write(out.data(), out.size());
}

std::vector<uint8_t> MakeSoundBankFile(std::span<const std::optional<BankSound>> slots) {
  std::vector<uint8_t> out;
  // The count includes empty slots, matching one present byte per slot.
  AppendLe<uint32_t>(out, static_cast<uint32_t>(slots.size()));
  for (const std::optional<BankSound>& slot : slots) {
    if (!slot) {
      out.push_back(0);
      continue;
    }
    out.push_back(1);
    AppendLe<uint32_t>(out, static_cast<uint32_t>(slot->samples.size()));
    uint8_t format[platform::kWaveFormatBytes];
    platform::WriteWaveFormat(slot->format, format);
    out.insert(out.end(), format, format + sizeof(format));
    out.insert(out.end(), slot->samples.begin(), slot->samples.end());
  }
  return out;
}

void SetSoundEffectVolume(uint8_t level) {
  // Anything above 100 is stored as 100; for example, 250 becomes 100.
  g_soundEffectLevel = static_cast<int8_t>(std::min<uint8_t>(level, 100));
}

void SetBgmVolume(uint8_t level) { g_bgmLevel = static_cast<int8_t>(std::min<uint8_t>(level, 100)); }

int SoundBankCount() { return g_soundBankCount; }
