/*
 * Draws placeholder pictures and packs them into image-set files. Every drawing call ends in Set,
 * which drops pixels outside the picture and converts the colour to the picture's depth through
 * InDepth. The soft shapes go through Soft, which reads the pixel's alpha with AlphaAt so that the
 * more opaque colour stays. Text looks each character up in a fixed dot table and adds any
 * character the table lacks to one static record, which MissingGlyphs reads and nothing here ever
 * clears.
 */
#include "data/PlaceholderArt.h"

#include <algorithm>
#include <cmath>
#include <cctype>
#include <cstdlib>
#include <iterator>
#include <string>

namespace {

// The dots of each character, one row of five a byte, top row first.
struct Glyph {
  char character;
  // Bit 4 is the leftmost dot: Text tests bit kGlyphWidth - 1 - column, so 0x10 lights column 0
  // and 0x01 lights column 4.
  uint8_t rows[7];
};
// FindGlyph scans this table from the start; a character that is not here draws nothing.
constexpr Glyph kGlyphs[] = {
    {'A', {0x0E, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}}, {'B', {0x1E, 0x11, 0x11, 0x1E, 0x11, 0x11, 0x1E}},
    {'C', {0x0E, 0x11, 0x10, 0x10, 0x10, 0x11, 0x0E}}, {'D', {0x1E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x1E}},
    {'E', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x1F}}, {'F', {0x1F, 0x10, 0x10, 0x1E, 0x10, 0x10, 0x10}},
    {'G', {0x0E, 0x11, 0x10, 0x17, 0x11, 0x11, 0x0F}}, {'H', {0x11, 0x11, 0x11, 0x1F, 0x11, 0x11, 0x11}},
    {'I', {0x0E, 0x04, 0x04, 0x04, 0x04, 0x04, 0x0E}}, {'J', {0x07, 0x02, 0x02, 0x02, 0x02, 0x12, 0x0C}},
    {'K', {0x11, 0x12, 0x14, 0x18, 0x14, 0x12, 0x11}}, {'L', {0x10, 0x10, 0x10, 0x10, 0x10, 0x10, 0x1F}},
    {'M', {0x11, 0x1B, 0x15, 0x15, 0x11, 0x11, 0x11}}, {'N', {0x11, 0x11, 0x19, 0x15, 0x13, 0x11, 0x11}},
    {'O', {0x0E, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'P', {0x1E, 0x11, 0x11, 0x1E, 0x10, 0x10, 0x10}},
    {'Q', {0x0E, 0x11, 0x11, 0x11, 0x15, 0x12, 0x0D}}, {'R', {0x1E, 0x11, 0x11, 0x1E, 0x14, 0x12, 0x11}},
    {'S', {0x0F, 0x10, 0x10, 0x0E, 0x01, 0x01, 0x1E}}, {'T', {0x1F, 0x04, 0x04, 0x04, 0x04, 0x04, 0x04}},
    {'U', {0x11, 0x11, 0x11, 0x11, 0x11, 0x11, 0x0E}}, {'V', {0x11, 0x11, 0x11, 0x11, 0x11, 0x0A, 0x04}},
    {'W', {0x11, 0x11, 0x11, 0x15, 0x15, 0x15, 0x0A}}, {'X', {0x11, 0x11, 0x0A, 0x04, 0x0A, 0x11, 0x11}},
    {'Y', {0x11, 0x11, 0x0A, 0x04, 0x04, 0x04, 0x04}}, {'Z', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x10, 0x1F}},
    {'0', {0x0E, 0x11, 0x13, 0x15, 0x19, 0x11, 0x0E}}, {'1', {0x04, 0x0C, 0x04, 0x04, 0x04, 0x04, 0x0E}},
    {'2', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x08, 0x1F}}, {'3', {0x1F, 0x02, 0x04, 0x02, 0x01, 0x11, 0x0E}},
    {'4', {0x02, 0x06, 0x0A, 0x12, 0x1F, 0x02, 0x02}}, {'5', {0x1F, 0x10, 0x1E, 0x01, 0x01, 0x11, 0x0E}},
    {'6', {0x06, 0x08, 0x10, 0x1E, 0x11, 0x11, 0x0E}}, {'7', {0x1F, 0x01, 0x02, 0x04, 0x08, 0x08, 0x08}},
    {'8', {0x0E, 0x11, 0x11, 0x0E, 0x11, 0x11, 0x0E}}, {'9', {0x0E, 0x11, 0x11, 0x0F, 0x01, 0x02, 0x0C}},
    {'-', {0x00, 0x00, 0x00, 0x1F, 0x00, 0x00, 0x00}}, {'.', {0x00, 0x00, 0x00, 0x00, 0x00, 0x0C, 0x0C}},
    {'!', {0x04, 0x04, 0x04, 0x04, 0x04, 0x00, 0x04}}, {'?', {0x0E, 0x11, 0x01, 0x02, 0x04, 0x00, 0x04}},
    {':', {0x00, 0x0C, 0x0C, 0x00, 0x0C, 0x0C, 0x00}}, {'/', {0x01, 0x02, 0x02, 0x04, 0x08, 0x08, 0x10}},
    {'>', {0x10, 0x08, 0x04, 0x02, 0x04, 0x08, 0x10}},
};
constexpr int kGlyphWidth = 5;
constexpr int kGlyphAdvance = 6;  // a column of space after each character

