/*
 * Draws Shift-JIS text into a caller's buffer of 32-bit or 16-bit pixels. RenderText clears the
 * buffer and picks RenderText32 (escapes, colours, wrap width, line budget) or RenderText16 (grey
 * only). Both walk the text with NextChar, step along the grid with Advance, load each bitmap with
 * LoadGlyph and write it through DrawGlyph with a per-pixel shading function. End destroys the
 * font, so a second RenderText on the same renderer draws nothing.
 */
#include "engine/text/TextRenderer.h"

#include <algorithm>
#include <cstring>

#include "platform/Glyphs.h"

namespace {

constexpr uint32_t kBackslash = 0x5C;
constexpr uint32_t kSpace = 0x20;
constexpr uint32_t kFullWidthSpace = 0x8140;

}  // namespace

TextRenderer::TextRenderer(platform::WindowObject* window_) : window(window_) {}

TextRenderer::~TextRenderer() {
  // Also frees a font that was made but never drawn with.
  End();
  platform::DestroyGlyphFont(font);
  font = nullptr;
}

void TextRenderer::SetFont(const char* faceName, int height, uint8_t red, uint8_t green,
                           uint8_t blue) {
  // Any earlier font is destroyed before the new one is made, so the renderer holds one font at a
  // time.
  fontHeight = height;
  defaultRed = red;
  defaultGreen = green;
  defaultBlue = blue;
  platform::DestroyGlyphFont(font);
  font = platform::CreateGlyphFont(faceName, height);
}

void TextRenderer::Begin() {
  dc = true;
  if (font != nullptr) ascent = platform::GlyphFontAscent(font);
}

void TextRenderer::End() {
  // The glyph buffer is released on every End, but the font only after Begin has run, so a font
  // from SetFont survives an End that comes before any drawing.
  glyphBits.clear();
  glyphBits.shrink_to_fit();
  glyphWidth = glyphHeight = glyphPitch = 0;
  if (dc) {
    // Drawing is over: the font goes with the device context, as it does for
    // every caller, which draws once and deletes the renderer.
    platform::DestroyGlyphFont(font);
    font = nullptr;
  }
  dc = false;
}

void TextRenderer::LoadGlyph(uint32_t code) {
  if (!dc || font == nullptr) return;
  platform::GlyphBitmap glyph;
  bool loaded = platform::LoadGlyphBitmap(font, code, &glyph);
  glyphBits = std::move(glyph.bits);
  glyphWidth = glyph.width;
  glyphHeight = glyph.height;
  // Row length in bytes, rounded down to a multiple of four: 40 bytes over 4 rows give 10, stored
  // as 8.
  glyphPitch = glyphHeight > 0 ? static_cast<int>(glyphBits.size() / glyphHeight) & ~3 : 0;
  glyphLeft = glyph.originX;
  glyphTop = ascent - glyph.originY;
  // A glyph that could not be read, or whose rows would not hold its width,
  // draws nothing; the character still takes its place on the grid.
  if (!loaded || glyphWidth <= 0 || glyphHeight <= 0 || glyphPitch < glyphWidth) {
    glyphBits.clear();
    glyphWidth = glyphHeight = glyphPitch = 0;
  }
}

bool TextRenderer::IsLeadByte(uint8_t byte) {
  // These are the Shift-JIS lead-byte ranges; any other byte is a whole character.
  return (byte >= 0x81 && byte <= 0x9F) || (byte >= 0xE0 && byte <= 0xFE);
}

size_t TextRenderer::WholeCharsPrefix(std::string_view text, size_t limit) {
  size_t end = 0;
  while (end < text.size()) {
    const size_t width = IsLeadByte(static_cast<uint8_t>(text[end])) ? 2 : 1;
    // Example: "a" followed by a double-byte character, with limit 2, returns 1 because the pair
    // would end at 3.
    if (end + width > limit || end + width > text.size()) break;
    end += width;
  }
  return end;
}

