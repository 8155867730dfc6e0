#include "engine/graphics/ScreenSnapshot.h"

ScreenSnapshot* g_screenSnapshot = nullptr;

namespace {

constexpr int kWidth = 640;
constexpr int kHeight = 480;

}  // namespace

ScreenSnapshot::ScreenSnapshot() {
  if (!CreateTextureOfDepth(kWidth, kHeight, &texture, 32)) return;
  LockedRect locked;
  if (LockTexture(texture, &locked)) {
    // Rows are the texture's width apart.
    uint32_t width = TextureWidth(texture);
    auto* pixels = static_cast<uint32_t*>(locked.bits);
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) pixels[y * width + x] = 0xFF000000u;
    }
    UnlockTexture(texture);
  }
  valid = false;
}

ScreenSnapshot::~ScreenSnapshot() { Release(); }

void ScreenSnapshot::Release() {
  if (texture) ReleaseTexture(texture);
}

void ScreenSnapshot::BeginCapture() {
  SetOverlayCallback(PassThroughOverlay);
  valid = false;
}

void ScreenSnapshot::EndCapture() {
  SetOverlayCallback(nullptr);
  valid = true;
}

void ScreenSnapshot::Capture() {
  Rect rect{0, 0, kWidth, kHeight};
  CopyTextureRect(texture, GetRenderTexture(), &rect);
}

void ScreenSnapshot::Draw(const Quad& quad, const Rect& source, Colour colour) {
  if (valid) DrawQuad(quad, source, colour, texture);
}

void PassThroughOverlay(Texture** renderTexture) {
  SetBlendMode(BLEND_ALPHA);
  DrawQuad(Quad::FromCoords(0, 0, kWidth, kHeight), {0, 0, kWidth, kHeight}, 0xFFFFFFFFu,
           *renderTexture);
}
