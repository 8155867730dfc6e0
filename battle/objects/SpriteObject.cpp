/*
 * Steps a sprite's animation counters and draws its bound frame. Every change of action, frame or
 * tick ends in the derived class's BindFrame, which refreshes frame, frameCount and frameDuration.
 * Each draw has BuildQuad transform the picture, places the quad in stage, screen or floor space
 * and hands it to DrawSpriteQuad; blend, grey and filter are shared ImageSet state that the draws
 * set and put back.
 */
#include "battle/objects/SpriteObject.h"

#include <cstdio>

#include "battle/BattleStatics.h"
#include "battle/objects/Camera.h"
#include "battle/stages/StageBackground.h"
#include "engine/GameState.h"
#include "engine/Random.h"
#include "engine/Trig.h"
#include "engine/data/ImageSet.h"

// A frame lasts frameDuration ticks: with duration 3, the first two calls return 0 and the third
// steps. A duration of 0 or less fails the tick test at once, so every call steps.
int16_t SpriteObject::AdvanceFrame() {
  tick = static_cast<int16_t>(tick + 1);
  if (tick < frameDuration) return lastAdvance = 0;
  tick = 0;
  frameIndex = static_cast<int16_t>(frameIndex + 1);
  // The index is compared with the count bound for the current action before BindFrame refreshes
  // it; with frameCount 4 the steps return 1, 2, 3, then 4 as index 0 is bound again.
  if (frameIndex < frameCount) {
    BindFrame();
    return lastAdvance = frameIndex;
  }
  frameIndex = 0;
  BindFrame();
  return lastAdvance = frameCount;
}

// BindFrame runs last because it reads action and frameIndex; clearing lastAdvance keeps a stale
// EnteredFrame from firing in the new action.
void SpriteObject::SetAction(int16_t newAction) {
  tick = 0;
  frameIndex = 0;
  action = newAction;
  lastAdvance = 0;
  BindFrame();
}

void SpriteObject::SetAnimationState(int16_t newAction, int16_t newFrameIndex, int16_t newTick) {
  action = newAction;
  frameIndex = newFrameIndex;
  tick = newTick;
  lastAdvance = 0;
  BindFrame();
}

void SpriteObject::SetFrame(int16_t newFrameIndex) {
  tick = 0;
  frameIndex = newFrameIndex;
  lastAdvance = 0;
  BindFrame();
}

// Sine is negated because screen y grows downward: 180 degrees gives (-speed, 0).
void SpriteObject::SetVelocityFromAngle(float angleDegrees, float speed) {
  speedX = CosDegrees(angleDegrees) * speed;
  speedY = -SinDegrees(angleDegrees) * speed;
}

// Each call resets the own block to neutral, dropping earlier colour, scales and angles.
void SpriteObject::EnableRenderBlock(float newPivotX, float newPivotY, float newPivotZ) {
  renderBlockOn = 1;
  pivotX = newPivotX;
  pivotY = newPivotY;
  pivotZ = newPivotZ;
  renderBlock = kNeutralRenderBlock;
}

bool SpriteObject::BuildQuad(DrawPass pass, SpriteQuad* out) const {
  if (!frame || !imageSet) return false;
  const bool colourPass = pass == DrawPass::Colour;
  imageSet->GetImageRect(frame->image, &out->source);
  Quad& quad = out->quad;
  quad.AssignRect(out->source);
  const auto fx = static_cast<float>(frame->x);
  const auto fy = static_cast<float>(frame->y);
  const auto f = static_cast<float>(facing);
  // Scale and rotation are about the anchor (fx, fy); the mirror then moves that anchor to (facing
  // × fx, fy).
  if (const RenderBlock* rb = frame->renderBlock.get()) {
    if (colourPass) ApplyBlendCode(rb->blend);
    quad.ScaleAbout(fx, fy, 0.0f, rb->scaleX, rb->scaleY, rb->scaleZ);
    quad.RotateAbout(fx, fy, 0.0f, rb->rotationX, rb->rotationY, rb->rotationZ);
    // The mirror by facing, about the picture's left edge.
    quad.ScaleAbout(0.0f, 0.0f, 0.0f, f, 1.0f, 1.0f);
    out->colour = rb->Colour();
    out->projection[0] = rb->projectionX;
    out->projection[1] = rb->projectionY;
    out->projection[2] = rb->projectionFocal;
  } else {
    if (colourPass) ImageSet::SetBlendMode(BLEND_ALPHA);
    // A frame neither blocked nor doubled is drawn as it is, unmirrored.
    if (frame->doubleSize) quad.ScaleAbout(0.0f, 0.0f, 0.0f, 2.0f * f, 2.0f, 2.0f);
    out->colour = 0xFFFFFFFF;
  }
  // Colour and projection are replaced only in the colour pass; the shadow draw takes its own from
  // the stage.
  if (renderBlockOn) {
    if (colourPass && (renderBlock.blend & 0x80)) ImageSet::SetGrayscale(0);
    // The pivot follows the mirrored anchor: facing -1, frame x 10 and pivotX 5 give px = -15;
    // pivotY counts upward, so it is subtracted from the downward y.
    const float px = f * (fx + pivotX), py = fy - pivotY, pz = pivotZ;
    quad.ScaleAbout(px, py, pz, renderBlock.scaleX, renderBlock.scaleY, renderBlock.scaleZ);
    quad.RotateAbout(px, py, pz, renderBlock.rotationX, renderBlock.rotationY, f * renderBlock.rotationZ);
    if (colourPass) {
      out->colour = renderBlock.Colour();
      out->projection[0] = renderBlock.projectionX;
      out->projection[1] = renderBlock.projectionY;
      out->projection[2] = renderBlock.projectionFocal;
    }
  }
  return true;
}

