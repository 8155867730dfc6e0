#include <gtest/gtest.h>

#include <memory>

#include "platform/Graphics.h"

namespace {

constexpr uint32_t kRed = 0xFFFF0000u;
constexpr uint32_t kGreen = 0xFF00FF00u;
constexpr uint32_t kBlue = 0xFF0000FFu;

// Depth is made and its clears written only once a draw tests it; what such
// a draw sees must be what plain writes would have left.
class DepthBufferTest : public ::testing::Test {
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
    state.alphaBlend = false;
    state.stages[0].colourOp = platform::StageOp::SelectArg2;
    state.stages[0].colourArg2 = platform::StageArg::Diffuse;
    state.stages[0].alphaOp = platform::StageOp::SelectArg2;
    state.stages[0].alphaArg2 = platform::StageArg::Diffuse;
    state.depthFunc = platform::Compare::LessEqual;
    ASSERT_TRUE(device_->BeginScene());
    device_->Clear(platform::kClearTarget, 0, 1.0f);
  }

  // A flat quad over the whole target at depth z; depth tested or not.
  void Quad(float z, uint32_t colour, bool depth = true, float size = 64) {
    device_->State().depthEnable = depth;
    const platform::Vertex quad[4] = {{-0.5f, -0.5f, z, 1, colour, 0, 0},
                                      {size - 0.5f, -0.5f, z, 1, colour, 0, 0},
                                      {size - 0.5f, size - 0.5f, z, 1, colour, 0, 0},
                                      {-0.5f, size - 0.5f, z, 1, colour, 0, 0}};
    ASSERT_TRUE(device_->DrawPrimitiveUP(platform::Primitive::TriangleFan, 2, quad, sizeof(platform::Vertex)));
  }

  void Viewport(int32_t x, int32_t y, int32_t width, int32_t height) {
    device_->SetViewport(platform::Viewport{x, y, width, height});
  }

  uint32_t Pixel(int x, int y) const { return device_->BackBuffer()[y * 64 + x]; }

  std::unique_ptr<platform::Graphics> graphics_;
  std::unique_ptr<platform::Device> device_;
};

TEST_F(DepthBufferTest, AFreshDepthBufferIsAllFar) {
  device_->State().depthFunc = platform::Compare::Less;
  Quad(1.0f, kRed);
  EXPECT_EQ(Pixel(20, 20), 0u);
  Quad(0.99f, kGreen);
  EXPECT_EQ(Pixel(20, 20), kGreen);
}

// A clear over the whole target, one over a part that does not cover it,
// and two over another part: each is where it fell, the later over the
// earlier, and draws without a depth test neither see nor change them.
TEST_F(DepthBufferTest, ClearsOfDepthAreSeenByTheNextDrawThatTestsDepth) {
  device_->Clear(platform::kClearDepth, 0, 0.4f);
  Viewport(10, 5, 20, 10);
  device_->Clear(platform::kClearDepth, 0, 0.9f);
  Viewport(40, 30, 10, 10);
  device_->Clear(platform::kClearDepth, 0, 0.1f);
  device_->Clear(platform::kClearDepth, 0, 0.75f);
  Viewport(0, 0, 64, 48);
  Quad(0.0f, kRed, false);
  Quad(0.5f, kGreen);
  for (int y = 0; y < 48; ++y) {
    for (int x = 0; x < 64; ++x) {
      const bool farther = (x >= 10 && x < 30 && y >= 5 && y < 15) || (x >= 40 && x < 50 && y >= 30 && y < 40);
      ASSERT_EQ(Pixel(x, y), farther ? kGreen : kRed) << x << "," << y;
    }
  }
  // The draw wrote its depth where it passed; a clear over all of it then
  // holds everywhere.
  Quad(0.6f, kBlue);
  EXPECT_EQ(Pixel(0, 0), kRed);
  EXPECT_EQ(Pixel(20, 10), kGreen);
  device_->Clear(platform::kClearDepth, 0, 0.8f);
  Quad(0.6f, kBlue);
  EXPECT_EQ(Pixel(0, 0), kBlue);
  EXPECT_EQ(Pixel(20, 10), kBlue);
}

