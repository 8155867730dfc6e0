#pragma once
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/TexelStorage.h"
#include "platform/raster/TextureRuns.h"

// The graphics device: a software rasteriser of pre-transformed, textured
// triangles with the rules the game's drawing was made for (pixel centres at
// whole coordinates, top-left fill rule, perspective-correct interpolation by
// rhw, wrap addressing, point and linear filtering, frame-buffer blending,
// alpha test, a 16-bit depth buffer), a 32-bit back buffer that the SDL back
// end shows in the window and the headless one keeps for tests to read.
//
// Fault points: "GraphicsCreate", "GraphicsCaps", "DisplayMode",
// "DeviceCreate" (asked once per creation attempt), "DeviceReset", "Present"
// (the present fails and the device is lost until reset), "DeviceStillLost"
// (a lost device answers Lost instead of NotReset), "BeginScene",
// "TextureCreate", "RenderTargetCreate", "RenderToSurfaceCreate",
// "RenderToSurfaceBegin". Our devices are never lost otherwise.
namespace platform {

struct WindowObject;
class Device;

enum class PixelFormat : uint8_t { A1R5G5B5, A8R8G8B8, R5G6B5 };

struct PresentRect {
  int32_t left = 0;
  int32_t top = 0;
  int32_t right = 0;
  int32_t bottom = 0;
  bool operator==(const PresentRect&) const = default;
};

// One level of texels. Locked rows are exactly the width apart. The
// rasteriser samples a 32-bit copy of 16-bit levels and the clear and opaque
// runs of each row; both are brought up to date when the texels are next
// sampled or copied, not at each unlock, so that a texture loaded and not yet
// drawn (most of a scene's effects) costs no conversion, no runs and no
// memory for its copy.
class Texture {
 public:
  ~Texture();
  Texture(const Texture&) = delete;
  Texture& operator=(const Texture&) = delete;

  uint32_t Width() const { return width_; }
  uint32_t Height() const { return height_; }
  PixelFormat Format() const { return format_; }
  bool IsRenderTarget() const { return renderTarget_; }

  // The level's own pixels in its own format; rows width × bytes apart.
  void* Lock(int32_t* pitch);
  void Unlock();

  // ARGB pixels as drawn and sampled (the render target draws into these).
  const uint32_t* Pixels() const {
    Settle();
    return argb_.data();
  }
  uint32_t* MutablePixels() {
    Settle();
    return argb_.data();
  }

  // Each row's clear and opaque runs; null while locked, for render targets
  // (drawn into at any time) and for sides that are not powers of two.
  const raster::TextureRuns* Runs() const {
    Settle();
    return runsKept_ && !locked_ ? &runs_ : nullptr;
  }
  // After the texels changed other than through a lock.
  void RebuildRuns() { stale_ |= kStaleRuns; }

  // Sets the texels of a rectangle (clipped to the level) of an A8R8G8B8
  // level to one value, as a write through a lock would. The write is made
  // when the texels are next locked, sampled or copied: a texture made ready
  // for a use that may never come costs nothing until it comes.
  void Fill(const PresentRect& rect, uint32_t argb);

 private:
  friend class Device;
  Texture(uint32_t width, uint32_t height, PixelFormat format, bool renderTarget);
  enum : uint8_t { kStaleCopy = 1, kStaleFill = 2, kStaleRuns = 4 };
  void Settle() const {
    if (stale_) const_cast<Texture*>(this)->Refresh();
  }
  // Brings what is stale up to date, as far as a lock allows.
  void Refresh();
  void RefreshFromStorage();

