#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/raster/Corners.h"
#include "platform/raster/Raster.h"
#include "platform/raster/Span.h"

namespace platform::raster {
namespace {

// A vertex during setup. With a perspective triangle u, v and the colour
// channels are carried multiplied by q (= rhw), which interpolates linearly
// on the screen; z and q always do.
struct SetupVertex {
  double x, y, z, q, u, v;
  double colour[4];  // channels at bit 0, 8, 16, 24 of ARGB
};

// Flat triangles carry no colour channels (the colour is read from the span).
SetupVertex Lerp(const SetupVertex& a, const SetupVertex& b, double t, bool colours) {
  SetupVertex out;
  out.x = a.x + (b.x - a.x) * t;
  out.y = a.y + (b.y - a.y) * t;
  out.z = a.z + (b.z - a.z) * t;
  out.q = a.q + (b.q - a.q) * t;
  out.u = a.u + (b.u - a.u) * t;
  out.v = a.v + (b.v - a.v) * t;
  if (colours) {
    for (int i = 0; i < 4; ++i) out.colour[i] = a.colour[i] + (b.colour[i] - a.colour[i]) * t;
  }
  return out;
}


// Keeps the part of a polygon on the inner side of one guard line.
int ClipPolygon(const SetupVertex* in, int count, SetupVertex* out, int axis, double limit,
                bool keepBelow, bool colours) {
  auto inside = [&](const SetupVertex& p) {
    double value = axis == 0 ? p.x : p.y;
    return keepBelow ? value <= limit : value >= limit;
  };
  int written = 0;
  for (int i = 0; i < count; ++i) {
    const SetupVertex& a = in[i];
    const SetupVertex& b = in[(i + 1) % count];
    bool aIn = inside(a);
    bool bIn = inside(b);
    if (aIn) out[written++] = a;
    if (aIn != bIn) {
      double va = axis == 0 ? a.x : a.y;
      double vb = axis == 0 ? b.x : b.y;
      SetupVertex cut = Lerp(a, b, (limit - va) / (vb - va), colours);
      if (axis == 0) cut.x = limit; else cut.y = limit;
      out[written++] = cut;
    }
  }
  return written;
}

// The shading state of a thread's triangles, kept from draw to draw: Begin
// sets all that a triangle's rows read, and a fresh one a draw would be
// cleared for nothing.
thread_local TriangleSpans t_spans;

class TriangleRasterizer {
 public:
  TriangleRasterizer(const RenderState& state, const Target& target)
      : state_(state), target_(target), span_(t_spans) {
    pipeline_.Prepare(state);
  }

  void Draw(const Vertex& a, const Vertex& b, const Vertex& c) {
    if (!Usable(a) || !Usable(b) || !Usable(c)) return;
    span_.perspective = !(a.rhw == b.rhw && b.rhw == c.rhw);
    span_.flatColour = a.diffuse == b.diffuse && b.diffuse == c.diffuse;
    span_.colour = a.diffuse;
    const auto outside = [](const Vertex& v) { return std::fabs(v.x) > kGuard || std::fabs(v.y) > kGuard; };
    SetupVertex polygon[3 + 4];
    ToSetup(a, &polygon[0]);
    ToSetup(b, &polygon[1]);
    ToSetup(c, &polygon[2]);
    if (!outside(a) && !outside(b) && !outside(c)) {
      Setup(polygon[0], polygon[1], polygon[2]);
      return;
    }
    const bool colours = !span_.flatColour;
    SetupVertex bufferA[3 + 4];
    SetupVertex bufferB[3 + 4];
    int count = ClipPolygon(polygon, 3, bufferA, 0, -kGuard, false, colours);
    count = ClipPolygon(bufferA, count, bufferB, 0, kGuard, true, colours);
    count = ClipPolygon(bufferB, count, bufferA, 1, -kGuard, false, colours);
    count = ClipPolygon(bufferA, count, bufferB, 1, kGuard, true, colours);
    for (int i = 1; i + 1 < count; ++i) Setup(bufferB[0], bufferB[i], bufferB[i + 1]);
  }

