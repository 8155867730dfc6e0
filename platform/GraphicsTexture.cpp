#include "platform/Graphics.h"

namespace platform {
namespace {

uint32_t Expand5(uint32_t value) { return (value << 3) | (value >> 2); }
uint32_t Expand6(uint32_t value) { return (value << 2) | (value >> 4); }

uint32_t FromA1R5G5B5(uint16_t p) {
  uint32_t alpha = (p & 0x8000) ? 0xFF : 0;
  return (alpha << 24) | (Expand5((p >> 10) & 31) << 16) | (Expand5((p >> 5) & 31) << 8) |
         Expand5(p & 31);
}

uint32_t FromR5G6B5(uint16_t p) {
  return 0xFF000000u | (Expand5(p >> 11) << 16) | (Expand6((p >> 5) & 63) << 8) | Expand5(p & 31);
}

}  // namespace

Texture::Texture(uint32_t width, uint32_t height, PixelFormat format, bool renderTarget)
    : width_(width), height_(height), format_(format), renderTarget_(renderTarget) {
  size_t count = static_cast<size_t>(width) * height;
  argb_.assign(count, format == PixelFormat::R5G6B5 ? 0xFF000000u : 0u);
  if (format != PixelFormat::A8R8G8B8) storage16_.assign(count, 0);
  const auto powerOfTwo = [](uint32_t side) { return (side & (side - 1)) == 0; };
  runsValid_ = !renderTarget_ && powerOfTwo(width_) && powerOfTwo(height_);
  // Every texel starts alike: clear, or opaque black in R5G6B5.
  if (runsValid_) {
    runs_.BuildUniform(width_, height_,
                       format == PixelFormat::R5G6B5 ? raster::RunKind::Opaque : raster::RunKind::Clear);
  }
}

Texture::~Texture() {
  if (device_) device_->ForgetTexture(this);
}

void* Texture::Lock(int32_t* pitch) {
  locked_ = true;
  runsValid_ = false;
  if (format_ == PixelFormat::A8R8G8B8) {
    if (pitch) *pitch = static_cast<int32_t>(width_ * 4);
    return argb_.data();
  }
  if (pitch) *pitch = static_cast<int32_t>(width_ * 2);
  return storage16_.data();
}

void Texture::Unlock() {
  if (!locked_) return;
  locked_ = false;
  RefreshFromStorage();
  RebuildRuns();
}

void Texture::RebuildRuns() {
  const auto powerOfTwo = [](uint32_t side) { return (side & (side - 1)) == 0; };
  runsValid_ = !renderTarget_ && !locked_ && powerOfTwo(width_) && powerOfTwo(height_);
  if (runsValid_) runs_.Build(argb_.data(), width_, height_);
}

void Texture::RefreshFromStorage() {
  if (format_ == PixelFormat::A1R5G5B5) {
    for (size_t i = 0; i < storage16_.size(); ++i) argb_[i] = FromA1R5G5B5(storage16_[i]);
  } else if (format_ == PixelFormat::R5G6B5) {
    for (size_t i = 0; i < storage16_.size(); ++i) argb_[i] = FromR5G6B5(storage16_[i]);
  }
}

}  // namespace platform
