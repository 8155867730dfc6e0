// Drawing the pictures of an image set, and the render states around it.
#include "engine/data/ImageSet.h"
#include "engine/Trig.h"
#include "engine/graphics/DrawCallObserver.h"

#include <utility>

namespace {

constexpr float kRadiansPerDegree = 0.017453289f;

// The picture turned clockwise about its pivot, which stays at (x, y). Each
// factor is folded into the sine and cosine first, as the single-factor draw
// has always done, so equal factors give exactly its quad.
Quad RotatedQuad(float width, float height, float x, float y, float pivotX, float pivotY,
                 float scaleX, float scaleY, float rotationDegrees) {
  const float theta = rotationDegrees * kRadiansPerDegree;
  const float cosine = CosRadians(theta);
  const float sine = SinRadians(theta);
  const float kcx = scaleX * cosine, ksx = scaleX * sine;
  const float kcy = scaleY * cosine, ksy = scaleY * sine;
  const float corners[4][2] = {{0, 0}, {width, 0}, {width, height}, {0, height}};
  Quad quad;
  for (int i = 0; i < 4; ++i) {
    const float dx = corners[i][0] - pivotX;
    const float dy = corners[i][1] - pivotY;
    quad.corners[i].Set(x + dx * kcx - dy * ksy, y + dx * ksx + dy * kcy, 0, 0);
  }
  return quad;
}

// The unturned picture scaled about its pivot: from (x - pivotX * scaleX,
// y - pivotY * scaleY) to (x + (width - pivotX) * scaleX, ...). Factors of
// exactly 1 give the plain box, with no rounding through the factors.
Quad ScaledBox(float width, float height, float x, float y, float pivotX, float pivotY,
               float scaleX, float scaleY) {
  if (scaleX == 1.0f && scaleY == 1.0f) {
    const float left = x - pivotX;
    const float top = y - pivotY;
    return Quad::FromCoords(left, top, left + width, top + height);
  }
  return Quad::FromCoords(x - pivotX * scaleX, y - pivotY * scaleY, x + (width - pivotX) * scaleX,
                          y + (height - pivotY) * scaleY);
}

// The quad of Draw: scaled from the pivot's corner (the pivot offset is not
// scaled) or turned about the pivot.
Quad PlacedQuad(float width, float height, float x, float y, float pivotX, float pivotY,
                float scale, float rotationDegrees, bool mirror) {
  if (rotationDegrees != 0.0f)
    return RotatedQuad(width, height, x, y, pivotX, pivotY, scale, scale, rotationDegrees);
  const float top = y - pivotY;
  if (scale == 1.0f) {
    // A mirrored picture measures its pivot from the right edge, so the
    // pivot stays at (x, y).
    const float left = mirror ? x + pivotX - width : x - pivotX;
    return Quad::FromCoords(left, top, left + width, top + height);
  }
  // The pivot offset is not scaled: the picture grows right and down.
  if (mirror) {
    const float right = x + pivotX;
    return Quad::FromCoords(right - width * scale, top, right, top + height * scale);
  }
  const float left = x - pivotX;
  return Quad::FromCoords(left, top, left + width * scale, top + height * scale);
}

// The quad of a picture scaled about its pivot, or turned about it.
Quad ScaledQuad(float width, float height, float x, float y, float pivotX, float pivotY,
                float scaleX, float scaleY, float rotationDegrees) {
  return rotationDegrees == 0.0f
             ? ScaledBox(width, height, x, y, pivotX, pivotY, scaleX, scaleY)
             : RotatedQuad(width, height, x, y, pivotX, pivotY, scaleX, scaleY, rotationDegrees);
}

// The picture flipped inside its quad: left and right corners change places.
void Mirror(Quad& quad) {
  std::swap(quad.corners[0], quad.corners[1]);
  std::swap(quad.corners[3], quad.corners[2]);
}

// A whole picture drawn onto the quad that `place` makes of its width and
// height, flipped inside it when mirrored. Nothing for a picture outside the set.
template <typename Place>
void DrawWhole(ImageSet& set, int index, Colour colour, bool mirror, Place place) {
  if (index < 0 || index >= set.Count()) return;
  Texture* texture = set.GetTexture(index);
  if (texture == nullptr) return;
  Rect source;
  set.GetImageRect(index, &source);
  Quad quad = place(static_cast<float>(source.right), static_cast<float>(source.bottom));
  if (mirror) Mirror(quad);
  ::DrawQuad(quad, source, colour, texture);
}

void ReportPicture(int index, float x, float y, Colour colour, float pivotX, float pivotY,
                   float scale, float rotationDegrees, bool mirror, bool inBox, bool keepBox) {
  if (DrawCallObserver* observer = GetDrawCallObserver())
    observer->OnPictureDraw(
        {index, x, y, colour, pivotX, pivotY, scale, rotationDegrees, mirror, inBox, keepBox});
}

}  // namespace

