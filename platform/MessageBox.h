#pragma once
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

const std::vector<ShownMessage>& ShownMessages();
void ClearShownMessages();

}  // namespace platform
