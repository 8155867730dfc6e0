#pragma once
#include <cstdint>
#include <string>
#include <vector>

// Grey-level glyphs of an outline font, for the text renderer. A font is asked
// for by its face name (code page 932, as the game writes it); when no face of
// that name is installed the fixed-pitch gothic face "IPAGothic" stands in.
// The font is sized so that its ascent and descent together make the height.
//
// Fault points: "FontCreate" (no font is made), "GlyphLoad" (a glyph cannot be
// read).
namespace platform {

class GlyphFont;

// One glyph's black box as grey levels 0 (empty) to 16 (full), rows of `pitch`
// bytes (the width rounded up to a multiple of 4), `pitch` × `height` bytes.
// originX is the box's left edge relative to the pen, originY its top edge
// above the baseline.
struct GlyphBitmap {
  std::vector<uint8_t> bits;
  int width = 0;
  int height = 0;
  int pitch = 0;
  int originX = 0;
  int originY = 0;
};

// The file and face index that a font of that face name (code page 932) is
// made from, the fallback face included; false when neither is installed.
bool FindFontFile(const char* faceName, std::string* path, int* faceIndex);

// Null when the height is not positive, no usable face is installed, or the
// fault is injected.
GlyphFont* CreateGlyphFont(const char* faceName, int height);
void DestroyGlyphFont(GlyphFont* font);

int GlyphFontAscent(const GlyphFont* font);
// The family that was actually opened (UTF-8), for the log and tests.
const char* GlyphFontFamily(const GlyphFont* font);

// The glyph of a code page 932 character code: lead × 256 + trail for a
// double-byte character, else the byte's value. A character the font lacks,
// or a code that is not a code page 932 character, gives an empty bitmap
// (width and height 0) and true. False only when the glyph cannot be read.
bool LoadGlyphBitmap(GlyphFont* font, uint32_t code, GlyphBitmap* glyph);

}  // namespace platform
