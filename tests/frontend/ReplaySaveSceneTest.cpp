/*
 * Drives the scene that offers to save the replay just recorded, checking the scene codes it
 * returns, the file it writes and what it draws. The fixture records one story match through
 * g_replayRecorder into its temporary file and keeps those bytes in records_, so ExpectSaved can
 * compare a saved replay with them after its 60-byte header. Each test sets g_replayOffered and
 * g_replayState, builds a ReplaySaveScene, then feeds it key presses or bare frames. The scene
 * names its file after the first replay number that has no file. TearDown clears injected faults
 * and resets the recorder, so no recording or fault carries into the next test.
 */
#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "frontend/ReplaySaveScene.h"
#include "platform/Faults.h"
#include "platform/Files.h"
#include "platform/MessageBox.h"
#include "support/FrontEndSceneFixture.h"

namespace {

using testsupport::Texel;
using Name = std::array<uint8_t, 8>;

constexpr SceneCode kStay = 0x0007;
constexpr SceneCode kToTitle = 0x2202;
constexpr uint8_t B = 100;  // a blank place
constexpr Name kBlankName = {B, B, B, B, B, B, B, B};

std::string ReplayPath(int number) {
  char path[32];
  // Three digits, zero-padded: 5 gives replay\replay005.rep, and the largest number used here,
  // 999, still fits the 32-char buffer.
  std::snprintf(path, sizeof path, "replay\\replay%03d.rep", number);
  return path;
}

class ReplaySaveSceneTest : public testsupport::FrontEndSceneTest {
 protected:
  void SetUp() override {
    FrontEndSceneTest::SetUp();
    // The scene's pictures come from data\system\replay.dat in the datab archive: three images of
    // the listed sizes, the first one screen-sized.
    Mount("datab", {{"data\\system\\replay.dat", testsupport::CodedImageSet({{640, 480}, {512, 400}, {512, 240}})}});
    platform::ClearShownMessages();
    // Record runs with the state already REPLAY_RECORD. g_replayOffered is zeroed after it, so a
    // default scene opens straight on the name grid (asking 0), which
    // TheReplayTakesTheFirstFreeNumber relies on.
    g_replayState = REPLAY_RECORD;
    Record();
    g_replayOffered = 0;
  }
  // A recorded story match of character 4 against 7.
  void Record() {
    ASSERT_TRUE(g_replayRecorder.Begin());
    g_replayRecorder.header.kind = 2;
    g_replayRecorder.header.characterA = 4;
    g_replayRecorder.match.characterB = 7;
    g_replayRecorder.match.stage = 1;
    for (uint8_t input : {1, 2, 3}) g_replayRecorder.PushInput(input);
    g_replayRecorder.AppendMatch();
    // The temporary file after one appended match; every saved replay must end with exactly these
    // bytes.
    records_ = folder_.Read(ReplayRecorder::TempFileName());
    ASSERT_FALSE(records_.empty());
  }
  // Whether the temporary file exists tells the tests whether the recording is still pending.
  bool Recording() const { return folder_.Exists(ReplayRecorder::TempFileName()); }
  void TearDown() override {
    platform::ClearFaults();
    g_replayRecorder.Reset();
    g_replayOffered = 0;
    FrontEndSceneTest::TearDown();
  }

  // A replay file holds the header, with its name, and the recorded matches.
  void ExpectSaved(const std::string& path, const Name& name) const {
    const std::vector<uint8_t> file = folder_.Read(path);
    // With records_ of N bytes the file must be 60 + N long. This is asserted first, so the byte
    // reads below stay in range.
    ASSERT_EQ(file.size(), 60 + records_.size()) << path;
    EXPECT_TRUE(std::equal(name.begin(), name.end(), file.begin())) << path;
    // Bytes 10 and 13 carry characterA 4 and kind 2, as Record set them.
    EXPECT_EQ(file[10], 4) << "character";
    EXPECT_EQ(file[13], 2) << "kind";
    EXPECT_TRUE(std::equal(records_.begin(), records_.end(), file.begin() + 60)) << path;
  }

