#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "battle/fighter/FighterValues.h"
#include "battle/fighter/InputHistory.h"
#include "battle/fighter/Projectile.h"
#include "battle/fighter/ProjectileManager.h"
#include "battle/objects/AfterimageTrail.h"
#include "battle/objects/AnimatedObject.h"
#include "battle/objects/Camera.h"
#include "battle/objects/PatternData.h"
#include "battle/objects/RenderBlock.h"
#include "battle/objects/SpawnRecord.h"
#include "battle/story/ScenarioScript.h"
#include "engine/data/ImageSet.h"
#include "engine/input/Controller.h"
#include "engine/sound/SoundEffectBank.h"

// The constants a fighter class hands to the base: its keys and picture
// counts. The defaults are what every class of the game uses.
struct FighterDescriptor {
  const char* dataKey = "";  // "tovan" ...: folder and stem of its files
  const char* fileKey = "";  // "00" .. "10": its sound bank and picture files
  int16_t imageCount = 0;    // images of the main picture set
  int8_t portraitCount = 10;
  std::array<uint8_t, 10> stageImageCounts = {4, 4, 4, 4, 4, 4, 4, 1, 1, 3};  // story stages 1..10
  float shadowOffsetY = -10.0f;
  int8_t storyStage = 1;
  int8_t characterId = -1;  // 0 .. 10; -1 for a fighter of no character
};

// The base of the eleven fighter classes: everything the battle knows about
// one combatant and the fight mechanics all of them share. A class adds its
// action state machine, moves, computer opponent and story scenes through the
// virtual operations. Two exist during a battle, g_player1 (side 0) and
// g_player2 (side 1), each the other's opponent.
//
// Fields start at zero (null) but for the few a battle reads before anything
// writes them; the round reset sets the rest.
class Fighter : public AnimatedObject {
 public:
  static constexpr int kStoryCardEntries = 12;
  static constexpr int kStoryStages = 10;
  static constexpr int16_t kFullHealth = 10000;

  explicit Fighter(const FighterDescriptor& descriptor);
  ~Fighter() override;

  // Virtual operations, in the order of the family's slots.
  void BindFrame() override;
  // The class's action state machine; the battle calls it as Update.
  virtual void UpdateAction() = 0;
  void Update() final { UpdateAction(); }
  // Draw: see the drawing operations below.
  virtual void ResetForRound();
  // A new projectile of the class's own kind (CreateProjectileOf), or null
  // for none: the spawn then makes nothing.
  virtual std::unique_ptr<Projectile> CreateProjectile() = 0;
  virtual void MoveNeutral();
  virtual void DrawOverlay() {}
  virtual void SelectMove() = 0;
  virtual void GenerateCpuInput() = 0;
  virtual void GenerateStoryCpuInput() = 0;
  virtual void RecogniseCommands() = 0;
  virtual void ChooseStoryOpponent() = 0;
  virtual void SetUpStoryStage() = 0;
  virtual void RunStoryScene() = 0;
  virtual void DrawStoryOverlay(uint8_t stage) = 0;
  virtual void ReservedHook() {}
  virtual void UpdateAfterMove() = 0;

  // Loading and set-up
  // Sound bank, pattern table, pictures, scenario script and afterimage
  // trail, then the round reset. Absent files leave their part empty.
  void LoadData();
  // The actions of "data\character\<key>\<key>.pat" from mount "datab".
  void LoadPattern();
  // Before the action table is replaced: the projectiles go and no frame
  // stays bound, since both point into the table.
  void UnbindPattern();
  // The story stage pictures of g_storyStage (1..10); below 1 the old set
  // stays, above 10 there is none.
  void LoadStagePicture();
  void BindController(const ControllerAssignment* assignment);
  void SetOpponent(Fighter* fighter) { opponent = fighter; }
  // Entry `index` (1..11; others are ignored) of the OPPONENT's story card
  // list; entry 1 fills entry 0 too.
  void DefineOpponentCard(int index, int16_t life, uint8_t kind, uint8_t cardNumber, uint8_t behaviour,
                          int32_t bonus, int32_t time, int32_t bonusPerFrame);
  void SetTalkPhase(uint8_t phase) { talkPhase = phase; }

