#pragma once
#include <cstdint>
#include <iterator>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/data/ImageSetFile.h"

// Placeholder pictures: flat shapes and outlines in plain colours, drawn into
// pictures that the image-set writer stores.

// Colours are 0xAARRGGBB; each picture stores them in its own depth.
constexpr uint32_t Argb(uint8_t a, uint8_t r, uint8_t g, uint8_t b) {
  return uint32_t(a) << 24 | uint32_t(r) << 16 | uint32_t(g) << 8 | b;
}

// Colours that tell fighters, layers and stages apart, by number (wrapping):
// hues far enough apart to be told at a glance.
constexpr uint32_t PlaceholderColour(int number) {
  constexpr uint32_t kColours[] = {
      Argb(255, 220, 60, 60),   Argb(255, 60, 120, 220), Argb(255, 60, 180, 80),
      Argb(255, 230, 180, 40),  Argb(255, 160, 80, 200), Argb(255, 40, 190, 190),
      Argb(255, 240, 120, 30),  Argb(255, 200, 90, 150), Argb(255, 130, 170, 40),
      Argb(255, 110, 110, 110), Argb(255, 150, 100, 60), Argb(255, 240, 240, 240),
  };
  constexpr int count = static_cast<int>(std::size(kColours));
  return kColours[((number % count) + count) % count];
}

// A darker or lighter shade of a colour: each of red, green and blue times
// `percent` / 100 (at most 255); alpha stays.
uint32_t ScaledColour(uint32_t colour, int percent);

// A picture to draw on, cleared to one colour. Depth 16 keeps one bit of
// alpha (set from 0x80 up); depth 32 keeps all of it.
class Canvas {
 public:
  Canvas(uint32_t width, uint32_t height, uint8_t depth, uint32_t colour);

  void Fill(int x, int y, int width, int height, uint32_t colour);
  // A frame `thickness` pixels wide just inside the rectangle.
  void Outline(int x, int y, int width, int height, int thickness, uint32_t colour);
  void Disc(int centreX, int centreY, int radius, uint32_t colour);
  // A stroke with round ends from (x0, y0) to (x1, y1), `radius` pixels
  // either side of the line.
  void Stroke(int x0, int y0, int x1, int y1, int radius, uint32_t colour);
  // Capital letters, digits and a few signs in a blocky 5 by 7 face, each dot
  // `scale` pixels square; small letters are drawn as capitals, other
  // characters as spaces (and noted, see MissingGlyphs).
  void Text(int x, int y, std::string_view text, int scale, uint32_t colour);
  // The same, centred on a column.
  void TextCentred(int centreX, int y, std::string_view text, int scale, uint32_t colour);
  static int TextWidth(std::string_view text, int scale);

  // Soft shapes for glows and sparks: the colour's alpha at full strength,
  // falling to nothing at the edge. Where shapes overlap the more opaque one
  // stays, so a core and its rays can be drawn one after the other.
  // An ellipse with these half-axes: a round glow, or a streak when long.
  void Glow(int centreX, int centreY, int radiusX, int radiusY, uint32_t colour);
  // A band `width` pixels wide, strongest on the circle of `radius`.
  void Ring(int centreX, int centreY, int radius, int width, uint32_t colour);
  // `rays` spokes from the centre, `width` wide at their root, tapering to
  // nothing at `radius`.
  void Rays(int centreX, int centreY, int rays, int radius, int width, uint32_t colour);
  // Horizontal bands across the rectangle, `count` steps from `top` to
  // `bottom` (every channel, alpha too).
  void Bands(int x, int y, int width, int height, int count, uint32_t top, uint32_t bottom);

  const ImagePicture& Picture() const& { return picture_; }
  ImagePicture Picture() && { return std::move(picture_); }

 private:
  bool Inside(int x, int y) const;
  void Set(int x, int y, uint32_t colour);
  // The colour with its alpha times `strength` (0 to 1), unless the pixel is
  // as opaque already.
  void Soft(int x, int y, uint32_t colour, float strength);
  uint8_t AlphaAt(int x, int y) const;
  ImagePicture picture_;
};

// The dots of a character of the text face, one row of five a byte, top row
// first; null for a character the face lacks.
const uint8_t* GlyphRows(char c);

// Every character but the space that Text was asked for and the face lacks,
// each once, in the order first met: a label drawn with one would silently
// lose it, so the data set's test expects none.
std::string_view MissingGlyphs();

// An image-set file of pictures without palettes.
std::vector<uint8_t> PlaceholderImageSet(std::vector<Canvas> pictures);
