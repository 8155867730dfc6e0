#pragma once
#include <cstdint>
#include <memory>

#include "battle/objects/PatternData.h"
#include "battle/scene/ComboDisplay.h"
#include "engine/Scene.h"
#include "engine/data/ImageSet.h"
#include "engine/input/Controller.h"

class AnimatedObject;
class Fighter;
class SpriteObject;

// Phases of a battle (phase).
enum : int8_t {
  BATTLE_PHASE_INTRO = 0,
  BATTLE_PHASE_FIGHT = 1,  // the only phase that knocks a fighter out
  BATTLE_PHASE_ROUND_END = 2,
  BATTLE_PHASE_KO = 3,
  BATTLE_PHASE_NEXT_ROUND = 4,
  BATTLE_PHASE_QUOTES = 5,
  BATTLE_PHASE_END = 6,
  BATTLE_PHASE_STORY_DIALOGUE = 7,
  BATTLE_PHASE_REPLAY_SAVE = 8,
  BATTLE_PHASE_STORY_REFILL = 9,
  BATTLE_PHASE_STORY_ROUND_LOST = 10,
  BATTLE_PHASE_STORY_ROUND_END = 11,
  BATTLE_PHASE_RETRY_MENU = 12,
  BATTLE_PHASE_RESET = 13,
  BATTLE_PHASE_STORY_END = 14,
};

// The battle: one fight between g_player1 and g_player2.
//
// Hit resolution: once per fight frame, after both fighters and their
// projectiles have acted, every attack that touches its defender ends in one
// outcome, tried in this order: clash, armour, guard point, graze, guard (or
// guard crush), knock-down hit, hit. Each is judged on the frames both sides
// showed when the step began, so two attacks can trade in one frame. Then the
// fighters are pushed apart.
class BattleScene : public Scene {
 public:
  // Takes the two fighters from g_player1 and g_player2; no fighter holds a
  // stage limit yet.
  BattleScene();
  ~BattleScene() override;
  BattleScene(const BattleScene&) = delete;
  BattleScene& operator=(const BattleScene&) = delete;

  void ResolveHits();
  void SeparateFighters();

  // A frame box placed in the stage by the object's position and facing, y as
  // height.
  static void TransformBox(HitBox* dst, const HitBox& src, const SpriteObject& object);
  // Edges that only touch do not overlap.
  static bool BoxesOverlap(const HitBox& a, const HitBox& b);
  // hitBounds narrows to the common part of every overlapping pair of a test,
  // where the spark appears.
  void ResetHitBounds();
  void IntersectHitBounds(const HitBox& a, const HitBox& b);
  // At the centre of hitBounds, in front of the fighters.
  void SpawnHitEffect(int16_t effectId, int8_t facing);

  // One attack of `object` (the fighter `owner` or one of its projectiles)
  // against `defender`.
  void TestAttack(AnimatedObject* object, Fighter* owner, Fighter* defender);
  // The outcomes; each answers whether it took the attack.
  bool TryClash(AnimatedObject* object, Fighter* owner, Fighter* defender);
  bool TryArmourHit(AnimatedObject* object, Fighter* owner, Fighter* defender);
  bool TryGuardPoint(AnimatedObject* object, Fighter* owner, Fighter* defender);
  bool TryGraze(AnimatedObject* object, Fighter* owner, Fighter* defender);
  bool ApplyGuard(AnimatedObject* object, Fighter* owner, Fighter* defender);
  bool TryKnockdownHit(AnimatedObject* object, Fighter* owner, Fighter* defender);
  void ApplyHit(AnimatedObject* object, Fighter* owner, Fighter* defender);
  void ApplyGuardResult(AnimatedObject* object, Fighter* owner, Fighter* defender);
  void ApplyGuardCrushHit(AnimatedObject* object, Fighter* owner, Fighter* defender);
  void ApplyCounterHit(AnimatedObject* object, Fighter* owner, Fighter* defender);
  void CrushGuard(Fighter* defender, int16_t action);
  // Projectile `a` of player 1 against projectile `b` of player 2.
  void ResolveProjectileClash(AnimatedObject* a, AnimatedObject* b);