  // Input step, history and commands
  void ReadInput();
  void ClearInputBuffer();
  void GenerateDummyInput();
  // 0 no match, else 1; a notation ending in 'X' gives 1..4 for the button
  // A..D that completed it.
  uint8_t MatchCommand(const char* notation, int8_t length, int8_t window) const;
  // Every history entry becomes the raw byte of the current counters.
  void FlushInputHistory();
  // An integer in [a, b) for b > a. The synced one is recorded into, and
  // played back from, the replay; the unsynced one serves looks only.
  static int32_t RandomSynced(int32_t a, int32_t b);
  static int32_t RandomUnsynced(int32_t a, int32_t b);
  // The bytes of the current counters.
  uint8_t RawInputByte() const;
  uint8_t HistoryInputByte() const;

  // Control step, motion, gauges and timers
  void UpdateControl();
  void UpdateAirHit();
  void IntegrateMotion();
  // +1 at the left limit (may only move right), -1 at the right one, else 0.
  int8_t IsAtMovementLimit() const;
  // Gauges, timers and the view, once a frame; also where a fighter standing
  // through a story dialogue restarts its standing loop at the hand-over.
  void UpdateGauges();
  void StartCardTimer();
  void SpendSpirit(int16_t amount);
  // A negative count stores nothing; the count is returned either way.
  int16_t FreezeOpponent(int16_t frames);
  // True when the facing changed.
  bool FaceOpponent();
  void StopMotion();
  bool IsInHitState() const { return action >= ACTION_HIT_FIRST && action <= ACTION_HIT_LAST; }
  bool IsInGuardState() const { return action >= ACTION_GUARD_FIRST && action <= ACTION_GUARD_LAST; }
  bool IsInActions95To99() const { return action >= 95 && action <= 99; }
  bool IsFrameCancellable() const { return (StateFlags() & STATE_CANCELLABLE) != 0; }

  // Projectiles, effects and sounds; every spawn carries spawnRecord.
  Projectile* SpawnProjectile(int16_t newAction, float atX, float atY, int8_t newFacing, int8_t layer);
  Projectile* SpawnProjectileWithRender(int16_t newAction, float atX, float atY, int8_t newFacing, int8_t layer,
                                        bool useRenderBlock);
  Projectile* SpawnProjectileUnfrozen(int16_t newAction, float atX, float atY, int8_t newFacing, int8_t layer,
                                      bool useRenderBlock, bool keepRunningWhileFrozen);
  Projectile* SpawnProjectileEx(int16_t newAction, float atX, float atY, int8_t newFacing, int8_t layer,
                                uint8_t newScreenSpace, uint8_t newCastsShadow, bool useRenderBlock);
  // Virtual, all three, so that a test can see which comes first within a
  // frame: an effect, a sound of the fighter's own bank, a system sound.
  virtual void SpawnEffect(int16_t id, float atX, float atY, int8_t newFacing, int8_t layer);
  virtual void PlaySound(int id);
  virtual void PlaySystemSound(int id);
  // The spawn record read as floats or integers, bit for bit.
  float SpawnF(int i) const { return spawnRecord.F(i); }
  void SetSpawnF(int i, float value) { spawnRecord.SetF(i, value); }
  int32_t SpawnI(int i) const { return spawnRecord.I(i); }
  void SetSpawnI(int i, int32_t value) { spawnRecord.SetI(i, value); }

  // Drawing, cut-in and talk portrait
  // (Draw, the third virtual slot, is declared in this group together with
  // its body; until then a fighter draws as a plain sprite.)
  // The frame through the camera, shaken sideways in hit-stop of a hit
  // reaction, recorded for the afterimage trail, and again additively while
  // flashTime runs.
  void Draw() override;
  void SetAfterimage(int32_t frames, int8_t interval, uint32_t colour);
  void ClearAfterimage();
  void StartCutIn(uint8_t image);
  void DrawCutIn();
  void DrawTalkPortrait();
  void DrawPortraitImage(int image, float atX, float atY, uint32_t colour);
  void ShakeCamera(float amplitude);
  void SetCameraBias(bool flag);
  void WorldToScreen(float worldX, float worldY);
  void SetFadeLevel(float level);

