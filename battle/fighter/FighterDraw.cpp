#include <cstdlib>

#include "battle/BattleStatics.h"
#include "battle/fighter/Fighter.h"
#include "battle/objects/Camera.h"
#include "engine/data/ImageSet.h"

namespace {

constexpr uint32_t kWhite = 0x00FFFFFF;

uint32_t WhiteWithAlpha(uint32_t alpha) { return alpha << 24 | kWhite; }

}  // namespace

void Fighter::Draw() {
  SpriteQuad sprite;
  if (!BuildQuad(DrawPass::Colour, &sprite)) return;
  float originX = g_cameraX - 160.0f;
  const float originY = g_cameraY;
  // A fighter reeling in hit-stop shudders 4 pixels from side to side.
  if (hitStop > 0 && IsInHitState()) originX += hitStop % 2 == 0 ? 2.0f : -2.0f;
  const float f = facing;
  sprite.quad.Translate(x - f * frame->x, -y - frame->y, 0.0f);
  // The trail keeps the quad as placed on the stage, before the camera; once
  // it stops recording it loses two snapshots per shown frame.
  if (!g_battlePaused && afterimage) {
    afterimage->Push(frame->image, x, y, sprite.quad, sprite.projection, sprite.colour, 1);
    if (g_presentFrame && afterimageTime <= 0) {
      afterimage->DropOldest();
      afterimage->DropOldest();
    }
  }
  sprite.quad.Translate(originX, originY + 420.0f, 0.0f);
  const float centreX = originX + x + sprite.projection[0];
  const float centreY = originY + 420.0f - y + sprite.projection[1];
  DrawSpriteQuad(imageSet, frame->image, sprite.quad, sprite.source, sprite.colour, sprite.projection, centreX,
                 centreY);
  if (flashTime > 0) {
    ImageSet::SetBlendMode(BLEND_ADD_ALPHA);
    DrawSpriteQuad(imageSet, frame->image, sprite.quad, sprite.source, sprite.colour, sprite.projection, centreX,
                   centreY);
  }
  ImageSet::SetGrayscale(-1);
}

void Fighter::SetAfterimage(int32_t frames, int8_t interval, uint32_t colour) {
  afterimageTime = frames;
  if (!afterimage) return;
  afterimage->SetInterval(interval);
  afterimage->SetColour(colour);
}

void Fighter::ClearAfterimage() { afterimageTime = 0; }

void Fighter::StartCutIn(uint8_t image) {
  // The gauge step takes 3 a frame: the cut-in lasts 80 frames.
  cutInTime = 240;
  cutInImage = image;
}

void Fighter::DrawCutIn() {
  if (!portraits) return;
  const int t = cutInTime;
  // Fades in to full at the middle of its slide and out again.
  const int alpha = 160 - std::abs(128 - t) * 5 / 4;
  const uint32_t colour = WhiteWithAlpha(static_cast<uint32_t>(alpha < 0 ? 0 : alpha));
  if (side == 0) {
    portraits->Draw(cutInImage, static_cast<float>(-(t / 2)), 0.0f, colour, 0.0f, 0.0f, 1.0f, 0.0f, false);
  } else {
    portraits->Draw(cutInImage, static_cast<float>(t / 2 + 640), 0.0f, colour, 0.0f, 0.0f, 1.0f, 0.0f, true);
  }
}

void Fighter::DrawTalkPortrait() {
  if (!portraits || talkFace < 0 || talkFace >= portraitCount) return;
  // The slide carries the portrait off the screen's edge quadratically; the
  // drop lowers it.
  const int s = talkSlide;
  const int d = talkDrop;
  const float offset = static_cast<float>(s * s + d * d);
  const float top = static_cast<float>(d * d);
  const uint32_t colour = WhiteWithAlpha(talkAlpha);
  if (side == 0) {
    portraits->Draw(talkFace, -offset - 96.0f, top, colour, 0.0f, 0.0f, 1.0f, 0.0f, false);
  } else {
    portraits->Draw(talkFace, offset + 704.0f, top, colour, 0.0f, 0.0f, 1.0f, 0.0f, true);
  }
}

void Fighter::DrawPortraitImage(int image, float atX, float atY, uint32_t colour) {
  if (!portraits || image < 0 || image >= portraitCount) return;
  if (side == 0) {
    portraits->Draw(image, atX - 96.0f, atY, colour, 0.0f, 0.0f, 1.0f, 0.0f, false);
  } else {
    portraits->Draw(image, 704.0f - atX, atY, colour, 0.0f, 0.0f, 1.0f, 0.0f, true);
  }
}

void Fighter::ShakeCamera(float amplitude) { Camera::Shake(amplitude); }

void Fighter::SetCameraBias(bool flag) {
  // The camera leans toward this fighter's side, or away with the flag; it
  // lifts toward the opponent unless this fighter is the higher one.
  const float s = flag ? -1.0f : 1.0f;
  g_cameraBias = side == 0 ? -50.0f * s : 50.0f * s;
  const float opponentY = opponent ? opponent->y : 0.0f;
  if (y > opponentY) {
    g_cameraVerticalBias = 0.0f;
  } else {
    g_cameraVerticalBias = side == 0 ? -50.0f : 50.0f;
  }
}

void Fighter::WorldToScreen(float worldX, float worldY) {
  const float width = viewRight - viewLeft;
  const float height = viewTop - viewBottom;
  worldScreenX = width != 0.0f ? (worldX - viewLeft) / width * 640.0f : 0.0f;
  worldScreenY = height != 0.0f ? (viewTop - worldY) / height * 480.0f : 0.0f;
}

void Fighter::SetFadeLevel(float level) { fadeLevel = level; }
