#include <SDL.h>

#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/Faults.h"
#include "platform/Graphics.h"
#include "platform/GraphicsPresenter.h"
#include "platform/Platform.h"
#include "platform/Window.h"
#include "platform/raster/PixelShader.h"
#include "platform/raster/Raster.h"

namespace platform {
namespace {

// The largest texture side a device takes; the game asks for at most 2048.
constexpr uint32_t kMaxTextureSide = 4096;

bool g_pixelsSkipped = false;

// For timing the start-up from outside: with VELMORA_PRESENT_FD naming an
// open descriptor, the first frame shown writes there the monotonic clock's
// reading in nanoseconds, once the display has taken it. Nothing else reads
// it and the game's own output stays as it is.
void ReportFirstPresent() {
  static bool reported = false;
  if (reported) return;
  reported = true;
  const char* descriptor = std::getenv("VELMORA_PRESENT_FD");
  if (!descriptor || !*descriptor) return;
  char* end = nullptr;
  const long fd = std::strtol(descriptor, &end, 10);
  if (*end != '\0' || fd < 0 || fd > 65535) return;
  timespec now{};
  clock_gettime(CLOCK_MONOTONIC, &now);
  char line[48];
  const int length = std::snprintf(line, sizeof(line), "%lld\n",
                                   static_cast<long long>(now.tv_sec) * 1000000000LL + now.tv_nsec);
  if (length <= 0) return;
  [[maybe_unused]] const ssize_t written = write(static_cast<int>(fd), line, static_cast<size_t>(length));
}

}  // namespace

void SetPixelsSkipped(bool skipped) { g_pixelsSkipped = skipped; }

std::unique_ptr<Graphics> Graphics::Create() {
  if (FaultTriggered("GraphicsCreate")) return nullptr;
  return std::unique_ptr<Graphics>(new Graphics());
}

// Fixed capabilities, the same on every machine, so the log reads the same.
bool Graphics::GetCaps(Caps* caps) const {
  if (FaultTriggered("GraphicsCaps")) return false;
  caps->maxTextureWidth = 2048;
  caps->maxTextureHeight = 2048;
  caps->maxTextureAspectRatio = 2048;
  caps->pixelShaderMajor = 1;
  caps->pixelShaderMinor = 0;
  return true;
}

bool Graphics::GetDisplayMode(DisplayMode* mode) const {
  if (FaultTriggered("DisplayMode")) return false;
  mode->width = 640;
  mode->height = 480;
  mode->format = PixelFormat::A8R8G8B8;
  SDL_DisplayMode desktop;
  if (CurrentBackend() == Backend::Sdl && SDL_GetDesktopDisplayMode(0, &desktop) == 0) {
    mode->width = static_cast<uint32_t>(desktop.w);
    mode->height = static_cast<uint32_t>(desktop.h);
  }
  return true;
}

std::unique_ptr<Device> Graphics::CreateDevice(DeviceKind, const PresentParams& params) {
  if (FaultTriggered("DeviceCreate")) return nullptr;
  if (params.backBufferWidth == 0 || params.backBufferHeight == 0 ||
      params.backBufferWidth > kMaxTextureSide || params.backBufferHeight > kMaxTextureSide) {
    return nullptr;
  }
  return std::unique_ptr<Device>(new Device(params));
}

Device::Device(const PresentParams& params) : params_(params) { Allocate(); }

Device::~Device() {
  for (Texture* texture : textures_) texture->device_ = nullptr;
}

void Device::Allocate() {
  size_t count = static_cast<size_t>(params_.backBufferWidth) * params_.backBufferHeight;
  backBuffer_ = TexelStorage<uint32_t>(count, 0xFF000000u);
  backClear_ = WaitingClear();
  backDepth_ = DepthBuffer();
  backDepth_.width = params_.backBufferWidth;
  backDepth_.height = params_.backBufferHeight;
  state_ = RenderState();
  target_ = nullptr;
  targetDepth_ = nullptr;
  viewport_ = Viewport();
  viewport_.width = static_cast<int32_t>(params_.backBufferWidth);
  viewport_.height = static_cast<int32_t>(params_.backBufferHeight);
  inScene_ = false;
}

DeviceStatus Device::TestCooperativeLevel() const {
  if (!lost_) return DeviceStatus::Ready;
  return FaultTriggered("DeviceStillLost") ? DeviceStatus::Lost : DeviceStatus::NotReset;
}

bool Device::Reset(const PresentParams& params) {
  if (lost_ && TestCooperativeLevel() == DeviceStatus::Lost) return false;
  if (FaultTriggered("DeviceReset")) return false;
  if (params.backBufferWidth == 0 || params.backBufferHeight == 0 ||
      params.backBufferWidth > kMaxTextureSide || params.backBufferHeight > kMaxTextureSide) {
    return false;
  }
  params_ = params;
  lost_ = false;
  Allocate();
  return true;
}

bool Device::Present(const PresentRect* source, const PresentRect* destination,
                     WindowObject* overrideWindow) {
  if (lost_) return false;
  if (FaultTriggered("Present")) {
    lost_ = true;
    return false;
  }
  if (CurrentBackend() != Backend::Sdl) {
    ReportFirstPresent();
    return true;
  }
  auto* native = static_cast<SDL_Window*>(NativeWindow(overrideWindow ? overrideWindow : params_.window));
  if (!native) return true;
  if (!presenter_ || presenter_->Window() != native) {
    presenter_.reset();  // one renderer a window
    presenter_ = Presenter::Create(native);
  }
  WriteWaitingClear();
  if (presenter_ && presenter_->Show(backBuffer_.data(), static_cast<int>(params_.backBufferWidth),
                                      static_cast<int>(params_.backBufferHeight), source, destination)) {
    ReportFirstPresent();
  }
  return true;
}

bool Device::BeginScene() {
  if (inScene_ || FaultTriggered("BeginScene")) return false;
  inScene_ = true;
  return true;
}

void Device::EndScene() { inScene_ = false; }

std::unique_ptr<Texture> Device::CreateTexture(uint32_t width, uint32_t height,
                                               PixelFormat format) {
  if (FaultTriggered("TextureCreate")) return nullptr;
  if (width == 0 || height == 0 || width > kMaxTextureSide || height > kMaxTextureSide) {
    return nullptr;
  }
  std::unique_ptr<Texture> texture(new Texture(width, height, format, false));
  texture->device_ = this;
  textures_.push_back(texture.get());
  return texture;
}

std::unique_ptr<Texture> Device::CreateRenderTarget(uint32_t width, uint32_t height) {
  if (FaultTriggered("RenderTargetCreate")) return nullptr;
  if (width == 0 || height == 0 || width > kMaxTextureSide || height > kMaxTextureSide) {
    return nullptr;
  }
  std::unique_ptr<Texture> texture(new Texture(width, height, PixelFormat::A8R8G8B8, true));
  texture->device_ = this;
  textures_.push_back(texture.get());
  return texture;
}

void Device::ForgetTexture(const Texture* texture) {
  textures_.erase(std::remove(textures_.begin(), textures_.end(), texture), textures_.end());
  for (const Texture*& bound : state_.textures) {
    if (bound == texture) bound = nullptr;
  }
  if (target_ == texture) SetRenderTarget(nullptr, nullptr);
}

bool Device::CopyRects(const Texture* source, const PresentRect* rect, Texture* destination) {
  if (!source || !destination || source->Format() != PixelFormat::A8R8G8B8 ||
      destination->Format() != PixelFormat::A8R8G8B8) {
    return false;
  }
  int32_t left = 0, top = 0;
  int32_t right = static_cast<int32_t>(source->Width());
  int32_t bottom = static_cast<int32_t>(source->Height());
  if (rect) {
    left = std::max(rect->left, 0);
    top = std::max(rect->top, 0);
    right = std::min(rect->right, right);
    bottom = std::min(rect->bottom, bottom);
  }
  right = std::min(right, static_cast<int32_t>(destination->Width()));
  bottom = std::min(bottom, static_cast<int32_t>(destination->Height()));
  if (left >= right || top >= bottom) return false;
  const uint32_t* from = source->Pixels();
  uint32_t* to = destination->MutablePixels();
  for (int32_t y = top; y < bottom; ++y) {
    std::memcpy(to + static_cast<size_t>(y) * destination->Width() + left,
                from + static_cast<size_t>(y) * source->Width() + left,
                static_cast<size_t>(right - left) * 4);
  }
  destination->RebuildRuns();
  return true;
}

void Device::SetRenderTarget(Texture* target, DepthBuffer* depth) {
  target_ = target;
  targetDepth_ = target ? depth : nullptr;
  viewport_ = Viewport();
  viewport_.width = static_cast<int32_t>(target ? target->Width() : params_.backBufferWidth);
  viewport_.height = static_cast<int32_t>(target ? target->Height() : params_.backBufferHeight);
}

void Device::SetViewport(const Viewport& viewport) { viewport_ = viewport; }

namespace {

bool HasDepth(const DepthBuffer* depth) { return depth && depth->width > 0 && depth->height > 0; }

// Drawing is clipped to the depth buffer where there is one, made or not;
// its values are there for the raster only once made.
raster::Target MakeTarget(uint32_t* pixels, uint32_t width, uint32_t height, DepthBuffer* depth,
                          const Viewport& viewport) {
  raster::Target target;
  target.pixels = pixels;
  target.width = static_cast<int32_t>(width);
  int64_t right = width, bottom = height;
  if (HasDepth(depth)) {
    target.depth = depth->values.empty() ? nullptr : depth->values.data();
    target.depthWidth = static_cast<int32_t>(depth->width);
    right = std::min<int64_t>(right, depth->width);
    bottom = std::min<int64_t>(bottom, depth->height);
  }
  target.clipX0 = static_cast<int32_t>(std::clamp<int64_t>(viewport.x, 0, right));
  target.clipY0 = static_cast<int32_t>(std::clamp<int64_t>(viewport.y, 0, bottom));
  target.clipX1 = static_cast<int32_t>(
      std::clamp<int64_t>(static_cast<int64_t>(viewport.x) + viewport.width, target.clipX0, right));
  target.clipY1 = static_cast<int32_t>(std::clamp<int64_t>(
      static_cast<int64_t>(viewport.y) + viewport.height, target.clipY0, bottom));
  return target;
}

// Fills columns [x0, x1) of `rows` rows from y0 on. A clear usually covers
// whole rows, which then make one block; a value of one repeated byte is a
// memset.
template <typename T>
void FillRect(T* buffer, int32_t stride, int32_t x0, int32_t x1, int32_t y0, size_t rows, T value) {
  const size_t width = static_cast<size_t>(x1 - x0);
  if (width == 0 || rows == 0) return;
  T* first = buffer + static_cast<size_t>(y0) * stride + x0;
  const bool block = width == static_cast<size_t>(stride);
  const size_t runs = block ? 1 : rows;
  const size_t run = block ? width * rows : width;
  uint8_t byte = static_cast<uint8_t>(value);
  T repeated;
  std::memset(&repeated, byte, sizeof(T));
  for (size_t r = 0; r < runs; ++r) {
    T* start = first + r * static_cast<size_t>(stride);
    if (repeated == value) {
      std::memset(start, byte, run * sizeof(T));
    } else {
      // A few values by hand, then copies of what is filled, doubling: the
      // library's copy runs at the memory's speed, a plain loop does not;
      // the copies come from the start, which stays in the cache.
      size_t done = std::min<size_t>(run, 64);
      std::fill(start, start + done, value);
      while (done < run) {
        size_t chunk = std::min({done, run - done, size_t{4096}});
        std::memcpy(start + done, start, chunk * sizeof(T));
        done += chunk;
      }
    }
  }
}

// Half-open rectangles of pixels: clips, clears, the parts depth was
// written in.
PresentRect ClipOf(const raster::Target& target) {
  return {target.clipX0, target.clipY0, target.clipX1, target.clipY1};
}
bool Empty(const PresentRect& r) { return r.left >= r.right || r.top >= r.bottom; }
bool Meet(const PresentRect& a, const PresentRect& b) {
  return a.left <= b.right && b.left <= a.right && a.top <= b.bottom && b.top <= a.bottom;
}
bool Overlap(const PresentRect& a, const PresentRect& b) {
  return a.left < b.right && b.left < a.right && a.top < b.bottom && b.top < a.bottom;
}
bool Contains(const PresentRect& outer, const PresentRect& inner) {
  return outer.left <= inner.left && outer.top <= inner.top && outer.right >= inner.right &&
         outer.bottom >= inner.bottom;
}
PresentRect Union(const PresentRect& a, const PresentRect& b) {
  return {std::min(a.left, b.left), std::min(a.top, b.top), std::max(a.right, b.right), std::max(a.bottom, b.bottom)};
}
PresentRect Intersection(const PresentRect& a, const PresentRect& b) {
  return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right), std::min(a.bottom, b.bottom)};
}
int64_t Area(const PresentRect& r) { return int64_t{r.right - r.left} * (r.bottom - r.top); }