void ImageSet::SetBlendMode(int mode) {
  // Additive and multiplying blends must not hide what is drawn behind them.
  const bool blendsOver = mode == BLEND_ADD_ALPHA || mode == BLEND_MUL_INV || mode == BLEND_BRIGHTEN;
  ::SetDepthMode(blendsOver ? DEPTH_WRITE_OFF : DEPTH_WRITE_ON);
  ::SetBlendMode(mode);
}

void ImageSet::SetDepthMode(int mode) { ::SetDepthMode(mode); }

void ImageSet::SetFilter(int mode) { ::SetTextureFilter(mode); }

void ImageSet::SetColourScale(float factor) { ::SetColourScale(factor); }

void ImageSet::SetGrayscale(int8_t on) { ::SetGrayscale(on); }

void ImageSet::GetImageRect(int index, Rect* rect) const {
  if (!InRange(index)) {
    *rect = Rect{};
    return;
  }
  const ImageRecord& record = images[index];
  *rect = Rect{0, 0, static_cast<int32_t>(record.width), static_cast<int32_t>(record.height)};
}

void ImageSet::DrawQuad(int index, const Quad& quad, const Rect& source, Colour colour) {
  if (DrawCallObserver* observer = GetDrawCallObserver())
    observer->OnQuadDraw({index, quad, source, colour, false, 0.0f, 0.0f, 0.0f});
  Texture* texture = GetTexture(index);
  if (texture == nullptr) return;
  const Quad copy = quad;
  ::DrawQuad(copy, source, colour, texture);
}

void ImageSet::DrawProjectedQuad(int index, const Quad& quad, const Rect& source, float centreX,
                                 float centreY, float focal, Colour colour) {
  if (DrawCallObserver* observer = GetDrawCallObserver())
    observer->OnQuadDraw({index, quad, source, colour, true, centreX, centreY, focal});
  Texture* texture = GetTexture(index);
  if (texture == nullptr) return;
  const Quad copy = quad;
  ::DrawProjectedQuad(copy, source, centreX, centreY, focal, colour, texture);
}

void ImageSet::DrawStrip(int index, ScreenVertex* points, int count) {
  if (DrawCallObserver* observer = GetDrawCallObserver()) observer->OnStripDraw(index, points, count);
  Texture* texture = GetTexture(index);
  if (texture == nullptr) return;
  ::DrawStrip(points, count, texture);
}

void ImageSet::Draw(int index, float x, float y, Colour colour, float pivotX, float pivotY,
                    float scale, float rotationDegrees, bool mirror) {
  ReportPicture(index, x, y, colour, pivotX, pivotY, scale, rotationDegrees, mirror, false, false);
  DrawWhole(*this, index, colour, mirror, [&](float width, float height) {
    return PlacedQuad(width, height, x, y, pivotX, pivotY, scale, rotationDegrees, mirror);
  });
}

void ImageSet::DrawInBox(int index, float x, float y, Colour colour, float pivotX, float pivotY,
                         float scale, float rotationDegrees, bool mirror, bool keepBox) {
  ReportPicture(index, x, y, colour, pivotX, pivotY, scale, rotationDegrees, mirror, true, keepBox);
  DrawWhole(*this, index, colour, mirror, [&](float width, float height) {
    return keepBox ? ScaledQuad(width, height, x, y, pivotX, pivotY, scale, scale, rotationDegrees)
                   : PlacedQuad(width, height, x, y, pivotX, pivotY, scale, rotationDegrees, mirror);
  });
}

void ImageSet::DrawScaled(int index, float x, float y, Colour colour, float pivotX, float pivotY,
                          float scaleX, float scaleY, float rotationDegrees, bool mirror) {
  DrawWhole(*this, index, colour, mirror, [&](float width, float height) {
    return ScaledQuad(width, height, x, y, pivotX, pivotY, scaleX, scaleY, rotationDegrees);
  });
}

void ImageSet::DrawAt(int index, int x, int y, Colour colour, bool mirror) {
  if (!InRange(index)) return;
  ::SetBlendMode(BLEND_ALPHA);
  DrawWhole(*this, index, colour, mirror, [&](float width, float height) {
    const auto left = static_cast<float>(x);
    const auto top = static_cast<float>(y);
    return Quad::FromCoords(left, top, left + width, top + height);
  });
}

void ImageSet::DrawAtNoMirror(int index, int x, int y, Colour colour) {
  DrawAt(index, x, y, colour, false);
}

void ImageSet::DrawAtWhite(int index, int x, int y) { DrawAtNoMirror(index, x, y, 0xFFFFFFFF); }

void ImageSet::Present() { PresentFrame(); }
