#pragma once
#include <string>
#include <string_view>
#include <vector>

// The message box drawn in a window of the game's own: it lives and dies with
// the process, and its wait ends on a termination request as well as on OK.
namespace platform {

struct MessageBoxLayout {
  std::vector<std::string> lines;  // code page 932, wrapped to the box
  int width = 0;                   // the client area, in pixels
  int height = 0;
  int buttonX = 0, buttonY = 0, buttonWidth = 0, buttonHeight = 0;
};

constexpr int kMessageBoxGlyphHeight = 16;
// Lines break at the text's own line breaks and where they would pass this
// width; never inside a double-byte character.
constexpr int kMessageBoxTextWidth = 560;

MessageBoxLayout LayOutMessageBox(std::string_view text);

// Shows the box and waits until OK is clicked, Enter, Space or Escape is let
// go over it, its close button is pressed or a termination request comes. A
// box that another program destroys is a termination request itself.
// The game's other windows keep their events for the game's queue. Main
// thread only, with a display.
void RunMessageBoxWindow(const std::string& captionUtf8, std::string_view text);

}  // namespace platform
