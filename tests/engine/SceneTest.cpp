#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "engine/graphics/DGraphics.h"
#include "engine/graphics/DGraphicsState.h"  // the installed overlay, read by the recording scene
#include "engine/Scene.h"
#include "engine/graphics/Transitions.h"

namespace {

// What the loop did in a frame, as the test scenes saw it.
struct Event {
  int frame;
  char what;  // 'U' update, 'R' render, 'C' created, 'D' deleted
  int scene;
  int counter;  // g_transitionCounter during a render
  bool operator==(const Event&) const = default;
};

// The overlay installed during each render, in order.
std::vector<OverlayCallback> g_overlays;

std::ostream& operator<<(std::ostream& out, const Event& e) {
  return out << "{frame " << e.frame << " " << e.what << " scene " << e.scene << " counter "
             << e.counter << "}";
}

std::vector<Event> g_events;
int g_frame = 0;
// The code each scene id returns from its first Update; later it stays.
std::map<int, SceneCode> g_firstCodes;
int g_systemDataRefsSeen = 0;

class RecordingScene : public Scene {
 public:
  explicit RecordingScene(int id) : id_(id) { g_events.push_back({g_frame, 'C', id_, 0}); }
  ~RecordingScene() override { g_events.push_back({g_frame, 'D', id_, 0}); }

  SceneCode Update() override {
    g_events.push_back({g_frame, 'U', id_, 0});
    auto first = g_firstCodes.find(id_);
    if (updates_++ == 0 && first != g_firstCodes.end()) return first->second;
    return static_cast<SceneCode>(id_);
  }
  void Render() override {
    g_events.push_back({g_frame, 'R', id_, g_transitionCounter});
    g_overlays.push_back(g_overlayCallback);
  }

 private:
  int id_;
  int updates_ = 0;
};

Scene* CreateRecordingScene(int id) { return new RecordingScene(id); }
Scene* CreateNothing(int) { return nullptr; }

class SceneLoopTest : public ::testing::Test {
 protected:
  void SetUp() override {
    g_events.clear();
    g_overlays.clear();
    g_firstCodes.clear();
    g_frame = 0;
    g_transitionCounter = -1;
    g_transitionKinds = 1;
  }
  void TearDown() override {
    delete scene_;
    SetOverlayCallback(nullptr);
    g_transitionCounter = -1;
    g_transitionKinds = 1;
  }

  // Scene `from` runs and returns `code` from its first Update (frame 0); the
  // loop then runs until the first Update of any scene after that, or gives up.
  std::vector<Event> RunFrom(int from, SceneCode code) {
    g_firstCodes[from] = code;
    scene_ = CreateRecordingScene(from);
    code_ = static_cast<SceneCode>(from);
    g_events.clear();
    g_overlays.clear();
    for (g_frame = 0; g_frame < 200; ++g_frame) {
      code_ = RunSceneFrame(scene_, code_, CreateRecordingScene);
      if (g_frame > 0 && !g_events.empty() && g_events.back().frame == g_frame &&
          g_events.back().what == 'U')
        break;
    }
    return g_events;
  }

