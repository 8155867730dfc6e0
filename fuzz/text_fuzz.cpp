// Feeds each input as a script text to the text renderer: the first bytes
// choose the buffer and the layout, the rest is the text. Whatever the bytes,
// nothing may read past the text or write outside the buffer, which is
// allocated to its exact size so that the sanitizers see any stray access.
#include <cstdint>
#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "FuzzSupport.h"
#include "engine/text/TextRenderer.h"

namespace {

constexpr size_t kHeader = 8;

std::vector<std::vector<uint8_t>> Seeds() {
  const std::string texts[] = {
      "Hello\\nworld",
      "\\cFF0000red\\egrey\\c12",
      std::string("\x82\xA0\x82\xA2\x83\x5C\\", 7),
      std::string(200, 'A'),
      std::string("\x81\x40 \x82", 4),
  };
  std::vector<std::vector<uint8_t>> seeds;
  for (const std::string& text : texts) {
    // 64 by 32 pixels, wrap 80, spacing 0 and 2, 4 bytes, 5 lines, height 16.
    seeds.push_back({64, 32, 80, 0, 2, 4, 5, 16});
    seeds.back().insert(seeds.back().end(), text.begin(), text.end());
  }
  return seeds;
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  fuzzsupport::WriteSeeds(Seeds(), "");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < kHeader) return 0;
  const int width = data[0];
  const int height = data[1];
  const int wrapWidth = static_cast<int8_t>(data[2]) * 8;
  const int charSpacing = static_cast<int8_t>(data[3]) / 4;
  const int lineSpacing = static_cast<int8_t>(data[4]) / 4;
  const uint8_t bytesPerPixel = data[5] % 5;
  const auto maxLines = static_cast<int8_t>(data[6]);
  const int fontHeight = 1 + data[7] % 48;

  const size_t length = size - kHeader;
  auto text = std::make_unique<char[]>(length > 0 ? length : 1);
  if (length > 0) std::memcpy(text.get(), data + kHeader, length);
  const size_t bufferSize = static_cast<size_t>(width) * height * bytesPerPixel;
  auto pixels = std::make_unique<uint8_t[]>(bufferSize > 0 ? bufferSize : 1);

  TextRenderer renderer(nullptr);
  renderer.SetFont("MS Gothic", fontHeight, data[0], data[1], data[2]);
  renderer.RenderText(std::string_view(text.get(), length), pixels.get(), width, height,
                      wrapWidth, charSpacing, lineSpacing, bytesPerPixel, maxLines);
  return 0;
}