  // Render and HUD: one battle frame drawn (world under the camera's zoom,
  // then the HUD and the overlays in screen space), and the round banner.
  void Render() override;
  void DrawHud();
  void DrawJuggleMeter();
  void DrawWinnerQuote();
  void DrawCardPanel();
  void DrawNotice();
  // kind 0 opens a round, 1 closes it; 150 frames.
  void StartBanner(int8_t kind);
  // One frame of the banner's motion; run by the phase machine.
  void UpdateBanner();
  void DrawBanner();

  // One battle frame, the phases, the pause and end menus, the training keys
  // and practice. Update polls and pauses, draws, runs the fight logic in its
  // fixed order, presents and lets the phase machine pick the next scene.
  SceneCode Update() override;
  void CheckPause();
  void ReadFighterInputs();
  void UpdateFreezeTimers();
  void Present();
  // The fighters' own controller counters, kept while a menu is open.
  void SaveMenuCounters();
  SceneCode UpdatePhase();
  void CheckKo();
  void HandleKo();
  void HandleStoryKo();
  void UpdateCardDim();
  void HandlePauseMenu();
  void DrawPauseOverlay();
  void HandleTrainingKeys();
  // A training key's action by its replay event code (1..7).
  void ApplyTrainingEvent(uint32_t code);
  void HandlePracticeKeys();
  void HandlePracticeMenu();
  void DrawPracticeMenu();

  std::unique_ptr<ImageSet> pictures;  // "data\system\battle.dat", 11 pictures
  uint32_t phaseTimer = 200;           // counts down the current phase
  int32_t frameCounter = 0;            // unpaused frames
  int32_t replayFrame = 0;             // unpaused frames of a recording or playback: the events' clock
  int16_t holdTime = 0;                // the fight logic stands still while it runs
  uint8_t infiniteLife = 0;
  int32_t fpsShown = 0;
  int32_t fpsFrames = 0;
  uint32_t fpsSecondStart = 0;
  int8_t storyStep = 0;  // finished passes through the story dialogue
  int8_t winnerSide = 0;
  int8_t quoteLine = 0;
  int32_t bannerTimer = 0;
  int8_t bannerKind = 0;  // 0 round start, 1 round end
  int32_t bonusValue = 0;
  int32_t bonusTimer = 0;
  float bannerMotion[7] = {};
  float hudSlide = 0.0f;  // 0 in place, -200 out of view
  float quotePortraitX = -300.0f;
  uint8_t roundIconFade[2] = {0, 0};
  float dimFactor = 1.0f;  // colour scale of the background layers
  uint8_t paused = 0;      // the pause or end menu is open
  uint8_t pauseAlpha = 0;  // its overlay, 0..130
  ControllerCounters savedCounters[2];  // the fighters' own counters while a menu is open
  uint8_t panelAlpha[2] = {0, 0};
  uint8_t cardNameAlpha[2] = {0, 0};
  uint8_t panelTextAlpha[2] = {0, 0};
  float cardNameScale[2] = {0.0f, 0.0f};
  float panelY[2] = {0.0f, 0.0f};
  float panelSpeed[2] = {0.0f, 0.0f};
  float panelTextOffset[2] = {0.0f, 0.0f};
  int32_t cardTimeShown[2] = {0, 0};
  int32_t idleCounter = 0;  // the demo's clock
  int32_t f3Held = 0;
  int32_t escapeHeld = 0;
  int8_t menuCursor = 0;

  Fighter* fighters[2] = {nullptr, nullptr};
  std::unique_ptr<ComboDisplay> comboDisplays[2];
  ComboDisplay* activeComboDisplay = nullptr;  // of the attacking side
  HitBox hitBounds;
  int8_t phase = BATTLE_PHASE_INTRO;

 private:
  // One more hit: the combo scale shrinks by the attack's factor and the
  // display shows it divided by `shownScaleDivisor`.
  void AddHitToCombo(Fighter* owner, float comboScaleFactor, float shownScaleDivisor);
  // The KO rule: only the fight phase knocks out; elsewhere 1 life is left.
  void KnockOutOrSpare(Fighter* defender, const PatternFrame& attack);
  // Player 1's best combo of a story run goes into the records.
  void RecordStoryCombo(Fighter* owner);
};

// Opacities of the upper and lower HUD; every battle starts them opaque.
extern uint8_t g_upperHudAlpha;
extern uint8_t g_lowerHudAlpha;
