#include "data/PlaceholderArt.h"

#include <algorithm>
#include <iterator>

namespace {

// Hues far enough apart to be told at a glance.
constexpr uint32_t kColours[] = {
    Argb(255, 220, 60, 60),   Argb(255, 60, 120, 220), Argb(255, 60, 180, 80),
    Argb(255, 230, 180, 40),  Argb(255, 160, 80, 200), Argb(255, 40, 190, 190),
    Argb(255, 240, 120, 30),  Argb(255, 200, 90, 150), Argb(255, 130, 170, 40),
    Argb(255, 110, 110, 110), Argb(255, 150, 100, 60), Argb(255, 240, 240, 240),
};

uint32_t InDepth(uint32_t colour, uint8_t depth) {
  if (depth != 16) return colour;
  const uint32_t alpha = colour >> 31;
  const uint32_t red = (colour >> 19) & 0x1F;
  const uint32_t green = (colour >> 11) & 0x1F;
  const uint32_t blue = (colour >> 3) & 0x1F;
  return alpha << 15 | red << 10 | green << 5 | blue;
}

}  // namespace

uint32_t PlaceholderColour(int number) {
  constexpr int count = static_cast<int>(std::size(kColours));
  return kColours[((number % count) + count) % count];
}

Canvas::Canvas(uint32_t width, uint32_t height, uint8_t depth, uint32_t colour) {
  picture_.width = width;
  picture_.height = height;
  picture_.depth = depth;
  picture_.pixels.assign(size_t(width) * height, InDepth(colour, depth));
}

void Canvas::Set(int x, int y, uint32_t colour) {
  if (x < 0 || y < 0 || x >= static_cast<int>(picture_.width) || y >= static_cast<int>(picture_.height))
    return;
  picture_.pixels[size_t(y) * picture_.width + size_t(x)] = InDepth(colour, picture_.depth);
}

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

std::vector<uint8_t> PlaceholderImageSet(const std::vector<Canvas>& pictures) {
  std::vector<ImagePicture> images;
  for (const Canvas& canvas : pictures) images.push_back(canvas.Picture());
  return MakeImageSetFile({}, images);
}
