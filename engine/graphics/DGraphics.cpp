/*
 * Creates and keeps the one graphics device, with its settings held in file-scope globals that the
 * other graphics files share through DGraphicsState.h. DirectGraphicsInit creates the graphics
 * object and then the device, each only once; a later call only resets the clear colour. A frame
 * runs BeginFrame, the drawing calls, EndFrame, then PresentFrame. While an overlay callback is
 * installed, the frame is drawn into the 1024-square render texture, and EndFrame passes that
 * texture to the callback inside a second scene on the back buffer. A lost device is found while
 * presenting and rebuilt by RestoreDevice; ChangeScreenMode uses the same reset.
 */
#include "engine/graphics/DGraphics.h"

#include <cstdio>

#include "engine/graphics/DGraphicsState.h"
#include "engine/Log.h"
#include "platform/MessageBox.h"
#include "platform/Window.h"

// Kept across device resets and released only by ReleaseAll, after the device it created.
std::unique_ptr<platform::Graphics> g_direct3d;
std::unique_ptr<platform::Device> g_device;
platform::WindowObject* g_graphicsWindow = nullptr;
uint16_t g_screenWidth = 0;
uint16_t g_screenHeight = 0;
platform::DisplayMode g_desktopMode;
platform::PresentParams g_presentParams;
// 1 when windowed, 0 when full screen; set to 1 when the device is made, and changed afterwards
// only by ChangeScreenMode.
int g_windowed = 1;
bool g_fullScreen16Bit = false;
bool g_squareTextures = false;
bool g_pixelShaderSupported = false;
std::unique_ptr<platform::PixelShader> g_grayscaleShader;
bool g_grayscaleOn = false;
// Owned here as a raw pointer; only ReleaseRenderTexture deletes it, and that also clears the
// bound-texture cache.
Texture* g_renderTexture = nullptr;
std::unique_ptr<platform::RenderToSurface> g_renderToSurface;
// -1 while a scene is open on the back buffer, 0 while it is open on the render texture; EndFrame
// reads it to know which scene to close.
int8_t g_renderTarget = -1;
OverlayCallback g_overlayCallback = nullptr;
Colour g_clearColour = 0xFF000000u;
platform::Viewport g_viewport;
// Both rectangles start as the whole screen and are used only when presenting in a window.
platform::PresentRect g_presentSourceRect;
platform::PresentRect g_presentDestRect;

namespace {

// Number of live DGraphics objects; the last one destroyed releases the whole layer.
int g_holderCount = 0;

// Side length in pixels of both the render texture and the render-to-surface object, so the two
// always match.
constexpr uint32_t kRenderTextureSide = 1024;

// The grey-scale stage: vertex colour times texture colour, its red, green and
// blue weighted into one grey, alpha the product of the two alphas.
constexpr const char kGrayscaleShader[] =
    "ps.1.0 \n"
    "\n"
    "tex     t0                                ; ステージ０のテクスチャの色 \n"
    "mul     r1,         v0,         t0        ; r1 = 頂点色 * テクスチャ色 \n"
    "dp3     r0,         r1,         c[0]      ; ピクセル色 = r1 * 定数 \n"
    "mul     r0.a,       v0.a,       t0.a      ; r1 = 頂点色 * テクスチャ色 \n";

// Loaded into shader constant 0, which the dp3 step reads as the grey weights.
constexpr float kGrayscaleWeights[4] = {0.3f, 0.59f, 0.11f, 1.0f};

// Only the major version is checked, so any 1.x or later version passes.
bool PixelShaderVersionAtLeast10(const platform::Caps& caps) {
  return caps.pixelShaderMajor >= 1;
}

// Each line is cut to 95 characters by snprintf before it is logged.
void LogCaps(const platform::Caps& caps) {
  char line[96];
  std::snprintf(line, sizeof(line), "max width - height :: %d - %d \r\n",
                static_cast<int>(caps.maxTextureWidth), static_cast<int>(caps.maxTextureHeight));
  WriteLog(line);
  std::snprintf(line, sizeof(line), "max aspect ratio :: %d \r\n",
                static_cast<int>(caps.maxTextureAspectRatio));
  WriteLog(line);
}

platform::PresentRect ScreenRect() {
  return {0, 0, static_cast<int32_t>(g_screenWidth), static_cast<int32_t>(g_screenHeight)};
}

// Objects made from the device go first, then the device, then the graphics object that made it.
// The cached state is cleared so a later init starts from nothing.
void ReleaseAll() {
  ReleaseRenderTexture();
  g_renderToSurface.reset();
  g_grayscaleShader.reset();
  g_grayscaleOn = false;
  g_boundTexture = nullptr;
  g_overlayCallback = nullptr;
  g_renderTarget = -1;
  g_device.reset();
  g_direct3d.reset();
}

}  // namespace

