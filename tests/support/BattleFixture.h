#pragma once
#include <cstdint>
#include <vector>

#include "battle/objects/AnimatedObject.h"
#include "battle/objects/PatternFile.h"
#include "engine/data/Archive.h"
#include "support/ArchiveBuilder.h"
#include "support/TempFolder.h"

namespace testsupport {

// The battle's program-wide state at its start before and after a test, and
// the game's generator seeded with a fixed value.
class BattleStaticsScope {
 public:
  explicit BattleStaticsScope(uint32_t seed = 1);
  ~BattleStaticsScope();
  BattleStaticsScope(const BattleStaticsScope&) = delete;
  BattleStaticsScope& operator=(const BattleStaticsScope&) = delete;
};

// A frame head as the files store it.
FileFrameHead Head(uint16_t image, int16_t x, int16_t y, uint16_t duration,
                   uint8_t renderMode = RENDER_MODE_DOUBLE);

// An effect pattern of `frames` frames of `duration` ticks, each showing image
// `image` without render block.
EffectFilePattern EffectFrames(uint32_t id, int frames, uint16_t duration, uint16_t image = 0);

// A sprite bound to a pattern table of its own, as fighters and projectiles
// are; its update does nothing.
class TableSprite : public AnimatedObject {
 public:
  explicit TableSprite(const PatternTable* table) : table_(table) { facing = 1; }
  void BindFrame() override { BindFromTable(*table_, "TableSprite"); }
  void Update() override {}

 private:
  const PatternTable* table_;
};

// A table of one action of one frame showing picture 0 as it is (neither
// blocked nor doubled), anchored at (x, y).
PatternTable OneFrameTable(int16_t x, int16_t y);

// A scratch game folder with "rk410.dat" mounted as "data", holding the
// entries given; the mount lasts as long as the object.
class DataMount {
 public:
  explicit DataMount(const FixtureEntries& entries);

 private:
  TempFolder folder_;
  ArchiveRegistry registry_;
};

// "effect.pat" with these patterns (the table as large as the highest id
// needs) under the name the game reads it by, for a DataMount.
FixtureEntry EffectPatternEntry(const std::vector<EffectFilePattern>& patterns);

}  // namespace testsupport