// With the camera at (0, 0), an object at x 200 and height 30 has its anchor at screen (40, 390).
void SpriteObject::Draw() {
  // The anchor lands on the stage point; the ground line is screen y 420
  // below the camera's height.
  DrawAnchoredAt(g_cameraX - 160.0f + x, g_cameraY + 420.0f - y);
}

void SpriteObject::DrawScreen() { DrawAnchoredAt(x, y); }

void SpriteObject::DrawAnchoredAt(float originX, float originY) const {
  SpriteQuad sprite;
  if (!BuildQuad(DrawPass::Colour, &sprite)) return;
  const float f = facing;
  // BuildQuad left the anchor at (facing × frame x, frame y), so subtracting it puts the anchor on
  // the origin; facing -1 with frame x 10 moves the quad by originX + 10.
  sprite.quad.Translate(originX - f * frame->x, originY - frame->y, 0.0f);
  DrawSpriteQuad(imageSet, frame->image, sprite.quad, sprite.source, sprite.colour, sprite.projection,
                 originX + sprite.projection[0], originY + sprite.projection[1]);
  ImageSet::SetGrayscale(-1);
}

void SpriteObject::DrawShadow() {
  SpriteQuad sprite;
  if (!g_stageBackground || !BuildQuad(DrawPass::Shadow, &sprite)) return;
  const float f = facing;
  // Height is negated so the quad lies in stage x and downward y before the stage's shadow
  // transform takes it.
  sprite.quad.Translate(x - f * frame->x, -y - frame->y, 0.0f);
  Quad shadow;
  Colour colour = 0;
  GetStageShadowTransform(&shadow, &colour, &sprite.quad);
  shadow.Translate(g_cameraX - 160.0f, g_cameraY + 420.0f + shadowOffsetY, 0.0f);
  float projection[3];
  g_stageBackground->GetShadowProjection(projection);
  ImageSet::SetFilter(FILTER_LINEAR);
  DrawSpriteQuad(imageSet, frame->image, shadow, sprite.source, colour, projection,
                 g_cameraX - 160.0f + projection[0], g_cameraY + projection[1]);
  ImageSet::SetFilter(FILTER_POINT);
}

void DrawSpriteQuad(ImageSet* images, int image, const Quad& quad, const Rect& source, uint32_t colour,
                    const float projection[3], float centreX, float centreY) {
  if (projection[0] != 0.0f || projection[1] != 0.0f || projection[2] != 0.0f) {
    images->DrawProjectedQuad(image, quad, source, centreX, centreY, projection[2], colour);
  } else {
    images->DrawQuad(image, quad, source, colour);
  }
}

// Example: Rand() 16384, a 0, b 10 gives 0 + 16384 × 10 / 32768 = 5.
int RandomInt(int a, int b) {
  // Wide enough that no range overflows; for the game's small ranges the
  // result is the plain int arithmetic's.
  return a + static_cast<int>(static_cast<int64_t>(Rand()) * (static_cast<int64_t>(b) - a) / 32768);
}

void ReportMissingFrame(const char* className, int action, int frameIndex) {
  // The key is class and action only, so after the first report for an action its other missing
  // frames stay silent; emplace's second is false for a key already stored.
  if (!g_battleStatics.values.reportedMissingFrames.emplace(className, action).second) return;
  std::fprintf(stderr, "%s: no frame %d of action %d\n", className, frameIndex, action);
}
