#pragma once

struct SDL_Renderer;
struct ImDrawData;

namespace platform {

// Draws the dialog toolkit's frames with SDL's renderer: the font atlas as one
// texture, every draw command as clipped, indexed geometry.
bool InitDialogRenderer(SDL_Renderer* renderer);
void ShutdownDialogRenderer();
void RenderDialogDrawData(const ImDrawData* drawData);

}  // namespace platform