int TextRenderer::ReadChar(std::string_view text, uint32_t* code) {
  const auto first = static_cast<uint8_t>(text[0]);
  if (IsLeadByte(first) && text.size() >= 2) {
    *code = first * 256u + static_cast<uint8_t>(text[1]);
    return 2;
  }
  *code = first;
  return 1;
}

int TextRenderer::HexDigitValue(char character) {
  if (character >= '0' && character <= '9') return character - '0';
  if (character >= 'a' && character <= 'f') return character - 'a' + 10;
  if (character >= 'A' && character <= 'F') return character - 'A' + 10;
  return 0;
}

void TextRenderer::RenderText(const char* text, void* pixels, int width, int height,
                              int wrapWidth, int charSpacing, int lineSpacing,
                              uint8_t bytesPerPixel, int8_t maxLines) {
  RenderText(std::string_view(text != nullptr ? text : ""), pixels, width, height, wrapWidth,
             charSpacing, lineSpacing, bytesPerPixel, maxLines);
}

void TextRenderer::RenderText(std::string_view text, void* pixels, int width, int height,
                              int wrapWidth, int charSpacing, int lineSpacing,
                              uint8_t bytesPerPixel, int8_t maxLines) {
  if (font == nullptr || pixels == nullptr) return;
  if (width > 0 && height > 0)
    std::memset(pixels, 0, static_cast<size_t>(width) * height * bytesPerPixel);
  if (width <= 0 || height <= 0) return;
  // With any other pixel size the buffer is only cleared.
  if (bytesPerPixel == 4) {
    RenderText32(text, static_cast<uint32_t*>(pixels), width, height, wrapWidth, charSpacing,
                 lineSpacing, maxLines);
  } else if (bytesPerPixel == 2) {
    RenderText16(text, static_cast<uint16_t*>(pixels), width, height, charSpacing, lineSpacing);
  }
}

void TextRenderer::RenderText32(std::string_view text, uint32_t* pixels, int width, int height,
                                int wrapWidth, int charSpacing, int lineSpacing, int maxLines) {
  uint8_t red = defaultRed;
  uint8_t green = defaultGreen;
  uint8_t blue = defaultBlue;
  int x = 1;
  int y = 1;
  size_t position = 0;
  const size_t length = text.size();
  // Buffers narrower than the wrap width they are given still wrap inside.
  const int wrap = std::min(wrapWidth, width);
  const int lineStep = fontHeight + lineSpacing;
  Begin();
  uint32_t code = 0;
  while (const int size = NextChar(text, &position, &code)) {
    if (code == kBackslash) {
      if (position >= length) continue;
      uint32_t next = 0;
      // A backslash before a double-byte character is dropped, and that character is drawn on the
      // next pass because position does not move past it.
      if (ReadChar(text.substr(position), &next) == 2) continue;
      if (next == 'n') {
        x = 1;
        y += lineStep;
        // Each "\n" spends one line of the budget, and the rest of the text is dropped once none
        // is left. Only the 'n' is skipped here, since the backslash was already consumed.
        if (--maxLines > 0) {
          position += 1;
        } else {
          break;
        }
      } else if (next == 'c') {
        // Digits past the end of the text count as 0.
        int digits[6] = {};
        for (size_t i = 0; i < 6 && position + 1 + i < length; ++i)
          digits[i] = HexDigitValue(text[position + 1 + i]);
        red = static_cast<uint8_t>(digits[0] * 16 + digits[1]);
        green = static_cast<uint8_t>(digits[2] * 16 + digits[3]);
        blue = static_cast<uint8_t>(digits[4] * 16 + digits[5]);
        // This skips the 'c' and six digits, clamped to the text's end; "\cFF8000" gives red 255,
        // green 128, blue 0.
        position = std::min(position + 7, length);
      } else if (next == 'e') {
        red = defaultRed;
        green = defaultGreen;
        blue = defaultBlue;
        position += 1;
      }
      continue;
    }

    const int advance = Advance(size, charSpacing);
    const bool space = IsSpace(code);
    if (!space) LoadGlyph(code);
    // A character that would cross the wrap width, spaces included, first moves to a new line.
    // Drawing stops when a full line step no longer fits below y or when the line budget runs out.
    if (wrap - x < advance) {
      x = 1;
      if (height - y < lineStep) break;
      y += lineStep;
      if (--maxLines <= 0) break;
    }
    if (!space) {
      // White at the top of the cell, the text colour one font height down.
      const auto shade = [&](int t, uint8_t channel) {
        // Example: fontHeight 16, channel 0 and row 8 give 255 - 2040 / 16 = 128, half-way to the
        // text colour.
        return static_cast<uint32_t>(static_cast<uint8_t>(255 - (t * (255 - channel)) / fontHeight));
      };
      DrawGlyph(pixels, width, height, x, y, [&](int t, uint8_t grey) {
        const auto alpha = static_cast<uint8_t>((14 * grey) | 3);
        return uint32_t{alpha} << 24 | shade(t, red) << 16 | shade(t, green) << 8 | shade(t, blue);
      });
    }
    x += advance;
  }
  End();
}

