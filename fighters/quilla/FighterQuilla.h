#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "battle/fighter/Fighter.h"
#include "battle/story/StoryScene.h"

// Character 4's jumps, landing and dashes (FighterQuillaMovement.cpp); her
// reactions and guards are the base's common ones, in her style.
struct MovementStyle;
extern const MovementStyle kQuillaMovement;

// Character 4. Her action state machine, move selection and computer
// opponents run on the shared services of the base; what lives here are her
// own tables, the moves no other class has, and the fields her objects read
// (the two orbit angles, the guard-flash latch).
class FighterQuilla : public Fighter {
 public:
  static constexpr int8_t kCharacterId = 4;
  // The story's opponents by stage (1 to 10); the default data names them in
  // its dialogue.
  static constexpr std::array<uint8_t, 10> kStoryOpponents = {1, 2, 3, 5, 7, 8, 9, 9, 9, 9};

  // One object of a move: `projectile` at (dx, dy) in front of her (on the
  // ground: at height dy; at the opponent: at its x on the ground), its
  // launch angle written into the spawn record first when `aimed`.
  struct Shot {
    int16_t projectile = 0;
    float dx = 0.0f;
    float dy = 0.0f;
    bool aimed = false;
    float angle = 0.0f;
    bool onGround = false;
    bool atOpponent = false;
  };

  // How a move that puts out shots begins: sliding out of a dash's
  // momentum, still, with a landing in the air, or hovering at a quarter of
  // its speed (every one but the air landing counts as connected at once).
  enum class ShotStart : uint8_t { SlideIn, Standstill, AirLanding, Hover };
  // A move that puts out its shots on one frame: the spirit it pays, its own
  // sounds before and after them, an effect on the ground behind it, where
  // it ends.
  struct ShotMove {
    int16_t action = 0;
    ShotStart start = ShotStart::Standstill;
    int8_t clearsCounters = 0;  // at its start: none, the first, both
    int16_t eventFrame = 0;
    bool beforeStep = false;  // the event is tested as the frame begins
    int16_t spirit = 0;
    int8_t soundBefore = -1;
    std::array<Shot, 8> shots = {};
    uint8_t shotCount = 0;
    int16_t groundEffect = 0;  // 0 none
    float groundEffectDx = 0.0f;
    int8_t soundAfter = -1;
    int16_t exit = ACTION_STAND;
    bool exitClearsCounter = false;
    int16_t fallFrom = -1;  // hovering, gravity pulls from this frame on (-1 never)
  };

  FighterQuilla();

  // Virtual operations, in the order of the family's slots; MoveNeutral,
  // DrawOverlay and ReservedHook are the base's.
  void UpdateAction() override;                   // FighterQuilla.cpp
  void ResetForRound() override;                  // FighterQuilla.cpp
  std::unique_ptr<Projectile> CreateProjectile() override;  // FighterQuilla.cpp
  void SelectMove() override;                     // FighterQuillaCommands.cpp
  void GenerateCpuInput() override;               // FighterQuillaCpu.cpp
  void GenerateStoryCpuInput() override;          // FighterQuillaCpu.cpp
  void RecogniseCommands() override;              // FighterQuillaCommands.cpp
  void ChooseStoryOpponent() override;            // FighterQuillaStory.cpp
  void SetUpStoryStage() override;                // FighterQuillaStory.cpp
  void RunStoryScene() override;                  // FighterQuillaStory.cpp
  void DrawStoryOverlay(uint8_t stage) override;  // FighterQuillaStory.cpp
  void UpdateAfterMove() override;                // FighterQuilla.cpp

  // Own fields, all cleared by the round reset but the story overlay.
  // Scratch values of the running action; each action gives them its own
  // meaning (the first two are the counters the shared reactions use, the
  // third the air shot's launch angle that move selection leaves).
  int16_t actionCounter = 0;
  int16_t actionCounter2 = 0;
  int16_t actionCounter3 = 0;
  int16_t actionCounter4 = 0;
  // Set once the guard flash of the running guard is out; the flash clears
  // it when the guard ends.
  int16_t guardFlashShown = 0;
  // Degrees 0..359 her circling objects turn by: A climbs 2 a frame, B 5 in
  // her facing; both stand still while her own freeze of the scene runs.
  int16_t orbitAngleA = 0;
  int16_t orbitAngleB = 0;
  // The push wave of 500 and 501: 2 less each frame, pushing the opponent
  // away and raising streaks while it runs.
  int16_t pushWaveTimer = 0;
  // The story scene's step timer and title hold (cleared by the round
  // reset) and its overlay layers (kept).
  StoryScene storyScene;

  // The opponent pushed straight away from her this frame, `strength` hard.
  void PushOpponentAway(float strength);
  // A streak (908) on the ground within 640 of her, ahead of her running
  // forward or behind her running back, on one synced draw of each.
  void SpawnStreak();

 private:
  // Normal attacks (FighterQuillaAttacks.cpp).
  void UpdateBlow();         // 300..303
  void UpdateAirBlow();      // 304, 305
  void UpdateLunge();        // 309, 310
  void UpdateDashAttack();   // 390..395
  void UpdateStream();       // 412, 417
  void UpdateNormalShot();   // 307, 308, 311, 312, 400..416
  // One update of a shot move of either table.
  void RunShotMove(const ShotMove& move);
  void FireShot(const Shot& shot);

  // Special moves (FighterQuillaSpecials.cpp).
  void UpdatePushWaveHop();  // 500, 501
  void UpdateHeavyShot();    // 600, 601, 604, 608..612
  void UpdateAirShot();      // 602
  void UpdateRushingShot();  // 614

  // Skill cards (FighterQuillaCards.cpp): the player's, then the story
  // computer's.
  void UpdateStrikerCard();    // 700
  void UpdateStreamCard();     // 701
  void UpdateBarrageCard();    // 702
  void UpdateTremorCard();     // 703
  void UpdateRingCard();       // 704
  void UpdateFamiliarCard();   // 705
  void UpdateStoryHop();       // 720, 721
  void UpdateStoryStriker();   // 731
  void UpdateStoryVolley();    // 741
  void UpdateStoryStream();    // 742
  void UpdateStoryWave();      // 751
  void UpdateStoryDeclaration();  // 796
  // The declarations' and card attacks' start: counter 0, connected, still.
  void StartCard();
  // One shot of card 701's stream, its spread steered by the stick.
  void FireStreamShot();

  // Reactions (FighterQuilla.cpp): the rolls sparkle as they go.
  void UpdateRoll();  // 93, 94
};
