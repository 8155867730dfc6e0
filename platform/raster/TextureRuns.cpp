#include "platform/raster/TextureRuns.h"

#include <algorithm>
#include <atomic>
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

// The last generation given out.
std::atomic<uint64_t> g_generation{0};

}  // namespace

void TextureRuns::Build(const uint32_t* texels, uint32_t width, uint32_t height) {
  width_ = width;
  generation_ = ++g_generation;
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
  sameBelow_.resize(height);
  for (uint32_t y = 0; y < height; ++y) {
    const uint32_t* row = texels + static_cast<size_t>(y) * width;
    const uint32_t* below = texels + static_cast<size_t>((y + 1) % height) * width;
    sameBelow_[y] = std::memcmp(row, below, width * sizeof(uint32_t)) == 0;
  }
  Coarsen();
}

void TextureRuns::Coarsen() {
  coarseStart_.clear();
  coarseStart_.reserve(rowStart_.size());
  coarse_.clear();
  for (size_t row = 0; row + 1 < rowStart_.size(); ++row) {
    coarseStart_.push_back(static_cast<uint32_t>(coarse_.size()));
    const size_t first = coarse_.size();
    uint32_t start = 0;
    for (uint32_t i = rowStart_[row]; i < rowStart_[row + 1]; ++i) {
      const uint32_t end = runs_[i] >> 2;
      uint32_t kind = runs_[i] & 3;
      if (kind != static_cast<uint32_t>(RunKind::Mixed) && end - start < kCoarseRun) {
        kind = static_cast<uint32_t>(RunKind::Mixed);
      }
      if (coarse_.size() > first && (coarse_.back() & 3) == kind) {
        coarse_.back() = end << 2 | kind;
      } else {
        coarse_.push_back(end << 2 | kind);
      }
      start = end;
    }
  }
  coarseStart_.push_back(static_cast<uint32_t>(coarse_.size()));
  Classify(rowStart_, runs_, &rowClass_);
  Classify(coarseStart_, coarse_, &coarseClass_);
}

void TextureRuns::Classify(const std::vector<uint32_t>& starts, const std::vector<uint32_t>& runs,
                           std::vector<uint32_t>* classes) {
  const size_t rows = starts.size() - 1;
  classes->resize(rows);
  for (size_t row = 0; row < rows; ++row) {
    const bool same = row > 0 && starts[row + 1] - starts[row] == starts[row] - starts[row - 1] &&
                      std::equal(runs.begin() + starts[row - 1], runs.begin() + starts[row], runs.begin() + starts[row]);
    (*classes)[row] = same ? (*classes)[row - 1] : static_cast<uint32_t>(row);
  }
}

void TextureRuns::BuildUniform(uint32_t width, uint32_t height, RunKind kind) {
  width_ = width;
  generation_ = ++g_generation;
  if (width < kMinRun) kind = RunKind::Mixed;
  runs_.assign(height, width << 2 | static_cast<uint32_t>(kind));
  rowStart_.resize(static_cast<size_t>(height) + 1);
  for (uint32_t y = 0; y <= height; ++y) rowStart_[y] = y;
  sameBelow_.assign(height, 1);
  Coarsen();
}

const uint32_t* TextureRuns::RunAt(uint32_t row, uint32_t column) const {
  return RunAt(RowBegin(row), RowEnd(row), column);
}

const uint32_t* TextureRuns::RunAt(const uint32_t* first, const uint32_t* last, uint32_t column) {
  return std::upper_bound(first, last, column, [](uint32_t c, uint32_t packed) { return c < (packed >> 2); });
}

namespace {

uint32_t Meet(uint32_t a, uint32_t b) { return a == b ? a : static_cast<uint32_t>(RunKind::Mixed); }

// Appends columns up to `end` of kind `kind`, joined to the last run where it
// is of that kind.
void Append(std::vector<uint32_t>* out, uint32_t end, uint32_t kind) {
  if (!out->empty() && (out->back() & 3) == kind) {
    out->back() = end << 2 | kind;
  } else {
    out->push_back(end << 2 | kind);
  }
}

}  // namespace

void FootprintRuns(const TextureRuns& runs, uint32_t row0, uint32_t row1, bool coarse, std::vector<uint32_t>* out) {
  // The two rows' runs side by side: a run wherever neither row changes.
  // (Kept from call to call, so that it is not made anew for every row.)
  thread_local std::vector<uint32_t> both;
  both.clear();
  const uint32_t* a = coarse ? runs.CoarseBegin(row0) : runs.RowBegin(row0);
  const uint32_t* b = coarse ? runs.CoarseBegin(row1) : runs.RowBegin(row1);
  for (uint32_t at = 0; at < runs.Width();) {
    const uint32_t end = std::min(*a >> 2, *b >> 2);
    Append(&both, end, Meet(*a & 3, *b & 3));
    at = end;
    if ((*a >> 2) == end) ++a;
    if ((*b >> 2) == end) ++b;
  }
  // Each run's last column reads the next run's first, which differs in kind
  // (runs of one kind are joined), except round the row's end, where the
  // first run may be of the last one's kind: that column is mixed, the rest
  // keep their kind.
  out->clear();
  const size_t count = both.size();
  const uint32_t wrapKind = Meet(both.back() & 3, both.front() & 3);
  uint32_t start = 0;
  for (size_t i = 0; i < count; ++i) {
    const uint32_t end = both[i] >> 2, kind = both[i] & 3;
    if (end - start > 1) Append(out, end - 1, kind);
    Append(out, end, i + 1 < count ? Meet(kind, both[i + 1] & 3) : wrapKind);
    start = end;
  }
}

SpanRuns::SpanRuns(const uint32_t* first, const uint32_t* last, uint32_t width, uint32_t shift, uint32_t u,
                   uint32_t du, int32_t count)
    : first_(first),
      last_(last),
      width_(width),
      shift_(shift >= 32 ? 32 : shift),
      u_(u),
      // Steps of half the texture or more wrap either way alike; as signed
      // steps the columns run monotonically until they wrap.
      step_(static_cast<int32_t>(du)),
      column0_(shift >= 32 ? 0 : u >> shift),
      count_(count) {
  // A texture one texel wide, or no steps at all: one column throughout.
  if (shift_ >= 32 || step_ == 0) step_ = 0;
  texel_ = shift_ >= 32 ? 0 : int64_t{1} << shift_;
  reach_ = count_ * (step_ > 0 ? step_ : -step_);
  inverse_ = step_ == 0 ? 0.0 : 1.0 / static_cast<double>(step_ > 0 ? step_ : -step_);
  const uint32_t column = static_cast<uint32_t>(column0_);
  run_ = TextureRuns::RunAt(first_, last_, column);
  base_ = 0;
  start_ = run_ == first_ ? 0 : run_[-1] >> 2;
  end_ = *run_ >> 2;
}

}  // namespace platform::raster
