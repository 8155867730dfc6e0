#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "battle/fighter/Fighter.h"
#include "battle/story/StoryScene.h"

// Character 0's jumps, landing and dashes (FighterTovanMovement.cpp).
struct MovementStyle;
extern const MovementStyle kTovanMovement;

// Character 0. Its action state machine, move selection and computer
// opponents run on the shared services of the base; what lives here are its
// own tables and the moves no other class has.
class FighterTovan : public Fighter {
 public:
  static constexpr int8_t kCharacterId = 0;

  // A fan of shots of one projectile from one point: parameter A is each
  // direction in turn, B the speed (or, for some, the height of the point).
  struct Volley {
    int16_t projectile = 0;
    float dx = 0.0f;
    float dy = 0.0f;
    std::array<float, 6> directions = {};
    uint8_t count = 0;
    float speed = 0.0f;
    bool speedIsHeight = false;  // B := y + dy
    int16_t spirit = 0;
    int8_t sound = -1;        // of the own bank; -1 none
    int8_t systemSound = -1;  // -1 none
  };

  // The story's opponents by stage (1 to 10); the default data names them in
  // its dialogue.
  static constexpr std::array<uint8_t, 10> kStoryOpponents = {1, 3, 5, 2, 6, 8, 9, 9, 9, 9};

  FighterTovan();

  void UpdateAction() override;
  void ResetForRound() override;
  std::unique_ptr<Projectile> CreateProjectile() override;
  void SelectMove() override;
  void GenerateCpuInput() override;
  void GenerateStoryCpuInput() override;
  void RecogniseCommands() override;
  void ChooseStoryOpponent() override;
  void SetUpStoryStage() override;
  void RunStoryScene() override;
  void DrawStoryOverlay(uint8_t stage) override;
  void UpdateAfterMove() override;

  // Own fields, cleared by the round reset unless said otherwise.
  // What its objects read and write as well: the latches that keep one guard
  // flash and one hit-reaction effect at a time, the large orb's presence,
  // the satellites' orbit, and how long the fighters have stood apart.
  int16_t guardFlashShown = 0;
  int16_t hitEffectShown = 0;
  int16_t largeOrbActive = 0;
  int16_t orbitAngle = 0;
  int16_t orbitRadius = 0;
  int16_t satelliteMode = 0;
  int16_t apartTime = 0;
  int16_t actionCounter = 0;  // scratch counters of the running action
  int16_t actionCounter2 = 0;
  // The running story step's timers (cleared by the round reset) and the
  // overlay layers (kept).
  StoryScene storyScene;

 private:
  // Action cases: normal attacks (FighterTovanAttacks.cpp), special moves
  // (FighterTovanSpecials.cpp); movement runs on kTovanMovement.
  void UpdateCloseAttack();
  void UpdateDashFlurry();
  void UpdateRush();
  void UpdateAirAttack();
  void UpdateLowHop();
  void UpdateLeap();
  void UpdateSlide();
  void UpdateFan();
  void UpdateBlast();
  void UpdateAimedShots();
  void UpdateRisingShot();
  void UpdateTeleport();
  void UpdateShotSpecial();
  // The player's card attacks (FighterTovanCards.cpp).
  void UpdateOrbRainCard();
  void UpdateBurstCard();
  void UpdateBeamCard();
  // Counters cleared, stopped, and counted as connected: the body of a card
  // attack never hits.
  void StartCard();

  // Parameters A and B, then projectile P at the offset.
  void FireShot(int16_t projectile, float dx, float dy, float a, float b, int8_t layer = 1);
  // Every shot of the volley, then its sound and its spirit (or `spirit`).
  void FireVolley(const Volley& volley, int16_t spirit = -1);
  // The teleports' look: stretching and fading out in the vanish frame,
  // back to normal in the appear frame.
  void VanishAndReturn(int8_t vanish, int8_t appear);

  // The story computer's cards (FighterTovanStoryCards.cpp).
  void UpdateStoryVolley();      // 720..723
  void UpdateStoryOrbs();        // 731
  void UpdateStoryHop();         // 735, 736
  void UpdateStoryWave();        // 741
  void UpdateStoryBall();        // 751
  void UpdateStoryHeavyOrb();    // 761
  void UpdateFinalCardRise();    // 771
  void UpdateFinalCard();        // 772
  void UpdateStoryDeclaration(); // 796
  // The ring of satellites about the fighter's middle: six, or eight from
  // the third difficulty on.
  void SpawnSatellites();
};
