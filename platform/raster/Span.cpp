#include "platform/raster/Span.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <span>
#include <utility>
#include <vector>

namespace platform::raster {
namespace {

int64_t ToFixed16(double value) {
  if (!(value == value)) return 0;
  constexpr double kLimit = 1099511627776.0;  // 2^40: far beyond any colour
  value = value > kLimit ? kLimit : (value < -kLimit ? -kLimit : value);
  return static_cast<int64_t>(std::floor(value * 65536.0 + 0.5));
}

uint32_t ClampChannel(int64_t value) {
  return value < 0 ? 0u : (value > 255 ? 255u : static_cast<uint32_t>(value));
}

}  // namespace

namespace {

// The runs of what filtered rows read, by texture and pair of row classes,
// kept from row to row and from frame to frame (magnified rows read one pair
// again, and a layer drawn every frame the same pairs), in a few slots
// chosen by the key; and the runs of the pair last asked.
struct KeptFootprint {
  uint64_t generation = 0;  // of the texture's runs; 0 for none
  uint32_t class0 = 0, class1 = 0;
  bool coarse = false;
  std::vector<uint32_t> runs;
};
constexpr size_t kKeptFootprints = 256;
thread_local std::array<KeptFootprint, kKeptFootprints> t_footprints;
thread_local const std::vector<uint32_t>* t_footprint = nullptr;

const std::vector<uint32_t>& Footprint(const TextureRuns& runs, uint32_t row0, uint32_t row1, uint32_t class0,
                                       uint32_t class1, bool coarse) {
  const uint64_t key = (runs.Generation() * 0x9E3779B97F4A7C15ull) ^ (uint64_t{class0} * 0xC2B2AE3D27D4EB4Full) ^
                       (uint64_t{class1} * 0x165667B19E3779F9ull) ^ (coarse ? 0x27D4EB2F165667C5ull : 0);
  KeptFootprint& slot = t_footprints[(key >> 40) % kKeptFootprints];
  if (slot.generation != runs.Generation() || slot.class0 != class0 || slot.class1 != class1 ||
      slot.coarse != coarse) {
    FootprintRuns(runs, row0, row1, coarse, &slot.runs);
    slot.generation = runs.Generation();
    slot.class0 = class0;
    slot.class1 = class1;
    slot.coarse = coarse;
  }
  return slot.runs;
}
// The runs the ranges of the row last split were split from; what Split
// gives where it is not kept.
thread_local std::vector<uint32_t> t_rangesRuns;
thread_local std::vector<SpanRange> t_split;

// Ranges split lately, by all that they are made of: the texture's runs and
// the key of the row's among them, where and how far the row reads, and what
// the blend passes over or copies. What is drawn every frame from the same
// place (the status bars, a layer while the camera rests) splits its rows
// once. Slots in pairs, a pair chosen by a hash of all of it: enough of them
// for every row a battle frame splits. A pair's keys share one cache line and
// each slot's ranges fill one more, packed a word each, so that a row looked
// up touches two lines at most, both asked for at once.
struct RangesKey {
  uint64_t generation;  // of the texture's runs; 0 for none
  uint64_t key;
  uint32_t u, du;
  int32_t count;
  uint32_t blend;
};
static_assert(sizeof(RangesKey) == 32, "a pair of keys fills one cache line");
struct alignas(64) KeptKeys {
  RangesKey slots[2];
};
// Rows with more ranges than this (rare) are split each time.
constexpr int kKeptRangeCount = 15;
struct alignas(64) KeptRanges {
  uint32_t packed[kKeptRangeCount];  // each range's end << 2 | its op
  uint8_t count;
  bool copyOnly;  // no range blends
};
constexpr size_t kKeptRanges = 4096;
thread_local std::array<KeptKeys, kKeptRanges / 2> t_keptKeys;
thread_local std::array<KeptRanges, kKeptRanges> t_keptRanges;
// The ranges of the row last looked up, as kept.
thread_local std::array<SpanRange, kKeptRangeCount> t_keptNow;
// The pair of slots that keeps what a key is for.
size_t KeptPairOf(const RangesKey& k) {
  const uint64_t hash = (k.generation * 0x9E3779B97F4A7C15ull) ^ (k.key * 0xC2B2AE3D27D4EB4Full) ^
                        (uint64_t{k.u} * 0x165667B19E3779F9ull) ^ (uint64_t{k.du} * 0x27D4EB2F165667C5ull) ^
                        ((static_cast<uint64_t>(k.count) << 8 | k.blend) * 0x94D049BB133111EBull);
  return (hash >> 40) % (kKeptRanges / 2);
}
// Ends at or past this do not pack.
constexpr int32_t kPackedEnd = int32_t{1} << 29;

constexpr int32_t kChunk = 256;
// Rows shorter than this go through the kernel whole: it passes over clear
// and opaque groups by itself faster than short rows are split into runs.
constexpr int32_t kMinRunSpan = 128;
// Clear and opaque ranges shorter than this go through the blend with the
// pixels around them, for the same reason.
constexpr int32_t kMinRange = 32;

bool IsTextureTimesColour(StageOp op, StageArg a, StageArg b) {
  auto colour = [](StageArg arg) { return arg == StageArg::Diffuse || arg == StageArg::Current; };
  return op == StageOp::Modulate &&
         ((a == StageArg::Texture && colour(b)) || (b == StageArg::Texture && colour(a)));
}

}  // namespace

void TriangleSpans::PerspectiveCoordinates(int32_t x, int32_t y, uint32_t* uOut,
                                           uint32_t* vOut) const {
  PerspectiveAt(q, u, v, x, y, uOut, vOut);
}

void TriangleSpans::Begin(const PixelPipeline& pipeline) {
  du_ = ToFraction32(u.dx);
  dv_ = ToFraction32(v.dx);
  dz_ = static_cast<float>(z.dx);

  // The fast path takes what the game draws: flat-coloured affine triangles,
  // texture times colour, the alpha test as the game sets it, and the blends
  // of its eight modes.
  const RenderState& s = *pipeline.state;
  const TextureStage& stage = s.stages[0];
  fast_ = FastPathEnabled() && flatColour && !s.shader &&
          s.stages[1].colourOp == StageOp::Disable &&
          IsTextureTimesColour(stage.colourOp, stage.colourArg1, stage.colourArg2) &&
          IsTextureTimesColour(stage.alphaOp, stage.alphaArg1, stage.alphaArg2) &&
          (!s.alphaTest || s.alphaFunc == Compare::GreaterEqual) && BlendKindOf(s, &kind_);
  if (!fast_) return;
  alphaRef_ = s.alphaTest ? s.alphaRef : 0;
  sampler_ = pipeline.textured[0] ? &pipeline.samplers[0] : nullptr;
  // The kernels address textures whose sides are powers of two (all that the
  // game makes); any other goes the general way.
  if (sampler_ && ((sampler_->width & (sampler_->width - 1)) != 0 ||
                   (sampler_->height & (sampler_->height - 1)) != 0)) {
    fast_ = false;
    return;
  }
  oneToOne_ = !perspective && sampler_ && dv_ == 0 && sampler_->shiftU < 32 &&
              du_ == (1u << sampler_->shiftU);
  modulate_ = colour != 0xFFFFFFFFu;
  // A depth test that always passes and writes nothing leaves only the
  // alpha test, which the blend does by itself.
  depth_ = s.depthEnable && (s.depthFunc != Compare::Always || s.depthWrite);
  depthFunc_ = s.depthFunc;
  depthWrite_ = s.depthWrite;
  // Runs map onto pixels wherever a row reads along one texel row (or, when
  // filtered, one pair of them): at any step, its columns come in order.
  runs_ = !perspective && sampler_ && dv_ == 0 ? sampler_->runs : nullptr;
  footprintRow0_ = footprintRow1_ = ~0u;
  rangesKept_ = false;
  // A clear texel gives a source of alpha 0: the alpha test drops it, and
  // without one the blends weighted by source alpha keep what is there (but
  // a depth write would still happen).
  skipClear_ = alphaRef_ >= 1 || ((kind_ == BlendKind::Alpha || kind_ == BlendKind::AddAlpha) &&
                                  !(depth_ && depthWrite_));
  // An opaque texel under an opaque colour gives a source of alpha 255,
  // which the alpha blend (and no blending) writes unchanged.
  copyOpaque_ = (kind_ == BlendKind::Alpha || kind_ == BlendKind::Copy) && (colour >> 24) == 0xFF;
  // Runs serve only where either holds.
  if (!skipClear_ && !copyOpaque_) runs_ = nullptr;
  // An opaque colour with no texture passes any alpha test it can, and the
  // alpha blend gives it as it is.
  if (!sampler_ && copyOpaque_ && alphaRef_ <= 0xFF) {
    kind_ = BlendKind::Copy;
    alphaRef_ = 0;
  }

  kernels_ = &Kernels();
  // Fresh values copied from constants: a default built on the stack and
  // copied at once would wait for its own stores.
  static constexpr SpanSource kFreshSource{};
  static constexpr SpanTarget kFreshTarget{};
  source_ = kFreshSource;
  source_.colour = colour;
  source_.modulate = modulate_;
  if (sampler_) {
    source_.width = sampler_->width;
    source_.height = sampler_->height;
    source_.shiftU = sampler_->shiftU;
    source_.shiftV = sampler_->shiftV;
  } else {
    // Untextured: white texels times the colour are the colour.
    source_.modulate = false;
  }
  target_ = kFreshTarget;
  target_.func = depthFunc_;
  target_.write = depthWrite_;
}

AffineRow TriangleSpans::Row(int32_t y, int32_t x) const {
  AffineRow row;
  row.x = x;
  row.y = y;
  row.u0 = ToFraction32(u.Eval(x, y));
  row.du = du_;
  row.v0 = ToFraction32(v.Eval(x, y));
  row.dv = dv_;
  row.z0 = static_cast<float>(z.Eval(x, y));
  row.dz = dz_;
  row.colour = colour;
  return row;
}

void TriangleSpans::Shade(const PixelPipeline& pipeline, const Target& target, const RowExtent* rows,
                          int count) {
  if (!fast_) {
    for (int k = 0; k < count; ++k) ShadeGeneral(pipeline, target, rows[k].y, rows[k].x, rows[k].count);
    return;
  }
  // Where each row starts, all rows at once. (Texture coordinates only for
  // a texture read along the row, depth only for a depth test; what is not
  // worked out is 0, for the batch's rows alone: clearing the whole arrays
  // costs more than the rest of a short batch.)
  uint32_t us[kSpanBatch], vs[kSpanBatch];
  float zs[kSpanBatch];
  // Perspective rows take their coordinates pixel by pixel: only depth.
  const bool coordinates = sampler_ && !perspective;
  if (!coordinates) {
    std::fill_n(us, count, 0u);
    std::fill_n(vs, count, 0u);
  }
  if (!depth_) std::fill_n(zs, count, 0.0f);
  kernels_->starts(u, v, z, rows, count, coordinates ? us : nullptr, vs, depth_ ? zs : nullptr);
  const auto rowPixels = [&](const RowExtent& row) {
    return target.pixels + static_cast<size_t>(row.y) * target.width + row.x;
  };
  uint16_t* const depthBase = depth_ ? target.depth : nullptr;
  const auto rowDepth = [&](const RowExtent& row) {
    return depthBase ? depthBase + static_cast<size_t>(row.y) * target.depthWidth + row.x : nullptr;
  };
  const auto affineRow = [&](int k) {
    return AffineRow{rows[k].x, rows[k].y, us[k], du_, vs[k], dv_, zs[k], dz_, colour};
  };
  if (perspective) {
    for (int k = 0; k < count; ++k) ShadeFast(rowPixels(rows[k]), rowDepth(rows[k]), affineRow(k), rows[k].count);
    return;
  }
  // How the rows read: the same for all of them, but for the linear filter
  // one to one, which reads as point sampling on texel centres only.
  SpanSource::Kind kind = SpanSource::Kind::Colour;
  if (sampler_) {
    if (!sampler_->linear && (oneToOne_ || dv_ == 0)) {
      kind = oneToOne_ ? SpanSource::Kind::Texels : SpanSource::Kind::Row;
    } else {
      kind = sampler_->linear ? SpanSource::Kind::Linear : SpanSource::Kind::Point;
    }
  }
  // Rows long enough to split into runs go one by one; the others to the
  // kernel together. (Each pixel lies in one row, so the order does not
  // matter.)
  const int32_t longRow = runs_ ? kMinRunSpan : INT32_MAX;
  if (runs_) {
    for (int k = 0; k < count; ++k) {
      if (rows[k].count >= longRow) ShadeFast(rowPixels(rows[k]), rowDepth(rows[k]), affineRow(k), rows[k].count);
    }
  }
  // Filtered one to one, rows on texel centres read one texel a pixel.
  SpanSource::Kind kinds[kSpanBatch];
  const bool kindByRow = sampler_ && sampler_->linear && oneToOne_;
  if (kindByRow) {
    for (int k = 0; k < count; ++k) {
      kinds[k] = kind;
      uint32_t pu, pv;
      if (rows[k].count < longRow && LinearPointOrigin(affineRow(k), &pu, &pv)) {
        kinds[k] = SpanSource::Kind::Texels;
        us[k] = pu;
        vs[k] = pv;
      }
    }
  }
  SpanTarget out = target_;
  out.depth = depthBase;
  out.kind = kind_;
  out.alphaRef = alphaRef_;
  out.dz = dz_;
  SpanSource in = source_;
  in.kind = kind;
  in.texels = sampler_ ? sampler_->texels : nullptr;
  in.du = du_;
  in.dv = dv_;
  RowBatch batch;
  batch.rows = rows;
  batch.u = us;
  batch.v = vs;
  batch.z = zs;
  batch.kinds = kindByRow ? kinds : nullptr;
  batch.count = count;
  batch.longRow = longRow;
  batch.pixels = target.pixels;
  batch.depth = depthBase;
  batch.pitch = target.width;
  batch.depthPitch = target.depthWidth;
  kernels_->rows(in, out, batch);
}

bool TriangleSpans::LinearPointOrigin(const AffineRow& row, uint32_t* u, uint32_t* v) const {
  const Sampler& t = *sampler_;
  if (!oneToOne_) return false;
  // Linear filtering one to one on texel centres weighs one texel only.
  *u = row.u0 - (1u << (t.shiftU - 1));
  *v = t.shiftV >= 32 ? row.v0 : row.v0 - (1u << (t.shiftV - 1));
  uint32_t fy = t.shiftV >= 32 ? *v >> 24 : (*v >> (t.shiftV - 8)) & 0xFF;
  return ((*u >> (t.shiftU - 8)) & 0xFF) == 0 && fy == 0;
}

SpanTarget TriangleSpans::RowTarget(const AffineRow& row, uint32_t* pixels, uint16_t* depth) const {
  SpanTarget out = target_;
  out.pixels = pixels;
  out.depth = depth;
  out.kind = kind_;
  out.alphaRef = alphaRef_;
  out.z0 = row.z0;
  out.dz = row.dz;
  return out;
}

void TriangleSpans::ShadeWhole(const AffineRow& row, uint32_t* pixels, uint16_t* depth, int32_t count) const {
  const KernelTable& kernels = *kernels_;
  SpanTarget out = RowTarget(row, pixels, depth);
  // Moves the target on past `n` pixels.
  const auto advance = [&out](int32_t n) {
    out.pixels += n;
    if (out.depth) out.depth += n;
    out.first += n;
  };
  SpanSource in = source_;
  if (!sampler_) {
    kernels.span(in, out, count);
    return;
  }
  const Sampler& t = *sampler_;
  if (perspective) {
    alignas(64) uint32_t buffer[kChunk];
    in.kind = SpanSource::Kind::Texels;
    in.texels = buffer;
    for (int32_t done = 0; done < count; done += kChunk) {
      const int32_t n = std::min(kChunk, count - done);
      uint32_t us[kChunk], vs[kChunk];
      kernels.perspective(q, u, v, row.x + done, row.y, n, us, vs);
      if (t.linear) {
        for (int32_t i = 0; i < n; ++i) buffer[i] = t.SampleLinear(us[i], vs[i]);
      } else {
        // Point samples as Sampler::SamplePoint takes them; a shift of 32
        // (a side of one texel) leaves 0 in 64 bits.
        const uint32_t shiftU = t.shiftU, shiftV = t.shiftV, width = t.width;
        for (int32_t i = 0; i < n; ++i) {
          const uint64_t column = uint64_t{us[i]} >> shiftU, texelRow = uint64_t{vs[i]} >> shiftV;
          buffer[i] = t.texels[texelRow * width + column];
        }
      }
      kernels.span(in, out, n);
      advance(n);
    }
    return;
  }
  uint32_t u, v;
  const bool point = PointOrigin(row, &u, &v);
  if (point && oneToOne_) {
    // One texel a pixel along a texel row, round its end and on.
    const uint32_t* texels = t.texels + static_cast<size_t>(t.Row(v)) * t.width;
    in.kind = SpanSource::Kind::Texels;
    for (uint32_t column = t.Column(u); count > 0; column = 0) {
      const int32_t n = std::min<int32_t>(count, static_cast<int32_t>(t.width - column));
      in.texels = texels + column;
      kernels.span(in, out, n);
      advance(n);
      count -= n;
    }
    return;
  }
  if (point && row.dv == 0) {
    in.kind = SpanSource::Kind::Row;
    in.texels = t.texels + static_cast<size_t>(t.Row(v)) * t.width;
  } else {
    // The linear kernel takes the coordinates as the sampler does.
    in.kind = t.linear ? SpanSource::Kind::Linear : SpanSource::Kind::Point;
    in.texels = t.texels;
    u = row.u0;
    v = row.v0;
  }
  in.u = u;
  in.du = row.du;
  in.v = v;
  in.dv = row.dv;
  kernels.span(in, out, count);
}

void TriangleSpans::ShadeFast(uint32_t* pixels, uint16_t* depth, const AffineRow& row,
                              int32_t count) const {
  if (!runs_ || count < kMinRunSpan) {
    ShadeWhole(row, pixels, depth, count);
    return;
  }
  const Sampler& t = *sampler_;
  if (!rangesKept_) {
    // The first row in ranges of a triangle has none of its rows above it;
    // rows read the texel row of the row above only where the triangle is
    // magnified down the screen, and copy it only where no depth counts.
    lastPixels_ = nullptr;
    repeats_ = !depth_ && std::fabs(v.dy) * t.height < 1.0;
  }
  SpanSource in = source_;
  in.du = row.du;
  in.dv = row.dv;
  uint32_t u, v;
  const uint32_t* first;
  const uint32_t* last;
  // What the row reads down the texture: its texel row, or for a filtered
  // row the pair of rows and the weight between them.
  uint64_t read;
  // Which runs [first, last) are, by the class of their texel row (or of
  // the pair a filtered row reads): runs of one key are the same.
  constexpr uint64_t kFiltered = uint64_t{1} << 63;
  uint64_t key;
  // At a texel a pixel or more, runs shorter than a range worth passing over
  // cover fewer pixels than that.
  static_assert(TextureRuns::kCoarseRun <= kMinRange);
  const bool coarse = t.shiftU >= 32 || (static_cast<int32_t>(row.du) >= 0 ? row.du : 0u - row.du) >= (1u << t.shiftU);
  if (PointOrigin(row, &u, &v)) {
    const uint32_t* texels = t.texels + static_cast<size_t>(t.Row(v)) * t.width;
    first = coarse ? runs_->CoarseBegin(t.Row(v)) : runs_->RowBegin(t.Row(v));
    last = coarse ? runs_->CoarseEnd(t.Row(v)) : runs_->RowEnd(t.Row(v));
    key = coarse ? runs_->CoarseClass(t.Row(v)) : runs_->RowClass(t.Row(v));
    read = t.Row(v);
    if (oneToOne_ && t.Column(u) + static_cast<uint32_t>(count) <= t.width) {
      in.kind = SpanSource::Kind::Texels;
      in.texels = texels + t.Column(u);
    } else {
      in.kind = SpanSource::Kind::Row;
      in.texels = texels;
      in.u = u;
    }
  } else {
    // Filtered: each pixel reads its texel's column and the next, in its
    // texel row and (unless that weighs nothing) the next.
    in.kind = SpanSource::Kind::Linear;
    in.texels = t.texels;
    in.u = row.u0;
    in.v = row.v0;
    u = t.shiftU >= 32 ? row.u0 : row.u0 - (1u << (t.shiftU - 1));
    v = t.shiftV >= 32 ? row.v0 : row.v0 - (1u << (t.shiftV - 1));
    uint32_t fy = t.shiftV >= 32 ? v >> 24 : (v >> (t.shiftV - 8)) & 0xFF;
    if (fy != 0 && t.shiftV < 32 && runs_->SameBelow(t.Row(v))) {
      // Between two rows alike the weight between them changes nothing: read
      // from the upper one's centre, along it alone.
      in.v = (t.Row(v) << t.shiftV) + (1u << (t.shiftV - 1));
      fy = 0;
    }
    const uint32_t row0 = t.Row(v), row1 = fy == 0 ? row0 : (row0 + 1) & (t.height - 1);
    // Pairs of rows whose runs are those of the last pair read alike.
    const uint32_t class0 = coarse ? runs_->CoarseClass(row0) : runs_->RowClass(row0);
    const uint32_t class1 = coarse ? runs_->CoarseClass(row1) : runs_->RowClass(row1);
    if (class0 != footprintRow0_ || class1 != footprintRow1_) {
      t_footprint = &Footprint(*runs_, row0, row1, class0, class1, coarse);
      footprintRow0_ = class0;
      footprintRow1_ = class1;
    }
    key = kFiltered | uint64_t{class0} << 32 | class1;
    read = kFiltered | (t.shiftV >= 32 ? in.v : in.v - (1u << (t.shiftV - 1))) >> (t.shiftV - 8);
    first = t_footprint->data();
    last = first + t_footprint->size();
  }
  // A row right below the last one of this triangle, over the same pixels
  // and reading the same texels: its copied ranges come out as those of the
  // row above, which are copied from there (the row above is at hand, its
  // texels may not be). Where a range blends, the pixels under it count.
  if (lastPixels_ && rangesCopyOnly_ && row.y == lastY_ + 1 && row.x == lastX_ && count == lastCount_ &&
      row.u0 == lastU_ && read == lastRead_) {
    int32_t begin = 0;
    for (const SpanRange& range : std::span(ranges_, static_cast<size_t>(rangeCount_))) {
      if (range.op == SpanRange::Op::Copy) {
        std::memcpy(pixels + begin, lastPixels_ + begin, static_cast<size_t>(range.end - begin) * sizeof(uint32_t));
      }
      begin = range.end;
    }
    lastPixels_ = pixels;
    lastY_ = row.y;
    return;
  }
  // Rows that read runs alike from the same place have the same ranges:
  // made once. (Magnified rows read one texel row again, and most of a
  // layer's texel rows have the runs of the row above: the same key, or
  // else runs compared.)
  const size_t runCount = static_cast<size_t>(last - first);
  const bool samePlace = rangesKept_ && u == rangesU_ && count == rangesCount_;
  if (!samePlace || key != rangesKey_) {
    if (!samePlace || runCount != t_rangesRuns.size() || !std::equal(first, last, t_rangesRuns.begin())) {
      rangesKept_ = true;
      rangesU_ = u;
      rangesCount_ = count;
      t_rangesRuns.assign(first, last);
      const uint64_t generation = runs_->Generation();
      const uint32_t blend = static_cast<uint32_t>(skipClear_ | copyOpaque_ << 1);
      const RangesKey wanted{generation, key, u, row.du, count, blend};
      // Two slots a key, the one used last first: what is found in the
      // other, or made anew over it, goes first.
      const size_t pairAt = KeptPairOf(wanted);
      KeptKeys& keys = t_keptKeys[pairAt];
      KeptRanges* const pair = &t_keptRanges[pairAt * 2];
      // The ranges come while the keys are compared.
      __builtin_prefetch(&pair[0]);
      __builtin_prefetch(&pair[1]);
      // Field by field: `wanted` was only just stored, and a load across its
      // fields would wait for the stores to reach the cache.
      const auto holds = [&](const RangesKey& slot) {
        return slot.generation == generation && slot.key == key && slot.u == u && slot.du == row.du &&
               slot.count == count && slot.blend == blend;
      };
      bool kept = true;
      if (!holds(keys.slots[0])) {
        const bool found = holds(keys.slots[1]);
        std::swap(keys.slots[0], keys.slots[1]);
        std::swap(pair[0], pair[1]);
        if (!found) {
          Split(first, last, u, row.du, count, &t_split);
          const bool copyOnly = std::none_of(t_split.begin(), t_split.end(),
                                             [](const SpanRange& r) { return r.op == SpanRange::Op::Blend; });
          kept = t_split.size() <= static_cast<size_t>(kKeptRangeCount) && count < kPackedEnd;
          if (kept) {
            KeptRanges& slot = pair[0];
            for (size_t i = 0; i < t_split.size(); ++i) {
              slot.packed[i] = static_cast<uint32_t>(t_split[i].end) << 2 | static_cast<uint32_t>(t_split[i].op);
            }
            slot.count = static_cast<uint8_t>(t_split.size());
            slot.copyOnly = copyOnly;
            keys.slots[0] = wanted;
          } else {
            // Not kept: the slot is left empty.
            keys.slots[0] = RangesKey{};
            ranges_ = t_split.data();
            rangeCount_ = static_cast<int32_t>(t_split.size());
            rangesCopyOnly_ = copyOnly;
          }
        }
      }
      if (kept) {
        const KeptRanges& slot = pair[0];
        for (int i = 0; i < slot.count; ++i) {
          t_keptNow[i] = SpanRange{static_cast<int32_t>(slot.packed[i] >> 2), static_cast<SpanRange::Op>(slot.packed[i] & 3)};
        }
        ranges_ = t_keptNow.data();
        rangeCount_ = slot.count;
        rangesCopyOnly_ = slot.copyOnly;
      }
    }
    rangesKey_ = key;
  }
  kernels_->ranges(in, RowTarget(row, pixels, depth), ranges_, rangeCount_);
  if (repeats_) {
    lastPixels_ = pixels;
    lastY_ = row.y;
    lastX_ = row.x;
    lastCount_ = count;
    lastU_ = row.u0;
    lastRead_ = read;
  }
}

void TriangleSpans::Split(const uint32_t* first, const uint32_t* last, uint32_t u, uint32_t du, int32_t count,
                          std::vector<SpanRange>* ranges) const {
  ranges->clear();
  // Pixels from `mixed` on wait to be blended with those after them.
  int32_t mixed = 0, begin = 0;
  const auto take = [&](int32_t end, RunKind kind) {
    const bool skip = kind == RunKind::Clear && skipClear_;
    const bool copy = kind == RunKind::Opaque && copyOpaque_;
    if ((skip || copy) && end - begin >= kMinRange) {
      if (begin > mixed) ranges->push_back({begin, SpanRange::Op::Blend});
      // Clear texels leave every pixel and depth as they are; opaque ones
      // come out as themselves.
      ranges->push_back({end, copy ? SpanRange::Op::Copy : SpanRange::Op::Skip});
      mixed = end;
    }
    begin = end;
  };
  if (last - first == 1) {
    // A row of one run is one range.
    take(count, static_cast<RunKind>(*first & 3));
  } else {
    SpanRuns runs(first, last, runs_->Width(), sampler_->shiftU, u, du, count);
    int32_t end;
    RunKind kind;
    while (runs.Next(&end, &kind)) take(end, kind);
  }
  if (count > mixed) ranges->push_back({count, SpanRange::Op::Blend});
}

void TriangleSpans::ShadeGeneral(const PixelPipeline& pipeline, const Target& target, int32_t y,
                                 int32_t x, int32_t count) const {
  uint32_t* pixels = target.pixels + static_cast<size_t>(y) * target.width + x;
  uint16_t* depth =
      target.depth ? target.depth + static_cast<size_t>(y) * target.depthWidth + x : nullptr;
  if (!perspective) {
    AffineRow row = Row(y, x);
    int64_t channel[4] = {}, step[4] = {};
    if (!flatColour) {
      for (int ch = 0; ch < 4; ++ch) {
        // A half added up front makes the shift below round.
        channel[ch] = ToFixed16(colours[ch].Eval(x, y)) + 32768;
        step[ch] = ToFixed16(colours[ch].dx);
      }
    }
    for (int32_t i = 0; i < count; ++i) {
      uint32_t diffuse = row.colour;
      if (!flatColour) {
        diffuse = 0;
        for (int ch = 0; ch < 4; ++ch) {
          diffuse |= ClampChannel((channel[ch] + step[ch] * i) >> 16) << (8 * ch);
        }
      }
      uint32_t u = row.u0 + static_cast<uint32_t>(i) * row.du;
      uint32_t v = row.v0 + static_cast<uint32_t>(i) * row.dv;
      float zValue = row.z0 + static_cast<float>(i) * row.dz;
      uint32_t source = pipeline.Combine(diffuse, u, v);
      pipeline.Output(source, DepthValue(zValue), pixels + i, depth ? depth + i : nullptr);
    }
    return;
  }
  float z0 = static_cast<float>(z.Eval(x, y));
  for (int32_t i = 0; i < count; ++i) {
    double px = static_cast<double>(x) + i;
    double qValue = q.Eval(px, y);
    double w = qValue > 1e-30 ? 1.0 / qValue : 0.0;
    uint32_t diffuse = colour;
    if (!flatColour) {
      diffuse = 0;
      for (int ch = 0; ch < 4; ++ch) {
        double value = std::floor(colours[ch].Eval(px, y) * w + 0.5);
        diffuse |= ClampChannel(value < 0 ? -1 : (value > 255 ? 256 : static_cast<int64_t>(value)))
                   << (8 * ch);
      }
    }
    uint32_t u0, v0;
    PerspectiveCoordinates(x + i, y, &u0, &v0);
    float zValue = z0 + static_cast<float>(i) * dz_;
    uint32_t source = pipeline.Combine(diffuse, u0, v0);
    pipeline.Output(source, DepthValue(zValue), pixels + i, depth ? depth + i : nullptr);
  }
}

}  // namespace platform::raster
