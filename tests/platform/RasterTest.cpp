#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <memory>
#include <random>
#include <vector>

#include "platform/Graphics.h"
#include "platform/raster/PixelShader.h"
#include "platform/raster/Raster.h"

namespace {

using platform::BlendFactor;
using platform::Vertex;

constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
constexpr float kInf = std::numeric_limits<float>::infinity();

// A device on a small back buffer with every pixel counted: additive blending
// of 1 in each channel shows how often a pixel was drawn.
class Raster : public ::testing::Test {
 protected:
  void SetUp() override {
    graphics_ = platform::Graphics::Create();
    platform::PresentParams params;
    params.backBufferWidth = 64;
    params.backBufferHeight = 48;
    device_ = graphics_->CreateDevice(platform::DeviceKind::HardwareVertices, params);
    ASSERT_TRUE(device_);
    platform::RenderState& state = device_->State();
    state.cull = platform::Cull::None;
    state.depthEnable = false;
    // The game's stage: colour and alpha both texture times vertex.
    state.stages[0].alphaOp = platform::StageOp::Modulate;
    ASSERT_TRUE(device_->BeginScene());
    device_->Clear(platform::kClearTarget | platform::kClearDepth, 0, 1.0f);
  }

  void CountCoverage() {
    platform::RenderState& state = device_->State();
    state.alphaBlend = true;
    state.srcBlend = BlendFactor::One;
    state.dstBlend = BlendFactor::One;
  }

  static Vertex V(float x, float y, float u = 0, float v = 0, uint32_t colour = 0x01010101u,
                  float rhw = 1.0f, float z = 0.5f) {
    return Vertex{x, y, z, rhw, colour, u, v};
  }

  // A white vertex, for drawing textures as they are.
  static Vertex T(float x, float y, float u, float v) { return V(x, y, u, v, 0xFFFFFFFFu); }

  void Draw(platform::Primitive type, const std::vector<Vertex>& vertices) {
    int primitives = 0;
    switch (type) {
      case platform::Primitive::TriangleList: primitives = static_cast<int>(vertices.size()) / 3; break;
      case platform::Primitive::TriangleStrip:
      case platform::Primitive::TriangleFan: primitives = static_cast<int>(vertices.size()) - 2; break;
      case platform::Primitive::LineList: primitives = static_cast<int>(vertices.size()) / 2; break;
      case platform::Primitive::LineStrip: primitives = static_cast<int>(vertices.size()) - 1; break;
    }
    ASSERT_TRUE(device_->DrawPrimitiveUP(type, primitives, vertices.data(), sizeof(Vertex)));
  }

  uint32_t Pixel(int x, int y) const { return device_->BackBuffer()[y * 64 + x]; }

  std::unique_ptr<platform::Texture> MakeTexture(uint32_t width, uint32_t height,
                                                 const std::vector<uint32_t>& texels) {
    auto texture = device_->CreateTexture(width, height, platform::PixelFormat::A8R8G8B8);
    int32_t pitch = 0;
    auto* bits = static_cast<uint32_t*>(texture->Lock(&pitch));
    std::copy(texels.begin(), texels.end(), bits);
    texture->Unlock();
    return texture;
  }