// Only counts holders; the device is made by DirectGraphicsInit, not here.
DGraphics::DGraphics() { ++g_holderCount; }

// The count must reach exactly zero, so the layer is released only once, by the last holder.
DGraphics::~DGraphics() {
  if (--g_holderCount == 0) ReleaseAll();
}

// A null text shows an empty message rather than passing null on.
void ShowGraphicsError(const char* text) {
  platform::ShowMessageBox("DGraphics-Error", text ? text : "");
}

// The device's object is handed over to the raw global; on failure the global becomes null.
// Callers release any earlier texture first, as RestoreDevice does.
bool CreateRenderTexture() {
  auto texture = g_device->CreateRenderTarget(kRenderTextureSide, kRenderTextureSide);
  g_renderTexture = texture.release();
  return g_renderTexture != nullptr;
}

bool CreateRenderToSurface() {
  g_renderToSurface =
      platform::RenderToSurface::Create(g_device.get(), kRenderTextureSide, kRenderTextureSide);
  return g_renderToSurface != nullptr;
}

void ReleaseRenderTexture() {
  if (g_boundTexture == g_renderTexture) g_boundTexture = nullptr;
  delete g_renderTexture;
  g_renderTexture = nullptr;
}

// Width and height are cut to 16 bits. The device is always created windowed in the desktop
// format; a full-screen request is handled afterwards by toggling, which resets the device.
bool DirectGraphicsInit(platform::WindowObject* window, int width, int height, bool windowed,
                        bool squareTextures, bool fullScreen16Bit) {
  if (!g_direct3d) {
    g_direct3d = platform::Graphics::Create();
    if (!g_direct3d) {
      ShowGraphicsError("D3Dオブジェクトの作成に失敗");
      return false;
    }
    platform::Caps caps;
    if (!g_direct3d->GetCaps(&caps)) {
      ShowGraphicsError("デバイス情報の取得に失敗");
      return false;
    }
    LogCaps(caps);
    if (!g_direct3d->GetDisplayMode(&g_desktopMode)) {
      ShowGraphicsError("ディスプレイモードの取得に失敗");
      return false;
    }
  }
  if (!g_device) {
    g_graphicsWindow = window;
    g_windowed = 1;
    g_screenWidth = static_cast<uint16_t>(width);
    g_screenHeight = static_cast<uint16_t>(height);
    g_presentParams = platform::PresentParams();
    g_presentParams.backBufferWidth = g_screenWidth;
    g_presentParams.backBufferHeight = g_screenHeight;
    g_presentParams.backBufferFormat = g_desktopMode.format;
    g_presentParams.windowed = true;
    g_presentParams.window = window;

    platform::Caps caps;
    // Support is checked on its own caps query, so a failed query only turns shaders off and does
    // not stop init.
    g_pixelShaderSupported = g_direct3d->GetCaps(&caps) && PixelShaderVersionAtLeast10(caps);
    WriteLog(g_pixelShaderSupported ? "PixelShader Enable\r\n" : "PixelShader Disable\r\n");

    // The kinds are tried in this order and the first that succeeds is kept; a box is shown only
    // if all three fail.
    constexpr platform::DeviceKind kKinds[] = {platform::DeviceKind::HardwareVertices,
                                               platform::DeviceKind::SoftwareVertices,
                                               platform::DeviceKind::Reference};
    for (platform::DeviceKind kind : kKinds) {
      g_device = g_direct3d->CreateDevice(kind, g_presentParams);
      if (g_device) break;
    }
    if (!g_device) {
      ShowGraphicsError("D3Dデバイスの作成に失敗");
      return false;
    }
    // These failures do not stop init: without them, render-texture frames return false from
    // BeginFrameOnTarget and are skipped.
    if (!CreateRenderTexture()) ShowGraphicsError("バックバッファの作成に失敗0");
    if (!CreateRenderToSurface()) ShowGraphicsError("バックバッファの作成に失敗1");
    g_overlayCallback = nullptr;

    g_presentSourceRect = ScreenRect();
    g_presentDestRect = ScreenRect();
    g_viewport = platform::Viewport();
    g_viewport.width = g_screenWidth;
    g_viewport.height = g_screenHeight;
    g_squareTextures = squareTextures;
    g_fullScreen16Bit = fullScreen16Bit;

    // ChangeScreenMode ignores calls while an overlay is installed; the callback was cleared just
    // above, so the switch goes ahead here.
    if (!windowed) ChangeScreenMode();
    SetDefaultRenderStates();
  }
  // Runs on every call, so calling init again resets the clear colour to opaque black.
  SetClearColour(0, 0, 0);
  return true;
}