  // Guard and damage
  // The attack as it stands before the hit step.
  void SaveAttackFrame();
  // The guard result (GUARD_ values) of this fighter as defender.
  uint8_t TryBlock(uint32_t attackFlags);
  // The damage `attacker` (this fighter or one of its projectiles) deals to
  // the opponent.
  int16_t ComputeHitDamage(const AnimatedObject* attacker);
  void DamageOpponent(int16_t damage, int16_t comboPercent, int16_t comboHitsAdded);
  bool CanAirRecover() const;
  // 10000, or the running card entry's life for the story computer.
  int16_t FullLife() const;
  // What damage taken is multiplied by: 1.0 at full life, 0.75 at none.
  float DamageFactor() const;
  // In a hit reaction that carries the attacker's combo on (50..142): hits
  // on a fighter in any other action start a new combo.
  bool IsInComboReaction() const { return action >= ACTION_HIT_FIRST && action < ACTION_GUARD_CRUSH; }
  void RestartCombo() {
    comboHits = 0;
    comboDamage = 0;
    comboScale = 1.0f;
  }

  // Identity
  char dataKey[260] = {};
  char fileKey[260] = {};
  // Its class's character: how its objects know their owner's class.
  int8_t characterId = -1;
  int8_t side = 0;
  int8_t isCpu = 0;
  int8_t palette = 0;
  int32_t score = 0;

  // Links
  Camera camera;  // making a fighter resets the shared camera's biases
  Fighter* opponent = nullptr;
  std::unique_ptr<ProjectileManager> projectiles;

  // The visible world rectangle, from the camera each gauge step.
  float viewLeft = 0.0f;
  float viewRight = 0.0f;
  float viewTop = 0.0f;
  float viewBottom = 0.0f;

  // Spawning
  RenderBlock spawnRender = kNeutralRenderBlock;
  SpawnRecord spawnRecord;

  // Life
  int16_t health = 0;
  int16_t recoverableHealth = 0;
  int16_t healthSnapshot = kFullHealth;  // health as the hit step began

  // Gauges
  float pendingGauge = 0.0f;  // 0..1000, drains into skillGauge
  float skillGauge = 0.0f;    // 0..900
  int16_t cardTimer = 0;
  uint8_t cardEnded = 0;
  int16_t cardAge = 0;
  uint8_t cardFlag = 1;  // no card declared since the opponent's card began
  int32_t cardBonus = 0;  // story computer: its running card's bonus and time
  int32_t cardTime = 0;
  int16_t spirit = 0;
  int16_t spiritPrevious = 0;
  int16_t spiritDelay = 0;
  int16_t spiritBreakTime = 0;
  int8_t stock = 0;
  int8_t roundsLeft = 0;  // also the story computer's current card entry
  int8_t roundsTotal = 0;

  // The story computer's card list, by entry.
  uint8_t cardKind[kStoryCardEntries] = {};
  uint8_t cardId[kStoryCardEntries] = {};
  uint8_t cardBehaviour[kStoryCardEntries] = {};
  int16_t cardLife[kStoryCardEntries] = {};
  int32_t cardBonusStart[kStoryCardEntries] = {};
  int32_t cardTimeStart[kStoryCardEntries] = {};
  int32_t cardBonusStep[kStoryCardEntries] = {};

  // Select
  int16_t selectChoice1 = 0;
  int16_t selectChoice2 = 0;

  // Combo
  float comboScale = 0.0f;
  int16_t comboHits = 0;
  int16_t comboDamage = 0;

  // Timers
  int16_t freezeTime = 0;
  int16_t freezeTimePrevious = 0;
  int16_t guardLock = 0;
  uint8_t guardFree = 0;
  int16_t recoveryLock = 0;
  int16_t armourHits = 0;
  int16_t armourTime = 0;
  int8_t flashTime = 0;
  int32_t afterimageTime = 0;
  int16_t roundFrames = 0;

  // Motion
  float extraSpeedX = 0.0f;
  float extraSpeedY = 0.0f;
  float pushOpponent = 0.0f;  // imposed on the opponent this frame
  int8_t airDashCount = 0;
  int8_t airDashCount2 = 0;
  int8_t dashMomentum = 0;
  uint8_t upright = 0;

