#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "battle/fighter/Fighter.h"
#include "battle/story/StoryScene.h"

// Character 6. Her action state machine, move selection and computer
// opponents run on the shared services of the base; what lives here are her
// own tables, the moves no other class has, and the fields her objects read
// and write.
class FighterCaspen : public Fighter {
 public:
  static constexpr int8_t kCharacterId = 6;
  static constexpr int8_t kPortraitCount = 11;

  // The story's opponents by stage (1 to 10); the default data names them in
  // its dialogue and her records' card list.
  static constexpr std::array<uint8_t, 10> kStoryOpponents = {2, 1, 0, 5, 7, 8, 9, 9, 9, 9};

  FighterCaspen();

  // Virtual operations, in the order of the family's slots; MoveNeutral,
  // DrawOverlay and ReservedHook are the base's.
  void UpdateAction() override;                             // FighterCaspen.cpp
  void ResetForRound() override;                            // FighterCaspen.cpp
  std::unique_ptr<Projectile> CreateProjectile() override;  // FighterCaspen.cpp
  void SelectMove() override;                               // FighterCaspenCommands.cpp
  void GenerateCpuInput() override;                         // FighterCaspenCpu.cpp
  void GenerateStoryCpuInput() override;                    // FighterCaspenCpu.cpp
  void RecogniseCommands() override;                        // FighterCaspenCommands.cpp
  void ChooseStoryOpponent() override;                      // FighterCaspenStory.cpp
  void SetUpStoryStage() override;                          // FighterCaspenStory.cpp
  void RunStoryScene() override;                            // FighterCaspenStory.cpp
  void DrawStoryOverlay(uint8_t stage) override;            // FighterCaspenStory.cpp
  void UpdateAfterMove() override;                          // FighterCaspen.cpp

  // Own fields, all cleared by the round reset but the overlay's layers.
  // The story scene's step timer and title hold, and its overlay layers.
  StoryScene storyScene;
  // Scratch values of the running action: repeat counts, phases, stored
  // landing speeds (x100), the dive's aim and the cards' counts; the first
  // two are the counters the shared reactions use.
  int16_t moveCounter = 0;
  int16_t moveCounter2 = 0;
  int16_t moveCounter3 = 0;
  int16_t moveCounter4 = 0;
  int16_t moveCounter5 = 0;
  // 1 once the guard flash of the running guard is out; the guards clear it
  // on their first update.
  int16_t guardEffectShown = 0;

 private:
  // Normal attacks (FighterCaspenAttacks.cpp).
  void UpdateCloseAttack();  // 300..302, 308, 310
  void UpdateLowRush();      // 303
  void UpdateAirAttack();    // 304, 305
  void UpdateTwinStrike();   // 307
  void UpdateRisingKick();   // 309
  void UpdateShot();         // 400..405, 408, 412, 414, 416, 417
  void UpdateFarVolley();    // 406, 407, 410, 411

  // Special moves (FighterCaspenSpecials.cpp).
  void UpdateDive();          // 502..504
  void UpdateDiveRecoil();    // 506
  void UpdateRisingStrike();  // 510, 511
  void UpdateDashStrike();    // 512, 513
  void UpdateFan();           // 600

  // The player's cards (FighterCaspenCards.cpp).
  void UpdateGroundBurst();  // 700, 705
  void UpdateCardShot();     // 703, 708
  void UpdateRingRush();     // 704, 709, and the story's 734

  // The story computer's cards (FighterCaspenStoryCards.cpp).
  void UpdateStoryHop();        // 720, 721
  void UpdateStoryFlight();     // 731, 762
  void UpdateStoryDive();       // 732, 735
  void UpdateAimedShot();       // 741
  void UpdateHover();           // 751..753
  void UpdateStandingFan();     // 760
  void UpdateRisingFans();      // 761
  void UpdateFlightFans();      // 763
  void UpdateRingBurst();       // 770

  // Shared by the dives of her special and her story cards: the back flight
  // toward the screen edge behind her, its hang there and its arrival
  // (frames of the table given).
  struct FlightFrames {
    int16_t flightFirst, flightLast;   // the back flight's frames
    int16_t hangFirst, hangLast;       // the hang at the edge
    int16_t arriveFirst, arriveLast;   // where the edge is looked for
    int16_t arrivedFrame;              // set on arriving
  };
  // One update of the flight's motion; true when it ended the update (a
  // landing or the arrival).
  bool BackFlight(const FlightFrames& frames, bool landsOnFrame, int16_t landing);
  // The leap back that starts a flight, its puffs turned to `puffFacing`.
  void LeapBack(float upward, int8_t puffFacing);
  // Whole degrees toward the opponent, forward by facing, as the dives and
  // fans aim; and the same untruncated.
  float AngleToOpponent() const;
  // The story cards' trail, a colour each (0x00RRGGBB).
  void StoryTrail(uint32_t colour) { SetAfterimage(3, 4, colour); }
  // The story cards end into their wait before the next: stand, then
  // RandomSynced(a, b) - k * difficulty.
  void EndWithDelay(int32_t a, int32_t b, int32_t k);
  // A fan of the story cards: one 913, then `extra` 914, from the point.
  void FireFan(float angle, int extra, float dx913, float dy913, float dx914, float dy914);
};
