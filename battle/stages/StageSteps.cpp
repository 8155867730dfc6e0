/*
 * Carries out a background pass. Each step in the list is dispatched by its type to one drawing
 * routine, which reads the pass's camera offsets and counters and draws through the stage's image
 * set. Render-state steps change the shared blend, depth and filter modes, so every later step,
 * and any drawing after the list, sees them.
 */
#include "battle/stages/StageSteps.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/graphics/Quad.h"

namespace {

constexpr Colour kWhite = 0xFFFFFFFF;
// Used as a divisor inside the sines, so a per-frame factor f advances the angle by f /
// 0.017453289 radians each frame.
constexpr double kRadiansPerDegree = 0.017453289;

// A position k·c + a of draw space; integer sums come out exact.
float Along(double k, int32_t c, double a) { return static_cast<float>(k * c + a); }
float Offset(int32_t c, int d) { return static_cast<float>(static_cast<double>(c) + d); }

int32_t Trunc(double value) { return static_cast<int32_t>(value); }

Quad CornersQuad(const float (&corners)[4][2]) {
  Quad quad;
  for (int i = 0; i < 4; ++i) quad.corners[i].Set(corners[i][0], corners[i][1], 0.0f, 0.0f);
  return quad;
}

// A visitor with one overload per StageStep alternative. std::visit needs every alternative
// covered, so a new step type needs an overload here.
struct StepRunner {
  StageDrawState& s;

  void operator()(const SetBlend& step) const { ImageSet::SetBlendMode(step.mode); }
  void operator()(const SetDepth& step) const { ImageSet::SetDepthMode(step.mode); }
  void operator()(const SetFilter& step) const { ImageSet::SetFilter(step.mode); }

  void operator()(const Picture& step) const {
    const Colour colour = step.tinted ? StageTint(s.frameCounter) : step.colour;
    s.images->Draw(step.image, Along(step.kx, s.cx, step.ax), Along(step.ky, s.cy, step.ay), colour,
                   step.pivotX, step.pivotY, step.scale, 0.0f, step.mirror);
  }

  void operator()(const Glow& step) const {
    const double t = s.frameCounter;
    // With base 1 and amplitude 0.2, the scale swings between 0.8 and 1.2.
    const auto scale = static_cast<float>(step.base + step.amplitude * std::sin(step.frequency * t + step.phase));
    s.images->DrawInBox(step.image, Offset(s.cx, step.dx), Offset(s.cy, step.dy), step.colour, 32.0f,
                        32.0f, scale, 0.0f, false, true);
  }

  void operator()(const Spinner& step) const {
    constexpr Rect kSource{0, 0, 32, 41};
    Quad quad = Quad::FromRect(kSource);
    const float turn = static_cast<float>(16 * s.frameCounter) + step.angle;
    // The turn and tilt happen about the bottom middle before the move, so the sprite spins in
    // place. At frame 10 with angle 0, the turn is 160 degrees.
    quad.RotateAbout(16.0f, 41.0f, 0.0f, -15.0f, turn, 0.0f);
    quad.Translate(Offset(s.cx, step.dx), Offset(s.cy, step.dy), 0.0f);
    s.images->DrawProjectedQuad(step.image, quad, kSource, 320.0f, 160.0f, 1500.0f, kWhite);
  }

  void operator()(const Band& step) const {
    const double slide = step.speed * s.frameCounter;
    // k counts the whole columns by which the start still lies ahead of the slide. For stage 5 at
    // frame 0, 1536 / 384 = 4, so the pieces are 4 and 1 columns. At frame 1000 the slide is 400
    // and k = trunc(2.96) = 2, so the pieces are 2 and 3 columns.
    const int32_t k = Trunc((step.start - slide) / step.columnWidth);
    const double meet = 0.75 * s.cx + slide;
    const auto y = static_cast<float>(0.75 * s.cy + step.y);
    // Piece 1 starts where the pieces meet, piece 2 ends there; together
    // they are five columns, 640 texels.
    const int32_t columns[2] = {k, 5 - k};
    const double lefts[2] = {meet, meet - step.columnWidth * (5 - k)};
    for (int piece = 0; piece < 2; ++piece) {
      // Each column takes 128 texels of the source and columnWidth pixels on screen.
      const Rect source{0, step.top, 128 * columns[piece], 128};
      Quad quad = Quad::FromCoords(0.0f, static_cast<float>(step.top),
                                   static_cast<float>(step.columnWidth * columns[piece]), 256.0f);
      quad.Translate(static_cast<float>(lefts[piece]), y, 0.0f);
      s.images->DrawProjectedQuad(step.image, quad, source, 320.0f, 240.0f, 1500.0f, step.colour);
    }
  }

  void operator()(const FlowStrip& step) const {
    std::array<ScreenVertex, 8> points{};
    const size_t count = std::min(step.points.size(), points.size());
    // With a flow of 0.0004, frame 1250 adds 0.5 to every v.
    const double v = step.flow * s.frameCounter;
    for (size_t i = 0; i < count; ++i) {
      const FlowPoint& p = step.points[i];
      // z and rhw 0: the strip drawing works out both.
      points[i] = ScreenVertex{Offset(s.cx, p.dx), Offset(s.cy, p.dy), 0.0f, 0.0f, p.colour, p.u,
                               static_cast<float>(v + p.v)};
    }
    s.images->DrawStrip(step.image, points.data(), static_cast<int>(count));
  }

  void operator()(const FilledRect& step) const { DrawFilledRect(step.rect, step.colour); }

