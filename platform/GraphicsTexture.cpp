#include "platform/Graphics.h"

#include <algorithm>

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
    : width_(width),
      height_(height),
      format_(format),
      renderTarget_(renderTarget),
      runsKept_(!renderTarget && (width & (width - 1)) == 0 && (height & (height - 1)) == 0),
      storage16_(format == PixelFormat::A8R8G8B8 ? 0 : static_cast<size_t>(width) * height),
      argb_(static_cast<size_t>(width) * height) {
  // Zero bits are clear black in A1R5G5B5 and A8R8G8B8 and come for free;
  // R5G6B5 has no alpha, so its copy is opaque black from the start.
  if (format == PixelFormat::R5G6B5) std::fill(argb_.data(), argb_.data() + argb_.size(), 0xFF000000u);
  // Every texel starts alike: clear, or opaque black in R5G6B5.
  if (runsKept_) {
    runs_.BuildUniform(width_, height_,
                       format == PixelFormat::R5G6B5 ? raster::RunKind::Opaque : raster::RunKind::Clear);
  }
}

Texture::~Texture() {
  if (device_) device_->ForgetTexture(this);
}

void* Texture::Lock(int32_t* pitch) {
  Settle();
  locked_ = true;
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
  stale_ |= (format_ == PixelFormat::A8R8G8B8 ? 0 : kStaleCopy) | kStaleRuns;
}

void Texture::Fill(const PresentRect& rect, uint32_t argb) {
  if (format_ != PixelFormat::A8R8G8B8) return;
  Settle();
  fillRect_ = {std::clamp<int32_t>(rect.left, 0, static_cast<int32_t>(width_)),
               std::clamp<int32_t>(rect.top, 0, static_cast<int32_t>(height_)),
               std::clamp<int32_t>(rect.right, 0, static_cast<int32_t>(width_)),
               std::clamp<int32_t>(rect.bottom, 0, static_cast<int32_t>(height_))};
  fillValue_ = argb;
  if (fillRect_.left < fillRect_.right && fillRect_.top < fillRect_.bottom) stale_ |= kStaleFill | kStaleRuns;
  // A locked level's texels are the caller's to read at any moment.
  if (locked_) Settle();
}

void Texture::Refresh() {
  // The copy of a locked 16-bit level is the one from before the lock.
  if ((stale_ & kStaleCopy) && !locked_) {
    stale_ &= ~kStaleCopy;
    RefreshFromStorage();
  }
  if (stale_ & kStaleFill) {
    stale_ &= ~kStaleFill;
    for (int32_t y = fillRect_.top; y < fillRect_.bottom; ++y) {
      uint32_t* row = argb_.data() + static_cast<size_t>(y) * width_;
      std::fill(row + fillRect_.left, row + fillRect_.right, fillValue_);
    }
  }
  if ((stale_ & kStaleRuns) && !locked_) {
    stale_ &= ~kStaleRuns;
    if (runsKept_) runs_.Build(argb_.data(), width_, height_);
  }
}

void Texture::RefreshFromStorage() {
  if (format_ == PixelFormat::A1R5G5B5) {
    for (size_t i = 0; i < storage16_.size(); ++i) argb_[i] = FromA1R5G5B5(storage16_[i]);
  } else if (format_ == PixelFormat::R5G6B5) {
    for (size_t i = 0; i < storage16_.size(); ++i) argb_[i] = FromR5G6B5(storage16_[i]);
  }
}

}  // namespace platform