template <typename T>
void FillRect(T* buffer, int32_t stride, const PresentRect& r, T value) {
  if (!Empty(r)) FillRect(buffer, stride, r.left, r.right, r.top, static_cast<size_t>(r.bottom - r.top), value);
}

using DepthRange = DepthBuffer::Range;

// Both ranges in one.
DepthRange Widened(DepthRange a, DepthRange b) {
  return {std::min(a.low, b.low), std::max(a.high, b.high)};
}

// The depth values a draw may write or test, from its vertices: one value
// where they all lie at one depth, otherwise their range with a value to
// spare each side for rounding along the way; any depth for a depth that is
// not finite.
DepthRange DepthRangeOf(const Vertex* vertices, size_t count) {
  if (count == 0) return {};
  float low = vertices[0].z, high = vertices[0].z;
  for (size_t i = 0; i < count; ++i) {
    if (!std::isfinite(vertices[i].z)) return {};
    low = std::min(low, vertices[i].z);
    high = std::max(high, vertices[i].z);
  }
  const uint32_t near = raster::DepthValue(low), far = raster::DepthValue(high);
  if (low == high) return {static_cast<uint16_t>(near), static_cast<uint16_t>(far)};
  return {static_cast<uint16_t>(near > 0 ? near - 1 : 0), static_cast<uint16_t>(std::min(far + 1, 0xFFFFu))};
}