  void operator()(const BobSprite& step) const {
    // Four bob offsets of about 63 frames, out of phase, and a 14-image
    // animation from image 4, each image shown for 3 frames.
    constexpr double kBobHeight[4] = {5, 4, 5, 6};
    const double b = s.bobCounter;
    // bob indexes kBobHeight, so it must be 0 to 3. The extra phase of bob + 1 keeps the four
    // offsets out of step with each other.
    const int32_t w = Trunc(kBobHeight[step.bob] * std::sin(0.1 * b + (step.bob + 1)));
    const int32_t f0 = s.animationCounter / 3 + 4;
    // A single subtraction is enough while f0 + lead is 18 to 31. With f0 10 and lead 11, the sum
    // 21 wraps to image 7.
    const int32_t image = f0 + step.lead < 18 ? f0 + step.lead : f0 + step.lead - 14;
    s.images->Draw(image, Offset(s.cx, step.dx), Offset(s.cy, w + step.dy), 0x87FFFFFF, 32.0f, 64.0f,
                   step.scale, 0.0f, false);
  }

  void operator()(const Animation& step) const {
    s.images->Draw(s.animationCounter / 3 + step.first, Offset(s.cx, step.dx), Offset(s.cy, step.dy),
                   kWhite, step.pivotX, step.pivotY, step.scale, 0.0f, false);
  }

  void operator()(const FloorPicture& step) const {
    constexpr Rect kSource{0, 0, 256, 256};
    Quad quad = Quad::FromRect(kSource);
    // The picture is tilted, turned and scaled about its centre (128, 128) and moved last, so the
    // turn stays about its own middle.
    quad.RotateAbout(128.0f, 128.0f, 0.0f, 85.0f, 0.0f, static_cast<float>(step.turn * s.frameCounter));
    quad.ScaleAbout(128.0f, 128.0f, 0.0f, step.scale, step.scale, 1.0f);
    quad.Translate(Offset(s.cx, step.dx), Offset(s.cy, step.dy), 0.0f);
    s.images->DrawQuad(step.image, quad, kSource, kWhite);
  }

  void operator()(const MaskedLight& step) const {
    const double t = s.frameCounter;
    const auto sy = static_cast<float>(0.1 * (step.k + std::sin(t * step.frequency / kRadiansPerDegree)));
    Quad quad = CornersQuad(step.corners);
    quad.ScaleAbout(step.centreX, 0.0f, 0.0f, step.scaleX, sy, 1.0f);
    quad.Translate(Offset(s.cx, step.dx), Offset(s.cy, step.dy), 0.25f);
    s.images->DrawQuad(step.image, quad, step.source, kWhite);
  }

  void operator()(const GroundStrip& step) const {
    if (s.groundStrip == nullptr) return;  // a class without the room draws none
    const double x = s.cameraX;
    // Even values of i from 0 to 128 give 65 rows and fill points 0 to 129. Row 0 lies at cy + 264
    // and spans -60 to 1020. Row 128 lies at cy + 520 and spans g_cameraX - 220 to g_cameraX +
    // 1180.
    for (int i = 0; i <= 128; i += 2) {
      const auto y = static_cast<float>(static_cast<double>(s.cy) + 2 * i + 264);
      const auto v = static_cast<float>((i + 1) / 128.0);
      const double follow = i * x / 128;
      const double widen = 160.0 * i / 128;
      s.groundStrip[i] = ScreenVertex{static_cast<float>(follow - 60 - widen), y, 0.0f, 0.0f, kWhite, 0.0f, v};
      s.groundStrip[i + 1] =
          ScreenVertex{static_cast<float>(follow + 1020 + widen), y, 0.0f, 0.0f, kWhite, 0.68359375f, v};
    }
    s.images->DrawStrip(step.image, s.groundStrip, 130);
  }

  void operator()(const GroundOverlay& step) const {
    // The top edge is fixed sideways at height 0.8·cy - 4, while the bottom edge follows half of
    // cx, so the quad shears as the camera moves.
    const auto top = static_cast<float>(0.8 * s.cy - 4);
    const auto bottom = Offset(s.cy, 380);
    const float corners[4][2] = {{-150.0f, top},
                                 {874.0f, top},
                                 {Along(0.5, s.cx, 874), bottom},
                                 {Along(0.5, s.cx, -150), bottom}};
    // The image changes every two frames. With 8 frames and a frame counter of 37, the image is
    // first + 2. frames must not be 0.
    const int image = s.frameCounter / 2 % step.frames + step.first;
    s.images->DrawQuad(image, CornersQuad(corners), Rect{0, 0, 256, 256}, step.colour);
  }
};

}  // namespace

void RunStageSteps(std::span<const StageStep> steps, StageDrawState& state) {
  // Steps run in list order, and a render state set by one step persists into the next.
  for (const StageStep& step : steps) std::visit(StepRunner{state}, step);
}

Colour StageTint(int32_t frameCounter) {
  const double t = frameCounter;
  // At frame 0 every sine is 0, which gives r 127, g 191 and b 191, the colour 0xFF7FBFBF. g and b
  // stay within 127 to 255.
  const int32_t r = Trunc(127 + 128 * std::sin(t * 0.0003 / kRadiansPerDegree));
  const int32_t g = Trunc(191 + 64 * std::sin(t * 0.0002 / kRadiansPerDegree));
  const int32_t b = Trunc(191 + 64 * std::sin(t * 0.0005 / kRadiansPerDegree));
  return 0xFF000000u + (static_cast<uint32_t>(r & 0xFF) << 16) + (static_cast<uint32_t>(g & 0xFF) << 8) +
         static_cast<uint32_t>(b & 0xFF);
}