  // Two triangles that make an axis-aligned rectangle (`around` its corners
  // in order, the first triangle `first`), flat, affine and with a texture
  // mapping that is one plane over the whole rectangle, are drawn as that
  // rectangle: the same pixels, since the top-left rule gives each pixel on
  // the shared diagonal to one of them, and one span a row. False when they
  // are not such a pair.
  bool DrawRectangle(const Vertex* const around[4], const Vertex* const first[3]) {
    // Corners that snap alike lie less than 1/256 pixel apart: a turned
    // quad (or any with a non-finite corner) fails here, before the rest.
    const auto near = [](float p, float q) { return std::fabs(p - q) < 1.0f / 256; };
    const Vertex &c0 = *around[0], &c1 = *around[1], &c2 = *around[2], &c3 = *around[3];
    if (!(near(c0.y, c1.y) && near(c1.x, c2.x) && near(c2.y, c3.y) && near(c3.x, c0.x)) &&
        !(near(c0.x, c1.x) && near(c1.y, c2.y) && near(c2.x, c3.x) && near(c3.y, c0.y))) {
      return false;
    }
    const Vertex& a = *around[0];
    for (int i = 0; i < 4; ++i) {
      const Vertex& v = *around[i];
      if (!Usable(v) || std::fabs(v.x) > kGuard || std::fabs(v.y) > kGuard || v.rhw != a.rhw ||
          v.z != a.z || v.diffuse != a.diffuse) {
        return false;
      }
    }
    PresentRect pixels;
    if (!SnapsToRectangle(around, target_, &pixels)) return false;
    // The mapping is one plane when opposite corners sum alike.
    auto planar = [&](float Vertex::*field) {
      double sum02 = static_cast<double>(around[0]->*field) + around[2]->*field;
      double sum13 = static_cast<double>(around[1]->*field) + around[3]->*field;
      return std::isfinite(sum02) && sum02 == sum13;
    };
    if (!planar(&Vertex::u) || !planar(&Vertex::v)) return false;

    span_.perspective = false;
    span_.flatColour = true;
    span_.colour = a.diffuse;
    SetupVertex corners[3];
    for (int i = 0; i < 3; ++i) ToSetup(*first[i], &corners[i]);
    const SetupVertex* v[3] = {&corners[0], &corners[1], &corners[2]};
    int64_t TX[3], TY[3];
    int64_t area = 0;
    if (!Prepare(v, TX, TY, &area)) return true;
    SetPlanes(v, TX, TY);
    if (pixels.left >= pixels.right) return true;
    // The batch filled a run of rows at a time, each the same extent.
    const int32_t width = pixels.right - pixels.left;
    for (int32_t row = pixels.top; row < pixels.bottom;) {
      const int32_t n = std::min(pixels.bottom - row, kSpanBatch - batched_);
      RowExtent* out = rows_ + batched_;
      for (int32_t i = 0; i < n; ++i) out[i] = {row + i, pixels.left, width};
      row += n;
      batched_ += n;
      if (batched_ == kSpanBatch) Flush();
    }
    Flush();
    return true;
  }

 private:
  // Written in place: a copy of the whole vertex after its parts were
  // stored one by one waits for them.
  void ToSetup(const Vertex& v, SetupVertex* s) const {
    s->x = v.x;
    s->y = v.y;
    s->z = v.z;
    s->q = v.rhw;
    double scale = span_.perspective ? static_cast<double>(v.rhw) : 1.0;
    // Non-finite texture coordinates read as 0.
    s->u = std::isfinite(v.u) ? v.u * scale : 0.0;
    s->v = std::isfinite(v.v) ? v.v * scale : 0.0;
    // A flat triangle takes its colour from the span, not from planes.
    if (span_.flatColour) return;
    for (int ch = 0; ch < 4; ++ch) s->colour[ch] = ((v.diffuse >> (8 * ch)) & 0xFF) * scale;
  }

