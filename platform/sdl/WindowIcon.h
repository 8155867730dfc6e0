#pragma once
#include <cstdint>
#include <vector>

// The program's own icon ("ICON1"): a small emblem drawn in code, so the game
// ships no picture file for it.
namespace platform {

constexpr int kWindowIconSize = 32;

// kWindowIconSize x kWindowIconSize pixels, ARGB, rows top to bottom.
std::vector<uint32_t> WindowIconPixels();

}  // namespace platform
