#pragma once
#include <cstdint>
#include <vector>

#include "platform/raster/Kernels.h"
#include "platform/raster/Raster.h"
#include "platform/raster/TextureRuns.h"

namespace platform::raster {

// The values a span kernel steps along one row, from pixel (x, y) on: every
// pixel i of the span takes u = u0 + i × du (0.32 fixed, wrapping), the same
// for v, and z = z0 + i × dz in float. Perspective triangles take u and v
// pixel by pixel instead. The fast kernels and the general one step the same
// way, so they give the same pixels.
struct AffineRow {
  int32_t x, y;
  uint32_t u0, du, v0, dv;
  float z0, dz;
  uint32_t colour;  // flat triangles only
};

// Rows are shaded in batches of at most this many: the set-up of a batch's
// rows runs in one tight loop, their work independent of each other.
constexpr int kSpanBatch = 64;

// Shades the rows of one triangle; chooses per triangle between the general
// per-pixel path and the fast kernels.
struct TriangleSpans {
  bool perspective = false;
  bool flatColour = true;
  uint32_t colour = 0;
  Plane z, q, u, v, colours[4];

  void Begin(const PixelPipeline& pipeline);
  // At most kSpanBatch rows, in any order.
  void Shade(const PixelPipeline& pipeline, const Target& target, const RowExtent* rows, int count);

 private:
  AffineRow Row(int32_t y, int32_t x) const;
  // Texture coordinates at a pixel of a perspective triangle.
  void PerspectiveCoordinates(int32_t x, int32_t y, uint32_t* u, uint32_t* v) const;
  void ShadeGeneral(const PixelPipeline& pipeline, const Target& target, int32_t y, int32_t x,
                    int32_t count) const;
  // One row through the kernel, split into ranges by its texels' runs where
  // it reads them.
  void ShadeFast(uint32_t* pixels, uint16_t* depth, const AffineRow& row, int32_t count) const;
  // Where a row's pixels go, and how they are tested and blended there.
  SpanTarget RowTarget(const AffineRow& row, uint32_t* pixels, uint16_t* depth) const;
  // One row through the kernel whole (perspective rows pixel by pixel).
  void ShadeWhole(const AffineRow& row, uint32_t* pixels, uint16_t* depth, int32_t count) const;
  // True when the row samples as point sampling from (*u, *v) on: the point
  // filter, or the linear one exactly on texel centres one to one. (Asked a
  // row: the point filter answers without a call.)
  bool PointOrigin(const AffineRow& row, uint32_t* u, uint32_t* v) const {
    *u = row.u0;
    *v = row.v0;
    return !sampler_->linear || LinearPointOrigin(row, u, v);
  }
  bool LinearPointOrigin(const AffineRow& row, uint32_t* u, uint32_t* v) const;
  // The ranges of a row that reads columns (u + i × du) >> shift of the runs
  // [first, last): clear ones to pass over and opaque ones to copy, where
  // long enough and this triangle's blend allows, the rest to blend.
  void Split(const uint32_t* first, const uint32_t* last, uint32_t u, uint32_t du, int32_t count,
             std::vector<SpanRange>* ranges) const;

  uint32_t du_ = 0, dv_ = 0;
  float dz_ = 0;

  // What the fast path needs, settled once a triangle.
  bool fast_ = false;
  BlendKind kind_ = BlendKind::Copy;
  uint32_t alphaRef_ = 0;
  const Sampler* sampler_ = nullptr;  // null: untextured
  bool oneToOne_ = false;             // one texel a pixel along the row
  bool modulate_ = false;             // the colour is not white
  bool depth_ = false;
  Compare depthFunc_ = Compare::Always;
  bool depthWrite_ = false;
  // The texture's runs when rows read along texel rows (null otherwise),
  // what clear texels then leave (nothing: skipped) and whether opaque ones
  // are simply written.
  const TextureRuns* runs_ = nullptr;
  bool skipClear_ = false;
  bool copyOpaque_ = false;
  // Kept from row to row of a triangle: the classes of the pair of texel
  // rows whose footprint runs a filtered row last read, and what the ranges
  // last split were of (first column, pixels and the key of their runs; the
  // runs are kept beside the ranges).
  mutable uint32_t footprintRow0_ = ~0u, footprintRow1_ = ~0u;
  mutable bool rangesKept_ = false;
  mutable uint32_t rangesU_ = 0;
  mutable int32_t rangesCount_ = 0;
  mutable uint64_t rangesKey_ = 0;
  // The ranges last split (kept where the cache can keep them).
  mutable const SpanRange* ranges_ = nullptr;
  mutable int32_t rangeCount_ = 0;
  // Whether this triangle's rows may read what the row above read
  // (magnified down the screen, no depth); if so the row last drawn in
  // ranges (null pixels: none yet), by where it lies and what it read (u
  // and the texel row, or the pair and weight a filtered row reads), and
  // whether its ranges only pass over or copy: a row right below it that
  // reads the same has the same pixels in its copied ranges, and takes them
  // from it.
  mutable bool repeats_ = false;
  mutable uint32_t* lastPixels_ = nullptr;
  mutable int32_t lastY_ = 0, lastX_ = 0, lastCount_ = 0;
  mutable uint32_t lastU_ = 0;
  mutable uint64_t lastRead_ = 0;
  mutable bool rangesCopyOnly_ = false;
  // The kernels, and what every range of this triangle reads and passes.
  const KernelTable* kernels_ = nullptr;
  SpanSource source_;
  SpanTarget target_;
};

}  // namespace platform::raster
