/*
 * Turns the render-mode and drawing calls into device state and screen-space draws. Each primitive
 * builds its vertices in pixels, moves them through the screen scale and offset, multiplies their
 * colour by the colour factor, binds its texture through a one-entry cache, and draws straight
 * from the caller's memory. Most mode setters report to the optional observer before the device
 * and range checks, so the observer sees every such call, even one that changes nothing. The
 * cached texture pointer is shared with the texture and device code, which clear it whenever a
 * texture is freed or the device is reset.
 */
#include <cmath>

#include "engine/graphics/DGraphics.h"
#include "engine/graphics/DGraphicsState.h"
#include "engine/graphics/DrawCallObserver.h"

// Colour multiplier for red, green and blue; at exactly 1.0, colours pass through unchanged.
float g_colourScale = 1.0f;
float g_screenScale = 1.0f;
float g_screenOffsetX = 0.0f;
float g_screenOffsetY = 0.0f;
// The texture last set on stage 0 by this layer, compared by address in Bind.
Texture* g_boundTexture = nullptr;

namespace {

// Not owned; it is only called, never freed.
DrawCallObserver* g_drawCallObserver = nullptr;

using platform::BlendFactor;
using platform::Compare;

struct BlendRow {
  BlendFactor source;
  BlendFactor dest;
};
// Indexed by the BLEND_* value, so the rows must keep the enum's order.
constexpr BlendRow kBlendModes[] = {
    {BlendFactor::SrcAlpha, BlendFactor::InvSrcAlpha},      // BLEND_ALPHA
    {BlendFactor::One, BlendFactor::Zero},                  // BLEND_COPY
    {BlendFactor::SrcAlpha, BlendFactor::One},              // BLEND_ADD_ALPHA
    {BlendFactor::Zero, BlendFactor::InvSrcColour},         // BLEND_MUL_INV
    {BlendFactor::Zero, BlendFactor::SrcColour},            // BLEND_MUL
    {BlendFactor::One, BlendFactor::One},                   // BLEND_ADD
    {BlendFactor::DestColour, BlendFactor::One},            // BLEND_BRIGHTEN
    {BlendFactor::InvDestColour, BlendFactor::Zero},        // BLEND_INVERT
};

// Indexed by the FILTER_* value, in the enum's order.
constexpr platform::Filter kFilters[] = {platform::Filter::None, platform::Filter::Point,
                                         platform::Filter::Linear, platform::Filter::FlatCubic};

// Every vertex of drawing passes through the battle camera's zoom and scroll.
void Transform(ScreenVertex& vertex) {
  // With scale 2 and offset 10, an x of 5 becomes 20.
  vertex.x = g_screenScale * vertex.x + g_screenOffsetX;
  vertex.y = g_screenScale * vertex.y + g_screenOffsetY;
}

// A channel of 200 with factor 1.5 gives 300, which is masked to 44. With factor -0.5 it gives
// -100, which becomes 156.
uint32_t ScaleChannel(uint32_t channel) {
  float scaled = static_cast<float>(channel) * g_colourScale;
  // Results that are not finite or that lie outside the int32 range, where the conversion would be
  // undefined, give 0 instead.
  if (!std::isfinite(scaled) || std::fabs(scaled) >= 2147483648.0f) return 0;
  return static_cast<uint32_t>(static_cast<int32_t>(scaled)) & 0xFF;
}

// Red, green and blue times the factor, truncated, modulo 256; alpha stays.
Colour ScaleColour(Colour colour) {
  if (g_colourScale == 1.0f) return colour;
  return (colour & 0xFF000000u) | (ScaleChannel((colour >> 16) & 0xFF) << 16) |
         (ScaleChannel((colour >> 8) & 0xFF) << 8) | ScaleChannel(colour & 0xFF);
}

// A source rectangle in texels as texture coordinates of the whole texture.
struct SourceUv {
  float left, top, right, bottom;
};

// The texture must not be null; every caller checks. For example, texels 64 to 128 of a 256-wide
// texture map to 0.25 and 0.5.
SourceUv SourceUvOf(const Rect& source, const Texture* texture) {
  const float w = static_cast<float>(texture->Width());
  const float h = static_cast<float>(texture->Height());
  return {static_cast<float>(source.left) / w, static_cast<float>(source.top) / h,
          static_cast<float>(source.right) / w, static_cast<float>(source.bottom) / h};
}

// The quad's four vertices through the screen transform, in one scaled colour.
void FinishVertices(ScreenVertex (&vertices)[4], Colour colour) {
  // The colour is scaled once and given to all four corners.
  const Colour scaled = ScaleColour(colour);
  for (ScreenVertex& vertex : vertices) {
    Transform(vertex);
    vertex.diffuse = scaled;
  }
}

// The device call is skipped when the same address is already bound. Anything that changes stage 0
// behind this cache must update or clear it.
void Bind(Texture* texture) {
  if (texture == g_boundTexture) return;
  g_device->SetTexture(0, texture);
  g_boundTexture = texture;
}

void Unbind() {
  if (!g_boundTexture) return;
  g_device->SetTexture(0, nullptr);
  g_boundTexture = nullptr;
}

// Draws from the caller's memory with a stride of sizeof(ScreenVertex); the count is in
// primitives, not vertices.
void Draw(platform::Primitive type, int primitives, const ScreenVertex* vertices) {
  g_device->DrawPrimitiveUP(type, primitives, vertices, sizeof(ScreenVertex));
}

ScreenVertex MakeVertex(float x, float y, float z, float rhw, Colour colour, float u, float v) {
  return ScreenVertex{x, y, z, rhw, colour, u, v};
}

// The untextured primitives show the vertex colour, alpha included.
void DrawUntextured(platform::Primitive type, int primitives, ScreenVertex* vertices, int count,
                    Colour colour, bool diffuseAlpha) {
  // The caller's vertices are changed in place, and stage 0 is unbound so that only the vertex
  // colour shows.
  Colour scaled = ScaleColour(colour);
  for (int i = 0; i < count; ++i) {
    vertices[i].diffuse = scaled;
    Transform(vertices[i]);
  }
  Unbind();
  platform::TextureStage& stage = g_device->State().stages[0];
  // For the draw, alpha comes from the second argument alone; afterwards it is set back to
  // Modulate, not to whatever it was before.
  if (diffuseAlpha) stage.alphaOp = platform::StageOp::SelectArg2;
  Draw(type, primitives, vertices);
  if (diffuseAlpha) stage.alphaOp = platform::StageOp::Modulate;
}

}  // namespace

