/*
 * Runs the character select screen one frame at a time. Update reads both controllers, draws,
 * advances the animations and handles leaving, then moves each side through character, first and
 * second skill choice, stage and ready. When both sides are ready it returns the loading code. The
 * sides share the stage cursor, side 0's roulette timer and the globals for the chosen characters,
 * palettes, stage and story start stage. The unlock tables must be filled before Reset, because
 * Reset steps the cursor past locked characters.
 */
#include "frontend/SelectScene.h"

#include <algorithm>
#include <cstdlib>

#include "battle/fighter/FighterFactory.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/MatchSetUp.h"
#include "engine/GameState.h"
#include "engine/input/Controller.h"
#include "engine/Random.h"
#include "engine/sound/Bgm.h"
#include "frontend/ConfigSettings.h"
#include "frontend/SceneFrame.h"
#include "frontend/ScoreData.h"
#include "frontend/SystemSounds.h"

namespace {

// Codes Update returns: stay on this scene, go back to the title, or go on to loading the match.
constexpr SceneCode kStay = SCENE_SELECT;
constexpr SceneCode kToTitle = 0x2202;
constexpr SceneCode kToLoading = 0x2201;

// The character cursor wraps over 0..10 only, although the unlock tables hold kCharacterSlots
// entries.
constexpr int kLastCharacter = 10;
constexpr int kColumns = 10;
constexpr int kPages = 2;
constexpr int kMaxStartStage = 7;  // only stages 1..7 are battles
// Character 6 fights on the second set of the first six stages.
constexpr int kSecondSetCharacter = 6;

// Slides of the name plate and the three strips when a character comes in.
constexpr float kPlateStart = 80;
// Strips 1 and 3 start at this offset; the plate and strip 2 start at kPlateStart.
constexpr float kStripStart = 40;

// With a non-negative Rand() this gives 30 to 39 frames. The cursor steps each of these frames and
// the choice is confirmed when the timer reaches 1.
int8_t RandomPickFrames() { return static_cast<int8_t>(Rand() % 10 + 30); }

bool IsHumanChoosingBoth() { return g_gameMode == MODE_VS_CPU || g_gameMode == MODE_PRACTICE; }
bool IsOnePlayerRun() { return g_gameMode == MODE_STORY || g_gameMode == MODE_ARCADE; }
// Any non-zero g_humanSide counts as side 1.
int HumanSide() { return g_humanSide != 0 ? 1 : 0; }

void Toggle(uint8_t& flag) { flag = flag != 0 ? 0 : 1; }

}  // namespace

// Leaves the replay state set to recording and clears the story start stage and the continue count
// before the tables are built.
SelectScene::SelectScene()
    : images(std::make_unique<ImageSet>()),
      characterImages(std::make_unique<ImageSet>()),
      stageImages(std::make_unique<ImageSet>()) {
  DeleteFighters();
  images->Create(8);
  images->Load("data\\system\\select.dat", "datab");
  characterImages->Create(22);
  characterImages->Load("data\\system\\selectchar.dat", "datab");
  stageImages->Create(17);
  stageImages->Load("data\\system\\selectbg.dat", "datab");
  g_replayState = REPLAY_RECORD;
  g_storyStartStage = 0;
  g_continueUsed = 0;
  ReadConfig();
  for (int s = 0; s < kStageSlots; ++s) stageUnlocked[s] = IsStageUnlocked(s) ? 1 : 0;
  // A character whose class the program lacks is never offered.
  for (int c = 0; c < kCharacterSlots; ++c) {
    versusUnlocked[c] = IsCharacterUnlocked(c, false) && IsFighterBuilt(c) ? 1 : 0;
    storyUnlocked[c] = IsCharacterUnlocked(c, true) && IsFighterBuilt(c) ? 1 : 0;
  }
  // Reset does not touch the roulette timers, so they are cleared here.
  randomTimer[0] = randomTimer[1] = 0;
  Reset();
}