  std::unique_ptr<platform::Graphics> graphics_;
  std::unique_ptr<platform::Device> device_;
};

TEST_F(Raster, PixelCentresAreAtWholeCoordinates) {
  // (0.5, 0.5)-(2.5, 2.5) holds the centres of pixels 1 and 2 only.
  Draw(platform::Primitive::TriangleFan, {V(0.5f, 0.5f), V(2.5f, 0.5f), V(2.5f, 2.5f), V(0.5f, 2.5f)});
  for (int y = 0; y < 4; ++y) {
    for (int x = 0; x < 4; ++x) {
      bool inside = x >= 1 && x <= 2 && y >= 1 && y <= 2;
      EXPECT_EQ(Pixel(x, y), inside ? 0x01010101u : 0u) << x << "," << y;
    }
  }
}

TEST_F(Raster, TrianglesSharingEdgesDrawEachPixelOnce) {
  CountCoverage();
  // A fan of thin triangles about an off-grid centre, many of whose edges
  // pass exactly through pixel centres, and a grid of quads with half-pixel
  // and whole-pixel corners: every pixel they cover is drawn exactly once.
  std::vector<Vertex> fan = {V(20.0f, 20.0f)};
  for (int i = 0; i <= 64; ++i) {
    double angle = i * 2.0 * 3.14159265358979 / 64;
    fan.push_back(V(static_cast<float>(20 + 15 * std::cos(angle)),
                    static_cast<float>(20 + 15 * std::sin(angle))));
  }
  Draw(platform::Primitive::TriangleFan, fan);
  std::vector<Vertex> grid;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 4; ++column) {
      float x0 = 40 + column * 5.5f, y0 = 2 + row * 4.0f;
      float x1 = x0 + 5.5f, y1 = y0 + 4.0f;
      grid.insert(grid.end(), {V(x0, y0), V(x1, y0), V(x1, y1), V(x0, y0), V(x1, y1), V(x0, y1)});
    }
  }
  Draw(platform::Primitive::TriangleList, grid);
  int covered = 0;
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      uint32_t p = Pixel(x, y);
      ASSERT_TRUE(p == 0 || p == 0x01010101u) << x << "," << y << " drawn " << (p & 0xFF);
      covered += p != 0;
    }
  }
  // Close to the areas: a 15-pixel disc, and 22 by 16 pixels of grid.
  EXPECT_NEAR(covered, 3.14159 * 15 * 15 + 22 * 16, 40);
}

TEST_F(Raster, TopAndLeftEdgesBelongToTheTriangle) {
  // Edges exactly through pixel centres: the top row and left column are in,
  // the right column and the bottom row are out, whichever way it winds.
  for (bool reversed : {false, true}) {
    device_->Clear(platform::kClearTarget, 0, 1.0f);
    std::vector<Vertex> quad = {V(2, 2), V(6, 2), V(6, 5), V(2, 2), V(6, 5), V(2, 5)};
    if (reversed) std::swap(quad[1], quad[2]);
    if (reversed) std::swap(quad[4], quad[5]);
    Draw(platform::Primitive::TriangleList, quad);
    for (int y = 1; y <= 5; ++y) {
      for (int x = 1; x <= 6; ++x) {
        bool inside = x >= 2 && x < 6 && y >= 2 && y < 5;
        EXPECT_EQ(Pixel(x, y) != 0, inside) << x << "," << y << " reversed " << reversed;
      }
    }
  }
}

TEST_F(Raster, CullingDropsOneWinding) {
  device_->State().cull = platform::Cull::CounterClockwise;
  // Clockwise on the screen (y runs down): drawn.
  Draw(platform::Primitive::TriangleList, {V(0, 0), V(8, 0), V(0, 8)});
  // Counter-clockwise: culled.
  Draw(platform::Primitive::TriangleList, {V(20, 0), V(20, 8), V(28, 0)});
  EXPECT_NE(Pixel(1, 1), 0u);
  EXPECT_EQ(Pixel(21, 1), 0u);
}

