#pragma once
#include <cstdint>

// The parts of the score record ("score.dat") the battle keeps up to date.
// The record belongs to the front end, which installs it here with the system
// data hooks; without one (the battle's own tests) nothing is recorded.
class BattleScoreRecord {
 public:
  virtual uint32_t BestCombo() = 0;
  virtual void SetBestCombo(uint32_t hits) = 0;
  virtual uint32_t BestComboDamage() = 0;
  virtual void SetBestComboDamage(uint32_t damage) = 0;

 protected:
  ~BattleScoreRecord() = default;
};

extern BattleScoreRecord* g_battleScoreRecord;
