#include "frontend/TextTexture.h"

#include <algorithm>

#include "engine/graphics/Quad.h"
#include "engine/text/TextRenderer.h"

namespace {

constexpr const char* kFontFace = "ＭＳ ゴシック";
constexpr int kFontHeight = 16;

// Locks the texture, makes the renderer for no window with the style's font
// and colour, lets `render` draw into the pixels (rows the texture's width
// apart), then unlocks.
template <typename Render>
void WithLockedText(Texture* texture, const TextStyle& style, Render render) {
  if (texture == nullptr) return;
  LockedRect locked;
  if (!LockTexture(texture, &locked)) return;
  {
    TextRenderer renderer(nullptr);
    renderer.SetFont(kFontFace, kFontHeight, style.red, style.green, style.blue);
    render(renderer, static_cast<uint32_t*>(locked.bits), static_cast<int>(TextureWidth(texture)),
           static_cast<int>(TextureHeight(texture)));
  }
  UnlockTexture(texture);
}

}  // namespace

Texture* CreateTextTexture(int width, int height) {
  Texture* texture = nullptr;
  if (!CreateTextureOfDepth(width, height, &texture, 32)) return nullptr;
  return texture;
}

void RenderTextTexture(Texture* texture, std::string_view text, const TextStyle& style) {
  WithLockedText(texture, style, [&](TextRenderer& renderer, uint32_t* pixels, int width, int height) {
    renderer.RenderText(text, pixels, width, height, style.wrapWidth, 0, style.lineSpacing, 4,
                        style.maxLines);
  });
}

void RenderTextBands(Texture* texture, std::span<const std::string> lines, int bandHeight,
                     const TextStyle& style) {
  WithLockedText(texture, style, [&](TextRenderer& renderer, uint32_t* pixels, int width, int height) {
    for (size_t t = 0; t < lines.size(); ++t) {
      const int top = static_cast<int>(t) * bandHeight;
      if (top >= height) break;
      renderer.RenderText(lines[t], pixels + static_cast<size_t>(top) * width, width,
                          std::min(bandHeight, height - top), style.wrapWidth, 0,
                          style.lineSpacing, 4, style.maxLines);
    }
  });
}

void DrawTextTexture(Texture* texture, const Rect& source, const Rect& place,
                     std::span<const TextOffset> offsets, Colour shadow, Colour colour) {
  if (texture == nullptr) return;
  const Quad quad = Quad::FromRect(place);
  for (const TextOffset& offset : offsets) {
    Quad moved = quad;
    moved.Translate(offset.dx, offset.dy, 0);
    DrawQuad(moved, source, shadow, texture);
  }
  DrawQuad(quad, source, colour, texture);
}
