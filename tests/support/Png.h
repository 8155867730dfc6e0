#pragma once
#include <cstdint>
#include <string>
#include <vector>

namespace testsupport {

// A PNG file (8-bit RGBA, zlib stored blocks) of ARGB pixels, rows `width`
// apart, for a person to look at a frame a test drew.
std::vector<uint8_t> EncodePng(const uint32_t* argb, int width, int height);
bool SavePng(const std::string& nativePath, const uint32_t* argb, int width, int height);

// Saves the back buffer as it is now, opaque, as the window shows it.
bool SaveFramePng(const std::string& nativePath);

}  // namespace testsupport
