#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "battle/fighter/Fighter.h"
#include "battle/story/StoryScene.h"

struct MovementStyle;
extern const MovementStyle kVoskaMovement;

// Character 3. Its action state machine, move selection and computer
// opponents run on the shared services of the base; what lives here are its
// own tables, the moves no other class has, and the fields its card objects
// share (its objects know their owner is a voska and reach them directly).
class FighterVoska : public Fighter {
 public:
  static constexpr int8_t kCharacterId = 3;

  // The story's opponents by stage (1 to 10); the default data names them in
  // its dialogue and its records' card list.
  static constexpr std::array<uint8_t, 10> kStoryOpponents = {1, 0, 2, 4, 5, 8, 9, 9, 9, 9};

  FighterVoska();

  // Virtual operations, in the order of the family's slots; MoveNeutral,
  // DrawOverlay and ReservedHook are the base's.
  void UpdateAction() override;                             // FighterVoska.cpp
  void ResetForRound() override;                            // FighterVoska.cpp
  std::unique_ptr<Projectile> CreateProjectile() override;  // FighterVoska.cpp
  void SelectMove() override;                               // FighterVoskaCommands.cpp
  void GenerateCpuInput() override;                         // FighterVoskaCpu.cpp
  void GenerateStoryCpuInput() override;                    // FighterVoskaCpu.cpp
  void RecogniseCommands() override;                        // FighterVoskaCommands.cpp
  void ChooseStoryOpponent() override;                      // FighterVoskaStory.cpp
  void SetUpStoryStage() override;                          // FighterVoskaStory.cpp
  void RunStoryScene() override;                            // FighterVoskaStory.cpp
  void DrawStoryOverlay(uint8_t stage) override;            // FighterVoskaStory.cpp
  void UpdateAfterMove() override;                          // FighterVoska.cpp

  // Own fields, all cleared by the round reset but the story overlay.
  // Scratch counters of the running action: repeats of looped frames, the
  // roll chosen while down, the speeds saved at a hard landing.
  int16_t actionCounter = 0;
  int16_t actionCounter2 = 0;
  // The orbit centre of cards 701 and 704 (truncated), the orbit's angle and
  // the orbiters' phase: 0 gathering (or no centre), 1 striking, 2 flying
  // out. Those two cards start only while the phase is 0.
  int16_t cardObjectX = 0;
  int16_t cardObjectY = 0;
  int16_t cardObjectAngle = 0;
  int16_t cardObjectState = 0;
  // The story scene's step timer and caption hold (cleared by the round
  // reset), and its overlay layers' positions and alphas (kept).
  StoryScene storyScene;

 private:
  // Movement (kVoskaMovement, FighterVoskaMovement.cpp), the stock move,
  // the declarations and the hit reactions and guards are the base's shared
  // rows, in voska's style.

  // Normal attacks (FighterVoskaAttacks.cpp).
  void UpdateCloseAttack();   // 300..303, 307..309
  void UpdateRunningAttack(); // 310, 390..393
  void UpdateAirAttack();     // 304, 305
  void UpdateLungingThrow();  // 394, 395
  void UpdateShotAttack();    // 400..418

  // Special moves (FighterVoskaSpecials.cpp).
  void UpdateLeapingTrail();   // 500, 501
  void UpdateGroundThrow();    // 600..603, 605
  void UpdateVolley();         // 606..608
  void UpdateBackLeap();       // 612, 613
  bool LeapBackLanded(float gain = 0.0f);

  // Skill cards (FighterVoskaCards.cpp): the player's, then the story
  // computer's.
  void UpdatePlayerCard();     // 700..705
  void UpdateRandomJump();     // 720
  void UpdateAirFan();         // 731
  void UpdateGroundFan();      // 732
  void UpdateLeapingThrows();  // 733, 751
  void UpdateHomingCard();     // 741

  // Counter cleared, stopped, and counted as connected: a card's body never
  // hits.
  void StartCard();
  // The record's first two words as floats, then projectile `action` at the
  // offset (x + facing * dx, y + dy) on `layer`.
  void Throw(int16_t projectile, float dx, float dy, float a, float b, int8_t layer = 1);
};
