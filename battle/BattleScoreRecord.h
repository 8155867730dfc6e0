#pragma once
#include <cstdint>

// The parts of the score record ("score.dat") the battle keeps up to date.
// The record belongs to the front end, which installs it here with the system
// data hooks; without one (the battle's own tests) nothing is recorded.
// Every entry does nothing by default, so a test's record states only what
// it watches.
class BattleScoreRecord {
 public:
  virtual uint32_t BestCombo() { return 0; }
  virtual void SetBestCombo(uint32_t) {}
  virtual uint32_t BestComboDamage() { return 0; }
  virtual void SetBestComboDamage(uint32_t) {}
  // A skill card of the story computer was started.
  virtual void CountCardAttempt(uint8_t) {}
  // Match set-up: the block of a character and difficulty, its ranking
  // scores (place 0..9), the plays and stages of a story run, saving, the
  // stages seen, and the characters open for the arcade ladder.
  virtual void SelectBlock(int8_t, int8_t) {}
  virtual uint32_t RankingScore(int) { return 0; }
  virtual void CountPlay() {}
  virtual void RecordStageReached(int8_t) {}
  virtual void Save() {}
  virtual void MarkStageSeen(int) {}
  virtual bool CharacterUnlocked(int) { return true; }
  // A match won, by the winner's and the loser's characters.
  virtual void CountWin(int, int) {}
  // The story computer's card statistics of the current character.
  virtual void SetCardBestBonus(uint8_t, uint32_t) {}
  virtual uint32_t CardBestBonus(uint8_t) { return 0; }
  virtual void CountCardSuccess(uint8_t) {}
  virtual uint16_t CardSuccesses(uint8_t) { return 0; }
  virtual uint16_t CardAttempts(uint8_t) { return 0; }
  // The card was broken without the player declaring a card of its own.
  virtual void SetCardSeen(uint8_t) {}

 protected:
  ~BattleScoreRecord() = default;
};

extern BattleScoreRecord* g_battleScoreRecord;