  // Training
  uint8_t noDamage = 0;
  uint8_t autoGuard = 0;
  uint8_t dummyStance = 0;
  uint8_t dummyWalk = 0;
  uint8_t dummyGuard = 0;
  uint8_t dummyRecovery = 0;
  uint8_t practiceCard = 0;
  uint8_t practiceGauge = 0;

  // Input
  Controller controller;
  int32_t stickX = 0;  // -n left (up) held n frames, +n right (down)
  int32_t stickY = 0;
  int32_t buttonA = 0;  // frames held, 1 = pressed this frame
  int32_t buttonB = 0;
  int32_t buttonC = 0;
  int32_t buttonD = 0;
  int32_t confirmButton = 0;
  int32_t bufferedStickX = 0;  // an attack pressed up to 10 frames early
  int32_t bufferedStickY = 0;
  int32_t bufferedButtons[4] = {0, 0, 0, 0};
  int8_t bufferTime = 0;
  uint8_t command = CMD_NONE;
  int16_t cpuTimer = 0;
  int16_t cpuPlan = 0;
  int16_t cpuCardDelay = 0;
  InputHistory inputHistory;

  // Data
  PatternTable actions;
  int16_t imageCount = 0;
  std::unique_ptr<ImageSet> portraits;
  int8_t portraitCount = 0;
  std::unique_ptr<ImageSet> stagePortraits;
  uint8_t stageImageCounts[kStoryStages] = {};
  SoundEffectBank sounds;
  ScenarioScript script;
  std::unique_ptr<AfterimageTrail> afterimage;

  // HUD and talk
  uint8_t cutInTime = 0;
  uint8_t cutInImage = 0;
  uint8_t talkPhase = 0;
  uint8_t talkSlideMode = 0;  // 0 slides out, 1 speaking, 2 listening
  int8_t talkFace = 0;        // -1 none
  uint8_t talkFront = 0;
  uint8_t talkAlpha = 0;
  int16_t talkSlide = 0;  // 0..25
  int16_t talkDrop = 0;   // 0..5
  uint8_t talkWindowOn = 0;
  int16_t talkScript = 0;
  int16_t talkRevealMask = 0;
  int16_t talkLine = 0;
  int16_t talkLineCount = 0;
  uint8_t talkFlag = 0;
  int16_t talkWordW = 0;
  int16_t talkWordV = 0;
  float worldScreenX = 0.0f;  // kept by WorldToScreen
  float worldScreenY = 0.0f;
  float fadeLevel = 0.0f;

  // Story
  int8_t storyStage = 0;
  int8_t storyOpponent = 0;
  uint8_t storySceneDone = 0;
  int32_t stageClearBonus = 0;
  int8_t quoteCount = 0;
  char quoteText[2][200] = {};
  int8_t quoteFace[2] = {0, 0};

  // Sparks of this fighter that reached the opponent.
  int16_t sparkCount = 0;

 protected:
  // What a class's CreateProjectile returns: a projectile of class P owned by
  // this fighter.
  template <class P>
  std::unique_ptr<Projectile> CreateProjectileOf() {
    return std::make_unique<P>(this);
  }

 private:
  std::unique_ptr<ImageSet> mainImages_;  // `imageSet` points at it

 public:
  // Shared services of every fighter class
  // How this class's action code differs from the shared code
  // (FighterStyle.h); null is kDefaultFighterStyle. Set by the constructor.
  const struct FighterStyle* style = nullptr;
  const struct FighterStyle& Style() const;
  // The class fields the shared action code works on: its two scratch
  // counters (actionCounter and actionCounter2, work1 and work2, ...) and its
  // guard-flash latch. Fields left unbound are spares of the base.
  void BindActionFields(int16_t* counter, int16_t* counter2, int16_t* guardLatch);
  int16_t& Counter() { return *boundCounter_; }
  int16_t& Counter2() { return *boundCounter2_; }
  int16_t& GuardLatch() { return *boundGuardLatch_; }

