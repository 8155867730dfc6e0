// Every fighter's scenario script, with a placeholder win quote that any
// opponent falls back to. A fighter's own story blocks join here with it.
#include "battle/story/ScenarioScript.h"
#include "data/DefaultData.h"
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
  for (const char* key : kCharacterKeys) {
    const ScenarioSourceBlock quotes{
        kFallbackQuotes,
        {{SCE_SET_V, kCertain, std::nullopt},
         {SCE_LINE_SELF, FACE_NORMAL, std::string(key) + ": placeholder win quote."}}};
    const std::optional<std::string> text = ComposeScenarioText({&quotes, 1});
    set.datab.push_back({ScriptPath(key), text ? StoreScenarioText(*text) : std::vector<uint8_t>{}});
  }
}
