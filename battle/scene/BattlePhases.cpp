/*
 * Drives the battle's phases. CheckKo is called during the fight and turns a knockout into a
 * round-end, KO or story phase, setting phase and phaseTimer together. UpdatePhase then plays each
 * phase out against phaseTimer, which it lowers by one at the end of every call, so each
 * "phaseTimer == n" test fires once. A nonzero SceneCode returned from UpdatePhase leaves the
 * battle. Replay recording and playback, the story opponent's skill cards and the score record are
 * read and written along the way, and UpdateCardDim animates the card panels that Render draws.
 */
#include <algorithm>
#include <cstdint>

#include "battle/BattleScoreRecord.h"
#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/replay/ReplayRecorder.h"
#include "battle/scene/BattleScene.h"
#include "battle/story/WinQuote.h"
#include "engine/GameState.h"
#include "engine/graphics/ScreenSnapshot.h"
#include "engine/sound/Bgm.h"
#include "engine/text/MessageWindow.h"

namespace {

// UpdatePhase returns this to stay in the battle; every other code leaves it.
constexpr SceneCode kStay = 0;
constexpr SceneCode kToLoading = 0x2201;  // next arcade stage or replay match
constexpr SceneCode kToTitle = 0x2202;
constexpr SceneCode kToSelect = 0x2203;
constexpr SceneCode kToReplaySelect = 0x2205;
constexpr SceneCode kToReplaySave = 0x2207;
constexpr SceneCode kToNameEntry = 0x220A;
constexpr SceneCode kToResult = 0xFF06;  // no transition: the snapshot is the picture

constexpr int kTitleMusic = 40;
constexpr int16_t kFullLife = Fighter::kFullHealth;
constexpr int16_t kFullSpirit = 1000;
constexpr float kFullSkillGauge = 900.0f;
constexpr float kFullPendingGauge = 1000.0f;
constexpr int16_t kKoHold = 60;
// Calls of a demo battle before it returns to the title; idleCounter counts up once per
// UpdatePhase call.
constexpr int32_t kIdleLimit = 3600;
// Calls the card bonus notice stays up once a card is broken; bonusTimer counts down by one per
// UpdatePhase.
constexpr int32_t kBonusShown = 120;
// Round icon alpha while a side still has both rounds; after a round is lost it climbs one per
// call to 255, 127 calls later.
constexpr uint8_t kRoundIconRest = 128;
// Card age up to which UpdateCardDim animates a panel; from this age on the panel's values are
// left as they are.
constexpr int kPanelFrames = 80;

// The title music after a fade; the leaving phases all start it.
void FadeToTitleMusic() {
  LoadBgm(kTitleMusic);
  FadeBgm(-10000, -160, true, true);
}

// Both playback states count here, held or not; the phases that test REPLAY_PLAYBACK alone treat a
// held playback as not playing back.
bool InPlayback() { return g_replayState == REPLAY_PLAYBACK || g_replayState == REPLAY_PLAYBACK_HELD; }

// The held states of a story dialogue go back to recording or playback.
void ReleaseHeldReplay() {
  // Only a resumed playback sets g_talkSkip; a held recording goes back to recording without it.
  if (g_replayState == REPLAY_PLAYBACK_HELD) {
    g_replayState = REPLAY_PLAYBACK;
    g_talkSkip = 1;
  } else if (g_replayState == REPLAY_RECORD_HELD) {
    g_replayState = REPLAY_RECORD;
  }
}

// Entries of the story computer's card list, 0 outside it.
bool IsCardEntry(int entry) { return entry >= 0 && entry < Fighter::kStoryCardEntries; }
// Out-of-range entries, such as roundsLeft + 1 past the last card, read as 0 instead of indexing
// past the arrays.
int16_t CardLife(const Fighter& fighter, int entry) { return IsCardEntry(entry) ? fighter.cardLife[entry] : 0; }
uint8_t CardKind(const Fighter& fighter, int entry) { return IsCardEntry(entry) ? fighter.cardKind[entry] : 0; }

// Clears the card's timer and its ended flag together, so no card is left running into the next
// phase.
void EndCard(Fighter& fighter) {
  fighter.cardTimer = 0;
  fighter.cardEnded = 0;
}

// Adds in int before clamping, so 900 + 200 against a limit of 1000 gives 1000 rather than 1100.
int16_t RaiseTo(int16_t value, int step, int16_t limit) {
  return static_cast<int16_t>(std::min<int>(value + step, limit));
}

// Caps in int so the uint8_t never wraps: 250 + 12 gives 255, not 6.
uint8_t RaiseAlpha(uint8_t alpha, int step) { return static_cast<uint8_t>(std::min(alpha + step, 255)); }

// A winner has two quote lines; any other index is ignored, and the face still changes when there
// is no message window.
void ShowQuoteLine(Fighter& winner, int line) {
  if (line < 0 || line >= 2) return;
  if (g_messageWindow) g_messageWindow->SetText(winner.quoteText[line], 120, 120, 255, 24, 2, false);
  winner.talkFace = winner.quoteFace[line];
}

// Gauges refilled between rounds, and the life by its recoverable part.
void RefillForNextRound(Fighter& fighter) {
  // The refill phases call this every frame, so the recoverable part climbs 600 per call, and the
  // health climbs 200 per call only once that part is full.
  fighter.recoverableHealth = static_cast<int16_t>(fighter.recoverableHealth + 600);
  // This test is true at kFullLife or above, and both cases snap to kFullLife.
  if (fighter.recoverableHealth > kFullLife - 1) {
    fighter.recoverableHealth = kFullLife;
    fighter.health = RaiseTo(fighter.health, 200, kFullLife);
  }
  fighter.pendingGauge = 0.0f;
  fighter.skillGauge = 0.0f;
  fighter.spirit = kFullSpirit;
  fighter.spiritBreakTime = 0;
}

void RefillLifeAndStock(Fighter& fighter) {
  fighter.health = kFullLife;
  fighter.recoverableHealth = kFullLife;
  fighter.cardEnded = 0;
  fighter.stock = 2;
}

}  // namespace

