#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "battle/fighter/Fighter.h"
#include "battle/objects/PatternFile.h"
#include "engine/GameState.h"
#include "support/BattleFixture.h"

// A fighter class and a projectile class for the battle's tests: every
// virtual slot counts its calls and runs a hook the test sets (by default the
// fighter and its projectiles just step their animations), on a pattern table
// generated in memory.
namespace testsupport {

constexpr const char* kTestFighterKey = "tester";
constexpr const char* kTestFighterFileKey = "99";
constexpr int16_t kTestFighterImages = 8;

// Frames of the test pattern (PatternFileFrame of the ".pat" writer).
PatternFileFrame TestFrame(uint16_t duration, uint32_t stateFlags = 0);
// A frame that attacks: damage, a hit level, attack flags and an attack box in
// front of the anchor.
PatternFileFrame TestAttackFrame(uint16_t duration, uint16_t damage, uint32_t attackFlags, uint16_t hitLevel = 1);
// `count` frames of `duration` ticks each.
PatternFileAction TestAction(uint32_t number, int frames, uint16_t duration, uint32_t stateFlags = 0);

// The default actions, all frames with a body and a hurt box:
// - 0..10 free movement (0 stand: two frames of 5 ticks; 6..8 jumps with
//   STATE_AIRBORNE), standing and walking frames may guard and be cancelled;
// - 50..149 hit reactions of two frames of 6 ticks, 150..199 guards of two
//   frames of 4 ticks (180 and 181 among them);
// - 200..206 dashes and high jumps;
// - 300 a standing attack: 3 ticks, then 500 damage (level 1, standing guard
//   right) for 3 ticks, then 6 ticks of recovery; 301 the same low (crouching
//   guard right); 500 a special, 700 a card, each of 3 frames;
// - 800 a shot of two frames of 2 ticks, the first dealing 300; 801 one frame
//   of one tick; 802 three frames of one tick each;
// - 850 an action without frames. 400 and 900 are never defined.
std::vector<PatternFileAction> TestPatternActions();
// The ".pat" bytes of these actions (table size 1000).
std::vector<uint8_t> TestPatternFile(const std::vector<PatternFileAction>& actions = TestPatternActions());
// The table the game's reader makes of these actions.
PatternTable TestPatternTable(const std::vector<PatternFileAction>& actions = TestPatternActions());

class TestFighter;

class TestProjectile : public Projectile {
 public:
  explicit TestProjectile(Fighter* owner);
  // The owner's onProjectileUpdate, else one animation step.
  void Update() override;
  // The sprite's draws, counted.
  void Draw() override;
  void DrawScreen() override;
  void DrawShadow() override;

  int updates = 0;
  int draws = 0;
  int screenDraws = 0;
  int shadowDraws = 0;
};

class TestFighter : public Fighter {
 public:
  // Calls of each virtual slot the battle drives.
  struct Calls {
    int updateAction = 0;
    int createProjectile = 0;
    int moveNeutral = 0;
    int drawOverlay = 0;
    int selectMove = 0;
    int generateCpuInput = 0;
    int generateStoryCpuInput = 0;
    int recogniseCommands = 0;
    int chooseStoryOpponent = 0;
    int setUpStoryStage = 0;
    int runStoryScene = 0;
    int drawStoryOverlay = 0;
    int updateAfterMove = 0;
  };
  using Hook = std::function<void(TestFighter&)>;

  // With the default pattern table and the round reset run for `side`
  // (nothing is loaded from archives; LoadData still can be).
  explicit TestFighter(int8_t side = 0);

  void UpdateAction() override;
  std::unique_ptr<Projectile> CreateProjectile() override;
  void MoveNeutral() override;
  void DrawOverlay() override { ++calls.drawOverlay; }
  void SelectMove() override { Run(onSelectMove, calls.selectMove); }
  void GenerateCpuInput() override { Run(onGenerateCpuInput, calls.generateCpuInput); }
  void GenerateStoryCpuInput() override { Run(onGenerateStoryCpuInput, calls.generateStoryCpuInput); }
  void RecogniseCommands() override { Run(onRecogniseCommands, calls.recogniseCommands); }
  void ChooseStoryOpponent() override { Run(onChooseStoryOpponent, calls.chooseStoryOpponent); }
  void SetUpStoryStage() override { Run(onSetUpStoryStage, calls.setUpStoryStage); }
  void RunStoryScene() override { Run(onRunStoryScene, calls.runStoryScene); }
  void DrawStoryOverlay(uint8_t) override { ++calls.drawStoryOverlay; }
  void UpdateAfterMove() override { Run(onUpdateAfterMove, calls.updateAfterMove); }

  // The pattern table replaced by these actions; the round reset binds again.
  void UsePattern(const std::vector<PatternFileAction>& actions);

  Calls calls;
  Hook onUpdateAction;  // else one animation step
  Hook onMoveNeutral;   // else the base's
  Hook onSelectMove;
  Hook onGenerateCpuInput;
  Hook onGenerateStoryCpuInput;
  Hook onRecogniseCommands;
  Hook onChooseStoryOpponent;
  Hook onSetUpStoryStage;
  Hook onRunStoryScene;
  Hook onUpdateAfterMove;
  std::function<void(TestProjectile&)> onProjectileUpdate;
  bool makesProjectiles = true;  // false: CreateProjectile gives null

 private:
  void Run(const Hook& hook, int& count) {
    ++count;
    if (hook) hook(*this);
  }
};

// The battle statics at their start (and the game's generator seeded), and
// the game state the fighters read (mode, replay state, difficulty, story
// stage) set for the test and put back afterwards.
class FighterTestScope {
 public:
  explicit FighterTestScope(uint8_t mode = MODE_VS_PLAYER, uint8_t replayState = REPLAY_OFF,
                            uint8_t difficulty = DIFFICULTY_NORMAL, uint32_t seed = 1);
  ~FighterTestScope();
  FighterTestScope(const FighterTestScope&) = delete;
  FighterTestScope& operator=(const FighterTestScope&) = delete;

 private:
  BattleStaticsScope statics_;
  uint8_t mode_, replayState_, difficulty_, storyStage_;
};

// Two test fighters facing each other as the battle links them: player 1 at
// 480 facing right, player 2 at 800 facing left.
struct TestFighterPair {
  TestFighterPair();
  TestFighter p1{0};
  TestFighter p2{1};
};

}  // namespace testsupport