// Casts to unsigned char first so bytes above 127 don't reach toupper as negative values; such
// bytes find no glyph.
const Glyph* FindGlyph(char c) {
  const char upper = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  for (const Glyph& glyph : kGlyphs)
    if (glyph.character == upper) return &glyph;
  return nullptr;
}

// A function-local static, so the record is built on first use; it lasts for the whole process.
std::string& MissingGlyphRecord() {
  static std::string missing;
  return missing;
}

// Only depth 16 is converted, to one alpha bit and five bits each of red, green and blue; every
// other depth keeps the value as it is. Example: Argb(255, 240, 240, 240) becomes 1 << 15 | 30 <<
// 10 | 30 << 5 | 30, since 240 >> 3 is 30.
uint32_t InDepth(uint32_t colour, uint8_t depth) {
  if (depth != 16) return colour;
  const uint32_t alpha = colour >> 31;
  const uint32_t red = (colour >> 19) & 0x1F;
  const uint32_t green = (colour >> 11) & 0x1F;
  const uint32_t blue = (colour >> 3) & 0x1F;
  return alpha << 15 | red << 10 | green << 5 | blue;
}

}  // namespace

// Each channel is clamped at 255, so 200 at 160 percent gives 255 rather than 320.
uint32_t ScaledColour(uint32_t colour, int percent) {
  auto channel = [&](int shift) {
    const int value = static_cast<int>(colour >> shift & 0xFF) * percent / 100;
    return static_cast<uint32_t>(value > 255 ? 255 : value) << shift;
  };
  return (colour & 0xFF000000u) | channel(16) | channel(8) | channel(0);
}

Canvas::Canvas(uint32_t width, uint32_t height, uint8_t depth, uint32_t colour) {
  picture_.width = width;
  picture_.height = height;
  picture_.depth = depth;
  // The product is taken in size_t so that width times height can't wrap in 32 bits.
  picture_.pixels.assign(size_t(width) * height, InDepth(colour, depth));
}

bool Canvas::Inside(int x, int y) const {
  return x >= 0 && y >= 0 && x < static_cast<int>(picture_.width) && y < static_cast<int>(picture_.height);
}

// Drops pixels outside the picture without notice, so every shape may run past the edges.
void Canvas::Set(int x, int y, uint32_t colour) {
  if (!Inside(x, y)) return;
  picture_.pixels[size_t(y) * picture_.width + size_t(x)] = InDepth(colour, picture_.depth);
}

