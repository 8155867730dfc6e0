#pragma once

class ScreenSnapshot;

namespace testsupport {

// While it lives the battles run their logic alone: the graphics device
// refuses every scene, so no frame is drawn, and no stage's last picture is
// kept for a result scene. A whole match or story run checked by its logic
// (digests, lives, scores) runs the same without its pictures, at a tenth of
// the cost. The faults are cleared and the snapshot given back afterwards.
class UndrawnFrames {
 public:
  UndrawnFrames();
  ~UndrawnFrames();
  UndrawnFrames(const UndrawnFrames&) = delete;
  UndrawnFrames& operator=(const UndrawnFrames&) = delete;

 private:
  ScreenSnapshot* snapshot_;
};

}  // namespace testsupport