// Puts both sides back on the character choice with their sheets ready to slide in. The cursors
// start on the previously chosen characters, and the stage cursor on the previous stage.
void SelectScene::Reset() {
  for (int side = 0; side < 2; ++side) {
    freshEntry[side] = 1;
    state[side] = STATE_CHARACTER;
    portraitSlide[side] = portraitFade[side] = 100;
    ResetSheetSlides(side);
    choiceTimer[side] = 0;
    choiceCursor[side] = 0;
    overlayOpen[side] = 0;
    overlayRow[side] = 0;
    showDescription[side] = 0;
    dimOtherOptions[side] = 1;
    // A character left out of range by whatever ran before starts on the first.
    const int chosen = g_selectedCharacter[side];
    cursor[side] = static_cast<int8_t>(chosen <= kLastCharacter ? chosen : 0);
    // Steps forward to the next open character; if every character is locked the cursor stays put.
    if (CharacterLocked(cursor[side])) MoveCharacterCursor(side, 1);
  }
  stageFade = 0;
  scrollX = 0;
  bannerAmplitude = 80;
  bannerPhase = 4.71239f;
  // Character 3 on side 0 gives 4 for both sides; this is only drawn once freshEntry has cleared.
  previousCursor[0] = previousCursor[1] = static_cast<int8_t>((g_selectedCharacter[0] + 1) % 10);
  // Inverse of StageOfSlot: stage 20 is column 8 on page 1, and stage 13 is column 3 on page 1.
  if (g_stageId == 20) {
    stageColumn = 8;
    stagePage = 1;
  } else {
    stageColumn = static_cast<int8_t>(g_stageId % 10);
    stagePage = g_stageId >= 10 ? 1 : 0;
  }
  // The score block always follows side 0's cursor, and StartStageCount reads its best stage.
  g_scoreData.SelectBlock(cursor[0], static_cast<int8_t>(g_difficulty));
}

void SelectScene::ReadInput() {
  const bool story = g_gameMode == MODE_STORY;
  // In story mode controller 2 is not read at all: side 1 keeps no input.
  RunSceneInputStep(story ? 1 : 2);
  input[0] = g_controllers[0];
  if (!story) input[1] = g_controllers[1];
  if (IsHumanChoosingBoth() || story) {
    // Once the human is through, his controller drives the computer side.
    const int human = HumanSide();
    // The states rise as 0, 1, 2, 4 and 8, so this holds on both the stage and the ready choice.
    if (state[human] >= STATE_STAGE) {
      input[1 - human] = input[human];
      // Cleared so the human's side does not also act on the press that now drives the other side.
      input[human] = ControllerCounters{};
    }
  }
  // HandleLeaving acts only when this count is 1, so holding Escape leaves once.
  escapeFrames = IsEscapeHeld() ? escapeFrames + 1 : 0;
}

void SelectScene::Animate() {
  // Starting from 80, the amplitude shrinks by 3% a frame and stops after about 92 frames, once it
  // reaches 5 or less.
  if (bannerAmplitude > 5) bannerAmplitude *= 0.97f;
  bannerPhase += 0.08f;
  if (state[0] >= STATE_STAGE && state[1] >= STATE_STAGE) {
    // It steps by 5 from 0 or 5, so it lands exactly on 255 and never wraps.
    if (stageFade < 255) stageFade = static_cast<uint8_t>(stageFade + 5);
    for (float& slide : portraitSlide)
      if (slide < 50) slide += 5;
  } else {
    // The fade bottoms out at 5, not 0.
    if (stageFade > 5) stageFade = static_cast<uint8_t>(stageFade - 5);
    for (float& slide : portraitSlide)
      if (slide > 0) slide -= 5;
  }
}