  std::vector<uint8_t> records_;  // what the temporary file holds
};

TEST_F(ReplaySaveSceneTest, TheOfferAsksOrOpensTheGridAndEndSaves) {
  // One frame's input and what must follow it: the returned code, the asking value and, when
  // column is 0 or more, the grid's column with row 0.
  struct Move {
    uint8_t key;
    SceneCode code;
    int asking;
    int column = -1;  // checked when 0 or more
    uint8_t with = 0;  // a second key held in the same frame
  };
  struct Case {
    const char* what;
    uint8_t offered;
    uint8_t state;
    int askingAtStart;
    std::vector<Move> presses;
    bool saved;
    Name name;
    // The temporary file stays only where no recording was saved or given up.
    bool recordingKept = false;
  };
  // offered 255 starts on the question (asking 1); 0 or 1 starts on the grid. RIGHT or LEFT flips
  // the lit answer, even while on the grid, and B asks the question. On the question, A on the
  // first answer opens the grid, and A on the second leaves without saving. One step before asking
  // lands on the second answer; two in one frame come back to the first.
  const Case cases[] = {
      {"the second answer leaves without saving",
       255, REPLAY_RECORD, 1,
       {{P1_RIGHT, kStay, 1}, {P1_A, kToTitle, 1}},
       false, {}},
      {"the first answer opens the grid; END with no name saves blanks",
       255, REPLAY_RECORD, 1,
       {{P1_A, kStay, 0, 0}, {P1_PAUSE, kStay, 0}, {P1_A, kToTitle, 0}},
       true, kBlankName},
      {"B at the first place asks; B on the question does nothing",
       0, REPLAY_RECORD, 0,
       {{P1_RIGHT, kStay, 0}, {P2_RIGHT, kStay, 0}, {P1_B, kStay, 1}, {P1_B, kStay, 1},
        {P2_A, kStay, 0, 0}, {P1_A, kStay, 0}, {P1_PAUSE, kStay, 0}, {P1_A, kToTitle, 0}},
       true, {0, B, B, B, B, B, B, B}},
      {"an odd number of steps leaves the answer flipped",
       1, REPLAY_RECORD, 0,
       {{P1_RIGHT, kStay, 0}, {P1_B, kStay, 1}, {P1_A, kToTitle, 1}},
       false, {}},
      {"both players stepping in one frame flip it twice",
       1, REPLAY_RECORD, 0,
       {{P1_RIGHT, kStay, 0, -1, P2_RIGHT}, {P1_B, kStay, 1}, {P1_A, kStay, 0, 0}},
       false, {}, true},
      {"steps on the question flip it back",
       1, REPLAY_RECORD, 0,
       {{P1_LEFT, kStay, 0}, {P1_B, kStay, 1}, {P2_LEFT, kStay, 1}, {P1_A, kStay, 0, 0}},
       false, {}, true},
      {"a held recording saves too",
       0, REPLAY_RECORD_HELD, 0,
       {{P1_PAUSE, kStay, 0}, {P1_A, kToTitle, 0}},
       true, kBlankName},
      {"in playback END writes nothing",
       0, REPLAY_PLAYBACK, 0,
       {{P1_PAUSE, kStay, 0}, {P1_A, kToTitle, 0}},
       false, {}, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Each case records afresh, since leaving after a save or a refusal removes the temporary file
    // (recordingKept false).
    Record();
    // The name starts all blanks, so a save with nothing typed must store kBlankName.
    std::fill(std::begin(g_replayRecorder.header.name), std::end(g_replayRecorder.header.name), B);
    g_replayOffered = c.offered;
    g_replayState = c.state;
    ReleaseKeys();
    ReplaySaveScene scene;
    EXPECT_EQ(scene.asking, c.askingAtStart);
    // The label shows the file name the save will use.
    EXPECT_EQ(std::string(scene.labelPath), ReplayPath(0));
    for (const Move& p : c.presses) {
      // With a second key, both keys go down in the same frame.
      ASSERT_EQ(p.with ? Press(scene, {p.key, p.with}) : Press(scene, {p.key}), p.code);
      // Once the scene has left it is finished, so later moves are not sent.
      if (p.code != kStay) break;
      EXPECT_EQ(scene.asking, p.asking);
      if (p.column >= 0) {
        EXPECT_EQ(scene.grid.column, p.column);
        EXPECT_EQ(scene.grid.row, 0);
      }
    }
    EXPECT_EQ(folder_.Exists(ReplayPath(0)), c.saved);
    if (c.saved) ExpectSaved(ReplayPath(0), c.name);
    EXPECT_EQ(Recording(), c.recordingKept);
    // Removing the save frees number 0 again for the next case's label check.
    std::filesystem::remove(folder_.Native(ReplayPath(0)));
  }
}

TEST_F(ReplaySaveSceneTest, TheReplayTakesTheFirstFreeNumber) {
  // Numbers 0 to 4 hold files with known contents, so the first free number is 5 and the old five
  // can be checked untouched afterwards.
  for (int number = 0; number < 5; ++number) folder_.Write(ReplayPath(number), std::to_string(number));
  ReplaySaveScene scene;
  EXPECT_EQ(std::string(scene.labelPath), ReplayPath(5));
  // The scene starts on the grid. A enters the letter at column 0, RIGHT moves one column and A
  // enters the next letter. That leaves position 2 and the name 0, 1, then blanks.
  Press(scene, {P1_A});
  Press(scene, {P1_RIGHT});
  Press(scene, {P1_A});
  EXPECT_EQ(scene.grid.position, 2);
  EXPECT_EQ(PlayedSounds(), (std::vector<int>{39, 45}));
  // Player 2's PAUSE reaches END as well; the A that follows saves and leaves.
  Press(scene, {P2_PAUSE});
  EXPECT_EQ(Press(scene, {P1_A}), kToTitle);
  ExpectSaved(ReplayPath(5), {0, 1, B, B, B, B, B, B});
  EXPECT_FALSE(Recording());
  for (int number = 0; number < 5; ++number) {
    const std::vector<uint8_t> kept = folder_.Read(ReplayPath(number));
    EXPECT_EQ(std::string(kept.begin(), kept.end()), std::to_string(number));
  }
  // A save that succeeds shows no message box.
  EXPECT_TRUE(platform::ShownMessages().empty());
}

// A save that fails ends the recording as a save does; no replay is touched
// and nothing half-written is left.
TEST_F(ReplaySaveSceneTest, ASaveThatCannotBeMadeSaysSoAndLosesNothing) {
  struct Case {
    const char* what;
    bool everyNumberTaken;
    std::vector<uint8_t> keys;  // before the scene leaves
  };
  // Both cases must end in one error box and a return to the title. In the first, a FileCreate
  // fault makes the write fail. In the second, all of 000 to 999 are taken, so no file name is
  // free.
  const Case cases[] = {
      {"a folder that cannot be written", false, {P1_PAUSE, P1_A}},
      {"a thousand replays", true, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Record();
    platform::ClearShownMessages();
    if (c.everyNumberTaken)
      for (int number = 0; number < 1000; ++number) folder_.Write(ReplayPath(number), std::to_string(number));
    ReleaseKeys();
    ReplaySaveScene scene;
    // The fault goes in only after the scene is built, so only the file creation the save makes
    // fails.
    if (!c.everyNumberTaken) platform::InjectFault("FileCreate", -1);
    SceneCode code = kStay;
    for (uint8_t key : c.keys) code = Press(scene, {key});
    // With no free number, the scene leaves on its first frame without any key.
    if (c.keys.empty()) code = Step(scene);
    platform::ClearFaults();
    EXPECT_EQ(code, kToTitle);
    const std::vector<platform::ShownMessage> shown = platform::ShownMessages();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, "エラー");
    EXPECT_EQ(shown[0].text, "リプレイを保存できません");
    // Every replay stays as it was; no part-written file, no recording left.
    EXPECT_FALSE(Recording());
    // All thousand files keep their contents and none is added.
    if (c.everyNumberTaken) {
      const std::vector<uint8_t> last = folder_.Read(ReplayPath(999));
      EXPECT_EQ(std::string(last.begin(), last.end()), "999");
      EXPECT_EQ(platform::ListFiles("replay").size(), 1000u);
    } else {
      EXPECT_TRUE(platform::ListFiles("replay").empty());
    }
  }
}

TEST_F(ReplaySaveSceneTest, TheFrameShowsTheQuestionOrTheReplayLine) {
  // Five taken numbers make the label read No.005, which the digit samples below look for.
  for (int number = 0; number < 5; ++number) folder_.Write(ReplayPath(number), std::string("x"));
  g_replayOffered = 255;
  ReplaySaveScene scene;
  // One frame draws the question, since g_replayOffered 255 starts the scene asking.
  Step(scene);
  // Each Sample gives a screen point and the Texel expected there: which picture is drawn there
  // and which of its points.
  const testsupport::FrontEndSceneTest::Sample question[] = {
      {"background", 5, 470, Texel{1, 5, 470}},
      {"title", 165, 25, Texel{2, 197, 165}},
      {"question", 195, 205, Texel{2, 205, 25}},
      {"first answer lit", 261, 285, Texel{2, 325, 197}},
  };
  ExpectSamples(question);
  // RIGHT lights the second answer, so the same spot now shows another point of picture 2.
  Press(scene, {P1_RIGHT});
  EXPECT_EQ(At(261, 285), (Texel{2, 197, 197})) << "second answer lit";
  // LEFT goes back to the first answer, then A opens the grid, which draws the replay line.
  Press(scene, {P1_LEFT});
  Press(scene, {P1_A});
  ASSERT_EQ(scene.asking, 0);

  // A story replay: the character and the kind, no opponent.
  const testsupport::FrontEndSceneTest::Sample line[] = {
      {"headings", 69, 105, Texel{2, 5, 5}},
      {"label N", 55, 135, Texel{3, 19 * 13 + 5, 5}},
      {"label digit 0", 50 + 14 * 3 + 5, 135, Texel{3, 5, 45}},
      {"label digit 5", 50 + 14 * 5 + 5, 135, Texel{3, 19 * 5 + 5, 45}},
      {"character 4", 385, 135, Texel{2, 5, 105}},
      {"kind 2", 505, 135, Texel{2, 105, 65}},
      {"no opponent", 500, 155, Texel{1, 500, 155}},
  };
  ExpectSamples(line);
  // A versus replay names the opponent below, in grey.
  g_replayRecorder.header.kind = 0;
  Step(scene);
  EXPECT_NE(At(500, 155), (Texel{1, 500, 155})) << "opponent";
  EXPECT_EQ(At(505, 135), (Texel{2, 105, 25})) << "kind 0";
}

}  // namespace
