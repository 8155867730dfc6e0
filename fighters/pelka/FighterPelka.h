#pragma once
#include <array>
#include <cstdint>
#include <memory>

#include "battle/fighter/Fighter.h"
#include "battle/story/StoryScene.h"
#include "engine/graphics/ScreenVertex.h"

// Character 1's jumps, landing and dashes (FighterPelkaMovement.cpp); her
// hit reactions and guards are the base's common ones, in her style.
struct MovementStyle;
extern const MovementStyle kPelkaMovement;

// Character 1. Its action state machine, move selection and computer
// opponents run on the shared services of the base; what lives here are its
// own tables, the moves no other class has, and the fields its objects read
// and write.
class FighterPelka : public Fighter {
 public:
  static constexpr int8_t kCharacterId = 1;
  // One ring of the overlay: 37 columns of an inner and an outer vertex, the
  // last column closing the band on the first.
  static constexpr int kRingColumns = 37;
  static constexpr int kRingVertices = kRingColumns * 2;

  // The story's opponents by stage (1 to 10); the default data names them in
  // its dialogue and her records' card list.
  static constexpr std::array<uint8_t, 10> kStoryOpponents = {3, 2, 4, 6, 0, 8, 9, 9, 9, 9};

  FighterPelka();

  // Virtual operations, in the order of the family's slots; MoveNeutral and
  // ReservedHook are the base's.
  void UpdateAction() override;                  // FighterPelka.cpp
  void ResetForRound() override;                 // FighterPelka.cpp
  std::unique_ptr<Projectile> CreateProjectile() override;  // FighterPelka.cpp
  void DrawOverlay() override;                   // FighterPelka.cpp: the rings
  void SelectMove() override;                    // FighterPelkaCommands.cpp
  void GenerateCpuInput() override;              // FighterPelkaCpu.cpp
  void GenerateStoryCpuInput() override;         // FighterPelkaCpu.cpp
  void RecogniseCommands() override;             // FighterPelkaCommands.cpp
  void ChooseStoryOpponent() override;           // FighterPelkaStory.cpp
  void SetUpStoryStage() override;               // FighterPelkaStory.cpp
  void RunStoryScene() override;                 // FighterPelkaStory.cpp
  void DrawStoryOverlay(uint8_t stage) override;  // FighterPelkaStory.cpp
  void UpdateAfterMove() override;               // FighterPelka.cpp

  // Own fields, cleared by the round reset unless said otherwise.
  // The story scene's step timer and caption hold (cleared by the round
  // reset) and its overlay layers' positions, fades and alphas (kept).
  StoryScene storyScene;
  // Scratch values of the running action; each action gives them its own
  // meaning (work1 and work2 are the counters the shared reactions use).
  int16_t work1 = 0;
  int16_t work2 = 0;
  int16_t work3 = 0;
  int16_t work4 = 0;
  int16_t work5 = 0;
  // Set once the guard effect of the running guard is out; the effect clears
  // it when the guard ends.
  int16_t guardEffectShown = 0;
  // The orbiting options: their centre, orbit angle (degrees), behaviour,
  // how many live, the cards' launch count, shots fired, and where each is.
  int16_t optionCentreX = 0;
  int16_t optionCentreY = 0;
  int16_t optionAngle = 0;
  int16_t optionMode = 0;
  int16_t optionsAlive = 0;
  int16_t optionLaunchIndex = 0;
  int16_t optionShots = 0;
  std::array<int16_t, 6> optionX = {};
  std::array<int16_t, 6> optionY = {};
  // 0..60: how long the fighters have stood far apart.
  int16_t distanceTimer = 0;
  // The ring overlay, switched on and placed by the charge-ring objects of
  // two cards; y is the height above the ground.
  uint8_t ringOn = 0;
  float ringX = 0.0f;
  float ringY = 0.0f;
  float ringScale = 0.0f;
  int8_t ringFacing = 0;
  // One ring's band, rebuilt for every ring drawn; only its colours,
  // reciprocal w and texture coordinates are kept from the round reset.
  std::array<ScreenVertex, kRingVertices> ringStrip = {};

 private:
  // The ring overlay's band of ring r (1..8) in ringStrip.
  void BuildRing(int r);

  // Normal attacks and special moves
  // (FighterPelkaAttacks.cpp, FighterPelkaSpecials.cpp).
  void UpdateCloseAttack();   // 300..303, 308, 309
  void UpdateAirAttack();     // 304, 305
  void UpdateHop();           // 307, 393
  void UpdateGroundRush();    // 310, 390..392
  void UpdateSpiritShot();    // 400..417
  void UpdateRisingAttack();  // 500, 501
  void UpdateForwardRush();   // 522..525
  void UpdateRushFinisher();  // 526
  void UpdateLobbedShot();    // 624, 625
  // The rising attack's sparks: one synced draw every update, three and a
  // spark now and then in frames 4 to 7.
  void SpillRisingSparks();

  // Skill cards (FighterPelkaCards.cpp): the player's cards and the options'
  // orders, then the story computer's cards.
  void UpdateBeamCard();          // 700, 712
  void UpdateHeldBeam();          // 701, 713
  void UpdateRushCard();          // 703
  void UpdateChargeFromBehind();  // 704
  void UpdateOptionCard();        // 705..708, 714, 715
  void UpdateStoryRush();         // 731
  void UpdateStoryBursts();       // 741..743
  void UpdateStoryCannon();       // 751, 752
  void UpdateStoryLeap();         // 754
  void UpdateStoryAscent();       // 760
  void UpdateStoryRain();         // 761
  void UpdateStoryDescent();      // 762
  // This update's step moved into one of frames first..last.
  bool EnteredFrames(int16_t first, int16_t last) const;
  void FireBulletRing(float dx, float dy, int16_t spread);

  // Story

  // Computer opponent
};
