// Every fighter's scenario script, with a placeholder win quote that any
// opponent falls back to. A fighter's own story blocks join here with it.
#include "battle/story/ScenarioScript.h"
#include "data/DefaultData.h"
#include "data/FighterScripts.h"
#include "engine/GameState.h"

namespace {

// The block every win quote falls back to, and a weight that always takes
// its one candidate.
constexpr int16_t kFallbackQuotes = 300;
constexpr int16_t kCertain = 256;

// The fighters whose own blocks are written so far.
struct OwnBlocks {
  const char* key;
  std::vector<ScenarioSourceBlock> (*blocks)();
};
constexpr OwnBlocks kOwnBlocks[] = {
    {"tovan", TovanScriptBlocks},
    {"pelka", PelkaScriptBlocks},
};

std::string ScriptPath(const char* key) {
  return std::string("data\\character\\") + key + "\\" + key + ".sce";
}

}  // namespace

void AddFighterScriptEntries(DefaultDataSet& set) {
  for (const char* key : kCharacterKeys) {
    std::vector<ScenarioSourceBlock> blocks = {
        {kFallbackQuotes,
         {{SCE_SET_V, kCertain, std::nullopt},
          {SCE_LINE_SELF, FACE_NORMAL, std::string(key) + ": placeholder win quote."}}}};
    for (const OwnBlocks& own : kOwnBlocks)
      if (std::string_view(own.key) == key) {
        std::vector<ScenarioSourceBlock> more = own.blocks();
        blocks.insert(blocks.end(), more.begin(), more.end());
      }
    const std::optional<std::string> text = ComposeScenarioText(blocks);
    set.datab.push_back({ScriptPath(key), text ? StoreScenarioText(*text) : std::vector<uint8_t>{}});
  }
}