SceneCode SelectScene::HandleLeaving() {
  const bool escape = escapeFrames == 1;
  const bool bothOnCharacters = state[0] == STATE_CHARACTER && state[1] == STATE_CHARACTER;
  if (IsHumanChoosingBoth()) {
    const int human = HumanSide();
    const int other = 1 - human;
    // The raw controller is read here because input[human] may already have been cleared or handed
    // to the other side.
    if (g_controllers[human].buttonB == 1 || escape) {
      PlaySystemSound(SOUND_CANCEL);
      if (overlayOpen[human] != 0)
        overlayOpen[human] = 0;
      else if (bothOnCharacters || escape)
        return kToTitle;
    }
    if (input[other].buttonB == 1) {
      PlaySystemSound(SOUND_CANCEL);
      if (overlayOpen[other] != 0)
        overlayOpen[other] = 0;
      else if (state[other] == STATE_CHARACTER)
        input[human].buttonB = 1;  // the human's own choice is taken back
    }
    return 0;
  }
  // Escape with the overlay open only closes the overlay; B on the character choice leaves only
  // when no overlay is open.
  if (IsOnePlayerRun()) {
    if ((g_controllers[0].buttonB == 1 && state[0] == STATE_CHARACTER) || escape) {
      PlaySystemSound(SOUND_CANCEL);
      if (overlayOpen[0] == 0) return kToTitle;
      overlayOpen[0] = 0;
    }
    // Forced every frame, so side 1 never runs a choice in these modes.
    state[1] = STATE_READY;  // the game chooses the opponent
    return 0;
  }
  // Only one overlay closes per frame, side 0's first. The title needs both sides on the character
  // choice, or Escape.
  if (g_controllers[0].buttonB == 1 && overlayOpen[0] != 0) {
    PlaySystemSound(SOUND_CANCEL);
    overlayOpen[0] = 0;
  } else if (g_controllers[1].buttonB == 1 && overlayOpen[1] != 0) {
    PlaySystemSound(SOUND_CANCEL);
    overlayOpen[1] = 0;
  } else if ((g_controllers[0].buttonB == 1 || g_controllers[1].buttonB == 1 || escape) &&
             (bothOnCharacters || escape)) {
    PlaySystemSound(SOUND_CANCEL);
    return kToTitle;
  }
  return 0;
}

SceneCode SelectScene::Update() {
  ReadInput();
  // Drawing comes before the logic, so each frame shows the state left by the previous Update.
  Render();
  PresentFrame();
  Animate();
  // Must run before the sides, since it may plant a B press in input[human] for RunSide to act on.
  if (SceneCode code = HandleLeaving()) return code;
  // Side 0 runs first; stage choice and the roulette both depend on this order.
  RunSide(0);
  RunSide(1);
  if (state[0] == STATE_READY && state[1] == STATE_READY) {
    g_storyStage = 0;
    // For example, stage 3 becomes 13 when either side chose character 6.
    if ((g_selectedCharacter[0] == kSecondSetCharacter || g_selectedCharacter[1] == kSecondSetCharacter) &&
        g_stageId < 6)
      g_stageId = static_cast<uint8_t>(g_stageId + 10);
    if (g_gameMode == MODE_STORY) g_palette[0] = g_palette[1] = 0;
    FadeBgm(-10000, -60, true, false);
    g_replayRecorder.Begin();
    return kToLoading;
  }
  // After the first wrap scrollX stays in 1..1024; it is the source x of the scrolling strip.
  scrollX += 1;
  if (scrollX > 1024) scrollX -= 1024;
  return kStay;
}

void SelectScene::RunSide(int side) {
  // While an overlay is open it takes the side's input instead of the current choice.
  if (overlayOpen[side] != 0) {
    if (side == 0 && g_gameMode == MODE_STORY)
      RunStartStagePanel();
    else
      RunSettingsOverlay(side);
    return;
  }
  switch (state[side]) {
    case STATE_CHARACTER:
      RunCharacterChoice(side);
      break;
    case STATE_FIRST_CHOICE:
    case STATE_SECOND_CHOICE:
      RunSkillChoice(side);
      break;
    case STATE_STAGE:
      RunStageChoice(side);
      break;
    case STATE_READY:
      RunReady(side);
      break;
    // States 3 and 5 to 7 are never set, so nothing runs for them.
    default:
      break;
  }
}