  uint32_t width_;
  uint32_t height_;
  PixelFormat format_;
  bool renderTarget_;
  bool runsKept_;  // power-of-two sides, not a render target
  bool locked_ = false;
  uint8_t stale_ = 0;
  TexelStorage<uint16_t> storage16_;  // 16-bit formats: the lockable level
  TexelStorage<uint32_t> argb_;       // A8R8G8B8: the level itself
  Device* device_ = nullptr;         // forgets its bindings when released
  raster::TextureRuns runs_;
  PresentRect fillRect_;
  uint32_t fillValue_ = 0;
};

// A depth buffer of 16-bit values, 0xFFFF the far end; none when a side is 0.
// Its values are made, and clears of it written, only once a draw tests
// depth: most of the game's scenes draw without, and would otherwise pay for
// megabytes of depth and a frame's worth of clearing each frame.
struct DepthBuffer {
  uint32_t width = 0;
  uint32_t height = 0;
  TexelStorage<uint16_t> values;  // empty: every value is the far end
  bool clearPending = false;      // the clear below is yet to be written
  int32_t clearX0 = 0, clearY0 = 0, clearX1 = 0, clearY1 = 0;
  uint16_t clearValue = 0xFFFF;
  // Outside these boxes every value is `uniform`: a clear to that value
  // writes only what lies inside, and a draw that lands outside them meets
  // that value alone, since a frame's draws that write depth (the fighters)
  // cover small parts of it. Boxes that meet are one; past the last, the
  // nearest take in more. Each box keeps the least and greatest value that
  // may lie in it, so that a draw before or behind all of them can tell.
  static constexpr int kBoxes = 8;
  // The least and greatest of some depth values.
  struct Range {
    uint16_t low = 0, high = 0xFFFF;
  };
  struct Written {
    PresentRect box;
    Range values;
  };
  uint16_t uniform = 0xFFFF;
  Written written[kBoxes];
  int writtenCount = 0;
};

enum class Compare : uint8_t { Never, Less, Equal, LessEqual, Greater, NotEqual, GreaterEqual, Always };

enum class BlendFactor : uint8_t {
  Zero,
  One,
  SrcColour,
  InvSrcColour,
  SrcAlpha,
  InvSrcAlpha,
  DestAlpha,
  InvDestAlpha,
  DestColour,
  InvDestColour,
};

// Stage filters; flat cubic samples as linear.
enum class Filter : uint8_t { None, Point, Linear, FlatCubic };

enum class StageOp : uint8_t { Disable, SelectArg1, SelectArg2, Modulate, Add };
enum class StageArg : uint8_t { Diffuse, Current, Texture };
enum class Cull : uint8_t { None, Clockwise, CounterClockwise };

struct TextureStage {
  StageOp colourOp = StageOp::Disable;
  StageArg colourArg1 = StageArg::Texture;
  StageArg colourArg2 = StageArg::Current;
  StageOp alphaOp = StageOp::Disable;
  StageArg alphaArg1 = StageArg::Texture;
  StageArg alphaArg2 = StageArg::Current;
  Filter filter = Filter::Point;
};

constexpr int kStageCount = 2;
constexpr int kShaderConstantCount = 8;

class PixelShader;

// Everything that decides how a triangle's pixels are drawn. A fresh device
// (and a reset one) starts from these values.
struct RenderState {
  bool alphaBlend = false;
  BlendFactor srcBlend = BlendFactor::One;
  BlendFactor dstBlend = BlendFactor::Zero;
  bool alphaTest = false;
  Compare alphaFunc = Compare::Always;
  uint8_t alphaRef = 0;
  bool depthEnable = true;
  bool depthWrite = true;
  Compare depthFunc = Compare::LessEqual;
  Cull cull = Cull::CounterClockwise;
  TextureStage stages[kStageCount] = {
      {StageOp::Modulate, StageArg::Texture, StageArg::Current, StageOp::SelectArg1,
       StageArg::Texture, StageArg::Current, Filter::Point},
      {},
  };
  const Texture* textures[kStageCount] = {nullptr, nullptr};
  const PixelShader* shader = nullptr;
  float shaderConstants[kShaderConstantCount][4] = {};
};

// The pre-transformed vertex: position in pixels, depth 0..1, reciprocal w,
// ARGB colour, texture coordinates (28 bytes as laid out by the caller).
struct Vertex {
  float x, y, z, rhw;
  uint32_t diffuse;
  float u, v;
};
static_assert(sizeof(Vertex) == 28, "Vertex is 28 bytes");

enum class Primitive : uint8_t { TriangleList, TriangleStrip, TriangleFan, LineList, LineStrip };

struct Viewport {
  int32_t x = 0;
  int32_t y = 0;
  int32_t width = 0;
  int32_t height = 0;
  float minZ = 0.0f;
  float maxZ = 1.0f;
};

struct PresentParams {
  uint32_t backBufferWidth = 0;
  uint32_t backBufferHeight = 0;
  // Kept for the record: the frame itself is always 32-bit.
  PixelFormat backBufferFormat = PixelFormat::A8R8G8B8;
  bool windowed = true;
  WindowObject* window = nullptr;
};

struct Caps {
  uint32_t maxTextureWidth = 0;
  uint32_t maxTextureHeight = 0;
  uint32_t maxTextureAspectRatio = 0;
  uint32_t pixelShaderMajor = 0;
  uint32_t pixelShaderMinor = 0;
};

struct DisplayMode {
  uint32_t width = 0;
  uint32_t height = 0;
  PixelFormat format = PixelFormat::A8R8G8B8;
};

enum class DeviceStatus { Ready, Lost, NotReset };
enum class DeviceKind { HardwareVertices, SoftwareVertices, Reference };

// Clear flags.
enum : uint32_t { kClearTarget = 1, kClearDepth = 2 };

// While set, draws are checked and accepted as usual but write no pixel: for
// long runs that check only the battle's logic, which never reads the frame.
void SetPixelsSkipped(bool skipped);

// The graphics object: capabilities, the desktop mode and device creation.
class Graphics {
 public:
  static std::unique_ptr<Graphics> Create();
  bool GetCaps(Caps* caps) const;
  bool GetDisplayMode(DisplayMode* mode) const;
  std::unique_ptr<Device> CreateDevice(DeviceKind kind, const PresentParams& params);

