/*
 * Tests reading character and effect pattern files. The writers encode actions into bytes.
 * LoadPatternFile reads a named entry through a mounted archive, and ReadPatternFile parses bytes
 * into a table sized by the file's header, with entries only for the action numbers defined.
 * Round-trip tests compare every field, including how each render mode gives a render block or a
 * double-size flag. Hostile tests patch counts in a good file or cut it at every length. They
 * expect the whole actions before the damage to load and the table size to come from the header
 * alone.
 */
#include <gtest/gtest.h>

#include <set>

#include "battle/objects/PatternFile.h"
#include "support/BattleFixture.h"

namespace {

using testsupport::DataMount;
using testsupport::Head;

// Each colour byte is distinct so a swap shows: alpha 10, red 20, green 30 and blue 40 pack to
// 0x0A141E28 in ExpectHead.
FileRenderBlock Block(uint8_t blend, int16_t scale) {
  FileRenderBlock block;
  block.blend = blend;
  block.unused = 0xEE;  // never read
  block.alpha = 10;
  block.red = 20;
  block.green = 30;
  block.blue = 40;
  block.scale = scale;
  block.projectionX = -5;
  block.projectionY = 6;
  block.projectionFocal = 1250;
  block.rotationX = -90;
  block.rotationY = 45;
  block.rotationZ = 720;
  return block;
}

// Every field gets a distinct value. Scaled fields come back divided: comboScaleFactor 900 becomes
// 0.9, knockback -550 becomes -5.5 and 1234 becomes 12.34.
PatternFileFrame AttackFrame() {
  PatternFileFrame frame;
  frame.head = Head(3, -12, 40, 6, RENDER_MODE_BLOCK);
  frame.head.block = Block(1, 150);
  frame.damage = 800;
  frame.comboScaleFactor = 900;
  frame.guardDamage = 1;
  frame.hitRecoveryLock = 2;
  frame.hitStopAttacker = 3;
  frame.hitStopDefender = 4;
  frame.guardStopAttacker = 5;
  frame.guardStopDefender = 6;
  frame.gaugeGainHit = 7;
  frame.gaugeGainGuard = 8;
  frame.airHitAction = 9;
  frame.groundHitAction = 10;
  frame.knockbackX = -550;
  frame.knockbackY = 1234;
  frame.hitSound = 11;
  frame.hitSpark = 12;
  frame.hitLevel = 3;
  frame.stateFlags = STATE_CANCELLABLE | STATE_NO_AIR_RECOVERY;
  frame.attackFlags = ATTACK_THROW | ATTACK_PIERCING;
  frame.bodyBox = {-10, -80, 10, 0};
  frame.hurtBoxes = {{-20, -90, 20, 0}, {1, 2, 3, 4}};
  frame.attackBoxes = {{5, -60, 70, -40}};
  return frame;
}

// How a frame head of each render mode comes back.
struct ModeCase {
  uint8_t mode;
  bool block;
  uint8_t doubleSize;
};
constexpr ModeCase kModes[] = {
    {RENDER_MODE_DOUBLE, false, 1},
    {RENDER_MODE_PLAIN, false, 0},
    {RENDER_MODE_BLOCK, true, 0},
    {3, false, 1},  // unknown modes read as a new frame: doubled
    {255, false, 1},
};

// For a block frame the file's scale is divided by 100 onto all three axes: 150 becomes 1.5 and
// -250 becomes -2.5.
void ExpectHead(const AnimationFrame& frame, const FileFrameHead& head, const ModeCase& mode) {
  EXPECT_EQ(frame.image, head.image);
  EXPECT_EQ(frame.x, head.x);
  EXPECT_EQ(frame.y, head.y);
  // Durations are stored unsigned, so the comparison goes through int16_t: 65535 comes back as -1.
  EXPECT_EQ(frame.duration, static_cast<int16_t>(head.duration));
  EXPECT_EQ(frame.doubleSize, mode.doubleSize);
  ASSERT_EQ(frame.renderBlock != nullptr, mode.block);
  if (!mode.block) return;
  const RenderBlock& rb = *frame.renderBlock;
  EXPECT_EQ(rb.blend, head.block.blend);
  EXPECT_EQ(rb.Colour(), 0x0A141E28u);
  EXPECT_FLOAT_EQ(rb.scaleX, head.block.scale / 100.0f);
  EXPECT_EQ(rb.scaleY, rb.scaleX);
  EXPECT_EQ(rb.scaleZ, rb.scaleX);
  EXPECT_EQ(rb.projectionX, -5);
  EXPECT_EQ(rb.projectionY, 6);
  EXPECT_EQ(rb.projectionFocal, 1250);
  EXPECT_EQ(rb.rotationX, -90.0f);
  EXPECT_EQ(rb.rotationY, 45.0f);
  EXPECT_EQ(rb.rotationZ, 720.0f);
}

TEST(PatternFile, ActionsComeBackFieldByFieldThroughAnArchive) {
  PatternFileAction attack{301, 40, 49, {}};
  for (const ModeCase& mode : kModes) {
    PatternFileFrame frame = AttackFrame();
    frame.head.renderMode = mode.mode;
    attack.frames.push_back(frame);
  }
  PatternFileAction stand{0, 0, 0, {PatternFileFrame{}}};
  DataMount mount({{"data\\character\\tovan\\tovan.pat", WritePatternFile(400, {stand, attack})}});

  PatternTable table;
  ASSERT_TRUE(LoadPatternFile("data\\character\\tovan\\tovan.pat", "data", &table));
  ASSERT_EQ(table.size(), 400u);
  // The table has the 400 entries the header asks for, but only the defined numbers, 0 and 301,
  // are filled.
  for (size_t i = 0; i < table.size(); ++i) EXPECT_EQ(table[i] != nullptr, i == 0 || i == 301) << i;

  const PatternAction& action = *table[301];
  EXPECT_EQ(action.moveLevel, 40);
  EXPECT_EQ(action.cancelLevel, 49);
  ASSERT_EQ(action.FrameCount(), static_cast<int16_t>(std::size(kModes)));
  for (size_t i = 0; i < std::size(kModes); ++i) {
    SCOPED_TRACE(static_cast<int>(kModes[i].mode));
    const PatternFrame& frame = action.frames[i];
    ExpectHead(frame, attack.frames[i].head, kModes[i]);
    EXPECT_EQ(frame.damage, 800);
    EXPECT_FLOAT_EQ(frame.comboScaleFactor, 0.9f);
    EXPECT_EQ(frame.guardDamage, 1);
    EXPECT_EQ(frame.hitRecoveryLock, 2);
    EXPECT_EQ(frame.hitStopAttacker, 3);
    EXPECT_EQ(frame.hitStopDefender, 4);
    EXPECT_EQ(frame.guardStopAttacker, 5);
    EXPECT_EQ(frame.guardStopDefender, 6);
    EXPECT_EQ(frame.gaugeGainHit, 7);
    EXPECT_EQ(frame.gaugeGainGuard, 8);
    EXPECT_EQ(frame.airHitAction, 9);
    EXPECT_EQ(frame.groundHitAction, 10);
    EXPECT_FLOAT_EQ(frame.knockbackX, -5.5f);
    EXPECT_FLOAT_EQ(frame.knockbackY, 12.34f);
    EXPECT_EQ(frame.hitSound, 11);
    EXPECT_EQ(frame.hitSpark, 12);
    EXPECT_EQ(frame.hitLevel, 3);
    EXPECT_EQ(frame.stateFlags, STATE_CANCELLABLE | STATE_NO_AIR_RECOVERY);
    EXPECT_EQ(frame.attackFlags, ATTACK_THROW | ATTACK_PIERCING);
    EXPECT_EQ(frame.bodyBox, (HitBox{-10, -80, 10, 0}));
    EXPECT_EQ(frame.hurtBoxes, (std::vector<HitBox>{{-20, -90, 20, 0}, {1, 2, 3, 4}}));
    EXPECT_EQ(frame.attackBoxes, (std::vector<HitBox>{{5, -60, 70, -40}}));
  }
  // Durations and images are stored unsigned and held signed.
  EXPECT_EQ(table[0]->frames[0].duration, 1);
}

TEST(PatternFile, EffectPatternsComeBackFieldByFieldThroughAnArchive) {
  EffectFilePattern ring{7, {}};
  for (const ModeCase& mode : kModes) {
    // Duration 65535 is the largest stored value, and it reads back as -1.
    FileFrameHead head = Head(143, 64, -32, 65535, mode.mode);
    head.block = Block(2, -250);
    ring.frames.push_back(head);
  }
  DataMount mount({testsupport::EffectPatternEntry({testsupport::EffectFrames(0, 1, 1), ring})});

  EffectPatternTable table;
  ASSERT_TRUE(LoadEffectPatternFile("data\\system\\effect\\effect.pat", "data", &table));
  ASSERT_EQ(table.size(), 8u);
  ASSERT_NE(table[7], nullptr);
  ASSERT_EQ(table[7]->frames.size(), std::size(kModes));
  for (size_t i = 0; i < std::size(kModes); ++i) {
    SCOPED_TRACE(static_cast<int>(kModes[i].mode));
    ExpectHead(table[7]->frames[i], ring.frames[i], kModes[i]);
    EXPECT_EQ(table[7]->frames[i].duration, -1);
  }
}

TEST(PatternFile, AnAbsentEntryLeavesTheTableAsItWas) {
  DataMount mount({{"other.dat", {1, 2, 3}}});
  PatternTable table;
  // Fills the table from bytes first, so the failed loads below can be seen to leave it unchanged.
  ASSERT_TRUE(ReadPatternFile(WritePatternFile(3, {{1, 0, 0, {PatternFileFrame{}}}}), &table));
  EXPECT_FALSE(LoadPatternFile("data\\character\\tovan\\tovan.pat", "data", &table));
  // An unknown mount name fails the same way as an absent entry.
  EXPECT_FALSE(LoadPatternFile("data\\character\\tovan\\tovan.pat", "nowhere", &table));
  ASSERT_EQ(table.size(), 3u);
  EXPECT_NE(table[1], nullptr);
}

// A hostile ".pat": what is whole is loaded, the rest is not, nothing is read
// or written outside the bytes and the table.
PatternFileAction Action(uint32_t number, int frames, uint16_t image) {
  PatternFileAction action{number, 1, 2, {}};
  for (int i = 0; i < frames; ++i) {
    PatternFileFrame frame = AttackFrame();
    frame.head.image = image;
    action.frames.push_back(frame);
  }
  return action;
}

// A hostile file, the size its table must get and the numbers that come back.
struct HostileCase {
  const char* name;
  std::vector<uint8_t> file;
  size_t size;
  std::set<int> loaded;
};

template <class Table, class Reader>
void ExpectLoads(const HostileCase& c, Reader read) {
  SCOPED_TRACE(c.name);
  Table table;
  read(c.file, &table);
  ASSERT_EQ(table.size(), c.size);
  std::set<int> loaded;
  for (size_t i = 0; i < table.size(); ++i)
    if (table[i]) loaded.insert(static_cast<int>(i));
  EXPECT_EQ(loaded, c.loaded);
}

std::vector<uint8_t> Patched(std::vector<uint8_t> bytes, size_t at, uint32_t value) {
  // Writes the value little-endian, low byte first, over four bytes: 0x7FFF becomes FF 7F 00 00.
  // The caller must leave four bytes at `at`.
  for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<uint8_t>(value >> (8 * i));
  return bytes;
}

TEST(PatternFile, EveryCutOfAFileKeepsOnlyTheWholeActionsBeforeIt) {
  const std::vector<PatternFileAction> actions = {Action(2, 2, 20), Action(5, 1, 50), Action(1, 3, 10)};
  const std::vector<uint8_t> file = WritePatternFile(6, actions);
  // Where each action ends in the file.
  std::vector<size_t> ends;
  for (size_t n = 1; n <= actions.size(); ++n) {
    std::vector<PatternFileAction> first(actions.begin(), actions.begin() + n);
    // Writing each prefix of the actions gives the byte length at which that action ends.
    ends.push_back(WritePatternFile(6, first).size());
  }
  for (size_t length = 0; length <= file.size(); ++length) {
    PatternTable table;
    const bool whole = ReadPatternFile(std::span(file.data(), length), &table);
    // Only the full length reads as whole. Any cut still returns the actions completed before it.
    EXPECT_EQ(whole, length == file.size());
    // Fewer than four bytes leave no table size, and so an empty table.
    EXPECT_EQ(table.size(), length >= 4 ? 6u : 0u);
    size_t complete = 0;
    while (complete < ends.size() && ends[complete] <= length) ++complete;
    for (size_t i = 0; i < actions.size(); ++i) {
      const PatternAction* action = FindAction(table, static_cast<int>(actions[i].number));
      ASSERT_EQ(action != nullptr, i < complete) << "length " << length << " action " << i;
      if (action) {
        EXPECT_EQ(action->frames.size(), actions[i].frames.size());
      }
    }
  }
}

TEST(PatternFile, HostileCountsAndNumbersLoadWhatIsWholeOrNothing) {
  const std::vector<uint8_t> good = WritePatternFile(4, {Action(1, 1, 10), Action(3, 2, 30)});
  // 16 bytes: the table size, the action count, the first action number and its two levels.
  const size_t firstFrameCount = 4 + 4 + 4 + 2 + 2;  // tableSize, count, number, levels
  // The byte sizes of the fields of the first frame that come before its hurt-box count.
  const size_t firstHurtCount = firstFrameCount + 4 + 9 + 20 + 2 + 2 + 20 + 4 + 6 + 8 + 16;
  // An over-limit table size loads nothing, and a size at the limit is allocated in full. An
  // action count too large stops at the end of the data with both actions kept. A bad count inside
  // the first action loses both. Numbers at or past the table size are skipped while later actions
  // still load.
  const HostileCase cases[] = {
      {"table size 0xFFFFFFFF", Patched(good, 0, 0xFFFFFFFF), 0, {}},
      {"table size above the limit", Patched(good, 0, kPatternTableLimit + 1), 0, {}},
      {"table at the limit", Patched(good, 0, kPatternTableLimit), kPatternTableLimit, {1, 3}},
      {"action count past the data", Patched(good, 4, 0xFFFFFFFF), 4, {1, 3}},
      {"frame count past the data", Patched(good, firstFrameCount, 0x7FFF), 4, {}},
      {"frame count 0xFFFFFFFF", Patched(good, firstFrameCount, 0xFFFFFFFF), 4, {}},
      {"hurt boxes past the data", Patched(good, firstHurtCount, 0x40000000), 4, {}},
      {"actions at and beyond the table are skipped",
       WritePatternFile(3, {Action(3, 1, 0), Action(0xFFFFFFFF, 1, 0), Action(2, 1, 20)}), 3, {2}},
      {"empty table", WritePatternFile(0, {Action(0, 1, 0)}), 0, {}},
      {"too short for a table size", {1, 0, 0}, 0, {}},
  };
  for (const HostileCase& c : cases) ExpectLoads<PatternTable>(c, ReadPatternFile);
}

TEST(PatternFile, ARedefinedActionIsRebuiltFromTheLaterDefinition) {
  PatternFileAction first = Action(4, 3, 1);
  for (PatternFileFrame& frame : first.frames) frame.head.block = Block(0, 100);
  PatternFileAction later = Action(4, 2, 2);
  later.moveLevel = 7;
  later.frames[1].head.renderMode = RENDER_MODE_PLAIN;
  PatternTable table;
  ASSERT_TRUE(ReadPatternFile(WritePatternFile(5, {first, later}), &table));
  // The later definition of action 4 replaces the earlier one completely: level 7, two frames and
  // image 2. Its plain second frame has no block and no doubling.
  const PatternAction& action = *table[4];
  EXPECT_EQ(action.moveLevel, 7);
  ASSERT_EQ(action.frames.size(), 2u);
  EXPECT_EQ(action.frames[0].image, 2);
  ASSERT_NE(action.frames[0].renderBlock, nullptr);
  EXPECT_EQ(action.frames[1].renderBlock, nullptr);
  EXPECT_EQ(action.frames[1].doubleSize, 0);
  // Reading again replaces the whole table; every block is freed once.
  ASSERT_TRUE(ReadPatternFile(WritePatternFile(5, {later, first, later}), &table));
  // After the re-read, entry 4 holds the last definition's two frames.
  EXPECT_EQ(table[4]->frames.size(), 2u);
}

TEST(PatternFile, HostileEffectFilesLoadWhatIsWholeOrNothing) {
  using testsupport::EffectFrames;
  const std::vector<uint8_t> good = WriteEffectPatternFile(4, {EffectFrames(1, 2, 3), EffectFrames(2, 1, 3)});
  // Offset 12 is the first pattern's frame count, after the table size, the pattern count and the
  // id. Corrupting it loses both patterns, while cutting the last byte loses only the second. Ids
  // 2 and 70000 are past a table of size 2 and are skipped.
  const HostileCase cases[] = {
      {"whole", good, 4, {1, 2}},
      {"table size 0xFFFFFFFF", Patched(good, 0, 0xFFFFFFFF), 0, {}},
      {"pattern count past the data", Patched(good, 4, 1000), 4, {1, 2}},
      {"frame count past the data", Patched(good, 12, 0x10000), 4, {}},
      {"cut inside the second pattern", std::vector<uint8_t>(good.begin(), good.end() - 1), 4, {1}},
      {"ids at and beyond the table are skipped",
       WriteEffectPatternFile(2, {EffectFrames(2, 1, 1), EffectFrames(1, 1, 1), EffectFrames(70000, 1, 1)}),
       2, {1}},
  };
  for (const HostileCase& c : cases) ExpectLoads<EffectPatternTable>(c, ReadEffectPatternFile);
}

}  // namespace