  // Action dispatch (ActionDispatch.h builds a class's table on these): the
  // action holds still during own hit-stop and the opponent's freeze; an
  // action without a case of its own runs the shared rows (movement, stock
  // move, card declarations, common reactions), else plays once and stands.
  bool ActionHeld() const;
  void RunSharedAction();
  void RunDefaultAction();
  // Actions 0..10 and 200..210 on the style's movement values.
  void UpdateMovement();

  // Timing and motion words of the action code.
  // One animation step; true at the end (the step wrapped to frame 0).
  bool Step();
  // The class's test for an event at frame n after the step (FrameWord).
  bool AtEvent(int16_t n) const;
  // speedY -= gravity; true when the fighter lands (y + speedY <= 0).
  bool GravityStep();
  void LandTo10();
  // Stopped on the ground in frame n: the landing of the moves that keep
  // their own landing frames.
  void LandOnFrame(int16_t n);
  // Toward 0 by d, for a negative and for a positive speedX.
  void DecelerateBack(float d);
  void DecelerateForward(float d);
  // Actions 0..3: a dash's speed bleeds off by 0.5, else the fighter stops.
  void SlideBrake();
  // The trail of dashes and high jumps.
  void DashTrail() { SetAfterimage(3, 4, 255); }
  // At (x + facing * dx, y + dy) on `layer`, with the own facing or the one
  // given.
  Projectile* SpawnProjectileAt(int16_t newAction, float dx, float dy, int8_t layer = 1,
                                int8_t spawnFacing = 0);
  void SpawnEffectAt(int16_t id, float dx, float dy, int8_t layer = 1, int8_t spawnFacing = 0);
  // `count` projectiles at (atX, atY), facing +1 on layer 1, spread evenly
  // round a full turn: parameter A is i * 360 / count for i = 0 .. count - 1.
  void SpawnRing(int16_t newAction, int count, float atX, float atY);

  // Attack-start words.
  // `hits` hits to deal and no result yet.
  void ArmHits(int16_t hits = 1);
  // Stopped unless sliding out of a dash, then ArmHits: how most body
  // attacks begin.
  void StartBodyAttack(int16_t hits = 1);
  // Stopped dead, the dash's momentum dropped, then ArmHits.
  void StartFromStandstill(int16_t hits = 1);
  // A body that never hits counts as connected at once, so the move can be
  // cancelled from its start. A share of 0 stops the fighter, else both
  // speeds keep that share.
  void StartConnected(float keepShare = 0.0f);
  // The dash-momentum brake: speedX down by d; at a standstill the momentum
  // is gone.
  void BrakeMomentum(float d);
  // BrakeMomentum(d) while a dash's momentum runs.
  void BrakeDashSlide(float d = 0.6f);

  // Pieces of UpdateAfterMove.
  void ClearDashMomentumAtRest();
  // The guard flash of the style, once per guard (the latch).
  void UpdateGuardFlash();
  // 60 beyond 540 apart; counting up to 60 beyond 320; else 0.
  void UpdateDistanceTimer(int16_t& timer);
  // True in the frame a story stage's dialogue hands over to its fight (or,
  // after the fight, to what follows): the scene of the human side, which
  // tells the story, is done. A dialogue runs at its reader's pace, which a
  // replay does not keep, so what runs through it and the fight reads starts
  // afresh here.
  bool StoryDialogueHandsOver() const;

  // The reactions 50..199 every class shares, run by the style; numbers
  // without a shared case run the default case.
  void UpdateCommonReaction();
  void SpillSparks();
  void KnockDownLanding(bool withSound);

  // Stock move 594..596 and card declarations 795/796 by the style; the card
  // opening of a card attack (freeze, sound, flash effect, gauge).
  void UpdateStockMove();
  // 597..599, the stock move's air forms, in the classes that have them: no
  // stock spent, no spirit refilled, the opponent's sparks left alone; they
  // end falling. A class without them plays them once and stands.
  void UpdateAirStockMove();
  void UpdateCardDeclaration();
  void OpenCard(int16_t effect, float dx, float dy, bool paysGauge = true);

 private:
  int16_t unboundFields_[3] = {0, 0, 0};
  int16_t* boundCounter_ = &unboundFields_[0];
  int16_t* boundCounter2_ = &unboundFields_[1];
  int16_t* boundGuardLatch_ = &unboundFields_[2];
};