 private:
  Graphics() = default;
};

class Presenter;

class Device {
 public:
  ~Device();
  Device(const Device&) = delete;
  Device& operator=(const Device&) = delete;

  // A lost device refuses to reset until it reports NotReset.
  bool Reset(const PresentParams& params);
  DeviceStatus TestCooperativeLevel() const;

  // Shows the back buffer in the window (headless: keeps it for reading): a
  // source part of it into a destination part of the frame's place in the
  // window (nulls: the whole of both). Never waits for the display.
  bool Present(const PresentRect* source, const PresentRect* destination,
               WindowObject* overrideWindow);

  bool BeginScene();
  void EndScene();
  bool InScene() const { return inScene_; }

  std::unique_ptr<Texture> CreateTexture(uint32_t width, uint32_t height, PixelFormat format);
  std::unique_ptr<Texture> CreateRenderTarget(uint32_t width, uint32_t height);
  // Copies a rectangle of the source's level into the same place of the
  // destination's level; both 32-bit. Null rectangle: the whole level.
  bool CopyRects(const Texture* source, const PresentRect* rect, Texture* destination);

  // Draws into a texture with its own depth buffer instead of the back buffer;
  // null returns to the back buffer and its depth buffer.
  void SetRenderTarget(Texture* target, DepthBuffer* depth);
  void SetViewport(const Viewport& viewport);
  const Viewport& GetViewport() const { return viewport_; }
  // Clears the viewport's part of the target and depth buffer.
  void Clear(uint32_t flags, uint32_t argb, float z);

  RenderState& State() { return state_; }
  const RenderState& State() const { return state_; }
  void SetTexture(int stage, const Texture* texture);
  std::unique_ptr<PixelShader> CreatePixelShader(const char* source);

  // Draws from the caller's memory; false outside a scene or for a bad count.
  bool DrawPrimitiveUP(Primitive type, int primitiveCount, const void* vertices, int stride);

  // The frame as drawn: ARGB, rows the back buffer's width apart.
  const uint32_t* BackBuffer() const {
    WriteWaitingClear();
    return backBuffer_.data();
  }
  uint32_t BackBufferWidth() const { return params_.backBufferWidth; }
  uint32_t BackBufferHeight() const { return params_.backBufferHeight; }
  const PresentParams& Params() const { return params_; }

 private:
  friend class Graphics;
  friend class Texture;
  explicit Device(const PresentParams& params);
  void Allocate();
  void ForgetTexture(const Texture* texture);
  void WriteWaitingClear() const;

  // A clear of the back buffer waits for the next draw into it or look at
  // it: a draw that hides all of it (a stage's opaque backdrop) makes writing
  // it needless.
  struct WaitingClear {
    bool pending = false;
    PresentRect area;
    uint32_t colour = 0;
  };

  PresentParams params_;
  bool lost_ = false;
  bool inScene_ = false;
  RenderState state_;
  Viewport viewport_;
  mutable TexelStorage<uint32_t> backBuffer_;
  mutable WaitingClear backClear_;
  DepthBuffer backDepth_;
  Texture* target_ = nullptr;
  DepthBuffer* targetDepth_ = nullptr;
  std::vector<Texture*> textures_;  // live textures, to unbind them on release
  std::vector<Vertex> vertices_;    // the draw's vertices, copied from the caller
  std::unique_ptr<Presenter> presenter_;
};

// Draws whole frames into a texture: a depth buffer of its own and a scene of
// its own on the device.
class RenderToSurface {
 public:
  static std::unique_ptr<RenderToSurface> Create(Device* device, uint32_t width, uint32_t height);
  bool BeginScene(Texture* target, const Viewport& viewport);
  void EndScene();

 private:
  RenderToSurface(Device* device, uint32_t width, uint32_t height);
  Device* device_;
  DepthBuffer depth_;
  bool inScene_ = false;
};

}  // namespace platform