// A texture's own depth buffer starts far, takes clears of its viewport and
// clips drawing as before, whether a draw tested depth yet or not.
TEST_F(DepthBufferTest, ATexturesDepthBufferTakesItsClearsAndClips) {
  device_->EndScene();
  auto target = device_->CreateRenderTarget(128, 128);
  auto surface = platform::RenderToSurface::Create(device_.get(), 32, 32);
  ASSERT_TRUE(target && surface);
  ASSERT_TRUE(surface->BeginScene(target.get(), platform::Viewport{0, 0, 128, 128}));
  device_->Clear(platform::kClearTarget, 0, 1.0f);
  Quad(0.9f, kRed, false, 128);
  // Drawing stops where the depth buffer ends.
  EXPECT_EQ(target->Pixels()[31 * 128 + 31], kRed);
  EXPECT_EQ(target->Pixels()[31 * 128 + 32], 0u);
  EXPECT_EQ(target->Pixels()[32 * 128 + 0], 0u);
  device_->SetViewport(platform::Viewport{0, 0, 16, 32});
  device_->Clear(platform::kClearDepth, 0, 0.3f);
  device_->SetViewport(platform::Viewport{0, 0, 128, 128});
  Quad(0.5f, kGreen, true, 128);
  EXPECT_EQ(target->Pixels()[10 * 128 + 8], kRed);
  EXPECT_EQ(target->Pixels()[10 * 128 + 20], kGreen);
  surface->EndScene();
}

// A clear writes only where depth may differ from what it clears to: the
// draws that wrote depth since, and earlier clears of a part to another
// value. Each step's depth is then seen whole by a draw over everything
// that tests depth without writing it.
TEST_F(DepthBufferTest, AClearRestoresEveryValueWrittenSinceTheLast) {
  platform::RenderState& state = device_->State();
  state.depthFunc = platform::Compare::Less;
  const auto seenEverywhere = [&](float z, uint32_t colour) {
    state.depthWrite = false;
    Quad(z, colour);
    state.depthWrite = true;
    for (int y = 0; y < 48; ++y) {
      for (int x = 0; x < 64; ++x) ASSERT_EQ(Pixel(x, y), colour) << x << "," << y;
    }
  };
  device_->Clear(platform::kClearDepth, 0, 1.0f);
  Quad(0.2f, kRed, true, 20);  // writes depth over 20 x 20
  device_->Clear(platform::kClearDepth, 0, 1.0f);
  seenEverywhere(0.5f, kGreen);
  // A part cleared nearer and written by a draw that tests depth, then all
  // of it back to the far end.
  Viewport(30, 20, 10, 10);
  device_->Clear(platform::kClearDepth, 0, 0.1f);
  Viewport(0, 0, 64, 48);
  seenEverywhere(0.0f, kRed);
  device_->Clear(platform::kClearDepth, 0, 1.0f);
  seenEverywhere(0.5f, kBlue);
  // The whole buffer cleared to another value, a draw in one corner, and a
  // clear back to that value.
  device_->Clear(platform::kClearDepth, 0, 0.7f);
  Quad(0.3f, kRed, true, 8);
  device_->Clear(platform::kClearDepth, 0, 0.7f);
  seenEverywhere(0.6f, kGreen);
  // A draw clipped by the viewport writes only inside it.
  Viewport(50, 0, 14, 48);
  Quad(0.2f, kBlue);
  Viewport(0, 0, 64, 48);
  device_->Clear(platform::kClearDepth, 0, 0.7f);
  seenEverywhere(0.65f, kRed);
  // A clear of a part to that value leaves what was written outside it.
  Quad(0.2f, kBlue, true, 40);
  Viewport(0, 0, 20, 48);
  device_->Clear(platform::kClearDepth, 0, 0.7f);
  Viewport(0, 0, 64, 48);
  state.depthWrite = false;
  Quad(0.5f, kGreen);
  state.depthWrite = true;
  EXPECT_EQ(Pixel(10, 10), kGreen);
  EXPECT_EQ(Pixel(30, 10), kBlue);
  device_->Clear(platform::kClearDepth, 0, 0.7f);
  seenEverywhere(0.6f, kRed);
}