// Knockouts count only in the fight phase, so a fighter who falls during a banner or a refill does
// not end another round.
void BattleScene::CheckKo() {
  if (phase != BATTLE_PHASE_FIGHT) return;
  if (g_gameMode == MODE_STORY) {
    HandleStoryKo();
  } else {
    HandleKo();
  }
}

void BattleScene::HandleKo() {
  Fighter& p1 = *fighters[0];
  Fighter& p2 = *fighters[1];
  if (p1.health > 0 && p2.health > 0) return;
  EndCard(p1);
  EndCard(p2);
  holdTime = kKoHold;

  // A double knockout costs neither side a round. Both are set to one round left, so whoever wins
  // the replayed round wins the match, and both keep noDamage until NEXT_ROUND clears it.
  if (p1.health <= 0 && p2.health <= 0) {
    for (Fighter* fighter : fighters) {
      fighter->roundsLeft = 1;
      fighter->upright = 0;
      fighter->noDamage = 1;
    }
    phase = BATTLE_PHASE_ROUND_END;
    phaseTimer = 300;
    return;
  }

  const int loserSide = p1.health <= 0 ? 0 : 1;
  Fighter& loser = *fighters[loserSide];
  Fighter& winner = *fighters[1 - loserSide];
  // With a round left, the loser's life is restored at once; on the last round winnerSide is
  // recorded for the KO and quote phases.
  --loser.roundsLeft;
  loser.upright = 0;
  // A beaten fighter's attacks deal nothing until the next round.
  loser.noDamage = 1;
  // The quote phase reads p1.noDamage as player 1 having lost, so the winner's flag has to be
  // cleared.
  winner.noDamage = 0;
  if (loser.roundsLeft > 0) {
    loser.health = kFullLife;
    loser.recoverableHealth = kFullLife;
    phase = BATTLE_PHASE_ROUND_END;
    phaseTimer = 300;
  } else {
    winnerSide = static_cast<int8_t>(1 - loserSide);
    phase = BATTLE_PHASE_KO;
    phaseTimer = 180;
  }
}

