#pragma once
#include <cstdint>
#include <vector>

// Where a texture is clear and where it is opaque, row by row. Sprites and
// stage layers are mostly one or the other: the span kernels skip clear texels
// before any other work and copy opaque ones, and blend only what is left.
namespace platform::raster {

enum class RunKind : uint8_t { Clear, Opaque, Mixed };

class TextureRuns {
 public:
  // Made from the texels as they are now (ARGB, rows `width` apart).
  void Build(const uint32_t* texels, uint32_t width, uint32_t height);
  // For texels all of one kind (a texture as it is made).
  void BuildUniform(uint32_t width, uint32_t height, RunKind kind);

  uint32_t Width() const { return width_; }
  // The runs of a row, left to right: each run's end column << 2 | its kind.
  const uint32_t* RowBegin(uint32_t row) const { return runs_.data() + rowStart_[row]; }
  const uint32_t* RowEnd(uint32_t row) const { return runs_.data() + rowStart_[row + 1]; }
  // The run of `row` that holds `column`.
  const uint32_t* RunAt(uint32_t row, uint32_t column) const;

 private:
  uint32_t width_ = 0;
  std::vector<uint32_t> rowStart_;  // index of each row's first run; one more at the end
  std::vector<uint32_t> runs_;      // each run's end column << 2 | its kind, left to right
};

// A span whose pixel i samples column ((u + i × du) mod 2^32) >> shift of one
// row, split into ranges of pixels whose texels lie in runs of one kind. The
// steps are at most a texel either way, so no run is stepped over.
class SpanRuns {
 public:
  SpanRuns(const TextureRuns& runs, uint32_t row, uint32_t shift, uint32_t u, uint32_t du,
           int32_t count);
  // The next range, from where the last one ended to *end; false at the end
  // of the span.
  bool Next(int32_t* end, RunKind* kind);

 private:
  // The first pixel past the current run, in the direction of the steps.
  int64_t PastRun() const;

  const uint32_t* first_;  // the row's runs
  const uint32_t* last_;
  const uint32_t* run_;    // the run the next pixel lies in
  int64_t base_;           // the unwrapped column of the row's start in this repeat
  uint32_t start_;         // the current run's columns, within the row
  uint32_t end_;
  uint32_t width_;
  uint32_t shift_;
  int64_t u_;  // pixel i samples unwrapped column (u_ + i × step_) >> shift_
  int64_t step_;
  int64_t column0_;  // the unwrapped column of pixel 0
  int32_t count_;
  int32_t at_ = 0;
};

}  // namespace platform::raster