// Adds a part where depth may differ from its uniform value, holding values
// in `range`.
void MarkDepthWritten(DepthBuffer* depth, PresentRect box, DepthRange range) {
  if (Empty(box)) return;
  DepthBuffer::Written part{box, range};
  const auto take = [&part](const DepthBuffer::Written& other) {
    part.box = Union(part.box, other.box);
    part.values = Widened(part.values, other.values);
  };
  // Boxes the new one meets become part of it, until it meets none.
  for (bool merged = true; merged;) {
    merged = false;
    for (int i = 0; i < depth->writtenCount; ++i) {
      if (!Meet(depth->written[i].box, part.box)) continue;
      take(depth->written[i]);
      depth->written[i] = depth->written[--depth->writtenCount];
      merged = true;
      break;
    }
  }
  if (depth->writtenCount == DepthBuffer::kBoxes) {
    // Full: the box that grows least takes it in.
    int best = 0;
    int64_t growth = INT64_MAX;
    for (int i = 0; i < depth->writtenCount; ++i) {
      const PresentRect& box = depth->written[i].box;
      const int64_t more = Area(Union(box, part.box)) - Area(box);
      if (more < growth) growth = more, best = i;
    }
    take(depth->written[best]);
    depth->written[best] = depth->written[--depth->writtenCount];
  }
  depth->written[depth->writtenCount++] = part;
}