TEST_F(Raster, BadVerticesDrawNothingAndHugeTrianglesAreClipped) {
  struct Case {
    const char* name;
    Vertex bad;
  };
  const Case cases[] = {
      {"NaN x", V(kNaN, 5)},
      {"infinite y", V(5, kInf)},
      {"NaN z", V(5, 5, 0, 0, 0x01010101u, 1.0f, kNaN)},
      {"rhw 0", V(5, 5, 0, 0, 0x01010101u, 0.0f)},
      {"negative rhw", V(5, 5, 0, 0, 0x01010101u, -1.0f)},
      {"NaN rhw", V(5, 5, 0, 0, 0x01010101u, kNaN)},
  };
  for (const Case& c : cases) {
    Draw(platform::Primitive::TriangleList, {V(0, 0), V(40, 0), c.bad});
    Draw(platform::Primitive::TriangleList, {c.bad, V(0, 40), V(40, 40)});
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 64; ++x) ASSERT_EQ(Pixel(x, y), 0u) << c.name;
    }
  }
  // Degenerate: all three on one line, or on one point.
  Draw(platform::Primitive::TriangleList, {V(0, 0), V(10, 10), V(20, 20), V(5, 5), V(5, 5), V(5, 5)});
  EXPECT_EQ(Pixel(5, 5), 0u);

  // Huge triangles cover exactly the target, once.
  CountCoverage();
  Draw(platform::Primitive::TriangleList, {V(-1e30f, -1e30f), V(1e30f, -1e30f), V(0, 1e30f)});
  Draw(platform::Primitive::TriangleList, {V(-3e9f, 5), V(4e9f, 7), V(10, 2e9f)});
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      uint32_t expected = y >= 7 ? 0x02020202u : 0x01010101u;
      if (y == 5 || y == 6) expected = Pixel(x, y);  // the sloped top edge
      ASSERT_EQ(Pixel(x, y), expected) << x << "," << y;
    }
  }
}

TEST_F(Raster, DrawingStaysInsideTheViewport) {
  CountCoverage();
  platform::Viewport viewport;
  viewport.x = 10;
  viewport.y = 5;
  viewport.width = 20;
  viewport.height = 10;
  device_->SetViewport(viewport);
  Draw(platform::Primitive::TriangleFan, {V(-100, -100), V(500, -100), V(500, 500), V(-100, 500)});
  Draw(platform::Primitive::LineList, {V(-1000, 7), V(1000, 7)});
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      bool inside = x >= 10 && x < 30 && y >= 5 && y < 15;
      uint32_t expected = inside ? (y == 7 ? 0x02020202u : 0x01010101u) : 0u;
      ASSERT_EQ(Pixel(x, y), expected) << x << "," << y;
    }
  }
  // A viewport beyond the target is cut to it.
  viewport.x = 60;
  viewport.width = 1000;
  device_->SetViewport(viewport);
  device_->Clear(platform::kClearTarget, 0xFFFFFFFFu, 1.0f);
  EXPECT_EQ(Pixel(63, 5), 0xFFFFFFFFu);
}

TEST_F(Raster, ClearFillsOnlyTheViewport) {
  // Colours of one repeated byte and of mixed bytes, over a part of each row
  // and over whole rows.
  const struct {
    platform::Viewport viewport;
    uint32_t colour;
  } cases[] = {{{3, 2, 50, 30}, 0x80402010u}, {{3, 2, 50, 30}, 0x7F7F7F7Fu}, {{0, 9, 64, 20}, 0xFF000000u}};
  for (const auto& c : cases) {
    device_->SetViewport(platform::Viewport{0, 0, 64, 48});
    device_->Clear(platform::kClearTarget, 0, 1.0f);
    device_->SetViewport(c.viewport);
    device_->Clear(platform::kClearTarget, c.colour, 1.0f);
    const platform::Viewport& v = c.viewport;
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 64; ++x) {
        bool inside = x >= v.x && x < v.x + v.width && y >= v.y && y < v.y + v.height;
        ASSERT_EQ(Pixel(x, y), inside ? c.colour : 0u) << std::hex << c.colour << " " << x << "," << y;
      }
    }
  }
}

TEST_F(Raster, TextureCoordinatesWrapAndNonFiniteOnesReadTexelZero) {
  auto texture = MakeTexture(4, 1, {0xFF000000u, 0xFF000001u, 0xFF000002u, 0xFF000003u});
  device_->SetTexture(0, texture.get());
  // u from -1 to 2 over 12 pixels: three rounds of the four texels.
  Draw(platform::Primitive::TriangleStrip,
       {T(-0.5f, -0.5f, -1, 0), T(11.5f, -0.5f, 2, 0), T(-0.5f, 0.5f, -1, 0), T(11.5f, 0.5f, 2, 0)});
  for (int x = 0; x < 12; ++x) EXPECT_EQ(Pixel(x, 0) & 0xFF, static_cast<uint32_t>(x % 4)) << x;
  for (float bad : {kNaN, kInf, -kInf, 1e30f}) {
    device_->Clear(platform::kClearTarget, 0, 1.0f);
    Draw(platform::Primitive::TriangleStrip,
         {T(-0.5f, 1.5f, bad, 0), T(3.5f, 1.5f, bad, 0), T(-0.5f, 2.5f, bad, 0), T(3.5f, 2.5f, bad, 0)});
    EXPECT_EQ(Pixel(1, 2), 0xFF000000u) << bad;
  }
}

