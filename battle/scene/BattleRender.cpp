#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/objects/Camera.h"
#include "battle/scene/BattleScene.h"
#include "battle/scene/HudFont.h"
#include "battle/scene/HudPieces.h"
#include "battle/stages/StageBackground.h"
#include "engine/GameState.h"
#include "engine/data/ImageSet.h"
#include "engine/text/MessageWindow.h"
#include "platform/Clock.h"

uint8_t g_upperHudAlpha = 255;
uint8_t g_lowerHudAlpha = 255;

namespace {

// The camera's zoom (0 widest .. 320 closest) as the screen transform of every
// world draw: the stage shrinks toward the middle as the fighters part.
void SetZoomTransform(float zoom) {
  const float scale = 1.0f - (320.0f - zoom) / 320.0f / 3.0f;
  SetScreenTransform(scale, (320.0f - zoom) * 0.5f - 160.0f, -240.0f * zoom / 320.0f - 60.0f);
}

bool Attacks(const Fighter& fighter) { return fighter.action >= ACTION_ATTACK_FIRST; }

void DrawProjectileLayer(Fighter* const (&fighters)[2], int layer) {
  for (Fighter* fighter : fighters) fighter->projectiles->DrawLayer(layer);
}

}  // namespace

void BattleScene::Render() {
  // A battle whose fighters could not be made shows an empty frame.
  if (!fighters[0] || !fighters[1]) {
    if (BeginFrame()) EndFrame();
    return;
  }
  Fighter& p1 = *fighters[0];
  Fighter& p2 = *fighters[1];
  if (!paused && !pauseAlpha) {
    Camera::Update();
    if (dimFactor < 0.0f) dimFactor = 0.0f;
    if (dimFactor < 1.0f) dimFactor = dimFactor + 0.01f < 1.0f ? dimFactor + 0.01f : 1.0f;
    // The attacker is drawn in front; a trade keeps the order as it was.
    if (Attacks(p1) && !Attacks(p2)) g_frontFighter = 0;
    if (Attacks(p2) && !Attacks(p1)) g_frontFighter = 1;
  }
  SetZoomTransform(g_cameraZoom);
  if (!BeginFrame()) return;

  // The world is drawn only on frames that are presented.
  if (g_presentFrame) {
    StageBackground* stage = g_stageBackground;
    // A stage that sets no blend mode, and the shadows after its back layers,
    // draw in plain alpha, not in whatever the last effect left.
    ImageSet::SetBlendMode(BLEND_ALPHA);
    ImageSet::SetColourScale(dimFactor);
    if (stage) stage->DrawBack();
    // Shadows neither test nor write depth, whatever the back layers left.
    ImageSet::SetDepthMode(DEPTH_OFF);
    ImageSet::SetDepthMode(DEPTH_WRITE_OFF);
    p1.projectiles->DrawShadows();
    p2.projectiles->DrawShadows();
    p1.DrawShadow();
    p2.DrawShadow();
    ImageSet::SetColourScale(1.0f);
    if (stage) stage->DrawMiddle();
    ImageSet::SetDepthMode(DEPTH_OFF);
    ImageSet::SetDepthMode(DEPTH_WRITE_OFF);
    DrawProjectileLayer(fighters, 2);
    ImageSet::SetDepthMode(DEPTH_ON);
    ImageSet::SetDepthMode(DEPTH_WRITE_ON);
    for (Fighter* fighter : fighters)
      if (fighter->afterimage) fighter->afterimage->Draw();
    g_effectManager.DrawLayer(0);
    DrawProjectileLayer(fighters, 0);
    Fighter& back = g_frontFighter == 1 ? p1 : p2;
    Fighter& front = g_frontFighter == 1 ? p2 : p1;
    back.Draw();
    front.Draw();
    back.DrawOverlay();
    front.DrawOverlay();
    DrawProjectileLayer(fighters, 1);
    g_effectManager.DrawLayer(1);
    ImageSet::SetColourScale(dimFactor);
    if (stage) stage->DrawFront();
    ImageSet::SetColourScale(1.0f);
    ImageSet::SetDepthMode(DEPTH_OFF);
    if (g_showJuggleMeter) DrawJuggleMeter();
  }
  SetScreenTransform(1.0f, 0.0f, 0.0f);

  // The fade and the HUD draw in plain alpha whatever the world left.
  ImageSet::SetBlendMode(BLEND_ALPHA);
  if (g_screenFadeAlpha != 0) {
    DrawFilledRect(Rect{0, 0, 639, 479}, uint32_t{g_screenFadeAlpha} << 24 | (g_screenFadeColour & 0xFFFFFF));
  }
  DrawHud();
  DrawProjectileLayer(fighters, 3);
  if (p1.cutInTime > 0) p1.DrawCutIn();
  if (p2.cutInTime > 0) p2.DrawCutIn();
  DrawCardPanel();

  if (phase == BATTLE_PHASE_QUOTES) {
    DrawWinnerQuote();
  } else if (phase == BATTLE_PHASE_STORY_DIALOGUE) {
    // The speaker in front is drawn last.
    Fighter& first = p1.talkFront ? p2 : p1;
    Fighter& last = p1.talkFront ? p1 : p2;
    if (first.talkFace >= 0) first.DrawTalkPortrait();
    if (last.talkFace >= 0) last.DrawTalkPortrait();
    if (p1.talkWindowOn && g_messageWindow) g_messageWindow->Draw();
    p1.DrawStoryOverlay(g_storyStage);
  }

  if (bannerTimer > 0) DrawBanner();
  if (bonusTimer > 0) DrawNotice();
  if (pauseAlpha > 0) DrawPauseOverlay();

  const uint32_t now = platform::TimeGetTime();
  if (now - fpsSecondStart > 1000) {
    fpsShown = fpsFrames;
    fpsFrames = 0;
    fpsSecondStart = now;
  }
  ++fpsFrames;
  DrawHudNumber(640.0f, 0.0f, HudColour(255), fpsShown, HUD_FONT_SMALL);
  EndFrame();
}

