#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "battle/fighter/Fighter.h"
#include "battle/story/StoryScene.h"

// Character 7's jumps, landing and dashes (FighterNolwenMovement.cpp); her
// hit reactions and guards are the base's common ones, in her style.
struct MovementStyle;
extern const MovementStyle kNolwenMovement;

// Character 7. Her action state machine, move selection and computer
// opponents run on the shared services of the base; what lives here are her
// own tables, the moves no other class has, and the fields her objects read
// and write.
class FighterNolwen : public Fighter {
 public:
  static constexpr int8_t kCharacterId = 7;

  // The story's opponents by stage (1 to 10); the default data names them in
  // her dialogue and her records' card list.
  static constexpr std::array<uint8_t, 10> kStoryOpponents = {5, 1, 0, 2, 6, 8, 9, 9, 9, 9};

  FighterNolwen();

  // Virtual operations, in the order of the family's slots; MoveNeutral,
  // DrawOverlay and ReservedHook are the base's.
  void UpdateAction() override;                             // FighterNolwen.cpp
  void ResetForRound() override;                            // FighterNolwen.cpp
  std::unique_ptr<Projectile> CreateProjectile() override;  // FighterNolwen.cpp
  void SelectMove() override;                               // FighterNolwenCommands.cpp
  void GenerateCpuInput() override;                         // FighterNolwenCpu.cpp
  void GenerateStoryCpuInput() override;                    // FighterNolwenCpu.cpp
  void RecogniseCommands() override;                        // FighterNolwenCommands.cpp
  void ChooseStoryOpponent() override;                      // FighterNolwenStory.cpp
  void SetUpStoryStage() override;                          // FighterNolwenStory.cpp
  void RunStoryScene() override;                            // FighterNolwenStory.cpp
  void DrawStoryOverlay(uint8_t stage) override;            // FighterNolwenStory.cpp
  void UpdateAfterMove() override;                          // FighterNolwen.cpp

  // Own fields, cleared by the round reset unless said otherwise.
  // The story scene's step timer and title-card hold (cleared by the round
  // reset) and its overlay layers' positions and alphas (kept).
  StoryScene storyScene;
  // Scratch values of the running action; each action gives them its own
  // meaning (moveCounter and moveCounter2 are the counters the shared
  // reactions use).
  int16_t moveCounter = 0;
  int16_t moveCounter2 = 0;
  int16_t moveCounter3 = 0;
  int16_t moveCounter4 = 0;
  int16_t moveCounter5 = 0;
  // Set once the guard effect is out; the effect clears it when it sees her
  // out of the guard, so a guard held on shows one effect.
  int16_t guardEffectShown = 0;
  // Her orbiters round the opponent that are alive, and the angle (0..358)
  // they and her circling shots turn by.
  int16_t orbiterCount = 0;
  int16_t orbitAngle = 0;

 private:
  // Normal attacks (FighterNolwenAttacks.cpp).
  void UpdatePlainNormal();     // 300..303, 309, 310
  void UpdateAirNormal();       // 304, 305
  void UpdateLunge();           // 307
  void UpdateBackStep();        // 308, 414
  void UpdateDashAttack();      // 390..392
  void UpdateSlidingLow();      // 393
  void UpdateFanVolley();       // 400, 404
  void UpdateBurstVolley();     // 401
  void UpdateHopStream();       // 402
  void UpdateAngledVolley();    // 406, 407
  void UpdateAirArc();          // 410
  void UpdateSingleShots();     // 412, 416
  // Shared steps of the normals.
  bool AirArc(int16_t landFrame);  // true when it landed (the update ends)
  bool AirFall();                  // the same
  void Hover(int16_t fallFrom = 17);
  void RefreshHit(int16_t below);
  // The fighter's own speeds borrowed to place shots on a circle and given
  // back truncated to hundredths.
  void KeepSpeeds();
  void RestoreSpeeds();

  // Special moves (FighterNolwenSpecials.cpp).
  void UpdateRush();        // 500, 501
  void UpdateFan();         // 600..602
  void UpdateChargeShot();  // 607..610
  void UpdateRing();        // 611..613

  // Cards (FighterNolwenCards.cpp): the player's cards, then the story
  // computer's.
  void UpdateCard();            // 700..707
  void ThrowRings(int16_t shot, float fast, float slow);
  void UpdateFanWaves();        // 730
  void UpdateLeap();            // 731
  void UpdateStoneCard();       // 740
  void UpdateFallingFountains();  // 750
  void UpdateFountainWave();    // 751
  void UpdateRise();            // 760
  void UpdateFloat();           // 761
  void UpdateFade();            // 770
  void UpdateCentreStage();     // 771
  void UpdateRedeclaration();   // 796
  // The opponent lying after a lost round rises; true when it did (the
  // update ends).
  bool RaiseLyingOpponent();
  void SpiralBeams();
  void CurvingRings(int16_t ring);
  void NeedleBurst();
};
