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

  // Clear and opaque runs shorter than this many texels show as mixed among
  // a row's coarse runs.
  static constexpr uint32_t kCoarseRun = 32;

  uint32_t Width() const { return width_; }
  // A number no other build of any texture's runs has had: what was made of
  // these runs may be kept under it.
  uint64_t Generation() const { return generation_; }
  // The runs of a row, left to right: each run's end column << 2 | its kind.
  const uint32_t* RowBegin(uint32_t row) const { return runs_.data() + rowStart_[row]; }
  const uint32_t* RowEnd(uint32_t row) const { return runs_.data() + rowStart_[row + 1]; }
  // The same with clear and opaque runs shorter than kCoarseRun texels
  // counted as mixed: fewer runs for rows read at a texel a pixel or more,
  // on which those cover too few pixels to be worth passing over.
  const uint32_t* CoarseBegin(uint32_t row) const { return coarse_.data() + coarseStart_[row]; }
  const uint32_t* CoarseEnd(uint32_t row) const { return coarse_.data() + coarseStart_[row + 1]; }
  // A number per row, the same for rows next to each other whose runs
  // (coarse runs) are the same: rows of one number have the same runs, so
  // what was made of one row's runs serves the next without comparing them.
  uint32_t RowClass(uint32_t row) const { return rowClass_[row]; }
  uint32_t CoarseClass(uint32_t row) const { return coarseClass_[row]; }
  // True when the row below `row` (round the texture's end) holds the same
  // texels: filtering between the two gives the row's own.
  bool SameBelow(uint32_t row) const { return sameBelow_[row] != 0; }
  // The run of `row` that holds `column`.
  const uint32_t* RunAt(uint32_t row, uint32_t column) const;
  // The same among the runs [first, last) of any row.
  static const uint32_t* RunAt(const uint32_t* first, const uint32_t* last, uint32_t column);

 private:
  // The coarse runs of the rows built so far, from their runs, and the rows'
  // classes.
  void Coarsen();
  // Each row's class in *classes: the row above's where their runs (from
  // `runs`, row r's from starts[r] to starts[r + 1]) are the same.
  static void Classify(const std::vector<uint32_t>& starts, const std::vector<uint32_t>& runs,
                       std::vector<uint32_t>* classes);

  uint32_t width_ = 0;
  uint64_t generation_ = 0;
  std::vector<uint32_t> rowStart_;  // index of each row's first run; one more at the end
  std::vector<uint32_t> runs_;      // each run's end column << 2 | its kind, left to right
  std::vector<uint32_t> coarseStart_;
  std::vector<uint32_t> coarse_;
  std::vector<uint8_t> sameBelow_;
  std::vector<uint32_t> rowClass_;
  std::vector<uint32_t> coarseClass_;
};

// What linear filtering reads along texel row row0 and the row below it,
// row1 (the same row where the one below weighs nothing): each column is clear
// (opaque) where it and the column to its right, round the row's end, are
// clear (opaque) in both rows; *out takes the runs of such columns as a row's
// runs are kept (each run's end column << 2 | its kind).
// From the coarse runs where `coarse` is set.
void FootprintRuns(const TextureRuns& runs, uint32_t row0, uint32_t row1, bool coarse, std::vector<uint32_t>* out);

// A span whose pixel i samples column ((u + i × du) mod 2^32) >> shift of one
// row, split into ranges of pixels whose texels lie in runs of one kind.
// Steps of any size either way: the columns run monotonically until they wrap
// round the row, so each run holds the pixels of one range, or none where the
// steps pass over it.
class SpanRuns {
 public:
  SpanRuns(const TextureRuns& runs, uint32_t row, uint32_t shift, uint32_t u, uint32_t du, int32_t count)
      : SpanRuns(runs.RowBegin(row), runs.RowEnd(row), runs.Width(), shift, u, du, count) {}
  // Over the runs [first, last) of a row `width` texels wide.
  SpanRuns(const uint32_t* first, const uint32_t* last, uint32_t width, uint32_t shift, uint32_t u, uint32_t du,
           int32_t count);
  // The next range, from where the last one ended to *end; false at the end
  // of the span.
  bool Next(int32_t* end, RunKind* kind) {
    if (at_ >= count_) return false;
    // Runs one after the other of one kind (a row repeated by wrapping, or
    // runs between them that the steps pass over) make one range.
    bool found = false;
    RunKind current = RunKind::Mixed;
    while (at_ < count_) {
      int64_t past = PastRun();
      past = past < at_ ? at_ : past > count_ ? count_ : past;
      const RunKind runKind = static_cast<RunKind>(*run_ & 3);
      if (past > at_) {
        if (found && runKind != current) break;
        found = true;
        current = runKind;
        at_ = static_cast<int32_t>(past);
      }
      if (step_ == 0) break;
      Advance();
    }
    *end = at_;
    *kind = current;
    return true;
  }

 private:
  // The first pixel past the current run, in the direction of the steps.
  int64_t PastRun() const {
    if (step_ == 0) return count_;
    if (step_ > 0) {
      // The first pixel whose column is at or past the run's end.
      const int64_t bound = base_ + end_;
      if (step_ == texel_) return bound - column0_;
      const int64_t ahead = (bound << shift_) - u_;
      return ahead <= 0 ? 0 : ahead > reach_ ? count_ : Quotient(ahead - 1) + 1;
    }
    // The first pixel whose column is before the run's start.
    const int64_t bound = base_ + start_;
    if (step_ == -texel_) return column0_ - bound + 1;
    const int64_t behind = u_ - bound * texel_;
    return behind < 0 ? 0 : behind > reach_ ? count_ : Quotient(behind) + 1;
  }
  // x / |step| rounded down, for x from 0 to reach_: by the reciprocal,
  // then set right (it is off by one at most).
  int64_t Quotient(int64_t x) const {
    const int64_t step = step_ > 0 ? step_ : -step_;
    int64_t q = static_cast<int64_t>(static_cast<double>(x) * inverse_);
    while (q * step > x) --q;
    while ((q + 1) * step <= x) ++q;
    return q;
  }
  // On to the next run in the direction of the steps.
  void Advance() {
    if (step_ > 0) {
      if (++run_ == last_) {
        run_ = first_;
        base_ += width_;
      }
    } else if (step_ < 0) {
      if (run_ == first_) {
        run_ = last_;
        base_ -= width_;
      }
      --run_;
    }
    start_ = run_ == first_ ? 0 : run_[-1] >> 2;
    end_ = *run_ >> 2;
  }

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
  int64_t texel_;    // 1 << shift_
  int64_t reach_;    // how far the span's steps reach: count_ × |step_|
  double inverse_;   // 1 / |step_|
  int64_t column0_;  // the unwrapped column of pixel 0
  int32_t count_;
  int32_t at_ = 0;
};

}  // namespace platform::raster
