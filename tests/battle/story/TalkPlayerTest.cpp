#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "battle/BattleStatics.h"
#include "battle/story/TalkPlayer.h"
#include "engine/GameState.h"
#include "engine/data/Archive.h"
#include "engine/sound/Bgm.h"
#include "engine/text/MessageWindow.h"
#include "support/ArchiveBuilder.h"
#include "support/GraphicsFixture.h"
#include "support/SoundFixture.h"
#include "support/SoundWriter.h"
#include "support/TempFolder.h"
#include "support/TestFighter.h"

namespace {

using testsupport::FighterTestScope;
using testsupport::TestFighter;
using testsupport::TestFighterPair;

// A dialogue of player 1 against player 2, both with ten portraits, in the
// message window of a headless device.
class TalkPlayerTest : public testsupport::GraphicsTest {
 protected:
  void SetUp() override {
    GraphicsTest::SetUp();
    window_ = std::make_unique<MessageWindow>();
    g_messageWindow = window_.get();
    g_storyStage = 1;
    pair_.p1.portraitCount = 10;
    pair_.p2.portraitCount = 10;
  }
  void TearDown() override {
    g_messageWindow = nullptr;
    window_.reset();
    ClearBgm();
    GraphicsTest::TearDown();
  }

  void Load(std::string_view text) { pair_.p1.script.Parse(text.data(), text.size()); }
  // One frame of the dialogue, player 1's confirm button pressed or not.
  bool Step(bool confirm = false) {
    pair_.p1.confirmButton = confirm ? 1 : 0;
    return StepTalk(pair_.p1);
  }

