// Feeds each input as a scenario script's plain text, then as its stored form
// through a loose file and an archive entry. Whatever the bytes, the parser may
// read nothing past the text and write nothing outside its tables; every
// lookup of the index and the blocks stays in range, and the three ways of
// loading the same text give the same table.
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "battle/story/ScenarioScript.h"
#include "engine/data/Archive.h"
#include "platform/Files.h"
#include "support/ArchiveBuilder.h"

namespace {

using fuzzsupport::Check;

std::vector<std::vector<uint8_t>> Seeds() {
  const std::string texts[] = {
      "B5P(\x95\x81)\"line\"E(\x93\x7B)\"other\"N\"narration\"M12\nF1W2V3R127\n",
      "# comment\nB0P\nB 5P\nB1000P\"x\"B65535E\n",
      "P\"before\"(\x95\x81)B1E\"a\r\nb\"B1(",
      "B1M99999\"\x83\x5C\\n\"B2",
  };
  std::vector<std::vector<uint8_t>> seeds;
  for (const std::string& text : texts) seeds.emplace_back(text.begin(), text.end());
  return seeds;
}

// Every lookup a caller can make: the entries of each block, with each text
// read up to its terminator, and nothing on either side of a block.
struct Seen {
  int block;
  int kind;
  int value;
  std::string text;
  bool operator==(const Seen&) const = default;
};

void CheckMissing(const ScenarioScript& script, int16_t block, int16_t line) {
  Check(script.GetKind(block, line) == 0 && script.GetValue(block, line) == 0 &&
        script.GetText(block, line) == nullptr);
}

std::vector<Seen> Walk(const ScenarioScript& script) {
  std::vector<Seen> seen;
  CheckMissing(script, -1, 0);
  CheckMissing(script, ScenarioScript::kBlockNumbers, 0);
  Check(script.CountLines(-1) == 0 && script.CountLines(ScenarioScript::kBlockNumbers) == 0);
  for (int16_t block = 0; block < ScenarioScript::kBlockNumbers; ++block) {
    const int16_t position = script.index[block];
    Check(position >= -1 && (position < 0 || static_cast<size_t>(position) < script.blocks.size()));
    const int16_t count = script.CountLines(block);
    Check(count >= 0 && (position >= 0 || count == 0));
    CheckMissing(script, block, -1);
    if (count < 32767) CheckMissing(script, block, count);
    for (int16_t line = 0; line < count; ++line) {
      const char* text = script.GetText(block, line);
      seen.push_back({block, script.GetKind(block, line), script.GetValue(block, line),
                      text ? std::string("\"") + text : std::string()});
    }
  }
  return seen;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::StartHeadless();
  fuzzsupport::WriteSeeds(Seeds(), "");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // The text in an allocation of its own size, so a read past it is seen.
  std::vector<char> text(data, data + size);
  ScenarioScript parsed;
  parsed.Parse(text.data(), text.size());
  const std::vector<Seen> expected = Walk(parsed);

  const std::vector<uint8_t> stored =
      StoreScenarioText(std::string_view(text.data(), text.size()));
  fuzzsupport::WriteInput("input.sce", stored.data(), stored.size());
  ScenarioScript loose;
  loose.LoadFromFile("input.sce", SCENARIO_FILE_STORED, nullptr);
  Check(Walk(loose) == expected);

  ArchiveRegistry holder;
  Check(testsupport::BuildArchive("input.dat", {{"input.sce", stored}}));
  ArchiveRegistry::Mount("input.dat", "datab");
  ScenarioScript archived;
  archived.LoadFromArchive("input.sce", "datab");
  Check(Walk(archived) == expected);
  ArchiveRegistry::Unmount("datab");
  return 0;
}
