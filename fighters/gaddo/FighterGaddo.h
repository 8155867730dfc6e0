#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "battle/fighter/Fighter.h"
#include "battle/story/StoryScene.h"

// Character 9's jumps, landing and air dashes (FighterGaddoMovement.cpp); his
// hit reactions and guards are the base's common ones, in his style.
struct MovementStyle;
extern const MovementStyle kGaddoMovement;

// Character 9. His action state machine, move selection and computer
// opponents run on the shared services of the base; what lives here are his
// own tables, the moves no other class has, and the fields his objects read
// and write.
class FighterGaddo : public Fighter {
 public:
  static constexpr int8_t kCharacterId = 9;

  // The story's opponents by stage (1 to 10); the default data names them in
  // its dialogue.
  static constexpr std::array<uint8_t, 10> kStoryOpponents = {2, 3, 5, 4, 1, 6, 0, 0, 0, 0};

  FighterGaddo();

  // Virtual operations, in the order of the family's slots; MoveNeutral,
  // DrawOverlay and ReservedHook are the base's.
  void UpdateAction() override;                             // FighterGaddo.cpp
  void ResetForRound() override;                            // FighterGaddo.cpp
  std::unique_ptr<Projectile> CreateProjectile() override;  // FighterGaddo.cpp
  void SelectMove() override;                               // FighterGaddoCommands.cpp
  void GenerateCpuInput() override;                         // FighterGaddoCpu.cpp
  void GenerateStoryCpuInput() override;                    // FighterGaddoCpu.cpp
  void RecogniseCommands() override;                        // FighterGaddoCommands.cpp
  void ChooseStoryOpponent() override;                      // FighterGaddoStory.cpp
  void SetUpStoryStage() override;                          // FighterGaddoStory.cpp
  void RunStoryScene() override;                            // FighterGaddoStory.cpp
  void DrawStoryOverlay(uint8_t stage) override;            // FighterGaddoStory.cpp
  void UpdateAfterMove() override;                          // FighterGaddo.cpp

  // Own fields, cleared by the round reset unless said otherwise.
  // Scratch counters of the running action; each action gives them its own
  // meaning (the first two are the ones the shared reactions use).
  int16_t actionCounter0 = 0;
  int16_t actionCounter1 = 0;
  int16_t actionCounter2 = 0;
  int16_t actionCounter3 = 0;  // 790..793: the spiral's aim in degrees
  int16_t actionCounter4 = 0;
  // Frames left of the spirit drain the launch cards put on the opponent.
  int16_t drainTimer = 0;
  // Set while the giant form lasts; its spirit burns while it is.
  int16_t spiritBurn = 0;
  // The point the debris whirl gathers at, moved by its thrown point.
  int16_t targetX = 0;
  int16_t targetY = 0;
  // The story scene's step timer and title hold (cleared by the round reset)
  // and its overlay layers (kept).
  StoryScene storyScene;

 private:
  // Movement (FighterGaddoMovement.cpp): the run forward and back, which
  // carries its own speed from its first frame.
  void UpdateRun();  // 200, 201

  // Normal attacks (FighterGaddoAttacks.cpp).
  void UpdateGroundAttack();  // 300..303, 308, 390, 392, 393
  void UpdateLowLunge();      // 394, 395
  void UpdateJumpAttack();    // 304..306
  void UpdateStamp();         // 307
  void UpdateHopAttack();     // 309, 310
  void UpdateBodyFlight();    // 391
  void UpdateSpiritShot();    // 400..416
  void FireSpiritShot();
  // Frame events of the simple ground attacks that do more than sound.
  void ThrowClaw();      // 301
  void StrikeGround();   // 302
  void Lunge();          // 303
  void SecondHit();      // 390

  // Special moves (FighterGaddoSpecials.cpp).
  void UpdateThrow();          // 500, 501
  void UpdateDive();           // 502, 503
  void UpdateScatterShot();    // 600, 601
  void UpdateGroundBurst();    // 602, 603

  // The player's cards (FighterGaddoCards.cpp).
  void UpdateWhirlCard();      // 700, 720, 771
  void UpdateMissLanding();    // 701, 721, 772
  void UpdateLaunchCard();     // 702, 722
  void UpdateLaunchFollowUp(); // 703, 723
  void UpdateGiantRise();      // 704, 724
  void UpdateGiantStand();     // 705, 725
  void UpdateGiantWalk();      // 706, 726
  void UpdateGiantJump();      // 707, 727
  void UpdateGiantAttack();    // 708..710, 728..730
  void UpdateGiantAirAttack(); // 711, 731
  void UpdateGiantDive();      // 712, 732
  void UpdateGiantEnd();       // 713, 733
  // The giant form's buttons, then up: true when an action started.
  bool GiantButtonsOrJump();
  void GiantBackToStand();
  // The whirl's debris: one piece of `projectile` from a side every eight
  // updates, while fewer than `limit` have come.
  void WhirlDebris(int16_t projectile, int16_t limit);

  // The story computer's cards (FighterGaddoStoryCards.cpp).
  void UpdateGiantLeap();      // 740
  void UpdateStomp();          // 741
  void UpdateVanishVolley();   // 751
  void UpdateZigZag();         // 752
  void UpdateSingleShot();     // 761
  void UpdateDebrisWhirl();    // 774
  void UpdatePillars();        // 780
  void UpdateLastDeclaration();  // 797
  void UpdateBarrage();        // 790..793
  // An opponent lying in its knock-out gets up at once; true when it did.
  bool PullOpponentUp();
  // A puff within `spread` of the fighter's middle, on half the updates.
  void Sparkle(int spread);
  void BarrageRing();
  void BarrageHeavyShot();
  void BarrageSpiral();
};
