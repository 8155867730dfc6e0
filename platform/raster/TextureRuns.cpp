#include "platform/raster/TextureRuns.h"

#include <algorithm>
#include <cstring>

namespace platform::raster {
namespace {

// Clear and opaque runs shorter than this count as mixed: the kernels do
// better with a few longer ranges than with many short ones.
constexpr uint32_t kMinRun = 4;

// A texel's RunKind: 0 clear, 1 opaque, 2 anything else.
uint32_t KindOf(uint32_t texel) {
  const uint32_t alpha = texel >> 24;
  return (alpha != 0) + (alpha != 0 && alpha != 255);
}

typedef uint32_t Four __attribute__((vector_size(16)));

// Whether eight texels from `texels` on are all of kind `kind`.
bool SameKind(const uint32_t* texels, uint32_t kind) {
  Four a, b;
  std::memcpy(&a, texels, sizeof(a));
  std::memcpy(&b, texels + 4, sizeof(b));
  if (kind == static_cast<uint32_t>(RunKind::Clear)) {
    const Four any = (a | b) >> 24;
    return (any[0] | any[1] | any[2] | any[3]) == 0;
  }
  if (kind == static_cast<uint32_t>(RunKind::Opaque)) {
    const Four all = (a & b) >> 24;
    return (all[0] & all[1] & all[2] & all[3]) == 0xFF;
  }
  a >>= 24;
  b >>= 24;
  // Lanes of -1 where the alpha is 0 or 255.
  const Four edge = reinterpret_cast<Four>(a == 0) | reinterpret_cast<Four>(a == 255) |
                    reinterpret_cast<Four>(b == 0) | reinterpret_cast<Four>(b == 255);
  return (edge[0] | edge[1] | edge[2] | edge[3]) == 0;
}

}  // namespace

void TextureRuns::Build(const uint32_t* texels, uint32_t width, uint32_t height) {
  width_ = width;
  rowStart_.clear();
  rowStart_.reserve(static_cast<size_t>(height) + 1);
  rowStart_.push_back(0);
  runs_.clear();
  for (uint32_t y = 0; y < height; ++y) {
    const uint32_t* row = texels + static_cast<size_t>(y) * width;
    const size_t first = runs_.size();
    for (uint32_t x = 0; x < width;) {
      const uint32_t kindValue = KindOf(row[x]);
      uint32_t end = x + 1;
      // Eight texels at a time while they are all of the run's kind.
      while (end + 8 <= width && SameKind(row + end, kindValue)) end += 8;
      while (end < width && KindOf(row[end]) == kindValue) ++end;
      RunKind kind = static_cast<RunKind>(kindValue);
      if (kind != RunKind::Mixed && end - x < kMinRun) kind = RunKind::Mixed;
      if (runs_.size() > first && static_cast<RunKind>(runs_.back() & 3) == kind) {
        runs_.back() = end << 2 | static_cast<uint32_t>(kind);
      } else {
        runs_.push_back(end << 2 | static_cast<uint32_t>(kind));
      }
      x = end;
    }
    rowStart_.push_back(static_cast<uint32_t>(runs_.size()));
  }
}

void TextureRuns::BuildUniform(uint32_t width, uint32_t height, RunKind kind) {
  width_ = width;
  if (width < kMinRun) kind = RunKind::Mixed;
  runs_.assign(height, width << 2 | static_cast<uint32_t>(kind));
  rowStart_.resize(static_cast<size_t>(height) + 1);
  for (uint32_t y = 0; y <= height; ++y) rowStart_[y] = y;
}

const uint32_t* TextureRuns::RunAt(uint32_t row, uint32_t column) const {
  return std::upper_bound(RowBegin(row), RowEnd(row), column,
                          [](uint32_t c, uint32_t packed) { return c < (packed >> 2); });
}

SpanRuns::SpanRuns(const TextureRuns& runs, uint32_t row, uint32_t shift, uint32_t u, uint32_t du,
                   int32_t count)
    : first_(runs.RowBegin(row)),
      last_(runs.RowEnd(row)),
      width_(runs.Width()),
      shift_(shift >= 32 ? 32 : shift),
      u_(u),
      // Steps of half the texture or more wrap either way alike; as signed
      // steps the columns run monotonically until they wrap.
      step_(static_cast<int32_t>(du)),
      column0_(shift >= 32 ? 0 : u >> shift),
      count_(count) {
  // A texture one texel wide, or no steps at all: one column throughout.
  if (shift_ >= 32 || step_ == 0) step_ = 0;
  const uint32_t column = static_cast<uint32_t>(column0_);
  run_ = runs.RunAt(row, column);
  base_ = 0;
  start_ = run_ == first_ ? 0 : run_[-1] >> 2;
  end_ = *run_ >> 2;
}

int64_t SpanRuns::PastRun() const {
  if (step_ == 0) return count_;
  const int64_t texel = int64_t{1} << shift_;
  if (step_ > 0) {
    // The first pixel whose column is at or past the run's end.
    const int64_t bound = base_ + end_;
    if (step_ == texel) return bound - column0_;
    return ((bound << shift_) - u_ + step_ - 1) / step_;
  }
  // The first pixel whose column is before the run's start.
  const int64_t bound = base_ + start_;
  if (step_ == -texel) return column0_ - bound + 1;
  return (u_ - bound * texel) / -step_ + 1;
}

bool SpanRuns::Next(int32_t* end, RunKind* kind) {
  if (at_ >= count_) return false;
  const RunKind current = static_cast<RunKind>(*run_ & 3);
  // Runs of one kind one after the other (a row repeated by wrapping) make
  // one range.
  while (at_ < count_ && static_cast<RunKind>(*run_ & 3) == current) {
    at_ = static_cast<int32_t>(std::clamp<int64_t>(PastRun(), at_, count_));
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
  *end = at_;
  *kind = current;
  return true;
}

}  // namespace platform::raster
