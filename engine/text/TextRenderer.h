#pragma once
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

namespace platform {
class GlyphFont;
struct WindowObject;
}  // namespace platform

// Shift-JIS text drawn into a plain pixel buffer that the caller then uses as
// (or copies into) a texture. Characters sit on a fixed grid of half the font
// height per byte; lines wrap at a given width; each glyph shades from white
// at the top of its cell to the text colour one font height down.
//
// Escapes (32-bit pixels only): "\n" new line, "\c" and six hexadecimal
// digits RRGGBB a new colour, "\e" the default colour; a backslash before any
// other character is dropped.
//
// A caller makes a renderer, calls SetFont once and RenderText once (it calls
// Begin and End itself), and deletes the renderer.
class TextRenderer {
 public:
  explicit TextRenderer(platform::WindowObject* window);
  ~TextRenderer();
  TextRenderer(const TextRenderer&) = delete;
  TextRenderer& operator=(const TextRenderer&) = delete;

  void SetFont(const char* faceName, int height, uint8_t red, uint8_t green, uint8_t blue);
  void Begin();
  void End();
  void LoadGlyph(uint32_t code);

  // Clears width × height × bytesPerPixel bytes of the buffer, then draws.
  // Rows are exactly `width` pixels apart. Glyph pixels outside the buffer are
  // never written, and the text is never read past its end (a lead byte as the
  // last byte ends it). Does nothing at all when no font was made.
  void RenderText(std::string_view text, void* pixels, int width, int height, int wrapWidth,
                  int charSpacing, int lineSpacing, uint8_t bytesPerPixel, int8_t maxLines);
  void RenderText(const char* text, void* pixels, int width, int height, int wrapWidth,
                  int charSpacing, int lineSpacing, uint8_t bytesPerPixel, int8_t maxLines);

  // The character at `text` (which must not be empty): 2 and lead × 256 +
  // trail for a lead byte with a byte after it, else 1 and the byte's value.
  static int ReadChar(std::string_view text, uint32_t* code);
  static bool IsLeadByte(uint8_t byte);
  // The length of the longest start of `text` of at most `limit` bytes that
  // splits no double-byte character; a lead byte with nothing after it is
  // left out.
  static size_t WholeCharsPrefix(std::string_view text, size_t limit);
  // 0..15 for 0-9, a-f, A-F; any other character counts as 0.
  static int HexDigitValue(char character);

 private:
  void RenderText32(std::string_view text, uint32_t* pixels, int width, int height,
                    int wrapWidth, int charSpacing, int lineSpacing, int maxLines);
  void RenderText16(std::string_view text, uint16_t* pixels, int width, int height,
                    int charSpacing, int lineSpacing);
  // The next character at `*position`, moving past it: its length, or 0
  // where the text ends (its end, a NUL, a lead byte without its trail byte).
  static int NextChar(std::string_view text, size_t* position, uint32_t* code);
  // Half the font height per byte of the character, plus the spacing.
  int Advance(int size, int charSpacing) const;
  static bool IsSpace(uint32_t code);
  // Writes shade(row within the cell, grey level) for every glyph pixel that
  // is not empty and lies inside the buffer.
  template <typename Pixel, typename Shade>
  void DrawGlyph(Pixel* pixels, int width, int height, int x, int y, Shade shade) const;

  platform::WindowObject* window = nullptr;
  bool dc = false;  // the font is selected for drawing (between Begin and End)
  platform::GlyphFont* font = nullptr;
  int fontHeight = 0;
  std::vector<uint8_t> glyphBits;
  int glyphWidth = 0;
  int glyphHeight = 0;
  int glyphPitch = 0;
  uint8_t defaultRed = 0;
  uint8_t defaultGreen = 0;
  uint8_t defaultBlue = 0;
  int ascent = 0;
  int glyphLeft = 0;
  int glyphTop = 0;
};
