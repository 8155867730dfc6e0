// Feeds each input as "effect.pat": read it into the effect manager, spawn
// every effect id the game has in both layers and run the behaviours for a
// while. Whatever the bytes, the table never exceeds its limit, no pattern
// holds more frames than the file has bytes for, effects spawn only for ids
// the table holds, and nothing reads or frees outside the patterns.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/objects/PatternFile.h"
#include "FuzzSupport.h"
#include "engine/Random.h"
#include "engine/Trig.h"

namespace {

using fuzzsupport::Check;

FileFrameHead Head(uint8_t renderMode, uint16_t duration) {
  FileFrameHead head;
  head.renderMode = renderMode;
  head.duration = duration;
  head.block.projectionFocal = 350;
  return head;
}

std::vector<std::vector<uint8_t>> Seeds() {
  std::vector<EffectFilePattern> all;
  for (uint32_t id = 0; id <= 146; ++id) all.push_back({id, {Head(0, 1), Head(2, 2), Head(1, 0)}});
  return {
      WriteEffectPatternFile(147, all),
      WriteEffectPatternFile(130, {{0, {Head(0, 1)}}, {123, {Head(2, 1)}}, {115, {Head(0, 65535)}},
                                   {122, {}}, {141, {Head(7, 3), Head(2, 1)}}}),
      WriteEffectPatternFile(3, {{5, {Head(0, 1)}}, {2, {Head(0, 1)}}, {2, {Head(2, 1)}}}),
  };
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  InitTrigTable();
  fuzzsupport::WriteSeeds(Seeds(), ".pat");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  SeedRand(static_cast<uint32_t>(size));
  EffectPatternTable& table = g_effectManager.patterns;
  ReadEffectPatternFile(std::span(data, size), &table);
  Check(table.size() <= kPatternTableLimit);
  for (const auto& pattern : table)
    if (pattern) Check(pattern->frames.size() * 9 <= size);
  for (int16_t id = -1; id <= 150; ++id) {
    g_effectManager.Spawn(id, 640.0f, 100.0f, id % 2 ? 1 : -1, static_cast<int8_t>(id % 3), 0, 0);
  }
  for (int frame = 0; frame < 60; ++frame) g_effectManager.Update();
  for (int layer = 0; layer < 2; ++layer) {
    for (const auto& effect : g_effectManager.layers[layer]) {
      Check(effect->action > 0 && static_cast<size_t>(effect->action) < table.size());
      Check(table[static_cast<size_t>(effect->action)] != nullptr);
    }
  }
  ResetBattleStatics();
  return 0;
}