// Makes the depth buffer's values and writes its waiting clear, for a draw
// that tests depth.
void SettleDepth(DepthBuffer* depth) {
  if (!HasDepth(depth)) return;
  if (depth->values.empty()) {
    depth->values = TexelStorage<uint16_t>(size_t{depth->width} * depth->height, 0xFFFF);
    depth->uniform = 0xFFFF;
    depth->writtenCount = 0;
  }
  if (!depth->clearPending) return;
  depth->clearPending = false;
  const PresentRect area{depth->clearX0, depth->clearY0, depth->clearX1, depth->clearY1};
  const int32_t stride = static_cast<int32_t>(depth->width);
  if (depth->clearValue == depth->uniform) {
    // Outside the written boxes the values are this clear's already.
    bool coversAll = true;
    for (int i = 0; i < depth->writtenCount; ++i) {
      DepthBuffer::Written& part = depth->written[i];
      coversAll = coversAll && Contains(area, part.box);
      const PresentRect cleared = Intersection(part.box, area);
      if (Empty(cleared)) continue;
      FillRect(depth->values.data(), stride, cleared, depth->clearValue);
      part.values = Widened(part.values, {depth->clearValue, depth->clearValue});
    }
    if (coversAll) depth->writtenCount = 0;
    return;
  }
  FillRect(depth->values.data(), stride, area, depth->clearValue);
  if (area == PresentRect{0, 0, stride, static_cast<int32_t>(depth->height)}) {
    depth->uniform = depth->clearValue;
    depth->writtenCount = 0;
  } else {
    MarkDepthWritten(depth, area, {depth->clearValue, depth->clearValue});
  }
}