// Draws that test depth without writing it, where nothing was written
// since the clear or over what was: each passes exactly where its test does.
TEST_F(DepthBufferTest, ADrawThatWritesNoDepthPassesOnlyWhereItsTestDoes) {
  platform::RenderState& state = device_->State();
  using platform::Compare;
  struct Step {
    const char* name;
    float clear;
    Compare func;
    float z;
    uint32_t inside, outside;  // the pixel in the written square, and away from it
  };
  const Step steps[] = {
      {"far clear, less or equal", 1.0f, Compare::LessEqual, 1.0f, kRed, kGreen},
      {"far clear, less, at the far end", 1.0f, Compare::Less, 1.0f, kRed, kRed},
      {"far clear, less, nearer", 1.0f, Compare::Less, 0.9f, kRed, kGreen},
      {"nearer clear, less or equal, behind it", 0.5f, Compare::LessEqual, 0.7f, kRed, kRed},
      {"near clear, greater or equal, behind the square", 0.0f, Compare::GreaterEqual, 0.3f, kGreen, kGreen},
      {"near clear, greater or equal, before the square", 0.0f, Compare::GreaterEqual, 0.1f, kRed, kGreen},
  };
  for (const Step& step : steps) {
    SCOPED_TRACE(step.name);
    device_->Clear(platform::kClearDepth, 0, step.clear);
    state.depthFunc = Compare::Always;
    Quad(0.0f, kRed, false);
    Quad(0.2f, kRed, true, 16);  // depth written over 16 x 16 only
    state.depthFunc = step.func;
    state.depthWrite = false;
    Quad(step.z, kGreen, true, 12);  // over the square
    const platform::Vertex away[4] = {{31.5f, 23.5f, step.z, 1, kGreen, 0, 0},
                                      {63.5f, 23.5f, step.z, 1, kGreen, 0, 0},
                                      {63.5f, 47.5f, step.z, 1, kGreen, 0, 0},
                                      {31.5f, 47.5f, step.z, 1, kGreen, 0, 0}};
    ASSERT_TRUE(device_->DrawPrimitiveUP(platform::Primitive::TriangleFan, 2, away, sizeof(platform::Vertex)));
    state.depthWrite = true;
    EXPECT_EQ(Pixel(8, 8), step.inside);
    EXPECT_EQ(Pixel(40, 30), step.outside);
  }
}

// Draws over parts written at known depths, which may be drawn without their
// test when every value they meet passes it: each still passes exactly where
// the test does, at the written depth itself, a value off it, over a sloped
// write, over parts that merged, and over a part cleared to another value.
TEST_F(DepthBufferTest, ADrawOverWrittenDepthPassesOnlyWhereItsTestDoes) {
  platform::RenderState& state = device_->State();
  using platform::Compare;
  // 1/65535 apart: the next 16-bit value.
  constexpr float kStep = 1.0f / 65535.0f;
  const auto square = [&](float x0, float y0, float size, float zLeft, float zRight) {
    const platform::Vertex corners[4] = {{x0, y0, zLeft, 1, kRed, 0, 0},
                                         {x0 + size, y0, zRight, 1, kRed, 0, 0},
                                         {x0 + size, y0 + size, zRight, 1, kRed, 0, 0},
                                         {x0, y0 + size, zLeft, 1, kRed, 0, 0}};
    ASSERT_TRUE(device_->DrawPrimitiveUP(platform::Primitive::TriangleFan, 2, corners, sizeof(platform::Vertex)));
  };
  struct Case {
    const char* name;
    Compare func;
    float clear;
    float zLeft, zRight;  // the written square's depth at its sides (16 wide, from 0)
    bool second;          // another square at 0.3 meeting it on the right
    float clearPart;      // a clear of the square's right quarter to this depth, or < 0
    float z;              // the draw over everything
    uint32_t left, right;  // the pixels at (2, 8) and (13, 8): green where it passed
  };
  const Case cases[] = {
      {"at the written depth", Compare::LessEqual, 1.0f, 0.5f, 0.5f, false, -1, 0.5f, kGreen, kGreen},
      {"a value behind it", Compare::LessEqual, 1.0f, 0.5f, 0.5f, false, -1, 0.5f + kStep, kRed, kRed},
      {"less, at the written depth", Compare::Less, 1.0f, 0.5f, 0.5f, false, -1, 0.5f, kRed, kRed},
      {"less, a value before it", Compare::Less, 1.0f, 0.5f, 0.5f, false, -1, 0.5f - kStep, kGreen, kGreen},
      {"greater or equal, at it", Compare::GreaterEqual, 0.0f, 0.5f, 0.5f, false, -1, 0.5f, kGreen, kGreen},
      {"greater or equal, a value before it", Compare::GreaterEqual, 0.0f, 0.5f, 0.5f, false, -1, 0.5f - kStep, kRed,
       kRed},
      {"greater, a value behind it", Compare::Greater, 0.0f, 0.5f, 0.5f, false, -1, 0.5f + kStep, kGreen, kGreen},
      {"sloped, between its ends", Compare::LessEqual, 1.0f, 0.4f, 0.6f, false, -1, 0.45f, kRed, kGreen},
      {"sloped, at its near end", Compare::LessEqual, 1.0f, 0.4f, 0.6f, false, -1, 0.4f, kGreen, kGreen},
      {"merged with a nearer square", Compare::LessEqual, 1.0f, 0.5f, 0.5f, true, -1, 0.5f, kGreen, kRed},
      {"a part cleared nearer", Compare::LessEqual, 1.0f, 0.5f, 0.5f, false, 0.2f, 0.5f, kGreen, kRed},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    device_->Clear(platform::kClearDepth, 0, c.clear);
    Quad(0.0f, kBlue, false);
    state.depthEnable = true;
    state.depthFunc = Compare::Always;
    square(-0.5f, -0.5f, 16, c.zLeft, c.zRight);
    if (c.second) square(11.5f, -0.5f, 16, 0.3f, 0.3f);
    if (c.clearPart >= 0) {
      Viewport(12, 0, 4, 16);
      device_->Clear(platform::kClearDepth, 0, c.clearPart);
      Viewport(0, 0, 64, 48);
    }
    state.depthFunc = c.func;
    state.depthWrite = false;
    Quad(c.z, kGreen);
    state.depthWrite = true;
    EXPECT_EQ(Pixel(2, 8), c.left);
    EXPECT_EQ(Pixel(13, 8), c.right);
    // Away from what was written, the cleared value alone decides.
    const bool passesClear = c.func == Compare::LessEqual || c.func == Compare::GreaterEqual
                                 ? true
                                 : (c.func == Compare::Less ? c.z < c.clear : c.z > c.clear);
    EXPECT_EQ(Pixel(40, 30), passesClear ? kGreen : kBlue);
  }
}

