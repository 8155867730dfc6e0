#pragma once
#include <string>
#include <string_view>

#include "engine/graphics/DrawCallObserver.h"

namespace testsupport {

// Writes every draw call and render-state change, one line each, while it
// lives (it installs itself as the observer and puts the previous one back).
// Floats are written in their shortest exact form, colours in hex, so the
// text can be compared with a checked-in expectation.
class DrawCallRecorder : public DrawCallObserver {
 public:
  DrawCallRecorder();
  ~DrawCallRecorder() override;
  DrawCallRecorder(const DrawCallRecorder&) = delete;
  DrawCallRecorder& operator=(const DrawCallRecorder&) = delete;

  // The lines written since the last call, each started by `indent`.
  std::string Take(std::string_view indent = "");

  void OnBlendMode(int mode) override;
  void OnDepthMode(int mode) override;
  void OnTextureFilter(int mode) override;
  void OnColourScale(float factor) override;
  void OnFilledRect(const Rect& rect, Colour colour) override;
  void OnPictureDraw(const PictureDraw& draw) override;
  void OnQuadDraw(const QuadDraw& draw) override;
  void OnStripDraw(int index, const ScreenVertex* points, int count) override;

 private:
  std::string lines_;
  DrawCallObserver* previous_;
};

// The shortest text that reads back as the same float.
std::string FloatText(float value);

}  // namespace testsupport