bool SelectScene::CharacterLocked(int character) const {
  const uint8_t* table = g_gameMode == MODE_STORY ? storyUnlocked : versusUnlocked;
  return table[character] == 0;
}

void SelectScene::MoveCharacterCursor(int side, int direction) {
  // Locked characters are stepped over, wrapping at either end; at most one
  // lap, so with every character locked the cursor stays where it is.
  constexpr int kCharacters = kLastCharacter + 1;
  int c = cursor[side];
  for (int step = 0; step < kCharacters; ++step) {
    // Adding kCharacters keeps the left operand non-negative: 10 going right gives 0, and 0 going
    // left gives 10.
    c = (c + (direction > 0 ? 1 : -1) + kCharacters) % kCharacters;
    if (!CharacterLocked(c)) {
      cursor[side] = static_cast<int8_t>(c);
      return;
    }
  }
}

void SelectScene::RunCharacterChoice(int side) {
  const ControllerCounters& in = input[side];
  if (portraitFade[side] > 0) portraitFade[side] -= 5;
  SlideSheetIn(side);
  // Strip 3 slides 40 in steps of 2, so the previous character stops being drawn after 20 frames.
  if (strip3Slide[side] <= 0) freshEntry[side] = 0;
  FoldChoicePanels(side);

  const int ax = std::abs(in.stickX);
  // A held stick moves on frames 1, 16, 31 and so on; during a roulette the cursor moves every
  // frame.
  if (ax == 1 || ax % 15 == 1 || randomTimer[side] > 0) {
    if (randomTimer[side] <= 0) PlaySystemSound(SOUND_CURSOR);
    portraitSlide[side] = portraitFade[side] = 100;
    ResetSheetSlides(side);
    previousCursor[side] = cursor[side];
    // With the stick at rest the roulette steps leftward.
    MoveCharacterCursor(side, in.stickX > 0 ? 1 : -1);
    g_scoreData.SelectBlock(cursor[0], static_cast<int8_t>(g_difficulty));
  }

  // D confirms with the second palette; a roulette confirms on its last frame.
  if (in.buttonA == 1 || in.buttonD == 1 || randomTimer[side] == 1) {
    ConfirmCharacter(side, in.buttonD == 1);
    return;
  }
  // Decremented at the end of this same frame, so a draw of 30 moves 28 times before it confirms.
  if (in.buttonC == 1) randomTimer[side] = RandomPickFrames();
  // In story mode the start-stage panel opens only when a stage has been reached; practice has no
  // overlay.
  if (in.buttonPause == 1) {
    if (g_gameMode == MODE_STORY) {
      if (StartStageCount() > 0) {
        PlaySystemSound(SOUND_CONFIRM);
        Toggle(overlayOpen[side]);
      }
    } else if (g_gameMode != MODE_PRACTICE) {
      PlaySystemSound(SOUND_CONFIRM);
      Toggle(overlayOpen[side]);
    }
  }
  if (randomTimer[side] > 0) --randomTimer[side];
}

