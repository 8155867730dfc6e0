/*
 * Gives hit and clash resolution a cheap first test before exact box comparison. PlacedBoxes
 * gathers up to six transformed boxes of one side and reports their bounding box. ClashBroadPhase
 * sorts one side's bounds by left edge, then answers each query with a binary search and a scan
 * bounded by the widest box. A file-level flag switches the broad phase on or off.
 */
#include "battle/scene/BattleBroadPhase.h"

#include <algorithm>
#include <climits>

#include "battle/scene/BattleScene.h"

namespace {

bool g_broadPhase = true;

}  // namespace

void PlacedBoxes::Add(const std::vector<HitBox>& frameBoxes, size_t limit, const SpriteObject& object) {
  // Stops at the end of frameBoxes, at `limit`, or when all six slots are full; extra boxes are
  // dropped.
  for (size_t i = 0; i < frameBoxes.size() && i < limit && count < boxes.size(); ++i) Add(frameBoxes[i], object);
}

void PlacedBoxes::Add(const HitBox& frameBox, const SpriteObject& object) {
  // This single-box form does no capacity check, so count must be below six before the call.
  BattleScene::TransformBox(&boxes[count++], frameBox, object);
}

HitBox PlacedBoxes::Bounds() const {
  // The inverted box overlaps nothing: its left INT32_MAX lies beyond any right edge.
  if (count == 0) return {INT32_MAX, INT32_MAX, INT32_MIN, INT32_MIN};  // meets nothing
  HitBox bounds = boxes[0];
  for (size_t i = 1; i < count; ++i) {
    bounds.left = std::min(bounds.left, boxes[i].left);
    bounds.top = std::min(bounds.top, boxes[i].top);
    bounds.right = std::max(bounds.right, boxes[i].right);
    bounds.bottom = std::max(bounds.bottom, boxes[i].bottom);
  }
  return bounds;
}

void ClashBroadPhase::Index(const std::vector<HitBox>& bounds, const std::vector<uint8_t>& skip) {
  bounds_ = bounds;
  byLeft_.clear();
  // Widths are taken in 64 bits so that right minus left cannot overflow for extreme coordinates.
  widest_ = INT64_MIN;
  for (uint32_t i = 0; i < bounds.size(); ++i) {
    // `skip` needs an entry for every bound.
    if (skip[i]) continue;
    byLeft_.push_back({bounds[i].left, i});
    widest_ = std::max(widest_, int64_t{bounds[i].right} - bounds[i].left);
  }
  // Ties on left are ordered by index, so the order never depends on sort stability.
  std::sort(byLeft_.begin(), byLeft_.end(),
            [](const Entry& a, const Entry& b) { return a.left != b.left ? a.left < b.left : a.index < b.index; });
}

void ClashBroadPhase::Query(const HitBox& bounds, std::vector<uint32_t>* out) const {
  out->clear();
  if (byLeft_.empty()) return;
  // An overlapping box starts left of this one's right edge and ends right of
  // its left edge, so it starts less than the widest width left of it.
  const int64_t from = int64_t{bounds.left} - widest_;
  auto at = std::upper_bound(byLeft_.begin(), byLeft_.end(), from,
                             [](int64_t value, const Entry& e) { return value < e.left; });
  // Entries are sorted by left, so the first entry starting at or beyond the query's right edge
  // ends the scan.
  for (; at != byLeft_.end() && at->left < bounds.right; ++at) {
    // Each candidate still gets the exact overlap test.
    if (BattleScene::BoxesOverlap(bounds, bounds_[at->index])) out->push_back(at->index);
  }
  // The scan gives left-edge order, so the results are re-sorted into index order.
  std::sort(out->begin(), out->end());
}

void SetHitBroadPhaseEnabled(bool enabled) { g_broadPhase = enabled; }
bool HitBroadPhaseEnabled() { return g_broadPhase; }
