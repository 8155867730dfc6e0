#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "platform/Graphics.h"

namespace {

using platform::PixelFormat;

class TextureTest : public ::testing::Test {
 protected:
  void SetUp() override {
    graphics_ = platform::Graphics::Create();
    platform::PresentParams params;
    params.backBufferWidth = 64;
    params.backBufferHeight = 48;
    device_ = graphics_->CreateDevice(platform::DeviceKind::HardwareVertices, params);
    ASSERT_TRUE(device_);
  }

  // The texture drawn 1:1 at the back buffer's corner over a cleared frame,
  // each texel written as it is.
  void DrawAtCorner(const platform::Texture* texture, float width, float height) {
    platform::RenderState& state = device_->State();
    state.cull = platform::Cull::None;
    state.depthEnable = false;
    state.alphaBlend = false;
    state.textures[0] = texture;
    const uint32_t white = 0xFFFFFFFFu;
    const float u = width / static_cast<float>(texture->Width());
    const float v = height / static_cast<float>(texture->Height());
    const platform::Vertex quad[4] = {{-0.5f, -0.5f, 0.5f, 1, white, 0, 0},
                                      {width - 0.5f, -0.5f, 0.5f, 1, white, u, 0},
                                      {width - 0.5f, height - 0.5f, 0.5f, 1, white, u, v},
                                      {-0.5f, height - 0.5f, 0.5f, 1, white, 0, v}};
    ASSERT_TRUE(device_->BeginScene());
    device_->Clear(platform::kClearTarget, 0xFF123456u, 1.0f);
    ASSERT_TRUE(device_->DrawPrimitiveUP(platform::Primitive::TriangleFan, 2, quad, sizeof(platform::Vertex)));
    device_->EndScene();
  }

  uint32_t BackPixel(int x, int y) const { return device_->BackBuffer()[y * 64 + x]; }

  std::unique_ptr<platform::Graphics> graphics_;
  std::unique_ptr<platform::Device> device_;
};

// Small, middling and large levels are kept in different kinds of memory;
// every one starts clear (R5G6B5, which has no alpha, opaque black), both as
// sampled and as locked, and takes what is written through a lock.
TEST_F(TextureTest, ANewTextureOfAnySizeStartsClearAndKeepsWhatIsWritten) {
  struct Case {
    uint32_t width, height;
    PixelFormat format;
    uint32_t sampled;  // every texel as made
  };
  const Case cases[] = {
      {8, 8, PixelFormat::A8R8G8B8, 0},          {16, 16, PixelFormat::A1R5G5B5, 0},
      {256, 128, PixelFormat::A8R8G8B8, 0},      {512, 256, PixelFormat::A1R5G5B5, 0},
      {512, 512, PixelFormat::A8R8G8B8, 0},      {1024, 1024, PixelFormat::A8R8G8B8, 0},
      {1024, 512, PixelFormat::A1R5G5B5, 0},     {2048, 2048, PixelFormat::A1R5G5B5, 0},
      {1024, 1024, PixelFormat::R5G6B5, 0xFF000000u},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.width << "x" << c.height << " format " << static_cast<int>(c.format));
    auto texture = device_->CreateTexture(c.width, c.height, c.format);
    ASSERT_TRUE(texture);
    const size_t count = size_t{c.width} * c.height;
    const uint32_t* texels = texture->Pixels();
    for (size_t i : {size_t{0}, count / 2 + 3, count - 1}) EXPECT_EQ(texels[i], c.sampled) << i;

    int32_t pitch = 0;
    void* bits = texture->Lock(&pitch);
    ASSERT_NE(bits, nullptr);
    if (c.format == PixelFormat::A8R8G8B8) {
      auto* level = static_cast<uint32_t*>(bits);
      EXPECT_EQ(level[count - 1], 0u);
      level[count - 1] = 0x80FF0000u;
    } else {
      auto* level = static_cast<uint16_t*>(bits);
      EXPECT_EQ(level[count - 1], 0u);
      level[count - 1] = 0xFFFF;
    }
    texture->Unlock();
    EXPECT_EQ(texture->Pixels()[count - 1], c.format == PixelFormat::A8R8G8B8 ? 0x80FF0000u : 0xFFFFFFFFu);
    EXPECT_EQ(texture->Pixels()[count - 2], c.sampled);
  }
}

// A fill is seen wherever the texels are: drawn, locked, and copied into
// another texture; it covers its rectangle clipped to the level, nothing
// else, and a later fill lies over an earlier one.
TEST_F(TextureTest, AFilledRectangleIsSeenDrawnLockedAndCopied) {
  auto texture = device_->CreateTexture(32, 16, PixelFormat::A8R8G8B8);
  texture->Fill({4, 2, 40, 10}, 0xFF00FF00u);
  texture->Fill({-5, 12, 3, 20}, 0xFF0000FFu);
  const auto expected = [](int x, int y) {
    if (x < 3 && y >= 12) return 0xFF0000FFu;
    if (x >= 4 && y >= 2 && y < 10) return 0xFF00FF00u;
    return 0u;
  };

  DrawAtCorner(texture.get(), 32, 16);
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 32; ++x) EXPECT_EQ(BackPixel(x, y), expected(x, y)) << x << "," << y;
  }
  EXPECT_EQ(BackPixel(32, 0), 0xFF123456u);

  auto copy = device_->CreateTexture(32, 16, PixelFormat::A8R8G8B8);
  ASSERT_TRUE(device_->CopyRects(texture.get(), nullptr, copy.get()));
  int32_t pitch = 0;
  const auto* locked = static_cast<const uint32_t*>(texture->Lock(&pitch));
  for (int y = 0; y < 16; ++y) {
    for (int x = 0; x < 32; ++x) {
      EXPECT_EQ(locked[y * 32 + x], expected(x, y)) << x << "," << y;
      EXPECT_EQ(copy->Pixels()[y * 32 + x], expected(x, y)) << x << "," << y;
    }
  }
  // While locked a fill is made at once, for the holder of the lock to read.
  texture->Fill({0, 0, 1, 1}, 0xFFFFFFFFu);
  EXPECT_EQ(locked[0], 0xFFFFFFFFu);
  texture->Unlock();
}

// The runs the span kernels skip and copy by follow a fill: the filled part
// is opaque and is drawn over what lies under it, the rest still clear.
TEST_F(TextureTest, AFillChangesTheTexturesRuns) {
  auto texture = device_->CreateTexture(16, 8, PixelFormat::A8R8G8B8);
  ASSERT_NE(texture->Runs(), nullptr);
  texture->Fill({0, 0, 8, 8}, 0xFF0000FFu);
  const platform::raster::TextureRuns* runs = texture->Runs();
  ASSERT_NE(runs, nullptr);
  const uint32_t* run = runs->RowBegin(3);
  ASSERT_EQ(runs->RowEnd(3) - run, 2);
  EXPECT_EQ(run[0], (8u << 2) | static_cast<uint32_t>(platform::raster::RunKind::Opaque));
  EXPECT_EQ(run[1], (16u << 2) | static_cast<uint32_t>(platform::raster::RunKind::Clear));
}

}  // namespace
