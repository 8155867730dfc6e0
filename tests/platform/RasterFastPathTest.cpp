/*
 * Checks the raster kernel tables against the scalar reference functions, and the fast drawing
 * path against the general one. The RasterKernels tests call a table's span, starts and
 * perspective entries directly on random inputs. Each output element is compared with Blend,
 * ComparePasses, DepthValue, Sampler::Sample, ToFraction32 or PerspectiveAt evaluated for that one
 * pixel. The FastPath fixture draws the same scene through a Device twice, with
 * rastertest::DrawScene's fast flag off and then on, and requires every pixel to match. Random
 * values come from rastertest::Lcg with a fixed seed per test, so a failing case repeats on every
 * run.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <iterator>
#include <limits>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/raster/Kernels.h"
#include "platform/raster/Raster.h"
#include "platform/raster/Span.h"
#include "RasterScenes.h"

namespace {

using platform::BlendFactor;
using platform::Vertex;
using platform::raster::BlendKind;

using rastertest::Lcg;
using rastertest::Quad;

// Pairs a kernel BlendKind with the source and destination factors that the reference Blend takes
// for it, so a kernel's output can be checked against Blend(source, dest, src, dst).
struct KindFactors {
  BlendKind kind;
  BlendFactor source, dest;
};
// The eight kinds the kernels implement; both the span test and the per-kind scenes loop over this
// whole table.
constexpr KindFactors kKinds[] = {
    {BlendKind::Copy, BlendFactor::One, BlendFactor::Zero},
    {BlendKind::Alpha, BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha},
    {BlendKind::AddAlpha, BlendFactor::SrcAlpha, BlendFactor::One},
    {BlendKind::MulInv, BlendFactor::Zero, BlendFactor::InvSrcColour},
    {BlendKind::Mul, BlendFactor::Zero, BlendFactor::SrcColour},
    {BlendKind::Add, BlendFactor::One, BlendFactor::One},
    {BlendKind::Brighten, BlendFactor::DestColour, BlendFactor::One},
    {BlendKind::Invert, BlendFactor::InvDestColour, BlendFactor::Zero},
};

// Collects the tables for the baseline, AVX2 and AVX-512 sets, keeping only those for which
// KernelsFor gives a non-null table, so every kernel test runs over each set this build and
// machine provide.
std::vector<const platform::raster::KernelTable*> KernelSets() {
  std::vector<const platform::raster::KernelTable*> sets;
  for (auto set : {platform::raster::KernelSet::Baseline, platform::raster::KernelSet::Avx2,
                   platform::raster::KernelSet::Avx512}) {
    if (const auto* table = platform::raster::KernelsFor(set)) sets.push_back(table);
  }
  return sets;
}

// A span that reads the given texels one a pixel.
platform::raster::SpanSource TexelSource(const std::vector<uint32_t>& texels) {
  // Only kind and texels are set; the span reads texels[i] for pixel i, so the vector must hold at
  // least as many entries as the count passed to span and must outlive the call.
  platform::raster::SpanSource source;
  source.kind = platform::raster::SpanSource::Kind::Texels;
  source.texels = texels.data();
  return source;
}

// Expected result of a modulated texel span: each of the four bytes, alpha included, is multiplied
// by the matching byte of the colour through Mul255.
uint32_t Modulated(uint32_t texel, uint32_t colour) {
  uint32_t out = 0;
  for (int shift = 0; shift < 32; shift += 8) {
    out |= platform::raster::Mul255((texel >> shift) & 0xFF, (colour >> shift) & 0xFF) << shift;
  }
  return out;
}

// Counts sit just below, at and just above multiples of 8 and 16, and past 32, so each kernel's
// whole-vector loop and its leftover tail are both exercised.
TEST(RasterKernels, EverySetMatchesThePerPixelFormulas) {
  Lcg random{1};
  for (const auto* kernels : KernelSets()) {
    for (int count : {1, 7, 8, 9, 15, 16, 17, 33, 37, 64}) {
      std::vector<uint32_t> source(count), dest(count);
      std::vector<uint8_t> mask(count);
      for (int i = 0; i < count; ++i) {
        // Random 32-bit source and destination pixels, so the alpha byte takes every kind of
        // value.
        source[i] = random.Next() * 2654435761u;
        dest[i] = random.Next() * 2246822519u;
        // Roughly two pixels in three are allowed through the mask.
        mask[i] = random.Next() % 3 != 0;
      }
      // Some alphas at the edges of the test.
      source[0] = source[0] & 0x00FFFFFFu;
      // Opaque runs wholly masked in, and runs wholly masked out.
      for (int i = 8; i < count && i < 32; ++i) {
        // Pixels 8 to 23 are forced opaque, while the mask passes 8 to 15 only, giving an opaque
        // run masked in (8 to 15), an opaque run masked out (16 to 23) and random alphas masked
        // out (24 to 31) when count is large enough.
        source[i] |= i < 24 ? 0xFF000000u : 0u;
        mask[i] = i < 16;
      }
      // The mask through a depth test: stored depth far where the pixel may
      // be drawn, near where it may not.
      std::vector<uint16_t> depth(count);
      // Stored depth 0xFFFF or 0 encodes the mask: with LessEqual and z0 = 0.5 a pixel passes
      // where the stored value is 0xFFFF and fails where it is 0.
      for (int i = 0; i < count; ++i) depth[i] = mask[i] ? 0xFFFF : 0;
      // Every blend kind at alphaRef 0 (nothing rejected), 1 (only alpha 0 rejected, as pixel 0
      // always is) and 128, with and without the depth buffer.
      for (const KindFactors& k : kKinds) {
        for (uint32_t alphaRef : {0u, 1u, 128u}) {
          for (bool masked : {false, true}) {
            std::vector<uint32_t> out = dest;
            std::vector<uint16_t> z = depth;
            platform::raster::SpanTarget target;
            target.pixels = out.data();
            // Without a depth buffer the mask plays no part, which the expected value below
            // reflects through `masked`.
            target.depth = masked ? z.data() : nullptr;
            target.kind = k.kind;
            target.alphaRef = alphaRef;
            target.func = platform::Compare::LessEqual;
            target.z0 = 0.5f;
            kernels->span(TexelSource(source), target, count);
            for (int i = 0; i < count; ++i) {
              // A pixel keeps its destination value when the depth mask rejects it or its alpha is
              // below alphaRef; otherwise it must equal the reference Blend of source and
              // destination.
              bool keep = (masked && !mask[i]) || (source[i] >> 24) < alphaRef;
              uint32_t expected =
                  keep ? dest[i] : platform::raster::Blend(k.source, k.dest, source[i], dest[i]);
              ASSERT_EQ(out[i], expected) << "kind " << static_cast<int>(k.kind) << " ref "
                                          << alphaRef << " pixel " << i << " of " << count;
            }
            // These spans must leave stored depth unchanged, because write is never set on this
            // target.
            EXPECT_EQ(z, depth);
          }
        }
      }
      // A default target with a modulated source must give exactly the per-byte product, so a
      // default SpanTarget has to write every pixel with no blending, depth or alpha rejection.
      std::vector<uint32_t> modulated = dest;
      platform::raster::SpanSource tinted = TexelSource(source);
      tinted.colour = random.Next() * 40503u;
      tinted.modulate = true;
      platform::raster::SpanTarget target;
      target.pixels = modulated.data();
      kernels->span(tinted, target, count);
      for (int i = 0; i < count; ++i) ASSERT_EQ(modulated[i], Modulated(source[i], tinted.colour)) << i;
    }
  }
}

// Every compare function with writes on and off, checking both which pixels change and what depth
// ends up stored.
TEST(RasterKernels, DepthTestsAsThePixelPipelineDoes) {
  Lcg random{4};
  const platform::Compare funcs[] = {
      platform::Compare::Never,    platform::Compare::Less,      platform::Compare::Equal,
      platform::Compare::LessEqual, platform::Compare::Greater,  platform::Compare::NotEqual,
      platform::Compare::GreaterEqual, platform::Compare::Always,
  };
  for (const auto* kernels : KernelSets()) {
    for (platform::Compare func : funcs) {
      for (bool write : {false, true}) {
        // Count 1 to 45 and a first pixel 0 to 299, so the depth at pixel i comes from z0 + (first
        // + i) * dz rather than from the span's own index.
        int count = 1 + static_cast<int>(random.Next() % 45);
        int first = static_cast<int>(random.Next() % 300);
        // Depths that run out of [0, 1] at both ends, and level ones that
        // meet the stored values exactly.
        float z0 = random.Float(-0.5f, 1.5f);
        // One span in three has dz = 0, a level depth, so Equal and NotEqual meet exact ties along
        // the whole span.
        float dz = random.Next() % 3 == 0 ? 0.0f : random.Float(-0.05f, 0.05f);
        std::vector<uint32_t> source(count), pixels(count);
        std::vector<uint16_t> depth(count), expectedDepth;
        for (int i = 0; i < count; ++i) {
          source[i] = random.Next() << 8 | (random.Next() & 0xFF);
          // Unlike every source, so that a write shows.
          pixels[i] = ~source[i];
          // About a quarter of stored depths are the very value the pixel will compute, giving
          // exact ties for Equal, LessEqual and GreaterEqual; the rest are random 16-bit values.
          depth[i] = random.Next() % 4 == 0
                         ? static_cast<uint16_t>(platform::raster::DepthValue(
                               z0 + static_cast<float>(first + i) * dz))
                         : static_cast<uint16_t>(random.Next());
        }
        expectedDepth = depth;
        // alphaRef is either 1 (rejects only alpha 0) or 0x90, so the alpha test fails for some
        // pixels before the depth test is reached.
        uint32_t alphaRef = random.Next() % 2 ? 1 : 0x90;
        platform::raster::SpanTarget target;
        target.pixels = pixels.data();
        target.depth = depth.data();
        target.alphaRef = alphaRef;
        target.func = func;
        target.write = write;
        target.z0 = z0;
        target.dz = dz;
        target.first = first;
        kernels->span(TexelSource(source), target, count);
        for (int i = 0; i < count; ++i) {
          // Recomputes the depth each pixel should test with, in the same form the kernel must
          // use.
          uint32_t value = platform::raster::DepthValue(z0 + static_cast<float>(first + i) * dz);
          // A pixel passes only if its alpha clears alphaRef and the compare against its own
          // stored depth succeeds; each pixel owns its depth entry, so updating expectedDepth[i]
          // cannot affect a later pixel.
          bool pass = (source[i] >> 24) >= alphaRef &&
                      platform::raster::ComparePasses(func, value, expectedDepth[i]);
          // Stored depth changes only when the pixel passes and writes are on.
          if (pass && write) expectedDepth[i] = static_cast<uint16_t>(value);
          ASSERT_EQ(pixels[i] == source[i], pass) << "func " << static_cast<int>(func) << " pixel " << i;
        }
        EXPECT_EQ(depth, expectedDepth);
      }
    }
  }
}

// The device exists only to create textures; sizes include one texel wide, one high and both,
// where a sampler's wrap and linear filtering meet their edge cases.
TEST(RasterKernels, SourcesSampleAsTheSamplerDoes) {
  Lcg random{2};
  auto graphics = platform::Graphics::Create();
  platform::PresentParams params;
  params.backBufferWidth = 8;
  params.backBufferHeight = 8;
  auto device = graphics->CreateDevice(platform::DeviceKind::HardwareVertices, params);
  using Kind = platform::raster::SpanSource::Kind;
  for (auto [width, height] : {std::pair{1u, 1u}, {2u, 8u}, {64u, 32u}, {1u, 16u}, {16u, 1u}}) {
    auto texture = device->CreateTexture(width, height, platform::PixelFormat::A8R8G8B8);
    int32_t pitch = 0;
    auto* texels = static_cast<uint32_t*>(texture->Lock(&pitch));
    for (uint32_t i = 0; i < width * height; ++i) texels[i] = random.Next() * 2654435761u;
    texture->Unlock();
    for (platform::Filter filter : {platform::Filter::Point, platform::Filter::Linear}) {
      platform::raster::Sampler sampler;
      // The span gets the sampler's own texels and shifts, so both read the same data with the
      // same coordinate layout and any difference lies in the sampling itself.
      sampler.Bind(texture.get(), filter);
      for (const auto* kernels : KernelSets()) {
        for (int trial = 0; trial < 40; ++trial) {
          platform::raster::SpanSource source;
          source.kind = filter == platform::Filter::Linear ? Kind::Linear : Kind::Point;
          source.texels = sampler.texels;
          source.width = width;
          source.height = height;
          source.shiftU = sampler.shiftU;
          source.shiftV = sampler.shiftV;
          // Start coordinates and steps are full-range 32-bit values, so u and v wrap freely,
          // exactly as the unsigned sums in the expected value below do.
          source.u = random.Next() * 977u;
          source.v = random.Next() * 1031u;
          // Steps of any size and either way, and along a row: small ones
          // up to a texel either way, then any.
          source.du = random.Next() * 31u;
          source.dv = random.Next() * 17u;
          // On even point trials the Row kind is used: texels point at the row sampler.Row(v)
          // picks and dv is zero, so the kernel may read along that one row.
          if (filter == platform::Filter::Point && trial % 2 == 0) {
            source.kind = Kind::Row;
            source.texels = sampler.texels + sampler.Row(source.v) * width;
            source.dv = 0;
            // Every fourth trial picks du from -2^shiftU up to 2^shiftU - 1; for shiftU = 27 that
            // is -134217728 to 134217727. The shiftU < 32 check keeps both shifts defined.
            if (trial % 4 == 0 && sampler.shiftU < 32) {
              source.du = static_cast<uint32_t>(random.Next() % (uint64_t{2} << sampler.shiftU)) -
                          (1u << sampler.shiftU);
            }
          }
          int count = 1 + static_cast<int>(random.Next() % 40);
          std::vector<uint32_t> out(count);
          platform::raster::SpanTarget target;
          target.pixels = out.data();
          kernels->span(source, target, count);
          for (int i = 0; i < count; ++i) {
            // The expected value for pixel i is the sampler at u + i*du, v + i*dv with 32-bit
            // wraparound, so a kernel must step coordinates the same unsigned way.
            ASSERT_EQ(out[i], sampler.Sample(source.u + i * source.du, source.v + i * source.dv))
                << width << "x" << height << " kind " << static_cast<int>(source.kind) << " pixel " << i;
          }
        }
      }
    }
  }
}

// starts and perspective must give bit-identical results to evaluating each plane at each pixel,
// including on planes whose values overflow the fraction range, are infinite or are not numbers.
TEST(RasterKernels, RowStartsAndPerspectiveCoordinatesAreThePlanesAsEachPixelWouldHaveThem) {
  Lcg random{5};
  const double specials[] = {0.0, -0.0, 0.5, -0.25, 1e9, -1e9, 1e30, -1e30, std::nan(""),
                             std::numeric_limits<double>::infinity(), -std::numeric_limits<double>::infinity()};
  for (const auto* kernels : KernelSets()) {
    for (int trial = 0; trial < 200; ++trial) {
      // Planes of every size, some through values past the clamp, some
      // not numbers at all.
      platform::raster::Plane planes[3];
      for (platform::raster::Plane& p : planes) {
        // Scales run from 10^-8 to 10^15, so some plane values stay tiny and others far exceed
        // what a 32-bit fraction can hold.
        const double scale = std::pow(10.0, static_cast<double>(random.Next() % 24) - 8.0);
        p.x0 = random.Float(-50, 700);
        p.y0 = random.Float(-50, 500);
        p.at = random.Float(-1, 1) * scale;
        p.dx = random.Float(-1, 1) * scale / 64;
        p.dy = random.Float(-1, 1) * scale / 64;
        // In about one plane in eight, at or dy is replaced by a special value such as -0, NaN or
        // an infinity.
        if (random.Next() % 8 == 0) p.at = specials[random.Next() % std::size(specials)];
        if (random.Next() % 8 == 0) p.dy = specials[random.Next() % std::size(specials)];
      }
      platform::raster::RowExtent rows[platform::raster::kSpanBatch];
      const int count = 1 + static_cast<int>(random.Next() % platform::raster::kSpanBatch);
      for (int k = 0; k < count; ++k) {
        // Rows start from x -100 to 1099 and y -100 to 799, beyond the usual target on every side.
        rows[k] = {static_cast<int32_t>(random.Next() % 1200) - 100, static_cast<int32_t>(random.Next() % 900) - 100, 1};
      }
      uint32_t u[platform::raster::kSpanBatch], v[platform::raster::kSpanBatch];
      float z[platform::raster::kSpanBatch];
      kernels->starts(planes[0], planes[1], planes[2], rows, count, u, v, z);
      for (int k = 0; k < count; ++k) {
        const double x = rows[k].x, y = rows[k].y;
        ASSERT_EQ(u[k], platform::raster::ToFraction32(planes[0].Eval(x, y))) << trial << " row " << k;
        ASSERT_EQ(v[k], platform::raster::ToFraction32(planes[1].Eval(x, y))) << trial << " row " << k;
        const float expected = static_cast<float>(planes[2].Eval(x, y));
        // Bytes are compared rather than floats, so NaN matches NaN and -0 is told apart from +0.
        ASSERT_TRUE(std::memcmp(&z[k], &expected, sizeof(float)) == 0) << trial << " row " << k << ": " << z[k]
                                                                        << " against " << expected;
      }
      // Asked for neither, it writes neither.
      uint32_t untouched[platform::raster::kSpanBatch];
      std::fill(std::begin(untouched), std::end(untouched), 0xDEADBEEFu);
      kernels->starts(planes[0], planes[1], planes[2], rows, count, nullptr, untouched, nullptr);
      ASSERT_TRUE(std::all_of(std::begin(untouched), std::end(untouched), [](uint32_t x) { return x == 0xDEADBEEFu; }));
      // Along a row of a perspective triangle, the third plane as q (some
      // of it at or below 0, on the triangle's edge).
      const int32_t x = static_cast<int32_t>(random.Next() % 1200) - 100, y = rows[0].y;
      uint32_t pu[80], pv[80];
      const int n = 1 + static_cast<int>(random.Next() % 80);
      kernels->perspective(planes[2], planes[0], planes[1], x, y, n, pu, pv);
      for (int i = 0; i < n; ++i) {
        uint32_t eu, ev;
        // The reference for pixel i is PerspectiveAt at x + i, one pixel at a time.
        platform::raster::PerspectiveAt(planes[2], planes[0], planes[1], x + i, y, &eu, &ev);
        ASSERT_EQ(pu[i], eu) << trial << " pixel " << i;
        ASSERT_EQ(pv[i], ev) << trial << " pixel " << i;
      }
    }
  }
}

// Starts whose values times 2^32 lie about 2^51 either way, where the
// kernels change from the short way of taking fractions to the long one, in
// batches of every length up to three vectors (some lanes on each side).
TEST(RasterKernels, RowStartsAtTheEdgeOfTheShortWayAreThePlanesAsEachPixelWouldHaveThem) {
  // Plane values near ±kEdge sit where, as the comment above says, the kernels switch between
  // their two ways of taking fractions.
  constexpr double kEdge = 524288.0;  // 2^19: 2^51 times 2^-32
  // One unit of a 32-bit fraction, 2^-32, so the values sit exactly one, half or three such units
  // either side of the edge.
  constexpr double kTick = 1.0 / 4294967296.0;
  const double values[] = {kEdge, -kEdge, kEdge - kTick, -kEdge + kTick, kEdge + kTick, -kEdge - kTick,
                           kEdge - 0.5 * kTick, -kEdge + 0.5 * kTick, kEdge + 3 * kTick, -kEdge - 3 * kTick};
  // Steps of zero, one unit either way and three quarters of a unit let neighbouring rows cross
  // the edge or round differently.
  const double steps[] = {0.0, kTick, -kTick, 0.75 * kTick};
  for (const auto* kernels : KernelSets()) {
    for (const double value : values) {
      for (const double step : steps) {
        platform::raster::Plane plane;
        plane.at = value;
        plane.dx = step;
        // With dy = -2 * dx the same plane moves at different rates along x and y, and rows with x
        // = k % 5 and y = k - 12 spread its values across the edge.
        plane.dy = -2 * step;
        platform::raster::RowExtent rows[24];
        for (int k = 0; k < 24; ++k) rows[k] = {k % 5, k - 12, 1};
        // Every count from 1 to 24, so each partial batch is tried.
        for (int count = 1; count <= 24; ++count) {
          uint32_t u[24], v[24];
          float z[24];
          kernels->starts(plane, plane, plane, rows, count, u, v, z);
          for (int k = 0; k < count; ++k) {
            const uint32_t expected = platform::raster::ToFraction32(plane.Eval(rows[k].x, rows[k].y));
            ASSERT_EQ(u[k], expected) << value << " step " << step << " row " << k << " of " << count;
            ASSERT_EQ(v[k], expected) << value << " step " << step << " row " << k << " of " << count;
          }
        }
      }
    }
  }
}

// Draws one scene with the fast path and once without, on 96 by 64 pixels
// with a depth buffer, and compares every pixel and depth value.
class FastPath : public ::testing::Test {
 protected:
  // 96 by 64 target; textures of 32 by 16, 1 by 1 and 128 by 64, filled so about a quarter of
  // texels have alpha 0 and the rest a random alpha.
  void SetUp() override {
    graphics_ = platform::Graphics::Create();
    platform::PresentParams params;
    params.backBufferWidth = 96;
    params.backBufferHeight = 64;
    device_ = graphics_->CreateDevice(platform::DeviceKind::HardwareVertices, params);
    Lcg random{3};
    for (auto [w, h] : {std::pair{32u, 16u}, {1u, 1u}, {128u, 64u}}) {
      auto texture = device_->CreateTexture(w, h, platform::PixelFormat::A8R8G8B8);
      int32_t pitch = 0;
      auto* texels = static_cast<uint32_t*>(texture->Lock(&pitch));
      for (uint32_t i = 0; i < w * h; ++i) {
        uint32_t alpha = (random.Next() % 4 == 0) ? 0 : random.Next() & 0xFF;
        texels[i] = alpha << 24 | (random.Next() & 0xFFFFFF);
      }
      texture->Unlock();
      textures_.push_back(std::move(texture));
    }
  }

  // Every scene draws with the same clear colour, 0x80402010, which is how the tests tell below
  // whether a scene drew anything.
  std::vector<uint32_t> Draw(bool fast, const std::function<void(platform::Device&)>& scene) {
    return rastertest::DrawScene(*device_, fast, 0x80402010u, 1.0f, scene);
  }

  std::unique_ptr<platform::Graphics> graphics_;
  std::unique_ptr<platform::Device> device_;
  std::vector<std::unique_ptr<platform::Texture>> textures_;
};

// A square of half-side `size` turned by `angle` about (cx, cy), texture 0 to 1 across it, drawn
// as a two-triangle strip at depth z.
void Turned(platform::Device& device, float cx, float cy, float size, float angle, uint32_t colour,
            float z = 0.5f) {
  float c = std::cos(angle) * size, s = std::sin(angle) * size;
  Vertex vertices[4] = {{cx - c + s, cy - s - c, z, 1, colour, 0, 0},
                        {cx + c + s, cy + s - c, z, 1, colour, 1, 0},
                        {cx - c - s, cy - s + c, z, 1, colour, 0, 1},
                        {cx + c - s, cy + s + c, z, 1, colour, 1, 1}};
  device.DrawPrimitiveUP(platform::Primitive::TriangleStrip, 2, vertices, sizeof(Vertex));
}

TEST_F(FastPath, DrawsTheSamePixelsAsTheGeneralPath) {
  struct Scene {
    const char* name;
    std::function<void(platform::Device&)> draw;
  };
  platform::Texture* small = textures_[0].get();
  platform::Texture* dot = textures_[1].get();
  platform::Texture* large = textures_[2].get();
  // Returns a scene step that binds the texture to stage 0 and sets that stage's filter.
  auto withTexture = [](platform::Texture* texture, platform::Filter filter) {
    return [=](platform::Device& d) {
      d.SetTexture(0, texture);
      d.State().stages[0].filter = filter;
    };
  };
  std::vector<Scene> scenes;
  for (const KindFactors& k : kKinds) {
    // Vertices on pixel centres with texture coordinates on texel centres of the 128-wide texture
    // give one texel per pixel; u runs from about 0.78 to 1.48, so the right edge is crossed.
    scenes.push_back({"one to one", [=](platform::Device& d) {
                        withTexture(large, platform::Filter::Point)(d);
                        d.State().srcBlend = k.source;
                        d.State().dstBlend = k.dest;
                        // Crosses the texture's right edge: wraps.
                        Quad(d, 2.5f, 3.5f, 92.5f, 60.5f, 100.5f / 128, 0.5f / 64, 190.5f / 128,
                             57.5f / 64, 0xFFFFFFFFu);
                      }});
    // The first quad starts left of the target and uses coordinates past 0 and 1, so clipping,
    // wrapping and scaling all come into play.
    scenes.push_back({"tinted, scaled and turned", [=](platform::Device& d) {
                        withTexture(small, platform::Filter::Point)(d);
                        d.State().srcBlend = k.source;
                        d.State().dstBlend = k.dest;
                        Quad(d, -7.3f, 1.1f, 50.2f, 40.7f, -0.3f, 0.2f, 1.7f, 2.9f, 0xC0806040u);
                        Turned(d, 60, 30, 25, 0.4f, 0x80FFFF20u);
                      }});
  }
  scenes.push_back({"linear", [=](platform::Device& d) {
                      withTexture(small, platform::Filter::Linear)(d);
                      Quad(d, 0, 0, 96, 64, 0.1f, -0.2f, 2.3f, 1.9f, 0xFFFFFFFFu);
                      Turned(d, 40, 30, 30, -1.1f, 0xFF80C0FFu);
                      // One to one on texel centres, and half a texel off.
                      Quad(d, 10.5f, 10.5f, 42.5f, 26.5f, 0, 0, 1, 1, 0xFFFFFFFFu);
                      Quad(d, 50.5f, 10.5f, 82.5f, 26.5f, 0.5f / 32, 0, 1 + 0.5f / 32, 1, 0xFFFFFFFFu);
                    }});
  for (platform::Filter filter : {platform::Filter::Point, platform::Filter::Linear}) {
    // Drawn with each filter, with depth on, because rhw 0.25 at the top and 1.0 at the bottom
    // sends this floor through the perspective entries.
    scenes.push_back({"perspective", [=](platform::Device& d) {
                        withTexture(small, filter)(d);
                        d.State().depthEnable = true;
                        // A floor running into the distance: rhw and depth
                        // fall towards the top.
                        const uint32_t tint = 0xC0FFE0A0u;
                        Vertex floor[4] = {{20, 5, 0.9f, 0.25f, tint, 0, 0},
                                           {76, 5, 0.9f, 0.25f, tint, 3, 0},
                                           {-10, 60, 0.2f, 1.0f, tint, 0, 4},
                                           {106, 60, 0.2f, 1.0f, tint, 3, 4}};
                        d.DrawPrimitiveUP(platform::Primitive::TriangleStrip, 2, floor, sizeof(Vertex));
                      }});
  }
  // A single-texel texture under linear filtering, then an untextured additive quad drawn over it.
  scenes.push_back({"one texel and untextured", [=](platform::Device& d) {
                      withTexture(dot, platform::Filter::Linear)(d);
                      Turned(d, 30, 30, 20, 0.2f, 0xFFFFFFFFu);
                      d.SetTexture(0, nullptr);
                      d.State().srcBlend = BlendFactor::SrcAlpha;
                      d.State().dstBlend = BlendFactor::One;
                      Quad(d, 20, 5, 90, 60, 0, 0, 0, 0, 0x60FF8000u);
                    }});
  // alphaRef 100 rejects many texels of the first quad; the second is drawn with blending off and
  // no alpha test.
  scenes.push_back({"alpha test and blending off", [=](platform::Device& d) {
                      withTexture(small, platform::Filter::Point)(d);
                      d.State().alphaRef = 100;
                      Quad(d, 0, 0, 96, 64, 0, 0, 3, 4, 0xFFFFFFFFu);
                      d.State().alphaBlend = false;
                      d.State().alphaRef = 0;
                      Turned(d, 50, 30, 20, 0.7f, 0xFFFFFFFFu);
                    }});
  // For each function, and with depth writes on and off, a sloped quad is drawn first with Always
  // and then turned quads are tested against it, so some of their pixels pass and others fail.
  for (platform::Compare func : {platform::Compare::LessEqual, platform::Compare::Less,
                                 platform::Compare::GreaterEqual, platform::Compare::Always}) {
    for (bool write : {true, false}) {
      scenes.push_back({"depth", [=](platform::Device& d) {
                          withTexture(small, platform::Filter::Point)(d);
                          d.State().depthEnable = true;
                          d.State().depthWrite = write;
                          d.State().depthFunc = platform::Compare::Always;
                          // Depth sloping across the screen, then turned quads
                          // through it.
                          rastertest::SlopedQuad(d, 0, 0, 96, 64, 0, 0, 1, 1, 0xFFFFFFFFu, 0.2f, 0.8f);
                          d.State().depthFunc = func;
                          Turned(d, 48, 32, 28, 0.3f, 0xFF8080FFu, 0.5f);
                          Turned(d, 30, 20, 15, 1.3f, 0xFFFFFFFFu, 0.5f);
                        }});
    }
  }
  // The general path is drawn first and treated as the reference.
  for (const Scene& scene : scenes) {
    std::vector<uint32_t> general = Draw(false, scene.draw);
    std::vector<uint32_t> fast = Draw(true, scene.draw);
    int differing = 0;
    for (size_t i = 0; i < general.size(); ++i) differing += general[i] != fast[i];
    EXPECT_EQ(differing, 0) << scene.name;
    // The scene drew something.
    std::vector<uint32_t> cleared(general.size(), 0x80402010u);
    EXPECT_NE(general, cleared) << scene.name;
  }
}

}  // namespace

namespace {

// A sprite's quad turned by `angle` about (cx, cy), as a strip or a fan,
// mirrored (its texture read right to left) or not; mirroring also turns its
// winding.
void TurnedSprite(platform::Device& device, float cx, float cy, float width, float height, float angle,
                  bool fan, bool mirrored, uint32_t colour) {
  // Corners are given in the sprite's own -1 to 1 frame and then turned and scaled into place.
  const float c = std::cos(angle), s = std::sin(angle);
  const auto corner = [&](float x, float y, float u, float v) {
    const float dx = x * width / 2, dy = y * height / 2;
    return Vertex{cx + dx * c - dy * s, cy + dx * s + dy * c, 0.5f, 1, colour, mirrored ? 1 - u : u, v};
  };
  Vertex topLeft = corner(-1, -1, 0, 0), topRight = corner(1, -1, 1, 0);
  Vertex bottomLeft = corner(-1, 1, 0, 1), bottomRight = corner(1, 1, 1, 1);
  // Swapping left and right corners after flipping u leaves the same texels at the same screen
  // places but reverses the winding.
  if (mirrored) {
    std::swap(topLeft, topRight);
    std::swap(bottomLeft, bottomRight);
  }
  // The fan goes around the edge while the strip zigzags; both cover the same quad, with the
  // diagonal in different places.
  if (fan) {
    const Vertex around[4] = {topLeft, topRight, bottomRight, bottomLeft};
    device.DrawPrimitiveUP(platform::Primitive::TriangleFan, 2, around, sizeof(Vertex));
  } else {
    const Vertex strip[4] = {topLeft, topRight, bottomLeft, bottomRight};
    device.DrawPrimitiveUP(platform::Primitive::TriangleStrip, 2, strip, sizeof(Vertex));
  }
}

// Five sizes, from smaller than two pixels to larger than the target, each at 48 angles with
// random centres.
TEST_F(FastPath, TurnedSpritesAtEveryAngleDrawAsTheGeneralPath) {
  // Sprites as the game's effects draw them: turned, scaled, at sub-pixel
  // places, some across the edges of the target, additive and depth-tested,
  // by point and filtered.
  struct Case {
    float width, height;
    platform::Filter filter;
    BlendFactor dest;
  };
  const Case cases[] = {
      {1.3f, 2.1f, platform::Filter::Point, BlendFactor::One},
      {7.0f, 4.5f, platform::Filter::Point, BlendFactor::One},
      {23.7f, 31.2f, platform::Filter::Linear, BlendFactor::One},
      {64.0f, 16.0f, platform::Filter::Point, BlendFactor::InvSrcAlpha},
      {120.5f, 90.25f, platform::Filter::Linear, BlendFactor::InvSrcAlpha},
  };
  Lcg random{11};
  platform::Texture* small = textures_[0].get();
  int drawn = 0, scenes = 0;
  for (const Case& c : cases) {
    for (int turn = 0; turn < 48; ++turn) {
      // 48 steps of pi/24 make one full turn; the ±0.01 jitter keeps angles off exact multiples.
      const float angle = turn * 3.14159265f / 24 + random.Float(-0.01f, 0.01f);
      const float cx = random.Float(-10, 106), cy = random.Float(-10, 74);
      // Fan alternates every turn and mirroring comes every third turn, so all four combinations
      // occur within each six turns.
      const bool fan = turn % 2 == 1, mirrored = turn % 3 == 0;
      const auto scene = [&](platform::Device& d) {
        d.SetTexture(0, small);
        d.State().stages[0].filter = c.filter;
        d.State().srcBlend = BlendFactor::SrcAlpha;
        d.State().dstBlend = c.dest;
        d.State().depthEnable = true;
        d.State().depthFunc = platform::Compare::LessEqual;
        TurnedSprite(d, cx, cy, c.width, c.height, angle, fan, mirrored, 0xC0FFE0A0u);
        // A second over it, nearer, from a point a quarter pixel away.
        TurnedSprite(d, cx + 0.25f, cy - 0.25f, c.width, c.height, angle + 0.5f, !fan, !mirrored, 0xFFFFFFFFu);
      };
      std::vector<uint32_t> general = Draw(false, scene);
      std::vector<uint32_t> fast = Draw(true, scene);
      int differing = 0;
      for (size_t i = 0; i < general.size(); ++i) differing += general[i] != fast[i];
      // ASSERT stops at the first differing scene, so the message shows the case and turn where it
      // happened.
      ASSERT_EQ(differing, 0) << c.width << "x" << c.height << " turn " << turn;
      ++scenes;
      // A scene counts as drawn when any pixel differs from the clear colour.
      drawn += general != std::vector<uint32_t>(general.size(), 0x80402010u);
    }
  }
  // Most land on the target (the smallest miss every pixel centre at times).
  EXPECT_GT(drawn, scenes * 3 / 4);
}

}  // namespace
