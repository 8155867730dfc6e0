#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "battle/fighter/Fighter.h"
#include "battle/story/StoryScene.h"

// Character 2's jumps, landing and dashes (FighterDranetMovement.cpp); her
// hit reactions and guards are the base's common ones, in her style.
struct MovementStyle;
extern const MovementStyle kDranetMovement;

// Character 2. Her action state machine, move selection and computer
// opponents run on the shared services of the base; what lives here are her
// own tables, the moves no other class has, her two time effects (the
// slow-down and the halt, kept by UpdateAfterMove while they drain her
// spirit) and the fields her objects read and write.
class FighterDranet : public Fighter {
 public:
  static constexpr int8_t kCharacterId = 2;
  // The story's opponents by stage (1 to 10); the default data names them in
  // its dialogue and her records' card list.
  static constexpr std::array<uint8_t, 10> kStoryOpponents = {0, 3, 1, 5, 7, 8, 9, 9, 9, 9};

  FighterDranet();

  // Virtual operations, in the order of the family's slots; MoveNeutral,
  // DrawOverlay and ReservedHook are the base's.
  void UpdateAction() override;                             // FighterDranet.cpp
  void ResetForRound() override;                            // FighterDranet.cpp
  std::unique_ptr<Projectile> CreateProjectile() override;  // FighterDranet.cpp
  void SelectMove() override;                               // FighterDranetCommands.cpp
  void GenerateCpuInput() override;                         // FighterDranetCpu.cpp
  void GenerateStoryCpuInput() override;                    // FighterDranetCpu.cpp
  void RecogniseCommands() override;                        // FighterDranetCommands.cpp
  void ChooseStoryOpponent() override;                      // FighterDranetStory.cpp
  void SetUpStoryStage() override;                          // FighterDranetStory.cpp
  void RunStoryScene() override;                            // FighterDranetStory.cpp
  void DrawStoryOverlay(uint8_t stage) override;            // FighterDranetStory.cpp
  void UpdateAfterMove() override;                          // FighterDranet.cpp

  // Her own fields; the round reset clears them unless said otherwise.
  // Her story scenes: the step timer and caption hold go with the round,
  // the overlay layers stay.
  StoryScene storyScene;
  // Counters of the running action, whatever it makes of them; the shared
  // reactions count in work1 and work2.
  int16_t work1 = 0;
  int16_t work2 = 0;
  int16_t work3 = 0;
  int16_t work4 = 0;
  int16_t work5 = 0;
  // Set once the guard effect of the running guard is out; the effect clears
  // it when the guard or the effect ends.
  int16_t guardEffectShown = 0;
  // The slow-down: non-zero while it runs (each frame it takes her spirit),
  // and the phase that freezes the opponent every second frame.
  int16_t slowDownLevel = 0;
  int16_t slowDownPhase = 0;
  // The halt: the spirit it holds (0 ends it) and whether it runs.
  int16_t haltLevel = 0;
  int16_t haltActive = 0;
  // Set while the card object of the double circling shots lives.
  int16_t cardObjectActive = 0;
  // 0..60: how long the fighters have stood far apart.
  int16_t distanceTimer = 0;

 private:
  // The back dash, the shared hop with a step of its own
  // (FighterDranetMovement.cpp).
  void UpdateBackDash();

  // The time effects of UpdateAfterMove.
  void UpdateSlowDown();
  void UpdateHalt();
  // The opponent drawn in grey while it stands frozen, and back.
  void GreyOutOpponent();
  void ColourOpponent();

  // Normal attacks (FighterDranetAttacks.cpp).
  void UpdateCloseAttack(); // 300..303, 307
  void UpdateStrike();      // 309, 310, 390..393
  void UpdateAirStrike();   // 304, 305
  void UpdateLeapingKick(); // 308
  void UpdateVolley();      // 400..402, 404, 405, 411..415
  void UpdateFan();         // 406..410
  void UpdateHaltBurst();   // 416..420
  // The landing of a flight: landed (and nothing more to do this update)
  // once the fall would reach the ground, on `frame`.
  bool LandOnFrame(int16_t frame);

  // Special moves (FighterDranetSpecials.cpp).
  void UpdateSpinner();         // 500..503
  void UpdateVanishingDash();   // 504..506
  void UpdateReboundVolley();   // 600, 601
  void UpdateSpread();          // 604, 606..610

  // Skill cards (FighterDranetCards.cpp) and the story computer's
  // (FighterDranetStoryCards.cpp).
  void UpdateCirclingCard();  // 700, 701
  void UpdateStormCard();     // 702, 703
  void UpdateTimeCard();      // 704..707
  void UpdateStorySpiral();   // 741
  void UpdateStoryVanish();   // 742
  void UpdateStoryHalt();     // 761
  void UpdateStoryDash();     // 763
  void UpdateStoryRing();     // 770
  void UpdateStorySweep();    // 771

  // Spawns of her moves.
  // A shot of her moves: its heading (degrees, 0 straight ahead) and speed
  // in the spawn record, then the projectile at the offset.
  void Shot(int16_t projectile, float dx, float dy, float heading, float speed);
  // An object that stays with her and acts through her freezes.
  void Attached(int16_t projectile);
  // A vanish from standing: still, nothing recorded, no dash momentum, its
  // counters at 0.
  void StartVanish();
  // Her fade on frames 6 and 7, 30 an update; gone, she is sent on to frame
  // 8 (true).
  bool FadedOut();
  // Back in sight after a vanish: its sound, one of each piece of debris at
  // her head (all facing right), and her render block fresh and opaque.
  void Reappear();
  // One mote of dust about her feet, its height drawn first.
  void RaiseDust();
  // A full circle of `count` shots `step` degrees apart from her hand.
  void ShotRing(int16_t projectile, int count, int step, float speed = -1.0f);
  // Faces the opponent, turning right when they stand level.
  void TurnToOpponent();
  // The alpha of her own render block.
  uint8_t& Alpha() { return renderBlock.alpha; }
};
