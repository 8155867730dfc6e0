/*
 * Turns draw calls and render-state changes into text lines. Each observer callback appends its
 * line to one buffer; a strip adds a header line plus one line per point. Colours go through Hex,
 * rectangles through RectText and floats through FloatText. Take hands the buffer out with each
 * line prefixed, then empties it. The constructor installs the recorder as the global draw-call
 * observer and the destructor restores the previous one, so while nested recorders live, the
 * innermost one gets the calls.
 */
#include "support/DrawCallRecorder.h"

#include <charconv>
#include <cstdio>

namespace testsupport {

namespace {

std::string Hex(Colour colour) {
  char text[9];
  // Eight upper-case hex digits plus the terminator fill the nine chars; a 32-bit colour is padded
  // with leading zeros.
  std::snprintf(text, sizeof text, "%08X", colour);
  return text;
}

std::string RectText(const Rect& rect) {
  // Written as "left top right bottom", separated by single spaces.
  return std::to_string(rect.left) + " " + std::to_string(rect.top) + " " + std::to_string(rect.right) + " " +
         std::to_string(rect.bottom);
}

}  // namespace

std::string FloatText(float value) {
  char text[32];
  // to_chars with no format or precision gives the shortest text that round-trips, for example
  // "0.1" for 0.1f; 32 chars is more than any float needs.
  const auto result = std::to_chars(text, text + sizeof text, value);
  return std::string(text, result.ptr);
}

DrawCallRecorder::DrawCallRecorder() : previous_(GetDrawCallObserver()) { SetDrawCallObserver(this); }

DrawCallRecorder::~DrawCallRecorder() { SetDrawCallObserver(previous_); }

std::string DrawCallRecorder::Take(std::string_view indent) {
  std::string out;
  size_t start = 0;
  // Every callback ends its text with a newline, so find always finds one, and end - start + 1
  // copies the line together with its newline.
  while (start < lines_.size()) {
    const size_t end = lines_.find('\n', start);
    out.append(indent).append(lines_, start, end - start + 1);
    start = end + 1;
  }
  // Emptied so that the next Take returns only lines written after this one.
  lines_.clear();
  return out;
}

void DrawCallRecorder::OnBlendMode(int mode) { lines_ += "blend " + std::to_string(mode) + "\n"; }

void DrawCallRecorder::OnDepthMode(int mode) { lines_ += "depth " + std::to_string(mode) + "\n"; }

void DrawCallRecorder::OnTextureFilter(int mode) { lines_ += "filter " + std::to_string(mode) + "\n"; }

void DrawCallRecorder::OnColourScale(float factor) { lines_ += "colour scale " + FloatText(factor) + "\n"; }

void DrawCallRecorder::OnFilledRect(const Rect& rect, Colour colour) {
  lines_ += "filled rect " + RectText(rect) + " " + Hex(colour) + "\n";
}

void DrawCallRecorder::OnPictureDraw(const PictureDraw& d) {
  // "keep box" is written only for in-box draws, and "mirrored" only when mirrored is set.
  lines_ += std::string(d.inBox ? "draw in box " : "draw ") + std::to_string(d.index) + " at " +
            FloatText(d.x) + " " + FloatText(d.y) + " " + Hex(d.colour) + " pivot " + FloatText(d.pivotX) + " " +
            FloatText(d.pivotY) + " scale " + FloatText(d.scale) + " rotation " + FloatText(d.rotationDegrees) +
            (d.mirror ? " mirrored" : "") + (d.inBox && d.keepBox ? " keep box" : "") + "\n";
}

void DrawCallRecorder::OnQuadDraw(const QuadDraw& d) {
  lines_ += std::string(d.projected ? "projected quad " : "quad ") + std::to_string(d.index) + " source " +
            RectText(d.source) + " " + Hex(d.colour);
  // The projection centre and focal length appear only for projected quads; the corners follow in
  // their stored order as x y z.
  if (d.projected)
    lines_ += " centre " + FloatText(d.centreX) + " " + FloatText(d.centreY) + " focal " + FloatText(d.focal);
  lines_ += " corners";
  for (const Vector4& c : d.quad.corners)
    lines_ += " (" + FloatText(c.x) + " " + FloatText(c.y) + " " + FloatText(c.z) + ")";
  lines_ += "\n";
}

void DrawCallRecorder::OnStripDraw(int index, const ScreenVertex* points, int count) {
  // The header gives the point count; each point follows on its own line, indented by two spaces.
  lines_ += "strip " + std::to_string(index) + " of " + std::to_string(count) + "\n";
  for (int i = 0; i < count; ++i) {
    const ScreenVertex& p = points[i];
    lines_ += "  point " + FloatText(p.x) + " " + FloatText(p.y) + " " + FloatText(p.z) + " " + FloatText(p.rhw) +
              " " + Hex(p.diffuse) + " uv " + FloatText(p.u) + " " + FloatText(p.v) + "\n";
  }
}

}  // namespace testsupport
