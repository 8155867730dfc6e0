/*
 * Runs the tally screen that follows a won story stage. The constructor takes the stage's figures
 * from the game state, derives the combo, card-time and life factors, and gives player 1's fighter
 * full health for the next stage. Each Update reads input, draws, and then advances the scene: the
 * snapshot shrinks and the text fades in. Once the text is fully visible, frameCount counts
 * frames, which slide the lines in and fire kTallyEvents; these build the tally and set phase.
 * From PHASE_TRANSFER, Transfer moves the tally into the score a step per frame. A button skips
 * ahead, and a button in PHASE_DONE returns Leave's destination.
 */
#include "frontend/ResultScene.h"

#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/Saturate.h"
#include "engine/GameState.h"
#include "engine/graphics/Quad.h"
#include "engine/graphics/ScreenSnapshot.h"
#include "engine/input/Controller.h"
#include "frontend/SceneFrame.h"
#include "frontend/ScoreData.h"
#include "frontend/SystemSounds.h"

namespace {

constexpr SceneCode kStay = SCENE_RESULT;
constexpr SceneCode kToNextStage = 0x2301;
constexpr SceneCode kToEnding = 0x1108;
constexpr SceneCode kToReplaySave = 0x2207;
constexpr SceneCode kToReplayList = 0x2205;
constexpr int kMusicFadeStep = -160;
constexpr int kTransferTick = 49;
constexpr uint8_t kFirstEndingStage = 8;
constexpr int8_t kFinalStage = 10;

constexpr float kSmallestZoom = 0.4f;
// This lies past the last event frame (300), and RunTallyEvent only fires on an exact match, so no
// event can fire after a skip.
constexpr int32_t kSkippedFrameCount = 400;
// The transfer is sized to last about 600 frames, but each step moves at least kSmallestTransfer.
constexpr int32_t kTransferFrames = 600;
constexpr int32_t kSmallestTransfer = 1234;

// The tally's multiplier by difficulty.
constexpr float kDifficultyFactors[] = {0.5f, 1.0f, 1.5f, 2.0f};

// What happens when the frame counter reaches each mark.
enum class TallyStep : uint8_t { StageBonus, Combo, CardTime, Life, Difficulty, StartTransfer };
struct TallyEvent {
  int32_t frame;
  TallyStep step;
  int sound;  // 0: none
};
// Frames are counted from the moment the text is fully visible. After an event, phase is the
// step's position plus one, so these events set phases 1 to 6 in turn.
constexpr TallyEvent kTallyEvents[] = {
    {30, TallyStep::StageBonus, SOUND_CONFIRM}, {60, TallyStep::Combo, SOUND_CONFIRM},
    {90, TallyStep::CardTime, SOUND_CONFIRM},   {120, TallyStep::Life, SOUND_CONFIRM},
    {180, TallyStep::Difficulty, SOUND_CANCEL}, {300, TallyStep::StartTransfer, 0},
};

// A float step of the tally truncates and stays within the 32-bit range.
int32_t Scaled(int32_t value, float factor) { return SaturateInt32(static_cast<float>(value) * factor); }

bool AnyButtonPressed(const Controller& c) {
  return c.buttonA == 1 || c.buttonB == 1 || c.buttonC == 1 || c.buttonD == 1;
}

}  // namespace

ResultScene::ResultScene() : images(std::make_unique<ImageSet>()) {
  images->Create(3);
  images->Load("data\\system\\result.dat", "data");
  Fighter& player = *g_player1;
  stageBonus = g_player2->stageClearBonus;
  comboCount = g_maxCombo;
  damageDealt = g_cardTimeLeftTotal;
  // Health 6000 with 2 lives and 1 round left gives 6000 + (2 + 1 - 1) * 10000 = 26000, and
  // lifeFactor 0.6 + 2 + 1 - 1 = 2.6.
  lifeValue = player.health + (g_storyLives + player.roundsLeft - 1) * 10000;
  // A 45-hit best combo gives a factor of 1.45.
  comboFactor = static_cast<float>(g_maxCombo) / 100.0f + 1.0f;
  // A stage without skill cards has no card time to share.
  damageFactor = g_cardTimeLimitTotal == 0
                     ? 1.0f
                     : static_cast<float>(g_cardTimeLeftTotal) / static_cast<float>(g_cardTimeLimitTotal) + 1.0f;
  lifeFactor = static_cast<float>(player.health) / 10000.0f + static_cast<float>(g_storyLives) +
               static_cast<float>(player.roundsLeft) - 1.0f;
  // Player 1's fighter goes on into the next stage.
  player.health = Fighter::kFullHealth;
  player.recoverableHealth = Fighter::kFullHealth;
}

