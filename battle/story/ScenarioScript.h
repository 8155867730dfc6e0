#pragma once
#include <cstddef>
#include <cstdint>
#include <deque>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// Entry kinds of a scenario script, with the letters that start them.
enum : uint8_t {
  SCE_LINE_SELF = 0,   // P: a line of the script's own fighter (face list, text)
  SCE_LINE_OTHER = 1,  // E: a line of the other fighter (face list, text)
  SCE_NARRATION = 2,   // N: narration (text)
  SCE_SET_F = 10,      // F and a number
  SCE_PLAY_BGM = 11,   // M and a music track
  SCE_SET_W = 12,      // W and a number
  SCE_SET_V = 13,      // V and a number
  SCE_SET_R = 14,      // R and a bit mask (bits 0..6 kept)
};

// Portrait faces, named by one keyword each inside a face list.
enum : int16_t {
  FACE_NORMAL = 0,       // 普
  FACE_DETERMINED = 1,   // 決
  FACE_HAPPY = 2,        // 嬉
  FACE_COMPOSED = 3,     // 余
  FACE_ANGRY = 4,        // 怒
  FACE_SWEAT = 5,        // 汗
  FACE_PUZZLED = 6,      // 惑
  FACE_SURPRISED = 7,    // 驚
  FACE_BEATEN = 8,       // 負
  FACE_EXTRA_1 = 9,      // 一
  FACE_EXTRA_2 = 10,     // 二
};

// How LoadFromFile takes a loose file.
enum : int {
  SCENARIO_FILE_PLAIN = 0,    // plain text
  SCENARIO_FILE_CONVERT = 1,  // plain text, also written out in stored form
  SCENARIO_FILE_STORED = 2,   // stored (scrambled) form, as the game reads it
};

struct ScenarioEntry {
  uint8_t kind = SCE_LINE_SELF;
  int16_t value = -1;            // face for lines (-1: no portrait), argument for commands
  std::unique_ptr<char[]> text;  // NUL-terminated Shift-JIS, or null
};
using ScenarioBlock = std::deque<ScenarioEntry>;

// A fighter's dialogue: numbered blocks of entries, read from the ".sce"
// language. Loading adds to what is there; where two loads define the same
// block number, the later one is reached.
class ScenarioScript {
 public:
  static constexpr int kBlockNumbers = 1000;

  int16_t index[kBlockNumbers];  // block number -> position in `blocks`, -1 = none
  std::deque<ScenarioBlock> blocks;

  ScenarioScript();
  ScenarioScript(const ScenarioScript&) = delete;
  ScenarioScript& operator=(const ScenarioScript&) = delete;

  // A stored script entry of a mount; an absent mount or entry changes nothing.
  void LoadFromArchive(const char* path, const char* mountName);
  // A loose file in the way `mode` says; one that cannot be opened changes
  // nothing. SCENARIO_FILE_CONVERT is the converter of our own data: it writes
  // the stored form to `outPath` (nothing when that cannot be written).
  void LoadFromFile(const char* path, int mode, const char* outPath);
  // Adds the blocks and entries of `length` bytes of plain text.
  void Parse(const char* text, size_t length);

  // 0, 0 and null for a block or line that does not exist.
  uint8_t GetKind(int16_t block, int16_t line) const;
  int16_t GetValue(int16_t block, int16_t line) const;
  const char* GetText(int16_t block, int16_t line) const;
  // Entries of the block; 0 for a block never defined.
  int16_t CountLines(int16_t block) const;

 private:
  const ScenarioBlock* Block(int16_t block) const;
  const ScenarioEntry* Entry(int16_t block, int16_t line) const;
};

// The writer's side, for data the program makes itself.
struct ScenarioSourceEntry {
  uint8_t kind = SCE_LINE_SELF;
  int16_t value = -1;  // a face 0..10 or -1 for lines; 0..32767 for commands, 0..127 for R
  std::optional<std::string> text;  // Shift-JIS without double quotes
};
struct ScenarioSourceBlock {
  int16_t number = 0;  // 0..999
  std::vector<ScenarioSourceEntry> entries;
};

// The plain text that parses back into these blocks, one entry a line; empty
// when something cannot be said in the language (a block number outside
// 0..999, an unknown kind, a value the kind cannot carry, a quote in a text).
std::optional<std::string> ComposeScenarioText(std::span<const ScenarioSourceBlock> blocks);
// The stored form of a plain text, as the game reads it.
std::vector<uint8_t> StoreScenarioText(std::string_view text);
