#pragma once
#include <array>
#include <cstdint>
#include <span>

#include "battle/story/StoryCards.h"

class Fighter;

// The story run of player 1's fighter: the opponent of each stage, the set-up
// of a stage, the scene steps around each battle and the endings, and the
// pictures drawn over them. Every class writes its run as tables of these
// pieces; the pieces run the same way for all of them.

// What a class keeps of its scene between frames. The class's round reset
// clears the two counters, so the title card shows once per stage.
struct StoryScene {
  int16_t timer = 0;      // frames of the current step
  int16_t titleHold = 0;  // frames the title card has stood at full alpha
  float overlayX[4] = {};
  float overlayY[4] = {};
  uint8_t overlayAlpha[4] = {};

  void ResetTimers() {
    timer = 0;
    titleHold = 0;
  }
};

// What the scene steps ask of the dialogue player and of the match set-up.
class StorySceneServices {
 public:
  virtual ~StorySceneServices() = default;
  virtual void StartTalk(Fighter& fighter, int16_t block) = 0;
  // True once the running block has ended, and on every call after.
  virtual bool StepTalk(Fighter& fighter) = 0;
  virtual void ShowTalkWindow(Fighter& fighter, bool on) = 0;
  virtual void SlideInPortrait(Fighter& fighter, int8_t face, bool speaking) = 0;
  virtual void SlideOutPortrait(Fighter& fighter) = 0;
  virtual void UpdatePortraitSlide(Fighter& fighter) = 0;
  // The stage background of g_stageId, the music left as it is.
  virtual void LoadStage() = 0;
};

// How a battle stage opens the screen: from black, as it was, or clear.
enum class StoryFade : uint8_t { Black, Keep, Clear };

struct StoryStageSetUp {
  uint8_t stageId = 0;
  int32_t clearBonus = 0;  // the opponent's stage-clear bonus
  float cameraY = 120.0f;
  float ownX = 0.0f;
  float opponentX = 1280.0f;
  int16_t opponentAction = 0;
  StoryFade fade = StoryFade::Black;
};

// A class's story run: the opponent of story stages 1..10, the set-up of the
// battle stages 1..7 and the opponent's card list.
struct StoryPlan {
  std::array<uint8_t, 10> opponents{};
  std::array<StoryStageSetUp, 7> stages{};
  StoryCardLayout cards = kStoryCardLayout;
};

// storyOpponent by g_storyStage; other stages leave it. While the game lacks
// some classes, a stage whose opponent has none meets the next opponent of
// the run that has one, else the nearest earlier one; with none at all the
// stage keeps its own, which the match set-up then refuses.
void ChooseStoryOpponentFrom(Fighter& self, const StoryPlan& plan);
// The stage g_storyStage: a battle stage gets its first step, background,
// clear bonus, fade, fixed camera, positions, hidden overlays and the
// opponent's card list; an ending stage its first step and its first
// picture. Other stages do nothing.
void SetUpStoryStageFrom(Fighter& self, StoryScene& scene, const StoryPlan& plan);

// The kinds of scene step. t is the scene timer; "next" the step's next.
enum class StoryStepKind : uint8_t {
  Title,               // a battle stage's title, camera sinking, screen clearing (362 frames)
  TalkStart,           // a block starts
  TalkRun,             // the block plays to its end
  TalkRunSlideOut,     // the same, then portraits slide out
  OpponentEntry,       // the opponent jumps in and is set at 800
  BattleClose,         // after the block, a wait, then the fight starts
  AfterBattleOpening,  // portraits slide in, then a block starts
  AfterBattleClose,    // after the block, the next stage
  ContinueCheck,       // with a continue spent, the run leaves for an ending
  StageChange,         // under a white fade, another background
  BlackStageChange,    // after the block, under a black fade, another background
  FinalTitle,          // the last battle stage's title, without camera or fade
  Descent,             // the camera comes down from 320
  FinalTalkStart,      // the camera on the ground, a block starts
  WhiteOut,            // the screen turns white; the run goes to the final ending
  EndingStart,         // an ending's opening block, screen clear
  PictureIn,           // the ending's first picture fades in
  EndingClose,         // after the block, the picture fades out; the ending ends
  PageTurn,            // after the block, under black, the next picture
  FinalEndingClose,    // after the block, the music stops, the screen turns white
  PassOn,              // straight to next
  Own,                 // the class's own step
};

// Who a title brings in: nobody, this fighter (jump and pin at 480), this
// fighter pinned only, or the opponent (jump and pin at 800).
enum class StoryEntrance : uint8_t { None, OwnJump, OwnPin, OpponentJump };

enum : uint8_t { STORY_SELF = 0x1, STORY_OPPONENT = 0x2 };

// One row of a class's step table; each kind reads the fields its comment
// names.
struct StoryStep {
  uint8_t step = 0;
  StoryStepKind kind = StoryStepKind::PassOn;
  uint8_t next = 0;
  int16_t block = 0;  // the script block of the steps that start one
  StoryEntrance entrance = StoryEntrance::None;  // Title
  float drift = 0.25f;   // Title, FinalTitle: the strips' drift per frame
  float speed = 7.75f;   // OpponentEntry
  int16_t action = 9;    // OpponentEntry: its jump
  bool talkOnLanding = false;  // OpponentEntry: the block starts as the opponent lands
  int16_t opponentPose = -1;  // FinalTitle: the opponent's action from the start (-1 none)
  uint8_t portraits = STORY_SELF | STORY_OPPONENT;  // TalkRunSlideOut: who slides out
  int8_t face = 0;              // AfterBattleOpening, ContinueCheck: own portrait
  uint8_t speaks = STORY_SELF;  // AfterBattleOpening, ContinueCheck: who speaks
  int16_t wait = 30;            // BattleClose; the long form (120) also clears the screen
  uint8_t stage = 0;            // AfterBattleClose: the next stage; ContinueCheck: the ending stage
  uint8_t endingStep = 0;       // ContinueCheck
  uint8_t background = 8;       // StageChange, BlackStageChange
  bool opponentStands = true;   // StageChange, BlackStageChange: the opponent back to action 0
  bool zeroTimer = false;       // TalkStart: t := 0 too
  int8_t opponentStickY = 0;    // FinalTalkStart: the opponent's stick held
  bool extraLife = false;       // AfterBattleClose: one more story life
  int16_t lifeSound = 0;        // AfterBattleClose: a system sound with it (0 none)
  bool secondStep = false;      // FinalEndingClose: the block is stepped once more
  uint8_t from = 0;             // PageTurn: the picture that goes
  uint8_t to = 0;               // PageTurn: the picture that comes
};

// A class's own step kind.
using StoryOwnStep = void (*)(Fighter& self, StoryScene& scene, StorySceneServices& services, const StoryStep& row);

// One frame of the scene: the step of talkPhase (none for a step the table
// lacks), then the delayed music change and both portraits' slides.
void RunStorySteps(Fighter& self, StoryScene& scene, std::span<const StoryStep> steps, StorySceneServices& services,
                   StoryOwnStep own = nullptr);

// The stage's pictures over the scene: the title layers of a battle stage
// (the title card fading in once the script asks, holding 180 frames and
// fading out), an ending's full-screen pictures.
void DrawStoryOverlayLayers(Fighter& self, StoryScene& scene, int stage);

// What a class's RunStoryScene hands to its steps: the game's own dialogue
// player and stage loader, unless others are installed (tests install theirs;
// null gives the game's back).
StorySceneServices& ActiveStoryServices();
void SetActiveStoryServices(StorySceneServices* services);