  // Snaps the corners, drops degenerate and culled triangles, and puts the
  // rest in clockwise order.
  bool Prepare(const SetupVertex* v[3], int64_t X[3], int64_t Y[3], int64_t* areaOut) {
    for (int i = 0; i < 3; ++i) {
      X[i] = Snap(v[i]->x);
      Y[i] = Snap(v[i]->y);
    }
    int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0]);
    if (area == 0) return false;
    // Positive area is clockwise on the screen (y runs down).
    if (state_.cull == Cull::Clockwise && area > 0) return false;
    if (state_.cull == Cull::CounterClockwise && area < 0) return false;
    if (area < 0) {
      std::swap(v[1], v[2]);
      std::swap(X[1], X[2]);
      std::swap(Y[1], Y[2]);
      area = -area;
    }
    *areaOut = area;
    return true;
  }

  // Attribute planes about vertex 0, in pixels.
  void SetPlanes(const SetupVertex* const v[3], const int64_t X[3], const int64_t Y[3]) {
    double x0 = X[0] / kSubpixels, y0 = Y[0] / kSubpixels;
    double ex1 = X[1] / kSubpixels - x0, ey1 = Y[1] / kSubpixels - y0;
    double ex2 = X[2] / kSubpixels - x0, ey2 = Y[2] / kSubpixels - y0;
    double det = ex1 * ey2 - ex2 * ey1;
    auto plane = [&](double a0, double a1, double a2) {
      Plane p;
      p.x0 = x0;
      p.y0 = y0;
      p.at = a0;
      double d1 = a1 - a0, d2 = a2 - a0;
      p.dx = (d1 * ey2 - d2 * ey1) / det;
      p.dy = (d2 * ex1 - d1 * ex2) / det;
      return p;
    };
    span_.z = plane(v[0]->z, v[1]->z, v[2]->z);
    span_.u = plane(v[0]->u, v[1]->u, v[2]->u);
    span_.v = plane(v[0]->v, v[1]->v, v[2]->v);
    // q is read only in perspective, the colour channels only where they
    // vary.
    if (span_.perspective) span_.q = plane(v[0]->q, v[1]->q, v[2]->q);
    if (!span_.flatColour) {
      for (int ch = 0; ch < 4; ++ch) {
        span_.colours[ch] = plane(v[0]->colour[ch], v[1]->colour[ch], v[2]->colour[ch]);
      }
    }
    span_.Begin(pipeline_);
  }

  // An edge's bound on each row: floor(k / d), k growing by a fixed step a
  // row. The quotient and remainder are kept from row to row instead of
  // dividing anew, to the same values.
  struct Walk {
    int64_t q, r, stepQ, stepR, d;
    int64_t Next() {
      const int64_t bound = q;
      // The carry as arithmetic: whether the remainder overflows follows
      // the slope, no pattern a branch could learn.
      r += stepR;
      const bool carry = r >= d;
      q += stepQ + carry;
      r = carry ? r - d : r;
      return bound;
    }
  };

