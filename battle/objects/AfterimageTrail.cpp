/*
 * Keeps a bounded history of a fighter's draws and replays part of it as fading ghosts. Push
 * stores each draw at the back of the deque and trims the front to maxCount. Draw walks the deque
 * from oldest to newest, drawing one snapshot in every interval, each placed with the current
 * camera and given an alpha scaled by its position.
 */
#include "battle/objects/AfterimageTrail.h"

#include "battle/objects/Camera.h"
#include "battle/objects/RenderBlock.h"
#include "battle/objects/SpriteObject.h"
#include "engine/data/ImageSet.h"

void AfterimageTrail::Push(int16_t image, float x, float y, const Quad& quad, const float projection[3],
                           uint32_t snapshotColour, uint8_t blend) {
  // The snapshot is built in place at the back, then filled in field by field.
  AfterimageSnapshot& snapshot = snapshots.emplace_back();
  snapshot.image = image;
  snapshot.quad = quad;
  snapshot.x = x;
  snapshot.y = y;
  for (int i = 0; i < 3; ++i) snapshot.projection[i] = projection[i];
  snapshot.colour = snapshotColour;
  snapshot.blend = blend;
  while (snapshots.size() > static_cast<size_t>(maxCount < 0 ? 0 : maxCount)) snapshots.pop_front();
}

void AfterimageTrail::Draw() {
  // Nothing is drawn when interval or maxCount is not positive, which also keeps the divisions
  // below away from zero.
  if (snapshots.empty() || interval <= 0 || maxCount <= 0 || !imageSet) return;
  const auto step = static_cast<uint32_t>(interval);
  for (uint32_t i = 0; i < snapshots.size(); ++i) {
    // Only each step-th snapshot is drawn. With interval 5 those are indices 4, 9 and 14.
    if (i % step != step - 1) continue;
    const AfterimageSnapshot& snapshot = snapshots[i];
    Rect source;
    imageSet->GetImageRect(snapshot.image, &source);
    ApplyBlendCode(snapshot.blend);
    Quad quad = snapshot.quad;
    // Quads are stored before the camera offset is applied, so every ghost is placed with this
    // frame's camera.
    quad.Translate(g_cameraX - 160.0f, g_cameraY + 420.0f, 0.0f);
    // No ghost reaches the full alpha; the oldest is the faintest.
    const uint32_t alpha = (snapshot.colour >> 24) * i / static_cast<uint32_t>(maxCount);
    // Alpha comes from position: snapshot alpha 255 at index 14 with maxCount 15 gives 238. The
    // colour channels are the trail colour ANDed with the snapshot colour.
    const uint32_t drawn = alpha << 24 | (colour & snapshot.colour);
    DrawSpriteQuad(imageSet, snapshot.image, quad, source, drawn, snapshot.projection, snapshot.projection[0],
                   snapshot.projection[1]);
  }
}