void SetDrawCallObserver(DrawCallObserver* observer) { g_drawCallObserver = observer; }

DrawCallObserver* GetDrawCallObserver() { return g_drawCallObserver; }

// Out-of-range modes and calls without a device leave the blend factors as they were.
void SetBlendMode(int mode) {
  if (g_drawCallObserver) g_drawCallObserver->OnBlendMode(mode);
  if (!g_device || mode < 0 || mode >= static_cast<int>(std::size(kBlendModes))) return;
  platform::RenderState& state = g_device->State();
  state.srcBlend = kBlendModes[mode].source;
  state.dstBlend = kBlendModes[mode].dest;
}

// Each mode changes one setting and leaves the rest: DEPTH_ON sets the test to LessEqual but not
// the write flag, and the write modes do not enable the test.
void SetDepthMode(int mode) {
  if (g_drawCallObserver) g_drawCallObserver->OnDepthMode(mode);
  if (!g_device) return;
  platform::RenderState& state = g_device->State();
  switch (mode) {
    case DEPTH_OFF: state.depthEnable = false; break;
    case DEPTH_ON:
      state.depthEnable = true;
      state.depthFunc = Compare::LessEqual;
      break;
    case DEPTH_WRITE_ON: state.depthWrite = true; break;
    case DEPTH_WRITE_OFF: state.depthWrite = false; break;
    case DEPTH_LESSEQUAL: state.depthFunc = Compare::LessEqual; break;
    case DEPTH_ALWAYS: state.depthFunc = Compare::Always; break;
    case DEPTH_LESS: state.depthFunc = Compare::Less; break;
    case DEPTH_GREATEREQUAL: state.depthFunc = Compare::GreaterEqual; break;
    // Clears the depth buffer to 1.0 at once; no state is stored.
    case DEPTH_CLEAR: g_device->Clear(platform::kClearDepth, 0, 1.0f); break;
    default: break;
  }
}