void SelectScene::ConfirmCharacter(int side, bool secondPalette) {
  // Only when every character is locked can the cursor rest on one.
  if (CharacterLocked(cursor[side])) {
    randomTimer[side] = 0;
    return;
  }
  PlaySystemSound(SOUND_CONFIRM);
  g_selectedCharacter[side] = static_cast<uint8_t>(cursor[side]);
  g_palette[side] = secondPalette ? 1 : 0;
  state[side] = STATE_FIRST_CHOICE;
  choiceTimer[side] = 0;
  // The pick is over however it was confirmed; left running it would start
  // the stage roulette or a new pick later on.
  randomTimer[side] = 0;
  const int other = 1 - side;
  // If side 0 already chose character 2 with palette 0 and side 1 takes the same, side 1 gets
  // palette 1.
  if (g_gameMode != MODE_ARCADE && state[other] > STATE_CHARACTER &&
      g_selectedCharacter[other] == g_selectedCharacter[side] && g_palette[other] == g_palette[side])
    g_palette[side] = g_palette[side] != 0 ? 0 : 1;
  // Story mode always uses palette 0, overriding D and the flip above.
  if (g_gameMode == MODE_STORY) g_palette[0] = g_palette[1] = 0;
}

void SelectScene::RunSkillChoice(int side) {
  const ControllerCounters& in = input[side];
  if (portraitFade[side] > 0) portraitFade[side] -= 5;
  SlideSheetOut(side);
  float& t = choiceTimer[side];
  // DrawChoicePanels shows the first icons while t is 15 or less, the card back between 30 and 60,
  // and the second icons above 45.
  if (state[side] == STATE_FIRST_CHOICE) {
    // The panels turn to the first choice, and back to it from the second.
    if (t < 15) {
      t += 1;
    } else if (t > 15) {
      t -= 2;
      if (t < 15) t = 0;
    }
  } else if (t < 75) {
    // From 15, this reaches 75 in 30 frames.
    t = std::min(t + 2, 75.0f);
  }

  // Up, sideways and down pick the three options.
  if (in.stickY == -1) {
    choiceCursor[side] = 0;
    PlaySystemSound(SOUND_CURSOR);
  } else if (std::abs(in.stickX) == 1) {
    choiceCursor[side] = 1;
    PlaySystemSound(SOUND_CURSOR);
  } else if (in.stickY == 1) {
    choiceCursor[side] = 2;
    PlaySystemSound(SOUND_CURSOR);
  }

  if (in.buttonA == 1) {
    // Jumps to the end of the flip so the fold after the choice starts from 75.
    if (state[side] == STATE_SECOND_CHOICE && t < 75) t = 75;
    ConfirmSkillChoice(side, choiceCursor[side]);
  } else if (in.buttonC == 1) {
    ConfirmSkillChoice(side, Rand() % 3);
  } else if (in.buttonB == 1) {
    PlaySystemSound(SOUND_CANCEL);
    if (state[side] == STATE_FIRST_CHOICE) {
      // A start stage picked on the way in is taken back with the character.
      g_storyStartedMidway = 0;
      g_storyStartStage = 0;
      overlayRow[0] = 0;
      BackToCharacterChoice(side);
    } else {
      state[side] = STATE_FIRST_CHOICE;
    }
  }
  if (in.buttonD == 1) Toggle(dimOtherOptions[side]);
  if (in.buttonPause == 1) Toggle(showDescription[side]);
}

void SelectScene::ConfirmSkillChoice(int side, int option) {
  if (state[side] == STATE_FIRST_CHOICE) {
    g_selectChoice1[side] = static_cast<uint8_t>(option);
    state[side] = STATE_SECOND_CHOICE;
  } else {
    g_selectChoice2[side] = static_cast<uint8_t>(option);
    // The second choice ends the selection for both sides at once, skipping the stage choice.
    if (IsOnePlayerRun())
      state[0] = state[1] = STATE_READY;
    else
      state[side] = STATE_STAGE;
  }
  PlaySystemSound(SOUND_CONFIRM);
}

void SelectScene::BackToCharacterChoice(int side) {
  state[side] = STATE_CHARACTER;
  ResetSheetSlides(side);
  freshEntry[side] = 1;
  // A roulette still running would pick a character the player did not ask for.
  randomTimer[side] = 0;
}

// Checks the slot under the stage cursor, not g_stageId.
bool SelectScene::StageLocked() const { return stageUnlocked[StageOfSlot(stageColumn, stagePage)] == 0; }

