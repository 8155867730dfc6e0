#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/raster/Kernels.h"
#include "platform/raster/TextureRuns.h"
#include "RasterScenes.h"

namespace {

using platform::BlendFactor;
using platform::Vertex;
using platform::raster::RunKind;

using rastertest::Lcg;
using rastertest::Quad;

// What a texture holds, texel by texel.
enum class Content { Clear, Opaque, Runs, Bands, Noise, Repeated, Stripes };

uint32_t Texel(Content content, uint32_t x, uint32_t y, Lcg& random) {
  const uint32_t colour = random.Next() & 0xFFFFFF;
  switch (content) {
    case Content::Clear: return colour;
    case Content::Opaque: return 0xFF000000u | colour;
    case Content::Runs:
    case Content::Bands: {
      // Runs of every length from 1 up, clear, opaque and between, shifted
      // from row to row (in bands, every fifth row: rows with the runs of
      // the row above, then rows with others).
      const uint32_t at = (x + (content == Content::Runs ? 3 * y : 17 * (y / 5))) % 97;
      const uint32_t alpha = at < 30 ? 0 : at < 62 ? 255 : at < 64 ? 0 : at < 65 ? 255 : at < 80 ? 128 + at : 0;
      return alpha << 24 | colour;
    }
    case Content::Noise: {
      const uint32_t pick = random.Next() % 3;
      return (pick == 0 ? 0u : pick == 1 ? 255u : random.Next() & 0xFF) << 24 | colour;
    }
    case Content::Repeated: {
      // Rows in threes whose texels are the same, runs of every kind along
      // them: filtering between two rows alike reads one.
      const uint32_t hashed = (x * 2654435761u) ^ ((y / 3) * 2246822519u);
      const uint32_t at = (x + 7 * (y / 3)) % 53;
      const uint32_t alpha = at < 12 ? 0 : at < 30 ? 255 : (hashed >> 8) & 0xFF;
      return alpha << 24 | (hashed & 0xFFFFFF);
    }
    case Content::Stripes: {
      // Clear and opaque runs of 32 with one texel between them, shifted
      // from row to row: many ranges a row.
      const uint32_t at = (x + y) % 66;
      const uint32_t alpha = at < 32 ? 0 : at == 32 || at == 65 ? 128 : 255;
      return alpha << 24 | colour;
    }
  }
  return 0;
}

// A device drawing on 320 by 200 pixels with a depth buffer.
class Runs : public ::testing::Test {
 protected:
  static constexpr int kWidth = 320;
  static constexpr int kHeight = 200;

  void SetUp() override {
    graphics_ = platform::Graphics::Create();
    platform::PresentParams params;
    params.backBufferWidth = kWidth;
    params.backBufferHeight = kHeight;
    device_ = graphics_->CreateDevice(platform::DeviceKind::HardwareVertices, params);
    ASSERT_TRUE(device_);
  }
  void TearDown() override {
    platform::raster::SetFastPathEnabled(true);
    platform::raster::UseKernels(Widest());
  }

  static platform::raster::KernelSet Widest() {
    for (auto set : {platform::raster::KernelSet::Avx512, platform::raster::KernelSet::Avx2}) {
      if (platform::raster::KernelsFor(set)) return set;
    }
    return platform::raster::KernelSet::Baseline;
  }

  std::unique_ptr<platform::Texture> Make(uint32_t width, uint32_t height, Content content, uint32_t seed) {
    auto texture = device_->CreateTexture(width, height, platform::PixelFormat::A8R8G8B8);
    int32_t pitch = 0;
    auto* texels = static_cast<uint32_t*>(texture->Lock(&pitch));
    Lcg random{seed};
    for (uint32_t y = 0; y < height; ++y) {
      for (uint32_t x = 0; x < width; ++x) texels[y * width + x] = Texel(content, x, y, random);
    }
    texture->Unlock();
    return texture;
  }