  FighterTestScope scope_{MODE_STORY};
  TestFighterPair pair_;
  std::unique_ptr<MessageWindow> window_;
};

// After a reveal mask a line first shows as many lines as the number of the
// mask's lowest bit, then on each confirm up to the next bit, the last bit
// showing it whole, each time keeping the lines it showed steady.
TEST_F(TalkPlayerTest, LinesWaitForTheConfirmAndShowInStagesAfterARevealMask) {
  struct Frame {
    bool confirm;
    bool done;
    int16_t line;        // the entry playing after the frame
    int8_t windowLines;  // the line budget the window was given
    int8_t keptLines;    // lines the window holds steady
  };
  struct Case {
    const char* name;
    const char* script;
    bool skip;
    std::vector<Frame> frames;
  };
  const Case cases[] = {
      {"bits 0 and 2: one line, then all of it",
       R"s(B2 R5 P(普)"a\nb\nc" N"d")s",
       false,
       {{false, false, 1, 0, 0},    // the mask takes a frame of its own
        {false, false, 1, 1, 0},    // one line shows and waits
        {false, false, 1, 1, 0},
        {true, false, 1, 1, 0},     // the confirm asks for the rest
        {false, false, 1, 5, 1},    // all of it, the first line kept
        {true, false, 2, 5, 1},
        {false, false, 2, 5, 0},    // the narration, whole
        {true, true, 3, 5, 0}}},
      {"bits 1, 2 and 4: two lines, three, then all",
       R"s(B2 R22 P"a")s",
       false,
       {{false, false, 1, 0, 0},
        {false, false, 1, 2, 0},
        {true, false, 1, 2, 0},
        {false, false, 1, 3, 2},
        {true, false, 1, 3, 2},
        {false, false, 1, 5, 3},
        {true, true, 2, 5, 3}}},
      {"a mask of 0 shows lines whole",
       R"s(B2 R0 P"a")s",
       false,
       {{false, false, 1, 0, 0}, {false, false, 1, 5, 0}, {true, true, 2, 5, 0}}},
      {"with the skip each line goes in the frame it shows",
       R"s(B2 P"a" E"b")s",
       true,
       {{false, false, 1, 5, 0}, {false, true, 2, 5, 0}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    pair_.p1.script.Parse(c.script, std::string_view(c.script).size());
    g_talkSkip = c.skip ? 1 : 0;
    StartTalk(pair_.p1, 2);
    EXPECT_EQ(pair_.p1.talkWindowOn, 1);
    for (size_t i = 0; i < c.frames.size(); ++i) {
      const Frame& f = c.frames[i];
      SCOPED_TRACE(testing::Message() << "frame " << i + 1);
      EXPECT_EQ(Step(f.confirm), f.done);
      EXPECT_EQ(pair_.p1.talkLine, f.line);
      EXPECT_EQ(window_->lineCount, f.windowLines);
      EXPECT_EQ(window_->shownLines, f.keptLines);
    }
    // Ended: nothing counts as shown, so the next dialogue starts cleanly.
    EXPECT_EQ(g_talkShownLine, 255);
    EXPECT_EQ(g_talkShownCount, 255);
    EXPECT_TRUE(Step(true)) << "an ended block stays ended";
  }
}

TEST_F(TalkPlayerTest, CommandsTakeAFrameEachAndAMissingBlockEndsAtOnce) {
  Load("B1 F1 W30 V12 F258\n");
  StartTalk(pair_.p1, 1);
  std::vector<bool> ended;
  for (int frame = 0; frame < 4; ++frame) ended.push_back(Step());
  EXPECT_EQ(ended, (std::vector<bool>{false, false, false, true}));
  EXPECT_EQ(pair_.p1.talkFlag, 2) << "the low byte of the last F";
  EXPECT_EQ(pair_.p1.talkWordW, 30);
  EXPECT_EQ(pair_.p1.talkWordV, 12);

  StartTalk(pair_.p1, 7);
  EXPECT_TRUE(Step());
  EXPECT_EQ(g_talkShownLine, 255);
  EXPECT_EQ(g_talkShownCount, 255);
}

// A block left after its first line (as an intro's two hidden steps leave
// one) does not keep the first line of the next block from showing.
TEST_F(TalkPlayerTest, ABlockLeftUnfinishedLeavesTheNextOneWhole) {
  Load(R"s(B8 P(普)"left" P"never" B9 E(怒)"next")s");
  StartTalk(pair_.p1, 8);
  Step();
  Step();
  StartTalk(pair_.p1, 9);
  EXPECT_FALSE(Step());
  EXPECT_EQ(pair_.p2.talkFace, FACE_ANGRY);
  EXPECT_EQ(window_->lineCount, 5);
}

// The speaker comes to the front at full alpha; a listener on screen steps
// back at half alpha keeping its face; narration leaves both; a line without
// a face lets its speaker slide out; a face the portrait set lacks is not
// taken.
TEST_F(TalkPlayerTest, TheSpeakersPortraitComesForwardAndTheListenersStepsBack) {
  struct Portrait {
    uint8_t mode;
    int8_t face;
    uint8_t front;
    uint8_t alpha;
    bool operator==(const Portrait&) const = default;
  };
  struct Line {
    const char* what;
    Portrait self, other;
  };
  Load(R"s(B4 P(普)"a" P(怒)"b" E(驚)"c" N"d" P()"e" P(二)"f" E(普 汗)"g" E"h")s");
  SlideInPortrait(pair_.p2, FACE_BEATEN, false);
  EXPECT_EQ(pair_.p2.talkSlide, 16);
  const Line lines[] = {
      {"own line", {1, 0, 1, 255}, {2, 8, 0, 128}},
      {"own line again", {1, 4, 1, 255}, {2, 8, 0, 128}},
      {"the other's line", {2, 4, 0, 128}, {1, 7, 1, 255}},
      {"narration", {2, 4, 0, 128}, {1, 7, 1, 255}},
      {"own line without a face", {0, 4, 0, 128}, {1, 7, 1, 255}},
      {"own line with a face beyond the set", {1, 4, 1, 255}, {2, 7, 0, 128}},
      {"the other's line, the last face of the list", {2, 4, 0, 128}, {1, 5, 1, 255}},
      {"the other's line without a face", {2, 4, 0, 128}, {0, 5, 1, 255}},
  };
  StartTalk(pair_.p1, 4);
  for (const Line& line : lines) {
    SCOPED_TRACE(line.what);
    Step(true);
    const TestFighter& p1 = pair_.p1;
    const TestFighter& p2 = pair_.p2;
    EXPECT_EQ((Portrait{p1.talkSlideMode, p1.talkFace, p1.talkFront, p1.talkAlpha}), line.self);
    EXPECT_EQ((Portrait{p2.talkSlideMode, p2.talkFace, p2.talkFront, p2.talkAlpha}), line.other);
  }
}

TEST_F(TalkPlayerTest, PortraitsSlideInStepBackAndSlideOutAFrameAtATime) {
  struct Case {
    uint8_t mode;
    int16_t slide, drop;
    int16_t slideAfter, dropAfter;  // after 30 frames
  };
  const Case cases[] = {{0, 16, 3, 25, 3}, {1, 16, 5, 0, 0}, {2, 16, 0, 0, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(int{c.mode});
    pair_.p1.talkSlideMode = c.mode;
    pair_.p1.talkSlide = c.slide;
    pair_.p1.talkDrop = c.drop;
    UpdatePortraitSlide(pair_.p1);
    EXPECT_EQ(pair_.p1.talkSlide, c.mode == 0 ? c.slide + 1 : c.slide - 1);
    for (int frame = 1; frame < 30; ++frame) UpdatePortraitSlide(pair_.p1);
    EXPECT_EQ(pair_.p1.talkSlide, c.slideAfter);
    EXPECT_EQ(pair_.p1.talkDrop, c.dropAfter);
  }
}

// A music entry fades the playing track out and the new one waits behind it;
// with nothing playing the new one starts at once.
TEST_F(TalkPlayerTest, AMusicEntrySwitchesTracksThroughAFade) {
  testsupport::TempFolder folder;
  ArchiveRegistry registry;
  testsupport::SoundLayer sound;
  const std::vector<uint8_t> tune =
      testsupport::WavFile(testsupport::PcmFormat(1, 16, 22050), std::vector<uint8_t>(4096));
  ASSERT_NE(testsupport::MountArchive("rk410bgm.dat", "sound",
                                      {{"wave\\bgm\\00a.wav", tune}, {"wave\\bgm\\03a.wav", tune}}),
            nullptr);
  Load("B6 M3");
  for (bool playing : {true, false}) {
    SCOPED_TRACE(playing ? "a track playing" : "silence");
    ClearBgm();
    if (playing) {
      LoadBgm(0);
      StartBgm();
    }
    StartTalk(pair_.p1, 6);
    EXPECT_TRUE(Step());
    ASSERT_EQ(g_bgmQueue.size(), playing ? 2u : 1u);
    EXPECT_EQ(g_bgmPlaying.load(), 1);
    EXPECT_EQ(g_bgmFading.load(), playing ? 1 : 0);
    if (playing) {
      EXPECT_TRUE(g_bgmQueue.front().stopAtEnd);
      EXPECT_TRUE(g_bgmQueue.front().startNextAtEnd);
      EXPECT_LT(g_bgmQueue.front().fadeStep, 0);
    }
  }
  ClearBgm();
}

}  // namespace