void SelectScene::MoveStageColumn(int direction, bool roulette) {
  // Columns 0..5 are open on both pages, so the steps always end on an open
  // stage; the bounds only guard against a table that says otherwise.
  for (int step = 0; step < kColumns; ++step) {
    stageColumn = static_cast<int8_t>((stageColumn + direction + kColumns) % kColumns);
    g_stageId = static_cast<uint8_t>(StageOfSlot(stageColumn, stagePage));
    if (!StageLocked()) break;
  }
  if (!roulette) return;
  // The page is drawn at random, up to 64 times, until an open slot comes up.
  for (int draw = 0; draw < 64; ++draw) {
    stagePage = static_cast<int8_t>(Rand() % kPages);
    g_stageId = static_cast<uint8_t>(StageOfSlot(stageColumn, stagePage));
    if (!StageLocked()) break;
  }
}

void SelectScene::FlipStagePage() {
  // With two pages, a locked other page leads back to the page it started from.
  for (int flip = 0; flip < kPages; ++flip) {
    stagePage = static_cast<int8_t>((stagePage + 1) % kPages);
    g_stageId = static_cast<uint8_t>(StageOfSlot(stageColumn, stagePage));
    if (!StageLocked()) break;
  }
}

void SelectScene::RunStageChoice(int side) {
  const ControllerCounters& in = input[side];
  if (RunPastChoices(side)) return;
  // The stage is chosen once both sides are here.
  if (state[1 - side] < STATE_STAGE) return;

  const bool roulette = randomTimer[0] > 0;
  const int ax = std::abs(in.stickX);
  const int ay = std::abs(in.stickY);
  // A held direction repeats at 75, 90, 105 frames; the roulette steps only on side 0's run and
  // always rightward.
  if (ax == 1 || (ax > 60 && ax % 15 == 0) || (side == 0 && roulette)) {
    MoveStageColumn(roulette || in.stickX > 0 ? 1 : -1, roulette);
  } else if (ay == 1 || in.buttonD == 1 || (ay > 60 && ay % 15 == 0)) {
    FlipStagePage();
    PlaySystemSound(SOUND_CURSOR);
  }
  // Either side's A makes both sides ready.
  if (in.buttonA == 1) {
    state[0] = state[1] = STATE_READY;
    PlaySystemSound(SOUND_CONFIRM);
  }
  // Either side starts the stage roulette; it runs on side 0's timer and ends
  // without choosing.
  if (in.buttonC == 1) randomTimer[0] = RandomPickFrames();
  if (side == 0 && randomTimer[0] > 0) --randomTimer[0];
}

// On the ready choice a side can still go back with B.
void SelectScene::RunReady(int side) { RunPastChoices(side); }

// B takes only this side back to the character choice; the other keeps its choice.
bool SelectScene::RunPastChoices(int side) {
  SlideSheetOut(side);
  FoldChoicePanels(side);
  if (input[side].buttonB != 1) return false;
  PlaySystemSound(SOUND_CANCEL);
  BackToCharacterChoice(side);
  return true;
}

// The plate and strip 2 step by 4 from 80, strips 1 and 3 by 2 from 40, so all four arrive on the
// same frame, 20 frames later.
void SelectScene::ResetSheetSlides(int side) {
  plateSlide[side] = kPlateStart;
  strip1Slide[side] = kStripStart;
  strip2Slide[side] = kPlateStart;
  strip3Slide[side] = kStripStart;
}

void SelectScene::SlideSheetIn(int side) {
  if (plateSlide[side] > 0) plateSlide[side] -= 4;
  if (strip1Slide[side] > 0) strip1Slide[side] -= 2;
  if (strip2Slide[side] > 0) strip2Slide[side] -= 4;
  if (strip3Slide[side] > 0) strip3Slide[side] -= 2;
}