void SetTextureFilter(int mode) {
  if (g_drawCallObserver) g_drawCallObserver->OnTextureFilter(mode);
  if (!g_device || mode < 0 || mode >= static_cast<int>(std::size(kFilters))) return;
  g_device->State().stages[0].filter = kFilters[mode];
}

// Needs no device; it applies to colours built after this call.
void SetColourScale(float factor) {
  if (g_drawCallObserver) g_drawCallObserver->OnColourScale(factor);
  g_colourScale = factor;
}

// Not reported to the observer. It moves every primitive drawn after the call, lines and
// rectangles included.
void SetScreenTransform(float scale, float offsetX, float offsetY) {
  g_screenScale = scale;
  g_screenOffsetX = offsetX;
  g_screenOffsetY = offsetY;
}

// Mode 0 turns blending and the alpha test off; 1 turns both on, with alpha taken from the
// texture; 2 turns both on, with alpha taken from the vertex colour. Other values change nothing.
void SetAlphaMode(int mode) {
  if (!g_device || mode < 0 || mode > 2) return;
  platform::RenderState& state = g_device->State();
  state.alphaBlend = mode != 0;
  state.alphaTest = mode != 0;
  state.stages[0].alphaArg1 =
      mode == 2 ? platform::StageArg::Diffuse : platform::StageArg::Texture;
}

// When adding, the stage's colour becomes the previous stage's result plus its texture, and a
// stage-0 texture also updates the bind cache. Otherwise, only the colour operation is disabled,
// and the bound texture stays.
void SetStageTexture(int stage, Texture* texture, bool add) {
  if (!g_device || stage < 0 || stage >= platform::kStageCount) return;
  platform::TextureStage& st = g_device->State().stages[stage];
  if (add) {
    st.colourOp = platform::StageOp::Add;
    st.colourArg1 = platform::StageArg::Current;
    st.colourArg2 = platform::StageArg::Texture;
    g_device->SetTexture(stage, texture);
    if (stage == 0) g_boundTexture = texture;
  } else {
    st.colourOp = platform::StageOp::Disable;
  }
}

// The corners are taken in the order top-left, top-right, bottom-right, bottom-left, as the uv
// order of DrawProjectedQuad shows. They are drawn at depth 0.5 with rhw 1, so no perspective is
// applied.
void DrawQuad(const Quad& quad, const Rect& source, Colour colour, Texture* texture) {
  if (!g_device || !texture) return;
  const SourceUv uv = SourceUvOf(source, texture);
  const Vector4* c = quad.corners;
  // Strip order: top-left, top-right, bottom-left, bottom-right. The half
  // pixel puts texel centres on pixel centres.
  ScreenVertex vertices[4] = {
      MakeVertex(c[0].x - 0.5f, c[0].y - 0.5f, 0.5f, 1.0f, 0, uv.left, uv.top),
      MakeVertex(c[1].x - 0.5f, c[1].y - 0.5f, 0.5f, 1.0f, 0, uv.right, uv.top),
      MakeVertex(c[3].x - 0.5f, c[3].y - 0.5f, 0.5f, 1.0f, 0, uv.left, uv.bottom),
      MakeVertex(c[2].x - 0.5f, c[2].y - 0.5f, 0.5f, 1.0f, 0, uv.right, uv.bottom),
  };
  FinishVertices(vertices, colour);
  Bind(texture);
  Draw(platform::Primitive::TriangleStrip, 2, vertices);
}

