/*
 * Checks the character-and-stage select scene through its public fields and the globals it reads
 * and writes, driving it one frame at a time with the shared front-end fixture's Step and Press.
 * Each test sets up the record (g_scoreData flags and best stages), the mode and the human side,
 * opens a fresh scene with Open, and then presses keys. It then compares cursors, states, the
 * chosen character, palette and stage, and the scene code that Step or Press returns. Globals must
 * be set before Open, because the scene takes its starting cursor, stage slot and side roles from
 * them when it is built. Confirming all three steps on both sides is how the tests reach the stage
 * choice.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <utility>
#include <vector>

#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterFactory.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"
#include "frontend/ConfigSettings.h"
#include "frontend/ScoreData.h"
#include "frontend/SelectScene.h"
#include "platform/Random.h"
#include "support/EveryEndingSeen.h"
#include "support/FrontEndSceneFixture.h"
#include "support/ScoreFileBuilder.h"

namespace {

using testsupport::FrontEndSceneTest;

// Key codes of one side, so a helper can press "side N's A" without branching on the side; index 0
// of kKeys is player 1 and index 1 is player 2.
struct SideKeys {
  uint8_t left, right, up, down, a, b, c, d, pause;
};
constexpr SideKeys kKeys[2] = {
    {P1_LEFT, P1_RIGHT, P1_UP, P1_DOWN, P1_A, P1_B, P1_C, P1_D, P1_PAUSE},
    {P2_LEFT, P2_RIGHT, P2_UP, P2_DOWN, P2_A, P2_B, P2_C, P2_D, P2_PAUSE},
};

// Scene codes that Step and Press return: kStay keeps the select scene running, and the other two
// are the codes the tests expect when leaving for the title and for loading the match (758
// compares the loading code by its literal value).
constexpr SceneCode kStay = 0x0003;
constexpr SceneCode kToTitle = 0x2202;
constexpr SceneCode kToLoading = 0x2201;

class SelectSceneTest : public FrontEndSceneTest {
 protected:
  // Releasing every key first keeps a key still held from an earlier scene or case from reading as
  // a fresh press on the new scene's first frame; mode and human side are written before the scene
  // is constructed.
  std::unique_ptr<SelectScene> Open(int mode, int humanSide = 0) {
    ReleaseKeys();
    g_gameMode = static_cast<uint8_t>(mode);
    g_humanSide = static_cast<uint8_t>(humanSide);
    return std::make_unique<SelectScene>();
  }
  // Flags add up in g_scoreData across calls; tests that need a clean record assign ScoreData()
  // first, as the loops at 309, 443 and 471 do.
  static void SetFlags(std::initializer_list<int> flags) {
    for (int flag : flags) g_scoreData.SetFlag(static_cast<int16_t>(flag));
  }
  // Character, first and second choice confirmed with A (options under the cursor).
  static void ConfirmAll(SelectScene& select, int side) {
    // Three presses of A walk character, first choice, second choice; after both sides do this,
    // the tests find both states at STATE_STAGE (337, 338).
    for (int step = 0; step < 3; ++step) Press(select, {kKeys[side].a});
  }
};

// One press moves the cursor to the next open character, wrapping at both ends. In versus with no
// flags, 5 goes right to 0 and 0 goes left to 5, so 6 to 10 are shut. With FLAG_ENDING_FINAL, 6
// goes right to 8 (7 stays shut), and 0 goes left to 10. In story that flag opens nothing, and 10
// stays shut even with the flags in storyOpen.
TEST_F(SelectSceneTest, CharacterCursorSkipsLockedCharactersBothWays) {
  constexpr int kAllFirstSix[] = {FLAG_ENDING_FINAL + 0, FLAG_ENDING_FINAL + 1, FLAG_ENDING_FINAL + 2,
                                  FLAG_ENDING_FINAL + 3, FLAG_ENDING_FINAL + 4, FLAG_ENDING_FINAL + 5};
  struct Case {
    const char* what;
    int mode;
    std::vector<int> flags;
    int start;
    bool right;
    int lands;
  };
  // storyOpen holds FLAG_ENDING_FINAL + 0 through + 8; with it the story cursor reaches 9 going
  // left from 0, but going right from 9 it still wraps to 0.
  std::vector<int> storyOpen(std::begin(kAllFirstSix), std::end(kAllFirstSix));
  storyOpen.push_back(FLAG_ENDING_FINAL + 6);
  storyOpen.push_back(FLAG_ENDING_FINAL + 7);
  storyOpen.push_back(FLAG_ENDING_FINAL + 8);
  const Case cases[] = {
      {"versus, all locked: 5 to 0", MODE_VS_PLAYER, {}, 5, true, 0},
      {"versus, all locked: 0 to 5", MODE_VS_PLAYER, {}, 0, false, 5},
      {"story, all locked: 5 to 0", MODE_STORY, {}, 5, true, 0},
      {"story, all locked: 0 to 5", MODE_STORY, {}, 0, false, 5},
      {"versus, one final ending: 7 stays shut", MODE_ARCADE, {FLAG_ENDING_FINAL}, 6, true, 8},
      {"versus, one final ending: 10 open", MODE_VS_CPU, {FLAG_ENDING_FINAL}, 0, false, 10},
      {"versus, one final ending: down past 7", MODE_PRACTICE, {FLAG_ENDING_FINAL}, 8, false, 6},
      {"story, one final ending opens nothing", MODE_STORY, {FLAG_ENDING_FINAL}, 5, true, 0},
      {"story: 10 never opens", MODE_STORY, storyOpen, 9, true, 0},
      {"story: up to 9", MODE_STORY, storyOpen, 0, false, 9},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // The record is reset for each case so flags from an earlier case cannot open characters here;
    // the starting character is written before Open because the cursor opens on it.
    g_scoreData = ScoreData();
    for (int flag : c.flags) g_scoreData.SetFlag(static_cast<int16_t>(flag));
    g_selectedCharacter[0] = static_cast<uint8_t>(c.start);
    auto select = Open(c.mode);
    Press(*select, {c.right ? P1_RIGHT : P1_LEFT});
    EXPECT_EQ(select->cursor[0], c.lands);
    EXPECT_EQ(select->previousCursor[0], c.start);
    // Each single move also writes the record's current character and plays exactly one sound
    // (39).
    EXPECT_EQ(g_scoreData.currentCharacter, c.lands);  // the record follows the cursor
    EXPECT_EQ(PlayedSounds(), std::vector<int>{39});
  }
}

// Holding right moves the character cursor on frames 1, 16 and 31, which is one move at once and
// then one every 15 frames. Holding left on the stage cursor moves it on frames 1, 75, 90 and 105,
// which is a longer first wait and then the same 15-frame rhythm. Stages 6 to 9 are marked seen so
// that no column is skipped.
TEST_F(SelectSceneTest, HeldDirectionsRepeatOnTheirOwnRhythm) {
  SetFlags({FLAG_ENDING_FINAL, FLAG_STAGE_SEEN + 6, FLAG_STAGE_SEEN + 7, FLAG_STAGE_SEEN + 8,
            FLAG_STAGE_SEEN + 9});
  auto select = Open(MODE_VS_PLAYER);
  std::vector<int> moves;
  for (int frame = 1; frame <= 40; ++frame) {
    const int before = select->cursor[0];
    Step(*select, {P1_RIGHT});
    if (select->cursor[0] != before) moves.push_back(frame);
  }
  EXPECT_EQ(moves, (std::vector<int>{1, 16, 31}));

  // Releasing the key and stepping once ends the held right, so the first A of ConfirmAll arrives
  // as a new press.
  ReleaseKeys();
  Step(*select);
  ConfirmAll(*select, 0);
  ConfirmAll(*select, 1);
  ASSERT_EQ(select->state[0], SelectScene::STATE_STAGE);
  ASSERT_EQ(select->state[1], SelectScene::STATE_STAGE);
  moves.clear();
  for (int frame = 1; frame <= 106; ++frame) {
    const int before = select->stageColumn;
    Step(*select, {P2_LEFT});
    if (select->stageColumn != before) moves.push_back(frame);
  }
  EXPECT_EQ(moves, (std::vector<int>{1, 75, 90, 105}));
  // Four moves from column 0 go 0 → 9 → 8 → 7 → 6.
  EXPECT_EQ(g_stageId, 6);  // four columns to the left of 0, every stage open
}

// When both sides confirm the same character, the second side gets the palette the first did not
// take, whatever its own key. A gives palette 0 and D gives palette 1, so "D then A" ends with 1
// and 0. Arcade keeps 0 for both, and story gives side 0 palette 0 even after D.
TEST_F(SelectSceneTest, TheSameCharacterTwiceTakesTheOtherPalette) {
  struct Case {
    const char* what;
    int mode;
    uint8_t first;   // key of side 0
    uint8_t second;  // key of side 1 (versus only)
    int palette0;
    int palette1;
  };
  const Case cases[] = {
      {"A then A", MODE_VS_PLAYER, P1_A, P2_A, 0, 1},
      {"D then A", MODE_VS_PLAYER, P1_D, P2_A, 1, 0},
      {"D then D", MODE_VS_PLAYER, P1_D, P2_D, 1, 0},
      {"A then D", MODE_VS_PLAYER, P1_A, P2_D, 0, 1},
      {"arcade: no flip against the ready opponent", MODE_ARCADE, P1_A, 0, 0, 0},
      {"story: always the first palette", MODE_STORY, P1_D, 0, 0, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_palette[0] = g_palette[1] = 0;
    auto select = Open(c.mode);
    Step(*select);  // in one-player runs the opponent is ready from here on
    Press(*select, {c.first});
    if (c.second != 0) Press(*select, {c.second});
    EXPECT_EQ(g_selectedCharacter[0], 0);
    EXPECT_EQ(g_palette[0], c.palette0);
    EXPECT_EQ(g_palette[1], c.palette1);
    EXPECT_EQ(select->state[0], SelectScene::STATE_FIRST_CHOICE);
  }
  // Different characters keep what they chose.
  auto select = Open(MODE_VS_PLAYER);
  Press(*select, {P1_A});
  // Player 2 moves to character 1 before confirming, so the characters differ and its palette
  // stays 0.
  Press(*select, {P2_RIGHT});
  Press(*select, {P2_A});
  EXPECT_EQ(g_palette[1], 0);
}

// Slot mapping: on page 1, columns 0 to 5 add 10 (5/1 is stage 15); columns 6, 7 and 9 give their
// own number on either page; column 8 on page 1 is stage 20, shown with preview 16. Opening with
// g_stageId 20 puts the cursor on 8/1, with 13 on 3/1, and with 7 on 7/0; an id of 250 lands on
// 0/1.
TEST_F(SelectSceneTest, StageSlotsAndTheSecondSetOfCharacterSix) {
  struct Slot {
    int column, page, stage, preview;
  };
  const Slot slots[] = {{0, 0, 0, 0}, {5, 0, 5, 5},  {0, 1, 10, 10}, {5, 1, 15, 15},
                        {6, 1, 6, 6}, {7, 0, 7, 7},  {8, 0, 8, 8},   {8, 1, 20, 16},
                        {9, 1, 9, 9}};
  for (const Slot& s : slots) {
    EXPECT_EQ(StageOfSlot(s.column, s.page), s.stage) << s.column << "/" << s.page;
    EXPECT_EQ(PreviewOfSlot(s.column, s.page), s.preview) << s.column << "/" << s.page;
  }
  struct Start {
    uint8_t stage;
    int column, page;
  };
  for (const Start& s : {Start{20, 8, 1}, Start{13, 3, 1}, Start{7, 7, 0}, Start{250, 0, 1}}) {
    g_stageId = s.stage;
    auto select = Open(MODE_VS_PLAYER);
    EXPECT_EQ(select->stageColumn, s.column) << int{s.stage};
    EXPECT_EQ(select->stagePage, s.page) << int{s.stage};
  }

  // Character 6 on stage 3 plays on stage 13; on stage 13 it stays there.
  SetFlags({FLAG_ENDING_FINAL});
  // The stage checked is g_stageId after the last A, which returns kToLoading; stage 7, which has
  // no page-1 twin, is left as it is.
  for (const Start& s : {Start{3, 13, 0}, Start{13, 13, 0}, Start{7, 7, 0}}) {
    g_stageId = s.stage;
    g_selectedCharacter[1] = 6;
    auto select = Open(MODE_VS_PLAYER);
    ConfirmAll(*select, 0);
    ConfirmAll(*select, 1);
    EXPECT_EQ(Step(*select, {P1_A}), kToLoading);
    EXPECT_EQ(g_selectedCharacter[1], 6);
    EXPECT_EQ(g_stageId, s.column) << int{s.stage};
  }
}

// The unseen stages 6 to 9 are passed over sideways, so 0 goes left to 5 and 5 goes right to 0,
// while a seen 8 stops the cursor. Down and D switch the page of the current column, so 3 becomes
// 13 and 13 becomes 3. Up on column 8 with stage 8 seen gives 20. The sound column records only
// whether the one sound 39 was all that played; in these cases that holds for the page changes and
// not for the sideways moves.
TEST_F(SelectSceneTest, StageCursorPassesLockedStages) {
  struct Case {
    const char* what;
    std::vector<int> seen;
    uint8_t start;
    uint8_t key;
    int stage;
    bool sound;
  };
  const Case cases[] = {
      {"left past 9 to 6", {}, 0, P1_LEFT, 5, false},
      {"right past 6 to 9", {}, 5, P1_RIGHT, 0, false},
      {"a seen stage stops the cursor", {8}, 5, P1_RIGHT, 8, false},
      {"page of column 3", {}, 3, P1_DOWN, 13, true},
      {"page flips with D", {}, 13, P1_D, 3, true},
      {"column 8 turns into stage 20", {8}, 8, P1_UP, 20, true},
      {"stage 8 unseen: the page flips back", {}, 20, P1_DOWN, 20, true},
      {"from 20 leftwards on the second page", {}, 20, P1_LEFT, 15, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_scoreData = ScoreData();
    for (int stage : c.seen) g_scoreData.SetFlag(static_cast<int16_t>(FLAG_STAGE_SEEN + stage));
    g_stageId = c.start;
    auto select = Open(MODE_VS_PLAYER);
    ConfirmAll(*select, 0);
    ConfirmAll(*select, 1);
    // Draining the sound list here drops the confirms' sounds, so only the key under test is
    // compared.
    PlayedSounds();
    Press(*select, {c.key});
    EXPECT_EQ(g_stageId, c.stage);
    EXPECT_EQ(PlayedSounds() == std::vector<int>{39}, c.sound);
  }
}

// In story, PAUSE opens the start-stage panel only when the character's best stage on normal is
// above 0; with 0 it plays nothing and stays shut. Rows run from stage 1 and up wraps to the last
// row: with best 3, one up gives 3 and three ups go 3, 2, 1. With best 9, one up gives 7, so no
// row past 7 is offered. Confirming a row sets g_storyStartStage and g_storyStartedMidway and
// moves on to the first choice.
TEST_F(SelectSceneTest, StartStagePanelOffersTheStagesReached) {
  struct Case {
    const char* what;
    int8_t best;
    int ups;  // presses of up from the first row
    int startStage;  // 0: the panel does not open
  };
  const Case cases[] = {
      {"no stage reached", 0, 0, 0},
      {"stage 3 reached: up wraps to the last", 3, 1, 3},
      {"stage 3 reached: round to the first", 3, 3, 1},
      {"stage 9 reached: only battles are offered", 9, 1, 7},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    g_scoreData = ScoreData();
    g_selectedCharacter[0] = 2;
    g_scoreData.blocks[2][DIFFICULTY_NORMAL].bestStage = c.best;
    auto select = Open(MODE_STORY);
    PlayedSounds();
    Press(*select, {P1_PAUSE});
    ASSERT_EQ(select->overlayOpen[0], c.startStage != 0 ? 1 : 0);
    if (c.startStage == 0) {
      EXPECT_TRUE(PlayedSounds().empty());
      continue;
    }
    for (int up = 0; up < c.ups; ++up) Press(*select, {P1_UP});
    Press(*select, {P1_A});
    EXPECT_EQ(select->overlayOpen[0], 0);
    EXPECT_EQ(select->state[0], SelectScene::STATE_FIRST_CHOICE);
    EXPECT_EQ(g_selectedCharacter[0], 2);
    EXPECT_EQ(g_storyStartStage, c.startStage);
    EXPECT_EQ(g_storyStartedMidway, 1);
    // Going back to the character takes the start stage back too.
    Press(*select, {P1_B});
    EXPECT_EQ(select->state[0], SelectScene::STATE_CHARACTER);
    EXPECT_EQ(g_storyStartStage, 0);
    EXPECT_EQ(g_storyStartedMidway, 0);
  }
  // Closing the panel picks nothing; B closes it without leaving.
  g_scoreData.blocks[2][DIFFICULTY_NORMAL].bestStage = 4;
  auto select = Open(MODE_STORY);
  Press(*select, {P1_PAUSE});
  Press(*select, {P1_DOWN});
  Press(*select, {P1_PAUSE});
  EXPECT_EQ(select->overlayOpen[0], 0);
  EXPECT_EQ(select->overlayRow[0], 0);
  EXPECT_EQ(g_storyStartStage, 0);
  Press(*select, {P1_PAUSE});
  EXPECT_EQ(Press(*select, {P1_B}), kStay);
  EXPECT_EQ(select->overlayOpen[0], 0);
  EXPECT_EQ(Press(*select, {P1_B}), kToTitle);
}

// Escape leaves on the very first frame in every mode with sound 40. B leaves only from the
// character choice and only from a controller that side listens to: in story player 2's B is
// ignored, and against the computer only the human side's controller counts. Once a side has
// confirmed, in two-player or practice, B no longer leaves.
TEST_F(SelectSceneTest, EscapeLeavesFromTheFirstFrameAndBOnlyFromTheCharacters) {
  for (int mode : {MODE_STORY, MODE_ARCADE, MODE_VS_CPU, MODE_VS_PLAYER, MODE_PRACTICE}) {
    SCOPED_TRACE(mode);
    auto select = Open(mode);
    EXPECT_EQ(Step(*select, {DIK_ESCAPE}), kToTitle);
    EXPECT_EQ(PlayedSounds(), std::vector<int>{40});
  }
  struct Case {
    const char* what;
    int mode;
    int humanSide;
    uint8_t confirm;  // pressed first, 0 for none
    uint8_t back;
    SceneCode code;
  };
  const Case cases[] = {
      {"two players: either B on the characters", MODE_VS_PLAYER, 0, 0, P2_B, kToTitle},
      {"two players: not once one has chosen", MODE_VS_PLAYER, 0, P1_A, P2_B, kStay},
      {"story: player 2 is not read", MODE_STORY, 0, 0, P2_B, kStay},
      {"story: player 1's B", MODE_STORY, 0, 0, P1_B, kToTitle},
      {"story: B on the choice goes back only", MODE_STORY, 0, P1_A, P1_B, kStay},
      {"versus computer: the human's B", MODE_VS_CPU, 1, 0, P2_B, kToTitle},
      {"versus computer: the other controller's B", MODE_VS_CPU, 1, 0, P1_B, kStay},
      {"practice: not once the human has chosen", MODE_PRACTICE, 0, P1_A, P1_B, kStay},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    auto select = Open(c.mode, c.humanSide);
    if (c.confirm != 0) Press(*select, {c.confirm});
    EXPECT_EQ(Press(*select, {c.back}), c.code);
  }
}

TEST_F(SelectSceneTest, AgainstTheComputerTheHumanChoosesForBothSides) {
  // With the human on side 1 and side 1 finished, player 2's keys move side 0's cursor (0 left
  // wraps to 5) and player 1's keys do nothing. B on side 0's character choice sends both sides
  // back to STATE_CHARACTER, and player 2's left then moves side 1's cursor again.
  auto select = Open(MODE_VS_CPU, 1);
  Press(*select, {P2_RIGHT});
  ConfirmAll(*select, 1);
  ASSERT_EQ(select->state[1], SelectScene::STATE_STAGE);
  // Player 1's keys no longer reach either side; player 2 drives side 0.
  Press(*select, {P1_RIGHT});
  EXPECT_EQ(select->cursor[0], 0);
  Press(*select, {P2_LEFT});
  EXPECT_EQ(select->cursor[0], 5);
  // B on the computer's character choice takes the human's own choice back.
  Press(*select, {P2_B});
  EXPECT_EQ(select->state[1], SelectScene::STATE_CHARACTER);
  EXPECT_EQ(select->state[0], SelectScene::STATE_CHARACTER);
  Press(*select, {P2_LEFT});
  EXPECT_EQ(select->cursor[1], 0);  // the human's controller is his own again
  EXPECT_EQ(select->cursor[0], 5);
}

// PAUSE opens a side's settings overlay in versus (sound 45), but not in practice. Row 0 toggles
// auto guard with right, A and left; row 1 steps the handicap, which starts at 2 and wraps: 3, 4,
// then right to 0 and left back to 4. While the overlay is open the character cursor does not
// move, and side 1's handicap stays at 2.
TEST_F(SelectSceneTest, SettingsOverlayChangesHandicapAndAutoGuard) {
  auto select = Open(MODE_VS_PLAYER);
  Press(*select, {P1_PAUSE});
  ASSERT_EQ(select->overlayOpen[0], 1);
  EXPECT_EQ(PlayedSounds(), std::vector<int>{45});
  struct Step {
    uint8_t key;
    int autoGuard;
    int handicap;
  };
  const Step steps[] = {{P1_RIGHT, 1, 2}, {P1_A, 0, 2}, {P1_DOWN, 0, 2}, {P1_RIGHT, 0, 3},
                        {P1_A, 0, 4},     {P1_RIGHT, 0, 0}, {P1_LEFT, 0, 4}, {P1_UP, 0, 4},
                        {P1_LEFT, 1, 4}};
  for (const Step& s : steps) {
    Press(*select, {s.key});
    EXPECT_EQ(g_autoGuard[0], s.autoGuard);
    EXPECT_EQ(g_damageScaleIndex[0], s.handicap);
  }
  EXPECT_EQ(select->cursor[0], 0);  // the overlay takes the stick from the cursor
  EXPECT_EQ(g_damageScaleIndex[1], 2);
  Press(*select, {P1_PAUSE});
  EXPECT_EQ(select->overlayOpen[0], 0);
  // Player 2's overlay closes with his B without leaving.
  Press(*select, {P2_PAUSE});
  EXPECT_EQ(Press(*select, {P2_B}), kStay);
  EXPECT_EQ(select->overlayOpen[1], 0);

  auto practice = Open(MODE_PRACTICE);
  Press(*practice, {P1_PAUSE});
  EXPECT_EQ(practice->overlayOpen[0], 0);
}

TEST_F(SelectSceneTest, ARandomPickEndsOnAnOpenCharacterAndConfirmsIt) {
  for (uint32_t seed : {1u, 2u, 77u}) {
    // Each seed gives a different roll. C starts a pick that runs at least 28 frames; the loop
    // stops at 60 frames so a pick that never ends fails the test instead of hanging. The pick
    // lands on an open character (0 to 5 in arcade with no flags), sets palette 0, confirms it and
    // clears randomTimer.
    platform::SeedRand(seed);
    g_palette[0] = 1;
    auto select = Open(MODE_ARCADE);
    Press(*select, {P1_C});
    int frames = 0;
    while (select->state[0] == SelectScene::STATE_CHARACTER && frames < 60) {
      Step(*select);
      ++frames;
    }
    EXPECT_GE(frames, 28);
    EXPECT_EQ(select->state[0], SelectScene::STATE_FIRST_CHOICE);
    EXPECT_LE(g_selectedCharacter[0], 5);
    EXPECT_EQ(g_palette[0], 0);
    EXPECT_EQ(select->randomTimer[0], 0);
    // Back on the characters, no pick runs on its own.
    Press(*select, {P1_B});
    for (int frame = 0; frame < 5; ++frame) Step(*select);
    EXPECT_EQ(select->state[0], SelectScene::STATE_CHARACTER);
  }
}

// Opening the scene sets both fighters to nullptr, puts the replay state back to recording, clears
// the start stage and the continue flag, and rereads the difficulty from config.ini into both the
// game and the record. Out-of-range selected characters (200 and 14) put both cursors at 0, and
// left from there wraps to 5.
TEST_F(SelectSceneTest, OpeningResetsTheRunAndRereadsTheSettings) {
  ConfigRecord record;
  record.difficulty = DIFFICULTY_EXTREME;
  ASSERT_TRUE(WriteConfigRecord("config.ini", record));
  g_replayState = REPLAY_PLAYBACK;
  g_storyStartStage = 3;
  g_continueUsed = 1;
  g_selectedCharacter[0] = 200;  // left out of range by something else
  g_selectedCharacter[1] = 14;
  g_player1 = CreateFighter(3).release();  // the last match's fighters go
  g_player2 = CreateFighter(4).release();
  auto select = Open(MODE_VS_PLAYER);
  EXPECT_EQ(g_player1, nullptr);
  EXPECT_EQ(g_player2, nullptr);
  EXPECT_EQ(g_replayState, REPLAY_RECORD);
  EXPECT_EQ(g_storyStartStage, 0);
  EXPECT_EQ(g_continueUsed, 0);
  EXPECT_EQ(g_difficulty, DIFFICULTY_EXTREME);
  EXPECT_EQ(g_scoreData.currentDifficulty, DIFFICULTY_EXTREME);
  EXPECT_EQ(select->cursor[0], 0);
  EXPECT_EQ(select->cursor[1], 0);
  Press(*select, {P1_LEFT});
  EXPECT_EQ(select->cursor[0], 5);
}

// Characters whose class is marked NoFighter are skipped like locked ones: with 0 and 3 built,
// right goes 0 → 3 → 0. When none is built, the cursor stays at 0, neither a random pick nor A
// leaves the character choice, and sound 45 is never played.
TEST_F(SelectSceneTest, OnlyCharactersWhoseClassTheProgramHasAreOffered) {
  struct Case {
    const char* what;
    std::vector<int> built;
    std::vector<uint8_t> keys;  // pressed one after another
    std::vector<int> cursors;   // after opening, then after each key
  };
  const Case cases[] = {
      {"both ways past the missing ones", {0, 3}, {P1_RIGHT, P1_RIGHT, P1_LEFT}, {0, 3, 0, 3}},
      {"the cursor opens on the first one there", {2, 8}, {P1_LEFT, P1_LEFT}, {2, 8, 2}},
      {"one alone", {4}, {P1_RIGHT, P1_LEFT}, {4, 4, 4}},
      {"none: the cursor stays", {}, {P1_RIGHT, P1_LEFT}, {0, 0, 0}},
  };
  SetFlags({FLAG_ENDING_FINAL});  // 6, 8, 9 and 10 open outside story
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    testsupport::FighterStandInScope standIns;
    for (int character = 0; character < kCharacterCount; ++character)
      if (std::find(c.built.begin(), c.built.end(), character) == c.built.end())
        SetFighterStandIn(character, NoFighter);
    g_selectedCharacter[0] = 0;
    auto select = Open(MODE_VS_PLAYER);
    std::vector<int> cursors = {select->cursor[0]};
    for (uint8_t key : c.keys) {
      Press(*select, {key});
      cursors.push_back(select->cursor[0]);
    }
    EXPECT_EQ(cursors, c.cursors);
    PlayedSounds();
    // A random pick and A confirm only a character that is there. confirm only a character that is there.
    Press(*select, {P1_C});
    for (int frame = 0; frame < 60 && select->state[0] == SelectScene::STATE_CHARACTER; ++frame) Step(*select);
    Press(*select, {P1_A});
    const bool any = !c.built.empty();
    EXPECT_EQ(select->state[0] != SelectScene::STATE_CHARACTER, any);
    if (any) {
      EXPECT_NE(std::find(c.built.begin(), c.built.end(), g_selectedCharacter[0]), c.built.end());
    } else {
      const std::vector<int> sounds = PlayedSounds();
      EXPECT_EQ(std::count(sounds.begin(), sounds.end(), 45), 0);
    }
  }
}

// With every class in the program and a record that has seen every
// ending, versus offers all eleven and story the ten that have a story (10
// never has): the cursor walks them in turn and round again.
TEST_F(SelectSceneTest, EveryCharacterIsOfferedOnceAllAreOpen) {
  // Eleven presses of right walk the whole ring: versus visits 0 to 10 and wraps to 0; story skips
  // 10, so it wraps after 9 and ends on 1.
  testsupport::MarkEveryEndingSeen(g_scoreData);
  const std::pair<int, std::vector<int>> cases[] = {
      {MODE_VS_PLAYER, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}},
      {MODE_STORY, {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 0, 1}},
  };
  for (const auto& [mode, walk] : cases) {
    SCOPED_TRACE(mode);
    g_selectedCharacter[0] = 0;
    auto select = Open(mode);
    std::vector<int> cursors = {select->cursor[0]};
    for (int step = 0; step < kCharacterCount; ++step) {
      Press(*select, {P1_RIGHT});
      cursors.push_back(select->cursor[0]);
    }
    EXPECT_EQ(cursors, walk);
  }
}

TEST_F(SelectSceneTest, LeavingForTheMatchBeginsTheRecording) {
  // An input left in the recorder checks that leaving for the match clears it: afterwards the
  // inputs are exhausted, the header is blank, a temporary file exists and the state is recording.
  g_replayRecorder.PushInput(7);  // left from the last game
  auto select = Open(MODE_VS_PLAYER);
  ConfirmAll(*select, 0);
  ConfirmAll(*select, 1);
  ASSERT_FALSE(folder_.Exists(ReplayRecorder::TempFileName()));
  EXPECT_EQ(Press(*select, {P1_A}), kToLoading);
  EXPECT_TRUE(folder_.Exists(ReplayRecorder::TempFileName()));
  EXPECT_NE(g_replayRecorder.tempFile, nullptr);
  EXPECT_EQ(g_replayRecorder.header.matchCount, 0);
  EXPECT_EQ(g_replayRecorder.header.name[0], kReplayBlankName);
  EXPECT_TRUE(g_replayRecorder.InputsExhausted());
  EXPECT_EQ(g_replayState, REPLAY_RECORD);
}

// "score.dat" is outside input: a record with every byte set (every flag, a
// best stage of 255) opens what it opens, and nothing it says takes a cursor
// or the match set-up outside the characters and stages there are.
TEST_F(SelectSceneTest, ARecordOfEveryByteSetLeadsNowhereOutOfRange) {
  // Every byte of the file is set to 0xFF before loading. isStage accepts the ids the slot table
  // can produce: 0 to 9 on page 0, 10 to 15 from columns 0 to 5 on page 1, and 20 from column 8 on
  // page 1.
  testsupport::ScoreFileBuilder file;
  std::fill(file.bytes.begin(), file.bytes.end(), 0xFF);
  folder_.Write(kScoreFileName, file.bytes);
  g_scoreData.Load();
  const auto isStage = [](int id) { return id <= 15 || id == 20; };

  for (int mode : {MODE_STORY, MODE_VS_PLAYER}) {
    SCOPED_TRACE(mode);
    g_selectedCharacter[0] = 0;
    auto select = Open(mode);
    for (uint8_t key : {P1_RIGHT, P1_LEFT})
      for (int step = 0; step < 12; ++step) {
        Press(*select, {key});
        EXPECT_LE(select->cursor[0], 10);
        EXPECT_GE(select->cursor[0], 0);
      }
    // The best stage read as 255 counts as none: no start-stage panel.
    Press(*select, {P1_PAUSE});
    if (mode == MODE_STORY) {
      EXPECT_EQ(select->overlayOpen[0], 0);
      continue;
    }
    // The second PAUSE closes the versus overlay that the first one opened, so the confirms reach
    // the character cursor.
    Press(*select, {P1_PAUSE});
    ConfirmAll(*select, 0);
    ConfirmAll(*select, 1);
    ASSERT_EQ(select->state[0], SelectScene::STATE_STAGE);
    for (uint8_t key : {P1_RIGHT, P1_DOWN, P1_RIGHT, P1_LEFT})
      for (int step = 0; step < 11; ++step) {
        Press(*select, {key});
        EXPECT_TRUE(isStage(g_stageId)) << int(g_stageId);
      }
    EXPECT_EQ(Press(*select, {P1_A}), 0x2201);
    EXPECT_TRUE(isStage(g_stageId)) << int(g_stageId);
  }
}

}  // namespace
