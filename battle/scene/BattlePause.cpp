/*
 * Runs and draws a battle's pause menu; practice mode hands both jobs to its own menu.
 * HandlePauseMenu reads both controllers and acts on the chosen item by changing the battle phase
 * or the story counters. It then moves menuCursor and wraps it into the items the current phase
 * allows. DrawPauseOverlay dims the screen by pauseAlpha. Once the menu is shown, it draws
 * portraits and the item labels from the picture sheet, with the item under menuCursor lit.
 */
#include "battle/fighter/Fighter.h"
#include "battle/scene/BattlePictureDraw.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/BattleSystemSounds.h"
#include "engine/GameState.h"

namespace {

constexpr Colour kWhite = 0xFFFFFFFFu;
constexpr Rect kScreen{0, 0, 639, 479};  // right and bottom inclusive
// The menu is drawn only once pauseAlpha reaches this value.
constexpr uint8_t kMenuShownAlpha = 50;

// The cursor wrapped within the items first..last: below to last, above to
// first.
int8_t Wrap(int8_t cursor, int8_t first, int8_t last) {
  // Example: with items 0..2, -1 wraps to 2 and 3 wraps to 0.
  if (cursor < first) return last;
  if (cursor > last) return first;
  return cursor;
}

}  // namespace

void DrawMenuPortrait(const Fighter& fighter, int x, int y) {
  // Fighters without portraits draw nothing; otherwise the last portrait of the set is drawn at
  // 256 × 256.
  if (!fighter.portraits || fighter.portraits->Count() == 0) return;
  const float left = static_cast<float>(x);
  const float top = static_cast<float>(y);
  fighter.portraits->DrawQuad(fighter.portraits->Count() - 1, Quad::FromCoords(left, top, left + 256.0f, top + 256.0f),
                              Rect{0, 0, 256, 256}, kWhite);
}

void BattleScene::HandlePauseMenu() {
  if (g_gameMode == MODE_PRACTICE) {
    HandlePracticeMenu();
    return;
  }
  const Controller& pad1 = g_controllers[0];
  const Controller& pad2 = g_controllers[1];
  const bool retryMenu = phase == BATTLE_PHASE_RETRY_MENU;

  // Either controller can act; only a value of 1 counts.
  if (pad1.buttonA == 1 || pad2.buttonA == 1) {
    // Confirming any item closes the pause, even item 0 when no continue is taken.
    paused = 0;
    PlayBattleSystemSound(BATTLE_SOUND_CONFIRM);
    switch (menuCursor) {
      case 0:
        if (retryMenu && g_storyContinues > 0) {
          // A continue: the stage starts again behind a fade.
          fighters[0]->roundsLeft = 2;
          fighters[0]->score = 0;
          --g_storyContinues;
          g_continueUsed = 1;
          g_storyLives = 2;
          phase = BATTLE_PHASE_RESET;
          phaseTimer = 299;
        }
        break;
      case 1:
        // On the retry menu, item 1 ends the story without a replay offer and item 2 with one;
        // elsewhere they end the battle or go to replay saving.
        if (retryMenu) {
          g_replayOffered = 0;
          phase = BATTLE_PHASE_STORY_END;
        } else {
          phase = BATTLE_PHASE_END;
        }
        break;
      case 2:
        if (retryMenu) {
          g_replayOffered = 1;
          phase = BATTLE_PHASE_STORY_END;
        } else {
          phase = BATTLE_PHASE_REPLAY_SAVE;
        }
        break;
      default:
        break;
    }
  }

  // The end menus have no way back into the battle.
  if ((pad1.buttonB == 1 || pad2.buttonB == 1) && phase != BATTLE_PHASE_QUOTES && !retryMenu) paused = 0;

  // A stick y of 1 moves the cursor down one item; -1 moves it up.
  if (pad1.stickY == 1 || pad2.stickY == 1) {
    PlayBattleSystemSound(BATTLE_SOUND_CURSOR);
    ++menuCursor;
  }
  if (pad1.stickY == -1 || pad2.stickY == -1) {
    PlayBattleSystemSound(BATTLE_SOUND_CURSOR);
    --menuCursor;
  }

  // Playback limits the cursor to 0..1 first; the phase rules below then apply on top.
  if (g_replayState == REPLAY_PLAYBACK) menuCursor = Wrap(menuCursor, 0, 1);
  if (phase == BATTLE_PHASE_QUOTES) {
    menuCursor = Wrap(menuCursor, 1, 2);
  } else if (retryMenu && g_storyContinues <= 0) {
    menuCursor = 1;
  } else if (g_gameMode != MODE_STORY || (!g_continueUsed && phase != BATTLE_PHASE_STORY_DIALOGUE)) {
    menuCursor = Wrap(menuCursor, 0, 2);
  } else {
    menuCursor = Wrap(menuCursor, 0, 1);
  }
}

void BattleScene::DrawPauseOverlay() {
  if (g_gameMode == MODE_PRACTICE) {
    DrawPracticeMenu();
    return;
  }
  ImageSet::SetBlendMode(BLEND_ALPHA);
  // pauseAlpha becomes the top byte of the fill colour, with the rest zero.
  DrawFilledRect(kScreen, static_cast<Colour>(pauseAlpha) << 24);
  if (pauseAlpha < kMenuShownAlpha || !paused) return;

  const bool playback = g_replayState == REPLAY_PLAYBACK;
  if (!playback) {
    const Fighter& p1 = *fighters[0];
    const Fighter& p2 = *fighters[1];
    // One human player gets a centred portrait, two humans get one on each side, and two CPU
    // players get none.
    if (p1.isCpu != p2.isCpu) {
      DrawMenuPortrait(p1.isCpu ? p2 : p1, 192, 280);
    } else if (!p1.isCpu) {
      DrawMenuPortrait(p1, 32, 280);
      DrawMenuPortrait(p2, 352, 280);
    }
  }

  ImageSet& picture = *pictures;
  const bool retryMenu = phase == BATTLE_PHASE_RETRY_MENU;
  const bool continues = g_storyContinues > 0;
  if (retryMenu && continues) {
    const int n = g_storyContinues;
    // The continue count picks a 32-texel row: 2 continues read rows 160..192.
    DrawPicturePiece(picture, 0, {288, 192, 512, 224}, {176, 230, 400, 262}, kWhite);
    DrawPicturePiece(picture, 0, {512, 96 + 32 * n, 576, 128 + 32 * n}, {390, 230, 454, 262}, kWhite);
  }
  // Each label has a lit row and, 32 texels lower, an unlit one.
  const auto shade = [&](int item) { return menuCursor == item ? 0 : 32; };
  // Item 0 is hidden during quotes and on a retry menu with no continues.
  if (phase != BATTLE_PHASE_QUOTES && !(retryMenu && !continues)) {
    DrawPicturePiece(picture, 0, {384, 128 + shade(0), 512, 160 + shade(0)}, {256, 140, 384, 172}, kWhite);
  }
  DrawPicturePiece(picture, 0, {256, 128 + shade(1), 384, 160 + shade(1)}, {256, 170, 384, 202}, kWhite);
  if (!playback && !g_continueUsed && phase != BATTLE_PHASE_STORY_DIALOGUE) {
    // Item 2 keeps its own rows, lit at 128 and unlit at 160.
    const Rect source = menuCursor == 2 ? Rect{0, 128, 256, 155} : Rect{0, 160, 256, 187};
    DrawPicturePiece(picture, 0, source, {192, 200, 448, 227}, kWhite);
  }
}
