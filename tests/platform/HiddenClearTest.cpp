/*
 * Checks that a clear of the back buffer left waiting until the next draw gives the same frame as
 * one written at once, and that the rasteriser can tell from state and geometry alone which pixels
 * a draw will cover. Each HiddenCase draws one rectangle over a back buffer that PatternedDevice
 * has striped, so a clear dropped wrongly leaves stripes showing. The first test draws every case
 * twice and compares the frames; the second checks the order in which waiting clears reach the
 * buffer. Reading BackBuffer is what writes waiting clears, so where it is called decides what
 * each pass does.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/Graphics.h"
#include "platform/raster/Raster.h"

namespace {

using platform::BlendFactor;
using platform::Compare;
using platform::Primitive;
using platform::Vertex;

constexpr int kWidth = 40;
constexpr int kHeight = 30;

using platform::PresentRect;
// Rectangles are left, top, right, bottom with the right and bottom edges exclusive: a draw a
// pixel short on the right hides {0, 0, 39, 30}.
constexpr PresentRect kAll{0, 0, kWidth, kHeight};
// The value-initialised rectangle is what a case expects when its draw hides nothing.
constexpr PresentRect kNone{};

// A draw after a clear of the back buffer: what the state is, what is drawn,
// the pixels where it hides the clear, and the viewport it is drawn in.
struct HiddenCase {
  std::string name;
  Primitive type = Primitive::TriangleFan;
  // Pixel centres sit on whole coordinates, so edges at -0.5 and at kWidth, kHeight cover the
  // centres 0 to 39 and 0 to 29; a centre exactly on the left or top edge counts as covered and
  // one on the right or bottom edge does not, as the edge cases below show.
  float left = -0.5f, top = -0.5f, right = kWidth, bottom = kHeight;
  // Opaque alpha, so under the SrcAlpha/InvSrcAlpha blend the source replaces the destination
  // outright.
  uint32_t colour = 0xFF336699u;
  PresentRect hidden = kAll;
  // Applied after AlphaBlend; left null, the game's blend is used as it stands.
  void (*state)(platform::RenderState&) = nullptr;
  bool texture = false;
  // Read as x, y, width, height; the rasteriser's clip rectangle is built from it, and the hidden
  // pixels never reach outside it.
  platform::Viewport viewport{0, 0, kWidth, kHeight};
};

// Both orders split the quad into the same two triangles; the strip swaps the bottom corners
// because each of its triangles takes the last three vertices. Every corner gets z 0.5, rhw 1 and
// zero texture coordinates.
std::vector<Vertex> Corners(const HiddenCase& c) {
  const auto v = [&](float x, float y) { return Vertex{x, y, 0.5f, 1.0f, c.colour, 0.0f, 0.0f}; };
  if (c.type == Primitive::TriangleStrip) {
    return {v(c.left, c.top), v(c.right, c.top), v(c.left, c.bottom), v(c.right, c.bottom)};
  }
  return {v(c.left, c.top), v(c.right, c.top), v(c.right, c.bottom), v(c.left, c.bottom)};
}

// The game's alpha blend; each case changes what it names.
void AlphaBlend(platform::RenderState& s) {
  s.alphaBlend = true;
  s.srcBlend = BlendFactor::SrcAlpha;
  s.dstBlend = BlendFactor::InvSrcAlpha;
  s.depthEnable = false;
  s.cull = platform::Cull::None;
}

std::vector<HiddenCase> Cases() {
  std::vector<HiddenCase> cases;
  const auto add = [&](HiddenCase c) { cases.push_back(std::move(c)); };
  add({.name = "opaque fan over all"});
  add({.name = "opaque strip over all", .type = Primitive::TriangleStrip});
  add({.name = "the last centres on the edges", .left = 0.0f, .top = 0.0f, .right = kWidth - 0.99f,
       .bottom = kHeight - 0.99f});
  add({.name = "a pixel short on the right", .right = kWidth - 1.0f, .hidden = {0, 0, kWidth - 1, kHeight}});
  add({.name = "a pixel short at the bottom", .bottom = kHeight - 1.5f, .hidden = {0, 0, kWidth, kHeight - 1}});
  add({.name = "starting past the left edge", .left = 0.01f, .hidden = {1, 0, kWidth, kHeight}});
  // Top 9.5 and bottom 20.2 cover the centres of rows 10 to 20, so rows 10 to 21 exclusive are
  // hidden; the upside-down case shows the order of top and bottom does not matter.
  add({.name = "a band across", .top = 9.5f, .bottom = 20.2f, .hidden = {0, 10, kWidth, 21}});
  add({.name = "a band across, upside down", .top = 20.2f, .bottom = 9.5f, .hidden = {0, 10, kWidth, 21}});
  add({.name = "a band across the top", .top = -50.0f, .bottom = 12.0f, .hidden = {0, 0, kWidth, 12}});
  add({.name = "a band short of both sides", .left = 2.0f, .top = 9.5f, .right = 30.0f, .bottom = 20.2f,
       .hidden = {2, 10, 30, 21}});
  // Alpha 0xFE keeps a share of the old pixel in the blend, so nothing is hidden.
  add({.name = "translucent colour", .colour = 0xFE336699u, .hidden = kNone});
  add({.name = "blending off, translucent colour", .colour = 0x10336699u,
       .state = [](platform::RenderState& s) { s.alphaBlend = false; }});
  add({.name = "additive", .hidden = kNone,
       .state = [](platform::RenderState& s) { s.dstBlend = BlendFactor::One; }});
  add({.name = "source factor of the destination", .hidden = kNone,
       .state = [](platform::RenderState& s) { s.srcBlend = BlendFactor::DestColour; }});
  // An alpha of 0xFF fails a Less test against 0x80, so no pixel is written at all.
  add({.name = "alpha test that fails", .hidden = kNone, .state = [](platform::RenderState& s) {
         s.alphaTest = true;
         s.alphaFunc = Compare::Less;
         s.alphaRef = 0x80;
       }});
  add({.name = "alpha test that passes", .state = [](platform::RenderState& s) {
         s.alphaTest = true;
         s.alphaFunc = Compare::GreaterEqual;
         s.alphaRef = 0x80;
       }});
  // With a real depth test each pixel's outcome depends on the stored depth, so nothing counts as
  // hidden; with Always it does not, and the whole buffer is.
  add({.name = "depth tested", .hidden = kNone, .state = [](platform::RenderState& s) {
         s.depthEnable = true;
         s.depthFunc = Compare::Less;
       }});
  add({.name = "depth always passing", .state = [](platform::RenderState& s) {
         s.depthEnable = true;
         s.depthFunc = Compare::Always;
       }});
  add({.name = "culled", .hidden = kNone,
       .state = [](platform::RenderState& s) { s.cull = platform::Cull::Clockwise; }});
  add({.name = "textured", .hidden = kNone, .texture = true});
  add({.name = "colour from a second stage", .state = [](platform::RenderState& s) {
         s.stages[1].colourOp = platform::StageOp::SelectArg1;
         s.stages[1].colourArg1 = platform::StageArg::Diffuse;
       }});
  // The viewport {5, 6, 20, 10} spans x 5 to 25 and y 6 to 16, so the rectangle reaching to x 30
  // and from y 5 hides only the viewport's own pixels.
  add({.name = "viewport inside the rectangle", .left = 5, .top = 5, .right = 30, .bottom = 20,
       .hidden = {5, 6, 25, 16}, .viewport = {5, 6, 20, 10}});
  add({.name = "viewport across the rectangle", .top = 5, .bottom = 20, .hidden = {0, 6, 30, 16},
       .viewport = {0, 6, 30, 10}});
  return cases;
}

// A device whose back buffer first holds a pattern, so that a clear left
// unwritten shows.
std::unique_ptr<platform::Device> PatternedDevice(platform::Graphics& graphics, std::unique_ptr<platform::Texture>* texture) {
  platform::PresentParams params;
  params.backBufferWidth = kWidth;
  params.backBufferHeight = kHeight;
  auto device = graphics.CreateDevice(platform::DeviceKind::HardwareVertices, params);
  if (!device || !device->BeginScene()) return nullptr;
  platform::RenderState& s = device->State();
  s.cull = platform::Cull::None;
  s.depthEnable = false;
  s.alphaBlend = false;
  s.stages[0].colourOp = platform::StageOp::SelectArg2;
  s.stages[0].colourArg2 = platform::StageArg::Diffuse;
  s.stages[0].alphaOp = platform::StageOp::SelectArg2;
  s.stages[0].alphaArg2 = platform::StageArg::Diffuse;
  for (int y = 0; y < kHeight; y += 3) {
    // The row lands in both low bytes: y = 3 gives 0xFF001803, so each band differs from its
    // neighbours.
    const uint32_t colour = 0xFF000000u | static_cast<uint32_t>(y * 0x0801);
    const Vertex band[4] = {{-0.5f, y - 0.5f, 0, 1, colour, 0, 0},
                            {kWidth - 0.5f, y - 0.5f, 0, 1, colour, 0, 0},
                            {kWidth - 0.5f, y + 1.5f, 0, 1, colour, 0, 0},
                            {-0.5f, y + 1.5f, 0, 1, colour, 0, 0}};
    device->DrawPrimitiveUP(Primitive::TriangleFan, 2, band, sizeof(Vertex));
  }
  *texture = device->CreateTexture(4, 4, platform::PixelFormat::A8R8G8B8);
  return device;
}

// Drawn after a clear whose writing is forced first (the reference) and
// after one left waiting: the same frame either way, and the rasteriser
// finds the draw hiding exactly the pixels the case says.
TEST(HiddenClear, ADrawThatHidesAClearLeavesTheFrameAsIfItWereWritten) {
  auto graphics = platform::Graphics::Create();
  for (const HiddenCase& c : Cases()) {
    SCOPED_TRACE(c.name);
    std::vector<uint32_t> frames[2];
    // Pass 0 writes the clear before drawing and is the reference; pass 1 leaves it waiting.
    for (int waiting = 0; waiting < 2; ++waiting) {
      std::unique_ptr<platform::Texture> texture;
      auto device = PatternedDevice(*graphics, &texture);
      ASSERT_TRUE(device && texture);
      device->Clear(platform::kClearTarget, 0xFFC00000u, 1.0f);
      // Reading the back buffer here writes the waiting clear.
      if (!waiting) device->BackBuffer();
      AlphaBlend(device->State());
      if (c.state) c.state(device->State());
      device->SetTexture(0, c.texture ? texture.get() : nullptr);
      device->SetViewport(c.viewport);
      const std::vector<Vertex> corners = Corners(c);
      if (waiting) {
        // The rasteriser reads no pixel to tell.
        platform::raster::Target target;
        // Only the width and the clip are set; HiddenByDraw is asked before the draw, with the
        // exact state and corners the draw then uses.
        target.width = kWidth;
        target.clipX0 = c.viewport.x;
        target.clipY0 = c.viewport.y;
        target.clipX1 = c.viewport.x + c.viewport.width;
        target.clipY1 = c.viewport.y + c.viewport.height;
        EXPECT_EQ(platform::raster::HiddenByDraw(device->State(), target, c.type, corners.data(), 4), c.hidden);
      }
      ASSERT_TRUE(device->DrawPrimitiveUP(c.type, 2, corners.data(), sizeof(Vertex)));
      // This read also writes any clear still waiting, so pass 1's frame shows whatever the draw
      // left visible of it.
      frames[waiting].assign(device->BackBuffer(), device->BackBuffer() + kWidth * kHeight);
    }
    EXPECT_EQ(frames[0], frames[1]);
  }
}

// A clear waits over later clears that cover it, is written under one that
// does not, and is written before the frame is looked at.
TEST(HiddenClear, WaitingClearsAreWrittenInOrder) {
  auto graphics = platform::Graphics::Create();
  std::unique_ptr<platform::Texture> texture;
  auto device = PatternedDevice(*graphics, &texture);
  ASSERT_TRUE(device);
  // The green clear covers only 5×5 pixels at (10, 10), so it cannot stand in for the blue one,
  // which has to be written beneath it.
  device->Clear(platform::kClearTarget, 0xFF0000FFu, 1.0f);
  device->SetViewport(platform::Viewport{10, 10, 5, 5});
  device->Clear(platform::kClearTarget, 0xFF00FF00u, 1.0f);
  device->SetViewport(platform::Viewport{0, 0, kWidth, kHeight});
  const uint32_t* frame = device->BackBuffer();
  EXPECT_EQ(frame[0], 0xFF0000FFu);
  EXPECT_EQ(frame[12 * kWidth + 12], 0xFF00FF00u);
  // The second full clear covers the red one, so only 0xFF112233 is seen at either pixel.
  device->Clear(platform::kClearTarget, 0xFFFF0000u, 1.0f);
  device->Clear(platform::kClearTarget, 0xFF112233u, 1.0f);
  frame = device->BackBuffer();
  EXPECT_EQ(frame[0], 0xFF112233u);
  EXPECT_EQ(frame[12 * kWidth + 12], 0xFF112233u);
}

}  // namespace
