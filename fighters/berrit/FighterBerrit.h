#pragma once
#include <array>
#include <cstdint>
#include <deque>
#include <memory>

#include "battle/fighter/Fighter.h"
#include "battle/story/StoryScene.h"

// Character 5's jumps, landing and dashes (FighterBerritMovement.cpp); its
// hit reactions and guards are the base's common ones, in its style.
struct MovementStyle;
extern const MovementStyle kBerritMovement;

// Character 5, who fights beside a companion: one object that floats behind
// it for the whole round, fires volleys for three of its moves, turns into a
// grey double that repeats its moves ten frames late, and in the story
// computer's cards becomes a fighter of its own. Its action state machine,
// move selection and computer opponents run on the shared services of the
// base; what lives here are its own tables and the fields its objects read
// and write.
class FighterBerrit : public Fighter {
 public:
  static constexpr int8_t kCharacterId = 5;
  // How many of its own frames the double runs behind it.
  static constexpr size_t kHistoryLength = 10;

  // The story's opponents by stage (1 to 10); the default data names them in
  // its dialogue and its records' card list.
  static constexpr std::array<uint8_t, 10> kStoryOpponents = {0, 1, 4, 2, 6, 8, 9, 9, 9, 9};

  // One frame of the fighter as the double replays it.
  struct PositionRecord {
    int16_t action = 0;
    int16_t frame = 0;
    float x = 0.0f;
    float y = 0.0f;
    int8_t facing = 1;
    int16_t hitsLeft = 0;
    bool operator==(const PositionRecord&) const = default;
  };

  FighterBerrit();

  // Virtual operations, in the order of the family's slots; MoveNeutral,
  // DrawOverlay and ReservedHook are the base's.
  void UpdateAction() override;                             // FighterBerrit.cpp
  void ResetForRound() override;                            // FighterBerrit.cpp
  std::unique_ptr<Projectile> CreateProjectile() override;  // FighterBerrit.cpp
  void SelectMove() override;                               // FighterBerritCommands.cpp
  void GenerateCpuInput() override;                         // FighterBerritCpu.cpp
  void GenerateStoryCpuInput() override;                    // FighterBerritCpu.cpp
  void RecogniseCommands() override;                        // FighterBerritCommands.cpp
  void ChooseStoryOpponent() override;                      // FighterBerritStory.cpp
  void SetUpStoryStage() override;                          // FighterBerritStory.cpp
  void RunStoryScene() override;                            // FighterBerritStory.cpp
  void DrawStoryOverlay(uint8_t stage) override;            // FighterBerritStory.cpp
  void UpdateAfterMove() override;                          // FighterBerrit.cpp

  // Own fields, cleared by the round reset unless said otherwise.
  // The story scene's step timer and title hold (cleared by the round
  // reset) and its overlay layers (kept).
  StoryScene storyScene;
  // Scratch counters of the running action (loop counts, a saved landing
  // speed); each action that uses them sets them as it starts.
  int16_t actionCounter = 0;
  int16_t actionCounter2 = 0;
  int16_t actionCounter3 = 0;
  // The story stage in which the companion last came out after the stage's
  // dialogue (0: none yet): the later rounds of that stage bring it out at
  // once, a new stage waits for its dialogue again.
  int16_t storyCompanionStage = 0;
  // Companions brought out this round: one, once the conditions allow.
  int16_t companionSpawns = 0;
  // Frames the double may still act (420 from cards 704 and 705; while it
  // acts, the spirit left), and whether the companion is in its double or
  // card states rather than plain.
  int16_t doubleTimer = 0;
  int16_t doubleActive = 0;
  // 0..60: how long the fighters have stood far apart.
  int16_t farTimer = 0;
  // The fighter's last frames, oldest first, as the double replays them.
  std::deque<PositionRecord> positionHistory;

 private:
  // Normal attacks (FighterBerritAttacks.cpp).
  void UpdateGroundAttack();   // 300..303, 307..310, 390..392
  void UpdateAirAttack();      // 304, 305
  void UpdateLeapingAttack();  // 393
  void UpdateDashSweep();      // 394, 395
  void UpdateShotAttack();     // 400, 402..414: the fans, waves and far B normals
  void UpdateThrust();         // 401
  void UpdateStallingAttack(); // 416

  // Special moves (FighterBerritSpecials.cpp).
  void UpdateAirborneSpecial();  // 500, 501, 504
  void UpdateChainStep();        // 502, 503
  void UpdateCounterStance();    // 505, 506
  void UpdateCounterStrike();    // 507, 508
  void UpdateGrab();             // 509, 510
  void UpdateThrow();            // 511, 512
  void UpdateLunge();            // 513
  void UpdateSpinner();          // 600, 601
  // The chain's next step when 214A arrives in its window; true then.
  bool FollowChain(int16_t first, int16_t last, int16_t next);

  // Skill cards (FighterBerritCards.cpp).
  void UpdateDashCard();    // 700, 701
  void UpdateBlastCard();   // 702, 703
  void UpdateDoubleCard();  // 704, 705
  void UpdateFlurry();      // 706
  void UpdateFlurryEnd();   // 707
  // The opening every card pays: freeze, gauge, sound and the card's flash.
  void OpenBerritCard(float dx, float dy);

  // The story computer's cards (FighterBerritStoryCards.cpp).
  void UpdateStoryStrike();    // 731
  void UpdateStoryLeap();      // 732
  void UpdateStoryRise();      // 733
  void UpdateStoryBlast();     // 743..746
  void UpdateStoryDash();      // 752, 760
  // The spark trail: one effect 62 every five updates that ask for it.
  void SparkTrail(float dx, float dy);
  // The dash's squash and stretch of frames 7 and 9.
  void SquashForDash();
  // 732 and 733: the entry clears the counters and stops; at frame 2 the
  // move sets off at 10 with a hit (true then).
  bool SetsOffAtFrame2();
  // A card's dash winding up (pivot behind) or under way (pivot in front).
  void WindUpDash();
  void LaunchDash(float speed);
};