// The pixels a draw may write: its vertices' bounds with a pixel round them
// (lines are drawn a pixel wide), inside the target's clip. Vertices that
// are not finite only belong to triangles and lines that are not drawn.
PresentRect BoxOf(const raster::Target& target, const Vertex* vertices, size_t count) {
  float minX = INFINITY, minY = INFINITY, maxX = -INFINITY, maxY = -INFINITY;
  for (size_t i = 0; i < count; ++i) {
    const Vertex& v = vertices[i];
    if (!std::isfinite(v.x) || !std::isfinite(v.y)) continue;
    minX = std::min(minX, v.x);
    minY = std::min(minY, v.y);
    maxX = std::max(maxX, v.x);
    maxY = std::max(maxY, v.y);
  }
  if (minX > maxX) return {};
  const auto within = [](float value, int32_t low, int32_t high) {
    return static_cast<int32_t>(std::clamp<double>(value, low, high));
  };
  return {within(std::floor(minX) - 1, target.clipX0, target.clipX1),
          within(std::floor(minY) - 1, target.clipY0, target.clipY1),
          within(std::ceil(maxX) + 2, target.clipX0, target.clipX1),
          within(std::ceil(maxY) + 2, target.clipY0, target.clipY1)};
}

// A depth test that no value where the draw lands can fail: the draw's
// values lie before (or behind) the uniform value and every value written
// in the boxes it lands in. (So effects drawn at the fighters' own depth
// pass over them.)
bool DepthPassesAll(const RenderState& s, const DepthBuffer& depth, const PresentRect& box, DepthRange drawn) {
  if (s.depthFunc == Compare::Always) return true;
  DepthRange met{depth.uniform, depth.uniform};
  for (int i = 0; i < depth.writtenCount; ++i) {
    if (Overlap(depth.written[i].box, box)) met = Widened(met, depth.written[i].values);
  }
  switch (s.depthFunc) {
    case Compare::LessEqual: return drawn.high <= met.low;
    case Compare::Less: return drawn.high < met.low;
    case Compare::GreaterEqual: return drawn.low >= met.high;
    case Compare::Greater: return drawn.low > met.high;
    default: return false;
  }
}

// A clear of depth, kept until a draw tests depth. Only the last one waits:
// an earlier one that it does not cover is written first.
void ClearDepthLater(DepthBuffer* depth, const raster::Target& area, uint16_t value) {
  if (!HasDepth(depth) || area.clipX0 >= area.clipX1 || area.clipY0 >= area.clipY1) return;
  const bool covers = Contains(ClipOf(area), {depth->clearX0, depth->clearY0, depth->clearX1, depth->clearY1});
  if (depth->clearPending && !covers) SettleDepth(depth);
  // Values not yet made are all the far end already.
  if (depth->values.empty() && value == 0xFFFF) {
    depth->clearPending = false;
    return;
  }
  depth->clearPending = true;
  depth->clearX0 = area.clipX0;
  depth->clearY0 = area.clipY0;
  depth->clearX1 = area.clipX1;
  depth->clearY1 = area.clipY1;
  depth->clearValue = value;
}

}  // namespace

void Device::Clear(uint32_t flags, uint32_t argb, float z) {
  raster::Target target =
      target_ ? MakeTarget(target_->MutablePixels(), target_->Width(), target_->Height(),
                           targetDepth_, viewport_)
              : MakeTarget(backBuffer_.data(), params_.backBufferWidth, params_.backBufferHeight,
                           &backDepth_, viewport_);
  const size_t rows = static_cast<size_t>(target.clipY1 - target.clipY0);
  if ((flags & kClearTarget) && !target_) {
    // An earlier clear that this one does not cover is written first.
    if (backClear_.pending && !Contains(ClipOf(target), backClear_.area)) WriteWaitingClear();
    if (!Empty(ClipOf(target))) backClear_ = WaitingClear{true, ClipOf(target), argb};
  } else if (flags & kClearTarget) {
    FillRect(target.pixels, target.width, target.clipX0, target.clipX1, target.clipY0, rows, argb);
  }
  if (flags & kClearDepth) {
    ClearDepthLater(target_ ? targetDepth_ : &backDepth_, target, static_cast<uint16_t>(raster::DepthValue(z)));
  }
}

void Device::WriteWaitingClear() const {
  if (!backClear_.pending) return;
  backClear_.pending = false;
  FillRect(backBuffer_.data(), static_cast<int32_t>(params_.backBufferWidth), backClear_.area, backClear_.colour);
}

void Device::SetTexture(int stage, const Texture* texture) {
  if (stage >= 0 && stage < kStageCount) state_.textures[stage] = texture;
}

