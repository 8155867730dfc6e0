#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "engine/data/ImageSet.h"
#include "engine/input/Controller.h"
#include "engine/Scene.h"

// Where each side picks its character, palette, two skill-card choices and,
// in the versus modes, the stage, before every match started from the title.
// Story and arcade: player 1 alone, the game supplies the rest. Against the
// computer and in practice: the human chooses for both sides in turn. Two
// players: each with his own controller. Per-side handicap settings and, in
// story mode, a start stage are offered on the character choice.
class SelectScene : public Scene {
 public:
  // What a side is choosing.
  enum : int8_t {
    STATE_CHARACTER = 0,
    STATE_FIRST_CHOICE = 1,
    STATE_SECOND_CHOICE = 2,
    STATE_STAGE = 4,
    STATE_READY = 8,
  };
  static constexpr int kCharacterSlots = 15;
  static constexpr int kStageSlots = 30;

  SelectScene();

  SceneCode Update() override;
  void Render() override;

  std::unique_ptr<ImageSet> images;           // 8 pictures of the screen
  std::unique_ptr<ImageSet> characterImages;  // per character: portrait 2c, sheet 2c + 1
  std::unique_ptr<ImageSet> stageImages;      // one preview per stage slot
  ControllerCounters input[2];  // the counters that drive each side this frame
  int32_t escapeFrames = 0;
  uint8_t versusUnlocked[kCharacterSlots] = {};
  uint8_t storyUnlocked[kCharacterSlots] = {};
  uint8_t stageUnlocked[kStageSlots] = {};
  int8_t state[2] = {};
  int8_t cursor[2] = {};
  int8_t previousCursor[2] = {};
  int8_t choiceCursor[2] = {};
  int8_t randomTimer[2] = {};
  uint8_t overlayOpen[2] = {};
  int8_t overlayRow[2] = {};
  uint8_t dimOtherOptions[2] = {};
  uint8_t showDescription[2] = {};
  uint8_t freshEntry[2] = {};
  int8_t stagePage = 0;
  int8_t stageColumn = 0;
  float portraitSlide[2] = {};
  float portraitFade[2] = {};
  float plateSlide[2] = {};
  float strip1Slide[2] = {};
  float strip2Slide[2] = {};
  float strip3Slide[2] = {};
  float choiceTimer[2] = {};
  uint8_t stageFade = 0;
  float scrollX = 0;
  float bannerAmplitude = 0;
  float bannerPhase = 0;

 private:
  void Reset();
  void ReadInput();
  void Animate();
  // Leaving for the title and closing overlays with B or Escape; the code to
  // leave with, or 0.
  SceneCode HandleLeaving();
  void RunSide(int side);
  void RunCharacterChoice(int side);
  void RunSkillChoice(int side);
  void RunStageChoice(int side);
  void RunReady(int side);
  void RunSettingsOverlay(int side);
  void RunStartStagePanel();
  void ConfirmCharacter(int side, bool secondPalette);
  void ConfirmSkillChoice(int side, int option);
  void BackToCharacterChoice(int side);
  // The name plate and strips: set back to come in, sliding in, sliding away.
  void ResetSheetSlides(int side);
  void SlideSheetIn(int side);
  void SlideSheetOut(int side);
  // The choice panels turn back edge-on after the choices.
  void FoldChoicePanels(int side);
  // What the stage and ready states share; true when B took the side back.
  bool RunPastChoices(int side);
  void MoveCharacterCursor(int side, int direction);
  void MoveStageColumn(int direction, bool roulette);
  void FlipStagePage();
  bool StageLocked() const;
  bool CharacterLocked(int character) const;
  // The stages the start-stage panel offers: 1 to this.
  static int StartStageCount();

  // Drawing.
  void DrawPortrait(int side, int character, float slide, uint8_t alpha);
  void DrawSheet(int side);
  void DrawPreviousStrips(int side);
  void DrawStrips(int side, int sheet, float shift1, float shift2, float shift3,
                  const std::array<uint8_t, 3>& alphas);
  // The character left behind slides away and fades while the new one comes
  // in, except just after the side entered the character choice.
  bool ShowsPrevious(int side) const { return freshEntry[side] == 0 && state[side] == STATE_CHARACTER; }
  void DrawChoicePanels(int side);
  void DrawStage();
  void DrawSettingsOverlay(int side);
  void DrawStartStagePanel();
};

// The stage cursor: columns 0..9 on two pages. Column 8 on page 1 is stage 20;
// columns 0..5 give a stage per page; 6, 7 and 9 are the same on both pages.
constexpr int StageOfSlot(int column, int page) {
  if (column == 8 && page == 1) return 20;
  if (column <= 5) return column + 10 * page;
  return column;
}
// The preview picture of a slot: as the stage, but stage 20 keeps picture 16.
constexpr int PreviewOfSlot(int column, int page) {
  return column == 8 && page == 1 ? 16 : StageOfSlot(column, page);
}
