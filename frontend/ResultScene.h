#pragma once
#include <cstdint>
#include <memory>

#include "engine/data/ImageSet.h"
#include "engine/graphics/DGraphics.h"
#include "engine/Scene.h"

// After a won story stage: the frozen last battle frame spins into a corner
// while a tally is counted up line by line (stage bonus, combo, card time,
// life, difficulty) and then moved into player 1's score. Any button skips the
// count-up; the next one leaves for the next stage, the ending, the replay
// save or, in playback, the replay list.
class ResultScene : public Scene {
 public:
  ResultScene();

  SceneCode Update() override;
  void Render() override;

  // Phases of the tally.
  enum : int8_t {
    PHASE_WAITING = 0,  // the lines slide in
    PHASE_DIFFICULTY = 5,
    PHASE_TRANSFER = 6,  // the tally runs into the score
    PHASE_DONE = 7,      // the next button leaves
  };

  std::unique_ptr<ImageSet> images;  // background, captions, digits and difficulty names
  uint8_t confirm = 0;               // a button was pressed this frame
  float zoom = 1.0f;                 // of the snapshot, 1.0 down to 0.4
  uint8_t textAlpha = 0;
  int8_t tickSound = 0;
  int32_t stageBonus = 0;
  int32_t comboCount = 0;
  int32_t damageDealt = 0;  // the card time left at the opponent's broken cards
  int32_t lifeValue = 0;
  float comboFactor = 1.0f;
  float damageFactor = 1.0f;  // the share of the card time left, plus one
  float lifeFactor = 1.0f;
  int32_t tally = 0;
  int32_t transferStep = 0;
  int32_t frameCount = 0;  // frames since the tally became fully visible
  int8_t phase = PHASE_WAITING;
  int16_t lineOffset[4] = {900, 900, 900, 900};
  int16_t difficultyOffset = 1800;

 private:
  void ReadInput();
  // The whole tally at once, already in the score.
  void SkipCountUp();
  void MoveIntoScore(int32_t amount);
  void RunTallyEvent();
  void Transfer();
  SceneCode Leave();
  // `value` right-aligned at `right` in the digits of row `row` of picture 2,
  // 15 pixels apart; a negative value shows nothing.
  void DrawNumber(float right, float y, Colour colour, int32_t value, int row);
};
