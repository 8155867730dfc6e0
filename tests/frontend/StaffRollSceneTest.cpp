/*
 * Checks the staff-roll scene's timeline of pictures, when a confirm may end it, and which scene
 * and music follow, all against a clock the tests set. RollRecorder, installed as the draw-call
 * observer, records each picture draw (index, position and alpha taken from the colour's top byte)
 * and each texture-filter change of one frame. TearDown removes the observer so no later draw
 * reaches a recorder that has gone. StepAt sets the clock to start + t and runs one frame, so the
 * scene's elapsed time is measured from the clock value at which it was built.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <ostream>
#include <vector>

#include "engine/GameState.h"
#include "engine/graphics/DrawCallObserver.h"
#include "engine/sound/Bgm.h"
#include "frontend/StaffRollScene.h"
#include "support/StoryEndFixture.h"

namespace {

using testsupport::StoryEndSceneTest;

// The code Step returns while the roll keeps running.
constexpr SceneCode kStay = 0x000B;

// A picture as the roll placed it.
struct Placed {
  int picture;
  float x;
  float y;
  int alpha;
  // The defaulted == lets whole vectors of draws be compared, and operator<< prints a failing
  // entry readably.
  bool operator==(const Placed&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Placed& p) {
  return out << "{" << p.picture << " at " << p.x << ", " << p.y << " alpha " << p.alpha << "}";
}

struct RollRecorder : DrawCallObserver {
  void OnPictureDraw(const PictureDraw& draw) override {
    // Alpha is the top byte of the colour, so 0x7F... reads as 127.
    placed.push_back({draw.index, draw.x, draw.y, static_cast<int>(draw.colour >> 24)});
  }
  void OnTextureFilter(int mode) override { filters.push_back(mode); }
  std::vector<Placed> placed;
  std::vector<int> filters;
};

class StaffRollSceneTest : public StoryEndSceneTest {
 protected:
  void TearDown() override {
    SetDrawCallObserver(nullptr);
    StoryEndSceneTest::TearDown();
  }

  // One frame after `t` milliseconds have passed since the scene began.
  static SceneCode StepAt(StaffRollScene& scene, uint32_t start, uint32_t t,
                          std::initializer_list<uint8_t> held = {}) {
    // Setting the clock before the frame is what advances the roll; frames themselves take no
    // time.
    SetClock(start + t);
    return Step(scene, held);
  }
};

TEST_F(StaffRollSceneTest, ShowsEachPictureOfTheTimelineInItsPlace) {
  struct Moment {
    uint32_t t;
    std::vector<Placed> placed;  // in drawing order
  };
  const Moment moments[] = {
      {0, {{0, 320, 240, 255}}},
      // The title closes in from both sides as it fades in.
      {3150, {{0, 320, 240, 255}, {6, 239, 220, 127}, {7, 321, 350, 127}}},
      {7000, {{0, 320, 240, 255}, {6, 260, 220, 128}, {7, 300, 350, 128}}},
      {7600, {{0, 320, 240, 255}}},
      // The sweep over the credits' backdrop, and the first heading sliding in.
      {7950,
       {{1, 320, 240, 255},
        {2, 320, -397, 255},
        {3, 320, 627, 255},
        {4, 320, 1651, 255},
        {5, 320, 2675, 255},
        {8, 160, 220, 255},
        {9, 480, 260, 255}}},
      {11750, {{1, 320, 240, 255}, {8, 480, 220, 255}, {9, 160, 260, 255}}},
      {13000, {{1, 320, 240, 255}, {10, 320, 220, 255}, {11, 320, 260, 255}}},
      {35000,
       {{1, 320, 240, 255},
        {12, 320, -470, 255},
        {13, 320, -136, 255},
        {14, 320, 376, 255},
        {15, 320, 824, 255},
        {16, 320, 1112, 255}}},
      {61500,
       {{12, 320, -1795, 255},
        {13, 320, -1530, 255},
        {14, 320, -1018, 255},
        {15, 320, -570, 255},
        {16, 320, -282, 255},
        {0, 320, 240, 127}}},
      {64000, {{0, 320, 240, 255}, {17, 320, 240, 127}}},
      {70000, {{0, 320, 240, 255}, {17, 320, 240, 128}}},
      {71450, {{0, 320, 240, 255}, {18, 160, 200, 255}, {19, 480, 240, 255}, {20, 160, 280, 255}}},
      {78750, {{0, 320, 240, 255}, {18, 480, 200, 255}, {19, 160, 240, 255}, {20, 480, 280, 255}}},
      {79450, {{0, 320, 240, 255}, {21, 160, 200, 255}}},
      {79950, {{0, 320, 240, 255}, {21, 320, 200, 255}, {22, 320, 280, 127}}},
      // The last pictures stay as long as nobody confirms.
      {4000000000u, {{0, 320, 240, 255}, {21, 320, 200, 255}, {22, 320, 280, 255}}},
  };
  SetClock(kClockStart);
  StaffRollScene scene;
  RollRecorder recorder;
  for (const Moment& m : moments) {
    SCOPED_TRACE(m.t);
    StepAt(scene, kClockStart, m.t);  // the frame shows the time of the update before
    // The observer is installed only around the second step, so the recorder holds exactly one
    // frame's draws.
    SetDrawCallObserver(&recorder);
    recorder.placed.clear();
    recorder.filters.clear();
    StepAt(scene, kClockStart, m.t);
    SetDrawCallObserver(nullptr);
    EXPECT_EQ(recorder.placed, m.placed);
    // The sweep alone is drawn unfiltered; the frame ends unfiltered.
    const std::vector<int> filters =
        m.t == 7950 ? std::vector<int>{FILTER_LINEAR, FILTER_POINT, FILTER_LINEAR, FILTER_POINT}
                    : std::vector<int>{FILTER_LINEAR, FILTER_POINT};
    // Every frame sets linear filtering and then point filtering; at 7950 ms a second
    // linear-then-point pair appears around the sweep.
    EXPECT_EQ(recorder.filters, filters);
  }
}

// Player 1's A ends the roll before 80000 ms and after 85000 ms; from 80000 through 85000 it is
// ignored, and player 2's A or player 1's B never end it. With a start of 0xFFFFF000 the clock
// wraps past 2^32, yet elapsed still reads 85001, because the elapsed time is an unsigned
// difference.
TEST_F(StaffRollSceneTest, OnlyPlayer1sConfirmEndsItAndNotFrom80To85Seconds) {
  struct Case {
    uint32_t start;  // the clock when the scene began
    uint32_t t;
    uint8_t key;
    bool ends;
  };
  const Case cases[] = {
      {kClockStart, 1000, P1_A, true},      {kClockStart, 79999, P1_A, true},
      {kClockStart, 80000, P1_A, false},    {kClockStart, 82000, P1_A, false},
      {kClockStart, 85000, P1_A, false},    {kClockStart, 85001, P1_A, true},
      {kClockStart, 100000, P2_A, false},   {kClockStart, 100000, P1_B, false},
      // The clock wraps past 2^32 during the roll.
      {0xFFFFF000u, 85001, P1_A, true},     {0xFFFFF000u, 84000, P1_A, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.t << " key " << int(c.key));
    ReleaseKeys();
    SetClock(c.start);
    StaffRollScene scene;
    StepAt(scene, c.start, c.t);
    EXPECT_EQ(scene.elapsed, c.t);
    EXPECT_EQ(StepAt(scene, c.start, c.t, {c.key}) != kStay, c.ends);
  }
}

// A score above g_rankingThreshold (4000) leads to 0x110A and an equal or lower one to 0x1107. A
// score of 0x80000000, negative as int32_t, still counts as above it. With 3 continues left,
// g_replayOffered becomes 255, and with fewer it becomes 0. Without player 1 the code is 0x1102
// and g_replayOffered keeps its 7.
TEST_F(StaffRollSceneTest, LeadsToTheNameEntryOrTheReplaySaveWithTheMenuMusic) {
  struct Case {
    const char* what;
    bool hasPlayer;
    int32_t score;
    int8_t continues;
    SceneCode code;
    uint8_t replayOffered;
  };
  const Case cases[] = {
      {"a score for the ranking", true, 5000, 3, 0x110A, 255},
      {"a score for the ranking after two continues", true, 5000, 2, 0x110A, 0},
      {"equal to the tenth score", true, 4000, 3, 0x1107, 255},
      {"below it, after continues", true, 100, 0, 0x1107, 0},
      {"past 2^31 the score still ranks", true, static_cast<int32_t>(0x80000000u), 3, 0x110A, 255},
      {"no fighter: the title", false, 0, 3, 0x1102, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    ReleaseKeys();
    ClearBgm();
    // The ending's music is playing.
    LoadBgm(40);
    StartBgm();
    g_player1 = c.hasPlayer ? &Player1() : nullptr;
    Player1().score = c.score;
    g_rankingThreshold = 4000;
    g_storyContinues = c.continues;
    g_replayOffered = 7;
    StaffRollScene scene;
    // Only the staff-roll music, playing.
    EXPECT_EQ(g_bgmQueue.size(), 1u);
    EXPECT_EQ(g_bgmPlaying.load(), 1);
    EXPECT_EQ(Step(scene), kStay);
    EXPECT_EQ(Step(scene, {P1_A}), c.code);
    EXPECT_EQ(g_replayOffered, c.replayOffered);
    // The menu music waits behind the fading roll music.
    EXPECT_EQ(g_bgmQueue.size(), 2u);
    EXPECT_EQ(g_bgmFading.load(), 1);
  }
}

}  // namespace
