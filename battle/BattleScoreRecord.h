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

 protected:
  ~BattleScoreRecord() = default;
};

extern BattleScoreRecord* g_battleScoreRecord;