// Each corner is pulled toward the centre by focal / (focal - z). With focal 1000 and z -1000, the
// scale is 0.5: a corner 200 pixels from the centre lands 100 pixels away, with depth 0.75 and rhw
// 0.5. One refused corner drops the whole quad.
void DrawProjectedQuad(const Quad& quad, const Rect& source, float centreX, float centreY,
                       float focal, Colour colour, Texture* texture) {
  if (!g_device || !texture) return;
  const SourceUv uv = SourceUvOf(source, texture);
  const float us[4] = {uv.left, uv.right, uv.right, uv.left};
  const float vs[4] = {uv.top, uv.top, uv.bottom, uv.bottom};
  ScreenVertex vertices[4];
  for (int i = 0; i < 4; ++i) {
    const Vector4& corner = quad.corners[i];
    float scale = focal / (focal - corner.z);
    // Corners at or behind half the focal distance draw nothing.
    if (!(scale < 2.0f)) return;
    vertices[i] = MakeVertex(centreX + scale * (corner.x - centreX) - 0.5f,
                             centreY + scale * (corner.y - centreY) - 0.5f, 1.0f - scale / 2.0f,
                             scale, 0, us[i], vs[i]);
  }
  FinishVertices(vertices, colour);
  Bind(texture);
  // Drawn as a fan, so the corners stay in their own order.
  Draw(platform::Primitive::TriangleFan, 2, vertices);
}

// The points are changed in place, so the caller's array holds screen coordinates afterwards;
// count points make count - 2 triangles.
void DrawStrip(ScreenVertex* points, int count, Texture* texture) {
  if (!g_device || !texture || !points || count < 3) return;
  for (int i = 0; i < count; ++i) {
    ScreenVertex& point = points[i];
    Transform(point);
    // z is a depth in the units of a fixed focal distance of 3000.
    point.rhw = 3000.0f / (3000.0f - point.z);
    point.z = 1.0f - point.rhw / 2.0f;
    point.diffuse = ScaleColour(point.diffuse);
  }
  Bind(texture);
  Draw(platform::Primitive::TriangleStrip, count - 2, points);
}

// Right and bottom are inclusive: a rect from 0 to 9 fills 10 pixels.
void DrawFilledRect(const Rect& rect, Colour colour) {
  if (g_drawCallObserver) g_drawCallObserver->OnFilledRect(rect, colour);
  if (!g_device) return;
  float left = static_cast<float>(rect.left);
  float top = static_cast<float>(rect.top);
  float right = static_cast<float>(rect.right) + 1.0f;
  float bottom = static_cast<float>(rect.bottom) + 1.0f;
  ScreenVertex vertices[4] = {
      MakeVertex(left, top, 0.0f, 1.0f, 0, 0.0f, 0.0f),
      MakeVertex(right, top, 0.0f, 1.0f, 0, 1.0f, 0.0f),
      MakeVertex(right, bottom, 0.0f, 1.0f, 0, 1.0f, 1.0f),
      MakeVertex(left, bottom, 0.0f, 1.0f, 0, 0.0f, 1.0f),
  };
  // The alpha operation is left as it is, so vertex alpha counts only as far as the stage-0 setup
  // allows.
  DrawUntextured(platform::Primitive::TriangleFan, 2, vertices, 4, colour, false);
}

// The rect holds the two end points, (left, top) and (right, bottom), not a box.
void DrawLine(const Rect& ends, Colour colour) {
  if (!g_device) return;
  ScreenVertex vertices[2] = {
      MakeVertex(static_cast<float>(ends.left), static_cast<float>(ends.top), 0.0f, 1.0f, 0, 0, 0),
      MakeVertex(static_cast<float>(ends.right), static_cast<float>(ends.bottom), 0.0f, 1.0f, 0, 0,
                 0),
  };
  DrawUntextured(platform::Primitive::LineList, 1, vertices, 2, colour, true);
}

void DrawRectOutline(const Rect& rect, Colour colour) {
  if (!g_device) return;
  float left = static_cast<float>(rect.left);
  float top = static_cast<float>(rect.top);
  float right = static_cast<float>(rect.right);
  float bottom = static_cast<float>(rect.bottom);
  // The fifth vertex repeats the first to close the outline with four segments; unlike
  // DrawFilledRect, no pixel is added to right and bottom.
  ScreenVertex vertices[5] = {
      MakeVertex(left, top, 0.0f, 1.0f, 0, 0, 0),     MakeVertex(right, top, 0.0f, 1.0f, 0, 0, 0),
      MakeVertex(right, bottom, 0.0f, 1.0f, 0, 0, 0), MakeVertex(left, bottom, 0.0f, 1.0f, 0, 0, 0),
      MakeVertex(left, top, 0.0f, 1.0f, 0, 0, 0),
  };
  DrawUntextured(platform::Primitive::LineStrip, 4, vertices, 5, colour, true);
}
