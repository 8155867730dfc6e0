/*
 * Checks, reads and writes replay files. CheckReplayFile is the gate: ParseHeader decodes and
 * range-checks the 60-byte header and its match offsets, then ParseMatch decodes each match's
 * fixed fields, checks side B and the stage or story values, and reads the four counted streams
 * behind them. ReadReplayHeader and ReadReplayMatch run that whole check first, so one bad match
 * refuses the file. The Decode functions take fields unchecked; the Append functions write the
 * same layout in the order the readers take it.
 */
#include "battle/replay/ReplayFile.h"

#include "battle/fighter/FighterFactory.h"
#include "battle/stages/StageCatalogue.h"
#include "platform/LittleEndian.h"

namespace {

constexpr uint8_t kLastCharacter = 10;
constexpr uint8_t kLastChoice = 2;
constexpr uint8_t kLastDamageIndex = 4;
constexpr int16_t kFullLife = 10000;
constexpr int8_t kMostStoryLives = 3;
constexpr uint8_t kLastStoryBattleStage = 7;

// What a side's fields may hold: each selects a class or indexes a table.
bool SideFits(uint8_t character, uint8_t choice1, uint8_t choice2, uint8_t palette, uint8_t autoGuard,
              uint8_t damageIndex) {
  // Range alone is not enough for a character: IsFighterBuilt must also accept it. Palette and
  // auto-guard must be 0 or 1.
  return character <= kLastCharacter && IsFighterBuilt(character) && choice1 <= kLastChoice &&
         choice2 <= kLastChoice && palette <= 1 && autoGuard <= 1 && damageIndex <= kLastDamageIndex;
}

bool HeaderFits(std::span<const uint8_t> file, const ReplayHeader& h) {
  if (h.kind > kReplayKindLast || h.matchCount < 1 || h.matchCount > kReplayMaxMatches) return false;
  if (!SideFits(h.characterA, h.choice1A, h.choice2A, h.paletteA, h.autoGuardA, h.damageIndexA)) return false;
  if (h.kind == kReplayKindVersus && h.humanSide > 1 && h.humanSide != kReplayNoHumanSide) return false;
  for (int i = 0; i < h.matchCount; ++i) {
    // Offsets must strictly increase, so no two matches start at the same byte.
    if (i > 0 && h.matchOffsets[i] <= h.matchOffsets[i - 1]) return false;
    // Summed in 64 bits so a huge offset cannot wrap; each start must lie inside the file: in a
    // 100-byte file, offset 40 gives 60 + 40 = 100 and is refused.
    if (kReplayHeaderSize + uint64_t{h.matchOffsets[i]} >= file.size()) return false;
  }
  return true;
}

// The size limit is tested before decoding, and decoding into a local leaves the caller's header
// untouched on failure.
bool ParseHeader(std::span<const uint8_t> file, ReplayHeader& header) {
  ReplayHeader h;
  if (file.size() > kReplayFileLimit || !DecodeReplayHeader(file, h) || !HeaderFits(file, h))
    return false;
  header = h;
  return true;
}

// A counted stream: the count may not promise more elements than the bytes
// left can hold.
template <class T>
bool ReadStream(FieldReader& reader, std::deque<T>& stream) {
  // The count is tested in 64 bits against the bytes left before the stream is cleared or grown,
  // so a count of 4294967295 cannot overflow the product or drive a huge loop; five 4-byte
  // elements need 20 bytes.
  uint32_t count = 0;
  if (!reader.Read(count) || uint64_t{count} * sizeof(T) > reader.Remaining()) return false;
  stream.clear();
  for (uint32_t i = 0; i < count; ++i) {
    T value{};
    reader.Read(value);
    stream.push_back(value);
  }
  return true;
}

bool ParseMatch(std::span<const uint8_t> file, const ReplayHeader& header, int index, ReplayMatch& match,
                ReplayStreams& streams) {
  const uint64_t at = ReplayMatchPosition(header, index);
  if (at >= file.size()) return false;
  ReplayMatch m;
  if (!DecodeReplayMatchFields(file.subspan(static_cast<size_t>(at)), m) ||
      !SideFits(m.characterB, m.choice1B, m.choice2B, m.paletteB, m.autoGuardB, m.damageIndexB))
    return false;
  // Story matches hold story stage 1 to 7, life 1 to 10000 and 0 to 3 lives; other kinds need a
  // stage the catalogue knows.
  if (IsStoryKind(header.kind)) {
    if (m.stage < 1 || m.stage > kLastStoryBattleStage) return false;
    if (m.playerLife < 1 || m.playerLife > kFullLife || m.storyLives < 0 || m.storyLives > kMostStoryLives)
      return false;
  } else if (!IsCatalogueStage(m.stage)) {
    return false;
  }
  // Decoding succeeded only with at least 14 bytes from at, so streamsAt is at most file.size()
  // and the reader's length cannot wrap.
  const uint64_t streamsAt = at + kReplayMatchFieldsSize;
  FieldReader reader(file.data() + streamsAt, static_cast<size_t>(file.size() - streamsAt));
  ReplayStreams s;
  // The streams are read back to back in the order AppendReplayMatch writes them, all into a
  // local.
  if (!ReadStream(reader, s.inputs) || !ReadStream(reader, s.randoms) || !ReadStream(reader, s.commands) ||
      !ReadStream(reader, s.events))
    return false;
  // Events come in pairs: the frame, then the code.
  if (s.events.size() % 2 != 0) return false;
  // Outputs are written only after every check passed.
  match = m;
  streams = std::move(s);
  return true;
}

template <class T>
void AppendStream(std::vector<uint8_t>& out, const std::deque<T>& stream) {
  AppendLe(out, static_cast<uint32_t>(stream.size()));
  for (T value : stream) AppendLe(out, value);
}

}  // namespace