  // The frame after the scene, drawn by the fast path or the general one
  // (depth shows in what later draws of the scene leave), with the alpha
  // blend unless the scene chooses another.
  std::vector<uint32_t> Draw(bool fast, const std::function<void(platform::Device&)>& scene) {
    return rastertest::DrawScene(*device_, fast, 0x80402010u, 0.75f, [&](platform::Device& d) {
      d.State().srcBlend = BlendFactor::SrcAlpha;
      d.State().dstBlend = BlendFactor::InvSrcAlpha;
      scene(d);
    });
  }

  std::unique_ptr<platform::Graphics> graphics_;
  std::unique_ptr<platform::Device> device_;
};

// Five bands of 40 rows across the screen, each a layer at one zoom (the
// texels a pixel is its inverse; negative, mirrored), read from a fraction of
// a texel into the texture on: the first band starting near the texture's
// right-hand end, so that its rows run round it.
void Zoomed(platform::Device& d, float w, float h, std::initializer_list<float> zooms) {
  float top = 0;
  float u = w - 20.3f;
  const uint32_t tints[] = {0xFFFFFFFFu, 0xFFFFFFFFu, 0xFF80C040u, 0xFFFFFFFFu, 0xA0FFFFFFu};
  int band = 0;
  for (float zoom : zooms) {
    const float across = 320.0f / zoom, down = 40.0f / (zoom < 0 ? -zoom : zoom);
    Quad(d, 0, top, 320, top + 40, u / w, (7.6f + top) / h, (u + across) / w, (7.6f + top + down) / h,
         tints[band++ % 5]);
    top += 40;
    u = 3.3f + 11.0f * band;
  }
}

TEST_F(Runs, TexturesOfAnySizeAndContentDrawTheSamePixelsThroughEveryPath) {
  struct Size {
    uint32_t width, height;
  };
  const Size sizes[] = {{1, 1}, {2, 2}, {1, 64}, {64, 1}, {16, 16}, {64, 64}, {256, 32}, {2048, 2048}};
  const Content contents[] = {Content::Clear, Content::Opaque, Content::Runs,
                              Content::Bands, Content::Noise,  Content::Repeated};
  struct Way {
    const char* name;
    std::function<void(platform::Device&, float w, float h)> draw;
  };
  // Rows long enough to be split into runs: one to one (wrapping round the
  // texture's end), magnified three times (and round the end), mirrored, a
  // little minified, tinted, translucent, untinted again with depth, zoomed
  // as the camera does with both filters, and on the other blends.
  const Way ways[] = {
      {"one to one", [](platform::Device& d, float w, float h) {
         Quad(d, 3.5f, 2.5f, 303.5f, 190.5f, 17.5f / w, 3.5f / h, 317.5f / w, 191.5f / h, 0xFFFFFFFFu);
       }},
      {"magnified", [](platform::Device& d, float w, float h) {
         Quad(d, 0, 0, 320, 200, 0.25f / w, 0.5f / h, 107.0f / w, 67.0f / h, 0xFFFFFFFFu);
       }},
      {"magnified round the end", [](platform::Device& d, float w, float h) {
         Quad(d, 0, 0, 320, 200, (w - 40.25f) / w, 0.5f / h, (w + 66.0f) / w, 67.0f / h, 0xFFFFFFFFu);
       }},
      {"mirrored", [](platform::Device& d, float w, float h) {
         Quad(d, 10.5f, 5.5f, 300.5f, 150.5f, 290.5f / w, 0.5f / h, 0.5f / w, 145.5f / h, 0xFFFFFFFFu);
       }},
      {"mirrored and magnified", [](platform::Device& d, float w, float h) {
         Quad(d, 0, 0, 320, 200, 80.0f / w, 0.0f, -1.0f / w, 50.0f / h, 0xFFFFFFFFu);
       }},
      {"minified", [](platform::Device& d, float w, float h) {
         Quad(d, 0, 0, 320, 200, 0.0f, 0.0f, 480.0f / w, 300.0f / h, 0xFFFFFFFFu);
       }},
      {"tinted and translucent", [](platform::Device& d, float w, float h) {
         Quad(d, 0, 0, 320, 100, 0.0f, 0.0f, 320.0f / w, 100.0f / h, 0xFF80C040u);
         Quad(d, 0, 100, 320, 200, 0.0f, 0.0f, 160.0f / w, 50.0f / h, 0x80FFFFFFu);
       }},
      {"depth", [](platform::Device& d, float w, float h) {
         d.State().depthEnable = true;
         d.State().depthFunc = platform::Compare::LessEqual;
         d.State().depthWrite = true;
         Quad(d, 0, 0, 320, 200, 0.0f, 0.0f, 320.0f / w, 200.0f / h, 0xFFFFFFFFu, 0.5f);
         d.State().depthWrite = false;
         Quad(d, 40, 20, 300, 180, 0.0f, 0.0f, 86.0f / w, 53.0f / h, 0xFFFFFFFFu, 0.5f);
         Quad(d, 0, 0, 320, 200, 0.0f, 0.0f, 320.0f / w, 200.0f / h, 0xFF204080u, 0.9f);
       }},
      {"linear one to one", [](platform::Device& d, float w, float h) {
         d.State().stages[0].filter = platform::Filter::Linear;
         Quad(d, 0, 0, 320, 200, 0.0f, 0.0f, 320.0f / w, 200.0f / h, 0xFFFFFFFFu);
         Quad(d, 0.5f, 0.5f, 320.5f, 200.5f, 0.0f, 0.0f, 320.0f / w, 200.0f / h, 0xFFFFFFFFu);
       }},
      // Layers as the camera zooms them, 0.25 to 4 times, point sampled and
      // filtered: bands of rows at different zooms, from odd places in the
      // texture, some round its end and some mirrored.
      {"zoomed out", [](platform::Device& d, float w, float h) { Zoomed(d, w, h, {0.25f, 0.4f, 0.5f, 0.75f, 0.9f}); }},
      {"zoomed in", [](platform::Device& d, float w, float h) { Zoomed(d, w, h, {1.1f, 1.5f, 2.0f, 3.0f, 4.0f}); }},
      {"zoomed and mirrored",
       [](platform::Device& d, float w, float h) { Zoomed(d, w, h, {-0.25f, -0.6f, -1.0f, -2.5f, -4.0f}); }},
      {"zoomed and filtered",
       [](platform::Device& d, float w, float h) {
         d.State().stages[0].filter = platform::Filter::Linear;
         Zoomed(d, w, h, {0.25f, 0.6f, 1.0f, 1.7f, 4.0f});
       }},
      {"zoomed, filtered and mirrored",
       [](platform::Device& d, float w, float h) {
         d.State().stages[0].filter = platform::Filter::Linear;
         Zoomed(d, w, h, {-0.3f, -0.5f, -1.0f, -2.0f, -3.3f});
       }},
      {"other blends", [](platform::Device& d, float w, float h) {
         d.State().dstBlend = BlendFactor::One;
         Quad(d, 0, 0, 320, 100, 0.0f, 0.0f, 320.0f / w, 100.0f / h, 0xFFFFFFFFu);
         // Without the alpha test clear texels count: no blending writes
         // them, and a depth write under the alpha blend keeps their depth.
         d.State().alphaTest = false;
         d.State().alphaBlend = false;
         Quad(d, 0, 100, 320, 200, 0.0f, 0.0f, 320.0f / w, 100.0f / h, 0xFFFFFFFFu);
         d.State().alphaBlend = true;
         d.State().depthEnable = true;
         d.State().depthFunc = platform::Compare::Always;
         d.State().depthWrite = true;
         d.State().dstBlend = BlendFactor::InvSrcAlpha;
         Quad(d, 20, 20, 300, 180, 0.0f, 0.0f, 280.0f / w, 160.0f / h, 0xFFFFFFFFu, 0.25f);
         // In front of the cleared depth, behind what the quad above wrote.
         d.State().depthFunc = platform::Compare::Less;
         Quad(d, 0, 0, 320, 200, 0.0f, 0.0f, 320.0f / w, 200.0f / h, 0xFF40FF40u, 0.5f);
       }},
  };
  std::vector<platform::raster::KernelSet> sets;
  for (auto set : {platform::raster::KernelSet::Baseline, platform::raster::KernelSet::Avx2,
                   platform::raster::KernelSet::Avx512}) {
    if (platform::raster::KernelsFor(set)) sets.push_back(set);
  }
  uint32_t seed = 1;
  for (const Size& size : sizes) {
    for (Content content : contents) {
      auto texture = Make(size.width, size.height, content, seed++);
      ASSERT_NE(texture->Runs(), nullptr);
      const float w = static_cast<float>(size.width), h = static_cast<float>(size.height);
      for (const Way& way : ways) {
        const auto scene = [&](platform::Device& d) {
          d.SetTexture(0, texture.get());
          way.draw(d, w, h);
        };
        const auto general = Draw(false, scene);
        for (auto set : sets) {
          platform::raster::UseKernels(set);
          const auto fast = Draw(true, scene);
          int differing = 0;
          for (size_t i = 0; i < general.size(); ++i) differing += general[i] != fast[i];
          ASSERT_EQ(differing, 0) << size.width << "x" << size.height << " content " << static_cast<int>(content)
                                  << " " << way.name << " kernels " << static_cast<int>(set);
        }
      }
    }
  }
}

TEST_F(Runs, MagnifiedRowsDrawTheSamePixelsAsTheRowAbove) {
  // Rows magnified down the screen read the texel row (or filtered pair and
  // weight) of the row above them again: layers at even and odd zooms over
  // a background of noise (so that what a blend leaves differs from row to
  // row), point sampled and filtered, tinted, translucent, in a viewport
  // that clips them, and two triangles whose rows meet where they read the
  // same texel row in different colours.
  auto background = Make(512, 256, Content::Noise, 41);
  const auto under = [&](platform::Device& d) {
    d.SetTexture(0, background.get());
    Quad(d, 0, 0, 320, 200, 0.0f, 0.0f, 320.0f / 512, 200.0f / 256, 0xFFFFFFFFu);
  };
  struct Layer {
    const char* name;
    std::function<void(platform::Device&, float w, float h)> draw;
  };
  const Layer layers[] = {
      {"zooms", [](platform::Device& d, float w, float h) {
         // Bands at 2, 3, 2.5 and 3.7 times, from a third of a texel in.
         float top = 0;
         for (float zoom : {2.0f, 3.0f, 2.5f, 3.7f}) {
           const float v0 = (1.0f / 3.0f + top / 7.0f) / h;
           Quad(d, 0, top, 320, top + 50, 5.3f / w, v0, (5.3f + 320.0f / zoom) / w, v0 + 50.0f / zoom / h,
                0xFFFFFFFFu);
           top += 50;
         }
       }},
      {"tinted and translucent", [](platform::Device& d, float w, float h) {
         Quad(d, 0, 0, 320, 100, 0.0f, 0.0f, 107.0f / w, 33.0f / h, 0xFF80C040u);
         Quad(d, 0, 100, 320, 200, 0.0f, 0.0f, 107.0f / w, 33.0f / h, 0xA0FFFFFFu);
       }},
      {"clipped", [](platform::Device& d, float w, float h) {
         platform::Viewport viewport;
         viewport.x = 13;
         viewport.y = 7;
         viewport.width = 290;
         viewport.height = 181;
         d.SetViewport(viewport);
         Quad(d, -40, -20, 360, 220, 0.0f, 0.5f / h, 133.0f / w, 80.5f / h, 0xFFFFFFFFu);
         d.SetViewport(platform::Viewport{0, 0, kWidth, kHeight});
       }},
      {"filtered", [](platform::Device& d, float w, float h) {
         d.State().stages[0].filter = platform::Filter::Linear;
         Quad(d, 0, 0, 320, 200, 0.0f, 0.0f, 80.0f / w, 50.0f / h, 0xFFFFFFFFu);
       }},
      {"two triangles", [](platform::Device&, float, float) {}},
  };
  for (Content content : {Content::Opaque, Content::Runs, Content::Repeated, Content::Noise}) {
    auto texture = Make(64, 64, content, 43);
    for (const Layer& layer : layers) {
      const auto scene = [&](platform::Device& d) {
        under(d);
        d.SetTexture(0, texture.get());
        if (std::string(layer.name) != "two triangles") {
          layer.draw(d, 64.0f, 64.0f);
          return;
        }
        // Rows 0 to 47 white, 48 on tinted, both reading texel row 12 on
        // rows 47 and 48 from the same place (four times magnified, every
        // coordinate exact), wider than the screen.
        const auto corner = [](float x, float y, uint32_t colour) {
          return Vertex{x, y, 0.5f, 1.0f, colour, x / 256.0f, (y + 2.0f) / 256.0f};
        };
        const Vertex triangles[6] = {corner(-1024, 48, 0xFFFFFFFFu), corner(1024, 48, 0xFFFFFFFFu),
                                     corner(0, -1024, 0xFFFFFFFFu),  corner(-1024, 48, 0xFF80C040u),
                                     corner(1024, 48, 0xFF80C040u),  corner(0, 1120, 0xFF80C040u)};
        d.DrawPrimitiveUP(platform::Primitive::TriangleList, 2, triangles, sizeof(Vertex));
      };
      const auto general = Draw(false, scene);
      const auto fast = Draw(true, scene);
      int differing = 0;
      for (size_t i = 0; i < general.size(); ++i) differing += general[i] != fast[i];
      EXPECT_EQ(differing, 0) << layer.name << " content " << static_cast<int>(content);
    }
  }
}

TEST_F(Runs, RangesKeptFromDrawToDrawAreThoseSplitAnew) {
  // Rows one pixel high, each from its own texel row (its own runs), from
  // many places along it, at many lengths and three steps, drawn three
  // times in a row in three blends (rows alike in all but their blend one
  // after the other): many more of them than the ranges of rows can be kept
  // for, so that they meet on slots and push each other out; then passes
  // again from the last one back (found kept, or made anew), and once more
  // over a texture made anew with the same size and other runs, more of
  // them a row than are kept.
  const auto pass = [](platform::Device& d, int p, float w, float h) {
    const float steps[] = {1.0f, 0.7f, 1.4f};
    const int g = p / 3;
    for (int y = 0; y < kHeight; ++y) {
      const float row = static_cast<float>((y + g) % 64) + 0.5f;
      const float u = static_cast<float>((y * 7 + g * 5) % 31) * 3.25f;
      const float length = static_cast<float>(128 + (y * 5 + g) % 8 * 24), step = steps[(y + g) % 3];
      const float x = static_cast<float>(y % 2 * 3);
      switch (p % 3) {
        case 0:  // the alpha blend: clear texels passed over, opaque ones copied
          d.State().dstBlend = BlendFactor::InvSrcAlpha;
          Quad(d, x, y, x + length, y + 1, u / w, row / h, (u + length * step) / w, row / h, 0xFFFFFFFFu);
          break;
        case 1:  // translucent: nothing copied
          d.State().dstBlend = BlendFactor::InvSrcAlpha;
          Quad(d, x, y, x + length, y + 1, u / w, row / h, (u + length * step) / w, row / h, 0x80FFFFFFu);
          break;
        case 2:  // additive: nothing copied
          d.State().dstBlend = BlendFactor::One;
          Quad(d, x, y, x + length, y + 1, u / w, row / h, (u + length * step) / w, row / h, 0xFFFFFFFFu);
          break;
      }
    }
  };
  constexpr int kPasses = 90;
  std::vector<int> passes;
  for (int p = 0; p < kPasses; ++p) passes.push_back(p);
  for (int p = kPasses - 1; p >= kPasses - 30; --p) passes.push_back(p);
  const auto drawn = [&](const std::unique_ptr<platform::Texture>& texture, const std::vector<int>& order) {
    for (int p : order) {
      const auto scene = [&](platform::Device& d) {
        d.SetTexture(0, texture.get());
        pass(d, p, 256.0f, 64.0f);
      };
      const auto general = Draw(false, scene);
      const auto fast = Draw(true, scene);
      int differing = 0;
      for (size_t i = 0; i < general.size(); ++i) differing += general[i] != fast[i];
      ASSERT_EQ(differing, 0) << "pass " << p;
    }
  };
  drawn(Make(256, 64, Content::Runs, 61), passes);
  passes.resize(12);
  drawn(Make(256, 64, Content::Stripes, 62), passes);
}

TEST(TextureRuns, RangesCoverTheSpanAndHoldOnlyTheirKind) {
  Lcg random{11};
  for (uint32_t width : {1u, 2u, 16u, 64u, 256u}) {
    std::vector<uint32_t> texels(width * 4);
    for (uint32_t i = 0; i < texels.size(); ++i) {
      const uint32_t x = i % width, y = i / width;
      texels[i] = Texel(y % 2 ? Content::Runs : Content::Noise, x, y, random);
    }
    platform::raster::TextureRuns runs;
    runs.Build(texels.data(), width, 4);
    const uint32_t shift = width == 1 ? 32 : 32 - static_cast<uint32_t>(std::log2(width));
    const uint32_t texel = shift >= 32 ? 0 : 1u << shift;
    const auto kindAt = [&](uint32_t row, uint32_t column) {
      const uint32_t alpha = texels[row * width + column % width] >> 24;
      return alpha == 0 ? RunKind::Clear : alpha == 255 ? RunKind::Opaque : RunKind::Mixed;
    };
    // What a pixel filtered from a column reads: the kind of its four
    // texels, or of the two in its row where the row below weighs nothing.
    const auto footprint = [&](uint32_t row0, uint32_t row1, uint32_t column) {
      const RunKind kinds[] = {kindAt(row0, column), kindAt(row0, column + 1), kindAt(row1, column),
                               kindAt(row1, column + 1)};
      for (RunKind k : kinds) {
        if (k != kinds[0]) return RunKind::Mixed;
      }
      return kinds[0];
    };
    std::vector<uint32_t> pair;
    for (int trial = 0; trial < 600; ++trial) {
      const uint32_t row = random.Next() % 4;
      const bool filtered = trial % 2 == 1;
      const uint32_t below = random.Next() % 3 == 0 ? row : (row + 1) % 4;
      const uint32_t u = random.Next() * 2654435761u;
      // Steps up to a texel either way, up to four and to half the texture,
      // a texel exactly, and none.
      uint32_t du = texel == 0 ? random.Next() : random.Next() % (2 * texel + 1) - texel;
      if (trial % 3 == 0 && texel != 0) du *= 1 + random.Next() % 4;
      if (trial % 13 == 0) du = random.Next() * 2246822519u;
      if (trial % 7 == 0) du = texel;
      if (trial % 11 == 0) du = 0;
      const int32_t count = 1 + static_cast<int32_t>(random.Next() % 700);
      // From the runs, or from the coarse runs.
      const bool coarse = random.Next() % 3 == 0;
      std::optional<platform::raster::SpanRuns> ranges;
      if (filtered) {
        platform::raster::FootprintRuns(runs, row, below, coarse, &pair);
        ranges.emplace(pair.data(), pair.data() + pair.size(), width, shift, u, du, count);
      } else if (coarse) {
        ranges.emplace(runs.CoarseBegin(row), runs.CoarseEnd(row), width, shift, u, du, count);
      } else {
        ranges.emplace(runs, row, shift, u, du, count);
      }
      int32_t begin = 0, end = 0;
      RunKind kind;
      while (ranges->Next(&end, &kind)) {
        ASSERT_GT(end, begin);
        for (int32_t i = begin; i < end; ++i) {
          const uint32_t column = shift >= 32 ? 0 : (u + static_cast<uint32_t>(i) * du) >> shift;
          const RunKind actual = filtered ? footprint(row, below, column) : kindAt(row, column);
          if (kind != RunKind::Mixed) {
            ASSERT_EQ(actual, kind) << width << " pixel " << i << " step " << du;
          }
        }
        begin = end;
      }
      ASSERT_EQ(begin, count);
    }
  }
}

TEST(TextureRuns, RowsOfOneClassHaveTheSameRuns) {
  // Rows in bands of five with the runs of the row above, then noise rows,
  // one row of the noise repeated: classes join exactly the rows next to
  // each other whose runs (coarse runs) are the same.
  constexpr uint32_t kWidth = 128, kHeight = 16;
  Lcg random{3};
  std::vector<uint32_t> texels(kWidth * kHeight);
  for (uint32_t y = 0; y < kHeight; ++y) {
    for (uint32_t x = 0; x < kWidth; ++x) {
      texels[y * kWidth + x] = y == 13 ? texels[12 * kWidth + x] : Texel(y < 10 ? Content::Bands : Content::Noise, x, y, random);
    }
  }
  platform::raster::TextureRuns runs;
  runs.Build(texels.data(), kWidth, kHeight);
  const auto same = [](const uint32_t* a0, const uint32_t* a1, const uint32_t* b0, const uint32_t* b1) {
    return std::vector<uint32_t>(a0, a1) == std::vector<uint32_t>(b0, b1);
  };
  for (uint32_t a = 0; a < kHeight; ++a) {
    for (uint32_t b = 0; b < kHeight; ++b) {
      const bool next = b == a + 1;
      const bool fine = same(runs.RowBegin(a), runs.RowEnd(a), runs.RowBegin(b), runs.RowEnd(b));
      const bool coarse = same(runs.CoarseBegin(a), runs.CoarseEnd(a), runs.CoarseBegin(b), runs.CoarseEnd(b));
      if (runs.RowClass(a) == runs.RowClass(b)) { EXPECT_TRUE(fine) << a << " " << b; }
      if (runs.CoarseClass(a) == runs.CoarseClass(b)) { EXPECT_TRUE(coarse) << a << " " << b; }
      if (next) { EXPECT_EQ(runs.RowClass(a) == runs.RowClass(b), fine) << a; }
      if (next) { EXPECT_EQ(runs.CoarseClass(a) == runs.CoarseClass(b), coarse) << a; }
    }
  }
  EXPECT_EQ(runs.RowClass(4), runs.RowClass(0));
  EXPECT_NE(runs.RowClass(5), runs.RowClass(4));
  EXPECT_EQ(runs.RowClass(13), runs.RowClass(12));
  runs.BuildUniform(kWidth, kHeight, RunKind::Opaque);
  for (uint32_t y = 0; y < kHeight; ++y) EXPECT_EQ(runs.RowClass(y), runs.RowClass(0));
}

TEST_F(Runs, TexelsWrittenAgainAreDrawnAsTheyAreNow) {
  // Opaque first, then cleared through a lock, then copied over from a
  // picture with holes: the fast path follows each change.
  auto texture = Make(64, 64, Content::Opaque, 5);
  auto picture = Make(64, 64, Content::Runs, 6);
  const auto scene = [&](platform::Device& d) {
    d.SetTexture(0, texture.get());
    Quad(d, 0, 0, 320, 200, 0.0f, 0.0f, 5.0f, 3.125f, 0xFFFFFFFFu);
  };
  const std::vector<uint32_t> opaque = Draw(true, scene);
  EXPECT_EQ(opaque, Draw(false, scene));
  int32_t pitch = 0;
  auto* texels = static_cast<uint32_t*>(texture->Lock(&pitch));
  EXPECT_EQ(texture->Runs(), nullptr);  // nothing to go by while locked
  for (int i = 0; i < 64 * 64; ++i) texels[i] &= 0x00FFFFFFu;
  texture->Unlock();
  const std::vector<uint32_t> cleared = Draw(true, scene);
  EXPECT_EQ(cleared, Draw(false, scene));
  EXPECT_NE(cleared, opaque);
  ASSERT_TRUE(device_->CopyRects(picture.get(), nullptr, texture.get()));
  const std::vector<uint32_t> copied = Draw(true, scene);
  EXPECT_EQ(copied, Draw(false, scene));
  EXPECT_NE(copied, cleared);
}

}  // namespace