  void Setup(const SetupVertex& v0In, const SetupVertex& v1In, const SetupVertex& v2In) {
    const SetupVertex* v[3] = {&v0In, &v1In, &v2In};
    int64_t X[3], Y[3];
    int64_t area = 0;
    if (!Prepare(v, X, Y, &area)) return;
    // A pixel's centre lies within the corners' bounds: a triangle wholly
    // beside the clip walks no rows.
    if (std::max({X[0], X[1], X[2]}) < int64_t{target_.clipX0} * 256 ||
        std::min({X[0], X[1], X[2]}) > (int64_t{target_.clipX1} - 1) * 256) {
      return;
    }
    int64_t minY = std::min({Y[0], Y[1], Y[2]});
    int64_t maxY = std::max({Y[0], Y[1], Y[2]});
    int64_t rowFirst = std::max<int64_t>(CeilDiv(minY, 256), target_.clipY0);
    int64_t rowLast = std::min<int64_t>(FloorDiv(maxY, 256), target_.clipY1 - 1);
    if (rowFirst > rowLast) return;

    // A pixel is inside where k >= 0 for every edge, with
    // k = dx (256 row - ya) - dy (256 column - xa) - bias: an edge running
    // up (dy < 0) bounds a row's pixels on the left, one running down on
    // the right, and a level one takes or drops whole rows.
    int64_t k0[3], steps[3], dys[3];
    for (int i = 0; i < 3; ++i) {
      const int j = (i + 1) % 3;
      const int64_t dx = X[j] - X[i], dy = Y[j] - Y[i];
      // Top-left rule: pixel centres exactly on a top or left edge belong to
      // the triangle, those on a right or bottom edge do not.
      const int64_t bias = dy < 0 || (dy == 0 && dx > 0) ? 0 : 1;
      k0[i] = dx * (rowFirst * 256 - Y[i]) + dy * X[i] - bias;
      steps[i] = dx * 256;
      dys[i] = dy;
    }
    // A level edge keeps the rows where k, which moves by its step a row,
    // is not negative.
    int64_t skip = 0;
    int left = -1, right = -1, leftCount = 0, rightCount = 0;
    for (int i = 0; i < 3; ++i) {
      if (dys[i] < 0) {
        left = i;
        ++leftCount;
      } else if (dys[i] > 0) {
        right = i;
        ++rightCount;
      } else if (steps[i] > 0) {
        if (k0[i] < 0) skip = CeilDiv(-k0[i], steps[i]);
      } else {
        rowLast = k0[i] < 0 ? rowFirst - 1 : std::min(rowLast, rowFirst + FloorDiv(k0[i], -steps[i]));
      }
    }
    // Edge i's walk from `row` on.
    const int64_t rowBase = rowFirst;
    const auto walkFrom = [&](int i, int64_t row) {
      Walk w;
      const int64_t k = k0[i] + steps[i] * (row - rowBase);
      w.d = 256 * (dys[i] > 0 ? dys[i] : -dys[i]);
      w.q = FloorDiv(k, w.d);
      w.r = k - w.q * w.d;
      w.stepQ = FloorDiv(steps[i], w.d);
      w.stepR = steps[i] - w.stepQ * w.d;
      return w;
    };
    rowFirst += skip;
    if (rowFirst > rowLast) return;

    SetPlanes(v, X, Y);
    // A triangle of non-zero area has an edge on either side, and a third
    // on one of them or level.
    if (leftCount == 1 && rightCount == 1) {
      Walk l = walkFrom(left, rowFirst), r = walkFrom(right, rowFirst);
      Rows(l, r, rowFirst, rowLast);
      Flush();
      return;
    }
    // Two edges on one side meet at the middle corner: the one above it
    // bounds the rows down to the corner's, the one below the rows after.
    // (Elsewhere the other lies strictly outside, since the triangle is
    // convex; on the corner's own row both give the corner's column, with
    // the same bias.) Edge i runs from corner i to corner i + 1.
    const bool twoLeft = leftCount == 2;
    const int single = twoLeft ? right : left;
    const int upper = twoLeft ? (single + 2) % 3 : (single + 1) % 3;
    const int lower = twoLeft ? (single + 1) % 3 : (single + 2) % 3;
    const int64_t split = FloorDiv(Y[(single + 2) % 3], 256);  // the middle corner's last row
    Walk one = walkFrom(single, rowFirst);
    if (rowFirst <= split) {
      Walk upperWalk = walkFrom(upper, rowFirst);
      const int64_t last = std::min(rowLast, split);
      if (twoLeft) {
        Rows(upperWalk, one, rowFirst, last);
      } else {
        Rows(one, upperWalk, rowFirst, last);
      }
    }
    const int64_t first = std::max(rowFirst, split + 1);
    if (first <= rowLast) {
      Walk lowerWalk = walkFrom(lower, first);
      if (twoLeft) {
        Rows(lowerWalk, one, first, rowLast);
      } else {
        Rows(one, lowerWalk, first, rowLast);
      }
    }
    Flush();
  }

