#pragma once
// What the rasteriser's comparison tests share: their generator, a quad
// drawn as the game's sprites are, and a scene drawn once by the fast path
// and once by the general one.
#include <cstdint>
#include <functional>
#include <vector>

#include "platform/Graphics.h"
#include "platform/raster/Kernels.h"

namespace rastertest {

// The generator the tests use for their scenes, so every run draws the same.
struct Lcg {
  uint32_t state;
  uint32_t Next() {
    state = state * 1664525u + 1013904223u;
    return state >> 8;
  }
  float Float(float low, float high) { return low + (high - low) * (Next() % 100000) / 100000.0f; }
};

// A quad from (x0, y0) to (x1, y1) reading (u0, v0) to (u1, v1), its depth
// from z0 on the left to z1 on the right.
inline void SlopedQuad(platform::Device& device, float x0, float y0, float x1, float y1, float u0, float v0,
                       float u1, float v1, uint32_t colour, float z0, float z1) {
  platform::Vertex vertices[4] = {{x0, y0, z0, 1, colour, u0, v0}, {x1, y0, z1, 1, colour, u1, v0},
                                  {x0, y1, z0, 1, colour, u0, v1}, {x1, y1, z1, 1, colour, u1, v1}};
  device.DrawPrimitiveUP(platform::Primitive::TriangleStrip, 2, vertices, sizeof(platform::Vertex));
}

// The same at one depth: a flat sprite.
inline void Quad(platform::Device& device, float x0, float y0, float x1, float y1, float u0, float v0, float u1,
                 float v1, uint32_t colour, float z = 0.5f) {
  SlopedQuad(device, x0, y0, x1, y1, u0, v0, u1, v1, colour, z, z);
}

// The back buffer after the scene, drawn on the game's render states
// (blending and the alpha test on, texture times colour, depth off) over a
// clear of `colour` and depth `z`, by the fast path or the general one.
inline std::vector<uint32_t> DrawScene(platform::Device& device, bool fast, uint32_t colour, float z,
                                       const std::function<void(platform::Device&)>& scene) {
  platform::raster::SetFastPathEnabled(fast);
  device.Reset(device.Params());
  platform::RenderState& s = device.State();
  s.cull = platform::Cull::None;
  s.alphaBlend = true;
  s.alphaTest = true;
  s.alphaRef = 1;
  s.alphaFunc = platform::Compare::GreaterEqual;
  s.stages[0].colourArg2 = platform::StageArg::Diffuse;
  s.stages[0].alphaOp = platform::StageOp::Modulate;
  s.depthEnable = false;
  device.BeginScene();
  device.Clear(platform::kClearTarget | platform::kClearDepth, colour, z);
  scene(device);
  device.EndScene();
  platform::raster::SetFastPathEnabled(true);
  const uint32_t* p = device.BackBuffer();
  return std::vector<uint32_t>(p, p + device.BackBufferWidth() * device.BackBufferHeight());
}

}  // namespace rastertest
