/*
 * Turns text into texture pixels and draws it from there. CreateTextTexture makes a 32-bit
 * texture. RenderTextTexture and RenderTextBands lock it through WithLockedPixels and render each
 * text with a fresh renderer. DrawTextTexture then draws a rectangle of the texture, with shadow
 * copies under the main copy. A null texture or a failed lock makes every call return without
 * drawing.
 */
#include "frontend/TextTexture.h"

#include <algorithm>

#include "engine/graphics/Quad.h"
#include "engine/text/TextRenderer.h"

namespace {

constexpr const char* kFontFace = "ＭＳ ゴシック";
constexpr int kFontHeight = 16;

// Renders into a buffer with a renderer made for no window in the style's font
// and colour; a renderer draws once, so every text gets its own.
void Render(std::string_view text, uint32_t* pixels, int width, int height, const TextStyle& style) {
  TextRenderer renderer(nullptr);
  renderer.SetFont(kFontFace, kFontHeight, style.red, style.green, style.blue);
  renderer.RenderText(text, pixels, width, height, style.wrapWidth, 0, style.lineSpacing, 4,
                      style.maxLines);
}

// Locks the texture, lets `draw` draw into its pixels (rows the texture's
// width apart), then unlocks.
template <typename Draw>
void WithLockedPixels(Texture* texture, Draw draw) {
  if (texture == nullptr) return;
  LockedRect locked;
  if (!LockTexture(texture, &locked)) return;
  draw(static_cast<uint32_t*>(locked.bits), static_cast<int>(TextureWidth(texture)),
       static_cast<int>(TextureHeight(texture)));
  UnlockTexture(texture);
}

}  // namespace

Texture* CreateTextTexture(int width, int height) {
  Texture* texture = nullptr;
  // On failure the caller gets null, not a half-made texture.
  if (!CreateTextureOfDepth(width, height, &texture, 32)) return nullptr;
  return texture;
}

void RenderTextTexture(Texture* texture, std::string_view text, const TextStyle& style) {
  WithLockedPixels(texture, [&](uint32_t* pixels, int width, int height) {
    Render(text, pixels, width, height, style);
  });
}

void RenderTextBands(Texture* texture, std::span<const std::string> lines, int bandHeight,
                     const TextStyle& style) {
  WithLockedPixels(texture, [&](uint32_t* pixels, int width, int height) {
    for (size_t t = 0; t < lines.size(); ++t) {
      // Bands stack from the top, so line t starts t × bandHeight rows down.
      const int top = static_cast<int>(t) * bandHeight;
      if (top >= height) break;
      // The start pointer moves by top × width pixels because rows lie the texture's width apart.
      // The height is clipped so the last band gets only the rows that remain, 4 in the example
      // above.
      Render(lines[t], pixels + static_cast<size_t>(top) * width, width,
             std::min(bandHeight, height - top), style);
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
  // The main copy comes last so that it lies over every shadow copy.
  DrawQuad(quad, source, colour, texture);
}