void TextRenderer::RenderText16(std::string_view text, uint16_t* pixels, int width, int height,
                                int charSpacing, int lineSpacing) {
  int x = 0;
  int y = 0;
  size_t position = 0;
  const int lineStep = fontHeight + lineSpacing;
  Begin();
  uint32_t code = 0;
  while (const int size = NextChar(text, &position, &code)) {
    const int advance = Advance(size, charSpacing);
    // Here spaces only advance x, so unlike in the 32-bit path they never start a new line.
    if (IsSpace(code)) {
      x += advance;
      continue;
    }
    LoadGlyph(code);
    if (x + advance > width) {
      x = 0;
      // Drawing stops when the next line would not hold a full font height. With height 64,
      // fontHeight 16 and lineSpacing 6, lines go at y 0, 22 and 44; from 44 the test gives 82 >
      // 64.
      if (y + lineStep + fontHeight > height) break;
      y += lineStep;
    }
    // An opaque grey: the three 5-bit channels are 2g - 1.
    DrawGlyph(pixels, width, height, x, y, [](int, uint8_t grey) {
      return static_cast<uint16_t>(((2 * grey - 1) * 0x0421) | 0x8000);
    });
    x += advance;
  }
  End();
}

int TextRenderer::NextChar(std::string_view text, size_t* position, uint32_t* code) {
  if (*position >= text.size()) return 0;
  // A lead byte without its trail byte ends the text.
  if (IsLeadByte(static_cast<uint8_t>(text[*position])) && *position + 1 >= text.size()) return 0;
  const int size = ReadChar(text.substr(*position), code);
  *position += static_cast<size_t>(size);
  // A NUL ends the text just as its end does, even when bytes follow it in the view.
  return *code == 0 ? 0 : size;
}

int TextRenderer::Advance(int size, int charSpacing) const {
  // Example: fontHeight 16, a double-byte character and spacing 1 give an advance of 17 pixels.
  return charSpacing + (fontHeight / 2) * size;
}

bool TextRenderer::IsSpace(uint32_t code) { return code == kSpace || code == kFullWidthSpace; }

template <typename Pixel, typename Shade>
void TextRenderer::DrawGlyph(Pixel* pixels, int width, int height, int x, int y, Shade shade) const {
  for (int j = 0; j < glyphHeight; ++j) {
    const int t = glyphTop + j;  // row within the character's cell
    const int row = y + t;
    if (row < 0 || row >= height) continue;
    for (int i = 0; i < glyphWidth; ++i) {
      const uint8_t grey = glyphBits[static_cast<size_t>(j) * glyphPitch + i];
      // Pixels with zero grey are skipped, so the cleared background and earlier glyphs' pixels
      // stay as they are.
      if (grey == 0) continue;
      const int column = x + glyphLeft + i;
      if (column < 0 || column >= width) continue;
      // shade gets t rather than j, so the colour gradient follows the character's cell and not
      // the glyph's own top row.
      pixels[static_cast<size_t>(row) * width + column] = shade(t, grey);
    }
  }
}