// Player 2 is the story opponent: its rounds are its skill cards, and
// breaking one pays its bonus.
void BattleScene::HandleStoryKo() {
  Fighter& p1 = *fighters[0];
  Fighter& p2 = *fighters[1];
  if (p1.health > 0 && p2.health > 0) return;

  // Player 2 still standing means player 1 fell; the opponent's recoverable part goes back to the
  // life of its current card, entry roundsLeft.
  if (p2.health > 0) {
    p2.recoverableHealth = CardLife(p2, p2.roundsLeft);
    EndCard(p1);
    p1.upright = 0;
    p1.cardFlag = 0;
    --p1.roundsLeft;
    p1.noDamage = 1;
    p2.noDamage = 0;
    // With no rounds and no story lives left, the match ends at once in STORY_ROUND_END with
    // p1.noDamage set, which that phase reads as a loss; otherwise a life buys two fresh rounds.
    if (p1.roundsLeft > 0) {
      p1.health = kFullLife;
      p1.recoverableHealth = kFullLife;
    } else if (g_storyLives <= 0) {
      phase = BATTLE_PHASE_STORY_ROUND_END;
      phaseTimer = 180;
      holdTime = kKoHold;
      return;
    } else {
      // Spending a life leaves p1's health as it is; STORY_REFILL raises it while p1.noDamage is
      // set.
      --g_storyLives;
      p1.roundsLeft = 2;
    }
    phase = BATTLE_PHASE_STORY_ROUND_LOST;
    phaseTimer = 300;
    holdTime = kKoHold;
    return;
  }

  // Player 2's health is gone here, even if player 1 fell on the same frame.
  p1.noDamage = 0;
  p2.noDamage = 1;
  // The bonus is paid once and then zeroed.
  if (p2.cardBonus > 0) {
    const uint32_t bonus = static_cast<uint32_t>(p2.cardBonus);
    // Statistics are kept only while recording and only for a valid card entry. SetCardSeen also
    // needs p1.cardFlag, which is set after each broken card and cleared when player 1 loses a
    // round.
    if (g_replayState == REPLAY_RECORD && g_battleScoreRecord && IsCardEntry(p2.roundsLeft)) {
      const uint8_t card = p2.cardId[p2.roundsLeft];
      if (p1.cardFlag) g_battleScoreRecord->SetCardSeen(card);
      g_battleScoreRecord->CountCardSuccess(card);
      if (bonus > g_battleScoreRecord->CardBestBonus(card)) g_battleScoreRecord->SetCardBestBonus(card, bonus);
    }
    g_cardTimeLeftTotal += p2.cardTime;
    p1.score += p2.cardBonus;
    g_highScore = std::max(g_highScore, p1.score);
    bonusTimer = kBonusShown;
    bonusValue = p2.cardBonus;
    p2.cardBonus = 0;
  }
  // If player 1 still has a card running when the opponent's card breaks, player 1 loses the whole
  // skill gauge.
  if (p1.cardTimer > 0) p1.skillGauge = 0.0f;
  EndCard(p1);
  EndCard(p2);
  --p2.roundsLeft;
  p2.upright = 0;
  p2.recoverableHealth = 0;
  p1.cardFlag = 1;
  // A double knockout is scored as the player's win, with one health point left.
  if (p1.health <= 0) p1.health = 1;

  // With no cards left, p1.noDamage has already been cleared above, and STORY_ROUND_END reads that
  // as a win.
  if (p2.roundsLeft <= 0) {
    phase = BATTLE_PHASE_STORY_ROUND_END;
    phaseTimer = 180;
    holdTime = kKoHold;
    return;
  }
  // Starting below 150 skips the round banner.
  phase = BATTLE_PHASE_STORY_REFILL;
  phaseTimer = 147;
  // roundsLeft has just dropped, so entry roundsLeft + 1 is the card just broken. When its kind is
  // 0, the next card's life is set at once and its time cleared; otherwise STORY_REFILL raises
  // that life by 600 and 200 per call.
  if (CardKind(p2, p2.roundsLeft + 1) == 0) {
    p2.health = CardLife(p2, p2.roundsLeft);
    p2.recoverableHealth = p2.health;
    p2.cardTime = 0;
  }
}