TEST_F(Raster, InterpolationIsPerspectiveCorrect) {
  std::vector<uint32_t> texels(256);
  for (uint32_t i = 0; i < 256; ++i) texels[i] = 0xFF000000u | i;
  auto texture = MakeTexture(256, 1, texels);
  device_->SetTexture(0, texture.get());
  // The right edge four times as far away: the middle of the screen span
  // shows u = (0.5 × 0 × 1 + 0.5 × 1 × 0.25) / (0.5 × 1 + 0.5 × 0.25) = 0.2.
  const float left = -0.5f, right = 63.5f;
  Draw(platform::Primitive::TriangleStrip,
       {V(left, -0.5f, 0, 0, 0xFFFFFFFFu, 1.0f), V(right, -0.5f, 1, 0, 0xFFFFFFFFu, 0.25f),
        V(left, 0.5f, 0, 0, 0xFFFFFFFFu, 1.0f), V(right, 0.5f, 1, 0, 0xFFFFFFFFu, 0.25f)});
  for (int x : {0, 16, 32, 48, 63}) {
    double t = (x - left) / (right - left);
    double u = (t * 0.25) / ((1 - t) * 1.0 + t * 0.25);
    EXPECT_NEAR(static_cast<double>(Pixel(x, 0) & 0xFF), std::floor(u * 256), 1.0) << x;
  }
}

TEST_F(Raster, LinearFilteringBlendsNeighboursAndIsExactOneToOne) {
  auto texture = MakeTexture(2, 2, {0xFF000000u, 0xFFFFFFFFu, 0xFF000000u, 0xFFFFFFFFu});
  device_->SetTexture(0, texture.get());
  device_->State().stages[0].filter = platform::Filter::Linear;
  // One to one: each pixel is its texel.
  Draw(platform::Primitive::TriangleStrip,
       {T(-0.5f, -0.5f, 0, 0), T(1.5f, -0.5f, 1, 0), T(-0.5f, 1.5f, 0, 1), T(1.5f, 1.5f, 1, 1)});
  EXPECT_EQ(Pixel(0, 0), 0xFF000000u);
  EXPECT_EQ(Pixel(1, 1), 0xFFFFFFFFu);
  // Half a texel off: halfway grey.
  Draw(platform::Primitive::TriangleStrip,
       {T(9.5f, -0.5f, 0.25f, 0), T(10.5f, -0.5f, 0.75f, 0), T(9.5f, 0.5f, 0.25f, 0.5f),
        T(10.5f, 0.5f, 0.75f, 0.5f)});
  EXPECT_EQ(Pixel(10, 0), 0xFF808080u);
}

TEST_F(Raster, GouraudColoursInterpolateAndStagesCombine) {
  // Colour from black on the left to white on the right, untextured.
  Draw(platform::Primitive::TriangleStrip,
       {V(-0.5f, -0.5f, 0, 0, 0xFF000000u), V(255.5f, -0.5f, 0, 0, 0xFFFFFFFFu),
        V(-0.5f, 0.5f, 0, 0, 0xFF000000u), V(255.5f, 0.5f, 0, 0, 0xFFFFFFFFu)});
  EXPECT_EQ(Pixel(0, 0), 0xFF000000u);
  EXPECT_EQ(Pixel(32, 0), 0xFF202020u);
  EXPECT_EQ(Pixel(63, 0), 0xFF3F3F3Fu);

  // A second stage adds its texture to the first stage's colour.
  auto texture = MakeTexture(1, 1, {0xFF102030u});
  platform::TextureStage& second = device_->State().stages[1];
  second.colourOp = platform::StageOp::Add;
  second.colourArg1 = platform::StageArg::Current;
  second.colourArg2 = platform::StageArg::Texture;
  device_->SetTexture(1, texture.get());
  Draw(platform::Primitive::TriangleFan,
       {V(-0.5f, 1.5f, 0, 0, 0xFF405060u), V(0.5f, 1.5f, 0, 0, 0xFF405060u),
        V(0.5f, 2.5f, 0, 0, 0xFF405060u), V(-0.5f, 2.5f, 0, 0, 0xFF405060u)});
  EXPECT_EQ(Pixel(0, 2), 0xFF507090u);
}

