#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "battle/fighter/Fighter.h"
#include "battle/story/StoryScene.h"

// Character 8's jumps, landing and dashes (FighterFennarMovement.cpp); its
// hit reactions and guards are the base's common ones, in its style.
struct MovementStyle;
extern const MovementStyle kFennarMovement;

// Character 8, who fights through gaps: it sinks into one and steps out of
// another, opens them behind itself or under the opponent to fire through,
// soaks up the opponent's shots in barriers and pays them back, and sends
// crawlers round the edges of the view. Its action state machine, move
// selection and computer opponents run on the shared services of the base;
// what lives here are its own tables and the fields its objects read and
// write.
class FighterFennar : public Fighter {
 public:
  static constexpr int8_t kCharacterId = 8;

  // The story's opponents by stage (1 to 10); the default data names them in
  // its dialogue and its records' card list.
  static constexpr std::array<uint8_t, 10> kStoryOpponents = {6, 3, 5, 1, 0, 7, 9, 9, 9, 9};

  FighterFennar();

  // Virtual operations, in the order of the family's slots; MoveNeutral,
  // DrawOverlay and ReservedHook are the base's.
  void UpdateAction() override;                             // FighterFennar.cpp
  void ResetForRound() override;                            // FighterFennar.cpp
  std::unique_ptr<Projectile> CreateProjectile() override;  // FighterFennar.cpp
  void SelectMove() override;                               // FighterFennarCommands.cpp
  void GenerateCpuInput() override;                         // FighterFennarCpu.cpp
  void GenerateStoryCpuInput() override;                    // FighterFennarCpu.cpp
  void RecogniseCommands() override;                        // FighterFennarCommands.cpp
  void ChooseStoryOpponent() override;                      // FighterFennarStory.cpp
  void SetUpStoryStage() override;                          // FighterFennarStory.cpp
  void RunStoryScene() override;                            // FighterFennarStory.cpp
  void DrawStoryOverlay(uint8_t stage) override;            // FighterFennarStory.cpp
  void UpdateAfterMove() override;                          // FighterFennar.cpp

  // Own fields, cleared by the round reset unless said otherwise.
  // The story scene's step timer and title hold (cleared by the round reset)
  // and its overlay layers' positions and alphas (kept).
  StoryScene storyScene;
  // Scratch values of the running action; each action gives them its own
  // meaning (the first two are the counters the shared reactions use).
  int16_t moveCounter = 0;
  int16_t moveCounter2 = 0;
  int16_t moveCounter3 = 0;
  int16_t moveCounter4 = 0;
  int16_t moveCounter5 = 0;
  // Set once the guard flash of the running guard is out; the guard clears
  // it on its first update.
  int16_t guardEffectShown = 0;
  // Set while the object that follows it through a knock-down lives.
  int16_t downEffectActive = 0;
  // Set while the chaser of a card (701, 704), or the bouncer (705), lives:
  // the card cannot be played again meanwhile.
  int16_t chaserActive = 0;
  int16_t bouncerActive = 0;
  // The orbit card: the base angle (degrees, -180..178, turning 2 a frame),
  // the radius, the attack phase and the centre the orbiters circle.
  int16_t orbitAngle = 0;
  int16_t orbitRadius = 0;
  int16_t orbitPhase = 0;
  int16_t orbitCentreX = 0;
  int16_t orbitCentreY = 0;
  // Opposing shots the barriers soaked up (at most 10), paid back as extra
  // shots by the next release.
  int16_t absorbedCount = 0;

 private:
  // Hit reactions of its own (FighterFennarMovement.cpp).
  void UpdateGetUp();          // 93..95
  void UpdateScriptedDown();   // 137..139

  // Normal attacks (FighterFennarAttacks.cpp).
  void UpdateMelee();          // 300..310, 321, 390..393
  void UpdateDivingSpin();     // 320
  void UpdateBarrage();        // 400..405
  void UpdateGapVolley();      // 406, 408, 410
  void UpdateGapStrike();      // 411, 413, 415

  // Special moves (FighterFennarSpecials.cpp).
  void UpdateSpinningStrike();  // 500, 733
  void UpdateSpinningRise();    // 501
  void UpdateGapTeleport();     // 503..505, 772
  void UpdateGapDrop();         // 602..604
  void UpdateGapObject();       // 605..611

  // Skill cards (FighterFennarCards.cpp): the player's, then the story
  // computer's.
  void UpdatePlayerCard();      // 700..706
  void UpdateSpinningRing();    // 734
  void UpdateSpinAndLeap();     // 731
  void UpdateLeapFollowUp();    // 732
  void UpdateHoverBarrage();    // 741
  void UpdateGapShot();         // 751
  void UpdateRingBarrage();     // 752
  void UpdateHop();             // 753
  void UpdateEdgeShots();       // 760
  void UpdateStoryDeclaration();  // 796

  // The spins turn 45 an update in frame 8.
  void SpinOnFrame8();
  // Spawns `count` objects `first`, `first` + 1, ... at (x + facing * dx,
  // y + dy) with the own facing on `layer`.
  void SpawnRun(int16_t first, int count, float dx, float dy, int8_t layer);
  // A shot `action` leaving at `angle` degrees from a circle of `radius`
  // about (x + facing * dx, y + dy), its angle and `speed` in the spawn
  // record. The aim goes through the fighter's own speeds, which the caller
  // keeps or drops.
  void SpawnOnArc(int16_t action, float angle, float speed, float radius, float dx, float dy);
  // Four shots 902 a quarter turn apart from `base` degrees, from the circle
  // of 160 about the spin's pivot.
  void FireRing(float base);
};
