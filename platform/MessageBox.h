#pragma once
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

// Message boxes of the layers ("DGraphics-Error", "DInput-Error", ...).
// Caption and text (code page 932) go to standard error and into a record that
// tests read; a real modal box appears only in an interactive run.
namespace platform {

struct ShownMessage {
  std::string caption;  // code page 932, as given
  std::string text;
};

void ShowMessageBox(std::string_view caption, std::string_view text);

// The last boxes shown, oldest first: only the latest kKeptMessages are kept,
// so a long run does not gather every box it ever showed.
constexpr size_t kKeptMessages = 8;
std::vector<ShownMessage> ShownMessages();
void ClearShownMessages();

}  // namespace platform
