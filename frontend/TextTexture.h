#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "engine/graphics/DGraphics.h"
#include "engine/Rect.h"

// Japanese text of the menus: rendered once into a 32-bit texture when it
// changes, and drawn from it every frame.

struct TextStyle {
  uint8_t red = 255;
  uint8_t green = 255;
  uint8_t blue = 255;
  int wrapWidth = 0;
  int lineSpacing = 0;
  int8_t maxLines = 40;
};

// A texture of at least that size for text; null (after the graphics layer's
// own message) when it cannot be made. Every use below skips a null texture.
Texture* CreateTextTexture(int width, int height);

// Clears the whole texture and renders the text into it from its top-left
// corner. Nothing changes when the texture cannot be locked.
void RenderTextTexture(Texture* texture, std::string_view text, const TextStyle& style);

// Renders line t of `lines` into its own band of rows t × bandHeight to
// (t + 1) × bandHeight, clearing the band; nothing spills out of a band.
void RenderTextBands(Texture* texture, std::span<const std::string> lines, int bandHeight,
                     const TextStyle& style);

// Where the shadow copies of a drawn text go, relative to its place.
struct TextOffset {
  float dx;
  float dy;
};
// A one-pixel outline all round.
inline constexpr TextOffset kOutlineOffsets[] = {{-1, 0}, {0, 1}, {1, 0}, {0, -1}};

// Draws the source rectangle of the texture into `place`, first once in
// `shadow` at each offset, then in `colour` at the place itself.
void DrawTextTexture(Texture* texture, const Rect& source, const Rect& place,
                     std::span<const TextOffset> offsets, Colour shadow, Colour colour);
