/*
 * Support for battle tests. It builds frame heads, effect patterns and one-frame pattern tables,
 * and mounts fixture archives. A scope object resets the battle's program-wide state around a test
 * and seeds the game's generator.
 */
#include "support/BattleFixture.h"

#include <algorithm>

#include "battle/BattleStatics.h"
#include "engine/Random.h"

namespace testsupport {

BattleStaticsScope::BattleStaticsScope(uint32_t seed) {
  // The reset comes first and the seed second, so each scope starts from the same state and the
  // same random sequence.
  ResetBattleStatics();
  SeedRand(seed);
}

BattleStaticsScope::~BattleStaticsScope() { ResetBattleStatics(); }

FileFrameHead Head(uint16_t image, int16_t x, int16_t y, uint16_t duration, uint8_t renderMode) {
  FileFrameHead head;
  head.image = image;
  head.x = x;
  head.y = y;
  head.duration = duration;
  head.renderMode = renderMode;
  return head;
}

EffectFilePattern EffectFrames(uint32_t id, int frames, uint16_t duration, uint16_t image) {
  EffectFilePattern pattern{id, {}};
  for (int i = 0; i < frames; ++i) pattern.frames.push_back(Head(image, 0, 0, duration));
  return pattern;
}

PatternTable OneFrameTable(int16_t x, int16_t y) {
  PatternTable table(1);
  table[0] = std::make_unique<PatternAction>();
  PatternFrame& frame = table[0]->frames.emplace_back();
  frame.x = x;
  frame.y = y;
  frame.duration = 1;
  frame.doubleSize = 0;
  return table;
}

// folder_ and registry_ are built before this body runs, so both exist when the archive is built
// and mounted.
DataMount::DataMount(const FixtureEntries& entries) { MountArchive("rk410.dat", "data", entries); }

FixtureEntry EffectPatternEntry(const std::vector<EffectFilePattern>& patterns) {
  uint32_t tableSize = 0;
  // The table size is the highest id plus one: ids 2 and 5 give 6, and an empty list gives 0.
  for (const EffectFilePattern& pattern : patterns) tableSize = std::max(tableSize, pattern.id + 1);
  return {"data\\system\\effect\\effect.pat", WriteEffectPatternFile(tableSize, patterns)};
}

}  // namespace testsupport