// With alphaRef 1 and GreaterEqual, only pixels of alpha 0 are rejected. Stage 0 multiplies the
// texture colour by the vertex colour. Culling is off, so a quad with its corners in either
// winding is drawn.
void SetDefaultRenderStates() {
  if (!g_device) return;
  platform::RenderState& state = g_device->State();
  state.alphaBlend = true;
  state.alphaTest = true;
  state.alphaRef = 1;
  state.alphaFunc = platform::Compare::GreaterEqual;
  SetBlendMode(BLEND_ALPHA);
  SetDepthMode(DEPTH_OFF);
  SetTextureFilter(FILTER_POINT);
  platform::TextureStage& stage = state.stages[0];
  stage.alphaOp = platform::StageOp::Modulate;
  stage.colourArg1 = platform::StageArg::Texture;
  stage.colourArg2 = platform::StageArg::Diffuse;
  stage.alphaArg1 = platform::StageArg::Texture;
  stage.alphaArg2 = platform::StageArg::Current;
  state.cull = platform::Cull::None;
  if (g_pixelShaderSupported) {
    // A new shader at every call; the old one goes once it is off the device.
    std::unique_ptr<platform::PixelShader> shader = g_device->CreatePixelShader(kGrayscaleShader);
    for (int i = 0; i < 4; ++i) state.shaderConstants[0][i] = kGrayscaleWeights[i];
    // Steps are ordered so the device never keeps a pointer to a shader that is about to be freed:
    // grey-scale is switched off, any remaining device reference to the old shader is cleared, and
    // only then is the old shader replaced.
    SetGrayscale(-1);
    if (state.shader == g_grayscaleShader.get()) state.shader = nullptr;
    g_grayscaleShader = std::move(shader);
  }
}

// The render texture and render-to-surface are released before the reset and made again after it.
// If the reset fails, they stay null and render-texture frames are skipped until a later restore
// succeeds.
void RestoreDevice() {
  if (!g_device) return;
  ReleaseRenderTexture();
  g_renderToSurface.reset();
  if (!g_device->Reset(g_presentParams)) {
    ShowGraphicsError("デバイスの復元に失敗");
    return;
  }
  // The reset device has nothing bound, so the next draw must bind again.
  g_boundTexture = nullptr;
  SetDefaultRenderStates();
  CreateRenderTexture();
  CreateRenderToSurface();
}

// Switches between windowed and full screen; it does nothing while an overlay callback is
// installed.
void ChangeScreenMode() {
  if (g_overlayCallback) return;
  // The same window covers the desktop at its own resolution and the frame
  // is scaled into it; back in a window the client area is 640 by 480 again,
  // centred.
  if (g_windowed) {
    g_windowed = 0;
    platform::ShowCursor(false);
    g_presentParams.backBufferFormat =
        g_fullScreen16Bit ? platform::PixelFormat::R5G6B5 : platform::PixelFormat::A8R8G8B8;
    g_presentParams.windowed = false;
    // The device is reset in the new format before the window is resized to match it.
    RestoreDevice();
    platform::SetWindowFullScreen(g_graphicsWindow, true);
  } else {
    g_windowed = 1;
    platform::ShowCursor(true);
    g_presentParams.backBufferFormat = g_desktopMode.format;
    g_presentParams.windowed = true;
    RestoreDevice();
    platform::SetWindowFullScreen(g_graphicsWindow, false);
  }
}

bool IsWindowed() { return g_windowed != 0; }

// Packs opaque ARGB; for example (255, 128, 0) gives 0xFFFF8000.
void SetClearColour(uint8_t red, uint8_t green, uint8_t blue) {
  g_clearColour = 0xFF000000u + red * 65536u + green * 256u + blue;
}