// A draw made without its depth test, since it passes everywhere it lands,
// leaves the test on for the draws after it.
TEST_F(DepthBufferTest, ADrawMadeWithoutItsTestLeavesTheTestOn) {
  platform::RenderState& state = device_->State();
  Quad(0.2f, kRed, true, 16);  // depth written over 16 x 16 only
  state.depthWrite = false;
  const auto draw = [&](float x0, float y0, uint32_t colour) {
    const platform::Vertex quad[4] = {{x0, y0, 0.5f, 1, colour, 0, 0},
                                      {63.5f, y0, 0.5f, 1, colour, 0, 0},
                                      {63.5f, 47.5f, 0.5f, 1, colour, 0, 0},
                                      {x0, 47.5f, 0.5f, 1, colour, 0, 0}};
    ASSERT_TRUE(device_->DrawPrimitiveUP(platform::Primitive::TriangleFan, 2, quad, sizeof(platform::Vertex)));
  };
  draw(31.5f, 23.5f, kGreen);  // away from the square
  EXPECT_TRUE(state.depthEnable);
  draw(-0.5f, -0.5f, kBlue);  // over all of it
  EXPECT_EQ(Pixel(8, 8), kRed);
  EXPECT_EQ(Pixel(40, 30), kBlue);
}

// Depth written in many small squares apart, more than are kept apart:
// draws that test without writing meet every square, and a clear of a part
// restores the squares inside it only.
TEST_F(DepthBufferTest, EveryPartWrittenIsKeptThroughManyDrawsAndClears) {
  platform::RenderState& state = device_->State();
  const auto square = [&](int x, int y, float z) {
    const float l = x - 0.5f, t = y - 0.5f;
    const platform::Vertex corners[4] = {{l, t, z, 1, kRed, 0, 0},
                                         {l + 3, t, z, 1, kRed, 0, 0},
                                         {l + 3, t + 3, z, 1, kRed, 0, 0},
                                         {l, t + 3, z, 1, kRed, 0, 0}};
    ASSERT_TRUE(device_->DrawPrimitiveUP(platform::Primitive::TriangleFan, 2, corners, sizeof(platform::Vertex)));
  };
  device_->Clear(platform::kClearDepth, 0, 1.0f);
  Quad(0.0f, kBlue, false);
  state.depthEnable = true;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 5; ++column) square(2 + 12 * column, 2 + 12 * row, 0.2f);
  }
  // Each square alone, so that each draw lands apart from the others.
  state.depthWrite = false;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 5; ++column) square(2 + 12 * column + 1, 2 + 12 * row + 1, 0.5f);
  }
  Quad(0.6f, kGreen, true, 40);
  state.depthWrite = true;
  for (int row = 0; row < 4; ++row) {
    for (int column = 0; column < 5; ++column) {
      const int x = 2 + 12 * column, y = 2 + 12 * row;
      EXPECT_EQ(Pixel(x + 1, y + 1), kRed) << x << "," << y;
      EXPECT_EQ(Pixel(x + 6, y + 6), x + 6 < 40 && y + 6 < 40 ? kGreen : kBlue) << x << "," << y;
    }
  }
  // The left half cleared: its squares pass, the right half's do not.
  Viewport(0, 0, 32, 48);
  device_->Clear(platform::kClearDepth, 0, 1.0f);
  Viewport(0, 0, 64, 48);
  Quad(0.6f, kBlue, true, 64);
  EXPECT_EQ(Pixel(15, 15), kBlue);
  EXPECT_EQ(Pixel(51, 39), kRed);
  EXPECT_EQ(Pixel(56, 44), kBlue);
}

}  // namespace