// Two controllers are updated, and a press on either one counts.
void ResultScene::ReadInput() {
  RunSceneInputStep(2);
  confirm = AnyButtonPressed(g_controllers[0]) || AnyButtonPressed(g_controllers[1]) ? 1 : 0;
}

SceneCode ResultScene::Update() {
  ReadInput();
  Render();
  PresentFrame();

  // The press is handled before this frame's advance. Before the transfer it skips the whole
  // count-up; during the transfer it moves the rest of the tally at once; when done it leaves.
  if (confirm) {
    if (phase < PHASE_TRANSFER) {
      SkipCountUp();
    } else if (phase == PHASE_TRANSFER) {
      MoveIntoScore(tally);
      frameCount = kSkippedFrameCount;
      tally = 0;
      phase = PHASE_DONE;
    } else {
      return Leave();
    }
  }

  // Losing 0.01 a frame, the zoom goes from 1.0 to 0.4 in about 60 frames.
  if (g_player1->storyStage == kFinalStage) {
    zoom = 1.0f;  // the last stage keeps its picture whole
  } else if (zoom > kSmallestZoom) {
    zoom -= 0.01f;
  } else {
    zoom = kSmallestZoom;
  }

  // Rising 5 a frame, the alpha reaches 255 exactly after 51 frames, and only then does frameCount
  // start.
  if (textAlpha < 255) {
    textAlpha += 5;
  } else {
    ++frameCount;
    if (phase < PHASE_DIFFICULTY) {
      // Phases 0 to 3 slide the matching line and phase 4 slides the difficulty name, 30 pixels a
      // frame. A line's 900 takes 30 frames, the gap between its events. The difficulty's 1800
      // takes 60 frames, the gap between the Life and Difficulty events.
      int16_t& offset = phase == PHASE_DIFFICULTY - 1 ? difficultyOffset : lineOffset[phase];
      if (offset > 0) offset -= 30;
    }
  }

  // Transfer runs in the same frame in which StartTransfer sets the phase.
  RunTallyEvent();
  if (phase == PHASE_TRANSFER) Transfer();
  return kStay;
}

void ResultScene::SkipCountUp() {
  for (int16_t& offset : lineOffset) offset = 0;
  difficultyOffset = 0;
  // The steps and their order match the events, and the tally restarts from the stage bonus. Bonus
  // 10000 with factors 1.45, 1.25, 2.6 and 1.0 gives 14500, then 18125, then 47125, then 47125.
  tally = stageBonus;
  for (float factor : {comboFactor, damageFactor, lifeFactor, kDifficultyFactors[Difficulty()]})
    tally = Scaled(tally, factor);
  MoveIntoScore(tally);
  tally = 0;
  phase = PHASE_DONE;
  frameCount = kSkippedFrameCount;
}

void ResultScene::MoveIntoScore(int32_t amount) {
  // The score is an unsigned count kept in a signed field; it wraps as one.
  Fighter& player = *g_player1;
  player.score = static_cast<int32_t>(static_cast<uint32_t>(player.score) + static_cast<uint32_t>(amount));
}

void ResultScene::RunTallyEvent() {
  for (const TallyEvent& event : kTallyEvents) {
    if (event.frame != frameCount) continue;
    switch (event.step) {
      case TallyStep::StageBonus:
        tally += stageBonus;
        break;
      case TallyStep::Combo:
        tally = Scaled(tally, comboFactor);
        break;
      case TallyStep::CardTime:
        tally = Scaled(tally, damageFactor);
        break;
      case TallyStep::Life:
        tally = Scaled(tally, lifeFactor);
        break;
      case TallyStep::Difficulty:
        tally = Scaled(tally, kDifficultyFactors[Difficulty()]);
        break;
      case TallyStep::StartTransfer:
        // A tally of 47125 gives 78 per frame, which is raised to 1234, so the transfer takes
        // about 39 frames.
        transferStep = tally / kTransferFrames;
        if (transferStep < kSmallestTransfer) transferStep = kSmallestTransfer;
        break;
    }
    phase = static_cast<int8_t>(static_cast<int>(event.step) + 1);
    if (event.sound != 0) PlaySystemSound(event.sound);
  }
}

