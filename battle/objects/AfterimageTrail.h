#pragma once
#include <cstdint>
#include <deque>

#include "engine/graphics/Quad.h"

class ImageSet;

// How a fighter was drawn in one frame: its picture, its quad placed on the
// stage before the camera (stage x, height as a negative screen offset), its
// position, projection, colour and blend code.
struct AfterimageSnapshot {
  int16_t image = 0;
  Quad quad;
  float x = 0.0f;
  float y = 0.0f;
  float projection[3] = {0.0f, 0.0f, 0.0f};
  uint32_t colour = 0;
  uint8_t blend = 0;
};

// A short history of a fighter's draws, replayed as fading ghosts behind it
// during fast moves. The trail's colour masks the ghosts' colours, so a trail
// coloured 0 shows nothing.
class AfterimageTrail {
 public:
  explicit AfterimageTrail(ImageSet* images) : imageSet(images) {}

  void SetInterval(int8_t n) { interval = n; }
  void SetMaxCount(int16_t n) { maxCount = n; }
  void SetColour(uint32_t newColour) { colour = newColour; }

  // Appends a snapshot; the oldest go while more than maxCount are kept.
  void Push(int16_t image, float x, float y, const Quad& quad, const float projection[3],
            uint32_t snapshotColour, uint8_t blend);
  void DropOldest() {
    if (!snapshots.empty()) snapshots.pop_front();
  }
  void Clear() { snapshots.clear(); }
  // Every interval-th snapshot from the oldest, through the current camera,
  // older ones fainter.
  void Draw();

  ImageSet* imageSet = nullptr;
  std::deque<AfterimageSnapshot> snapshots;  // oldest first
  int8_t interval = 5;
  int16_t maxCount = 15;
  uint32_t colour = 0;
};
