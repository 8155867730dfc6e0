/*
 * Keeps one SDL renderer and the toolkit's font atlas texture in file-level state, so
 * InitDialogRenderer must run before RenderDialogDrawData, which draws nothing while no renderer
 * is set. ShutdownDialogRenderer destroys the texture and clears the atlas's texture id. Each
 * frame's draw lists are replayed command by command as clipped, indexed geometry.
 */
#include "platform/DialogRenderer.h"

#include <SDL.h>
#include <imgui.h>

#include <cstddef>

namespace platform {
namespace {

SDL_Renderer* g_renderer = nullptr;
SDL_Texture* g_fontTexture = nullptr;

bool CreateFontTexture() {
  ImGuiIO& io = ImGui::GetIO();
  unsigned char* pixels = nullptr;
  int width = 0;
  int height = 0;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &width, &height);
  // The atlas is R, G, B, A bytes, which SDL names ABGR8888 on a
  // little-endian machine.
  g_fontTexture = SDL_CreateTexture(g_renderer, SDL_PIXELFORMAT_ABGR8888, SDL_TEXTUREACCESS_STATIC,
                                    width, height);
  if (!g_fontTexture) return false;
  // Four bytes per atlas pixel give the row pitch.
  SDL_UpdateTexture(g_fontTexture, nullptr, pixels, width * 4);
  SDL_SetTextureBlendMode(g_fontTexture, SDL_BLENDMODE_BLEND);
  SDL_SetTextureScaleMode(g_fontTexture, SDL_ScaleModeLinear);
  // Each draw command hands this id back through GetTexID, which selects the texture below.
  io.Fonts->SetTexID(static_cast<ImTextureID>(g_fontTexture));
  return true;
}

}  // namespace

bool InitDialogRenderer(SDL_Renderer* renderer) {
  g_renderer = renderer;
  ImGui::GetIO().BackendRendererName = "velmora_sdl_renderer";
  // With this flag the toolkit may emit commands with a nonzero VtxOffset, which the loop below
  // honours.
  ImGui::GetIO().BackendFlags |= ImGuiBackendFlags_RendererHasVtxOffset;
  return CreateFontTexture();
}

void ShutdownDialogRenderer() {
  if (g_fontTexture) SDL_DestroyTexture(g_fontTexture);
  g_fontTexture = nullptr;
  ImGui::GetIO().Fonts->SetTexID(nullptr);
  g_renderer = nullptr;
}

void RenderDialogDrawData(const ImDrawData* drawData) {
  if (!g_renderer || !drawData) return;
  const ImVec2 origin = drawData->DisplayPos;
  for (int list = 0; list < drawData->CmdListsCount; ++list) {
    const ImDrawList* commands = drawData->CmdLists[list];
    const ImDrawVert* vertices = commands->VtxBuffer.Data;
    const ImDrawIdx* indices = commands->IdxBuffer.Data;
    for (const ImDrawCmd& command : commands->CmdBuffer) {
      if (command.UserCallback) {
        command.UserCallback(commands, &command);
        continue;
      }
      // The toolkit's clip is corners (x1, y1, x2, y2) in display space; SDL wants x, y, width,
      // height relative to the window. For example, ClipRect (10, 20, 110, 70) with origin (0, 0)
      // gives x 10, y 20, w 100, h 50.
      SDL_Rect clip{static_cast<int>(command.ClipRect.x - origin.x), static_cast<int>(command.ClipRect.y - origin.y),
                    static_cast<int>(command.ClipRect.z - command.ClipRect.x),
                    static_cast<int>(command.ClipRect.w - command.ClipRect.y)};
      if (clip.w <= 0 || clip.h <= 0) continue;
      SDL_RenderSetClipRect(g_renderer, &clip);
      // Indices count from VtxOffset, so the vertex arrays start there and only the vertices after
      // it are passed.
      const ImDrawVert* first = vertices + command.VtxOffset;
      const char* base = reinterpret_cast<const char*>(first);
      // Vertex colours are packed R, G, B, A bytes, the layout of SDL_Color.
      SDL_RenderGeometryRaw(g_renderer, static_cast<SDL_Texture*>(command.GetTexID()),
                            reinterpret_cast<const float*>(base + offsetof(ImDrawVert, pos)), sizeof(ImDrawVert),
                            reinterpret_cast<const SDL_Color*>(base + offsetof(ImDrawVert, col)), sizeof(ImDrawVert),
                            reinterpret_cast<const float*>(base + offsetof(ImDrawVert, uv)), sizeof(ImDrawVert),
                            commands->VtxBuffer.Size - static_cast<int>(command.VtxOffset),
                            indices + command.IdxOffset, static_cast<int>(command.ElemCount), sizeof(ImDrawIdx));
    }
  }
  // Later drawing on the same renderer must not inherit the last command's clip.
  SDL_RenderSetClipRect(g_renderer, nullptr);
}

}  // namespace platform