// A width or height of zero or less draws nothing.
void Canvas::Fill(int x, int y, int width, int height, uint32_t colour) {
  for (int row = y; row < y + height; ++row)
    for (int column = x; column < x + width; ++column) Set(column, row, colour);
}

void Canvas::Outline(int x, int y, int width, int height, int thickness, uint32_t colour) {
  Fill(x, y, width, thickness, colour);
  Fill(x, y + height - thickness, width, thickness, colour);
  Fill(x, y, thickness, height, colour);
  Fill(x + width - thickness, y, thickness, height, colour);
}

void Canvas::Disc(int centreX, int centreY, int radius, uint32_t colour) {
  for (int dy = -radius; dy <= radius; ++dy)
    for (int dx = -radius; dx <= radius; ++dx)
      if (dx * dx + dy * dy <= radius * radius) Set(centreX + dx, centreY + dy, colour);
}

// steps is the longer axis span, at least 1, so a stroke of zero length draws one disc and never
// divides by zero. From (0, 0) to (10, 3) it places 11 discs.
void Canvas::Stroke(int x0, int y0, int x1, int y1, int radius, uint32_t colour) {
  const int steps = std::max({std::abs(x1 - x0), std::abs(y1 - y0), 1});
  for (int i = 0; i <= steps; ++i)
    Disc(x0 + (x1 - x0) * i / steps, y0 + (y1 - y0) * i / steps, radius, colour);
}

// No bounds check: callers must test Inside first, as Soft does.
uint8_t Canvas::AlphaAt(int x, int y) const {
  const uint32_t pixel = picture_.pixels[size_t(y) * picture_.width + size_t(x)];
  if (picture_.depth == 16) return pixel & 0x8000 ? 255 : 0;
  return static_cast<uint8_t>(pixel >> 24);
}

// Example: alpha 200 at strength 0.5 gives alpha 100, which is written only where the pixel's
// alpha is below 100; the new red, green and blue then replace the old ones.
void Canvas::Soft(int x, int y, uint32_t colour, float strength) {
  if (!Inside(x, y)) return;
  const float opacity = static_cast<float>(colour >> 24) * std::clamp(strength, 0.0f, 1.0f);
  const auto alpha = static_cast<uint8_t>(opacity);
  if (alpha == 0 || alpha <= AlphaAt(x, y)) return;
  Set(x, y, (colour & 0x00FFFFFF) | uint32_t(alpha) << 24);
}

// The strength is 1 minus the normalised elliptical distance: 1 at the centre and 0 on the edge.
// With radiusX 10, the pixel at dx 5, dy 0 gets 0.5.
void Canvas::Glow(int centreX, int centreY, int radiusX, int radiusY, uint32_t colour) {
  for (int dy = -radiusY; dy <= radiusY; ++dy) {
    for (int dx = -radiusX; dx <= radiusX; ++dx) {
      const float u = static_cast<float>(dx) / static_cast<float>(radiusX);
      const float v = static_cast<float>(dy) / static_cast<float>(radiusY);
      Soft(centreX + dx, centreY + dy, colour, 1.0f - std::sqrt(u * u + v * v));
    }
  }
}

// The strength falls off linearly with distance from the circle and reaches zero width / 2 away.
// With radius 12 and width 4, a pixel at distance 13 gets 0.5.
void Canvas::Ring(int centreX, int centreY, int radius, int width, uint32_t colour) {
  const int outer = radius + width;
  const float half = static_cast<float>(width) * 0.5f;
  for (int dy = -outer; dy <= outer; ++dy) {
    for (int dx = -outer; dx <= outer; ++dx) {
      const float distance = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
      const float off = distance - static_cast<float>(radius);
      Soft(centreX + dx, centreY + dy, colour, 1.0f - std::abs(off) / half);
    }
  }
}