// Each call runs the phase switch first, and a leaving phase returns its SceneCode before any of
// the shared steps below. Then come the banner, the card panels, the training refills, the demo
// time-out and the timer countdown; the exact-value timer tests rely on the countdown coming after
// the switch.
SceneCode BattleScene::UpdatePhase() {
  Fighter& p1 = *fighters[0];
  Fighter& p2 = *fighters[1];
  g_highScore = std::max(g_highScore, p1.score);
  // A round lost but not the match: the end banner, then the refill phase.
  const auto lostRound = [this](int8_t refill) {
    // Entered at 300, the banner starts on the first call and the refill phase takes over 290
    // calls later, at 10.
    if (phaseTimer == 300) StartBanner(1);
    if (phaseTimer == 10) {
      phase = refill;
      phaseTimer = 160;
    }
  };

  switch (phase) {
    case BATTLE_PHASE_INTRO:
      if (hudSlide < 0.0f) hudSlide += 5.0f;
      // A story battle enters at 200 from its dialogue, so the banner starts 50 calls later and
      // the fight begins at 20.
      if (phaseTimer == 150) {
        // A story battle keeps the music of its dialogue.
        if (g_gameMode != MODE_STORY) SwitchBgm();
        StartBanner(0);
      }
      if (phaseTimer == 20) phase = BATTLE_PHASE_FIGHT;
      break;

    case BATTLE_PHASE_FIGHT:
      break;

    case BATTLE_PHASE_ROUND_END:
      lostRound(BATTLE_PHASE_NEXT_ROUND);
      break;

    case BATTLE_PHASE_KO:
      if (phaseTimer == 180) StartBanner(1);
      if (phaseTimer == 10) {
        EndCard(p1);
        EndCard(p2);
        // Only an unheld playback goes on from here: it ends in versus modes or after the last
        // recorded match, and otherwise loads the next stage.
        if (g_replayState == REPLAY_PLAYBACK) {
          const bool versus = g_gameMode == MODE_VS_CPU || g_gameMode == MODE_VS_PLAYER;
          if (!versus && !g_replayRecorder.LastMatchLoaded()) {
            FadeBgm(-10000, -200, true, false);
            return kToLoading;
          }
          phase = BATTLE_PHASE_END;
          break;
        }
        quoteLine = 0;
        if (g_messageWindow) g_messageWindow->Init(35.0f, 360.0f, true);
        PickWinQuote(*fighters[winnerSide]);
        ShowQuoteLine(*fighters[winnerSide], 0);
        // A match played back has already left above, so wins are counted only for live matches.
        if (g_battleScoreRecord)
          g_battleScoreRecord->CountWin(g_selectedCharacter[winnerSide], g_selectedCharacter[1 - winnerSide]);
        phase = BATTLE_PHASE_QUOTES;
        phaseTimer = 160;
      }
      break;

    case BATTLE_PHASE_NEXT_ROUND:
      // Nobody starts a round lying down: the count waits for both.
      if (!p1.upright || !p2.upright) ++phaseTimer;
      // Entered at 160: the banner starts 10 calls in, refills run on every call from 145, and the
      // fight resumes at 20.
      if (phaseTimer == 150) {
        EndCard(p1);
        EndCard(p2);
        StartBanner(0);
      }
      if (phaseTimer <= 145) {
        RefillForNextRound(p1);
        RefillForNextRound(p2);
      }
      if (phaseTimer <= 20) {
        p1.noDamage = 0;
        p2.noDamage = 0;
        phase = BATTLE_PHASE_FIGHT;
      }
      break;

    case BATTLE_PHASE_QUOTES: {
      if (hudSlide > -200.0f) hudSlide -= 5.0f;
      if (quotePortraitX < 0.0f) quotePortraitX += 10.0f;
      // A confirmButton equal to 1 from either player advances the quote; any other value waits.
      if (p1.confirmButton != 1 && p2.confirmButton != 1) break;
      Fighter& winner = *fighters[winnerSide];
      ++quoteLine;
      if (quoteLine < winner.quoteCount) {
        ShowQuoteLine(winner, quoteLine);
        break;
      }
      const bool playback = g_replayState == REPLAY_PLAYBACK;
      // Outside arcade, or when player 1 lost, the match ends: playback goes to END, and a live
      // game opens the pause menu with the cursor on item 1.
      if (g_gameMode != MODE_ARCADE || p1.noDamage) {
        if (playback) {
          phase = BATTLE_PHASE_END;
        } else {
          paused = 1;
          menuCursor = 1;
        }
        break;
      }
      // An arcade stage won.
      if (playback) {
        if (g_replayRecorder.LastMatchLoaded()) {
          phase = BATTLE_PHASE_END;
          break;
        }
        FadeBgm(-10000, -200, true, false);
        return kToLoading;
      }
      // The won match joins the replay before the next stage is chosen; reaching
      // g_arcadeStageCount ends the run and offers the replay for saving.
      g_replayRecorder.AppendMatch();
      if (g_storyStage == g_arcadeStageCount) {
        FadeToTitleMusic();
        g_replayOffered = 255;
        return kToReplaySave;
      }
      FadeBgm(-10000, -200, true, false);
      return kToLoading;
    }

    case BATTLE_PHASE_END:
      FadeToTitleMusic();
      return InPlayback() ? kToReplaySelect : kToSelect;

    case BATTLE_PHASE_STORY_DIALOGUE:
      if (!p1.storySceneDone) break;
      p1.storySceneDone = 0;
      // storyStep 0 is the dialogue before the fight; any later dialogue ends the battle.
      if (storyStep == 0) {
        storyStep = 1;
        phaseTimer = 200;
        phase = BATTLE_PHASE_INTRO;
        ReleaseHeldReplay();
        break;
      }
      storyStep = 2;
      FadeBgm(-10000, -160, true, false);
      // The last battle picture stays for the result scene.
      if (g_screenSnapshot) {
        // Render is called here so the capture holds the current battle frame.
        g_screenSnapshot->BeginCapture();
        Render();
        g_screenSnapshot->EndCapture();
        g_screenSnapshot->Capture();
      }
      ReleaseHeldReplay();
      // ReleaseHeldReplay must come first: a held recording counts as REPLAY_RECORD only after it,
      // so only then is the match appended.
      if (g_replayState == REPLAY_RECORD) g_replayRecorder.AppendMatch();
      return kToResult;

    case BATTLE_PHASE_REPLAY_SAVE:
      FadeToTitleMusic();
      g_replayRecorder.AppendMatch();
      return kToReplaySave;

    case BATTLE_PHASE_STORY_REFILL:
      // Unlike NEXT_ROUND, the timer is held only below 25, just before the fight resumes at 20,
      // so the refills go on while a fighter is still getting up.
      if ((!p1.upright || !p2.upright) && phaseTimer < 25) ++phaseTimer;
      if (phaseTimer == 150) StartBanner(0);
      if (phaseTimer <= 145) {
        // Only a side with noDamage set, the side that lost the last round or card, is refilled.
        // Player 2 is filled toward its current card's life, and its health climbs only once its
        // recoverable part reaches that life.
        if (p1.noDamage) {
          p1.recoverableHealth = RaiseTo(p1.recoverableHealth, 600, kFullLife);
          p1.health = RaiseTo(p1.health, 200, kFullLife);
          p1.pendingGauge = 0.0f;
          p1.spirit = kFullSpirit;
          p1.spiritBreakTime = 0;
          p1.stock = 2;
        }
        if (p2.noDamage) {
          const int16_t cardLife = CardLife(p2, p2.roundsLeft);
          p2.recoverableHealth = RaiseTo(p2.recoverableHealth, 600, cardLife);
          if (p2.recoverableHealth == cardLife) p2.health = RaiseTo(p2.health, 200, cardLife);
          p2.pendingGauge = 0.0f;
          p2.skillGauge = kFullSkillGauge;
          p2.spirit = kFullSpirit;
          p2.spiritBreakTime = 0;
          p1.cardEnded = 0;
        }
      }
      if (phaseTimer <= 20) {
        p1.noDamage = 0;
        p2.noDamage = 0;
        phase = BATTLE_PHASE_FIGHT;
      }
      break;

    case BATTLE_PHASE_STORY_ROUND_LOST:
      lostRound(BATTLE_PHASE_STORY_REFILL);
      break;

    case BATTLE_PHASE_STORY_ROUND_END:
      if (phaseTimer == 180) StartBanner(1);
      if (phaseTimer == 10) {
        EndCard(p1);
        EndCard(p2);
        // HandleStoryKo sets p1.noDamage when player 1 runs out of rounds and lives, and clears it
        // when the opponent's last card breaks.
        const bool playerLost = p1.noDamage != 0;
        if (g_replayState == REPLAY_PLAYBACK) {
          if (playerLost) {
            phase = BATTLE_PHASE_END;
          } else {
            phase = BATTLE_PHASE_STORY_DIALOGUE;
            g_replayState = REPLAY_PLAYBACK_HELD;
            g_talkSkip = 1;
          }
        } else if (playerLost) {
          phase = BATTLE_PHASE_RETRY_MENU;
          // With no continues left, the cursor starts on item 1; otherwise on 0.
          menuCursor = g_storyContinues < 1 ? 1 : 0;
          phaseTimer = 100;
        } else {
          phase = BATTLE_PHASE_STORY_DIALOGUE;
          // A won story fight holds the recording through the dialogue, and ReleaseHeldReplay
          // resumes it.
          if (g_replayState == REPLAY_RECORD) g_replayState = REPLAY_RECORD_HELD;
        }
      }
      break;

    case BATTLE_PHASE_RETRY_MENU:
      if (g_replayState == REPLAY_PLAYBACK) {
        phase = BATTLE_PHASE_END;
      } else if (phaseTimer < 2) {
        paused = 1;
      }
      break;

    case BATTLE_PHASE_RESET:
      if (phaseTimer == 300) StartBanner(1);
      if (phaseTimer <= 199 && phaseTimer >= 150) {
        // From 199 to 150 the screen fades to black: at 199 the alpha is 255 - 49 x 5.1 = 5, and
        // at 150 it is 255. From 149 to 50 it stays at 255 while the reset is done out of sight;
        // from 49 it falls back, 49 x 5.1 = 249, down to 0.
        g_screenFadeAlpha = static_cast<uint8_t>(255.0f - static_cast<float>(phaseTimer - 150) * 5.1f);
        g_screenFadeColour = 0;
      }
      if (phaseTimer == 150) {
        p2.cardBonus = 0;
        p2.cardTime = 0;
        EndCard(p2);
        p1.ResetForRound();
        p2.ResetForRound();
        p1.noDamage = 1;
        p2.noDamage = 1;
        p1.x = 480.0f;
        p2.x = 800.0f;
        p1.y = 0.0f;
        p2.y = 0.0f;
        p1.roundsLeft = 2;
        p2.roundsLeft = p2.roundsTotal;
        p2.recoverableHealth = CardLife(p2, p2.roundsLeft);
        g_effectManager.Clear();
        g_cardTimeLimitTotal = 0;
        // Sums the starting time of each card entry from 1 to roundsLeft; entry 0 is left out, and
        // an entry past the card list ends the loop.
        for (int entry = 1; entry <= p2.roundsLeft && IsCardEntry(entry); ++entry)
          g_cardTimeLimitTotal += p2.cardTimeStart[entry];
      }
      if (phaseTimer <= 49) {
        g_screenFadeAlpha = static_cast<uint8_t>(static_cast<float>(phaseTimer) * 5.1f);
        if (phaseTimer == 0) {
          g_screenFadeAlpha = 0;
          phase = BATTLE_PHASE_STORY_REFILL;
          phaseTimer = 160;
        }
      }
      break;

    case BATTLE_PHASE_STORY_END:
      FadeToTitleMusic();
      if (InPlayback()) return kToReplaySelect;
      if (g_replayOffered != 0) g_replayRecorder.AppendMatch();
      if (g_gameMode != MODE_STORY) return kToSelect;
      // Only story mode offers name entry, and only for a score above g_rankingThreshold.
      return p1.score > g_rankingThreshold ? kToNameEntry : kToSelect;

    default:
      break;
  }

  if (bannerTimer > 0) UpdateBanner();
  UpdateCardDim();

  // Training and practice keep the fighters who stand free topped up.
  for (Fighter* fighter : fighters) {
    // A fighter in a hit action, ACTION_HIT_FIRST and above, is not topped up.
    if (fighter->action >= ACTION_HIT_FIRST) continue;
    if (infiniteLife) {
      RefillLifeAndStock(*fighter);
      fighter->pendingGauge = kFullPendingGauge;
    }
    if (g_gameMode == MODE_PRACTICE) {
      RefillLifeAndStock(*fighter);
      // Both fighters use the dummy's gauge setting: values 0 to 9 give 0 to 900, the same as
      // kFullSkillGauge, so 4 gives 400.
      fighter->skillGauge = 100.0f * p2.practiceGauge;
    }
  }

  // idleCounter counts only in demo mode and is not reset here.
  if (g_gameMode == MODE_DEMO && ++idleCounter > kIdleLimit) {
    FadeToTitleMusic();
    return kToTitle;
  }

  if (phaseTimer > 0) --phaseTimer;
  if (bonusTimer > 0) --bonusTimer;

  // Story mode leaves player 2's icon alone, since its rounds are cards.
  roundIconFade[0] = p1.roundsLeft == 2 ? kRoundIconRest : RaiseAlpha(roundIconFade[0], 1);
  if (g_gameMode != MODE_STORY)
    roundIconFade[1] = p2.roundsLeft == 2 ? kRoundIconRest : RaiseAlpha(roundIconFade[1], 1);

  // A match cut short in the file ends the playback, matches left or not.
  if (g_replayState == REPLAY_PLAYBACK && g_replayRecorder.InputsExhausted()) phase = BATTLE_PHASE_END;

  if (paused || pauseAlpha) SaveMenuCounters();
  return kStay;
}