void ResultScene::Transfer() {
  // The last step moves only what is left, so the score gains exactly the tally.
  if (tally > transferStep) {
    tally -= transferStep;
    MoveIntoScore(transferStep);
    // The tick sounds on every third step.
    tickSound = static_cast<int8_t>((tickSound + 1) % 3);
    if (tickSound == 0) PlaySystemSound(kTransferTick);
  } else {
    MoveIntoScore(tally);
    tally = 0;
    phase = PHASE_DONE;
  }
}

SceneCode ResultScene::Leave() {
  const Fighter& player = *g_player1;
  // The high score is updated before any of the destinations below is chosen.
  if (ScoreAbove(player.score, g_highScore)) g_highScore = player.score;
  const bool playback = g_replayState == REPLAY_PLAYBACK;
  // The checks run in this order: the end of a played-back replay, then a run started midway, then
  // the ending stages, and otherwise the next stage.
  if (playback && g_replayRecorder.LastMatchLoaded()) {
    BringBackMenuMusic(kMusicFadeStep);
    return kToReplayList;
  }
  // A run started at a chosen stage ends after that stage.
  if (g_storyStartedMidway) {
    BringBackMenuMusic(kMusicFadeStep);
    g_replayOffered = 255;
    return kToReplaySave;
  }
  if (player.storyStage >= kFirstEndingStage) {
    // A playback never reaches the ending, which would write the record.
    if (playback) {
      BringBackMenuMusic(kMusicFadeStep);
      return kToReplayList;
    }
    return kToEnding;
  }
  return kToNextStage;
}

void ResultScene::Render() {
  ImageSet& set = *images;
  if (!BeginPictureFrame(set)) return;

  // The last battle frame turns over and over as it shrinks towards the
  // lower right, and rests there at 0.4 of its size.
  ImageSet::SetFilter(FILTER_LINEAR);
  // The spin is tied to the zoom: 1.0 gives 360 degrees, 0.7 gives 180, and 0.4 gives 0, so it
  // stops as it comes to rest. The snapshot's alpha falls with the zoom, down to 102.
  const float angle = (zoom - kSmallestZoom) / 0.6f * 360.0f;
  Quad quad = Quad::FromCoords(0, 0, 640, 480);
  quad.RotateAbout(320, 240, 0, angle, angle, angle);
  quad.ScaleAbout(520, 360, 0, zoom, zoom, zoom);
  if (g_screenSnapshot != nullptr)
    g_screenSnapshot->Draw(quad, Rect{0, 0, 640, 480}, WhiteColour(static_cast<uint8_t>(255.0f * zoom)));

  ImageSet::SetFilter(FILTER_POINT);
  const Colour text = WhiteColour(textAlpha);
  DrawInto(set, 1, Rect{0, 0, 256, 256}, 30, 30, 286, 286, text);
  const int32_t lines[4] = {stageBonus, comboCount, damageDealt, lifeValue};
  for (int line = 0; line < 4; ++line)
    DrawNumber(300.0f + lineOffset[line], 70.0f + 24.0f * line, text, lines[line], 0);
  const int difficulty = Difficulty();
  // Picture 2 holds the difficulty names in 32-pixel rows.
  DrawInto(set, 2, Rect{0, 32 * difficulty, 160, 32 * difficulty + 32}, 156.0f + difficultyOffset, 168,
           316.0f + difficultyOffset, 200, text);
  DrawNumber(300, 221, text, tally, 1);
  DrawNumber(300, 245, text, g_player1->score, 1);
  EndFrame();
}

void ResultScene::DrawNumber(float right, float y, Colour colour, int32_t value, int row) {
  if (value < 0) return;
  int32_t rest = value;
  float r = right;
  // The do-while draws a single 0 for zero. 305 at right 300 draws 5 at 284 to 300, 0 at 269, and
  // 3 at 254, so neighbouring 16-pixel digits overlap by one pixel.
  do {
    const int digit = rest % 10;
    DrawInto(*images, 2, Rect{16 * digit, 128 + 20 * row, 16 * digit + 16, 148 + 20 * row}, r - 16, y, r, y + 20,
             colour);
    rest /= 10;
    r -= 15;
  } while (rest > 0);
}