  Scene* scene_ = nullptr;
  SceneCode code_ = 0;
};

// Lengths of a transition half: its starting counter, or one of these.
constexpr int kCut = 0;
constexpr int kFadeWhenOff = -2;  // with the option off every kind is the 10-frame fade

// The renders of one transition half: the unpresented start, then one
// presented frame per counter value down to 0. A cut presents one frame.
void ExpectHalf(std::vector<Event>& expected, int& frame, int scene, int counter) {
  if (counter != kCut) {
    int start = counter == kFadeWhenOff ? 10 : counter;
    expected.push_back({frame++, 'R', scene, start});
    for (int k = start; k >= 0; --k) expected.push_back({frame++, 'R', scene, k});
  } else {
    ++frame;  // the cut's start draws nothing
    expected.push_back({frame++, 'R', scene, 0});
  }
}

TEST_F(SceneLoopTest, FadeOutKeepsTheOldSceneAndTheSwitchComesWhenTheOutKindClears) {
  std::vector<Event> events = RunFrom(4, 0x2205);
  std::vector<Event> expected = {{0, 'U', 4, 0}};
  int frame = 1;
  ExpectHalf(expected, frame, 4, 10);
  // The old scene is deleted and the new one made in the frame that ends the fade.
  expected.push_back({frame - 1, 'D', 4, 0});
  expected.push_back({frame - 1, 'C', 5, 0});
  ExpectHalf(expected, frame, 5, 10);
  expected.push_back({frame, 'U', 5, 0});
  EXPECT_EQ(events, expected);
  // 25 frames from the returning Update to the first Update of the new scene.
  EXPECT_EQ(events.back().frame, 25);
  EXPECT_EQ(code_, 0x0005);
  EXPECT_EQ(g_transitionCounter, -1);
}

TEST_F(SceneLoopTest, CutGivesOnePlainFrameEachSide) {
  std::vector<Event> events = RunFrom(4, 0xFF02);
  std::vector<Event> expected = {
      {0, 'U', 4, 0}, {2, 'R', 4, 0}, {2, 'D', 4, 0}, {2, 'C', 2, 0}, {4, 'R', 2, 0}, {5, 'U', 2, 0},
  };
  EXPECT_EQ(events, expected);
}

TEST_F(SceneLoopTest, EffectsAreInstalledForTheirHalfAndCutsDrawPlainly) {
  RunFrom(4, 0x2305);
  std::vector<OverlayCallback> expected(42, TransitionTilesOut);
  expected.insert(expected.end(), 12, TransitionFadeIn);
  EXPECT_EQ(g_overlays, expected);
  EXPECT_EQ(g_overlayCallback, nullptr);
  delete scene_;
  scene_ = nullptr;

  RunFrom(4, 0x1F02);
  expected.assign(1, nullptr);
  expected.insert(expected.end(), 42, TransitionWhiteIn);
  EXPECT_EQ(g_overlays, expected);
  delete scene_;
  scene_ = nullptr;

  RunFrom(4, 0xFF02);
  EXPECT_EQ(g_overlays, (std::vector<OverlayCallback>{nullptr, nullptr}));
}

// Renders and counters of the two halves for the kinds a code can carry.
TEST_F(SceneLoopTest, EveryKindPlaysItsOwnLengthAndInvalidKindsCut) {
  struct Case {
    SceneCode code;
    uint8_t kinds;
    int out;  // counter of the out half, kCut, or -1 for none
    int in;
    bool switches;
  };
  const Case cases[] = {
      {0x1105, 1, 40, 40, true},  {0x2205, 1, 10, 10, true},  {0x3305, 1, 40, 40, true},
      {0x2305, 1, 40, 10, true},  {0x6405, 1, 10, 10, true},  {0x2705, 1, 10, 10, true},
      {0x4205, 1, 10, kCut, true}, {0x5205, 1, 10, kCut, true}, {0xE205, 1, 10, kCut, true},
      {0x2805, 1, kCut, 10, true}, {0x2E05, 1, kCut, 10, true}, {0xF105, 1, 40, kCut, true},
      {0x0905, 1, kCut, -1, false}, {0x0205, 1, 10, -1, false},
      {0x1103, 0, kFadeWhenOff, kFadeWhenOff, true}, {0xFF02, 0, kFadeWhenOff, kFadeWhenOff, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << std::hex << "code 0x" << c.code << " kinds " << int(c.kinds));
    SetUp();
    g_transitionKinds = c.kinds;
    int target = c.code & 0xFF;
    std::vector<Event> events = RunFrom(4, c.code);
    std::vector<Event> expected = {{0, 'U', 4, 0}};
    int frame = 1;
    ExpectHalf(expected, frame, 4, c.out);
    int now = 4;
    if (c.switches) {
      expected.push_back({frame - 1, 'D', 4, 0});
      expected.push_back({frame - 1, 'C', target, 0});
      now = target;
      ExpectHalf(expected, frame, target, c.in);
    }
    expected.push_back({frame, 'U', now, 0});
    EXPECT_EQ(events, expected);
    delete scene_;
    scene_ = nullptr;
  }
}

TEST_F(SceneLoopTest, OwnCodeStaysAndUnknownIdsMakeTheTitle) {
  std::vector<Event> stay = RunFrom(5, 0x0005);
  EXPECT_EQ(stay, (std::vector<Event>{{0, 'U', 5, 0}, {1, 'U', 5, 0}}));
  delete scene_;
  scene_ = nullptr;

  std::vector<Event> events = RunFrom(4, 0xFF20);
  ASSERT_GE(events.size(), 4u);
  EXPECT_EQ(events[3], (Event{2, 'C', SCENE_TITLE, 0}));
}

TEST_F(SceneLoopTest, LoopWithoutASceneOnlyWaits) {
  Scene* none = nullptr;
  EXPECT_EQ(RunSceneFrame(none, 0x2004, CreateRecordingScene), 0x2004);
  EXPECT_EQ(none, nullptr);
  EXPECT_TRUE(g_events.empty());

  // A switch to a scene the program lacks leaves no scene.
  g_firstCodes[4] = 0xF002;
  scene_ = CreateRecordingScene(4);
  code_ = RunSceneFrame(scene_, 0x0004, CreateNothing);
  EXPECT_EQ(scene_, nullptr);
  EXPECT_EQ(code_, 0xF002);
  EXPECT_EQ(RunSceneFrame(scene_, code_, CreateNothing), 0xF002);
}

TEST_F(SceneLoopTest, EverySceneHoldsAReferenceOnTheSharedState) {
  SetSystemDataHooks([] { ++g_systemDataRefsSeen; }, [] { --g_systemDataRefsSeen; });
  {
    RecordingScene first(1);
    RecordingScene second(2);
    EXPECT_EQ(g_systemDataRefsSeen, 2);
  }
  EXPECT_EQ(g_systemDataRefsSeen, 0);
  SetSystemDataHooks(nullptr, nullptr);
}

}  // namespace
