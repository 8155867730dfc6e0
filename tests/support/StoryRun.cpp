#include "support/StoryRun.h"

#include "battle/fighter/Fighter.h"
#include "battle/scene/MatchSetUp.h"
#include "engine/GameState.h"
#include "frontend/EndingScene.h"
#include "platform/Input.h"
#include "support/DefaultDataGame.h"
#include "support/FrontEndSceneFixture.h"

namespace testsupport {

namespace {

constexpr int kStageFrames = 40000;
constexpr int kLinePace = 8;

bool ReadsLine(int frame) { return frame % kLinePace == 0; }

void Weigh(float strength) {
  g_player1->playerDamageScale = strength;
  g_player2->playerDamageScale = 1.0f / strength;
}

}  // namespace

MatchDriver::Keys StoryPlayerKeys(const BattleScene& battle, int frame) {
  if (battle.phase == BATTLE_PHASE_STORY_DIALOGUE) return ReadsLine(frame) ? MatchDriver::Keys{P1_A} : MatchDriver::Keys{};
  if (battle.phase != BATTLE_PHASE_FIGHT) return {};
  // Presses come on frames of their own, so each is a fresh one.
  const FightKeys& k = kFightKeys[0];
  if (frame % 24 == 0) return {k.c};
  if (frame % 8 == 0) return {k.forward, k.a};
  return {k.forward};
}

std::optional<StoryStagePlayed> PlayStoryStage(float strength) {
  if (!DefaultDataGame::SetUpMatch()) return std::nullopt;
  Weigh(strength);
  StoryStagePlayed played;
  played.stage = g_storyStage;
  played.opponent = g_selectedCharacter[1];
  played.ground = g_stageId;
  played.rounds = g_player2->roundsLeft;
  played.outcome = PlayMatch(StoryPlayerKeys, kStageFrames);
  played.nextStage = g_player1->storyStage;
  return played;
}

SceneCode PlayStoryEnding(int maxFrames) {
  // The loading scene's set-up: player 1 kept, at the stage its run reached.
  if (!LoadCharacter()) return 0;
  // The driver brings the keyboard; the scene is the ending's own.
  const MatchDriver input;
  ControllerAssignment keys = TestKeyAssignment(0);
  g_player1->BindController(&keys);
  EndingScene ending;
  SceneCode code = 0;
  for (int frame = 0; frame < maxFrames && code == 0; ++frame) {
    platform::TestReleaseAllKeys();
    if (ReadsLine(frame)) platform::TestSetKey(P1_A, true);
    if (const SceneCode next = ending.Update(); next != SCENE_ENDING) code = next;
  }
  g_player1->BindController(&g_controllerAssignment[0]);
  return code;
}

std::optional<MatchOutcome> PlayBackStoryStage(const char* path, int index, uint32_t seed, float strength) {
  return PlayBackReplayFile(path, seed, kStageFrames, index, [strength] { Weigh(strength); });
}

std::vector<BattleDigest> FightFrames(const std::vector<BattleDigest>& digests) {
  std::vector<BattleDigest> fight;
  for (BattleDigest digest : digests) {
    if (digest.phase == BATTLE_PHASE_STORY_DIALOGUE) continue;
    digest.hash = 0;
    digest.frameCounter = 0;
    fight.push_back(digest);
  }
  return fight;
}

}  // namespace testsupport