void BattleScene::DrawWinnerQuote() {
  fighters[winnerSide & 1]->DrawPortraitImage(fighters[winnerSide & 1]->talkFace, quotePortraitX, 0.0f,
                                              HudColour(255));
  if (g_messageWindow) g_messageWindow->Draw();
}

void BattleScene::DrawJuggleMeter() {
  for (Fighter* fighter : fighters) {
    const Fighter& f = *fighter;
    const int v = f.recoveryLock;
    if (f.y <= 0.0f || f.health <= 0 || !f.IsInHitState() || (f.StateFlags() & STATE_NO_AIR_RECOVERY) ||
        v >= 75 || f.IsInActions95To99())
      continue;
    // Red while the fighter is locked long, through yellow to green as air
    // recovery comes near.
    Colour colour = 0xFFFF0000;
    if (v > 40) {
      colour = 0xFF00FF00 | static_cast<uint32_t>(255 - static_cast<int>((v - 40) / 35.0f * 255.0f)) << 16;
    } else if (v > 20) {
      colour = 0xFFFF0000 | static_cast<uint32_t>(static_cast<int>((v - 20) / 20.0f * 255.0f)) << 8;
    }
    const auto left = static_cast<int32_t>(g_cameraX - 160.0f + f.x);
    const auto top = static_cast<int32_t>(g_cameraY + 420.0f - f.y);
    // facing x v x 4 pixels long from the fighter's ground point; filled
    // rectangles include their right and bottom edges.
    const int32_t end = left + f.facing * v * 4;
    if (end == left) continue;
    const int32_t l = left < end ? left : end;
    const int32_t r = (left < end ? end : left) - 1;
    DrawFilledRect(Rect{l, top, r, top + 2}, colour);
    DrawFilledRect(Rect{l, top + 3, r, top + 3}, 0xFF000000);
  }
}