  // Each row's pixels between its left and right edges and within the clip;
  // the walks are left at the row after the last.
  void Rows(Walk& leftWalk, Walk& rightWalk, int64_t row, int64_t rowLast) {
    Walk l = leftWalk, r = rightWalk;
    const int64_t clipLeft = target_.clipX0, clipRight = target_.clipX1 - 1;
    while (row <= rowLast) {
      // A row adds one extent at most, so the batch does not fill up within
      // the inner loop, which then calls nothing and keeps the walks in
      // registers. An empty row's extent is written and not counted.
      const int64_t end = std::min<int64_t>(rowLast, row + (kSpanBatch - batched_) - 1);
      const int n = static_cast<int>(end - row + 1);
      RowExtent* out = rows_ + batched_;
      // One edge at a time: both walks at once would not fit the registers.
      int32_t lefts[kSpanBatch];
      for (int i = 0; i < n; ++i) lefts[i] = static_cast<int32_t>(std::max(clipLeft, -l.Next()));
      for (int i = 0; i < n; ++i) {
        const int32_t left = lefts[i];
        const int32_t right = static_cast<int32_t>(std::min(clipRight, r.Next()));
        *out = {static_cast<int32_t>(row + i), left, right - left + 1};
        out += left <= right;
      }
      row = end + 1;
      batched_ = static_cast<int>(out - rows_);
      if (batched_ == kSpanBatch) Flush();
    }
    leftWalk = l;
    rightWalk = r;
  }

  // Rows wait in a batch to be shaded together.
  void Flush() {
    if (batched_ > 0) span_.Shade(pipeline_, target_, rows_, batched_);
    batched_ = 0;
  }

  const RenderState& state_;
  const Target& target_;
  PixelPipeline pipeline_;
  TriangleSpans& span_;
  RowExtent rows_[kSpanBatch];
  int batched_ = 0;
};

}  // namespace

void DrawTriangles(const RenderState& state, const Target& target, Primitive type,
                   const Vertex* vertices, int vertexCount) {
  if (target.clipX0 >= target.clipX1 || target.clipY0 >= target.clipY1) return;
  TriangleRasterizer rasterizer(state, target);
  switch (type) {
    case Primitive::TriangleList:
      for (int i = 0; i + 2 < vertexCount; i += 3) {
        rasterizer.Draw(vertices[i], vertices[i + 1], vertices[i + 2]);
      }
      break;
    case Primitive::TriangleStrip: {
      if (vertexCount == 4) {
        const QuadCorners quad = CornersOf(type, vertices);
        if (rasterizer.DrawRectangle(quad.around, quad.first)) break;
      }
      // Every other triangle of a strip is taken in reverse so that all keep
      // the winding of the first.
      for (int i = 0; i + 2 < vertexCount; ++i) {
        if (i % 2 == 0) {
          rasterizer.Draw(vertices[i], vertices[i + 1], vertices[i + 2]);
        } else {
          rasterizer.Draw(vertices[i + 1], vertices[i], vertices[i + 2]);
        }
      }
      break;
    }
    case Primitive::TriangleFan:
      if (vertexCount == 4) {
        const QuadCorners quad = CornersOf(type, vertices);
        if (rasterizer.DrawRectangle(quad.around, quad.first)) break;
      }
      for (int i = 1; i + 1 < vertexCount; ++i) {
        rasterizer.Draw(vertices[0], vertices[i], vertices[i + 1]);
      }
      break;
    case Primitive::LineList:
    case Primitive::LineStrip:
      break;
  }
}

}  // namespace platform::raster
