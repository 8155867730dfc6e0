#pragma once
#include <cstddef>
#include <cstdint>
#include <vector>

namespace testsupport {

// Builds "score.dat" byte by byte from the file's own layout, independent of
// the game's writer: blocks of 1,532 bytes (character-major, four difficulties
// each), the last name, the win counts (winner-major), 40 bytes of flags and
// 256 of filler. The older layout has ten character slots instead of fifteen.
class ScoreFileBuilder {
 public:
  explicit ScoreFileBuilder(bool oldLayout = false);

  int Slots() const { return slots_; }
  size_t BlockOffset(int character, int difficulty) const;
  size_t LastNameOffset() const;
  size_t WinCountOffset(int winner, int loser) const;
  size_t FlagsOffset() const;
  size_t FillerOffset() const;

  // Offsets inside a block.
  static constexpr size_t kPlayCount = 0;
  static constexpr size_t kClearCount = 4;
  static constexpr size_t kBestCombo = 8;
  static constexpr size_t kBestComboDamage = 12;
  static constexpr size_t kCardBestBonus = 16;
  static constexpr size_t kCardSuccesses = 616;
  static constexpr size_t kCardAttempts = 916;
  static constexpr size_t kCardSeen = 1216;
  static constexpr size_t kBestStage = 1366;
  static constexpr size_t kRanking = 1372;
  static constexpr size_t kRankingEntrySize = 16;
  static constexpr size_t kBlockSize = 1532;

  void PutU8(size_t offset, uint8_t value);
  void PutU16(size_t offset, uint16_t value);
  void PutU32(size_t offset, uint32_t value);
  uint32_t U32At(size_t offset) const;

  void SetFlag(int n);
  void SetRanking(int character, int difficulty, int entry, const uint8_t (&name)[8],
                  uint8_t month, uint8_t day, uint32_t score);

  std::vector<uint8_t> bytes;

 private:
  int slots_;
};

// Reads a little-endian value out of a file's bytes.
uint32_t U32At(const std::vector<uint8_t>& bytes, size_t offset);

}  // namespace testsupport
