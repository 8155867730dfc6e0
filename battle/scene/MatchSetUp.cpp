#include "battle/scene/MatchSetUp.h"

#include <cstdint>
#include <cstdio>
#include <memory>

#include "battle/BattleScoreRecord.h"
#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/fighter/FighterFactory.h"
#include "battle/replay/ReplayGameState.h"
#include "battle/stages/StageCatalogue.h"
#include "engine/GameState.h"
#include "engine/Log.h"
#include "engine/Random.h"
#include "engine/sound/Bgm.h"

namespace {

// playerDamageScale by g_damageScaleIndex; other indices leave the factor.
constexpr float kDamageFactors[] = {0.5f, 0.75f, 1.0f, 1.5f, 2.0f};
constexpr int kDamageFactorCount = sizeof kDamageFactors / sizeof kDamageFactors[0];

// The arcade ladder: characters 0..5 in a random order, then these in order.
constexpr int kShuffledOpponents = 6;
constexpr uint8_t kLateOpponents[] = {6, 7, 8, 9};
// Character 6 plays on the second set of stages (ids + 10) of the first six.
constexpr uint8_t kSecondSetCharacter = 6;
constexpr uint8_t kSecondSetOffset = 10;
constexpr int kSecondSetChance = 0x4000;

// A story run begins at stage 1, or at 8 and beyond.
constexpr uint8_t kFirstLateStoryStage = 8;
constexpr int8_t kStoryLives = 2;
constexpr int8_t kStoryContinues = 3;
constexpr int kLastRanking = 9;

// Without a record (the battle's own tests) nothing is recorded and every
// character is open.
struct NoScoreRecord : BattleScoreRecord {};

BattleScoreRecord& ScoreRecord() {
  static NoScoreRecord none;
  return g_battleScoreRecord ? *g_battleScoreRecord : none;
}

Fighter*& PlayerOf(int side) { return side == 0 ? g_player1 : g_player2; }

// A refused step ends its lines in the log with the reason, so that the log
// does not stop at the step's name as though the game had died there.
bool Refuse(const char* reason) {
  WriteLog("...refused: ");
  WriteLog(reason);
  WriteLog("\r\n");
  return false;
}

bool Refuse(const char* reason, int value) {
  char line[80];
  std::snprintf(line, sizeof line, "%s %d", reason, value);
  return Refuse(line);
}

bool IsOnePlayerRun() { return g_gameMode == MODE_STORY || g_gameMode == MODE_ARCADE; }

void SetFullLife(Fighter& fighter) { fighter.health = fighter.recoverableHealth = Fighter::kFullHealth; }

// Only characters the record opens and the program has enter the ladder, one
// after another.
void BuildArcadeLadder() {
  uint8_t order[kShuffledOpponents + sizeof kLateOpponents];
  bool placed[kShuffledOpponents] = {};
  for (int place = 0; place < kShuffledOpponents; ++place) {
    int character = 0;
    do {
      character = Rand() % kShuffledOpponents;
    } while (placed[character]);
    placed[character] = true;
    order[place] = static_cast<uint8_t>(character);
  }
  for (size_t i = 0; i < sizeof kLateOpponents; ++i) order[kShuffledOpponents + i] = kLateOpponents[i];
  g_arcadeStageCount = 0;
  for (uint8_t character : order)
    if (ScoreRecord().CharacterUnlocked(character) && IsFighterBuilt(character))
      g_arcadeOrder[g_arcadeStageCount++] = character;
}

// The next rung: its opponent, stage, palette and choices. False when the
// ladder holds no further opponent.
bool SetUpArcadeStage() {
  ++g_storyStage;
  if (g_storyStage == 1) BuildArcadeLadder();
  if (g_storyStage > g_arcadeStageCount) return false;
  const uint8_t opponent = g_arcadeOrder[g_storyStage - 1];
  g_selectedCharacter[1] = opponent;
  g_stageId = opponent;
  if (opponent < kShuffledOpponents) {
    const bool secondSet = Rand() < kSecondSetChance;
    if (secondSet || g_selectedCharacter[0] == kSecondSetCharacter) g_stageId += kSecondSetOffset;
  }
  g_palette[1] = g_selectedCharacter[0] == g_selectedCharacter[1] ? static_cast<uint8_t>(1 - g_palette[0]) : 0;
  g_selectChoice1[1] = static_cast<uint8_t>(Rand() % 3);
  g_selectChoice2[1] = static_cast<uint8_t>(Rand() % 3);
  return true;
}

void SetUpNewFighter(Fighter& fighter, int side) {
  fighter.side = static_cast<int8_t>(side);
  fighter.palette = static_cast<int8_t>(g_palette[side]);
  fighter.selectChoice1 = g_selectChoice1[side];
  fighter.selectChoice2 = g_selectChoice2[side];
  fighter.LoadData();
  fighter.BindController(&g_controllerAssignment[side]);
  // The game's own opponents play without handicap; on easy they guard alone.
  if (g_gameMode == MODE_STORY || (g_gameMode == MODE_ARCADE && side == 1)) {
    fighter.playerDamageScale = 1.0f;
    fighter.autoGuard = g_difficulty == DIFFICULTY_EASY ? 1 : 0;
  } else {
    if (g_damageScaleIndex[side] < kDamageFactorCount) fighter.playerDamageScale = kDamageFactors[g_damageScaleIndex[side]];
    fighter.autoGuard = g_autoGuard[side];
  }
}

// Player 1's stage of the story, then its choice of opponent for side 1. A
// playback keeps the stage of its match record, so that a run started at a
// chosen stage replays at that stage.
void ChooseStoryStage(Fighter& player) {
  g_storyStartedMidway = 0;
  if (g_replayState == REPLAY_PLAYBACK) {
    player.storyStage = static_cast<int8_t>(g_storyStage);
  } else {
    if (g_storyStartStage != 0) {
      g_storyStartedMidway = 1;
      g_storyContinues = 0;
      g_storyLives = kStoryLives;
      player.storyStage = static_cast<int8_t>(g_storyStartStage);
      g_storyStartStage = 0;
      player.score = 0;
      SetFullLife(player);
    }
    g_storyStage = static_cast<uint8_t>(player.storyStage);
  }
  player.ChooseStoryOpponent();
  g_selectedCharacter[1] = static_cast<uint8_t>(player.storyOpponent);
}

// Story and arcade keep player 1's fighter, with its score, lives and state,
// from stage to stage. False when the side's class is not in the program.
bool SetUpSide(int side) {
  Fighter*& player = PlayerOf(side);
  if (side != 0 || !IsOnePlayerRun() || !player) {
    delete player;
    player = nullptr;
    std::unique_ptr<Fighter> made = CreateFighter(g_selectedCharacter[side]);
    if (!made) return Refuse("no fighter class for character", g_selectedCharacter[side]);
    player = made.release();
    SetUpNewFighter(*player, side);
  }
  if (side == 0 && g_gameMode == MODE_STORY) ChooseStoryStage(*player);
  player->ResetForRound();
  return true;
}

void SetComputerSides(Fighter& p1, Fighter& p2) {
  switch (g_gameMode) {
    case MODE_PRACTICE:
    case MODE_VS_CPU:
    case MODE_STORY:
    case MODE_ARCADE:
      p1.isCpu = g_humanSide != 0 ? 1 : 0;
      p2.isCpu = g_humanSide == 0 ? 1 : 0;
      break;
    case MODE_DEMO:
      p1.isCpu = p2.isCpu = 1;
      break;
    default:
      p1.isCpu = p2.isCpu = 0;
      break;
  }
}

void SetUpStoryMatch(Fighter& p1, Fighter& p2) {
  const bool playback = g_replayState == REPLAY_PLAYBACK;
  BattleScoreRecord& record = ScoreRecord();
  g_screenFadeAlpha = 0;
  p1.SetUpStoryStage();
  p1.LoadStagePicture();
  // The opponent enters with the life of its first card.
  p2.health = p2.recoverableHealth = p2.cardLife[p2.roundsLeft];
  if (g_storyStage == 1 || g_storyStage >= kFirstLateStoryStage || g_storyStartedMidway != 0) {
    g_storyContinues = g_storyStartedMidway != 0 ? 0 : kStoryContinues;
    g_storyLives = kStoryLives;
    record.SelectBlock(static_cast<int8_t>(g_selectedCharacter[0]), static_cast<int8_t>(g_difficulty));
    p1.score = 0;
    g_highScore = static_cast<int32_t>(record.RankingScore(0));
    g_rankingThreshold = static_cast<int32_t>(record.RankingScore(kLastRanking));
    if (!playback) record.CountPlay();
    SetFullLife(p1);
  }
  g_maxCombo = 0;
  g_cardTimeLeftTotal = 0;
  g_cardTimeLimitTotal = 0;
  for (int j = 1; j <= p2.roundsLeft && j < Fighter::kStoryCardEntries; ++j) g_cardTimeLimitTotal += p2.cardTimeStart[j];
  if (playback) {
    g_highScore = g_rankingThreshold = 0;
    p1.health = p1.recoverableHealth = g_replayRecorder.match.playerLife;
    p1.score = g_replayRecorder.match.playerScore;
  } else {
    record.RecordStageReached(static_cast<int8_t>(g_storyStage));
    record.Save();
  }
}

bool SetUpFighters() {
  if (g_replayState == REPLAY_PLAYBACK) {
    if (!ApplyReplayHeader()) return Refuse("not a valid replay file");
  } else if (g_gameMode == MODE_ARCADE) {
    if (!SetUpArcadeStage()) return Refuse("no opponent left on the arcade ladder at stage", g_storyStage);
  }
  for (int side = 0; side < 2; ++side)
    if (!SetUpSide(side)) return false;

  Fighter& p1 = *g_player1;
  Fighter& p2 = *g_player2;
  SetComputerSides(p1, p2);
  p1.SetOpponent(&p2);
  p2.SetOpponent(&p1);
  Camera::Bind(&p1.x, &p1.y, &p2.x, &p2.y);

  if (g_gameMode == MODE_STORY) {
    SetUpStoryMatch(p1, p2);
  } else {
    p1.score = p2.score = 0;
    g_highScore = g_rankingThreshold = 0;
    g_screenFadeAlpha = 0;
    SetFullLife(p1);
    SetFullLife(p2);
  }
  g_effectManager.Clear();
  if (g_replayState == REPLAY_RECORD) FillReplayHeader();
  return true;
}

}  // namespace

bool LoadCharacter() {
  WriteLog("LoadCharacter...\r\n");
  if (!SetUpFighters()) return false;
  WriteLog("...OK\r\n");
  return true;
}

bool LoadStage() {
  WriteLog("LoadStage...\r\n");
  DeleteStageBackground();
  g_stageBackground = CreateStageBackground(g_stageId).release();
  if (!g_stageBackground) return Refuse("no background for stage", g_stageId);
  // The story chooses its own music.
  if (g_gameMode != MODE_STORY) LoadBgm(g_stageId);
  if (g_replayState != REPLAY_PLAYBACK && g_replayState != REPLAY_PLAYBACK_HELD)
    ScoreRecord().MarkStageSeen(g_stageId);
  WriteLog("...OK\r\n");
  return true;
}

void DeleteFighters() {
  delete g_player1;
  g_player1 = nullptr;
  delete g_player2;
  g_player2 = nullptr;
}

void DeleteStageBackground() {
  delete g_stageBackground;
  g_stageBackground = nullptr;
}