TEST_F(Raster, DrawingOutsideASceneIsRefused) {
  device_->EndScene();
  std::vector<Vertex> triangle = {V(0, 0), V(8, 0), V(0, 8)};
  EXPECT_FALSE(device_->DrawPrimitiveUP(platform::Primitive::TriangleList, 1, triangle.data(), 28));
  EXPECT_EQ(Pixel(1, 1), 0u);
}

TEST(PixelShaderAssembler, TakesTheLanguageAndRefusesWhatItIsNot) {
  EXPECT_TRUE(platform::PixelShader::Assemble("ps.1.0\nmov r0, v0 ; copy\n"));
  EXPECT_TRUE(platform::PixelShader::Assemble("PS.1.0\n\ntex t0\n+mul r0.a, v0.a, 1-t0.a\n"));
  const char* bad[] = {
      "",                                // no version
      "mov r0, v0\n",                    // instruction before the version
      "ps.1.0\nfoo r0, v0\n",            // unknown instruction
      "ps.1.0\nmov r0\n",                // missing operand
      "ps.1.0\nmov r0, v0, v1\n",        // one too many
      "ps.1.0\nmov v0, r0\n",            // input written
      "ps.1.0\nmov r0, c9\n",            // no such constant
      "ps.1.0\nmov r0.xy, v0\n",         // mask the language lacks
      "ps.1.0\ntex r0\n",                // tex writes texture registers
  };
  for (const char* text : bad) EXPECT_FALSE(platform::PixelShader::Assemble(text)) << text;
}

TEST_F(Raster, APixelShaderReplacesTheStages) {
  auto shader = device_->CreatePixelShader(
      "ps.1.0\n"
      "tex t0\n"
      "mul r1, v0, t0\n"
      "dp3 r0, r1, c[0]\n"
      "mul r0.a, v0.a, t0.a\n");
  ASSERT_TRUE(shader);
  auto texture = MakeTexture(1, 1, {0x80FFFFFFu});
  device_->SetTexture(0, texture.get());
  platform::RenderState& state = device_->State();
  state.shader = shader.get();
  const float weights[4] = {0.5f, 0.25f, 0.25f, 1.0f};
  std::copy(weights, weights + 4, state.shaderConstants[0]);
  Draw(platform::Primitive::TriangleFan,
       {V(-0.5f, -0.5f, 0, 0, 0xFFFF0000u), V(0.5f, -0.5f, 0, 0, 0xFFFF0000u),
        V(0.5f, 0.5f, 0, 0, 0xFFFF0000u), V(-0.5f, 0.5f, 0, 0, 0xFFFF0000u)});
  EXPECT_EQ(Pixel(0, 0), 0x80808080u);
}

}  // namespace

// Texture coordinates become 0.32 fixed point by flooring, wrapping past 1.
TEST(RasterFraction, FloorsAndWrapsToThirtyTwoBits) {
  const double half = 0.5, quarter = 0.25, step = 1.0 / 4294967296.0;
  const std::pair<double, uint32_t> cases[] = {
      {0.0, 0u},           {half, 0x80000000u},        {-quarter, 0xC0000000u},
      {1.0 + quarter, 0x40000000u}, {step * 0.5, 0u},  {-step * 0.5, 0xFFFFFFFFu},
      {-step, 0xFFFFFFFFu}, {-1.0, 0u},                {-3.0 - step * 0.25, 0xFFFFFFFFu},
      {1e30, 0u},          {-1e30, 0u},                {std::nan(""), 0u},
  };
  for (auto [value, expected] : cases) {
    EXPECT_EQ(platform::raster::ToFraction32(value), expected) << value;
  }
}