void SelectScene::SlideSheetOut(int side) {
  if (plateSlide[side] < kPlateStart) plateSlide[side] += 4;
  if (strip1Slide[side] < kStripStart) strip1Slide[side] += 2;
  if (strip2Slide[side] < kPlateStart) strip2Slide[side] += 4;
  if (strip3Slide[side] < kStripStart) strip3Slide[side] += 2;
}

// After the second choice the timer runs 75, 74 down to 60 and then jumps to 0. After going back
// from the first choice it runs 15 down to 0.
void SelectScene::FoldChoicePanels(int side) {
  if (choiceTimer[side] <= 0) return;
  choiceTimer[side] -= 1;
  if (choiceTimer[side] == 60) choiceTimer[side] = 0;
}

void SelectScene::RunSettingsOverlay(int side) {
  const ControllerCounters& in = input[side];
  if (std::abs(in.stickY) == 1) {
    PlaySystemSound(SOUND_CURSOR);
    // The overlay has two rows, auto-guard and handicap, so up or down flips between them.
    overlayRow[side] = overlayRow[side] == 0 ? 1 : 0;
  }
  if (overlayRow[side] == 0) {
    if (in.buttonA == 1 || std::abs(in.stickX) == 1) {
      PlaySystemSound(SOUND_CONFIRM);
      g_autoGuard[side] = g_autoGuard[side] != 0 ? 0 : 1;
    }
  } else if (in.buttonA == 1 || in.stickX == 1) {
    PlaySystemSound(SOUND_CONFIRM);
    g_damageScaleIndex[side] = static_cast<uint8_t>((g_damageScaleIndex[side] + 1) % 5);
  } else if (in.stickX == -1) {
    PlaySystemSound(SOUND_CONFIRM);
    // Steps back through the five handicap steps: 0 becomes 4.
    g_damageScaleIndex[side] = static_cast<uint8_t>((g_damageScaleIndex[side] + 4) % 5);
  }
  if (in.buttonPause == 1) {
    PlaySystemSound(SOUND_CANCEL);
    overlayOpen[side] = 0;
  }
}

// Uses the best stage of the current block, that is side 0's character at the current difficulty.
// Zero or less means no panel; the count is capped at 7.
int SelectScene::StartStageCount() { return std::min<int>(g_scoreData.BestStage(), kMaxStartStage); }

void SelectScene::RunStartStagePanel() {
  const ControllerCounters& in = input[0];
  const int best = StartStageCount();
  if (best <= 0) {
    overlayOpen[0] = 0;
    return;
  }
  // A row kept from a character with a further best stage.
  overlayRow[0] = static_cast<int8_t>(std::clamp<int>(overlayRow[0], 0, best - 1));
  if (std::abs(in.stickY) == 1) {
    PlaySystemSound(SOUND_CURSOR);
    // The double modulo keeps the row in range: with best 3, row 2 going down gives 0 and row 0
    // going up gives 2.
    overlayRow[0] = static_cast<int8_t>(((overlayRow[0] + in.stickY + best) % best + best) % best);
  }
  // Confirms the character directly, with palette 0, and records the start stage as row plus 1.
  if (in.buttonA == 1 && !CharacterLocked(cursor[0])) {
    PlaySystemSound(SOUND_CONFIRM);
    g_selectedCharacter[0] = static_cast<uint8_t>(cursor[0]);
    g_storyStartStage = static_cast<uint8_t>(overlayRow[0] + 1);
    g_storyStartedMidway = 1;
    g_palette[0] = 0;
    state[0] = STATE_FIRST_CHOICE;
    choiceTimer[0] = 0;
    randomTimer[0] = 0;
    overlayOpen[0] = 0;
  } else if (in.buttonPause == 1 || in.buttonB == 1) {
    PlaySystemSound(SOUND_CANCEL);
    overlayOpen[0] = 0;
    overlayRow[0] = 0;
    g_storyStartStage = 0;
    g_storyStartedMidway = 0;
  }
}
