#pragma once
#include <cstdint>
#include <memory>

#include "battle/objects/RenderBlock.h"

// The head of every pattern frame and every effect frame: which picture, its
// anchor (picture pixels, y down), how many ticks it shows, and its render
// data. A frame owns its render block alone: frames are moved, never copied,
// so no block is ever shared or freed twice.
struct AnimationFrame {
  int16_t x = 0;
  int16_t y = 0;
  int16_t duration = 0;
  int16_t image = 0;
  std::unique_ptr<RenderBlock> renderBlock;
  // Drawn at twice the size and mirrored by facing, when there is no block.
  uint8_t doubleSize = 1;

  AnimationFrame() = default;
  AnimationFrame(AnimationFrame&&) = default;
  AnimationFrame& operator=(AnimationFrame&&) = default;

  // A zeroed block (made when there is none); the frame is no longer doubled.
  RenderBlock* CreateRenderBlock() {
    doubleSize = 0;
    if (!renderBlock) renderBlock = std::make_unique<RenderBlock>();
    *renderBlock = RenderBlock{};
    return renderBlock.get();
  }
};
