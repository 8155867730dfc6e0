#pragma once
#include <cstdint>
#include <memory>

#include "engine/graphics/DGraphics.h"
#include "platform/Graphics.h"
#include "platform/raster/PixelShader.h"

// The graphics layer's module state, shared by its source files only.
extern std::unique_ptr<platform::Graphics> g_direct3d;
extern std::unique_ptr<platform::Device> g_device;
extern platform::WindowObject* g_graphicsWindow;
extern uint16_t g_screenWidth;
extern uint16_t g_screenHeight;
extern platform::DisplayMode g_desktopMode;
extern platform::PresentParams g_presentParams;
extern int g_windowed;
extern bool g_fullScreen16Bit;
extern bool g_squareTextures;
extern bool g_pixelShaderSupported;
extern std::unique_ptr<platform::PixelShader> g_grayscaleShader;
extern bool g_grayscaleOn;
extern Texture* g_renderTexture;
extern std::unique_ptr<platform::RenderToSurface> g_renderToSurface;
extern int8_t g_renderTarget;
extern OverlayCallback g_overlayCallback;
extern Colour g_clearColour;
extern platform::Viewport g_viewport;
extern platform::PresentRect g_presentSourceRect;
extern platform::PresentRect g_presentDestRect;

extern float g_colourScale;
extern float g_screenScale;
extern float g_screenOffsetX;
extern float g_screenOffsetY;
extern Texture* g_boundTexture;

// The render texture and the object that draws into it, made at start-up and
// again after every reset.
bool CreateRenderTexture();
bool CreateRenderToSurface();
void ReleaseRenderTexture();
