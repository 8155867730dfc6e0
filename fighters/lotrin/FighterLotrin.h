#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "battle/fighter/Fighter.h"
#include "battle/story/StoryScene.h"

// Character 10's jumps, landing and dashes (FighterLotrinMovement.cpp); its
// hit reactions and guards are the base's common ones, in its style.
struct MovementStyle;
extern const MovementStyle kLotrinMovement;

// Character 10. Its action state machine, move selection, computer opponents
// and story run on the shared services of the base; what lives here are its
// own tables, the moves no other class has and the fields its objects read
// and write.
class FighterLotrin : public Fighter {
 public:
  static constexpr int8_t kCharacterId = 10;
  // The story's opponents by stage (1 to 10); the default data names them in
  // its dialogue.
  static constexpr std::array<uint8_t, 10> kStoryOpponents = {1, 3, 5, 2, 6, 8, 9, 9, 9, 9};

  FighterLotrin();

  // Virtual operations, in the order of the family's slots; MoveNeutral,
  // DrawOverlay and ReservedHook are the base's.
  void UpdateAction() override;                             // FighterLotrin.cpp
  void ResetForRound() override;                            // FighterLotrin.cpp
  std::unique_ptr<Projectile> CreateProjectile() override;  // FighterLotrin.cpp
  void SelectMove() override;                               // FighterLotrinCommands.cpp
  void GenerateCpuInput() override;                         // FighterLotrinCpu.cpp
  void GenerateStoryCpuInput() override;                    // FighterLotrinCpu.cpp
  void RecogniseCommands() override;                        // FighterLotrinCommands.cpp
  void ChooseStoryOpponent() override;                      // FighterLotrinStory.cpp
  void SetUpStoryStage() override;                          // FighterLotrinStory.cpp
  void RunStoryScene() override;                            // FighterLotrinStory.cpp
  void DrawStoryOverlay(uint8_t stage) override;            // FighterLotrinStory.cpp
  void UpdateAfterMove() override;                          // FighterLotrin.cpp

  // Its own fields; the round reset clears them unless said otherwise.
  // Counters of the running action, whatever it makes of them: repeats, a
  // landing speed times 100 carried into the bounce, the roll chosen.
  int16_t actionCounter0 = 0;
  int16_t actionCounter1 = 0;
  // Set while its guard flash is out; the flash clears it once the guard is
  // over.
  int16_t guardEffectActive = 0;
  // Its story scenes: the step timer and caption hold go with the round, the
  // overlay layers stay.
  StoryScene storyScene;

 private:
  // Normal attacks (FighterLotrinAttacks.cpp).
  void UpdateCloseAttack();  // 300, 303, 304, 308, 309, 320
  void UpdateLunge();        // 301, 321, 391
  void UpdateStepKick();     // 307, 323
  void UpdateRush();         // 310
  void UpdateChainStrike();  // 322, 324..326
  void UpdateAirAttack();    // 305, 306
  void UpdateDashStrike();   // 390, 392, 393
  void UpdateShot();         // 400, 402, 404, 408, 412, 416
  void UpdateFan();          // 406, 407, 410, 411
  void UpdateHopShot();      // 414
  // Special moves (FighterLotrinSpecials.cpp).
  void UpdateTrailRush();    // 500, 501
  void UpdatePillarBlast();  // 506, 507
  void UpdateRisingRush();   // 508, 509
  void UpdateGroundBlast();  // 602, 603
  // Cards (FighterLotrinCards.cpp).
  void UpdateRisingCard();     // 700, 701
  void UpdateChargeCard();     // 702, 703
  void UpdateGrabCard();       // 704, 706
  void UpdateGrabFollowUp();   // 707
  void UpdateStoryDeclaration();  // 796

  // The shared effects its moves put out: the burst and the dust.
  static constexpr int16_t kEffectBurst = 127;
  static constexpr int16_t kEffectDust = 129;

  // Terms the cases share.
  // The before-advance half of a lunge of `length` at `frame`: the speed it
  // gained in the update that stepped into the frame is taken back.
  void LungeBefore(int16_t frame, float length);
  // Its after-advance half: `length` more speed for the update that stepped
  // into `frame`.
  void LungeAfter(int16_t frame, float length);
  // The air landing of the attacks: into 10 at the ground, keeping the
  // sideways speed; true then.
  bool AirAttackLanded();
  // Seven shots 811..817 from (dx, y + dy), each on its angle from `first`
  // down by `step`, at 13, with the fan's spirit.
  void FireFan(float dx, float dy, float first, float step);
  // A trail puff 818..824 at (atX, atY), its kind drawn last, after the
  // chance and the offsets that placed it.
  void TrailPuff(float atX, float atY);
  // The burst at its feet, facing on, and the dust behind it.
  void BurstBothWays();
  // `effect` thrown up on the ground ahead of it, 100 ahead facing back and
  // 40 ahead facing on.
  void KickUpAhead(int16_t effect);
  // The story computer's card objects after its declaration.
  void ReleaseStoryCardObjects();
};