// Any value of 0 or more turns grey-scale on. A negative value turns it off only if it is on.
// Without shader support or a device, the call does nothing.
void SetGrayscale(int8_t on) {
  if (!g_pixelShaderSupported || !g_device) return;
  if (on >= 0) {
    g_device->State().shader = g_grayscaleShader.get();
    g_grayscaleOn = true;
  } else if (g_grayscaleOn) {
    g_device->State().shader = nullptr;
    g_grayscaleOn = false;
  }
}

// Frames go to the render texture exactly when an overlay callback is installed.
bool BeginFrame() { return BeginFrameOnTarget(g_overlayCallback ? 0 : -1); }

// Targets of 1 or more are refused. Any negative target opens the scene on the back buffer.
bool BeginFrameOnTarget(int8_t target) {
  if (target >= 1) return false;
  if (!g_device) return false;
  if (target == 0) {
    g_renderTarget = 0;
    // Without a render texture the frame is skipped.
    if (!g_renderTexture || !g_renderToSurface) return false;
    if (!g_renderToSurface->BeginScene(g_renderTexture, g_viewport)) {
      ShowGraphicsError("レンダリング初期化失敗");
      return false;
    }
    g_device->Clear(platform::kClearTarget | platform::kClearDepth, g_clearColour & 0x0FFFFFFFu,
                    1.0f);
    return true;
  }
  if (!g_device->BeginScene()) return false;
  g_renderTarget = -1;
  g_device->Clear(platform::kClearTarget | platform::kClearDepth, g_clearColour & 0x0FFFFFFFu,
                  1.0f);
  return true;
}

// Closes the scene that BeginFrameOnTarget opened. For a render-texture frame, it then draws the
// overlay in a second scene on the back buffer, cleared with the full clear colour. PresentFrame
// must still be called afterwards.
void EndFrame() {
  if (!g_device) return;
  if (g_renderTarget >= 0) {
    if (g_renderToSurface) g_renderToSurface->EndScene();
    g_renderTarget = -1;
    if (g_overlayCallback && g_renderTexture) {
      // If the back-buffer scene cannot begin, nothing of this frame reaches the screen.
      if (!g_device->BeginScene()) return;
      g_device->Clear(platform::kClearTarget | platform::kClearDepth, g_clearColour, 1.0f);
      // The callback gets the address of the global pointer, not a copy of the pointer.
      g_overlayCallback(&g_renderTexture);
      g_device->EndScene();
    }
    return;
  }
  g_device->EndScene();
}

void SetOverlayCallback(OverlayCallback callback) { g_overlayCallback = callback; }

Texture* GetRenderTexture() { return g_renderTexture; }

// Index 0 is the only render texture; any other index gives null.
Texture* GetRenderTextureAt(int8_t index) { return index == 0 ? g_renderTexture : nullptr; }

namespace {

// In a window, the source and destination rectangles are used; in full screen, the whole back
// buffer is presented. After a failed present, only the NotReset status leads to a restore; other
// failures are left for later frames.
void PresentInto(platform::WindowObject* window) {
  if (!g_device) return;
  bool presented = g_windowed ? g_device->Present(&g_presentSourceRect, &g_presentDestRect, window)
                              : g_device->Present(nullptr, nullptr, window);
  if (presented) return;
  // A lost device is restored once it can be reset; until then frames run
  // without being shown.
  if (g_device->TestCooperativeLevel() == platform::DeviceStatus::NotReset) RestoreDevice();
}

}  // namespace

void PresentFrame() { PresentInto(nullptr); }

void PresentFrameTo(platform::WindowObject* window) { PresentInto(window); }

// The fields are copied in the order left, top, right, bottom.
void SetPresentSourceRect(const Rect& rect) {
  g_presentSourceRect = {rect.left, rect.top, rect.right, rect.bottom};
}

void SetPresentDestRect(const Rect& rect) {
  g_presentDestRect = {rect.left, rect.top, rect.right, rect.bottom};
}

// Used only by render-texture scenes, which pass it to BeginScene; back-buffer scenes ignore it.
void SetRenderViewport(int x, int y, int width, int height) {
  g_viewport.x = x;
  g_viewport.y = y;
  g_viewport.width = width;
  g_viewport.height = height;
}

// Returns null, or 0 for the width and height, when no device exists.
const uint32_t* BackBufferPixels() { return g_device ? g_device->BackBuffer() : nullptr; }

int BackBufferWidth() { return g_device ? static_cast<int>(g_device->BackBufferWidth()) : 0; }

int BackBufferHeight() { return g_device ? static_cast<int>(g_device->BackBufferHeight()) : 0; }
