#pragma once
#include <cstdint>
#include <span>
#include <vector>

#include "battle/objects/EffectPattern.h"
#include "battle/objects/PatternData.h"

// The two pattern formats: a fighter's ".pat" and the shared "effect.pat".
// Both are little-endian tables without magic or version: a table size, an
// entry count, then per entry its number and its frames. "effect.pat" is the
// ".pat" form without levels and hit data.
//
// The records below hold the fields exactly as the files store them (raw
// scale, combo factor and knock-back numbers, the render mode byte); the
// readers turn them into the game's PatternAction and EffectPattern, and the
// writers, which the data tools and the tests use, write them back out.

struct FileRenderBlock {
  uint8_t blend = 0;
  uint8_t unused = 0;  // stored, never read
  uint8_t alpha = 255;
  uint8_t red = 255;
  uint8_t green = 255;
  uint8_t blue = 255;
  int16_t scale = 100;  // hundredths, for x, y and z alike
  int16_t projectionX = 0;
  int16_t projectionY = 0;
  int16_t projectionFocal = 0;
  int16_t rotationX = 0;  // degrees
  int16_t rotationY = 0;
  int16_t rotationZ = 0;
};

// Render modes of a frame head.
enum : uint8_t {
  RENDER_MODE_DOUBLE = 0,  // no block, drawn doubled and mirrored by facing
  RENDER_MODE_PLAIN = 1,   // no block, drawn as the picture is
  RENDER_MODE_BLOCK = 2,   // a render block follows
};

struct FileFrameHead {
  uint16_t image = 0;
  int16_t x = 0;
  int16_t y = 0;
  uint16_t duration = 1;
  uint8_t renderMode = RENDER_MODE_DOUBLE;  // other values read as 0
  FileRenderBlock block;                    // stored only in mode 2
};

struct PatternFileFrame {
  FileFrameHead head;
  uint16_t damage = 0;
  int16_t comboScaleFactor = 0;  // thousandths
  uint16_t guardDamage = 0;
  uint16_t hitRecoveryLock = 0;
  uint16_t hitStopAttacker = 0;
  uint16_t hitStopDefender = 0;
  uint16_t guardStopAttacker = 0;
  uint16_t guardStopDefender = 0;
  uint16_t gaugeGainHit = 0;
  uint16_t gaugeGainGuard = 0;
  uint16_t airHitAction = 0;
  uint16_t groundHitAction = 0;
  int16_t knockbackX = 0;  // hundredths
  int16_t knockbackY = 0;
  uint16_t hitSound = 0;
  uint16_t hitSpark = 0;
  uint16_t hitLevel = 0;
  uint32_t stateFlags = 0;
  uint32_t attackFlags = 0;
  HitBox bodyBox;
  std::vector<HitBox> hurtBoxes;
  std::vector<HitBox> attackBoxes;
};

struct PatternFileAction {
  uint32_t number = 0;
  uint16_t moveLevel = 0;
  uint16_t cancelLevel = 0;
  std::vector<PatternFileFrame> frames;
};

struct EffectFilePattern {
  uint32_t id = 0;
  std::vector<FileFrameHead> frames;
};

// The largest table either reader makes: action numbers and effect ids are
// 16-bit, so no file needs more.
constexpr uint32_t kPatternTableLimit = 32768;

// Readers. The table is emptied and sized to the file's table size, then every
// whole entry is stored under its number. A table size above the limit gives
// an empty table; an entry numbered at or beyond the table size is skipped; a
// number that comes again replaces the earlier entry with new frames; reading
// stops at the first entry the data does not hold whole (counts are checked
// against the bytes left before anything is sized). True when every entry was
// whole and stored.
bool ReadPatternFile(std::span<const uint8_t> bytes, PatternTable* table);
bool ReadEffectPatternFile(std::span<const uint8_t> bytes, EffectPatternTable* table);

// The same from an archive entry. An absent mount or entry leaves the table as
// it was and gives false.
bool LoadPatternFile(const char* path, const char* mountName, PatternTable* table);
bool LoadEffectPatternFile(const char* path, const char* mountName, EffectPatternTable* table);

// Writers: the entries in the order given, under the table size given (which
// may be smaller than a number, to make files the readers must skip).
std::vector<uint8_t> WritePatternFile(uint32_t tableSize, const std::vector<PatternFileAction>& actions);
std::vector<uint8_t> WriteEffectPatternFile(uint32_t tableSize,
                                            const std::vector<EffectFilePattern>& patterns);