std::unique_ptr<PixelShader> Device::CreatePixelShader(const char* source) {
  return PixelShader::Assemble(source);
}

bool Device::DrawPrimitiveUP(Primitive type, int primitiveCount, const void* vertices,
                             int stride) {
  if (!inScene_ || primitiveCount <= 0 || !vertices || stride < static_cast<int>(sizeof(Vertex))) {
    return false;
  }
  int64_t count = 0;
  switch (type) {
    case Primitive::TriangleList: count = int64_t{primitiveCount} * 3; break;
    case Primitive::TriangleStrip:
    case Primitive::TriangleFan: count = int64_t{primitiveCount} + 2; break;
    case Primitive::LineList: count = int64_t{primitiveCount} * 2; break;
    case Primitive::LineStrip: count = int64_t{primitiveCount} + 1; break;
  }
  if (g_pixelsSkipped) return true;
  vertices_.resize(static_cast<size_t>(count));
  const auto* bytes = static_cast<const uint8_t*>(vertices);
  for (int64_t i = 0; i < count; ++i) std::memcpy(&vertices_[i], bytes + i * stride, sizeof(Vertex));
  if (state_.depthEnable) SettleDepth(target_ ? targetDepth_ : &backDepth_);
  raster::Target target =
      target_ ? MakeTarget(target_->MutablePixels(), target_->Width(), target_->Height(),
                           targetDepth_, viewport_)
              : MakeTarget(backBuffer_.data(), params_.backBufferWidth, params_.backBufferHeight,
                           &backDepth_, viewport_);
  if (!target_ && backClear_.pending) {
    // Rows the draw hides from one side of the clear to the other need no
    // clear; the rest of it is written now.
    const PresentRect hidden = raster::HiddenByDraw(state_, target, type, vertices_.data(), static_cast<int>(count));
    const PresentRect area = backClear_.area;
    if (!Empty(hidden) && hidden.left <= area.left && hidden.right >= area.right) {
      backClear_.area.bottom = std::clamp(hidden.top, area.top, area.bottom);
      WriteWaitingClear();
      backClear_ = WaitingClear{true, area, backClear_.colour};
      backClear_.area.top = std::clamp(hidden.bottom, area.top, area.bottom);
    }
    WriteWaitingClear();
  }
  // A draw whose depth test passes everywhere it lands and that writes no
  // depth is drawn without the test: the same pixels, without reading depth.
  // (The test is switched off for the draw alone, rather than the whole
  // state copied.)
  struct DepthTestOff {
    RenderState& state;
    bool off;
    ~DepthTestOff() {
      if (off) state.depthEnable = true;
    }
  } untested{state_, false};
  if (state_.depthEnable && target.depth) {
    DepthBuffer* depth = target_ ? targetDepth_ : &backDepth_;
    const PresentRect box = BoxOf(target, vertices_.data(), vertices_.size());
    const DepthRange range = DepthRangeOf(vertices_.data(), vertices_.size());
    if (state_.depthWrite) {
      MarkDepthWritten(depth, box, range);
    } else if (DepthPassesAll(state_, *depth, box, range)) {
      state_.depthEnable = false;
      untested.off = true;
    }
  }
  if (type == Primitive::LineList || type == Primitive::LineStrip) {
    raster::DrawLines(state_, target, type, vertices_.data(), static_cast<int>(count));
  } else {
    raster::DrawTriangles(state_, target, type, vertices_.data(), static_cast<int>(count));
  }
  return true;
}

std::unique_ptr<RenderToSurface> RenderToSurface::Create(Device* device, uint32_t width,
                                                         uint32_t height) {
  if (!device || FaultTriggered("RenderToSurfaceCreate")) return nullptr;
  return std::unique_ptr<RenderToSurface>(new RenderToSurface(device, width, height));
}

RenderToSurface::RenderToSurface(Device* device, uint32_t width, uint32_t height)
    : device_(device) {
  depth_.width = width;
  depth_.height = height;
}

bool RenderToSurface::BeginScene(Texture* target, const Viewport& viewport) {
  if (inScene_ || !target || FaultTriggered("RenderToSurfaceBegin")) return false;
  if (!device_->BeginScene()) return false;
  device_->SetRenderTarget(target, &depth_);
  device_->SetViewport(viewport);
  inScene_ = true;
  return true;
}

void RenderToSurface::EndScene() {
  if (!inScene_) return;
  inScene_ = false;
  device_->EndScene();
  device_->SetRenderTarget(nullptr, nullptr);
}

}  // namespace platform
