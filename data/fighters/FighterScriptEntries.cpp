// Every fighter's scenario script, with a placeholder win quote that any
// opponent falls back to. A fighter's own story blocks join here with it.
#include "battle/story/ScenarioScript.h"
#include "data/DefaultData.h"
#include "data/fighters/PlaceholderFighter.h"
#include "engine/GameState.h"

namespace {

// The block every win quote falls back to, and a weight that always takes
// its one candidate.
constexpr int16_t kFallbackQuotes = 300;
constexpr int16_t kCertain = 256;

std::string ScriptPath(const char* key) {
  return std::string("data\\character\\") + key + "\\" + key + ".sce";
}

}  // namespace

void AddFighterScriptEntries(DefaultDataSet& set) {
  for (int character = 0; character < kCharacterCount; ++character) {
    const char* key = kCharacterKeys[character];
    std::vector<ScenarioSourceBlock> blocks = {
        {kFallbackQuotes,
         {{SCE_SET_V, kCertain, std::nullopt},
          {SCE_LINE_SELF, FACE_NORMAL, std::string(key) + ": placeholder win quote."}}}};
    if (const PlaceholderFighter* fighter = FindPlaceholderFighter(character)) {
      std::vector<ScenarioSourceBlock> own = PlaceholderStoryBlocks(*fighter);
      blocks.insert(blocks.end(), own.begin(), own.end());
    }
    const std::optional<std::string> text = ComposeScenarioText(blocks);
    set.datab.push_back({ScriptPath(key), text ? StoreScenarioText(*text) : std::vector<uint8_t>{}});
  }
}
