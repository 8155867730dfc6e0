#include <algorithm>
#include <cstring>
#include <limits>
#include <utility>
#include <vector>

#include "engine/sound/Bgm.h"
#include "engine/sound/DSound.h"
#include "platform/LittleEndian.h"
#include "platform/Audio.h"

namespace {

// One track is not scanned: its loop points are known.
constexpr char kFixedLoopTrack[] = "wave\\bgm\\59.wav";
constexpr uint32_t kFixedLoopEnd = 6351020;
constexpr uint32_t kFixedLoopLength = 6163856;

// The music is 16-bit stereo: loop points count samples of 4 bytes.
constexpr uint64_t kLoopPointUnit = 4;

}  // namespace

bool ParseLoopPoints(const uint8_t* tail, size_t size, uint32_t* start, uint32_t* length) {
  uint32_t cue = 0, text = 0;
  for (size_t i = 0; i + 20 <= size; ++i) {
    if (std::memcmp(tail + i, "cue", 3) == 0) cue = ReadLe32(tail + i + 16);
    if (std::memcmp(tail + i, "adtl", 4) == 0) text = ReadLe32(tail + i + 16);
  }
  if (cue == 0 || text == 0) return false;
  *start = cue;
  *length = text;
  return true;
}

BgmStream::BgmStream() = default;

BgmStream::~BgmStream() {
  if (buffer) buffer->Release();
}

BgmStream::BgmStream(BgmStream&& other) noexcept { *this = std::move(other); }

BgmStream& BgmStream::operator=(BgmStream&& other) noexcept {
  if (this == &other) return *this;
  if (buffer) buffer->Release();
  buffer = std::exchange(other.buffer, nullptr);
  bufferSize = other.bufferSize;
  dataStart = other.dataStart;
  dataEnd = other.dataEnd;
  readPos = other.readPos;
  lastPieceStart = other.lastPieceStart;
  writePos = other.writePos;
  loopEnd = other.loopEnd;
  loopLength = other.loopLength;
  loop = other.loop;
  fadeOffset = other.fadeOffset;
  fadeTarget = other.fadeTarget;
  fadeStep = other.fadeStep;
  stopAtEnd = other.stopAtEnd;
  startNextAtEnd = other.startNextAtEnd;
  source_ = std::move(other.source_);
  return *this;
}

void BgmStream::ReadLoopPoints(const char* path, const char* mountName) {
  ReadLoopPointsFrom(ArchiveRegistry::OpenEntry(mountName, path), path);
}

void BgmStream::ReadLoopPointsFromFile(const char* path) { ReadLoopPointsFrom(OpenLooseFile(path), path); }

void BgmStream::ReadLoopPointsFrom(const EntryReader& source, const char* path) {
  loopEnd = loopLength = 0;
  if (!source) return;
  if (std::strcmp(path, kFixedLoopTrack) == 0) {
    loopEnd = kFixedLoopEnd;
    loopLength = kFixedLoopLength;
    return;
  }
  uint32_t size = std::min(source.Size(), kLoopPointTailBytes);
  uint8_t tail[kLoopPointTailBytes];
  size = source.ReadAt(source.Size() - size, tail, size);
  uint32_t start = 0, length = 0;
  if (!ParseLoopPoints(tail, size, &start, &length)) return;
  uint64_t end = (static_cast<uint64_t>(start) + length) * kLoopPointUnit;
  // Points that cannot be a byte offset of any file are no loop points.
  if (end > std::numeric_limits<uint32_t>::max()) return;
  loopEnd = static_cast<uint32_t>(end);
  loopLength = static_cast<uint32_t>(length * kLoopPointUnit);
}

void BgmStream::Open(const char* path, uint32_t ringSize, const char* mountName) {
  // The archive's readers read at their own positions, so the music thread's
  // refills need no exclusion from this.
  OpenFrom(ArchiveRegistry::OpenEntry(mountName, path), ringSize);
}

void BgmStream::OpenFile(const char* path, uint32_t ringSize) { OpenFrom(OpenLooseFile(path), ringSize); }

