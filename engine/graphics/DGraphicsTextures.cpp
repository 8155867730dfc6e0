/*
 * Creates device textures whose sides are rounded up to powers of two, loads BMP pictures into
 * them, copies rectangles between them, and wraps locking, sizes and release. Every size passes
 * through RoundSide, optional squaring and a 2048 limit before the device is asked. Failures show
 * an error box and leave the caller's pointer unwritten. ReleaseTexture clears the shared
 * bound-texture cache so Bind never skips a new texture.
 */
#include <algorithm>

#include "engine/graphics/DGraphics.h"
#include "engine/graphics/DGraphicsState.h"
#include "engine/data/ImageRecord.h"

namespace {

// The largest side a texture may have, on every machine.
constexpr uint32_t kMaxTextureSide = 2048;

// 0 and 1 stay; any other side becomes the next 2^n.
uint32_t RoundSide(uint16_t side) {
  // For example, 300 becomes 512, 256 stays 256, and 3 becomes 4.
  if (side <= 1) return side;
  uint32_t rounded = 1;
  while (rounded < side) rounded <<= 1;
  return rounded;
}

// A texture of the rounded sides, or null.
std::unique_ptr<Texture> NewTexture(int width, int height, platform::PixelFormat format) {
  // The side is cut to 16 bits first, so a width of -1 becomes 65535, rounds to 65536, and is
  // refused.
  uint32_t w = RoundSide(static_cast<uint16_t>(width));
  uint32_t h = RoundSide(static_cast<uint16_t>(height));
  // With square textures on, 100 by 300 rounds to 128 by 512 and then becomes 512 by 512.
  if (w != 0 && h != 0 && g_squareTextures) w = h = std::max(w, h);
  if (!g_device || w == 0 || h == 0 || w > kMaxTextureSide || h > kMaxTextureSide) return nullptr;
  return g_device->CreateTexture(w, h, format);
}

// A null out pointer returns false without a box. The pointer is written only on success, and any
// texture it held before is not released.
bool MakeTexture(int width, int height, Texture** texture, platform::PixelFormat format) {
  if (!texture) return false;
  std::unique_ptr<Texture> made = NewTexture(width, height, format);
  if (!made) {
    ShowGraphicsError("テクスチャの生成に失敗");
    return false;
  }
  *texture = made.release();
  return true;
}

}  // namespace

bool CreateTexture(int width, int height, Texture** texture) {
  return MakeTexture(width, height, texture, platform::PixelFormat::A1R5G5B5);
}

// 24 and 32 bits map to A8R8G8B8, 8 and 16 bits to A1R5G5B5; any other depth shows the error box.
bool CreateTextureOfDepth(int width, int height, Texture** texture, uint8_t bitsPerPixel) {
  switch (bitsPerPixel) {
    case 24:
    case 32: return MakeTexture(width, height, texture, platform::PixelFormat::A8R8G8B8);
    case 8:
    case 16: return MakeTexture(width, height, texture, platform::PixelFormat::A1R5G5B5);
    default: ShowGraphicsError("テクスチャの生成に失敗"); return false;
  }
}

// The picture in a 16-bit texture of its own sides (rounded as every
// texture's), every pixel opaque: no colour is keyed out, black included.
bool CreateTextureFromFile(const char* path, Texture** texture) {
  ImageRecord record;
  std::unique_ptr<Texture> made;
  // A failure at any of these steps, or at creating the texture, ends in the same load error.
  if (path && texture && record.LoadBmp(path) && record.MakeOpaque16())
    made = NewTexture(static_cast<int>(record.width), static_cast<int>(record.height),
                      platform::PixelFormat::A1R5G5B5);
  if (!made) {
    ShowGraphicsError("テクスチャのロードに失敗");
    return false;
  }
  int32_t pitch = 0;
  void* texels = made->Lock(&pitch);
  record.CopyToTexels(texels, record.depth, static_cast<int>(made->Width()),
                      static_cast<int>(made->Height()));
  made->Unlock();
  *texture = made.release();
  return true;
}

// A null rect copies the whole source. Into a 32-bit destination, the copied area is then made
// opaque, clipped to the destination: a left of -5 starts at 0.
void CopyTextureRect(Texture* destination, Texture* source, const Rect* rect) {
  if (!g_device || !destination || !source) return;
  platform::PresentRect area{0, 0, static_cast<int32_t>(source->Width()),
                             static_cast<int32_t>(source->Height())};
  if (rect) area = {rect->left, rect->top, rect->right, rect->bottom};
  g_device->CopyRects(source, rect ? &area : nullptr, destination);
  if (destination->Format() != platform::PixelFormat::A8R8G8B8) return;
  // The copied pixels become opaque; rows follow each other with no gap.
  int32_t width = static_cast<int32_t>(destination->Width());
  int32_t height = static_cast<int32_t>(destination->Height());
  int32_t left = 0, top = 0, right = width, bottom = height;
  if (rect) {
    left = std::max(rect->left, 0);
    top = std::max(rect->top, 0);
    right = std::min(rect->right, width);
    bottom = std::min(rect->bottom, height);
  }
  int32_t pitch = 0;
  auto* pixels = static_cast<uint32_t*>(destination->Lock(&pitch));
  for (int32_t y = top; y < bottom; ++y) {
    for (int32_t x = left; x < right; ++x) pixels[y * width + x] |= 0xFF000000u;
  }
  destination->Unlock();
}

// On success, pitch holds the texture's bytes per row.
bool LockTexture(Texture* texture, LockedRect* locked) {
  if (!texture || !locked) return false;
  locked->bits = texture->Lock(&locked->pitch);
  return locked->bits != nullptr;
}

void UnlockTexture(Texture* texture) {
  if (texture) texture->Unlock();
}

// The cache is cleared before deleting, so a new texture that reuses this address is still bound
// by Bind.
void ReleaseTexture(Texture*& texture) {
  if (g_boundTexture == texture) g_boundTexture = nullptr;
  delete texture;
  texture = nullptr;
}

uint32_t TextureWidth(const Texture* texture) { return texture ? texture->Width() : 0; }

uint32_t TextureHeight(const Texture* texture) { return texture ? texture->Height() : 0; }

// A null texture reports A1R5G5B5.
TextureFormat TextureFormatOf(const Texture* texture) {
  if (!texture) return TextureFormat::A1R5G5B5;
  switch (texture->Format()) {
    case platform::PixelFormat::A1R5G5B5: return TextureFormat::A1R5G5B5;
    case platform::PixelFormat::A8R8G8B8: return TextureFormat::A8R8G8B8;
    case platform::PixelFormat::R5G6B5: return TextureFormat::R5G6B5;
  }
  return TextureFormat::A1R5G5B5;
}