void BattleScene::UpdateCardDim() {
  // Dims the world while any card runs, 0.02 per call, until the factor is no longer above 0.33;
  // Render brings it back up by 0.01 per unpaused frame.
  if ((fighters[0]->cardTimer > 0 || fighters[1]->cardTimer > 0) && dimFactor > 0.33f) dimFactor -= 0.02f;
  for (int side = 0; side < 2; ++side) {
    Fighter& fighter = *fighters[side];
    if (fighter.cardTimer <= 0) continue;
    const int age = fighter.cardAge;
    // Age 0 is a card's first call; it sets the panel's starting values.
    if (age == 0) {
      panelAlpha[side] = 15;
      cardNameAlpha[side] = 5;
      panelTextAlpha[side] = 5;
      panelY[side] = 351.0f;
      panelTextOffset[side] = 12.0f;
      cardNameScale[side] = 7.0f;
      panelSpeed[side] = 20.0f;
      cardTimeShown[side] = fighter.cardTimer;
    } else if (age < kPanelFrames) {
      // From age 40 the panel rises at a speed of 20, less 0.75 per call, for 27 calls until the
      // speed is no longer positive. That is 276.75 pixels in all, leaving panelY at 74.25 by age
      // 66.
      if (age >= 40 && panelSpeed[side] > 0.0f) {
        panelY[side] -= panelSpeed[side];
        panelSpeed[side] -= 0.75f;
      }
      panelAlpha[side] = RaiseAlpha(panelAlpha[side], 12);
      cardNameAlpha[side] = RaiseAlpha(cardNameAlpha[side], 25);
      if (age >= 20) panelTextAlpha[side] = RaiseAlpha(panelTextAlpha[side], 25);
      if (age >= 30 && panelTextOffset[side] > 0.0f) panelTextOffset[side] -= 1.2f;
      // The name shrinks from 7.0 to 1.0 by 0.2 per call, over 30 calls.
      cardNameScale[side] = std::max(1.0f, cardNameScale[side] - 0.2f);
    }
    // The story computer's card stays up for minutes: the count stops
    // rather than wrap back into the opening animation.
    if (fighter.cardAge < INT16_MAX) ++fighter.cardAge;
  }
}
