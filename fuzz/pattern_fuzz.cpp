// Feeds each input as a fighter's ".pat" file: read it into an action table,
// then bind and step every frame of every action as a fighter would. Whatever
// the bytes, the table never exceeds its limit, no action holds more frames
// or boxes than the file has bytes for, and nothing reads or frees outside
// the table.
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/objects/AnimatedObject.h"
#include "battle/objects/PatternFile.h"
#include "FuzzSupport.h"

namespace {

using fuzzsupport::Check;

class TableSprite : public AnimatedObject {
 public:
  explicit TableSprite(const PatternTable& table) : table_(table) { facing = 1; }
  void BindFrame() override { BindFromTable(table_, "Fuzz"); }
  void Update() override {}

 private:
  const PatternTable& table_;
};

PatternFileFrame Frame(uint8_t renderMode, uint16_t duration) {
  PatternFileFrame frame;
  frame.head.renderMode = renderMode;
  frame.head.duration = duration;
  frame.comboScaleFactor = 900;
  frame.knockbackX = -550;
  frame.hurtBoxes = {{-10, -80, 10, 0}};
  frame.attackBoxes = {{0, -40, 60, -20}, {1, 2, 3, 4}};
  return frame;
}

std::vector<std::vector<uint8_t>> Seeds() {
  return {
      WritePatternFile(4, {{0, 0, 0, {Frame(0, 3)}}, {3, 40, 49, {Frame(1, 1), Frame(2, 2), Frame(7, 0)}}}),
      WritePatternFile(2, {{1, 0, 0, {Frame(2, 65535)}}, {1, 5, 5, {Frame(2, 1)}}, {9, 0, 0, {Frame(0, 1)}}}),
      WritePatternFile(0, {}),
  };
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::WriteSeeds(Seeds(), ".pat");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  PatternTable table;
  ReadPatternFile(std::span(data, size), &table);
  Check(table.size() <= kPatternTableLimit);
  TableSprite sprite(table);
  for (size_t number = 0; number < table.size(); ++number) {
    const PatternAction* action = table[number].get();
    if (!action) continue;
    Check(action->frames.size() * 75 <= size);
    for (const PatternFrame& frame : action->frames)
      Check((frame.hurtBoxes.size() + frame.attackBoxes.size()) * 16 <= size);
    // An action without frames leaves the previous frame bound.
    if (action->frames.empty()) continue;
    sprite.SetAction(static_cast<int16_t>(number));
    Check(sprite.patternAction == action);
    for (int step = 0; step < 8; ++step) {
      const int16_t result = sprite.AdvanceFrame();
      Check(result >= 0 && result <= action->FrameCount());
      Check(sprite.patternFrame == action->Frame(sprite.frameIndex));
    }
  }
  ResetBattleStatics();
  return 0;
}
