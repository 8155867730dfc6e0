#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/objects/Camera.h"
#include "battle/stages/StageCatalogue.h"
#include "engine/Trig.h"
#include "engine/data/Archive.h"
#include "support/BattleFixture.h"
#include "support/DrawCallRecorder.h"

namespace {

// Every class of the catalogue, by the stage id and option that make it.
struct StageClass {
  const char* name;
  int stageId;
  bool full;
};
constexpr StageClass kClasses[] = {
    {"StageBg00a", 0, true},   {"StageBg00b", 10, true},  {"StageBg00c", 20, true},  {"StageBg01a", 1, true},
    {"StageBg01b", 11, true},  {"StageBg02a", 2, true},   {"StageBg02b", 12, true},  {"StageBg02c", 22, true},
    {"StageBg03a", 3, true},   {"StageBg03b", 13, true},  {"StageBg04a", 4, true},   {"StageBg04b", 14, true},
    {"StageBg05a", 5, true},   {"StageBg05b", 15, true},  {"StageBg06a", 6, true},   {"StageBg07a", 7, true},
    {"StageBg08a", 8, true},   {"StageBg09a", 9, true},   {"StageBg00x", 0, false},  {"StageBg00y", 10, false},
    {"StageBg00z", 20, false}, {"StageBg01x", 1, false},  {"StageBg01y", 11, false}, {"StageBg02x", 2, false},
    {"StageBg02y", 12, false}, {"StageBg02z", 22, false}, {"StageBg03x", 3, false},  {"StageBg03y", 13, false},
    {"StageBg04x", 4, false},  {"StageBg04y", 14, false}, {"StageBg05x", 5, false},  {"StageBg05y", 15, false},
    {"StageBg06x", 6, false},  {"StageBg07x", 7, false},  {"StageBg08x", 8, false},  {"StageBg09x", 9, false},
};

// Two camera positions, the second one left of the middle (cx truncates
// toward zero) and higher, each after some frames of the stage's counters.
struct CameraPosition {
  float x, y;
  int updatesBefore;
};
constexpr CameraPosition kCameras[] = {{0.0f, 300.0f, 50}, {-213.7f, 351.9f, 50}};

// The three passes of one class at both camera positions, as text.
std::string RecordPasses(StageBackground& stage) {
  testsupport::DrawCallRecorder recorder;
  std::string text;
  int updates = 0;
  for (const CameraPosition& camera : kCameras) {
    for (int i = 0; i < camera.updatesBefore; ++i) stage.Update();
    updates += camera.updatesBefore;
    g_cameraX = camera.x;
    g_cameraY = camera.y;
    text += "  camera " + testsupport::FloatText(camera.x) + " " + testsupport::FloatText(camera.y) + " after " +
            std::to_string(updates) + " updates\n";
    stage.DrawBack();
    text += "    back\n" + recorder.Take("      ");
    stage.DrawMiddle();
    text += "    middle\n" + recorder.Take("      ");
    stage.DrawFront();
    text += "    front\n" + recorder.Take("      ");
  }
  return text;
}

std::string ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<std::string> Lines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// What each class draws, pass by pass, with every argument, matches the
// checked-in expectation, which was read against the stage descriptions.
// Classes that draw alike share one section. Setting VELMORA_UPDATE_EXPECTED
// writes the recording over the expectation instead, for review in the diff.
TEST(StageDrawCalls, EveryClassDrawsWhatItsExpectationSays) {
  testsupport::BattleStaticsScope statics;
  InitTrigTable();
  ArchiveRegistry registry;  // nothing mounted: the calls are made all the same

  std::vector<std::pair<std::string, std::string>> sections;  // names, passes
  for (const StageClass& stageClass : kClasses) {
    std::unique_ptr<StageBackground> stage = CreateStageBackground(stageClass.stageId, stageClass.full);
    ASSERT_NE(stage, nullptr) << stageClass.name;
    const std::string passes = RecordPasses(*stage);
    bool shared = false;
    for (auto& [names, text] : sections)
      if (text == passes) {
        names += std::string(" ") + stageClass.name;
        shared = true;
      }
    if (!shared) sections.emplace_back(stageClass.name, passes);
  }
  std::string recorded;
  for (const auto& [names, text] : sections) recorded += names + "\n" + text;

  const std::string path = std::string(VELMORA_EXPECTED_DIR) + "/StageDrawCalls.expected";
  if (std::getenv("VELMORA_UPDATE_EXPECTED")) {
    std::ofstream(path, std::ios::binary) << recorded;
    GTEST_SKIP() << "wrote " << path;
  }
  const std::vector<std::string> expected = Lines(ReadFile(path));
  const std::vector<std::string> actual = Lines(recorded);
  ASSERT_FALSE(expected.empty()) << "no expectation at " << path;
  for (size_t i = 0; i < std::max(expected.size(), actual.size()); ++i) {
    const std::string want = i < expected.size() ? expected[i] : "(end)";
    const std::string got = i < actual.size() ? actual[i] : "(end)";
    ASSERT_EQ(got, want) << "line " << i + 1 << " of " << path;
  }
}

}  // namespace