void BgmStream::OpenFrom(EntryReader source, uint32_t ringSize) {
  source_ = std::move(source);
  if (!source_) return;
  const uint32_t size = source_.Size();
  uint8_t word[4];
  uint8_t record[platform::kWaveFormatBytes];
  bool readable = source_.ReadAt(16, word, 4) == 4;
  uint32_t fmtSize = ReadLe32(word);
  readable = readable && fmtSize >= 16 && static_cast<uint64_t>(fmtSize) + 28 <= size &&
             source_.ReadAt(20, record, sizeof(record)) == sizeof(record) &&
             source_.ReadAt(fmtSize + 24, word, 4) == 4;
  if (!readable) return;
  platform::WaveFormat format = platform::ReadWaveFormat(record);
  if (!platform::IsAcceptedWaveFormat(format)) {
    ShowSoundError("テンポラリバッファの生成に失敗");
    return;
  }
  const uint32_t block = format.blockAlign;
  dataStart = fmtSize + 28;
  uint64_t declaredEnd = static_cast<uint64_t>(dataStart) + ReadLe32(word);
  uint32_t length = static_cast<uint32_t>(std::min<uint64_t>(declaredEnd, size) - dataStart);
  length -= length % block;
  dataEnd = dataStart + length;
  readPos = dataStart;
  if (!(loopLength > 0 && loopLength <= loopEnd && loopEnd <= length)) loopEnd = loopLength = 0;

  if (length < ringSize) {
    bufferSize = 0;
    std::vector<uint8_t> data(length, 0);
    source_.ReadAt(dataStart, data.data(), length);
    CreateSecondaryBuffer(format, data.data(), length, &buffer);
    return;
  }
  // The ring holds whole blocks in each half.
  bufferSize = ringSize - ringSize % (2 * block);
  if (!CreateSecondaryBuffer(format, nullptr, bufferSize, &buffer)) return;
  if (!FillAt(0, bufferSize / 2)) {
    ShowSoundError("バッファのロックに失敗");
    buffer->Release();
    buffer = nullptr;
    return;
  }
  lastPieceStart = 0;
  writePos = bufferSize / 2;
}

void BgmStream::Fill(uint8_t* into, uint32_t count) {
  const bool loopPoints = loop && loopLength > 0;
  const uint32_t limit = loopPoints ? dataStart + loopEnd : dataEnd;
  const uint32_t restart = loopPoints ? limit - loopLength : dataStart;
  uint32_t filled = 0;
  while (filled < count) {
    if (readPos >= limit) {
      if (!loop) break;
      readPos = restart;
    }
    uint32_t step = std::min(count - filled, limit - readPos);
    uint32_t got = source_.ReadAt(readPos, into + filled, step);
    // A source cut short behind our back reads as silence.
    std::memset(into + filled + got, 0, step - got);
    readPos += step;
    filled += step;
  }
  std::memset(into + filled, 0, count - filled);
}

bool BgmStream::FillAt(uint32_t offset, uint32_t count) {
  void* first = nullptr;
  void* second = nullptr;
  uint32_t firstBytes = 0, secondBytes = 0;
  if (!buffer->Lock(offset, count, &first, &firstBytes, &second, &secondBytes)) return false;
  Fill(static_cast<uint8_t*>(first), firstBytes);
  if (second) Fill(static_cast<uint8_t*>(second), secondBytes);
  buffer->Unlock(first, firstBytes, second, secondBytes);
  return true;
}

void BgmStream::Refill(uint32_t pieceSize) {
  if (!buffer || bufferSize == 0 || !source_) return;
  uint32_t write = 0;
  buffer->GetCurrentPosition(nullptr, &write);
  const bool wrapped = writePos < lastPieceStart;

  if (!loop && readPos >= dataEnd) {
    // The last piece has played once the cursor is past it. Measured from the
    // piece's start round the ring: the cursor was in the piece before when
    // the last one was written, so "behind" is within a piece before it, and
    // "past" is anything further on than the piece.
    uint64_t piece = (static_cast<uint64_t>(writePos) + bufferSize - lastPieceStart) % bufferSize;
    uint64_t from = (static_cast<uint64_t>(write) + bufferSize - lastPieceStart) % bufferSize;
    if (from > piece && from < bufferSize - piece) buffer->Stop();
    return;
  }

  const uint64_t pieceEnd = wrapped ? static_cast<uint64_t>(writePos) + bufferSize : writePos;
  if (!(lastPieceStart < write && write < pieceEnd)) return;
  if (!FillAt(writePos, pieceSize)) return;
  lastPieceStart = writePos;
  writePos = static_cast<uint32_t>((static_cast<uint64_t>(writePos) + pieceSize) % bufferSize);
  // Past the end of a once-track the ring still holds older music; silence
  // the piece after the last one, which the cursor reaches before the tick
  // that stops the buffer.
  if (!loop && readPos >= dataEnd) FillAt(writePos, pieceSize);
}
