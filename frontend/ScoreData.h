#pragma once
#include <cstddef>
#include <cstdint>

#include "battle/BattleScoreRecord.h"

// "score.dat": rankings and play statistics per character and difficulty, win
// counts between characters, skill-card statistics, the last name entered and
// 320 flags that unlock characters, stages and music.

// Flag numbers: a base plus a character id, a music track or a stage id.
enum : int {
  FLAG_ENDING_STAGE8 = 0,
  FLAG_ENDING_STAGE9 = 20,
  FLAG_ENDING_FINAL = 40,
  FLAG_BGM_HEARD = 100,
  FLAG_STAGE_SEEN = 200,
};

constexpr int kFlagCount = 320;
constexpr int kScoreCharacterSlots = 15;
constexpr int kScoreDifficulties = 4;
constexpr int kRankingEntries = 10;
constexpr int kCardCount = 150;
constexpr uint8_t kBlankGlyph = 100;
constexpr uint8_t kNotRanked = 0xFF;

// One ranking place; 16 bytes in the file.
struct RankingEntry {
  uint8_t name[8] = {};  // glyph indices of the name grid, 100 = blank
  uint8_t month = 0;
  uint8_t day = 0;
  uint8_t unused[2] = {};
  uint32_t score = 0;
};

// The record of one character and difficulty; 1,532 bytes in the file. The
// card fields are kept in each character's difficulty-0 block only.
struct ScoreBlock {
  uint32_t playCount = 0;
  uint32_t clearCount = 0;
  uint32_t bestCombo = 0;
  uint32_t bestComboDamage = 0;
  uint32_t cardBestBonus[kCardCount] = {};
  uint16_t cardSuccesses[kCardCount] = {};
  uint16_t cardAttempts[kCardCount] = {};
  uint8_t cardSeen[kCardCount] = {};
  int8_t bestStage = 0;
  uint8_t unused[5] = {};
  RankingEntry ranking[kRankingEntries];

  // Places a score in the ranking, highest first, below equal scores; the
  // place 0..9, or kNotRanked when it does not beat the tenth.
  uint8_t InsertRanking(uint32_t score);
};

// Sizes of the two layouts of the file.
constexpr size_t kScoreFileSize = 93124;
constexpr size_t kOldScoreFileSize = 61984;
// Files up to this size are read in the older layout (ten character slots).
constexpr size_t kOldScoreLayoutLimit = 70000;
constexpr const char* kScoreFileName = "score.dat";

class ScoreData : public BattleScoreRecord {
 public:
  ScoreData();

  void Load();
  void Save() override;

  // Chooses the block the accessors use; a character outside 0..14 or a
  // difficulty outside 0..3 keeps the previous block.
  void SelectBlock(int8_t character, int8_t difficulty) override;
  ScoreBlock& CurrentBlock();
  // The score of ranking place 0..9 of the current block; 0 for another place.
  uint32_t RankingScore(int place) override;

  void CountPlay() override;
  void CountClear();
  void RecordStageReached(int8_t stage) override;
  int8_t BestStage();
  void CopyLastNameToEntry(int entry);
  void CopyEntryNameToLast(int entry);

  // Flags 0..319; other numbers set and clear nothing and test as 0.
  void SetFlag(int16_t n);
  void ClearFlag(int16_t n);
  int TestFlag(int16_t n) const;

  void CountWin(int winner, int loser);
  // Outside story, as IsCharacterUnlocked says.
  bool CharacterUnlocked(int character) override;
  void MarkStageSeen(int stageId) override;

  // Card statistics of the current character (its difficulty-0 block); card
  // numbers of 150 and above are ignored and read as 0.
  void SetCardBestBonus(uint8_t card, uint32_t value);
  uint32_t CardBestBonus(uint8_t card);
  void CountCardSuccess(uint8_t card);
  uint16_t CardSuccesses(uint8_t card);
  void CountCardAttempt(uint8_t card) override;
  uint16_t CardAttempts(uint8_t card);
  void SetCardSeen(uint8_t card);

  void SetBestCombo(uint32_t hits) override;
  uint32_t BestCombo() override;
  void SetBestComboDamage(uint32_t damage) override;
  uint32_t BestComboDamage() override;

  ScoreBlock blocks[kScoreCharacterSlots][kScoreDifficulties];
  uint32_t winCounts[kScoreCharacterSlots][kScoreCharacterSlots];
  uint8_t lastName[8];
  uint8_t flags[kFlagCount / 8];
  int8_t currentCharacter = 0;
  int8_t currentDifficulty = 0;
  // Never interpreted; partly renewed with random values before each save.
  uint8_t filler[256];

 private:
  ScoreBlock& CardBlock();
};

extern ScoreData g_scoreData;

// Whether a character may be chosen: in story mode and in the other modes the
// endings seen open different characters.
bool IsCharacterUnlocked(int character, bool storyMode);
// Stages whose number ends in 6 to 9 open once they have been seen.
bool IsStageUnlocked(int stage);