// turn is the pixel's angle from the nearest spoke, and beside is its distance from that spoke at
// right angles. The half-width shrinks toward the tips, and the 0.5 floor keeps the divisor above
// zero there.
void Canvas::Rays(int centreX, int centreY, int rays, int radius, int width, uint32_t colour) {
  const float spacing = 6.2831853f / static_cast<float>(rays);
  for (int dy = -radius; dy <= radius; ++dy) {
    for (int dx = -radius; dx <= radius; ++dx) {
      const float distance = std::hypot(static_cast<float>(dx), static_cast<float>(dy));
      const float along = 1.0f - distance / static_cast<float>(radius);
      if (along <= 0.0f) continue;
      // How far the pixel lies beside the nearest spoke.
      const float angle = std::atan2(static_cast<float>(dy), static_cast<float>(dx));
      const float turn = angle - spacing * std::round(angle / spacing);
      const float beside = distance * std::abs(std::sin(turn));
      const float halfWidth = static_cast<float>(width) * 0.5f * along;
      Soft(centreX + dx, centreY + dy, colour, along * (1.0f - beside / std::max(halfWidth, 0.5f)));
    }
  }
}

// The steps run from 0 to 100 percent, so count 4 gives 0, 33, 66 and 100. Band edges come from
// integer division, so the band heights add up to exactly height. A count of 1 fills with top
// only.
void Canvas::Bands(int x, int y, int width, int height, int count, uint32_t top, uint32_t bottom) {
  for (int band = 0; band < count; ++band) {
    const int percent = 100 * band / (count > 1 ? count - 1 : 1);
    auto mix = [&](int shift) {
      const int a = static_cast<int>(top >> shift & 0xFF);
      const int b = static_cast<int>(bottom >> shift & 0xFF);
      return static_cast<uint32_t>(a + (b - a) * percent / 100) << shift;
    };
    const int from = height * band / count;
    Fill(x, y + from, width, height * (band + 1) / count - from, mix(24) | mix(16) | mix(8) | mix(0));
  }
}

// Every character, found or not, moves x on by six dots, so a missing character leaves a gap the
// width of a space.
void Canvas::Text(int x, int y, std::string_view text, int scale, uint32_t colour) {
  for (char c : text) {
    if (const Glyph* glyph = FindGlyph(c)) {
      for (int row = 0; row < 7; ++row)
        for (int column = 0; column < kGlyphWidth; ++column)
          if (glyph->rows[row] >> (kGlyphWidth - 1 - column) & 1)
            Fill(x + column * scale, y + row * scale, scale, scale, colour);
    } else if (c != ' ' && MissingGlyphRecord().find(c) == std::string::npos) {
      MissingGlyphRecord() += c;
    }
    x += kGlyphAdvance * scale;
  }
}

// Points into the static table, so the pointer stays valid for the life of the program.
const uint8_t* GlyphRows(char c) {
  const Glyph* glyph = FindGlyph(c);
  return glyph ? glyph->rows : nullptr;
}

std::string_view MissingGlyphs() { return MissingGlyphRecord(); }

void Canvas::TextCentred(int centreX, int y, std::string_view text, int scale, uint32_t colour) {
  Text(centreX - TextWidth(text, scale) / 2, y, text, scale, colour);
}

// Counts bytes, not characters, so a multi-byte character widens the result byte by byte. Example:
// "ON" at scale 2 gives (2 * 6 - 1) * 2 = 22.
int Canvas::TextWidth(std::string_view text, int scale) {
  // The space after the last character does not count.
  return text.empty() ? 0 : (static_cast<int>(text.size()) * kGlyphAdvance - 1) * scale;
}

// Each canvas is moved out through the rvalue Picture, so the canvases in the vector are left
// empty; the file gets an empty palette list.
std::vector<uint8_t> PlaceholderImageSet(std::vector<Canvas> pictures) {
  std::vector<ImagePicture> images;
  images.reserve(pictures.size());
  for (Canvas& canvas : pictures) images.push_back(std::move(canvas).Picture());
  return MakeImageSetFile({}, images);
}
