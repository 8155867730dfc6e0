/*
 * Works out score.dat offsets from the slot count alone and writes little-endian values into a
 * zero-filled buffer. Every write goes through bytes.at, so an offset past the end throws
 * std::out_of_range instead of growing the file.
 */
#include "support/ScoreFileBuilder.h"

namespace testsupport {

// Sized to end after the 256 filler bytes: 93,124 bytes for fifteen slots, 61,984 for ten.
ScoreFileBuilder::ScoreFileBuilder(bool oldLayout) : slots_(oldLayout ? 10 : 15) {
  bytes.assign(FillerOffset() + 256, 0);
}

size_t ScoreFileBuilder::BlockOffset(int character, int difficulty) const {
  return (static_cast<size_t>(character) * 4 + static_cast<size_t>(difficulty)) * kBlockSize;
}

// The last name follows every slot's four blocks: 15 × 4 × 1,532 = 91,920.
size_t ScoreFileBuilder::LastNameOffset() const { return BlockOffset(slots_, 0); }

size_t ScoreFileBuilder::WinCountOffset(int winner, int loser) const {
  // The 8 bytes of last name come first, then slots × slots counts of 4 bytes: winner 1, loser 2
  // on fifteen slots is 91,920 + 8 + 17 × 4 = 91,996.
  return LastNameOffset() + 8 + (static_cast<size_t>(winner) * slots_ + loser) * 4;
}

size_t ScoreFileBuilder::FlagsOffset() const { return WinCountOffset(slots_, 0); }

size_t ScoreFileBuilder::FillerOffset() const { return FlagsOffset() + 40; }

void ScoreFileBuilder::PutU8(size_t offset, uint8_t value) { bytes.at(offset) = value; }

void ScoreFileBuilder::PutU16(size_t offset, uint16_t value) {
  PutU8(offset, static_cast<uint8_t>(value));
  PutU8(offset + 1, static_cast<uint8_t>(value >> 8));
}

void ScoreFileBuilder::PutU32(size_t offset, uint32_t value) {
  for (size_t i = 0; i < 4; ++i) PutU8(offset + i, static_cast<uint8_t>(value >> (8 * i)));
}

uint32_t ScoreFileBuilder::U32At(size_t offset) const { return testsupport::U32At(bytes, offset); }

void ScoreFileBuilder::SetFlag(int n) {
  // Flag n is bit n % 8 of byte n / 8: flag 10 sets bit 2 of the second byte.
  bytes.at(FlagsOffset() + n / 8) |= static_cast<uint8_t>(1u << (n % 8));
}

void ScoreFileBuilder::SetRanking(int character, int difficulty, int entry,
                                  const uint8_t (&name)[8], uint8_t month, uint8_t day,
                                  uint32_t score) {
  // The entry's name is at 0 to 7, its month at 8, its day at 9 and its score at 12; bytes 10 and
  // 11 are left as they are.
  size_t at = BlockOffset(character, difficulty) + kRanking + entry * kRankingEntrySize;
  for (size_t i = 0; i < 8; ++i) PutU8(at + i, name[i]);
  PutU8(at + 8, month);
  PutU8(at + 9, day);
  PutU32(at + 12, score);
}

uint32_t U32At(const std::vector<uint8_t>& bytes, size_t offset) {
  uint32_t value = 0;
  // The lowest byte comes first.
  for (size_t i = 0; i < 4; ++i) value |= static_cast<uint32_t>(bytes.at(offset + i)) << (8 * i);
  return value;
}

}  // namespace testsupport
