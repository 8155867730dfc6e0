/*
 * Copies a match's set-up between the game-state globals and the replay recorder's header and
 * match record. Each side's six select values are gathered as pointers in one fixed order, so one
 * copy loop serves both directions. FillReplayHeader copies game values into the replay while
 * recording. ApplyReplayHeader reads the header and one match, then copies the other way and sets
 * the mode. Side A lives in the header and side B in the match record, so each recorded match can
 * carry its own opponent.
 */
#include "battle/replay/ReplayGameState.h"

#include <array>
#include <cstdint>

#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "engine/GameState.h"

namespace {

// A side's fields in the order the replay stores them: character, choice 1,
// choice 2, palette, auto-guard, damage index. Story keeps the first four.
using SideFields = std::array<uint8_t*, 6>;
constexpr int kAllFields = 6;
// Story copies only character, the two choices and palette; auto-guard and damage index are left
// as they are.
constexpr int kStoryFields = 4;

// Pointers into the global per-side arrays, so `side` must be 0 or 1.
SideFields GameSide(int side) {
  return {&g_selectedCharacter[side], &g_selectChoice1[side], &g_selectChoice2[side],
          &g_palette[side],           &g_autoGuard[side],     &g_damageScaleIndex[side]};
}
SideFields SideA(ReplayHeader& h) {
  return {&h.characterA, &h.choice1A, &h.choice2A, &h.paletteA, &h.autoGuardA, &h.damageIndexA};
}
SideFields SideB(ReplayMatch& m) {
  return {&m.characterB, &m.choice1B, &m.choice2B, &m.paletteB, &m.autoGuardB, &m.damageIndexB};
}

// Copies the first `count` fields in the fixed order; with kStoryFields (4) that is character
// through palette.
void CopySide(const SideFields& to, const SideFields& from, int count = kAllFields) {
  for (int i = 0; i < count; ++i) *to[i] = *from[i];
}

}  // namespace

void FillReplayHeader() {
  ReplayHeader& h = g_replayRecorder.header;
  ReplayMatch& m = g_replayRecorder.match;
  switch (g_gameMode) {
    case MODE_VS_CPU: {
      // Any nonzero human side becomes index 1. With human side 1, side A takes the game's side 1
      // and side B takes side 0; the header keeps the raw g_humanSide.
      const int human = g_humanSide != 0 ? 1 : 0;
      h.kind = kReplayKindVersus;
      h.humanSide = g_humanSide;
      CopySide(SideA(h), GameSide(human));
      CopySide(SideB(m), GameSide(1 - human));
      m.stage = g_stageId;
      break;
    }
    case MODE_VS_PLAYER:
      h.kind = kReplayKindVersus;
      CopySide(SideA(h), GameSide(0));
      CopySide(SideB(m), GameSide(1));
      h.humanSide = kReplayNoHumanSide;
      m.stage = g_stageId;
      break;
    case MODE_ARCADE:
      // The difficulty is stored as an offset from the arcade kind; ApplyReplayHeader subtracts
      // the same base to get it back.
      h.kind = static_cast<uint8_t>(kReplayKindArcade + g_difficulty);
      h.humanSide = 0;
      CopySide(SideA(h), GameSide(0));
      CopySide(SideB(m), GameSide(1));
      m.playerScore = g_player1->score;
      m.stage = g_stageId;
      break;
    case MODE_STORY:
      h.kind = static_cast<uint8_t>(kReplayKindStory + g_difficulty);
      // Story keeps only four fields per side, matching the story branch of ApplyReplayHeader.
      CopySide(SideA(h), GameSide(0), kStoryFields);
      CopySide(SideB(m), GameSide(1), kStoryFields);
      h.humanSide = kReplayNoHumanSide;
      m.playerLife = g_player1->health;
      m.storyLives = g_storyLives;
      m.playerScore = g_player1->score;
      // Story records g_storyStage rather than g_stageId.
      m.stage = g_storyStage;
      break;
    // Any other mode leaves the header and match record untouched.
    default:
      break;
  }
}

bool ApplyReplayHeader() {
  ReplayRecorder& recorder = g_replayRecorder;
  if (!recorder.ReadHeader()) return false;
  ReplayHeader& h = recorder.header;
  const bool versus = h.kind == kReplayKindVersus;
  // A versus replay always reads match 0. Other kinds read match g_replayMatchIndex - 1, and the
  // index is raised after each load. Starting at 1, the first call reads match 0 and leaves the
  // index at 2.
  if (!recorder.ReadMatch(versus ? 0 : g_replayMatchIndex - 1)) return false;
  ReplayMatch& m = recorder.match;

  // The story test comes before the arcade and versus tests. Only side 0 is restored here.
  if (IsStoryKind(h.kind)) {
    // Side 1 is the story's own choice of opponent.
    g_humanSide = 0;
    ++g_replayMatchIndex;
    g_gameMode = MODE_STORY;
    g_difficulty = static_cast<uint8_t>(h.kind - kReplayKindStory);
    CopySide(GameSide(0), SideA(h), kStoryFields);
    g_storyStage = m.stage;
    g_storyLives = m.storyLives;
  } else if (IsArcadeKind(h.kind)) {
    // The stage number is the match index before it is raised. With index 3, g_storyStage becomes
    // 3 and match 2 is the one read.
    g_storyStage = static_cast<uint8_t>(g_replayMatchIndex);
    ++g_replayMatchIndex;
    g_difficulty = static_cast<uint8_t>(h.kind - kReplayKindArcade);
    g_gameMode = MODE_ARCADE;
    g_humanSide = 0;
    CopySide(GameSide(0), SideA(h));
    CopySide(GameSide(1), SideB(m));
    g_stageId = m.stage;
  } else if (h.humanSide == kReplayNoHumanSide) {
    g_gameMode = MODE_VS_PLAYER;
    CopySide(GameSide(0), SideA(h));
    CopySide(GameSide(1), SideB(m));
    g_stageId = m.stage;
  } else {
    g_gameMode = MODE_VS_CPU;
    g_humanSide = h.humanSide;
    // Side A goes back to the recorded human side and side B to the other one.
    CopySide(GameSide(h.humanSide), SideA(h));
    CopySide(GameSide(1 - h.humanSide), SideB(m));
    g_stageId = m.stage;
  }
  return true;
}