namespace {

// Whether the centre of pixel (x, y) lies in the triangle by the top-left
// rule, worked out on its own from the corners snapped to 1/256 pixel: inside
// every edge, on a top or left edge counting as inside.
bool CoversCentre(const Vertex (&corners)[3], int x, int y) {
  int64_t X[3], Y[3];
  for (int i = 0; i < 3; ++i) {
    X[i] = static_cast<int64_t>(std::floor(static_cast<double>(corners[i].x) * 256 + 0.5));
    Y[i] = static_cast<int64_t>(std::floor(static_cast<double>(corners[i].y) * 256 + 0.5));
  }
  const int64_t area = (X[1] - X[0]) * (Y[2] - Y[0]) - (X[2] - X[0]) * (Y[1] - Y[0]);
  if (area == 0) return false;
  if (area < 0) {
    std::swap(X[1], X[2]);
    std::swap(Y[1], Y[2]);
  }
  for (int i = 0; i < 3; ++i) {
    const int j = (i + 1) % 3;
    const int64_t dx = X[j] - X[i], dy = Y[j] - Y[i];
    const int64_t side = dx * (y * 256 - Y[i]) - dy * (x * 256 - X[i]);
    const bool topLeft = dy < 0 || (dy == 0 && dx > 0);
    if (side < (topLeft ? 0 : 1)) return false;
  }
  return true;
}

TEST_F(Raster, TrianglesCoverThePixelCentresInsideThem) {
  CountCoverage();
  std::mt19937 random(7);
  // Corners on pixel centres, on quarter pixels and anywhere, some sharing a
  // row or a column with another corner (level and upright edges), some off
  // the target; half the triangles in a viewport that cuts them.
  const auto coordinate = [&](float low, float high) {
    switch (random() % 3) {
      case 0: return std::floor(std::uniform_real_distribution<float>(low, high)(random));
      case 1: return std::floor(std::uniform_real_distribution<float>(low, high)(random) * 4) / 4;
      default: return std::uniform_real_distribution<float>(low, high)(random);
    }
  };
  for (int trial = 0; trial < 3000; ++trial) {
    const bool small = trial % 4 == 0;
    const float cx = coordinate(-8, 72), cy = coordinate(-8, 56), reach = small ? 3.0f : 40.0f;
    Vertex corners[3];
    for (Vertex& corner : corners) corner = V(coordinate(cx - reach, cx + reach), coordinate(cy - reach, cy + reach));
    if (trial % 5 == 1) corners[1].y = corners[0].y;
    if (trial % 5 == 2) corners[2].x = corners[1].x;
    if (trial % 7 == 3) corners[2].y = corners[0].y, corners[1].x = corners[0].x;
    platform::Viewport whole;
    whole.width = 64;
    whole.height = 48;
    platform::Viewport viewport = whole;
    if (trial % 2 == 1) {
      viewport.x = 5;
      viewport.y = 3;
      viewport.width = 51;
      viewport.height = 40;
    }
    device_->SetViewport(whole);
    device_->Clear(platform::kClearTarget, 0, 1.0f);
    device_->SetViewport(viewport);
    Draw(platform::Primitive::TriangleList, {corners[0], corners[1], corners[2]});
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 64; ++x) {
        const bool inViewport = x >= viewport.x && x < viewport.x + viewport.width && y >= viewport.y &&
                                y < viewport.y + viewport.height;
        const uint32_t expected = inViewport && CoversCentre(corners, x, y) ? 0x01010101u : 0u;
        ASSERT_EQ(Pixel(x, y), expected) << "trial " << trial << " pixel " << x << "," << y << " corners ("
                                         << corners[0].x << "," << corners[0].y << ") (" << corners[1].x << ","
                                         << corners[1].y << ") (" << corners[2].x << "," << corners[2].y << ")";
      }
    }
  }
}

}  // namespace