// No range checks: 8 name bytes, 12 single bytes and 10 four-byte offsets fill exactly the 60
// bytes given to the reader.
bool DecodeReplayHeader(std::span<const uint8_t> bytes, ReplayHeader& header) {
  if (bytes.size() < kReplayHeaderSize) return false;
  FieldReader reader(bytes.data(), kReplayHeaderSize);
  ReplayHeader h;
  reader.ReadArray(h.name);
  reader.Read(h.month);
  reader.Read(h.day);
  reader.Read(h.characterA);
  reader.Read(h.choice1A);
  reader.Read(h.choice2A);
  reader.Read(h.kind);
  reader.Read(h.matchCount);
  reader.Read(h.humanSide);
  reader.Read(h.paletteA);
  reader.Read(h.autoGuardA);
  reader.Read(h.damageIndexA);
  reader.Read(h.reserved);
  reader.ReadArray(h.matchOffsets);
  header = h;
  return true;
}

uint64_t ReplayMatchPosition(const ReplayHeader& header, int index) {
  return kReplayHeaderSize + uint64_t{header.matchOffsets[index]};
}

// Seven single bytes, a 16-bit life, an 8-bit lives count and a 32-bit score make the 14 bytes.
bool DecodeReplayMatchFields(std::span<const uint8_t> bytes, ReplayMatch& match) {
  if (bytes.size() < kReplayMatchFieldsSize) return false;
  FieldReader reader(bytes.data(), kReplayMatchFieldsSize);
  ReplayMatch m;
  reader.Read(m.characterB);
  reader.Read(m.choice1B);
  reader.Read(m.choice2B);
  reader.Read(m.paletteB);
  reader.Read(m.autoGuardB);
  reader.Read(m.damageIndexB);
  reader.Read(m.stage);
  reader.Read(m.playerLife);
  reader.Read(m.storyLives);
  reader.Read(m.playerScore);
  match = m;
  return true;
}

// Same order as DecodeReplayHeader reads; offsets are written as the header holds them, so the
// caller sets them to where each match lands after the header.
void AppendReplayHeader(std::vector<uint8_t>& out, const ReplayHeader& h) {
  out.insert(out.end(), std::begin(h.name), std::end(h.name));
  for (uint8_t byte : {h.month, h.day, h.characterA, h.choice1A, h.choice2A, h.kind, h.matchCount, h.humanSide,
                       h.paletteA, h.autoGuardA, h.damageIndexA, h.reserved})
    out.push_back(byte);
  for (uint32_t offset : h.matchOffsets) AppendLe(out, offset);
}

void AppendReplayMatch(std::vector<uint8_t>& out, const ReplayMatch& m, const ReplayStreams& streams) {
  for (uint8_t byte : {m.characterB, m.choice1B, m.choice2B, m.paletteB, m.autoGuardB, m.damageIndexB, m.stage})
    out.push_back(byte);
  AppendLe(out, m.playerLife);
  AppendLe(out, m.storyLives);
  AppendLe(out, m.playerScore);
  AppendStream(out, streams.inputs);
  AppendStream(out, streams.randoms);
  AppendStream(out, streams.commands);
  AppendStream(out, streams.events);
}

bool CheckReplayFile(std::span<const uint8_t> file) {
  ReplayHeader header;
  if (!ParseHeader(file, header)) return false;
  // Each match is parsed and its streams discarded; one failure refuses the file.
  for (int i = 0; i < header.matchCount; ++i) {
    ReplayMatch match;
    ReplayStreams streams;
    if (!ParseMatch(file, header, i, match, streams)) return false;
  }
  return true;
}

bool ReadReplayHeader(std::span<const uint8_t> file, ReplayHeader& header) {
  ReplayHeader h;
  if (!CheckReplayFile(file) || !ParseHeader(file, h)) return false;
  header = h;
  return true;
}

bool ReadReplayMatch(std::span<const uint8_t> file, int index, ReplayMatch& match, ReplayStreams& streams) {
  // Streams are emptied first so they are empty on any failure, a bad index included.
  streams.ClearStreams();
  ReplayHeader header;
  // The index is tested only after the whole file passed, so a bad file fails even for an index in
  // range.
  if (!ReadReplayHeader(file, header) || index < 0 || index >= header.matchCount) return false;
  return ParseMatch(file, header, index, match, streams);
}
