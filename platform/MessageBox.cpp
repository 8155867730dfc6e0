#include "platform/MessageBox.h"

#include <SDL.h>

#include <cstdio>
#include <mutex>

#include "platform/Platform.h"
#include "platform/TextEncoding.h"

namespace platform {
namespace {
std::mutex g_mutex;
std::vector<ShownMessage> g_shown;
}  // namespace

void ShowMessageBox(std::string_view caption, std::string_view text) {
  std::string captionUtf8 = Cp932ToUtf8(caption);
  std::string textUtf8 = Cp932ToUtf8(text);
  std::fprintf(stderr, "%s: %s\n", captionUtf8.c_str(), textUtf8.c_str());
  {
    std::lock_guard<std::mutex> lock(g_mutex);
    g_shown.push_back({std::string(caption), std::string(text)});
  }
  if (IsInteractive())
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, captionUtf8.c_str(), textUtf8.c_str(), nullptr);
}

const std::vector<ShownMessage>& ShownMessages() { return g_shown; }

void ClearShownMessages() {
  std::lock_guard<std::mutex> lock(g_mutex);
  g_shown.clear();
}

}  // namespace platform
